/*
 * Tests a gradient as an editable container: how its two stop lists are filled, reordered,
 * emptied, copied and compared. Stops are shared objects that point back at the gradient holding
 * them, and expectStops checks that pointer along with the values after nearly every change. The
 * colour list's unsorted flag is followed through inserting, sorting, removing and copying. The
 * later tests pin down the largest stop count and which differences make two gradients unequal.
 */
#include "GradientTestSupport.h"

#include "base/values/GradientData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// In field order: type, red, green, blue, location, midpoint, so black at 0 and white at 100.
const std::vector<ExpectedColorStop> kDefaultColors{{0, 0, 0, 0, 0, 50}, {0, 255, 255, 255, 100, 50}};
const std::vector<ExpectedOpacityStop> kDefaultOpacities{{100, 0, 50}, {100, 100, 50}};

TEST(GradientData, NewGradientIsEmptyWithSmoothnessHundred)
{
    const GradientData gradient;
    expectStops(gradient, {}, {});
    EXPECT_EQ(gradient.smoothness(), 100.0);
    EXPECT_FALSE(gradient.colorPointsUnsorted());
    EXPECT_FALSE(gradient.opacityPointsUnsorted());
}

TEST(GradientData, SetDefaultReplacesStopsAndKeepsSmoothness)
{
    // The smoothness of 40 and the lone colour stop differ from the defaults, which tells what
    // setDefault replaces from what it leaves alone.
    GradientData gradient;
    gradient.setSmoothness(40);
    gradient.addColorPoint(2, Color(1, 2, 3), 70, 20);
    gradient.setDefault();
    expectStops(gradient, kDefaultColors, kDefaultOpacities);
    EXPECT_EQ(gradient.smoothness(), 40.0);
    // The text is checked as well as the channels because equality tells a colour written by name
    // from the same one written as numbers.
    EXPECT_EQ(gradient.colorPoints()[0]->color.text(), "rgb(0, 0, 0)");
    EXPECT_EQ(gradient.colorPoints()[1]->color.text(), "rgb(255, 255, 255)");

    const GradientData made = GradientData::makeDefault();
    expectStops(made, kDefaultColors, kDefaultOpacities);
    EXPECT_EQ(made.smoothness(), 100.0);
}

TEST(GradientData, InsertPutsNegativeIndexFirstAndLargeIndexLast)
{
    GradientData gradient;
    gradient.addColorPoint(0, Color(0, 0, 0), 10, 50);
    gradient.addColorPoint(0, Color(0, 0, 0), 20, 50);
    // The list starts as 10, 20. Index -1 gives 1, 10, 20 and index 1 gives 1, 2, 10, 20. Index 4
    // equals the size and appends 3, and 99 lies beyond the end and appends 4.
    gradient.insertColorPoint(-1, 0, Color(0, 0, 0), 1, 50);
    gradient.insertColorPoint(1, 0, Color(0, 0, 0), 2, 50);
    gradient.insertColorPoint(4, 0, Color(0, 0, 0), 3, 50);
    gradient.insertColorPoint(99, 0, Color(0, 0, 0), 4, 50);
    std::vector<double> locations;
    for (const auto& point : gradient.colorPoints()) {
        locations.push_back(point->location);
    }
    EXPECT_EQ(locations, (std::vector<double>{1, 2, 10, 20, 3, 4}));
    // Inserting leaves the list as it stands and raises the flag; the order changes only when
    // sortColorPoints is called, which also clears the flag.
    EXPECT_TRUE(gradient.colorPointsUnsorted());

    gradient.sortColorPoints();
    locations.clear();
    for (const auto& point : gradient.colorPoints()) {
        locations.push_back(point->location);
    }
    EXPECT_EQ(locations, (std::vector<double>{1, 2, 3, 4, 10, 20}));
    EXPECT_FALSE(gradient.colorPointsUnsorted());
}

TEST(GradientData, AddedValuesAreNotClamped)
{
    GradientData gradient;
    // Limits belong to the readers. Adding directly keeps location 150, midpoint 120 and negative
    // opacities, so callers must bring values into range themselves.
    const ColorPointPtr color = gradient.addColorPoint(7, Color(1, 2, 3), 150, 120);
    const OpacityPointPtr opacity = gradient.addOpacityPoint(-5, -10, 0);
    ASSERT_TRUE(color && opacity);
    expectStops(gradient, {{7, 1, 2, 3, 150, 120}}, {{-5, -10, 0}});
}

TEST(GradientData, RemoveMatchesTheStopObjectNotItsValue)
{
    GradientData gradient = GradientData::makeDefault();
    // The twin has equal values but is another object. Were removal to go by value, it would take
    // out the black stop here.
    const auto twin = std::make_shared<ColorPoint>(*gradient.colorPoints()[0]);
    EXPECT_FALSE(gradient.removeColorPoint(twin));
    EXPECT_FALSE(gradient.removeColorPoint(nullptr));
    EXPECT_EQ(gradient.colorPoints().size(), 2u);

    const ColorPointPtr white = gradient.colorPoints()[1];
    EXPECT_TRUE(gradient.removeColorPoint(white));
    expectStops(gradient, {kDefaultColors[0]}, kDefaultOpacities);
    // One stop cannot be out of order, yet the flag is up: it says the list was changed since the
    // last sort, not that its order is wrong.
    EXPECT_TRUE(gradient.colorPointsUnsorted());
    EXPECT_EQ(white->location, 100.0); // still alive for whoever holds it

    EXPECT_TRUE(gradient.removeOpacityPointAt(0));
    // The removal just before left one stop, so index 1 is now out of range and is refused with
    // false.
    EXPECT_FALSE(gradient.removeOpacityPointAt(1));
    expectStops(gradient, {kDefaultColors[0]}, {kDefaultOpacities[1]});
    gradient.clearColorPoints();
    gradient.clearOpacityPoints();
    expectStops(gradient, {}, {});
}

TEST(GradientData, AddingAnExistingStopPointsItAtTheGradient)
{
    GradientData gradient;
    auto point = std::make_shared<OpacityPoint>();
    point->opacity = 30;
    point->location = 40;
    EXPECT_TRUE(gradient.addOpacityPoint(point));
    EXPECT_EQ(point->gradient, &gradient);
    EXPECT_FALSE(gradient.addOpacityPoint(OpacityPointPtr()));
    // The midpoint was never set, so the 50 is what a new OpacityPoint starts with.
    expectStops(gradient, {}, {{30, 40, 50}});
}

TEST(GradientData, CopiesMakeNewStopsOwnedByTheCopy)
{
    GradientData original = GradientData::makeDefault();
    original.setSmoothness(33);
    GradientData copy(original);
    // This also proves that the copied stops point at the copy; stops still pointing at the
    // original would fail on their back pointer.
    expectStops(copy, kDefaultColors, kDefaultOpacities);
    EXPECT_NE(copy.colorPoints()[0], original.colorPoints()[0]);
    EXPECT_EQ(copy, original);
    EXPECT_TRUE(copy.colorPointsUnsorted()); // a list that received stops
    // Changing the copy must not reach the original, which it would if both lists held the same
    // stop objects.
    copy.colorPoints()[0]->location = 5;
    EXPECT_EQ(original.colorPoints()[0]->location, 0.0);

    GradientData assigned;
    assigned = original;
    expectStops(assigned, kDefaultColors, kDefaultOpacities);
    EXPECT_EQ(assigned.smoothness(), 33.0);
    GradientData& self = assigned;
    // An assignment that cleared its own stops before reading the source would leave nothing to
    // copy here.
    assigned = self;
    expectStops(assigned, kDefaultColors, kDefaultOpacities);

    GradientData moved(std::move(assigned));
    // The stops have to point at the new object after the move as well; taking over the list alone
    // would leave them aimed at the old one.
    expectStops(moved, kDefaultColors, kDefaultOpacities);
}

TEST(GradientData, RefusesStopsBeyondTheSixteenBitCount)
{
    GradientData gradient;
    // Fills the list to the limit of 65535, the largest number the 2-byte count can hold. One more
    // would wrap the stored count to 0.
    for (std::size_t i = 0; i < GradientData::kMaxStops; ++i) {
        ASSERT_TRUE(gradient.addOpacityPoint(100, 0, 50));
    }
    EXPECT_EQ(gradient.addOpacityPoint(100, 0, 50), nullptr);
    EXPECT_EQ(gradient.insertOpacityPoint(-1, 100, 0, 50), nullptr);
    // Adding, inserting and handing over an existing stop are all refused at the limit, and the
    // size stays as it was.
    EXPECT_FALSE(gradient.addOpacityPoint(std::make_shared<OpacityPoint>()));
    EXPECT_EQ(gradient.opacityPoints().size(), GradientData::kMaxStops);

    std::vector<uint8_t> bytes;
    ASSERT_TRUE(gradient.saveToBinData(bytes));
    EXPECT_EQ(bytes.size(), GradientData::binarySize(0, GradientData::kMaxStops));
    // With no colour stops, the opacity count stands right behind 8 bytes of smoothness and the
    // 2-byte colour count.
    EXPECT_EQ(bytes[10], 0xff); // the count 65535, not a wrapped one
    EXPECT_EQ(bytes[11], 0xff);

    ASSERT_TRUE(gradient.removeOpacityPointAt(0));
    // The limit is on the current size, so removing a stop makes room for another.
    EXPECT_NE(gradient.addOpacityPoint(100, 0, 50), nullptr);
}

struct EqualityCase
{
    const char* name;
    // Edits a fresh default gradient in place. A plain function pointer is enough because the
    // lambdas in the table capture nothing.
    void (*change)(GradientData&);
    bool equal;
};

TEST(GradientData, EqualityIsExactForSmoothnessAndNearForLocations)
{
    // Noise of 1e-14 relative to 100 is forgiven in locations and opacities, but 99.99 is not.
    // Zero leaves no room at all, so even 1e-300 counts as different. Smoothness must match to the
    // last bit, and white by name differs from white by numbers. The last case puts the black stop
    // behind the white one: the same stops in another order are unequal.
    const EqualityCase cases[] = {
        {"unchanged", [](GradientData&) {}, true},
        {"location rounding noise", [](GradientData& g) { g.colorPoints()[1]->location = 100 * (1 + 1e-14); },
         true},
        {"opacity rounding noise", [](GradientData& g) { g.opacityPoints()[0]->opacity = 100 * (1 - 1e-14); },
         true},
        {"location off", [](GradientData& g) { g.colorPoints()[1]->location = 99.99; }, false},
        {"zero location versus tiny", [](GradientData& g) { g.colorPoints()[0]->location = 1e-300; }, false},
        {"smoothness last bit", [](GradientData& g) { g.setSmoothness(std::nextafter(100.0, 0.0)); }, false},
        {"nan smoothness", [](GradientData& g) { g.setSmoothness(std::nan("")); }, false},
        {"type", [](GradientData& g) { g.colorPoints()[0]->type = 1; }, false},
        {"midpoint", [](GradientData& g) { g.opacityPoints()[1]->midpoint = 51; }, false},
        {"colour text", [](GradientData& g) { g.colorPoints()[1]->color = Color::parse("white"); }, false},
        {"colour value", [](GradientData& g) { g.colorPoints()[1]->color = Color(255, 255, 254); }, false},
        {"extra stop", [](GradientData& g) { g.addOpacityPoint(100, 50, 50); }, false},
        {"stop order",
         [](GradientData& g) {
             const ColorPointPtr first = g.colorPoints()[0];
             g.removeColorPoint(first);
             g.addColorPoint(first);
         },
         false},
    };
    for (const EqualityCase& c : cases) {
        SCOPED_TRACE(c.name);
        const GradientData reference = GradientData::makeDefault();
        GradientData changed = GradientData::makeDefault();
        c.change(changed);
        EXPECT_EQ(changed == reference, c.equal);
        // Checked beside operator== so that the two operators cannot drift apart.
        EXPECT_EQ(changed != reference, !c.equal);
    }
}

TEST(GradientData, RedByNameAndRedByNumbersMakeDifferentGradients)
{
    GradientData named;
    named.addColorPoint(0, Color::parse("red"), 0, 50);
    GradientData numbers;
    numbers.addColorPoint(0, Color(255, 0, 0), 0, 50);
    EXPECT_NE(named, numbers);
}

TEST(GradientData, NearlyEqualScalesWithTheSmallerValue)
{
    EXPECT_TRUE(nearlyEqual(0.0, 0.0));
    // The tolerance is a fraction of the smaller magnitude. With 0 on one side it is 0, so even
    // the smallest positive double is refused.
    EXPECT_FALSE(nearlyEqual(0.0, std::numeric_limits<double>::denorm_min()));
    EXPECT_TRUE(nearlyEqual(1.0, 1.0 + 1e-13));
    EXPECT_FALSE(nearlyEqual(1.0, 1.0 + 1e-11));
    EXPECT_TRUE(nearlyEqual(-50.0, -50.0));
    // Equal magnitudes are not enough; the difference of 100 is far above the tolerance for 50.
    EXPECT_FALSE(nearlyEqual(-50.0, 50.0));
}

} // namespace
