#pragma once
// The node types of the catalogue folder "Conversion" (ConversionNodes.cpp).
// The registry files every one of them under kConversionCategory.
#include <vector>

#include "base/catalogue/NodeDescription.h"

inline constexpr char kConversionCategory[] = "Conversion";

// Decimal To Integer, Decimal To String, Integer To Decimal, Integer To
// String, String To Decimal, String To Integer.
inline namespace conversionFamily {
std::vector<NodeDescription> conversionNodeTypes();
NodeDescription Instantiate_ConvertDecimalToIntegerNode();
NodeDescription Instantiate_ConvertDecimalToStringNode();
NodeDescription Instantiate_ConvertIntegerToDecimalNode();
NodeDescription Instantiate_ConvertIntegerToStringNode();
NodeDescription Instantiate_ConvertStringToDecimalNode();
NodeDescription Instantiate_ConvertStringToIntegerNode();
} // namespace conversionFamily

// The most digits Decimal To String writes after the point (or significant
// digits): enough for every digit of a double's exact value.
inline constexpr std::int32_t kMaxDecimalPrecision = 1074;
