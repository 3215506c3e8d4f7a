/*
 * Gathers the folder's node descriptions into one vector by calling the family functions in a
 * fixed order; a family missing from the list contributes no nodes.
 */
#include "catalogue/layers/LayersNodeTypes.h"

std::vector<NodeDescription> layersNodeTypes()
{
    std::vector<NodeDescription> all;
    for (auto family : {newLayerNodeTypes, layerObjectNodeTypes, deleteDistributeDuplicateNodeTypes,
                        artboardOptionsNodeTypes, selectedLayersNodeTypes, layerPropertyNodeTypes,
                        layerLockNodeTypes, layerInfoNodeTypes, paintTransformNodeTypes, mergeMoveNodeTypes,
                        vectorMaskNodeTypes, smartObjectNodeTypes, rasterizeNodeTypes, smartObjectGetterNodeTypes}) {
        // The returned temporary lives until this loop ends, and the non-const reference lets its
        // elements be moved out.
        for (NodeDescription& description : family()) {
            all.push_back(std::move(description));
        }
    }
    return all;
}
