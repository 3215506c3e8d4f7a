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

    int width() const override { return _size.width(); }
    int height() const override { return _height; }
    int labelWidth() const override { return _labelWidth; }
    int minimumValueWidth() const override { return _minimumValueWidth; }
    int preferredValueWidth() const override { return _preferredValueWidth; }
    void paint(QPainter* painter, QRectF rect) override;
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

    void setPreferredValueWidth(int width) { _preferredValueWidth = width; }

    QColor color;
    QStringList events;
    QList<QRectF> paintedRects;

private:
    int _height;
    int _labelWidth;
    int _minimumValueWidth;
    int _preferredValueWidth;
};

} // namespace canvastest
