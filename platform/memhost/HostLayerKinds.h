#pragma once
// What a layer of the host says about its kind, beyond its "layerKind"
// number, read from the document fixture JSON into the layer's properties:
//
//   {"name": "A", "kind": 5, "clipped": true, "artboard": false,
//    "smartObject": {"linked": true, "linkMissing": false, "linkChanged": false},
//    "adjustments": ["Crvs", "photoFilter", 0]}
//
// "clipped" is 'Grup', "artboard" "artboardEnabled" (both answered false
// when the fixture leaves them out, left out for null), "smartObject" an object
// of class "smartObject" with 'Lnkd', "linkMissing" and "linkChanged";
// "adjustments" is 'Adjs', one item per entry: an object of the class a
// four-character code or a text id names, or for a number an integer item
// (an entry that is no adjustment object). A group's start layer answers
// "layerKind" 7 and its end marker 13, both with the two flags false.
#include <cstdint>
#include <string>

#include <rapidjson/document.h>

class MemHost;
struct HostDocument;

// The image editor's "layerKind" numbers of the layers made as such: a
// pixel layer (also what a rasterized layer becomes), a smart object layer
// (placed or converted), a group's start layer and its end marker.
constexpr std::int32_t kLayerKindPixels = 1;
constexpr std::int32_t kLayerKindSmartObject = 5;
constexpr std::int32_t kLayerKindGroupStart = 7;
constexpr std::int32_t kLayerKindGroupEnd = 13;
struct HostLayer;

bool readLayerKindProperties(MemHost& host, const rapidjson::Value& layer, HostLayer& l, std::string& error);
// The kind numbers of a group's start layer (groupId) and its end marker,
// and whether it is an artboard (a group with its artboard object).
void markGroupKinds(MemHost& host, HostDocument& document, std::int32_t groupId);
