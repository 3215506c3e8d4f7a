#pragma once
#include "model/parameters/items/BaseNodeWidgetItem.h"

class BaseOutPortSettings;

// The caption of one output port in the right column of a node body,
// right-aligned next to its port. It has no parameter settings, so it is
// always enabled and shows neither check box nor remove button, and it
// takes no mouse or hover event.
class OutLabelNodeWidgetItem : public BaseNodeWidgetItem
{
    Q_OBJECT
public:
    OutLabelNodeWidgetItem(int height, QSharedPointer<BaseOutPortSettings> settings);

    QSharedPointer<BaseOutPortSettings> outputSettings() const { return m_outputSettings; }
    QString outputCaption() const;

    bool hasCheckBox() const override;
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
    QSharedPointer<BaseOutPortSettings> m_outputSettings;
    mutable bool m_captionWidthDirty = true;
    mutable int m_captionWidth = 10;
};
