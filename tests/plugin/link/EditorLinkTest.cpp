#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "link/curve/LinkPorts.h"
#include "plugin/engine/RunEditorLink.h"
#include "plugin/files/bytes/Utf16Text.h"
#include "plugin/link/EditorServiceRequests.h"
#include "plugin/link/LocalFileNames.h"
#include "plugin/link/RunLinkState.h"
#include "plugin/link/RunNotifications.h"
#include "tests/plugin/link/EditorLinkFixture.h"

namespace {

using namespace std::chrono_literals;
using plugin::toUtf16;
using plugin::toUtf8;

TEST_F(PluginLinkTest, NotificationsReachTheEditorsSignals)
{
    std::mutex mutex;
    std::vector<QString> events;
    const auto record = [&](const QString& event) {
        std::lock_guard lock(mutex);
        events.push_back(event);
    };
    startCommandServer([&](PhotoshopPluginCommandsProcessor& editor) {
        QObject::connect(
            &editor, &PhotoshopPluginCommandsProcessor::scriptStarted, &editor,
            [&](quint32 id, const QString& file, const QString& title) {
                record(QString("started %1 %2 %3").arg(id).arg(file, title));
            },
            Qt::DirectConnection);
        QObject::connect(
            &editor, &PhotoshopPluginCommandsProcessor::newNodeStarted, &editor,
            [&](quint32 id, const QString& caption) { record(QString("node %1 [%2]").arg(id).arg(caption)); },
            Qt::DirectConnection);
        QObject::connect(
            &editor, &PhotoshopPluginCommandsProcessor::scriptFinished, &editor,
            [&](quint32 id, const QString& file, const QString& title) {
                record(QString("finished %1 %2 %3").arg(id).arg(file, title));
            },
            Qt::DirectConnection);
    });

    EXPECT_TRUE(notifyScriptStarted(3, u"/a/b.bwf", u"Resize"));
    EXPECT_TRUE(notifyNodeStarted(3, u""));
    EXPECT_TRUE(notifyNodeStarted(3, u"Fill"));
    EXPECT_TRUE(notifyScriptFinished(3, u"/a/b.bwf", u"Resize"));
    std::lock_guard lock(mutex);
    EXPECT_EQ(events, (std::vector<QString>{"started 3 /a/b.bwf Resize", "node 3 []", "node 3 [Fill]",
                                            "finished 3 /a/b.bwf Resize"}));
}

TEST_F(PluginLinkTest, NotificationsAreTrueOnlyForANonZeroInt32)
{
    startScriptedEditor();
    const struct
    {
        ByteArray reply;
        bool result;
    } cases[] = {
        {hexBytes("01000000"), true}, {hexBytes("07000000 ff"), true}, {hexBytes("00000000"), false},
        {hexBytes("010000"), false},  {hexBytes(""), false},
    };
    for (const auto& c : cases) {
        scripted->answer(c.reply);
        EXPECT_EQ(notifyNodeStarted(1, u"x"), c.result);
    }
    // An empty caption goes as the count 0 and no units.
    notifyNodeStarted(9, u"");
    EXPECT_EQ(scripted->requests().back(), hexBytes("02000000 09000000 00000000"));
}

// No editor listening: the refused connection is the answer, and no socket
// is made that would wait for it. An editor that listens and stays silent
// costs each exchange its time-out; the next call reconnects either way.
TEST_F(PluginLinkTest, AMissingEditorIsKnownAtOnceASilentOneCostsItsTimeOutAndTheNextCallReconnects)
{
    const int port = kCommandServerPort + offset;
    EXPECT_TRUE(editorRefusesConnections(port));
    EXPECT_FALSE(notifyScriptStarted(1, u"a", u"b"));
    EXPECT_EQ(requestEditorFolderCount(u"a/b"), -1);
    {
        std::lock_guard lock(editorLinkMutex);
        EXPECT_FALSE(editorSocket) << "nothing was made for an editor that is not there";
    }

    startScriptedEditor();
    EXPECT_FALSE(editorRefusesConnections(port));
    const auto before = std::chrono::steady_clock::now();
    EXPECT_FALSE(notifyScriptStarted(1, u"a", u"b"));
    EXPECT_EQ(requestEditorFolderCount(u"a/b"), -1);
    const auto waited = std::chrono::steady_clock::now() - before;
    EXPECT_GE(waited, 2 * 980ms);
    // Each exchange gives up after its time-out; the bound is loose because a
    // loaded machine stretches the wait, and only an exchange that never ends
    // should fail it.
    EXPECT_LT(waited, 30s);
    {
        std::lock_guard lock(editorLinkMutex);
        EXPECT_FALSE(editorSocket) << "a socket that missed its reply is dropped";
    }
    EXPECT_EQ(scripted->requests().size(), 2u);
    scripted.reset();

    startCommandServer();
    EXPECT_EQ(requestEditorFolderCount(u"a/b"), 2);
    EXPECT_TRUE(notifyScriptStarted(1, u"a", u"b"));
}

// The run's report lines go to the output window as any line, with their
// time, and tell the editor's run which kind they are; a line of an action
// is no report line.
TEST_F(PluginLinkTest, ReportLinesReachTheOutputWindowAndSayWhatTheyAre)
{
    std::mutex mutex;
    std::vector<QString> reports;
    startCommandServer([&](PhotoshopPluginCommandsProcessor& editor) {
        QObject::connect(
            &editor, &PhotoshopPluginCommandsProcessor::runReportLine, &editor,
            [&](const QString& line, int kind) {
                std::lock_guard lock(mutex);
                reports.push_back(QString("%1 %2").arg(kind).arg(line));
            },
            Qt::DirectConnection);
    });
    EXPECT_TRUE(requestEditorWriteReport(u"\"Make\" (node 2) failed: error -30011 (no document open).", 2));
    EXPECT_TRUE(requestEditorWriteReport(u"The run ended.", 3));
    EXPECT_TRUE(requestEditorWriteOutput(u"hello", true));
    EXPECT_TRUE(requestEditorWriteOutput(u"plain", false));
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(reports, (std::vector<QString>{"2 \"Make\" (node 2) failed: error -30011 (no document open).",
                                                 "3 The run ended."}));
    }
    const std::vector<RecordingServices::Line> lines = services.lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].text, "The run ended.");
    EXPECT_TRUE(lines[0].writeTime && lines[1].writeTime && lines[2].writeTime);
    EXPECT_FALSE(lines[3].writeTime);
}

// A run's line holds the host's texts as the command core hands them on: a
// layer named by the lone unit U+D800 in its three-byte form, which strict
// UTF-8 cannot read. The line reaches the editor with that unit, bytes that
// are no UTF-8 at all as U+FFFD, and the editor, which answered, is still
// told the rest of the run.
TEST_F(PluginLinkTest, ALineWithALoneSurrogateReachesTheEditorAndTheRunGoesOnTellingIt)
{
    std::mutex mutex;
    std::vector<QString> reports;
    int finished = 0;
    startCommandServer([&](PhotoshopPluginCommandsProcessor& editor) {
        QObject::connect(
            &editor, &PhotoshopPluginCommandsProcessor::runReportLine, &editor,
            [&](const QString& line, int) {
                std::lock_guard lock(mutex);
                reports.push_back(line);
            },
            Qt::DirectConnection);
        QObject::connect(
            &editor, &PhotoshopPluginCommandsProcessor::scriptFinished, &editor,
            [&](quint32, const QString&, const QString&) {
                std::lock_guard lock(mutex);
                ++finished;
            },
            Qt::DirectConnection);
    });
    RunLinkState run;
    const RunLinkScope scope(run);
    const std::unique_ptr<plugin::RunEditorLink> editor = plugin::makeLinkedEditor();
    testing::internal::CaptureStderr();
    editor->reportLine("\"Set Layer Opacity By Name\" (node 2) failed: error -1715 (no layer named \"\xED\xA0\x80\").",
                       plugin::RunEditorLink::Report::FailedNode);
    editor->outputLine("a \xFF b");
    editor->scriptFinished(1, u"a.bwf", u"A");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(run.editorSilent());
    {
        std::lock_guard lock(mutex);
        const QString lone(QChar(0xD800));
        EXPECT_EQ(reports, std::vector<QString>{"\"Set Layer Opacity By Name\" (node 2) failed: error -1715 (no layer "
                                                "named \"" + lone + "\")."});
        EXPECT_EQ(finished, 1);
    }
    const std::vector<RecordingServices::Line> lines = services.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].text, QString::fromUtf8("a \uFFFD b"));
}

// Without an answer the plug-in names a new file itself, by the editor's
// rule: 32 hexadecimal digits and the extension, in the folder of the path.
TEST(LocalFileNamesTest, AUniqueNameLiesInThePathsFolderAndNamesNothingYet)
{
    const std::string folder = std::filesystem::temp_directory_path().string() + "/bw-unique-" +
                               std::to_string(::getpid());
    std::filesystem::create_directories(folder);
    const std::u16string inFolder = toUtf16(folder);
    const struct
    {
        std::u16string path;
        std::u16string extension;
        const char* suffix;
    } cases[] = {
        {inFolder + u"/poster.png", u"", ".tmp"},
        {inFolder + u"/", u"bak", ".bak"},
        {inFolder + u"/sub/../poster.png", u"tmp", ".tmp"},
    };
    for (const auto& c : cases) {
        const std::string made = toUtf8(makeUniqueFilePath(c.path, c.extension));
        const std::filesystem::path name(made);
        EXPECT_EQ(name.parent_path(), std::filesystem::path(folder)) << made;
        EXPECT_EQ(name.extension().string(), c.suffix) << made;
        const std::string stem = name.stem().string();
        EXPECT_EQ(stem.size(), 32u) << made;
        EXPECT_EQ(stem.find_first_not_of("0123456789abcdef"), std::string::npos) << made;
        EXPECT_FALSE(std::filesystem::exists(name)) << made;
    }
    EXPECT_NE(makeUniqueFilePath(inFolder + u"/a", u""), makeUniqueFilePath(inFolder + u"/a", u""));
    EXPECT_EQ(makeUniqueFilePath(u"", u""), u"");
    std::filesystem::remove_all(folder);
}

TEST_F(PluginLinkTest, ALateReplyIsNeverTakenForTheNextOne)
{
    startScriptedEditor();
    // The first request gets no reply in time; its late reply must not be
    // read as the answer of the second.
    EXPECT_EQ(requestEditorFolderCount(u"x"), -1);
    scripted->answer(hexBytes("05000000"));
    EXPECT_EQ(requestEditorFolderCount(u"y"), 5);
}

TEST_F(PluginLinkTest, AnEditorWithOtherKeysIsNotBelieved)
{
    auto stranger = linktest::makeStrangerSession(LinkSide::Editor, offset);
    RecordingServices strangeServices;
    PhotoshopPluginCommandsProcessor strangeServer(strangeServices, nullptr, *stranger);
    strangeServer.start();
    std::u16string pathInTrash = u"untouched";
    EXPECT_EQ(requestEditorFolderCount(u"a/b/c"), -1);
    EXPECT_FALSE(requestEditorFileDelete(u"/tmp/nothing", false, pathInTrash));
    EXPECT_EQ(pathInTrash, u"untouched");
    EXPECT_FALSE(requestEditorLibraries());
    stranger->shutdown();
    EXPECT_TRUE(strangeServer.wait(3000));
}

TEST_F(PluginLinkTest, ConcurrentCallersNeverInterleave)
{
    startCommandServer();
    constexpr int kThreads = 8;
    constexpr int kCalls = 25;
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &wrong] {
            for (int i = 0; i < kCalls; ++i) {
                const std::u16string text = u"caller" + std::u16string(static_cast<std::size_t>(t + 1), u'x');
                std::u16string upper = text;
                for (char16_t& c : upper)
                    c = static_cast<char16_t>(c - u'a' + u'A');
                if (requestEditorChangeCase(text, true) != upper)
                    ++wrong;
                if (requestEditorFolderCount(std::u16string(static_cast<std::size_t>(t + 1), u'/') +
                                             u"a/b") != 2)
                    ++wrong;
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

// The runner shuts down (its context is terminated) while a run still tells
// the editor something: the run is stopped, and the editor, which answered
// all along, is not taken for silent; nothing is said. Both with the socket
// towards the editor made before and with none made yet.
TEST_F(PluginLinkTest, AShutDownStopsTheRunInsteadOfSilencingItsEditor)
{
    startCommandServer();
    for (const bool socketMade : {true, false}) {
        SCOPED_TRACE(socketMade ? "socket made" : "no socket yet");
        runnerContext = linktest::makeSession(LinkSide::Plugin, keys, offset, 100);
        RunLinkState run;
        const RunLinkScope scope(run);
        const std::unique_ptr<plugin::RunEditorLink> editor = plugin::makeLinkedEditor();
        editor->nodeStarted(1, u"Loop");
        ASSERT_FALSE(run.stopped());
        if (!socketMade) {
            std::lock_guard lock(editorLinkMutex);
            closeEditorSocket();
        }
        runnerContext->shutdown();
        testing::internal::CaptureStderr();
        editor->nodeStarted(1, u"Loop");
        editor->scriptFinished(1, u"a.bwf", u"A");
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(run.stopRequested());
        EXPECT_FALSE(run.editorSilent());
        EXPECT_EQ(said, "");
        {
            std::lock_guard lock(editorLinkMutex);
            closeEditorSocket();
        }
        runnerContext.reset();
    }
}

TEST_F(PluginLinkTest, WithoutAContextTheLinkFailsInAnOrderlyWay)
{
    runnerContext.reset();
    EXPECT_THROW(notifyScriptStarted(1, u"a", u"b"), std::runtime_error);
    runnerContext =
        std::make_unique<LinkSession>(LinkSide::Plugin, std::nullopt, "malformed key file", offset);
    EXPECT_THROW(requestEditorFolderCount(u"a"), std::runtime_error);
}

} // namespace
