#pragma once
// Conversions between the neutral values of the catalogue callbacks and the
// editor's node data.
#include <memory>

#include "base/catalogue/NodeValue.h"
#include "canvas/NodeData.h"

// The node data of the value's type holding it; null for std::monostate.
std::shared_ptr<QtNodes::NodeData> nodeDataFromValue(const NodeValue& value);
