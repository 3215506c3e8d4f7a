#include "model/types/NodePortDataClasses.h"
#include "tests/crossside/CrossSideCases.h"
#include "tests/crossside/CrossSideSupport.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// The editor's port data after reading a record from file text.
template<typename Port, typename Value> Value editorRead(const std::string& text, Value start)
{
    Port port;
    port.setValue(start);
    port.fromJson(editorParsedObject(text));
    Value read;
    port.getValue(read);
    return read;
}

GradientData unlikeEveryCase()
{
    GradientData g;
    g.setSmoothness(1.0);
    g.addColorPoint(UserColor, Color(9, 9, 9), 42.0, 42);
    return g;
}

TEST(CrossSideJson, GradientWrittenByEditorReadsTheSameInPlugin)
{
    for (const GradientCase& c : gradientCases()) {
        SCOPED_TRACE(c.name);
        const QByteArray text = editorJsonText(editorJsonRecord<GradientNodePortData>(c.gradient));
        const rapidjson::Document record = pluginParsed(text);
        ASSERT_TRUE(record.IsObject());
        ASSERT_TRUE(record.HasMember("type") && record["type"].IsInt());
        EXPECT_EQ(record["type"].GetInt(), kGradientType);
        GradientData read = unlikeEveryCase();
        ASSERT_TRUE(pluginReadGradient(record, read)) << text.toStdString();
        expectSameStops(read, c.gradient);
    }
}

TEST(CrossSideJson, GradientWrittenByPluginReadsTheSameInEditor)
{
    for (const GradientCase& c : gradientCases()) {
        SCOPED_TRACE(c.name);
        const std::string text = pluginJsonText(pluginGradientRecord(c.gradient));
        EXPECT_EQ(editorParsedObject(text).value("type").toInt(-1), kGradientType);
        expectSameStops(editorRead<GradientNodePortData>(text, unlikeEveryCase()), c.gradient);
    }
}

TEST(CrossSideJson, OutOfOrderStopsArriveInLocationOrderOnBothSides)
{
    // An editor gradient whose stops were dragged past each other and not
    // yet sorted is written in list order; both readers sort it.
    GradientData dragged;
    dragged.addColorPoint(UserColor, Color(255, 0, 0), 80.0, 30);
    dragged.addColorPoint(UserColor, Color(0, 0, 255), 20.0, 60);
    dragged.addOpacityPoint(40.0, 90.0, 50);
    dragged.addOpacityPoint(70.0, 10.0, 25);
    GradientData sorted = dragged;
    sorted.markColorPointsUnsorted();
    sorted.markOpacityPointsUnsorted();
    sorted.sortColorPoints();
    sorted.sortOpacityPoints();
    ASSERT_EQ(sorted.colorPoints().front()->location, 20.0);

    const QByteArray text = editorJsonText(editorJsonRecord<GradientNodePortData>(dragged));
    GradientData inPlugin;
    ASSERT_TRUE(pluginReadGradient(pluginParsed(text), inPlugin));
    expectSameStops(inPlugin, sorted);
    expectSameStops(editorRead<GradientNodePortData>(text.toStdString(), GradientData()), sorted);
}

TEST(CrossSideJson, ColorWrittenByEditorReadsTheSameInPlugin)
{
    for (const ColorCase& c : colorCases()) {
        SCOPED_TRACE(c.name);
        const QByteArray text =
            editorJsonText(editorJsonRecord<ColorNodePortData>(QColor(c.red, c.green, c.blue, c.alpha)));
        const rapidjson::Document record = pluginParsed(text);
        ASSERT_TRUE(record.IsObject());
        EXPECT_EQ(record["type"].GetInt(), kColorType);
        Color read(RgbaChannels{200, 201, 202, 203});
        ASSERT_TRUE(pluginReadColor(record, read)) << text.toStdString();
        expectChannels(read, c.red, c.green, c.blue, c.alpha);
    }
}

TEST(CrossSideJson, ColorWrittenByPluginReadsTheSameInEditor)
{
    for (const ColorCase& c : colorCases()) {
        SCOPED_TRACE(c.name);
        const std::string text =
            pluginJsonText(pluginColorRecord(Color(RgbaChannels{c.red, c.green, c.blue, c.alpha})));
        const QColor read = editorRead<ColorNodePortData>(text, QColor(200, 201, 202, 203));
        EXPECT_EQ(read, QColor(c.red, c.green, c.blue, c.alpha)) << text;
    }
}

TEST(CrossSideJson, ActionWrittenByEditorReadsTheSameInPlugin)
{
    for (const ActionCase& c : actionCases()) {
        SCOPED_TRACE(c.name);
        const QByteArray text = editorJsonText(editorJsonRecord<ActionNodePortData>(c.action));
        const rapidjson::Document record = pluginParsed(text);
        ASSERT_TRUE(record.IsObject());
        EXPECT_EQ(record["type"].GetInt(), kActionType);
        ActionSelector read("old set", "old action", 99, 98);
        ASSERT_TRUE(pluginReadAction(record, read)) << text.toStdString();
        expectSameAction(read, c.action);
    }
}

TEST(CrossSideJson, ActionWrittenByPluginReadsTheSameInEditor)
{
    for (const ActionCase& c : actionCases()) {
        SCOPED_TRACE(c.name);
        const std::string text = pluginJsonText(pluginActionRecord(c.action));
        expectSameAction(
            editorRead<ActionNodePortData>(text, ActionSelector("old set", "old action", 99, 98)), c.action);
    }
}

} // namespace
