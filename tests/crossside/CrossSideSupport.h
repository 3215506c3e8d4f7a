#pragma once

#include "base/values/ActionSelector.h"
#include "base/values/Color.h"
#include "base/values/GradientData.h"
#include "model/types/NodePortDataClasses.h"

#include <QByteArray>
#include <QJsonObject>

#include <rapidjson/document.h>

#include <cstdint>
#include <string>
#include <vector>

// The two programs' ends of one value record. The editor's end is its own
// port data classes; the plug-in's end is the plug-in's own port data
// classes (plugin/model: an object with "type" and "value"; in binary an
// int32 type id followed by the value's form), so that every record one
// program writes is read here by the other program's code.

// Port type ids of the three shared values, as both programs store them.
constexpr int32_t kColorType = 4;
constexpr int32_t kGradientType = 5;
constexpr int32_t kActionType = 6;

// The editor's records of one value, from its own port data class.
template<typename Port, typename Value> QJsonObject editorJsonRecord(const Value& value)
{
    Port port;
    port.setValue(value);
    QJsonObject record;
    port.toJson(record);
    return record;
}

template<typename Port, typename Value> QByteArray editorBinaryRecord(const Value& value)
{
    Port port;
    port.setValue(value);
    QByteArray out;
    port.writeBinary(out);
    return out;
}

// JSON text as the editor's files hold it, and the editor's parse of text.
QByteArray editorJsonText(const QJsonObject& object);
QJsonObject editorParsedObject(const std::string& text);

// JSON text as RapidJSON writes it, and RapidJSON's parse of the bytes.
std::string pluginJsonText(const rapidjson::Value& value);
rapidjson::Document pluginParsed(const QByteArray& text);

// The plug-in's record writers: {"type": id, "value": <value's JSON form>}.
rapidjson::Document pluginColorRecord(const Color& color);
rapidjson::Document pluginGradientRecord(const GradientData& gradient);
rapidjson::Document pluginActionRecord(const ActionSelector& action);

// The plug-in's record readers: false unless the record is an object whose
// "value" is an object; the value is then read by the shared class.
bool pluginReadColor(const rapidjson::Value& record, Color& color);
bool pluginReadGradient(const rapidjson::Value& record, GradientData& gradient);
bool pluginReadAction(const rapidjson::Value& record, ActionSelector& action);

// Binary records of the plug-in: int32 type id, then the value's form.
std::vector<uint8_t> pluginColorBytes(const Color& color);
std::vector<uint8_t> pluginGradientBytes(const GradientData& gradient);
std::vector<uint8_t> pluginActionBytes(const ActionSelector& action);

QByteArray toQByteArray(const std::vector<uint8_t>& bytes);

// Byte for byte: the selectors' own equality ignores letter case.
void expectSameAction(const ActionSelector& actual, const ActionSelector& expected);

// The four channels of a shared colour.
void expectChannels(const Color& color, int red, int green, int blue, int alpha);

// Stop by stop, in list order: type, red, green, blue, location, midpoint;
// opacity, location, midpoint; and the smoothness. Doubles compare exactly.
void expectSameStops(const GradientData& actual, const GradientData& expected);
