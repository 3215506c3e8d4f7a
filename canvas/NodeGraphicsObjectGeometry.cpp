// Geometry of a node item (members of NodeGraphicsObject). Everything but the
// bounding rectangle (cached, refreshed whenever the item stores a size) and
// the measures (kept until they may have changed, see measures) is
// recomputed from the model's node data on every call, in node coordinates:
// origin at the item's position, W and H the Size role, D the style's
// ConnectionPointDiameter, capH the caption height and fh the font height.
#include "canvas/NodeGraphicsObject.h"

#include "canvas/AbstractNodeWidgetItem.h"
#include "canvas/NodeWidgetsList.h"
#include "canvas/StyleSet.h"

#include <QtCore/QHash>
#include <QtCore/QLineF>

#include <algorithm>
#include <cmath>

namespace QtNodes {

namespace {
// Width taken in the caption by the check box with its margins.
constexpr int CheckBoxWithMargins = 30;
// Space added per port row to the font height.
constexpr int PortRowPadding = 10;
// Smallest caption text height; the caption row adds the button strip.
constexpr int MinCaptionTextHeight = 28;
// Gap between body rows and around the columns.
constexpr int BodyRowGap = 4;
constexpr int ColumnGap = 10;
// Left edge of the left body column; gap before the right column; gap
// between the caption and the first body row.
constexpr int LeftColumnX = 5;
constexpr int RightColumnGap = 6;
constexpr int BodyTopGap = 2;
// Caption buttons: square, one pitch apart from the right edge, inset from
// the top of the frame.
constexpr int CaptionButtonSide = 10;
constexpr int CaptionButtonPitch = 14;
constexpr int CaptionButtonTop = 2;
// Side of the square in the bottom-right corner that marks a resizable node.
constexpr int ResizableMarkSide = 7;
// The resize grip: a triangle GripLength along each edge from the frame's
// bottom-right corner, inset by GripInset, its corner rounded by an arc of
// a GripArcSize square.
constexpr double GripLength = 12;
constexpr double GripInset = 1;
constexpr double GripArcSize = 6;
constexpr double GripArcStart = 270;
constexpr double GripArcSweep = 90;
// A point hits a port within this many port diameters of its centre.
constexpr double PortHitTolerance = 1.5;
constexpr int Strip = NodeGraphicsObject::ButtonStripHeight;
constexpr int CheckBox = NodeGraphicsObject::CheckBoxSide;
} // namespace

double NodeGraphicsObject::portDiameter() const
{
    return StyleSet::nodeStyle().ConnectionPointDiameter;
}

QSize NodeGraphicsObject::nodeSize() const
{
    return m_graphModel.nodeData(m_nodeId, NodeRole::Size).toSize();
}

QSharedPointer<NodeWidgetsList> NodeGraphicsObject::widgetsList() const
{
    return m_graphModel.nodeData(m_nodeId, NodeRole::WidgetsList).value<QSharedPointer<NodeWidgetsList>>();
}

namespace {

// The bounds of captions in one font, kept per text: the nodes of a type
// share their caption, and a large graph lays out thousands of nodes at once.
// Kept for the last font asked for (nodes share one caption font) and up to
// a number of texts; items are made and laid out on the GUI thread.
QRect captionBounds(const QFontMetrics& metrics, const QString& text)
{
    static constexpr qsizetype MostKept = 4096;
    static QFontMetrics keptFor{QFont()};
    static QHash<QString, QRect> kept;
    if (!(metrics == keptFor) || kept.size() >= MostKept) {
        keptFor = metrics;
        kept.clear();
    }
    const auto found = kept.constFind(text);
    if (found != kept.constEnd())
        return *found;
    const QRect bounds = metrics.boundingRect(text);
    kept.insert(text, bounds);
    return bounds;
}

} // namespace

void NodeGraphicsObject::measureCaption(const QString& text) const
{
    if (m_captionMeasured && text == m_captionText)
        return;
    const QRect bounds = captionBounds(m_boldMetrics, text);
    m_captionText = text;
    m_captionWidth = bounds.width();
    m_captionHeight = std::max(bounds.height(), MinCaptionTextHeight) + buttonStripHeight();
    m_captionMeasured = true;
}

int NodeGraphicsObject::captionHeight() const
{
    return measures().captionHeight;
}

int NodeGraphicsObject::captionTextWidth() const
{
    return measures().captionTextWidth;
}

NodeGraphicsObject::Measures NodeGraphicsObject::measures() const
{
    // Connection items ask for the positions of their ends long after the
    // node was laid out, when the model's entries for it are far out of the
    // processor's caches: the item answers from what it kept.
    if (!m_keptMeasures)
        m_keptMeasures = measuresOf(m_graphModel.nodeLayoutData(m_nodeId, false));
    Measures m = *m_keptMeasures;
    m.diameter = portDiameter();
    return m;
}

NodeGraphicsObject::Measures NodeGraphicsObject::measuresOf(const NodeLayoutData& data) const
{
    Measures m{portDiameter(), data.size, data.nodeCheckable, data.captionVisible, 0, 0,
               data.numberOfInPorts, data.numberOfOutPorts};
    if (m.captionVisible) {
        measureCaption(data.caption);
        m.captionHeight = m_captionHeight;
        m.captionTextWidth = m_captionWidth;
    }
    return m;
}

QRectF NodeGraphicsObject::checkBoxRect() const
{
    return checkBoxRect(measures());
}

QRectF NodeGraphicsObject::checkBoxRect(const Measures& m) const
{
    const double d = m.diameter;
    const double capH = m.captionHeight;
    return QRectF((m.size.width() - m.captionTextWidth - CheckBox - NodeGraphicsObject::CheckBoxMarginsWidth) *
                          0.5 -
                      d + NodeGraphicsObject::CheckBoxLeftMargin,
                  (capH - CheckBox - Strip) * 0.5 + Strip - d, CheckBox, CheckBox);
}

NodeGraphicsObject::PortColumn NodeGraphicsObject::portColumn(PortType portType) const
{
    return portColumn(portType, measures());
}

NodeGraphicsObject::PortColumn NodeGraphicsObject::portColumn(PortType portType, const Measures& m) const
{
    return PortColumn{portType == PortType::In ? -m.diameter : m.size.width() + m.diameter, m.diameter,
                      double(m.captionHeight), double(m_fontHeight + PortRowPadding),
                      portType == PortType::In && m.checkable};
}

QPointF NodeGraphicsObject::PortColumn::at(PortIndex portIndex) const
{
    const double k = static_cast<double>(portIndex);
    if (sharesCaptionRow) {
        // The first in port shares the caption row with the check box.
        if (portIndex == 0)
            return QPointF(x, (captionHeight - Strip) * 0.5 + Strip - diameter);
        return QPointF(x, captionHeight + (k - 0.5) * row);
    }
    return QPointF(x, captionHeight + (k + 0.5) * row);
}

QPointF NodeGraphicsObject::portPosition(PortType portType, PortIndex portIndex) const
{
    if (portType == PortType::None)
        return QPointF(0, 0);
    return portColumn(portType).at(portIndex);
}

QList<QPointF> NodeGraphicsObject::portPositions(PortType portType) const
{
    if (portType == PortType::None)
        return {};
    return portPositions(portType, measures());
}

QList<QPointF> NodeGraphicsObject::portPositions(PortType portType, const Measures& m) const
{
    QList<QPointF> positions;
    if (portType == PortType::None)
        return positions;
    const unsigned count = portType == PortType::In ? m.inPorts : m.outPorts;
    const PortColumn column = portColumn(portType, m);
    positions.reserve(qsizetype(count));
    for (PortIndex k = 0; k < count; ++k)
        positions.append(column.at(k));
    return positions;
}

QPointF NodeGraphicsObject::mappedPortPosition(PortType portType, PortIndex portIndex,
                                               const QTransform& transform) const
{
    return transform.map(portPosition(portType, portIndex));
}

QPointF NodeGraphicsObject::portPositionOrOrigin(PortType portType, int portIndex) const
{
    if (portIndex == -1)
        return QPointF(0, 0);
    return portPosition(portType, static_cast<PortIndex>(portIndex));
}

int NodeGraphicsObject::portAt(PortType portType, QPointF scenePoint, const QTransform& sceneTransform) const
{
    if (portType == PortType::None)
        return -1;
    const Measures m = measures();
    const unsigned count = portType == PortType::In ? m.inPorts : m.outPorts;
    const PortColumn column = portColumn(portType, m);
    const double tolerance = PortHitTolerance * m.diameter;
    for (unsigned k = 0; k < count; ++k) {
        const QPointF centre = sceneTransform.map(column.at(k));
        if (QLineF(centre, scenePoint).length() < tolerance)
            return static_cast<int>(k);
    }
    return -1;
}

int NodeGraphicsObject::captionButtonAt(QPointF point) const
{
    if (!m_graphModel.nodeUserModifiable(m_nodeId) || captionHeight() == 0)
        return -1;
    const double d = portDiameter();
    const double w = nodeSize().width();
    const double dy = d + point.y();
    if (dy < 0 || dy > buttonStripHeight())
        return -1;
    const int i = static_cast<int>(std::trunc((d + w - point.x()) / buttonStripHeight()));
    return i >= 0 && i < m_graphModel.captionButtonCount() ? i : -1;
}

QList<QRectF> NodeGraphicsObject::bodyItemRows(bool rightColumn) const
{
    const QSharedPointer<NodeWidgetsList> list = widgetsList();
    if (!list)
        return {};
    return bodyItemRows(rightColumn, *list, measures());
}

QList<QRectF> NodeGraphicsObject::bodyItemRows(bool rightColumn, const NodeWidgetsList& list,
                                               const Measures& m) const
{
    QList<QRectF> rows;
    const double left = list.leftColumnWidth();
    const double x = rightColumn ? left + RightColumnGap : LeftColumnX;
    const double width = rightColumn ? list.outputPreferredWidth() : left;
    double y = m.captionHeight + BodyTopGap;
    for (const auto& item : rightColumn ? list.outputItems() : list.items()) {
        rows.append(QRectF(x, y, width, item->height()));
        y += item->height() + BodyRowGap;
    }
    return rows;
}

QSharedPointer<AbstractNodeWidgetItem> NodeGraphicsObject::bodyItemAt(QPointF& point, QRectF& rect) const
{
    const QSharedPointer<NodeWidgetsList> list = widgetsList();
    if (!list)
        return {};
    for (bool right : {false, true}) {
        const QList<QRectF> rows = bodyItemRows(right);
        const auto& items = right ? list->outputItems() : list->items();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QRectF row = rows[i];
            // The one-pixel gap between the painted columns belongs to the right item.
            if (right)
                row.moveLeft(row.left() - 1);
            if (row.contains(point)) {
                rect = row;
                point -= row.topLeft();
                return items[i];
            }
        }
    }
    return {};
}

const QPainterPath& NodeGraphicsObject::resizeGripShape()
{
    // One path for every node: Qt keeps a converted copy beside each path it
    // draws, which per node would cost more than the node itself.
    static const QPainterPath shape = [] {
        QPainterPath path(QPointF(-GripLength, -GripInset));
        path.arcTo(QRectF(-GripInset - GripArcSize, -GripInset - GripArcSize, GripArcSize, GripArcSize),
                   GripArcStart, GripArcSweep);
        path.lineTo(-GripInset, -GripLength);
        path.lineTo(-GripLength, -GripInset);
        return path;
    }();
    return shape;
}

QPointF NodeGraphicsObject::resizeGripCorner() const
{
    const double d = portDiameter();
    const QSize s = nodeSize();
    return QPointF(s.width() + d, s.height() + d);
}

QPainterPath NodeGraphicsObject::resizeGripPath() const
{
    return resizeGripShape().translated(resizeGripCorner());
}

QRect NodeGraphicsObject::resizableMarkRect() const
{
    const QSize s = nodeSize();
    return QRect(s.width() - ResizableMarkSide, s.height() - ResizableMarkSide, ResizableMarkSide,
                 ResizableMarkSide);
}

QRect NodeGraphicsObject::captionContentRect() const
{
    return captionContentRect(measures());
}

QRect NodeGraphicsObject::captionContentRect(const Measures& m) const
{
    const double d = m.diameter;
    const double w = m.size.width();
    const double cw = (m.checkable ? CheckBoxWithMargins : 0) + m.captionTextWidth;
    return QRect(int((w - cw) * 0.5 - d), int(Strip - d), int(cw + 2 * d), m.captionHeight - Strip);
}

QRect NodeGraphicsObject::captionTextRect() const
{
    QRect r = captionContentRect();
    if (m_graphModel.nodeData(m_nodeId, NodeRole::NodeCheckable).toBool())
        r.setLeft(r.left() + CheckBoxWithMargins);
    return r;
}

QRect NodeGraphicsObject::captionButtonRect(int index) const
{
    const double d = portDiameter();
    const double w = nodeSize().width();
    return QRect(int(w + d + 1) - CaptionButtonPitch * (index + 1), int(CaptionButtonTop - d),
                 CaptionButtonSide, CaptionButtonSide);
}

QRect NodeGraphicsObject::nodeMenuButtonRect() const
{
    const double d = portDiameter();
    const double w = nodeSize().width();
    const int s = captionHeight() - Strip;
    return QRect(int(w + d - s - 1), captionContentRect().top(), s, s);
}

bool NodeGraphicsObject::nodeMenuHit(QPointF point) const
{
    if (!m_graphModel.nodeUserModifiable(m_nodeId) || captionHeight() == 0)
        return false;
    const double d = portDiameter();
    const double w = nodeSize().width();
    const double s = captionHeight() - Strip;
    return point.x() >= w + d - s && point.x() <= w + d && point.y() >= Strip - d &&
           point.y() <= Strip - d + s;
}

QRectF NodeGraphicsObject::computedBounds() const
{
    const double d = portDiameter();
    const QSize s = nodeSize();
    return QRectF(-2 * d, -2 * d, s.width() + 4 * d, s.height() + 4 * d);
}

QRectF NodeGraphicsObject::boundingRect() const
{
    // Qt asks every item for its bounds on every frame, so they come from the
    // cache that each size change made through this item refreshes; a style
    // with another port diameter is answered afresh until the next refresh.
    if (portDiameter() == m_boundsDiameter)
        return m_bounds;
    return computedBounds();
}

void NodeGraphicsObject::refreshBounds()
{
    const QRectF bounds = computedBounds();
    const double d = portDiameter();
    if (d == m_boundsDiameter && bounds.x() == m_bounds.x() && bounds.y() == m_bounds.y() &&
        bounds.width() == m_bounds.width() && bounds.height() == m_bounds.height())
        return;
    prepareGeometryChange();
    m_bounds = bounds;
    m_boundsDiameter = d;
    // The node's rectangle in the scene changed as a move changes it.
    reportPlacement();
}

bool NodeGraphicsObject::insideFrame(QPointF p) const
{
    const double d = portDiameter();
    const QSize s = nodeSize();
    return p.x() > -d && p.x() < s.width() + d && p.y() > -d && p.y() < s.height() + d;
}

NodeGraphicsObject::SizeNeeds NodeGraphicsObject::sizeNeeds(const NodeWidgetsList* list, const Measures& m) const
{
    const int capH = m.captionHeight;
    const bool checkable = m.checkable;
    int bodyHeight = 0;
    if (list) {
        const int left =
            static_cast<int>(list->totalHeight()) + BodyRowGap * (std::max(list->itemCount(), 1) - 1);
        const int right = static_cast<int>(list->outputTotalHeight()) +
                          BodyRowGap * (std::max(list->outputItemCount(), 1) - 1);
        bodyHeight = std::max(left, right);
    }
    const int inPorts = static_cast<int>(m.inPorts);
    const int outPorts = static_cast<int>(m.outPorts);
    const int portRows = std::max(0, std::max(inPorts - (checkable ? 1 : 0), outPorts));
    const int portsHeight = portRows * (m_fontHeight + PortRowPadding);
    const int captionRow = (checkable ? CheckBoxWithMargins : 0) + m.captionTextWidth + 2 * (capH - Strip);
    return SizeNeeds{capH + std::max(bodyHeight, portsHeight), std::max(captionRow, 0)};
}

void NodeGraphicsObject::storeSizeOnly(QSize size, const NodeWidgetsList* list)
{
    m_graphModel.setNodeData(m_nodeId, NodeRole::Size, size);
    m_keptMeasures.reset();
    if (!list)
        return;
    const int outWidth = static_cast<int>(list->outputPreferredWidth());
    const_cast<NodeWidgetsList*>(list)->setLeftColumnWidth(size.width() - outWidth - ColumnGap);
    for (const auto& item : list->items())
        item->setSize(QSize(list->leftColumnWidth(), item->height()));
    for (const auto& item : list->outputItems())
        item->setSize(QSize(outWidth, item->height()));
}

void NodeGraphicsObject::storeSize(QSize size, const NodeWidgetsList* list)
{
    storeSizeOnly(size, list);
    refreshBounds();
}

void NodeGraphicsObject::layoutNode()
{
    // The model is asked once for all that the layout follows from.
    m_keptMeasures.reset();
    const NodeLayoutData data = m_graphModel.nodeLayoutData(m_nodeId, true);
    const NodeWidgetsList* list = data.widgetsList.data();
    const Measures m = measuresOf(data);
    const SizeNeeds needs = sizeNeeds(list, m);
    const int body = list
                         ? static_cast<int>(list->preferredWidth() + list->outputPreferredWidth()) + ColumnGap
                         : ColumnGap;
    const int width = std::max({body, needs.captionRowWidth, std::max(m.size.width(), 0)});
    storeSize(QSize(width, needs.height), list);
    // Read again while the model's entries for the node are at hand: the
    // connection items ask for their ends' positions next.
    m_keptMeasures = measuresOf(m_graphModel.nodeLayoutData(m_nodeId, false));
}

void NodeGraphicsObject::recalculateSize(bool force)
{
    // Also after a size written to the model from outside.
    m_keptMeasures.reset();
    const NodeLayoutData data = m_graphModel.nodeLayoutData(m_nodeId, true);
    const NodeWidgetsList* list = data.widgetsList.data();
    const Measures m = measuresOf(data);
    const SizeNeeds needs = sizeNeeds(list, m);
    const int body =
        list ? static_cast<int>(list->minimumWidth() + list->outputMinimumWidth()) + ColumnGap : ColumnGap;
    const int minWidth = std::max(body, needs.captionRowWidth);
    const QSize current = m.size;
    if (force || minWidth != current.width() || needs.height != current.height())
        storeSizeOnly(QSize(std::max(minWidth, current.width()), needs.height), list);
    // Also after a size written to the model from outside, as the scene's
    // setNodeSize does.
    refreshBounds();
}

QSize NodeGraphicsObject::adoptPainterFont(const QFont& font)
{
    followPainterFont(font);
    return nodeSize();
}

void NodeGraphicsObject::followPainterFont(const QFont& font)
{
    const QFontMetrics metrics(font);
    if (metrics == m_normalMetrics)
        return;
    m_normalMetrics = metrics;
    m_boldMetrics = boldMetrics(font);
    m_captionMeasured = false;
    m_captionText.clear();
    forgetFarOutline();
    recalculateSize(false);
}

} // namespace QtNodes
