/*
 * Loads the built plug-in with dlopen and calls its two entry points the way the image editor
 * would, through messages built on an in-memory host. The runner's entry must keep start-up and
 * shut-down in order and report failed runs; the launcher's entry starts a separate program and
 * answers zero even when it cannot. Library, host and entry pointers live in the fixture, so each
 * test loads the plug-in anew, while the environment variables belong to the whole process and are
 * unset again after use.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/memhost/MemHost.h"
#include "platform/photoshop/PluginEntry.h"
#include "tests/link/support/LinkTestSupport.h"

namespace {

// The runner's answer both to a shut-down without a start-up and to a run that could not run.
constexpr std::int32_t kParm = 0x5061726D;

class PluginEntryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // RTLD_NOW makes an unresolved symbol fail here rather than in the middle of a test.
        // RTLD_LOCAL keeps the plug-in's symbols out of global lookup, so they are found only
        // through this handle.
        library = dlopen(BW_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
        runner = reinterpret_cast<PIAutomationEntry>(dlsym(library, "AutoPluginRunner"));
        launcher = reinterpret_cast<PIAutomationEntry>(dlsym(library, "AutoPluginMain"));
        ASSERT_NE(runner, nullptr);
        ASSERT_NE(launcher, nullptr);
        EXPECT_NE(dlsym(library, "GenericProc"), nullptr);
    }
    void TearDown() override
    {
        // TearDown runs even when an assertion in SetUp failed, so the handle may still be null.
        if (library)
            dlclose(library);
    }

    std::int32_t call(PIAutomationEntry entry, const char* caller, const char* selector,
                      PIActionParameters* parameters = nullptr)
    {
        // The message lives on the stack and is valid only until the entry returns.
        PIPluginMessage message{host.basicSuite(), host.pluginRef(), parameters};
        return entry(caller, selector, &message);
    }

    MemHost host;
    void* library = nullptr;
    PIAutomationEntry runner = nullptr;
    PIAutomationEntry launcher = nullptr;
};

TEST_F(PluginEntryTest, OnlyTheEntriesAreExported)
{
    // Functions are looked up by their mangled names: _Z11startRunnerv is startRunner(), 11 being
    // the length of the name. A name that does not exist gives null as well, so a renamed internal
    // has to be renamed here too.
    for (const char* internal : {"runnerRunning", "runnerContext", "editorLinkMutex", "_Z11startRunnerv",
                                 "_Z10stopRunnerv", "basicSuite"})
        EXPECT_EQ(dlsym(library, internal), nullptr) << internal;
}

TEST_F(PluginEntryTest, AboutAndUnknownSelectorsDoNothing)
{
    EXPECT_EQ(call(runner, kCallerSPInterface, kSelectorAbout), 0);
    EXPECT_EQ(call(launcher, kCallerSPInterface, kSelectorAbout), 0);
    EXPECT_EQ(call(runner, kCallerSPInterface, "Reload"), 0);
    EXPECT_EQ(call(runner, "Somebody", kSelectorDoIt), 0);
    EXPECT_EQ(call(launcher, kCallerSPInterface, kSelectorStartup), 0);
    EXPECT_EQ(call(launcher, kCallerSPInterface, kSelectorShutdown), 0);
}

TEST_F(PluginEntryTest, ShutDownWithoutStartUpIsRefused)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(call(runner, kCallerSPInterface, kSelectorShutdown), kParm);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Standard exception: Bad thread pointer 1."),
              std::string::npos);
}

TEST_F(PluginEntryTest, StartUpAndShutDownTwiceInARow)
{
    for (int round = 0; round < 2; ++round) {
        // Test ports of their own, free and claimed for this process, so
        // neither the real ones nor another test's are taken.
        setenv("BRINDLEWICK_PORT_OFFSET", std::to_string(linktest::freePortOffset()).c_str(), 1);
        EXPECT_EQ(call(runner, kCallerSPInterface, kSelectorStartup), 0);
        // Starts are not counted: the single shut-down below ends both.
        EXPECT_EQ(call(runner, kCallerSPInterface, kSelectorStartup), 0) << "a second start changes nothing";
        const auto before = std::chrono::steady_clock::now();
        EXPECT_EQ(call(runner, kCallerSPInterface, kSelectorShutdown), 0);
        EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(3));
    }
    unsetenv("BRINDLEWICK_PORT_OFFSET");
}

// A step that names no action file runs nothing: the image editor is told
// it failed, never that it was done.
TEST_F(PluginEntryTest, DoItOfTheRunnerAnswersARunThatCouldNotRunAsAFailure)
{
    testing::internal::CaptureStderr();
    PIActionParameters parameters{kDialogSilent, nullptr};
    // A null descriptor and, in the next call, no parameters at all must both end in the same
    // failure.
    EXPECT_EQ(call(runner, kCallerPhotoshop, kSelectorDoIt, &parameters), kParm);
    EXPECT_EQ(call(runner, kCallerPhotoshop, kSelectorDoIt), kParm);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("File path is empty."), std::string::npos);
}

class LauncherTest : public PluginEntryTest
{
protected:
    // Removing a folder that was never created is no error, which the tests that create none rely
    // on.
    void TearDown() override
    {
        unsetenv("BRINDLEWICK_INSTALL_PATH");
        std::filesystem::remove_all(folder);
        PluginEntryTest::TearDown();
    }
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bwinstall-" + std::to_string(getpid()));
};

TEST_F(LauncherTest, StartsTheEditorBelowTheInstallPath)
{
    std::filesystem::create_directories(folder / "App");
    const auto program = folder / "App" / "Brindlewick";
    // The temporary stream closes at the end of this statement, so the script is complete before
    // it is run. Its relative output path also shows that the program starts in its own folder.
    std::ofstream(program) << "#!/bin/sh\npwd > started.txt\n";
    chmod(program.c_str(), 0755);
    setenv("BRINDLEWICK_INSTALL_PATH", folder.c_str(), 1);
    EXPECT_EQ(call(launcher, kCallerPhotoshop, kSelectorDoIt), 0);
    std::string started;
    // The shell may be slow to start on a loaded machine: a generous deadline.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The launcher does not wait for the program. The shell creates the file before pwd writes to
    // it, so an empty line means keep polling.
    while (started.empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream in(folder / "App" / "started.txt");
        std::getline(in, started);
    }
    EXPECT_EQ(started, (folder / "App").string());
}

TEST_F(LauncherTest, AnEmptyOrRelativeInstallPathStartsNothing)
{
    for (const char* path : {"", "relative/folder", "App"}) {
        setenv("BRINDLEWICK_INSTALL_PATH", path, 1);
        testing::internal::CaptureStderr();
        EXPECT_EQ(call(launcher, kCallerPhotoshop, kSelectorDoIt), 0);
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_NE(errors.find("The editor is not started"), std::string::npos) << path << ": " << errors;
        // No word of posix_spawn means the path was turned down before any attempt to start.
        EXPECT_EQ(errors.find("posix_spawn"), std::string::npos) << path;
    }
}

TEST_F(LauncherTest, AMissingProgramIsReportedAndStillAnswersZero)
{
    // The path is absolute but the folder was never created, so the start is attempted and fails.
    setenv("BRINDLEWICK_INSTALL_PATH", folder.c_str(), 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(call(launcher, kCallerPhotoshop, kSelectorDoIt), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("posix_spawn failed, error="), std::string::npos);
}

} // namespace
