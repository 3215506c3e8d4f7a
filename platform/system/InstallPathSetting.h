#pragma once
// The "InstallPath" value of the organisation "Brindlewick Software" and the
// application "Brindlewick". Where Windows keeps it in the local machine's
// registry, this machine keeps it in a per-user settings file:
//
//   <generic configuration location>/Brindlewick Software/Brindlewick/Registry.conf
//
// holding lines "name=value" (for example "InstallPath=/opt/brindlewick").
// The environment variable BRINDLEWICK_INSTALL_PATH, when set, takes the
// place of the file (tests use it). The value is taken literally.
#include <string>

// The settings file's path; empty when there is no configuration location.
std::string registrySettingsPath();

// One string value of the settings file, or the fallback when the file or the
// value is missing.
std::string readRegistryString(const std::string& organisation, const std::string& application,
                               const std::string& valueName, const std::string& fallback);

// "InstallPath", or the empty text when it cannot be read.
std::string readInstallPath();
