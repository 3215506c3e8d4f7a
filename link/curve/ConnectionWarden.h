#pragma once
// Keeps each listening port of a program's link from holding more
// connections than the program can spare descriptors for. Any local process
// can open connections to the ports and then say nothing; until the
// handshake time-out drops them, each one is a descriptor of the program,
// and a flood of them would leave none for the rest of it (its event loop's
// wake-up pipes, its files) at a hard descriptor limit of 1,024.
//
// The warden reads the ZeroMQ socket monitor of every watched server socket
// on a thread of its own and counts each port's open connections (accepted,
// not yet disconnected). While a port holds more than its bound, it drops
// the connections whose peer has sent nothing at all (a keyed peer speaks as
// soon as it connects), the oldest first; above the ceiling it drops silent
// ones however young, and then the newest others, so that a port never
// holds many more than the ceiling. A keyed peer that is dropped connects
// again, as its library does after any lost connection.
//
// A spell of crowding is said once when it begins and once when it ends,
// through the reporter (the program's log).
#include <zmq.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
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
        // Connections a port holds before silent ones are dropped.
        int bound = 64;
        // Connections a port holds before any are dropped.
        int ceiling = 128;
        // How long a keyed peer may take to say its first bytes.
        std::chrono::milliseconds grace{50};
    };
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

    // What the warden counted on a port: its open connections and those it
    // dropped since it began watching.
    int openConnections(int port) const;
    int droppedConnections(int port) const;
    // Whether a port held more than its bound within the last given time.
    bool crowdedWithin(int port, std::chrono::milliseconds time) const;

    const Limits& limits() const { return m_limits; }

private:
    using Clock = std::chrono::steady_clock;
    struct Connection
    {
        Clock::time_point accepted;
        bool spoke = false;
        bool dropping = false;
    };
    struct Watched
    {
        int port = 0;
        zmq::socket_t monitor;
        std::map<int, Connection> connections; // by descriptor
        bool crowded = false;
        int droppedInSpell = 0;
        Clock::time_point lastDrop;
    };
    struct Counts
    {
        int open = 0;
        int dropped = 0;
        Clock::time_point crowdedAt;
        bool everCrowded = false;
    };

    void serve();
    // Takes the monitor's queued events; false when the monitor stopped (its
    // socket was closed).
    bool readEvents(Watched& watched);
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
