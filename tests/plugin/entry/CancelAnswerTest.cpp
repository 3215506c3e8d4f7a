// The runner's cancel server answers a cancel before it tells the run to
// stop. A run that ends at once can end its program with it (pshost --play
// does), whose shut-down closes the server's socket: an answer sent only
// after the stop would then never reach the editor, which waits for it.
#include <gtest/gtest.h>

#include <zmq.hpp>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "link/curve/LinkKeys.h"
#include "link/curve/LinkPorts.h"
#include "link/curve/LinkSession.h"
#include "plugin/link/EditorLink.h"
#include "plugin/runner/RunnerLifecycle.h"
#include "plugin/runner/ScriptRunner.h"
#include "tests/link/support/LinkTestSupport.h"

namespace cancelAnswerTest {

using namespace std::chrono_literals;

// A run whose cancel ends it at once, after which the cancelling thread is
// held back until the runner has been shut down: the order a loaded machine
// may give them.
class EndingAtOnce : public ScriptRunner
{
public:
    std::int32_t executeRunner(PIActionDescriptor, bool) override { return 0; }
    void releaseCurrentScene() override {}
    void cancelCurrentScene() override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_cancelled = true;
        }
        m_changed.notify_all();
        // The shut-down ends the context while this thread waits.
        const auto end = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < end && !(runnerContext && runnerContext->isShutDown()))
            std::this_thread::sleep_for(5ms);
    }
    void stopForShutDown() override {}

    bool waitForCancel(std::chrono::milliseconds limit)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, limit, [this] { return m_cancelled; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_cancelled = false;
};

std::optional<std::int32_t> askToCancel(int portOffset)
{
    std::string whyNot;
    auto keys = LinkKeys::loadOrCreate(LinkKeys::defaultFolder(), whyNot);
    if (!keys)
        return std::nullopt;
    LinkSession editor(LinkSide::Editor, keys, whyNot, portOffset);
    zmq::socket_t socket = editor.makeClientSocket(zmq::socket_type::req);
    // Far above the moment a quiet machine needs, for a loaded one.
    socket.set(zmq::sockopt::rcvtimeo, 20000);
    socket.set(zmq::sockopt::linger, 0);
    socket.connect(editor.endpoint(kCancelPort));
    const std::int32_t code = 1;
    socket.send(zmq::buffer(&code, sizeof code), zmq::send_flags::none);
    zmq::message_t reply;
    if (!socket.recv(reply) || reply.size() != sizeof(std::int32_t))
        return std::nullopt;
    std::int32_t answer = 0;
    std::memcpy(&answer, reply.data(), sizeof answer);
    return answer;
}

TEST(CancelServer, AnswersACancelWhoseRunEndsTheRunnerAtOnce)
{
    const int offset = linktest::freePortOffset();
    setenv("BRINDLEWICK_PORT_OFFSET", std::to_string(offset).c_str(), 1);
    auto owned = std::make_unique<EndingAtOnce>();
    EndingAtOnce& runner = *owned;
    setScriptRunner(std::move(owned));
    ASSERT_EQ(startRunner(), 0);
    auto answer = std::async(std::launch::async, askToCancel, offset);
    // The run ends as the cancel reaches it, and its program shuts the
    // runner down, as pshost does when its step returns.
    EXPECT_TRUE(runner.waitForCancel(20s));
    EXPECT_EQ(stopRunner(), 0);
    EXPECT_EQ(answer.get(), std::optional<std::int32_t>(1));
    setScriptRunner(nullptr);
    unsetenv("BRINDLEWICK_PORT_OFFSET");
}

} // namespace cancelAnswerTest
