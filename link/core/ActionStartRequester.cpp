#include "link/core/ActionStartRequester.h"

#include "link/core/CommandReplyWriter.h"
#include "link/curve/LinkPorts.h"
#include "link/curve/LinkWaits.h"
#include "platform/system/DescriptorLimit.h"
#include "platform/system/WorkerThread.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <string>

namespace {
constexpr std::int32_t kStartScriptCode = 0;
constexpr int kReceiveTimeoutMilliseconds = 5000;
constexpr qint64 kReceiveSliceMilliseconds = 50;
const char* const kStartedReply = "started";
} // namespace

ActionStartRequester::ActionStartRequester(QByteArray request, QObject* parent, LinkSession& session)
    : QObject(parent)
    , m_request(std::move(request))
    , m_session(session)
{}

QByteArray ActionStartRequester::makeStartRequest(const QString& path, const QString& parametersJson,
                                                  bool group)
{
    CommandReplyWriter writer;
    writer.appendInt32(kStartScriptCode).appendText(path).appendText(parametersJson).appendFlag(group);
    return writer.bytes();
}

bool ActionStartRequester::isStarted(const QByteArray& reply)
{
    return reply == kStartedReply;
}

void ActionStartRequester::start()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = true;
    }
    worker(Work::LinkRequests).post([this] { run(); });
}

bool ActionStartRequester::wait(QDeadlineTimer deadline)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto ended = [this] { return !m_running; };
    if (deadline.isForever()) {
        m_endedChanged.wait(lock, ended);
        return true;
    }
    return m_endedChanged.wait_for(lock, std::chrono::milliseconds(deadline.remainingTime()), ended);
}

zmq::socket_t ActionStartRequester::watchDrops(zmq::socket_t& socket)
{
    static std::atomic<int> monitors{0};
    const std::string endpoint = "inproc://brindlewick-start-" + std::to_string(++monitors);
    try {
        return linkwaits::startMonitor(socket, m_session.context(), endpoint,
                                       ZMQ_EVENT_HANDSHAKE_SUCCEEDED | ZMQ_EVENT_DISCONNECTED);
    } catch (const zmq::error_t&) {
        // Without its events the start goes on; only a drop goes untold.
        return zmq::socket_t();
    }
}

void ActionStartRequester::readDrops(zmq::socket_t& events, bool& letIn)
{
    for (;;) {
        zmq::message_t event;
        if (!linkwaits::receive(events, event, zmq::recv_flags::dontwait))
            return;
        // The second frame (the endpoint) comes with the first.
        if (event.more()) {
            zmq::message_t endpoint;
            (void)linkwaits::receive(events, endpoint, zmq::recv_flags::dontwait);
        }
        std::uint16_t kind = 0;
        if (event.size() >= sizeof kind)
            std::memcpy(&kind, event.data(), sizeof kind);
        if (kind == ZMQ_EVENT_HANDSHAKE_SUCCEEDED)
            letIn = true;
        else if (kind == ZMQ_EVENT_DISCONNECTED && letIn)
            m_droppedAfterHandshake = true;
    }
}

void ActionStartRequester::run()
{
    const auto running = m_runGuard.enter();
    emit started();
    bool ok = false;
    QByteArray reply;
    if (reportLinkRefusal(m_session)) {
        try {
            zmq::socket_t socket = m_session.makeClientSocket(zmq::socket_type::req);
            // Whether the plug-in's port let the connection in and dropped it
            // after: what a crowd of keyed connections on that port does.
            zmq::socket_t events = watchDrops(socket);
            bool letIn = false;
            linkwaits::connect(socket, m_session.endpoint(kStartRequestPort));
            // Linger 0 drops an undelivered request when the socket closes, so
            // a request that missed its time-out is never delivered later.
            socket.set(zmq::sockopt::linger, 0);
            (void)linkwaits::send(socket, zmq::buffer(m_request.constData(), m_request.size()));
            // Waited for in short slices, so that a start the editor gave up
            // (its plug-in said that it stops) ends at once.
            const QDeadlineTimer deadline(m_session.timeout(kReceiveTimeoutMilliseconds));
            while (!ok && !m_interrupted) {
                zmq::pollitem_t items[] = {{socket.handle(), 0, ZMQ_POLLIN, 0}, {events.handle(), 0, ZMQ_POLLIN, 0}};
                const qint64 slice = std::min<qint64>(kReceiveSliceMilliseconds, deadline.remainingTime());
                const int ready =
                    linkwaits::poll(items, events.handle() ? 2 : 1, std::chrono::milliseconds(slice));
                if (ready > 0 && (items[1].revents & ZMQ_POLLIN))
                    readDrops(events, letIn);
                zmq::message_t message;
                if (ready > 0 && (items[0].revents & ZMQ_POLLIN) &&
                    linkwaits::receive(socket, message, zmq::recv_flags::dontwait)) {
                    reply = QByteArray(static_cast<const char*>(message.data()),
                                       static_cast<qsizetype>(message.size()));
                    ok = true;
                } else if (deadline.hasExpired()) {
                    break;
                }
            }
        } catch (const zmq::error_t& error) {
            // Any failure of the exchange counts as no reply; nothing is
            // logged. A socket that found no descriptor is told apart.
            m_outOfDescriptors = isDescriptorExhaustion(error.num());
            ok = false;
            reply.clear();
        } catch (const std::exception&) {
            ok = false;
            reply.clear();
        }
    }
    emit replied(ok, reply);
    emit finished();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_running = false;
    m_endedChanged.notify_all();
}
