#include "tests/crossside/CrossSideSupport.h"

#include "base/values/RapidJsonBridge.h"
#include "plugin/model/NodePortDataClasses.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <gtest/gtest.h>

QByteArray editorJsonText(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QJsonObject editorParsedObject(const std::string& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << " in " << text;
    EXPECT_TRUE(document.isObject()) << text;
    return document.object();
}

std::string pluginJsonText(const rapidjson::Value& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

rapidjson::Document pluginParsed(const QByteArray& text)
{
    rapidjson::Document document;
    const rapidjson::ParseResult parsed = parseJsonText(document, text.constData(), static_cast<std::size_t>(text.size()));
    EXPECT_TRUE(parsed) << rapidjson::GetParseError_En(parsed.Code()) << " in " << text.toStdString();
    return document;
}

namespace {

// The plug-in's port data of one value, without settings (no "checked").
template<typename Port, typename Value> Port pluginPort(const Value& value)
{
    Port port(nullptr);
    port.setTypedValue(value);
    return port;
}

template<typename Port, typename Value> rapidjson::Document pluginRecord(const Value& value)
{
    rapidjson::Document record;
    record.SetObject();
    pluginPort<Port>(value).saveToJson(record, record.GetAllocator());
    return record;
}

template<typename Port, typename Value> bool pluginRead(const rapidjson::Value& record, Value& value)
{
    Port port = pluginPort<Port>(value);
    if (!port.loadFromJson(record, false))
        return false;
    value = port.typedValue();
    return true;
}

template<typename Port, typename Value> std::vector<uint8_t> pluginBytes(const Value& value)
{
    plugin::ByteVector bytes;
    pluginPort<Port>(value).saveToBinData(bytes, false);
    return bytes;
}

} // namespace

rapidjson::Document pluginColorRecord(const Color& color)
{
    return pluginRecord<plugin::ColorNodePortData>(color);
}

rapidjson::Document pluginGradientRecord(const GradientData& gradient)
{
    return pluginRecord<plugin::GradientNodePortData>(gradient);
}

rapidjson::Document pluginActionRecord(const ActionSelector& action)
{
    return pluginRecord<plugin::ActionNodePortData>(action);
}

bool pluginReadColor(const rapidjson::Value& record, Color& color)
{
    return pluginRead<plugin::ColorNodePortData>(record, color);
}

bool pluginReadGradient(const rapidjson::Value& record, GradientData& gradient)
{
    return pluginRead<plugin::GradientNodePortData>(record, gradient);
}

bool pluginReadAction(const rapidjson::Value& record, ActionSelector& action)
{
    return pluginRead<plugin::ActionNodePortData>(record, action);
}

std::vector<uint8_t> pluginColorBytes(const Color& color)
{
    return pluginBytes<plugin::ColorNodePortData>(color);
}

std::vector<uint8_t> pluginGradientBytes(const GradientData& gradient)
{
    return pluginBytes<plugin::GradientNodePortData>(gradient);
}

std::vector<uint8_t> pluginActionBytes(const ActionSelector& action)
{
    return pluginBytes<plugin::ActionNodePortData>(action);
}

QByteArray toQByteArray(const std::vector<uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

void expectSameAction(const ActionSelector& actual, const ActionSelector& expected)
{
    EXPECT_EQ(actual.actionSetName, expected.actionSetName);
    EXPECT_EQ(actual.actionName, expected.actionName);
    EXPECT_EQ(actual.actionSetIndex, expected.actionSetIndex);
    EXPECT_EQ(actual.actionIndex, expected.actionIndex);
}

void expectChannels(const Color& color, int red, int green, int blue, int alpha)
{
    EXPECT_EQ(color.red(), red);
    EXPECT_EQ(color.green(), green);
    EXPECT_EQ(color.blue(), blue);
    EXPECT_EQ(color.alpha(), alpha);
}

void expectSameStops(const GradientData& actual, const GradientData& expected)
{
    EXPECT_EQ(actual.smoothness(), expected.smoothness());
    ASSERT_EQ(actual.colorPoints().size(), expected.colorPoints().size());
    for (std::size_t i = 0; i < expected.colorPoints().size(); ++i) {
        const ColorPoint& a = *actual.colorPoints()[i];
        const ColorPoint& e = *expected.colorPoints()[i];
        EXPECT_EQ(a.type, e.type) << "colour stop " << i;
        EXPECT_EQ(a.color.red(), e.color.red()) << "colour stop " << i;
        EXPECT_EQ(a.color.green(), e.color.green()) << "colour stop " << i;
        EXPECT_EQ(a.color.blue(), e.color.blue()) << "colour stop " << i;
        EXPECT_EQ(a.location, e.location) << "colour stop " << i;
        EXPECT_EQ(a.midpoint, e.midpoint) << "colour stop " << i;
    }
    ASSERT_EQ(actual.opacityPoints().size(), expected.opacityPoints().size());
    for (std::size_t i = 0; i < expected.opacityPoints().size(); ++i) {
        const OpacityPoint& a = *actual.opacityPoints()[i];
        const OpacityPoint& e = *expected.opacityPoints()[i];
        EXPECT_EQ(a.opacity, e.opacity) << "opacity stop " << i;
        EXPECT_EQ(a.location, e.location) << "opacity stop " << i;
        EXPECT_EQ(a.midpoint, e.midpoint) << "opacity stop " << i;
    }
}
