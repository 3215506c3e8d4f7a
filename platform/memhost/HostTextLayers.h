#pragma once
// Text layers of the in-memory host. A text layer has layerKind 3 and holds
// its text object as the property 'Txt ' (class 'TxLr'): the text 'Txt ', the
// character style ranges 'Txtt' (class 'Txtt': 'From', 'T   ', 'TxtS'), the
// paragraph style ranges "paragraphStyleRange" ('From', 'T   ',
// "paragraphStyle"), the click point 'TxtC' (class 'Pnt ', '#Prc') and the
// "textShape" list, whose first item is the text's shape: "point" text, or
// a "box" with its "bounds" in points, columns, rows, gutters and 'Spcn'.
// A text object the host makes or reads always has a click point and a
// shape (point text at the top left corner unless told otherwise).
//
// Events:
// - 'Mk  ' of class 'TxLr' makes the layer above the current one from the
//   'Usng' object, named after its text as the image editor names a new
//   text layer;
// - 'setd' of a 'TxLr' element merges its 'T   ' object into the text
//   object: each style range given restyles the characters it covers (the
//   keys it holds replace those of the styles there, and characters no range
//   held take its style alone); a new text without ranges keeps the style of
//   its first character over the whole text; any other key replaces the
//   layer's. A 'Ldng' turns "autoLeading" off, "autoLeading" on drops 'Ldng';
// - 'setd' of a property of a 'TxLr' element: 'AntA' and "warp" are kept in
//   the text object, 'Ornt' is the orientation of every text shape, 'TEXT'
//   the kind of the first one ("box" or "point");
// - 'Mk  ' of a "contentLayer" 'Usng' a text layer makes it a shape layer
//   (layerKind 4, filled with the colour of its first character); 'Mk  ' of
//   a 'Path' 'From' a text layer makes the document's work path;
//   "rasterizeLayer" of a 'TxLr' element makes it a pixel layer.
// A layer that is no text layer is no such element for all of them.
//
// The document fixture gives a layer its text with "text": a string (point
// text without styles), or an object
//
//   "text": {"contents": "Sale", "clickPoint": [50, 25],
//            "styles": [{"from": 0, "to": 4, "font": "Tahoma", "fontStyle": "Regular",
//                        "size": 12, "leading": 14, "autoLeading": false,
//                        "horizontalScale": 100, "verticalScale": 100, "baseline": 0,
//                        "color": [255, 0, 0]}],
//            "paragraphs": [{"from": 0, "to": 5, "align": "Cntr", "startIndent": 0,
//                            "endIndent": 0, "firstLineIndent": 0, "spaceBefore": 0,
//                            "spaceAfter": 0, "hyphenate": true}],
//            "box": {"left": 0, "top": 0, "right": 144, "bottom": 72, "columns": 1,
//                    "rows": 1, "columnGutter": 0, "rowGutter": 0, "indents": 0},
//            "antiAlias": "AnSm"}
//
// where every member is optional, lengths are points, the click point is in
// percent of the document, a "color" is [red, green, blue], {"cmyk": [c, m,
// y, k]} or {"gray": g}, and "align" a four-character code or a text id.
#include <string>

#include <rapidjson/document.h>

#include "platform/memhost/HostLayerKinds.h"
#include "platform/memhost/MemHost.h"

constexpr std::int32_t kLayerKindText = 3;

// Why a point text a command made has no bounds in the host (a layer's
// boundsUnknown).
inline constexpr char kPointTextBoundsUnknown[] =
    "it is point text, whose bounds are its glyphs' as the image editor lays them out, which pshost does not";

OSErr makeTextLayer(MemHost& host, const HostDescriptor* d, HostDescriptor& result);
OSErr setTextLayer(MemHost& host, const HostReference& reference, const HostDescriptor& descriptor);
// 'setd' whose reference is a property of a 'TxLr' element.
OSErr setTextLayerProperty(MemHost& host, const HostReference& reference, const HostDescriptor& descriptor);
// True for a 'Mk  ' this file carries out (a shape or a work path from a
// text layer); error is then its outcome.
bool makeFromTextLayer(MemHost& host, const HostDescriptor* d, OSErr& error);
// True for a "rasterizeLayer" whose target is a 'TxLr' element (the text
// layer becomes a pixel layer without its text object); error is then its
// outcome, kHostErrNoSuchElement for a layer that is no text layer.
bool rasterizeFromTextLayer(MemHost& host, const HostDescriptor* d, OSErr& error);
// A fixture layer's "text", when it has one.
bool readTextLayer(MemHost& host, const rapidjson::Value& layer, HostLayer& target, std::string& error);

// The text of a text layer's text object ('Txt ' in its 'Txt '): false for a
// layer without one. Setting it keeps the object's other keys.
bool textLayerText(const HostLayer& layer, std::u16string& text);
void setTextLayerText(HostLayer& layer, const std::u16string& text);
