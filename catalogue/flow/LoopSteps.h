#pragma once
// The counting of the For Loop: an inclusive range of signed 32-bit values,
// walked up or down one at a time.
#include <cstdint>

// +1 when the range runs up (or holds one value), -1 when last < first.
std::int32_t forLoopStep(std::int32_t first, std::int32_t last);

// Moves index one step towards last. False, with index unchanged, when index
// already is last (or lies beyond it in the direction of step): the loop has
// made its final pass. Comparing before stepping keeps the counter inside
// the 32-bit range, so a range that ends at 2147483647 or -2147483648 ends
// instead of wrapping round.
bool advanceLoopIndex(std::int32_t& index, std::int32_t last, std::int32_t step);
