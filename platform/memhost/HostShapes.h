#pragma once
// Shape layers in the in-memory host. A shape layer holds, among its extra
// properties, the live-shape list "keyOriginType" (one object per live
// shape, entry 0 first), its fill as a fill layer does ('Adjs',
// HostFillLayers.h) and its stroke as "AGMStrokeStyleInfo", an object of
// class "strokeStyle" whose "strokeStyleContent" is an object of a fill
// class; its "layerKind" is 4 unless the fixture says otherwise.
//
// The document fixture describes a shape with a layer's "shape" member (one
// entry, or an array of entries) and its stroke with "stroke":
//
//   "shape": {"type": "rectangle", "originType": 2,
//             "bounds": {"left": 10, "top": 20, "right": 110, "bottom": 70},
//             "boundsClass": "classFloatRect", "radii": [1, 2, 3, 4],
//             "sides": 6, "cornerRadius": 3, "starRatio": 50, "starRatioUnit": "#Pxl",
//             "smoothIndents": true,
//             "line": {"start": [0, 0], "end": [3, 4], "weight": 2, "arrowStart": true,
//                      "arrowEnd": false, "arrowWidth": 5, "arrowLength": 10, "arrowConcavity": 20}},
//   "stroke": {"content": {"solidColor": [0, 0, 0]}, "enabled": true}
//
// "type" is one of "rectangle" (origin type 1), "line" (4), "ellipse" (5),
// "triangle" (7), "polygon" (8) and "custom" (9); "originType" gives the
// integer itself. Every other key is optional; "bounds" is a "unitRect" of
// '#Pxl' unit floats unless "boundsClass" names "classFloatRect"; a stroke's
// "content" takes the forms of a layer's "fill".
#include <rapidjson/document.h>

#include <string>

#include "platform/memhost/MemHost.h"

constexpr std::int32_t kLayerKindShape = 4;

// A fixture layer's "shape" and "stroke", when it has them.
bool readLayerShape(MemHost& host, const rapidjson::Value& layer, HostLayer& target, std::string& error);
// 'setd' of the layer's "shapeStyle": 'FlCn' becomes the fill (merged when
// of the fill's class), the keys of "strokeStyle" are merged into the
// layer's "AGMStrokeStyleInfo" ("strokeStyleContent" merged the same way).
OSErr setShapeStyle(MemHost& host, HostLayer& layer, const HostDescriptor& style);

// The live-shape entry of the 'Shp ' of a made shape layer, in the forms the
// fixture gives and the readers read: a rectangle ('Rctn', origin type 1)
// and an ellipse ('Elps', 5) with their box as a "unitRect" (and the radii),
// a polygon ('Plgn') and a triangle ('TAng') with the origin type they carry,
// their "classFloatRect" box, sides, star ratio and smooth indents, and the
// corner radius as a plain double with its fraction ("polygonCornerRadius"),
// a line ('Ln  ', 4) with plain points, weight and the arrowheads' options,
// a custom shape ("customShape", 9) with its name and box. A custom shape
// whose name is none of the fixture's "customShapes" presets is
// kHostErrNoSuchElement; another class kHostErrBadParameter.
OSErr newShapeEntry(MemHost& host, const HostValue& shape, HostValue& out);
// Makes the new layer a shape layer: entry as its one live shape, its
// "strokeStyle" kept as its stroke, layer kind 4.
void applyNewShape(MemHost& host, HostLayer& layer, const HostValue& entry);

// "changePathDetails" of the current shape layer: the live-shape keys it
// holds replace those of entry 0 (a layer without live shape is
// kHostErrNoSuchElement); its "keyOriginType", which names the change, and
// its "keyAction..." options are not kept.
void registerShapeEvents(MemHost& host);
