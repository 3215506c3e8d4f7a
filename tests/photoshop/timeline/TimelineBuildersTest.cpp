// The timeline command builders: the one event each plays, its descriptor's
// keys in order with their values, the dialog option and the one report.
#include <fstream>
#include <iterator>

#include "photoshop/timeline/TimelineBuilders.h"
#include "platform/memhost/HostFixture.h"
#include "tests/photoshop/core/BuilderCases.h"
#include "tests/photoshop/core/OptionValuesOf.h"

namespace {

// The commands the host models need a document with a timeline and a
// current layer.
const char kClip[] = R"({"documents": [{"name": "Clip", "layers": [{"name": "A"}], "selected": ["A"],
    "timeline": {"frameRate": 30, "duration": {"seconds": 4}}}]})";

// Each test gets its own four-second clip at 30 frames per second, so comments, frame rate and
// playhead changed by one test do not reach the next.
class TimelineBuilders : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        std::string error;
        ASSERT_TRUE(loadHostFixture(*host, kClip, error)) << error;
    }
};

// The opening that the expected texts for the current time share: a reference to the time property
// of the timeline.
const char kTimeProperty[] = "'null' obj \n  'Prpr' property \"time\"\n  \"timeline\" class\n";

std::string timeTo(const std::string& parts)
{
    // Both neighbours are plain character arrays, which cannot be added to each other; making one
    // a std::string is what lets the chain compile. The parts come indented by two spaces because
    // they lie inside the timecode object.
    return kTimeProperty + std::string("'T   ' Objc \"timecode\"\n") + parts;
}

} // namespace

// The options run from the smallest part to the largest, frame, seconds, minutes, hours, while the
// descriptor is written from the largest down: {4, 3, 0, 0} becomes seconds 3, frame 4. The frame
// is written in every case.
TEST_F(TimelineBuilders, SetTimeWritesEachPartOnceItOrALargerPartIsPositive)
{
    // The expected texts are named locals because the cases receive only their c_str() pointers,
    // which must hold until expectPlays returns.
    const std::string zero = timeTo("  \"frame\" long 0\n");
    const std::string hour =
        timeTo("  \"hours\" long 1\n  \"minutes\" long 0\n  \"seconds\" long 0\n  \"frame\" long 0\n");
    const std::string seconds = timeTo("  \"seconds\" long 3\n  \"frame\" long 4\n");
    const std::string negative = timeTo("  \"frame\" long -2\n");
    // From {7, -1, 2, 0}: hours is 0 with nothing larger, so it is left out; minutes is 2 and is
    // written; seconds is -1 but follows a positive larger part, so it goes out unchanged; then
    // frame 7.
    const std::string minutes = timeTo("  \"minutes\" long 2\n  \"seconds\" long -1\n  \"frame\" long 7\n");
    const BuilderCase cases[] = {
        {"zero is the frame alone",
         [](NodeInterface* n) {
             return PsSetTimelineCurrentTime(false, valuesOf<TimelineTimeOptions>({0, 0, 0, 0}), n);
         },
         kEventSet, kDialogSilent, zero.c_str()},
        {"an hour writes all four",
         [](NodeInterface* n) {
             return PsSetTimelineCurrentTime(true, valuesOf<TimelineTimeOptions>({0, 0, 0, 1}), n);
         },
         kEventSet, kDialogDisplay, hour.c_str()},
        {"seconds and frame",
         [](NodeInterface* n) {
             return PsSetTimelineCurrentTime(false, valuesOf<TimelineTimeOptions>({4, 3, 0, 0}), n);
         },
         kEventSet, kDialogSilent, seconds.c_str()},
        {"negative parts are left out, a negative frame goes",
         [](NodeInterface* n) {
             // No part is positive, so hours -3, minutes -5 and seconds -1 all drop out and only
             // frame -2 remains.
             return PsSetTimelineCurrentTime(false, valuesOf<TimelineTimeOptions>({-2, -1, -5, -3}), n);
         },
         kEventSet, kDialogSilent, negative.c_str()},
        {"minutes without hours",
         [](NodeInterface* n) {
             return PsSetTimelineCurrentTime(false, valuesOf<TimelineTimeOptions>({7, -1, 2, 0}), n);
         },
         kEventSet, kDialogSilent, minutes.c_str()},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

TEST_F(TimelineBuilders, FrameStepsFrameRateAndComments)
{
    // Static storage lets the lambdas below name html and text without capturing them.
    static std::string html, text, htmlPlayed, textPlayed;
    html = ::testing::TempDir() + "comments.html";
    text = ::testing::TempDir() + "comments.txt";
    // Both expected texts must be complete before the table is built, since a later assignment
    // could move the characters that its pointers refer to.
    htmlPlayed = "'File' alis \"" + html + "\"\n'Fmt ' enum \"timelineCommentsFormat\" \"html\"\n";
    textPlayed = "'File' alis \"" + text + "\"\n'Fmt ' enum \"timelineCommentsFormat\" \"text\"\n";
    // The order of the rows matters. The step forward is followed by one back, as the comment is
    // expected at frame 0, and the comment must be set before the two exports that write it out.
    const BuilderCase cases[] = {
        {"next frame", [](NodeInterface* n) { return PsGoToNextFrame(n); }, "nextFrame", kDialogSilent,
         "\"toNextWholeSecond\" bool false\n"},
        {"previous frame", [](NodeInterface* n) { return PsGoToPreviousFrame(n); }, "previousFrame", kDialogSilent,
         "\"toNextWholeSecond\" bool false\n"},
        {"frame rate", [](NodeInterface* n) { return PsSetTimelineFrameRate(true, 29.97, n); }, kEventSet,
         kDialogDisplay,
         "'null' obj \n  'Prpr' property \"documentTimelineSettings\"\n  \"timeline\" class\n"
         "\"frameRate\" doub 29.97\n"},
        {"comment", [](NodeInterface* n) { return PsEditTimelineComment(false, "Szene ä", n); }, "editComment",
         kDialogSilent, "\"text\" TEXT \"Szene ä\"\n"},
        {"export as HTML", [](NodeInterface* n) { return PsExportTimelineComments(true, false, html, n); },
         "exportTimelineComments", kDialogDisplay, htmlPlayed.c_str()},
        {"export as text", [](NodeInterface* n) { return PsExportTimelineComments(false, true, text, n); },
         "exportTimelineComments", kDialogSilent, textPlayed.c_str()},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
    // The host wrote the comment at the playhead (frame 0) in both forms.
    std::ifstream plain(text);
    // Only the first line is compared, and getline removes its line break, so the expected text
    // has none.
    std::string line;
    std::getline(plain, line);
    EXPECT_EQ(line, "0: Szene ä");
    std::ifstream page(html);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string content((std::istreambuf_iterator<char>(page)), std::istreambuf_iterator<char>());
    // The page holds markup around the comment, so its list item is searched for, and the whole
    // content is printed if it is not found.
    EXPECT_NE(content.find("<li>0: Szene ä</li>"), std::string::npos) << content;
}

TEST_F(TimelineBuilders, KeyframeTracksFallBackToThePosition)
{
    struct Track
    {
        std::int32_t track;
        const char* id;
    };
    // Tracks 0 to 8 have ids of their own; 9 and -1 lie just outside on either side and must give
    // the same id as 0.
    const Track tracks[] = {{0, "sheetPositionTrack"},     {1, "sheetTransformTrack"},  {2, "opacityTrack"},
                            {3, "styleTrack"},             {4, "userMaskPositionTrack"}, {5, "userMaskEnableTrack"},
                            {6, "vectorMaskPositionTrack"}, {7, "vectorMaskEnableTrack"}, {8, "textWarpTrack"},
                            {9, "sheetPositionTrack"},     {-1, "sheetPositionTrack"}};
    for (const Track& t : tracks)
        EXPECT_STREQ(AnimationTrackToStringID(t.track), t.id) << t.track;

    // The flag picks the event and the number picks the track. Enable and disable name the track
    // in a reference, whereas the keyframe steps put it in an object under "trackID". The values
    // 12 and -1 show that the fallback also holds in the played descriptors.
    const BuilderCase cases[] = {
        {"enable", [](NodeInterface* n) { return PsEnableKeyframeAnimation(true, 2, n); }, "enable", kDialogSilent,
         "'null' obj \n  \"animationTrack\" enumerated \"stdTrackID\" \"opacityTrack\"\n"},
        {"disable", [](NodeInterface* n) { return PsEnableKeyframeAnimation(false, 12, n); }, "disable",
         kDialogSilent, "'null' obj \n  \"animationTrack\" enumerated \"stdTrackID\" \"sheetPositionTrack\"\n"},
        {"next keyframe", [](NodeInterface* n) { return PsGoToKeyframe(true, 8, n); }, "nextKeyframe", kDialogSilent,
         "\"trackID\" Objc \"animationTrack\"\n  \"trackID\" enum \"stdTrackID\" \"textWarpTrack\"\n"},
        {"previous keyframe", [](NodeInterface* n) { return PsGoToKeyframe(false, -1, n); }, "previousKeyframe",
         kDialogSilent, "\"trackID\" Objc \"animationTrack\"\n  \"trackID\" enum \"stdTrackID\" \"sheetPositionTrack\"\n"},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

// A path that gives no alias plays nothing: the node hears the failure once.
TEST_F(TimelineBuilders, AnExportToAPathWithoutAliasPlaysNothing)
{
    // The fault hits the conversion of the path to an alias, so the outcome does not depend on
    // whether the folder exists. The checks ask for an error without fixing which one.
    host->injectFault(HostFault::on(HostCall::AliasFromWidePath, kErrParm));
    RecordingNode node;
    EXPECT_NE(PsExportTimelineComments(false, true, "/nowhere/comments.txt", &node), noErr);
    // Fatal, because the next line reads the first report and must not run on an empty list.
    ASSERT_EQ(node.reports().size(), 1u);
    EXPECT_NE(node.reports()[0], noErr);
    EXPECT_TRUE(host->plays().empty());
    expectNoLeaks();
}

TEST_F(NoHostTest, WithoutAHostEveryBuilderReportsOnce)
{
    // The arguments are ordinary ones, so that the absent host is what each call must report.
    const std::function<OSErr(NodeInterface*)> builders[] = {
        [](NodeInterface* n) {
            return PsSetTimelineCurrentTime(false, valuesOf<TimelineTimeOptions>({1, 2, 3, 4}), n);
        },
        [](NodeInterface* n) { return PsGoToNextFrame(n); },
        [](NodeInterface* n) { return PsSetTimelineFrameRate(false, 24, n); },
        [](NodeInterface* n) { return PsEditTimelineComment(false, "x", n); },
        [](NodeInterface* n) { return PsExportTimelineComments(false, false, "/a.html", n); },
        [](NodeInterface* n) { return PsEnableKeyframeAnimation(true, 1, n); },
        [](NodeInterface* n) { return PsGoToKeyframe(true, 1, n); },
    };
    for (const auto& build : builders) {
        // A new node for each builder; a shared one would gather the reports of the earlier calls
        // and break the comparison with a single error.
        RecordingNode node;
        EXPECT_EQ(build(&node), kErrBWer);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{kErrBWer});
    }
}
