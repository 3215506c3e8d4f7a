#include "plugin/model/PortValueTraits.h"

#include <algorithm>
#include <cstdint>

#include "base/catalogue/ParameterSettingsKeys.h"

#include "plugin/files/bytes/ByteWriter.h"
#include "plugin/files/bytes/Utf16Text.h"
#include "plugin/model/JsonMembers.h"
#include "plugin/model/PluginValueForms.h"

namespace plugin {

namespace {

// A List record's own default value, which the plug-in reads before the
// default item of "list_items".
constexpr char kListDefaultValue[] = "def_value";

void putMember(rapidjson::Value& object, const char* name, rapidjson::Value value, JsonAllocator& allocator)
{
    object.AddMember(rapidjson::Value(name, allocator), value, allocator);
}

// The String default's member per file type; null for a file type that
// carries none the plug-in reads (FontList and others).
const char* stringDefaultKey(std::int32_t fileType)
{
    switch (fileType) {
    case fileTypeOf(NeutralParameterType::String):
        return settingsKey::StringDefault;
    case fileTypeOf(NeutralParameterType::FileName):
        return settingsKey::FileNameDefault;
    case fileTypeOf(NeutralParameterType::Path):
        return settingsKey::PathDefault;
    default:
        return nullptr;
    }
}

// A List record's default: kListDefaultValue when present (no fallback), else the
// settingsKey::ListIntValue of the first object of settingsKey::ListItems marked "default" true with an
// integer value.
bool loadListDefault(const rapidjson::Value& record, std::int32_t& value)
{
    if (const rapidjson::Value* explicitValue = jsonMember(record, kListDefaultValue)) {
        if (!explicitValue->IsInt())
            return false;
        value = explicitValue->GetInt();
        return true;
    }
    const rapidjson::Value* items = jsonMember(record, settingsKey::ListItems);
    if (!items || !items->IsArray())
        return false;
    for (const rapidjson::Value& item : items->GetArray()) {
        const rapidjson::Value* isDefault = jsonMember(item, settingsKey::ListDefault);
        const rapidjson::Value* itemValue = jsonMember(item, settingsKey::ListIntValue);
        if (isDefault && isDefault->IsBool() && isDefault->GetBool() && itemValue && itemValue->IsInt()) {
            value = itemValue->GetInt();
            return true;
        }
    }
    return false;
}

} // namespace

// ---- Boolean ----

bool BooleanPortTraits::loadDefaultJson(std::int32_t, const rapidjson::Value& record, Default& value)
{
    const rapidjson::Value* json = jsonMember(record, settingsKey::BooleanDefault);
    if (!json || !json->IsBool())
        return false;
    value = json->GetBool();
    return true;
}

bool BooleanPortTraits::saveDefaultJson(std::int32_t, rapidjson::Value& record, JsonAllocator& allocator,
                                        const Default& value)
{
    putMember(record, settingsKey::BooleanDefault, rapidjson::Value(value), allocator);
    return true;
}

bool BooleanPortTraits::loadDefaultBin(std::int32_t, ByteArrayReader& reader, Default& value)
{
    // The settings record's flag byte is read like an arithmetic value.
    value = reader.read<std::uint8_t>() != 0;
    return true;
}

bool BooleanPortTraits::saveDefaultBin(std::int32_t, ByteVector& out, const Default& value)
{
    writeBinaryBool(out, value);
    return true;
}

bool BooleanPortTraits::readJsonValue(const rapidjson::Value& json, Value& value)
{
    if (!json.IsBool())
        return false;
    value = json.GetBool();
    return true;
}

void BooleanPortTraits::writeJsonValue(const Value& value, rapidjson::Value& json, JsonAllocator&)
{
    json.SetBool(value);
}

bool BooleanPortTraits::readBinValue(ByteArrayReader& reader, Value& value)
{
    reader.readBool(value);
    return true;
}

bool BooleanPortTraits::writeBinValue(ByteVector& out, const Value& value)
{
    writeBinaryBool(out, value);
    return true;
}

// ---- Integer ----

bool IntegerPortTraits::loadDefaultJson(std::int32_t fileType, const rapidjson::Value& record, Default& value)
{
    if (fileType == fileTypeOf(NeutralParameterType::List))
        return loadListDefault(record, value);
    if (fileType != fileTypeOf(NeutralParameterType::Integer))
        return false;
    const rapidjson::Value* json = jsonMember(record, settingsKey::IntegerDefault);
    if (!json || !json->IsInt())
        return false;
    value = json->GetInt();
    return true;
}

bool IntegerPortTraits::saveDefaultJson(std::int32_t fileType, rapidjson::Value& record,
                                        JsonAllocator& allocator, const Default& value)
{
    if (fileType == fileTypeOf(NeutralParameterType::Integer)) {
        putMember(record, settingsKey::IntegerDefault, rapidjson::Value(value), allocator);
        return true;
    }
    if (fileType == fileTypeOf(NeutralParameterType::List)) {
        putMember(record, kListDefaultValue, rapidjson::Value(value), allocator);
        return true;
    }
    return false;
}

bool IntegerPortTraits::loadDefaultBin(std::int32_t fileType, ByteArrayReader& reader, Default& value)
{
    if (fileType == fileTypeOf(NeutralParameterType::Integer)) {
        value = reader.read<std::int32_t>();
        return true;
    }
    if (fileType == fileTypeOf(NeutralParameterType::List)) {
        // The editor's List part: uint16 item count, then the int32 value of
        // the default item (-1 when there is none), then the items.
        reader.read<std::uint16_t>();
        value = reader.read<std::int32_t>();
        return true;
    }
    return false;
}

bool IntegerPortTraits::saveDefaultBin(std::int32_t fileType, ByteVector& out, const Default& value)
{
    if (fileType != fileTypeOf(NeutralParameterType::Integer))
        return false;
    writeBinaryInt32(out, value);
    return true;
}

bool IntegerPortTraits::readJsonValue(const rapidjson::Value& json, Value& value)
{
    if (!json.IsInt())
        return false;
    value = json.GetInt();
    return true;
}

void IntegerPortTraits::writeJsonValue(const Value& value, rapidjson::Value& json, JsonAllocator&)
{
    json.SetInt(value);
}

bool IntegerPortTraits::readBinValue(ByteArrayReader& reader, Value& value)
{
    value = reader.read<std::int32_t>();
    return true;
}

bool IntegerPortTraits::writeBinValue(ByteVector& out, const Value& value)
{
    writeBinaryInt32(out, value);
    return true;
}

// ---- Decimal ----

bool DecimalPortTraits::loadDefaultJson(std::int32_t, const rapidjson::Value& record, Default& value)
{
    // Only a number written with a fraction or an exponent is taken.
    const rapidjson::Value* json = jsonMember(record, settingsKey::DecimalDefault);
    if (!json || !json->IsDouble())
        return false;
    value = json->GetDouble();
    return true;
}

bool DecimalPortTraits::saveDefaultJson(std::int32_t, rapidjson::Value& record, JsonAllocator& allocator,
                                        const Default& value)
{
    putMember(record, settingsKey::DecimalDefault, rapidjson::Value(value), allocator);
    return true;
}

bool DecimalPortTraits::loadDefaultBin(std::int32_t, ByteArrayReader& reader, Default& value)
{
    value = reader.read<double>();
    return true;
}

bool DecimalPortTraits::saveDefaultBin(std::int32_t, ByteVector& out, const Default& value)
{
    writeBinaryDouble(out, value);
    return true;
}

bool DecimalPortTraits::readJsonValue(const rapidjson::Value& json, Value& value)
{
    if (!json.IsNumber())
        return false;
    value = json.GetDouble();
    return true;
}

void DecimalPortTraits::writeJsonValue(const Value& value, rapidjson::Value& json, JsonAllocator&)
{
    json.SetDouble(value);
}

bool DecimalPortTraits::readBinValue(ByteArrayReader& reader, Value& value)
{
    value = reader.read<double>();
    return true;
}

bool DecimalPortTraits::writeBinValue(ByteVector& out, const Value& value)
{
    writeBinaryDouble(out, value);
    return true;
}

// ---- String ----

bool StringPortTraits::loadDefaultJson(std::int32_t fileType, const rapidjson::Value& record, Default& value)
{
    const char* key = stringDefaultKey(fileType);
    const rapidjson::Value* json = key ? jsonMember(record, key) : nullptr;
    if (!json || !json->IsString())
        return false;
    value.assign(json->GetString(), json->GetStringLength());
    return true;
}

bool StringPortTraits::saveDefaultJson(std::int32_t fileType, rapidjson::Value& record,
                                       JsonAllocator& allocator, const Default& value)
{
    const char* key = stringDefaultKey(fileType);
    if (!key)
        return false;
    putMember(record, key,
              rapidjson::Value(value.c_str(), static_cast<rapidjson::SizeType>(value.size()), allocator),
              allocator);
    return true;
}

bool StringPortTraits::loadDefaultBin(std::int32_t fileType, ByteArrayReader& reader, Default& value)
{
    if (!stringDefaultKey(fileType))
        return false;
    reader >> value;
    return true;
}

bool StringPortTraits::saveDefaultBin(std::int32_t fileType, ByteVector& out, const Default& value)
{
    if (!stringDefaultKey(fileType))
        return false;
    writeBinaryString(out, value);
    return true;
}

bool StringPortTraits::readJsonValue(const rapidjson::Value& json, Value& value)
{
    if (!json.IsString())
        return false;
    value = toUtf16(std::string(json.GetString(), json.GetStringLength()));
    return true;
}

void StringPortTraits::writeJsonValue(const Value& value, rapidjson::Value& json, JsonAllocator& allocator)
{
    const std::string text = toUtf8(value);
    json.SetString(text.c_str(), static_cast<rapidjson::SizeType>(text.size()), allocator);
}

bool StringPortTraits::readBinValue(ByteArrayReader& reader, Value& value)
{
    std::string text;
    reader >> text;
    value = toUtf16(text);
    return true;
}

bool StringPortTraits::writeBinValue(ByteVector& out, const Value& value)
{
    writeBinaryString(out, toUtf8(value));
    return true;
}

// ---- Color, Gradient, Action ----

template<class ValueClass, class Derived>
bool SharedValuePortTraits<ValueClass, Derived>::loadDefaultJson(std::int32_t, const rapidjson::Value& record,
                                                                 Default& value)
{
    const rapidjson::Value* json = jsonMember(record, Derived::defaultKey);
    if (!json || !json->IsObject())
        return false;
    return deserializeValue(*json, value);
}

template<class ValueClass, class Derived>
bool SharedValuePortTraits<ValueClass, Derived>::saveDefaultJson(std::int32_t, rapidjson::Value& record,
                                                                 JsonAllocator& allocator,
                                                                 const Default& value)
{
    rapidjson::Value json(rapidjson::kObjectType);
    if (!serializeValue(value, json, allocator))
        return false;
    putMember(record, Derived::defaultKey, std::move(json), allocator);
    return true;
}

template<class ValueClass, class Derived>
bool SharedValuePortTraits<ValueClass, Derived>::loadDefaultBin(std::int32_t, ByteArrayReader& reader,
                                                                Default& value)
{
    return loadValueFromBinData(reader, value);
}

template<class ValueClass, class Derived>
bool SharedValuePortTraits<ValueClass, Derived>::saveDefaultBin(std::int32_t, ByteVector& out,
                                                                const Default& value)
{
    return saveValueToBinData(value, out);
}

template<class ValueClass, class Derived>
bool SharedValuePortTraits<ValueClass, Derived>::readJsonValue(const rapidjson::Value& json, Value& value)
{
    if (!json.IsObject())
        return false;
    deserializeValue(json, value);
    return true;
}

template<class ValueClass, class Derived>
void SharedValuePortTraits<ValueClass, Derived>::writeJsonValue(const Value& value, rapidjson::Value& json,
                                                                JsonAllocator& allocator)
{
    json.SetObject();
    serializeValue(value, json, allocator);
}

template<class ValueClass, class Derived>
bool SharedValuePortTraits<ValueClass, Derived>::readBinValue(ByteArrayReader& reader, Value& value)
{
    return loadValueFromBinData(reader, value);
}

template<class ValueClass, class Derived>
bool SharedValuePortTraits<ValueClass, Derived>::writeBinValue(ByteVector& out, const Value& value)
{
    return saveValueToBinData(value, out);
}

template struct SharedValuePortTraits<Color, ColorPortTraits>;
template struct SharedValuePortTraits<GradientData, GradientPortTraits>;
template struct SharedValuePortTraits<ActionSelector, ActionPortTraits>;

Color ColorPortTraits::zeroDefault()
{
    return zeroColor();
}

bool ColorPortTraits::loadDefaultBin(std::int32_t, ByteArrayReader& reader, Default& value)
{
    // A channel above 255 reads as 255, as in the editor.
    const auto channel = [&reader] { return std::min<std::int32_t>(reader.read<std::uint16_t>(), 255); };
    const std::int32_t red = channel();
    const std::int32_t green = channel();
    const std::int32_t blue = channel();
    value = Color(red, green, blue);
    return true;
}

bool ColorPortTraits::saveDefaultBin(std::int32_t, ByteVector& out, const Default& value)
{
    writeBinaryUInt16(out, static_cast<std::uint16_t>(value.red()));
    writeBinaryUInt16(out, static_cast<std::uint16_t>(value.green()));
    writeBinaryUInt16(out, static_cast<std::uint16_t>(value.blue()));
    return true;
}

GradientData GradientPortTraits::zeroDefault()
{
    return zeroGradient();
}

} // namespace plugin
