#include "tests/e2e/HalfOpenFlood.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

struct Connection
{
    int port = 0;
    int fd = -1;
    bool made = false;
};

// Starts a connection without waiting for it; false when no socket was had.
bool open(Connection& connection)
{
    connection.made = false;
    connection.fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (connection.fd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(connection.port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(connection.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
        errno != EINPROGRESS) {
        close(connection.fd);
        connection.fd = -1;
        return false;
    }
    return true;
}

void drop(Connection& connection)
{
    close(connection.fd);
    connection.fd = -1;
    connection.made = false;
}

// Takes the machine's one flood turn: an exclusive lock on a file that every
// flood of this build locks, given back when its descriptor closes. A flood
// that waited too long goes ahead without it rather than fail its test.
int takeFloodTurn()
{
    const std::string path = std::string(BW_BINARY_DIR) + "/e2e-flood.lock";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            ::close(fd);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return fd;
}

} // namespace

HalfOpenFlood::HalfOpenFlood(const std::vector<int>& ports, int perPort, int reopenPerSecond)
    : m_turn(takeFloodTurn())
{
    for (int port : ports)
        m_counts[port];
    m_thread = std::thread([this, ports, perPort, reopenPerSecond] { run(ports, perPort, reopenPerSecond); });
}

HalfOpenFlood::~HalfOpenFlood()
{
    stop();
}

void HalfOpenFlood::stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_turn >= 0) {
        ::close(m_turn);
        m_turn = -1;
    }
}

int HalfOpenFlood::made(int port) const
{
    const auto found = m_counts.find(port);
    return found == m_counts.end() ? 0 : found->second.made.load();
}

int HalfOpenFlood::dropped(int port) const
{
    const auto found = m_counts.find(port);
    return found == m_counts.end() ? 0 : found->second.dropped.load();
}

void HalfOpenFlood::run(std::vector<int> ports, int perPort, int reopenPerSecond)
{
    std::vector<Connection> connections;
    for (int port : ports)
        for (int i = 0; i < perPort; ++i)
            connections.push_back(Connection{port});
    for (Connection& connection : connections)
        open(connection);

    // Reopening allowance per port, earned at the steady pace.
    std::map<int, double> allowance;
    auto last = std::chrono::steady_clock::now();
    std::vector<pollfd> waits;
    std::vector<Connection*> polled;
    while (!m_stop) {
        waits.clear();
        polled.clear();
        for (Connection& connection : connections) {
            if (connection.fd < 0)
                continue;
            waits.push_back(pollfd{connection.fd, static_cast<short>(connection.made ? POLLIN : POLLOUT), 0});
            polled.push_back(&connection);
        }
        if (poll(waits.data(), waits.size(), 10) > 0) {
            for (std::size_t i = 0; i < waits.size(); ++i) {
                if (!waits[i].revents)
                    continue;
                Connection& connection = *polled[i];
                Counts& counts = m_counts.find(connection.port)->second;
                if (!connection.made) {
                    int error = 0;
                    socklen_t length = sizeof error;
                    getsockopt(connection.fd, SOL_SOCKET, SO_ERROR, &error, &length);
                    if (error == 0 && (waits[i].revents & POLLOUT)) {
                        connection.made = true;
                        ++counts.made;
                    } else {
                        drop(connection);
                    }
                    continue;
                }
                // The server's greeting is read and ignored; the end of the
                // stream is the server giving up on the connection.
                char bytes[512];
                const ssize_t read = recv(connection.fd, bytes, sizeof bytes, 0);
                if (read == 0 || (read < 0 && errno != EAGAIN && errno != EINTR)) {
                    drop(connection);
                    ++counts.dropped;
                }
            }
        }
        const auto now = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(now - last).count();
        last = now;
        for (int port : ports)
            allowance[port] = std::min<double>(allowance[port] + seconds * reopenPerSecond, reopenPerSecond);
        for (Connection& connection : connections) {
            if (connection.fd >= 0 || allowance[connection.port] < 1)
                continue;
            allowance[connection.port] -= 1;
            open(connection);
        }
    }
    for (Connection& connection : connections)
        if (connection.fd >= 0)
            drop(connection);
}

double processCpuSeconds(long long pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The name in parentheses may hold blanks: the fields count from its end.
    const std::size_t nameEnd = text.rfind(')');
    if (nameEnd == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(nameEnd + 2));
    std::string field;
    // Fields 3 to 13 come before utime (14) and stime (15).
    for (int i = 3; i <= 13; ++i)
        fields >> field;
    unsigned long long user = 0;
    unsigned long long system = 0;
    if (!(fields >> user >> system))
        return -1;
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

DescriptorLimits processDescriptorLimits(long long pid)
{
    std::ifstream limits("/proc/" + std::to_string(pid) + "/limits");
    std::string line;
    const auto value = [](const std::string& word) -> long long {
        if (word == "unlimited")
            return -2;
        try {
            return std::stoll(word);
        } catch (...) {
            return -1;
        }
    };
    while (std::getline(limits, line)) {
        if (line.rfind("Max open files", 0) != 0)
            continue;
        std::istringstream words(line.substr(std::string("Max open files").size()));
        std::string soft;
        std::string hard;
        words >> soft >> hard;
        return DescriptorLimits{value(soft), value(hard)};
    }
    return {};
}

int processOpenDescriptors(long long pid)
{
    DIR* folder = opendir(("/proc/" + std::to_string(pid) + "/fd").c_str());
    if (!folder)
        return -1;
    int count = 0;
    while (const dirent* entry = readdir(folder))
        if (entry->d_name[0] != '.')
            ++count;
    closedir(folder);
    return count;
}

bool waitForOpenDescriptorsAtMost(const std::vector<long long>& pids, int most, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    const auto settled = [&] {
        return std::all_of(pids.begin(), pids.end(), [most](long long pid) {
            const int open = processOpenDescriptors(pid);
            return open >= 0 && open <= most;
        });
    };
    while (!settled() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return settled();
}
