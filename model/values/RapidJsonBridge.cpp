#include "model/values/RapidJsonBridge.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

// depth: the number of arrays and objects around the value.
NeutralJson convert(const rapidjson::Value& value, int depth)
{
    if ((value.IsArray() || value.IsObject()) && depth >= kMaxNeutralJsonDepth) {
        throw std::runtime_error("JSON nested deeper than " + std::to_string(kMaxNeutralJsonDepth) +
                                 " levels");
    }
    switch (value.GetType()) {
    case rapidjson::kNullType:
        return NeutralJson();
    case rapidjson::kFalseType:
    case rapidjson::kTrueType:
        return NeutralJson::makeBool(value.GetBool());
    case rapidjson::kNumberType:
        if (value.IsInt64()) {
            return NeutralJson::makeInteger(value.GetInt64());
        }
        if (value.IsUint64()) {
            // Beyond int64: keep the magnitude; no reader takes it as an integer.
            return NeutralJson::makeNumber(static_cast<double>(value.GetUint64()));
        }
        return NeutralJson::makeNumber(value.GetDouble());
    case rapidjson::kStringType:
        return NeutralJson::makeString(std::string(value.GetString(), value.GetStringLength()));
    case rapidjson::kArrayType: {
        NeutralJson array = NeutralJson::makeArray();
        for (const rapidjson::Value& element : value.GetArray()) {
            array.append(convert(element, depth + 1));
        }
        return array;
    }
    case rapidjson::kObjectType: {
        NeutralJson object = NeutralJson::makeObject();
        for (const auto& member : value.GetObject()) {
            object.set(std::string(member.name.GetString(), member.name.GetStringLength()),
                       convert(member.value, depth + 1));
        }
        return object;
    }
    }
    return NeutralJson();
}

} // namespace

bool parseJsonText(rapidjson::Document& document, const char* text, std::size_t size)
{
    document.Parse<kJsonParseFlags>(text, size);
    return !document.HasParseError();
}

NeutralJson toNeutralJson(const rapidjson::Value& value)
{
    return convert(value, 0);
}

namespace {

rapidjson::Value makeRapidJson(const NeutralJson& source, rapidjson::Value::AllocatorType& allocator)
{
    rapidjson::Value value;
    switch (source.kind()) {
    case NeutralJson::Kind::Null:
        break;
    case NeutralJson::Kind::Bool:
        value.SetBool(source.toBool());
        break;
    case NeutralJson::Kind::Number:
        if (source.isIntegral() && source.toNumber() >= -9.2e18 && source.toNumber() <= 9.2e18) {
            value.SetInt64(static_cast<int64_t>(source.toNumber()));
        } else {
            value.SetDouble(source.toNumber());
        }
        break;
    case NeutralJson::Kind::String:
        value.SetString(source.toString().data(), static_cast<rapidjson::SizeType>(source.toString().size()),
                        allocator);
        break;
    case NeutralJson::Kind::Array:
        value.SetArray();
        for (std::size_t i = 0; i < source.size(); ++i) {
            value.PushBack(makeRapidJson(source.at(i), allocator), allocator);
        }
        break;
    case NeutralJson::Kind::Object:
        value.SetObject();
        for (std::size_t i = 0; i < source.size(); ++i) {
            const std::string& key = source.keys()[i];
            rapidjson::Value name(key.data(), static_cast<rapidjson::SizeType>(key.size()), allocator);
            value.AddMember(name, makeRapidJson(source.at(i), allocator), allocator);
        }
        break;
    }
    return value;
}

} // namespace

void writeNeutralJson(const NeutralJson& source, rapidjson::Value& target,
                      rapidjson::Value::AllocatorType& allocator)
{
    if (!source.isObject() || !target.IsObject()) {
        target = makeRapidJson(source, allocator);
        return;
    }
    for (std::size_t i = 0; i < source.size(); ++i) {
        const std::string& key = source.keys()[i];
        rapidjson::Value name(key.data(), static_cast<rapidjson::SizeType>(key.size()), allocator);
        const auto existing = target.FindMember(name);
        if (existing != target.MemberEnd()) {
            existing->value = makeRapidJson(source.at(i), allocator);
        } else {
            target.AddMember(name, makeRapidJson(source.at(i), allocator), allocator);
        }
    }
}
