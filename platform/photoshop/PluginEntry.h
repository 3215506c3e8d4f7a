#pragma once
// How the host calls an automation plug-in: an exported entry with a caller,
// a selector and a message.
#include <cstdint>

#include "platform/photoshop/PITypes.h"

// Callers and selectors, compared with the basic suite's string comparison.
constexpr const char* kCallerSPInterface = "SP Interface";
constexpr const char* kSelectorAbout = "About";
constexpr const char* kSelectorStartup = "Startup";
constexpr const char* kSelectorShutdown = "Shutdown";
constexpr const char* kCallerPhotoshop = "PS Photoshop";
constexpr const char* kSelectorDoIt = "Do It";

// Parameters of a "Do It": the descriptor the event was played with and how
// its dialog is to be treated.
struct PIActionParameters
{
    PIDialogPlayOptions playInfo;
    PIActionDescriptor descriptor;
};

// The message of every entry call. The host keeps ownership of everything.
struct PIPluginMessage
{
    SPBasicSuite* basic;
    SPPluginRef self;
    PIActionParameters* actionParameters; // null except for "Do It"
};

// Result: a 32-bit host error code, 0 for success.
using PIAutomationEntry = std::int32_t (*)(const char* caller, const char* selector, void* message);
