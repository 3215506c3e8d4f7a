#pragma once

#include <QtCore/QRectF>
#include <QtCore/QSizeF>
#include <QtGui/QColor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QGraphicsItem>

namespace QtNodes {

// The larger view of a comment whose title or body is clipped, shown while the
// pointer rests on the comment's header. It never takes the pointer: its shape
// is empty, so presses and hovers go to the items below.
class CommentPreviewItem : public QGraphicsItem
{
public:
    CommentPreviewItem(const QRectF& rect, const QColor& color, const QString& title, const QString& html,
                       QSizeF size, double headerHeight);
    ~CommentPreviewItem() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    bool contains(const QPointF& point) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QRectF rect() const { return m_rect; }
    QSizeF size() const { return m_size; }
    double headerHeight() const { return m_headerHeight; }
    QString title() const { return m_title; }

private:
    QRectF m_rect;
    QColor m_color;
    QString m_title;
    QString m_html;
    QSizeF m_size;
    double m_headerHeight;
    double m_margin = 8;
    QTextDocument m_document;
};

} // namespace QtNodes
