#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "platform/system/ProcessLauncher.h"
#include "platform/system/WorkerThread.h"
#include "tests/support/ThreadCount.h"

namespace {

// The state letter of process pid ('Z' a zombie), or 0 when there is no such
// process (it has been reaped).
char processState(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return 0;
    const std::size_t close = line.rfind(')');
    return close == std::string::npos || close + 2 >= line.size() ? 0 : line[close + 2];
}

// A shell script at folder/App/probe that runs line.
std::filesystem::path writeProbe(const std::filesystem::path& folder, const std::string& line)
{
    std::filesystem::create_directories(folder / "App");
    const auto program = folder / "App" / "probe";
    {
        std::ofstream script(program);
        script << "#!/bin/sh\n" << line << "\n";
    }
    chmod(program.c_str(), 0755);
    return program;
}

TEST(ProcessLauncher, JoinsPathsLikeTheRegistryPathsAreJoined)
{
    EXPECT_EQ(joinPath("/opt/X", "App"), "/opt/X/App");
    EXPECT_EQ(joinPath("/opt/X/", "App"), "/opt/X/App");
    EXPECT_EQ(joinPath("C:\\X\\", "App"), "C:\\X\\App");
    EXPECT_EQ(joinPath("C:", "App"), "C:App");
    EXPECT_EQ(joinPath("", "App"), "App");
}

TEST(ProcessLauncher, QuotesArgumentsAsACommandLineParserUndoesThem)
{
    const struct
    {
        const char* argument;
        const char* quoted;
    } cases[] = {
        {"/opt/X/App/Brindlewick", "/opt/X/App/Brindlewick"},
        {"C:\\Program Files\\X\\App\\Brindlewick.exe", "\"C:\\Program Files\\X\\App\\Brindlewick.exe\""},
        {"", "\"\""},
        {"a b\\", "\"a b\\\\\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"a\\\\\"b c", "\"a\\\\\\\\\\\"b c\""},
        {"tab\there", "\"tab\there\""},
        {"back\\slash", "back\\slash"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quoteCommandLineArgument(c.argument), c.quoted) << c.argument;
    EXPECT_EQ(commandLine("/p/prog", {"a b", "c"}), "/p/prog \"a b\" c");
}

TEST(ProcessLauncher, StartsTheProgramInItsOwnFolder)
{
    const auto folder = std::filesystem::temp_directory_path() / ("bwlaunch-" + std::to_string(getpid()));
    const auto program = writeProbe(folder, "pwd > \"$1\"");
    const auto output = folder / "out.txt";
    ASSERT_TRUE(startProcess(program.string(), {output.string()}));
    std::string written;
    // The shell may be slow to start on a loaded machine: a generous deadline.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (written.empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream in(output);
        std::getline(in, written);
    }
    EXPECT_EQ(written, (folder / "App").string());
    std::filesystem::remove_all(folder);
}

TEST(ProcessLauncher, AMissingProgramIsReportedAndNotStarted)
{
    testing::internal::CaptureStderr();
    EXPECT_FALSE(startProcess("/nonexistent/App/Brindlewick", {}));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("posix_spawn failed, error="), std::string::npos);
}

// A started program that ends is reaped: it does not stay behind as a
// zombie. Its reaping runs on the worker made at the start, so a start
// makes no thread. (The deadline is far above what a quiet machine needs:
// the shell may be slow to start on a loaded one.)
TEST(ProcessLauncher, AStartedProgramIsReapedWhenItEndsAndNoThreadIsMadeForIt)
{
    startWorkers();
    const auto folder = std::filesystem::temp_directory_path() / ("bwreap-" + std::to_string(getpid()));
    const auto program = writeProbe(folder, "echo $$ > \"$1.part\" && mv \"$1.part\" \"$1\"");
    const int threadsBefore = threadCount();
    std::vector<pid_t> children;
    for (int start = 0; start < 3; ++start) {
        const auto output = folder / ("pid" + std::to_string(start));
        ASSERT_TRUE(startProcess(program.string(), {output.string()}));
        EXPECT_EQ(threadCount(), threadsBefore);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        pid_t child = 0;
        while (child == 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::ifstream in(output);
            in >> child;
        }
        ASSERT_GT(child, 0);
        children.push_back(child);
    }
    for (const pid_t child : children) {
        SCOPED_TRACE(child);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (processState(child) != 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(processState(child), 0) << "left as " << processState(child);
    }
    EXPECT_EQ(threadCount(), threadsBefore);
    std::filesystem::remove_all(folder);
}

} // namespace
