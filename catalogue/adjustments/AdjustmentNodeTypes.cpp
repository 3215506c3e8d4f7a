/*
 * Joins the node descriptions of five families into one list, calling each family's function once
 * and moving its results over in the braced order.
 */
#include "catalogue/adjustments/AdjustmentNodeTypes.h"

std::vector<NodeDescription> adjustmentNodeTypes()
{
    std::vector<NodeDescription> all;
    for (auto family : {newAdjustmentLayerNodeTypes, adjustmentLayerSetterNodeTypes, imageAdjustmentNodeTypes,
                        presetAdjustmentNodeTypes, imageMenuNodeTypes}) {
        for (NodeDescription& description : family()) {
            all.push_back(std::move(description));
        }
    }
    return all;
}
