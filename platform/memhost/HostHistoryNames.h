#pragma once
// The name a history state takes from the command that made it, in the
// image editor's words: "New Layer", "Layer Properties", "Gaussian Blur".
// A Make, Delete or Set is named by the class it acts on, any other command
// by its row in the host's event table (platform/photoshop/HostEvents.h); a
// command named in neither is named by its text id, or by its
// four-character code where it has none.
#include <string>

#include "platform/memhost/HostValue.h"
#include "platform/photoshop/PITypes.h"

class MemHost;

std::u16string historyStateName(MemHost& host, DescriptorEventID event, const HostDescriptor* descriptor);
