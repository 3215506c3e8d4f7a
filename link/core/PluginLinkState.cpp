/*
 * Defines the process-wide link state, closed until a status message is heard.
 */
#include "link/core/PluginLinkState.h"

std::atomic<std::int32_t> PluginLinkState{kPluginLinkClosed};
