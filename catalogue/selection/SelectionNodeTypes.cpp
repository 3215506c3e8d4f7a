/*
 * Joins the four families' lists into one, keeping their order: layer selection, queries, menu
 * commands, then marquee and modify.
 */
#include "catalogue/selection/SelectionNodeTypes.h"

std::vector<NodeDescription> selectionNodeTypes()
{
    std::vector<NodeDescription> all;
    for (auto family : {selectLayerNodeTypes, selectionQueryNodeTypes, selectCommandNodeTypes, marqueeModifyNodeTypes}) {
        for (NodeDescription& description : family()) {
            all.push_back(std::move(description));
        }
    }
    return all;
}
