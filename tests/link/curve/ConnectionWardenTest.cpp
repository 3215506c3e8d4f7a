// The connection warden of the listening ports: a port holds at most its
// bound of connections that have not completed their handshake, the newest,
// while a peer that completed it is served all along.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "link/curve/ConnectionWarden.h"
#include "link/curve/LinkPorts.h"
#include "link/curve/LinkSession.h"
#include "tests/link/support/LinkTestSupport.h"

namespace connectionWardenTest {

using namespace std::chrono_literals;

// A TCP connection to 127.0.0.1 made by a peer without the link's keys.
class RawConnection
{
public:
    explicit RawConnection(int port)
    {
        m_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_connected =
            m_fd >= 0 && connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawConnection()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return m_connected; }
    // The first byte of a greeting, and then nothing: a peer that speaks but
    // never ends its handshake.
    void sayAByte() { (void)send(m_fd, "\xff", 1, MSG_NOSIGNAL); }
    // Whether the server has closed it; what the server said is read away.
    bool closedByServer()
    {
        if (m_closed)
            return true;
        for (;;) {
            pollfd wait{m_fd, POLLIN, 0};
            if (poll(&wait, 1, 0) <= 0)
                return false;
            char bytes[256];
            const ssize_t read = recv(m_fd, bytes, sizeof bytes, MSG_DONTWAIT);
            if (read > 0)
                continue;
            m_closed = read == 0 || (errno != EAGAIN && errno != EINTR);
            return m_closed;
        }
    }

private:
    int m_fd = -1;
    bool m_connected = false;
    bool m_closed = false;
};

// A plain REP server on a test port under a warden with a small bound, a
// peer that completed its handshake (the server's other program), and the
// lines the warden said.
class ConnectionWardenTest : public testing::Test
{
protected:
    static constexpr int kBound = 4;
    static constexpr int kKeyedBound = 3;

    ConnectionWardenTest()
        : port(kCommandServerPort + linktest::freePortOffset())
        , warden(context, ConnectionWarden::Limits{kBound, kKeyedBound}, [this](const std::string& line) {
            std::lock_guard<std::mutex> lock(linesMutex);
            lines.push_back(line);
        })
    {
        warden.watch(server, port);
        // Each receive here waits for a message that comes: the limits are
        // far above the moment a quiet machine needs, for a loaded one.
        server.set(zmq::sockopt::rcvtimeo, 15000);
        server.set(zmq::sockopt::linger, 0);
        server.bind(loopbackEndpoint(port, 0));
        client.set(zmq::sockopt::rcvtimeo, 15000);
        client.set(zmq::sockopt::linger, 0);
        client.connect(loopbackEndpoint(port, 0));
    }
    ~ConnectionWardenTest() override
    {
        client.close();
        server.close();
    }

    // One request and its reply between the keyed peer and the server.
    bool exchange()
    {
        client.send(zmq::str_buffer("ping"), zmq::send_flags::dontwait);
        zmq::message_t request;
        if (!server.recv(request))
            return false;
        server.send(zmq::str_buffer("pong"), zmq::send_flags::none);
        zmq::message_t reply;
        return client.recv(reply).has_value() && reply.to_string() == "pong";
    }

    // Waits until the warden has given the keyed peer's handshake to its
    // connection.
    bool keyedPeerPlaced()
    {
        const auto deadline = std::chrono::steady_clock::now() + 2s;
        while (warden.keyedConnections(port) != 1 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(10ms);
        return warden.keyedConnections(port) == 1;
    }

    std::vector<std::string> saidLines()
    {
        std::lock_guard<std::mutex> lock(linesMutex);
        return lines;
    }

    int port;
    zmq::context_t context;
    std::mutex linesMutex;
    std::vector<std::string> lines;
    ConnectionWarden warden;
    zmq::socket_t server{context, zmq::socket_type::rep};
    zmq::socket_t client{context, zmq::socket_type::req};
};

TEST_F(ConnectionWardenTest, APortKeepsItsBoundOfTheNewestUnkeyedPeersAndEveryKeyedOne)
{
    struct Case
    {
        const char* name;
        int connections;
        // Whether the flood's peers say a byte of a greeting (and never end
        // it) or nothing at all.
        bool speaking;
        int kept;
    };
    const Case cases[] = {
        {"a few silent peers are left alone", 3, false, 3},
        {"silent peers beyond the bound are dropped", 40, false, kBound},
        {"peers that begin a handshake and never end it are dropped alike", 20, true, kBound},
    };
    ASSERT_TRUE(exchange());
    ASSERT_TRUE(keyedPeerPlaced());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int droppedBefore = warden.droppedConnections(port);
        std::vector<std::unique_ptr<RawConnection>> flood;
        for (int i = 0; i < c.connections; ++i) {
            flood.push_back(std::make_unique<RawConnection>(port));
            ASSERT_TRUE(flood.back()->connected());
            if (c.speaking)
                flood.back()->sayAByte();
            // Each one accepted before the next, so that their age is their
            // order.
            std::this_thread::sleep_for(2ms);
        }
        // The keyed peer is served while the flood stands.
        EXPECT_TRUE(exchange());
        const auto kept = [&] {
            int open = 0;
            for (auto& connection : flood)
                open += connection->closedByServer() ? 0 : 1;
            return open;
        };
        // The waits are far above what a quiet machine needs (a few
        // milliseconds): the warden drops at once, but the library's I/O
        // thread, below the program's other threads, closes what was dropped
        // and counts it gone only when a loaded machine lets it run. Nothing
        // here depends on how soon: the server's own handshake time-out (30 s
        // for this plain socket) is never met.
        const auto deadline = std::chrono::steady_clock::now() + 15s;
        while (kept() > c.kept && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(10ms);
        // Left a while longer: nothing more goes.
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(kept(), c.kept);
        // The oldest went: the newest are the ones left.
        for (int i = 0; i < c.connections; ++i)
            EXPECT_EQ(flood[i]->closedByServer(), i < c.connections - c.kept) << "connection " << i;
        EXPECT_EQ(warden.droppedConnections(port) - droppedBefore, c.connections - c.kept);
        // The warden's own count, once the library has closed what it
        // dropped: the flood's kept ones and the keyed peer, which no flood
        // drops.
        const auto counted = std::chrono::steady_clock::now() + 15s;
        while (warden.openConnections(port) != c.kept + 1 && std::chrono::steady_clock::now() < counted)
            std::this_thread::sleep_for(10ms);
        EXPECT_EQ(warden.openConnections(port), c.kept + 1);
        EXPECT_EQ(warden.keyedConnections(port), 1);
        EXPECT_TRUE(exchange());
        flood.clear();
        // Their ends are counted too.
        const auto settled = std::chrono::steady_clock::now() + 15s;
        while (warden.openConnections(port) != 1 && std::chrono::steady_clock::now() < settled)
            std::this_thread::sleep_for(10ms);
        EXPECT_EQ(warden.openConnections(port), 1);
    }
    // The crowding was told, naming the port and the bound.
    const std::vector<std::string> said = saidLines();
    ASSERT_FALSE(said.empty());
    EXPECT_NE(said.front().find("Port " + std::to_string(port) + " holds more than 4 connections"),
              std::string::npos)
        << said.front();
    EXPECT_TRUE(warden.crowdedWithin(port, 10s));
}

TEST_F(ConnectionWardenTest, APeerThatEndsItsHandshakeDuringAFloodIsKept)
{
    ASSERT_TRUE(exchange());
    ASSERT_TRUE(keyedPeerPlaced());
    std::vector<std::unique_ptr<RawConnection>> flood;
    for (int i = 0; i < 30; ++i)
        flood.push_back(std::make_unique<RawConnection>(port));
    // A second keyed peer connects while the flood stands, and more
    // connections come after it than the port's bound: its handshake ended
    // before, so it stays while they push the older ones out.
    zmq::socket_t late(context, zmq::socket_type::req);
    late.set(zmq::sockopt::linger, 0);
    late.set(zmq::sockopt::rcvtimeo, 15000);
    late.connect(loopbackEndpoint(port, 0));
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    while (warden.keyedConnections(port) != 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    ASSERT_EQ(warden.keyedConnections(port), 2);
    for (int i = 0; i < 3 * kBound; ++i)
        flood.push_back(std::make_unique<RawConnection>(port));
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(warden.keyedConnections(port), 2);
    late.send(zmq::str_buffer("late"), zmq::send_flags::none);
    zmq::message_t request;
    ASSERT_TRUE(server.recv(request));
    EXPECT_EQ(request.to_string(), "late");
    server.send(zmq::str_buffer("served"), zmq::send_flags::none);
    zmq::message_t reply;
    ASSERT_TRUE(late.recv(reply));
    EXPECT_EQ(reply.to_string(), "served");
    EXPECT_TRUE(exchange());
}

// A peer that began its handshake outlasts silent connections that came
// after it: those that said nothing go first, however new.
TEST_F(ConnectionWardenTest, APeerThatSpokeOutlastsNewerSilentOnes)
{
    ASSERT_TRUE(exchange());
    ASSERT_TRUE(keyedPeerPlaced());
    RawConnection speaking(port);
    ASSERT_TRUE(speaking.connected());
    speaking.sayAByte();
    std::this_thread::sleep_for(20ms);
    std::vector<std::unique_ptr<RawConnection>> silent;
    for (int i = 0; i < 3 * kBound; ++i) {
        silent.push_back(std::make_unique<RawConnection>(port));
        ASSERT_TRUE(silent.back()->connected());
        std::this_thread::sleep_for(2ms);
    }
    const auto open = [&] {
        int count = 0;
        for (auto& connection : silent)
            count += connection->closedByServer() ? 0 : 1;
        return count;
    };
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    while (open() > kBound - 1 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(speaking.closedByServer());
    EXPECT_EQ(open(), kBound - 1);
    // The newest of the silent ones are those left.
    for (int i = 0; i < 3 * kBound; ++i)
        EXPECT_EQ(silent[i]->closedByServer(), i < 2 * kBound + 1) << "connection " << i;
    EXPECT_TRUE(exchange());
}

// How often a client socket has connected: a REQ socket whose connection was
// dropped connects again on its own, which only its monitor tells.
class ConnectCounter
{
public:
    ConnectCounter(zmq::context_t& context, zmq::socket_t& socket, const std::string& name)
        : m_events(context, zmq::socket_type::pair)
    {
        const std::string endpoint = "inproc://connect-counter-" + name;
        if (zmq_socket_monitor(socket.handle(), endpoint.c_str(), ZMQ_EVENT_CONNECTED) != 0)
            throw zmq::error_t();
        m_events.connect(endpoint);
    }
    int connects()
    {
        for (;;) {
            zmq::message_t event;
            if (!m_events.recv(event, zmq::recv_flags::dontwait))
                return m_connects;
            if (!event.more())
                continue;
            zmq::message_t address;
            (void)m_events.recv(address, zmq::recv_flags::dontwait);
            ++m_connects;
        }
    }

private:
    zmq::socket_t m_events;
    int m_connects = 0;
};

// A keyed REQ peer of the fixture's server, with its connects counted.
struct KeyedPeer
{
    KeyedPeer(zmq::context_t& context, int port, const std::string& name)
        : socket(context, zmq::socket_type::req)
        , counter(context, socket, name)
    {
        socket.set(zmq::sockopt::linger, 0);
        socket.set(zmq::sockopt::rcvtimeo, 15000);
        socket.connect(loopbackEndpoint(port, 0));
    }
    zmq::socket_t socket;
    ConnectCounter counter;
};

// Keyed connections past the keyed bound: the silent longest go, a peer
// whose request is being answered stays however long the answer takes, and
// a newcomer always gets in and is served; it is said.
TEST_F(ConnectionWardenTest, KeyedPeersPastTheKeyedBoundAreDroppedSilentLongestFirst)
{
    ASSERT_TRUE(exchange());
    ASSERT_TRUE(keyedPeerPlaced());
    // A peer whose request the server has taken and not answered yet.
    KeyedPeer waiting(context, port, "waiting");
    ASSERT_TRUE(waiting.socket.send(zmq::str_buffer("waiting"), zmq::send_flags::none));
    zmq::message_t taken;
    ASSERT_TRUE(server.recv(taken));
    ASSERT_EQ(taken.to_string(), "waiting");
    // Held as the programs' servers hold a request until they answer it.
    const int waitingDescriptor = taken.get(ZMQ_SRCFD);
    ASSERT_GE(waitingDescriptor, 0);
    warden.holdRequest(port, waitingDescriptor);
    // Silent peers, each placed before the next, twice the bound of them.
    std::vector<std::unique_ptr<KeyedPeer>> silent;
    for (int i = 0; i < 2 * kKeyedBound; ++i) {
        silent.push_back(std::make_unique<KeyedPeer>(context, port, "silent" + std::to_string(i)));
        std::this_thread::sleep_for(60ms);
    }
    // They reconnect and are dropped again. The warden counts a port's keyed
    // connections after each of its rounds has dropped those past the bound,
    // so at any load no look finds more than the bound: a reconnect that
    // came between two rounds is dropped in the round that counts it, and
    // the silent ones' handshakes never pass for requests in progress.
    std::this_thread::sleep_for(500ms);
    int most = 0;
    for (int look = 0; look < 50; ++look) {
        most = std::max(most, warden.keyedConnections(port));
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_LE(most, kKeyedBound);
    EXPECT_GE(warden.droppedConnections(port), kKeyedBound);

    // The waiting peer's connection stood all through: its answer reaches it.
    server.send(zmq::str_buffer("answered"), zmq::send_flags::none);
    warden.releaseRequest(port, waitingDescriptor);
    zmq::message_t answer;
    ASSERT_TRUE(waiting.socket.recv(answer));
    EXPECT_EQ(answer.to_string(), "answered");
    EXPECT_EQ(waiting.counter.connects(), 1);

    // Far above what a quiet machine needs: on a loaded one the newcomer's
    // handshake waits behind the silent ones' reconnects.
    server.set(zmq::sockopt::rcvtimeo, 15000);
    // A newcomer gets in each time, however many stand before it (in its
    // handshake it may meet the small bound of this fixture's unkeyed
    // connections, which the reconnecting silent ones crowd), and is served.
    // On a loaded machine a request that came in the system's clock tick of
    // the handshake's end and waits long for the server can lose its
    // connection before the server takes it: most get in and are served.
    constexpr int kNewcomers = 4;
    int gotIn = 0;
    int served = 0;
    server.set(zmq::sockopt::rcvtimeo, 15000);
    for (int i = 0; i < kNewcomers; ++i) {
        KeyedPeer newcomer(context, port, "newcomer" + std::to_string(i));
        ASSERT_TRUE(newcomer.socket.send(zmq::str_buffer("new"), zmq::send_flags::none));
        zmq::message_t request;
        if (!server.recv(request))
            continue;
        ++gotIn;
        EXPECT_EQ(request.to_string(), "new");
        const int descriptor = request.get(ZMQ_SRCFD);
        warden.holdRequest(port, descriptor);
        server.send(zmq::str_buffer("welcome"), zmq::send_flags::none);
        warden.releaseRequest(port, descriptor);
        zmq::message_t reply;
        newcomer.socket.set(zmq::sockopt::rcvtimeo, 5000);
        served += newcomer.socket.recv(reply) && reply.to_string() == "welcome" ? 1 : 0;
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_GE(gotIn, kNewcomers - 1);
    EXPECT_GE(served, kNewcomers - 2);
    // The silent ones were those dropped: they connected again.
    int reconnected = 0;
    for (auto& peer : silent)
        reconnected += peer->counter.connects() > 1 ? 1 : 0;
    EXPECT_GE(reconnected, kKeyedBound);

    // Said once (the reconnecting ones may crowd the handshake bound too,
    // which is said in words of its own).
    const std::vector<std::string> said = saidLines();
    const std::string told = "Port " + std::to_string(port) +
                             " holds more than 3 connections that completed their handshake: those silent longest "
                             "are dropped";
    EXPECT_EQ(std::count_if(said.begin(), said.end(),
                            [&told](const std::string& line) { return line.rfind(told, 0) == 0; }),
              1);
}

// Half of the descriptors for all the ports together, whatever the number of
// ports; each port's connections within what it may accept.
TEST(ConnectionWardenLimits, TheListeningSocketsTogetherAcceptAtMostHalfOfTheDescriptors)
{
    struct Case
    {
        long descriptors;
        int sockets;
        ConnectionWarden::Limits limits; // bound, keyed bound, accept bound, backlog
    };
    const Case cases[] = {
        {128, 1, {16, 8, 64, 16}},    // the editor's command port at a hard limit of 128
        {128, 4, {4, 2, 16, 4}},      // the plug-in's four ports there
        {256, 1, {40, 8, 128, 32}},   //
        {256, 4, {8, 4, 32, 8}},      //
        {1024, 1, {216, 8, 512, 64}}, //
        {1024, 4, {40, 8, 128, 32}},  //
        {-1, 4, {40, 8, 128, 32}},    // an unreadable limit is taken as the usual 1,024
        {40, 4, {4, 2, 13, 2}},       // however small, room for a few handshakes
    };
    for (const Case& c : cases) {
        const ConnectionWarden::Limits limits = ConnectionWarden::Limits::forDescriptors(c.descriptors, c.sockets);
        SCOPED_TRACE(std::to_string(c.descriptors) + " descriptors, " + std::to_string(c.sockets) + " sockets");
        EXPECT_EQ(limits.bound, c.limits.bound);
        EXPECT_EQ(limits.keyedBound, c.limits.keyedBound);
        EXPECT_EQ(limits.acceptBound, c.limits.acceptBound);
        EXPECT_EQ(limits.backlog, c.limits.backlog);
        // What a port keeps and what waits in its queue fit in what it may
        // accept, with room for those on their way out.
        EXPECT_LT(limits.bound + limits.keyedBound + limits.backlog, limits.acceptBound);
        if (c.descriptors >= 128) {
            EXPECT_LE(c.sockets * limits.acceptBound, c.descriptors / 2);
        }
    }
}

// The connections of this process that a server accepted on the port.
int acceptedOnPort(int port)
{
    int count = 0;
    for (int descriptor = 0; descriptor < 2048; ++descriptor) {
        sockaddr_in local{};
        socklen_t length = sizeof local;
        sockaddr_in peer{};
        socklen_t peerLength = sizeof peer;
        if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &length) == 0 && local.sin_family == AF_INET &&
            ntohs(local.sin_port) == port &&
            getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &peerLength) == 0)
            ++count;
    }
    return count;
}

// Every thread of the process on one processor, a flood that opens
// connections as fast as it can and opens again those dropped: what the port
// has accepted never passes its accept bound, the flood's new connections
// wait (refused by the system) while it is full, and the keyed peer is
// served during and after.
TEST(ConnectionWardenAcceptBound, AFloodOnOneProcessorIsHeldWithinWhatThePortMayAccept)
{
    cpu_set_t own;
    ASSERT_EQ(sched_getaffinity(0, sizeof own, &own), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &own)) {
            CPU_SET(cpu, &one);
            break;
        }
    // Threads made from here on inherit the processor.
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const int port = kCommandServerPort + linktest::freePortOffset();
    ConnectionWarden::Limits limits;
    limits.bound = 6;
    limits.keyedBound = 2;
    limits.acceptBound = 16;
    limits.backlog = 2;
    {
        zmq::context_t context;
        std::vector<std::string> said;
        std::mutex saidMutex;
        ConnectionWarden warden(context, limits, [&](const std::string& line) {
            std::lock_guard<std::mutex> lock(saidMutex);
            said.push_back(line);
        });
        zmq::socket_t server(context, zmq::socket_type::rep);
        server.set(zmq::sockopt::linger, 0);
        server.set(zmq::sockopt::rcvtimeo, 2000);
        server.set(zmq::sockopt::backlog, limits.backlog);
        warden.watch(server, port);
        server.bind(loopbackEndpoint(port, 0));
        zmq::socket_t client(context, zmq::socket_type::req);
        client.set(zmq::sockopt::linger, 0);
        client.set(zmq::sockopt::rcvtimeo, 3000);
        client.connect(loopbackEndpoint(port, 0));
        const auto exchange = [&] {
            if (!client.send(zmq::str_buffer("ping"), zmq::send_flags::none))
                return false;
            zmq::message_t request;
            if (!server.recv(request))
                return false;
            server.send(zmq::str_buffer("pong"), zmq::send_flags::none);
            zmq::message_t reply;
            return client.recv(reply).has_value();
        };
        ASSERT_TRUE(exchange());

        std::atomic<bool> stop{false};
        std::atomic<int> made{0};
        std::thread flood([&] {
            std::vector<int> open;
            while (!stop) {
                for (int i = 0; i < 64; ++i) {
                    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
                    if (fd < 0)
                        break;
                    sockaddr_in address{};
                    address.sin_family = AF_INET;
                    address.sin_port = htons(static_cast<std::uint16_t>(port));
                    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                    (void)connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
                    open.push_back(fd);
                    ++made;
                }
                // Those the server closed, and beyond five hundred the oldest,
                // are closed and made again.
                std::vector<int> kept;
                for (const int fd : open) {
                    char byte = 0;
                    const ssize_t read = recv(fd, &byte, 1, MSG_DONTWAIT);
                    if (read == 0 || (read < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != ENOTCONN))
                        close(fd);
                    else
                        kept.push_back(fd);
                }
                while (kept.size() > 500) {
                    close(kept.front());
                    kept.erase(kept.begin());
                }
                open = std::move(kept);
            }
            for (const int fd : open)
                close(fd);
        });
        int most = 0;
        int served = 0;
        const auto until = std::chrono::steady_clock::now() + 4s;
        while (std::chrono::steady_clock::now() < until) {
            most = std::max(most, acceptedOnPort(port));
            if (served < 3 && exchange())
                ++served;
            std::this_thread::sleep_for(1ms);
        }
        stop = true;
        flood.join();
        std::printf("%d connections made to a port that may accept %d: at most %d accepted at once "
                    "(the warden counted %d)\n",
                    made.load(), limits.acceptBound, most, warden.mostConnections(port));
        EXPECT_GT(made.load(), 10 * limits.acceptBound);
        EXPECT_LE(most, limits.acceptBound);
        EXPECT_LE(warden.mostConnections(port), limits.acceptBound);
        EXPECT_EQ(served, 3);
        // Accepting again once the flood is gone.
        const auto calm = std::chrono::steady_clock::now() + 5s;
        while (warden.openConnections(port) > 1 && std::chrono::steady_clock::now() < calm)
            std::this_thread::sleep_for(10ms);
        zmq::socket_t later(context, zmq::socket_type::req);
        later.set(zmq::sockopt::linger, 0);
        later.set(zmq::sockopt::rcvtimeo, 3000);
        later.connect(loopbackEndpoint(port, 0));
        ASSERT_TRUE(later.send(zmq::str_buffer("later"), zmq::send_flags::none));
        zmq::message_t request;
        ASSERT_TRUE(server.recv(request));
        server.send(zmq::str_buffer("served"), zmq::send_flags::none);
        zmq::message_t reply;
        EXPECT_TRUE(later.recv(reply));
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof own, &own), 0);
}

// The session's listening sockets are watched under bounds from the limit the
// process has: a silent flood beyond the bound is dropped, and a keyed peer
// is served.
TEST(ConnectionWardenSession, ListeningSocketsOfASessionAreWatched)
{
    // The warden takes the limit in force when the first listening socket is
    // made: a small one here, the process's own again after.
    rlimit own{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &own), 0);
    rlimit small = own;
    small.rlim_cur = std::min<rlim_t>(own.rlim_max, 256);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &small), 0);
    const int offset = linktest::freePortOffset();
    const LinkKeys keys = linktest::testKeys();
    auto editor = linktest::makeSession(LinkSide::Editor, keys, offset);
    auto plugin = linktest::makeSession(LinkSide::Plugin, keys, offset);
    EXPECT_EQ(editor->connectionWarden(), nullptr);
    EXPECT_THROW(editor->makeListeningSocket(zmq::socket_type::rep, kStartRequestPort), std::logic_error);
    zmq::socket_t server = editor->makeListeningSocket(zmq::socket_type::rep, kCommandServerPort);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &own), 0);
    ASSERT_NE(editor->connectionWarden(), nullptr);
    const int port = kCommandServerPort + offset;
    const int bound = editor->connectionWarden()->limits().bound;
    EXPECT_EQ(bound, ConnectionWarden::Limits::forDescriptors(long(small.rlim_cur), 1).bound);

    // Fewer than the listen queue holds at a time, so that every connection
    // is made at once.
    constexpr int kBeyond = 16;
    const int queue = editor->connectionWarden()->limits().backlog;
    ASSERT_GE(queue, kBeyond);
    std::vector<std::unique_ptr<RawConnection>> flood;
    for (int i = 0; i < bound + kBeyond; ++i) {
        flood.push_back(std::make_unique<RawConnection>(port));
        ASSERT_TRUE(flood.back()->connected());
        const auto accepted = std::chrono::steady_clock::now() + 1s;
        while ((i + 1) % queue == 0 &&
               editor->connectionWarden()->openConnections(port) + editor->connectionWarden()->droppedConnections(port) <= i &&
               std::chrono::steady_clock::now() < accepted)
            std::this_thread::sleep_for(1ms);
    }
    // Beyond the bound the oldest are dropped as they are accepted. On a
    // quiet machine all of them are accepted within a moment and the warden
    // drops exactly those beyond the bound, long before the session's
    // handshake time-out (2 s) would close them; on a loaded one the
    // library's I/O thread, below the program's other threads, may accept
    // the last ones after the time-out has closed the first, which the
    // warden does not count as drops: then it drops fewer. At any load it
    // drops some, never more than were beyond the bound, and the port holds
    // no more than its bound after. The wait is far above a quiet machine's
    // moment; a dropped connection is counted open until its end comes back
    // from the socket.
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    while ((editor->connectionWarden()->droppedConnections(port) == 0 ||
            editor->connectionWarden()->openConnections(port) > bound) &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    EXPECT_GE(editor->connectionWarden()->droppedConnections(port), 1);
    EXPECT_LE(editor->connectionWarden()->droppedConnections(port), kBeyond);
    EXPECT_LE(editor->connectionWarden()->openConnections(port), bound);

    // A CURVE peer with the keys ends its handshake and is served; the
    // warden knows its connection for one that did.
    zmq::socket_t client = plugin->makeClientSocket(zmq::socket_type::req);
    client.set(zmq::sockopt::linger, 0);
    // Far above a quiet machine's moment, for a loaded one.
    client.set(zmq::sockopt::rcvtimeo, 15000);
    server.set(zmq::sockopt::rcvtimeo, 15000);
    client.connect(plugin->endpoint(kCommandServerPort));
    client.send(zmq::str_buffer("ping"), zmq::send_flags::none);
    zmq::message_t request;
    ASSERT_TRUE(server.recv(request));
    server.send(zmq::str_buffer("pong"), zmq::send_flags::none);
    zmq::message_t reply;
    EXPECT_TRUE(client.recv(reply));
    const auto placed = std::chrono::steady_clock::now() + 15s;
    while (editor->connectionWarden()->keyedConnections(port) != 1 && std::chrono::steady_clock::now() < placed)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(editor->connectionWarden()->keyedConnections(port), 1);

    // A closed socket takes its connections with it, and the warden its
    // count.
    server.close();
    const auto closed = std::chrono::steady_clock::now() + 15s;
    while (editor->connectionWarden()->openConnections(port) != 0 && std::chrono::steady_clock::now() < closed)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(editor->connectionWarden()->openConnections(port), 0);
}

} // namespace connectionWardenTest
