// Channel, layer-mask and selection-channel commands played by a real
// pshost: one chain whose later steps need what the earlier ones made (the
// channel New Channel made, the mask Reveal All made), so a command the host
// refused would end the run with a failure. The Edit menu's Copy and Paste
// follow (the paste needs what the copy put on the host's clipboard), then
// Flatten Image.
#include <gtest/gtest.h>

#include "tests/e2e/E2eActions.h"
#include "tests/e2e/EndToEndFixture.h"

TEST_F(EndToEndTest, AChannelChainMakesUsesAndDeletesOneChannelAndOneMaskThenCopiesPastesAndFlattens)
{
    startBoth({"--fixture", writeDocumentFixture(R"({"documents": [{"name": "Poster", "selection": true,
        "layers": [{"name": "Background", "background": true}, {"name": "A"}], "selected": ["A"],
        "channels": [{"name": "Alpha 1"}]}]})")});
    const QString events = playToEnd(writeCommandChainAction(
        user.path("channels.bwf"), "Channels",
        {{"NewChannel", {{"ch_name", QStringLiteral("Sky")}, {"ch_opacity", 80}}},
         {"RenameChannelByName",
          {{"ch_name", QStringLiteral("Sky")}, {"new_name", QStringLiteral("Clouds")}}},
         {"SelectChannelByName", {{"ch_name", QStringLiteral("Clouds")}, {"type", 1}}},
         {"SaveSelectionToExstingChannelByName", {{"ch_name", QStringLiteral("Clouds")}, {"operation", 1}}},
         {"RevealAllOnLayerMask", {}},
         {"LoadSelectionFromMask", {}},
         {"DeleteChannelByName", {{"ch_name", QStringLiteral("Clouds")}}},
         {"Copy", {}},
         {"Paste", {}},
         {"FlattenImage", {}}}));
    const int make = events.indexOf("'Mk  '");
    const int rename = events.indexOf("'setd'");
    const int select = events.indexOf("'slct'");
    const int save = events.indexOf("'Add '");
    const int mask = events.indexOf("'Msk '");
    const int remove = events.indexOf("'Dlt '");
    EXPECT_GE(make, 0) << events.toStdString();
    EXPECT_GT(rename, make) << events.toStdString();
    EXPECT_GT(select, rename) << events.toStdString();
    EXPECT_GT(save, select) << events.toStdString();
    EXPECT_GT(mask, save) << events.toStdString();
    EXPECT_GT(remove, mask) << events.toStdString();
    const int copy = events.indexOf("'copy'");
    const int paste = events.indexOf("'past'");
    const int flatten = events.indexOf("'FltI'");
    EXPECT_GT(copy, remove) << events.toStdString();
    EXPECT_GT(paste, copy) << events.toStdString();
    EXPECT_GT(flatten, paste) << events.toStdString();
    EXPECT_TRUE(events.contains("\"Clouds\"")) << events.toStdString();
}
