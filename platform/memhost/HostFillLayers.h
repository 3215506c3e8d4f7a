#pragma once
// Fill layers in the in-memory host. A fill layer is a layer whose 'Adjs'
// list holds one object, of class "solidColorLayer", "gradientLayer" or
// "patternLayer", with the fill's contents; its "layerKind" is 11, 9 or 10.
// Both are kept among the layer's extra properties, so a Get of the layer
// answers them as they are.
//
// The document fixture describes a fill with a layer's "fill" member, one of
//
//   {"solidColor": [255, 0, 0]}
//   {"gradient": {"type": "Rdl ", "angle": 45, "scale": 80, "reverse": true,
//                 "dither": false, "align": true, "offset": [10, -5],
//                 "name": "Custom", "smoothness": 100,
//                 "colors": [{"location": 0, "midpoint": 50, "color": [0, 0, 0]}, ...],
//                 "opacities": [{"location": 0, "midpoint": 50, "opacity": 100}, ...]}}
//   {"pattern": {"name": "Bubbles", "angle": 30, "scale": 50, "align": true,
//                "phase": [3, 4]}}
//
// each key optional but the kind; angles in degrees, the rest in percent
// (gradient stop locations too). A gradient without "colors" has no 'Grad'.
#include <rapidjson/document.h>

#include <string>

#include "platform/memhost/MemHost.h"

// 'Mk  ' of "contentLayer": a new layer as 'Mk  ' of a layer makes it, whose
// 'Usng' 'Type' object becomes its fill.
OSErr makeFillLayer(MemHost& host, const HostDescriptor* descriptor, HostDescriptor& result);
// 'setd' of a "contentLayer" element: the keys of 'T   ' replace those of the
// layer's fill when the class is the fill's own (a point's components one by
// one), and replace the whole fill, kind included, when it is another class.
// A layer without a fill is kHostErrNoSuchElement. A 'T   ' of class
// "shapeStyle" sets a shape's fill and stroke (HostShapes.h).
OSErr setFillLayer(MemHost& host, const HostReference& reference, const HostDescriptor& descriptor);

// The keys of update put over those of base; a point ('Pnt ' object) merges
// component by component, so a set of one offset keeps the other.
HostDescriptor mergedDescriptor(const HostDescriptor& base, const HostDescriptor& update);
// A content object set over the current one: merged when both are objects of
// one class, else the update replaces it.
HostValue mergedContent(const HostValue& current, const HostValue& update);

// The fill kinds' layerKind numbers.
constexpr std::int32_t kLayerKindGradientFill = 9;
constexpr std::int32_t kLayerKindPatternFill = 10;
constexpr std::int32_t kLayerKindSolidColorFill = 11;

// The fill object a fixture's "fill" member describes (class and contents).
bool readFillFixture(MemHost& host, const rapidjson::Value& fill, HostValue& out, std::string& error);
// A fixture layer's "fill", when it has one: its 'Adjs' and, unless the
// fixture gave one, its layerKind.
bool readLayerFill(MemHost& host, const rapidjson::Value& layer, HostLayer& target, std::string& error);
// Makes the layer a fill layer holding the fill object.
void setLayerFill(MemHost& host, HostLayer& layer, const HostValue& fill);
