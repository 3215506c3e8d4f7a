#pragma once
// Typed values as neutral code sees them: what a callback reads from a node's
// inputs and hands to its outputs. Both node models convert between these and
// their own value holders at their boundary (the editor: QString, QColor).
#include <cstdint>
#include <string>
#include <variant>

#include "base/catalogue/TypeIds.h"
#include "base/values/ActionSelector.h"
#include "base/values/Color.h"
#include "base/values/GradientData.h"

// One value of a port. std::monostate stands for "no value" (the Sequence
// type carries none, and a Search value is not neutral: each side keeps its
// own folder iterator).
using NodeValue = std::variant<std::monostate, bool, std::int32_t, double, std::string, Color, GradientData,
                               ActionSelector>;

// The value type a value belongs to; Sequence for std::monostate.
NeutralValueType valueTypeOf(const NodeValue& value);

// The empty value of a type, as failing output callbacks return it: false, 0,
// 0.0, empty text, opaque black, the default gradient, an ActionSelector
// with empty names and indexes 0. Sequence and Search give std::monostate.
NodeValue emptyValueOf(NeutralValueType type);

// Whether a value of this type can travel as a NodeValue (all but Search).
bool isNeutralValueType(NeutralValueType type);
