#include "link/curve/ConnectionWarden.h"

#include <arpa/inet.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <tuple>

namespace {

// How often the warden looks again at a crowded port, or at one with a
// completed handshake still to place, without new events.
constexpr int kBusyTickMilliseconds = 20;
// How long it waits for events otherwise (a socket watched meanwhile is
// looked at after at most this long; its events wait in its monitor).
constexpr int kQuietTickMilliseconds = 100;
// A spell of crowding ends once the port has been at half its bound for
// this long without a drop, so that a flood that pauses is not told twice.
constexpr auto kCalmAfter = std::chrono::seconds(2);
constexpr int kMonitoredEvents = ZMQ_EVENT_ACCEPTED | ZMQ_EVENT_DISCONNECTED | ZMQ_EVENT_HANDSHAKE_SUCCEEDED |
                                 ZMQ_EVENT_MONITOR_STOPPED;
// A monitor event's first frame: the event (16 bits) and its value (32 bits:
// the connection's descriptor for the accepted and disconnected events).
constexpr std::size_t kEventFrameSize = 6;
// The server's greeting of the wire protocol, which it sends to any peer
// that sends one: a connection to which the server has sent more has had
// its peer's first handshake step accepted.
constexpr std::uint64_t kGreetingBytes = 64;
// Where the descriptor limit cannot be read: the common soft limit.
constexpr long kUsualDescriptorLimit = 1024;
// However small the limit, a port keeps room for a few handshakes at once.
constexpr int kLeastBound = 4;

// Whether the descriptor is still a connection accepted on the port: the
// monitor may tell of a descriptor the library has closed since.
bool isConnectionOnPort(int descriptor, int port)
{
    sockaddr_in local{};
    socklen_t length = sizeof local;
    if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &length) != 0 ||
        local.sin_family != AF_INET)
        return false;
    return ntohs(local.sin_port) == port;
}

// The bytes the server has sent on the connection; 0 when unknown.
std::uint64_t bytesSentTo(int descriptor)
{
    tcp_info info{};
    socklen_t length = sizeof info;
    if (getsockopt(descriptor, IPPROTO_TCP, TCP_INFO, &info, &length) != 0)
        return 0;
    if (length >= offsetof(tcp_info, tcpi_bytes_sent) + sizeof info.tcpi_bytes_sent)
        return info.tcpi_bytes_sent;
    // Older kernels count only what the peer acknowledged, which on the
    // loopback follows at once.
    if (length >= offsetof(tcp_info, tcpi_bytes_acked) + sizeof info.tcpi_bytes_acked)
        return info.tcpi_bytes_acked;
    return 0;
}

} // namespace

ConnectionWarden::Limits ConnectionWarden::Limits::forDescriptors(long descriptors, int listeningSockets)
{
    if (descriptors <= 0)
        descriptors = kUsualDescriptorLimit;
    // A quarter of the limit for the connections the ports hold; the rest of
    // the half the ports may take is for those on their way in or out
    // (accepted before the warden hears of them, dropped and not yet closed
    // by the library), which a flood that reconnects at once keeps many of.
    const long perSocket = descriptors / 4 / std::max(1, listeningSockets);
    Limits limits;
    limits.bound = static_cast<int>(std::clamp<long>(perSocket - kKeyedPeersPerPort, kLeastBound, 1 << 20));
    return limits;
}

ConnectionWarden::ConnectionWarden(zmq::context_t& context, Limits limits, Reporter reporter)
    : m_context(context)
    , m_limits(limits)
    , m_reporter(std::move(reporter))
    , m_thread([this] { serve(); })
{}

ConnectionWarden::~ConnectionWarden()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void ConnectionWarden::watch(zmq::socket_t& socket, int port)
{
    std::string endpoint;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        endpoint = "inproc://brindlewick-warden-" + std::to_string(++m_monitorNumber);
    }
    if (zmq_socket_monitor(socket.handle(), endpoint.c_str(), kMonitoredEvents) != 0)
        throw zmq::error_t();
    auto watched = std::make_unique<Watched>();
    watched->port = port;
    watched->monitor = zmq::socket_t(m_context, zmq::socket_type::pair);
    watched->monitor.set(zmq::sockopt::linger, 0);
    // Connected before the socket is bound, so that no connection comes
    // before the warden hears of it.
    watched->monitor.connect(endpoint);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_counts[port] = Counts{};
        m_pending.push_back(std::move(watched));
    }
    m_changed.notify_all();
}

int ConnectionWarden::openConnections(int port) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_counts.find(port);
    return found == m_counts.end() ? 0 : found->second.open;
}

int ConnectionWarden::keyedConnections(int port) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_counts.find(port);
    return found == m_counts.end() ? 0 : found->second.keyed;
}

int ConnectionWarden::droppedConnections(int port) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_counts.find(port);
    return found == m_counts.end() ? 0 : found->second.dropped;
}

bool ConnectionWarden::crowdedWithin(int port, std::chrono::milliseconds time) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_counts.find(port);
    return found != m_counts.end() && found->second.everCrowded &&
           Clock::now() - found->second.crowdedAt <= time;
}

void ConnectionWarden::serve()
{
    // The monitor sockets are this thread's from here on.
    std::vector<std::unique_ptr<Watched>> watched;
    try {
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                if (watched.empty())
                    m_changed.wait(lock, [this] { return m_stop || !m_pending.empty(); });
                if (m_stop)
                    break;
                for (auto& added : m_pending)
                    watched.push_back(std::move(added));
                m_pending.clear();
            }
            std::vector<zmq::pollitem_t> items;
            items.reserve(watched.size());
            for (const auto& one : watched)
                items.push_back(zmq::pollitem_t{one->monitor.handle(), 0, ZMQ_POLLIN, 0});
            const bool busy = std::any_of(watched.begin(), watched.end(), [this](const auto& one) {
                return one->unplacedHandshakes > 0 || static_cast<int>(one->connections.size()) > m_limits.bound;
            });
            zmq::poll(items.data(), items.size(),
                      std::chrono::milliseconds(busy ? kBusyTickMilliseconds : kQuietTickMilliseconds));
            for (std::size_t i = 0; i < watched.size(); ++i) {
                Watched& one = *watched[i];
                if ((items[i].revents & ZMQ_POLLIN) && !readEvents(one)) {
                    // Its socket was closed, and every connection with it.
                    one.monitor.close();
                    one.connections.clear();
                    one.unplacedHandshakes = 0;
                    publish(one, 0);
                    continue;
                }
                placeHandshakes(one);
                enforce(one);
            }
            watched.erase(std::remove_if(watched.begin(), watched.end(),
                                         [](const auto& one) { return !one->monitor.handle(); }),
                          watched.end());
        }
    } catch (const zmq::error_t& error) {
        // The terminated context is the end of the program's link.
        if (error.num() != ETERM && m_reporter)
            m_reporter(std::string("ZeroMQ error: ") + error.what() +
                       " (errno: " + std::to_string(error.num()) + ")");
    }
    for (auto& one : watched)
        one->monitor.close();
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& one : m_pending)
        one->monitor.close();
    m_pending.clear();
}

bool ConnectionWarden::readEvents(Watched& watched)
{
    for (;;) {
        zmq::message_t event;
        if (!watched.monitor.recv(event, zmq::recv_flags::dontwait))
            return true;
        // The second frame (the endpoint) comes with the first.
        while (event.more()) {
            zmq::message_t more;
            if (!watched.monitor.recv(more, zmq::recv_flags::dontwait) || !more.more())
                break;
        }
        if (event.size() < kEventFrameSize)
            continue;
        std::uint16_t kind = 0;
        std::uint32_t value = 0;
        std::memcpy(&kind, event.data(), sizeof kind);
        std::memcpy(&value, static_cast<const char*>(event.data()) + sizeof kind, sizeof value);
        const int descriptor = static_cast<int>(value);
        switch (kind) {
        case ZMQ_EVENT_ACCEPTED:
            watched.connections[descriptor] = Connection{++watched.acceptedSoFar};
            break;
        case ZMQ_EVENT_DISCONNECTED:
            watched.connections.erase(descriptor);
            break;
        case ZMQ_EVENT_HANDSHAKE_SUCCEEDED:
            ++watched.unplacedHandshakes;
            break;
        case ZMQ_EVENT_MONITOR_STOPPED:
            return false;
        default:
            break;
        }
    }
}

void ConnectionWarden::placeHandshakes(Watched& watched)
{
    // A handshake that completed on a connection gone since has nothing to
    // be given to; there are never more to place than connections without.
    int open = 0;
    for (const auto& [descriptor, connection] : watched.connections)
        open += connection.keyed ? 0 : 1;
    watched.unplacedHandshakes = std::min(watched.unplacedHandshakes, open);
    while (watched.unplacedHandshakes > 0) {
        // The connection that has come furthest: the server has sent it the
        // most, beyond the greeting. Where the server's last handshake step
        // has not reached the system yet, the next look finds it.
        Connection* furthest = nullptr;
        std::uint64_t most = kGreetingBytes;
        for (auto& [descriptor, connection] : watched.connections) {
            if (connection.keyed || connection.dropping)
                continue;
            const std::uint64_t sent = bytesSentTo(descriptor);
            if (sent > most) {
                most = sent;
                furthest = &connection;
            }
        }
        if (!furthest)
            return;
        furthest->keyed = true;
        --watched.unplacedHandshakes;
    }
}

void ConnectionWarden::enforce(Watched& watched)
{
    const Clock::time_point now = Clock::now();
    // Connections being dropped still hold their descriptors until the
    // library closes them, but need no second drop; keyed ones are never
    // dropped.
    struct Candidate
    {
        bool answered;
        std::uint64_t accepted;
        int descriptor;
        bool operator<(const Candidate& other) const
        {
            return std::tie(answered, accepted, descriptor) <
                   std::tie(other.answered, other.accepted, other.descriptor);
        }
    };
    std::vector<Candidate> standing;
    for (const auto& [descriptor, connection] : watched.connections)
        if (!connection.dropping && !connection.keyed)
            standing.push_back(Candidate{false, connection.accepted, descriptor});
    int count = static_cast<int>(standing.size());
    int droppedNow = 0;
    if (count > m_limits.bound) {
        if (!watched.crowded) {
            watched.crowded = true;
            watched.droppedInSpell = 0;
            if (m_reporter)
                m_reporter("Port " + std::to_string(watched.port) + " holds more than " +
                           std::to_string(m_limits.bound) +
                           " connections that have not completed their handshake: the oldest of them are dropped "
                           "(another program on this machine may be flooding the link).");
        }
        // The oldest first; those the server answered beyond its greeting
        // (in the handshake of a peer that knows the server's key) last.
        for (Candidate& candidate : standing)
            candidate.answered = bytesSentTo(candidate.descriptor) > kGreetingBytes;
        std::sort(standing.begin(), standing.end());
        for (const Candidate& candidate : standing) {
            if (count <= m_limits.bound)
                break;
            if (!isConnectionOnPort(candidate.descriptor, watched.port))
                continue;
            drop(candidate.descriptor, watched.connections.at(candidate.descriptor));
            --count;
            ++droppedNow;
        }
    } else if (watched.crowded && count <= m_limits.bound / 2 && now - watched.lastDrop >= kCalmAfter) {
        watched.crowded = false;
        if (m_reporter)
            m_reporter("Port " + std::to_string(watched.port) + " is no longer crowded: " +
                       std::to_string(watched.droppedInSpell) + " connections were dropped.");
    }
    if (droppedNow > 0) {
        watched.droppedInSpell += droppedNow;
        watched.lastDrop = now;
    }
    publish(watched, droppedNow);
}

void ConnectionWarden::drop(int descriptor, Connection& connection)
{
    // The library sees the end of the stream and closes the connection as it
    // closes any its peer left; the descriptor stays the library's.
    ::shutdown(descriptor, SHUT_RDWR);
    connection.dropping = true;
}

void ConnectionWarden::publish(const Watched& watched, int droppedNow)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Counts& counts = m_counts[watched.port];
    counts.open = static_cast<int>(watched.connections.size());
    counts.keyed = static_cast<int>(std::count_if(watched.connections.begin(), watched.connections.end(),
                                                  [](const auto& entry) { return entry.second.keyed; }));
    counts.dropped += droppedNow;
    if (watched.crowded) {
        counts.everCrowded = true;
        if (droppedNow > 0 || counts.open > m_limits.bound)
            counts.crowdedAt = Clock::now();
    }
}
