#pragma once
// The forms of each port value type, listed once: the settings default (its
// JSON member per file type and its binary form) and the port value (its JSON
// "value" kind and its binary form). The typed settings and port data
// templates do the rest.
#include <cstdint>
#include <string>

#include "base/catalogue/ParameterSettingsKeys.h"
#include "base/values/ActionSelector.h"
#include "base/values/Color.h"
#include "base/values/GradientData.h"
#include "plugin/files/bytes/ByteArrayReader.h"
#include "plugin/files/bytes/ByteWriter.h"
#include "plugin/files/search/Searcher.h"
#include "plugin/model/NodeModelTypes.h"

namespace plugin {

// A file type: the parameter type id a settings record stores.
constexpr std::int32_t fileTypeOf(NeutralParameterType type)
{
    return static_cast<std::int32_t>(type);
}

// Each traits struct: Default (settings) and Value (port data) types, their
// zero values, the class names used in error lines, and
//   loadDefaultJson / saveDefaultJson (file type, record) -> bool
//   loadDefaultBin / saveDefaultBin (file type, bytes) -> bool
//   kindMessage, readJsonValue (the "value" member; false: wrong kind),
//   writeJsonValue, readBinValue, writeBinValue, equal.
struct BooleanPortTraits
{
    static constexpr NodePortType type = NodePortType::Boolean;
    static constexpr const char* dataClass = "BooleanNodePortData";
    static constexpr const char* kindMessage = "Error: 'value' is not a boolean.";
    using Default = bool;
    using Value = bool;
    static Default zeroDefault() { return false; }
    static Value zeroValue() { return false; }
    static bool loadDefaultJson(std::int32_t fileType, const rapidjson::Value& record, Default& value);
    static bool saveDefaultJson(std::int32_t fileType, rapidjson::Value& record, JsonAllocator& allocator,
                                const Default& value);
    static bool loadDefaultBin(std::int32_t fileType, ByteArrayReader& reader, Default& value);
    static bool saveDefaultBin(std::int32_t fileType, ByteVector& out, const Default& value);
    static bool readJsonValue(const rapidjson::Value& json, Value& value);
    static void writeJsonValue(const Value& value, rapidjson::Value& json, JsonAllocator& allocator);
    static bool readBinValue(ByteArrayReader& reader, Value& value);
    static bool writeBinValue(ByteVector& out, const Value& value);
    static bool equal(const Value& a, const Value& b) { return a == b; }
};

struct IntegerPortTraits
{
    static constexpr NodePortType type = NodePortType::Integer;
    static constexpr const char* dataClass = "IntegerNodePortData";
    static constexpr const char* kindMessage = "Error: 'value' is not an integer.";
    using Default = std::int32_t;
    using Value = std::int32_t;
    static Default zeroDefault() { return 0; }
    static Value zeroValue() { return 0; }
    static bool loadDefaultJson(std::int32_t fileType, const rapidjson::Value& record, Default& value);
    static bool saveDefaultJson(std::int32_t fileType, rapidjson::Value& record, JsonAllocator& allocator,
                                const Default& value);
    static bool loadDefaultBin(std::int32_t fileType, ByteArrayReader& reader, Default& value);
    static bool saveDefaultBin(std::int32_t fileType, ByteVector& out, const Default& value);
    static bool readJsonValue(const rapidjson::Value& json, Value& value);
    static void writeJsonValue(const Value& value, rapidjson::Value& json, JsonAllocator& allocator);
    static bool readBinValue(ByteArrayReader& reader, Value& value);
    static bool writeBinValue(ByteVector& out, const Value& value);
    static bool equal(const Value& a, const Value& b) { return a == b; }
};

struct DecimalPortTraits
{
    static constexpr NodePortType type = NodePortType::Decimal;
    static constexpr const char* dataClass = "DecimalNodePortData";
    static constexpr const char* kindMessage = "Error: 'value' is not a double.";
    using Default = double;
    using Value = double;
    static Default zeroDefault() { return 0.0; }
    static Value zeroValue() { return 0.0; }
    static bool loadDefaultJson(std::int32_t fileType, const rapidjson::Value& record, Default& value);
    static bool saveDefaultJson(std::int32_t fileType, rapidjson::Value& record, JsonAllocator& allocator,
                                const Default& value);
    static bool loadDefaultBin(std::int32_t fileType, ByteArrayReader& reader, Default& value);
    static bool saveDefaultBin(std::int32_t fileType, ByteVector& out, const Default& value);
    static bool readJsonValue(const rapidjson::Value& json, Value& value);
    static void writeJsonValue(const Value& value, rapidjson::Value& json, JsonAllocator& allocator);
    static bool readBinValue(ByteArrayReader& reader, Value& value);
    static bool writeBinValue(ByteVector& out, const Value& value);
    // Exact: a NaN equals nothing.
    static bool equal(const Value& a, const Value& b) { return a == b; }
};

struct StringPortTraits
{
    static constexpr NodePortType type = NodePortType::String;
    static constexpr const char* dataClass = "StringNodePortData";
    static constexpr const char* kindMessage = "Error: 'value' is not a string.";
    // Settings keep UTF-8, port data UTF-16.
    using Default = std::string;
    using Value = std::u16string;
    static Default zeroDefault() { return std::string(); }
    static Value zeroValue() { return std::u16string(); }
    static bool loadDefaultJson(std::int32_t fileType, const rapidjson::Value& record, Default& value);
    static bool saveDefaultJson(std::int32_t fileType, rapidjson::Value& record, JsonAllocator& allocator,
                                const Default& value);
    static bool loadDefaultBin(std::int32_t fileType, ByteArrayReader& reader, Default& value);
    static bool saveDefaultBin(std::int32_t fileType, ByteVector& out, const Default& value);
    static bool readJsonValue(const rapidjson::Value& json, Value& value);
    static void writeJsonValue(const Value& value, rapidjson::Value& json, JsonAllocator& allocator);
    static bool readBinValue(ByteArrayReader& reader, Value& value);
    static bool writeBinValue(ByteVector& out, const Value& value);
    static bool equal(const Value& a, const Value& b) { return a == b; }
};

// Color, Gradient and Action: one template over the shared value class; the
// default and the value are the same class, read and written by the shared
// class's own forms (PluginValueForms.h) under Derived::defaultKey.
template<class ValueClass, class Derived> struct SharedValuePortTraits
{
    using Default = ValueClass;
    using Value = ValueClass;
    static constexpr const char* kindMessage = "Error: 'value' is not an object.";
    static bool loadDefaultJson(std::int32_t fileType, const rapidjson::Value& record, Default& value);
    static bool saveDefaultJson(std::int32_t fileType, rapidjson::Value& record, JsonAllocator& allocator,
                                const Default& value);
    static bool loadDefaultBin(std::int32_t fileType, ByteArrayReader& reader, Default& value);
    static bool saveDefaultBin(std::int32_t fileType, ByteVector& out, const Default& value);
    // An object is taken whatever the inner reader reports.
    static bool readJsonValue(const rapidjson::Value& json, Value& value);
    static void writeJsonValue(const Value& value, rapidjson::Value& json, JsonAllocator& allocator);
    static bool readBinValue(ByteArrayReader& reader, Value& value);
    static bool writeBinValue(ByteVector& out, const Value& value);
    static bool equal(const Value& a, const Value& b) { return a == b; }
};

struct ColorPortTraits : SharedValuePortTraits<Color, ColorPortTraits>
{
    static constexpr NodePortType type = NodePortType::Color;
    static constexpr const char* dataClass = "ColorNodePortData";
    static constexpr const char* defaultKey = settingsKey::ColorDefault;
    static Color zeroDefault();
    static Color zeroValue() { return zeroDefault(); }
    // A settings record keeps its default as the editor writes it: uint16
    // red, green and blue, opaque (a value keeps the colour's own form).
    static bool loadDefaultBin(std::int32_t fileType, ByteArrayReader& reader, Default& value);
    static bool saveDefaultBin(std::int32_t fileType, ByteVector& out, const Default& value);
};

struct GradientPortTraits : SharedValuePortTraits<GradientData, GradientPortTraits>
{
    static constexpr NodePortType type = NodePortType::Gradient;
    static constexpr const char* dataClass = "GradientNodePortData";
    static constexpr const char* defaultKey = settingsKey::GradientDefault;
    static GradientData zeroDefault();
    static GradientData zeroValue() { return zeroDefault(); }
};

struct ActionPortTraits : SharedValuePortTraits<ActionSelector, ActionPortTraits>
{
    static constexpr NodePortType type = NodePortType::Action;
    static constexpr const char* dataClass = "ActionNodePortData";
    static constexpr const char* defaultKey = settingsKey::ActionDefault;
    static ActionSelector zeroDefault() { return ActionSelector(); }
    static ActionSelector zeroValue() { return ActionSelector(); }
};

} // namespace plugin
