#pragma once
// The layer node types: one registration list per family source file, and
// the folder's list of every family. The node types are declared nowhere
// else (docs/architecture.md, "The Photoshop families"); each family's block
// is the inline namespace its source file lies in.
#include <vector>

#include "base/catalogue/NodeDescription.h"

// New Group, New Layer, New Layer From Background, From Image, via Copy and
// via Cut (NewLayerNodes.cpp).
inline namespace newLayerFamily {
std::vector<NodeDescription> newLayerNodeTypes();
} // namespace newLayerFamily

// New Artboard, Convert to Smart Object, Create Background From Layer and
// Create Clipping Mask in their three forms (LayerObjectNodes.cpp).
inline namespace layerObjectFamily {
std::vector<NodeDescription> layerObjectNodeTypes();
} // namespace layerObjectFamily

// Delete Layer in its three forms, Delete Hidden Layers, Distribute Selected
// Layers and Duplicate Layer in its three forms (DeleteDistributeDuplicate.cpp).
inline namespace deleteDistributeDuplicateFamily {
std::vector<NodeDescription> deleteDistributeDuplicateNodeTypes();
} // namespace deleteDistributeDuplicateFamily

// Get Artboard Options in its three forms and Set Current Artboard Options
// (ArtboardOptions.cpp).
inline namespace artboardOptionsFamily {
std::vector<NodeDescription> artboardOptionsNodeTypes();
} // namespace artboardOptionsFamily

// Group, Ungroup, Hide, Show, Lock, Link and Unlink Layers, Select Linked
// Layers and Show Layer Exclusively (SelectedLayersNodes.cpp).
inline namespace selectedLayersFamily {
std::vector<NodeDescription> selectedLayersNodeTypes();
} // namespace selectedLayersFamily

// Set Layer Blending Mode, Color Mark, Visible, Opacity and Fill Opacity in
// their three forms, Set Layer Name by index and by ID (LayerPropertyNodes.cpp).
inline namespace layerPropertyFamily {
std::vector<NodeDescription> layerPropertyNodeTypes();
} // namespace layerPropertyFamily

// Lock Layer Transparent Pixels, Image Pixels, Position, Auto-nesting and All
// in their three forms (LayerLockNodes.cpp).
inline namespace layerLockFamily {
std::vector<NodeDescription> layerLockNodeTypes();
} // namespace layerLockFamily

// Set Layer Info in its three forms (LayerInfoNodes.cpp).
inline namespace layerInfoFamily {
std::vector<NodeDescription> layerInfoNodeTypes();
} // namespace layerInfoFamily

// Fill Color, Flip Current Layer and Transform Current Layer
// (PaintTransformNodes.cpp).
inline namespace paintTransformFamily {
std::vector<NodeDescription> paintTransformNodeTypes();
} // namespace paintTransformFamily

// Merge Layers, Merge Visible, Move Current Layer and New Smart Object via
// Copy (MergeMoveNodes.cpp).
inline namespace mergeMoveFamily {
std::vector<NodeDescription> mergeMoveNodeTypes();
} // namespace mergeMoveFamily

// The eight Layer > Vector Mask commands (VectorMaskNodes.cpp).
inline namespace vectorMaskFamily {
std::vector<NodeDescription> vectorMaskNodeTypes();
} // namespace vectorMaskFamily

// The smart object commands: convert, edit, embed, export, relink, replace,
// reset, stack mode, update all (SmartObjectNodes.cpp).
inline namespace smartObjectFamily {
std::vector<NodeDescription> smartObjectNodeTypes();
} // namespace smartObjectFamily

// Rasterize Layer in its three forms and Rasterize All Layers
// (RasterizeNodes.cpp).
inline namespace rasterizeFamily {
std::vector<NodeDescription> rasterizeNodeTypes();
} // namespace rasterizeFamily

// Get Smart Object Sizes and Get Linked Smart Object Info in their three
// forms (SmartObjectGetters.cpp).
inline namespace smartObjectGetterFamily {
std::vector<NodeDescription> smartObjectGetterNodeTypes();
} // namespace smartObjectGetterFamily

// Every family above, in this order.
std::vector<NodeDescription> layersNodeTypes();
