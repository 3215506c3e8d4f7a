#pragma once
// Inputs that several adjustment families declare alike.
#include <cstdint>

#include "base/catalogue/InputDeclaration.h"

// "Filter:" of Photo Filter: Custom Color, a separator, then the filters;
// Warming Filter (85) by default. The option value is the filter's position
// (Custom Color 0).
inline ListInput photoFilterInput(std::int32_t index)
{
    return listInput(index, "Filter:", "filter")
        .options({"Custom Color", "Warming Filter (85)", "Warming Filter (LBA)", "Warming Filter (81)",
                  "Cooling Filter (80)", "Cooling Filter (LBB)", "Cooling Filter (82)", "Red", "Orange", "Yellow",
                  "Green", "Cyan", "Blue", "Violet", "Magenta", "Sepia", "Deep Red", "Deep Blue", "Deep Emerald",
                  "Deep Yellow", "Underwater"})
        .separatorsAt({1})
        .byDefault(1);
}
