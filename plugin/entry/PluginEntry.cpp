// Exported entry points of the plug-in, the only exports of the library:
//
// - AutoPluginMain, the launcher "Brindlewick...": its "Do It" starts the
//   editor program;
// - AutoPluginRunner, the hidden runner: started and stopped with the image
//   editor, it serves the editor's sockets, and its "Do It" replays a saved
//   action (a recorded step or a script played the runner's event);
// - GenericProc, the dialog procedure of the host's dialog support (nothing
//   in the plug-in opens a dialog on this platform);
// - BrindlewickPluginAbiVersion, by which pshost recognises the library;
// - BrindlewickCancelCurrentRun, by which pshost stops a replayed step when
//   it is interrupted (the image editor's own stop of a playing action);
// - BrindlewickFailedNodesOfLastRun, by which pshost tells a replayed step
//   whose nodes failed from a whole run ("Do It" answers both with 0).
//
// The image editor's message boxes of the entries' guards are lines on the
// standard error stream here.
#include <cstdint>
#include <iostream>

#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/PluginEntry.h"
#include "plugin/engine/ScriptEngine.h"
#include "plugin/runner/RunnerLifecycle.h"
#include "plugin/runner/ScriptRunner.h"

#define BW_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

SPBasicSuite* s_launcherBasicSuite = nullptr;

bool isEqual(SPBasicSuite* basic, const char* a, const char* b)
{
    return basic && basic->IsEqual && a && b && basic->IsEqual(a, b);
}

void messageBox(const char* text)
{
    std::cerr << "ERROR: " << text << std::endl;
}

std::int32_t dispatchRunner(const char* caller, const char* selector, PIPluginMessage* message)
{
    SPBasicSuite* basic = basicSuite;
    if (isEqual(basic, caller, kCallerSPInterface)) {
        if (isEqual(basic, selector, kSelectorStartup))
            return startRunner();
        if (isEqual(basic, selector, kSelectorShutdown))
            return stopRunner();
        return 0;
    }
    if (isEqual(basic, caller, kCallerPhotoshop) && isEqual(basic, selector, kSelectorDoIt)) {
        // A replayed step that could not run, or failed, is not answered as
        // done: the image editor stops the action and says so.
        const PIActionParameters* parameters = message ? message->actionParameters : nullptr;
        return scriptRunner().executeRunner(parameters ? parameters->descriptor : nullptr, false);
    }
    return 0;
}

} // namespace

BW_PLUGIN_EXPORT std::int32_t BrindlewickPluginAbiVersion()
{
    return 1;
}

BW_PLUGIN_EXPORT void BrindlewickCancelCurrentRun()
{
    try {
        scriptRunner().cancelCurrentScene();
    } catch (...) {
        // Called from a signal watcher of the host: nothing may leave it.
    }
}

// The nodes that failed in the last step "Do It" replayed on the calling
// thread.
BW_PLUGIN_EXPORT unsigned long long BrindlewickFailedNodesOfLastRun()
{
    try {
        return scriptRunner().failedNodesOfLastRun();
    } catch (...) {
        return 0;
    }
}

BW_PLUGIN_EXPORT std::int32_t AutoPluginRunner(const char* caller, const char* selector, void* message)
{
    try {
        auto* pluginMessage = static_cast<PIPluginMessage*>(message);
        // Stored on every call, before anything else: every suite getter
        // acquires its suite through it.
        basicSuite = pluginMessage ? pluginMessage->basic : nullptr;
        pluginRef = pluginMessage ? pluginMessage->self : nullptr;
        plugin::installPluginEngine();
        return dispatchRunner(caller, selector, pluginMessage);
    } catch (int error) {
        messageBox("Automation Plugin Runner error 1!");
        return error;
    } catch (...) {
        messageBox("Automation Plugin Runner error 2!");
        return kResultParm;
    }
}

BW_PLUGIN_EXPORT std::int32_t AutoPluginMain(const char* caller, const char* selector, void* message)
{
    try {
        auto* pluginMessage = static_cast<PIPluginMessage*>(message);
        s_launcherBasicSuite = pluginMessage ? pluginMessage->basic : nullptr;
        if (isEqual(s_launcherBasicSuite, caller, kCallerPhotoshop) &&
            isEqual(s_launcherBasicSuite, selector, kSelectorDoIt))
            launchEditor();
        return 0;
    } catch (const std::exception&) {
        messageBox("Automation Plugin error 1!");
        return kResultNow;
    } catch (...) {
        messageBox("Automation Plugin error 2!");
        return kResultParm;
    }
}

BW_PLUGIN_EXPORT std::intptr_t GenericProc(void*, std::uint32_t, std::uintptr_t, std::intptr_t)
{
    return 0;
}
