#include "canvas/ConnectionPainter.h"

#include "canvas/AbstractGraphModel.h"
#include "canvas/ConnectionGraphicsObject.h"
#include "canvas/StyleSet.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPathStroker>

#include <algorithm>

namespace QtNodes {

namespace {

// Style widths are truncated to whole pixels.
int wholePixels(double width)
{
    return static_cast<int>(width);
}

// Hit-test polyline: samples per path segment, and at most this many in all.
constexpr qsizetype SamplesPerSegment = 20;
constexpr qsizetype MaximumSamples = 200;
// Width of the stroked hit-test shape.
constexpr double ShapeWidth = 10;

} // namespace

NodeDataType connectionDataType(const ConnectionGraphicsObject& item)
{
    const ConnectionId& id = item.connectionId();
    return item.graphModel()
        .portData(id.outNodeId, PortType::Out, id.outPortIndex, PortRole::DataType)
        .value<NodeDataType>();
}

QPainterPath reversedConnectionPath(const ConnectionGraphicsObject& item)
{
    const auto [c2, c1] = item.reversedControlPoints();
    QPainterPath path(item.endPoint(PortType::In));
    path.cubicTo(c2, c1, item.endPoint(PortType::Out));
    return path;
}

int connectionShapeSamples(qsizetype waypointCount)
{
    return static_cast<int>(std::min<qsizetype>(MaximumSamples, SamplesPerSegment * (waypointCount + 1)));
}

QPainterPath connectionShape(const ConnectionGraphicsObject& item)
{
    const QPainterPath path = item.connectionPath();
    const int n = connectionShapeSamples(item.waypoints().size());
    QPainterPath polyline(item.endPoint(PortType::Out));
    for (int i = 1; i <= n; ++i)
        polyline.lineTo(path.pointAtPercent(qreal(i) / n));
    QPainterPathStroker stroker;
    stroker.setWidth(ShapeWidth);
    return stroker.createStroke(polyline);
}

void paintConnectionPath(QPainter* painter, const ConnectionGraphicsObject& item, const QPainterPath& path)
{
    if (item.isConstruction())
        return;
    const ConnectionStyle& style = StyleSet::connectionStyle();
    QColor line = style.normalColor();
    QColor selectedLine = style.selectedColor();
    bool twoTone = false;
    QColor second, selectedSecond;
    if (style.useDataDefinedColors()) {
        const NodeDataType type = connectionDataType(item);
        line = type.color;
        selectedLine = line.darker(200);
        twoTone = type.twoTone;
        if (twoTone) {
            second = type.secondColor;
            selectedSecond = second.darker(200);
        }
    }
    const bool selected = item.isSelected();
    QPen pen;
    pen.setWidth(wholePixels(style.lineWidth()));
    painter->setBrush(Qt::NoBrush);
    if (twoTone) {
        pen.setColor(selected ? selectedSecond : second);
        painter->setPen(pen);
        painter->drawPath(path);
        pen.setDashPattern({5, 5});
    }
    pen.setColor(selected ? selectedLine : line);
    painter->setPen(pen);
    painter->drawPath(path);
}

void paintConstructionConnection(QPainter* painter, const ConnectionGraphicsObject& item)
{
    if (!item.isConstruction())
        return;
    const ConnectionStyle& style = StyleSet::connectionStyle();
    painter->setPen(
        QPen(style.constructionColor(), wholePixels(style.constructionLineWidth()), Qt::DashLine));
    painter->setBrush(Qt::NoBrush);
    const bool reversed = item.waypoints().isEmpty() && item.connectionId().inNodeId == InvalidNodeId;
    painter->drawPath(reversed ? reversedConnectionPath(item) : item.connectionPath());
    const qreal r = std::max<qreal>(5.0, style.pointDiameter() * 0.5) + 2;
    painter->setPen(Qt::NoPen);
    painter->setBrush(style.constructionColor());
    for (const QPointF& p : item.localWaypoints())
        painter->drawEllipse(p, r, r);
}

void paintConnection(QPainter* painter, const ConnectionGraphicsObject& item)
{
    if (item.pressed()) {
        paintConnectionPath(painter, item, item.bentPath());
        return;
    }
    const ConnectionStyle& style = StyleSet::connectionStyle();
    if (item.isConstruction()) {
        paintConstructionConnection(painter, item);
    } else {
        const QPainterPath path = item.connectionPath();
        if (item.itemState().highlighted() || item.isSelected()) {
            painter->setPen(QPen(item.isSelected() ? style.selectedHaloColor() : style.hoveredColor(),
                                 wholePixels(2 * style.lineWidth())));
            painter->setBrush(Qt::NoBrush);
            painter->drawPath(path);
        }
        paintConnectionPath(painter, item, path);
    }
    const qreal r = style.pointDiameter() * 0.5;
    painter->setPen(style.constructionColor());
    painter->setBrush(style.constructionColor());
    painter->drawEllipse(item.endPoint(PortType::Out), r, r);
    painter->drawEllipse(item.endPoint(PortType::In), r, r);
}

} // namespace QtNodes
