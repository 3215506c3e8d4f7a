/*
 * Plays a plug-in over real ZeroMQ sockets, so that code under test meets genuine connections,
 * silences and closures. The reply server and the status publisher each make, bind and use their
 * socket inside a thread of their own. Their constructors wait on a promise until the bind has
 * worked, or rethrow its failure in the test's thread. To stop, a flag is set that the thread
 * reads between short waits, and then the thread is joined. The client works in the caller's
 * thread instead: a request is built as little-endian bytes, sent, and waited on for a limited
 * time.
 */
#include "tests/link/peer/FakePluginPeer.h"

#include <QtEndian>

#include <chrono>
#include <future>

#include "link/curve/LinkPorts.h"

namespace linktest {

namespace {

using namespace std::chrono_literals;

// A port that a socket of the same test has just closed is given back by
// ZeroMQ's I/O thread a moment later (milliseconds on a quiet machine,
// seconds on a loaded one, where that thread waits its turn): a bind that
// finds it taken is retried for up to 30 s before it counts.
void bindSoon(zmq::socket_t& socket, const std::string& endpoint)
{
    for (int attempt = 0;; ++attempt) {
        try {
            socket.bind(endpoint);
            return;
        } catch (const zmq::error_t& error) {
            // Attempts 0 to 1499 each sleep 20 ms, which makes the 30 s, and attempt 1500
            // rethrows. An error other than a taken address is rethrown at once, as waiting would
            // not cure it.
            if (error.num() != EADDRINUSE || attempt >= 1500)
                throw;
            std::this_thread::sleep_for(20ms);
        }
    }
}

// Bounds how long an idle reply server takes to notice its stop flag, and so how long its
// destructor waits.
constexpr int kPollMs = 20;

// These values travel as the first four bytes of a notification, so they are part of the message
// format and cannot be renumbered freely.
enum NotificationCode : std::int32_t
{
    kScriptStarted = 0,
    kScriptFinished = 1,
    kNodeStarted = 2,
    kOutputLine = 258,
};

void appendInt32(QByteArray& bytes, std::int32_t value)
{
    // The byte order is fixed whatever the host: 258 is 0x00000102 and goes out as 02 01 00 00.
    const std::int32_t raw = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&raw), sizeof raw);
}

} // namespace

FakeReplyServer::FakeReplyServer(LinkSession& session, int port, Answer answer)
    : m_answer(std::move(answer))
{
    // The thread holds a reference to this local promise, so the constructor must not return
    // before ready.get() has come back.
    std::promise<void> bound;
    std::future<void> ready = bound.get_future();
    m_thread = std::thread([this, &session, port, &bound] { serve(session, port, bound); });
    try {
        ready.get();
    } catch (...) {
        // A port already taken: the thread has ended; the test sees why.
        m_thread.join();
        // The join has to come before this: a constructor that throws gets no destructor call, and
        // destroying a std::thread that is still joinable terminates the process.
        throw;
    }
}

FakeReplyServer::~FakeReplyServer()
{
    // The flag must be set before the join, or the join would wait for ever. An answer function
    // that is still running delays the end until it returns.
    m_stop = true;
    m_thread.join();
}

void FakeReplyServer::serve(LinkSession& session, int port, std::promise<void>& bound)
{
    // A router, not a plain reply socket, so a request can be left without an
    // answer and the next one still be taken.
    zmq::socket_t socket;
    try {
        socket = session.makeServerSocket(zmq::socket_type::router);
        socket.set(zmq::sockopt::linger, 0);
        bindSoon(socket, session.endpoint(port));
    } catch (...) {
        bound.set_exception(std::current_exception());
        return;
    }
    bound.set_value();
    while (!m_stop) {
        zmq::pollitem_t item{socket.handle(), 0, ZMQ_POLLIN, 0};
        if (zmq::poll(&item, 1, std::chrono::milliseconds(kPollMs)) <= 0)
            continue;
        std::vector<zmq::message_t> parts;
        for (;;) {
            zmq::message_t part;
            if (!socket.recv(part, zmq::recv_flags::dontwait))
                break;
            // Read before the move, which leaves part an empty message without its flag.
            const bool more = part.more();
            parts.push_back(std::move(part));
            if (!more)
                break;
        }
        // A router puts the sender's identity in front, and a request socket adds an empty
        // delimiter, so a proper request has three parts: identity, delimiter, body. Anything
        // shorter is dropped unrecorded.
        if (parts.size() < 3)
            continue;
        const QByteArray request(static_cast<const char*>(parts.back().data()),
                                 static_cast<qsizetype>(parts.back().size()));
        {
            // The lock covers the push alone, so the answer function runs unlocked and may itself
            // call requests(). Recording comes before answering: a client that holds its reply can
            // count on the request being listed.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requests.push_back(request);
        }
        const std::optional<QByteArray> reply = m_answer(request);
        if (!reply)
            continue;
        // The identity tells the router which peer to send to, and the requester accepts the reply
        // only with the empty delimiter in front of the body.
        socket.send(zmq::buffer(parts[0].data(), parts[0].size()), zmq::send_flags::sndmore);
        socket.send(zmq::buffer(parts[1].data(), parts[1].size()), zmq::send_flags::sndmore);
        socket.send(zmq::buffer(reply->constData(), static_cast<std::size_t>(reply->size())));
    }
}

std::vector<QByteArray> FakeReplyServer::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

bool FakeReplyServer::waitForRequests(std::size_t count, int timeoutMs) const
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        if (requests().size() >= count)
            return true;
        std::this_thread::sleep_for(5ms);
    }
    // One last look, for a request that came during the final sleep; it also gives a time-out of 0
    // a single check.
    return requests().size() >= count;
}

FakeStatusPublisher::FakeStatusPublisher(LinkSession& session, int intervalMs)
{
    std::promise<void> bound;
    std::future<void> ready = bound.get_future();
    m_thread = std::thread([this, &session, intervalMs, &bound] {
        zmq::socket_t socket;
        try {
            socket = session.makeServerSocket(zmq::socket_type::pub);
            socket.set(zmq::sockopt::linger, 0);
            bindSoon(socket, session.endpoint(kStatusPort));
        } catch (...) {
            bound.set_exception(std::current_exception());
            return;
        }
        bound.set_value();
        // A publisher drops what nobody has subscribed to yet, so a subscriber that connects after
        // the first send sees 2 as its first status, not 1.
        std::int32_t status = 1;
        while (!m_stop) {
            const std::int32_t raw = qToLittleEndian(status);
            socket.send(zmq::buffer(&raw, sizeof raw), zmq::send_flags::dontwait);
            status = 2;
            // The interval is slept in slices of 5 ms so that a stop is noticed quickly: 100 ms is
            // 20 slices, and 12 ms rounds up to 3 slices, 15 ms.
            for (int waited = 0; waited < intervalMs && !m_stop; waited += 5)
                std::this_thread::sleep_for(5ms);
        }
        if (m_closing) {
            const std::int32_t raw = qToLittleEndian(std::int32_t(3));
            // The closing status is sent a few times: a subscriber that
            // joined late must still hear it.
            for (int i = 0; i < 5; ++i) {
                socket.send(zmq::buffer(&raw, sizeof raw), zmq::send_flags::dontwait);
                std::this_thread::sleep_for(20ms);
            }
        }
    });
    try {
        ready.get();
    } catch (...) {
        m_thread.join();
        throw;
    }
}

FakeStatusPublisher::~FakeStatusPublisher()
{
    stop(false);
}

void FakeStatusPublisher::stop(bool closing)
{
    // The first stop decides. After stop(true) the destructor's stop(false) finds no thread to
    // join and returns here.
    if (!m_thread.joinable())
        return;
    // Stored before m_stop, because the thread reads m_closing as soon as it sees the stop; the
    // other way round the closing status could be left out.
    m_closing = closing;
    m_stop = true;
    m_thread.join();
}

PeerRequest::PeerRequest(std::int32_t code)
{
    appendInt32(m_bytes, code);
}

PeerRequest& PeerRequest::int32(std::int32_t value)
{
    appendInt32(m_bytes, value);
    return *this;
}

PeerRequest& PeerRequest::byte(std::uint8_t value)
{
    m_bytes.append(static_cast<char>(value));
    return *this;
}

// The length counts UTF-16 units, not bytes or visible characters: "Ab" becomes 02 00 00 00 41 00
// 62 00, and a character outside the basic plane counts as 2.
PeerRequest& PeerRequest::text(const QString& value)
{
    appendInt32(m_bytes, static_cast<std::int32_t>(value.size()));
    for (QChar unit : value) {
        const std::uint16_t raw = qToLittleEndian(unit.unicode());
        m_bytes.append(reinterpret_cast<const char*>(&raw), sizeof raw);
    }
    return *this;
}

FakeEditorClient::FakeEditorClient(LinkSession& session, int waitMs)
    : m_session(session)
    , m_waitMs(waitMs)
{
    connectSocket();
}

void FakeEditorClient::connectSocket()
{
    m_socket = m_session.makeClientSocket(zmq::socket_type::req);
    // With no linger, a request still unsent is discarded when this socket is replaced or
    // destroyed, instead of holding up the context's end.
    m_socket.set(zmq::sockopt::linger, 0);
    m_socket.set(zmq::sockopt::rcvtimeo, m_waitMs);
    m_socket.connect(m_session.endpoint(kCommandServerPort));
}

std::optional<QByteArray> FakeEditorClient::ask(const QByteArray& request)
{
    m_socket.send(zmq::buffer(request.constData(), static_cast<std::size_t>(request.size())));
    zmq::message_t reply;
    if (!m_socket.recv(reply)) {
        // A request socket that has sent must receive before it may send again, so after a
        // time-out it is replaced. A late reply to the old socket cannot then pass for the answer
        // to the next request.
        connectSocket();
        return std::nullopt;
    }
    return QByteArray(static_cast<const char*>(reply.data()), static_cast<qsizetype>(reply.size()));
}

std::optional<QByteArray> FakeEditorClient::scriptStarted(std::int32_t id, const QString& file, const QString& title)
{
    return ask(PeerRequest(kScriptStarted).int32(id).text(file).text(title));
}

std::optional<QByteArray> FakeEditorClient::nodeStarted(std::int32_t id, const QString& caption)
{
    return ask(PeerRequest(kNodeStarted).int32(id).text(caption));
}

std::optional<QByteArray> FakeEditorClient::scriptFinished(std::int32_t id, const QString& file, const QString& title)
{
    return ask(PeerRequest(kScriptFinished).int32(id).text(file).text(title));
}

std::optional<QByteArray> FakeEditorClient::outputLine(const QString& line, bool writeTime)
{
    return reportLine(line, writeTime ? 1 : 0);
}

std::optional<QByteArray> FakeEditorClient::reportLine(const QString& line, std::uint8_t kind)
{
    // The fields carry no tags, so the order of the calls is the format. Line "Ab" with kind 1
    // gives 4 bytes of code, 4 of length, 4 of text and 1 of kind, 13 in all.
    return ask(PeerRequest(kOutputLine).text(line).byte(kind));
}

} // namespace linktest
