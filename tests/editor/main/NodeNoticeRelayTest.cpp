// The relay between the command server's node notices and the progress form:
// a burst is handed on as its latest notice at a screen's pace, never one
// GUI-thread delivery per notice, and nothing of the burst is lost at its end.
#include "editor/main/NodeNoticeRelay.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

struct Delivered
{
    quint32 scriptId;
    QString caption;
};

class NodeNoticeRelayTest : public testing::Test
{
protected:
    NodeNoticeRelayTest()
    {
        QObject::connect(&relay, &NodeNoticeRelay::latest, &relay,
                         [this](quint32 id, const QString& caption) {
                             delivered.push_back({id, caption});
                         });
    }

    // Runs the GUI thread's events for a few intervals.
    static void settle() { QTest::qWait(10 * NodeNoticeRelay::kIntervalMs); }

    NodeNoticeRelay relay;
    std::vector<Delivered> delivered;
};

TEST_F(NodeNoticeRelayTest, ABurstFromAnotherThreadReachesTheGuiAsItsLatestNoticesInOrder)
{
    constexpr int kNotices = 2000;
    std::atomic<bool> done{false};
    // Spread over several intervals, as the link spreads a long run.
    std::thread server([&] {
        for (int i = 0; i < kNotices; ++i) {
            relay.offer(4, QString::number(i));
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        done = true;
    });
    QElapsedTimer timer;
    timer.start();
    while (!done && timer.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    server.join();
    settle();

    ASSERT_FALSE(delivered.empty());
    EXPECT_EQ(delivered.back().caption, QString::number(kNotices - 1)) << "the burst's last notice is shown";
    EXPECT_EQ(delivered.back().scriptId, 4u);
    // One delivery per interval at most, however fast the notices came.
    EXPECT_LE(int(delivered.size()), int(timer.elapsed() / NodeNoticeRelay::kIntervalMs) + 2);
    EXPECT_LT(int(delivered.size()), kNotices / 10);
    for (std::size_t i = 1; i < delivered.size(); ++i)
        EXPECT_LT(delivered[i - 1].caption.toInt(), delivered[i].caption.toInt()) << "delivery " << i;
}

TEST_F(NodeNoticeRelayTest, TheFirstNoticeAfterAQuietSpellIsShownAtOnceTheNextAfterTheInterval)
{
    relay.offer(1, "first");
    QCoreApplication::processEvents();
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].caption, "first");

    relay.offer(1, "second");
    relay.offer(2, "third");
    QCoreApplication::processEvents();
    // (A machine too busy to get here within the interval has let it run.)
    if (sinceFirst.elapsed() < NodeNoticeRelay::kIntervalMs) {
        EXPECT_EQ(delivered.size(), 1u) << "held within the interval";
    }
    settle();
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[1].scriptId, 2u);
    EXPECT_EQ(delivered[1].caption, "third");

    // Quiet again: the next one goes at once.
    relay.offer(2, "fourth");
    QCoreApplication::processEvents();
    ASSERT_EQ(delivered.size(), 3u);
    EXPECT_EQ(delivered[2].caption, "fourth");
}

TEST_F(NodeNoticeRelayTest, ADiscardedNoticeIsNeverDelivered)
{
    relay.offer(1, "shown");
    QCoreApplication::processEvents();
    relay.offer(1, "held");
    relay.discard();
    settle();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].caption, "shown");

    relay.offer(1, "after");
    QCoreApplication::processEvents();
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[1].caption, "after");
}

} // namespace
