// Geometry of a node item (members of NodeGraphicsObject). Everything is
// recomputed from the model's node data on every call, in node coordinates:
// origin at the item's position, W and H the Size role, D the style's
// ConnectionPointDiameter, capH the caption height and fh the font height.
#include "canvas/NodeGraphicsObject.h"

#include "canvas/AbstractNodeWidgetItem.h"
#include "canvas/NodeWidgetsList.h"
#include "canvas/StyleSet.h"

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
// Total width not given to items: 5 left of the left column, 1 between the columns and 4 right of
// the right one, as bodyItemRows places them. The width sums in layoutNode and recalculateSize add
// it and storeSize takes it off again, so all three must use the same value.
constexpr int ColumnGap = 10;
} // namespace

double NodeGraphicsObject::portDiameter() const
{
    return StyleSet::nodeStyle().ConnectionPointDiameter;
}

QSize NodeGraphicsObject::nodeSize() const
{
    return _graphModel.nodeData(_nodeId, NodeRole::Size).toSize();
}

QSharedPointer<NodeWidgetsList> NodeGraphicsObject::widgetsList() const
{
    return _graphModel.nodeData(_nodeId, NodeRole::WidgetsList).value<QSharedPointer<NodeWidgetsList>>();
}

// Measures the caption in the bold font and keeps the result until the text changes or
// adoptPainterFont drops it. The flag is needed besides the text: an empty caption equals the text
// cleared there and would otherwise keep the old font's measures.
void NodeGraphicsObject::measureCaption() const
{
    const QString text = _graphModel.nodeData(_nodeId, NodeRole::Caption).toString();
    if (_captionMeasured && text == _captionText)
        return;
    const QRect bounds = _boldMetrics.boundingRect(text);
    _captionText = text;
    _captionWidth = bounds.width();
    _captionHeight = std::max(bounds.height(), MinCaptionTextHeight) + buttonStripHeight();
    _captionMeasured = true;
}

// Zero stands for a hidden caption; captionButtonAt and nodeMenuHit test for it before they
// compare any point.
int NodeGraphicsObject::captionHeight() const
{
    if (!_graphModel.nodeData(_nodeId, NodeRole::CaptionVisible).toBool())
        return 0;
    measureCaption();
    return _captionHeight;
}

int NodeGraphicsObject::captionTextWidth() const
{
    if (!_graphModel.nodeData(_nodeId, NodeRole::CaptionVisible).toBool())
        return 0;
    measureCaption();
    return _captionWidth;
}

// The box and the text are centred as one group: 3 of margin, the box of 24, 3 of margin, then the
// text. With W 200, text 60 and D 8 the group starts at 47, the box at 50 and the text at 77, as
// in captionTextRect.
QRectF NodeGraphicsObject::checkBoxRect() const
{
    const double d = portDiameter();
    const QSize s = nodeSize();
    const double capH = captionHeight();
    return QRectF((s.width() - captionTextWidth() - 24 - 6) * 0.5 - d + 3, (capH - 24 - 14) * 0.5 + 14 - d,
                  24, 24);
}

// In ports lie D left of the node and out ports D right of it, each centred on its row. With capH
// 42 and fh 16 a row is 26, so port 0 is at y 55 and port 1 at 81.
QPointF NodeGraphicsObject::portPosition(PortType portType, PortIndex portIndex) const
{
    if (portType == PortType::None)
        return QPointF(0, 0);
    const double d = portDiameter();
    const double w = nodeSize().width();
    const double capH = captionHeight();
    const double row = _fontHeight + PortRowPadding;
    const double x = portType == PortType::In ? -d : w + d;
    const double k = static_cast<double>(portIndex);
    const bool checkable = _graphModel.nodeData(_nodeId, NodeRole::NodeCheckable).toBool();
    if (portType == PortType::In && checkable) {
        // The first in port shares the caption row with the check box.
        if (portIndex == 0)
            return QPointF(x, (capH - 14) * 0.5 + 14 - d);
        // Port 0 has no body row here, so the others move up by one: in port 1 gets capH + 0.5
        // rows, level with out port 0.
        return QPointF(x, capH + (k - 0.5) * row);
    }
    return QPointF(x, capH + (k + 0.5) * row);
}

QPointF NodeGraphicsObject::mappedPortPosition(PortType portType, PortIndex portIndex,
                                               const QTransform& transform) const
{
    return transform.map(portPosition(portType, portIndex));
}

// Takes a result of portAt as it is, where -1 means no port.
QPointF NodeGraphicsObject::portPositionOrOrigin(PortType portType, int portIndex) const
{
    if (portIndex == -1)
        return QPointF(0, 0);
    return portPosition(portType, static_cast<PortIndex>(portIndex));
}

// The lowest port index within the tolerance wins, even if a later port is nearer. The distance is
// taken after the transform, so the tolerance of 1.5 D is in scene units and does not scale with
// the item.
int NodeGraphicsObject::portAt(PortType portType, QPointF scenePoint, const QTransform& sceneTransform) const
{
    if (portType == PortType::None)
        return -1;
    const NodeRole role = portType == PortType::In ? NodeRole::NumberOfInPorts : NodeRole::NumberOfOutPorts;
    const unsigned count = _graphModel.nodeData(_nodeId, role).toUInt();
    const double tolerance = 1.5 * portDiameter();
    for (unsigned k = 0; k < count; ++k) {
        const QPointF centre = sceneTransform.map(portPosition(portType, k));
        if (QLineF(centre, scenePoint).length() < tolerance)
            return static_cast<int>(k);
    }
    return -1;
}

int NodeGraphicsObject::captionButtonAt(QPointF point) const
{
    if (!_graphModel.nodeUserModifiable(_nodeId) || captionHeight() == 0)
        return -1;
    const double d = portDiameter();
    const double w = nodeSize().width();
    // The frame starts D above the origin, so this is the depth below the frame's top edge.
    const double dy = d + point.y();
    if (dy < 0 || dy > buttonStripHeight())
        return -1;
    // Buttons count from the right edge of the frame leftwards, the same order as
    // captionButtonRect, each slot as wide as the strip is high.
    const int i = static_cast<int>(std::trunc((d + w - point.x()) / buttonStripHeight()));
    return i >= 0 && i < _graphModel.captionButtonCount() ? i : -1;
}

// Gives one row per item in the list's own order; paintBodyItems and bodyItemAt index the items by
// row number and rely on that. Under a caption of 42, items 20 and 30 high start at y 44 and 68.
QList<QRectF> NodeGraphicsObject::bodyItemRows(bool rightColumn) const
{
    QList<QRectF> rows;
    const QSharedPointer<NodeWidgetsList> list = widgetsList();
    if (!list)
        return rows;
    const double left = list->leftColumnWidth();
    const double x = rightColumn ? left + 6 : 5;
    const double width = rightColumn ? list->outputPreferredWidth() : left;
    double y = captionHeight() + 2;
    for (const auto& item : rightColumn ? list->outputItems() : list->items()) {
        rows.append(QRectF(x, y, width, item->height()));
        y += item->height() + BodyRowGap;
    }
    return rows;
}

// On a hit, rect becomes the item's row and point becomes relative to its top left corner, the
// form pressBodyItem hands to the item. On a miss both stay as they were. The left column is tried
// first, so it takes a point on the edge that the two columns share.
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

// A triangle in the bottom right corner of the frame, its outer corner rounded by a quarter circle
// of radius 3. The path is kept and built again when the node's size changes.
QPainterPath NodeGraphicsObject::resizeGripPath() const
{
    const QSize s = nodeSize();
    if (s != _gripSize || _gripPath.isEmpty()) {
        const double d = portDiameter();
        const double r = s.width() + d;
        const double b = s.height() + d;
        QPainterPath path(QPointF(r - 12, b - 1));
        // Qt counts angles anticlockwise from three o'clock, so this runs from the bottom of the
        // circle to its right side; arcTo first draws the line along the bottom edge to the arc's
        // start.
        path.arcTo(QRectF(r - 7, b - 7, 6, 6), 270, 90);
        path.lineTo(r - 1, b - 12);
        path.lineTo(r - 12, b - 1);
        _gripPath = path;
        _gripSize = s;
    }
    return _gripPath;
}

QRect NodeGraphicsObject::resizableMarkRect() const
{
    const QSize s = nodeSize();
    return QRect(s.width() - 7, s.height() - 7, 7, 7);
}

// The check box and text centred in the node, widened by D on both sides, below the top 14 of the
// caption. With a hidden caption the height is -14, which makes the rectangle empty.
QRect NodeGraphicsObject::captionContentRect() const
{
    const double d = portDiameter();
    const double w = nodeSize().width();
    const bool checkable = _graphModel.nodeData(_nodeId, NodeRole::NodeCheckable).toBool();
    const double cw = (checkable ? CheckBoxWithMargins : 0) + captionTextWidth();
    return QRect(int((w - cw) * 0.5 - d), int(14 - d), int(cw + 2 * d), captionHeight() - 14);
}

QRect NodeGraphicsObject::captionTextRect() const
{
    QRect r = captionContentRect();
    if (_graphModel.nodeData(_nodeId, NodeRole::NodeCheckable).toBool())
        r.setLeft(r.left() + CheckBoxWithMargins);
    return r;
}

// Index 0 is the rightmost button, and each further one lies 14 to the left: 10 of button and 4 of
// gap. With W 200 and D 8 they start at x 195, 181 and so on.
QRect NodeGraphicsObject::captionButtonRect(int index) const
{
    const double d = portDiameter();
    const double w = nodeSize().width();
    return QRect(int(w + d + 1) - 14 * (index + 1), int(2 - d), 10, 10);
}

QRect NodeGraphicsObject::nodeMenuButtonRect() const
{
    const double d = portDiameter();
    const double w = nodeSize().width();
    const int s = captionHeight() - 14;
    return QRect(int(w + d - s - 1), captionContentRect().top(), s, s);
}

// The hit area is a square at the right end of the caption, its side the caption height less 14.
// The caption test must come first, as a hidden caption would make that side negative. With W 200,
// D 8 and capH 42 it covers x 180 to 208 and y 6 to 34.
bool NodeGraphicsObject::nodeMenuHit(QPointF point) const
{
    if (!_graphModel.nodeUserModifiable(_nodeId) || captionHeight() == 0)
        return false;
    const double d = portDiameter();
    const double w = nodeSize().width();
    const double s = captionHeight() - 14;
    return point.x() >= w + d - s && point.x() <= w + d && point.y() >= 14 - d && point.y() <= 14 - d + s;
}

// Goes D beyond the frame, which holds a circle of radius D around each port centre. The bounds
// follow the model's Size at once, so prepareGeometryChange has to run before Size is written, as
// in resizeTo and relayout.
QRectF NodeGraphicsObject::boundingRect() const
{
    const double d = portDiameter();
    const QSize s = nodeSize();
    return QRectF(-2 * d, -2 * d, s.width() + 4 * d, s.height() + 4 * d);
}

bool NodeGraphicsObject::insideFrame(QPointF p) const
{
    const double d = portDiameter();
    const QSize s = nodeSize();
    return p.x() > -d && p.x() < s.width() + d && p.y() > -d && p.y() < s.height() + d;
}

NodeGraphicsObject::SizeNeeds NodeGraphicsObject::sizeNeeds() const
{
    const QSharedPointer<NodeWidgetsList> list = widgetsList();
    const int capH = captionHeight();
    const bool checkable = _graphModel.nodeData(_nodeId, NodeRole::NodeCheckable).toBool();
    int bodyHeight = 0;
    if (list) {
        // A column of n items has n - 1 gaps; taking at least one item keeps an empty column from
        // getting a gap of -4. Three items of 60 in total need 68.
        const int left =
            static_cast<int>(list->totalHeight()) + BodyRowGap * (std::max(list->itemCount(), 1) - 1);
        const int right = static_cast<int>(list->outputTotalHeight()) +
                          BodyRowGap * (std::max(list->outputItemCount(), 1) - 1);
        bodyHeight = std::max(left, right);
    }
    // Converted to int before the check box's port is taken off, since 0 - 1 would wrap round in
    // unsigned arithmetic.
    const int inPorts = static_cast<int>(_graphModel.nodeData(_nodeId, NodeRole::NumberOfInPorts).toUInt());
    const int outPorts = static_cast<int>(_graphModel.nodeData(_nodeId, NodeRole::NumberOfOutPorts).toUInt());
    const int portRows = std::max(0, std::max(inPorts - (checkable ? 1 : 0), outPorts));
    const int portsHeight = portRows * (_fontHeight + PortRowPadding);
    // Leaves a square of the menu button's size on both sides, so that the centred caption stays
    // clear of the button. A hidden caption makes this term -28, hence the floor of 0 below.
    const int captionRow = (checkable ? CheckBoxWithMargins : 0) + captionTextWidth() + 2 * (capH - 14);
    return SizeNeeds{capH + std::max(bodyHeight, portsHeight), std::max(captionRow, 0)};
}

// Writes the size to the model, then shares its width between the columns: the right one gets its
// preferred width, the left one the rest. A width of 200 with 60 on the right leaves 130. Items
// keep their heights.
void NodeGraphicsObject::storeSize(QSize size, const NodeWidgetsList* list)
{
    _graphModel.setNodeData(_nodeId, NodeRole::Size, size);
    if (!list)
        return;
    const int outWidth = static_cast<int>(list->outputPreferredWidth());
    // Must precede the loop below, which reads the new column width back from the list.
    const_cast<NodeWidgetsList*>(list)->setLeftColumnWidth(size.width() - outWidth - ColumnGap);
    for (const auto& item : list->items())
        item->setSize(QSize(list->leftColumnWidth(), item->height()));
    for (const auto& item : list->outputItems())
        item->setSize(QSize(outWidth, item->height()));
}

// Lays out from the preferred widths and never narrows the node: columns of 90 and 50 ask for 150,
// but a node already 200 wide stays at 200. The height is set to exactly what is needed.
void NodeGraphicsObject::layoutNode()
{
    const QSharedPointer<NodeWidgetsList> list = widgetsList();
    const SizeNeeds needs = sizeNeeds();
    const int body = list
                         ? static_cast<int>(list->preferredWidth() + list->outputPreferredWidth()) + ColumnGap
                         : ColumnGap;
    const int width = std::max({body, needs.captionRowWidth, std::max(nodeSize().width(), 0)});
    storeSize(QSize(width, needs.height), list.data());
}

// Holds the node to its minimum width, keeps any greater width and replaces the height by the
// needed one. With a minimum of 150 by 110, a size of 120 by 300 becomes 150 by 110, and 220 by
// 300 becomes 220 by 110.
void NodeGraphicsObject::recalculateSize(bool force)
{
    const QSharedPointer<NodeWidgetsList> list = widgetsList();
    const SizeNeeds needs = sizeNeeds();
    const int body =
        list ? static_cast<int>(list->minimumWidth() + list->outputMinimumWidth()) + ColumnGap : ColumnGap;
    const int minWidth = std::max(body, needs.captionRowWidth);
    const QSize current = nodeSize();
    // resizeTo has already written the new Size, so a size equal to the minimum looks unchanged
    // here; force makes storeSize fit the columns to it all the same.
    if (force || minWidth != current.width() || needs.height != current.height())
        storeSize(QSize(std::max(minWidth, current.width()), needs.height), list.data());
}

QSize NodeGraphicsObject::adoptPainterFont(const QFont& font)
{
    const QFontMetrics metrics(font);
    if (metrics == _normalMetrics)
        return nodeSize();
    QFont bold(font);
    bold.setWeight(QFont::Bold);
    _normalMetrics = metrics;
    _boldMetrics = QFontMetrics(bold);
    // Dropped before recalculateSize, which measures the caption through sizeNeeds and would
    // otherwise use the old font's width and height.
    _captionMeasured = false;
    _captionText.clear();
    recalculateSize(false);
    return nodeSize();
}

} // namespace QtNodes
