// What peers that hold the link's keys do to the user's plays, with real
// processes: crowds of connections that complete the handshake and say
// nothing, requests that cannot be read, output lines as fast as a peer can
// send them; and a command port another process holds as the editor starts.
// The user's plays finish throughout, and what the programs say is bounded.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "editor/log/OutputWindow.h"
#include "link/curve/LinkKeys.h"
#include "link/curve/LinkPorts.h"
#include "link/curve/LinkSession.h"
#include "platform/system/DescriptorLimit.h"
#include "tests/e2e/EndToEndFixture.h"
#include "tests/e2e/HalfOpenFlood.h"
#include "tests/support/ProcessMemory.h"

namespace {

const QString kFinished = QStringLiteral("box Action execution finished!");

int countOf(const QString& text, const QString& line)
{
    return text.count(line);
}

// The two sides' sessions of a process of the user that reads the key file.
class KeyedSessions
{
public:
    KeyedSessions(const QString& keyFolder, int portOffset)
    {
        std::string whyNot;
        std::optional<LinkKeys> keys = LinkKeys::loadOrCreate(keyFolder.toStdString(), whyNot);
        EXPECT_TRUE(keys.has_value()) << whyNot;
        if (!keys)
            return;
        asEditor = std::make_unique<LinkSession>(LinkSide::Editor, keys, std::string(), portOffset);
        asPlugin = std::make_unique<LinkSession>(LinkSide::Plugin, keys, std::string(), portOffset);
    }
    ~KeyedSessions()
    {
        for (auto* session : {asEditor.get(), asPlugin.get()})
            if (session)
                session->shutdown();
    }
    // The side whose client connects to the port.
    LinkSession& clientOf(int port) { return port == kCommandServerPort ? *asPlugin : *asEditor; }

    std::unique_ptr<LinkSession> asEditor;
    std::unique_ptr<LinkSession> asPlugin;
};

// Connections that complete their handshake with the link's keys and say
// nothing: one socket a port, connected to it as often as the crowd is
// large, each connection made again by the library when it is dropped.
class KeyedCrowd
{
public:
    KeyedCrowd(KeyedSessions& sessions, const std::vector<int>& ports, int perPort)
    {
        for (const int port : ports) {
            LinkSession& side = sessions.clientOf(port);
            m_sockets.push_back(
                side.makeClientSocket(port == kStatusPort ? zmq::socket_type::sub : zmq::socket_type::dealer));
            m_sockets.back().set(zmq::sockopt::linger, 0);
            // Silent: not even the library's own heartbeat.
            m_sockets.back().set(zmq::sockopt::heartbeat_ivl, 0);
            // Each connection from a loopback address of its own: the
            // library makes one connection an endpoint.
            const std::string target = side.endpoint(port).substr(std::string("tcp://").size());
            for (int i = 0; i < perPort; ++i)
                m_sockets.back().connect("tcp://127.1." + std::to_string(i / 250) + "." +
                                         std::to_string(i % 250 + 1) + ":0;" + target);
        }
    }
    void stop() { m_sockets.clear(); }

private:
    std::vector<zmq::socket_t> m_sockets;
};

const std::vector<int> kAllPorts = {kCommandServerPort, kStartRequestPort, kInformationPort, kCancelPort, kStatusPort};

class LinkCrowdTest : public EndToEndTest
{
protected:
    QString keyFolder() const { return user.path("home/.config/Brindlewick Software/Brindlewick"); }

    // One play to its box; the box, or nothing when none came.
    QString playOnce(const QString& action)
    {
        const int before = int(editor->lines().filter("box ").size());
        editor->send("play " + action);
        // Far above a play's few seconds, for a loaded machine.
        if (!editor->waitForCount("box ", before + 1, 90000))
            return QString();
        return editor->lines().filter("box ").last();
    }

    void expectBothRun()
    {
        ASSERT_EQ(pshost->process().state(), QProcess::Running) << pshost->errorText().toStdString();
        ASSERT_TRUE(editor->state().startsWith("the editor runs")) << editor->state().toStdString();
    }
};

// Crowds of keyed connections that say nothing, on every port of both
// programs at once: past each port's keyed bound the silent longest go, the
// user's editor and plug-in connect afresh and get in, and the plays finish
// while the crowd stands and after it.
class KeyedCrowds : public LinkCrowdTest, public testing::WithParamInterface<int>
{
};

TEST_P(KeyedCrowds, PlaysFinishWhileTheCrowdStands)
{
    const int perPort = GetParam();
    if (raiseDescriptorLimit() < static_cast<long>(kAllPorts.size()) * perPort + 1024)
        GTEST_SKIP() << "this machine's descriptor limit is too small for the crowd";
    const QString action = startBothWithLoopAction("crowded.bwf");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(playOnce(action), kFinished);

    constexpr int kPlays = 5;
    int finished = 0;
    QStringList boxes;
    {
        KeyedSessions sessions(keyFolder(), user.portOffset());
        KeyedCrowd crowd(sessions, kAllPorts, perPort);
        // The crowd in place before the plays.
        QThread::msleep(3000);
        for (int play = 0; play < kPlays; ++play) {
            const QString box = playOnce(action);
            boxes << box;
            finished += box == kFinished ? 1 : 0;
            expectBothRun();
            ASSERT_FALSE(HasFatalFailure());
        }
        crowd.stop();
    }
    // No crowd keeps a play out: past the bound a crowd's connections are
    // dropped, and one of thousands that connect again as fast as they are
    // dropped costs each program only its handshakes, which the link's
    // thread does beside the user's own exchanges, also on a loaded machine.
    EXPECT_EQ(finished, kPlays) << boxes.join('\n').toStdString() << "\n" << pshost->errorText().toStdString();
    ASSERT_TRUE(editor->waitUntilLinked(30000)) << editor->state().toStdString();
    EXPECT_EQ(playOnce(action), kFinished);
    // One past the keyed bound is told in both programs' logs, naming the
    // port. (A large crowd meets the bound of connections in their
    // handshake as well, which depends on the programs' descriptor limits.)
    if (perPort == 9) {
        const QString told = QStringLiteral("Port %1 holds more than 8 connections that completed their "
                                            "handshake: those silent longest are dropped");
        EXPECT_TRUE(pshost->waitForErrorText(told.arg(kStartRequestPort + user.portOffset()), 30000))
            << pshost->errorText().toStdString();
        EXPECT_TRUE(editorLog().contains(told.arg(kCommandServerPort + user.portOffset())))
            << editorLog().toStdString();
    }
    std::printf("a keyed crowd of %d on each port: %d of %d plays finished\n", perPort, finished, kPlays);
    EXPECT_TRUE(editor->quit());
}

INSTANTIATE_TEST_SUITE_P(Sizes, KeyedCrowds, testing::Values(8, 9, 2000),
                         [](const testing::TestParamInfo<int>& info) { return "Of" + std::to_string(info.param); });

// Requests that cannot be read, sent by a keyed peer as fast as it can to
// the plug-in's start port and to the editor's command port: each answered,
// said once in each program's error stream, and the plays go on.
TEST_F(LinkCrowdTest, BadRequestsRepeatedAreSaidOnceInEachProgram)
{
    const QString action = startBothWithLoopAction("bad.bwf");
    ASSERT_FALSE(HasFatalFailure());
    const QString line = QStringLiteral("Standard exception: Not enough data to read arithmetic type");
    const int hostBefore = countOf(pshost->errorText(), line);
    const int editorBefore = countOf(editor->errorText(), line);
    {
        KeyedSessions sessions(keyFolder(), user.portOffset());
        constexpr int kRequests = 2000;
        for (const int port : {kStartRequestPort, kCommandServerPort}) {
            zmq::socket_t peer = sessions.clientOf(port).makeClientSocket(zmq::socket_type::req);
            peer.set(zmq::sockopt::linger, 0);
            peer.set(zmq::sockopt::rcvtimeo, 30000);
            peer.connect(sessions.clientOf(port).endpoint(port));
            int answered = 0;
            for (int i = 0; i < kRequests; ++i) {
                // Two bytes: too short for the request's code.
                const unsigned char cut[] = {static_cast<unsigned char>(i), 0x01};
                peer.send(zmq::buffer(cut, sizeof cut), zmq::send_flags::none);
                zmq::message_t reply;
                if (!peer.recv(reply))
                    break;
                ++answered;
            }
            EXPECT_EQ(answered, kRequests) << "port " << port;
        }
    }
    EXPECT_EQ(playOnce(action), kFinished);
    // What pshost wrote is read while waited for; a line that never comes
    // is waited for a moment to read the rest.
    EXPECT_TRUE(pshost->waitForErrorText(line, 30000)) << pshost->errorText().toStdString();
    pshost->waitForErrorText(QStringLiteral("a line no program writes"), 1000);
    EXPECT_EQ(countOf(pshost->errorText(), line) - hostBefore, 1) << pshost->errorText().toStdString();
    // The editor's is read whole once it ended.
    EXPECT_TRUE(editor->quit());
    EXPECT_EQ(countOf(editor->errorText(), line) - editorBefore, 1) << editor->errorText().toStdString();
}

// Another process holds the editor's command port as the editor starts and
// lets it go a few seconds later: the editor says it cannot serve, takes the
// port once it is free, and the plays finish.
TEST_F(LinkCrowdTest, ACommandPortTakenAtTheStartIsTakenOnceItIsFree)
{
    const int port = kCommandServerPort + user.portOffset();
    const int holder = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(holder, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(holder, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(holder, 8), 0);
    bool held = true;
    const auto release = [&] {
        if (held)
            close(holder);
        held = false;
    };

    const QString action = startBothWithLoopAction("taken.bwf");
    if (HasFatalFailure())
        release();
    ASSERT_FALSE(HasFatalFailure());
    // While it is held a play is refused in words.
    const QString refused = playOnce(action);
    EXPECT_TRUE(refused.startsWith(
        QStringLiteral("box The action cannot be played: the editor is not listening on its command port %1")
            .arg(port)))
        << refused.toStdString();
    QThread::msleep(3000);
    release();
    ASSERT_FALSE(editor->waitFor("server-listening", 30000).isEmpty()) << editor->state().toStdString();
    constexpr int kPlays = 3;
    int finished = 0;
    for (int play = 0; play < kPlays; ++play)
        finished += playOnce(action) == kFinished ? 1 : 0;
    EXPECT_EQ(finished, kPlays) << editor->lines().filter("box ").join('\n').toStdString();
    EXPECT_TRUE(editorLog().contains(
        QStringLiteral("The editor listens on its command port %1 again: actions can be played.").arg(port)))
        << editorLog().toStdString();
    EXPECT_TRUE(editor->quit());
}

// A keyed peer sending output lines as fast as it can: the output window
// keeps its bound of lines and says how many went, the editor answers all
// the while, and the play after finishes. The editor's memory and answer
// times are printed (BRINDLEWICK_FLOOD_SECONDS makes the flood longer when
// run by hand for them).
TEST_F(LinkCrowdTest, AFloodOfOutputLinesKeepsTheWindowsBoundAndTheEditorAnswers)
{
    QProcessEnvironment quiet;
    quiet.insert(QStringLiteral("BRINDLEWICK_DRIVER_QUIET_LINES"), QStringLiteral("1"));
    startBoth({}, quiet);
    ASSERT_FALSE(HasFatalFailure());
    const QString action = writeLoopAction(user.path("after.bwf"), "After", 1, 2);
    import(action);
    const double residentBefore = residentKilobytes(std::to_string(editor->processId()));

    const char* seconds = std::getenv("BRINDLEWICK_FLOOD_SECONDS");
    const int floodMs = (seconds ? std::max(1, std::atoi(seconds)) : 4) * 1000;
    std::atomic<bool> flooding{true};
    std::atomic<long> sent{0};
    KeyedSessions sessions(keyFolder(), user.portOffset());
    // Peers sending at once (BRINDLEWICK_FLOOD_PEERS, by hand for a faster
    // flood).
    const char* peers = std::getenv("BRINDLEWICK_FLOOD_PEERS");
    std::vector<std::thread> floods;
    for (int peerCount = peers ? std::max(1, std::atoi(peers)) : 1; peerCount > 0; --peerCount)
        floods.emplace_back([&] {
        zmq::socket_t peer = sessions.asPlugin->makeClientSocket(zmq::socket_type::req);
        peer.set(zmq::sockopt::linger, 0);
        peer.set(zmq::sockopt::rcvtimeo, 30000);
        peer.connect(sessions.asPlugin->endpoint(kCommandServerPort));
        // Code 258, the line's UTF-16 units with their count, the time flag.
        const std::u16string text = u"a line of a flood, as a long loop prints it";
        std::vector<unsigned char> request;
        const auto int32 = [&request](std::int32_t value) {
            for (int i = 0; i < 4; ++i)
                request.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xff));
        };
        int32(258);
        int32(static_cast<std::int32_t>(text.size()));
        for (const char16_t unit : text) {
            request.push_back(static_cast<unsigned char>(unit & 0xff));
            request.push_back(static_cast<unsigned char>(unit >> 8));
        }
        request.push_back(1);
        while (flooding) {
            peer.send(zmq::buffer(request.data(), request.size()), zmq::send_flags::none);
            zmq::message_t reply;
            if (!peer.recv(reply))
                break;
            ++sent;
        }
    });
    // The editor's main thread answers meanwhile: its driver's command is
    // run on it.
    QElapsedTimer floodTime;
    floodTime.start();
    int answers = 0;
    qint64 slowest = 0;
    double residentMost = residentBefore;
    // At least as long as asked, and until the flood sent twice the window's
    // bound (a loaded machine sends fewer a second).
    const auto flooded = [&] { return floodTime.elapsed() >= floodMs && sent.load() > 2 * OutputWindow::kMaxLines; };
    while (!flooded() && floodTime.elapsed() < 300000) {
        QElapsedTimer asked;
        asked.start();
        editor->send(QStringLiteral("link"));
        // Far above what a quiet machine needs, for a loaded one.
        if (editor->waitFor("link ", 60000).isEmpty())
            break;
        ++answers;
        slowest = std::max(slowest, asked.elapsed());
        residentMost = std::max(residentMost, residentKilobytes(std::to_string(editor->processId())));
        QThread::msleep(100);
    }
    flooding = false;
    for (std::thread& flood : floods)
        flood.join();
    EXPECT_GT(answers, 0);
    EXPECT_GT(sent.load(), OutputWindow::kMaxLines) << "the flood sent too few lines to test the bound";

    // Every line taken is shown or counted as gone.
    editor->send(QStringLiteral("output-count"));
    QString count = editor->waitFor("output-count ", 60000);
    QElapsedTimer settled;
    settled.start();
    const QRegularExpression counted(QStringLiteral("^output-count (\\d+) gone (\\d+) label (.*)$"));
    auto match = counted.match(count);
    while (match.hasMatch() && match.captured(1).toLongLong() + match.captured(2).toLongLong() < sent.load() &&
           settled.elapsed() < 60000) {
        QThread::msleep(200);
        editor->send(QStringLiteral("output-count"));
        count = editor->waitFor("output-count ", 60000);
        match = counted.match(count);
    }
    ASSERT_TRUE(match.hasMatch()) << count.toStdString();
    EXPECT_LE(match.captured(1).toInt(), OutputWindow::kMaxLines);
    // The window's first line may be the editor's own notice of the run.
    EXPECT_GE(match.captured(1).toLongLong() + match.captured(2).toLongLong(), sent.load());
    EXPECT_TRUE(match.captured(3).endsWith(QStringLiteral(" earlier lines went: the window keeps the last 10,000.")))
        << count.toStdString();
    const double residentAfter = residentKilobytes(std::to_string(editor->processId()));
    // Pictures of the window as the user sees it, when asked for (a run by
    // hand on a display).
    if (const char* folder = std::getenv("BRINDLEWICK_GRAB_FOLDER")) {
        editor->send(QStringLiteral("show-output"));
        EXPECT_FALSE(editor->waitFor("output-shown", 30000).isEmpty());
        QThread::msleep(500);
        editor->send(QStringLiteral("grab %1/flood").arg(QString::fromLocal8Bit(folder)));
        EXPECT_FALSE(editor->waitFor("grabbed ", 30000).isEmpty());
    }

    EXPECT_EQ(playOnce(action), kFinished);
    std::printf("output flood of %.0f s: %ld lines sent, the editor answered %d times (slowest %lld ms); resident "
                "%.0f MB before, at most %.0f MB during, %.0f MB after\n",
                floodTime.elapsed() / 1000.0, sent.load(), answers, static_cast<long long>(slowest),
                residentBefore / 1024, residentMost / 1024, residentAfter / 1024);
    EXPECT_TRUE(editor->quit());
}

} // namespace
