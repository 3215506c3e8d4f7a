#pragma once
// One program's side of the link: its ZeroMQ context (1 I/O thread, at most
// 1023 sockets), the keys it authenticates with, its port offset and its
// time-out scale. Every socket of the program is made from the session's
// context and set up as a CURVE server or client by the session:
//
// - a server (REP, PUB) uses its own program's key pair and, through the
//   context's authentication handler, lets in only clients that present the
//   other program's public key;
// - a client knows the other program's public key as the server key and
//   presents its own key pair.
//
// A peer without the keys gets no reply and changes nothing. A session whose
// keys were refused makes no socket at all: the program does not link.
#include <zmq.hpp>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "link/curve/LinkKeys.h"

enum class LinkSide
{
    Editor,
    Plugin
};

class ConnectionWarden;
class ZapAuthenticator;

class LinkSession
{
public:
    // keys empty: the session refuses to link; whyNot says why (it is logged
    // by every part that would have linked).
    LinkSession(LinkSide side, std::optional<LinkKeys> keys, std::string whyNot, int portOffset);
    ~LinkSession();
    LinkSession(const LinkSession&) = delete;
    LinkSession& operator=(const LinkSession&) = delete;

    // A session of this side from the key file in the default data folder and
    // the port offset of the environment. The key file is read, or made for
    // a new user, when the keys are first needed (the first socket, canLink
    // or whyNotLinked), on the thread that needs them first: a program's
    // start does not wait for it.
    static std::unique_ptr<LinkSession> fromEnvironment(LinkSide side);

    LinkSide side() const { return m_side; }
    // The context is made on first use (the first socket, or the keys), on
    // the thread that uses it first.
    zmq::context_t& context() { return madeContext(); }
    bool canLink() const;
    const std::string& whyNotLinked() const;

    std::string endpoint(int port) const;
    int portOffset() const { return m_portOffset; }

    // A time-out or interval in milliseconds as the program uses it: the given
    // value scaled by the session's percentage (100 unless tests shorten it
    // through BRINDLEWICK_LINK_TIME_PERCENT or setTimePercent), at least 1.
    int timeout(int milliseconds) const;
    void setTimePercent(int percent);

    // Makes a socket of the context set up as this side's CURVE server or as a
    // client of the other side (one that speaks every second while it holds a
    // connection, so that it is never the silent longest of a crowd). Throws std::runtime_error when the session
    // cannot link. A server drops a connection whose handshake has not ended
    // within handshakeTimeout() milliseconds.
    zmq::socket_t makeServerSocket(zmq::socket_type type);
    zmq::socket_t makeClientSocket(zmq::socket_type type);
    static int handshakeTimeout();

    // A server socket as makeServerSocket makes it, bound to the port (the
    // offset added) under the session's connection warden, which keeps the
    // port from holding more connections than the program can spare
    // descriptors for. Called on the thread that owns the socket. Throws
    // std::logic_error for a port that is not one of the side's
    // listeningPorts: the warden's bounds are shared out among those.
    zmq::socket_t makeListeningSocket(zmq::socket_type type, int port);
    // The ports (without the offset) each side listens on.
    static const std::vector<int>& listeningPorts(LinkSide side);
    // The warden of the listening sockets; null before the first.
    const ConnectionWarden* connectionWarden() const;
    // Where the warden's lines go (the standard error stream until set): the
    // program's log.
    void setWardenReporter(std::function<void(const std::string& line)> reporter);

    // While it lives, the connection a listening socket's request came on
    // is not dropped by the warden: a server holds one from taking a request
    // until its reply is sent.
    class HeldRequest
    {
    public:
        HeldRequest(LinkSession& session, int port, zmq::message_t& request);
        ~HeldRequest();
        HeldRequest(const HeldRequest&) = delete;
        HeldRequest& operator=(const HeldRequest&) = delete;

    private:
        ConnectionWarden* m_warden = nullptr;
        int m_port = 0;
        int m_descriptor = -1;
    };

    // Ends every blocking call on the context's sockets with ETERM; the
    // sockets must then be closed by their threads before the session goes.
    void shutdown();
    bool isShutDown() const { return m_shutDown.load(); }

private:
    // Gives the keys, or nothing and the reason in whyNot.
    using KeyLoader = std::function<std::optional<LinkKeys>(std::string& whyNot)>;
    LinkSession(LinkSide side, KeyLoader loadKeys, int portOffset);

    // Loads the keys once and starts the authentication handler with them;
    // a second thread that asks meanwhile waits for the first.
    void ensureKeys() const;
    zmq::context_t& madeContext() const;
    const CurveKeyPair& ownKeys() const;
    const CurveKeyPair& peerKeys() const;
    void reportWardenLine(const std::string& line) const;

    LinkSide m_side;
    mutable std::once_flag m_keysLoaded;
    mutable KeyLoader m_loadKeys;
    mutable std::optional<LinkKeys> m_keys;
    mutable std::string m_whyNot;
    int m_portOffset;
    std::atomic<int> m_timePercent;
    std::atomic<bool> m_shutDown{false};
    mutable std::once_flag m_contextMade;
    mutable std::optional<zmq::context_t> m_context;
    mutable std::unique_ptr<ZapAuthenticator> m_authenticator;
    mutable std::mutex m_wardenMutex;
    std::function<void(const std::string&)> m_wardenReporter;
    std::unique_ptr<ConnectionWarden> m_warden;
};
