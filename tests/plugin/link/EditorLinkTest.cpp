#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "plugin/link/EditorServiceRequests.h"
#include "plugin/link/RunNotifications.h"
#include "tests/plugin/link/EditorLinkFixture.h"

namespace {

using namespace std::chrono_literals;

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

TEST_F(PluginLinkTest, AMissingEditorCostsOneTimeOutAndTheNextCallReconnects)
{
    const auto before = std::chrono::steady_clock::now();
    EXPECT_FALSE(notifyScriptStarted(1, u"a", u"b"));
    EXPECT_EQ(requestEditorFolderCount(u"a/b"), -1);
    const auto waited = std::chrono::steady_clock::now() - before;
    EXPECT_GE(waited, 2 * 980ms);
    EXPECT_LT(waited, 6s);
    {
        std::lock_guard lock(editorLinkMutex);
        EXPECT_FALSE(editorSocket) << "a socket that missed its reply is dropped";
    }
    startCommandServer();
    EXPECT_EQ(requestEditorFolderCount(u"a/b"), 2);
    EXPECT_TRUE(notifyScriptStarted(1, u"a", u"b"));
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

TEST_F(PluginLinkTest, WithoutAContextTheLinkFailsInAnOrderlyWay)
{
    runnerContext.reset();
    EXPECT_THROW(notifyScriptStarted(1, u"a", u"b"), std::runtime_error);
    runnerContext =
        std::make_unique<LinkSession>(LinkSide::Plugin, std::nullopt, "malformed key file", offset);
    EXPECT_THROW(requestEditorFolderCount(u"a"), std::runtime_error);
}

} // namespace
