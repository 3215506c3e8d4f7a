#pragma once
#include "model/parameters/items/TextRowNodeWidgetItem.h"

#include <QSharedPointer>

class BaseNodeWidgetItem;

// A row that shows an editable key in front of another row (an option's own
// parameter row), which keeps its painting and its mouse handling (its
// remove button) in the part right of the key.
class KeyedRowItem : public TextRowNodeWidgetItem
{
    Q_OBJECT
public:
    KeyedRowItem(int height, QSharedPointer<BaseNodeWidgetItem> wrapped, const QString& toolTip);

    QSharedPointer<BaseNodeWidgetItem> wrappedRow() const { return m_wrapped; }

    int width() const override;
    int fixedWidth() const override;
    int minimumValueWidth() const override;
    int preferredValueWidth() const override;
    void paint(QPainter* painter, QRectF& rect) override;
    bool mousePress(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                    QtNodes::NodeGraphicsObject& node, QMouseEvent* event, QRectF itemRect,
                    QPointF pos) override;
    bool mouseRelease(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                      QtNodes::NodeGraphicsObject& node, QMouseEvent* event) override;

protected:
    // The key as shown.
    virtual QString keyText() const = 0;
    int keyWidth() const;

private:
    QSharedPointer<BaseNodeWidgetItem> m_wrapped;
};
