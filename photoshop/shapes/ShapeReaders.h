#pragma once
// Reading a shape layer back. The image editor keeps a shape's live-shape
// settings (its kind, bounding box, corner radii, polygon, triangle and line
// settings) as the layer property "keyOriginType", a list of entries of which
// these readers read entry 0; its fill as the first object of 'Adjs'; its
// stroke as the "strokeStyleContent" of the layer's "AGMStrokeStyleInfo".
//
// The layer is named by its identifier; a negative identifier is the current
// layer. Each reader reads one value, picked by a selector, and writes only
// that value; it reports to no node and lets the suite getters' exceptions
// pass. A reader that read nothing (the layer holds no live shape, an object
// of another class, a unit it does not take, a selector outside its range)
// returns kErrBWer and writes nothing; host errors come back unchanged.
#include <cstdint>

#include "base/values/Color.h"
#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/filllayers/FillLayerBuilders.h"
#include "photoshop/shapes/ShapeOptions.h"

// The "keyOriginType" integer of entry 0.
OSErr PsGetShapeOriginType(std::int32_t layerId, std::int32_t& originType);
// The number of live-shape entries of the layer; a layer without the list is
// kErrBWer.
OSErr PsGetShapeEntryCount(std::int32_t layerId, std::int32_t& count);

// Selector -1 all four, else the field it names (0 x, 1 y, 2 width, 3
// height), from the edges of "keyOriginShapeBBox" ("unitRect" of unit
// floats, units ignored, or "classFloatRect" of plain doubles).
OSErr PsGetShapeBounds(std::int32_t layerId, std::int32_t selector, ShapeBounds& out);

// The field named by selector (0 top left, 1 top right, 2 bottom left, 3
// bottom right), of the "radii" object "keyOriginRRectRadii" (unit floats,
// units ignored).
OSErr PsGetShapeRectangleOptions(std::int32_t layerId, std::int32_t selector, ShapeRadii& out);

// The field named by selector: 0 sides, 1 corner radius, 2 star ratio (a
// unit float in percent only), 3 smooth indents.
OSErr PsGetShapePolygonOptions(std::int32_t layerId, std::int32_t selector, ShapePolygon& out);
// "keyOriginPolyCornerRadius" of a triangle.
OSErr PsGetShapeTriangleOptions(std::int32_t layerId, double& cornerRadius);

// The field named by selector: 0 start x, 1 start y, 2 end x, 3 end y, 4
// weight, 5 the length between the end points, 6 arrow at start, 7 arrow at
// end, 8 arrow width, 9 arrow length, 10 arrow concavity.
OSErr PsGetShapeLineOptions(std::int32_t layerId, std::int32_t selector, ShapeLine& out);

// The stroke's content object and class. A layer without a stroke style
// gives noErr and leaves content without handle.
OSErr PsGetShapeStrokeContent(std::int32_t layerId, Auto_PIActionDescriptor& content,
                              DescriptorClassID& contentClass);

// The fill's or stroke's solid colour. isColor is false until the content is
// known to be a solid colour; a content of another kind, or none, gives noErr
// with isColor false and reads nothing (the host answered "not a colour"). A
// colour object missing a component is kErrBWer (the colour stays as it was).
OSErr PsGetShapeFillColor(std::int32_t layerId, bool& isColor, Color& color);
OSErr PsGetShapeStrokeColor(std::int32_t layerId, bool& isColor, Color& color);

// One value of a gradient content: selector -1 the kind test alone, 0
// gradient, 1 style, 2 angle, 3 scale, 4 reverse, 5 dither, 6 align, 7
// offset x, 8 offset y. A key the content lacks gives its default (style 0,
// angle 0, scale 100, reverse false, dither true, align true, offsets 0),
// the gradient excepted. Another kind, or none, is noErr with isGradient
// false, as for a colour.
OSErr PsGetShapeFillGradient(std::int32_t layerId, bool& isGradient, std::int32_t selector,
                             GradientFillOptions& out);
OSErr PsGetShapeStrokeGradient(std::int32_t layerId, bool& isGradient, std::int32_t selector,
                               GradientFillOptions& out);
// One value of a pattern content: -1 the kind test alone, 0 name, 1 angle, 2
// scale, 3 link with layer, 4 phase x, 5 phase y; absent values as for a
// gradient, the name excepted.
OSErr PsGetShapeFillPattern(std::int32_t layerId, bool& isPattern, std::int32_t selector, PatternFillOptions& out);
OSErr PsGetShapeStrokePattern(std::int32_t layerId, bool& isPattern, std::int32_t selector, PatternFillOptions& out);
