// The layer commands played by a real pshost: New Group, New Layer,
// Duplicate Layer By ID, Set Layer Opacity By Name, Move Current Layer and
// Rasterize Layer By Name in sequence, each once and in order.
#include <gtest/gtest.h>

#include "tests/e2e/E2eActions.h"
#include "tests/e2e/EndToEndFixture.h"

TEST_F(EndToEndTest, LayerCommandsPlayAGroupALayerInItAndItsDuplicate)
{
    startBoth({"--fixture", writeDocumentFixture(R"({"documents": [{"name": "Poster", "layers": [
        {"name": "Background", "background": true}, {"name": "A"}], "selected": ["A"]}]})")});
    const QString events = playToEnd(writeCommandChainAction(
        user.path("layers.bwf"), "Layers",
        {{"NewGroup", {{"name", QStringLiteral("Set")}}},
         {"NewLayer", {{"name", QStringLiteral("Inner")}}},
         {"DuplicateLayerByID", {{"name", QStringLiteral("Twin")}}},
         {"SetLayerOpacityByName", {{"name", QStringLiteral("Twin")}, {"opacity", 40.0}}},
         {"MoveCrrLayerToIndex", {{"to_index", 1}}},
         {"RasterizeLayerByName", {{"name", QStringLiteral("Twin")}}}}));
    const int group = events.indexOf("\"layerSection\" class");
    const int layer = events.indexOf("'Lyr ' class");
    const int duplicate = events.indexOf("'Dplc'");
    EXPECT_GE(group, 0) << events.toStdString();
    EXPECT_GT(layer, group) << events.toStdString();
    EXPECT_GT(duplicate, layer) << events.toStdString();
    EXPECT_EQ(events.count("'Dplc'"), 1) << events.toStdString();
    EXPECT_TRUE(events.contains("'Nm  ' TEXT \"Twin\"")) << events.toStdString();
    // The duplicate exists by its new name when its opacity is set.
    const int opacity = events.indexOf("'Opct' UntF '#Prc' 40");
    EXPECT_GT(opacity, duplicate) << events.toStdString();
    EXPECT_TRUE(events.contains("'Lyr ' name \"Twin\"")) << events.toStdString();
    const int move = events.indexOf("'move'");
    EXPECT_GT(move, opacity) << events.toStdString();
    // The duplicate is rasterized last, by its name.
    const int rasterize = events.indexOf("rasterizeLayer", move);
    EXPECT_GT(rasterize, move) << events.toStdString();
    EXPECT_GT(events.indexOf("'Lyr ' name \"Twin\"", rasterize), rasterize) << events.toStdString();
    // Each of the six was executed without error.
    EXPECT_EQ(events.count(" result 0\n"), 6) << events.toStdString();
}
