#pragma once
// Custom nodes are made by name, from the definitions of the action and of
// the libraries, so a definition's inner graph can hold a custom node of that
// same definition, directly or through other definitions (two library nodes
// that hold each other). Such a node could only run inside itself; the run
// refuses the action when it is loaded.
#include <string>

#include "plugin/files/actions/BaseNodesFile.h"

namespace plugin {

// The name of a definition that reaches itself, looked for from the custom
// nodes among nodes through the inner graphs of their definitions (read over
// definitions, the registry's libraries as the fallback, as the nested runs
// read them); empty when none does. A graph that cannot be read leads
// nowhere: its run fails on its own.
std::string selfReachingCustomNode(const NodeTable& nodes, const CustomNodeTable& definitions);

} // namespace plugin
