#pragma once
// The node types of the catalogue folder "Math", one registration list per
// family source file. The registry files every one of them under
// kMathCategory and builds its prototype from the description.
#include <vector>

#include "catalogue/core/NodeDescription.h"

inline constexpr char kMathCategory[] = "Math";

// Add, Subtract, Multiply, Divide, Modulo, Min and Max, decimal and integer
// (VariadicArithmetic.cpp).
std::vector<NodeDescription> variadicArithmeticNodeTypes();
// Abs, Sign, Fraction Part, Integer Part, Random (SingleValueMath.cpp).
std::vector<NodeDescription> singleValueMathNodeTypes();
// Sin .. Arccot, Arctan2, the angle conversions (Trigonometry.cpp).
std::vector<NodeDescription> trigonometricNodeTypes();
// Exp, Ln, Log, Pow, Sqrt (ExponentialMath.cpp).
std::vector<NodeDescription> exponentialNodeTypes();
// Easing (Easing.cpp).
std::vector<NodeDescription> easingNodeTypes();
// Clamp, In Range, Lerp, Map Range, Normalize, Select, Snap (MathRange.cpp).
std::vector<NodeDescription> mathRangeNodeTypes();

// Every family above, in this order.
std::vector<NodeDescription> mathNodeTypes();
