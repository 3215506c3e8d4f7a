#include "link/core/ActionStartRequester.h"

#include "link/core/CommandReplyWriter.h"
#include "link/curve/LinkPorts.h"

namespace {
constexpr std::int32_t kStartScriptCode = 0;
constexpr int kReceiveTimeoutMilliseconds = 5000;
const char* const kStartedReply = "started";
} // namespace

ActionStartRequester::ActionStartRequester(QByteArray request, QObject* parent, LinkSession& session)
    : QThread(parent)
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

void ActionStartRequester::run()
{
    const auto running = m_runGuard.enter();
    bool ok = false;
    QByteArray reply;
    if (reportLinkRefusal(m_session)) {
        try {
            zmq::socket_t socket = m_session.makeClientSocket(zmq::socket_type::req);
            socket.connect(m_session.endpoint(kStartRequestPort));
            socket.set(zmq::sockopt::rcvtimeo, m_session.timeout(kReceiveTimeoutMilliseconds));
            // Linger 0 drops an undelivered request when the socket closes, so
            // a request that missed its time-out is never delivered later.
            socket.set(zmq::sockopt::linger, 0);
            (void)socket.send(zmq::buffer(m_request.constData(), m_request.size()), zmq::send_flags::none);
            zmq::message_t message;
            if (socket.recv(message)) {
                reply = QByteArray(static_cast<const char*>(message.data()),
                                   static_cast<qsizetype>(message.size()));
                ok = true;
            }
        } catch (const std::exception&) {
            // Any failure of the exchange counts as no reply; nothing is logged.
            ok = false;
            reply.clear();
        }
    }
    emit replied(ok, reply);
}
