#pragma once

#include "base/values/NeutralJson.h"

#include <rapidjson/document.h>
#include <rapidjson/error/error.h>

// Converts between RapidJSON values (UTF-8, the default allocator) and the
// neutral JSON tree the value classes read and write.

// The one JSON parse of every reader of JSON text in shared and plug-in code
// (the plug-in's files and requests, the host fixture), strict as RapidJSON's
// default parse (no comments, no NaN, nothing after the root value: a zero
// byte after it is refused at its offset as anything else there), and
// besides:
// - nesting costs a small bounded stack whatever the depth (documents that
//   nest deeper than a few dozen levels are parsed iteratively), and arrays
//   and objects nested deeper than kMaxNeutralJsonDepth are refused;
// - strings that are not well-formed UTF-8 (raw bytes or a \u escape of a
//   lone surrogate) are refused, so every program reads the same text;
// - numbers with a fraction or an exponent are read exactly (correctly
//   rounded, not one unit in the last place off as the default parse can
//   be, so a decimal the editor wrote reads back the same), once the token
//   passed a guard: a significand of zeros only is 0 (or -0) whatever its
//   exponent, and a number beyond the double range (too large, or too small
//   to be anything but 0) is refused; every double read is finite.
//   Integers read as the default parse reads them (int64 or uint64, beyond
//   that as doubles);
// - an object that names a member twice is refused
//   (kParseErrorMemberNamedTwice, at the repeated name's opening quote):
//   one reader would take the first member of the name and another the last;
// - a control character (below U+0020: a TAB, a CR, a line feed, a NUL)
//   standing raw inside a string or a name is refused as one
//   (kParseErrorControlCharacterInString, at the character), where the reader
//   calls it an invalid escape: JSON holds them only as escapes.
// An empty result is success; a refused input gives the error code and the
// offset where it was found.
rapidjson::ParseResult parseJsonText(rapidjson::Document& document, const char* text, std::size_t size);

// The code of a text refused for naming a member of an object twice; RapidJSON
// has none of its own (its codes end at kParseErrorUnspecificSyntaxError).
constexpr rapidjson::ParseErrorCode kParseErrorMemberNamedTwice =
    static_cast<rapidjson::ParseErrorCode>(rapidjson::kParseErrorUnspecificSyntaxError + 1);
// The code of a text refused for a raw control character inside a string.
constexpr rapidjson::ParseErrorCode kParseErrorControlCharacterInString =
    static_cast<rapidjson::ParseErrorCode>(rapidjson::kParseErrorUnspecificSyntaxError + 2);

// Arrays and objects nested deeper than kMaxNeutralJsonDepth are refused
// with a std::runtime_error, so that neither the conversion nor the tree's
// copy, comparison and destruction recurse without bound.
NeutralJson toNeutralJson(const rapidjson::Value& value);

// Writes the neutral tree into the target. When both are objects, every
// member of the source replaces the target's member of that name or is
// added after the target's members; otherwise the target becomes a copy.
void writeNeutralJson(const NeutralJson& source, rapidjson::Value& target,
                      rapidjson::Value::AllocatorType& allocator);
