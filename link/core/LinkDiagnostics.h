#pragma once
// The editor's socket loops write their diagnostics to the standard error
// stream, never to the log file.
#include <zmq.hpp>

#include <string>

namespace LinkDiagnostics {

// "ZeroMQ error: " with the error's text and number, as one line.
void zmqError(const zmq::error_t& error);
void line(const std::string& text);

} // namespace LinkDiagnostics
