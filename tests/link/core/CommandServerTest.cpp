/*
 * Drives a running PhotoshopPluginCommandsProcessor with raw request bytes and checks four
 * outcomes: the reply bytes, the emitted signals, the text on stderr and what the recording
 * services were asked to do. The TEST_F cases talk to the server their fixture holds in `server`;
 * the plain TEST cases build their own session and server, because the port must be taken, or the
 * keys refused, before the thread starts. Signal handlers are connected directly and so run in the
 * emitting thread, which is why their results sit behind a mutex, in atomics, or are read after
 * the thread has ended. Stderr is captured just around the step whose messages matter.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <thread>

#include "link/curve/LinkPorts.h"
#include "tests/link/core/CommandServerFixture.h"

namespace {

using HostCommandsTest = CommandServerTest;

// Counts matches that do not overlap: the search resumes after the whole match, so "aa" is found
// twice in "aaaa". `line` must not be empty, since the search would then find the same place again
// without end.
std::size_t countOf(const std::string& text, const std::string& line)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + line.size()))
        ++count;
    return count;
}

// Records the notifications the server emits.
class HostNotificationsTest : public CommandServerTest
{
protected:
    // The connections are direct, so each lambda runs inside the emit, in whichever thread emits.
    // A queued connection would need an event loop to deliver the call before the test could see
    // it. The mutex is the price: the vectors are filled in one thread and read in another.
    void connectToServer() override
    {
        QObject::connect(
            server.get(), &PhotoshopPluginCommandsProcessor::scriptStarted, server.get(),
            [this](quint32 id, const QString& file, const QString& title) {
                std::lock_guard lock(mutex);
                started.emplace_back(id, file, title);
            },
            Qt::DirectConnection);
        QObject::connect(
            server.get(), &PhotoshopPluginCommandsProcessor::scriptFinished, server.get(),
            [this](quint32 id, const QString& file, const QString& title) {
                std::lock_guard lock(mutex);
                finished.emplace_back(id, file, title);
            },
            Qt::DirectConnection);
        QObject::connect(
            server.get(), &PhotoshopPluginCommandsProcessor::newNodeStarted, server.get(),
            [this](quint32 id, const QString& caption) {
                std::lock_guard lock(mutex);
                nodes.emplace_back(id, caption);
            },
            Qt::DirectConnection);
    }

    // Arguments in the order the signals carry them: id, file, title. Guarded by `mutex`.
    std::vector<std::tuple<quint32, QString, QString>> started, finished;
    std::vector<std::pair<quint32, QString>> nodes;
    std::mutex mutex;
};

TEST_F(HostNotificationsTest, NotificationsPingAndUnknownCodes)
{
    // Replies are 32-bit little-endian numbers: 1 for the three notifications and the ping, 0 for
    // the codes the server does not know. An unknown code is therefore answered too, not met with
    // silence.
    const QByteArray one = hex("01000000");
    const QByteArray zero = hex("00000000");
    expectAll({
        {"script started", Request(0).int32(7).text("C:/a.bwf").text("Resize"), one},
        {"node started", Request(2).int32(7).text("Fill"), one},
        {"script finished", Request(1).int32(7).text("C:/a.bwf").text("Resize"), one},
        {"ping", Request(3), one},
        {"300", Request(300), zero},
        {"4", Request(4), zero},
        {"266", Request(266), zero},
        {"512", Request(512), zero},
        {"530", Request(530), zero},
        {"767", Request(767), zero},
        {"783", Request(783), zero},
        {"negative", Request(-1), zero},
    });
    std::lock_guard lock(mutex);
    // Sizes are asserted before element 0 is read, so a lost signal ends the test here instead of
    // indexing an empty vector. Exactly one entry also shows that none of the unknown codes was
    // taken for a notification.
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], std::make_tuple(7u, QStringLiteral("C:/a.bwf"), QStringLiteral("Resize")));
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], started[0]);
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes[0], std::make_pair(7u, QStringLiteral("Fill")));
}

TEST_F(HostCommandsTest, LibrariesAndOutputLines)
{
    services.folder = QStringLiteral("/cfg/Libraries/");
    services.libraries = {QStringLiteral("0f1e.bnl"), QStringLiteral("77aa.bnl")};
    // The list reply is the folder as a text, a 16-bit count, then that many texts. Request 258
    // carries a text and a flag byte, and any non-zero byte means true: the 5 sent here is seen
    // below as writeTime being set, the 0 as not set.
    expectAll({
        {"libraries list", Request(256),
         CommandReplyWriter()
             .appendText("/cfg/Libraries/")
             .appendUInt16(2)
             .appendText("0f1e.bnl")
             .appendText("77aa.bnl")
             .bytes()},
        {"not modified", Request(257), hex("00")},
        {"output line", Request(258).text("<b>done</b>").byte(5), hex("01000000")},
        {"output line without time", Request(258).text("plain").byte(0), hex("01000000")},
    });
    services.modified = true;
    // With an empty folder the two library names are still in the services, yet the reply is an
    // empty text (four zero bytes) followed by the 16-bit count 0, six bytes in all.
    services.folder = QString();
    expectAll({
        {"modified", Request(257), hex("01")},
        {"no folder: nothing listed", Request(256), hex("00000000 0000")},
    });
    const auto lines = services.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, QStringLiteral("<b>done</b>"));
    EXPECT_TRUE(lines[0].writeTime);
    EXPECT_FALSE(lines[1].writeTime);
}

TEST_F(HostCommandsTest, ShortRequestsGetTheErrorReplyAndTheServerGoesOn)
{
    testing::internal::CaptureStderr();
    // Each cut falls in a different field. "0300" is two of the four bytes of a text count. In the
    // next case the count promises 4 units, eight bytes, but 0x00620061 supplies four: 61 00 62
    // 00, which is "ab". The ping at the end shows that the exceptions did not end the server's
    // loop.
    expectAll({
        {"code alone", Request(261), hex("00000000")},
        {"cut inside a count", QByteArray(Request(258)) + hex("0300"), hex("00000000")},
        {"cut inside a text", Request(258).int32(4).int32(0x00620061), hex("00000000")},
        {"text without flag", Request(258).text("x"), hex("00000000")},
        {"empty message", QByteArray(), hex("00000000")},
        {"still serving", Request(3), hex("01000000")},
    });
    // The two messages tell the cuts apart: the first comes from a missing number, count or flag,
    // the second from a text whose units run out.
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("Standard exception: Not enough data to read arithmetic type"), std::string::npos)
        << errors;
    EXPECT_NE(errors.find("Standard exception: Not enough data to read string"), std::string::npos) << errors;
    // The text "x" arrived whole and only its flag was missing, yet no line was recorded: the
    // command must have read its last field before it acts.
    EXPECT_TRUE(services.lines().empty());
}

TEST_F(CommandServerTest, PeersWithoutTheKeysGetNothingAndChangeNothing)
{
    // The folder does not exist yet, so finding it later would prove that the refused request was
    // carried out.
    const QString folder = QString::fromStdString(linktest::makeTemporaryFolder()) + QStringLiteral("/made");
    auto stranger = linktest::makeStrangerSession(LinkSide::Plugin, offset);
    PluginPeer strangerPeer(*stranger, 600);
    EXPECT_FALSE(strangerPeer.ask(Request(768).text(folder)));
    // A bare socket on which no key options are set. It connects to the same endpoint as a real
    // peer would.
    zmq::socket_t plain(pluginSession->context(), zmq::socket_type::req);
    // Without this, closing the context would wait for the request, which may still be queued
    // because the connection is not accepted.
    plain.set(zmq::sockopt::linger, 0);
    plain.set(zmq::sockopt::rcvtimeo, 600);
    plain.connect(pluginSession->endpoint(kCommandServerPort));
    const QByteArray request = Request(258).text("intruder").byte(0);
    plain.send(zmq::buffer(request.constData(), request.size()));
    zmq::message_t reply;
    // An empty result means the 600 ms passed without a reply. The folder and the lines are
    // checked after this wait, so a request that did get through would have had time to leave its
    // mark.
    EXPECT_FALSE(plain.recv(reply));
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_TRUE(services.lines().empty());
    // The keyed peer is still served.
    EXPECT_EQ(ask(Request(3)), hex("01000000"));
}

TEST_F(CommandServerTest, ShutDownEndsTheLoopQuicklyAndQuietly)
{
    // The ping proves that the loop is running before it is told to end; otherwise a thread that
    // had not started would pass as well.
    ASSERT_EQ(ask(Request(3)), hex("01000000"));
    testing::internal::CaptureStderr();
    // Shutting the session down is the whole stop signal: requestStop is not called. The wait
    // returns false if the thread still runs after two seconds.
    editorSession->shutdown();
    EXPECT_TRUE(server->wait(2000));
    // A normal shut-down is no error: nothing is written.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(CommandServer, ABusyPortIsReportedNotSilent)
{
    const int offset = linktest::freePortOffset();
    auto session = linktest::makeSession(LinkSide::Editor, linktest::testKeys(), offset);
    zmq::socket_t squatter(session->context(), zmq::socket_type::rep);
    // Bound before the server exists, so the server's first attempt to bind is sure to fail.
    squatter.bind(session->endpoint(kCommandServerPort));
    RecordingServices services;
    PhotoshopPluginCommandsProcessor server(services, nullptr, *session);
    QString failure;
    // The lambda writes `failure` from the server's thread without a lock. That holds because the
    // test reads it after wait() has returned true, when the thread has ended.
    QObject::connect(
        &server, &PhotoshopPluginCommandsProcessor::serverFailed, &server,
        [&failure](const QString& message) { failure = message; }, Qt::DirectConnection);
    testing::internal::CaptureStderr();
    server.start();
    // Told, and the thread waits for the port, ending when asked to.
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    EXPECT_FALSE(server.isFinished());
    server.requestStop();
    ASSERT_TRUE(server.wait(3000));
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("ZeroMQ error: Address already in use"), std::string::npos) << errors;
    // The message must name the port really tried, the fixed number plus this test's offset.
    EXPECT_TRUE(failure.contains(QString::number(kCommandServerPort + offset))) << failure.toStdString();
    squatter.close();
}

// A port another program held as the server started is bound once it is
// free: said once while it waits, then served.
TEST(CommandServer, APortTakenAtTheStartIsBoundOnceItIsFree)
{
    const int offset = linktest::freePortOffset();
    const LinkKeys keys = linktest::testKeys();
    auto session = linktest::makeSession(LinkSide::Editor, keys, offset);
    auto plugin = linktest::makeSession(LinkSide::Plugin, keys, offset);
    zmq::socket_t squatter(session->context(), zmq::socket_type::rep);
    squatter.set(zmq::sockopt::linger, 0);
    squatter.bind(session->endpoint(kCommandServerPort));
    RecordingServices services;
    PhotoshopPluginCommandsProcessor server(services, nullptr, *session);
    // Atomic because the handlers count in the server's thread while this one polls and compares.
    std::atomic<int> failures{0};
    std::atomic<int> listening{0};
    QObject::connect(
        &server, &PhotoshopPluginCommandsProcessor::serverFailed, &server, [&failures] { ++failures; },
        Qt::DirectConnection);
    QObject::connect(
        &server, &PhotoshopPluginCommandsProcessor::serverListening, &server, [&listening] { ++listening; },
        Qt::DirectConnection);
    testing::internal::CaptureStderr();
    server.start();
    QElapsedTimer waited;
    waited.start();
    // Far above what a quiet machine needs, for a loaded one.
    while (failures == 0 && waited.elapsed() < 30000)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(failures, 1);
    // Held a while: told once, and the thread waits on.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(server.isFinished());
    // Frees the port. The server notices at a later attempt of its own, so the peer below is given
    // up to 30 seconds for its answer.
    squatter.close();
    PluginPeer peer(*plugin, 30000);
    EXPECT_EQ(peer.ask(Request(3)), hex("01000000"));
    // One announcement for the one bind that succeeded; the failed attempts before it must not
    // announce anything.
    EXPECT_EQ(listening, 1);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(countOf(errors, "ZeroMQ error: Address already in use"), 1u) << errors;
    EXPECT_NE(errors.find("The editor serves Photoshop on " + session->endpoint(kCommandServerPort) + " again."),
              std::string::npos)
        << errors;
    session->shutdown();
    EXPECT_TRUE(server.wait(5000));
}

// A bad request repeated is said once while it repeats: again when another
// comes or after a request served well; each is answered.
TEST_F(HostCommandsTest, ABadRequestRepeatedIsSaidOnceWhileItRepeats)
{
    const std::string shortRead = "Standard exception: Not enough data to read arithmetic type";
    const std::string shortText = "Standard exception: Not enough data to read string";
    struct Case
    {
        const char* name;
        std::vector<QByteArray> requests;
        std::size_t shortReads;
        std::size_t shortTexts;
    };
    // Two bytes are less than the four of a command code, so this request fails before any command
    // is chosen. `cutText` has a whole code and count and fails inside its text, giving the other
    // message.
    const QByteArray cut = hex("0300");
    const QByteArray cutText = Request(258).int32(4).int32(0x00620061);
    const QByteArray unknown = Request(300);
    const QByteArray ping = Request(3);
    // The expected counts follow from one remembered failure. An unknown code does not clear it,
    // so the three cuts give one line. The ping does, so two cuts, a ping and two cuts give two
    // lines. When the two bad requests alternate, each differs from the one before, so four
    // requests give four lines, two of each kind.
    const Case cases[] = {
        {"many alike", std::vector<QByteArray>(200, cut), 1, 0},
        {"unknown codes between them", {cut, unknown, cut, unknown, cut}, 1, 0},
        {"a good request between them", {cut, cut, ping, cut, cut}, 2, 0},
        {"another bad one between them", {cut, cutText, cut, cutText}, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins after a request served well.
        ASSERT_EQ(ask(ping), hex("01000000"));
        testing::internal::CaptureStderr();
        // Being quiet on stderr must not mean being quiet on the wire: the 200th bad request needs
        // its reply as much as the first.
        for (const QByteArray& request : c.requests)
            ASSERT_TRUE(ask(request).has_value());
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(countOf(errors, shortRead), c.shortReads) << errors;
        EXPECT_EQ(countOf(errors, shortText), c.shortTexts) << errors;
    }
    EXPECT_EQ(ask(ping), hex("01000000"));
}

// A session without keys carries the reason in their place. Unlike with a busy port, waiting
// cannot help, so the thread ends by itself: wait() succeeds though no stop was requested, and
// serverFailed has passed the reason on.
TEST(CommandServer, RefusedKeysKeepTheServerOffAndSayWhy)
{
    LinkSession session(LinkSide::Editor, std::nullopt, "the key file is accessible to other users", 0);
    RecordingServices services;
    PhotoshopPluginCommandsProcessor server(services, nullptr, session);
    QString failure;
    QObject::connect(
        &server, &PhotoshopPluginCommandsProcessor::serverFailed, &server,
        [&failure](const QString& message) { failure = message; }, Qt::DirectConnection);
    server.start();
    ASSERT_TRUE(server.wait(3000));
    EXPECT_TRUE(failure.contains(QStringLiteral("accessible to other users"))) << failure.toStdString();
}

} // namespace
