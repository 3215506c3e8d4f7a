/*
 * Stands in for a node body whose layout and event handling can be predicted exactly. A test picks
 * the measures at construction, lets the canvas paint the item and forward events, then reads the
 * public lists. Nothing here empties those lists, so they span the whole life of the item unless
 * the test clears them.
 */
#pragma once

#include "canvas/AbstractNodeWidgetItem.h"

#include <QtCore/QStringList>

namespace canvastest {

// A body item of fixed measures that paints a plain colour and records the
// events forwarded to it.
class FixedWidgetItem : public QtNodes::AbstractNodeWidgetItem
{
    Q_OBJECT

public:
    FixedWidgetItem(int height, int labelWidth, int minimumValueWidth, int preferredValueWidth,
                    QColor color = QColor(10, 200, 30));

    // Unlike the other measures, the width follows the inherited m_size and not a constructor
    // value.
    int width() const override { return m_size.width(); }
    int height() const override { return m_height; }
    int fixedWidth() const override { return m_labelWidth; }
    int minimumValueWidth() const override { return m_minimumValueWidth; }
    int preferredValueWidth() const override { return m_preferredValueWidth; }
    void paint(QPainter* painter, QRectF& rect) override;
    bool mousePress(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&, QMouseEvent*,
                    QRectF itemRect, QPointF pos) override;
    bool mouseMove(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&, QMouseEvent*,
                   QPointF pos) override;
    bool mouseRelease(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&,
                      QMouseEvent*) override;
    bool hoverEnter(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&,
                    QGraphicsSceneHoverEvent*, QRectF, QPointF, QString& toolTip) override;
    bool hoverLeave(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&,
                    QGraphicsSceneHoverEvent*) override;
    bool hoverMove(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&,
                   QGraphicsSceneHoverEvent*, QRectF, QPointF, QString&, bool&) override;

    // Changes only the number that preferredValueWidth() reports; no signal or layout request goes
    // out from here.
    void setPreferredValueWidth(int width) { m_preferredValueWidth = width; }

    QColor color;
    QStringList events;
    // One entry per paint() call, so the size of the list is also the paint count.
    QList<QRectF> paintedRects;

private:
    int m_height;
    int m_labelWidth;
    int m_minimumValueWidth;
    int m_preferredValueWidth;
};

} // namespace canvastest
