#pragma once

#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <QtCore/QRectF>
#include <QtGui/QColor>

#include <cstdint>
#include <vector>

class QPainter;

namespace QtNodes {

class AbstractGraphModel;
class NodeGraphicsObject;
class NodeStyle;

// The colours of one kind of node (permanent, library, custom, normal).
struct NodeKindColors
{
    QColor boundary;
    QColor background;
    QColor shadow;
};

// Permanent nodes (not user-modifiable) first, then library before custom.
NodeKindColors nodeKindColors(const AbstractGraphModel& model, const NodeStyle& style, unsigned nodeId);

// Below this level of detail (zoom steps under 20 %) a node's texts, images
// and port marks come to a pixel or less: a node is drawn as its outline
// instead (paintNodeOutline), and a connection without its end points.
constexpr double LowDetailLevel = 0.19;
bool lowDetail(const QPainter* painter);
// A node's caption whose line would come out lower than this many device
// pixels is left out: nobody can read it, and laying it out and drawing it
// cost much of a node's painting.
constexpr double MinimumReadableTextHeight = 6;
bool textReadable(const QPainter* painter);

// The whole painting sequence of a node: font adoption, frame, caption, port
// circles, connected ports, body items, resizable mark; at low detail the
// outline. A caption too small to read is left out.
void paintNode(QPainter* painter, NodeGraphicsObject& node);
// The node as seen from afar: the frame as a plain rectangle in the node's
// colours, the caption row's shading with the check box, the port marks as
// squares in their colours and the body rows' background; no texts, caption
// buttons, menu button, grip or body items. A selected node's frame is in the
// selection colour and at least SelectedFarFramePixels device pixels wide.
void paintNodeOutline(QPainter* painter, NodeGraphicsObject& node);
constexpr double SelectedFarFramePixels = 2;

// What a node's outline is drawn from, read from the model once and kept on
// the node's item (NodeGraphicsObject::farOutline) until something it follows
// from changes: a paint of the whole graph from afar then reads nothing of the
// model, whose entries for thousands of nodes are far apart in memory. The
// frame's boundary colour follows the item's selection at paint time.
struct NodeFarOutline
{
    struct Port
    {
        QPointF centre;
        QColor color;
    };

    double diameter = 0;
    double width = 0;
    double height = 0;
    double halfPen = 0;
    QColor background;
    QColor boundary;
    QColor shadow;
    bool permanent = false;
    bool captionVisible = false;
    bool checkable = false;
    bool checked = false;
    bool checkDisabled = false;
    // The caption's content rectangle and the check box in it.
    QRect caption;
    QRectF checkBox;
    double portRadius = 0;
    std::vector<Port> ports;
    std::vector<QRectF> bodyRows;
    QColor bodyRowColor;
    // The generation of the styles it was made under (farOutlineStyleGeneration).
    std::uint32_t styleGeneration = 0;
};
// A number that changes whenever what an outline takes from the styles (the
// node kinds' colours, the pen width, the port diameter and colours, whether
// ports show their data types' colours) differs from the last call's.
std::uint32_t farOutlineStyleGeneration(const NodeStyle& style);
NodeFarOutline makeNodeFarOutline(const NodeGraphicsObject& node);
void paintNodeFrame(QPainter* painter, NodeGraphicsObject& node);
void paintNodeCaption(QPainter* painter, NodeGraphicsObject& node);
void paintConnectionPoints(QPainter* painter, NodeGraphicsObject& node);
void paintFilledConnectionPoints(QPainter* painter, NodeGraphicsObject& node);

} // namespace QtNodes
