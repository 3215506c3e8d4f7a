// The connection warden of the listening ports: a port holds at most its
// bound of connections whose peers say nothing and at most its ceiling of
// any, while a peer that speaks is served all along.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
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

// A plain REP server on a test port under a warden with small limits, a
// keyed (here: speaking) peer, and the lines the warden said.
class ConnectionWardenTest : public testing::Test
{
protected:
    static constexpr int kBound = 4;
    static constexpr int kCeiling = 8;

    ConnectionWardenTest()
        : port(kCommandServerPort + linktest::freePortOffset())
        , warden(context, ConnectionWarden::Limits{kBound, kCeiling, 50ms}, [this](const std::string& line) {
            std::lock_guard<std::mutex> lock(linesMutex);
            lines.push_back(line);
        })
    {
        warden.watch(server, port);
        server.set(zmq::sockopt::rcvtimeo, 1000);
        server.set(zmq::sockopt::linger, 0);
        server.bind(loopbackEndpoint(port, 0));
        client.set(zmq::sockopt::rcvtimeo, 2000);
        client.set(zmq::sockopt::linger, 0);
        client.connect(loopbackEndpoint(port, 0));
    }
    ~ConnectionWardenTest() override
    {
        client.close();
        server.close();
    }

    // One request and its reply between the speaking peer and the server.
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

TEST_F(ConnectionWardenTest, APortKeepsItsBoundOfSilentPeersAndItsCeilingOfAny)
{
    struct Case
    {
        const char* name;
        int silent;
        int speaking;
        // Connections of the flood the server may still hold once it settled
        // (the speaking peer's own is one more).
        int keptAtMost;
        int keptAtLeast;
    };
    const Case cases[] = {
        {"a few silent peers are left alone", 3, 0, 3, 3},
        {"silent peers beyond the bound are dropped", 40, 0, kBound - 1, kBound - 1},
        {"peers that speak are dropped beyond the ceiling", 0, 20, kCeiling - 1, kCeiling - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(exchange());
        const int droppedBefore = warden.droppedConnections(port);
        std::vector<std::unique_ptr<RawConnection>> flood;
        for (int i = 0; i < c.silent + c.speaking; ++i) {
            flood.push_back(std::make_unique<RawConnection>(port));
            ASSERT_TRUE(flood.back()->connected());
            if (i >= c.silent)
                flood.back()->sayAByte();
        }
        // The speaking peer is served while the flood stands.
        EXPECT_TRUE(exchange());
        const int total = c.silent + c.speaking;
        const auto kept = [&] {
            int open = 0;
            for (auto& connection : flood)
                open += connection->closedByServer() ? 0 : 1;
            return open;
        };
        const auto deadline = std::chrono::steady_clock::now() + 3s;
        while (kept() > c.keptAtMost && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(10ms);
        // Left a while longer: nothing more goes.
        std::this_thread::sleep_for(300ms);
        const int open = kept();
        EXPECT_LE(open, c.keptAtMost);
        EXPECT_GE(open, c.keptAtLeast);
        EXPECT_EQ(warden.droppedConnections(port) - droppedBefore, total - open);
        // The warden's own count: the flood's kept ones and the speaking peer.
        EXPECT_EQ(warden.openConnections(port), open + 1);
        EXPECT_TRUE(exchange());
        flood.clear();
        // Their ends are counted too.
        const auto settled = std::chrono::steady_clock::now() + 3s;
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

// The session's listening sockets are watched: a silent flood of the bound
// and more is dropped long before the handshake time-out would.
TEST(ConnectionWardenSession, ListeningSocketsOfASessionAreWatched)
{
    const int offset = linktest::freePortOffset();
    const LinkKeys keys = linktest::testKeys();
    auto editor = linktest::makeSession(LinkSide::Editor, keys, offset);
    auto plugin = linktest::makeSession(LinkSide::Plugin, keys, offset);
    EXPECT_EQ(editor->connectionWarden(), nullptr);
    zmq::socket_t server = editor->makeListeningSocket(zmq::socket_type::rep, kCommandServerPort);
    ASSERT_NE(editor->connectionWarden(), nullptr);
    const int port = kCommandServerPort + offset;
    const int bound = editor->connectionWarden()->limits().bound;

    // Fewer than the listen queue holds, so that every connection is made at
    // once.
    constexpr int kBeyond = 16;
    std::vector<std::unique_ptr<RawConnection>> flood;
    for (int i = 0; i < bound + kBeyond; ++i) {
        flood.push_back(std::make_unique<RawConnection>(port));
        ASSERT_TRUE(flood.back()->connected());
    }
    // Well inside the handshake time-out.
    const auto deadline = std::chrono::steady_clock::now() + 1s;
    while (editor->connectionWarden()->droppedConnections(port) < kBeyond &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(editor->connectionWarden()->droppedConnections(port), kBeyond);
    EXPECT_EQ(editor->connectionWarden()->openConnections(port), bound);

    zmq::socket_t client = plugin->makeClientSocket(zmq::socket_type::req);
    client.set(zmq::sockopt::linger, 0);
    client.set(zmq::sockopt::rcvtimeo, 2000);
    server.set(zmq::sockopt::rcvtimeo, 2000);
    client.connect(plugin->endpoint(kCommandServerPort));
    client.send(zmq::str_buffer("ping"), zmq::send_flags::none);
    zmq::message_t request;
    ASSERT_TRUE(server.recv(request));
    server.send(zmq::str_buffer("pong"), zmq::send_flags::none);
    zmq::message_t reply;
    EXPECT_TRUE(client.recv(reply));

    // A closed socket takes its connections with it, and the warden its
    // count.
    server.close();
    const auto closed = std::chrono::steady_clock::now() + 2s;
    while (editor->connectionWarden()->openConnections(port) != 0 && std::chrono::steady_clock::now() < closed)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(editor->connectionWarden()->openConnections(port), 0);
}

} // namespace connectionWardenTest
