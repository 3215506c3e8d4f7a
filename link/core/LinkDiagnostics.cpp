#include "link/core/LinkDiagnostics.h"

#include <iostream>

namespace LinkDiagnostics {

void zmqError(const zmq::error_t& error)
{
    line(std::string("ZeroMQ error: ") + error.what() + " (errno: " + std::to_string(error.num()) + ")");
}

void line(const std::string& text)
{
    std::cerr << text << std::endl;
}

} // namespace LinkDiagnostics
