#include "link/curve/LinkPorts.h"

#include <cstdlib>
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
    if (*end != '\0' || offset < 0 || offset + kStatusPort > kHighestPort)
        return 0;
    return static_cast<int>(offset);
}

std::string loopbackEndpoint(int port, int offset)
{
    return "tcp://127.0.0.1:" + std::to_string(port + offset);
}
