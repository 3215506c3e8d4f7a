#include "link/curve/ZapAuthenticator.h"

#include <iostream>
#include <vector>

#include "link/curve/LinkWaits.h"
#include "link/curve/LoopRounds.h"

namespace {

const char* const kZapEndpoint = "inproc://zeromq.zap.01";
const char* const kZapVersion = "1.0";
const char* const kMechanismCurve = "CURVE";
const char* const kStatusAccepted = "200";
const char* const kStatusRefused = "400";
constexpr int kStopPollMilliseconds = 100;

// Fields of a request, in order after the version and the request id.
enum RequestFrame
{
    Version,
    RequestId,
    Domain,
    Address,
    RoutingId,
    Mechanism,
    Credentials,
    FrameCount
};

} // namespace

ZapAuthenticator::ZapAuthenticator(zmq::context_t& context, std::string allowedPublicKey)
    : m_socket(context, zmq::socket_type::rep)
    , m_allowedKey(std::move(allowedPublicKey))
{
    m_socket.set(zmq::sockopt::linger, 0);
    // Bound here, before any server socket exists, so that no handshake can
    // come before the handler listens.
    linkwaits::bind(m_socket, kZapEndpoint);
    m_thread = std::thread([this] { serve(); });
}

ZapAuthenticator::~ZapAuthenticator()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

const char* ZapAuthenticator::domain()
{
    return "brindlewick";
}

void ZapAuthenticator::serve()
{
    zmq::pollitem_t item{m_socket.handle(), 0, ZMQ_POLLIN, 0};
    // No error but the terminated context ends the handler: while a server's
    // domain has no handler, the library lets in any client key. A socket
    // that failed before its whole answer went out owes the rest of one: a
    // refusal (the handshake it was for fails) lets it take the next request.
    linkwaits::LoopRounds rounds(
        [](const zmq::error_t& error) { std::cerr << linkwaits::zmqErrorLine(error) << std::endl; },
        [this](const zmq::error_t& error) {
            if (error.num() == EFSM)
                refuseOwed();
        });
    rounds.loop(
        [&] {
            if (linkwaits::poll(&item, 1, std::chrono::milliseconds(kStopPollMilliseconds)) > 0)
                answer();
            return true;
        },
        [this] { return m_stop.load(); });
    m_socket.close();
}

void ZapAuthenticator::answer()
{
    std::vector<zmq::message_t> frames;
    do {
        zmq::message_t frame;
        if (!linkwaits::receive(m_socket, frame))
            return;
        frames.push_back(std::move(frame));
    } while (frames.back().more());

    const auto text = [&frames](int index) {
        return index < static_cast<int>(frames.size()) ? frames[index].to_string() : std::string();
    };
    const bool accepted = frames.size() >= FrameCount && text(Version) == kZapVersion &&
                          text(Domain) == domain() && text(Mechanism) == kMechanismCurve &&
                          text(Credentials) == m_allowedKey;

    sendReply(text(RequestId), accepted);
}

void ZapAuthenticator::refuseOwed()
{
    try {
        sendReply(std::string(), false);
    } catch (const zmq::error_t&) {
        // Said by the next round's receive, if the socket still fails.
    }
}

void ZapAuthenticator::sendReply(const std::string& requestId, bool accepted)
{
    const std::string reply[] = {kZapVersion,
                                 requestId,
                                 accepted ? kStatusAccepted : kStatusRefused,
                                 accepted ? "OK" : "Unknown peer",
                                 "",
                                 ""};
    for (std::size_t i = 0; i < std::size(reply); ++i) {
        const bool last = i + 1 == std::size(reply);
        linkwaits::send(m_socket, zmq::buffer(reply[i]),
                        last ? zmq::send_flags::none : zmq::send_flags::sndmore);
    }
}
