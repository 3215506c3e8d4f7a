// The layer commands played by a real pshost: New Group, New Layer and
// Duplicate Layer By ID in sequence, each once and in order.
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
         {"DuplicateLayerByID", {{"name", QStringLiteral("Twin")}}}}));
    const int group = events.indexOf("\"layerSection\" class");
    const int layer = events.indexOf("'Lyr ' class");
    const int duplicate = events.indexOf("'Dplc'");
    EXPECT_GE(group, 0) << events.toStdString();
    EXPECT_GT(layer, group) << events.toStdString();
    EXPECT_GT(duplicate, layer) << events.toStdString();
    EXPECT_EQ(events.count("'Dplc'"), 1) << events.toStdString();
    EXPECT_TRUE(events.contains("'Nm  ' TEXT \"Twin\"")) << events.toStdString();
    // Each of the three was executed without error.
    EXPECT_EQ(events.count(" result 0\n"), 3) << events.toStdString();
}
