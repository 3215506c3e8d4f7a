/*
 * Runs saved action files through the engine against the in-memory host, then compares the counts
 * played, the calls the editor received and the text on the error stream. Tests that stop a run in
 * the middle of a command start it on a second thread and first poll the host until that command
 * is under way. The recorder's lists grow over the runs of one test, so loops note the length
 * beforehand and look at what was added. The tests of result texts and path suffixes need no host
 * and compare plain functions with tables.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>

#include <filesystem>
#include <iterator>
#include <fstream>
#include <thread>

#include "base/catalogue/PullDepth.h"
#include "platform/memhost/HostErrors.h"
#include "platform/memhost/HostFailureText.h"
#include "plugin/engine/RunReport.h"
#include "plugin/model/flow/GetValueNodeModel.h"
#include "tests/plugin/engine/EngineTestFixture.h"
#include "tests/support/FifoGuard.h"

using namespace plugin;
using namespace plugin::test;

namespace {

using Lines = std::vector<std::string>;
using namespace std::chrono_literals;

// The longest chain a test expects to run: the pull depth itself, less in a
// sanitizer build, whose larger frames reach the stack's reserve first (the
// pull is refused then as well, with the stack's reason).
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kRunningChain = kMaxPullDepth / 4;
#else
constexpr int kRunningChain = kMaxPullDepth;
#endif

// One run of the chain: name becomes the last part of the test's name, mode decides when the host
// completes a command, and suffix picks the file format for writer and reader alike.
struct ModeCase
{
    const char* name;
    AsyncMode mode;
    const char* suffix;
};

class ChainRunTest : public EngineTest, public ::testing::WithParamInterface<ModeCase>
{
};

} // namespace

TEST_P(ChainRunTest, RunsTheChainNodeByNodeAndTellsTheEditor)
{
    host->setAsyncMode(GetParam().mode);
    ActionBuilder action;
    action.playChain({1, 2, 3});
    const std::string path = action.save(folder + "/chain." + GetParam().suffix);

    // The run blocks until its last command has completed, so it needs a thread of its own; in the
    // queued mode it could not end if this thread were the one waiting in it.
    std::atomic<bool> done{false};
    std::thread runner([&] {
        run(path);
        done = true;
    });
    // Queued completions are delivered from here, as the image editor's own
    // thread would.
    while (!done) {
        // Called in each mode, so the loop needs no case of its own for the queued one.
        host->deliverPending();
        std::this_thread::sleep_for(1ms);
    }
    // The join comes before the checks, so plays and notices are complete when they are read.
    runner.join();

    EXPECT_EQ(playedCounts(), (std::vector<std::int32_t>{1, 2, 3}));
    for (const PlayRecord& play : host->plays())
        EXPECT_TRUE(play.executed && play.asynchronous);
    // Three commands give two node notices: the first node of a run is covered by "started". The 1
    // in "node 1" is the script's number, not the node's id, which is why both lines are equal.
    EXPECT_EQ(editor->notices(), (Lines{"started 1 Test action", "node 1 Test Play", "node 1 Test Play",
                                        "finished 1 Test action"}));
}

// The name function makes test names end in words such as QueuedJson instead of an index. Three
// modes times two formats give six runs of the same test.
INSTANTIATE_TEST_SUITE_P(CompletionModes, ChainRunTest,
                         ::testing::Values(ModeCase{"ImmediateJson", AsyncMode::Immediate, "bwf"},
                                           ModeCase{"HostThreadJson", AsyncMode::HostThread, "bwf"},
                                           ModeCase{"QueuedJson", AsyncMode::Queued, "bwf"},
                                           ModeCase{"ImmediateBinary", AsyncMode::Immediate, "bwb"},
                                           ModeCase{"HostThreadBinary", AsyncMode::HostThread, "bwb"},
                                           ModeCase{"QueuedBinary", AsyncMode::Queued, "bwb"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, StopWhileACommandNeverCompletesCancelsItAndEndsTheRun)
{
    host->setAsyncMode(AsyncMode::Never);
    // In this mode no completion ever comes, so the stop waits out this grace before the command
    // is cancelled; the short time keeps the test quick.
    ExecutionQueueDispatcher::setStopGrace(100ms);
    ActionBuilder action;
    action.playChain({1, 2});
    const std::string path = action.save(folder + "/never.bwf");
    std::thread runner([&] { run(path); });
    // Waits in steps of 2 ms, about a second at most, until the first command is playing. A stop
    // sent earlier could hit the run before there was a command to cancel.
    for (int i = 0; i < 500 && host->plays().empty(); ++i)
        std::this_thread::sleep_for(2ms);
    engine->cancelCurrentScene();
    runner.join();

    // The second node was not reached, so neither its count nor a node notice appears, yet the
    // finished notice still comes.
    EXPECT_EQ(playedCounts(), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(host->cancelledCount(), 1);
    EXPECT_EQ(editor->notices(), (Lines{"started 1 Test action", "finished 1 Test action"}));
}

TEST_F(EngineTest, StopWhileACommandPlaysLetsItCompleteThenRunsNoFurtherNode)
{
    host->setAsyncMode(AsyncMode::Queued);
    ActionBuilder action;
    action.playChain({1, 2});
    const std::string path = action.save(folder + "/queued.bwf");
    std::thread runner([&] { run(path); });
    // Waits for a completion to be pending, not just for a play to be recorded, because the test
    // delivers exactly one of them below.
    for (int i = 0; i < 500 && host->pendingCount() == 0; ++i)
        std::this_thread::sleep_for(2ms);
    engine->cancelCurrentScene();
    // The stop alone does not end the run: it still waits for this completion. Once delivered, the
    // command counts as executed and nothing is cancelled, in contrast to the command that never
    // completes.
    EXPECT_EQ(host->deliverPending(), 1);
    runner.join();

    EXPECT_EQ(playedCounts(), (std::vector<std::int32_t>{1}));
    EXPECT_TRUE(host->plays().at(0).executed);
    EXPECT_EQ(host->cancelledCount(), 0);
    EXPECT_EQ(editor->notices(), (Lines{"started 1 Test action", "finished 1 Test action"}));
}

// A For loop whose Break is computed from its own index closes a cycle: the
// reader leaves out the connection that closes it, and every run of the file
// says so in the editor's output window, right after its start notice (which
// greys the lines of earlier runs); the rest of the action runs.
TEST_F(EngineTest, AConnectionTheReaderLeftOutIsSaidAtEveryRun)
{
    // Commands complete at once here, so the runs can be made on this thread with nobody
    // delivering completions.
    host->setAsyncMode(AsyncMode::Immediate);
    for (const char* suffix : {"bwf", "bwb"}) {
        SCOPED_TRACE(suffix);
        ActionBuilder action;
        action.add(1, "ForLoop");
        action.setInput(1, "first_index", std::int32_t(1));
        action.setInput(1, "last_index", std::int32_t(3));
        action.add(2, "CompareIntegers");
        action.setInput(2, "b", std::int32_t(2));
        action.link(0, "start", 1, "sequence");
        action.link(1, "index", 2, "a");
        // This link closes the cycle: the loop's index feeds node 2, and the result of node 2
        // would feed the loop's break. Writing such a file works; it is the reader that leaves a
        // connection out.
        action.link(2, "result", 1, "break");
        const std::string path = action.save(folder + "/self-break." + suffix);
        // The second run finds the script already loaded, and the message has to come again all
        // the same.
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run);
            // The editor keeps the events of earlier runs, so this run's events begin at this
            // index: "started" at heard, the message at heard + 1.
            const std::size_t heard = editor->events().size();
            EXPECT_EQ(engine->runScript(toUtf16(path), {}, true), 0);
            const std::vector<std::string> events = editor->events();
            // A start notice, the message and a finished notice are the least a run can give here;
            // the assertion also protects the two index accesses below.
            ASSERT_GE(events.size(), heard + 3);
            EXPECT_EQ(events[heard].rfind("started ", 0), 0u) << events[heard];
            const std::string& said = events[heard + 1];
            EXPECT_EQ(said.rfind("line \"" + path + "\": Left out the connection from ", 0), 0u) << said;
            EXPECT_NE(said.find("(node 1)"), std::string::npos) << said;
            EXPECT_NE(said.find("(node 2)"), std::string::npos) << said;
            // The message must name both ends of the connection and the reason, but the port names
            // between them are not pinned down.
            EXPECT_NE(said.find("it would close a cycle."), std::string::npos) << said;
            // Said once per run, and the loop ran its passes.
            EXPECT_EQ(std::count_if(events.begin() + heard, events.end(),
                                    [](const std::string& event) { return event.find("close a cycle") != std::string::npos; }),
                      1);
            EXPECT_EQ(events.back().rfind("finished ", 0), 0u) << events.back();
        }
    }
}

// A run stopped because the runner shuts down tells the editor so before its
// finished notice, and the shut-down can wait for that end; a cancel after
// the runner started again is the editor's own stop and says nothing more.
TEST_F(EngineTest, AStopAtShutDownTellsTheEditorWhyBeforeTheFinishedNotice)
{
    // Queued completions hold the run inside its first command until the test delivers one, so the
    // stop reliably falls in the middle of a run.
    host->setAsyncMode(AsyncMode::Queued);
    ActionBuilder action;
    action.playChain({1, 2});
    const std::string path = action.save(folder + "/shut-down.bwf");
    // The recorder puts "ended " in front of a report that closes a run; the rest is the line as
    // the user reads it.
    const std::string shutDownLine =
        "ended The run of \"" + path + "\" was stopped before its end: Photoshop is shutting the plug-in down.";
    struct Case
    {
        const char* name;
        bool shutDown;
        std::vector<std::string> reports;
    };
    const Case cases[] = {
        {"shut down", true, {shutDownLine}},
        {"cancelled after a new start", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both marks are taken before the run starts, as the second case would otherwise see the
        // report of the first.
        const std::size_t reported = editor->reports().size();
        const std::size_t heard = editor->events().size();
        std::thread runner([&] { run(path); });
        for (int i = 0; i < 500 && host->pendingCount() == 0; ++i)
            std::this_thread::sleep_for(2ms);
        // The run waits for its command's completion.
        EXPECT_FALSE(engine->waitForRunsToEnd(20ms));
        c.shutDown ? engine->stopForShutDown() : engine->cancelCurrentScene();
        // Neither kind of stop ends the run before its command completes, so this delivery has to
        // come before the wait for the end; with the order reversed the wait would use up its 5
        // seconds.
        EXPECT_EQ(host->deliverPending(), 1);
        EXPECT_TRUE(engine->waitForRunsToEnd(5000ms));
        runner.join();
        // Puts the engine back into service after the shut-down. Without it the second case would
        // not be a plain cancel, which is expected to report nothing.
        engine->runnerStarted();

        const std::vector<std::string> reports = editor->reports();
        EXPECT_EQ(std::vector<std::string>(reports.begin() + reported, reports.end()), c.reports);
        const std::vector<std::string> events = editor->events();
        ASSERT_GT(events.size(), heard);
        EXPECT_EQ(events.back().rfind("finished ", 0), 0u) << events.back();
        // The reason must stand directly before the finished notice, so it is the last event but
        // one.
        if (!c.reports.empty()) {
            EXPECT_NE(events[events.size() - 2].find("shutting the plug-in down"), std::string::npos)
                << events[events.size() - 2];
        }
        host->clearPlays();
    }
}

// The editor is told "started" before the run begins on its own thread: a
// stop or cancel in between is the announced run's, and is not lost; one
// that came before the announcement, or a run the editor was not told of,
// is not stopped by it.
TEST_F(EngineTest, AStopBetweenTheStartedAnswerAndTheRunStopsThatRun)
{
    host->setAsyncMode(AsyncMode::Immediate);
    ActionBuilder action;
    action.playChain({1, 2});
    const std::string path = action.save(folder + "/announced.bwf");
    const struct
    {
        // The first three flags say what happens before the run, in this order: stop, announce,
        // stop again. A stop takes effect when it follows the announcement and the run is the one
        // the editor was told of; the rows cover both conditions failing singly.
        const char* name;
        bool stopBeforeAnnouncing;
        bool announce;
        bool stopAfterAnnouncing;
        bool cancel; // cancel rather than release
        bool answeredStarted;
        bool plays;
    } cases[] = {
        {"cancel after the announcement", false, true, true, true, true, false},
        {"release after the announcement", false, true, true, false, true, false},
        {"announced, not stopped", false, true, false, true, true, true},
        {"stopped before the announcement", true, true, false, true, true, true},
        {"stopped, nothing announced", true, false, false, true, true, true},
        {"announced, but a run not told of", false, true, true, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host->clearPlays();
        const std::size_t heard = editor->notices().size();
        // One helper for both ways to stop, so that cancel and release are held to the same rule.
        const auto stop = [&] { c.cancel ? engine->cancelCurrentScene() : engine->releaseCurrentScene(); };
        if (c.stopBeforeAnnouncing)
            stop();
        if (c.announce)
            engine->announceRun();
        if (c.stopAfterAnnouncing)
            stop();
        // Called on this thread after the steps above, which fixes the order that would otherwise
        // depend on when a run's thread gets going.
        const std::int32_t result = engine->runScript(toUtf16(path), {}, c.answeredStarted);
        // A stopped run has a result of its own, neither success nor failure, and plays nothing:
        // the stop came before its first node.
        EXPECT_EQ(result, c.plays ? 0 : kRunStopped);
        EXPECT_EQ(playedCounts(), c.plays ? (std::vector<std::int32_t>{1, 2}) : std::vector<std::int32_t>{});
        // The editor hears the run begin and end, also when nothing played.
        const Lines notices = editor->notices();
        // Two notices at least, started and finished, even where the run was stopped before it
        // began to play.
        ASSERT_GE(notices.size(), heard + 2);
        EXPECT_EQ(notices[heard].rfind("started ", 0), 0u) << notices[heard];
        EXPECT_EQ(notices.back().rfind("finished ", 0), 0u) << notices.back();
    }
}

TEST_F(EngineTest, ANodeThatThrowsEndsTheRunAndTheEditorHearsWhy)
{
    host->setAsyncMode(AsyncMode::Immediate);
    ActionBuilder action;
    action.add(1, "TestThrow");
    action.add(2, "TestPlay");
    action.link(0, "start", 1, "sequence");
    // The TestPlay node behind the failing one is there to show that nothing runs after the
    // exception.
    action.link(1, "sequence", 2, "sequence");
    const std::string path = action.save(folder + "/throws.bwf");
    testing::internal::CaptureStderr();
    run(path);
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(playedCounts().empty());
    EXPECT_NE(errors.find("Standard exception: broken node"), std::string::npos) << errors;
    const Lines events = editor->events();
    // Started, the reason, finished. The failing node is the first of the run and so has no node
    // notice.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0], "started 1 Test action");
    // The editor's line gives the caption, the id and the exception's own text, whereas the error
    // stream carries the same text after "Standard exception:".
    EXPECT_NE(events[1].find("\"Test Throw\" (node 1) failed: broken node"), std::string::npos) << events[1];
    EXPECT_EQ(events[2], "finished 1 Test action");
}

// A value that comes through a chain of value nodes, each computed when the
// next one pulls it: within the pull depth every node computes; past it the
// run ends with the error that names the node left uncomputed, and the
// editor still gets the finished notice. Never a stack overflow.
TEST_F(EngineTest, AChainOfValueNodesRunsUpToThePullDepthAndEndsTheRunPastIt)
{
    host->setAsyncMode(AsyncMode::Immediate);
    struct Case
    {
        int length;
        bool runs;
    };
    // Events of this and earlier cases pile up in the editor; seen marks where the current case
    // begins.
    std::size_t seen = 0;
    // Each case saves a file under another name, so the engine numbers the scripts 1, 2, 3, 4 and
    // the notices carry that number.
    int number = 0;
    // Two lengths on each side of the limit: 100 and the longest chain expected to run, then one
    // node more than the pull depth and 100000, far beyond what recursion could hold.
    for (const Case c : {Case{100, true}, Case{kRunningChain, true}, Case{kMaxPullDepth + 1, false},
                         Case{100000, false}}) {
        SCOPED_TRACE(c.length);
        host->clearPlays();
        ActionBuilder action;
        action.add(1, "TestPlay");
        action.link(0, "start", 1, "sequence");
        // Length 100 gives the clamp nodes 2 to 101, and node 101 feeds the count of node 1. The 7
        // lies within 0..100, so it must come out of the chain unchanged.
        action.clampChain(2, c.length, 7, 1, "count");
        const std::string path = action.save(folder + "/chain" + std::to_string(c.length) + ".bwb");
        testing::internal::CaptureStderr();
        run(path);
        const std::string errors = testing::internal::GetCapturedStderr();
        ++number;

        const Lines all = editor->events();
        const Lines events(all.begin() + static_cast<std::ptrdiff_t>(seen), all.end());
        seen = all.size();
        const std::string started = "started " + std::to_string(number) + " Test action";
        const std::string finished = "finished " + std::to_string(number) + " Test action";
        if (c.runs) {
            EXPECT_EQ(playedCounts(), (std::vector<std::int32_t>{7}));
            // Two events for a hundred nodes or more: value nodes are computed without a notice,
            // and the one command is the first node of the run.
            EXPECT_EQ(events, (Lines{started, finished})) << errors;
            continue;
        }
        // With its count not computed the command must not play at all; a default value in its
        // place would show up here.
        EXPECT_TRUE(playedCounts().empty());
        ASSERT_EQ(events.size(), 3u) << testing::PrintToString(events);
        EXPECT_EQ(events[0], started);
        // The failure is put on the command that pulled, while the text names the value node. That
        // node's id is left open, since it depends on how deep the pull got.
        EXPECT_NE(events[1].find("\"Test Play\" (node 1) failed: The value of \"Clamp Integer\" (node "),
                  std::string::npos)
            << events[1];
        EXPECT_NE(events[1].find("is not computed"), std::string::npos) << events[1];
        EXPECT_EQ(events[2], finished);
    }
}

TEST_F(EngineTest, ANewRunStopsTheRunningOneBeforeItsNextNode)
{
    host->setAsyncMode(AsyncMode::HostThread);
    ActionBuilder waiting;
    waiting.name = u"Waiting";
    waiting.add(1, "TestWait");
    waiting.add(2, "TestPlay");
    waiting.setInput(2, "count", 9);
    waiting.link(0, "start", 1, "sequence");
    waiting.link(1, "sequence", 2, "sequence");
    const std::string first = waiting.save(folder + "/waiting.bwf");
    ActionBuilder chain;
    chain.playChain({1, 2});
    const std::string second = chain.save(folder + "/chain.bwb");

    std::thread replay([&] { run(first, {}, false); });
    // The second run must not start until the first is held inside its TestWait node; otherwise
    // the first might be stopped before it began.
    ASSERT_TRUE(waitGate().waitUntilEntered(1, 5000));
    std::thread start([&] { run(second); });
    // Joined while the gate is still closed, so the second run has to finish without waiting for
    // the held node of the first. Only then is the gate opened.
    start.join();
    waitGate().release();
    replay.join();

    // The waiting run's next node never ran; both runs ended with the notice.
    EXPECT_EQ(playedCounts(), (std::vector<std::int32_t>{1, 2}));
    const Lines notices = editor->notices();
    // The two runs overlap, so the order of their notices is not fixed, and each is counted
    // instead of being compared as one list.
    EXPECT_EQ(std::count(notices.begin(), notices.end(), "finished 1 Waiting"), 1)
        << testing::PrintToString(notices);
    EXPECT_EQ(std::count(notices.begin(), notices.end(), "finished 2 Test action"), 1);
    // The number in the notice is the script's, so this one would come from the TestPlay node
    // behind the gate. The other run's notice begins "node 2".
    EXPECT_EQ(std::count(notices.begin(), notices.end(), "node 1 Test Play"), 0);
}

TEST_F(EngineTest, ParametersSetTheNamedInputsOfARunOnly)
{
    host->setAsyncMode(AsyncMode::Immediate);
    ActionBuilder action;
    action.addParameter(NodePortType::Integer, "count", std::int32_t(5));
    auto value = std::dynamic_pointer_cast<GetValueNodeModel>(action.add(2, "GetValue"));
    ASSERT_NE(value, nullptr);
    // The value node reads the action's input by name, and the name and type must match the
    // parameter added above: "count", an integer.
    value->setSource(static_cast<std::int32_t>(NodePortType::Integer), GetValueNodeModel::ActionInput,
                     "count");
    action.add(1, "TestCommand");
    action.link(0, "start", 1, "sequence");
    // The command has no count of its own set: it pulls the value from node 2, which gives the
    // parameter as the run sees it.
    action.link(2, "result", 1, "count");
    const std::string path = action.save(folder + "/parameters.bwf");

    const struct
    {
        const char* parameters;
        // The command log's line for the run, node id and count: "1:7" means that node 1 ran with
        // count 7, and "1:5" that the file's own value was used.
        const char* expected;
    } runs[] = {
        // Each input's member is its port-data form.
        {R"({"count": {"value": 7}})", "1:7"},
        // Each run starts from the file's values, whatever the last run set.
        {"", "1:5"},
        {R"({"count": {"type": 1, "value": 8}, "other": {"value": 1}})", "1:8"},
        {R"({"other": 1})", "1:5"},
        {"not JSON", "1:5"},
        {"[1, 2]", "1:5"},
        {R"({"count": 9})", "1:5"},
        {R"({"count": {"value": "text"}})", "1:5"},
    };
    for (const auto& r : runs) {
        commandLog().clear();
        testing::internal::CaptureStderr();
        run(path, r.parameters);
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(commandLog(), (Lines{r.expected})) << r.parameters;
        // Just these two texts are no JSON object and bring the message. A well-formed object with
        // unknown or unfit members is passed over without one.
        const bool notAnObject =
            std::string(r.parameters) == "not JSON" || std::string(r.parameters) == "[1, 2]";
        EXPECT_EQ(errors.find("not a JSON object") != std::string::npos, notAnObject)
            << r.parameters << errors;
    }
    // Nesting deeper than any reader takes (this much overflowed the run
    // thread's stack in the recursive parse) leaves the parameters unread.
    commandLog().clear();
    testing::internal::CaptureStderr();
    // The count of 7 at the front is well-formed, yet the run uses 5: parameters that cannot be
    // read as a whole are not applied in part.
    run(path, R"({"count": {"value": 7}, "deep": )" + std::string(100000, '[') + std::string(100000, ']') + "}");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not a JSON object"), std::string::npos);
    EXPECT_EQ(commandLog(), (Lines{"1:5"}));
    // After nine runs the script still has its first number, so the runs shared one loaded script
    // and the values of one did not leak into the next.
    EXPECT_EQ(engine->loadedScript(toUtf16(path))->scriptNumber, 1);
}

TEST_F(EngineTest, ACachedScriptIsReloadedWhenItsFileChanges)
{
    host->setAsyncMode(AsyncMode::Immediate);
    ActionBuilder action;
    action.playChain({1});
    const std::string path = action.save(folder + "/cached.bwf");
    run(path);
    const auto context = engine->loadedScript(toUtf16(path));
    ASSERT_NE(context, nullptr);
    // Holding the pointer keeps the first graph alive, so a reloaded node could not happen to get
    // the same address and pass for the old one.
    const NodeModelPtr firstGraph = context->allNodes.at(1);
    run(path);
    EXPECT_EQ(context->allNodes.at(1), firstGraph) << "an unchanged file keeps its graph";

    ActionBuilder changed;
    changed.playChain({4, 5});
    changed.save(path);
    // Both saves may fall within one tick of the file system's clock. Moving the time forward by 2
    // seconds makes the change visible to a check based on the write time.
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + 2s);
    run(path);
    // A reload fills the existing context instead of making a new one, so pointers to it stay
    // valid while its graph is replaced.
    EXPECT_EQ(engine->loadedScript(toUtf16(path)), context);
    EXPECT_EQ(playedCounts(), (std::vector<std::int32_t>{1, 1, 4, 5}));

    // The temporary stream closes at the end of this statement, before the write time is moved; a
    // later close could set the time anew.
    std::ofstream(path, std::ios::trunc) << "{broken";
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + 4s);
    testing::internal::CaptureStderr();
    run(path);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Failed to execute script: " + path),
              std::string::npos);
    EXPECT_FALSE(context->loaded);
    // The zero forgets the file's time along with the graph, so the next run reads the file again
    // whatever its time is.
    EXPECT_EQ(context->lastWriteTime, 0);

    // No write time is moved here: after a failed load the comparison is with zero, and the saved
    // file is read without further help.
    changed.save(path);
    run(path);
    EXPECT_TRUE(context->loaded);
    EXPECT_EQ(context->scriptNumber, 1);
    // The plays of all runs in order: 1 twice from the first graph, then 4 and 5 from the changed
    // one, nothing from the broken file, and 4 and 5 again.
    EXPECT_EQ(playedCounts(), (std::vector<std::int32_t>{1, 1, 4, 5, 4, 5}));
}

TEST_F(EngineTest, ARunThatNeverBeginsEndsWithTheFinishedNoticeWhenTheEditorWaits)
{
    ActionBuilder noSuccessor;
    // Just the start node and no link, so the file loads but the run has nowhere to go.
    const std::string lonelyStart = noSuccessor.save(folder + "/lonely.bwf");
    ActionBuilder noStart;
    noStart.add(1, "TestPlay");
    std::string withoutStart = folder + "/nostart.bwf";
    {
        // A graph without a Start node: the writer's file with the Start
        // node's entry taken out.
        ActionBuilder other;
        other.add(1, "TestPlay");
        other.save(withoutStart);
        std::ifstream in(withoutStart);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::size_t at = text.find("\"StartNode\"");
        ASSERT_NE(at, std::string::npos);
        // The quoted name "StartNode" is 11 characters long, nine letters and two quotes.
        // Replacing it with an unknown type keeps the file well-formed JSON but leaves no start
        // node.
        text.replace(at, 11, "\"NoSuchNode\"");
        std::ofstream(withoutStart, std::ios::trunc) << text;
    }
    std::ofstream(folder + "/garbage.bwb") << "not an action";
    std::ofstream(folder + "/empty.bwf");
    // These are 10 bytes and the value after the colon is missing, hence the expected offset 10,
    // the end of the text. The plain words of the next file fail at offset 0.
    std::ofstream(folder + "/damaged.bwf") << "{ \"info\": ";
    std::ofstream(folder + "/text.bwf") << "plain words";
    // Refused at a look at their kind: nothing waits for the FIFO's writer.
    ASSERT_EQ(mkfifo((folder + "/pipe.bwf").c_str(), 0600), 0);
    ASSERT_EQ(mkdir((folder + "/folder.bwf").c_str(), 0700), 0);
    std::string cut;
    {
        ActionBuilder whole;
        whole.playChain({1, 2});
        const std::string path = whole.save(folder + "/whole.bwb");
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        cut = folder + "/cut.bwb";
        // Half of a valid file has a proper beginning, so it passes as a binary action and fails
        // only when its content is read.
        std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }

    // Each with what the user reads and whether it is known before the
    // editor is asked anything.
    const struct
    {
        const char* name;
        std::string path;
        std::string message;
        // True where a look at the path, the file's kind or its first bytes settles the matter;
        // false where the content has to be read in full or the graph is at fault.
        bool beforeAnyWait;
    } cases[] = {
        {"empty path", "", "File path is empty.", true},
        {"missing file", folder + "/missing.bwf",
         "Failed to load script from: " + folder + "/missing.bwf: No such file", true},
        {"empty file", folder + "/empty.bwf", "Failed to load script from: " + folder + "/empty.bwf: the file is empty",
         true},
        {"a FIFO", folder + "/pipe.bwf",
         "Failed to load script from: " + folder + "/pipe.bwf: it is a FIFO (named pipe), not a regular file", true},
        {"a folder", folder + "/folder.bwf",
         "Failed to load script from: " + folder + "/folder.bwf: it is a folder, not a regular file", true},
        {"not an action", folder + "/garbage.bwb",
         "Failed to load script from: " + folder + "/garbage.bwb: not a binary action file", true},
        {"text", folder + "/text.bwf",
         "Failed to load script from: " + folder +
             "/text.bwf: not a JSON document at offset 0 (bytes counted from 0): Invalid value.",
         true},
        // In the editor's words too (its run context test reads the same bytes).
        {"damaged JSON", folder + "/damaged.bwf",
         "Failed to load script from: " + folder +
             "/damaged.bwf: not a JSON document at offset 10 (bytes counted from 0): Invalid value.",
         false},
        {"binary cut short", cut, "Failed to load script from: " + cut + ": the binary form ends early", false},
        {"no Start node", withoutStart, "Failed to execute script: " + withoutStart, false},
        {"Start leads nowhere", lonelyStart, "leads to no node", false},
    };
    const FifoGuard guard(folder + "/pipe.bwf");
    // Each failure is tried both ways: for a run the editor does not know of, and for one it was
    // told had started.
    for (const bool answeredStarted : {false, true}) {
        for (const auto& c : cases) {
            const std::size_t before = editor->events().size();
            const int questionsBefore = editor->libraryQuestions;
            testing::internal::CaptureStderr();
            // Nothing ran: no success, also for a run no editor asked for.
            EXPECT_EQ(run(c.path, {}, answeredStarted), kRunFailed) << c.name;
            const std::string errors = testing::internal::GetCapturedStderr();
            const Lines events = editor->events();
            const Lines added(events.begin() + static_cast<std::ptrdiff_t>(before), events.end());
            EXPECT_NE(errors.find(c.message), std::string::npos) << c.name << ": " << errors;
            // Works in both directions: an early refusal must not ask about the libraries, and a
            // later failure must have asked at least once.
            EXPECT_EQ(editor->libraryQuestions == questionsBefore, c.beforeAnyWait) << c.name;
            // An editor that was not told of the run gets no events at all; the error stream and
            // the result carry the failure instead.
            if (!answeredStarted) {
                EXPECT_TRUE(added.empty()) << c.name << ": " << testing::PrintToString(added);
                continue;
            }
            // Told as a run that began and ended at once, with why between,
            // so that the editor ends the run it was told of.
            ASSERT_EQ(added.size(), 3u) << c.name << ": " << testing::PrintToString(added);
            EXPECT_EQ(added[0].rfind("started ", 0), 0u) << c.name;
            EXPECT_NE(added[1].find(c.message), std::string::npos) << c.name << ": " << added[1];
            EXPECT_EQ(added[2].rfind("finished ", 0), 0u) << c.name;
            // Cuts out the run number between the first and second space: "started " has 8
            // characters and "finished " has 9, so "started 12 x" gives "12". The two must agree
            // for the editor to end the right run.
            EXPECT_EQ(added[0].substr(8, added[0].find(' ', 8) - 8), added[2].substr(9, added[2].find(' ', 9) - 9))
                << c.name << ": the same run number";
            // Dropping the 5 characters of "line " leaves the text itself, which must be the one
            // the report list holds after "ended ".
            EXPECT_EQ(editor->reports().back(), "ended " + added[1].substr(5)) << c.name;
        }
    }
}

// A command that reports an error does not end the run, but the run says so:
// a line naming the node and its error, in the output window for the first
// ones, in the editor's log for the rest, then a count that says where they
// are; the error stream names every one.
TEST_F(EngineTest, AFailingCommandIsToldAndTheRunGoesOn)
{
    // The fault strikes the second execution of the test event, which in this chain is node 2.
    host->injectFault(HostFault::onEvent(HostCall::EventExecution, kTestPlayEvent, -30011, 2));
    ActionBuilder action;
    action.playChain({1, 2, 3});
    run(action.save(folder + "/three.bwf"));
    EXPECT_EQ(editor->reports(), Lines{"failed \"Test Play\" (node 2) failed: error -30011 (no document open)."});
    // The third still played, and the run ended as a whole run.
    EXPECT_EQ(playedCounts(), (std::vector<std::int32_t>{1, 2, 3}));
    const Lines events = editor->events();
    // Started, the notice of node 2, its failure line, the notice of node 3, finished. Node 1 has
    // no notice, being the first.
    ASSERT_EQ(events.size(), 5u) << testing::PrintToString(events);
    EXPECT_EQ(events[2], "line \"Test Play\" (node 2) failed: error -30011 (no document open).");
    EXPECT_EQ(events[3], "node 1 Test Play") << "the line is told before the next node starts";
    EXPECT_EQ(events[4], "finished 1 Test action");
    // A command's failure is told but does not make the run a failed one.
    EXPECT_FALSE(engine->loadedScript(toUtf16(folder + "/three.bwf"))->lastRunFailed());

    // The single fault is cleared before the repeating one is set, so that from here on each play
    // fails with the same error.
    host->clearFaults();
    HostFault every = HostFault::onEvent(HostCall::EventExecution, kTestPlayEvent, kErrBWer);
    every.repeat = true;
    host->injectFault(every);
    ActionBuilder many;
    many.playChain(std::vector<std::int32_t>(25, 7));
    const std::size_t linesBefore = editor->events().size();
    testing::internal::CaptureStderr();
    run(many.save(folder + "/many.bwf"));
    const std::string errors = testing::internal::GetCapturedStderr();
    const Lines reports = editor->reports();
    // One report from the first action, one for each of the 25 failing nodes, and the closing
    // count: 27.
    ASSERT_EQ(reports.size(), 1u + 25u + 1u) << testing::PrintToString(reports);
    const auto failure = [](std::uint32_t node) {
        return "\"Test Play\" (node " + std::to_string(node) +
               ") failed: error 'BWer' (the command could not be carried out).";
    };
    for (std::uint32_t node = 1; node <= 25; ++node) {
        // Index 0 holds the report of the first action, so the report of node n stands at index n.
        // Up to the limit it is marked "failed"; from there on it is marked "logged" and stays out
        // of the output window.
        EXPECT_EQ(reports[node], (node <= kNamedFailedNodes ? "failed " : "logged ") + failure(node)) << node;
        EXPECT_NE(errors.find(failure(node) + "\n"), std::string::npos) << node;
    }
    // With 25 failures and 20 of them named, 5 remain for the count line.
    const std::string more = "... and 5 more nodes failed (25 in all); the editor's log names every one.";
    EXPECT_EQ(reports.back(), "failed " + more);
    EXPECT_NE(errors.find(more), std::string::npos) << errors;
    // The output window's lines: the first twenty, then the count last.
    Lines shown;
    const Lines manyEvents = editor->events();
    for (std::size_t i = linesBefore; i < manyEvents.size(); ++i)
        if (manyEvents[i].rfind("line ", 0) == 0)
            shown.push_back(manyEvents[i].substr(5));
    // The 20 named nodes and the count make 21 lines; the 5 logged ones must not be among them.
    ASSERT_EQ(shown.size(), kNamedFailedNodes + 1u) << testing::PrintToString(shown);
    EXPECT_EQ(shown[kNamedFailedNodes - 1], failure(kNamedFailedNodes));
    EXPECT_EQ(shown.back(), more);
    // 3 plays of the first action and 25 of the second: a failed play is recorded too, and no
    // failure held up the nodes after it.
    EXPECT_EQ(playedCounts().size(), 28u);
}

TEST(RunReportTest, AResultIsToldByItsCodeWithItsMeaningWhereKnown)
{
    const struct
    {
        OSErr result;
        // The code comes first and its meaning in brackets. Codes made of four characters are
        // shown as those characters in quotes, and a code without a known meaning, such as -25,
        // stands alone.
        const char* text;
    } cases[] = {
        {-30011, "-30011 (no document open)"},
        {-30001, "-30001 (not available)"},
        {-30002, "-30002 (the image editor has no such property)"},
        {-30003, "-30003 (the image editor holds that property as another type)"},
        {-30004, "-30004 (the image editor was handed an object it does not know)"},
        {-30005, "-30005 (the image editor does not know that name)"},
        {-30006, "-30006 (the image editor lacks a service the command needs)"},
        {-30007, "-30007 (parameter error)"},
        {-30008, "-30008 (no item at that position)"},
        {-30009, "-30009 (a text too long for the image editor)"},
        {-30010, "-30010 (the command was no longer pending)"},
        {-30050, "-30050 (the file could not be saved)"},
        {-30099, "-30099 (a failure the image editor was told to give)"},
        {-128, "-128 (cancelled)"},
        {-108, "-108 (not enough memory)"},
        {-120, "-120 (the folder could not be made)"},
        {paramErr, "-50 (parameter error)"},
        {kErrParm, "'Parm' (parameter error)"},
        {kErrBWer, "'BWer' (the command could not be carried out)"},
        {kErrNotImplemented, "'!IMP' (an answer of a kind that is not read)"},
        {kErrPARM, "'PARM' (parameter error)"},
        // A file step of a builder gives the operating system's error.
        {13, "13 (Permission denied)"},
        {2, "2 (No such file or directory)"},
        {-25, "-25"},
        {-30051, "-30051"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resultText(c.result), c.text) << c.result;
}

// Every code the host answers with and every result of this system's own
// code is told with its meaning in brackets after it.
TEST(RunReportTest, EveryCodeANodeCanReportIsToldWithItsMeaning)
{
    // The codes come from the lists themselves, so a code added there without a meaning fails here
    // without a change to this test.
    std::vector<OSErr> codes(std::begin(kHostErrors), std::end(kHostErrors));
    codes.insert(codes.end(), std::begin(kOwnResults), std::end(kOwnResults));
    for (const OSErr code : codes) {
        const std::string text = resultText(code);
        const std::size_t open = text.find(" (");
        ASSERT_NE(open, std::string::npos) << code << ": " << text;
        // The opening " (" and the closing bracket take 3 characters, so a longer text has at
        // least one character between the brackets; "5 ()" would fail.
        EXPECT_GT(text.size(), open + 3) << code << ": " << text;
        EXPECT_EQ(text.back(), ')') << code << ": " << text;
        // A code of its own, not an operating system error's number.
        EXPECT_EQ(text.find("Unknown error"), std::string::npos) << code << ": " << text;
    }
}

TEST(RunReportTest, AFailureLineGivesTheReasonAfterTheCode)
{
    const struct
    {
        OSErr result;
        const char* reason;
        // A reason follows the code after a colon. The line ends in exactly one full stop: it is
        // added where the reason has none, and not doubled after "it said so.".
        const char* line;
    } cases[] = {
        {-30011, "", "\"Save\" (node 2) failed: error -30011 (no document open)."},
        {-30050, "the folder \"/a b\" does not exist",
         "\"Save\" (node 2) failed: error -30050 (the file could not be saved): the folder \"/a b\" does not exist."},
        {-25, "it said so.", "\"Save\" (node 2) failed: error -25: it said so."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(failedNodeLine("\"Save\" (node 2)", c.result, c.reason), c.line) << c.reason;
}

// The image editor's own words for a failed command reach the node's line;
// a later failure that came without words does not repeat them.
TEST_F(EngineTest, AFailingCommandsLineGivesTheImageEditorsReason)
{
    host->setAsyncMode(AsyncMode::HostThread);
    // Fails just for the count 2, so nodes 1 and 3 succeed around it. The descriptor may be
    // absent, which counts as success.
    host->registerEventHandler(kTestPlayEvent, [](MemHost&, const HostDescriptor* d, HostDescriptor& result) {
        const HostValue* count = d ? d->find(fourCharCode("Cnt ")) : nullptr;
        if (!count || count->integer != 2)
            return noErr;
        // The text travels in the result descriptor next to the error code. It has no full stop of
        // its own; the line adds it.
        setFailureText(result, "the layer \"Title\" is locked");
        return kHostErrNoSuchElement;
    });
    ActionBuilder action;
    action.playChain({1, 2, 3});
    const std::string path = action.save(folder + "/reason.bwf");
    run(path);
    EXPECT_EQ(editor->reports(),
              Lines{"failed \"Test Play\" (node 2) failed: error -30001 (not available): the layer \"Title\" is locked."});
    EXPECT_EQ(playedCounts(), (std::vector<std::int32_t>{1, 2, 3}));

    // An image editor that fails without words.
    host->registerEventHandler(kTestPlayEvent, [](MemHost& h, const HostDescriptor* d, HostDescriptor&) {
        const HostValue* count = d ? d->find(fourCharCode("Cnt ")) : nullptr;
        // Same code for the same node, but with no text. If the words of the first run were kept
        // anywhere, they would turn up in this line.
        return count && count->integer == 2 ? h.failWithoutWords(kHostErrNoSuchElement) : noErr;
    });
    run(path);
    // One report from each run; the assertion comes first because the next line reads index 1.
    ASSERT_EQ(editor->reports().size(), 2u);
    EXPECT_EQ(editor->reports()[1], "failed \"Test Play\" (node 2) failed: error -30001 (not available).");
}

TEST_F(EngineTest, LibrariesAreReadAtTheFirstRunAndAfterEveryChange)
{
    host->setAsyncMode(AsyncMode::Immediate);
    ActionBuilder action;
    action.playChain({1});
    const std::string path = action.save(folder + "/libraries.bwf");
    run(path);
    // Loaded once although modified is still false: the first run reads the libraries whatever the
    // editor answers. The second run, with nothing changed, leaves the count at 1.
    EXPECT_EQ(editor->libraryLoads, 1);
    run(path);
    EXPECT_EQ(editor->libraryLoads, 1);
    editor->modified = true;
    run(path);
    // The flag alone brings the second load; neither the file nor the script changed.
    EXPECT_EQ(editor->libraryLoads, 2);
}

TEST_F(EngineTest, LoopsReturnThroughTheirEntryInnermostFirst)
{
    host->setAsyncMode(AsyncMode::HostThread);
    // For(1..2) { For(1..2) { command 10 <- inner index } ; command 20 <- outer index }
    ActionBuilder action;
    action.add(1, "ForLoop");
    action.add(2, "ForLoop");
    action.add(10, "TestCommand");
    action.add(20, "TestCommand");
    action.add(30, "TestPlay");
    // Both loops run from 1 to 2 inclusive, which makes two passes each and four runs of command
    // 10.
    for (std::uint32_t loop : {1u, 2u}) {
        action.setInput(loop, "first_index", std::int32_t(1));
        action.setInput(loop, "last_index", std::int32_t(2));
    }
    action.link(0, "start", 1, "sequence");
    action.link(1, "loop_body", 2, "sequence");
    action.link(2, "loop_body", 10, "sequence");
    action.link(2, "index", 10, "count");
    // Command 20 hangs on the end of the inner loop and has no successor. When it is done, control
    // must return to the outer loop, the innermost one still open.
    action.link(2, "loop_end", 20, "sequence");
    action.link(1, "index", 20, "count");
    action.link(1, "loop_end", 30, "sequence");
    const std::string path = action.save(folder + "/loops.bwb");
    run(path);
    // Each outer pass gives the inner 1 and 2 and then its own index. The second outer pass shows
    // 10:1 again, so the inner loop starts afresh when it is entered anew.
    EXPECT_EQ(commandLog(), (Lines{"10:1", "10:2", "20:1", "10:1", "10:2", "20:2"}));
    // Node 30 runs once, after the outer loop has ended, and plays 0 because its count was not
    // set.
    EXPECT_EQ(playedCounts(), (std::vector<std::int32_t>{0}));
}

TEST(ActionPathTest, OnlyTheExactSuffixBwbSelectsTheBinaryReader)
{
    const struct
    {
        const char16_t* path;
        // The suffix must be the very end of the path, in lower case and with its dot. A folder
        // called "a.bwb" does not count, nor does "bwb" alone, while a file named just ".bwb"
        // does.
        bool binary;
    } cases[] = {
        {u"/a/b.bwb", true},     {u"/a.b/c.bwb", true}, {u"/a/b.BWB", false}, {u"/a/b.bwb.bak", false},
        {u"/a.bwb/file", false}, {u"/a/file", false},   {u"/a/b.bwf", false}, {u"bwb", false},
        {u"/a/.bwb", true},      {u"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isBinaryActionPath(c.path), c.binary) << toUtf8(c.path);
}
