#include "catalogue/slices/SliceNodeTypes.h"

std::vector<NodeDescription> sliceNodeTypes()
{
    std::vector<NodeDescription> all;
    for (auto family : {sliceCommandNodeTypes, sliceInformationNodeTypes}) {
        for (NodeDescription& description : family()) {
            all.push_back(std::move(description));
        }
    }
    return all;
}
