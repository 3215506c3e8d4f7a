#pragma once
#include "canvas/AbstractNodeWidgetItem.h"

#include <QSize>
#include <QString>

// A node-body row that paints a left-aligned and a right-aligned text on one
// line, vertically centred, and shows its tool tip on hover. It reacts to no
// mouse input; subclasses override the handlers they need. Its width is the
// larger of its width hint and the two texts with 6 pixels between them.
class TextRowNodeWidgetItem : public QtNodes::AbstractNodeWidgetItem
{
    Q_OBJECT
public:
    TextRowNodeWidgetItem(QSize sizeHint, const QString& toolTip);

    QString toolTip() const { return m_toolTip; }
    // The text painted left-aligned and the one painted right-aligned.
    virtual QString leftText() const;
    virtual QString rightText() const;

    int width() const override;
    int height() const override;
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

protected:
    // Pixels the left part takes in front of the left text (an icon).
    virtual int leadingWidth() const;
    virtual void paintLeading(QPainter* painter, QRectF rect);
    static int textWidth(const QString& text);

    // Space kept between the two texts, and after a lone text.
    static constexpr int kTextGap = 6;

private:
    QSize m_sizeHint;
    QString m_toolTip;
};
