#pragma once
// The input forms the shape setter families share: a Decimal that steps by 1
// with its range and suffix, and an input made checkable and unticked.
#include <cstdint>

#include "base/catalogue/InputDeclaration.h"

inline DecimalInput shapeDecimal(std::int32_t index, const char* caption, const char* key, double byDefault,
                                 double low, double high, const char* units)
{
    return decimalInput(index, caption, key).byDefault(byDefault).range(low, high).step(1.0).units(units);
}

template<class Input> ParameterDeclaration unticked(Input input)
{
    input.checkable(false);
    return input;
}
