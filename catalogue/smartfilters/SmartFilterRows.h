#pragma once
// What the two families of Layer > Smart Filter share: a command on one
// layer, in its By Index, By ID and By Name forms, as one row of data. A row
// names the phrase of its target's tool tip ("Layer's index which <phrase>.
// ..."), whether it has the Enabled input, its help around the target's name
// and its builder. The queries are getter rows (catalogue/commandkit).
#include <string>
#include <vector>

#include "base/catalogue/NodeDescription.h"
#include "catalogue/commandkit/Getters.h"
#include "photoshop/core/LayerTarget.h"

struct LayerCommandRow
{
    std::string stem;
    std::string caption;
    std::string phrase;
    // Input 1, "enabled" ("Enabled:", true), read into a flag that starts
    // false and passed to the builder.
    bool hasEnabled;
    std::string helpBefore;
    std::string helpAfter;
    OSErr (*play)(const LayerTarget& target, bool enabled, NodeInterface* node);
};

std::vector<NodeDescription> describeLayerCommand(const LayerCommandRow& row);

// The getter row of a Boolean query: the layer's answer, false included, as
// a value; a read that fails (no document, no such layer) refuses the value
// in both programs, the node holding false.
GetterRow booleanLayerQuery(std::string stem, std::string caption, std::string tooltipWords, std::string key,
                            std::string outputCaption, std::string helpBefore, std::string helpAfter,
                            OSErr (*read)(const LayerTarget& target, bool& answer));
