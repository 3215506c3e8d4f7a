#include "plugin/link/EditorLink.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <stdexcept>

#include "link/curve/LinkPorts.h"
#include "link/curve/LinkWaits.h"
#include "platform/waits/InterruptedWaits.h"
#include "plugin/link/RunLinkState.h"

std::unique_ptr<LinkSession> runnerContext;
std::unique_ptr<zmq::socket_t> editorSocket;
std::mutex editorLinkMutex;

namespace {
constexpr int kLingerMilliseconds = 2000;
constexpr int kReceiveTimeoutMilliseconds = 5000;
// How often a run's wait for the editor looks whether the run was stopped.
constexpr int kStopPollMilliseconds = 100;
// How long the look for a listening editor may take: on the loopback a
// refusal and an acceptance both come at once.
constexpr int kListenProbeMilliseconds = 200;

// The receive time-out of the current socket, as scaled for tests.
int s_receiveTimeout = kReceiveTimeoutMilliseconds;

// Waits for the reply within the socket's time-out, giving up early when
// the calling thread's run is stopped (stopped then set).
bool replyArrives(zmq::socket_t& socket, const RunLinkState* run, bool& stopped)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(s_receiveTimeout);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        zmq::pollitem_t item{socket.handle(), 0, ZMQ_POLLIN, 0};
        if (linkwaits::poll(&item, 1, std::chrono::milliseconds(std::min<long>(left.count(), kStopPollMilliseconds))) > 0)
            return true;
        if (!WholeWait::active() && run->stopped()) {
            stopped = true;
            return false;
        }
    }
}
} // namespace

bool editorRefusesConnections(int port)
{
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (probe < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int error = 0;
    if (connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        error = errno;
        if (error == EINPROGRESS) {
            pollfd watched{probe, POLLOUT, 0};
            error = 0;
            if (waits::poll(&watched, 1, kListenProbeMilliseconds) == 1) {
                socklen_t size = sizeof error;
                if (getsockopt(probe, SOL_SOCKET, SO_ERROR, &error, &size) != 0)
                    error = 0;
            }
        }
    }
    close(probe);
    return error == ECONNREFUSED;
}

void connectEditorService()
{
    if (editorSocket)
        return;
    if (!runnerContext)
        throw std::runtime_error("The plug-in's link is not started.");
    auto socket = std::make_unique<zmq::socket_t>(runnerContext->makeClientSocket(zmq::socket_type::req));
    // A half-made socket closes with its owner when a step raises.
    linkwaits::connect(*socket, runnerContext->endpoint(kCommandServerPort));
    socket->set(zmq::sockopt::linger, runnerContext->timeout(kLingerMilliseconds));
    s_receiveTimeout = runnerContext->timeout(kReceiveTimeoutMilliseconds);
    socket->set(zmq::sockopt::rcvtimeo, s_receiveTimeout);
    editorSocket = std::move(socket);
}

void closeEditorSocket()
{
    editorSocket.reset();
}

namespace {

// Drops a socket whose request went unanswered. The request is stale: it
// must neither reach an editor that comes later nor hold the context's end
// for the linger time.
void dropUnansweredSocket()
{
    if (editorSocket) {
        try {
            editorSocket->set(zmq::sockopt::linger, 0);
        } catch (const zmq::error_t&) {
        }
    }
    closeEditorSocket();
}

} // namespace

std::optional<std::size_t> sendToEditor(zmq::message_t& message)
{
    try {
        const zmq::send_result_t sent = linkwaits::send(*editorSocket, message);
        return sent ? std::optional<std::size_t>(*sent) : std::nullopt;
    } catch (...) {
        closeEditorSocket();
        throw;
    }
}

std::optional<std::size_t> receiveFromEditor(zmq::message_t& message)
{
    try {
        // Inside a run the wait looks at the run's stop; outside one it is
        // the socket's own time-out.
        if (const RunLinkState* run = currentRunLinkState()) {
            bool stopped = false;
            if (!replyArrives(*editorSocket, run, stopped)) {
                dropUnansweredSocket();
                return std::nullopt;
            }
        }
        const zmq::recv_result_t received = linkwaits::receive(*editorSocket, message);
        if (!received) {
            // A reply that comes later must not be taken for the next one.
            dropUnansweredSocket();
            return std::nullopt;
        }
        return *received;
    } catch (...) {
        closeEditorSocket();
        throw;
    }
}

namespace {

std::optional<ByteArray> exchangeUnderLock(const ByteArray& request)
{
    std::lock_guard lock(editorLinkMutex);
    // ZeroMQ connects lazily and would queue the request for an editor that
    // is not there, waiting out the whole time-out; a port nobody listens on
    // is known at once. (A socket made earlier reached a listening editor.)
    // (A link the keys refuse says so below, editor or not.)
    if (!editorSocket && runnerContext && runnerContext->canLink() &&
        editorRefusesConnections(kCommandServerPort + runnerContext->portOffset()))
        return std::nullopt;
    connectEditorService();
    zmq::message_t message(request.data(), request.size());
    if (!sendToEditor(message)) {
        // Nothing went out, and a REQ socket that sent nothing cannot
        // receive: this exchange has no answer.
        closeEditorSocket();
        return std::nullopt;
    }
    zmq::message_t reply;
    if (!receiveFromEditor(reply))
        return std::nullopt;
    const auto* bytes = static_cast<const std::uint8_t*>(reply.data());
    return ByteArray(bytes, bytes + reply.size());
}

} // namespace

std::optional<ByteArray> exchangeWithEditor(const ByteArray& request)
{
    std::optional<ByteArray> reply = exchangeUnderLock(request);
    if (!reply) {
        // Raised (when the run needs the answer) after the mutex is free.
        const RunLinkState* run = currentRunLinkState();
        noAnswerFromEditor(run && run->stopped());
    }
    return reply;
}
