#pragma once

#include <QtGui/QColor>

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

// The whole painting sequence of a node: font adoption, frame, caption, port
// circles, connected ports, body items, resizable mark.
void paintNode(QPainter* painter, NodeGraphicsObject& node);
void paintNodeFrame(QPainter* painter, NodeGraphicsObject& node);
void paintNodeCaption(QPainter* painter, NodeGraphicsObject& node);
void paintConnectionPoints(QPainter* painter, NodeGraphicsObject& node);
void paintFilledConnectionPoints(QPainter* painter, NodeGraphicsObject& node);

} // namespace QtNodes
