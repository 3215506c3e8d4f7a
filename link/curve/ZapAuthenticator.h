#pragma once
// The context's authentication handler (the ZeroMQ ZAP protocol, RFC 27): on
// its own thread it answers every handshake of the context's CURVE servers,
// letting in only clients whose public key is the one allowed key. It runs
// until it is stopped or the context is shut down; any other ZeroMQ error is
// written to the standard error stream and the handler goes on.
#include <zmq.hpp>

#include <atomic>
#include <string>
#include <thread>

class ZapAuthenticator
{
public:
    // allowedPublicKey: the 32 bytes of the one client key to let in.
    ZapAuthenticator(zmq::context_t& context, std::string allowedPublicKey);
    ~ZapAuthenticator();
    ZapAuthenticator(const ZapAuthenticator&) = delete;
    ZapAuthenticator& operator=(const ZapAuthenticator&) = delete;

    // The domain every server socket of the link names; the handler answers
    // only requests of this domain.
    static const char* domain();

private:
    void serve();
    void answer();
    // Sends a refusal the socket owes (it failed before a whole reply went
    // out); its own failure is left to the next round.
    void refuseOwed();
    void sendReply(const std::string& requestId, bool accepted);

    zmq::socket_t m_socket;
    std::string m_allowedKey;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
