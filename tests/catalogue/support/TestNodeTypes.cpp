/*
 * Declares four small node types, one each for a pure node, a command, a variable-operand node and
 * a command with results. Each describe function joins its callbacks to its parameters and
 * outputs. The callbacks address these by number, so the order of declaration and the indices in
 * the callbacks must change together.
 */
#include "tests/catalogue/support/TestNodeTypes.h"

#include <cmath>

namespace {
void computeScale(CatalogueNode& node, int output)
{
    std::int32_t value = 0;
    std::int32_t percent = 0;
    bool round = false;
    // When an input can't be read, no output is set and the node's previous or empty value stands.
    if (!node.input(0, value) || !node.input(1, percent) || !node.input(2, round)) {
        return;
    }
    // Dividing by 100.0 keeps the fraction. Value 3 at 50 percent gives 1.5, which rounds to 2 and
    // truncates to 1; for -3 the results are -2 and -1, as std::round goes away from zero at
    // halves.
    const double product = value * (percent / 100.0);
    const auto result = static_cast<std::int32_t>(round ? std::round(product) : std::trunc(product));
    if (output == 0) {
        node.setOutput(0, result);
    } else {
        node.setOutput(1, std::to_string(result));
    }
}

void executeTag(CatalogueNode& node, bool flag)
{
    // With the flag set the command reports success at once, without reading inputs or changing
    // the request id.
    if (flag) {
        node.reportExecuted(noErr);
        return;
    }
    std::int32_t mode = 0;
    std::string label;
    Color tint;
    if (!node.input(0, mode) || !node.input(1, label) || !node.input(2, tint)) {
        node.reportExecuted(paramErr);
        return;
    }
    // An empty label is an error only while its check box is ticked. It has its own error code, so
    // a test can tell it from an unreadable input or a fully transparent tint, which share
    // paramErr.
    const bool labelled = node.isInputChecked(1);
    if (labelled && label.empty()) {
        node.reportExecuted(kErrParm);
        return;
    }
    if (tint.alpha() == 0) {
        node.reportExecuted(paramErr);
        return;
    }
    // Packs what the callback saw into one number. Mode 20 with dialog value 3 gives 203, or 1203
    // when the label is checked.
    node.setRequestId(mode * 10 + node.dialogValue() + (labelled ? 1000 : 0));
    node.reportExecuted(noErr);
}

// Operands that can't be read are skipped, not counted as zero. Operands 1, 2 and 3 give 6 and
// "1+2+3"; if none is readable the outputs are 0 and an empty text.
void computeSum(CatalogueNode& node, int output)
{
    std::int32_t sum = 0;
    std::string joined;
    for (int i = 0; i < node.inputCount(); ++i) {
        std::int32_t operand = 0;
        if (node.input(i, operand)) {
            sum += operand;
            joined += (joined.empty() ? "" : "+") + std::to_string(operand);
        }
    }
    if (output == 0) {
        node.setOutput(0, sum);
    } else {
        node.setOutput(1, joined);
    }
}

// Carries the outcome from executeDivide to computeDivide by way of the node's result object.
struct DivisionResult : NodeResultObject
{
    std::int32_t quotient = 0;
    std::int32_t remainder = 0;
};

void executeDivide(CatalogueNode& node, bool)
{
    std::int32_t dividend = 0;
    std::int32_t divisor = 0;
    // A zero divisor is refused before the division. The result object is then not replaced, so
    // one from an earlier run stays.
    if (!node.input(0, dividend) || !node.input(1, divisor) || divisor == 0) {
        node.reportExecuted(kErrBWer);
        return;
    }
    auto result = std::make_shared<DivisionResult>();
    // Integer division truncates towards zero and the remainder takes the dividend's sign: 7 by 2
    // gives 3 and 1, -7 by 2 gives -3 and -1.
    result->quotient = dividend / divisor;
    result->remainder = dividend % divisor;
    node.setResultObject(result);
    node.reportExecuted(noErr);
}

void computeDivide(CatalogueNode& node, int output)
{
    // Null until a division has succeeded, in which case no output is set.
    const auto result = std::dynamic_pointer_cast<DivisionResult>(node.resultObject());
    if (result) {
        node.setOutput(output, output == 0 ? result->quotient : result->remainder);
    }
}
} // namespace

NodeDescription describeTestScaleIntegerNode()
{
    NodeDescription d = describePureNode(computeScale, "Scale Integer", "TestScaleInteger");
    d.addParameter(integerInput(0, "Value:", "value")
                       .byDefault(3)
                       .range(-1000, 1000)
                       .step(1)
                       .tooltip("The number to scale"));
    d.addParameter(integerInput(1, "Percent:", "percent")
                       .byDefault(200)
                       .range(-1000, 1000)
                       .step(5)
                       .units("%")
                       .tooltip("The scale in percent"));
    d.addParameter(booleanInput(2, "Round", "round").byDefault(true).tooltip("Round instead of truncating"));
    d.addOutput(NeutralValueType::Integer, "result", "Result");
    d.addOutput(NeutralValueType::String, "text", "Text");
    d.setHelp("Scale Integer", "Scales <b>Value</b> by <b>Percent</b>.<br>Outputs the number and its text.");
    return d;
}

NodeDescription describeTestTagCommandNode()
{
    NodeDescription d = describeCommandNode(executeTag, "Tag", "TestTagCommand", true);
    // The values 10, 20 and 30 differ from the positions 0, 1 and 2, so a mix-up of the two is
    // visible in a test.
    d.addParameter(listInput(0, "Mode:", "mode")
                       .options({"Keep", "Replace", "Merge"})
                       .byDefault(1)
                       .separatorsAt({1})
                       .values({10, 20, 30})
                       .tooltip("How to tag"));
    d.addParameter(stringInput(1, "Label:", "label").byDefault("tag").tooltip("The label").checkable());
    d.addParameter(colorInput(2, "Tint:", "tint").byDefault(Color(255, 0, 0)).tooltip("The tint"));
    d.setHelp("Tag", "Tags the current layer.");
    return d;
}

NodeDescription describeTestSumIntegersNode()
{
    // Keys and captions are made from the zero-based operand index: index 0 gives "op1" and "Op.
    // 1:".
    NodeDescription d = describeVariableOperandsNode(
        computeSum, "Sum Integers", "TestSumIntegers",
        integerInput(0, "", "").byDefault(0).range(-1000000, 1000000).step(1),
        [](int i) { return "op" + std::to_string(i + 1); },
        [](int i) { return "Op. " + std::to_string(i + 1) + ":"; }, [](int) { return std::string(); });
    d.operands.minimumCount = 2;
    d.operands.addButtonText = "Add operand";
    // The second name in each pair must match a key made by the function above.
    d.operands.aliases = {{"operand1", "op1"}, {"operand2", "op2"}};
    d.addOutput(NeutralValueType::Integer, "result", "Result");
    d.addOutput(NeutralValueType::String, "text", "Text");
    d.setHelp("Sum Integers", "Adds all <b>Op.</b> inputs.");
    return d;
}

NodeDescription describeTestDivideIntegersNode()
{
    NodeDescription d = describeCommandWithResultsNode(executeDivide, computeDivide, "Divide Integers",
                                                       "TestDivideIntegers", false);
    d.addParameter(integerInput(0, "Dividend:", "dividend").byDefault(7).range(-1000, 1000).step(1));
    d.addParameter(integerInput(1, "Divisor:", "divisor").byDefault(2).range(-1000, 1000).step(1));
    // Quotient has to stay output 0, since computeDivide answers every other index with the
    // remainder.
    d.addOutput(NeutralValueType::Integer, "quotient", "Quotient");
    d.addOutput(NeutralValueType::Integer, "remainder", "Remainder");
    d.setHelp("Divide Integers", "Divides <b>Dividend</b> by <b>Divisor</b>.");
    return d;
}

std::vector<NodeDescription> testNodeTypes()
{
    // Each call builds new descriptions, so a test may alter the ones it received.
    return {describeTestScaleIntegerNode(), describeTestTagCommandNode(), describeTestSumIntegersNode(),
            describeTestDivideIntegersNode()};
}
