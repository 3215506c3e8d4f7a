#include "catalogue/smartfilters/SmartFilterNodeTypes.h"

std::vector<NodeDescription> smartFilterFolderNodeTypes()
{
    std::vector<NodeDescription> all;
    for (auto family : {smartFilterNodeTypes, filterMaskNodeTypes}) {
        for (NodeDescription& description : family()) {
            all.push_back(std::move(description));
        }
    }
    return all;
}
