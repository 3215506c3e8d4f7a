/*
 * Calls the six family functions in turn and moves their descriptions into one list, which
 * therefore keeps the order of the loop's initializer.
 */
#include "catalogue/values/math/MathNodeTypes.h"

std::vector<NodeDescription> mathNodeTypes()
{
    std::vector<NodeDescription> all;
    for (auto family : {variadicArithmeticNodeTypes, singleValueMathNodeTypes, trigonometricNodeTypes,
                        exponentialNodeTypes, easingNodeTypes, mathRangeNodeTypes}) {
        for (NodeDescription& description : family()) {
            all.push_back(std::move(description));
        }
    }
    return all;
}
