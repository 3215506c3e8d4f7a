// The system's blocking calls as every thread of the programs makes them:
// a storm of signals at the waiting thread, with a handler installed without
// SA_RESTART, neither ends the wait nor stretches its time-out.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <functional>
#include <ostream>
#include <string>

#include "platform/waits/InterruptedWaits.h"
#include "tests/support/SignalStorm.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Owns both descriptors and closes them at its end. In these tests it is the release channel: a
// waiting call watches the read end, and put() lets it go.
class Pipe
{
public:
    // If pipe2 fails, the ends stay -1 and the destructor skips them.
    Pipe() { EXPECT_EQ(pipe2(m_ends.data(), O_CLOEXEC), 0); }
    ~Pipe()
    {
        for (const int end : m_ends)
            if (end >= 0)
                close(end);
    }
    int readEnd() const { return m_ends[0]; }
    int writeEnd() const { return m_ends[1]; }
    void put(char byte = 'x') const { ASSERT_EQ(write(m_ends[1], &byte, 1), 1); }

private:
    std::array<int, 2> m_ends{-1, -1};
};

// The storm is real: the system's own poll, without a wait again, ends with
// EINTR long before its time-out.
TEST(InterruptedWaits, TheStormCutsTheSystemsOwnPollShort)
{
    const Pipe pipe;
    const auto result = teststorm::underStorm(
        [&] {
            pollfd watched{pipe.readEnd(), POLLIN, 0};
            const int ready = ::poll(&watched, 1, 5000);
            // Only an interruption counts: a time-out would give 0 and the release's byte 1, and
            // both make this false.
            return ready == -1 && errno == EINTR;
        },
        [&] { pipe.put(); }, 50);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(*result) << "the system's poll was never interrupted: the storm proves nothing";
}

// One blocking call to try under the storm. Its function must give true only when the release
// ended the wait, so an early return or a time-out shows as false.
struct OutlastCase
{
    // Also becomes part of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char* name;
    // Makes the wait (given the pipe that releases it) and gives whether it
    // ended as released.
    std::function<bool(const Pipe&)> wait;
};

// GoogleTest finds this through the argument's namespace and uses it to print the parameter, so it
// has to stay in the same namespace as OutlastCase.
void PrintTo(const OutlastCase& wait, std::ostream* out)
{
    *out << wait.name;
}

class WaitOutlastsTheStorm : public testing::TestWithParam<OutlastCase>
{};

TEST_P(WaitOutlastsTheStorm, AndEndsAsReleased)
{
    const Pipe pipe;
    const std::function<bool(const Pipe&)> wait = GetParam().wait;
    // The first function waits and the second releases it. An empty result means that the wait did
    // not end, which is told apart from a wait that ended wrongly (false).
    const auto result = teststorm::underStorm([&] { return wait(pipe); }, [&] { pipe.put('r'); });
    ASSERT_TRUE(result.has_value()) << "the wait did not end once released";
    EXPECT_TRUE(*result);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWait, WaitOutlastsTheStorm,
    testing::Values(OutlastCase{"PollWithoutLimit",
                                [](const Pipe& pipe) {
                                    pollfd watched{pipe.readEnd(), POLLIN, 0};
                                    return waits::poll(&watched, 1, -1) == 1 && (watched.revents & POLLIN);
                                }},
                    OutlastCase{"PollWithALongLimit",
                                [](const Pipe& pipe) {
                                    pollfd watched{pipe.readEnd(), POLLIN, 0};
                                    // A time-out would return 0, so 1 shows that the byte ended
                                    // the wait well within the minute.
                                    return waits::poll(&watched, 1, 60000) == 1;
                                }},
                    OutlastCase{"Read",
                                [](const Pipe& pipe) {
                                    char byte = 0;
                                    return waits::read(pipe.readEnd(), &byte, 1) == 1 && byte == 'r';
                                }},
                    OutlastCase{"WriteToAFullPipe",
                                [](const Pipe& pipe) {
                                    // Filled first, so that the write waits; the
                                    // release's byte goes the other way, read here
                                    // by a second pipe's end.
                                    Pipe full;
                                    // Without blocking, the filling loops below end with -1 once
                                    // the pipe is full, where a blocking write would hang here
                                    // before the test began.
                                    fcntl(full.writeEnd(), F_SETFL, O_NONBLOCK);
                                    const std::string chunk(4096, 'f');
                                    while (write(full.writeEnd(), chunk.data(), chunk.size()) > 0) {
                                    }
                                    // A chunk of up to PIPE_BUF bytes is written whole or not at
                                    // all, so the last one can fail with some room left. Single
                                    // bytes use that up; otherwise the one-byte write under test
                                    // could succeed at once without waiting.
                                    while (write(full.writeEnd(), chunk.data(), 1) > 0) {
                                    }
                                    // Blocking again, so that the write under test has to wait for
                                    // the drain.
                                    fcntl(full.writeEnd(), F_SETFL, 0);
                                    std::thread drain([&] {
                                        char byte = 0;
                                        waits::read(pipe.readEnd(), &byte, 1);
                                        std::string room(65536, '\0');
                                        waits::read(full.readEnd(), room.data(), room.size());
                                    });
                                    const char byte = 'w';
                                    const bool written = waits::write(full.writeEnd(), &byte, 1) == 1;
                                    // Joined before returning, since the thread uses full and pipe
                                    // by reference, and destroying a std::thread that is still
                                    // joinable ends the program.
                                    drain.join();
                                    return written;
                                }},
                    OutlastCase{"WaitForAChild",
                                [](const Pipe& pipe) {
                                    const pid_t child = fork();
                                    if (child == 0) {
                                        char byte = 0;
                                        // _exit skips the exit handlers and stream buffers the
                                        // child copied from the test program. Status 7 says that
                                        // the byte arrived and 1 that the read failed, so the
                                        // parent can tell a release from an early end.
                                        _exit(::read(pipe.readEnd(), &byte, 1) == 1 ? 7 : 1);
                                    }
                                    int status = 0;
                                    return waits::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                                           WEXITSTATUS(status) == 7;
                                }},
                    OutlastCase{"WaitForASignal",
                                [](const Pipe& pipe) {
                                    // The awaited signal is blocked on this thread;
                                    // a helper sends it once the pipe says so.
                                    sigset_t awaited;
                                    sigemptyset(&awaited);
                                    sigaddset(&awaited, SIGUSR2);
                                    // Blocked before the sender exists: a SIGUSR2 that comes
                                    // before the wait then stays pending and is taken by it, where
                                    // an unblocked one would by default end the process.
                                    pthread_sigmask(SIG_BLOCK, &awaited, nullptr);
                                    // Taken here because pthread_self() inside the lambda would
                                    // name the sender.
                                    const pthread_t self = pthread_self();
                                    std::thread sender([&] {
                                        char byte = 0;
                                        waits::read(pipe.readEnd(), &byte, 1);
                                        pthread_kill(self, SIGUSR2);
                                    });
                                    const timespec limit{60, 0};
                                    const int taken = waits::sigtimedwait(&awaited, nullptr, &limit);
                                    sender.join();
                                    return taken == SIGUSR2;
                                }}),
    [](const testing::TestParamInfo<OutlastCase>& info) { return std::string(info.param.name); });

// A wait with a time-out under a storm that never lets up ends when its time
// is up, not later: the time waited before each interruption counts.
TEST(InterruptedWaits, ATimeOutIsKeptUnderAStorm)
{
    constexpr auto kTimeout = 300ms;
    const Pipe pipe;
    sigset_t awaited;
    sigemptyset(&awaited);
    sigaddset(&awaited, SIGUSR2);
    // Each gives 0 when its time is up, so that one check serves both. poll does so itself; for
    // sigtimedwait, -1 with EAGAIN is turned into 0.
    const std::function<int()> timedWaits[] = {
        [&] {
            pollfd watched{pipe.readEnd(), POLLIN, 0};
            return waits::poll(&watched, 1, int(kTimeout.count()));
        },
        [&] {
            pthread_sigmask(SIG_BLOCK, &awaited, nullptr);
            // tv_nsec must stay below one second: 300 ms gives 300,000,000. A kTimeout of a second
            // or more would have to be split with tv_sec.
            const timespec limit{0, long(std::chrono::nanoseconds(kTimeout).count())};
            const int taken = waits::sigtimedwait(&awaited, nullptr, &limit);
            return taken == -1 && errno == EAGAIN ? 0 : taken;
        },
    };
    for (const auto& timedWait : timedWaits) {
        // The release does nothing and the pipe never gets a byte, so only the time-out can
        // properly end the wait.
        const auto result = teststorm::underStorm(
            [&] {
                // The clock is read inside the waiting function, so the time spent setting up and
                // ending the storm is not counted.
                const Clock::time_point start = Clock::now();
                const int ready = timedWait();
                return std::make_pair(ready, Clock::now() - start);
            },
            [] {}, 1);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->first, 0) << "the wait ended otherwise than by its time-out";
        EXPECT_GE(result->second, kTimeout);
        // The lower bound catches a wait that takes a signal for its time-out. This one catches a
        // wait that begins its full 300 ms anew after each signal; the 3 s leave room for a loaded
        // machine.
        EXPECT_LT(result->second, kTimeout + 3s) << "the storm stretched the time-out";
    }
}

} // namespace
