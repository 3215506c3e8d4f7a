#pragma once

#include <QtWidgets/QGraphicsTextItem>

namespace QtNodes {

// The text item laid over a comment's header or body while it is edited in
// place. A child of the comment item, so it moves and goes with it. Its height
// never falls below minimumHeight, so a short body text still offers the whole
// body to the pointer.
class CommentEditorTextItem : public QGraphicsTextItem
{
public:
    explicit CommentEditorTextItem(QGraphicsItem* parent);

    double minimumHeight() const { return m_minimumHeight; }
    void setMinimumHeight(double height);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;

private:
    double m_minimumHeight = 0;
};

} // namespace QtNodes
