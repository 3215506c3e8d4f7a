#include "plugin/link/EditorLink.h"

#include <stdexcept>

#include "link/curve/LinkPorts.h"

std::unique_ptr<LinkSession> runnerContext;
std::unique_ptr<zmq::socket_t> editorSocket;
std::mutex editorLinkMutex;

namespace {
constexpr int kLingerMilliseconds = 2000;
constexpr int kReceiveTimeoutMilliseconds = 5000;
} // namespace

void connectEditorService()
{
    if (editorSocket)
        return;
    if (!runnerContext)
        throw std::runtime_error("The plug-in's link is not started.");
    auto socket = std::make_unique<zmq::socket_t>(runnerContext->makeClientSocket(zmq::socket_type::req));
    // A half-made socket closes with its owner when a step raises.
    socket->connect(runnerContext->endpoint(kCommandServerPort));
    socket->set(zmq::sockopt::linger, runnerContext->timeout(kLingerMilliseconds));
    socket->set(zmq::sockopt::rcvtimeo, runnerContext->timeout(kReceiveTimeoutMilliseconds));
    editorSocket = std::move(socket);
}

void closeEditorSocket()
{
    editorSocket.reset();
}

std::optional<std::size_t> sendToEditor(zmq::message_t& message)
{
    try {
        const zmq::send_result_t sent = editorSocket->send(message, zmq::send_flags::none);
        return sent ? std::optional<std::size_t>(*sent) : std::nullopt;
    } catch (...) {
        closeEditorSocket();
        throw;
    }
}

std::optional<std::size_t> receiveFromEditor(zmq::message_t& message)
{
    try {
        const zmq::recv_result_t received = editorSocket->recv(message, zmq::recv_flags::none);
        if (!received) {
            // A reply that comes later must not be taken for the next one.
            closeEditorSocket();
            return std::nullopt;
        }
        return *received;
    } catch (...) {
        closeEditorSocket();
        throw;
    }
}

std::optional<ByteArray> exchangeWithEditor(const ByteArray& request)
{
    std::lock_guard lock(editorLinkMutex);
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
