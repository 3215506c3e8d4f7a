#pragma once
// The editor's messaging context: one ZeroMQ context for the whole process
// (1 I/O thread, at most 1023 sockets) with the editor's link keys, made on
// first use with the port offset of the environment; the keys come from the
// key file in the data folder when a socket or the link check first needs
// them (the status thread, as it starts). Every socket of the editor is made
// from it, on the thread that uses the socket. Program shut-down calls shutdown() once after the event
// loop, which ends every blocking call on its sockets (the command server's
// loop among them); the context is terminated at process exit.
#include "link/curve/LinkSession.h"

LinkSession& zmqContext();

// Writes why the editor does not link to the standard error stream, once per
// process, when the key file was refused; true when the editor can link.
bool reportLinkRefusal(const LinkSession& session);
