#pragma once
// The shape node types: one registration list per family source file, and
// the folder's list of every family. The node types are declared nowhere
// else (docs/architecture.md, "The Photoshop families").
#include <vector>

#include "base/catalogue/NodeDescription.h"

// Is Layer Shape By ID and the six shape kind tests (ShapeKindTests.cpp).
inline namespace shapeKindTestFamily {
std::vector<NodeDescription> shapeKindTestNodeTypes();
} // namespace shapeKindTestFamily

// The eleven Get Shape ... By ID getters (ShapeGetters.cpp).
inline namespace shapeGetterFamily {
std::vector<NodeDescription> shapeGetterNodeTypes();
} // namespace shapeGetterFamily

// Clear and set the fill and stroke, and the stroke options
// (ShapeSetters.cpp).
inline namespace shapeSetterFamily {
std::vector<NodeDescription> shapeSetterNodeTypes();
} // namespace shapeSetterFamily

// Bounds, rotation, flip, rectangle, polygon and triangle options and the
// path operation (ShapeGeometry.cpp).
inline namespace shapeGeometryFamily {
std::vector<NodeDescription> shapeGeometryNodeTypes();
} // namespace shapeGeometryFamily

// The six New ... Shape makers (NewShapes.cpp).
inline namespace newShapeFamily {
std::vector<NodeDescription> newShapeNodeTypes();
} // namespace newShapeFamily

// Every family above, in this order.
std::vector<NodeDescription> shapeNodeTypes();
