// The timeline and frame animation commands played by a real pshost: one
// node of each family joins the chain, and the events pshost played are
// checked in order.
#include <gtest/gtest.h>

#include "tests/e2e/E2eActions.h"
#include "tests/e2e/EndToEndFixture.h"

TEST_F(EndToEndTest, TimelineAndAnimationCommandsPlayInAChain)
{
    startBoth({"--fixture", writeDocumentFixture(R"({"documents": [{"name": "Clip", "width": 400,
        "height": 300, "layers": [{"name": "Background", "background": true}, {"name": "A"}],
        "selected": ["A"]}]})")});
    const QString events = playToEnd(writeCommandChainAction(user.path("timeline.bwf"), "Timeline",
                                                             {{"CreateVideoTimeline", {}},
                                                              {"TimelineLastFrame", {}},
                                                              {"ConvertToFrameAnimation", {}},
                                                              {"NewFrame", {}}}));
    const int make = events.indexOf("\"makeTimeline\"");
    EXPECT_GE(make, 0) << events.toStdString();
    // The new timeline lasts five seconds: the last frame is set from it.
    const int last = events.indexOf("\"seconds\" long 5", make);
    EXPECT_GT(last, make) << events.toStdString();
    // The timeline becomes a frame animation, and its frame is duplicated.
    const int convert = events.indexOf("\"convertTimeline\"", last);
    EXPECT_GT(convert, last) << events.toStdString();
    EXPECT_GT(events.indexOf("'Dplc'", convert), convert) << events.toStdString();
}
