#pragma once
// Small node types written only against the neutral interface, one per node
// kind, so that each node model can be shown to run catalogue code unchanged.
#include <vector>

#include "base/catalogue/NodeDescription.h"

// Pure "TestScaleInteger": inputs "value" (Integer, 3), "percent" (Integer,
// 200), "round" (Boolean, true); outputs "result" (Integer: value * percent /
// 100, rounded half away from zero or truncated) and "text" (its decimal
// text).
NodeDescription describeTestScaleIntegerNode();

// Command "TestTagCommand", checkable: inputs "mode" (List Keep | separator |
// Replace | Merge with values 10, 20, 30, default Replace), "label" (String
// "tag", checkable), "tint" (Color, opaque red). Executed with the flag set it
// reports 0 and does nothing; a ticked empty label reports 'Parm'; a fully
// transparent tint reports paramErr; otherwise the request id becomes
// mode * 10 + the dialog value, plus 1000 when the label is ticked, and it
// reports 0.
NodeDescription describeTestTagCommandNode();

// Variable operands "TestSumIntegers": Integer operands "op1", "op2", ...
// (captions "Op. 1:", ...; old names "operand1", "operand2"), at least two,
// output "result" = their sum, and "text" = the operands joined by "+".
NodeDescription describeTestSumIntegersNode();

// Command with results "TestDivideIntegers": inputs "dividend" (7) and
// "divisor" (2); executing keeps the quotient and remainder in a result
// object (outputs "quotient", "remainder") and reports 0; a divisor of 0
// reports 'BWer' and keeps the previous result.
NodeDescription describeTestDivideIntegersNode();

std::vector<NodeDescription> testNodeTypes();
