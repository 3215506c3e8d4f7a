/*
 * Declares the expected-value structs and the two helpers that the gradient tests share.
 */
#pragma once

#include "base/values/GradientData.h"

#include <cstdint>
#include <string>
#include <vector>

// Expected stops of a gradient, compared field by field.
struct ExpectedColorStop
{
    int type;
    int red, green, blue;
    double location;
    int midpoint;
};

struct ExpectedOpacityStop
{
    double opacity;
    double location;
    int midpoint;
};

// Colour stops are expected to be opaque, so alpha has no field in the structs.
void expectStops(const GradientData& gradient, const std::vector<ExpectedColorStop>& colors,
                 const std::vector<ExpectedOpacityStop>& opacities);

std::vector<uint8_t> readFixture(const std::string& name);
