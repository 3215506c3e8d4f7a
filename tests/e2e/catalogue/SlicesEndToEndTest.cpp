// The slice commands played by a real pshost: Add Slice makes a user slice
// from its rectangle, and Set Current Slice Info gives that slice (the one
// selected) its web options; the events pshost played are checked in order.
#include <gtest/gtest.h>

#include "tests/e2e/E2eActions.h"
#include "tests/e2e/EndToEndFixture.h"

TEST_F(EndToEndTest, SliceCommandsPlayInAChain)
{
    startBoth({"--fixture", writeDocumentFixture(R"({"documents": [{"name": "Web", "width": 400,
        "height": 300, "layers": [{"name": "Background", "background": true}, {"name": "A"}],
        "selected": ["A"]}]})")});
    const QString events = playToEnd(writeCommandChainAction(
        user.path("slices.bwf"), "Slices",
        {{"AddSlice", {{"x", 10}, {"y", 20}, {"w", 30}, {"h", 40}}},
         {"SetCurrentSliceInfo",
          {{"slice_type", 1}, {"text_name", QStringLiteral("Banner")}, {"back_type", 3}}}}));
    const int make = events.indexOf("'Mk  '");
    ASSERT_GE(make, 0) << events.toStdString();
    // Top 20, left 10, bottom 60 and right 40, in this order.
    const int top = events.indexOf("'Top ' UntF '#Pxl' 20", make);
    const int left = events.indexOf("'Left' UntF '#Pxl' 10", top);
    const int bottom = events.indexOf("'Btom' UntF '#Pxl' 60", left);
    const int right = events.indexOf("'Rght' UntF '#Pxl' 40", bottom);
    EXPECT_GT(top, make) << events.toStdString();
    EXPECT_GT(right, bottom) << events.toStdString();
    EXPECT_GT(bottom, left) << events.toStdString();
    const int set = events.indexOf("'setd'", right);
    EXPECT_GT(set, right) << events.toStdString();
    EXPECT_GT(events.indexOf("\"sliceImageType\" enum \"sliceImageType\" 'Img '", set), set)
        << events.toStdString();
    EXPECT_GT(events.indexOf("'Nm  ' TEXT \"Banner\"", set), set) << events.toStdString();
    EXPECT_GT(events.indexOf("'Bl  ' doub 0", set), set) << events.toStdString();
    EXPECT_EQ(events.count("'Mk  '"), 1) << events.toStdString();
}
