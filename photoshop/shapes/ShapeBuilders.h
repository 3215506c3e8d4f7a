#pragma once
// Changing the current shape layer: its fill and stroke content ('setd' of
// the "contentLayer" 'Ordn' 'Trgt' with 'T   ' a "shapeStyle"), the stroke's
// line options, and its live-shape geometry ("changePathDetails", and 'Rtte'
// and 'Flip' of the target path). Every builder plays without a dialog and
// reports its outcome to the node exactly once; a field that is not set is
// not written, so the image editor keeps its own.
#include <cstdint>
#include <string>

#include "base/catalogue/NodeInterface.h"
#include "base/values/Color.h"
#include "base/values/GradientData.h"
#include "photoshop/filllayers/FillLayerBuilders.h"
#include "photoshop/shapes/ShapeOptions.h"
#include "photoshop/shapes/ShapeReaders.h"

OSErr PsClearShapeFill(NodeInterface* node);
OSErr PsSetShapeFillColor(const Color& color, NodeInterface* node);
// The set fields alone; with none set nothing is played and 0 is reported.
// The offset is written whole when either component is set; the other
// component is the current layer's own, read first (the passed value when it
// cannot be read).
OSErr PsSetShapeFillGradient(const ShapeGradient& gradient, NodeInterface* node);
// Played also with no field set (an empty "patternLayer" object). The phase,
// in pixels, follows the rule of the gradient's offset.
OSErr PsSetShapeFillPattern(const PatternFillOptions& pattern, NodeInterface* node);
OSErr PsClearShapeStroke(NodeInterface* node);
OSErr PsSetShapeStrokeColor(const Color& color, NodeInterface* node);
OSErr PsSetShapeStrokeGradient(const ShapeGradient& gradient, NodeInterface* node);
OSErr PsSetShapeStrokePattern(const PatternFillOptions& pattern, NodeInterface* node);

// Always plays, and always switches the stroke on; writes the set fields
// alone. A custom dash set holds the set dashes and gaps
// clamped to 0..320 points (the others 0) up to the last one that is not 0,
// a dashed style 4, 2, a dotted one 0, 2, a solid one or any other none.
OSErr PsSetShapeStrokeOptions(const ShapeStrokeOptions& options, NodeInterface* node);

// The set edges replace those of the current shape (read first unless all
// four are set), clamped: x and y to -32000..32000, width and height to
// 1..300000. With none set nothing is read or played and 0 is reported.
OSErr PsSetShapeBounds(const ShapeBounds& bounds, NodeInterface* node);
// The angle clamped to -180..180.
OSErr PsRotateShape(double angle, NodeInterface* node);
OSErr PsFlipShape(bool vertical, NodeInterface* node);
// Every corner, clamped to 0..150000.
OSErr PsSetShapeRectangleOptions(const ShapeRadii& radii, NodeInterface* node);

// The set fields alone: sides clamped to 3..100, the corner radius to
// 0..150000, the star ratio to 1..100 percent and sent as a fraction. With
// none set nothing is played and 0 is reported.
OSErr PsSetShapePolygonOptions(const ShapePolygon& polygon, NodeInterface* node);
// The corner radius alone, whether or not it is set, clamped to 0..150000.
OSErr PsSetShapeTriangleOptions(const ShapePolygon& triangle, NodeInterface* node);
// Mode 1, 2 or 3; any other value is 0 (combine).
OSErr PsSetShapePathfinderMode(std::int32_t mode, NodeInterface* node);
