// Layer style commands played by a real pshost from the editor's link: each
// layer style family adds one of its nodes to the chain (a getter feeding
// one of its inputs where the family has only getters) and checks the event
// pshost played for it.
#include <gtest/gtest.h>

#include "tests/e2e/E2eActions.h"
#include "tests/e2e/EndToEndFixture.h"

TEST_F(EndToEndTest, LayerStyleCommandsPlayInOrder)
{
    startBoth({"--fixture", writeDocumentFixture(R"({"documents": [{"name": "Poster", "layers": [
        {"name": "Background", "background": true},
        {"name": "A", "effects": {"DrSh": {"class": "DrSh", "enab": true,
                                           "Dstn": {"unit": "#Pxl", "value": 7}}}}, {"name": "B"}],
        "selected": ["B"]}]})")});
    // The stroke's size is the drop shadow's distance as the getter reads it;
    // the effects are toggled by whether A is the background (false), over
    // the constant true.
    const QString events = playToEnd(writeCommandChainAction(
        user.path("styles.bwf"), "Styles",
        {{"SetLayerEffectEnabledByName", {{"name", "A"}, {"effect", 9}, {"enable", false}}},
         {"SetColorOverlayEffectByName", {{"layer_name", "A"}, {"enabled", false}}},
         {"SetStrokeEffectByName", {{"layer_name", "A"}, {"size", 1.0}}, {"size"}},
         {"ToggleAllLayerEffects", {{"enable", true}}}},
        {{"GetDropShadowEffectOptionsByName", {{"name", "A"}}, "distance", 2, "size"},
         {"IsLayerBackgroundByName", {{"name", "A"}}, "result", 3, "enable"}}));
    const int hide = events.indexOf("'Hd  '");
    EXPECT_GE(hide, 0) << events.toStdString();
    EXPECT_GT(events.indexOf("'DrSh' index 1", hide), hide) << events.toStdString();
    // The colour overlay is set on A's style after the shadow is hidden.
    const int overlay = events.indexOf("'SoFi'", hide);
    EXPECT_GT(overlay, hide) << events.toStdString();
    // Then the stroke, seven pixels wide.
    const int stroke = events.indexOf("'FrFX'", overlay);
    EXPECT_GT(stroke, overlay) << events.toStdString();
    EXPECT_GT(events.indexOf("'Sz  ' UntF '#Pxl' 7", stroke), stroke) << events.toStdString();
    // The style command plays one event of its own, last: the effects of
    // the current layer hidden.
    const int toggle = events.lastIndexOf(QStringLiteral("play "));
    EXPECT_GT(toggle, stroke) << events.toStdString();
    EXPECT_GT(events.indexOf("'Hd  '", toggle), toggle) << events.toStdString();
    EXPECT_GT(events.indexOf("'Lefx' class", toggle), toggle) << events.toStdString();
}

// The advanced blending options set by name read back through the getter in
// the same run: each switch the getter reads turns the layer effects on
// (true) or off (false), so the played 'Shw ' and 'Hd  ' spell what the host
// holds, including the two switches whose defaults are on set off.
TEST_F(EndToEndTest, AdvancedBlendingOptionsReadBackWhatWasSet)
{
    startBoth({"--fixture", writeDocumentFixture(R"({"documents": [{"name": "Poster", "layers": [
        {"name": "Background", "background": true}, {"name": "B"}], "selected": ["B"]}]})")});
    const char* const read[] = {"blend_int", "blend_clip", "transp_shapes", "layer_mask", "vector_mask"};
    QVector<ChainNode> chain = {{"SetAdvancedBlendingOptionsByName",
                                 {{"layer_name", "B"},
                                  {"knockout", 2},
                                  {"blend_int", true},
                                  {"blend_clip", false},
                                  {"transp_shapes", false},
                                  {"layer_mask", true},
                                  {"vector_mask", true}},
                                 {"knockout", "blend_int", "blend_clip", "transp_shapes", "layer_mask",
                                  "vector_mask"}}};
    QVector<ChainFeed> feeds;
    for (const char* key : read) {
        feeds.push_back({"GetAdvancedBlendingOptionsByName", {{"name", "B"}}, key, int(chain.size()), "enable"});
        chain.push_back({"ToggleAllLayerEffects", {{"enable", false}}});
    }
    const QString events = playToEnd(writeCommandChainAction(user.path("blending.bwf"), "Blending", chain, feeds));
    const int set = events.indexOf("'setd'");
    ASSERT_GE(set, 0) << events.toStdString();
    EXPECT_GT(events.indexOf("\"vectorMaskAsGlobalMask\" bool true", set), set) << events.toStdString();
    // Each toggle's event line: "play N 'Shw ' dialog ...".
    const char* const expected[] = {"'Shw '", "'Hd  '", "'Hd  '", "'Shw '", "'Shw '"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(read[i]);
        const QString head = QStringLiteral("play %1 ").arg(i + 2);
        const int at = events.indexOf(head);
        ASSERT_GT(at, set) << events.toStdString();
        EXPECT_TRUE(events.mid(at + head.size()).startsWith(expected[i])) << events.toStdString();
    }
}

// The text of the play numbered number in the log: its line and its
// descriptor, up to the next play.
QString playNumbered(const QString& events, int number)
{
    const QString head = QStringLiteral("play %1 ").arg(number);
    const int at = events.indexOf(head);
    if (at < 0)
        return {};
    const int next = events.indexOf(QStringLiteral("\nplay "), at);
    return events.mid(at, next < 0 ? -1 : next + 1 - at);
}

// A contour or pattern chosen by position, stored or linked from an Integer
// node, is the image editor's preset at that position (from 0, clamped to
// the list pshost holds): the action was written by an editor that knew no
// presets, so its lists have no items. The effects' contours and patterns
// and a new fill layer's pattern, each way.
TEST_F(EndToEndTest, AContourOrPatternPositionPlaysTheImageEditorsPresetThere)
{
    startBoth({"--fixture", writeDocumentFixture(R"({"documents": [{"name": "Poster", "layers": [
        {"name": "Background", "background": true}, {"name": "A"}], "selected": ["A"]}],
        "presets": {"contours": ["Linear", "Cone", "Gaussian", "Cone - Inverted", "Half Round"],
                    "patterns": ["Bubbles", "Clouds", "Tiles"]}})")});
    const QString a = QStringLiteral("A");
    const QString events = playToEnd(writeCommandChainAction(
        user.path("presets.bwf"), "Presets",
        {{"SetDropShadowEffectByName", {{"layer_name", a}, {"contour", 2}}, {"contour"}},
         {"SetDropShadowEffectByName", {{"layer_name", a}, {"index", 1}}, {"contour"}},
         {"SetDropShadowEffectByName", {{"layer_name", a}, {"index", 2}}, {"contour"}},
         {"SetSatinEffectByName", {{"layer_name", a}, {"contour", 3}}, {"contour"}},
         {"SetPatternOverlayEffectByName", {{"layer_name", a}}, {"pattern"}},
         {"SetStrokeEffectByName", {{"layer_name", a}, {"pattern", 1}}, {"pattern"}},
         {"NewPatternFillLayer", {}}},
        {{"AbsInteger", {{"x", 99}}, "result", 1, "contour"},
         {"AbsInteger", {{"x", 1}}, "result", 2, "contour"},
         {"AbsInteger", {{"x", 2}}, "result", 4, "pattern"},
         {"AbsInteger", {{"x", 99}}, "result", 6, "pattern"}}));
    const struct
    {
        int play;
        const char* name;
    } expected[] = {
        {1, "Gaussian"}, {2, "Half Round"}, {3, "Cone"}, {4, "Cone - Inverted"}, {5, "Tiles"}, {6, "Clouds"},
        {7, "Tiles"},
    };
    for (const auto& e : expected) {
        const QString played = playNumbered(events, e.play);
        EXPECT_TRUE(played.contains(e.play < 7 ? QStringLiteral(" 'setd' ") : QStringLiteral(" 'Mk  ' ")))
            << events.toStdString();
        EXPECT_TRUE(played.contains(QStringLiteral("TEXT \"%1\"\n").arg(e.name)))
            << e.play << " " << e.name << "\n" << events.toStdString();
    }
    // The shadows set before keep their contours; the first name is not played.
    EXPECT_FALSE(events.contains("TEXT \"Linear\"")) << events.toStdString();
    EXPECT_FALSE(events.contains("TEXT \"Bubbles\"")) << events.toStdString();
}
