#pragma once

#include "model/values/NeutralJson.h"

#include <rapidjson/document.h>

// Converts between RapidJSON values (UTF-8, the default allocator) and the
// neutral JSON tree the value classes read and write.

// The parse flags of every reader of JSON text in shared and plug-in code:
// numbers read with full precision (the default parse can be one unit in the
// last place off, so a decimal the editor wrote would read back differently)
// and an iterative parser (deep nesting costs no stack).
constexpr unsigned kJsonParseFlags = rapidjson::kParseFullPrecisionFlag | rapidjson::kParseIterativeFlag;

// Parses text into the document with those flags; false on a parse error.
bool parseJsonText(rapidjson::Document& document, const char* text, std::size_t size);

// Arrays and objects nested deeper than kMaxNeutralJsonDepth are refused
// with a std::runtime_error, so that neither the conversion nor the tree's
// copy, comparison and destruction recurse without bound.
NeutralJson toNeutralJson(const rapidjson::Value& value);

// Writes the neutral tree into the target. When both are objects, every
// member of the source replaces the target's member of that name or is
// added after the target's members; otherwise the target becomes a copy.
void writeNeutralJson(const NeutralJson& source, rapidjson::Value& target,
                      rapidjson::Value::AllocatorType& allocator);
