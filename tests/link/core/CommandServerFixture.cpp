/*
 * Implements the recording services, the peer and the byte builders that the command server tests
 * share. Requests take their fields from the same writer that builds the expected replies, so both
 * sides use one encoding. The fixture starts the server before it makes the peer, and ends it by
 * shutting down the editor's session and waiting for the thread.
 */
#include "tests/link/core/CommandServerFixture.h"

#include <QtEndian>

#include "link/core/CommandReplyWriter.h"
#include "link/curve/LinkPorts.h"

std::vector<RecordingServices::Line> RecordingServices::lines() const
{
    // The copy is made under the lock, so the caller can go through it while the server thread
    // adds lines.
    std::lock_guard lock(m_mutex);
    return m_lines;
}

void RecordingServices::writeOutputLine(const QString& line, bool writeTime)
{
    std::lock_guard lock(m_mutex);
    m_lines.push_back({line, writeTime});
}

PluginPeer::PluginPeer(LinkSession& session, int waitMilliseconds)
    : m_socket(session.makeClientSocket(zmq::socket_type::req))
{
    // With this limit a missing reply gives an empty result instead of blocking the test for good.
    // Zero linger keeps an unsent request from holding up the close.
    m_socket.set(zmq::sockopt::rcvtimeo, waitMilliseconds);
    m_socket.set(zmq::sockopt::linger, 0);
    m_socket.connect(session.endpoint(kCommandServerPort));
}

std::optional<QByteArray> PluginPeer::ask(const QByteArray& request)
{
    m_socket.send(zmq::buffer(request.constData(), request.size()));
    zmq::message_t reply;
    if (!m_socket.recv(reply))
        return std::nullopt;
    return QByteArray(static_cast<const char*>(reply.data()), static_cast<qsizetype>(reply.size()));
}

// The code always leads, so Request(261).int32(1) gives 05 01 00 00 01 00 00 00.
Request::Request(std::int32_t code)
{
    int32(code);
}

Request& Request::int32(std::int32_t value)
{
    m_bytes += CommandReplyWriter().appendInt32(value).bytes();
    return *this;
}

Request& Request::int64(std::int64_t value)
{
    m_bytes += CommandReplyWriter().appendInt64(value).bytes();
    return *this;
}

Request& Request::byte(std::uint8_t value)
{
    m_bytes += static_cast<char>(value);
    return *this;
}

Request& Request::text(const QString& value)
{
    m_bytes += CommandReplyWriter().appendText(value).bytes();
    return *this;
}

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QByteArray int32Reply(std::int32_t value)
{
    return CommandReplyWriter().appendInt32(value).bytes();
}

QByteArray textReply(const QString& text)
{
    return CommandReplyWriter().appendText(text).bytes();
}

void CommandServerTest::SetUp()
{
    server = std::make_unique<PhotoshopPluginCommandsProcessor>(services, nullptr, *editorSession);
    connectToServer();
    server->start();
    // The server may not have bound its port yet; ZeroMQ connects in the background, and the first
    // request waits for it.
    peer = std::make_unique<PluginPeer>(*pluginSession);
}

void CommandServerTest::TearDown()
{
    peer.reset();
    editorSession->shutdown();
    ASSERT_TRUE(server->wait(5000)) << "the command server did not end after the shut-down";
}

void CommandServerTest::expectAll(const std::vector<ByteCase>& cases)
{
    for (const ByteCase& c : cases) {
        const std::optional<QByteArray> reply = ask(c.request);
        // A missing reply ends the run of cases, while a wrong one is reported and the next case
        // still runs.
        ASSERT_TRUE(reply) << c.name << ": no reply";
        EXPECT_EQ(reply->toHex(' '), c.reply.toHex(' ')) << c.name;
    }
}
