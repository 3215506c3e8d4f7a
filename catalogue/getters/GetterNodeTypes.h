#pragma once
// The information getters and layer tests: one registration list per family
// source file, and the folder's list of every family. The node types are
// declared nowhere else (docs/architecture.md, "The Photoshop families").
#include <vector>

#include "base/catalogue/NodeDescription.h"

// Layer ID, index, name and parent ID, the layer count and the background
// test (LayerIdentityGetters.cpp).
inline namespace layerIdentityFamily {
std::vector<NodeDescription> layerIdentityGetterNodeTypes();
} // namespace layerIdentityFamily

// Blend mode, colour mark, opacity, fill opacity and visibility
// (LayerAppearanceGetters.cpp).
inline namespace layerAppearanceFamily {
std::vector<NodeDescription> layerAppearanceGetterNodeTypes();
} // namespace layerAppearanceFamily

// Get Layer Info By Index, By ID, By Name (LayerInfoGetter.cpp).
inline namespace layerInfoFamily {
std::vector<NodeDescription> layerInfoGetterNodeTypes();
} // namespace layerInfoFamily

// Get Layer Bounds By Index, By ID, By Name (LayerBoundsGetter.cpp).
inline namespace layerBoundsFamily {
std::vector<NodeDescription> layerBoundsGetterNodeTypes();
} // namespace layerBoundsFamily

// The five lock tests in their three forms (LayerLockTests.cpp).
inline namespace layerLockFamily {
std::vector<NodeDescription> layerLockTestNodeTypes();
} // namespace layerLockFamily

// The sixteen layer kind tests in their three forms (LayerKindTests.cpp).
inline namespace layerKindFamily {
std::vector<NodeDescription> layerKindTestNodeTypes();
} // namespace layerKindFamily

// The sixteen adjustment-layer kind tests in their three forms
// (AdjustmentLayerKindTests.cpp).
inline namespace adjustmentLayerKindFamily {
std::vector<NodeDescription> adjustmentLayerKindTestNodeTypes();
} // namespace adjustmentLayerKindFamily

// Every family above, in this order.
std::vector<NodeDescription> getterNodeTypes();
