/*
 * Checks the nodes that map a single number and the two that draw random numbers. The random nodes
 * are tested by replacing the factory for their draw source with one that hands out scripted
 * 32-bit values, so exact results and the exact number of draws can be demanded. The fixture owns
 * the script and removes its factory after each test. A last test runs without the fixture and
 * checks ranges statistically on draws it does not script.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <set>

#include "catalogue/values/math/MathNodeTypes.h"
#include "catalogue/values/math/RandomDraws.h"
#include "tests/catalogue/support/ValueNodeCases.h"

namespace singleValueMathTest {

namespace {
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Hands out the given draws in order and records which side asked.
class ScriptedDraws : public RandomDraws
{
public:
    // Takes the deque by reference, so that draws taken by a node disappear from the fixture's own
    // queue, where drawn() looks for leftovers.
    explicit ScriptedDraws(std::deque<std::uint32_t>& draws)
        : m_draws(draws)
    {}
    std::uint32_t next() override
    {
        // front() on an empty deque is undefined behaviour, so running out is reported before the
        // queue is touched.
        if (m_draws.empty()) {
            ADD_FAILURE() << "more draws taken than scripted";
            return 0;
        }
        // Copied out first, because pop_front() destroys the element.
        const std::uint32_t draw = m_draws.front();
        m_draws.pop_front();
        return draw;
    }

private:
    // Not owned; the fixture's deque must outlive every source built on it.
    std::deque<std::uint32_t>& m_draws;
};

// Couples the scripted queue to the nodes under test: a test calls drawn(), which fills the queue,
// evaluates the node and checks that the queue was used up.
class RandomNodes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The lambda holds this, so it must not stay installed once the fixture object is gone.
        // The side is ignored: editor and plug-in get the same script and must turn it into the
        // same result.
        setRandomDrawsFactory([this](NodeSide) { return std::make_unique<ScriptedDraws>(m_draws); });
    }
    // Without this the factory would keep a dangling pointer to the destroyed fixture, and later
    // tests would still reach for its script.
    void TearDown() override { setRandomDrawsFactory(nullptr); }

    // Evaluates one node on one side with exactly the given draws. Too many draws fail inside
    // ScriptedDraws, too few fail on the check for an empty queue.
    NodeValue drawn(const char* identifier, NodeSide side, std::vector<NodeValue> inputs,
                    std::deque<std::uint32_t> draws)
    {
        // Assignment replaces the queue, so leftovers of a failed call do not reach the next one.
        m_draws = std::move(draws);
        const NodeValue value = evaluateOnSide(describedType(m_types, identifier), side, inputs);
        EXPECT_TRUE(m_draws.empty()) << identifier << ": not every scripted draw was taken";
        return value;
    }

    std::vector<NodeDescription> m_types = singleValueMathNodeTypes();
    std::deque<std::uint32_t> m_draws;
};
} // namespace

TEST(SingleValueMath, MapsOneNumber)
{
    // AbsInteger leaves the lowest integer as it is, since its positive counterpart 2^31 does not
    // fit into 32 bits. SignDecimal has no tolerance, so -1e-300 gives -1, and NaN gives 0. Both
    // parts truncate towards zero: -2.4 splits into -2 and -0.3999999999999999, the latter being
    // the exact double remainder and not a rounded -0.4.
    expectValueNodeCases(singleValueMathNodeTypes(), {
                                                         {"AbsDecimal", {Default()}, D(0.0)},
                                                         {"AbsDecimal", {D(-3.5)}, D(3.5)},
                                                         {"AbsDecimal", {D(-0.0)}, D(-0.0), D(0.0)},
                                                         {"AbsDecimal", {D(-kInfinity)}, D(kInfinity)},
                                                         {"AbsInteger", {I(kMin)}, I(kMin)},
                                                         {"AbsInteger", {I(-7)}, I(7)},
                                                         {"AbsInteger", {I(kMax)}, I(kMax)},
                                                         {"SignDecimal", {D(-0.0)}, D(0.0)},
                                                         {"SignDecimal", {D(kNaN)}, D(0.0)},
                                                         {"SignDecimal", {D(-1e-300)}, D(-1.0)},
                                                         {"SignDecimal", {D(kInfinity)}, D(1.0)},
                                                         {"SignInteger", {I(-7)}, I(-1)},
                                                         {"SignInteger", {I(0)}, I(0)},
                                                         {"SignInteger", {I(kMax)}, I(1)},
                                                         {"FractionPart", {D(3.7)}, D(0.7000000000000002)},
                                                         {"FractionPart", {D(-2.4)}, D(-0.3999999999999999)},
                                                         {"FractionPart", {D(-kInfinity)}, D(-0.0)},
                                                         {"FractionPart", {D(kNaN)}, D(kNaN)},
                                                         {"IntegerPart", {D(-2.4)}, D(-2.0)},
                                                         {"IntegerPart", {D(-0.5)}, D(-0.0)},
                                                         {"IntegerPart", {D(3.7)}, D(3.0)},
                                                         {"IntegerPart", {D(kInfinity)}, D(kInfinity)},
                                                     });
}

// The expected values fit one formula: join the draws as second × 2^32 + first, drop the low 11
// bits and scale the remaining 53 by 2^-53, then stretch the fraction over the bounds. For 0 to
// 10, a second draw of 0x40000000 is a quarter, hence 2.5.
TEST_F(RandomNodes, RandomDecimalTakesFiftyThreeBitsFromTwoDraws)
{
    for (NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
        // The lowest and the highest 53-bit fractions.
        EXPECT_EQ(drawn("RandomDecimal", side, {}, {0u, 0u}), D(0.0));
        // The largest fraction is still below 1, so with the default bounds the upper one is not
        // reached.
        EXPECT_EQ(drawn("RandomDecimal", side, {}, {0xFFFFFFFFu, 0xFFFFFFFFu}),
                  D(1.0 - std::ldexp(1.0, -53)));
        // The second draw is the high part: 2^31 of 2^32 is one half.
        EXPECT_EQ(drawn("RandomDecimal", side, {}, {0u, 0x80000000u}), D(0.5));
        // Only the top 21 bits of the first draw count.
        EXPECT_EQ(drawn("RandomDecimal", side, {}, {0x7FFu, 0u}), D(0.0));
        // 0x800 is bit 11, the lowest one kept, and so the smallest step above zero.
        EXPECT_EQ(drawn("RandomDecimal", side, {}, {0x800u, 0u}), D(std::ldexp(1.0, -53)));
        // Swapped bounds are put in order; equal bounds give the bound.
        EXPECT_EQ(drawn("RandomDecimal", side, {D(10.0), D(0.0)}, {0u, 0x40000000u}), D(2.5));
        // Both draws are consumed even though the result is already fixed; drawn() would report
        // them if they were left over.
        EXPECT_EQ(drawn("RandomDecimal", side, {D(5.0), D(5.0)}, {123u, 456u}), D(5.0));
    }
}

// The result is the lower bound plus the high 32 bits of draw × n, where n is the number of
// integers in the range. For n = 2^32 - 1 the highest draw gives a high half of 2^32 - 2 and a low
// half of 1, which just meets the rejection bound of 1 and is accepted as the top value.
TEST_F(RandomNodes, RandomIntegerIsUniformOverBothBounds)
{
    for (NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
        // n = 101 (the defaults 0 .. 100): the high half of draw × n.
        EXPECT_EQ(drawn("RandomInteger", side, {}, {0xFFFFFFFFu}), I(100));
        // 2^31 × 101 / 2^32 is 50.5, and the high half drops the fraction.
        EXPECT_EQ(drawn("RandomInteger", side, {}, {0x80000000u}), I(50));
        // A draw whose low half falls below (2^32 - n) mod n is rejected:
        // for n = 3 that bound is 1, and draw 0 gives low half 0.
        EXPECT_EQ(drawn("RandomInteger", side, {I(1), I(3)}, {0u, 0xFFFFFFFFu}), I(3));
        // Swapped bounds, equal bounds.
        EXPECT_EQ(drawn("RandomInteger", side, {I(10), I(1)}, {5u}), I(1));
        // With n = 1 the high half is 0 for any draw, yet one draw is still taken.
        EXPECT_EQ(drawn("RandomInteger", side, {I(3), I(3)}, {0xDEADBEEFu}), I(3));
        // The full range takes the draw as it is, wrapped from the minimum.
        EXPECT_EQ(drawn("RandomInteger", side, {I(kMin), I(kMax)}, {0u}), I(kMin));
        // Here n would be 2^32, which does not fit into 32 bits, so this range needs its own path.
        EXPECT_EQ(drawn("RandomInteger", side, {I(kMin), I(kMax)}, {0xFFFFFFFFu}), I(kMax));
        // 2^31 added to the minimum of -2^31 is 0.
        EXPECT_EQ(drawn("RandomInteger", side, {I(kMin), I(kMax)}, {0x80000000u}), I(0));
        // One short of the full range: n = 2^32 - 1.
        EXPECT_EQ(drawn("RandomInteger", side, {I(kMin + 1), I(kMax)}, {0xFFFFFFFFu}), I(kMax));
    }
}

// Deliberately a plain TEST: the RandomNodes fixture would replace the real draws with a script.
TEST(RandomSources, RealDrawsStayInTheirRanges)
{
    const std::vector<NodeDescription> types = singleValueMathNodeTypes();
    for (NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
        // Kept per side, so that neither side can hide behind values the other one produced.
        std::set<std::int32_t> seen;
        for (int i = 0; i < 200; ++i) {
            // std::get throws if the node yields another value type, so the type is checked along
            // with the range.
            const double decimal =
                std::get<double>(evaluateOnSide(describedType(types, "RandomDecimal"), side, {}));
            EXPECT_GE(decimal, 0.0);
            // Strictly below: the upper bound is excluded for decimals, whereas the integer node
            // includes it.
            EXPECT_LT(decimal, 1.0);
            const std::int32_t small = std::get<std::int32_t>(
                evaluateOnSide(describedType(types, "RandomInteger"), side, {I(0), I(1)}));
            seen.insert(small);
            const std::int32_t swapped = std::get<std::int32_t>(
                evaluateOnSide(describedType(types, "RandomInteger"), side, {I(10), I(1)}));
            EXPECT_GE(swapped, 1);
            EXPECT_LE(swapped, 10);
        }
        // Demands that both bounds turned up and nothing else did. For a uniform source the chance
        // of missing one of them in 200 draws is 2^-199.
        EXPECT_EQ(seen, (std::set<std::int32_t>{0, 1}));
    }
}

} // namespace singleValueMathTest
