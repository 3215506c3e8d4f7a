#pragma once

#include "canvas/NodeDataType.h"

#include <QtCore/QLineF>
#include <QtGui/QColor>
#include <QtGui/QPainterPath>

class QPainter;

namespace QtNodes {

class ConnectionGraphicsObject;

// Paints the item: the bent path while pressed, the dashed construction line,
// or halo and line; then the end circles. Seen from afar (low detail) a
// model connection is a plain line of one pixel in its colour through its
// waypoints, without dashes or end circles; a selected one keeps its halo,
// SelectedFarHaloPixels device pixels wide.
void paintConnection(QPainter* painter, const ConnectionGraphicsObject& item);
constexpr int SelectedFarHaloPixels = 3;
// Seen from afar, a model connection without waypoints that is neither
// pressed nor being made is one straight line of one device pixel: its ends
// in item coordinates and its colour, and for a selected one the colour of
// the halo beneath it (invalid when not selected). False for any other
// connection.
bool plainConnectionLine(const ConnectionGraphicsObject& item, QLineF& line, QColor& color, QColor& halo);
// The line of a model connection in its normal or data-type colours (two-tone
// types as dashes over a solid line); nothing for construction items.
void paintConnectionPath(QPainter* painter, const ConnectionGraphicsObject& item, const QPainterPath& path);
// The dashed line and waypoint dots of a construction item.
void paintConstructionConnection(QPainter* painter, const ConnectionGraphicsObject& item);
// The single cubic drawn from the in end back to the out end.
QPainterPath reversedConnectionPath(const ConnectionGraphicsObject& item);
// Points of the path the hit-test polyline samples: 20 per segment, at most
// 200 whatever the number of waypoints.
int connectionShapeSamples(qsizetype waypointCount);
// Hit-test shape: a sampled polyline of the path, stroked 10 wide.
QPainterPath connectionShape(const ConnectionGraphicsObject& item);
// The data type of the connection's output port (a default type when the
// port data holds none).
NodeDataType connectionDataType(const ConnectionGraphicsObject& item);

} // namespace QtNodes
