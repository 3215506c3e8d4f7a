#pragma once

#include "model/types/NodeDataClasses.h"
#include "model/types/NodePortType.h"
#include "model/types/ValueMetaTypes.h"

#include <QByteArray>
#include <QColor>
#include <QDataStream>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cstdint>

#include <rapidjson/fwd.h>

class BinaryStreamReader;

// The value forms of one value type, as the generic port data uses them:
// the value class, its node data class, the default, the bytes after the
// type id in the binary and stream forms, the JSON "value", and equality.
// Each type's forms are one struct; ValueNodePortData<Forms> does the rest.
//
// Binary forms after the int32 type id (little-endian, no padding):
//   Boolean  1 byte 0/1           Integer  int32       Decimal  binary64
//   String   uint32 count + UTF-8 Color    uint16 r, g, b, a
//   Gradient the gradient form    Action   the action reference form
//   Search   nothing
// Stream forms after the qint32 type id: bool, qint32, double, QString,
// QColor, the gradient and action stream forms, nothing for Search.

struct BooleanPortForms
{
    using Value = bool;
    using Data = BooleanNodeData;
    static constexpr NodePortType type = NodePortType::Boolean;
    static constexpr bool storesValue = true;
    static Value defaultValue() { return false; }
    static void appendBinary(QByteArray& out, const Value& value);
    static void readBinary(BinaryStreamReader& in, Value& value);
    static QJsonValue toJson(const Value& value) { return QJsonValue(value); }
    // Absent: false; present: QJsonValue::toBool with the current value as
    // fallback.
    static void fromJson(const QJsonObject& json, Value& value);
    // The same of a parsed object, as of Qt's conversion of it.
    static void fromParsedJson(const rapidjson::Value& json, Value& value);
    static bool equal(const Value& a, const Value& b) { return a == b; }
};

struct IntegerPortForms
{
    using Value = int32_t;
    using Data = IntegerNodeData;
    static constexpr NodePortType type = NodePortType::Integer;
    static constexpr bool storesValue = true;
    static Value defaultValue() { return 0; }
    static void appendBinary(QByteArray& out, const Value& value);
    static void readBinary(BinaryStreamReader& in, Value& value);
    static QJsonValue toJson(const Value& value) { return QJsonValue(value); }
    // Absent: 0; present: QJsonValue::toInteger with the current value as
    // fallback, kept to its low 32 bits.
    static void fromJson(const QJsonObject& json, Value& value);
    static void fromParsedJson(const rapidjson::Value& json, Value& value);
    static bool equal(const Value& a, const Value& b) { return a == b; }
};

struct DecimalPortForms
{
    using Value = double;
    using Data = DecimalNodeData;
    static constexpr NodePortType type = NodePortType::Decimal;
    static constexpr bool storesValue = true;
    static Value defaultValue() { return 0.0; }
    static void appendBinary(QByteArray& out, const Value& value);
    static void readBinary(BinaryStreamReader& in, Value& value);
    static QJsonValue toJson(const Value& value) { return QJsonValue(value); }
    static void fromJson(const QJsonObject& json, Value& value);
    static void fromParsedJson(const rapidjson::Value& json, Value& value);
    // Exact: a NaN never equals.
    static bool equal(const Value& a, const Value& b) { return a == b; }
};

struct StringPortForms
{
    using Value = QString;
    using Data = StringNodeData;
    static constexpr NodePortType type = NodePortType::String;
    static constexpr bool storesValue = true;
    static Value defaultValue() { return QString(); }
    static void appendBinary(QByteArray& out, const Value& value);
    // Throws "Error reading string" when the bytes run out.
    static void readBinary(BinaryStreamReader& in, Value& value);
    static QJsonValue toJson(const Value& value) { return QJsonValue(value); }
    static void fromJson(const QJsonObject& json, Value& value);
    static bool equal(const Value& a, const Value& b) { return a == b; }
};

struct ColorPortForms
{
    using Value = QColor;
    using Data = ColorNodeData;
    static constexpr NodePortType type = NodePortType::Color;
    static constexpr bool storesValue = true;
    static Value defaultValue() { return QColor(0, 0, 0); }
    static void appendBinary(QByteArray& out, const Value& value);
    // A component above 255 gives an invalid colour, as QColor does.
    static void readBinary(BinaryStreamReader& in, Value& value);
    // {"r", "g", "b", "a"}, integers 0..255.
    static QJsonValue toJson(const Value& value);
    // Absent: opaque black. Each channel from its long or short key ("red"
    // before "r"; alpha only "a"), clamped to 0..255.
    static void fromJson(const QJsonObject& json, Value& value);
    static bool equal(const Value& a, const Value& b) { return a == b; }
};

struct GradientPortForms
{
    using Value = GradientData;
    using Data = GradientNodeData;
    static constexpr NodePortType type = NodePortType::Gradient;
    static constexpr bool storesValue = true;
    static Value defaultValue() { return GradientData::makeDefault(); }
    static void appendBinary(QByteArray& out, const Value& value);
    static void readBinary(BinaryStreamReader& in, Value& value);
    static QJsonValue toJson(const Value& value);
    // Only an object "value" is read; a missing or other "value" keeps the
    // gradient as it was.
    static void fromJson(const QJsonObject& json, Value& value);
    static bool equal(const Value& a, const Value& b) { return a == b; }
};

struct ActionPortForms
{
    using Value = ActionSelector;
    using Data = ActionSelectorNodeData;
    static constexpr NodePortType type = NodePortType::Action;
    static constexpr bool storesValue = true;
    static Value defaultValue() { return ActionSelector(); }
    static void appendBinary(QByteArray& out, const Value& value);
    static void readBinary(BinaryStreamReader& in, Value& value);
    static QJsonValue toJson(const Value& value);
    // Only an object "value" is read (missing keys: empty names, index 0);
    // otherwise the value stays.
    static void fromJson(const QJsonObject& json, Value& value);
    // Both positions equal, names equal ignoring case.
    static bool equal(const Value& a, const Value& b) { return a == b; }
};

// A running search is never stored: every form is the type id alone, and
// two Search values always count as equal.
struct SearchPortForms
{
    using Value = Searcher;
    using Data = SearchNodeData;
    static constexpr NodePortType type = NodePortType::Search;
    static constexpr bool storesValue = false;
    static Value defaultValue() { return Searcher(); }
    static void appendBinary(QByteArray&, const Value&) {}
    static void readBinary(BinaryStreamReader&, Value&) {}
    static QJsonValue toJson(const Value&) { return QJsonValue(); }
    static void fromJson(const QJsonObject&, Value&) {}
    static bool equal(const Value&, const Value&) { return true; }
};

// Stream forms: the type's Qt stream operator (the gradient and action ones
// are in ValueForms.h). Search writes and reads nothing.
template<typename Forms> void writeStreamValue(QDataStream& out, const typename Forms::Value& value)
{
    if constexpr (Forms::storesValue)
        out << value;
}

template<typename Forms> void readStreamValue(QDataStream& in, typename Forms::Value& value)
{
    if constexpr (Forms::storesValue)
        in >> value;
}
