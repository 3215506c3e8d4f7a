#pragma once
// Tests of file permissions, as a user whom permissions bind. The superuser
// (as CI runs the tests) reads and writes every file whatever its mode, so
// there such a test's checks run in a child process that has become the
// unprivileged user "nobody"; for anyone else they run as they are. The
// child's failures are its own, printed as they happen; the test fails when
// the child does not end well within its time.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace unprivileged {

struct Ids
{
    uid_t user;
    gid_t group;
};

// The user the checks run as: "nobody" for the superuser, else this one.
// A test hands it what it prepares (chown), so that the files are that
// user's as they would be the user's own.
inline Ids runner()
{
    if (::geteuid() != 0)
        return {::geteuid(), ::getegid()};
    const passwd* nobody = ::getpwnam("nobody");
    return nobody ? Ids{nobody->pw_uid, nobody->pw_gid} : Ids{65534, 65534};
}

// Runs checks as runner(): here, or as the superuser in a child process
// that first becomes that user. The child only runs the checks and ends
// (nothing of this process is torn down twice); it is ended after timeout.
inline void runChecks(const std::function<void()>& checks, std::chrono::seconds timeout = std::chrono::seconds(60))
{
    if (::geteuid() != 0) {
        checks();
        return;
    }
    const Ids ids = runner();
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0) << "no child process";
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(ids.group) != 0 || ::setuid(ids.user) != 0 ||
            ::geteuid() == 0) {
            std::fprintf(stderr, "the child could not become user %d\n", int(ids.user));
            std::_Exit(2);
        }
        checks();
        std::fflush(nullptr);
        std::_Exit(testing::Test::HasFailure() ? 1 : 0);
    }
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            ADD_FAILURE() << "the checks as user " << ids.user << " did not end within " << timeout.count() << " s";
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the checks as user " << ids.user << " failed (status " << status << ")";
}

} // namespace unprivileged
