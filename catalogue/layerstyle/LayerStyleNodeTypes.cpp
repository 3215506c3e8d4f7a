/*
 * Joins the node types of the layer style families into one list, family by family.
 */
#include "catalogue/layerstyle/LayerStyleNodeTypes.h"

std::vector<NodeDescription> layerStyleNodeTypes()
{
    std::vector<NodeDescription> all;
    // The functions must share one signature, or the list's type cannot be deduced.
    for (auto family : {effectSwitchNodeTypes, styleCommandNodeTypes, blendingOptionNodeTypes,
                        effectOptionGetterNodeTypes, effectSetterNodeTypes}) {
        for (NodeDescription& description : family()) {
            all.push_back(std::move(description));
        }
    }
    return all;
}
