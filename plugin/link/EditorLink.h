#pragma once
// The plug-in's one request socket towards the editor's command server on
// port 5558. It is made lazily in the runner's context, used only under
// editorLinkMutex (so the REQ socket's strict send-receive alternation holds
// across every thread of the plug-in), and thrown away after any exchange
// that missed its reply, so the next exchange starts on a fresh connection.
#include <zmq.hpp>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "link/curve/LinkSession.h"

using ByteArray = std::vector<std::uint8_t>;

// The plug-in's messaging context with its link keys: made by the runner's
// start-up, gone after its shut-down.
extern std::unique_ptr<LinkSession> runnerContext;

extern std::unique_ptr<zmq::socket_t> editorSocket;
extern std::mutex editorLinkMutex;

// With editorLinkMutex held. Makes editorSocket when it is absent: a CURVE
// client REQ socket connected to the editor, linger 2000 ms, receive
// time-out 5000 ms. Raises a ZeroMQ error (or std::runtime_error when there
// is no context or the link is refused) and stores nothing on failure.
void connectEditorService();

// With editorLinkMutex held. A would-block send gives nothing; any other
// failure drops the socket and raises.
std::optional<std::size_t> sendToEditor(zmq::message_t& message);

// With editorLinkMutex held. Nothing within the time-out drops the socket
// and gives nothing; any other failure drops the socket and raises. Inside a
// run (a RunLinkScope on the thread) the wait also ends, the same way, within
// a tenth of a second of the run's stop, unless a WholeWait lives.
std::optional<std::size_t> receiveFromEditor(zmq::message_t& message);

// With editorLinkMutex held: closes and forgets the socket.
void closeEditorSocket();

// Whether a connection to the loopback port is refused now (no editor
// listens there). False when it is accepted, or when the look itself fails
// or takes too long: such an editor gets its whole time-out.
bool editorRefusesConnections(int port);

// One whole exchange under the mutex: connect, send the request, receive.
// Gives the reply's bytes, or nothing when no reply came (at once when no
// editor listens on the command port); inside a run, a
// request whose answer the run needs (a NeededAnswer on the thread) raises
// EditorDidNotAnswer instead, once the mutex is free.
std::optional<ByteArray> exchangeWithEditor(const ByteArray& request);
