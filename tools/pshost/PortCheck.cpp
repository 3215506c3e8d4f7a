/*
 * Probes the four server ports, each moved by the offset, and keeps the taken ones with the
 * probe's reason.
 */
#include "tools/pshost/PortCheck.h"

#include "link/curve/LinkPorts.h"

std::vector<BusyPort> busyServerPorts(int offset)
{
    std::vector<BusyPort> busy;
    for (const int port : {kStartRequestPort, kInformationPort, kCancelPort, kStatusPort}) {
        BusyPort entry{port + offset, {}};
        if (!loopbackPortFree(entry.port, entry.reason))
            busy.push_back(entry);
    }
    return busy;
}
