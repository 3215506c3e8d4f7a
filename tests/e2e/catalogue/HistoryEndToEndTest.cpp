// Commands replayed by a real pshost alone (`pshost --play`), read back by
// the nodes' own queries feeding later commands: the Timeline panel's menu
// items that pshost runs change the timeline, and a document has unsaved
// changes whenever its current state is not the one last saved.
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

// A layer moved, the document saved, Undo: the document differs from its
// file and Get Document Info's "dirty" lets the Branch make the layer
// "Unsaved"; with Redo back to the saved state it does not.
TEST_F(EndToEndTest, AReplayedUndoPastASaveLeavesUnsavedChangesAndRedoClearsThem)
{
    const QString fixture = writeDocumentFixture(
        R"({"documents": [{"name": "Poster", "file": ")" + user.path("Poster.psd").toUtf8() +
        R"(", "layers": [{"name": "Background", "background": true}, {"name": "A"}, {"name": "B"}],
        "selected": ["A"]}]})");
    for (const bool redo : {false, true}) {
        SCOPED_TRACE(redo ? "with Redo" : "without Redo");
        QVector<ChainNode> chain = {{"ArrangeSelectedLayers", {{"arrange", 0}}}, {"Save", {}}, {"Undo", {}}};
        if (redo)
            chain.append(ChainNode{"Redo", {}});
        chain.append(ChainNode{"Branch", {}});
        chain.append(ChainNode{"NewLayer", {{"name", QStringLiteral("Unsaved")}}});
        const int branch = static_cast<int>(chain.size()) - 2;
        const QString log = user.path(redo ? "redo.log" : "undo.log");
        const QString action = writeCommandChainAction(user.path(redo ? "redo.bwf" : "undo.bwf"), "Unsaved",
                                                       chain, {{"GetDocumentInfoByIndex", {}, "dirty", branch, "condition"}});
        PsHostProcess alone(user, {"--fixture", fixture, "--play", action, "--log", log});
        ASSERT_TRUE(alone.waitForExit(30000));
        const QString events = contentOf(log);
        const int saved = events.indexOf("'save' dialog 2");
        ASSERT_GE(saved, 0) << events.toStdString();
        EXPECT_GT(events.indexOf("'HstS'", saved), saved) << events.toStdString();
        EXPECT_EQ(events.contains("'Nm  ' TEXT \"Unsaved\""), !redo) << events.toStdString();
        EXPECT_EQ(alone.process().exitCode(), 0) << events.toStdString();
    }
}

} // namespace historyEndToEndTest
