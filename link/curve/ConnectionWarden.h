#pragma once
// Keeps each listening port of a program's link serving its keyed peers
// however many connections other local processes open to it, and keeps what
// all the ports hold from taking the descriptors the rest of the program
// needs (its files, its windows and display connection). Any local process
// can open connections to the ports and then say nothing, or say a greeting
// one byte a second; and any process of the user can read the key file and
// complete its handshake before it falls silent. Each such connection is a
// descriptor of the program until it is dropped.
//
// The warden reads the ZeroMQ socket monitor of every watched server socket
// on a thread of its own and keeps each port's open connections (accepted,
// not yet disconnected) apart by whether they completed their handshake.
// While a port holds more than its bound of those that did not, the oldest
// of them are dropped; those to which the server has answered more than its
// greeting (a peer that knew the server's key and is still in its handshake)
// go last. While it holds more than its keyed bound of those that did, the
// one whose peer has been silent longest is dropped, those that said
// nothing since their handshake first (the real peers need few, and speak:
// a request, or the library's heartbeat on a connection held between
// exchanges), never one whose request is still being answered nor the
// newest: the
// user's own programs connect afresh for an exchange and must get in however
// many silent ones stand before them. A dropped peer connects again, as its
// library does after any lost connection.
//
// What a port has accepted is held within its accept bound: while its
// connections and its listen queue could reach the bound, the port accepts
// none (the system refuses new ones to their peers), and it accepts again
// once dropped connections have gone. So that the warden hears of every
// accept before the next one, the link's I/O thread runs at a lower priority
// than the warden: the warden's thread takes the processor whenever an event
// wakes it, however few processors there are.
//
// The monitor tells a completed handshake without naming its connection;
// the warden gives each such event to the one open connection that has come
// furthest, the one to which the server has sent the most.
//
// A spell of crowding is said once when it begins and once when it ends,
// through the reporter (the program's log). A ZeroMQ error other than the
// terminated context is said there too, and the warden goes on.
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
        // Connections a port holds that completed it before those silent
        // longest are dropped.
        int keyedBound = 8;
        // Connections of every kind a port may have accepted at once, those
        // being dropped included, counting its listen queue (backlog) as
        // accepted; 0 for no such bound.
        int acceptBound = 0;
        // The listen queue the port's socket is bound with.
        int backlog = 8;

        // The limits of a program that may have descriptors open at once
        // and listens on listeningSockets ports: all of them together accept
        // at most half of the descriptors, so that the other half stays the
        // program's own; the connections a port keeps take half of its
        // share, the rest is for those on their way in or out.
        static Limits forDescriptors(long descriptors, int listeningSockets);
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

    // What the warden counted on a port: its open connections, those of them
    // that completed their handshake, and those it dropped since it began
    // watching.
    int openConnections(int port) const;
    int keyedConnections(int port) const;
    int droppedConnections(int port) const;
    // The most connections the port held at once since it was watched.
    int mostConnections(int port) const;
    // Whether a port held more than one of its bounds within the last given
    // time.
    bool crowdedWithin(int port, std::chrono::milliseconds time) const;

    const Limits& limits() const { return m_limits; }

    // The port's server took a request from the connection (the request's
    // ZMQ_SRCFD) and owes its reply: the connection is not dropped until the
    // request is released. Called on the server's thread.
    void holdRequest(int port, int descriptor);
    void releaseRequest(int port, int descriptor);

private:
    using Clock = std::chrono::steady_clock;
    struct Connection
    {
        // Its place in the order of the port's accepted connections.
        std::uint64_t accepted = 0;
        bool keyed = false;
        // What its peer had sent when its handshake was placed: more since
        // means it spoke after its handshake.
        std::uint64_t receivedWhenKeyed = 0;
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
        bool keyedCrowded = false;
        int keyedDroppedInSpell = 0;
        Clock::time_point lastKeyedDrop;
        // The socket's listening descriptor (-1 before it is bound) and
        // whether it accepts no connection now.
        int listener = -1;
        bool closed = false;
        int most = 0;
        // When what it holds was last looked over.
        Clock::time_point lastLook;
    };
    struct Counts
    {
        int open = 0;
        int keyed = 0;
        int dropped = 0;
        int most = 0;
        Clock::time_point crowdedAt;
        bool everCrowded = false;
    };

    void serve();
    // Takes the monitor's queued events; false when the monitor stopped (its
    // socket was closed).
    bool readEvents(Watched& watched);
    void placeHandshakes(Watched& watched);
    // Drop what is beyond the port's bounds; give how many they dropped.
    int enforce(Watched& watched);
    int enforceKeyed(Watched& watched);
    // Stops or resumes accepting on the port by what it holds; on a look,
    // first forgets the connections the library closed unheard.
    void gate(Watched& watched, bool look);
    static void drop(int descriptor, Connection& connection);
    // The connection whose request the port's server answers or answered a
    // moment ago; -1 for none.
    int heldDescriptor(int port, Clock::time_point now) const;
    void publish(const Watched& watched, int droppedNow);

    zmq::context_t& m_context;
    const Limits m_limits;
    const Reporter m_reporter;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::unique_ptr<Watched>> m_pending;
    std::map<int, Counts> m_counts;
    // The connection whose request each port's server is answering, or
    // answered last: its reply may still be on its way out for a moment.
    struct HeldRequest
    {
        int descriptor = -1;
        bool released = false;
        Clock::time_point releasedAt;
    };
    std::map<int, HeldRequest> m_heldRequests;
    int m_monitorNumber = 0;
    bool m_stop = false;
    std::thread m_thread;
};
