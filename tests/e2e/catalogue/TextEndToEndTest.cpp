// Text layer commands played by a real pshost from the editor's link: each
// issue of the text family adds one node to the chain and checks the event
// pshost played for it.
#include <gtest/gtest.h>

#include "tests/e2e/E2eActions.h"
#include "tests/e2e/EndToEndFixture.h"

TEST_F(EndToEndTest, TextLayerCommandsPlayInOrder)
{
    startBoth({"--fixture", writeDocumentFixture(R"({"documents": [{"name": "Poster", "width": 400,
        "height": 300, "resolution": 72, "layers": [{"name": "Background", "background": true}]}],
        "fonts": [{"family": "Tahoma", "style": "Regular", "postScript": "Tahoma"}]})")});
    const QString events = playToEnd(writeCommandChainAction(
        user.path("text.bwf"), "Text",
        {{"NewTextLayer", {{"text", QStringLiteral("Headline")}, {"x", 200.0}, {"y", 150.0}}},
         {"SetTextLayerTextByIndex", {{"text", QStringLiteral("Changed")}}},
         {"TypeSetAntialiasByIndex", {{"antialias", 4}}}}));
    EXPECT_EQ(events.count("'Mk  '"), 1) << events.toStdString();
    EXPECT_TRUE(events.contains("'Txt ' TEXT \"Headline\"")) << events.toStdString();
    EXPECT_TRUE(events.contains("\"fontPostScriptName\" TEXT \"Tahoma\"")) << events.toStdString();
    EXPECT_TRUE(events.contains("'Hrzn' UntF '#Prc' 50")) << events.toStdString();
    // The new layer is the current one, whose text the setter replaces.
    const int set = events.indexOf("'setd'");
    EXPECT_GT(set, events.indexOf("'Mk  '")) << events.toStdString();
    EXPECT_TRUE(events.contains("'TxLr' enumerated 'Ordn' 'Trgt'")) << events.toStdString();
    EXPECT_TRUE(events.contains("'Txt ' TEXT \"Changed\"")) << events.toStdString();
    // The Type menu's anti-aliasing, Smooth, on the same current text layer.
    const int antiAlias = events.indexOf("'Prpr' property 'AntA'");
    EXPECT_GT(antiAlias, set) << events.toStdString();
    EXPECT_TRUE(events.contains("'T   ' enum 'Annt' 'AnSm'")) << events.toStdString();
}

// The state scripts/run.sh starts pshost from: the node's own font is one of
// Photoshop's fonts in the editor, and a new document takes a text layer in
// it without the user choosing any.
TEST_F(EndToEndTest, TheStartingStateOfRunShHasTheFontANewTextLayerStartsWith)
{
    startBoth({"--fixture", QStringLiteral(BW_PSHOST_START_FIXTURE)});
    editor->send(QStringLiteral("font Tahoma Regular"));
    EXPECT_EQ(editor->waitFor("font "), QStringLiteral("font listed Tahoma Regular"));
    editor->send(QStringLiteral("font Gone Sans Regular"));
    EXPECT_EQ(editor->waitFor("font "), QStringLiteral("font missing Gone Sans Regular"));
    const QString events = playToEnd(writeCommandChainAction(
        user.path("text.bwf"), "Text",
        {{"CreateDocument", {{"name", QStringLiteral("Card")}}}, {"NewTextLayer", {{"text", QStringLiteral("Hello")}}}}));
    EXPECT_EQ(events.count("'Mk  '"), 2) << events.toStdString();
    EXPECT_GT(events.indexOf("'TxLr'"), events.indexOf("'Dcmn'")) << events.toStdString();
    EXPECT_TRUE(events.contains("'Txt ' TEXT \"Hello\"")) << events.toStdString();
    EXPECT_TRUE(events.contains("\"fontPostScriptName\" TEXT \"Tahoma\"")) << events.toStdString();
}
