/*
 * Sends raw requests through a plug-in-side peer to a command processor running on its own thread,
 * and compares the replies byte for byte. Because the answers depend on the GUI thread, the
 * fixture's helper asks from a second thread while the main thread processes Qt events. One test
 * withholds that processing on purpose to check the shut-down, and another installs the library
 * callbacks between two requests. The last test calls the services directly, with no server or
 * peer.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>

#include <thread>

#include "link/gui/GuiCommandServices.h"
#include "tests/link/core/CommandServerFixture.h"

namespace {

// The command server over the real GUI services: clipboard requests are
// answered by the GUI thread, which is the test's main thread.
class ClipboardCommandsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        server = std::make_unique<PhotoshopPluginCommandsProcessor>(services, nullptr, *editorSession);
        server->start();
        peer = std::make_unique<PluginPeer>(*pluginSession);
    }

    // The shut-down has to come before the wait, since it is what ends the server thread. A failed
    // wait is only recorded, so the clipboard is still emptied for the next test.
    void TearDown() override
    {
        editorSession->shutdown();
        EXPECT_TRUE(server->wait(3000));
        QGuiApplication::clipboard()->clear();
    }

    // Asks from another thread while the GUI thread keeps its events going.
    std::optional<QByteArray> ask(const QByteArray& request)
    {
        std::optional<QByteArray> reply;
        std::atomic<bool> done{false};
        // The peer's socket is made on the main thread and used on this one. Starting and joining
        // the thread orders the two uses, so the socket is not used by both at once.
        std::thread asker([&] {
            reply = peer->ask(request);
            done = true;
        });
        // Ends at the latest when the peer's receive times out, because the asker sets the flag
        // with or without a reply.
        while (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        asker.join();
        return reply;
    }

    // An empty URL list or a null image adds no format at all, so the "has urls" and "has image"
    // requests then see none.
    void setClipboard(const QList<QUrl>& urls, const QImage& image)
    {
        auto* data = new QMimeData;
        if (!urls.isEmpty())
            data->setUrls(urls);
        if (!image.isNull())
            data->setImageData(image);
        // The clipboard takes ownership of the data, so it is not deleted here.
        QGuiApplication::clipboard()->setMimeData(data);
    }

    // Order matters: the sessions are built from the offset and keys above them, and the peer and
    // server are destroyed before the services and sessions they use.
    int offset = linktest::freePortOffset();
    LinkKeys keys = linktest::testKeys();
    std::unique_ptr<LinkSession> editorSession = linktest::makeSession(LinkSide::Editor, keys, offset);
    std::unique_ptr<LinkSession> pluginSession = linktest::makeSession(LinkSide::Plugin, keys, offset);
    GuiCommandServices services{*editorSession};
    std::unique_ptr<PhotoshopPluginCommandsProcessor> server;
    std::unique_ptr<PluginPeer> peer;
};

TEST_F(ClipboardCommandsTest, FileListsComeFromTheClipboardsUrls)
{
    // The web address has no local path but keeps its place: the count is 4, the full list has an
    // empty text second, and index 1 gives an empty text. The mask drops that entry and
    // "/p/c.PNG", whose case differs, but keeps "/p/d.png.txt", which has ".png" inside it.
    setClipboard({QUrl::fromLocalFile("/p/a.jpg"), QUrl("https://example.com/b.png"),
                  QUrl::fromLocalFile("/p/c.PNG"), QUrl::fromLocalFile("/p/d.png.txt")},
                 QImage());
    const struct
    {
        const char* name;
        QByteArray request;
        QByteArray reply;
    } cases[] = {
        {"has urls", Request(259), int32Reply(1)},
        {"count", Request(262), int32Reply(4)},
        {"all paths", Request(260).text(""),
         CommandReplyWriter().appendTextList({"/p/a.jpg", "", "/p/c.PNG", "/p/d.png.txt"}).bytes()},
        {"masked, case-sensitive, anywhere", Request(260).text("*.jpg|*.png"),
         CommandReplyWriter().appendTextList({"/p/a.jpg", "/p/d.png.txt"}).bytes()},
        {"name at 0", Request(261).int32(0), CommandReplyWriter().appendText("/p/a.jpg").bytes()},
        {"not a local file", Request(261).int32(1), hex("00000000")},
        {"index -1", Request(261).int32(-1), hex("00000000")},
        {"index = count", Request(261).int32(4), hex("00000000")},
        {"no image", Request(263), int32Reply(0)},
        {"no width", Request(264), int32Reply(0)},
        {"no height", Request(265), int32Reply(0)},
    };
    for (const auto& c : cases) {
        const auto reply = ask(c.request);
        // Stops at the first unanswered request, before the empty optional would be dereferenced.
        ASSERT_TRUE(reply) << c.name;
        EXPECT_EQ(reply->toHex(' '), c.reply.toHex(' ')) << c.name;
    }
}

TEST_F(ClipboardCommandsTest, ImageSize)
{
    // Width and height differ, so a reply that mixed them up would fail.
    QImage image(37, 12, QImage::Format_RGB32);
    image.fill(Qt::red);
    setClipboard({}, image);
    EXPECT_EQ(ask(Request(263)), int32Reply(1));
    EXPECT_EQ(ask(Request(264)), int32Reply(37));
    EXPECT_EQ(ask(Request(265)), int32Reply(12));
    EXPECT_EQ(ask(Request(259)), int32Reply(0));
    EXPECT_EQ(ask(Request(262)), int32Reply(0));
}

TEST_F(ClipboardCommandsTest, ShutDownDoesNotWaitForAGuiThreadThatServesNoEvents)
{
    // The GUI thread does not serve events from here on, like a GUI thread
    // that has left its event loop for the program's shut-down.
    std::atomic<bool> answered{false};
    // Its wait only has to outlast the shut-down's.
    PluginPeer shortWait(*pluginSession, 2000);
    std::thread asker([&] { answered = shortWait.ask(Request(262)).has_value(); });
    // Gives the request time to reach the server and wait there for the GUI thread. Shutting down
    // earlier could pass without any request pending.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // TearDown shuts the same session down again, so a repeated call has to be accepted.
    editorSession->shutdown();
    EXPECT_TRUE(server->wait(2000)) << "the server waits for the GUI thread";
    asker.join();
    EXPECT_FALSE(answered);
}

// The window sets the libraries' reader and flag after the server has started;
// a plug-in may already ask for them then.
TEST_F(ClipboardCommandsTest, LibraryReadersSetWhileTheServerRunsAnswerTheNextRequest)
{
    const QString folder = services.librariesFolder();
    const QByteArray noNames = CommandReplyWriter().appendText(folder).appendTextList({}).bytes();
    EXPECT_EQ(ask(Request(256)), noNames);
    EXPECT_EQ(ask(Request(257)), hex("00"));
    // No request is in flight here, since the previous ask has returned. The reader builds its
    // name from the folder it is given, so the reply also shows which folder was passed.
    services.setLibraryListReader([](const QString& f) { return QStringList{f + "x.bnl"}; });
    services.setLibrariesModifiedFlag([] { return true; });
    EXPECT_EQ(ask(Request(256)),
              CommandReplyWriter().appendText(folder).appendTextList({folder + "x.bnl"}).bytes());
    EXPECT_EQ(ask(Request(257)), hex("01"));
}

TEST(GuiCommandServices, LibrariesFolderIsTheConfigurationLocationsLibrariesFolder)
{
    LinkSession session(LinkSide::Editor, std::nullopt, "", 0);
    GuiCommandServices services(session);
    const QString folder = services.librariesFolder();
    EXPECT_TRUE(folder.endsWith(QStringLiteral("/Libraries/"))) << folder.toStdString();
    // Callers append file names straight to the folder, so it needs exactly one slash at its end.
    EXPECT_FALSE(folder.contains(QStringLiteral("//")));
    EXPECT_TRUE(services.libraryFileNames(folder).isEmpty());
    services.setLibraryListReader([](const QString& f) { return QStringList{f + "x.bnl"}; });
    EXPECT_EQ(services.libraryFileNames("/l/"), QStringList{"/l/x.bnl"});
    EXPECT_FALSE(services.librariesModified());
    services.setLibrariesModifiedFlag([] { return true; });
    EXPECT_TRUE(services.librariesModified());
}

} // namespace
