#pragma once
// A local process without the link keys that floods the link's ports with
// half-open connections: TCP connections that are made and then say nothing,
// so that the server waits for a handshake that never comes. It keeps up to
// a number of them open on each port, opening the ones the server drops again
// at a steady pace, on a thread of its own until it goes.
//
// Floods of several test programs at once would share the machine's
// processors with each other as well as with the programs they flood (on a
// two-processor machine, two floods starve both pairs of programs), so a
// flood first waits its turn: one flood at a time on this machine, each
// waiting at most a minute and a half for the one before it to stop.
//
// And what such a flood costs a program: its processor time and its limit of
// open descriptors, read from /proc.
#include <atomic>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

class HalfOpenFlood
{
public:
    // perPort connections to each port of 127.0.0.1, all opened at once, then
    // those the server drops opened again, at most reopenPerSecond a second
    // on each port.
    HalfOpenFlood(const std::vector<int>& ports, int perPort, int reopenPerSecond);
    ~HalfOpenFlood();
    HalfOpenFlood(const HalfOpenFlood&) = delete;
    HalfOpenFlood& operator=(const HalfOpenFlood&) = delete;

    // Connections to the port that were made (the TCP handshake ended), and
    // those of them the server closed, since the flood began.
    int made(int port) const;
    int dropped(int port) const;
    // Stops and closes every connection.
    void stop();

private:
    struct Counts
    {
        std::atomic<int> made{0};
        std::atomic<int> dropped{0};
    };
    void run(std::vector<int> ports, int perPort, int reopenPerSecond);

    int m_turn = -1;
    std::map<int, Counts> m_counts;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// The processor time (user and system) the process has used, in seconds;
// negative when it cannot be read.
double processCpuSeconds(long long pid);

// The soft and hard limit of open descriptors of the process; -1 for one that
// cannot be read, -2 for "unlimited".
struct DescriptorLimits
{
    long long soft = -1;
    long long hard = -1;
};
DescriptorLimits processDescriptorLimits(long long pid);

// How many descriptors the process has open now; -1 when it cannot be read.
int processOpenDescriptors(long long pid);

// Waits up to the limit until each process has at most that many
// descriptors open (after a flood: its connections closed on the process's
// side); true when they have.
bool waitForOpenDescriptorsAtMost(const std::vector<long long>& pids, int most, std::chrono::milliseconds limit);
