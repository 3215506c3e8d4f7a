#include "tools/pshost/PortCheck.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "link/curve/LinkPorts.h"

namespace {

// A bind as ZeroMQ makes it (with SO_REUSEADDR, so that connections of an
// earlier server still closing do not count): it fails only while another
// socket listens on the port.
bool canBind(int port, std::string& reason)
{
    const int socketFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    const int on = 1;
    setsockopt(socketFd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool bound = bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (!bound)
        reason = std::strerror(errno);
    close(socketFd);
    return bound;
}

} // namespace

std::vector<BusyPort> busyServerPorts(int offset)
{
    std::vector<BusyPort> busy;
    for (const int port : {kStartRequestPort, kInformationPort, kCancelPort, kStatusPort}) {
        BusyPort entry{port + offset, {}};
        if (!canBind(entry.port, entry.reason))
            busy.push_back(entry);
    }
    return busy;
}
