// The rounds of a socket thread's loop: a ZeroMQ error other than the
// terminated context is said (once while it repeats), handled and followed
// by a pause and the next round; the terminated context and the loop's own
// stop end the loop. The errors are the library's own, from sockets used as
// their type forbids.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "link/curve/LoopRounds.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using linkwaits::LoopRounds;

class LoopRoundsTest : public testing::Test
{
protected:
    // What a round does.
    enum Step
    {
        Clean,
        // A receive on a publisher: ENOTSUP.
        NotSupported,
        // A receive on a requester that sent nothing: EFSM.
        WrongState,
    };

    void act(Step step)
    {
        zmq::message_t message;
        if (step == NotSupported)
            (void)publisher.recv(message, zmq::recv_flags::dontwait);
        else if (step == WrongState)
            (void)requester.recv(message, zmq::recv_flags::dontwait);
    }

    // Runs the steps as the loop's rounds, the loop's stop requested after
    // the last.
    void runSteps(const std::vector<Step>& steps, std::chrono::milliseconds pause)
    {
        LoopRounds rounds([this](const zmq::error_t& error) { said.push_back(error.num()); },
                          [this](const zmq::error_t& error) { handled.push_back(error.num()); }, pause);
        std::size_t next = 0;
        rounds.loop(
            [&] {
                ++roundsRun;
                act(steps.at(next++));
                return true;
            },
            [&] { return next == steps.size(); });
    }

    zmq::context_t context;
    zmq::socket_t publisher{context, zmq::socket_type::pub};
    zmq::socket_t requester{context, zmq::socket_type::req};
    std::vector<int> said;
    std::vector<int> handled;
    int roundsRun = 0;
};

TEST_F(LoopRoundsTest, AFailedRoundIsHandledAndTheLoopGoesOnSayingARepeatOnce)
{
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
        std::vector<int> said;
    };
    const Case cases[] = {
        {"one error", {NotSupported, Clean}, {ENOTSUP}},
        {"a repeat is said once", {NotSupported, NotSupported, NotSupported, Clean}, {ENOTSUP}},
        {"another error is said", {NotSupported, WrongState, WrongState, NotSupported}, {ENOTSUP, EFSM, ENOTSUP}},
        {"a clean round lets a repeat be said again", {WrongState, WrongState, Clean, WrongState}, {EFSM, EFSM}},
        {"clean rounds say nothing", {Clean, Clean, Clean}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        said.clear();
        handled.clear();
        roundsRun = 0;
        runSteps(c.steps, 1ms);
        EXPECT_EQ(roundsRun, static_cast<int>(c.steps.size())) << "every round runs, whatever failed before";
        EXPECT_EQ(said, c.said);
        std::vector<int> failures;
        for (const Step step : c.steps)
            if (step != Clean)
                failures.push_back(step == NotSupported ? ENOTSUP : EFSM);
        EXPECT_EQ(handled, failures) << "every failure is handled, said or not";
    }
}

TEST_F(LoopRoundsTest, EachFailedRoundIsFollowedByAPause)
{
    // Sleeps only last longer than asked: the lower bound holds on any
    // machine.
    constexpr auto kPause = 40ms;
    const auto start = Clock::now();
    runSteps({WrongState, WrongState, WrongState, Clean, Clean}, kPause);
    EXPECT_GE(Clock::now() - start, 3 * kPause);
    EXPECT_EQ(said, std::vector<int>{EFSM});
}

TEST_F(LoopRoundsTest, TheTerminatedContextEndsTheLoopUnsaid)
{
    zmq::context_t ending;
    zmq::socket_t socket(ending, zmq::socket_type::pull);
    socket.set(zmq::sockopt::linger, 0);
    zmq_ctx_shutdown(ending.handle());
    LoopRounds rounds([this](const zmq::error_t& error) { said.push_back(error.num()); },
                      [this](const zmq::error_t& error) { handled.push_back(error.num()); });
    rounds.loop([&] {
        ++roundsRun;
        zmq::message_t message;
        (void)socket.recv(message);
        return true;
    });
    EXPECT_EQ(roundsRun, 1);
    EXPECT_TRUE(said.empty());
    EXPECT_TRUE(handled.empty());
}

TEST_F(LoopRoundsTest, TheLoopsStopEndsItBeforeARoundAndDuringAPause)
{
    LoopRounds rounds([this](const zmq::error_t& error) { said.push_back(error.num()); }, {}, 10s);
    std::atomic<bool> stop{true};
    rounds.loop(
        [&] {
            ++roundsRun;
            return true;
        },
        [&] { return stop.load(); });
    EXPECT_EQ(roundsRun, 0) << "a stop requested before the first round";

    // A stop requested while the loop pauses after an error ends the pause
    // and the loop: the pause is far longer than the test's time-out.
    stop = false;
    std::atomic<bool> failed{false};
    std::thread stopper([&] {
        while (!failed.load())
            std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(20ms);
        stop = true;
    });
    rounds.loop(
        [&] {
            ++roundsRun;
            failed = true;
            act(WrongState);
            return true;
        },
        [&] { return stop.load(); });
    stopper.join();
    EXPECT_EQ(roundsRun, 1);
    EXPECT_EQ(said, std::vector<int>{EFSM});
}

TEST(ZeroMQErrorLine, GivesTheTextAndTheNumber)
{
    zmq::context_t context;
    zmq::socket_t publisher(context, zmq::socket_type::pub);
    try {
        zmq::message_t message;
        (void)publisher.recv(message, zmq::recv_flags::dontwait);
        FAIL() << "a publisher received";
    } catch (const zmq::error_t& error) {
        EXPECT_EQ(linkwaits::zmqErrorLine(error),
                  "ZeroMQ error: " + std::string(zmq_strerror(ENOTSUP)) + " (errno: " + std::to_string(ENOTSUP) + ")");
    }
}

} // namespace
