#pragma once
// Helpers for tests over real sockets: every test gets its own port offset
// (all link ports free on 127.0.0.1) and its own key folder, so tests run in
// parallel with each other and with a running editor.
#include <memory>
#include <string>

#include "link/curve/LinkSession.h"

namespace linktest {

// An offset at which all five link ports are free on the loopback address,
// all below firstOutgoingPort.
int freePortOffset();

// The lowest port the system gives outgoing connections (32768 when it
// cannot tell).
int firstOutgoingPort();

// A new private folder under the system's temporary folder, removed with
// what it holds when the test process ends.
std::string makeTemporaryFolder();

// Keys shared by both sides of one test.
LinkKeys testKeys();

// A session of the given side with the given keys and port offset, with its
// time-outs scaled to the given percentage.
std::unique_ptr<LinkSession> makeSession(LinkSide side, const LinkKeys& keys, int portOffset,
                                         int timePercent = 100);

// A session with keys of its own, unknown to the other side: an intruder.
std::unique_ptr<LinkSession> makeStrangerSession(LinkSide side, int portOffset);

} // namespace linktest
