/*
 * Moves the link's port numbers by an offset read from the environment and probes whether a port
 * can be bound. The probe adds no offset itself, so its caller passes a port that is already
 * moved.
 */
#include "link/curve/LinkPorts.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
constexpr int kHighestPort = 65535;
}

int portOffsetFromEnvironment()
{
    const char* text = std::getenv("BRINDLEWICK_PORT_OFFSET");
    if (!text || text[0] == '\0')
        return 0;
    char* end = nullptr;
    const long offset = std::strtol(text, &end, 10);
    // The status port is the highest, so checking it covers the others: 59970 gives 65535 and
    // passes, 59971 falls back to 0.
    if (*end != '\0' || offset < 0 || offset + kStatusPort > kHighestPort)
        return 0;
    return static_cast<int>(offset);
}

std::string loopbackEndpoint(int port, int offset)
{
    return "tcp://127.0.0.1:" + std::to_string(port + offset);
}

bool loopbackPortFree(int port, std::string& reason)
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
    // Taken before close, which may overwrite errno.
    if (!bound)
        reason = std::strerror(errno);
    // Closing gives the port up again, so the answer holds only for this moment.
    close(socketFd);
    return bound;
}
