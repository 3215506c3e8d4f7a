#pragma once
// Start-up and shut-down of the runner: the plug-in's messaging context and
// its four socket threads, and the editor launcher of the menu entry.
#include <chrono>
#include <cstdint>

#include "base/values/OSErr.h"

// Makes the context (1 I/O thread, 1023 sockets, the link keys), sets
// runnerRunning and starts the status publisher, the command receiver, the
// information server and the cancel server in this order. 0, or 'Parm' when
// something could not be made (what was made stays). A second start while
// running changes nothing and answers 0.
std::int32_t startRunner();

// How long the shut-down gives a stopped run to tell the editor its end.
constexpr std::chrono::milliseconds kRunEndAtShutDown(2000);
// How long of that the status publisher's last status, which closes the
// editor, waits for it.
constexpr std::chrono::milliseconds kRunEndBeforeLastStatus(500);

// Clears runnerRunning, stops the current run (which tells the editor that
// the shut-down stopped it) and gives it up to 2 s to end, joins the status
// publisher (so its last status goes out, after the run's end), shuts the
// context down, joins the three servers, closes the socket towards the editor
// and terminates the context.
// 'Parm' with "Standard exception: Bad thread pointer 1." and the like on the
// error stream when something is missing (after a failed or absent start).
std::int32_t stopRunner();

// The status publisher's wait: true when the deadline came while the runner
// runs, false as soon as the runner stops.
bool waitWhileRunning(std::chrono::steady_clock::time_point deadline);

// Starts the editor program "App/Brindlewick" below the install path. An
// install path that is empty or not absolute starts nothing and says why on
// the error stream. Always 0.
int launchEditor();
