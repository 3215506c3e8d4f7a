/*
 * Runs a subscriber loop that turns incoming status messages, and their absence, into the shared
 * link state. Each round makes the socket if there is none, waits for one message, then either
 * hands its status to onStatus or checks how long the plug-in has been silent. Silence only moves
 * a connected state to not responding, so a closed link stays closed until a start or alive status
 * comes. The instance pointer has no lock, so calls that start and stop the one instance must not
 * overlap.
 */
#include "link/core/ServerStatusThread.h"

#include <QtEndian>
#include <chrono>
#include <cstring>
#include <optional>

#include "link/core/LinkDiagnostics.h"
#include "link/curve/LinkPorts.h"
#include "link/curve/LinkWaits.h"
#include "link/curve/LoopRounds.h"

namespace zmq_utils {

namespace {

constexpr int kStatusReceiveTimeoutMilliseconds = 200;
constexpr int kSilenceMilliseconds = 2000;

enum PluginStatus : std::int32_t
{
    kStatusStarted = 1,
    kStatusAlive = 2,
    kStatusStopping = 3
};

ServerStatusThread* s_instance = nullptr;

} // namespace

ServerStatusThread::ServerStatusThread(LinkSession& session, std::atomic<std::int32_t>& state,
                                       QObject* parent)
    : QThread(parent)
    , m_session(session)
    , m_state(state)
{}

ServerStatusThread* ServerStatusThread::startInstance()
{
    if (!s_instance) {
        s_instance = new ServerStatusThread();
        s_instance->start(QThread::InheritPriority);
    }
    return s_instance;
}

void ServerStatusThread::stopInstance(const std::function<void()>& interrupt)
{
    if (!s_instance) {
        // With no thread to stop, the interrupt still runs, so the caller's shut-down happens
        // either way.
        if (interrupt)
            interrupt();
        return;
    }
    // The stop flag is set before the interrupt, so a loop woken by it finds the stop at its next
    // check.
    s_instance->requestStop();
    if (interrupt)
        interrupt();
    s_instance->wait();
    delete s_instance;
    s_instance = nullptr;
}

void ServerStatusThread::onStatus(std::int32_t status)
{
    switch (status) {
    case kStatusStarted:
    case kStatusAlive:
        if (m_state.load() != kPluginLinkConnected)
            m_state.exchange(kPluginLinkConnected);
        break;
    case kStatusStopping:
        if (m_state.load() != kPluginLinkClosed)
            m_state.exchange(kPluginLinkClosed);
        // Sent after the state is stored, so a receiver reads the new state; it is sent for every
        // stopping message, even when the state was closed already.
        emit pluginClosed();
        break;
    default:
        break;
    }
}

void ServerStatusThread::run()
{
    // Kept in a named local so that the lock lasts until run() returns, by the early return too.
    const auto running = m_runGuard.enter();
    if (!reportLinkRefusal(m_session))
        return;
    using Clock = std::chrono::steady_clock;
    const auto silence = std::chrono::milliseconds(m_session.timeout(kSilenceMilliseconds));
    // A socket that cannot be made (no descriptor or no socket of the
    // context left) is made again at the next round; a receive that fails is
    // tried again. Meanwhile nothing of the plug-in is heard: the link falls
    // to not responding rather than staying connected.
    std::optional<zmq::socket_t> socket;
    Clock::time_point lastStatus = Clock::now();
    linkwaits::LoopRounds rounds(
        [](const zmq::error_t& error) { LinkDiagnostics::zmqError(error); },
        [this](const zmq::error_t&) {
            if (m_state.load() == kPluginLinkConnected)
                m_state.exchange(kPluginLinkNotResponding);
        });
    rounds.loop(
        [&] {
            if (!socket) {
                // Built in a local and moved into the optional only once connected: an exception
                // on the way leaves the optional empty, and the next round starts afresh.
                zmq::socket_t made = m_session.makeClientSocket(zmq::socket_type::sub);
                made.set(zmq::sockopt::linger, 0);
                made.set(zmq::sockopt::subscribe, "");
                made.set(zmq::sockopt::rcvtimeo, m_session.timeout(kStatusReceiveTimeoutMilliseconds));
                linkwaits::connect(made, m_session.endpoint(kStatusPort));
                socket = std::move(made);
            }
            zmq::message_t message;
            const bool received = linkwaits::receive(*socket, message).has_value();
            const Clock::time_point now = Clock::now();
            // An empty message does not count as life and falls through to the silence check, as a
            // time-out does.
            if (received && message.size() > 0) {
                // Any message is a sign of life, whatever it says. A message
                // too short for a status changes nothing else.
                lastStatus = now;
                if (message.size() >= sizeof(std::int32_t)) {
                    std::int32_t status;
                    // Copied out because the message's bytes need not be aligned for an int32. The
                    // bytes 03 00 00 00 give 3, stopping, on any host; bytes after the fourth are
                    // ignored.
                    std::memcpy(&status, message.data(), sizeof status);
                    onStatus(qFromLittleEndian(status));
                }
            } else if (now - lastStatus > silence && m_state.load() == kPluginLinkConnected) {
                m_state.exchange(kPluginLinkNotResponding);
            }
            return true;
        },
        [this] { return m_stop.load(); });
}

} // namespace zmq_utils
