#pragma once
#include "canvas/AbstractNodeWidgetItem.h"

#include <QSize>
#include <QString>

// A node-body row that paints one or two texts and reacts to nothing: the
// common ground of the select and switch nodes' own rows (labels, buttons,
// key editors, the type selector). Subclasses override the handlers they
// need. The tooltip is shown on hover.
class PlainRowItem : public QtNodes::AbstractNodeWidgetItem
{
    Q_OBJECT
public:
    PlainRowItem(QSize size, const QString& toolTip);

    QString toolTip() const { return m_toolTip; }

    int width() const override;
    int height() const override;
    int labelWidth() const override;
    int minimumValueWidth() const override;
    int preferredValueWidth() const override;
    void paint(QPainter* painter, QRectF rect) override;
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

protected:
    // The text painted left-aligned and the one painted right-aligned.
    virtual QString leftText() const;
    virtual QString rightText() const;
    static int textWidth(const QString& text);

    QSize m_baseSize;
    QString m_toolTip;
};
