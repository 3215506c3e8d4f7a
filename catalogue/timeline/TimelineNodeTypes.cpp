#include "catalogue/timeline/TimelineNodeTypes.h"

std::vector<NodeDescription> timelineNodeTypes()
{
    std::vector<NodeDescription> all;
    for (auto family : {timelineInformationNodeTypes, timelinePlayheadNodeTypes, videoLayerNodeTypes,
                        timelinePanelNodeTypes, timelineMediaNodeTypes}) {
        for (NodeDescription& description : family()) {
            all.push_back(std::move(description));
        }
    }
    return all;
}
