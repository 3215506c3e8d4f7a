#include "link/curve/LinkWaits.h"

#include <cerrno>

#include "platform/waits/InterruptedWaits.h"

namespace linkwaits {

namespace {

using Clock = std::chrono::steady_clock;

// A receive or send that was interrupted, waited again: without a time-out
// (the socket's is -1) the same call once more; with one, the transfer is
// tried without waiting and the socket polled for what is left of the time,
// counted from start. transfer(flags) makes the library's call with the
// flags given: the bytes moved, or -1 with errno set.
template<typename Move>
int waitedAgain(zmq::socket_t& socket, int flags, int timeoutMilliseconds, short event, Clock::time_point start,
                Move transfer)
{
    if ((flags & ZMQ_DONTWAIT) || timeoutMilliseconds <= 0)
        return waits::repeatWhileInterrupted([&] { return transfer(flags); });
    for (;;) {
        const int result = waits::repeatWhileInterrupted([&] { return transfer(flags | ZMQ_DONTWAIT); });
        if (result >= 0 || errno != EAGAIN)
            return result;
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        zmq::pollitem_t item{socket.handle(), 0, event, 0};
        if (waited >= timeoutMilliseconds ||
            linkwaits::poll(&item, 1, std::chrono::milliseconds(timeoutMilliseconds - waited)) == 0) {
            errno = EAGAIN;
            return -1;
        }
    }
}

// One receive (event ZMQ_POLLIN) or send (ZMQ_POLLOUT) in the binding's
// terms: the bytes moved, nothing when the library says EAGAIN, thrown
// otherwise.
template<typename Result, typename Move> Result transferred(zmq::socket_t& socket, int flags, short event, Move transfer)
{
    const Clock::time_point start = Clock::now();
    int result = transfer(flags);
    if (result < 0 && zmq_errno() == EINTR) {
        const int timeout = event == ZMQ_POLLIN ? socket.get(zmq::sockopt::rcvtimeo) : socket.get(zmq::sockopt::sndtimeo);
        result = waitedAgain(socket, flags, timeout, event, start, transfer);
    }
    if (result >= 0)
        return static_cast<std::size_t>(result);
    if (zmq_errno() == EAGAIN)
        return {};
    throw zmq::error_t();
}

} // namespace

int poll(zmq::pollitem_t* items, std::size_t count, std::chrono::milliseconds timeout)
{
    const int ready = waits::repeatWithin(static_cast<int>(timeout.count()), [&](int left) {
        return zmq_poll(items, static_cast<int>(count), left);
    });
    if (ready < 0)
        throw zmq::error_t();
    return ready;
}

zmq::recv_result_t receive(zmq::socket_t& socket, zmq::message_t& message, zmq::recv_flags flags)
{
    return transferred<zmq::recv_result_t>(socket, static_cast<int>(flags), ZMQ_POLLIN, [&](int with) {
        return zmq_msg_recv(message.handle(), socket.handle(), with);
    });
}

zmq::send_result_t send(zmq::socket_t& socket, zmq::const_buffer bytes, zmq::send_flags flags)
{
    return transferred<zmq::send_result_t>(socket, static_cast<int>(flags), ZMQ_POLLOUT, [&](int with) {
        return zmq_send(socket.handle(), bytes.data(), bytes.size(), with);
    });
}

zmq::send_result_t send(zmq::socket_t& socket, zmq::message_t& message, zmq::send_flags flags)
{
    return transferred<zmq::send_result_t>(socket, static_cast<int>(flags), ZMQ_POLLOUT, [&](int with) {
        return zmq_msg_send(message.handle(), socket.handle(), with);
    });
}

namespace {

// Repeats a call of the library that gives 0 or -1 with errno set; throws
// its failure.
template<typename Call> void made(Call call)
{
    if (waits::repeatWhileInterrupted(call) != 0)
        throw zmq::error_t();
}

} // namespace

void connect(zmq::socket_t& socket, const std::string& endpoint)
{
    made([&] { return zmq_connect(socket.handle(), endpoint.c_str()); });
}

void bind(zmq::socket_t& socket, const std::string& endpoint)
{
    made([&] { return zmq_bind(socket.handle(), endpoint.c_str()); });
}

void monitor(zmq::socket_t& socket, const std::string& endpoint, int events)
{
    made([&] { return zmq_socket_monitor(socket.handle(), endpoint.c_str(), events); });
}

zmq::socket_t startMonitor(zmq::socket_t& socket, zmq::context_t& context, const std::string& endpoint,
                           int events)
{
    monitor(socket, endpoint, events);
    zmq::socket_t reader(context, zmq::socket_type::pair);
    reader.set(zmq::sockopt::linger, 0);
    // No bound on the reading side makes the pipe's whole queue unbounded.
    reader.set(zmq::sockopt::rcvhwm, 0);
    connect(reader, endpoint);
    return reader;
}

} // namespace linkwaits
