#pragma once
// The History panel's and the ruler guides' node types: one registration list
// per family source file, and the folder's list of every family. The node
// types are declared nowhere else (docs/architecture.md, "The Photoshop
// families").
#include <vector>

#include "base/catalogue/NodeDescription.h"

// Create Document, Close Document, Clear History, New Document From Current
// State and Clear Guides (DocumentHistoryNodes.cpp).
inline namespace documentHistoryFamily {
std::vector<NodeDescription> documentHistoryNodeTypes();
} // namespace documentHistoryFamily

// New Snapshot, Delete Current History State and Delete Guide By Index and
// By ID (SnapshotGuideNodes.cpp).
inline namespace snapshotGuideFamily {
std::vector<NodeDescription> snapshotGuideNodeTypes();
} // namespace snapshotGuideFamily

// The history state getters (HistoryStateGetters.cpp).
inline namespace historyStateGetterFamily {
std::vector<NodeDescription> historyStateGetterNodeTypes();
} // namespace historyStateGetterFamily

// The guide getters (GuideGetters.cpp).
inline namespace guideGetterFamily {
std::vector<NodeDescription> guideGetterNodeTypes();
} // namespace guideGetterFamily

// New Guide, New Guide Layout and New Guides From Shape (GuideNodes.cpp).
inline namespace guideFamily {
std::vector<NodeDescription> guideNodeTypes();
} // namespace guideFamily

// Set Current Color, Undo, Redo, selecting history states and setting the
// history brush source (HistoryCommandNodes.cpp).
inline namespace historyCommandFamily {
std::vector<NodeDescription> historyCommandNodeTypes();
} // namespace historyCommandFamily

// Every family above, in this order.
std::vector<NodeDescription> historyNodeTypes();
