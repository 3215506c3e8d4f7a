#pragma once
// Keeps each listening port of a program's link serving its keyed peers
// however many connections other local processes open to it. Any local
// process can open connections to the ports and then say nothing, or say a
// greeting one byte a second; until the handshake time-out drops them, each
// one is a descriptor of the program, and a flood of them would leave none
// for the rest of it (its event loop's wake-up channels, its files, its
// display connection).
//
// The warden reads the ZeroMQ socket monitor of every watched server socket
// on a thread of its own and keeps each port's open connections (accepted,
// not yet disconnected) apart by whether they completed their handshake. A
// connection that completed it is never dropped: only a peer that holds the
// link's keys gets that far. While a port holds more than its bound of the
// others, the oldest of them are dropped; those to which the server has
// answered more than its greeting (a peer that knew the server's key and is
// still in its handshake) go last. The newest connection, which is what a
// keyed peer's new request makes, stays the longest, and a keyed peer that
// is dropped all the same connects again, as its library does after any
// lost connection.
//
// The monitor tells a completed handshake without naming its connection;
// the warden gives each such event to the one open connection that has come
// furthest, the one to which the server has sent the most.
//
// A spell of crowding is said once when it begins and once when it ends,
// through the reporter (the program's log).
#include <zmq.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class ConnectionWarden
{
public:
    struct Limits
    {
        // Connections a port holds that have not completed their handshake
        // before the oldest of them are dropped.
        int bound = 64;

        // The limits of a program that may have descriptors open at once
        // and listens on listeningSockets ports: all of them together hold
        // at most a quarter of the descriptors, with room for a few keyed
        // peers each, and the connections on their way in or out at most
        // another, so that the other half stays the program's own.
        static Limits forDescriptors(long descriptors, int listeningSockets);
    };
    // Connections a port keeps room for that completed their handshake (the
    // other program's one or two clients).
    static constexpr int kKeyedPeersPerPort = 2;
    using Reporter = std::function<void(const std::string& line)>;

    ConnectionWarden(zmq::context_t& context, Limits limits, Reporter reporter);
    // Stops the thread and closes the monitor sockets; the context must still
    // exist.
    ~ConnectionWarden();
    ConnectionWarden(const ConnectionWarden&) = delete;
    ConnectionWarden& operator=(const ConnectionWarden&) = delete;

    // Watches a server socket before it is bound to the port (the port
    // number as bound, offset included). Called on the socket's own thread.
    // Throws zmq::error_t when the monitor cannot be made (a context that is
    // shut down).
    void watch(zmq::socket_t& socket, int port);

    // What the warden counted on a port: its open connections, those of them
    // that completed their handshake, and those it dropped since it began
    // watching.
    int openConnections(int port) const;
    int keyedConnections(int port) const;
    int droppedConnections(int port) const;
    // Whether a port held more than its bound within the last given time.
    bool crowdedWithin(int port, std::chrono::milliseconds time) const;

    const Limits& limits() const { return m_limits; }

private:
    using Clock = std::chrono::steady_clock;
    struct Connection
    {
        // Its place in the order of the port's accepted connections.
        std::uint64_t accepted = 0;
        bool keyed = false;
        bool dropping = false;
    };
    struct Watched
    {
        int port = 0;
        zmq::socket_t monitor;
        std::map<int, Connection> connections; // by descriptor
        std::uint64_t acceptedSoFar = 0;
        // Completed handshakes not yet given to a connection.
        int unplacedHandshakes = 0;
        bool crowded = false;
        int droppedInSpell = 0;
        Clock::time_point lastDrop;
    };
    struct Counts
    {
        int open = 0;
        int keyed = 0;
        int dropped = 0;
        Clock::time_point crowdedAt;
        bool everCrowded = false;
    };

    void serve();
    // Takes the monitor's queued events; false when the monitor stopped (its
    // socket was closed).
    bool readEvents(Watched& watched);
    void placeHandshakes(Watched& watched);
    void enforce(Watched& watched);
    static void drop(int descriptor, Connection& connection);
    void publish(const Watched& watched, int droppedNow);

    zmq::context_t& m_context;
    const Limits m_limits;
    const Reporter m_reporter;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::unique_ptr<Watched>> m_pending;
    std::map<int, Counts> m_counts;
    int m_monitorNumber = 0;
    bool m_stop = false;
    std::thread m_thread;
};
