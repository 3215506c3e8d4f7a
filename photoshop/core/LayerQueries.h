#pragma once
// Queries of one layer, or of the current document's layer stack, that the
// getter nodes read: a layer's name, the number of layers, and one edge or
// size of a layer's bounding rectangle. Like the layer information readers
// they report to no node, write their answer only on success and let the
// suite getters' exceptions pass to the caller.
#include <cstdint>
#include <string>

#include "photoshop/core/LayerTarget.h"

// 'Nm  ' of the layer, unchanged (not trimmed).
OSErr PsGetLayerName(const LayerTarget& target, std::string& out);
// 'NmbL' of the current document: every layer but the background, group end
// markers included.
OSErr PsGetLayersCount(std::int32_t& out);

// The rectangle keys, in the order of the bounds outputs.
enum class LayerBoundsKey : std::int32_t
{
    Left,
    Top,
    Right,
    Bottom,
    Width,
    Height,
};

// One key of the layer's bounding rectangle, as the image editor reports it
// (no unit is converted). A text layer (layerKind 3) answers its
// "boundingBox", every other layer, and a layer whose kind cannot be read,
// its "bounds". A rectangle of another class, or one without the key, is
// kErrParm.
OSErr PsGetLayerBounds(const LayerTarget& target, LayerBoundsKey key, double& out);
