#include "canvas/ConnectionPainter.h"

#include "canvas/AbstractGraphModel.h"
#include "canvas/ConnectionGraphicsObject.h"
#include "canvas/NodePainter.h"
#include "canvas/StyleSet.h"

#include <QtCore/QLineF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPathStroker>

#include <algorithm>
#include <initializer_list>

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

// How far past the device a stroke is still followed, in device pixels (for
// antialiasing).
constexpr qreal DeviceMargin = 4;
// A curve is cut into equal halves, then halves of those, until a segment spans
// about this many scene units, at most 2^MaximumCuts segments. The segments
// depend on the curve alone, never on what is shown, so that a part of the
// view repainted after a pan shows the same pixels as a whole repaint.
constexpr qreal SegmentLength = 256;
constexpr int MaximumCuts = 8;

// Overlap of two rectangles that may have no width or height (the bounds of
// a straight horizontal or vertical segment).
bool overlaps(const QRectF& a, const QRectF& b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

QRectF boundsOf(std::initializer_list<QPointF> points)
{
    qreal left = points.begin()->x(), right = left, top = points.begin()->y(), bottom = top;
    for (const QPointF& p : points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// The part of the item's coordinates that can reach the paint device,
// widened by a stroke of the given width; null when the painter cannot tell.
QRectF reachableArea(const QPainter* painter, qreal strokeWidth)
{
    const QPaintDevice* device = painter->device();
    bool invertible = false;
    const QTransform toItem = painter->combinedTransform().inverted(&invertible);
    if (!device || !invertible)
        return {};
    QRectF area = toItem.mapRect(QRectF(0, 0, device->width(), device->height())
                                     .adjusted(-DeviceMargin, -DeviceMargin, DeviceMargin, DeviceMargin));
    if (painter->hasClipping())
        area = area.intersected(painter->clipBoundingRect());
    return area.adjusted(-strokeWidth, -strokeWidth, strokeWidth, strokeWidth);
}

// Collects what of a path can touch an area, in path order: each line that
// can, and of each curve its segments that can (the halves of halves of the
// curve, together the same curve). A segment continues the current subpath
// when it starts where the last one ended, so the path's joins stay as they
// were.
class VisibleSegments
{
public:
    explicit VisibleSegments(const QRectF& area)
        : m_area(area)
    {}

    void line(const QPointF& from, const QPointF& to)
    {
        if (overlaps(boundsOf({from, to}), m_area)) {
            startAt(from);
            m_path.lineTo(to);
            m_end = to;
        }
    }

    void cubic(const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3)
    {
        const qreal length = QLineF(p0, p1).length() + QLineF(p1, p2).length() + QLineF(p2, p3).length();
        int cuts = 0;
        while (cuts < MaximumCuts && length > SegmentLength * (1 << cuts))
            ++cuts;
        segment(p0, p1, p2, p3, cuts);
    }

    QPainterPath path() const { return m_path; }

private:
    void segment(const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3, int cuts)
    {
        if (!overlaps(boundsOf({p0, p1, p2, p3}), m_area))
            return;
        if (cuts == 0) {
            startAt(p0);
            m_path.cubicTo(p1, p2, p3);
            m_end = p3;
            return;
        }
        const QPointF p01 = (p0 + p1) / 2, p12 = (p1 + p2) / 2, p23 = (p2 + p3) / 2;
        const QPointF p012 = (p01 + p12) / 2, p123 = (p12 + p23) / 2;
        const QPointF middle = (p012 + p123) / 2;
        segment(p0, p01, p012, middle, cuts - 1);
        segment(middle, p123, p23, p3, cuts - 1);
    }

    void startAt(const QPointF& p)
    {
        if (!m_started || p != m_end)
            m_path.moveTo(p);
        m_started = true;
    }

    QRectF m_area;
    QPainterPath m_path;
    QPointF m_end;
    bool m_started = false;
};

// What of a solid stroke of path can show on the painter's device: a short
// path as it is, a long one as its segments that can show. A stroke is left
// out only where it lies off the device by more than its width.
QPainterPath reachablePart(const QPainter* painter, const QPainterPath& path, qreal strokeWidth)
{
    const QRectF bounds = path.controlPointRect();
    if (bounds.width() + bounds.height() <= SegmentLength)
        return path;
    const QRectF area = reachableArea(painter, strokeWidth);
    if (area.isNull())
        return path;
    VisibleSegments segments(area);
    QPointF current;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            current = e;
        } else if (e.isLineTo()) {
            segments.line(current, e);
            current = e;
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const QPointF end = path.elementAt(i + 2);
            segments.cubic(current, e, path.elementAt(i + 1), end);
            current = end;
            i += 2;
        }
    }
    return segments.path();
}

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
    // Solid strokes are drawn only where they can show: a long connection
    // that crosses the view costs what is visible of it. The dashes of a
    // two-tone line keep the whole path, so that their pattern starts where
    // it always does.
    const QPainterPath solid = reachablePart(painter, path, pen.widthF());
    if (twoTone) {
        pen.setColor(selected ? selectedSecond : second);
        painter->setPen(pen);
        painter->drawPath(solid);
        pen.setDashPattern({5, 5});
    }
    pen.setColor(selected ? selectedLine : line);
    painter->setPen(pen);
    painter->drawPath(twoTone ? path : solid);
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

namespace {

// The colour of a connection seen from afar: its own, or the selected colour
// when selected.
QColor plainConnectionColor(const ConnectionGraphicsObject& item)
{
    const ConnectionStyle& style = StyleSet::connectionStyle();
    if (style.useDataDefinedColors()) {
        const QColor typeColor = connectionDataType(item).color;
        return item.isSelected() ? typeColor.darker(200) : typeColor;
    }
    return item.isSelected() ? style.selectedColor() : style.normalColor();
}

// A connection seen from afar: a plain line of one device pixel in its colour
// from its out end through its waypoints to its in end, without
// antialiasing or dashes. A selected one lies on its halo, as close up,
// of SelectedFarHaloPixels device pixels.
void paintPlainConnection(QPainter* painter, const ConnectionGraphicsObject& item)
{
    const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    const QList<QPointF> waypoints = item.localWaypoints();
    QPolygonF line;
    if (!waypoints.isEmpty()) {
        line.reserve(waypoints.size() + 2);
        line << item.endPoint(PortType::Out) << waypoints << item.endPoint(PortType::In);
    }
    const auto draw = [&](const QColor& color, int width) {
        QPen pen(color, width);
        pen.setCosmetic(true);
        painter->setPen(pen);
        if (waypoints.isEmpty())
            painter->drawLine(QLineF(item.endPoint(PortType::Out), item.endPoint(PortType::In)));
        else
            painter->drawPolyline(line);
    };
    if (item.isSelected())
        draw(StyleSet::connectionStyle().selectedHaloColor(), SelectedFarHaloPixels);
    draw(plainConnectionColor(item), 1);
    painter->setRenderHint(QPainter::Antialiasing, antialiased);
}

} // namespace

bool plainConnectionLine(const ConnectionGraphicsObject& item, QLineF& line, QColor& color, QColor& halo)
{
    if (item.isConstruction() || item.pressed() || !item.waypoints().isEmpty())
        return false;
    line = QLineF(item.endPoint(PortType::Out), item.endPoint(PortType::In));
    color = plainConnectionColor(item);
    halo = item.isSelected() ? StyleSet::connectionStyle().selectedHaloColor() : QColor();
    return true;
}

void paintConnection(QPainter* painter, const ConnectionGraphicsObject& item)
{
    if (lowDetail(painter) && !item.isConstruction() && !item.pressed()) {
        paintPlainConnection(painter, item);
        return;
    }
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
            const QPen halo(item.isSelected() ? style.selectedHaloColor() : style.hoveredColor(),
                            wholePixels(2 * style.lineWidth()));
            painter->setPen(halo);
            painter->setBrush(Qt::NoBrush);
            painter->drawPath(reachablePart(painter, path, halo.widthF()));
        }
        paintConnectionPath(painter, item, path);
    }
    // From afar the end points are less than a pixel and lie under the ports.
    if (lowDetail(painter))
        return;
    const qreal r = style.pointDiameter() * 0.5;
    painter->setPen(style.constructionColor());
    painter->setBrush(style.constructionColor());
    // An end point off the device is not drawn.
    const QRectF area = reachableArea(painter, 1);
    for (const QPointF& end : {item.endPoint(PortType::Out), item.endPoint(PortType::In)}) {
        if (area.isNull() || overlaps(QRectF(end - QPointF(r, r), end + QPointF(r, r)), area))
            painter->drawEllipse(end, r, r);
    }
}

} // namespace QtNodes
