#pragma once
// The node types of the catalogue folder "Math", one registration list per
// family source file, and each node type's factory (a factory's name is not
// always its node id: Instantiate_MathIntNode describes "IntegerPart"). The
// registries file every one of them under its catalogue entry and build their
// prototypes from the descriptions.
// Each family's block is the inline namespace its source file lies in, so
// that the families' file-local names stay apart in a unity build.
#include <vector>

#include "base/catalogue/NodeDescription.h"

inline constexpr char kMathCategory[] = "Math";

// Add, Subtract, Multiply, Divide, Modulo, Min and Max, decimal and integer
// (VariadicArithmetic.cpp).
inline namespace variadicArithmeticFamily {
std::vector<NodeDescription> variadicArithmeticNodeTypes();
NodeDescription Instantiate_MathAddDecimalNode();
NodeDescription Instantiate_MathAddIntegerNode();
NodeDescription Instantiate_MathSubtractDecimalNode();
NodeDescription Instantiate_MathSubtractIntegerNode();
NodeDescription Instantiate_MathMultiplyDecimalNode();
NodeDescription Instantiate_MathMultiplyIntegerNode();
NodeDescription Instantiate_MathDivideDecimalNode();
NodeDescription Instantiate_MathDivideIntegerNode();
NodeDescription Instantiate_MathMaxDecimalNode();
NodeDescription Instantiate_MathMaxIntegerNode();
NodeDescription Instantiate_MathMinDecimalNode();
NodeDescription Instantiate_MathMinIntegerNode();
NodeDescription Instantiate_MathModDecimalNode();
NodeDescription Instantiate_MathModIntegerNode();
} // namespace variadicArithmeticFamily

// Abs, Sign, Fraction Part, Integer Part, Random (SingleValueMath.cpp).
inline namespace singleValueMathFamily {
std::vector<NodeDescription> singleValueMathNodeTypes();
NodeDescription Instantiate_MathAbsDecimalNode();
NodeDescription Instantiate_MathAbsIntegerNode();
NodeDescription Instantiate_MathSignDecimalNode();
NodeDescription Instantiate_MathSignIntegerNode();
NodeDescription Instantiate_MathFractionNode();
NodeDescription Instantiate_MathIntNode();
NodeDescription Instantiate_MathRandomDecimalNode();
NodeDescription Instantiate_MathRandomIntegerNode();
} // namespace singleValueMathFamily

// Sin .. Arccot, Arctan2, the angle conversions (Trigonometry.cpp).
inline namespace trigonometryFamily {
std::vector<NodeDescription> trigonometricNodeTypes();
NodeDescription Instantiate_MathArccosNode();
NodeDescription Instantiate_MathArccotanNode();
NodeDescription Instantiate_MathArcsinNode();
NodeDescription Instantiate_MathArctan2Node();
NodeDescription Instantiate_MathArctanNode();
NodeDescription Instantiate_MathCosNode();
NodeDescription Instantiate_MathCotanNode();
NodeDescription Instantiate_MathDegreesToRadiansNode();
NodeDescription Instantiate_MathRadiansToDegreesNode();
NodeDescription Instantiate_MathSinNode();
NodeDescription Instantiate_MathTanNode();
} // namespace trigonometryFamily

// Exp, Ln, Log, Pow, Sqrt (ExponentialMath.cpp).
inline namespace exponentialMathFamily {
std::vector<NodeDescription> exponentialNodeTypes();
NodeDescription Instantiate_MathExpNode();
NodeDescription Instantiate_MathLnNode();
NodeDescription Instantiate_MathLogNode();
NodeDescription Instantiate_MathPowNode();
NodeDescription Instantiate_MathSqrtNode();
} // namespace exponentialMathFamily

// Easing (Easing.cpp).
inline namespace easingFamily {
std::vector<NodeDescription> easingNodeTypes();
NodeDescription Instantiate_EasingNode();
} // namespace easingFamily

// Clamp, In Range, Lerp, Map Range, Normalize, Select, Snap (MathRange.cpp).
inline namespace mathRangeFamily {
std::vector<NodeDescription> mathRangeNodeTypes();
NodeDescription Instantiate_MathClampDecimalNode();
NodeDescription Instantiate_MathClampIntegerNode();
NodeDescription Instantiate_MathInRangeDecimalNode();
NodeDescription Instantiate_MathInRangeIntegerNode();
NodeDescription Instantiate_MathLerpNode();
NodeDescription Instantiate_MathMapRangeNode();
NodeDescription Instantiate_MathNormalizeToRangeNode();
NodeDescription Instantiate_MathSelectDecimalNode();
NodeDescription Instantiate_MathSelectIntegerNode();
NodeDescription Instantiate_MathSnapToGridNode();
} // namespace mathRangeFamily

// Every family above, in this order.
std::vector<NodeDescription> mathNodeTypes();
