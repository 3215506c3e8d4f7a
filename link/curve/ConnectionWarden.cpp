#include "link/curve/ConnectionWarden.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <linux/filter.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <cstdlib>
#include <fstream>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <utility>

#include "link/curve/LinkWaits.h"
#include "link/curve/LoopRounds.h"

namespace {

// How often the warden looks again at a crowded port, or at one with a
// completed handshake still to place, without new events.
constexpr int kBusyTickMilliseconds = 20;
// How long it waits for events otherwise (a socket watched meanwhile is
// looked at after at most this long; its events wait in its monitor).
constexpr int kQuietTickMilliseconds = 100;
// A reply sent is the library's to write out: the connection it goes on is
// kept this long after.
constexpr auto kReplyLeaves = std::chrono::seconds(1);
// A spell of crowding ends once the port has been at half its bound for
// this long without a drop, so that a flood that pauses is not told twice.
constexpr auto kCalmAfter = std::chrono::seconds(2);
constexpr int kMonitoredEvents = ZMQ_EVENT_LISTENING | ZMQ_EVENT_CLOSED | ZMQ_EVENT_ACCEPTED |
                                 ZMQ_EVENT_DISCONNECTED | ZMQ_EVENT_HANDSHAKE_SUCCEEDED | ZMQ_EVENT_MONITOR_STOPPED;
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
// Accepts the warden may not have heard of yet when it decides whether a
// port accepts more (its thread runs as soon as an accept's event wakes it).
constexpr int kAcceptsInFlight = 2;
// A port that stopped accepting accepts again once it holds this many fewer
// than it stopped at.
constexpr int kReopenMargin = 2;
// How many looks the warden takes for the link's I/O thread, which its
// context starts with its first socket.
constexpr int kIoThreadLooks = 50;
// The I/O thread's priority (nice value): low enough that the warden, woken
// by an accept's event, takes the processor from it (the warden's own work
// is a moment's), and no lower: the I/O thread does all of the link's
// handshakes and messages, and on a machine whose processors are all busy
// a thread at the lowest priority gets about a hundredth of one, too little
// for a crowd's handshakes beside the user's own exchanges. Not the idle
// class, for the same reason.
constexpr int kIoThreadNice = 5;

// Whether the descriptor is the port's listening socket.
bool isListenerOnPort(int descriptor, int port)
{
    int listening = 0;
    socklen_t length = sizeof listening;
    if (getsockopt(descriptor, SOL_SOCKET, SO_ACCEPTCONN, &listening, &length) != 0 || !listening)
        return false;
    sockaddr_in local{};
    length = sizeof local;
    return getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &length) == 0 &&
           local.sin_family == AF_INET && ntohs(local.sin_port) == port;
}

// Has the system refuse, or take again, new connections to a listening
// socket. A socket filter that keeps no packet drops every connection's
// first step before it reaches the listen queue; the peer's system tries
// again later, as after any lost packet. The connections the socket has
// accepted are not touched.
bool refuseNewConnections(int listener, bool refuse)
{
    if (refuse) {
        sock_filter keepNothing[] = {BPF_STMT(BPF_RET | BPF_K, 0)};
        const sock_fprog program{1, keepNothing};
        return setsockopt(listener, SOL_SOCKET, SO_ATTACH_FILTER, &program, sizeof program) == 0;
    }
    int unused = 0;
    return setsockopt(listener, SOL_SOCKET, SO_DETACH_FILTER, &unused, sizeof unused) == 0 || errno == ENOENT;
}

// Puts every ZeroMQ I/O thread of the process below the program's other
// threads, which any thread may do to a thread of its own user. True once
// one was found.
bool lowerIoThreads()
{
    DIR* const tasks = opendir("/proc/self/task");
    if (!tasks)
        return false;
    bool found = false;
    while (const dirent* entry = readdir(tasks)) {
        const pid_t thread = static_cast<pid_t>(std::atoi(entry->d_name));
        if (thread <= 0)
            continue;
        std::ifstream comm(std::string("/proc/self/task/") + entry->d_name + "/comm");
        std::string name;
        if (!std::getline(comm, name) || name.rfind("ZMQbg/IO/", 0) != 0)
            continue;
        found = true;
        (void)setpriority(PRIO_PROCESS, static_cast<id_t>(thread), kIoThreadNice);
    }
    closedir(tasks);
    return found;
}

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

// What the system counts of a connection: the bytes the server has sent on
// it and those it has received from its peer (0 when unknown); how long the
// peer has said nothing (in the system's clock ticks), and whether it spoke
// after the server last did: a request on its way to the server, which the
// server has not taken yet, or the last step of a handshake, or a heartbeat
// not answered yet. The last two order keyed connections to drop, never
// keep one past the bound: whether a request is in progress is the server's
// own knowledge (holdRequest), since a silent peer can look so for good.
struct TcpCounts
{
    std::uint64_t sent = 0;
    std::uint64_t received = 0;
    std::uint32_t silentFor = 0;
    bool spokeLast = false;
};

TcpCounts tcpCounts(int descriptor)
{
    tcp_info info{};
    socklen_t length = sizeof info;
    TcpCounts counts;
    if (getsockopt(descriptor, IPPROTO_TCP, TCP_INFO, &info, &length) != 0)
        return counts;
    if (length >= offsetof(tcp_info, tcpi_bytes_sent) + sizeof info.tcpi_bytes_sent)
        counts.sent = info.tcpi_bytes_sent;
    // Older kernels count only what the peer acknowledged, which on the
    // loopback follows at once.
    else if (length >= offsetof(tcp_info, tcpi_bytes_acked) + sizeof info.tcpi_bytes_acked)
        counts.sent = info.tcpi_bytes_acked;
    if (length >= offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received)
        counts.received = info.tcpi_bytes_received;
    counts.silentFor = info.tcpi_last_data_recv;
    counts.spokeLast = info.tcpi_last_data_recv < info.tcpi_last_data_sent;
    return counts;
}

std::uint64_t bytesSentTo(int descriptor)
{
    return tcpCounts(descriptor).sent;
}

} // namespace

ConnectionWarden::Limits ConnectionWarden::Limits::forDescriptors(long descriptors, int listeningSockets)
{
    if (descriptors <= 0)
        descriptors = kUsualDescriptorLimit;
    // Half of the limit for all the ports together; of a port's share, half
    // for the connections it keeps (a few keyed peers, the rest of them not),
    // the other half for its listen queue and the connections on their way
    // in or out (accepted before the warden hears of them, dropped and not
    // yet closed by the library).
    const long share = std::clamp<long>(descriptors / 2 / std::max(1, listeningSockets), 1, 1 << 20);
    Limits limits;
    limits.keyedBound = static_cast<int>(std::clamp<long>(share / 8, 2, 8));
    limits.backlog = static_cast<int>(std::clamp<long>(share / 4, 2, 64));
    limits.bound =
        static_cast<int>(std::max<long>(share / 2 - limits.keyedBound - limits.backlog / 2, kLeastBound));
    limits.acceptBound = static_cast<int>(std::max<long>(
        share, limits.bound + limits.keyedBound + limits.backlog + 1 + kAcceptsInFlight + kReopenMargin));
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
    auto watched = std::make_unique<Watched>();
    watched->port = port;
    // Connected before the socket is bound, so that no connection comes
    // before the warden hears of it.
    watched->monitor = linkwaits::startMonitor(socket, m_context, endpoint, kMonitoredEvents);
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

int ConnectionWarden::mostConnections(int port) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_counts.find(port);
    return found == m_counts.end() ? 0 : found->second.most;
}

void ConnectionWarden::holdRequest(int port, int descriptor)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_heldRequests[port] = HeldRequest{descriptor, false, {}};
}

void ConnectionWarden::releaseRequest(int port, int descriptor)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_heldRequests.find(port);
    if (found != m_heldRequests.end() && found->second.descriptor == descriptor) {
        found->second.released = true;
        found->second.releasedAt = Clock::now();
    }
}

int ConnectionWarden::heldDescriptor(int port, Clock::time_point now) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_heldRequests.find(port);
    if (found == m_heldRequests.end() || (found->second.released && now - found->second.releasedAt >= kReplyLeaves))
        return -1;
    return found->second.descriptor;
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
    int ioThreadLooks = kIoThreadLooks;
    linkwaits::LoopRounds rounds([this](const zmq::error_t& error) {
        if (m_reporter)
            m_reporter(linkwaits::zmqErrorLine(error));
    });
    const auto stopRequested = [this] {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_stop;
    };
    rounds.loop(
        [&] {
            if (ioThreadLooks > 0)
                ioThreadLooks = lowerIoThreads() ? 0 : ioThreadLooks - 1;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                if (watched.empty())
                    m_changed.wait(lock, [this] { return m_stop || !m_pending.empty(); });
                if (m_stop)
                    return false;
                for (auto& added : m_pending)
                    watched.push_back(std::move(added));
                m_pending.clear();
            }
            std::vector<zmq::pollitem_t> items;
            items.reserve(watched.size());
            for (const auto& one : watched)
                items.push_back(zmq::pollitem_t{one->monitor.handle(), 0, ZMQ_POLLIN, 0});
            const bool busy = std::any_of(watched.begin(), watched.end(), [this](const auto& one) {
                return one->unplacedHandshakes > 0 || one->closed ||
                       static_cast<int>(one->connections.size()) > m_limits.bound;
            });
            linkwaits::poll(items.data(), items.size(),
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
                // The events are read as they come (an accept reaches the
                // gate at once); what the port holds is looked over at most
                // once a busy tick: a crowd that reconnects as fast as it is
                // dropped wakes the warden thousands of times a second, and
                // each look asks the system about every connection.
                int dropped = 0;
                const Clock::time_point now = Clock::now();
                const bool look = now - one.lastLook >= std::chrono::milliseconds(kBusyTickMilliseconds);
                if (look) {
                    one.lastLook = now;
                    placeHandshakes(one);
                    dropped = enforce(one) + enforceKeyed(one);
                }
                gate(one, look);
                publish(one, dropped);
            }
            watched.erase(std::remove_if(watched.begin(), watched.end(),
                                         [](const auto& one) { return !one->monitor.handle(); }),
                          watched.end());
            return true;
        },
        stopRequested);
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
        if (!linkwaits::receive(watched.monitor, event, zmq::recv_flags::dontwait))
            return true;
        // The second frame (the endpoint) comes with the first.
        while (event.more()) {
            zmq::message_t more;
            if (!linkwaits::receive(watched.monitor, more, zmq::recv_flags::dontwait) || !more.more())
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
        case ZMQ_EVENT_LISTENING:
            watched.listener = descriptor;
            watched.closed = false;
            break;
        case ZMQ_EVENT_CLOSED:
            if (descriptor == watched.listener)
                watched.listener = -1;
            break;
        case ZMQ_EVENT_ACCEPTED: {
            watched.connections[descriptor] = Connection{++watched.acceptedSoFar};
            watched.most = std::max(watched.most, static_cast<int>(watched.connections.size()));
            // A connection the system made while the listening socket
            // refused new ones would have taken its filter with it.
            int unused = 0;
            (void)setsockopt(descriptor, SOL_SOCKET, SO_DETACH_FILTER, &unused, sizeof unused);
            // Heard of before the next accept where it can be: a port that is
            // full accepts no more.
            gate(watched, false);
            break;
        }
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
    if (watched.unplacedHandshakes == 0)
        return;
    // Each goes to the connection that has come furthest: the server has
    // sent it the most, beyond the greeting. What the server sent each is
    // read once a round, however many handshakes there are to place: a
    // crowd that reconnects as fast as it is dropped brings hundreds a
    // round. Where the server's last handshake step has not reached the
    // system yet, the next look finds it.
    std::vector<std::pair<std::uint64_t, int>> furthest;
    for (const auto& [descriptor, connection] : watched.connections) {
        if (connection.keyed || connection.dropping)
            continue;
        const std::uint64_t sent = bytesSentTo(descriptor);
        if (sent > kGreetingBytes)
            furthest.emplace_back(sent, descriptor);
    }
    const std::size_t placed = std::min(furthest.size(), static_cast<std::size_t>(watched.unplacedHandshakes));
    std::partial_sort(furthest.begin(), furthest.begin() + static_cast<std::ptrdiff_t>(placed), furthest.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < placed; ++i) {
        Connection& connection = watched.connections.at(furthest[i].second);
        connection.keyed = true;
        connection.receivedWhenKeyed = tcpCounts(furthest[i].second).received;
    }
    watched.unplacedHandshakes -= static_cast<int>(placed);
}

int ConnectionWarden::enforce(Watched& watched)
{
    const Clock::time_point now = Clock::now();
    // Connections being dropped still hold their descriptors until the
    // library closes them, but need no second drop; keyed ones are never
    // dropped.
    struct Candidate
    {
        bool answered;
        bool spoke;
        std::uint64_t accepted;
        int descriptor;
        bool operator<(const Candidate& other) const
        {
            return std::tie(answered, spoke, accepted, descriptor) <
                   std::tie(other.answered, other.spoke, other.accepted, other.descriptor);
        }
    };
    std::vector<Candidate> standing;
    for (const auto& [descriptor, connection] : watched.connections)
        if (!connection.dropping && !connection.keyed)
            standing.push_back(Candidate{false, false, connection.accepted, descriptor});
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
        // The oldest first; those whose peer has said anything (a peer's
        // library sends its greeting as soon as it is connected, before the
        // server's I/O thread has looked at the connection) after those that
        // said nothing; those the server answered beyond its greeting (in the
        // handshake of a peer that knows the server's key) last.
        for (Candidate& candidate : standing) {
            const TcpCounts counts = tcpCounts(candidate.descriptor);
            candidate.answered = counts.sent > kGreetingBytes;
            candidate.spoke = counts.received > 0;
        }
        std::sort(standing.begin(), standing.end());
        // A connection whose request is being answered completed its
        // handshake, whatever the warden has placed so far.
        const int held = heldDescriptor(watched.port, now);
        for (const Candidate& candidate : standing) {
            if (count <= m_limits.bound)
                break;
            if (candidate.descriptor == held || !isConnectionOnPort(candidate.descriptor, watched.port))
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
    return droppedNow;
}

int ConnectionWarden::enforceKeyed(Watched& watched)
{
    const Clock::time_point now = Clock::now();
    struct Candidate
    {
        std::uint64_t accepted;
        int descriptor;
        std::uint64_t receivedWhenKeyed;
        std::uint32_t silentFor = 0;
        bool spoke = false;
        bool kept = false;
    };
    std::vector<Candidate> keyed;
    for (const auto& [descriptor, connection] : watched.connections)
        if (connection.keyed && !connection.dropping)
            keyed.push_back(Candidate{connection.accepted, descriptor, connection.receivedWhenKeyed});
    int count = static_cast<int>(keyed.size());
    int droppedNow = 0;
    if (count > m_limits.keyedBound) {
        if (!watched.keyedCrowded) {
            watched.keyedCrowded = true;
            watched.keyedDroppedInSpell = 0;
            if (m_reporter)
                m_reporter("Port " + std::to_string(watched.port) + " holds more than " +
                           std::to_string(m_limits.keyedBound) +
                           " connections that completed their handshake: those silent longest are dropped "
                           "(a program on this machine that can read the link's key file may be crowding the link).");
        }
        const int held = heldDescriptor(watched.port, now);
        for (Candidate& candidate : keyed) {
            const TcpCounts counts = tcpCounts(candidate.descriptor);
            candidate.silentFor = counts.silentFor;
            candidate.kept = candidate.descriptor == held;
            candidate.spoke = counts.spokeLast || counts.received > candidate.receivedWhenKeyed;
        }
        // The newest is never dropped: the user's own programs connect afresh
        // for each exchange and must get in however many stand before them.
        const auto newest = std::max_element(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
            return a.accepted < b.accepted;
        });
        newest->kept = true;
        // Those that said nothing since their handshake first, then those
        // that spoke; silent longest first within each, the older first
        // where two were heard alike. One whose request is still being
        // answered is never dropped.
        std::sort(keyed.begin(), keyed.end(), [](const Candidate& a, const Candidate& b) {
            return std::tie(a.spoke, b.silentFor, a.accepted) < std::tie(b.spoke, a.silentFor, b.accepted);
        });
        for (const Candidate& candidate : keyed) {
            if (count <= m_limits.keyedBound)
                break;
            if (candidate.kept || !isConnectionOnPort(candidate.descriptor, watched.port))
                continue;
            drop(candidate.descriptor, watched.connections.at(candidate.descriptor));
            --count;
            ++droppedNow;
        }
    } else if (watched.keyedCrowded && count <= m_limits.keyedBound / 2 && now - watched.lastKeyedDrop >= kCalmAfter) {
        watched.keyedCrowded = false;
        if (m_reporter)
            m_reporter("Port " + std::to_string(watched.port) + " no longer holds more than " +
                       std::to_string(m_limits.keyedBound) + " connections that completed their handshake: " +
                       std::to_string(watched.keyedDroppedInSpell) + " of them were dropped.");
    }
    if (droppedNow > 0) {
        watched.keyedDroppedInSpell += droppedNow;
        watched.lastKeyedDrop = now;
    }
    return droppedNow;
}

void ConnectionWarden::gate(Watched& watched, bool look)
{
    if (m_limits.acceptBound <= 0 || watched.listener < 0)
        return;
    if (watched.closed && look) {
        // Connections the library closed while their events were lost to a
        // full monitor queue are no longer counted.
        for (auto it = watched.connections.begin(); it != watched.connections.end();)
            it = (it->first != watched.listener && isConnectionOnPort(it->first, watched.port))
                     ? std::next(it)
                     : watched.connections.erase(it);
    }
    // What the port may still accept: its listen queue and the accepts the
    // warden may not have heard of come on top of what it holds.
    const int held = static_cast<int>(watched.connections.size()) + m_limits.backlog + 1 + kAcceptsInFlight;
    const bool full = held >= m_limits.acceptBound;
    const bool roomAgain = held + kReopenMargin <= m_limits.acceptBound;
    if (full == watched.closed || (!full && !roomAgain))
        return;
    if (!isListenerOnPort(watched.listener, watched.port)) {
        watched.listener = -1;
        watched.closed = false;
        return;
    }
    if (refuseNewConnections(watched.listener, full))
        watched.closed = full;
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
                                                  [](const auto& entry) {
                                                      return entry.second.keyed && !entry.second.dropping;
                                                  }));
    counts.dropped += droppedNow;
    counts.most = std::max(counts.most, watched.most);
    if (watched.crowded || watched.keyedCrowded) {
        counts.everCrowded = true;
        if (droppedNow > 0 || counts.open > m_limits.bound || counts.keyed > m_limits.keyedBound)
            counts.crowdedAt = Clock::now();
    }
}
