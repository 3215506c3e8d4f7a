#pragma once

#include "base/catalogue/TypeIds.h"

// Value types: the kinds of value that travel between node ports, and
// parameter types: the kinds of node input definition (several share one
// value type: String, FileName, Path and FontList all produce String values).
// The numbers are stored in every serialised value and settings object, so
// they never change; they are the catalogue's own enums, so both sides agree
// by construction.
using NodePortType = NeutralValueType;
using NodeParameterType = NeutralParameterType;

constexpr int toInt(NeutralValueType type)
{
    return static_cast<int>(type);
}
constexpr int toInt(NeutralParameterType type)
{
    return static_cast<int>(type);
}
