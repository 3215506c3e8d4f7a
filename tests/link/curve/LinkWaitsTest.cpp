// The waits of the link's threads on their sockets: a storm of signals at
// the waiting thread, with a handler installed without SA_RESTART, neither
// ends a receive, send or poll nor stretches its time-out; and a monitor's
// reader that falls behind never holds up the library's own thread.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "link/curve/LinkWaits.h"
#include "tests/support/SignalStorm.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class LinkWaitsTest : public testing::Test
{
protected:
    // A pair of sockets joined in the process: the one a thread waits on,
    // and the peer that releases it.
    struct Joined
    {
        zmq::socket_t waiting;
        zmq::socket_t peer;
    };
    Joined joined(zmq::socket_type waiting, zmq::socket_type peer)
    {
        const std::string endpoint = "inproc://waits-" + std::to_string(++m_endpoints);
        Joined sockets{zmq::socket_t(context, waiting), zmq::socket_t(context, peer)};
        sockets.waiting.set(zmq::sockopt::linger, 0);
        sockets.peer.set(zmq::sockopt::linger, 0);
        sockets.waiting.bind(endpoint);
        sockets.peer.connect(endpoint);
        return sockets;
    }

    zmq::context_t context;

private:
    int m_endpoints = 0;
};

// The storm is real: the binding's own receive, without a wait again, ends
// with EINTR thrown.
TEST_F(LinkWaitsTest, TheStormCutsTheBindingsOwnReceiveShort)
{
    Joined sockets = joined(zmq::socket_type::pair, zmq::socket_type::pair);
    const auto result = teststorm::underStorm(
        [&] {
            zmq::message_t message;
            try {
                (void)sockets.waiting.recv(message);
            } catch (const zmq::error_t& error) {
                return error.num() == EINTR;
            }
            return false;
        },
        [&] { sockets.peer.send(zmq::str_buffer("r")); }, 50);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(*result) << "the binding's receive was never interrupted: the storm proves nothing";
}

TEST_F(LinkWaitsTest, AReceiveAndAPollOutlastTheStormAndEndAsReleased)
{
    // No time-out, and one much longer than the storm.
    for (const int timeout : {-1, 60000}) {
        SCOPED_TRACE("time-out " + std::to_string(timeout));
        Joined sockets = joined(zmq::socket_type::pair, zmq::socket_type::pair);
        sockets.waiting.set(zmq::sockopt::rcvtimeo, timeout);
        const auto received = teststorm::underStorm(
            [&] {
                zmq::message_t message;
                return linkwaits::receive(sockets.waiting, message).has_value() && message.to_string() == "r";
            },
            [&] { sockets.peer.send(zmq::str_buffer("r")); });
        ASSERT_TRUE(received.has_value()) << "the receive did not end once released";
        EXPECT_TRUE(*received);

        const auto polled = teststorm::underStorm(
            [&] {
                zmq::pollitem_t item{sockets.waiting.handle(), 0, ZMQ_POLLIN, 0};
                return linkwaits::poll(&item, 1, std::chrono::milliseconds(timeout)) == 1;
            },
            [&] { sockets.peer.send(zmq::str_buffer("p")); });
        ASSERT_TRUE(polled.has_value()) << "the poll did not end once released";
        EXPECT_TRUE(*polled);
    }
}

// A send waits while its socket has no peer to take the message: it goes
// out once one comes, however many signals came meanwhile.
TEST_F(LinkWaitsTest, ASendOutlastsTheStormAndGoesOutOnceAPeerComes)
{
    for (const int timeout : {-1, 60000}) {
        SCOPED_TRACE("time-out " + std::to_string(timeout));
        const std::string endpoint = "inproc://send-" + std::to_string(timeout);
        zmq::socket_t pushing(context, zmq::socket_type::push);
        pushing.set(zmq::sockopt::linger, 0);
        pushing.set(zmq::sockopt::sndtimeo, timeout);
        pushing.bind(endpoint);
        zmq::socket_t pulling(context, zmq::socket_type::pull);
        pulling.set(zmq::sockopt::linger, 0);
        const auto sent = teststorm::underStorm(
            [&] { return linkwaits::send(pushing, zmq::str_buffer("s")).has_value(); },
            [&] { pulling.connect(endpoint); });
        ASSERT_TRUE(sent.has_value()) << "the send did not end once a peer came";
        EXPECT_TRUE(*sent);
        zmq::message_t message;
        pulling.set(zmq::sockopt::rcvtimeo, 5000);
        ASSERT_TRUE(linkwaits::receive(pulling, message).has_value());
        EXPECT_EQ(message.to_string(), "s");
    }
}

// The library starts a connect, a bind and a monitor with a look at the
// socket's queued commands, which a signal pending at that moment cuts short
// with EINTR; made through the link's calls, none of them fails so.
TEST_F(LinkWaitsTest, ConnectsBindsAndMonitorsUnderAStormNeverFail)
{
    constexpr int kRounds = 300;
    const auto madeUnderStorm = [&](bool repeated) {
        return teststorm::underStorm(
            [&] {
                int interrupted = 0;
                for (int round = 0; round < kRounds; ++round) {
                    const std::string endpoint = "inproc://made-" + std::to_string(repeated) + "-" + std::to_string(round);
                    try {
                        zmq::socket_t bound(context, zmq::socket_type::pair);
                        zmq::socket_t connected(context, zmq::socket_type::pair);
                        bound.set(zmq::sockopt::linger, 0);
                        connected.set(zmq::sockopt::linger, 0);
                        if (repeated) {
                            linkwaits::monitor(bound, endpoint + "-monitor", ZMQ_EVENT_ALL);
                            linkwaits::bind(bound, endpoint);
                            linkwaits::connect(connected, endpoint);
                        } else {
                            if (zmq_socket_monitor(bound.handle(), (endpoint + "-monitor").c_str(), ZMQ_EVENT_ALL) != 0)
                                throw zmq::error_t();
                            bound.bind(endpoint);
                            connected.connect(endpoint);
                        }
                    } catch (const zmq::error_t& error) {
                        interrupted += error.num() == EINTR ? 1 : 0;
                    }
                }
                return interrupted;
            },
            [] {}, 1, std::chrono::seconds(60));
    };
    const auto raw = madeUnderStorm(false);
    ASSERT_TRUE(raw.has_value());
    std::printf("the library's own calls: %d of %d rounds interrupted\n", *raw, kRounds);
    const auto repeated = madeUnderStorm(true);
    ASSERT_TRUE(repeated.has_value());
    EXPECT_EQ(*repeated, 0);
}

// Under a storm that never lets up, a receive, send or poll with a time-out
// gives nothing when its time is up, not later.
TEST_F(LinkWaitsTest, ATimeOutIsKeptUnderAStorm)
{
    constexpr int kTimeout = 300;
    Joined receiving = joined(zmq::socket_type::pair, zmq::socket_type::pair);
    receiving.waiting.set(zmq::sockopt::rcvtimeo, kTimeout);
    zmq::socket_t pushing(context, zmq::socket_type::push);
    pushing.set(zmq::sockopt::linger, 0);
    pushing.set(zmq::sockopt::sndtimeo, kTimeout);
    pushing.bind("inproc://unheard");
    const struct
    {
        const char* name;
        std::function<bool()> wait;
    } timedWaits[] = {
        {"receive",
         [&] {
             zmq::message_t message;
             return !linkwaits::receive(receiving.waiting, message).has_value();
         }},
        {"send", [&] { return !linkwaits::send(pushing, zmq::str_buffer("s")).has_value(); }},
        {"poll",
         [&] {
             zmq::pollitem_t item{receiving.waiting.handle(), 0, ZMQ_POLLIN, 0};
             return linkwaits::poll(&item, 1, std::chrono::milliseconds(kTimeout)) == 0;
         }},
    };
    for (const auto& timed : timedWaits) {
        SCOPED_TRACE(timed.name);
        const auto result = teststorm::underStorm(
            [&] {
                const Clock::time_point start = Clock::now();
                const bool nothing = timed.wait();
                return std::make_pair(nothing, Clock::now() - start);
            },
            [] {}, 1);
        ASSERT_TRUE(result.has_value());
        EXPECT_TRUE(result->first) << "the wait ended otherwise than by its time-out";
        EXPECT_GE(result->second, std::chrono::milliseconds(kTimeout));
        EXPECT_LT(result->second, std::chrono::milliseconds(kTimeout) + 3s) << "the storm stretched the time-out";
    }
}

} // namespace

// A monitor whose reader falls far behind stops nothing: past the thousands
// of events a bounded queue would hold, the context's I/O thread still
// accepts and delivers, and every event is there when the reader comes back.
TEST_F(LinkWaitsTest, AMonitorLeftUnreadStopsNoSocketOfItsContext)
{
    zmq::socket_t server(context, zmq::socket_type::router);
    server.set(zmq::sockopt::linger, 0);
    // Room for the whole crowd in the listen queue: no connect waits on the
    // accepts.
    server.set(zmq::sockopt::backlog, 4096);
    zmq::socket_t events = linkwaits::startMonitor(server, context, "inproc://unread-monitor", ZMQ_EVENT_ACCEPTED);
    linkwaits::bind(server, "tcp://127.0.0.1:*");
    const std::string endpoint = server.get(zmq::sockopt::last_endpoint);
    const int port = std::stoi(endpoint.substr(endpoint.rfind(':') + 1));

    // Each plain connection is one accepted event; with the library's
    // default bounds a monitor's queue holds 2,000 of them.
    constexpr int kConnections = 3000;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (int i = 0; i < kConnections; ++i) {
        const int plain = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(plain, 0);
        ASSERT_EQ(::connect(plain, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ::close(plain);
    }

    zmq::socket_t client(context, zmq::socket_type::dealer);
    client.set(zmq::sockopt::linger, 0);
    linkwaits::connect(client, endpoint);
    ASSERT_TRUE(linkwaits::send(client, zmq::str_buffer("after the crowd")));
    // Generous: on a loaded machine the I/O thread works through the crowd's
    // accepts first; a stopped thread delivers nothing in any time.
    server.set(zmq::sockopt::rcvtimeo, 120000);
    zmq::message_t identity;
    zmq::message_t body;
    ASSERT_TRUE(linkwaits::receive(server, identity));
    ASSERT_TRUE(linkwaits::receive(server, body));
    EXPECT_EQ(body.to_string(), "after the crowd");

    // Every connection's event waited for its reader: the crowd's and the
    // client's.
    int accepted = 0;
    zmq::message_t frame;
    while (linkwaits::receive(events, frame, zmq::recv_flags::dontwait)) {
        if (!frame.more())
            ++accepted;
    }
    EXPECT_EQ(accepted, kConnections + 1);
}
