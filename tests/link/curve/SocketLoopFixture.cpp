// A socket loop that ends at its first ZeroMQ error, its rounds not run
// through the loop's rounds: what the socket_loops check must find in an
// object (its fixture test).
#include <atomic>

#include "link/curve/LinkWaits.h"

void serveUntilFirstError(zmq::socket_t& socket, const std::atomic<bool>& stop)
{
    try {
        while (!stop) {
            zmq::message_t message;
            if (linkwaits::receive(socket, message))
                (void)linkwaits::send(socket, message);
        }
    } catch (const zmq::error_t&) {
    }
}
