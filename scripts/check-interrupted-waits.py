#!/usr/bin/env python3
"""Checks that every blocking wait of the programs goes through the calls
that wait again after a signal.

    scripts/check-interrupted-waits.py <objects file>

The objects file (written at configure time) names, one a line, the static
libraries and object files that make up the programs: every library in the
link closure of each program, and the programs' own objects. A signal that
lands on a thread cuts its wait short with EINTR; the waits of
platform/waits/InterruptedWaits.cpp (system calls) and
link/curve/LinkWaits.cpp (ZeroMQ sockets) wait again, and no other object
may call a blocking wait itself. What the objects call is read from their
symbol tables (nm), so inline code of a header (the ZeroMQ binding's
receive, send and poll) counts where it is compiled in.

Left out: zmq_ctx_term, which the binding's context repeats itself while it
is interrupted, and nanosleep, which std::this_thread::sleep_for repeats
itself; condition variables, which never fail with EINTR.

Prints each object that calls a wait itself, with the waits, and fails;
prints one line and succeeds when there is none.
"""
import sys

# The shared module leaves no compiled copy in the source tree.
sys.dont_write_bytecode = True
from program_objects import run_check  # noqa: E402

# The objects that make the waits.
WAITING_OBJECTS = ("InterruptedWaits.cpp.o", "LinkWaits.cpp.o")

# The blocking calls, with the names glibc's fortified headers give some of
# them in an optimised build.
WAITS = {
    # ZeroMQ
    "zmq_poll", "zmq_poller_wait", "zmq_poller_wait_all", "zmq_recv", "zmq_msg_recv", "zmq_recvmsg",
    "zmq_recviov", "zmq_send", "zmq_msg_send", "zmq_sendmsg", "zmq_send_const", "zmq_sendiov", "zmq_proxy",
    "zmq_proxy_steerable",
    # ZeroMQ's calls that look at the socket's queued commands first, which a
    # pending signal cuts short before anything is done
    "zmq_connect", "zmq_bind", "zmq_unbind", "zmq_disconnect", "zmq_socket_monitor",
    "zmq_socket_monitor_versioned",
    # descriptors
    "poll", "__poll_chk", "ppoll", "__ppoll_chk", "select", "pselect", "epoll_wait", "epoll_pwait",
    "read", "__read_chk", "readv", "pread", "pread64", "__pread_chk", "__pread64_chk", "write", "writev",
    "recv", "__recv_chk", "recvfrom", "__recvfrom_chk", "recvmsg", "send", "sendto", "sendmsg",
    "accept", "accept4",
    # processes and signals
    "waitpid", "waitid", "wait", "wait3", "wait4", "sigtimedwait", "sigwaitinfo", "sigwait", "sigsuspend",
    "pause",
    # others
    "sem_wait", "sem_timedwait", "sem_clockwait", "flock", "lockf", "msgrcv", "msgsnd", "mq_receive",
    "mq_timedreceive",
}


def look(where, member, names):
    waits = sorted(names & WAITS)
    if member in WAITING_OBJECTS or not waits:
        return ""
    return f"{where} waits itself in {', '.join(waits)}"


# What the check prints.
FAILED = "check-interrupted-waits: {count} objects wait without the calls that wait again after a signal"
PASSED = "check-interrupted-waits: {counted} objects of {files} files, every wait through the waiting calls"


def main():
    return run_check(sys.argv, __doc__, look, FAILED, PASSED)


if __name__ == "__main__":
    sys.exit(main())
