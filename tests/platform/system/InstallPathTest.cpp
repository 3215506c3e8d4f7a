/*
 * Checks where the install path comes from: the settings file, or the environment variable in its
 * place when that is set. The fixture points XDG_CONFIG_HOME at a folder named by process id and
 * clears the variable, so every test starts without settings and leaves the user's own alone. The
 * tests then write a file and compare what readInstallPath() gives.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/system/InstallPathSetting.h"

namespace {

class InstallPathTest : public testing::Test
{
protected:
    void SetUp() override
    {
        unsetenv("BRINDLEWICK_INSTALL_PATH");
        config = std::filesystem::temp_directory_path() / ("bwsettings-" + std::to_string(getpid()));
        std::filesystem::remove_all(config);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(config); }

    void writeSettings(const std::string& text)
    {
        std::filesystem::create_directories(std::filesystem::path(registrySettingsPath()).parent_path());
        // The temporary stream is flushed and closed at the end of this statement, so the next
        // read sees the whole text. Opening truncates, so each case replaces the one before.
        std::ofstream(registrySettingsPath()) << text;
    }

    std::filesystem::path config;
};

TEST_F(InstallPathTest, ReadsTheValueFromTheSettingsFileLiterally)
{
    EXPECT_EQ(registrySettingsPath(), config.string() + "/Brindlewick Software/Brindlewick/Registry.conf");
    EXPECT_EQ(readInstallPath(), "") << "no file";
    const struct
    {
        const char* file;
        const char* value;
    } cases[] = {
        {"InstallPath=/opt/Brindlewick\n", "/opt/Brindlewick"},
        {"Other=1\r\nInstallPath=/opt/with space/\r\n", "/opt/with space/"},
        {"InstallPath=$HOME/x\n", "$HOME/x"},
        {"InstallPathX=/nope\nInstallPat=/no\n", ""},
        {"InstallPath=\n", ""},
    };
    for (const auto& c : cases) {
        writeSettings(c.file);
        EXPECT_EQ(readInstallPath(), c.value) << c.file;
    }
}

TEST_F(InstallPathTest, TheEnvironmentTakesThePlaceOfTheFile)
{
    writeSettings("InstallPath=/from/file\n");
    setenv("BRINDLEWICK_INSTALL_PATH", "/from/environment", 1);
    EXPECT_EQ(readInstallPath(), "/from/environment");
    unsetenv("BRINDLEWICK_INSTALL_PATH");
    EXPECT_EQ(readInstallPath(), "/from/file");
}

} // namespace
