/*
 * Checks the easing curves, selected by integer type, against values worked out from their
 * formulas. Each curve is sampled at its ends and middle, and a second table adds points inside
 * the pieces of the composite curves. Other tests cover exact end values, unknown types, t outside
 * 0..1 and the rescaling into an output range.
 */
#include "base/values/Easing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct EndpointCase
{
    EasingType type;
    double atZero;
    double atHalf;
    double atOne;
};

// f(0), f(0.5) and f(1) of every curve, worked out from its formula.
const EndpointCase kEndpoints[] = {
    {EasingType::Linear, 0, 0.5, 1},
    {EasingType::InQuad, 0, 0.25, 1},
    {EasingType::OutQuad, 0, 0.75, 1},
    {EasingType::InOutQuad, 0, 0.5, 1},
    {EasingType::OutInQuad, 0, 0.5, 1},
    {EasingType::InCubic, 0, 0.125, 1},
    {EasingType::OutCubic, 0, 0.875, 1},
    {EasingType::InOutCubic, 0, 0.5, 1},
    {EasingType::OutInCubic, 0, 0.5, 1},
    {EasingType::InQuart, 0, 0.0625, 1},
    {EasingType::OutQuart, 0, 0.9375, 1},
    {EasingType::InOutQuart, 0, 0.5, 1},
    {EasingType::OutInQuart, 0, 0.5, 1},
    {EasingType::InQuint, 0, 0.03125, 1},
    {EasingType::OutQuint, 0, 0.96875, 1},
    {EasingType::InOutQuint, 0, 0.5, 1},
    {EasingType::OutInQuint, 0, 0.5, 1},
    {EasingType::InSine, 0, 1 - std::sqrt(0.5), 1},
    {EasingType::OutSine, 0, std::sqrt(0.5), 1},
    {EasingType::InOutSine, 0, 0.5, 1},
    {EasingType::OutInSine, 0, 0.5, 1},
    {EasingType::InExpo, 0, 0.03125 - 0.001, 1},
    {EasingType::OutExpo, 0, 1.001 * (1 - 0.03125), 1},
    {EasingType::InOutExpo, 0, 0.50025, 1},
    {EasingType::OutInExpo, 0, 0.5, 1},
    {EasingType::InCirc, 0, 1 - std::sqrt(0.75), 1},
    {EasingType::OutCirc, 0, std::sqrt(0.75), 1},
    {EasingType::InOutCirc, 0, 0.5, 1},
    {EasingType::OutInCirc, 0, 0.5, 1},
    // sin((-0.5 - 0.075) × 2π / 0.3) = sin(-23π/6) = 1/2, scaled by 2^-5.
    {EasingType::InElastic, 0, -0.015625, 1},
    {EasingType::OutElastic, 0, 1.015625, 1},
    {EasingType::InOutElastic, 0, 0.5, 1},
    {EasingType::OutInElastic, 0, 0.5, 1},
    {EasingType::InBack, 0, -0.0876975, 1},
    {EasingType::OutBack, 0, 1.0876975, 1},
    {EasingType::InOutBack, 0, 0.5, 1},
    {EasingType::OutInBack, 0, 0.5, 1},
    {EasingType::InBounce, 0, 0.234375, 1},
    {EasingType::OutBounce, 0, 0.765625, 1},
    {EasingType::InOutBounce, 0, 0.5, 1},
    {EasingType::OutInBounce, 0, 0.5, 1},
};

TEST(Easing, EveryCurveAtZeroHalfAndOne)
{
    // Stops the test when a curve has been added without a row, before the loop relies on rows and
    // types matching one to one.
    ASSERT_EQ(std::size(kEndpoints), static_cast<std::size_t>(kEasingTypeCount));
    for (std::size_t i = 0; i < std::size(kEndpoints); ++i) {
        const EndpointCase& c = kEndpoints[i];
        const int type = static_cast<int>(c.type);
        SCOPED_TRACE(type);
        // The row index must equal the numeric value of the type, so rows can't be reordered or
        // inserted without changing the enum in step.
        EXPECT_EQ(type, static_cast<int>(i)); // numbered as the node's list
        // The tolerance absorbs rounding in the sine, power and root terms; ends that must be
        // exact have a test of their own.
        EXPECT_NEAR(easingValue(type, 0.0), c.atZero, 1e-12);
        EXPECT_NEAR(easingValue(type, 0.5), c.atHalf, 1e-12);
        EXPECT_NEAR(easingValue(type, 1.0), c.atOne, 1e-12);
    }
}

TEST(Easing, SpecialCasesReturnExactValues)
{
    // The bare formulas miss these ends. InExpo, 2^(10(t - 1)) - 0.001, would give about -0.00002
    // at 0 and 0.999 at 1, so both ends need to be handled apart from the formula.
    for (EasingType type : {EasingType::InExpo, EasingType::InOutExpo, EasingType::InElastic,
                            EasingType::OutElastic, EasingType::InOutElastic}) {
        EXPECT_EQ(easingValue(static_cast<int>(type), 0.0), 0.0);
        EXPECT_EQ(easingValue(static_cast<int>(type), 1.0), 1.0);
    }
    // Here only the end at 1 is checked exactly. For OutExpo, 1.001 × (1 - 2^-10) would come out
    // slightly above 1.
    for (EasingType type : {EasingType::InSine, EasingType::OutExpo, EasingType::InOutBounce,
                            EasingType::OutBounce, EasingType::OutInElastic}) {
        EXPECT_EQ(easingValue(static_cast<int>(type), 1.0), 1.0);
    }
    EXPECT_EQ(easingValue(static_cast<int>(EasingType::OutInElastic), 0.5), 0.5);
}

struct InteriorCase
{
    EasingType type;
    double t;
    double expected;
};

TEST(Easing, InteriorPointsFollowTheFormulas)
{
    // Most composite curves are two half-size copies: OutInQuad at 0.25 is OutQuad(0.5) / 2 =
    // 0.375. InOutBack is not, because its overshoot is larger: at 0.25 it gives -0.0997, while
    // InBack(0.5) / 2 would be -0.0438. OutBounce at 0.9 and 0.99 falls into its third and fourth
    // arcs, which the samples at 0, 0.5 and 1 do not tell apart.
    const InteriorCase cases[] = {
        {EasingType::InOutQuad, 0.75, 0.875},
        {EasingType::OutInQuad, 0.25, 0.375},
        {EasingType::InOutCubic, 0.75, 0.9375},
        {EasingType::OutInCubic, 0.75, 0.5625},
        {EasingType::InOutQuart, 0.25, 0.03125},
        {EasingType::InOutQuint, 0.75, 0.984375},
        {EasingType::InOutSine, 0.25, (1 - std::sqrt(0.5)) / 2},
        {EasingType::OutInSine, 0.25, std::sqrt(0.5) / 2},
        {EasingType::InOutExpo, 0.25, 0.015125},
        {EasingType::InOutExpo, 0.75, 0.50025 * (2 - 0.03125)},
        {EasingType::OutInExpo, 0.25, 1.001 * (1 - 0.03125) / 2},
        {EasingType::InOutCirc, 0.25, (1 - std::sqrt(0.75)) / 2},
        {EasingType::OutInCirc, 0.75, (1 - std::sqrt(0.75)) / 2 + 0.5},
        {EasingType::InElastic, 0.3, -std::pow(2.0, -7.0) * 0.5},
        {EasingType::OutElastic, 0.3, 1 - 0.125},
        {EasingType::InOutElastic, 0.25, -0.0078125},
        {EasingType::InOutElastic, 0.8, 0.9921875},
        // Not the composition of InElastic and OutElastic, which gives 0.5078125.
        {EasingType::OutInElastic, 0.25, 0.484375},
        {EasingType::OutInElastic, 0.75, 0.46875},
        {EasingType::InOutBack, 0.25, -0.09968184375},
        {EasingType::OutInBack, 0.25, 0.54384875},
        {EasingType::OutInBack, 0.75, 0.45615125},
        {EasingType::OutBounce, 0.9, 0.988125},
        {EasingType::OutBounce, 0.99, 0.99388125},
        {EasingType::InOutBounce, 0.75, 0.8828125},
        {EasingType::InOutBounce, 0.2, 0.11375},
        {EasingType::OutInBounce, 0.25, 0.265625},
        {EasingType::OutInBounce, 0.6, 0.56},
    };
    for (const InteriorCase& c : cases) {
        // Several rows share a type, so the trace needs t as well to identify the failing one.
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " at " << c.t);
        EXPECT_NEAR(easingValue(static_cast<int>(c.type), c.t), c.expected, 1e-12);
    }
}

TEST(Easing, UnknownTypesAreLinearAndTIsNotClamped)
{
    // 0 is Linear itself, 41 is the first number past the last curve, and the others lie well
    // outside the range on either side.
    for (int type : {0, 41, -3, 1000}) {
        EXPECT_DOUBLE_EQ(easingValue(type, 0.3), 0.3) << type;
    }
    // Curves are evaluated as they stand outside 0..1: InQuad at 2 is 4, and InCirc takes the root
    // of 1 - 4 and yields NaN. A caller that needs a bounded result has to limit t first.
    EXPECT_DOUBLE_EQ(easingValue(static_cast<int>(EasingType::InQuad), 2.0), 4.0);
    EXPECT_TRUE(std::isnan(easingValue(static_cast<int>(EasingType::InCirc), 2.0)));
    EXPECT_DOUBLE_EQ(easingValue(static_cast<int>(EasingType::Linear), -1.5), -1.5);
}

TEST(Easing, ComputeEasingRescalesIntoTheOutputRange)
{
    const int inQuad = static_cast<int>(EasingType::InQuad);
    // The result is start + (end - start) × f(t), here 10 + 10 × 0.25 = 12.5. A reversed range
    // needs no special case: 20 - 10 × 0.25 = 17.5.
    EXPECT_DOUBLE_EQ(computeEasing(inQuad, 0.5, 10, 20), 12.5);
    EXPECT_DOUBLE_EQ(computeEasing(inQuad, 0.5, 20, 10), 17.5);
    EXPECT_DOUBLE_EQ(computeEasing(static_cast<int>(EasingType::OutBounce), 0.5, 0, 100), 76.5625);
    // The unknown type falls back to linear here as well: -10 + 20 × 0.3 = -4.
    EXPECT_DOUBLE_EQ(computeEasing(-3, 0.3, -10, 10), -4.0);
    // Looking up the same type twice must give an equal result, and the neighbouring type 8 a
    // different one, so a lookup that is off by one shows up.
    EXPECT_EQ(easingFunction(7), easingFunction(static_cast<int>(EasingType::InOutCubic)));
    EXPECT_NE(easingFunction(7), easingFunction(8));
}

} // namespace
