#pragma once
// Every wait of the link's threads on a ZeroMQ socket goes through here: the
// receives, sends and polls of both programs. A signal that lands on the
// thread cuts ZeroMQ's wait short with EINTR (an error like any other to the
// library's C++ binding, which ended the loops that met it); each call here
// waits again instead, for what is left of its time-out: the poll's own, or
// the socket's receive or send time-out. The results and the other errors
// are the binding's: nothing received or sent is an empty result (the
// time-out passed), any other failure is thrown as zmq::error_t.
//
// The library looks at a socket's queued commands at the start of a
// connect, a bind and a monitor's start too, with a poll that a pending
// signal ends with EINTR before anything is done; those are made here as
// well, and repeated.
//
// The raw calls are made nowhere else in the programs: a test reads the
// objects of every library the programs link for them.
#include <zmq.hpp>

#include <chrono>
#include <cstddef>
#include <string>

namespace linkwaits {

// zmq::poll: the number of items ready, 0 when the time passed; a negative
// time-out waits without limit.
int poll(zmq::pollitem_t* items, std::size_t count, std::chrono::milliseconds timeout);
zmq::recv_result_t receive(zmq::socket_t& socket, zmq::message_t& message,
                           zmq::recv_flags flags = zmq::recv_flags::none);
zmq::send_result_t send(zmq::socket_t& socket, zmq::const_buffer bytes,
                        zmq::send_flags flags = zmq::send_flags::none);
zmq::send_result_t send(zmq::socket_t& socket, zmq::message_t& message,
                        zmq::send_flags flags = zmq::send_flags::none);

// socket.connect, socket.bind and zmq_socket_monitor (thrown as
// zmq::error_t when they fail).
void connect(zmq::socket_t& socket, const std::string& endpoint);
void bind(zmq::socket_t& socket, const std::string& endpoint);
void monitor(zmq::socket_t& socket, const std::string& endpoint, int events);
// Starts a monitor of socket's events at endpoint and gives its reading
// end, connected in context. Its queue has no bound: the library's I/O
// thread sends each event with a blocking send, so a bounded queue that its
// reader let fill would stop that thread, and with it every socket of the
// context, until the reader caught up.
zmq::socket_t startMonitor(zmq::socket_t& socket, zmq::context_t& context, const std::string& endpoint,
                           int events);

} // namespace linkwaits
