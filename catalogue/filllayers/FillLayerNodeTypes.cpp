#include "catalogue/filllayers/FillLayerNodeTypes.h"

std::vector<NodeDescription> fillLayerNodeTypes()
{
    std::vector<NodeDescription> all;
    for (auto family : {newFillLayerNodeTypes, layerContentOptionNodeTypes}) {
        for (NodeDescription& description : family()) {
            all.push_back(std::move(description));
        }
    }
    return all;
}
