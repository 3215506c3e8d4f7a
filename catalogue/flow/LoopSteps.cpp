/*
 * Picks the direction of an inclusive range and steps a counter through it: 3 to 1 visits 3, 2, 1.
 */
#include "catalogue/flow/LoopSteps.h"

std::int32_t forLoopStep(std::int32_t first, std::int32_t last)
{
    return last < first ? -1 : 1;
}

bool advanceLoopIndex(std::int32_t& index, std::int32_t last, std::int32_t step)
{
    if (step > 0) {
        if (index >= last)
            return false;
        ++index;
        return true;
    }
    if (index <= last)
        return false;
    --index;
    return true;
}
