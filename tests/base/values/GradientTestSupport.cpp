/*
 * Implements the two helpers of the gradient tests: a comparison of a gradient's stops with
 * expected lists, and a loader for binary fixtures. Both report trouble as googletest failures.
 */
#include "GradientTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

void expectStops(const GradientData& gradient, const std::vector<ExpectedColorStop>& colors,
                 const std::vector<ExpectedOpacityStop>& opacities)
{
    // The sizes must match before any index is used. On a mismatch ASSERT_EQ leaves this function
    // only; the calling test goes on, and the opacity stops are not compared.
    ASSERT_EQ(gradient.colorPoints().size(), colors.size());
    for (std::size_t i = 0; i < colors.size(); ++i) {
        SCOPED_TRACE("colour stop " + std::to_string(i));
        const ColorPoint& point = *gradient.colorPoints()[i];
        // A stop must point at this very gradient, which catches copies and moves that leave it
        // aimed at another.
        EXPECT_EQ(point.gradient, &gradient);
        EXPECT_EQ(point.type, colors[i].type);
        EXPECT_EQ(point.color.red(), colors[i].red);
        EXPECT_EQ(point.color.green(), colors[i].green);
        EXPECT_EQ(point.color.blue(), colors[i].blue);
        EXPECT_EQ(point.color.alpha(), 255);
        // Allows for rounding in the last few bits only.
        EXPECT_DOUBLE_EQ(point.location, colors[i].location);
        EXPECT_EQ(point.midpoint, colors[i].midpoint);
    }
    ASSERT_EQ(gradient.opacityPoints().size(), opacities.size());
    for (std::size_t i = 0; i < opacities.size(); ++i) {
        SCOPED_TRACE("opacity stop " + std::to_string(i));
        const OpacityPoint& point = *gradient.opacityPoints()[i];
        EXPECT_EQ(point.gradient, &gradient);
        EXPECT_DOUBLE_EQ(point.opacity, opacities[i].opacity);
        EXPECT_DOUBLE_EQ(point.location, opacities[i].location);
        EXPECT_EQ(point.midpoint, opacities[i].midpoint);
    }
}

std::vector<uint8_t> readFixture(const std::string& name)
{
    // Binary mode keeps line-end bytes unchanged on Windows.
    std::ifstream file(std::string(BW_TEST_DATA_DIR) + "/values/" + name, std::ios::binary);
    // ASSERT_TRUE would need a void function, so a missing file is reported and gives an empty
    // vector.
    EXPECT_TRUE(file.good()) << name;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
