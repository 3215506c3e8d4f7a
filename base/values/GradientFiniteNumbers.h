#pragma once
// The rule of the gradient readers that keep values as stored (the binary
// form read as stored, the editor's stream form).
#include "base/values/GradientData.h"

// Sets every number that is not finite (NaN or an infinity) to its field's
// default: smoothness 100, location 0, opacity 100. Such a number is no place
// on the gradient, and a NaN compares unequal to itself, so a gradient holding
// one would differ from its own copy. Finite values stay as they are.
void replaceNonFiniteNumbers(GradientData& gradient);
