/*
 * Walks a collected list of layer identifiers, asking Photoshop for each item index until one
 * answers. start takes count from the list and seek relies on it, so start must come first. Later
 * seeks resume from the caller's index.
 */
#include "catalogue/flow/LayerLoopCursor.h"

#include "photoshop/core/DescriptorReaders.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

OSErr readItemIndex(std::int32_t layerId, std::int32_t& itemIndex)
{
    if (layerId < 0)
        return GetPropertyOfTarget(kClassLayer, kKeyItemIndex, &itemIndex, nullptr);
    return GetPropertyByID(layerId, kClassLayer, kKeyItemIndex, &itemIndex, nullptr);
}

} // namespace

std::int32_t layerIndexFromItemIndex(std::int32_t itemIndex, bool hasBackground)
{
    return hasBackground ? itemIndex - 1 : itemIndex;
}

void LayerLoopCursor::clear()
{
    layerIds.clear();
    layerId = -1;
    layerIndex = -1;
    count = 0;
}

bool LayerLoopCursor::start(std::int32_t& index)
{
    count = static_cast<std::int32_t>(layerIds.size());
    return seek(index);
}

bool LayerLoopCursor::seek(std::int32_t& index)
{
    if (count <= 0 || index >= count)
        return false;
    // A failed query counts as a document without a background layer.
    bool hasBackground = false;
    if (PsHasBackgroundLayer(hasBackground) != noErr)
        hasBackground = false;
    // index stays on the layer found, so the caller must step past it before seeking again. With
    // identifiers 5 and 9 where 5 was deleted, index 0 ends at 1.
    for (; index < count; ++index) {
        layerId = layerIds[static_cast<std::size_t>(index)];
        std::int32_t itemIndex = 0;
        if (readItemIndex(layerId, itemIndex) == noErr) {
            layerIndex = layerIndexFromItemIndex(itemIndex, hasBackground);
            return true;
        }
    }
    return false;
}
