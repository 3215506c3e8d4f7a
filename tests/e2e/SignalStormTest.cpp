// Signals at every thread of both programs while the user plays: with a
// handler installed without SA_RESTART (as a library may install one for
// SIGCHLD), each signal cuts the wait of the thread it lands on short. No
// thread of the editor, of pshost or of the plug-in inside it ends for it,
// and every play and every answer the editor asks for still comes.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/EndToEndFixture.h"
#include "tests/e2e/ProcessSignalStorm.h"

namespace {

constexpr int kSignal = SIGCHLD;
// Signals each thread of both programs is sent at the least.
constexpr long kSignalsPerThread = 2000;

// Both programs start with the handler installed.
QProcessEnvironment withSignalHandler()
{
    QProcessEnvironment env;
    env.insert("LD_PRELOAD", QStringLiteral(BW_SIGNAL_HANDLER_PRELOAD));
    // Under the address sanitizer, whose run-time must otherwise come first.
    const QString sanitizer = QProcessEnvironment::systemEnvironment().value("ASAN_OPTIONS");
    env.insert("ASAN_OPTIONS", (sanitizer.isEmpty() ? QString() : sanitizer + ":") + "verify_asan_link_order=0");
    return env;
}

// The names of a process's threads, with how many of each: the long-lived
// threads of a program at rest.
std::map<std::string, int> threadNames(pid_t process)
{
    std::map<std::string, int> names;
    for (const pid_t thread : ProcessSignalStorm::threadsOf(process))
        ++names[ProcessSignalStorm::threadName(process, thread)];
    return names;
}

std::string describe(const std::map<std::string, int>& names)
{
    std::string text;
    for (const auto& [name, count] : names)
        text += name + " x" + std::to_string(count) + "; ";
    return text;
}

class SignalStormTest : public EndToEndTest
{
protected:
    // Plays the action to its end and expects it to finish.
    void playToFinish(const QString& action, const char* when)
    {
        SCOPED_TRACE(when);
        const Ends ends = endsSoFar();
        editor->send("play " + action);
        expectEnd(ends, "box Action execution finished!");
    }

    // The runs' ends told so far: their boxes and closed progress forms,
    // which come in either order.
    struct Ends
    {
        int boxes;
        int closedForms;
    };
    Ends endsSoFar() const { return {linesStartingWith("box "), linesStartingWith("form-closed")}; }
    int linesStartingWith(const QString& prefix) const
    {
        return int(std::count_if(editor->lines().cbegin(), editor->lines().cend(),
                                 [&](const QString& line) { return line.startsWith(prefix); }));
    }
    // Waits for the next run's end after the given ones and expects its box.
    void expectEnd(const Ends& before, const QString& box)
    {
        ASSERT_TRUE(editor->waitForCount("form-closed", before.closedForms + 1, 60000) &&
                    editor->waitForCount("box ", before.boxes + 1, 10000))
            << editor->lines().join('\n').toStdString() << "\n" << editor->state().toStdString() << "\n"
            << editorLog().right(3000).toStdString() << "\n" << pshost->errorText().right(3000).toStdString();
        EXPECT_EQ(editor->lines().filter("box ").mid(before.boxes), QStringList{box})
            << editor->lines().join('\n').toStdString();
    }

    // The threads of both programs once every play has ended and the
    // threads of the plays with them.
    std::map<std::string, int> threadsAtRest(pid_t process)
    {
        QThread::msleep(1500);
        return threadNames(process);
    }
};

TEST_F(SignalStormTest, NoThreadOfEitherProgramEndsAndEveryPlayAndAnswerStillComes)
{
    const QProcessEnvironment handler = withSignalHandler();
    startBoth({"--fixture", QStringLiteral(BW_PSHOST_START_FIXTURE)}, handler, handler);
    ASSERT_FALSE(HasFatalFailure());
    const pid_t editorPid = static_cast<pid_t>(editor->processId());
    const pid_t hostPid = static_cast<pid_t>(pshost->process().processId());
    ASSERT_TRUE(ProcessSignalStorm::catches(editorPid, kSignal)) << "the editor has no handler: no storm would count";
    ASSERT_TRUE(ProcessSignalStorm::catches(hostPid, kSignal)) << "pshost has no handler: no storm would count";

    const QString action = writeLoopAction(user.path("stormed.bwf"), "Stormed", 1, 3);
    import(action);
    const QString longAction = writeLoopAction(user.path("long.bwf"), "Long", 1, 1000000);
    import(longAction);
    ASSERT_FALSE(HasFatalFailure());
    // Once, so that every thread a play makes at its first has been made.
    playToFinish(action, "before the storm");
    const std::map<std::string, int> editorThreads = threadsAtRest(editorPid);
    const std::map<std::string, int> hostThreads = threadsAtRest(hostPid);
    const std::vector<pid_t> editorWaiting = ProcessSignalStorm::threadsOf(editorPid);
    const std::vector<pid_t> hostWaiting = ProcessSignalStorm::threadsOf(hostPid);

    {
        ProcessSignalStorm editorStorm(editorPid, kSignal);
        ProcessSignalStorm hostStorm(hostPid, kSignal);
        // Plays while the storm goes on, until every thread that was there
        // before it has had its share; the first answer from Photoshop's
        // lists (the fonts, not asked for before) and a cancel come inside
        // the storm too.
        QElapsedTimer storming;
        storming.start();
        int plays = 0;
        while ((editorStorm.leastSentTo(editorWaiting) < kSignalsPerThread ||
                hostStorm.leastSentTo(hostWaiting) < kSignalsPerThread || plays < 3) &&
               storming.elapsed() < 120000) {
            playToFinish(action, "inside the storm");
            ASSERT_FALSE(HasFatalFailure());
            if (++plays == 2) {
                editor->send(QStringLiteral("font Tahoma Regular"));
                EXPECT_EQ(editor->waitFor("font ", 20000), QStringLiteral("font listed Tahoma Regular"));
            } else if (plays == 3) {
                const Ends ends = endsSoFar();
                const int nodes = linesStartingWith("node ");
                editor->send("play " + longAction);
                ASSERT_TRUE(editor->waitForCount("node ", nodes + 1, 30000))
                    << editor->lines().join('\n').toStdString() << "\n" << editorLog().right(3000).toStdString()
                    << "\n" << pshost->errorText().right(3000).toStdString();
                editor->send("cancel");
                expectEnd(ends, "box Action execution canceled.");
            }
        }
        EXPECT_GE(editorStorm.leastSentTo(editorWaiting), kSignalsPerThread);
        EXPECT_GE(hostStorm.leastSentTo(hostWaiting), kSignalsPerThread);
        std::printf("storm: %ld signals at the editor's %zu threads, %ld at pshost's %zu, %d plays\n",
                    editorStorm.sentInAll(), editorWaiting.size(), hostStorm.sentInAll(), hostWaiting.size(), plays);
    }

    // Every thread is still there, and every part of the link still answers:
    // plays (the start request, the plug-in's notices to the command port,
    // the status), the link state.
    EXPECT_EQ(threadsAtRest(editorPid), editorThreads) << "before: " << describe(editorThreads)
                                                        << "\nafter: " << describe(threadNames(editorPid));
    EXPECT_EQ(threadsAtRest(hostPid), hostThreads) << "before: " << describe(hostThreads)
                                                    << "\nafter: " << describe(threadNames(hostPid));
    for (int play = 0; play < 2; ++play)
        playToFinish(action, "after the storm");
    editor->send("link");
    EXPECT_EQ(editor->waitFor("link "), QStringLiteral("link 1"));
    EXPECT_FALSE(pshost->errorText().contains("ZeroMQ error")) << pshost->errorText().toStdString();
    EXPECT_FALSE(editorLog().contains("ZeroMQ error")) << editorLog().toStdString();
    EXPECT_TRUE(editor->quit()) << editor->state().toStdString();
}

} // namespace
