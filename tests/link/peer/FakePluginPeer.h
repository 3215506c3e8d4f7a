#pragma once
// The plug-in's side of the link, played by a test: reply servers on the
// start (5556), information (5557) and cancel (5559) ports that answer with
// what the test says (or stay silent), the status publisher on 5565, and a
// request socket towards the editor's command server on 5558 that sends run
// notifications as the plug-in does. Every socket is a CURVE peer of the
// session given, on its port offset; every wait has a time-out.
#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "link/curve/LinkSession.h"

namespace linktest {

// One reply server: every request is recorded and answered with what the
// answer function gives; nothing (std::nullopt) leaves the request without a
// reply, as a hung plug-in does.
class FakeReplyServer
{
public:
    using Answer = std::function<std::optional<QByteArray>(const QByteArray& request)>;

    FakeReplyServer(LinkSession& session, int port, Answer answer);
    ~FakeReplyServer();
    FakeReplyServer(const FakeReplyServer&) = delete;
    FakeReplyServer& operator=(const FakeReplyServer&) = delete;

    std::vector<QByteArray> requests() const;
    // Waits until count requests have arrived; false after the time-out.
    bool waitForRequests(std::size_t count, int timeoutMs) const;

private:
    void serve(LinkSession& session, int port, std::promise<void>& bound);

    Answer m_answer;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::vector<QByteArray> m_requests;
    std::thread m_thread;
};

// Publishes int32 1 once, then int32 2 at the interval until stopped; stop
// with closing set publishes int32 3 last, as a plug-in that shuts down.
class FakeStatusPublisher
{
public:
    FakeStatusPublisher(LinkSession& session, int intervalMs = 100);
    ~FakeStatusPublisher();

    // Stops publishing (a plug-in that died or hangs), optionally with the
    // closing status first.
    void stop(bool closing);

private:
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_closing{false};
    std::thread m_thread;
};

// Request bytes as the plug-in builds them: int32 code, then fields.
class PeerRequest
{
public:
    explicit PeerRequest(std::int32_t code);
    PeerRequest& int32(std::int32_t value);
    PeerRequest& byte(std::uint8_t value);
    PeerRequest& text(const QString& value);
    operator QByteArray() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// The plug-in's request socket towards the editor (port 5558).
class FakeEditorClient
{
public:
    // The wait a case does not choose is far above the moment a quiet
    // machine needs for the first reply (the handshake, the server's start),
    // for a loaded one.
    explicit FakeEditorClient(LinkSession& session, int waitMs = 20000);
    // The reply, or nothing after the wait (the socket is then made anew).
    std::optional<QByteArray> ask(const QByteArray& request);

    std::optional<QByteArray> scriptStarted(std::int32_t id, const QString& file, const QString& title);
    std::optional<QByteArray> nodeStarted(std::int32_t id, const QString& caption);
    std::optional<QByteArray> scriptFinished(std::int32_t id, const QString& file, const QString& title);
    std::optional<QByteArray> outputLine(const QString& line, bool writeTime);
    // An output line whose write-time byte is kind (a line of the run's report).
    std::optional<QByteArray> reportLine(const QString& line, std::uint8_t kind);

private:
    void connectSocket();

    LinkSession& m_session;
    int m_waitMs;
    zmq::socket_t m_socket;
};

} // namespace linktest
