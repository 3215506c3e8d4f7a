#include <gtest/gtest.h>

#include <functional>

#include "base/catalogue/HelpText.h"
#include "base/catalogue/NodeDescription.h"

namespace {
void noCompute(CatalogueNode&, int) {}
void noExecute(CatalogueNode& node, bool)
{
    node.reportExecuted(noErr);
}

NodeDescription validPure()
{
    NodeDescription d = describePureNode(noCompute, "Add", "AddIntegers");
    d.addParameter(integerInput(0, "A:", "a").byDefault(0).range(0, 10).step(1));
    d.addOutput(NeutralValueType::Integer, "result", "Result");
    return d;
}

NodeDescription validOperands()
{
    NodeDescription d = describeVariableOperandsNode(
        noCompute, "Add", "AddIntegers", integerInput(0, "", "").byDefault(0).range(0, 10).step(1),
        [](int i) { return "op" + std::to_string(i + 1); },
        [](int i) { return "Op. " + std::to_string(i + 1) + ":"; }, [](int) { return std::string(); });
    d.operands.minimumCount = 2;
    d.addOutput(NeutralValueType::Integer, "result", "Result");
    return d;
}

struct FaultCase
{
    const char* name;
    std::function<NodeDescription()> make;
    const char* fault;
};
} // namespace

TEST(NodeDescription, BuildersSetKindFlagAndCallbacks)
{
    const NodeDescription pure = describePureNode(noCompute, "Add", "AddIntegers");
    EXPECT_EQ(pure.kind, NodeKind::Pure);
    EXPECT_FALSE(pure.isCommand());
    EXPECT_TRUE(pure.compute);
    EXPECT_FALSE(pure.execute);

    const NodeDescription save = describeCommandNode(noExecute, "Save", "Save", true);
    EXPECT_EQ(save.kind, NodeKind::Command);
    EXPECT_TRUE(save.hasCheckStatus);
    EXPECT_TRUE(save.withSequenceOutput);
    EXPECT_FALSE(save.flag);

    const NodeDescription fill = describeCommandNode(noExecute, "Fill", "Fill", false);
    EXPECT_TRUE(fill.flag);
    EXPECT_FALSE(fill.hasCheckStatus);

    const NodeDescription results =
        describeCommandWithResultsNode(noExecute, noCompute, "Copy", "FileCopy", false);
    EXPECT_EQ(results.kind, NodeKind::CommandWithResults);
    EXPECT_TRUE(results.isCommand());
    EXPECT_TRUE(results.execute);
    EXPECT_TRUE(results.compute);

    NodeDescription helped = validPure();
    helped.setHelp("Add", "Adds.");
    EXPECT_EQ(helped.helpText, makeHelpText("Add", "Adds."));
}

TEST(NodeDescription, OperandDeclarationsArePositional)
{
    NodeDescription d = validOperands();
    d.addParameter(integerInput(0, "Base:", "base").byDefault(0).range(0, 10).step(1));
    const ParameterDeclaration third = operandDeclaration(d, 2);
    EXPECT_EQ(third.index, 3);
    EXPECT_EQ(third.key, "op3");
    EXPECT_EQ(third.caption, "Op. 3:");
    EXPECT_EQ(third.tooltip, "");
    EXPECT_EQ(third.type, NeutralParameterType::Integer);
}

TEST(NodeDescription, FaultsAreFound)
{
    const FaultCase cases[] = {
        {"valid pure", validPure, ""},
        {"valid operands", validOperands, ""},
        {"no identifier",
         [] {
             NodeDescription d = validPure();
             d.identifier.clear();
             return d;
         },
         "the node type has no identifier"},
        {"command without execute", [] { return describeCommandNode(nullptr, "X", "X", false); },
         "a command node needs an execute callback"},
        {"value node without compute", [] { return describePureNode(nullptr, "X", "X"); },
         "a value node needs a compute callback"},
        {"commands with results may leave compute out",
         [] { return describeCommandWithResultsNode(noExecute, nullptr, "X", "X", false); }, ""},
        {"duplicate parameter key",
         [] {
             NodeDescription d = validPure();
             d.addParameter(booleanInput(1, "A", "a"));
             return d;
         },
         "parameter key \"a\" is used twice"},
        {"reserved parameter key",
         [] {
             NodeDescription d = validPure();
             d.addParameter(booleanInput(1, "S", "sequence"));
             return d;
         },
         "parameter key \"sequence\" is reserved"},
        {"empty parameter key",
         [] {
             NodeDescription d = validPure();
             d.addParameter(booleanInput(1, "S", ""));
             return d;
         },
         "a parameter has no key"},
        {"sequence output key on a command",
         [] {
             NodeDescription d = describeCommandNode(noExecute, "X", "X", false);
             d.addOutput(NeutralValueType::Integer, "sequence", "S");
             return d;
         },
         "output key \"sequence\" is used twice"},
        {"duplicate output key",
         [] {
             NodeDescription d = validPure();
             d.addOutput(NeutralValueType::String, "result", "R");
             return d;
         },
         "output key \"result\" is used twice"},
        {"sequence-typed output",
         [] {
             NodeDescription d = validPure();
             d.addOutput(NeutralValueType::Sequence, "flow", "F");
             return d;
         },
         "output \"flow\" has the Sequence type"},
        {"operands without names",
         [] {
             NodeDescription d = validOperands();
             d.operands.portName = nullptr;
             return d;
         },
         "operands need port name, caption and tool tip functions"},
        {"operands minimum below one",
         [] {
             NodeDescription d = validOperands();
             d.operands.minimumCount = 0;
             return d;
         },
         "operands need a minimum count of at least 1"},
        {"a parameter out of its place",
         [] {
             NodeDescription d = validPure();
             d.addParameter(booleanInput(0, "B", "b"));
             return d;
         },
         "parameter \"b\" has index 0 at position 1"},
        {"a parameter numbered past its place",
         [] {
             NodeDescription d = describePureNode(noCompute, "X", "X");
             d.addParameter(booleanInput(1, "B", "b"));
             return d;
         },
         "parameter \"b\" has index 1 at position 0"},
        {"operand name colliding with a fixed key",
         [] {
             NodeDescription d = validOperands();
             d.addParameter(integerInput(0, "", "op2").byDefault(0).range(0, 1).step(1));
             return d;
         },
         "operand port name \"op2\" is empty, reserved or used twice"},
    };
    for (const FaultCase& c : cases) {
        EXPECT_EQ(descriptionFault(c.make()), c.fault) << c.name;
    }
}

TEST(NodeValue, EmptyValuesByType)
{
    EXPECT_EQ(emptyValueOf(NeutralValueType::Boolean), NodeValue(false));
    EXPECT_EQ(emptyValueOf(NeutralValueType::Integer), NodeValue(std::int32_t(0)));
    EXPECT_EQ(emptyValueOf(NeutralValueType::Decimal), NodeValue(0.0));
    EXPECT_EQ(emptyValueOf(NeutralValueType::String), NodeValue(std::string()));
    const NodeValue color = emptyValueOf(NeutralValueType::Color);
    ASSERT_TRUE(std::holds_alternative<Color>(color));
    EXPECT_TRUE(std::get<Color>(color).sameRgba(Color(0, 0, 0)));
    EXPECT_EQ(std::get<Color>(color).alpha(), 255);
    EXPECT_EQ(emptyValueOf(NeutralValueType::Gradient), NodeValue(GradientData()));
    EXPECT_EQ(emptyValueOf(NeutralValueType::Action), NodeValue(ActionSelector()));
    EXPECT_EQ(emptyValueOf(NeutralValueType::Sequence), NodeValue(std::monostate()));
    EXPECT_EQ(emptyValueOf(NeutralValueType::Search), NodeValue(std::monostate()));
    for (int type = -1; type <= 6; ++type) {
        const auto id = static_cast<NeutralValueType>(type);
        EXPECT_EQ(valueTypeOf(emptyValueOf(id)), id) << type;
    }
}
