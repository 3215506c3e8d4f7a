#include "catalogue/channels/ChannelNodeTypes.h"

std::vector<NodeDescription> channelNodeTypes()
{
    std::vector<NodeDescription> all;
    for (auto family : {channelCommandNodeTypes, channelQueryNodeTypes, layerMaskNodeTypes,
                        selectionChannelNodeTypes}) {
        for (NodeDescription& description : family()) {
            all.push_back(std::move(description));
        }
    }
    return all;
}
