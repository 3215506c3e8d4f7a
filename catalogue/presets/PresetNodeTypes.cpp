/*
 * Joins the node descriptions of the preset and font families into one list, in that order, moving
 * each out of its family's temporary list.
 */
#include "catalogue/presets/PresetNodeTypes.h"

std::vector<NodeDescription> presetNodeTypes()
{
    std::vector<NodeDescription> all;
    for (auto family : {contourPatternPresetNodeTypes, fontNodeTypes}) {
        for (NodeDescription& description : family()) {
            all.push_back(std::move(description));
        }
    }
    return all;
}
