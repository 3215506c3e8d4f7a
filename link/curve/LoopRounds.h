#pragma once
// Every socket thread of the programs runs its loop through here, one round
// at a time, so that no ZeroMQ error but the terminated context ends it. The
// terminated context (ETERM) is the end of the program's link and ends the
// loop, saying nothing; any other error is handed to the loop, which says it
// in its own words and does what its socket needs (a reply it still owes,
// say), and the loop goes on with its next round.
//
// A socket that keeps failing neither spins the processor nor floods the
// log: after an error the loop pauses briefly before its next round, and an
// error is said again only when it differs from the last one said or comes
// after a round that went well.
//
// A test reads the objects of the programs for the socket loops: every
// object that waits on a socket runs its rounds here, but those that make
// single exchanges and are named for it.
#include <zmq.hpp>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace linkwaits {

// What a loop says once while it repeats: a line the same as the last one
// said is held back until the loop has done its work again since (calm), so
// that a peer or a socket that keeps failing the same way floods no log.
class OnceWhileRepeats
{
public:
    // Whether the line is to be said now: it differs from the last one said,
    // or the loop was calm since.
    bool shouldSay(const std::string& line);
    void calm() { m_lastSaid.reset(); }

private:
    std::optional<std::string> m_lastSaid;
};

class LoopRounds
{
public:
    using ErrorHandler = std::function<void(const zmq::error_t& error)>;
    // One round of the loop: false when the loop ends of its own accord.
    using Round = std::function<bool()>;
    using StopRequested = std::function<bool()>;

    static constexpr std::chrono::milliseconds kPauseAfterError{80};

    // report: says an error (not called for a repeat of the last one said).
    // recover: called after every error but the terminated context, after
    // report; may be empty.
    explicit LoopRounds(ErrorHandler report, ErrorHandler recover = {},
                        std::chrono::milliseconds pause = kPauseAfterError);

    // Runs rounds until one gives false, the loop's stop is requested (looked
    // at before each round and during a pause) or the context is terminated.
    void loop(const Round& round, const StopRequested& stopRequested = {});
    // Runs one round: false when the loop ends (the round gave false, the
    // context was terminated, or the stop was requested during the pause).
    bool run(const Round& round, const StopRequested& stopRequested = {});

private:
    void pause(const StopRequested& stopRequested) const;

    ErrorHandler m_report;
    ErrorHandler m_recover;
    std::chrono::milliseconds m_pause;
    // The errno of the last error said, until a round goes well.
    OnceWhileRepeats m_said;
};

// "ZeroMQ error: " with the error's text and " (errno: N)".
std::string zmqErrorLine(const zmq::error_t& error);

} // namespace linkwaits
