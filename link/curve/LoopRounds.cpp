/*
 * Repeats a socket thread's round and turns a thrown zmq::error_t into a report, a recovery step
 * and a pause; other exceptions pass through to the caller. The last error said is kept between
 * rounds without a lock, so an object serves one thread's loop.
 */
#include "link/curve/LoopRounds.h"

#include <algorithm>
#include <thread>

namespace linkwaits {

namespace {

// How often a pause looks at the loop's stop.
constexpr std::chrono::milliseconds kStopLook{10};

} // namespace

LoopRounds::LoopRounds(ErrorHandler report, ErrorHandler recover, std::chrono::milliseconds pause)
    : m_report(std::move(report))
    , m_recover(std::move(recover))
    , m_pause(pause)
{}

bool OnceWhileRepeats::shouldSay(const std::string& line)
{
    if (m_lastSaid == line)
        return false;
    m_lastSaid = line;
    return true;
}

void LoopRounds::loop(const Round& round, const StopRequested& stopRequested)
{
    while (!(stopRequested && stopRequested()) && run(round, stopRequested)) {
    }
}

bool LoopRounds::run(const Round& round, const StopRequested& stopRequested)
{
    try {
        const bool goesOn = round();
        m_said.calm();
        return goesOn;
    } catch (const zmq::error_t& error) {
        if (error.num() == ETERM)
            return false;
        // Only the last number is remembered: failing rounds with errors A, A, B, A say A, B, A.
        // It is recorded even when there is no reporter.
        if (m_said.shouldSay(std::to_string(error.num())) && m_report)
            m_report(error);
        if (m_recover)
            m_recover(error);
    }
    pause(stopRequested);
    return !(stopRequested && stopRequested());
}

void LoopRounds::pause(const StopRequested& stopRequested) const
{
    // sleep_for sleeps again for what is left when a signal cuts it short.
    const auto end = std::chrono::steady_clock::now() + m_pause;
    for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
        if (stopRequested && stopRequested())
            return;
        // The default 80 ms are slept in slices of at most 10, so a stop request is noticed early;
        // end - now trims the last slice.
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kStopLook, end - now));
    }
}

std::string zmqErrorLine(const zmq::error_t& error)
{
    return std::string("ZeroMQ error: ") + error.what() + " (errno: " + std::to_string(error.num()) + ")";
}

} // namespace linkwaits
