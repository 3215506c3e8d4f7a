/*
 * Joins the lists of the seven getter families into one, in the order written here, calling each
 * family's function once and moving its descriptions across.
 */
#include "catalogue/getters/GetterNodeTypes.h"

std::vector<NodeDescription> getterNodeTypes()
{
    std::vector<NodeDescription> all;
    for (auto family : {layerIdentityGetterNodeTypes, layerAppearanceGetterNodeTypes, layerInfoGetterNodeTypes,
                        layerBoundsGetterNodeTypes, layerLockTestNodeTypes, layerKindTestNodeTypes,
                        adjustmentLayerKindTestNodeTypes}) {
        for (NodeDescription& description : family()) {
            all.push_back(std::move(description));
        }
    }
    return all;
}
