// The smart filter and filter mask commands played by a real pshost: the
// smart filters of "S" are hidden, then Get Smart Filters Enabled reads them
// off from the host and gives its false to Set Filter Mask Enabled; the mask
// is deleted, a new one made on the current layer, and the filters cleared.
#include <gtest/gtest.h>

#include "tests/e2e/E2eActions.h"
#include "tests/e2e/EndToEndFixture.h"

TEST_F(EndToEndTest, SmartFilterCommandsPlayOnTheSmartObjectAndTheGetterReadsTheirState)
{
    startBoth({"--fixture", writeDocumentFixture(R"({"documents": [{"name": "Poster", "layers": [
        {"name": "Background", "background": true},
        {"name": "S", "smartObject": {"width": 640, "height": 480, "resolution": 72}, "smartFilters": {}}],
        "selected": ["S"]}]})")});
    const QString name = QStringLiteral("S");
    const QString events = playToEnd(writeCommandChainAction(
        user.path("smartfilters.bwf"), "Smart Filters",
        {{"SetSmartFiltersEnabledByName", {{"name", name}, {"enabled", false}}},
         {"SetFilterMaskEnabledByName", {{"name", name}, {"enabled", true}}},
         {"DeleteFilterMaskByName", {{"name", name}}},
         {"AddFilterMask", {{"fill_type", 2}}},
         {"ClearSmartFiltersByIndex", {{"index", 1}}}},
        {{"GetSmartFiltersEnabledByName", {{"name", name}}, "enabled", 1, "enabled"}}));
    const int hide = events.indexOf("'Hd  '");
    const int mask = events.indexOf("\"filterMaskEnable\" bool false");
    const int remove = events.indexOf("'Chnl' enumerated 'Chnl' \"filterMask\"\n    'Lyr ' name \"S\"");
    const int make = events.indexOf("'Usng' enum 'UsrM' 'RvlS'");
    const int clear = events.indexOf("\"filterFX\" class\n    'Lyr ' index 1");
    EXPECT_GE(hide, 0) << events.toStdString();
    EXPECT_TRUE(events.contains("\"filterFX\" class\n    'Lyr ' name \"S\"")) << events.toStdString();
    // The getter read the hidden filters as false after the hide.
    EXPECT_GT(mask, hide) << events.toStdString();
    EXPECT_GT(remove, mask) << events.toStdString();
    EXPECT_GT(make, remove) << events.toStdString();
    EXPECT_GT(clear, make) << events.toStdString();
    // Each of the five was executed without error.
    EXPECT_EQ(events.count(" result 0\n"), 5) << events.toStdString();
}
