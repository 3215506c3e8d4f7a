#include "plugin/model/PluginValueForms.h"

#include <iostream>

#include "base/values/ActionSelector.h"
#include "base/values/Color.h"
#include "base/values/GradientData.h"
#include "base/values/GuardedCall.h"
#include "base/values/NeutralJson.h"
#include "base/values/RapidJsonBridge.h"

namespace plugin {

namespace {

constexpr char kNotAnObject[] = "Error: value is not an object.";

template<class Value> bool serializeThrough(const Value& source, rapidjson::Value& value, JsonAllocator& allocator)
{
    NeutralJson neutral = NeutralJson::makeObject();
    source.serialize(neutral);
    if (!value.IsObject())
        value.SetObject();
    writeNeutralJson(neutral, value, allocator);
    return true;
}

template<class Value> bool deserializeThrough(const rapidjson::Value& value, Value& target)
{
    if (!value.IsObject()) {
        std::cerr << kNotAnObject << std::endl;
        return false;
    }
    return target.deserialize(toNeutralJson(value));
}

} // namespace

bool serializeValue(const Color& color, rapidjson::Value& value, JsonAllocator& allocator)
{
    return guardedCall("Color::serialize", [&] { return serializeThrough(color, value, allocator); });
}

bool serializeValue(const GradientData& gradient, rapidjson::Value& value, JsonAllocator& allocator)
{
    return guardedCall("GradientData::serialize", [&] { return serializeThrough(gradient, value, allocator); });
}

bool serializeValue(const ActionSelector& action, rapidjson::Value& value, JsonAllocator& allocator)
{
    return guardedCall("ActionSelector::serialize", [&] { return serializeThrough(action, value, allocator); });
}

bool deserializeValue(const rapidjson::Value& value, Color& color)
{
    return guardedCall("Color::deserialize", [&] { return deserializeThrough(value, color); });
}

bool deserializeValue(const rapidjson::Value& value, GradientData& gradient)
{
    return guardedCall("GradientData::deserialize", [&] { return deserializeThrough(value, gradient); });
}

bool deserializeValue(const rapidjson::Value& value, ActionSelector& action)
{
    return guardedCall("ActionSelector::deserialize", [&] { return deserializeThrough(value, action); });
}

bool saveValueToBinData(const Color& color, ByteVector& out)
{
    return color.saveToBinData(out);
}

bool saveValueToBinData(const GradientData& gradient, ByteVector& out)
{
    return gradient.saveToBinData(out);
}

bool saveValueToBinData(const ActionSelector& action, ByteVector& out)
{
    return guardedCall("ActionSelector::saveToBinData", [&] {
        action.saveToBinData(out);
        return true;
    });
}

bool loadValueFromBinData(ByteArrayReader& reader, Color& color)
{
    return reader.withLittleEndianReader([&](LittleEndianReader& in) { return color.loadFromBinData(in); });
}

bool loadValueFromBinData(ByteArrayReader& reader, GradientData& gradient)
{
    return reader.withLittleEndianReader([&](LittleEndianReader& in) { return gradient.loadFromBinData(in); });
}

bool loadValueFromBinData(ByteArrayReader& reader, ActionSelector& action)
{
    return guardedCall("ActionSelector::loadFromBinData", [&] {
        return reader.withLittleEndianReader([&](LittleEndianReader& in) {
            action.loadFromBinData(in);
            return true;
        });
    });
}

Color zeroColor()
{
    return Color(0, 0, 0);
}

GradientData zeroGradient()
{
    return GradientData::makeDefault();
}

} // namespace plugin
