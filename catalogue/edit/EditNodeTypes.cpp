#include "catalogue/edit/EditNodeTypes.h"

std::vector<NodeDescription> editNodeTypes()
{
    std::vector<NodeDescription> all;
    for (auto family : {editCommandNodeTypes, layerCommandNodeTypes}) {
        for (NodeDescription& description : family()) {
            all.push_back(std::move(description));
        }
    }
    return all;
}
