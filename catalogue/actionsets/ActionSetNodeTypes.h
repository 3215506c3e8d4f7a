#pragma once
// The node types of the user's Photoshop actions: one registration list per
// family source file, and the folder's list of every family. The node types
// are declared nowhere else (docs/architecture.md, "The Photoshop
// families").
#include <vector>

#include "base/catalogue/NodeDescription.h"

// Play Action By Name, By Index and by an Action value, Make Action Selector
// and Get Action Selector Info (ActionPlayNodes.cpp).
inline namespace actionPlayFamily {
std::vector<NodeDescription> actionPlayNodeTypes();
} // namespace actionPlayFamily

// The action set and action getters (ActionInformationNodes.cpp).
inline namespace actionInformationFamily {
std::vector<NodeDescription> actionInformationNodeTypes();
} // namespace actionInformationFamily

// Every family above, in this order.
std::vector<NodeDescription> actionSetNodeTypes();
