#pragma once
// The resources that bind the plug-in's two automation plug-ins to their
// entries, as the bytes the image editor reads:
//
// - the launcher "Brindlewick..." in the category "Brindlewick", entry
//   AutoPluginMain, property list and terminology 16000;
// - the hidden runner "Brindlewick Runner...", entry AutoPluginRunner,
//   property list and terminology 16001.
//
// Both terminologies give one event with the parameters 'File' (a path,
// "Action's file name") and 'prmS' (text, "Action's parameters serialized in
// JSON format"). Everything is little-endian; four-character codes are
// stored as little-endian 32-bit numbers.
#include <cstdint>
#include <vector>

enum class AutomationPlugin
{
    Launcher,
    Runner
};

constexpr std::int16_t kLauncherResourceId = 16000;
constexpr std::int16_t kRunnerResourceId = 16001;
constexpr std::int16_t kResourceLanguage = 1033;

// The "PIPL" resource: version 1, list version 0, nine properties.
std::vector<std::uint8_t> pluginPropertyList(AutomationPlugin plugin);
// The "AETE" resource that the property list's 'hstm' names.
std::vector<std::uint8_t> scriptingTerminology(AutomationPlugin plugin);
