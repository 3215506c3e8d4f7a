#pragma once
#include "model/parameters/items/TextRowNodeWidgetItem.h"

// A clickable row of a node body with the add icon in front of its text
// ("Add operand"): a press and a release over it emit buttonClicked. A
// disabled row ignores presses.
class ButtonNodeWidgetItem : public TextRowNodeWidgetItem
{
    Q_OBJECT
public:
    ButtonNodeWidgetItem(const QString& text, const QString& toolTip, int height);

    QString text() const { return m_text; }
    QString leftText() const override { return m_text; }
    // What a release over the pressed button does.
    void click();

    bool mousePress(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                    QtNodes::NodeGraphicsObject& node, QMouseEvent* event, QRectF itemRect,
                    QPointF pos) override;
    bool mouseRelease(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                      QtNodes::NodeGraphicsObject& node, QMouseEvent* event) override;

signals:
    void buttonClicked(ButtonNodeWidgetItem* item);

protected:
    int leadingWidth() const override;
    void paintLeading(QPainter* painter, QRectF rect) override;

private:
    QString m_text;
    bool m_pressed = false;
};
