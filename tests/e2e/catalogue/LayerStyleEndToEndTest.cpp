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
