#pragma once
// The plug-in's end of a value record, as both programs store port values: in
// JSON an object {"type": <value type id>, "value": <the value's JSON form>},
// in binary the int32 type id followed by the value's binary form. Written
// over the shared value classes (Color, GradientData, ActionSelector) with
// RapidJSON, so the plug-in's node model and the cross-side tests use the
// same code.
#include <cstdint>
#include <vector>

#include <rapidjson/document.h>

#include "catalogue/core/TypeIds.h"
#include "model/values/LittleEndianWriter.h"
#include "model/values/NeutralJson.h"
#include "model/values/RapidJsonBridge.h"

template<typename Value> rapidjson::Document valueRecordJson(NeutralValueType type, const Value& value)
{
    rapidjson::Document record;
    record.SetObject();
    record.AddMember("type", static_cast<std::int32_t>(type), record.GetAllocator());
    NeutralJson neutral = NeutralJson::makeObject();
    value.serialize(neutral);
    rapidjson::Value written;
    writeNeutralJson(neutral, written, record.GetAllocator());
    record.AddMember("value", written, record.GetAllocator());
    return record;
}

// False unless the record is an object whose "value" is an object; the value
// is then read by its class (which keeps what it cannot read).
template<typename Value> bool readValueRecordJson(const rapidjson::Value& record, Value& value)
{
    if (!record.IsObject()) {
        return false;
    }
    const auto member = record.FindMember("value");
    if (member == record.MemberEnd() || !member->value.IsObject()) {
        return false;
    }
    value.deserialize(toNeutralJson(member->value));
    return true;
}

template<typename Value> std::vector<std::uint8_t> valueRecordBytes(NeutralValueType type, const Value& value)
{
    std::vector<std::uint8_t> bytes;
    LittleEndianWriter(bytes).writeInt32(static_cast<std::int32_t>(type));
    value.saveToBinData(bytes);
    return bytes;
}
