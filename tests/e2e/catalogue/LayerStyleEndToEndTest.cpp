// Layer style commands played by a real pshost from the editor's link: each
// layer style family adds one of its nodes to the chain and checks the event
// pshost played for it.
#include <gtest/gtest.h>

#include "tests/e2e/E2eActions.h"
#include "tests/e2e/EndToEndFixture.h"

TEST_F(EndToEndTest, LayerStyleCommandsPlayInOrder)
{
    startBoth({"--fixture", writeDocumentFixture(R"({"documents": [{"name": "Poster", "layers": [
        {"name": "Background", "background": true},
        {"name": "A", "effects": {"DrSh": {"class": "DrSh", "enab": true}}}, {"name": "B"}],
        "selected": ["B"]}]})")});
    const QString events = playToEnd(writeCommandChainAction(
        user.path("styles.bwf"), "Styles",
        {{"SetLayerEffectEnabledByName", {{"name", "A"}, {"effect", 9}, {"enable", false}}},
         {"SetColorOverlayEffectByName", {{"layer_name", "A"}, {"enabled", false}}},
         {"SetStrokeEffectByName", {{"layer_name", "A"}, {"enabled", true}}},
         {"ToggleAllLayerEffects", {{"enable", false}}}}));
    const int hide = events.indexOf("'Hd  '");
    EXPECT_GE(hide, 0) << events.toStdString();
    EXPECT_GT(events.indexOf("'DrSh' index 1", hide), hide) << events.toStdString();
    // The colour overlay is set on A's style after the shadow is hidden.
    const int overlay = events.indexOf("'SoFi'", hide);
    EXPECT_GT(overlay, hide) << events.toStdString();
    // Then a stroke joins A's style.
    const int stroke = events.indexOf("'FrFX'", overlay);
    EXPECT_GT(stroke, overlay) << events.toStdString();
    // The style command plays one event of its own, last.
    EXPECT_GT(events.lastIndexOf(QStringLiteral("play ")), stroke) << events.toStdString();
}
