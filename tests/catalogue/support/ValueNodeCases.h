#pragma once
// Tables of value-node cases run on both sides through NeutralNodeDouble: the
// node type by identifier, the input constants, and the result of output 0
// in the editor and, where it differs, in the plug-in.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/catalogue/NodeDescription.h"
#include "tests/catalogue/support/NeutralNodeDouble.h"

// Typed values for the tables (a bare literal would pick the wrong type).
inline NodeValue I(std::int64_t value)
{
    return NodeValue(static_cast<std::int32_t>(value));
}
inline NodeValue D(double value)
{
    return NodeValue(value);
}
inline NodeValue B(bool value)
{
    return NodeValue(value);
}
inline NodeValue S(const std::string& text)
{
    return NodeValue(text);
}
// An input left at its declared default.
inline NodeValue Default()
{
    return NodeValue(std::monostate());
}

// One plug-in node evaluated with its inputs, and the output 0 expected.
struct PluginCase
{
    const char* identifier;
    std::vector<NodeValue> inputs;
    NodeValue expected;
};

struct ValueNodeCase
{
    std::string identifier;
    // Constants from input 0 on; for a variable-operand node the count of
    // operands too.
    std::vector<NodeValue> inputs;
    NodeValue editor;
    // The plug-in's result where it differs from the editor's.
    std::optional<NodeValue> plugin = std::nullopt;
    // Decimal results within this distance pass; 0 asks for the same bits
    // (NaN matches NaN, and the sign of a zero counts).
    double tolerance = 0.0;
};

// The description of a node type among the given ones; fails the test when
// there is none.
const NodeDescription& describedType(const std::vector<NodeDescription>& types,
                                     const std::string& identifier);

// Output 0 of a node of the type with the given constants, on one side.
NodeValue evaluateOnSide(const NodeDescription& description, NodeSide side,
                         const std::vector<NodeValue>& inputs);

// Whether a result is the expected one (see ValueNodeCase::tolerance).
bool sameResult(const NodeValue& actual, const NodeValue& expected, double tolerance);

// Runs every case on side Editor and side Plugin.
void expectValueNodeCases(const std::vector<NodeDescription>& types, const std::vector<ValueNodeCase>& cases);

// A readable form of a value for failure messages.
std::string describeValue(const NodeValue& value);
