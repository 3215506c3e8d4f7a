#pragma once
// Making a new shape layer: 'Mk  ' of the class "contentLayer", played
// without a dialog, whose 'Usng' content holds the fill ('Type', a solid
// colour), the shape ('Shp ', one class per maker) and the stroke style
// ("strokeStyle", a solid colour). Each maker reports its outcome to the node
// exactly once. Both colours are always written; whether the new layer shows
// its fill and its stroke is said by "fillEnabled" and "strokeEnabled" alone.
#include <cstdint>
#include <string>

#include "base/catalogue/NodeInterface.h"
#include "base/values/Color.h"
#include "photoshop/shapes/ShapeOptions.h"

// A new shape's box (ShapeBox) is clamped: left and top to -32000..32000,
// width and height to 1..300000; right and bottom are their sums after the
// clamps. Its paint (ShapePaint) shows the fill and the stroke whose colour
// is set; the stroke width is clamped to 0..384.04 pixels.

// 'Rctn': the box as a "unitValueQuadVersion" quad, then the four radii
// (each clamped to 0..150000) in the order top right, top left, bottom left,
// bottom right.
OSErr PsMakeRectangleShape(const ShapeBox& box, const ShapeRadii& radii, const ShapePaint& paint,
                           NodeInterface* node);
// 'Elps': the box alone.
OSErr PsMakeEllipseShape(const ShapeBox& box, const ShapePaint& paint, NodeInterface* node);
// 'Plgn' with "keyOriginType" 8: the box's corners and bounds, the sides
// (3..100), the corner radius (0..150000, once truncated to an integer and
// once in pixels), the star ratio (0..100 percent) and the smooth indents.
OSErr PsMakePolygonShape(const ShapeBox& box, const ShapePolygon& polygon, const ShapePaint& paint,
                         NodeInterface* node);
// 'TAng' with "keyOriginType" 7: the polygon's layout with three sides and no
// star ratio or smooth indents.
OSErr PsMakeTriangleShape(const ShapeBox& box, double cornerRadius, const ShapePaint& paint, NodeInterface* node);
// 'Ln  ': start and end points (each coordinate clamped to -32000..32000) and
// the weight (0..300000) in pixels; an arrowhead object ('cArw': width
// 0.1..10000, length 0.1..50000, concavity -50..50 percent) for each end
// whose arrow is on, the same for both. The line's length is not written.
OSErr PsMakeLineShape(const ShapeLine& line, const ShapePaint& paint, NodeInterface* node);
// "customShape" with "keyOriginType" 9: the preset's name unchanged (the
// empty name too), then the box's edges.
OSErr PsMakeCustomShape(const ShapeBox& box, const std::string& name, const ShapePaint& paint, NodeInterface* node);
