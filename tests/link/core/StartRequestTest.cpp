/*
 * Tests the editor's request to start a run and the filter that holds back user input meanwhile.
 * Most request tests put a reply socket on the start-request port, let a requester thread send to
 * it and compare what was received, what was replied and how long it took. They go through a
 * helper that turns the requester's signals into one plain result, except the interruption test,
 * which drives the thread directly. Both ends must share a port offset to meet, and the server is
 * bound before the requester starts. The input filter is tested first by event type alone, then
 * installed on the application.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

#include <pthread.h>
#include <signal.h>

#include "link/core/ActionStartRequester.h"
#include "link/core/UserInputBlocker.h"
#include "link/curve/LinkPorts.h"
#include "tests/link/core/CommandServerFixture.h"
#include "tests/link/support/CaughtSignal.h"

namespace {

using namespace std::chrono_literals;

// What one request came to. The defaults mean that no signal came at all; a request that timed out
// has emitted set and ok clear, so the two cases stay apart.
struct Outcome
{
    bool emitted = false;
    bool ok = false;
    QByteArray reply;
};

// Starts a requester and runs a local event loop until it has replied, as the
// main window waits.
Outcome runRequester(LinkSession& session, const QByteArray& request)
{
    Outcome outcome;
    auto* requester = new ActionStartRequester(request, nullptr, session);
    QEventLoop loop;
    // The loop is the context object, so a signal emitted on the requester's thread is queued and
    // handled here inside exec(). The outcome is thus written and read on one thread.
    QObject::connect(requester, &ActionStartRequester::replied, &loop, [&](bool ok, const QByteArray& reply) {
        outcome = {true, ok, reply};
        loop.quit();
    });
    // The reply can arrive while the thread is still running, and destroying a running QThread
    // aborts the program, so deletion hangs on finished and not on the reply.
    QObject::connect(requester, &ActionStartRequester::finished, requester, &QObject::deleteLater);
    // Keeps a requester that never replies from hanging the test: after 10 s the loop ends with
    // emitted still false.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    requester->start();
    loop.exec();
    return outcome;
}

TEST(StartRequest, RequestBytesCarryPathParametersAndGroupFlag)
{
    // No parameters: the count 0 for the parameters text, then the group byte.
    EXPECT_EQ(ActionStartRequester::makeStartRequest("a.bwf", "", false),
              hex("00000000 05000000 6100 2E00 6200 7700 6600 00000000 00"));
    // After the first four bytes, 01000000 is the little-endian count 1 and 7800 is "x" in UTF-16.
    // Then 07000000 counts the seven characters of {"a":1}, which fill 14 bytes, and the last byte
    // 01 is the group flag.
    EXPECT_EQ(ActionStartRequester::makeStartRequest("x", "{\"a\":1}", true),
              hex("00000000 01000000 7800 07000000 7B00 2200 6100 2200 3A00 3100 7D00 01"));
}

TEST(StartRequest, OnlySevenLettersStartedCountAsAStartedRun)
{
    EXPECT_TRUE(ActionStartRequester::isStarted("started"));
    // The explicit length 8 keeps the trailing zero byte in the array, so a comparison that
    // stopped at the terminator would wrongly accept it.
    for (const QByteArray& other : {QByteArray("stopped"), QByteArray("error"), QByteArray("started\0", 8),
                                    QByteArray("Started"), QByteArray()})
        EXPECT_FALSE(ActionStartRequester::isStarted(other)) << other.toHex().constData();
}

TEST(StartRequest, APluginThatAnswersGetsTheExactRequest)
{
    const int offset = linktest::freePortOffset();
    const LinkKeys keys = linktest::testKeys();
    auto editor = linktest::makeSession(LinkSide::Editor, keys, offset);
    auto plugin = linktest::makeSession(LinkSide::Plugin, keys, offset);
    const QByteArray request = ActionStartRequester::makeStartRequest("C:/actions/a.bwf", "", true);
    // One reply socket serves all three rounds. It must alternate receive and send, so each round
    // has to answer before the next can receive.
    zmq::socket_t server = plugin->makeServerSocket(zmq::socket_type::rep);
    server.bind(plugin->endpoint(kStartRequestPort));
    for (const char* answer : {"started", "error", "stopped"}) {
        QByteArray received;
        // runRequester blocks this thread in its event loop, so the answer has to come from
        // another. The socket passes between threads only through the thread's start and join, as
        // ZeroMQ requires of a socket that is not shared.
        std::thread fake([&] {
            server.set(zmq::sockopt::rcvtimeo, 5000);
            zmq::message_t message;
            if (server.recv(message)) {
                received = QByteArray(static_cast<const char*>(message.data()), int(message.size()));
                server.send(zmq::buffer(std::string(answer)));
            }
        });
        const Outcome outcome = runRequester(*editor, request);
        fake.join();
        EXPECT_EQ(received, request);
        EXPECT_TRUE(outcome.emitted);
        // True for "error" and "stopped" too: ok says that a reply came, while isStarted judges
        // what it says.
        EXPECT_TRUE(outcome.ok) << answer;
        EXPECT_EQ(outcome.reply, QByteArray(answer));
    }
}

TEST(StartRequest, NoPluginMeansNoReplyAfterTheTimeOut)
{
    // 5000 ms scaled to 250 ms.
    auto editor =
        linktest::makeSession(LinkSide::Editor, linktest::testKeys(), linktest::freePortOffset(), 5);
    const auto before = std::chrono::steady_clock::now();
    const Outcome outcome = runRequester(*editor, ActionStartRequester::makeStartRequest("a", "", false));
    const auto waited = std::chrono::steady_clock::now() - before;
    EXPECT_TRUE(outcome.emitted);
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.reply.isEmpty());
    // The lower bound leaves 10 ms for timer rounding; the upper one stays below the unscaled 5000
    // ms, so a time-out that ignored the scale would fail.
    EXPECT_GE(waited, 240ms);
    EXPECT_LT(waited, 3s);
}

// A start the editor gives up (its plug-in said that it stops) ends at
// once, not at its time-out, and counts as no reply; a signal the thread
// takes while it waits does not end the wait.
TEST(StartRequest, AnInterruptedRequestEndsAtOnceAndASignalDoesNotEndIt)
{
    const linktest::CaughtSignal caught(SIGUSR1);
    ASSERT_TRUE(caught.installed());
    const int offset = linktest::freePortOffset();
    const LinkKeys keys = linktest::testKeys();
    auto editor = linktest::makeSession(LinkSide::Editor, keys, offset);
    auto plugin = linktest::makeSession(LinkSide::Plugin, keys, offset);
    // Takes the request and never answers it.
    zmq::socket_t server = plugin->makeServerSocket(zmq::socket_type::rep);
    server.bind(plugin->endpoint(kStartRequestPort));
    ActionStartRequester requester(ActionStartRequester::makeStartRequest("a", "", false), nullptr, *editor);
    std::atomic<pthread_t> thread{pthread_t()};
    // A direct connection runs the lambda on the emitting thread, so pthread_self() names the
    // requester's thread. A queued one would never run, as this test has no event loop.
    QObject::connect(
        &requester, &ActionStartRequester::started, &requester, [&thread] { thread.store(pthread_self()); },
        Qt::DirectConnection);
    Outcome outcome;
    QObject::connect(
        &requester, &ActionStartRequester::replied, &requester,
        [&outcome](bool ok, const QByteArray& reply) { outcome = {true, ok, reply}; }, Qt::DirectConnection);
    requester.start();
    server.set(zmq::sockopt::rcvtimeo, 5000);
    zmq::message_t message;
    // Once the request is here the requester has passed its started signal, so the stored thread
    // id is valid for pthread_kill.
    ASSERT_TRUE(server.recv(message).has_value());
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(pthread_kill(thread.load(), SIGUSR1), 0);
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_FALSE(requester.wait(QDeadlineTimer(100))) << "a signal ended the wait for the reply";
    const auto interrupted = std::chrono::steady_clock::now();
    requester.requestInterruption();
    ASSERT_TRUE(requester.wait(QDeadlineTimer(3000)));
    EXPECT_LT(std::chrono::steady_clock::now() - interrupted, 1s);
    // The requester's thread wrote the outcome; reading it is sound only after wait() has returned
    // true.
    EXPECT_TRUE(outcome.emitted);
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.reply.isEmpty());
}

TEST(StartRequest, APluginWithOtherKeysGetsNothing)
{
    const int offset = linktest::freePortOffset();
    auto editor = linktest::makeSession(LinkSide::Editor, linktest::testKeys(), offset, 10);
    auto stranger = linktest::makeStrangerSession(LinkSide::Plugin, offset);
    zmq::socket_t server = stranger->makeServerSocket(zmq::socket_type::rep);
    // The request gives up after 10 percent of 5000 ms, which is 500 ms. Listening for 800 ms
    // covers that whole attempt.
    server.set(zmq::sockopt::rcvtimeo, 800);
    server.bind(stranger->endpoint(kStartRequestPort));
    std::atomic<bool> heard{false};
    std::thread fake([&] {
        zmq::message_t message;
        heard = server.recv(message).has_value();
    });
    const Outcome outcome = runRequester(*editor, ActionStartRequester::makeStartRequest("a", "", false));
    fake.join();
    server.close();
    EXPECT_FALSE(outcome.ok);
    EXPECT_FALSE(heard);
}

TEST(UserInputBlocker, SwallowsInputAndLetsEverythingElsePass)
{
    UserInputBlocker blocker;
    QObject target;
    const QEvent::Type swallowed[] = {QEvent::Type(2),  QEvent::Type(3),  QEvent::Type(4),
                                      QEvent::Type(6),  QEvent::Type(7),  QEvent::Type(31),
                                      QEvent::Type(51), QEvent::Type(82), QEvent::Type(117)};
    const QEvent::Type passed[] = {QEvent::Paint,  QEvent::Timer,     QEvent::MouseMove, QEvent::Show,
                                   QEvent::Resize, QEvent::HoverMove, QEvent::FocusIn,   QEvent::Close};
    for (QEvent::Type type : swallowed) {
        // A plain QEvent carries nothing but its type, so the filter's verdict here rests on the
        // type alone.
        QEvent event(type);
        EXPECT_TRUE(blocker.eventFilter(&target, &event)) << type;
    }
    for (QEvent::Type type : passed) {
        QEvent event(type);
        EXPECT_FALSE(blocker.eventFilter(&target, &event)) << type;
    }
}

TEST(UserInputBlocker, KeysSentDuringTheWaitNeverArrive)
{
    struct Counter : QObject
    {
        int keys = 0;
        bool event(QEvent* e) override
        {
            if (e->type() == QEvent::KeyPress)
                ++keys;
            return QObject::event(e);
        }
    } counter;
    UserInputBlocker blocker;
    qApp->installEventFilter(&blocker);
    // The event queue takes ownership of the posted event, so it must be allocated with new.
    QCoreApplication::postEvent(&counter, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&blocker);
    // A second pass without the filter shows that the key was dropped, not merely held back until
    // the filter went.
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.keys, 0);
    // The same key now arrives, which proves that the zero above came from the filter and not from
    // a counter that misses keys.
    QCoreApplication::postEvent(&counter, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.keys, 1);
}

} // namespace
