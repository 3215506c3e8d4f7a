/*
 * Runs each table row three times, on the editor side and on the plug-in side of a
 * NeutralNodeDouble and then in the plug-in's own node model, and compares the result with the
 * expected value. expectValueNodeCases drives this: it looks the description up, evaluates the
 * inputs and lets sameResult judge. Mismatches are non-fatal expectations, so one bad row does not
 * stop the rows after it.
 */
#include "tests/catalogue/support/ValueNodeCases.h"

#include "tests/catalogue/support/PluginModelEvaluation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

const NodeDescription& describedType(const std::vector<NodeDescription>& types, const std::string& identifier)
{
    for (const NodeDescription& description : types) {
        if (description.identifier == identifier) {
            return description;
        }
    }
    // ADD_FAILURE does not leave the function, so a reference is still owed; the static empty
    // description outlives the call. A found description is a reference into types and is valid
    // only as long as that vector.
    ADD_FAILURE() << "no node type " << identifier;
    static const NodeDescription none;
    return none;
}

NodeValue evaluateOnSide(const NodeDescription& description, NodeSide side,
                         const std::vector<NodeValue>& inputs)
{
    NeutralNodeDouble node(description, static_cast<int>(inputs.size()));
    node.setSide(side);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        // A monostate input is skipped but still counts as an operand: {Default(), I(50)} builds
        // two and sets only input 1.
        if (!std::holds_alternative<std::monostate>(inputs[i])) {
            EXPECT_TRUE(node.setConstant(static_cast<int>(i), inputs[i]))
                << description.identifier << " input " << i << " takes no " << describeValue(inputs[i]);
        }
    }
    return node.output(0);
}

bool sameResult(const NodeValue& actual, const NodeValue& expected, double tolerance)
{
    const double* a = std::get_if<double>(&actual);
    const double* e = std::get_if<double>(&expected);
    // Without two doubles the variants are compared whole, so type counts as well as value: I(1)
    // never equals D(1.0).
    if (!a || !e) {
        return actual == expected;
    }
    if (std::isnan(*e)) {
        return std::isnan(*a);
    }
    // An expected infinity needs tolerance 0, because infinity minus infinity is NaN and fails
    // this comparison.
    if (tolerance > 0) {
        return std::fabs(*a - *e) <= tolerance;
    }
    // 0.0 == -0.0 is true, so the sign bit is compared separately.
    return *a == *e && std::signbit(*a) == std::signbit(*e);
}

std::string describeValue(const NodeValue& value)
{
    std::ostringstream out;
    // Seventeen significant digits tell any two different doubles apart in a message.
    out.precision(17);
    if (const auto* b = std::get_if<bool>(&value)) {
        out << (*b ? "true" : "false");
    } else if (const auto* i = std::get_if<std::int32_t>(&value)) {
        out << *i;
    } else if (const auto* d = std::get_if<double>(&value)) {
        // The suffix separates D(3.0) from I(3), which would both print as 3.
        out << *d << " (decimal)";
    } else if (const auto* s = std::get_if<std::string>(&value)) {
        out << '"' << *s << '"';
    } else {
        out << "<value of type " << static_cast<int>(valueTypeOf(value)) << ">";
    }
    return out.str();
}

void expectValueNodeCases(const std::vector<NodeDescription>& types, const std::vector<ValueNodeCase>& cases)
{
    for (const ValueNodeCase& c : cases) {
        const NodeDescription& description = describedType(types, c.identifier);
        std::string inputs;
        for (const NodeValue& input : c.inputs) {
            inputs += (inputs.empty() ? "" : ", ") + describeValue(input);
        }
        for (NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
            const NodeValue expected = side == NodeSide::Plugin && c.plugin ? *c.plugin : c.editor;
            const NodeValue actual = evaluateOnSide(description, side, c.inputs);
            EXPECT_TRUE(sameResult(actual, expected, c.tolerance))
                << c.identifier << "(" << inputs << ") on the "
                << (side == NodeSide::Editor ? "editor" : "plug-in") << ": " << describeValue(actual)
                << ", expected " << describeValue(expected);
        }
        // The same case through the plug-in's own node model.
        const NodeValue expected = c.plugin ? *c.plugin : c.editor;
        const NodeValue actual = evaluateInPluginModel(description, c.inputs);
        EXPECT_TRUE(sameResult(actual, expected, c.tolerance))
            << c.identifier << "(" << inputs << ") in the plug-in's node model: " << describeValue(actual)
            << ", expected " << describeValue(expected);
    }
}
