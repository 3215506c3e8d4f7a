// The runner's shut-down with a run on its way: the editor closes once it
// hears the plug-in's last status, so a stopped run's last notices (why it
// ended, its end) must reach it before that status, or the run waits for
// their answers until the shut-down gives up on it.
#include <gtest/gtest.h>

#include <zmq.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "link/curve/LinkKeys.h"
#include "link/curve/LinkPorts.h"
#include "link/curve/LinkSession.h"
#include "plugin/link/EditorLink.h"
#include "plugin/link/EditorRequestWriter.h"
#include "plugin/runner/RunnerLifecycle.h"
#include "plugin/runner/ScriptRunner.h"
#include "tests/link/support/LinkTestSupport.h"

namespace runnerShutDownTest {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Far above what a quiet machine needs, for a loaded one.
constexpr auto kPatience = 20s;
// The status the plug-in's publisher sends last.
constexpr std::int32_t kStatusStopping = 3;

// One run, on its own thread: it tells the editor that it began, waits for
// the shut-down's stop, then tells the editor its end and ends, as the
// engine's runs do.
class TellingItsEnd : public ScriptRunner
{
public:
    ~TellingItsEnd() override
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    std::int32_t executeRunner(PIActionDescriptor, bool) override { return 0; }
    void releaseCurrentScene() override {}
    void cancelCurrentScene() override {}
    void stopForShutDown() override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopped = true;
        }
        m_changed.notify_all();
    }
    bool waitForRunsToEnd(std::chrono::milliseconds limit) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, limit, [this] { return m_ended; });
    }

    void start()
    {
        m_thread = std::thread([this] {
            m_beganAnswered = exchange("began");
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_changed.wait_for(lock, kPatience, [this] { return m_stopped; });
            }
            m_endAnswered = exchange("ended");
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_ended = true;
            }
            m_changed.notify_all();
        });
    }
    bool beganAnswered() const { return m_beganAnswered; }
    bool endAnswered() const { return m_endAnswered; }

private:
    static bool exchange(const std::string& text)
    {
        try {
            return exchangeWithEditor(ByteArray(text.begin(), text.end())).has_value();
        } catch (...) {
            return false;
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stopped = false;
    bool m_ended = false;
    std::atomic<bool> m_beganAnswered{false};
    std::atomic<bool> m_endAnswered{false};
    std::thread m_thread;
};

// The editor's side: answers each request on its command port and notes
// it, and notes the plug-in's statuses. On the last status it closes its
// port and answers nothing more.
class FakeEditor
{
public:
    explicit FakeEditor(int portOffset)
        : m_thread([this, portOffset] { serve(portOffset); })
    {}
    ~FakeEditor()
    {
        m_quit = true;
        m_thread.join();
    }

    // Waits until its command port is open (the run's first notice would
    // find no editor otherwise).
    bool waitUntilListening()
    {
        return waitFor([this] { return m_listening; });
    }
    // Waits until the plug-in's statuses reach it (a subscriber misses what
    // is published before it joined).
    bool waitForStatuses()
    {
        return waitFor([this] { return m_statuses > 0; });
    }
    bool waitForAnswers(int count)
    {
        return waitFor([this, count] { return m_answered >= count; });
    }
    std::vector<std::string> events()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }

private:
    template<class Done> bool waitFor(Done done)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, kPatience, done);
    }
    void note(const std::string& event)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_events.push_back(event);
        }
        m_changed.notify_all();
    }

    void serve(int portOffset)
    {
        std::string whyNot;
        auto keys = LinkKeys::loadOrCreate(LinkKeys::defaultFolder(), whyNot);
        ASSERT_TRUE(keys) << whyNot;
        LinkSession editor(LinkSide::Editor, keys, whyNot, portOffset);
        std::optional<zmq::socket_t> commands =
            editor.makeListeningSocket(zmq::socket_type::rep, kCommandServerPort);
        commands->set(zmq::sockopt::linger, 0);
        zmq::socket_t statuses = editor.makeClientSocket(zmq::socket_type::sub);
        statuses.set(zmq::sockopt::linger, 0);
        statuses.set(zmq::sockopt::subscribe, "");
        statuses.connect(editor.endpoint(kStatusPort));
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_listening = true;
        }
        m_changed.notify_all();
        const ByteArray stopping = EditorRequestWriter(kStatusStopping).bytes();
        const Clock::time_point end = Clock::now() + 2 * kPatience;
        while (!m_quit && Clock::now() < end) {
            std::vector<zmq::pollitem_t> items{{statuses.handle(), 0, ZMQ_POLLIN, 0}};
            if (commands)
                items.push_back({commands->handle(), 0, ZMQ_POLLIN, 0});
            if (zmq::poll(items.data(), items.size(), 20ms) <= 0)
                continue;
            zmq::message_t message;
            if ((items[0].revents & ZMQ_POLLIN) && statuses.recv(message, zmq::recv_flags::dontwait)) {
                const auto* bytes = static_cast<const std::uint8_t*>(message.data());
                if (ByteArray(bytes, bytes + message.size()) == stopping) {
                    note("stopping");
                    commands.reset();
                } else {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    ++m_statuses;
                }
                m_changed.notify_all();
            }
            if (commands && (items.back().revents & ZMQ_POLLIN) &&
                commands->recv(message, zmq::recv_flags::dontwait)) {
                note(message.to_string());
                commands->send(zmq::str_buffer("ok"), zmq::send_flags::none);
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    ++m_answered;
                }
                m_changed.notify_all();
            }
        }
    }

    std::atomic<bool> m_quit{false};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_events;
    bool m_listening = false;
    int m_statuses = 0;
    int m_answered = 0;
    std::thread m_thread;
};

class RunnerShutDown : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_offset = linktest::freePortOffset();
        setenv("BRINDLEWICK_PORT_OFFSET", std::to_string(m_offset).c_str(), 1);
        auto owned = std::make_unique<TellingItsEnd>();
        run = owned.get();
        setScriptRunner(std::move(owned));
    }
    void TearDown() override
    {
        // A test that stopped short leaves no runner thread behind.
        if (m_running)
            stopRunner();
        setScriptRunner(nullptr);
        unsetenv("BRINDLEWICK_PORT_OFFSET");
    }
    int offset() const { return m_offset; }
    bool start()
    {
        m_running = startRunner() == 0;
        return m_running;
    }
    std::int32_t stop()
    {
        m_running = false;
        return stopRunner();
    }

    TellingItsEnd* run = nullptr;

private:
    int m_offset = 0;
    bool m_running = false;
};

TEST_F(RunnerShutDown, AStoppedRunTellsItsEndBeforeTheLastStatus)
{
    FakeEditor editor(offset());
    ASSERT_TRUE(start());
    ASSERT_TRUE(editor.waitUntilListening());
    ASSERT_TRUE(editor.waitForStatuses());
    run->start();
    ASSERT_TRUE(editor.waitForAnswers(1));
    EXPECT_EQ(stop(), 0);
    EXPECT_TRUE(run->beganAnswered());
    EXPECT_TRUE(run->endAnswered());
    EXPECT_EQ(editor.events(), (std::vector<std::string>{"began", "ended", "stopping"}));
}

} // namespace runnerShutDownTest
