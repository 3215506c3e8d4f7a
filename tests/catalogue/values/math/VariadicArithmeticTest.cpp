/*
 * Checks the arithmetic nodes that take two or more operands and fold them from left to right. A
 * table covers wrapping, zero divisors and NaN, including the rows where editor and plug-in
 * differ. Another test counts reads of an operand behind a zero divisor, since the sides agree on
 * the result there but not on the evaluation. The last test pins how operands are named by
 * position, which saved keys and aliases depend on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "catalogue/values/math/MathNodeTypes.h"
#include "tests/catalogue/support/SourceNodes.h"
#include "tests/catalogue/support/ValueNodeCases.h"

namespace variadicArithmeticTest {

namespace {
const double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
} // namespace

// Integer arithmetic wraps at 32 bits: 65536 × 65536 is 2^32 and gives 0, and the lowest integer
// divided by -1 stays as it is, a case that plain C++ division leaves undefined. Folding shows in
// 100 / 3 / -4: 100 / 3 truncates to 33, and 33 / -4 truncates to -8.
TEST(VariadicArithmetic, FoldsTheOperandsInOrder)
{
    // Integer division and modulo by zero give 0, while ModDecimal gives NaN. DivideDecimals also
    // treats tiny divisors as zero: 1e-12 does so on both sides, 2e-12 just in the plug-in, 1e-9
    // on neither. MaxDecimal keeps the first operand when NaN is involved. For MinDecimal the
    // editor ends with the second one and the plug-in with the first, so swapping the operands of
    // its comparison would break these rows.
    expectValueNodeCases(variadicArithmeticNodeTypes(),
                         {
                             {"AddIntegers", {Default(), Default()}, I(0)},
                             {"MultiplyDecimals", {Default(), Default()}, D(0.0)},
                             {"AddIntegers", {I(kMax), I(1)}, I(kMin)},
                             {"AddIntegers", {I(1), I(2), I(3), I(4)}, I(10)},
                             {"AddDecimals", {D(0.5), D(0.25), D(-2.0)}, D(-1.25)},
                             {"MultiplyIntegers", {I(65536), I(65536)}, I(0)},
                             {"MultiplyIntegers", {I(kMin), I(-1)}, I(kMin)},
                             {"MultiplyDecimals", {D(1.5), D(-2.0), D(4.0)}, D(-12.0)},
                             {"SubtractIntegers", {I(kMin), I(1)}, I(kMax)},
                             {"SubtractDecimals", {D(10.0), D(3.0), D(2.5)}, D(4.5)},
                             {"DivideDecimals", {D(1.0), D(0.0)}, D(0.0)},
                             {"DivideDecimals", {D(1.0), D(1e-12)}, D(0.0)},
                             {"DivideDecimals", {D(1.0), D(2e-12)}, D(500000000000.0), D(0.0), 1e-3},
                             {"DivideDecimals", {D(1.0), D(1e-9)}, D(1.0 / 1e-9)},
                             {"DivideDecimals", {D(8.0), D(0.0), D(2.0)}, D(0.0)},
                             {"DivideDecimals", {D(9.0), D(3.0), D(-2.0)}, D(-1.5)},
                             {"DivideIntegers", {I(7), I(2)}, I(3)},
                             {"DivideIntegers", {I(-7), I(2)}, I(-3)},
                             {"DivideIntegers", {I(7), I(0)}, I(0)},
                             {"DivideIntegers", {I(7), I(0), I(5)}, I(0)},
                             {"DivideIntegers", {I(kMin), I(-1)}, I(kMin)},
                             {"DivideIntegers", {I(100), I(3), I(-4)}, I(-8)},
                             {"ModInteger", {I(-7), I(3)}, I(-1)},
                             {"ModInteger", {I(7), I(-3)}, I(1)},
                             {"ModInteger", {I(7), I(0)}, I(0)},
                             {"ModInteger", {I(17), I(5), I(0)}, I(0)},
                             {"ModInteger", {I(17), I(0), I(5)}, I(0)},
                             {"ModInteger", {I(kMin), I(-1)}, I(0)},
                             {"ModInteger", {I(17), I(10), I(4)}, I(3)},
                             {"ModDecimal", {D(5.5), D(2.0)}, D(1.5)},
                             {"ModDecimal", {D(-5.5), D(2.0)}, D(-1.5)},
                             {"ModDecimal", {D(5.0), D(0.0)}, D(kNaN)},
                             {"MaxDecimal", {D(kNaN), D(5.0)}, D(kNaN)},
                             {"MaxDecimal", {D(5.0), D(kNaN)}, D(5.0)},
                             {"MaxDecimal", {D(-1.0), D(7.0), D(3.0)}, D(7.0)},
                             {"MinDecimal", {D(kNaN), D(5.0)}, D(5.0), D(kNaN)},
                             {"MinDecimal", {D(5.0), D(kNaN)}, D(kNaN), D(5.0)},
                             {"MinDecimal", {D(4.0), D(-2.0), D(3.0)}, D(-2.0)},
                             {"MaxInteger", {I(kMin), I(-5), I(-9)}, I(-5)},
                             {"MinInteger", {I(kMax), I(5), I(9)}, I(5)},
                         });
}

TEST(VariadicArithmetic, ThePluginStopsAtTheFirstZeroDivisor)
{
    // Editor and plug-in agree on the result; the plug-in no longer reads the
    // operands behind a zero divisor.
    const std::vector<NodeDescription> types = variadicArithmeticNodeTypes();
    for (const char* identifier : {"DivideDecimals", "DivideIntegers", "ModInteger"}) {
        const NodeDescription& d = describedType(types, identifier);
        // Constants and source must match the operand type of the node, so it is taken from the
        // description.
        const bool decimal = d.operands.operandTemplate.type == NeutralParameterType::Decimal;
        int reads = 0;
        NeutralNodeDouble source(
            describeTestSourceNode(decimal ? NodeValue(2.0) : NodeValue(std::int32_t(2)), &reads));
        for (NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
            // Reset for each side, because the expected counts differ between them.
            reads = 0;
            // Three operands: 8, an unset one and the linked source. The middle one keeps its
            // default of zero and so is the zero divisor.
            NeutralNodeDouble node(d, 3);
            node.setSide(side);
            node.setConstant(0, decimal ? NodeValue(8.0) : NodeValue(std::int32_t(8)));
            node.linkInput(2, source, 0);
            // With a divisor of 1 in the middle this would be 8 / 1 / 2 = 4 for the division
            // nodes, so the 0 shows that the default took effect.
            EXPECT_EQ(node.output(0), decimal ? NodeValue(0.0) : NodeValue(std::int32_t(0))) << identifier;
            // The editor still reads the last operand although the result is settled.
            EXPECT_EQ(reads, side == NodeSide::Editor ? 1 : 0) << identifier;
        }
    }
}

TEST(VariadicArithmetic, OperandsAreNamedByPosition)
{
    const std::vector<NodeDescription> types = variadicArithmeticNodeTypes();
    ASSERT_EQ(types.size(), 14u);
    for (const NodeDescription& d : types) {
        EXPECT_EQ(descriptionFault(d), "") << d.identifier;
        EXPECT_EQ(d.kind, NodeKind::VariableOperands) << d.identifier;
        EXPECT_EQ(d.operands.minimumCount, 2) << d.identifier;
        EXPECT_EQ(d.operands.addButtonText, "Add operand") << d.identifier;
        ASSERT_EQ(d.outputs.size(), 1u);
        EXPECT_EQ(d.outputs[0].key, "result");
        // The result has the type of the operands, so a description cannot mix integer operands
        // with a decimal output.
        EXPECT_EQ(d.outputs[0].type, valueTypeOfParameter(d.operands.operandTemplate.type)) << d.identifier;
    }
    // The index counts from 0 and the names from 1, so index 2 is op3.
    const ParameterDeclaration third = operandDeclaration(describedType(types, "SubtractIntegers"), 2);
    EXPECT_EQ(third.key, "op3");
    EXPECT_EQ(third.caption, "Op. 3:");
    EXPECT_EQ(third.intMinimum, kMin);
    EXPECT_EQ(third.intMaximum, kMax);
    // The modulo nodes name the first operand x and number the divisors from 1, so index 2 is y2
    // and not y3.
    const NodeDescription& modulo = describedType(types, "ModDecimal");
    EXPECT_EQ(operandDeclaration(modulo, 0).key, "x");
    EXPECT_EQ(operandDeclaration(modulo, 0).caption, "X:");
    EXPECT_EQ(operandDeclaration(modulo, 2).key, "y2");
    EXPECT_EQ(operandDeclaration(modulo, 2).caption, "Y2:");
    EXPECT_EQ(operandDeclaration(modulo, 1).tooltip,
              "The denominator of division operation of which the floating-point remainder is returned.");
    EXPECT_EQ(operandDeclaration(describedType(types, "ModInteger"), 1).tooltip, "");
    EXPECT_EQ(operandDeclaration(modulo, 1).decimalStep, 0.1);
    // lowest() is the most negative double; min() would be the smallest positive normal one and
    // shut out negative operands.
    EXPECT_EQ(operandDeclaration(modulo, 1).decimalMinimum, std::numeric_limits<double>::lowest());
    using Aliases = std::vector<std::pair<std::string, std::string>>;
    // In each pair the second name is the key by position, the first another name for it.
    EXPECT_EQ(describedType(types, "MaxDecimal").operands.aliases, (Aliases{{"a", "op1"}, {"b", "op2"}}));
    EXPECT_EQ(describedType(types, "AddIntegers").operands.aliases,
              (Aliases{{"operand1", "op1"}, {"operand2", "op2"}}));
    // x needs no alias, as its key carries no number.
    EXPECT_EQ(modulo.operands.aliases, (Aliases{{"y", "y1"}}));
}

} // namespace variadicArithmeticTest
