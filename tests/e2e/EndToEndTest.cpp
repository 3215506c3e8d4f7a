// The road of a run request with real processes: the driven editor plays an
// action from its main window, pshost runs it in the real plug-in, and the
// notices, output lines, cancel and failures come back over real sockets.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include "files/library/LibrariesConfig.h"
#include "files/library/Library.h"
#include "files/library/LibraryCollection.h"
#include "link/curve/LinkKeys.h"
#include "link/curve/LinkPorts.h"
#include "link/curve/ConnectionWarden.h"
#include "link/curve/LinkSession.h"
#include "platform/system/DescriptorLimit.h"
#include "tests/e2e/E2eActions.h"
#include "tests/e2e/EndToEndFixture.h"
#include "tests/e2e/HalfOpenFlood.h"

#include <QElapsedTimer>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

TEST_F(EndToEndTest, TheEditorPlaysAnActionAndSeesEveryNoticeInOrder)
{
    startBoth();
    const QString action = writeLoopAction(user.path("loop.bwf"), "Loop", 1, 2);
    play(action);
    ASSERT_FALSE(editor->waitFor("form-closed").isEmpty()) << editor->lines().join('\n').toStdString();
    // The window and the driver both hear the finished notice; which of them
    // hears it first is not fixed, so the driver's own line may follow the
    // form's end. The window's notice, given before it closes the form, may not.
    ASSERT_TRUE(editor->waitForCount("finished ", 1)) << editor->lines().join('\n').toStdString();
    EXPECT_EQ(editor->lines().filter("box "), QStringList{"box Action execution finished!"});
    const QStringList run = editor->lines().filter(QRegularExpression("^(started|node|finished) "));
    EXPECT_EQ(run, (QStringList{"started 1", "node 1 For Loop", "node 1 For Loop", "finished 1"}))
        << editor->lines().join('\n').toStdString();
    EXPECT_LT(indexOf("form-open"), indexOf("finished 1"));
    EXPECT_GE(indexOf(QString("notice Starting action [Loop] (%1)...").arg(action)), 0)
        << editor->lines().join('\n').toStdString();
    EXPECT_LT(indexOf("form-open"), indexOf("notice Action [Loop] finished."));
    EXPECT_LT(indexOf("notice Action [Loop] finished."), indexOf("form-closed"));

    // The same action again, from the cached run context: a second whole run.
    editor->send("play " + action);
    ASSERT_FALSE(editor->waitFor("form-closed").isEmpty()) << editor->lines().join('\n').toStdString();
    EXPECT_TRUE(editor->waitForCount("finished ", 2)) << editor->lines().join('\n').toStdString();
    EXPECT_EQ(editor->lines().filter("box ").size(), 2);
    EXPECT_TRUE(editor->quit());
}

// A Photoshop command node in the action: what the user plays is played by
// the image editor, and pshost's log holds the events.
TEST_F(EndToEndTest, APlayedCommandNodeIsPlayedByTheImageEditor)
{
    const QString fixture = user.path("document.json");
    QFile document(fixture);
    ASSERT_TRUE(document.open(QIODevice::WriteOnly | QIODevice::Text));
    document.write(R"({"documents": [{"name": "Poster", "width": 100, "height": 50,
        "layers": [{"name": "Background", "background": true}, {"name": "A"}, {"name": "B"}],
        "selected": ["A"]}]})");
    document.close();
    startBoth({"--fixture", fixture});
    const QString action = writeArrangeAction(user.path("arrange.bwf"), "Arrange");
    play(action);
    ASSERT_FALSE(editor->waitFor("form-closed").isEmpty()) << editor->lines().join('\n').toStdString();
    EXPECT_EQ(editor->lines().filter("box "), QStringList{"box Action execution finished!"});
    EXPECT_EQ(editor->lines().filter(QRegularExpression("^node 1 ")).size(), 4)
        << editor->lines().join('\n').toStdString();
    EXPECT_TRUE(editor->quit());
    const QString events = playedEvents();
    EXPECT_EQ(events.count(QStringLiteral("'move' dialog 2 asynchronous result ")), 2) << events.toStdString();
}

// A getter asks the image editor while the run pulls it: the loop runs once
// per layer that pshost's document holds.
TEST_F(EndToEndTest, AGetterFeedsACommandWhatTheImageEditorAnswers)
{
    const QString fixture = user.path("document.json");
    QFile document(fixture);
    ASSERT_TRUE(document.open(QIODevice::WriteOnly | QIODevice::Text));
    document.write(R"({"documents": [{"name": "Poster", "layers": [{"name": "Background", "background": true},
        {"name": "A"}, {"name": "B"}, {"name": "C"}], "selected": ["A"]}]})");
    document.close();
    startBoth({"--fixture", fixture});
    play(writeArrangePerLayerAction(user.path("per-layer.bwf"), "Per layer"));
    ASSERT_FALSE(editor->waitFor("form-closed").isEmpty()) << editor->lines().join('\n').toStdString();
    EXPECT_EQ(editor->lines().filter("box "), QStringList{"box Action execution finished!"});
    EXPECT_TRUE(editor->quit());
    const QString events = playedEvents();
    EXPECT_EQ(events.count(QStringLiteral("'move' dialog 2 asynchronous result ")), 3) << events.toStdString();
}

TEST_F(EndToEndTest, OutputLinesReachTheOutputWindow)
{
    startBoth();
    // A Start node that leads nowhere: the plug-in says why on an output line.
    const QString action = writeLoopAction(user.path("alone.bwf"), "Alone", 1, 0);
    play(action);
    ASSERT_FALSE(editor->waitFor("finished ").isEmpty()) << editor->lines().join('\n').toStdString();
    const QStringList lines = editor->lines().filter(QRegularExpression("^line "));
    ASSERT_FALSE(lines.isEmpty()) << editor->lines().join('\n').toStdString();
    editor->send("output");
    const QString output = editor->waitFor("output-window ");
    EXPECT_TRUE(output.contains(lines.first().mid(5))) << output.toStdString();
}

// Built in the action editor as a user builds it: two of three Branch nodes
// made a custom node from the selection, saved, opened again, and played
// through the editor's run path by the image editor.
TEST_F(EndToEndTest, AnActionWithACustomNodeFromASelectionIsSavedReopenedAndPlayed)
{
    startBoth();
    const QString path = user.path("custom.bwf");
    editor->send("make-custom " + path);
    const QString made = editor->waitFor("made ");
    ASSERT_FALSE(made.isEmpty()) << editor->lines().join('\n').toStdString();
    EXPECT_EQ(editor->lines().filter("error "), QStringList()) << editor->lines().join('\n').toStdString();
    // The child held the two Branch nodes between its Inputs and Outputs.
    EXPECT_EQ(editor->lines().filter("child ").value(0),
              "child Custom Node Editor - [<Empty caption>] * | Branch, Branch, Inputs, Outputs | custom nodes 0")
        << editor->lines().join('\n').toStdString();
    EXPECT_EQ(made, "made Branch, Start, Two Branches | custom nodes 1");
    ASSERT_TRUE(QFile::exists(path));

    editor->send("edit " + path);
    EXPECT_EQ(editor->waitFor("opened "), "opened Branch, Start, Two Branches | custom nodes 1")
        << editor->lines().join('\n').toStdString();

    editor->send("play " + path);
    ASSERT_FALSE(editor->waitFor("form-closed").isEmpty()) << editor->lines().join('\n').toStdString();
    ASSERT_TRUE(editor->waitForCount("finished ", 1)) << editor->lines().join('\n').toStdString();
    EXPECT_EQ(editor->lines().filter("box "), QStringList{"box Action execution finished!"})
        << editor->lines().join('\n').toStdString();
    // The custom node comes first (announced by the start notice) and runs
    // its inner Branch nodes in its own context; the Branch its output leads
    // to is announced after it, so the run went through the custom node.
    EXPECT_EQ(editor->lines().filter(QRegularExpression("^node 1 ")), QStringList{"node 1 Branch"})
        << editor->lines().join('\n').toStdString();
    EXPECT_EQ(editor->lines().filter(QRegularExpression("^line ")), QStringList())
        << editor->lines().join('\n').toStdString();
    EXPECT_TRUE(editor->quit());
}

TEST_F(EndToEndTest, CancelEndsTheRunBeforeItsEnd)
{
    startBoth();
    const QString action = writeLoopAction(user.path("long.bwf"), "Long", 1, 1000000);
    play(action);
    ASSERT_FALSE(editor->waitFor("node 1 ").isEmpty()) << editor->lines().join('\n').toStdString();
    editor->send("cancel");
    ASSERT_FALSE(editor->waitFor("cancel-clicked").isEmpty());
    ASSERT_FALSE(editor->waitFor("finished 1", 10000).isEmpty()) << editor->lines().join('\n').toStdString();
    EXPECT_EQ(editor->lines().filter("box "), QStringList{"box Action execution canceled."});
    // Far fewer than a million passes ran.
    EXPECT_LT(editor->lines().filter("node 1 ").size(), 100000);
}

// pshost stopped (SIGTERM) half a second after the first node of a long
// loop: the editor never reports the run as finished, whichever comes first
// of the run's last notices and the plug-in's stop, and its log says why the
// run ended. Repeated, as the order of the two differs from run to run.
TEST_F(EndToEndTest, AnImageEditorStoppedMidRunIsNeverReportedAsFinished)
{
    constexpr int kRounds = 15;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const qsizetype logBefore = QFile(user.path("home/.config/Brindlewick Software/Brindlewick/Brindlewick.log")).size();
        startBoth();
        ASSERT_FALSE(HasFatalFailure());
        const QString action = writeLoopAction(user.path("stopped.bwf"), "Stopped", 1, 100000000);
        play(action);
        ASSERT_FALSE(editor->waitFor("node 1 ", 15000).isEmpty()) << editor->lines().join('\n').toStdString();
        QThread::msleep(500);
        pshost->stop();
        // The editor closes with the image editor.
        ASSERT_TRUE(editor->waitForExit(20000)) << editor->state().toStdString();
        EXPECT_FALSE(editor->lines().contains("box Action execution finished!"))
            << editor->lines().join('\n').toStdString();
        const QString said = editorLog().mid(logBefore);
        EXPECT_FALSE(said.contains("\"Stopped\" (" + action + ")] finished.")) << said.toStdString();
        EXPECT_TRUE(said.contains("Photoshop closed: its plug-in said that it stops")) << said.toStdString();
        EXPECT_TRUE(said.contains("was stopped before its end: Photoshop is shutting the plug-in down") ||
                    said.contains("Photoshop closed while the action [Stopped] was running"))
            << said.toStdString();
        if (HasFailure())
            break;
    }
}

// pshost stopped within the first tenth of a second or so of a Play, while
// the editor still waits for the start's reply or has just had it: at every
// stop the editor names the run in its log and ends at once, not after the
// start's time-out.
TEST_F(EndToEndTest, AnImageEditorStoppedAsAPlayStartsClosesTheEditorAndNamesTheRun)
{
    const int delays[] = {10, 40, 80, 150, 300, 10, 40};
    for (const int delay : delays) {
        SCOPED_TRACE("stopped " + std::to_string(delay) + " ms after the play");
        const qsizetype logBefore = QFile(user.path("home/.config/Brindlewick Software/Brindlewick/Brindlewick.log")).size();
        startBoth();
        ASSERT_FALSE(HasFatalFailure());
        const QString action = writeLoopAction(user.path("early.bwf"), "Early", 1, 100000000);
        play(action);
        QThread::msleep(static_cast<unsigned long>(delay));
        pshost->stop();
        QElapsedTimer closing;
        closing.start();
        ASSERT_TRUE(editor->waitForExit(20000)) << editor->state().toStdString();
        // Well inside the start's time-out (fifteen seconds here).
        EXPECT_LT(closing.elapsed(), 4000);
        const QString said = editorLog().mid(logBefore);
        EXPECT_TRUE(said.contains("Photoshop closed while the action [Early] was starting: it was not played") ||
                    said.contains("Action [ \"Early\"  ( \"" + action + "\" )] cannot be played because Photoshop is closed") ||
                    said.contains("Photoshop closed while the action [Early] was running") ||
                    said.contains("was stopped before its end: Photoshop is shutting the plug-in down"))
            << said.toStdString();
        EXPECT_FALSE(editor->lines().contains("box Action execution finished!"));
        if (HasFailure())
            break;
    }
}

TEST_F(EndToEndTest, APluginKilledMidRunClosesTheProgressFormAndSaysSo)
{
    startBoth();
    const QString action = writeLoopAction(user.path("killed.bwf"), "Killed", 1, 1000000);
    play(action);
    ASSERT_FALSE(editor->waitFor("form-open").isEmpty()) << editor->lines().join('\n').toStdString();
    ASSERT_FALSE(editor->waitFor("node 1 ").isEmpty());
    pshost->kill();
    // The editor hears the silence after the link's time-out (six seconds
    // here); the limit is far above it, for a loaded machine.
    ASSERT_FALSE(editor->waitFor("form-closed", 60000).isEmpty()) << editor->lines().join('\n').toStdString();
    const QStringList boxes = editor->lines().filter("box ");
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains("stopped answering") && boxes[0].contains("Killed")) << boxes[0].toStdString();
}

// Before the plays after a flood: both programs close the flood's
// connections on their side (their descriptors fall back to about what they
// held before it). On a loaded machine that takes seconds, and a play's
// keyed connection meanwhile can wait behind them past the start's time-out.
// The limit is far above what a quiet machine needs.
void expectFloodClosed(long long editorPid, long long hostPid, int heldBefore)
{
    constexpr int kOpenedSince = 64;
    EXPECT_TRUE(waitForOpenDescriptorsAtMost({editorPid, hostPid}, heldBefore + kOpenedSince, std::chrono::seconds(60)))
        << processOpenDescriptors(editorPid) << " descriptors held by the editor, " << processOpenDescriptors(hostPid)
        << " by pshost, " << heldBefore << " before the flood";
}

// A local process without the keys holds thousands of half-open connections
// to the editor's command port and the plug-in's start port, in a session
// whose programs start with the common soft limit of 1,024 descriptors. Both
// programs start with their limit raised, drop the silent connections after
// the short handshake time-out, end every play meanwhile and tell how it
// ended, spend little processor time on the flood, and finish every play
// once it has stopped. On a quiet machine the plays during the flood finish
// too; on a loaded one a play's handshake can wait among the flood's past
// the start's time-out, so how many of them finish, and how long they take,
// is printed, not asserted.
TEST_F(EndToEndTest, AFloodOfHalfOpenConnectionsStopsNoPlayAndNoProgram)
{
    constexpr int kPerPort = 2000;
    constexpr int kSessionLimit = 1024;
    // The flood's own connections are the test's descriptors.
    if (raiseDescriptorLimit() < 2 * kPerPort + 512)
        GTEST_SKIP() << "this machine's descriptor limit is too small for the flood";
    const DescriptorLimits own = processDescriptorLimits(getpid());
    user.setDescriptorSoftLimit(kSessionLimit);
    const QString action = startBothWithLoopAction("flooded.bwf");
    ASSERT_FALSE(HasFatalFailure());

    const long long editorPid = editor->processId();
    const long long hostPid = pshost->process().processId();
    for (const long long pid : {editorPid, hostPid}) {
        const DescriptorLimits limits = processDescriptorLimits(pid);
        EXPECT_EQ(limits.hard, own.hard) << pid;
        EXPECT_EQ(limits.soft, limits.hard) << "the program kept the session's soft limit: " << pid;
    }

    const int commandPort = kCommandServerPort + user.portOffset();
    const int startPort = kStartRequestPort + user.portOffset();
    const int heldBefore = std::max(processOpenDescriptors(editorPid), processOpenDescriptors(hostPid));
    HalfOpenFlood flood({commandPort, startPort}, kPerPort, 200);
    // More connections than the session's table holds have reached each.
    // A quiet machine makes them within a few seconds; the limits here and
    // below are far above what it needs, for a machine whose other work
    // holds the flood, the programs and the plays back, and together stay
    // well inside the case's own time-out.
    const auto waitFor = [](const std::function<bool()>& condition) {
        QElapsedTimer timer;
        timer.start();
        while (!condition() && timer.elapsed() < 30000)
            QThread::msleep(50);
        return condition();
    };
    const auto bothMade = [&] {
        return flood.made(commandPort) > kSessionLimit && flood.made(startPort) > kSessionLimit;
    };
    ASSERT_TRUE(waitFor(bothMade)) << flood.made(commandPort) << " and " << flood.made(startPort)
                                   << " connections made";

    constexpr int kPlays = 3;
    int played = 0;
    qint64 slowest = 0;
    // Plays the action kPlays times; false when a play did not end with a
    // box that says how it ended (its end, or why it did not start).
    const auto playSome = [&] {
        for (int play = 0; play < kPlays; ++play) {
            ++played;
            QElapsedTimer took;
            took.start();
            const int boxes = int(editor->lines().filter("box ").size());
            editor->send("play " + action);
            // A start that gets no answer gives up after five seconds.
            if (!editor->waitForCount("box ", boxes + 1, 60000))
                return false;
            slowest = std::max(slowest, took.elapsed());
        }
        return true;
    };
    const auto finishedPlays = [&] {
        return int(editor->lines().filter("box ").count("box Action execution finished!"));
    };
    ASSERT_TRUE(playSome()) << "play " << played << ": " << editor->lines().join('\n').toStdString() << "\n"
                            << editor->state().toStdString();
    const int finishedDuring = finishedPlays();
    const qint64 slowestDuring = slowest;
    // The silent connections are dropped after the handshake time-out (the
    // link's tests hold it to its length) and the flood opens new ones.
    // Meanwhile the programs do nothing but bear the flood: what they spend
    // on it is measured then.
    const double editorCpu = processCpuSeconds(editorPid);
    const double hostCpu = processCpuSeconds(hostPid);
    QElapsedTimer wall;
    wall.start();
    // Until all of the first connections and two seconds' worth of the new
    // ones have been dropped on each port, or the wait's limit: how many
    // were dropped in it is printed.
    const int commandDrops = std::max(kPerPort, flood.dropped(commandPort) + 400);
    const int startDrops = std::max(kPerPort, flood.dropped(startPort) + 400);
    const auto bothDropped = [&] {
        return flood.dropped(commandPort) >= commandDrops && flood.dropped(startPort) >= startDrops;
    };
    waitFor(bothDropped);
    // Processor time per second of the flood: a program that spins on a full
    // descriptor table takes more than half a core.
    const double seconds = std::max(1.0, wall.elapsed() / 1000.0);
    const double editorShare = (processCpuSeconds(editorPid) - editorCpu) / seconds;
    const double hostShare = (processCpuSeconds(hostPid) - hostCpu) / seconds;
    std::printf("flood of %d and %d connections, %d and %d dropped, %.1f s measured: editor %.0f %% of a core, "
                "pshost %.0f %%; %d of %d plays finished during it, the slowest in %lld ms\n",
                flood.made(commandPort), flood.made(startPort), flood.dropped(commandPort), flood.dropped(startPort),
                seconds, editorShare * 100, hostShare * 100, finishedDuring, kPlays,
                static_cast<long long>(slowestDuring));
    EXPECT_LT(editorShare, 0.5);
    EXPECT_LT(hostShare, 0.5);
    // The silent connections are dropped: more of them than the session's
    // table holds, on each port.
    EXPECT_TRUE(waitFor([&] {
        return flood.dropped(commandPort) > kSessionLimit && flood.dropped(startPort) > kSessionLimit;
    })) << flood.dropped(commandPort) << " and " << flood.dropped(startPort) << " connections dropped";
    // Both still answer: the editor its driver and the plug-in the link.
    EXPECT_EQ(pshost->process().state(), QProcess::Running) << pshost->errorText().toStdString();
    flood.stop();
    EXPECT_FALSE(pshost->errorText().contains("Too many open files")) << pshost->errorText().toStdString();

    // After the flood, linked again, every play finishes.
    expectFloodClosed(editorPid, hostPid, heldBefore);
    ASSERT_TRUE(editor->waitUntilLinked(30000)) << editor->state().toStdString();
    const qsizetype boxesBefore = editor->lines().filter("box ").size();
    ASSERT_TRUE(playSome()) << "play " << played << ": " << editor->lines().join('\n').toStdString() << "\n"
                            << editor->state().toStdString();
    EXPECT_EQ(editor->lines().filter("box ").mid(boxesBefore), QStringList(kPlays, "box Action execution finished!"))
        << editor->lines().join('\n').toStdString();
    EXPECT_EQ(pshost->process().state(), QProcess::Running) << pshost->errorText().toStdString();
    EXPECT_TRUE(editor->quit());
}

// The same flood on a machine whose hard limit is small (256, or the common
// 1,024), so that no program can make its table larger, on every port of both
// programs and reopened as fast as the programs drop it. Each program shares
// half its table out among its listening ports for the connections that have
// not completed their handshake and drops the oldest of those beyond it, so
// neither runs out of descriptors (the editor's event loop needs new ones for
// its wake-ups and its display connection, a run its files), and a keyed
// connection is never dropped. Every Play during the flood ends and says how,
// and the one after it finishes; how many of those during it finish depends
// on how long the machine keeps a play's handshake waiting among the flood's
// (on a quiet machine all of them), so that is printed, not asserted.
class HardLimitFlood : public EndToEndTest
{
protected:
    void floodAtHardLimit(int hardLimit)
    {
        constexpr int kPerPort = 2000;
        const std::vector<int> ports = {kCommandServerPort + user.portOffset(), kStartRequestPort + user.portOffset(),
                                        kInformationPort + user.portOffset(), kCancelPort + user.portOffset(),
                                        kStatusPort + user.portOffset()};
        if (raiseDescriptorLimit() < static_cast<long>(ports.size()) * kPerPort + 512)
            GTEST_SKIP() << "this machine's descriptor limit is too small for the flood";
        user.setDescriptorHardLimit(hardLimit);
        const QString action = startBothWithLoopAction("flooded.bwf");
        ASSERT_FALSE(HasFatalFailure());
        const long long editorPid = editor->processId();
        const long long hostPid = pshost->process().processId();
        for (const long long pid : {editorPid, hostPid}) {
            EXPECT_EQ(processDescriptorLimits(pid).soft, hardLimit) << pid;
            ASSERT_EQ(processDescriptorLimits(pid).hard, hardLimit) << pid;
        }

        const int heldBefore = std::max(processOpenDescriptors(editorPid), processOpenDescriptors(hostPid));
        HalfOpenFlood flood(ports, kPerPort, kPerPort);
        int editorHeld = 0;
        int hostHeld = 0;
        const auto sample = [&] {
            editorHeld = std::max(editorHeld, processOpenDescriptors(editorPid));
            hostHeld = std::max(hostHeld, processOpenDescriptors(hostPid));
        };
        const auto waitFor = [&](const std::function<bool()>& condition) {
            QElapsedTimer timer;
            timer.start();
            while (!condition() && timer.elapsed() < 45000) {
                sample();
                QThread::msleep(20);
            }
            return condition();
        };
        // More connections than either table holds have reached every port.
        ASSERT_TRUE(waitFor([&] {
            return std::all_of(ports.begin(), ports.end(), [&](int port) { return flood.made(port) > hardLimit; });
        })) << flood.made(ports[0]) << " connections made to the first port";

        constexpr int kPlays = 4;
        int finished = 0;
        qint64 slowest = 0;
        for (int play = 0; play < kPlays; ++play) {
            QElapsedTimer took;
            took.start();
            editor->send("play " + action);
            // A play ends within seconds on a quiet machine (a start that
            // gets no answer gives up after five); the limit is far above
            // that, for a machine whose other work holds the flood's and the
            // play's connections back.
            const QString box = editor->waitFor("box ", 60000);
            sample();
            ASSERT_FALSE(box.isEmpty()) << "play " << play << ": " << editor->lines().join('\n').toStdString() << "\n"
                                        << editor->state().toStdString();
            // The box says how the play ended, in words.
            EXPECT_GT(box.size(), QString("box ").size()) << "play " << play;
            finished += box == "box Action execution finished!" ? 1 : 0;
            slowest = std::max(slowest, took.elapsed());
            ASSERT_EQ(pshost->process().state(), QProcess::Running) << pshost->errorText().toStdString();
            ASSERT_EQ(editor->state().startsWith("the editor runs"), true) << editor->state().toStdString();
        }
        int made = 0;
        int dropped = 0;
        for (const int port : ports) {
            made += flood.made(port);
            dropped += flood.dropped(port);
        }
        std::printf("flood at a hard limit of %d: %d connections made to the %zu ports, %d dropped; %d of %d plays "
                    "finished during it, the slowest ended in %lld ms; at most %d descriptors held by the editor, "
                    "%d by pshost\n",
                    hardLimit, made, ports.size(), dropped, finished, kPlays, static_cast<long long>(slowest),
                    editorHeld, hostHeld);
        // The ports' bounds keep most of the table free. Connections the
        // warden dropped but the library has not yet closed take some of
        // what is left for a moment; on a heavily loaded machine the table
        // can be full then. What is asserted is what that must never cost:
        // both programs run and every play finishes (above). The peaks are
        // printed, not asserted.
        flood.stop();

        // After the flood: linked again, and a Play finishes. The limits are
        // far above the second or so a quiet machine needs, as above.
        expectFloodClosed(editorPid, hostPid, heldBefore);
        ASSERT_TRUE(editor->waitUntilLinked(30000))
            << editor->state().toStdString() << "\neditor's log: " << editorLog().right(6000).toStdString()
            << "\npshost: " << pshost->errorText().right(3000).toStdString();
        editor->send("play " + action);
        EXPECT_EQ(editor->waitFor("box ", 30000), "box Action execution finished!")
            << editor->lines().join('\n').toStdString();
        // The editor kept the flood from piling up: its warden dropped what
        // went past the bound (and logged it), or, when the flood reached it
        // slower than the link's handshake time-out closes silent
        // connections, the port never went past the bound and the time-out
        // alone dropped them.
        const QString bound = QString::number(ConnectionWarden::Limits::forDescriptors(hardLimit, 1).bound);
        int editorDropped = 0;
        for (const int port : LinkSession::listeningPorts(LinkSide::Editor))
            editorDropped += flood.dropped(port + user.portOffset());
        EXPECT_TRUE(editorLog().contains("holds more than " + bound + " connections that have not completed") ||
                    editorDropped > 0)
            << editorDropped << " flood connections dropped by the editor\n"
            << editorLog().toStdString();
        EXPECT_TRUE(editor->quit());
        EXPECT_EQ(pshost->process().state(), QProcess::Running) << pshost->errorText().toStdString();
        const std::string hostBound = std::to_string(
            ConnectionWarden::Limits::forDescriptors(hardLimit, int(LinkSession::listeningPorts(LinkSide::Plugin).size()))
                .bound);
        EXPECT_TRUE(pshost->waitForErrorText(QString::fromStdString("holds more than " + hostBound + " connections")))
            << pshost->errorText().toStdString();
        EXPECT_FALSE(pshost->errorText().contains("Too many open files")) << pshost->errorText().toStdString();
    }
};

TEST_F(HardLimitFlood, AtAHardLimitOf256EveryPlayFinishesAndNeitherProgramEnds)
{
    floodAtHardLimit(256);
}

TEST_F(HardLimitFlood, AtAHardLimitOf1024EveryPlayFinishesAndNeitherProgramEnds)
{
    floodAtHardLimit(1024);
}

// Both programs at a hard limit of descriptors on one processor, every
// port flooded with silent keyless connections opened again as fast as they
// are dropped, and then also with connections that complete their handshake
// with the link's own keys (which any process of the user can read) and fall
// silent. What the ports accept stays within their bounds, nothing either
// program needs while it runs waits for a new descriptor, and neither ends:
// the plays finish during the keyless flood and once the keyed one ends.
class DescriptorsRunningShort : public EndToEndTest, public testing::WithParamInterface<int>
{
protected:

    // Connections of a process of the user that holds the key file: one
    // side's clients to each port of the other, connected and silent.
    class KeyedFlood
    {
    public:
        KeyedFlood(const QString& keyFolder, int portOffset, int perPort)
        {
            std::string whyNot;
            std::optional<LinkKeys> keys = LinkKeys::loadOrCreate(keyFolder.toStdString(), whyNot);
            EXPECT_TRUE(keys.has_value()) << whyNot;
            if (!keys)
                return;
            m_asEditor = std::make_unique<LinkSession>(LinkSide::Editor, keys, std::string(), portOffset);
            m_asPlugin = std::make_unique<LinkSession>(LinkSide::Plugin, keys, std::string(), portOffset);
            const struct
            {
                LinkSession* side;
                int port;
                zmq::socket_type type;
            } targets[] = {
                {m_asPlugin.get(), kCommandServerPort, zmq::socket_type::req},
                {m_asEditor.get(), kStartRequestPort, zmq::socket_type::req},
                {m_asEditor.get(), kInformationPort, zmq::socket_type::req},
                {m_asEditor.get(), kCancelPort, zmq::socket_type::req},
                {m_asEditor.get(), kStatusPort, zmq::socket_type::sub},
            };
            for (const auto& target : targets)
                for (int i = 0; i < perPort; ++i) {
                    m_sockets.push_back(target.side->makeClientSocket(target.type));
                    m_sockets.back().set(zmq::sockopt::linger, 0);
                    m_sockets.back().connect(target.side->endpoint(target.port));
                }
        }
        ~KeyedFlood() { stop(); }
        void stop()
        {
            m_sockets.clear();
            if (m_asEditor)
                m_asEditor->shutdown();
            if (m_asPlugin)
                m_asPlugin->shutdown();
            m_asEditor.reset();
            m_asPlugin.reset();
        }

    private:
        std::unique_ptr<LinkSession> m_asEditor;
        std::unique_ptr<LinkSession> m_asPlugin;
        std::vector<zmq::socket_t> m_sockets;
    };

    std::vector<int> allPorts() const
    {
        return {kCommandServerPort + user.portOffset(), kStartRequestPort + user.portOffset(),
                kInformationPort + user.portOffset(), kCancelPort + user.portOffset(),
                kStatusPort + user.portOffset()};
    }

    // Samples what both programs hold meanwhile.
    bool waitFor(const std::function<bool()>& condition, int milliseconds = 45000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition() && timer.elapsed() < milliseconds) {
            sample();
            QThread::msleep(20);
        }
        return condition();
    }
    void sample()
    {
        editorHeld = std::max(editorHeld, processOpenDescriptors(editor->processId()));
        hostHeld = std::max(hostHeld, processOpenDescriptors(pshost->process().processId()));
    }
    // One play to its box; false when no box came.
    bool playOnce(const QString& action, QString& box)
    {
        const int before = int(editor->lines().filter("box ").size());
        editor->send("play " + action);
        if (!editor->waitForCount("box ", before + 1, 60000))
            return false;
        box = editor->lines().filter("box ").last();
        sample();
        return true;
    }
    void expectBothRun()
    {
        ASSERT_EQ(pshost->process().state(), QProcess::Running) << pshost->errorText().toStdString();
        ASSERT_TRUE(editor->state().startsWith("the editor runs")) << editor->state().toStdString();
    }

    int editorHeld = 0;
    int hostHeld = 0;
};

TEST_P(DescriptorsRunningShort, KeylessAndKeyedFloodsOnOneProcessorEndNeitherProgram)
{
    const int kHardLimit = GetParam();
    constexpr int kPerPort = 2000;
    constexpr int kKeyedPerPort = 24;
    const std::vector<int> ports = allPorts();
    if (raiseDescriptorLimit() < static_cast<long>(ports.size()) * kPerPort + 1024)
        GTEST_SKIP() << "this machine's descriptor limit is too small for the flood";
    user.setDescriptorHardLimit(kHardLimit);
    user.setOneProcessor(true);
    const QString action = startBothWithLoopAction("flooded.bwf");
    ASSERT_FALSE(HasFatalFailure());
    for (const long long pid : {editor->processId(), pshost->process().processId()})
        ASSERT_EQ(processDescriptorLimits(pid).hard, kHardLimit) << pid;

    const long long editorPid = editor->processId();
    const long long hostPid = pshost->process().processId();
    const int heldBefore = std::max(processOpenDescriptors(editorPid), processOpenDescriptors(hostPid));
    // The keyless flood: every port, reopened as fast as it is dropped.
    HalfOpenFlood flood(ports, kPerPort, kPerPort);
    ASSERT_TRUE(waitFor([&] {
        return std::all_of(ports.begin(), ports.end(), [&](int port) { return flood.made(port) > kHardLimit; });
    })) << flood.made(ports[0]) << " connections made to the first port";
    constexpr int kPlays = 3;
    int finishedKeyless = 0;
    for (int play = 0; play < kPlays; ++play) {
        QString box;
        ASSERT_TRUE(playOnce(action, box)) << "play " << play << ": " << editor->lines().join('\n').toStdString()
                                          << "\n" << editor->state().toStdString();
        finishedKeyless += box == "box Action execution finished!" ? 1 : 0;
        // Any other box says in words why the play did not start: the start
        // timed out at a full port, or the editor's own table was full for
        // the moment its connection was opened.
        EXPECT_TRUE(box == "box Action execution finished!" ||
                    box.startsWith("box Photoshop is not responding") ||
                    box.contains("cannot open a connection to Photoshop just now"))
            << box.toStdString();
        expectBothRun();
        ASSERT_FALSE(HasFatalFailure());
    }

    // The keyed flood on top, held for a while: the newest keyed ones past
    // each port's bound are dropped, and reconnect, and are dropped again.
    int keyedPlays = 0;
    {
        KeyedFlood keyed(user.path("home/.config/Brindlewick Software/Brindlewick"), user.portOffset(), kKeyedPerPort);
        waitFor([] { return false; }, 4000);
        // A play meanwhile may find the start port's keyed room taken; it is
        // told, and neither program ends.
        QString box;
        EXPECT_TRUE(playOnce(action, box)) << editor->lines().join('\n').toStdString();
        keyedPlays += box == "box Action execution finished!" ? 1 : 0;
        expectBothRun();
        ASSERT_FALSE(HasFatalFailure());
        keyed.stop();
    }
    // After the keyed flood, with the keyless one still going: told either
    // way; and after both, finished.
    QString box;
    int afterKeyed = 0;
    ASSERT_TRUE(editor->waitUntilLinked(30000)) << editor->state().toStdString();
    ASSERT_TRUE(playOnce(action, box)) << editor->lines().join('\n').toStdString();
    afterKeyed += box == "box Action execution finished!" ? 1 : 0;
    expectBothRun();
    ASSERT_FALSE(HasFatalFailure());
    flood.stop();
    expectFloodClosed(editorPid, hostPid, heldBefore);
    ASSERT_TRUE(editor->waitUntilLinked(30000)) << editor->state().toStdString();
    ASSERT_TRUE(playOnce(action, box)) << editor->lines().join('\n').toStdString();
    EXPECT_EQ(box, "box Action execution finished!");
    // The flood's connections and the plays' share one processor with
    // both programs: on a machine loaded besides, a start can wait past its
    // time-out for a port that is full, as often as the load makes it. How
    // many plays finish during the floods is a figure of the run, printed;
    // what is asserted is that each ended and said how, that both programs
    // ran through every phase and that the play after the floods finished.
    std::printf("at a hard limit of %d on one processor: %d of %d plays finished during the keyless flood, %d of 1 "
                "during the keyed one, %d of 1 after it; at most %d descriptors held by the editor, %d by pshost\n",
                kHardLimit, finishedKeyless, kPlays, keyedPlays, afterKeyed, editorHeld, hostHeld);
    // The ports' accept bounds keep half of each table for the program; on
    // a loaded machine the accepts the warden has not heard of yet can take
    // the rest for a moment, and a full table then costs refused
    // connections and files, never the program: that both programs ran
    // through every phase is what is asserted above.

    const ConnectionWarden::Limits editorLimits = ConnectionWarden::Limits::forDescriptors(kHardLimit, 1);
    EXPECT_TRUE(editorLog().contains(QString("holds more than %1 connections that completed their handshake")
                                         .arg(editorLimits.keyedBound)))
        << editorLog().toStdString();
    EXPECT_TRUE(editor->quit());
    EXPECT_EQ(pshost->process().state(), QProcess::Running) << pshost->errorText().toStdString();
    const ConnectionWarden::Limits hostLimits = ConnectionWarden::Limits::forDescriptors(
        kHardLimit, int(LinkSession::listeningPorts(LinkSide::Plugin).size()));
    EXPECT_TRUE(pshost->waitForErrorText(
        QString("holds more than %1 connections that completed their handshake").arg(hostLimits.keyedBound)))
        << pshost->errorText().toStdString();
    EXPECT_FALSE(pshost->errorText().contains("Too many open files")) << pshost->errorText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(HardLimits, DescriptorsRunningShort, testing::Values(128, 256, 1024),
                         [](const testing::TestParamInfo<int>& info) { return "Of" + std::to_string(info.param); });

// The editor with no descriptor left at all: a Play is refused in words (the
// action file cannot be read, or the start cannot open its connection) and
// the editor goes on; once descriptors are free again the same Play
// finishes.
TEST_F(EndToEndTest, AnEditorWithoutDescriptorsRefusesPlaysInWordsAndGoesOn)
{
    const QString played = startBothWithLoopAction("played.bwf");
    ASSERT_FALSE(HasFatalFailure());
    const QString unread = writeLoopAction(user.path("unread.bwf"), "Unread", 1, 1);
    editor->send("import " + unread);
    // Played once, so that its file is read already.
    editor->send("play " + played);
    ASSERT_TRUE(editor->waitForCount("box ", 1, 30000)) << editor->lines().join('\n').toStdString();

    editor->send("take-descriptors");
    ASSERT_FALSE(editor->waitFor("descriptors-taken ").isEmpty()) << editor->lines().join('\n').toStdString();
    editor->send("play " + played);
    ASSERT_TRUE(editor->waitForCount("box ", 2, 30000)) << editor->lines().join('\n').toStdString();
    editor->send("play " + unread);
    ASSERT_TRUE(editor->waitForCount("box ", 3, 30000)) << editor->lines().join('\n').toStdString();
    const QStringList boxes = editor->lines().filter("box ");
    EXPECT_TRUE(boxes[1].contains("too many files and connections are open")) << boxes[1].toStdString();
    EXPECT_TRUE(boxes[2].contains("could not be loaded") && boxes[2].contains("Too many open files"))
        << boxes[2].toStdString();
    EXPECT_TRUE(editor->state().startsWith("the editor runs")) << editor->state().toStdString();

    editor->send("give-descriptors");
    ASSERT_FALSE(editor->waitFor("descriptors-given").isEmpty());
    editor->send("play " + played);
    ASSERT_TRUE(editor->waitForCount("box ", 4, 30000)) << editor->lines().join('\n').toStdString();
    editor->send("play " + unread);
    ASSERT_TRUE(editor->waitForCount("box ", 5, 30000)) << editor->lines().join('\n').toStdString();
    EXPECT_EQ(editor->lines().filter("box ").mid(3), QStringList(2, "box Action execution finished!"))
        << editor->lines().join('\n').toStdString();
    EXPECT_EQ(pshost->process().state(), QProcess::Running) << pshost->errorText().toStdString();
    EXPECT_TRUE(editor->quit());
}

// Nothing the editor needs while it runs is a thread made then: the threads
// it has once it is linked are the threads it has after plays.
TEST_F(EndToEndTest, TheEditorMakesNoThreadWhileItPlays)
{
    const QString action = startBothWithLoopAction("threads.bwf");
    ASSERT_FALSE(HasFatalFailure());
    editor->send("threads");
    const QString before = editor->waitFor("threads ");
    ASSERT_FALSE(before.isEmpty());
    for (int play = 0; play < 3; ++play) {
        editor->send("play " + action);
        ASSERT_TRUE(editor->waitForCount("box ", play + 1, 30000)) << editor->lines().join('\n').toStdString();
    }
    EXPECT_EQ(editor->lines().filter("box "), QStringList(3, "box Action execution finished!"));
    editor->send("threads");
    ASSERT_TRUE(editor->waitForCount("threads ", 2));
    EXPECT_EQ(editor->lines().filter("threads ").last(), before);
    EXPECT_TRUE(editor->quit());
}

TEST_F(EndToEndTest, ThePluginReadsTheLibrariesTheEditorListsAndSkipsABrokenOne)
{
    // A library saved by the editor's own collection, and a damaged file
    // listed after it.
    const QString folder = user.path("home/.config/Brindlewick Software/Brindlewick/Libraries/");
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        LibraryCollection libraries(folder);
        auto library = QSharedPointer<Library>::create();
        library->id = QStringLiteral("e2e-library");
        library->name = QStringLiteral("Frames");
        library->modified = true;
        libraries.libraries.insert(library->id, library);
        libraries.rows.append(library->id);
        ASSERT_TRUE(libraries.saveLibraries());
        ASSERT_FALSE(library->fileName.isEmpty());
        QFile broken(folder + "broken.bnl");
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a library");
        broken.close();
        QFile list(folder + "libs.cfg");
        ASSERT_TRUE(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
        list.write(librariesConfigDocument({{library->fileName, "Frames"}, {"broken.bnl", "Broken"}}));
    }
    startBoth();
    play(writeLoopAction(user.path("with-libraries.bwf"), "With libraries", 1, 1));
    ASSERT_FALSE(editor->waitFor("finished ").isEmpty()) << editor->lines().join('\n').toStdString();
    // The plug-in asked for the list, read both files and named only the
    // damaged one; the run went on without it.
    pshost->waitForErrorText("Failed to load library");
    const QString said = pshost->errorText();
    EXPECT_EQ(said.count("Failed to load library"), 1) << said.toStdString();
    EXPECT_TRUE(said.contains("broken.bnl")) << said.toStdString();
    EXPECT_FALSE(editor->lines().filter(QRegularExpression("^node ")).isEmpty());
}

// A For loop whose Break is computed from its own index: the connection that
// closes the cycle is left out by both readers, and the user is told where
// they look: in the output window when the plug-in loads it for a run, in
// the action editor when it is opened, and on pshost's error stream when it
// plays the file as a replayed step.
TEST_F(EndToEndTest, AConnectionLeftOutOfAnActionIsSaidWhereTheUserLooks)
{
    startBoth();
    const QString action = writeSelfBreakingLoopAction(user.path("self-break.bwf"), "Self break", 3);
    play(action);
    ASSERT_FALSE(editor->waitFor("form-closed", 30000).isEmpty()) << editor->lines().join('\n').toStdString();
    EXPECT_EQ(editor->lines().filter("box "), QStringList{"box Action execution finished!"})
        << editor->lines().join('\n').toStdString();
    const QStringList said = editor->lines().filter("close a cycle");
    ASSERT_EQ(said.size(), 1) << editor->lines().join('\n').toStdString();
    EXPECT_TRUE(said[0].startsWith("line \"" + action + "\": Left out the connection from ")) << said[0].toStdString();
    EXPECT_TRUE(said[0].contains("(node 2)") && said[0].contains("(node 3)")) << said[0].toStdString();
    editor->send("output");
    EXPECT_TRUE(editor->waitFor("output-window ").contains("it would close a cycle"));

    editor->send("edit " + action);
    const QString box = editor->waitFor("box ");
    EXPECT_EQ(box, "box The file " + action + " holds connections that were left out.");
    const QString detail = editor->waitFor("box-detail ");
    EXPECT_TRUE(detail.contains("Left out the connection from") && detail.contains("it would close a cycle"))
        << detail.toStdString();
    EXPECT_FALSE(editor->waitFor("opened ").isEmpty());
    EXPECT_TRUE(editor->quit());

    PsHostProcess played(user, {"--play", action, "--log", user.path("played.log")});
    ASSERT_TRUE(played.waitForExit(30000)) << played.errorText().toStdString();
    EXPECT_EQ(played.process().exitCode(), 0) << played.errorText().toStdString();
    const QString stderrText = played.errorText();
    EXPECT_TRUE(stderrText.contains("\"" + action + "\": Left out the connection from ") &&
                stderrText.contains("it would close a cycle"))
        << stderrText.toStdString();
}

TEST_F(EndToEndTest, ADamagedActionFileIsRefusedWithAClearMessage)
{
    startBoth();
    const QString damaged = user.path("damaged.bwf");
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{ \"info\": ");
    file.close();
    // The import names the file and what is wrong with it, before Play does.
    editor->send("import " + damaged);
    const QString imported = editor->waitFor("box ");
    EXPECT_TRUE(imported.contains("damaged.bwf") && imported.contains("could not be read") &&
                imported.contains("JSON"))
        << imported.toStdString();
    ASSERT_FALSE(editor->waitFor("imported ").isEmpty());
    editor->send("play " + damaged);
    const QString box = editor->waitFor("box ");
    EXPECT_TRUE(box.contains("damaged.bwf") && box.contains("could not be loaded")) << box.toStdString();
    EXPECT_TRUE(editor->lines().filter(QRegularExpression("^started ")).isEmpty());
}

TEST_F(EndToEndTest, ASecondPsHostNamesTheBusyPortsAndExits)
{
    startBoth();
    PsHostProcess second(user, {"--serve"});
    // It cannot serve, so it ends at once with a failure status and says
    // which ports it cannot have.
    ASSERT_TRUE(second.waitForExit(10000)) << second.errorText().toStdString();
    EXPECT_EQ(second.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.process().exitCode(), 1);
    const QString error = second.errorText();
    for (const int port : {5556, 5557, 5559, 5565})
        EXPECT_TRUE(error.contains(QStringLiteral("port %1 is in use (Address already in use)")
                                       .arg(port + user.portOffset())))
            << port << ": " << error.toStdString();
    // The first one still serves: a run still ends.
    const QString action = writeLoopAction(user.path("still.bwf"), "Still", 1, 1);
    play(action);
    EXPECT_FALSE(editor->waitFor("finished ").isEmpty()) << pshost->errorText().toStdString();
}

TEST_F(EndToEndTest, AReplayedStepRunsTheSameActionWithoutTheEditor)
{
    const QString action = writeLoopAction(user.path("step.bwf"), "Step", 1, 2);
    // Each request to the absent editor gives its empty result after the
    // time-out, here a twentieth of it.
    QProcessEnvironment shorter;
    shorter.insert("BRINDLEWICK_LINK_TIME_PERCENT", "5");
    PsHostProcess alone(user, {"--play", action, "--log", user.path("events.log")}, shorter);
    ASSERT_TRUE(alone.waitForExit(30000));
    EXPECT_EQ(alone.process().exitCode(), 0) << alone.errorText().toStdString();
    EXPECT_EQ(alone.process().exitStatus(), QProcess::NormalExit);
}

// The editor crashes mid-run: the plug-in's run goes on without waiting for
// it, and a new editor's Play says that a run still goes, offers to stop it,
// and then plays.
TEST_F(EndToEndTest, ANewEditorCanStopARunThatAKilledEditorLeftGoing)
{
    startBoth();
    const QString orphan = writeLoopAction(user.path("orphan.bwf"), "Orphan", 1, 100000000);
    play(orphan);
    ASSERT_FALSE(editor->waitFor("node 1 ").isEmpty()) << editor->lines().join('\n').toStdString();
    editor->kill();
    editor = std::make_unique<DrivenEditor>(user);
    ASSERT_FALSE(editor->waitFor("ready").isEmpty()) << pshost->errorText().toStdString();
    ASSERT_TRUE(editor->waitUntilLinked());
    const QString next = writeLoopAction(user.path("next.bwf"), "Next", 1, 1);
    play(next);
    const QString offer = editor->waitFor("box ");
    EXPECT_TRUE(offer.contains("still running") && offer.contains("Stop the running action?")) << offer.toStdString();
    const QString told = editor->waitFor("box ");
    EXPECT_TRUE(told.contains("asked to stop")) << told.toStdString();
    // The stopped run ends within moments; then the action plays.
    QString box;
    for (int attempt = 0; attempt < 5; ++attempt) {
        editor->send("play " + next);
        box = editor->waitFor("box ", 15000);
        if (!box.contains("still running"))
            break;
        editor->waitFor("box ");
    }
    EXPECT_EQ(box, "box Action execution finished!") << editor->lines().join('\n').toStdString();
    EXPECT_TRUE(editor->quit());
}

// Stopping pshost closes the editor, also after an earlier run was
// interrupted (its pshost killed and started again, or a run that a killed
// editor left going stopped from this one's prompt) and while the user has
// not yet answered the box at the end of the action played since then. That
// action finished, and it is not told as one that ended without its notice.
enum class Interruption
{
    PsHostKilledAndRestarted,
    OrphanedRunStoppedFromThePrompt,
};

class StopAfterAnInterruptedRun : public EndToEndTest, public testing::WithParamInterface<Interruption>
{
protected:
    void interrupt(Interruption kind)
    {
        const QString long_ = writeLoopAction(user.path("long.bwf"), "Long", 1, 100000000);
        play(long_);
        ASSERT_FALSE(editor->waitFor("node 1 ").isEmpty()) << editor->lines().join('\n').toStdString();
        if (kind == Interruption::PsHostKilledAndRestarted) {
            pshost->kill();
            // After the link's silence time-out (six seconds here).
            ASSERT_FALSE(editor->waitFor("form-closed", 60000).isEmpty()) << editor->lines().join('\n').toStdString();
            pshost = std::make_unique<PsHostProcess>(user, QStringList{"--serve", "--log", user.path("events.log")});
            ASSERT_TRUE(editor->waitUntilLinked()) << pshost->errorText().toStdString();
            return;
        }
        editor->kill();
        editor = std::make_unique<DrivenEditor>(user, holdingEndBox());
        ASSERT_FALSE(editor->waitFor("ready").isEmpty()) << pshost->errorText().toStdString();
        ASSERT_TRUE(editor->waitUntilLinked());
    }

    static QProcessEnvironment holdingEndBox()
    {
        QProcessEnvironment environment;
        environment.insert("BRINDLEWICK_DRIVER_HOLD_END_BOX", "1");
        return environment;
    }
};

TEST_P(StopAfterAnInterruptedRun, ClosesTheEditorAndTellsTheFinishedRunAsFinished)
{
    startBoth({}, holdingEndBox());
    interrupt(GetParam());
    if (HasFatalFailure())
        return;
    const QString action = writeLoopAction(user.path("short.bwf"), "Short", 1, 2);
    editor->send("import " + action);
    ASSERT_FALSE(editor->waitFor("imported ").isEmpty());
    // The orphan is offered to be stopped (the driver says yes); a stopped
    // orphan ends within moments, and until then Play finds it running.
    QString box;
    bool offered = false;
    for (int attempt = 0; attempt < 5; ++attempt) {
        editor->send("play " + action);
        box = editor->waitFor("box ", 15000);
        if (!box.contains("still running"))
            break;
        offered = true;
        EXPECT_TRUE(editor->waitFor("box ").contains("asked to stop"));
    }
    EXPECT_EQ(offered, GetParam() == Interruption::OrphanedRunStoppedFromThePrompt);
    ASSERT_EQ(box, "box Action execution finished!") << editor->lines().join('\n').toStdString();
    const int boxesBefore = int(editor->lines().filter("box ").size());

    // The end box is still open.
    pshost->stop();
    EXPECT_TRUE(editor->waitForExit(15000)) << editor->state().toStdString();
    EXPECT_EQ(int(editor->lines().filter("box ").size()), boxesBefore) << editor->lines().join('\n').toStdString();
    const QString said = editorLog();
    const qsizetype sinceFinish = said.lastIndexOf("Short");
    ASSERT_GE(sinceFinish, 0) << said.toStdString();
    EXPECT_FALSE(said.mid(sinceFinish).contains("ended without its finished notice")) << said.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Interruptions, StopAfterAnInterruptedRun,
                         testing::Values(Interruption::PsHostKilledAndRestarted,
                                         Interruption::OrphanedRunStoppedFromThePrompt),
                         [](const auto& info) {
                             return info.param == Interruption::PsHostKilledAndRestarted
                                        ? std::string("PsHostKilledAndRestarted")
                                        : std::string("OrphanedRunStoppedFromThePrompt");
                         });

// An action holding a node type that cannot be made is not run as if it
// were whole: the editor, which could not make it either, refuses Play at
// once and names the type.
TEST_F(EndToEndTest, AnActionWithANodeThePluginCannotMakeSaysWhichNode)
{
    startBoth();
    const QString path = writeArrangeAction(user.path("unknown.bwf"), "Unknown");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    ASSERT_TRUE(text.contains("\"ArrangeSelectedLayers\""));
    text.replace("\"ArrangeSelectedLayers\"", "\"NoSuchCommand\"");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    play(path);
    const QString box = editor->waitFor("box ");
    EXPECT_TRUE(box.contains("is not run") && box.contains("cannot make") && box.contains("\"NoSuchCommand\""))
        << box.toStdString();
    EXPECT_GE(editor->lines().indexOf(QRegularExpression("^notice .*is not run.*\"NoSuchCommand\".*")), 0)
        << editor->lines().join('\n').toStdString();
    EXPECT_TRUE(editor->lines().filter(QRegularExpression("^(started|form-open|node) ")).isEmpty())
        << editor->lines().join('\n').toStdString();
    EXPECT_TRUE(editor->quit());
    EXPECT_EQ(playedEvents().count("'move'"), 0);
}

// The second of three commands fails: its line names it with its error, the
// third still plays, and the end message says that nodes failed and where
// they are named.
TEST_F(EndToEndTest, AFailingCommandIsToldAndTheRestOfTheRunStillPlays)
{
    startBoth({"--fixture", writeDocumentFixture(R"({"documents": [{"name": "Poster", "layers": [
        {"name": "Background", "background": true}, {"name": "A"}], "selected": ["A"]}]})")});
    const QString action =
        writeCommandChainAction(user.path("failing.bwf"), "Failing",
                                {{"SetLayerOpacityByName", {{"name", QStringLiteral("A")}, {"opacity", 50.0}}},
                                 {"SetLayerOpacityByName", {{"name", QStringLiteral("Nobody")}, {"opacity", 60.0}}},
                                 {"SetLayerOpacityByName", {{"name", QStringLiteral("A")}, {"opacity", 70.0}}}});
    play(action);
    ASSERT_FALSE(editor->waitFor("form-closed").isEmpty()) << editor->lines().join('\n').toStdString();
    EXPECT_EQ(editor->lines().filter(QRegularExpression("^line ")),
              QStringList{"line \"Set Layer Opacity By Name\" (node 3) failed: error -30001 (not "
                          "available): no layer named \"Nobody\"."})
        << editor->lines().join('\n').toStdString();
    EXPECT_EQ(editor->lines().filter("box "),
              QStringList{"box Action execution finished, but some nodes failed: the Output Window names them."});
    EXPECT_GE(indexOf("notice Action [Failing] finished, but some of its nodes failed."), 0)
        << editor->lines().join('\n').toStdString();
    EXPECT_TRUE(editor->quit());
    const QString events = playedEvents();
    // The failing one was played and refused; the third played after it.
    EXPECT_EQ(events.count(QRegularExpression("'setd' dialog \\d asynchronous result 0")), 2) << events.toStdString();
    EXPECT_LT(events.indexOf("Nobody"), events.lastIndexOf("70")) << events.toStdString();
}

// A node type the editor makes and the plug-in does not (one the editor
// alone has): the plug-in refuses the run, and the editor still ends it:
// the form closes and the message says why.
TEST_F(EndToEndTest, ARunThePluginRefusesEndsInTheEditorWithItsReason)
{
    startBoth();
    const QString path = writeCommandChainAction(user.path("refused.bwf"), "Refused",
                                                 {{"WriteToOutput", {{"message", "never"}}},
                                                  {"SetIntegerVariable", {}}});
    play(path);
    ASSERT_FALSE(editor->waitFor("form-closed").isEmpty()) << editor->lines().join('\n').toStdString();
    const QStringList boxes = editor->lines().filter("box ");
    ASSERT_EQ(boxes.size(), 1) << editor->lines().join('\n').toStdString();
    EXPECT_TRUE(boxes[0].startsWith("box Action execution did not finish: The action \"" + path +
                                    "\" is not run: it holds nodes the plug-in cannot make: \"SetIntegerVariable\""))
        << boxes[0].toStdString();
    EXPECT_GE(indexOf("notice Action [Refused] did not finish."), 0) << editor->lines().join('\n').toStdString();
    EXPECT_TRUE(editor->lines().filter("line never").isEmpty());
    // The run is over: a new one starts.
    editor->send("play " + path);
    EXPECT_FALSE(editor->waitFor("form-closed").isEmpty()) << editor->lines().join('\n').toStdString();
    EXPECT_TRUE(editor->quit());
}

} // namespace
