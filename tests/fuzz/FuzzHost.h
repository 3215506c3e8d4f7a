#pragma once
// The in-memory host a fuzz target's command core plays on, for as long as
// the object lives: synchronously, or asynchronously as the plug-in's runs
// play. Leaving gives every cached suite back.
#include "photoshop/core/PlayEvents.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/memhost/MemHost.h"

class InstalledFuzzHost
{
public:
    InstalledFuzzHost(MemHost& host, bool asynchronously)
    {
        basicSuite = host.basicSuite();
        pluginRef = host.pluginRef();
        playAsynchronously = asynchronously;
    }
    ~InstalledFuzzHost()
    {
        ReleaseCachedSuites();
        basicSuite = nullptr;
        pluginRef = nullptr;
        playAsynchronously = false;
    }
    InstalledFuzzHost(const InstalledFuzzHost&) = delete;
    InstalledFuzzHost& operator=(const InstalledFuzzHost&) = delete;
};
