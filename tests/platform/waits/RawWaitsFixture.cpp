// Waits made without the calls that wait again after a signal: what the
// interrupted_waits check must find in an object (its fixture test).
#include <unistd.h>

#include <zmq.hpp>

ssize_t rawRead(int descriptor, char* byte)
{
    return ::read(descriptor, byte, 1);
}

bool rawReceive(zmq::socket_t& socket, zmq::message_t& message)
{
    return socket.recv(message).has_value();
}
