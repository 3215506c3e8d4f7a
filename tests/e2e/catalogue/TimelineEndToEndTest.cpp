// The timeline, frame animation, history, guide and colour commands played by
// a real pshost: one node of each family joins the chain (a getter feeding a
// command's input where the family has only getters), and the events pshost
// played are checked in order.
#include <gtest/gtest.h>

#include <QColor>

#include "tests/e2e/E2eActions.h"
#include "tests/e2e/EndToEndFixture.h"

TEST_F(EndToEndTest, TimelineAndAnimationCommandsPlayInAChain)
{
    startBoth({"--fixture", writeDocumentFixture(R"({"documents": [{"name": "Clip", "width": 400,
        "height": 300, "layers": [{"name": "Background", "background": true}, {"name": "A"}],
        "selected": ["A"], "history": {"snapshots": ["Clip"], "states": ["Open"]}}]})")});
    const QString events = playToEnd(writeCommandChainAction(
        user.path("timeline.bwf"), "Timeline",
        {{"CreateVideoTimeline", {}},
         {"TimelineLastFrame", {}},
         {"NewSnapshot", {{"name", QStringLiteral("Cut")}}},
         {"TimelineGoToTime", {}},
         {"NewBlankVideoLayer", {}},
         {"EditTimelineComment", {{"comment", QStringLiteral("Cut here")}}},
         {"AddTransition", {}},
         {"ConvertToFrameAnimation", {}},
         {"NewFrame", {}},
         {"NewGuide", {{"position", 40.0}}},
         {"AnimationSetLoopCount", {{"loop_type", 2}}},
         {"ImageAdjustmentsInvert", {}},
         {"SetCurrentColor", {{"color_type", 1}, {"color", QColor(200, 100, 50)}}},
         {"CreateDocument",
          {{"name", QStringLiteral("Storyboard")}, {"width", 720.0}, {"resolution", 144.0}, {"depth", 5}}}},
        // The playhead goes to as many seconds as there are snapshots (the
        // fixture's and the new one), the transition lasts as long as the
        // timeline, and the loop count is the number of guides.
        {{"GetSnapshotsCount", {}, "count", 3, "seconds"},
         {"GetTimelineDuration", {}, "seconds", 6, "dur_seconds"},
         {"GetGuidesCount", {}, "count", 10, "count"}}));
    const int make = events.indexOf("\"makeTimeline\"");
    EXPECT_GE(make, 0) << events.toStdString();
    // The new timeline lasts five seconds: the last frame is set from it.
    const int last = events.indexOf("\"seconds\" long 5", make);
    EXPECT_GT(last, make) << events.toStdString();
    const int snapshot = events.indexOf("'Nm  ' TEXT \"Cut\"", last);
    EXPECT_GT(snapshot, last) << events.toStdString();
    const int playhead = events.indexOf("\"seconds\" long 2", snapshot);
    EXPECT_GT(playhead, snapshot) << events.toStdString();
    // A blank video layer, then the comment at the playhead.
    const int video = events.indexOf("\"addBlankVideoLayer\"", playhead);
    EXPECT_GT(video, playhead) << events.toStdString();
    const int comment = events.indexOf("\"Cut here\"", video);
    EXPECT_GT(comment, video) << events.toStdString();
    const int transition = events.indexOf("\"addTimelineTransition\"", comment);
    EXPECT_GT(transition, comment) << events.toStdString();
    EXPECT_GT(events.indexOf("\"seconds\" long 5", transition), transition) << events.toStdString();
    // The timeline becomes a frame animation, and its frame is duplicated.
    const int convert = events.indexOf("\"convertTimeline\"", transition);
    EXPECT_GT(convert, transition) << events.toStdString();
    const int frame = events.indexOf("'Dplc'", convert);
    EXPECT_GT(frame, convert) << events.toStdString();
    const int guide = events.indexOf("'Gd  '", frame);
    EXPECT_GT(guide, frame) << events.toStdString();
    const int loops = events.indexOf("\"animationLoopCount\" long 1", guide);
    EXPECT_GT(loops, guide) << events.toStdString();
    const int invert = events.indexOf("'Invr'", loops);
    EXPECT_GT(invert, loops) << events.toStdString();
    // The background colour, then a new document of 720 pixels at 144 per
    // inch (360 points), RGB at 16 bits.
    const int color = events.indexOf("'Clr ' property 'BckC'", invert);
    EXPECT_GT(color, invert) << events.toStdString();
    EXPECT_GT(events.indexOf("'Rd  ' doub 200", color), color) << events.toStdString();
    const int document = events.indexOf("'Nw  ' Objc 'Dcmn'", color);
    EXPECT_GT(document, color) << events.toStdString();
    EXPECT_GT(events.indexOf("'Nm  ' TEXT \"Storyboard\"", document), document) << events.toStdString();
    EXPECT_GT(events.indexOf("'Wdth' UntF '#Rlt' 360", document), document) << events.toStdString();
    EXPECT_GT(events.indexOf("'Dpth' long 16", document), document) << events.toStdString();
    // Every play succeeded, the getters' reads among them.
    EXPECT_GT(events.count(" result 0\n"), 0) << events.toStdString();
    EXPECT_EQ(events.count(" result "), events.count(" result 0\n")) << events.toStdString();
}
