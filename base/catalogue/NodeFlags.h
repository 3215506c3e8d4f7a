#pragma once
// The per-type constant `flag` of command nodes: false exactly for the node
// types whose execute callbacks skip their command when executed with the flag
// set (history, documents, saving, duplicating layers, playing actions, smart
// objects, footage, comment export, scripts); true for every other type.
#include <string>
#include <vector>

bool nodeTypeFlag(const std::string& identifier);

// The identifiers whose flag is false, in their catalogue order.
const std::vector<std::string>& nodeTypesSkippingCommandOnFlag();
