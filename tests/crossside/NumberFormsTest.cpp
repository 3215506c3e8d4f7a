#include "model/types/NodePortDataClasses.h"
#include "tests/crossside/CrossSideCases.h"
#include "tests/crossside/CrossSideSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>

// The plug-in reads JSON with RapidJSON, which tells 50 from 50.0, and its
// colour reader takes a channel only when it is written as an integer; Qt
// keeps no such difference and writes every whole number without a
// fraction. These tests pin what the editor's files hold where the plug-in
// is strict, and that the plug-in's doubles written as "50.0" reach the
// editor unchanged.

namespace {

void expectIntegers(const rapidjson::Value& object, std::initializer_list<const char*> keys)
{
    ASSERT_TRUE(object.IsObject());
    for (const char* key : keys) {
        ASSERT_TRUE(object.HasMember(key)) << key;
        EXPECT_TRUE(object[key].IsInt()) << key << " is not written as an integer";
    }
}

TEST(CrossSideNumbers, EditorWritesColorChannelsAsIntegers)
{
    for (const ColorCase& c : colorCases()) {
        SCOPED_TRACE(c.name);
        const rapidjson::Document record = pluginParsed(
            editorJsonText(editorJsonRecord<ColorNodePortData>(QColor(c.red, c.green, c.blue, c.alpha))));
        expectIntegers(record, {"type"});
        expectIntegers(record["value"], {"r", "g", "b", "a"});
    }
}

TEST(CrossSideNumbers, EditorWritesStopIntegersAsIntegers)
{
    for (const GradientCase& c : gradientCases()) {
        SCOPED_TRACE(c.name);
        const rapidjson::Document record =
            pluginParsed(editorJsonText(editorJsonRecord<GradientNodePortData>(c.gradient)));
        const rapidjson::Value& value = record["value"];
        ASSERT_TRUE(value["color_points"].IsArray());
        ASSERT_EQ(value["color_points"].Size(), c.gradient.colorPoints().size());
        for (const rapidjson::Value& stop : value["color_points"].GetArray()) {
            expectIntegers(stop, {"type", "midpoint"});
            expectIntegers(stop["color"], {"r", "g", "b"});
            EXPECT_TRUE(stop["location"].IsNumber());
        }
        ASSERT_EQ(value["opacity_points"].Size(), c.gradient.opacityPoints().size());
        for (const rapidjson::Value& stop : value["opacity_points"].GetArray()) {
            expectIntegers(stop, {"midpoint"});
            EXPECT_TRUE(stop["opacity"].IsNumber());
        }
    }
}

TEST(CrossSideNumbers, EditorWritesActionIndexesAsIntegers)
{
    for (const ActionCase& c : actionCases()) {
        SCOPED_TRACE(c.name);
        const rapidjson::Document record =
            pluginParsed(editorJsonText(editorJsonRecord<ActionNodePortData>(c.action)));
        expectIntegers(record["value"], {"actionSetIndex", "actionIndex"});
    }
}

TEST(CrossSideNumbers, WholeDecimalsCrossInEitherSpelling)
{
    struct Case
    {
        double location;
        double opacity;
        double smoothness;
    };
    const Case cases[] = {{50.0, 100.0, 100.0}, {0.0, 0.0, 0.0}, {12.5, 37.0, 99.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        GradientData g;
        g.setSmoothness(c.smoothness);
        g.addColorPoint(UserColor, Color(1, 2, 3), c.location, 50);
        g.addOpacityPoint(c.opacity, c.location, 50);

        // The plug-in writes doubles with a fraction ("50.0"); the editor
        // reads them as the same numbers.
        const std::string pluginText = pluginJsonText(pluginGradientRecord(g));
        GradientNodePortData editorPort;
        editorPort.fromJson(editorParsedObject(pluginText));
        GradientData inEditor;
        editorPort.getValue(inEditor);
        expectSameStops(inEditor, g);

        // The editor writes whole doubles as integers ("50"); the plug-in's
        // readers of decimal members take them.
        editorPort.setValue(g);
        QJsonObject record;
        editorPort.toJson(record);
        const rapidjson::Document inPluginText = pluginParsed(editorJsonText(record));
        GradientData inPlugin;
        ASSERT_TRUE(pluginReadGradient(inPluginText, inPlugin));
        expectSameStops(inPlugin, g);
    }
}

} // namespace
