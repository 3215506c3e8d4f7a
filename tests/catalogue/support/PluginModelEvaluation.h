#pragma once
// Runs a value node type through the plug-in's real node model: the
// prototype the plug-in's registry would build from the description, its
// input constants set as the port data of a loaded node, output 0 computed as
// a downstream read pulls it.
#include <vector>

#include "base/catalogue/NodeDescription.h"

NodeValue evaluateInPluginModel(const NodeDescription& description, const std::vector<NodeValue>& inputs);
