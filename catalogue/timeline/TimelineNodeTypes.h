#pragma once
// The video timeline node types: one registration list per family source
// file, and the folder's list of every family. The node types are declared
// nowhere else (docs/architecture.md, "The Photoshop families").
#include <vector>

#include "base/catalogue/NodeDescription.h"

// The nine getters of Photoshop>Timeline>Get (TimelineInformation.cpp).
inline namespace timelineInformationFamily {
std::vector<NodeDescription> timelineInformationNodeTypes();
} // namespace timelineInformationFamily

// Create Video Timeline, the Go To, Move & Trim, Convert Frames and Work
// Area commands and Split At Playhead (TimelinePlayhead.cpp).
inline namespace timelinePlayheadFamily {
std::vector<NodeDescription> timelinePlayheadNodeTypes();
} // namespace timelinePlayheadFamily

// Layer > Video Layers (VideoLayerNodes.cpp).
inline namespace videoLayerFamily {
std::vector<NodeDescription> videoLayerNodeTypes();
} // namespace videoLayerFamily

// Delete Timeline, the keyframe, comment and Show commands, the panel's
// toggles, the frame rate and keyframe animation (TimelinePanelNodes.cpp).
inline namespace timelinePanelFamily {
std::vector<NodeDescription> timelinePanelNodeTypes();
} // namespace timelinePanelFamily

// Media, video groups, transitions, audio clips and motion
// (TimelineMediaNodes.cpp).
inline namespace timelineMediaFamily {
std::vector<NodeDescription> timelineMediaNodeTypes();
} // namespace timelineMediaFamily

// Every family above, in this order.
std::vector<NodeDescription> timelineNodeTypes();
