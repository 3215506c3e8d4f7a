#pragma once
// 32-bit two's complement arithmetic as the value nodes define it: sums,
// differences, products and negation wrap, and the two quotients that do not
// fit (INT32_MIN / -1 and INT32_MIN % -1) have fixed results instead of
// trapping. Computed in unsigned arithmetic, so no input is undefined.
//
// An index or offset moved by a step (a 1-based number made 0-based, a range
// end widened by one) is held to the int32 range instead: at either end it
// stays there, so a number beyond every list never wraps round to one that
// names an element.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace int32 {
inline std::int32_t fromBits(std::uint32_t bits)
{
    // Well defined from C++20 on and what every supported compiler does
    // before: the bits read as two's complement.
    return static_cast<std::int32_t>(bits);
}

inline std::int32_t add(std::int32_t a, std::int32_t b)
{
    return fromBits(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

inline std::int32_t subtract(std::int32_t a, std::int32_t b)
{
    return fromBits(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

inline std::int32_t multiply(std::int32_t a, std::int32_t b)
{
    return fromBits(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

inline std::int32_t negate(std::int32_t a)
{
    return fromBits(0u - static_cast<std::uint32_t>(a));
}

// a / b truncated toward zero; b must not be 0. INT32_MIN / -1 wraps to
// INT32_MIN.
inline std::int32_t divide(std::int32_t a, std::int32_t b)
{
    return b == -1 ? negate(a) : a / b;
}

// The remainder of the truncating division, with the sign of a; b must not
// be 0. INT32_MIN % -1 is 0.
inline std::int32_t remainder(std::int32_t a, std::int32_t b)
{
    return b == -1 ? 0 : a % b;
}
// a + b and a - b, held to the int32 range.
inline std::int32_t addHeld(std::int32_t a, std::int32_t b)
{
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                             std::numeric_limits<std::int32_t>::max()));
}

inline std::int32_t subtractHeld(std::int32_t a, std::int32_t b)
{
    const std::int64_t difference = static_cast<std::int64_t>(a) - b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        difference, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}
} // namespace int32
