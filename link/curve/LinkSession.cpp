#include "link/curve/LinkSession.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "link/curve/ConnectionWarden.h"
#include "link/curve/LinkPorts.h"
#include "link/curve/LinkWaits.h"
#include "link/curve/ZapAuthenticator.h"
#include "platform/system/DescriptorLimit.h"

namespace {

constexpr int kIoThreads = 1;
constexpr int kMaximumSockets = 1023;
constexpr int kFullTime = 100; // percent
// How long a server socket waits for a connection's handshake before it drops
// the connection. Both peers are on this machine, so a legitimate handshake
// takes milliseconds; the library's own 30 s would let any local process that
// opens connections and says nothing fill the program's descriptor table.
// Not scaled by the time percentage: shortened, a loaded machine could drop
// a legitimate peer.
constexpr int kHandshakeMilliseconds = 2000;
// How long a client's connection attempt waits for the other program's
// system to take it before the client tries again. On the loopback a port
// with room takes a connection at once; one that is full (refusing new
// connections while a flood holds it) would otherwise cost the client the
// system's own second and then three seconds before each next try.
// How often a client speaks on a connection it holds, and how long it waits
// for the server's answer before it connects again.
constexpr int kHeartbeatMilliseconds = 1000;
constexpr int kHeartbeatAnswerMilliseconds = 60000;
constexpr int kConnectMilliseconds = 250;

int timePercentFromEnvironment()
{
    const char* text = std::getenv("BRINDLEWICK_LINK_TIME_PERCENT");
    if (!text || text[0] == '\0')
        return kFullTime;
    char* end = nullptr;
    const long percent = std::strtol(text, &end, 10);
    return (*end == '\0' && percent > 0 && percent <= 10 * kFullTime) ? static_cast<int>(percent) : kFullTime;
}

} // namespace

LinkSession::LinkSession(LinkSide side, std::optional<LinkKeys> keys, std::string whyNot, int portOffset)
    : LinkSession(
          side,
          [keys = std::move(keys), whyNot = std::move(whyNot)](std::string& reason) {
              reason = whyNot;
              return keys;
          },
          portOffset)
{
    ensureKeys();
}

LinkSession::LinkSession(LinkSide side, KeyLoader loadKeys, int portOffset)
    : m_side(side)
    , m_loadKeys(std::move(loadKeys))
    , m_portOffset(portOffset)
    , m_timePercent(timePercentFromEnvironment())
{}

LinkSession::~LinkSession()
{
    m_warden.reset();
    m_authenticator.reset();
    // zmq::context_t's destructor terminates the context, repeating the call
    // while it is interrupted.
}

std::unique_ptr<LinkSession> LinkSession::fromEnvironment(LinkSide side)
{
    // The folder is taken now, from the environment the program started with.
    KeyLoader load = [folder = LinkKeys::defaultFolder()](std::string& whyNot) {
        return LinkKeys::loadOrCreate(folder, whyNot);
    };
    return std::unique_ptr<LinkSession>(new LinkSession(side, std::move(load), portOffsetFromEnvironment()));
}

void LinkSession::ensureKeys() const
{
    std::call_once(m_keysLoaded, [this] {
        m_keys = m_loadKeys(m_whyNot);
        m_loadKeys = nullptr;
        if (!m_keys)
            return;
        try {
            m_authenticator =
                std::make_unique<ZapAuthenticator>(madeContext(), LinkKeys::decodeKey(peerKeys().publicKey));
        } catch (const zmq::error_t& error) {
            // Keys first needed after shutdown(): no socket of the context can
            // be made any more, so none needs the handler.
            if (error.num() != ETERM)
                throw;
        }
    });
}

zmq::context_t& LinkSession::madeContext() const
{
    std::call_once(m_contextMade, [this] {
        m_context.emplace();
        // The results of the two options are ignored: the defaults work as well.
        zmq_ctx_set(m_context->handle(), ZMQ_IO_THREADS, kIoThreads);
        zmq_ctx_set(m_context->handle(), ZMQ_MAX_SOCKETS, kMaximumSockets);
    });
    return *m_context;
}

bool LinkSession::canLink() const
{
    ensureKeys();
    return m_keys.has_value();
}

const std::string& LinkSession::whyNotLinked() const
{
    ensureKeys();
    return m_whyNot;
}

std::string LinkSession::endpoint(int port) const
{
    return loopbackEndpoint(port, m_portOffset);
}

int LinkSession::timeout(int milliseconds) const
{
    return std::max(1, static_cast<int>(static_cast<long long>(milliseconds) * m_timePercent / kFullTime));
}

void LinkSession::setTimePercent(int percent)
{
    m_timePercent = std::max(1, percent);
}

const CurveKeyPair& LinkSession::ownKeys() const
{
    return m_side == LinkSide::Editor ? m_keys->editor : m_keys->plugin;
}

const CurveKeyPair& LinkSession::peerKeys() const
{
    return m_side == LinkSide::Editor ? m_keys->plugin : m_keys->editor;
}

zmq::socket_t LinkSession::makeServerSocket(zmq::socket_type type)
{
    if (!canLink())
        throw std::runtime_error("the link is refused: " + m_whyNot);
    zmq::socket_t socket(madeContext(), type);
    socket.set(zmq::sockopt::zap_domain, ZapAuthenticator::domain());
    socket.set(zmq::sockopt::curve_server, 1);
    socket.set(zmq::sockopt::curve_secretkey, ownKeys().secretKey);
    socket.set(zmq::sockopt::handshake_ivl, kHandshakeMilliseconds);
    return socket;
}

const std::vector<int>& LinkSession::listeningPorts(LinkSide side)
{
    static const std::vector<int> editor = {kCommandServerPort};
    static const std::vector<int> plugin = {kStartRequestPort, kInformationPort, kCancelPort, kStatusPort};
    return side == LinkSide::Editor ? editor : plugin;
}

zmq::socket_t LinkSession::makeListeningSocket(zmq::socket_type type, int port)
{
    const std::vector<int>& ports = listeningPorts(m_side);
    if (std::find(ports.begin(), ports.end(), port) == ports.end())
        throw std::logic_error("port " + std::to_string(port) + " is not one this side listens on");
    zmq::socket_t socket = makeServerSocket(type);
    ConnectionWarden* warden = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_wardenMutex);
        // The limit as the program found it once it raised its own.
        if (!m_warden)
            m_warden = std::make_unique<ConnectionWarden>(
                madeContext(),
                ConnectionWarden::Limits::forDescriptors(descriptorLimit(), static_cast<int>(ports.size())),
                [this](const std::string& line) { reportWardenLine(line); });
        warden = m_warden.get();
    }
    // What waits in the listen queue counts against the port's accept bound.
    socket.set(zmq::sockopt::backlog, warden->limits().backlog);
    warden->watch(socket, port + m_portOffset);
    linkwaits::bind(socket, endpoint(port));
    return socket;
}

LinkSession::HeldRequest::HeldRequest(LinkSession& session, int port, zmq::message_t& request)
{
    {
        std::lock_guard<std::mutex> lock(session.m_wardenMutex);
        m_warden = session.m_warden.get();
    }
    m_port = port + session.m_portOffset;
    m_descriptor = request.get(ZMQ_SRCFD);
    if (m_warden && m_descriptor >= 0)
        m_warden->holdRequest(m_port, m_descriptor);
}

LinkSession::HeldRequest::~HeldRequest()
{
    if (m_warden && m_descriptor >= 0)
        m_warden->releaseRequest(m_port, m_descriptor);
}

const ConnectionWarden* LinkSession::connectionWarden() const
{
    std::lock_guard<std::mutex> lock(m_wardenMutex);
    return m_warden.get();
}

void LinkSession::reportWardenLine(const std::string& line) const
{
    std::function<void(const std::string&)> reporter;
    {
        std::lock_guard<std::mutex> lock(m_wardenMutex);
        reporter = m_wardenReporter;
    }
    if (reporter)
        reporter(line);
    else
        std::cerr << line << std::endl;
}

void LinkSession::setWardenReporter(std::function<void(const std::string& line)> reporter)
{
    std::lock_guard<std::mutex> lock(m_wardenMutex);
    m_wardenReporter = std::move(reporter);
}

int LinkSession::handshakeTimeout()
{
    return kHandshakeMilliseconds;
}

zmq::socket_t LinkSession::makeClientSocket(zmq::socket_type type)
{
    if (!canLink())
        throw std::runtime_error("the link is refused: " + m_whyNot);
    zmq::socket_t socket(madeContext(), type);
    socket.set(zmq::sockopt::connect_timeout, kConnectMilliseconds);
    socket.set(zmq::sockopt::curve_serverkey, peerKeys().publicKey);
    socket.set(zmq::sockopt::curve_publickey, ownKeys().publicKey);
    socket.set(zmq::sockopt::curve_secretkey, ownKeys().secretKey);
    // A client that holds its connection between exchanges (the status
    // subscriber, the plug-in's requests) speaks now and then, so that the
    // server's warden never finds it the silent longest of a crowd of keyed
    // connections. The server's answer is awaited long: a busy server is no
    // reason to connect again.
    socket.set(zmq::sockopt::heartbeat_ivl, kHeartbeatMilliseconds);
    socket.set(zmq::sockopt::heartbeat_timeout, kHeartbeatAnswerMilliseconds);
    return socket;
}

void LinkSession::shutdown()
{
    m_shutDown = true;
    // A context not used yet is made to be shut down: whatever uses it later
    // fails as every other use after the shutdown does.
    zmq_ctx_shutdown(madeContext().handle());
}
