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
from program_objects import listed_files, listed_objects  # noqa: E402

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


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    paths = listed_files(sys.argv[1])
    found = []
    waiting = 0
    for where, member, names in listed_objects(paths):
        if not any(name.startswith(SOCKET_WAITS) for name in names):
            continue
        waiting += 1
        if member not in SINGLE_EXCHANGES and not any(name.startswith(ROUNDS) for name in names):
            found.append(where)
    for where in found:
        print(f"{where} waits on a socket without the loop's rounds")
    if found:
        print(f"check-socket-loops: {len(found)} objects wait on a socket outside LoopRounds")
        return 1
    if waiting == 0:
        print("check-socket-loops: no object waits on a socket: the objects file is not the programs'")
        return 1
    print(f"check-socket-loops: {waiting} objects wait on a socket, each in LoopRounds or a single exchange")
    return 0


if __name__ == "__main__":
    sys.exit(main())
