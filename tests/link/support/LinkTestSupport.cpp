#include "tests/link/support/LinkTestSupport.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <mutex>
#include <random>
#include <stdexcept>
#include <vector>

#include "link/curve/LinkPorts.h"

namespace linktest {

int firstOutgoingPort()
{
    std::ifstream range("/proc/sys/net/ipv4/ip_local_port_range");
    int low = 0;
    int high = 0;
    if (range >> low >> high && low > 0)
        return low;
    return 32768;
}

namespace {

// Claims offset for the rest of this process: an exclusive lock on a file
// named after it, which the system drops when the process ends. Two test
// processes checking the same free ports at once would otherwise both take
// them, and the second one's bind fails.
bool claimOffset(int offset)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("brindlewick-test-ports-" + std::to_string(offset) + ".lock");
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return false;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        return false;
    }
    return true; // kept open: the claim lasts as long as the process
}

} // namespace

int freePortOffset()
{
    // Test ports stay below the ports the system hands out to outgoing
    // connections: a test port among those can be taken, between the check
    // and the bind, by another test's connection or by a reconnecting ZeroMQ
    // socket that connects to itself. Offsets are steps of 10 from 10, so
    // the five ports never meet the real ones or another offset's.
    const int highestOffset = std::max(100, firstOutgoingPort() - 1 - kStatusPort);
    std::random_device seed;
    std::mt19937 random(seed() ^ static_cast<unsigned>(getpid()));
    std::uniform_int_distribution<int> slot(1, highestOffset / 10);
    for (int attempt = 0; attempt < 200; ++attempt) {
        const int offset = 10 * slot(random);
        bool free = true;
        std::string reason;
        for (int port : {kStartRequestPort, kInformationPort, kCommandServerPort, kCancelPort, kStatusPort})
            free = free && loopbackPortFree(port + offset, reason);
        if (free && claimOffset(offset))
            return offset;
    }
    throw std::runtime_error("no free test ports");
}

namespace {

// The folders made by this test process, removed with what they hold when
// the process ends.
std::mutex madeFoldersMutex;
std::vector<std::string>& madeFolders()
{
    static std::vector<std::string> folders;
    return folders;
}

void removeMadeFolders()
{
    const std::lock_guard<std::mutex> lock(madeFoldersMutex);
    for (const std::string& folder : madeFolders()) {
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
    madeFolders().clear();
}

} // namespace

std::string makeTemporaryFolder()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && base[0] ? base : "/tmp") + "/bwlink.XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    const std::lock_guard<std::mutex> lock(madeFoldersMutex);
    // The list is made before the removal is registered, so that it still
    // exists when the removal runs.
    std::vector<std::string>& folders = madeFolders();
    static const bool removedAtExit = std::atexit(removeMadeFolders) == 0;
    (void)removedAtExit;
    folders.push_back(pattern);
    return pattern;
}

LinkKeys testKeys()
{
    return LinkKeys::generate();
}

std::unique_ptr<LinkSession> makeSession(LinkSide side, const LinkKeys& keys, int portOffset, int timePercent)
{
    auto session = std::make_unique<LinkSession>(side, keys, std::string(), portOffset);
    session->setTimePercent(timePercent);
    return session;
}

std::unique_ptr<LinkSession> makeStrangerSession(LinkSide side, int portOffset)
{
    return makeSession(side, LinkKeys::generate(), portOffset);
}

} // namespace linktest
