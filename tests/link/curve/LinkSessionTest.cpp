/*
 * Exercises the encrypted ZeroMQ link between the editor and the plug-in over loopback TCP: which
 * peers are served, when sockets can be made, and how shutdown and silent connections are handled.
 * The fixture gives both sides the same keys and port offset, so an endpoint built by one session
 * reaches a server bound by the other. Most exchanges go through exchange(), which turns a refused
 * peer into an empty result by way of receive time-outs. Other tests build sessions from the
 * environment, or use raw sockets to check the port helpers.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

#include "link/curve/LinkPorts.h"
#include "link/curve/LinkSession.h"
#include "tests/link/support/LinkTestSupport.h"

namespace {

constexpr int kWaitMilliseconds = 700;

// Sends "ping" from the client and gives what the server received, or the
// empty text when nothing arrived in time.
std::string exchange(zmq::socket_t& server, zmq::socket_t& client)
{
    // With a time-out set, recv returns an empty result instead of blocking forever, which is how
    // a refused handshake shows up here: the library reports no error to the caller.
    server.set(zmq::sockopt::rcvtimeo, kWaitMilliseconds);
    client.set(zmq::sockopt::rcvtimeo, kWaitMilliseconds);
    // Drops the unsent ping when the socket closes; otherwise ending the context could wait on a
    // peer that never lets the client in.
    client.set(zmq::sockopt::linger, 0);
    client.send(zmq::str_buffer("ping"), zmq::send_flags::dontwait);
    zmq::message_t request;
    if (!server.recv(request))
        return {};
    server.send(zmq::str_buffer("pong"));
    zmq::message_t reply;
    if (!client.recv(reply))
        return {};
    // Both directions must work to get here: "ping" at the server and "pong" at the client give
    // "ping/pong". A failure in either one gives the empty text.
    return request.to_string() + "/" + reply.to_string();
}

class LinkSessionTest : public testing::Test
{
protected:
    // Members are initialised in the order they are declared, so offset and keys must stay above
    // the two sessions built from them.
    int offset = linktest::freePortOffset();
    LinkKeys keys = linktest::testKeys();
    std::unique_ptr<LinkSession> editor = linktest::makeSession(LinkSide::Editor, keys, offset);
    std::unique_ptr<LinkSession> plugin = linktest::makeSession(LinkSide::Plugin, keys, offset);
};

TEST_F(LinkSessionTest, EachSideServesTheOther)
{
    struct Case
    {
        LinkSession* server;
        LinkSession* client;
        int port;
    };
    // The roles swap between the rounds: the editor serves the command port, the plug-in the start
    // request port.
    for (const Case& c : {Case{editor.get(), plugin.get(), kCommandServerPort},
                          Case{plugin.get(), editor.get(), kStartRequestPort}}) {
        zmq::socket_t server = c.server->makeServerSocket(zmq::socket_type::rep);
        server.bind(c.server->endpoint(c.port));
        zmq::socket_t client = c.client->makeClientSocket(zmq::socket_type::req);
        client.connect(c.client->endpoint(c.port));
        EXPECT_EQ(exchange(server, client), "ping/pong") << c.port;
    }
}

TEST_F(LinkSessionTest, PeersWithoutTheKeysGetNothing)
{
    zmq::socket_t server = editor->makeServerSocket(zmq::socket_type::rep);
    server.bind(editor->endpoint(kCommandServerPort));

    // A plain client, one with keys of its own, one that knows the server's
    // public key but not the plug-in's key pair, and the editor's own key pair
    // talking to the editor.
    zmq::socket_t plain(plugin->context(), zmq::socket_type::req);
    auto stranger = linktest::makeStrangerSession(LinkSide::Plugin, offset);
    zmq::socket_t strangerClient = stranger->makeClientSocket(zmq::socket_type::req);
    // Fresh keys with only the editor's public key replaced: the client can address the server
    // properly, but the plug-in pair it presents is not the one the editor expects.
    LinkKeys leaked = LinkKeys::generate();
    leaked.editor.publicKey = keys.editor.publicKey;
    auto knowsServer = linktest::makeSession(LinkSide::Plugin, leaked, offset);
    zmq::socket_t knowsServerClient = knowsServer->makeClientSocket(zmq::socket_type::req);
    zmq::socket_t sameSide = editor->makeClientSocket(zmq::socket_type::req);
    // Points the socket at the editor's own public key, so that the server key is right and the
    // refusal rests on who the client is.
    sameSide.set(zmq::sockopt::curve_serverkey, keys.editor.publicKey);

    // One server socket faces the four clients in turn. Each refusal costs one server time-out of
    // 700 ms, and since no request arrives, the reply socket stays ready to receive for the next
    // client.
    for (zmq::socket_t* client : {&plain, &strangerClient, &knowsServerClient, &sameSide}) {
        client->connect(editor->endpoint(kCommandServerPort));
        EXPECT_EQ(exchange(server, *client), "");
        // Closed before the next client connects, so nothing from this one can be counted against
        // a later one.
        client->close();
    }
}

TEST_F(LinkSessionTest, StatusPublisherReachesOnlyTheKeyedSubscriber)
{
    zmq::socket_t publisher = plugin->makeServerSocket(zmq::socket_type::pub);
    publisher.bind(plugin->endpoint(kStatusPort));
    zmq::socket_t subscriber = editor->makeClientSocket(zmq::socket_type::sub);
    subscriber.set(zmq::sockopt::subscribe, "");
    subscriber.set(zmq::sockopt::rcvtimeo, 50);
    subscriber.connect(editor->endpoint(kStatusPort));
    auto stranger = linktest::makeStrangerSession(LinkSide::Editor, offset);
    zmq::socket_t strangerSubscriber = stranger->makeClientSocket(zmq::socket_type::sub);
    strangerSubscriber.set(zmq::sockopt::subscribe, "");
    strangerSubscriber.set(zmq::sockopt::rcvtimeo, 50);
    strangerSubscriber.connect(stranger->endpoint(kStatusPort));

    bool keyedHeard = false;
    bool strangerHeard = false;
    // A publisher drops messages for subscribers whose subscription has not reached it yet, so the
    // message is sent again each round. The two 50 ms receives pace the loop, which gives up after
    // about 20 × 100 ms = 2 s.
    for (int round = 0; round < 20 && !keyedHeard; ++round) {
        publisher.send(zmq::str_buffer("2"));
        zmq::message_t message;
        keyedHeard = subscriber.recv(message).has_value();
        // Read in the same round as the keyed subscriber, so the stranger gets its chance even in
        // the round that ends the loop.
        strangerHeard = strangerHeard || strangerSubscriber.recv(message).has_value();
    }
    EXPECT_TRUE(keyedHeard);
    EXPECT_FALSE(strangerHeard);
    strangerSubscriber.close();
}

TEST(LinkSession, RefusedKeysMakeNoSocket)
{
    LinkSession session(LinkSide::Editor, std::nullopt, "the key file is malformed", 0);
    EXPECT_FALSE(session.canLink());
    // A try block instead of EXPECT_THROW, because the message matters too: the reason given to
    // the constructor must reach whoever asks for a socket.
    try {
        session.makeServerSocket(zmq::socket_type::rep);
        FAIL() << "a socket was made without keys";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("the key file is malformed"), std::string::npos);
    }
    EXPECT_THROW(session.makeClientSocket(zmq::socket_type::req), std::runtime_error);
}

TEST(LinkSession, ShutDownEndsABlockedReceiveWithContextTerminated)
{
    auto session = linktest::makeSession(LinkSide::Editor, linktest::testKeys(), linktest::freePortOffset());
    zmq::socket_t server = session->makeServerSocket(zmq::socket_type::rep);
    server.bind(session->endpoint(kCommandServerPort));
    // Written by the receiver thread and read only after join, which orders the two accesses, so
    // it needs no atomic.
    int errorNumber = 0;
    std::thread receiver([&] {
        try {
            zmq::message_t message;
            (void)server.recv(message);
        } catch (const zmq::error_t& error) {
            errorNumber = error.num();
        }
        // The socket is closed on the thread that used it last. It has to be closed before the
        // session's context can finish terminating.
        server.close();
    });
    // Gives the receiver time to be blocked inside recv, the situation under test. No receive
    // time-out is set, so only the shutdown can end the wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto before = std::chrono::steady_clock::now();
    session->shutdown();
    receiver.join();
    EXPECT_EQ(errorNumber, ETERM);
    EXPECT_TRUE(session->isShutDown());
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));
}

// The configuration location of the sessions made from the environment set
// to a fresh folder for one test.
class SessionFromEnvironmentTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // An optional keeps "not set" apart from "set but empty", so that TearDown can restore
        // either state exactly.
        if (const char* config = std::getenv("XDG_CONFIG_HOME"))
            savedConfig = config;
        setenv("XDG_CONFIG_HOME", configFolder.c_str(), 1);
    }
    void TearDown() override
    {
        if (savedConfig)
            setenv("XDG_CONFIG_HOME", savedConfig->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }
    bool keyFileExists() const
    {
        struct stat info;
        return stat(keyFile.c_str(), &info) == 0;
    }

    // Must stay above keyFile, whose initialiser reads it. Each test gets a new fixture object,
    // and with it a folder that holds no key file yet.
    std::string configFolder = linktest::makeTemporaryFolder();
    std::string keyFile = configFolder + "/Brindlewick Software/Brindlewick/" + LinkKeys::fileName();
    std::optional<std::string> savedConfig;
};

TEST_F(SessionFromEnvironmentTest, MakesTheKeyFileWhenFirstNeededAndLinksWithIt)
{
    auto editor = LinkSession::fromEnvironment(LinkSide::Editor);
    EXPECT_FALSE(keyFileExists()) << "the key file is made when the keys are first needed";

    // Threads that need the keys at once all get the one file's keys.
    constexpr int kThreads = 6;
    std::vector<std::thread> threads;
    // Atomic because the threads add to it at once; the total equals kThreads only if canLink
    // succeeded in every one of them.
    std::atomic<int> linked{0};
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&] { linked += editor->canLink() ? 1 : 0; });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(linked.load(), kThreads) << editor->whyNotLinked();
    struct stat info;
    ASSERT_EQ(stat(keyFile.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // The other side reads the same file: its client is let in.
    auto plugin = LinkSession::fromEnvironment(LinkSide::Plugin);
    // One endpoint string with a free offset serves both bind and connect, so the test does not
    // depend on the offset the sessions carry.
    const std::string endpoint = loopbackEndpoint(kCommandServerPort, linktest::freePortOffset());
    zmq::socket_t server = editor->makeServerSocket(zmq::socket_type::rep);
    server.bind(endpoint);
    zmq::socket_t client = plugin->makeClientSocket(zmq::socket_type::req);
    client.connect(endpoint);
    EXPECT_EQ(exchange(server, client), "ping/pong");
}

TEST_F(SessionFromEnvironmentTest, KeysFirstNeededAfterShutDownMakeNoSocket)
{
    auto session = LinkSession::fromEnvironment(LinkSide::Editor);
    session->shutdown();
    // Shutting down stops the context, not the keys: they can still be loaded afterwards, so the
    // failure below comes from the context alone.
    EXPECT_TRUE(session->canLink()) << session->whyNotLinked();
    try {
        session->makeServerSocket(zmq::socket_type::rep);
        FAIL() << "a socket was made on a context that is shut down";
    } catch (const zmq::error_t& error) {
        // ETERM is the library's answer to a socket asked of a context that is shut down. Missing
        // keys would throw std::runtime_error instead, which this handler does not catch.
        EXPECT_EQ(error.num(), ETERM);
    }
}

TEST(LinkSession, TimeoutsScaleByOneSettingAndEndpointsByOneOffset)
{
    LinkSession session(LinkSide::Plugin, std::nullopt, "", 1000);
    EXPECT_EQ(session.timeout(5000), 5000);
    // Time-outs become a percentage of what is asked: 5000 at 10 gives 500. For 5 the exact share
    // is 0.5, and the result is 1, not 0, since a time-out of zero would mean no waiting at all.
    session.setTimePercent(10);
    EXPECT_EQ(session.timeout(5000), 500);
    EXPECT_EQ(session.timeout(5), 1);
    // The offset is added to the base port: 5558 + 1000 = 6558.
    EXPECT_EQ(session.endpoint(kCommandServerPort), "tcp://127.0.0.1:6558");
    EXPECT_EQ(loopbackEndpoint(kStatusPort, 0), "tcp://127.0.0.1:5565");

    setenv("BRINDLEWICK_PORT_OFFSET", "300", 1);
    EXPECT_EQ(portOffsetFromEnvironment(), 300);
    // A negative number, no number, one above the highest port 65535, and digits followed by a
    // letter: each falls back to offset 0 instead of being used in part.
    for (const char* bad : {"-1", "x", "70000", "12a"}) {
        setenv("BRINDLEWICK_PORT_OFFSET", bad, 1);
        EXPECT_EQ(portOffsetFromEnvironment(), 0) << bad;
    }
    unsetenv("BRINDLEWICK_PORT_OFFSET");
}

// A TCP socket on 127.0.0.1, closed when it goes.
struct LoopbackSocket
{
    // Opens a new socket unless the object is initialised with a descriptor, as with the one
    // accept returns further down; in that case the object takes over closing it.
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ~LoopbackSocket() { close(); }
    void close()
    {
        if (fd >= 0)
            ::close(fd);
        // Marks the socket as closed, so the destructor after an explicit close does nothing and
        // cannot close a descriptor number that has since been reused.
        fd = -1;
    }
    static sockaddr_in address(int port)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }
    // Listens as ZeroMQ's servers do, with SO_REUSEADDR.
    bool listenOn(int port)
    {
        const int on = 1;
        // Has to come before bind, which is when the option is consulted.
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        const sockaddr_in at = address(port);
        return bind(fd, reinterpret_cast<const sockaddr*>(&at), sizeof at) == 0 && listen(fd, 1) == 0;
    }
    bool connectTo(int port)
    {
        const sockaddr_in at = address(port);
        return connect(fd, reinterpret_cast<const sockaddr*>(&at), sizeof at) == 0;
    }
};

// Connections that open and then say nothing, as a local process without the
// keys may hold by the thousand: every server socket of the link drops them
// once the handshake time-out has passed, long before the library's own 30 s,
// and meanwhile answers a keyed peer.
TEST_F(LinkSessionTest, ServersDropConnectionsThatNeverHandShake)
{
    constexpr int kSilent = 40;
    // Generous beside the time-out, well short of the library's own.
    constexpr auto kDeadline = std::chrono::seconds(15);
    // Ties the deadline to the time-out: it must be under 5000 ms, so the 15 s allowed below are
    // more than three times as long.
    ASSERT_LT(LinkSession::handshakeTimeout() * 3, 15000);
    struct Case
    {
        LinkSession* server;
        zmq::socket_type type;
        int port;
    };
    for (const Case& c : {Case{editor.get(), zmq::socket_type::rep, kCommandServerPort},
                          Case{plugin.get(), zmq::socket_type::pub, kStatusPort}}) {
        zmq::socket_t server = c.server->makeServerSocket(c.type);
        server.bind(c.server->endpoint(c.port));
        // Constructs 40 elements in place, each opening its own socket.
        std::vector<LoopbackSocket> silent(kSilent);
        for (LoopbackSocket& connection : silent)
            ASSERT_TRUE(connection.connectTo(c.port + offset)) << c.port;
        // Only the reply server can answer a request; the publisher's round checks the dropping
        // alone. The silent connections are still held open here, so the keyed client is served
        // beside them.
        if (c.type == zmq::socket_type::rep) {
            zmq::socket_t client = plugin->makeClientSocket(zmq::socket_type::req);
            client.connect(plugin->endpoint(c.port));
            EXPECT_EQ(exchange(server, client), "ping/pong");
        }

        // Read each until the server closes it; what the server says first
        // (its greeting) is read and dropped.
        int open = kSilent;
        std::vector<bool> closed(kSilent, false);
        const auto giveUp = std::chrono::steady_clock::now() + kDeadline;
        while (open > 0 && std::chrono::steady_clock::now() < giveUp) {
            std::vector<pollfd> waits;
            // Maps a place in waits back to its connection, as waits leaves out the closed ones:
            // once connection 0 is closed, waits[0] belongs to connection 1 and which[0] is 1.
            std::vector<int> which;
            for (int i = 0; i < kSilent; ++i)
                if (!closed[i]) {
                    waits.push_back(pollfd{silent[i].fd, POLLIN, 0});
                    which.push_back(i);
                }
            // The 200 ms limit brings the loop back to its deadline check even when no connection
            // stirs.
            if (poll(waits.data(), waits.size(), 200) <= 0)
                continue;
            for (std::size_t k = 0; k < waits.size(); ++k) {
                if (!(waits[k].revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                char bytes[256];
                // Zero means the server closed the connection and a negative result that it was
                // reset; both count as dropped. A positive count is greeting bytes, and any left
                // over are read in a later pass.
                if (recv(waits[k].fd, bytes, sizeof bytes, 0) <= 0) {
                    closed[which[k]] = true;
                    --open;
                }
            }
        }
        EXPECT_EQ(open, 0) << "port " << c.port << ": silent connections still held after "
                           << kDeadline.count() << " s";
    }
}

// A port is taken while another socket listens on it. A server that has just
// stopped, having closed its connection first (which leaves that connection
// waiting out its time on the port), does not hold it: a new server can bind.
TEST(LinkPorts, APortIsTakenOnlyWhileAnotherSocketListensOnIt)
{
    const int port = kCancelPort + linktest::freePortOffset();
    std::string reason;
    EXPECT_TRUE(loopbackPortFree(port, reason)) << reason;

    LoopbackSocket server;
    ASSERT_TRUE(server.listenOn(port));
    LoopbackSocket client;
    ASSERT_TRUE(client.connectTo(port));
    // The server's end of the connection, held separately so that the test decides which end
    // closes first.
    LoopbackSocket accepted{accept(server.fd, nullptr, nullptr)};
    ASSERT_GE(accepted.fd, 0);
    EXPECT_FALSE(loopbackPortFree(port, reason));
    EXPECT_EQ(reason, "Address already in use");

    server.close();
    // Closed before the client, because the end that closes first is the one left in TIME_WAIT. In
    // the other order that state would fall on the client's own port and the check below would
    // prove nothing.
    accepted.close();
    client.close();
    reason.clear();
    EXPECT_TRUE(loopbackPortFree(port, reason)) << reason;
}

// Test ports stay among the ports that only a listening server takes: never
// the real ones, never among those the system gives outgoing connections.
TEST(LinkPorts, TestPortsStayBelowTheOutgoingPortsAndAwayFromTheRealOnes)
{
    // Repeated because the offset is picked at run time and may differ between calls; one draw
    // would say little about the range.
    for (int i = 0; i < 50; ++i) {
        const int offset = linktest::freePortOffset();
        // An offset of 0 would land on the real ports; the smallest one allowed moves the status
        // port from 5565 to 5575.
        EXPECT_GE(offset, 10);
        EXPECT_EQ(offset % 10, 0);
        EXPECT_LT(kStatusPort + offset, linktest::firstOutgoingPort()) << offset;
    }
}

} // namespace
