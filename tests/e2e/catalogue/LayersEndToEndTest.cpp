// The layer commands played by a real pshost: New Group, New Layer,
// Duplicate Layer By ID, Set Layer Opacity By Name, Move Current Layer, Shift
// Layer Position, Rasterize Layer By Name and Copy CSS in sequence, each once
// and in order.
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
         {"ShiftLayerPosition", {{"x", 5.0}, {"y", -3.0}}},
         {"RasterizeLayerByName", {{"name", QStringLiteral("Twin")}}},
         {"CopyCSS", {}}}));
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
    // The shift moves the current layer by its offset, after the move.
    const int shift = events.indexOf("'T   ' Objc 'Ofst'", move);
    EXPECT_GT(shift, move) << events.toStdString();
    EXPECT_GT(events.indexOf("'Hrzn' UntF '#Pxl' 5", shift), shift) << events.toStdString();
    EXPECT_GT(events.indexOf("'Vrtc' UntF '#Pxl' -3", shift), shift) << events.toStdString();
    const int rasterize = events.indexOf("\"rasterizeLayer\"", shift);
    EXPECT_GT(rasterize, shift) << events.toStdString();
    EXPECT_GT(events.indexOf("'Lyr ' name \"Twin\"", rasterize), rasterize) << events.toStdString();
    EXPECT_GT(events.indexOf("\"copyLayerCSS\"", rasterize), rasterize) << events.toStdString();
    // Each of the eight was executed without error.
    EXPECT_EQ(events.count(" result 0\n"), 8) << events.toStdString();
}
