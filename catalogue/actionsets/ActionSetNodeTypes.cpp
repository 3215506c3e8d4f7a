/*
 * Joins the two families into one list, play nodes first, then information nodes.
 */
#include "catalogue/actionsets/ActionSetNodeTypes.h"

std::vector<NodeDescription> actionSetNodeTypes()
{
    std::vector<NodeDescription> all = actionPlayNodeTypes();
    for (NodeDescription& d : actionInformationNodeTypes())
        all.push_back(std::move(d));
    return all;
}
