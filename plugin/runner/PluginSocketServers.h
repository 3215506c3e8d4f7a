#pragma once
// The four socket threads of the started runner, each owning one socket made
// in the runner's context as a CURVE server:
//
// - status publisher, PUB on 5565: 1 at start, 2 every second, 3 at the end
//   (after a stopped run has told the editor its end, half a second at most);
// - command receiver, REP on 5556: start a script ("started", then the run on
//   a run thread of its own; "running" while an earlier run still goes), stop
//   ("stopped", the current run stops before its next node), anything else
//   "error";
// - information server, REP on 5557: the lists of fonts (1), action sets (2),
//   contours (3), patterns (4) and gradients (5), or int32 -1;
// - cancel server, REP on 5559: cancels the current run, int32 1.
//
// Each loops while runnerRunning is set and leaves its loop when the context
// is shut down; any other ZeroMQ error is written to the standard error
// stream and the loop goes on.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

extern std::atomic<bool> runnerRunning;

void statusPublisherThread();
void commandsReceiverThread();
void getCommandsThread();
void cancelThread();

// The information server's reply to one request, as it is sent.
std::vector<std::uint8_t> informationReply(const std::vector<std::uint8_t>& request);

// A request on the command port as the receiver reads it: code 0 starts a
// script with its path and parameters texts (bytes after them are not read),
// 1 stops the current one, any other code is answered "error". A request cut
// short raises std::runtime_error ("Not enough data to read arithmetic type",
// "Error reading string"), which the receiver answers with "error".
struct CommandRequest
{
    enum class Kind
    {
        StartScript,
        StopScript,
        Other
    };
    Kind kind = Kind::Other;
    std::u16string path;
    std::u16string parameters;
};
CommandRequest readCommandRequest(const std::vector<std::uint8_t>& request);
