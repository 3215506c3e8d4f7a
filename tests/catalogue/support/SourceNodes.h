#pragma once
// A pure node type that hands on one constant, to link other nodes' inputs to
// an upstream output in tests; it counts how often it was read.
#include "base/catalogue/NodeDescription.h"

// "TestSource": input 0 of the value's type holds the value, output 0 yields
// it. *reads, when given, is raised on every read of the output.
NodeDescription describeTestSourceNode(const NodeValue& value, int* reads = nullptr);
