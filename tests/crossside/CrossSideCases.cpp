#include "tests/crossside/CrossSideCases.h"

#include <cstdint>
#include <limits>

std::vector<GradientCase> gradientCases()
{
    std::vector<GradientCase> cases;
    cases.push_back({"default", GradientData::makeDefault()});

    GradientData empty;
    empty.setSmoothness(0.0);
    cases.push_back({"no stops, smoothness 0", empty});

    // Fractions that have no short decimal form: the JSON text of one side
    // must parse on the other side to the very same double.
    GradientData fractions;
    fractions.setSmoothness(75.25);
    fractions.addColorPoint(BackgroundColor, Color(0, 0, 0), 0.0, 5);
    fractions.addColorPoint(UserColor, Color(255, 128, 1), 0.1, 95);
    fractions.addColorPoint(ForegroundColor, Color(12, 34, 56), 100.0 / 3.0, 37);
    fractions.addColorPoint(UserColor, Color(255, 255, 255), 66.66666666666667, 50);
    fractions.addColorPoint(UserColor, Color(1, 2, 3), 100.0, 50);
    fractions.addOpacityPoint(0.0, 0.0, 5);
    fractions.addOpacityPoint(55.5, 0.1 + 0.2, 95);
    fractions.addOpacityPoint(100.0 / 7.0, 87.125, 50);
    fractions.addOpacityPoint(100.0, 100.0, 50);
    cases.push_back({"fractions", fractions});

    // Equal locations keep their list order in both readers.
    GradientData ties;
    ties.setSmoothness(100.0);
    ties.addColorPoint(UserColor, Color(200, 0, 0), 50.0, 50);
    ties.addColorPoint(UserColor, Color(0, 200, 0), 50.0, 20);
    ties.addOpacityPoint(10.0, 50.0, 50);
    ties.addOpacityPoint(90.0, 50.0, 80);
    cases.push_back({"equal locations", ties});
    return cases;
}

std::vector<ColorCase> colorCases()
{
    return {{"opaque black", 0, 0, 0, 255},
            {"transparent white", 255, 255, 255, 0},
            {"every channel its own", 12, 34, 56, 78},
            {"half alpha", 255, 0, 128, 128}};
}

std::vector<ActionCase> actionCases()
{
    constexpr int32_t maxIndex = std::numeric_limits<int32_t>::max();
    constexpr int32_t minIndex = std::numeric_limits<int32_t>::min();
    return {
        {"empty", ActionSelector()},
        {"nothing chosen", ActionSelector("", "", -1, -1)},
        {"ascii", ActionSelector("Default Actions", "Vignette (selection)", 0, 3)},
        {"latin and cjk",
         ActionSelector("R\xC3\xA9glages \xC3\x84", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", 7, 12)},
        {"outside the basic plane", ActionSelector("\xF0\x9F\x98\x80 set", "\xF0\x9D\x84\x9E", 1, 2)},
        {"characters JSON escapes",
         ActionSelector("quote \" backslash \\ slash /", "tab\tline\nreturn\r bell\x07", 4, 5)},
        {"zero character inside", ActionSelector(std::string("a\0b", 3), std::string("\0", 1), 0, 0)},
        {"index limits", ActionSelector("s", "a", maxIndex, minIndex)},
    };
}
