#pragma once
// The frame animation node types: one registration list per family source
// file, and the folder's list of every family. The node types are declared
// nowhere else (docs/architecture.md, "The Photoshop families").
#include <vector>

#include "base/catalogue/NodeDescription.h"

// Photoshop>Frame Animation and its Go To commands (FrameAnimationNodes.cpp).
inline namespace frameAnimationFamily {
std::vector<NodeDescription> frameAnimationNodeTypes();
} // namespace frameAnimationFamily

// The loop count, replace type, delay, frame move and selection setters and
// the animation's getters (AnimationTimelineNodes.cpp).
inline namespace animationTimelineFamily {
std::vector<NodeDescription> animationTimelineNodeTypes();
} // namespace animationTimelineFamily

// Every family above, in this order.
std::vector<NodeDescription> animationNodeTypes();
