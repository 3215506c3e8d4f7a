#pragma once
// The plug-in as the image editor holds it: the loaded library, its two
// automation entries, and the calls the image editor makes to them.
#include <cstdint>
#include <string>

#include "platform/photoshop/PluginEntry.h"

class MemHost;

class PluginHost
{
public:
    explicit PluginHost(MemHost& host);
    ~PluginHost();
    PluginHost(const PluginHost&) = delete;
    PluginHost& operator=(const PluginHost&) = delete;

    // Loads the library and finds its entries; false with a message when it
    // cannot be loaded or is not a Brindlewick plug-in. The path is taken
    // relative to the current folder, also when it is a bare file name.
    bool load(const std::string& path, std::string& error);

    // The runner's "SP Interface" selectors and "Do It" of a replayed step:
    // the descriptor holds 'File' (an alias of the action file) and 'prmS'
    // (the parameters text). Results are the entry's.
    std::int32_t startUp();
    std::int32_t shutDown();
    std::int32_t replayStep(const std::string& actionFile, const std::string& parameters, std::string& error);
    // Stops the plug-in's current run before its next node, from any
    // thread (the user interrupted a replayed step). False when the
    // plug-in has no way to be told.
    bool cancelRun();
    // How many nodes failed in the step replayStep replayed last (a result
    // other than 0 that did not end the run); 0 for a plug-in that cannot
    // tell.
    unsigned long long failedNodesOfLastStep() const;

private:
    std::int32_t callRunner(const char* caller, const char* selector, PIActionParameters* parameters);

    MemHost& m_host;
    void* m_library = nullptr;
    PIAutomationEntry m_runner = nullptr;
    PIAutomationEntry m_launcher = nullptr;
    void (*m_cancelRun)() = nullptr;
    unsigned long long (*m_failedNodes)() = nullptr;
};
