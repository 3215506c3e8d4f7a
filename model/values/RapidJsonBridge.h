#pragma once

#include "model/values/NeutralJson.h"

#include <rapidjson/document.h>

// Converts between RapidJSON values (UTF-8, the default allocator) and the
// neutral JSON tree the value classes read and write.

NeutralJson toNeutralJson(const rapidjson::Value& value);

// Writes the neutral tree into the target. When both are objects, every
// member of the source replaces the target's member of that name or is
// added after the target's members; otherwise the target becomes a copy.
void writeNeutralJson(const NeutralJson& source, rapidjson::Value& target,
                      rapidjson::Value::AllocatorType& allocator);
