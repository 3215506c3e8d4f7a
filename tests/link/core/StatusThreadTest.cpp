#include <gtest/gtest.h>

#include <QtEndian>
#include <chrono>
#include <thread>

#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>

#include <string>
#include <vector>

#include "link/core/ServerStatusThread.h"
#include "link/curve/LinkPorts.h"
#include "tests/link/support/CaughtSignal.h"
#include "tests/link/support/LinkTestSupport.h"

namespace {

using namespace std::chrono_literals;
using zmq_utils::ServerStatusThread;

// Time-outs at a quarter: the 2 s silence becomes 500 ms, the 200 ms receive
// time-out 50 ms.
constexpr int kTimePercent = 25;
constexpr auto kSilence = std::chrono::milliseconds(500);

class StatusThreadTest : public testing::Test
{
protected:
    void SetUp() override
    {
        publisher = pluginSession->makeServerSocket(zmq::socket_type::pub);
        publisher.bind(pluginSession->endpoint(kStatusPort));
        QObject::connect(
            &thread, &ServerStatusThread::pluginClosed, &thread, [this] { ++closedSignals; },
            Qt::DirectConnection);
        QObject::connect(
            &thread, &QThread::started, &thread, [this] { statusThread.store(pthread_self()); },
            Qt::DirectConnection);
        thread.start();
        while (statusThread.load() == pthread_t())
            std::this_thread::sleep_for(1ms);
    }

    void TearDown() override
    {
        thread.requestStop();
        EXPECT_TRUE(thread.wait(2000));
        publisher.close();
    }

    void publish(std::int32_t status)
    {
        const std::int32_t raw = qToLittleEndian(status);
        publisher.send(zmq::buffer(&raw, sizeof raw));
    }

    // Publishes the status until the state becomes the wanted one (the first
    // messages may go out before the subscriber's handshake is done).
    bool publishUntil(std::int32_t status, std::int32_t wanted)
    {
        for (int i = 0; i < 100; ++i) {
            publish(status);
            std::this_thread::sleep_for(10ms);
            if (state.load() == wanted)
                return true;
        }
        return false;
    }

    int offset = linktest::freePortOffset();
    LinkKeys keys = linktest::testKeys();
    std::unique_ptr<LinkSession> editorSession =
        linktest::makeSession(LinkSide::Editor, keys, offset, kTimePercent);
    std::unique_ptr<LinkSession> pluginSession = linktest::makeSession(LinkSide::Plugin, keys, offset);
    std::atomic<std::int32_t> state{kPluginLinkClosed};
    std::atomic<int> closedSignals{0};
    std::atomic<pthread_t> statusThread{pthread_t()};
    ServerStatusThread thread{*editorSession, state};
    zmq::socket_t publisher;
};

TEST_F(StatusThreadTest, ConnectsOnStatusAndFallsToNotRespondingAfterMoreThanTheSilence)
{
    ASSERT_TRUE(publishUntil(1, kPluginLinkConnected));
    const auto lastStatus = std::chrono::steady_clock::now();
    while (state.load() == kPluginLinkConnected && std::chrono::steady_clock::now() - lastStatus < 5s)
        std::this_thread::sleep_for(5ms);
    const auto fell = std::chrono::steady_clock::now() - lastStatus;
    EXPECT_EQ(state.load(), kPluginLinkNotResponding);
    // The thread heard the last status a little before this test saw the state change.
    EXPECT_GE(fell, kSilence - 50ms) << "the link fell before the silence had passed";
    std::this_thread::sleep_for(2 * kSilence);
    EXPECT_EQ(state.load(), kPluginLinkNotResponding) << "silence never closes the link";
    ASSERT_TRUE(publishUntil(2, kPluginLinkConnected));
    EXPECT_EQ(closedSignals.load(), 0);
}

TEST_F(StatusThreadTest, AnyMessageIsASignOfLifeButOnlyKnownStatusesChangeTheState)
{
    ASSERT_TRUE(publishUntil(2, kPluginLinkConnected));
    // Value 7 and a two-byte message keep the link alive for longer than the
    // silence and change nothing.
    for (int i = 0; i < 100; ++i) {
        if (i % 2)
            publish(7);
        else
            publisher.send(zmq::str_buffer("ab"));
        std::this_thread::sleep_for(10ms);
        ASSERT_EQ(state.load(), kPluginLinkConnected) << i;
    }
    // Empty messages count as silence.
    for (int i = 0; i < 200 && state.load() == kPluginLinkConnected; ++i) {
        publisher.send(zmq::message_t(), zmq::send_flags::none);
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(state.load(), kPluginLinkNotResponding);
}

TEST_F(StatusThreadTest, StoppingClosesTheLinkAndAlwaysSignals)
{
    ASSERT_TRUE(publishUntil(1, kPluginLinkConnected));
    publish(3);
    for (int i = 0; i < 100 && closedSignals.load() == 0; ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(state.load(), kPluginLinkClosed);
    EXPECT_EQ(closedSignals.load(), 1);
    publish(3);
    for (int i = 0; i < 100 && closedSignals.load() == 1; ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(closedSignals.load(), 2) << "a stop while closed still signals";
    EXPECT_EQ(state.load(), kPluginLinkClosed);
}

// The editor handles SIGTERM and SIGINT, and the system gives such a signal
// to any of its threads: one that lands on the status thread while it waits
// changes nothing, so that every later stop is heard as the first was.
TEST_F(StatusThreadTest, ASignalTakenWhileWaitingLeavesEveryLaterStopHeard)
{
    const linktest::CaughtSignal caught(SIGUSR1);
    ASSERT_TRUE(caught.installed());
    // The moments before each of three signals, in milliseconds: at once,
    // inside one receive time-out and across several.
    const int moments[][3] = {{0, 0, 0}, {5, 30, 90}, {120, 0, 10}, {40, 40, 40}, {1, 250, 2}};
    int stop = 0;
    for (const auto& waits : moments) {
        SCOPED_TRACE("stop " + std::to_string(++stop));
        ASSERT_TRUE(publishUntil(2, kPluginLinkConnected));
        for (const int moment : waits) {
            std::this_thread::sleep_for(std::chrono::milliseconds(moment));
            ASSERT_EQ(pthread_kill(statusThread.load(), SIGUSR1), 0);
        }
        publish(3);
        for (int i = 0; i < 200 && closedSignals.load() < stop; ++i)
            std::this_thread::sleep_for(10ms);
        ASSERT_EQ(closedSignals.load(), stop);
        EXPECT_EQ(state.load(), kPluginLinkClosed);
    }
}

TEST(StatusThread, StopsWithinOneReceiveTimeOutWithoutAPlugin)
{
    auto session = linktest::makeSession(LinkSide::Editor, linktest::testKeys(), linktest::freePortOffset());
    std::atomic<std::int32_t> state{kPluginLinkClosed};
    ServerStatusThread thread(*session, state);
    thread.start();
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(state.load(), kPluginLinkClosed);
    const auto before = std::chrono::steady_clock::now();
    thread.requestStop();
    ASSERT_TRUE(thread.wait(2000));
    EXPECT_LT(std::chrono::steady_clock::now() - before, 450ms);
}

// At the program's end the context is shut down once the stop is asked: the
// thread's wait for the next status ends then, not at its receive time-out
// (twenty seconds here, so that only the shut-down can end it in time).
TEST(StatusThread, AStopWithTheContextShutDownEndsTheWaitForTheNextStatus)
{
    constexpr int kTwentySecondReceives = 10000;
    auto session = linktest::makeSession(LinkSide::Editor, linktest::testKeys(), linktest::freePortOffset(),
                                         kTwentySecondReceives);
    std::atomic<std::int32_t> state{kPluginLinkClosed};
    ServerStatusThread thread(*session, state);
    std::atomic<bool> running{false};
    QObject::connect(
        &thread, &QThread::started, &thread, [&running] { running = true; }, Qt::DirectConnection);
    thread.start();
    while (!running.load())
        std::this_thread::sleep_for(1ms);
    // In its receive by now, or soon: either way the shut-down ends it.
    std::this_thread::sleep_for(100ms);
    thread.requestStop();
    session->shutdown();
    EXPECT_TRUE(thread.wait(10000));
}

TEST(StatusThread, AStrangePublisherIsNotHeard)
{
    const int offset = linktest::freePortOffset();
    auto editor = linktest::makeSession(LinkSide::Editor, linktest::testKeys(), offset);
    auto stranger = linktest::makeStrangerSession(LinkSide::Plugin, offset);
    zmq::socket_t publisher = stranger->makeServerSocket(zmq::socket_type::pub);
    publisher.bind(stranger->endpoint(kStatusPort));
    std::atomic<std::int32_t> state{kPluginLinkClosed};
    std::atomic<int> closed{0};
    ServerStatusThread thread(*editor, state);
    QObject::connect(
        &thread, &ServerStatusThread::pluginClosed, &thread, [&closed] { ++closed; }, Qt::DirectConnection);
    thread.start();
    for (int i = 0; i < 50; ++i) {
        const std::int32_t status = qToLittleEndian<std::int32_t>(i % 2 ? 1 : 3);
        publisher.send(zmq::buffer(&status, sizeof status));
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(state.load(), kPluginLinkClosed);
    EXPECT_EQ(closed.load(), 0);
    thread.requestStop();
    EXPECT_TRUE(thread.wait(2000));
    publisher.close();
}

// A context with no socket left for the status thread (as when the program's
// descriptors run short) keeps it from making its socket: it says so once,
// however many rounds it tries, and once there is room again it follows the
// plug-in as before.
TEST(StatusThread, ASocketThatCannotBeMadeIsMadeOnceThereIsRoomAgain)
{
    // The context holds at most 1023 sockets, each with a descriptor of its
    // own: the test needs that many and its own.
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    constexpr rlim_t kNeeded = 1500;
    if (limit.rlim_cur < kNeeded && limit.rlim_max >= kNeeded) {
        limit.rlim_cur = kNeeded;
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    }
    if (limit.rlim_cur < kNeeded)
        GTEST_SKIP() << "the descriptor limit (" << limit.rlim_max << ") holds no full context";

    const int offset = linktest::freePortOffset();
    const LinkKeys keys = linktest::testKeys();
    auto editor = linktest::makeSession(LinkSide::Editor, keys, offset, kTimePercent);
    auto plugin = linktest::makeSession(LinkSide::Plugin, keys, offset);
    zmq::socket_t publisher = plugin->makeServerSocket(zmq::socket_type::pub);
    publisher.bind(plugin->endpoint(kStatusPort));
    const auto publish = [&publisher](std::int32_t status) {
        const std::int32_t raw = qToLittleEndian(status);
        publisher.send(zmq::buffer(&raw, sizeof raw));
    };

    // Every socket the editor's context has left, taken.
    constexpr std::size_t kMost = 2048;
    std::vector<zmq::socket_t> taken;
    try {
        while (taken.size() < kMost)
            taken.emplace_back(editor->context(), zmq::socket_type::pair);
    } catch (const zmq::error_t& error) {
        ASSERT_EQ(error.num(), EMFILE);
    }
    ASSERT_LT(taken.size(), kMost) << "the context never ran out of sockets";

    testing::internal::CaptureStderr();
    std::atomic<std::int32_t> state{kPluginLinkClosed};
    ServerStatusThread thread(*editor, state);
    thread.start();
    // Rounds enough for several tries: the plug-in is not heard.
    for (int i = 0; i < 40; ++i) {
        publish(1);
        std::this_thread::sleep_for(10ms);
    }
    const std::int32_t stateWithoutRoom = state.load();
    taken.clear();
    bool connected = false;
    for (int i = 0; i < 300 && !connected; ++i) {
        publish(1);
        std::this_thread::sleep_for(10ms);
        connected = state.load() == kPluginLinkConnected;
    }
    thread.requestStop();
    const bool ended = thread.wait(2000);
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_EQ(stateWithoutRoom, kPluginLinkClosed);
    EXPECT_TRUE(connected) << "the thread did not follow the plug-in once there was room: " << errors;
    EXPECT_TRUE(ended);
    const std::string line = "ZeroMQ error: " + std::string(zmq_strerror(EMFILE)) + " (errno: " +
                             std::to_string(EMFILE) + ")\n";
    std::size_t lines = 0;
    for (std::size_t at = errors.find(line); at != std::string::npos; at = errors.find(line, at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << errors;
    publisher.close();
}

} // namespace
