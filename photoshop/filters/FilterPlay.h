#pragma once
// What every filter builder shares: the filter's settings go into one
// descriptor in the order of the filter's keys, and the filter's event plays
// with the filter's dialog when the node's dialog flag is non-zero, silently
// otherwise. Every failure reaches the node exactly once: a failing put or
// conversion with its error, any exception (no host in the editor, a
// descriptor that cannot be made) as kErrBWer, and nothing is played after
// it. Values go to the image editor as the caller gives them; only list
// positions become enumeration values, each through a table with a fallback.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>

#include "base/catalogue/InputDeclaration.h"
#include "photoshop/core/DescriptorWriter.h"

// A four-character code as the image editor spells it: "Rds "_code.
constexpr DescriptorTypeID operator""_code(const char* text, std::size_t size)
{
    return size == 4 ? (static_cast<DescriptorTypeID>(static_cast<unsigned char>(text[0])) << 24) |
                           (static_cast<DescriptorTypeID>(static_cast<unsigned char>(text[1])) << 16) |
                           (static_cast<DescriptorTypeID>(static_cast<unsigned char>(text[2])) << 8) |
                           static_cast<DescriptorTypeID>(static_cast<unsigned char>(text[3]))
                     : throw std::logic_error("a four-character code has four characters");
}

// The key of a filter's field its builder writes by hand (a unit float, an
// enumeration, a nested object, a key put twice): a flat put has none.
constexpr DescriptorTypeID kWrittenByHand = 0;

// The enumeration value of a list position: values[position] for a position
// in the table, otherwise (negative or past its end) fallback.
DescriptorKey enumerationAt(std::int32_t position, std::initializer_list<DescriptorKey> values,
                            DescriptorKey fallback);

// Plays event (a code or a text id, converted after the settings) with the
// descriptor write fills, under the filters' convention above.
OSErr PlayFilter(DescriptorKey event, int dialog, NodeInterface* node,
                 const std::function<void(DescriptorWriter&)>& write);

// A filter whose one setting is its radius in pixels under 'Rds ' (Box and
// Gaussian Blur, Median).
OSErr PlayPixelRadius(DescriptorKey event, int dialog, double radius, NodeInterface* node);

// A filter's percentage 0 to 100 in whole steps, value its default.
DecimalInput percentInput(int index, const char* caption, const char* key, double value);
