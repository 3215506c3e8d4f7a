#include "catalogue/animation/AnimationNodeTypes.h"

std::vector<NodeDescription> animationNodeTypes()
{
    std::vector<NodeDescription> all;
    for (auto family : {frameAnimationNodeTypes, animationTimelineNodeTypes}) {
        for (NodeDescription& description : family()) {
            all.push_back(std::move(description));
        }
    }
    return all;
}
