#pragma once
// JSON text as the plug-in reads it: parsed with the shared flags and turned
// into the neutral tree. False for text that is no JSON or nests too deeply.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "base/values/RapidJsonBridge.h"

inline bool neutralJsonOf(const std::uint8_t* data, std::size_t size, NeutralJson& out)
{
    rapidjson::Document document;
    if (!parseJsonText(document, reinterpret_cast<const char*>(data), size))
        return false;
    try {
        out = toNeutralJson(document);
    } catch (const std::runtime_error&) {
        return false;
    }
    return true;
}

// The JSON text of a neutral tree, as the writers produce it.
std::string jsonTextOf(const NeutralJson& value);
