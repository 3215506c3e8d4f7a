#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>

#include "platform/system/ProcessLauncher.h"

namespace {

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
    std::filesystem::create_directories(folder / "App");
    const auto program = folder / "App" / "probe";
    {
        std::ofstream script(program);
        script << "#!/bin/sh\npwd > \"$1\"\n";
    }
    chmod(program.c_str(), 0755);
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

} // namespace
