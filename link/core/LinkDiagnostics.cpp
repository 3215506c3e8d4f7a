/*
 * Writes one diagnostic line to the error stream; std::endl flushes each line at once.
 */
#include "link/core/LinkDiagnostics.h"

#include <iostream>

#include "link/curve/LoopRounds.h"

namespace LinkDiagnostics {

void zmqError(const zmq::error_t& error)
{
    line(linkwaits::zmqErrorLine(error));
}

void line(const std::string& text)
{
    std::cerr << text << std::endl;
}

} // namespace LinkDiagnostics
