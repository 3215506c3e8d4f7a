/*
 * Checks the conversions between decimals, integers and texts on both sides, with rows that give
 * the editor's result first and the plug-in's second where they differ. The fixture installs the
 * Qt services before each of its tests, since the editor side makes and reads its number texts
 * through them. The services are shared state that stays installed after a test, so the last test,
 * which has no fixture, puts in an empty set itself before it evaluates anything.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/catalogue/EditorServices.h"
#include "catalogue/values/conversion/ConversionNodeTypes.h"
#include "model/nodes/QtEditorServices.h"
#include "tests/catalogue/support/ValueNodeCases.h"

namespace conversionNodesTest {

namespace {
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();
// Expected for decimals that fit no 32-bit integer: NaN, infinity and 5e9 as well as -5e9. The
// sign of the input plays no part.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// The editor's number texts are its string class's.
class Conversion : public ::testing::Test
{
protected:
    void SetUp() override { installQtEditorServices(); }
    // Filled while the fixture is constructed, so the descriptions exist before SetUp installs the
    // services.
    std::vector<NodeDescription> m_types = conversionNodeTypes();
};
} // namespace

TEST_F(Conversion, DecimalToIntegerRoundsByItsMode)
{
    const NodeValue truncate = I(0);
    const NodeValue round = I(1);
    const NodeValue ceil = I(2);
    const NodeValue floor = I(3);
    // Rounding sends ties away from zero: 2.5 to 3, -2.5 to -3. 0.49999999999999994 is the largest
    // double below a half; adding 0.5 to it gives exactly 1.0 in double arithmetic, hence 1 in the
    // editor, while the plug-in gives 0. 2147483647.9 fits because the fraction goes before the
    // range counts. Mode 9 is outside the list and takes 1.5 to 1, so it neither rounds nor goes
    // up.
    expectValueNodeCases(m_types, {
                                      {"DecimalToInteger", {D(1.9), truncate}, I(1)},
                                      {"DecimalToInteger", {D(1.9), round}, I(2)},
                                      {"DecimalToInteger", {D(1.9), ceil}, I(2)},
                                      {"DecimalToInteger", {D(1.9), floor}, I(1)},
                                      {"DecimalToInteger", {D(-2.5), truncate}, I(-2)},
                                      {"DecimalToInteger", {D(-2.5), round}, I(-3)},
                                      {"DecimalToInteger", {D(2.5), round}, I(3)},
                                      {"DecimalToInteger", {D(-2.5), ceil}, I(-2)},
                                      {"DecimalToInteger", {D(-2.5), floor}, I(-3)},
                                      {"DecimalToInteger", {D(0.49999999999999994), round}, I(1), I(0)},
                                      {"DecimalToInteger", {D(5e9), round}, I(kMin)},
                                      {"DecimalToInteger", {D(-5e9), floor}, I(kMin)},
                                      {"DecimalToInteger", {D(2147483647.9), truncate}, I(2147483647)},
                                      {"DecimalToInteger", {D(kInfinity), truncate}, I(kMin)},
                                      {"DecimalToInteger", {D(kNaN), ceil}, I(kMin)},
                                      {"DecimalToInteger", {D(1.5), I(9)}, I(1)},
                                  });
}

TEST_F(Conversion, NumbersToTexts)
{
    // Inputs are prefix, number, suffix, then format and precision, or the base for integers.
    // Format 9 falls back to fixed notation. Bases are held to 2 through 36: base 1 writes 5 as
    // 101, base 40 writes 35 as z. Negative numbers are a sign and a magnitude, and that of kMin,
    // 80000000 in hex, does not fit a signed 32-bit integer. "%2" and "%1" must come out as typed,
    // so the parts are joined and not filled into placeholders.
    expectValueNodeCases(
        m_types,
        {
            {"DecimalToString", {}, S("0.000000")},
            {"DecimalToString", {S("$"), D(1.5), S(" USD"), I(0), I(2)}, S("$1.50 USD")},
            // The editor's string class rounds a tie away from zero, the
            // library's stream to even.
            {"DecimalToString", {S(""), D(1234.5), S(""), I(1), I(3)}, S("1.235e+03"), S("1.234e+03")},
            {"DecimalToString", {S(""), D(1234.5), S(""), I(2), I(3)}, S("1.235E+03"), S("1.234E+03")},
            {"DecimalToString", {S(""), D(0.125), S(""), I(0), I(2)}, S("0.13"), S("0.12")},
            {"DecimalToString", {S(""), D(0.0001), S(""), I(3), I(6)}, S("0.0001")},
            {"DecimalToString", {S(""), D(1e20), S(""), I(4), I(6)}, S("1E+20")},
            {"DecimalToString", {S(""), D(-2.5), S(""), I(9), I(1)}, S("-2.5")},
            {"DecimalToString", {S(""), D(kInfinity), S(""), I(0), I(2)}, S("inf")},
            // A precision past every digit a double has is cut there.
            {"DecimalToString", {S(""), D(0.5), S(""), I(0), I(2147483647)},
             S("0." + std::string("5") + std::string(kMaxDecimalPrecision - 1, '0'))},
            {"IntegerToDecimal", {I(kMin)}, D(-2147483648.0)},
            {"IntegerToString", {S(""), I(255), S(""), I(16)}, S("ff")},
            {"IntegerToString", {S(""), I(-255), S(""), I(16)}, S("-ff")},
            {"IntegerToString", {S(""), I(5), S(""), I(2)}, S("101")},
            {"IntegerToString", {S(""), I(5), S(""), I(1)}, S("101")},
            {"IntegerToString", {S(""), I(35), S(""), I(40)}, S("z")},
            {"IntegerToString", {S(""), I(kMin), S(""), I(16)}, S("-80000000")},
            {"IntegerToString", {S("%2"), I(7), S("%1")}, S("%27%1")},
            {"IntegerToString", {}, S("0")},
        });
}

TEST_F(Conversion, TextsToNumbers)
{
    // The editor gives 0 unless the whole text is a number, spaces around it aside; the plug-in
    // takes the number at the start, so "12abc" is 0 and 12. Values out of range give 0 on both
    // sides and are not cut to the limit: 2147483648 is one too many, -2147483648 just fits.
    // "0x10" is read in base 10, which leaves 0 either way.
    expectValueNodeCases(m_types,
                         {
                             {"StringToDecimal", {S("1e3")}, D(1000.0)},
                             {"StringToDecimal", {S(" 2.5 ")}, D(2.5)},
                             {"StringToDecimal", {S("")}, D(0.0)},
                             {"StringToDecimal", {S("1,5")}, D(0.0), D(1.0)},
                             {"StringToDecimal", {S("12abc")}, D(0.0), D(12.0)},
                             {"StringToDecimal", {S("abc")}, D(0.0)},
                             {"StringToDecimal", {S("1e400")}, D(0.0)},
                             {"StringToDecimal", {S("-0.25")}, D(-0.25)},
                             {"StringToInteger", {S("+7")}, I(7)},
                             {"StringToInteger", {S(" -12 ")}, I(-12)},
                             {"StringToInteger", {S("2147483648")}, I(0)},
                             {"StringToInteger", {S("-2147483648")}, I(kMin)},
                             {"StringToInteger", {S("0x10")}, I(0)},
                             {"StringToInteger", {S("12abc")}, I(0), I(12)},
                             {"StringToInteger", {S("99999999999999999999")}, I(0)},
                         });
}

// Without the editor's string class (as in the plug-in's own tests) the
// editor side keeps the same rules with the C library's forms.
TEST(ConversionStandIns, KeepTheEditorsRules)
{
    installEditorServices({});
    const std::vector<NodeDescription> types = conversionNodeTypes();
    const auto editor = [&types](const char* identifier, std::vector<NodeValue> inputs) {
        return evaluateOnSide(describedType(types, identifier), NodeSide::Editor, inputs);
    };
    EXPECT_EQ(editor("DecimalToString", {}), S("0.000000"));
    // Format 2 is the uppercase exponent form, so NaN is written in capitals as well.
    EXPECT_EQ(editor("DecimalToString", {S(""), D(kNaN), S(""), I(2), I(2)}), S("NAN"));
    EXPECT_EQ(editor("StringToDecimal", {S(" 2.5 ")}), D(2.5));
    // The editor's rule, not the plug-in's 12: reading a leading number is not enough, the rest of
    // the text must be checked too.
    EXPECT_EQ(editor("StringToDecimal", {S("12abc")}), D(0.0));
    EXPECT_EQ(editor("StringToInteger", {S("2147483648")}), I(0));
    EXPECT_EQ(editor("StringToInteger", {S(" +7")}), I(7));
}

} // namespace conversionNodesTest
