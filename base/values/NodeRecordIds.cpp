/*
 * Decides whether a written id lies outside the 32-bit ids and words the warnings for node records
 * left out. The exact integer is preferred over the double, which cannot hold each 64-bit value.
 */
#include "base/values/NodeRecordIds.h"

#include <charconv>
#include <cmath>

namespace noderecords {

std::string recordIdWarning(std::uint32_t id, const std::string& typeName)
{
    return kLeftOutNodeWarning + typeName + ": its id " + std::to_string(id) +
           (id == kNoNodeId ? " means no node" : " is taken by an earlier node");
}

namespace {

// The whole number a double holds within 64 bits, where it holds one.
std::optional<std::int64_t> wholeOf(double number)
{
    // The upper bound is exclusive because 2^63 is a double but no int64; casting it would be
    // undefined.
    if (!std::isfinite(number) || std::floor(number) != number || number < -9223372036854775808.0 ||
        number >= 9223372036854775808.0)
        return std::nullopt;
    return static_cast<std::int64_t>(number);
}

bool whole(const WrittenId& id)
{
    return id.exact || (std::isfinite(id.number) && std::floor(id.number) == id.number);
}

bool negative(const WrittenId& id)
{
    return id.exact ? *id.exact < 0 : id.number < 0;
}

} // namespace

bool WrittenId::outside() const
{
    if (!whole(*this))
        return false;
    const std::optional<std::int64_t> value = exact ? exact : wholeOf(number);
    // A whole number too big for 64 bits, such as 1e300, has no value here and is outside.
    // 4294967295 is not: it gets the "no node" warning of recordIdWarning instead.
    return !value || *value < 0 || *value > std::int64_t(kNoNodeId);
}

std::string WrittenId::text() const
{
    // A whole number within 64 bits reads alike from either form.
    if (const std::optional<std::int64_t> value = exact ? exact : wholeOf(number))
        return std::to_string(*value);
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // which fits in 32 characters.
    char digits[32] = {};
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, number);
    return std::string(digits, written.ptr);
}

std::string outsideIdWarning(const WrittenId& id, const std::string& typeName)
{
    // Expects an id for which outside() is true; another non-negative one would be called too
    // large.
    return kLeftOutNodeWarning + typeName + ": its id " + id.text() +
           (negative(id) ? " is below the smallest id, 0"
                         : " is past the largest id, " + std::to_string(kLargestNodeId));
}

} // namespace noderecords
