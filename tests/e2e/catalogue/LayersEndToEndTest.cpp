// The layer commands played by a real pshost: New Group, New Layer,
// Duplicate Layer By ID, Set Layer Opacity By Name, Move Current Layer, Shift
// Layer Position, Rasterize Layer By Name and Copy CSS in sequence, each once
// and in order.
#include <gtest/gtest.h>

#include "platform/memhost/HostErrors.h"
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

// Set Layer Opacity and Set Layer Blend Mode on the background are refused,
// as the image editor refuses them; the run goes on and says that nodes
// failed, and the same commands on another layer pass.
TEST_F(EndToEndTest, TheBackgroundsOpacityAndBlendModeAreRefused)
{
    startBoth({"--fixture", writeDocumentFixture(R"({"documents": [{"name": "Poster", "layers": [
        {"name": "Background", "background": true}, {"name": "A"}], "selected": ["A"]}]})")});
    const QString background = QStringLiteral("Background");
    play(writeCommandChainAction(user.path("background.bwf"), "Background",
                                 {{"SetLayerOpacityByName", {{"name", background}, {"opacity", 40.0}}},
                                  {"SetLayerBlendModeByName", {{"name", background}, {"mode", 3}}},
                                  {"SetLayerOpacityByName", {{"name", QStringLiteral("A")}, {"opacity", 40.0}}}}));
    ASSERT_FALSE(editor->waitFor("form-closed", 30000).isEmpty()) << editor->lines().join('\n').toStdString();
    EXPECT_EQ(editor->lines().filter("box "),
              QStringList{"box Action execution finished, but some nodes failed: the Output Window names them."})
        << editor->lines().join('\n').toStdString();
    EXPECT_TRUE(editor->quit());
    const QString events = playedEvents();
    const QString refused = QStringLiteral(" 'setd' dialog 2 asynchronous result %1\n").arg(kHostErrBadParameter);
    EXPECT_TRUE(events.contains("play 1" + refused)) << events.toStdString();
    EXPECT_TRUE(events.contains("play 2" + refused)) << events.toStdString();
    EXPECT_TRUE(events.contains("play 3 'setd' dialog 2 asynchronous result 0")) << events.toStdString();
}
