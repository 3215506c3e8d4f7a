#!/usr/bin/env python3
"""Checks that every socket loop of the programs runs its rounds through
linkwaits::LoopRounds, which keeps a ZeroMQ error other than the terminated
context from ending the loop.

    scripts/check-socket-loops.py <objects file>

The objects file is the one the interrupted_waits check reads: every
library in the link closure of each program, and the programs' own
objects. An object that waits on a socket (linkwaits::receive, send or
poll) either uses LoopRounds or is one of the objects named below, which
make single exchanges (a request and its reply) and give up the exchange on
an error instead of looping. What the objects call is read from their
symbol tables (nm).

What this cannot see: an object that uses LoopRounds for one loop and
waits on a socket in another loop of its own; a new object that makes
single exchanges is named here once it is looked at.

Prints each object that waits on a socket without the rounds, and fails;
prints one line and succeeds when there is none.
"""
import sys

# The shared module leaves no compiled copy in the source tree.
sys.dont_write_bytecode = True
from program_objects import run_check  # noqa: E402

# The waits of a socket (link/curve/LinkWaits.h), mangled.
SOCKET_WAITS = ("_ZN9linkwaits7receiveE", "_ZN9linkwaits4sendE", "_ZN9linkwaits4pollE")
# The rounds of a loop (link/curve/LoopRounds.h).
ROUNDS = ("_ZN9linkwaits10LoopRounds4loopE", "_ZN9linkwaits10LoopRounds3runE")

# Objects that wait on a socket without looping, with what they do.
SINGLE_EXCHANGES = {
    # the editor
    "ActionStartRequester.cpp.o": "one start request and its reply, a failure is no reply",
    "PhotoshopInfo.cpp.o": "one list request and its reply, a failure reads the cache",
    "MainWindowRun.cpp.o": "one cancel request and its reply",
    # the plug-in
    "EditorLink.cpp.o": "one request to the editor and its reply, a failure reaches the asking node",
}


def look(where, member, names):
    if not any(name.startswith(SOCKET_WAITS) for name in names):
        return None
    if member in SINGLE_EXCHANGES or any(name.startswith(ROUNDS) for name in names):
        return ""
    return f"{where} waits on a socket without the loop's rounds"


# What the check prints.
FAILED = "check-socket-loops: {count} objects wait on a socket outside LoopRounds"
PASSED = "check-socket-loops: {counted} objects wait on a socket, each in LoopRounds or a single exchange"
EMPTY = "check-socket-loops: no object waits on a socket: the objects file is not the programs'"


def main():
    return run_check(sys.argv, __doc__, look, FAILED, PASSED, EMPTY)


if __name__ == "__main__":
    sys.exit(main())
