/*
 * Finds a per-user settings file from the environment and looks up one value in it by a plain scan
 * of its lines. Nothing is cached, so each call sees the environment and the file as they are
 * then.
 */
#include "platform/system/InstallPathSetting.h"

#include <cstdlib>
#include <sstream>

#include "platform/filesystem/RegularFileRead.h"

namespace {
const char* const kOrganisation = "Brindlewick Software";
const char* const kApplication = "Brindlewick";
const char* const kInstallPathValue = "InstallPath";
const char* const kInstallPathOverride = "BRINDLEWICK_INSTALL_PATH";
const char* const kSettingsFileName = "Registry.conf";

std::string configurationLocation()
{
    // A relative or empty value fails this test, and HOME is tried instead.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/')
        return config;
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return std::string(home) + "/.config";
    return {};
}

std::string settingsPath(const std::string& organisation, const std::string& application)
{
    const std::string base = configurationLocation();
    // With HOME=/home/user and no XDG_CONFIG_HOME this gives "/home/user/.config/Brindlewick
    // Software/Brindlewick/Registry.conf".
    return base.empty() ? std::string()
                        : base + "/" + organisation + "/" + application + "/" + kSettingsFileName;
}
} // namespace

std::string registrySettingsPath()
{
    return settingsPath(kOrganisation, kApplication);
}

std::string readRegistryString(const std::string& organisation, const std::string& application,
                               const std::string& valueName, const std::string& fallback)
{
    const std::string path = settingsPath(organisation, application);
    if (path.empty())
        return fallback;
    // A settings file is read only when it is a regular one of a settings
    // file's size: a FIFO in its place would keep the menu entry waiting.
    std::string text;
    if (!readRegularFile(path, filebounds::kConfigurationFile, text).read())
        return fallback;
    std::istringstream file(text);
    std::string line;
    while (std::getline(file, line)) {
        // getline drops only the line feed, so a CRLF file would otherwise leave a carriage return
        // at the value's end.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t equals = line.find('=');
        // The name must match exactly, with no spaces trimmed, and the first matching line wins.
        // Only the first "=" divides: "InstallPath=/opt/a=b" gives "/opt/a=b".
        if (equals != std::string::npos && line.compare(0, equals, valueName) == 0 &&
            equals == valueName.size())
            return line.substr(equals + 1);
    }
    return fallback;
}

std::string readInstallPath()
{
    // A variable set to the empty text counts as set, so the file is not read then.
    if (const char* overridden = std::getenv(kInstallPathOverride))
        return overridden;
    return readRegistryString(kOrganisation, kApplication, kInstallPathValue, std::string());
}
