/*
 * Joins the lists of the four string families into one, moving each description out of its
 * family's temporary list.
 */
#include "catalogue/values/strings/StringNodeTypes.h"

std::vector<NodeDescription> stringNodeTypes()
{
    std::vector<NodeDescription> all;
    for (auto family : {stringTestNodeTypes, stringBuildingNodeTypes, extractNumberNodeTypes, characterNodeTypes}) {
        for (NodeDescription& description : family()) {
            all.push_back(std::move(description));
        }
    }
    return all;
}
