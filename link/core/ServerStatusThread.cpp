#include "link/core/ServerStatusThread.h"

#include <QtEndian>
#include <chrono>
#include <cstring>

#include "link/core/LinkDiagnostics.h"
#include "link/curve/LinkPorts.h"
#include "link/curve/LinkWaits.h"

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

void ServerStatusThread::stopInstance()
{
    if (!s_instance)
        return;
    s_instance->requestStop();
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
        emit pluginClosed();
        break;
    default:
        break;
    }
}

void ServerStatusThread::run()
{
    const auto running = m_runGuard.enter();
    if (!reportLinkRefusal(m_session))
        return;
    using Clock = std::chrono::steady_clock;
    const auto silence = std::chrono::milliseconds(m_session.timeout(kSilenceMilliseconds));
    try {
        zmq::socket_t socket = m_session.makeClientSocket(zmq::socket_type::sub);
        socket.set(zmq::sockopt::linger, 0);
        socket.set(zmq::sockopt::subscribe, "");
        socket.set(zmq::sockopt::rcvtimeo, m_session.timeout(kStatusReceiveTimeoutMilliseconds));
        linkwaits::connect(socket, m_session.endpoint(kStatusPort));
        Clock::time_point lastStatus = Clock::now();
        while (!m_stop.load()) {
            zmq::message_t message;
            const bool received = linkwaits::receive(socket, message).has_value();
            const Clock::time_point now = Clock::now();
            if (received && message.size() > 0) {
                // Any message is a sign of life, whatever it says. A message
                // too short for a status changes nothing else.
                lastStatus = now;
                if (message.size() >= sizeof(std::int32_t)) {
                    std::int32_t status;
                    std::memcpy(&status, message.data(), sizeof status);
                    onStatus(qFromLittleEndian(status));
                }
            } else if (now - lastStatus > silence && m_state.load() == kPluginLinkConnected) {
                m_state.exchange(kPluginLinkNotResponding);
            }
        }
    } catch (const zmq::error_t& error) {
        if (error.num() == ETERM)
            return;
        LinkDiagnostics::zmqError(error);
        // Nothing of the plug-in is heard any more: it counts as not
        // responding rather than as connected for ever.
        if (m_state.load() == kPluginLinkConnected)
            m_state.exchange(kPluginLinkNotResponding);
    }
}

} // namespace zmq_utils
