/*
 * Declares a canvas row made of fixed label text, with no value part and no editing. The layout
 * gets its width through fixedWidth(), while the two value widths are zero.
 */
#pragma once
#include "canvas/AbstractNodeWidgetItem.h"

// A row with a text at the left and an optional text at the right
// ("Selection type:", the ports of the Inputs and Outputs nodes); it takes
// no mouse or hover event.
class InOutLabelNodeWidgetItem : public QtNodes::AbstractNodeWidgetItem
{
    Q_OBJECT
public:
    // An empty right text gives a row with the left label alone.
    InOutLabelNodeWidgetItem(const QString& leftText, const QString& rightText, int height);

    QString leftText() const { return m_left; }
    QString rightText() const { return m_right; }

    // Const for the caller, but the first call measures the texts and fills the mutable cache
    // below.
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

private:
    // Starts true and is cleared by the first fixedWidth() call. Nothing sets it again, as the
    // texts have no setter; adding one means setting this flag there, or the row keeps its old
    // width.
    mutable bool m_widthDirty = true;
    // Holds a real width only once m_widthDirty is false; the 10 is just a start value.
    mutable int m_width = 10;
    QString m_left;
    QString m_right;
};
