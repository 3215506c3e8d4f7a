#pragma once
#include "canvas/AbstractNodeWidgetItem.h"

#include <functional>

// A button across a node body row, the add icon in front of its caption
// ("Add option"): a press while the row is hovered arms it and the release
// emits buttonClicked wherever the cursor is. The press clears the hover
// mark, so a second click needs the cursor to enter the row again. A
// disabled button takes no press.
class ButtonNodeWidgetItem : public QtNodes::AbstractNodeWidgetItem
{
    Q_OBJECT
public:
    ButtonNodeWidgetItem(const QString& caption, const QString& toolTip, int height);

    QString text() const { return m_caption; }
    QString toolTip() const { return m_toolTip; }
    bool isHovered() const { return m_hovered; }
    bool isPressed() const { return m_pressed; }
    // What the release of the pressed button does: calls the click handler,
    // then emits buttonClicked.
    void click();
    // Called by every click before buttonClicked is emitted, without a
    // connection (the add button of every node of a large action); what it
    // calls must outlive the button or the handler be unset first.
    void setClickHandler(std::function<void()> handler) { m_onClick = std::move(handler); }

    int fixedWidth() const override;
    int minimumValueWidth() const override;
    int preferredValueWidth() const override;
    void paint(QPainter* painter, QRectF& rect) override;
    bool mousePress(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                    QtNodes::NodeGraphicsObject& node, QMouseEvent* event, QRectF itemRect,
                    QPointF pos) override;
    bool mouseMove(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                   QtNodes::NodeGraphicsObject& node, QMouseEvent* event, QPointF pos) override;
    bool mouseRelease(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                      QtNodes::NodeGraphicsObject& node, QMouseEvent* event) override;
    bool hoverEnter(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                    QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event, QRectF itemRect,
                    QPointF pos, QString& toolTip) override;
    bool hoverLeave(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                    QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event) override;
    bool hoverMove(QtNodes::AbstractGraphModel& model, QtNodes::NodeId nodeId,
                   QtNodes::NodeGraphicsObject& node, QGraphicsSceneHoverEvent* event, QRectF itemRect,
                   QPointF pos, QString& toolTip, bool& toolTipChanged) override;

signals:
    void buttonClicked(ButtonNodeWidgetItem* widget);

private:
    std::function<void()> m_onClick;
    QString m_caption;
    QString m_toolTip;
    mutable bool m_widthDirty = true;
    mutable int m_width = 10;
    bool m_hovered = false;
    bool m_pressed = false;
};
