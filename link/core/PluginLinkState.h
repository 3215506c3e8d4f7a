#pragma once
// The editor-wide link state: written only by the status thread, read by any
// thread when an action is played or stopped.
#include <atomic>
#include <cstdint>

enum PluginLinkStateValue : std::int32_t
{
    kPluginLinkClosed = 0,        // no plug-in heard yet, or it announced that it stops
    kPluginLinkConnected = 1,     // the last status message is at most 2 s old
    kPluginLinkNotResponding = 2, // connected before, silent for more than 2 s
};

extern std::atomic<std::int32_t> PluginLinkState;
