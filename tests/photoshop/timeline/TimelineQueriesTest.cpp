// The timeline queries against the host's timeline: each reads its property
// back, a document without a timeline or an answer without the key is a
// failure that leaves the outputs as they were, and a set or a frame step
// changes what the next query reads.
#include "photoshop/timeline/TimelineQueries.h"
#include "photoshop/core/PlayEvents.h"
#include "photoshop/timeline/TimelineBuilders.h"
#include "platform/memhost/HostFixture.h"
#include "tests/photoshop/core/HostTestSupport.h"
#include "tests/photoshop/core/OptionValuesOf.h"

namespace {

// 25 frames per second; the playhead at 1 min 2 s frame 5, the duration
// 1 min 30 s, the work area from 2 s to 1 min 10 s frame 3.
const char kTimeline[] = R"({"documents": [{"name": "Clip", "timeline": {
    "frameRate": 25, "duration": {"minutes": 1, "seconds": 30}, "time": {"minutes": 1, "seconds": 2, "frame": 5},
    "workIn": {"seconds": 2}, "workOut": {"hours": 0, "minutes": 1, "seconds": 10, "frame": 3},
    "enabled": false, "hasMotion": true}}]})";

struct Timecode
{
    std::int32_t frame = -7, seconds = -7, minutes = -7, hours = -7;
    bool operator==(const Timecode& o) const
    {
        return frame == o.frame && seconds == o.seconds && minutes == o.minutes && hours == o.hours;
    }
};

std::ostream& operator<<(std::ostream& out, const Timecode& t)
{
    return out << t.hours << ":" << t.minutes << ":" << t.seconds << "+" << t.frame;
}

using TimecodeReader = OSErr (*)(std::int32_t&, std::int32_t&, std::int32_t&, std::int32_t&);

OSErr readTimecode(TimecodeReader read, Timecode& t)
{
    return read(t.frame, t.seconds, t.minutes, t.hours);
}

class TimelineQueries : public HostTest
{
protected:
    void load(const char* json)
    {
        std::string error;
        ASSERT_TRUE(loadHostFixture(*host, json, error)) << error;
    }
};

} // namespace

TEST_F(TimelineQueries, EachQueryReadsItsPropertyOfTheTimeline)
{
    load(kTimeline);
    struct Case
    {
        const char* name;
        TimecodeReader read;
        Timecode expected;
    };
    const Case timecodes[] = {
        {"time", PsGetTimelineCurrentTime, {5, 2, 1, 0}},
        {"duration", PsGetTimelineDuration, {0, 30, 1, 0}},
        {"work in: a timecode of seconds alone", PsGetTimelineWorkInTime, {0, 2, 0, 0}},
        {"work out", PsGetTimelineWorkOutTime, {3, 10, 1, 0}},
    };
    for (const Case& c : timecodes) {
        Timecode t;
        EXPECT_EQ(readTimecode(c.read, t), noErr) << c.name;
        EXPECT_EQ(t, c.expected) << c.name;
    }
    std::int32_t frame = -1, count = -1;
    EXPECT_EQ(PsGetTimelineCurrentFrame(frame), noErr);
    EXPECT_EQ(frame, (60 + 2) * 25 + 5);
    EXPECT_EQ(PsGetTimelineFrameCount(count), noErr);
    EXPECT_EQ(count, 90 * 25);
    bool enabled = true, motion = false;
    EXPECT_EQ(PsIsTimelineEnabled(enabled), noErr);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(PsHasTimelineMotion(motion), noErr);
    EXPECT_TRUE(motion);
    double rate = 0;
    EXPECT_EQ(PsGetTimelineFrameRate(rate), noErr);
    EXPECT_DOUBLE_EQ(rate, 25.0);
    expectNoLeaks();
}

// No answer is no success: the caller would take its own values for the
// document's. The outputs stay as they were. Whether the timeline is enabled
// or has motion is answered all the same while a document is open: one
// without a timeline says no to both; with no document open nothing answers.
TEST_F(TimelineQueries, WithoutATimelineTheValuesAreRefusedAndAnOpenDocumentSaysNoToTheYesNoQueries)
{
    const struct
    {
        const char* fixture;
        bool documentOpen;
    } cases[] = {{R"({"documents": []})", false}, {R"({"documents": [{"name": "Still"}]})", true}};
    // A fixture adds its documents: the case with none comes first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        load(c.fixture);
        Timecode t;
        EXPECT_EQ(readTimecode(PsGetTimelineDuration, t), kErrBWer);
        EXPECT_EQ(t, Timecode());
        std::int32_t frame = 17;
        EXPECT_EQ(PsGetTimelineCurrentFrame(frame), kErrBWer);
        EXPECT_EQ(frame, 17);
        double rate = 12.5;
        EXPECT_EQ(PsGetTimelineFrameRate(rate), kErrBWer);
        EXPECT_DOUBLE_EQ(rate, 12.5);
        bool enabled = true, motion = true;
        EXPECT_EQ(PsIsTimelineEnabled(enabled) == noErr, c.documentOpen);
        EXPECT_EQ(enabled, !c.documentOpen);
        EXPECT_EQ(PsHasTimelineMotion(motion) == noErr, c.documentOpen);
        EXPECT_EQ(motion, !c.documentOpen);
        expectNoLeaks();
    }
}

// An answer without the key, or with a key that holds no timecode: kErrParm,
// outputs unchanged, except that an answer clears Is Timeline Enabled first.
TEST_F(TimelineQueries, AnAnswerWithoutTheKeyIsAFailure)
{
    load(kTimeline);
    host->registerEventHandler(kEventGet, [](MemHost& h, const HostDescriptor*, HostDescriptor& result) {
        result.put(h.stringId("time"), HostValue::integer32(3));
        return noErr;
    });
    Timecode t;
    EXPECT_EQ(readTimecode(PsGetTimelineCurrentTime, t), kErrParm);
    EXPECT_EQ(t, Timecode());
    EXPECT_EQ(readTimecode(PsGetTimelineWorkOutTime, t), kErrParm);
    std::int32_t count = 9;
    EXPECT_EQ(PsGetTimelineFrameCount(count), kErrParm);
    EXPECT_EQ(count, 9);
    bool enabled = true, motion = true;
    EXPECT_EQ(PsIsTimelineEnabled(enabled), kErrParm);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(PsHasTimelineMotion(motion), kErrParm);
    EXPECT_TRUE(motion);
    expectNoLeaks();
}

TEST_F(TimelineQueries, SettingTheTimeAndSteppingMoveThePlayhead)
{
    load(kTimeline);
    RecordingNode node;
    ASSERT_EQ(PsSetTimelineCurrentTime(false, valuesOf<TimelineTimeOptions>({24, 59, 0, 0}), &node), noErr);
    Timecode t;
    ASSERT_EQ(readTimecode(PsGetTimelineCurrentTime, t), noErr);
    EXPECT_EQ(t, (Timecode{24, 59, 0, 0}));
    ASSERT_EQ(PsGoToNextFrame(&node), noErr);
    ASSERT_EQ(readTimecode(PsGetTimelineCurrentTime, t), noErr);
    EXPECT_EQ(t, (Timecode{0, 0, 1, 0}));
    ASSERT_EQ(PsGoToPreviousFrame(&node), noErr);
    std::int32_t frame = 0;
    ASSERT_EQ(PsGetTimelineCurrentFrame(frame), noErr);
    EXPECT_EQ(frame, 59 * 25 + 24);
    ASSERT_EQ(PsSetTimelineFrameRate(false, 30, &node), noErr);
    double rate = 0;
    ASSERT_EQ(PsGetTimelineFrameRate(rate), noErr);
    EXPECT_DOUBLE_EQ(rate, 30.0);
    EXPECT_EQ(node.reports(), std::vector<OSErr>(4, noErr));
    expectNoLeaks();
}

TEST_F(TimelineQueries, MakeTimelineGivesADocumentOneAndTheFirstFrameHasNoPreviousFrame)
{
    load(R"({"documents": [{"name": "Still"}]})");
    RecordingNode node;
    ASSERT_EQ(PlayEventByStringID("makeTimeline", &node), noErr);
    ASSERT_EQ(PsGoToPreviousFrame(&node), noErr);
    Timecode t;
    ASSERT_EQ(readTimecode(PsGetTimelineCurrentTime, t), noErr);
    EXPECT_EQ(t, (Timecode{0, 0, 0, 0}));
    std::int32_t count = 0;
    ASSERT_EQ(PsGetTimelineFrameCount(count), noErr);
    EXPECT_GT(count, 0);
}

TEST_F(TimelineQueries, AFixtureTimelineMustBeWellFormed)
{
    std::string error;
    EXPECT_FALSE(loadHostFixture(*host, R"({"documents": [{"timeline": {"time": {"frame": 1.5}}}]})", error));
    EXPECT_NE(error.find("frame"), std::string::npos) << error;
    EXPECT_FALSE(loadHostFixture(*host, R"({"documents": [{"timeline": {"frameRate": -3}}]})", error));
    EXPECT_FALSE(loadHostFixture(*host, R"({"documents": [{"timeline": 4}]})", error));
}

TEST_F(NoHostTest, WithoutAHostTheQueriesFailAndWriteNothing)
{
    Timecode t;
    EXPECT_EQ(readTimecode(PsGetTimelineCurrentTime, t), kErrBWer);
    EXPECT_EQ(t, Timecode());
    bool enabled = true, motion = true;
    EXPECT_EQ(PsIsTimelineEnabled(enabled), kErrBWer);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(PsHasTimelineMotion(motion), kErrBWer);
    EXPECT_TRUE(motion);
    double seconds = 2.0;
    EXPECT_EQ(PsGetAnimationFrameDelay(1, seconds), kErrBWer);
    EXPECT_DOUBLE_EQ(seconds, 2.0);
}
