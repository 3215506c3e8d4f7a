#pragma once
#include "model/select/rows/PlainRowItem.h"

// A clickable row of a node body ("Add condition", "Add option"): a press
// and release over it emits buttonClicked.
class ButtonNodeWidgetItem : public PlainRowItem
{
    Q_OBJECT
public:
    ButtonNodeWidgetItem(const QString& text, const QString& toolTip, int height);

    QString text() const { return m_text; }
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
    QString leftText() const override;

private:
    QString m_text;
    bool m_pressed = false;
};
