#include "canvas/NodePainter.h"

#include "canvas/ConnectionAttempt.h"
#include "canvas/ConnectionGraphicsObject.h"
#include "canvas/NodeDataType.h"
#include "canvas/NodeGraphicsObject.h"
#include "canvas/NodeImages.h"
#include "canvas/NodeWidgetsList.h"
#include "canvas/StyleSet.h"

#include <QtCore/QLineF>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QStyleOptionGraphicsItem>

#include <algorithm>

namespace QtNodes {

namespace {

// Colour of the centre dot of ports that take many connections.
const QColor ManyDotColor(45, 45, 45);
// The centre dot's radius as a fraction of the port mark's.
constexpr double ManyDotFraction = 0.4;
// Angles in sixteenths of a degree, as QPainter takes them.
constexpr int HalfTurn = 180 * 16;
// A port mark's radius as a fraction of the style's port diameter.
constexpr double PortMarkFraction = 0.6;
// While a connection end is dragged, acceptable ports within GrowRadius of it
// grow up to GrowMaximum times; refusing ports within ShrinkRadius shrink
// towards nothing. The first acceptable port within HighlightTolerance port
// diameters gets a ring whose outer radius is HighlightRing times the mark's.
constexpr double GrowRadius = 40;
constexpr double GrowMaximum = 1.8;
constexpr double ShrinkRadius = 80;
constexpr double HighlightTolerance = 1.5;
constexpr double HighlightRing = 1.2;
// Corner radius of the node frame.
constexpr double FrameCornerRadius = 3;

double diameter(const AbstractGraphModel& model)
{
    return model.nodeStyle().ConnectionPointDiameter;
}

struct PortColors
{
    QColor primary;
    QColor secondary;
    bool twoTone;
};

PortColors portColors(const NodeDataType& type, const QColor& plain)
{
    if (StyleSet::connectionStyle().useDataDefinedColors())
        return {type.color, type.twoTone ? type.secondColor : type.color, type.twoTone};
    return {plain, plain, type.twoTone};
}

// Half discs for two-tone types (upper in the primary colour), else a circle;
// a centre dot for ports that take many connections.
void drawPortMark(QPainter* painter, QPointF c, double r, const PortColors& colors, ConnectionPolicy policy)
{
    painter->setPen(colors.primary);
    painter->setBrush(colors.primary);
    const QRectF square(c.x() - r, c.y() - r, 2 * r, 2 * r);
    if (colors.twoTone) {
        painter->drawPie(square, 0, HalfTurn);
        painter->setPen(colors.secondary);
        painter->setBrush(colors.secondary);
        painter->drawPie(square, 0, -HalfTurn);
    } else {
        painter->drawEllipse(c, r, r);
    }
    if (policy == ConnectionPolicy::Many) {
        painter->setPen(ManyDotColor);
        painter->setBrush(ManyDotColor);
        painter->drawEllipse(c, ManyDotFraction * r, ManyDotFraction * r);
    }
}

unsigned portCount(const AbstractGraphModel& model, NodeId id, PortType side)
{
    return model.nodeData(id, side == PortType::In ? NodeRole::NumberOfInPorts : NodeRole::NumberOfOutPorts)
        .toUInt();
}

} // namespace

NodeKindColors nodeKindColors(const AbstractGraphModel& model, const NodeStyle& s, unsigned nodeId)
{
    if (!model.nodeUserModifiable(nodeId))
        return {s.PermanentNodeBounadryColor, s.PermanentNodeBackgroundColor,
                s.PermanentNodeBackgroundShadowColor};
    if (model.isLibraryNode(nodeId))
        return {s.LibraryNodeBounadryColor, s.LibraryNodeBackgroundColor, s.LibraryNodeBackgroundShadowColor};
    if (model.isCustomNode(nodeId))
        return {s.CustomNodeBounadryColor, s.CustomNodeBackgroundColor, s.CustomNodeBackgroundShadowColor};
    return {s.NormalNodeBoundaryColor, s.NormalNodeBackgroundColor, s.NormalNodeBackgroundShadowColor};
}

bool lowDetail(const QPainter* painter)
{
    return QStyleOptionGraphicsItem::levelOfDetailFromTransform(painter->worldTransform()) < LowDetailLevel;
}

bool textReadable(const QPainter* painter)
{
    const double lod = QStyleOptionGraphicsItem::levelOfDetailFromTransform(painter->worldTransform());
    return QFontMetricsF(painter->font()).height() * lod >= MinimumReadableTextHeight;
}

void paintNode(QPainter* painter, NodeGraphicsObject& node)
{
    node.followPainterFont(painter->font());
    if (lowDetail(painter)) {
        paintNodeOutline(painter, node);
        return;
    }
    paintNodeFrame(painter, node);
    paintNodeCaption(painter, node);
    paintConnectionPoints(painter, node);
    paintFilledConnectionPoints(painter, node);
    node.paintBodyItems(painter);
    if (node.graphModel().nodeFlags(node.nodeId()).testFlag(Resizable)) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(Qt::gray));
        painter->drawEllipse(node.resizableMarkRect());
    }
}

void paintNodeFrame(QPainter* painter, NodeGraphicsObject& node)
{
    const AbstractGraphModel& model = node.graphModel();
    const NodeStyle& style = model.nodeStyle();
    const NodeKindColors kind = nodeKindColors(model, style, node.nodeId());
    const bool permanent = !model.nodeUserModifiable(node.nodeId());
    const QColor boundary = node.isSelected() && !permanent ? style.SelectedNodeBoundaryColor : kind.boundary;
    const double d = diameter(model);
    const QSize s = node.nodeSize();

    painter->setPen(QPen(QBrush(boundary), style.PenWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(kind.background);
    painter->drawRoundedRect(QRectF(-d, -d, s.width() + 2 * d, s.height() + 2 * d), FrameCornerRadius,
                             FrameCornerRadius);

    if (!permanent) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(style.ResizeGripColor);
        painter->save();
        painter->translate(node.resizeGripCorner());
        painter->drawPath(NodeGraphicsObject::resizeGripShape());
        painter->restore();
    }
}

std::uint32_t farOutlineStyleGeneration(const NodeStyle& style)
{
    // The styles as the last call saw them: compared field by field, which
    // costs a paint of thousands of nodes little (one style, read often).
    struct Seen
    {
        QColor colors[14];
        float penWidth = 0;
        float diameter = 0;
        bool dataColors = false;

        bool operator==(const Seen& other) const
        {
            if (penWidth != other.penWidth || diameter != other.diameter || dataColors != other.dataColors)
                return false;
            for (int i = 0; i < 14; ++i)
                if (colors[i] != other.colors[i])
                    return false;
            return true;
        }
    };
    static Seen seen;
    static std::uint32_t generation = 1;
    const Seen now{{style.NormalNodeBoundaryColor, style.NormalNodeBackgroundColor,
                    style.NormalNodeBackgroundShadowColor, style.LibraryNodeBounadryColor,
                    style.LibraryNodeBackgroundColor, style.LibraryNodeBackgroundShadowColor,
                    style.CustomNodeBounadryColor, style.CustomNodeBackgroundColor,
                    style.CustomNodeBackgroundShadowColor, style.PermanentNodeBounadryColor,
                    style.PermanentNodeBackgroundColor, style.PermanentNodeBackgroundShadowColor,
                    style.ConnectionPointColor, style.FilledConnectionPointColor},
                   style.PenWidth,
                   style.ConnectionPointDiameter,
                   StyleSet::connectionStyle().useDataDefinedColors()};
    if (!(now == seen)) {
        seen = now;
        ++generation;
    }
    return generation;
}

NodeFarOutline makeNodeFarOutline(const NodeGraphicsObject& node)
{
    const AbstractGraphModel& model = node.graphModel();
    const NodeStyle& style = model.nodeStyle();
    const NodeId id = node.nodeId();
    const NodeKindColors kind = nodeKindColors(model, style, id);
    // Each measure is read from the model once for all that is drawn.
    const NodeGraphicsObject::Measures m = node.measures();

    NodeFarOutline o;
    o.diameter = m.diameter;
    o.width = m.size.width();
    o.height = m.size.height();
    o.halfPen = style.PenWidth / 2;
    o.background = kind.background;
    o.boundary = kind.boundary;
    o.shadow = kind.shadow;
    o.permanent = !model.nodeUserModifiable(id);
    o.captionVisible = m.captionVisible;
    if (m.captionVisible) {
        o.caption = node.captionContentRect(m);
        o.checkable = m.checkable;
        if (m.checkable) {
            o.checked = model.nodeData(id, NodeRole::NodeChecked).toInt() != 0;
            o.checkDisabled = model.nodeData(id, NodeRole::NodeCheckDisabled).toBool();
            o.checkBox = node.checkBoxRect(m);
        }
    }
    o.portRadius = PortMarkFraction * m.diameter;
    const bool dataColors = StyleSet::connectionStyle().useDataDefinedColors();
    for (PortType side : {PortType::Out, PortType::In}) {
        const QList<QPointF> positions = node.portPositions(side, m);
        for (PortIndex k = 0; k < PortIndex(positions.size()); ++k) {
            QColor color = model.portConnected(id, side, k) ? style.FilledConnectionPointColor
                                                            : style.ConnectionPointColor;
            if (dataColors)
                color = model.portData(id, side, k, PortRole::DataType).value<NodeDataType>().color;
            o.ports.push_back({positions[k], color});
        }
    }
    const QSharedPointer<NodeWidgetsList> list = node.widgetsList();
    if (list && (list->itemCount() > 0 || list->outputItemCount() > 0)) {
        for (bool right : {false, true})
            for (const QRectF& row : node.bodyItemRows(right, *list, m))
                o.bodyRows.push_back(row);
        o.bodyRowColor = list->backgroundColor();
    }
    return o;
}

void paintNodeOutline(QPainter* painter, NodeGraphicsObject& node)
{
    const NodeFarOutline& o = node.farOutline();
    const double d = o.diameter;
    const double w = o.width;
    const bool selected = node.isSelected() && !o.permanent;

    // The node's rectangle in its background, then the pen's band around its
    // edge as four rectangles: the pixels of a stroked rectangle (square
    // caps, bevelled joins) at a fraction of what stroking costs. The
    // rectangles of one colour go to the painter at once (a rectangle drawn
    // with no pen is the pixels of the same rectangle filled).
    const QRectF frame(-d, -d, w + 2 * d, o.height + 2 * d);
    const double p = o.halfPen;
    const QRectF bands[] = {
        QRectF(frame.left() - p, frame.top() - p, frame.width() + 2 * p, 2 * p),
        QRectF(frame.left() - p, frame.bottom() - p, frame.width() + 2 * p, 2 * p),
        QRectF(frame.left() - p, frame.top() + p, 2 * p, frame.height() - 2 * p),
        QRectF(frame.right() - p, frame.top() + p, 2 * p, frame.height() - 2 * p)};
    painter->setPen(Qt::NoPen);
    painter->setBrush(o.background);
    painter->drawRect(frame);
    if (!selected) {
        painter->setBrush(o.boundary);
        painter->drawRects(bands, 4);
    }
    if (o.captionVisible) {
        // The shading of the button strip and beside the caption tab, and
        // the check box, which tells a checked node from an unchecked one.
        const QRect& r = o.caption;
        const QRectF shading[] = {QRectF(1 - d, 1 - d, w + 2 * d - 2, r.top() - (1 - d)),
                                  QRect(int(1 - d), r.top(), int(r.left() + d - 1), r.height()),
                                  QRect(r.right(), r.top(), int(w - r.right() + d - 1), r.height())};
        painter->setBrush(o.shadow);
        painter->drawRects(shading, 3);
        if (o.checkable)
            painter->drawImage(o.checkBox, NodeImages::checkBox(o.checked, false, o.checkDisabled));
    }
    // Port marks as squares in their colours, the connected ones filled.
    // They and the body rows are a pixel or two from this far and are filled
    // in whole pixels: antialiased edges would cost much of a frame of the
    // whole graph and show nothing more.
    const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::Antialiasing, false);
    if (selected) {
        // The pen's band is a fraction of a pixel from afar: a selected node
        // is framed in the selection colour by whole pixels inside its edge,
        // over the caption's shading, so that a selection shows at any zoom.
        const double lod = QStyleOptionGraphicsItem::levelOfDetailFromTransform(painter->worldTransform());
        const double t = std::max(2 * p, SelectedFarFramePixels / std::max(lod, 1e-6));
        const QRectF edge = frame.adjusted(-p, -p, p, p);
        const QRectF selectedBands[] = {
            QRectF(edge.left(), edge.top(), edge.width(), t),
            QRectF(edge.left(), edge.bottom() - t, edge.width(), t),
            QRectF(edge.left(), edge.top() + t, t, edge.height() - 2 * t),
            QRectF(edge.right() - t, edge.top() + t, t, edge.height() - 2 * t)};
        painter->setBrush(node.graphModel().nodeStyle().SelectedNodeBoundaryColor);
        painter->drawRects(selectedBands, 4);
    }
    const double r = o.portRadius;
    for (const NodeFarOutline::Port& port : o.ports)
        painter->fillRect(QRectF(port.centre.x() - r, port.centre.y() - r, 2 * r, 2 * r), port.color);
    for (const QRectF& row : o.bodyRows)
        painter->fillRect(row, o.bodyRowColor);
    painter->setRenderHint(QPainter::Antialiasing, antialiased);
}

void paintNodeCaption(QPainter* painter, NodeGraphicsObject& node)
{
    const AbstractGraphModel& model = node.graphModel();
    const NodeId id = node.nodeId();
    if (!model.nodeData(id, NodeRole::CaptionVisible).toBool())
        return;
    const NodeStyle& style = model.nodeStyle();
    const NodeKindColors kind = nodeKindColors(model, style, id);
    const bool modifiable = model.nodeUserModifiable(id);
    const double d = diameter(model);
    const double w = node.nodeSize().width();
    const QRect r = node.captionContentRect();

    painter->save();
    QFont bold = painter->font();
    bold.setWeight(QFont::Bold);
    painter->setFont(bold);

    if (model.nodeData(id, NodeRole::NodeCheckable).toBool()) {
        const bool checked = model.nodeData(id, NodeRole::NodeChecked).toInt() != 0;
        const bool disabled = model.nodeData(id, NodeRole::NodeCheckDisabled).toBool();
        const bool pressed = node.nodeState().checkBoxPressed();
        const QImage& image = NodeImages::checkBox(checked, pressed, disabled);
        painter->drawImage(QPointF(r.left() + NodeGraphicsObject::CheckBoxLeftMargin,
                                   r.top() + (r.height() - NodeGraphicsObject::CheckBoxSide) * 0.5),
                           image);
    }

    // The caption is drawn from its kept layout; one wider than its rectangle
    // is drawn clipped to it, as a text drawn in a rectangle is. Too small
    // to read, it is left out.
    if (textReadable(painter)) {
        painter->setPen(style.FontColor);
        const QString caption = model.nodeData(id, NodeRole::Caption).toString();
        const QRect textRect = node.captionTextRect();
        LaidOutText& layout = node.captionLayout();
        if (laidOutSize(painter, caption, layout).width() > textRect.width())
            painter->drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, caption);
        else
            drawTextLine(painter, textRect, caption, Qt::AlignHCenter, layout);
    }

    // The shaded header beside the caption tab and along the button strip.
    painter->setPen(QPen(kind.shadow, 1));
    painter->setBrush(kind.shadow);
    painter->drawRect(QRect(int(1 - d), r.top(), int(r.left() + d - 1), r.height()));
    painter->drawRect(QRect(r.right(), r.top(), int(w - r.right() + d - 1), r.height()));
    QPainterPath strip(QPointF(4 - d, 1 - d));
    strip.arcTo(QRectF(1 - d, 1 - d, 6, 6), 90, 90);
    strip.lineTo(1 - d, r.top());
    strip.lineTo(w + d - 1, r.top());
    strip.lineTo(w + d - 1, 4 - d);
    strip.arcTo(QRectF(w + d - 7, 1 - d, 6, 6), 0, 90);
    strip.lineTo(4 - d, 1 - d);
    painter->drawPath(strip);

    painter->setPen(QPen(kind.boundary, 1.0));
    painter->setBrush(Qt::NoBrush);
    painter->drawLine(QPointF(1 - d, r.top()), QPointF(w + d - 1, r.top()));
    painter->drawPolyline(QPolygonF{QPointF(1 - d, r.bottom() + 1), QPointF(r.left(), r.bottom() + 1),
                                    QPointF(r.left(), r.top())});
    painter->drawPolyline(QPolygonF{QPointF(r.right(), r.top()), QPointF(r.right(), r.bottom() + 1),
                                    QPointF(w + d - 1, r.bottom() + 1)});

    if (modifiable) {
        const int pressedButton = node.nodeState().pressedCaptionButton();
        for (int i = 0; i < node.graphModel().captionButtonCount(); ++i) {
            QRect button = node.captionButtonRect(i);
            if (i == pressedButton) {
                painter->setPen(Qt::NoPen);
                painter->setBrush(kind.boundary);
                painter->drawRect(button.adjusted(-1, -1, 1, 1));
                button.translate(1, 1);
            }
            painter->drawImage(button, node.graphModel().captionButtonImage(i, button.size()));
        }
        QRect menu = node.nodeMenuButtonRect();
        if (node.nodeState().nodeMenuPressed()) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(kind.boundary);
            painter->drawRoundedRect(menu.adjusted(2, 2, -2, -2), 2, 2);
            menu.translate(1, 1);
        }
        const QImage& image = NodeImages::nodeMenu(menu.size());
        if (!image.isNull())
            painter->drawImage(menu.topLeft(), image);
    }
    painter->restore();
}

void paintConnectionPoints(QPainter* painter, NodeGraphicsObject& node)
{
    const AbstractGraphModel& model = node.graphModel();
    const NodeStyle& style = model.nodeStyle();
    const NodeId id = node.nodeId();
    const double d = diameter(model);
    ConnectionGraphicsObject* reacting = node.nodeState().reactingConnection();
    bool highlightedOne = false;
    for (PortType side : {PortType::Out, PortType::In}) {
        const unsigned count = portCount(model, id, side);
        for (PortIndex k = 0; k < count; ++k) {
            const QPointF c = node.portPosition(side, k);
            const auto type = model.portData(id, side, k, PortRole::DataType).value<NodeDataType>();
            const auto policy =
                model.portData(id, side, k, PortRole::ConnectionPolicyRole).value<ConnectionPolicy>();
            const PortColors colors = portColors(type, style.ConnectionPointColor);

            double scale = 1;
            bool highlight = false;
            if (reacting && reacting->itemState().requiredPort() == side) {
                const ConnectionId candidate = completedConnection(reacting->connectionId(), id, k);
                const QPointF looseScene = reacting->sceneTransform().map(reacting->endPoint(side));
                const QPointF loose = node.sceneTransform().inverted().map(looseScene);
                const double dist = QLineF(c, loose).length();
                if (model.connectionPossible(candidate)) {
                    scale = dist < GrowRadius ? GrowMaximum - (GrowMaximum - 1) * dist / GrowRadius : 1;
                    if (!highlightedOne && dist < HighlightTolerance * d) {
                        highlight = true;
                        highlightedOne = true;
                    }
                } else {
                    scale = dist < ShrinkRadius ? dist / ShrinkRadius : 1;
                }
            }
            double r = PortMarkFraction * d * scale;
            if (highlight) {
                painter->setPen(style.SelectedNodeBoundaryColor);
                painter->setBrush(style.SelectedNodeBoundaryColor);
                painter->drawEllipse(c, r, r);
                r /= HighlightRing;
            }
            drawPortMark(painter, c, r, colors, policy);
        }
    }
    node.nodeState().clearReactingConnection();
}

void paintFilledConnectionPoints(QPainter* painter, NodeGraphicsObject& node)
{
    const AbstractGraphModel& model = node.graphModel();
    const NodeStyle& style = model.nodeStyle();
    const NodeId id = node.nodeId();
    const double r = PortMarkFraction * diameter(model);
    for (PortType side : {PortType::Out, PortType::In}) {
        const unsigned count = portCount(model, id, side);
        for (PortIndex k = 0; k < count; ++k) {
            if (!model.portConnected(id, side, k))
                continue;
            const auto type = model.portData(id, side, k, PortRole::DataType).value<NodeDataType>();
            const auto policy =
                model.portData(id, side, k, PortRole::ConnectionPolicyRole).value<ConnectionPolicy>();
            drawPortMark(painter, node.portPosition(side, k), r,
                         portColors(type, style.FilledConnectionPointColor), policy);
        }
    }
}

} // namespace QtNodes
