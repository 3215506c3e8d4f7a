#pragma once
// Whether pshost can serve: the plug-in binds its server ports itself, and a
// plug-in whose port is taken only ends that server's thread, so pshost asks
// before it loads the plug-in.
#include <string>
#include <vector>

struct BusyPort
{
    int port = 0;       // moved by the offset
    std::string reason; // the system's text, "Address already in use"
};

// The ports of the plug-in's servers (start requests, lists, cancel, status),
// moved by the offset, that another socket on 127.0.0.1 holds.
std::vector<BusyPort> busyServerPorts(int offset);
