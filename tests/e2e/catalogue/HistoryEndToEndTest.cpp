// Commands replayed by a real pshost alone (`pshost --play`), read back by
// the nodes' own queries feeding later commands: the Timeline panel's menu
// items that pshost runs change the timeline.
#include <gtest/gtest.h>

#include <QFile>

#include "tests/e2e/E2eActions.h"
#include "tests/e2e/E2eProcesses.h"
#include "tests/e2e/EndToEndFixture.h"

namespace historyEndToEndTest {

QString contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace historyEndToEndTest

using namespace historyEndToEndTest;

// The playhead at 2 s of a 10 s timeline: the work area's start goes there,
// its end to 6 s after the playhead moved; Go To Time then plays the start and
// the end read back. After Delete Timeline the duration cannot be read, and
// the command it feeds plays nothing.
TEST_F(EndToEndTest, AReplayedTimelineMenuItemChangesTheTimeline)
{
    const QString fixture = writeDocumentFixture(R"({"documents": [{"name": "Clip", "width": 400,
        "height": 300, "layers": [{"name": "Background", "background": true}, {"name": "A"}], "selected": ["A"],
        "timeline": {"frameRate": 25, "duration": {"seconds": 10}, "time": {"seconds": 2}}}]})");
    const QString action = writeCommandChainAction(
        user.path("workarea.bwf"), "Work Area",
        {{"SetWorkAreaStartAtPlayhead", {}},
         {"TimelineGoToTime", {{"seconds", 6}}},
         {"SetWorkAreaEndAtPlayhead", {}},
         {"TimelineGoToTime", {}},
         {"TimelineGoToTime", {}},
         {"DeleteTimeline", {}},
         {"TimelineGoToTime", {}},
         {"NewLayer", {{"name", QStringLiteral("After")}}}},
        {{"GetTimelineWorkareaStart", {}, "seconds", 3, "seconds"},
         {"GetTimelineWorkareaEnd", {}, "seconds", 4, "frames"},
         {"GetTimelineDuration", {}, "seconds", 6, "seconds"}});
    PsHostProcess alone(user, {"--fixture", fixture, "--play", action, "--log", user.path("workarea.log")});
    ASSERT_TRUE(alone.waitForExit(30000));
    const QString events = contentOf(user.path("workarea.log"));
    const QString start = QStringLiteral("'Mn  ' enumerated 'MnIt' \"timelineSetStartOfWorkArea\"");
    const int started = events.indexOf(start);
    ASSERT_GE(started, 0) << events.toStdString();
    const int ended = events.indexOf("\"timelineSetEndOfWorkArea\"", started);
    ASSERT_GT(ended, started) << events.toStdString();
    // The start read back as 2 s, the end as 6 s (given as frames here).
    const int startRead = events.indexOf("\"seconds\" long 2", ended);
    EXPECT_GT(startRead, ended) << events.toStdString();
    const int endRead = events.indexOf("\"frame\" long 6", startRead);
    EXPECT_GT(endRead, startRead) << events.toStdString();
    const int deleted = events.indexOf("\"timelineDeleteTimeline\"", endRead);
    ASSERT_GT(deleted, endRead) << events.toStdString();
    // No timeline: the last Go To Time plays nothing, the run goes on.
    const int after = events.indexOf("'Nm  ' TEXT \"After\"", deleted);
    EXPECT_GT(after, deleted) << events.toStdString();
    EXPECT_EQ(events.mid(deleted, after - deleted).count("\"timecode\""), 0) << events.toStdString();
    EXPECT_NE(alone.process().exitCode(), 0) << events.toStdString();
}

