// The adjustment families played by a real pshost: a chain that makes an
// adjustment layer, sets it by name and then duplicates the document,
// checked in pshost's log.
#include <gtest/gtest.h>

#include "tests/e2e/E2eActions.h"
#include "tests/e2e/EndToEndFixture.h"

TEST_F(EndToEndTest, AnAdjustmentChainMakesItsLayerInPshost)
{
    startBoth({"--fixture", writeDocumentFixture(R"({"documents": [{"name": "Poster", "width": 400,
        "height": 300, "layers": [{"name": "Background", "background": true}]}]})")});
    const QString events = playToEnd(writeCommandChainAction(
        user.path("adjustments.bwf"), "Adjustments",
        {{"NewLevelsLayer", {{"name", QString("Tones")}, {"r_sh_in", 200}, {"r_high_in", 100}}},
         {"SetLevelsLayerByName", {{"layer_name", QString("Tones")}}},
         {"ImageDuplicate", {{"merge", true}}}}));
    const int make = events.indexOf("'Mk  '");
    ASSERT_GE(make, 0) << events.toStdString();
    EXPECT_EQ(events.count("'Mk  '"), 1) << events.toStdString();
    // The red input range arrives ordered; the layer's name and its Levels
    // object are in the one Make.
    const QString made = events.mid(make);
    EXPECT_TRUE(made.contains("'AdjL' class")) << events.toStdString();
    EXPECT_TRUE(made.contains("'Nm  ' TEXT \"Tones\"")) << events.toStdString();
    EXPECT_TRUE(made.contains("'Type' Objc 'Lvls'")) << events.toStdString();
    EXPECT_TRUE(made.contains("'Chnl' enumerated 'Chnl' 'Rd  '")) << events.toStdString();
    // The duplicate follows, once, merged.
    const int duplicate = events.indexOf("'Dplc'");
    EXPECT_GT(duplicate, make) << events.toStdString();
    EXPECT_EQ(events.count("'Dplc'"), 1) << events.toStdString();
    EXPECT_TRUE(events.mid(duplicate).contains("'Mrgd' bool true")) << events.toStdString();
    // The setter changes the layer it names after it was made.
    EXPECT_GT(events.indexOf("'setd'", make), make) << events.toStdString();
}
