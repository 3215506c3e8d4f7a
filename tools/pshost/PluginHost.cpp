/*
 * Loads a plug-in library, resolves its entry points by name and drives it through a single runner
 * entry. Startup, shutdown and replayed steps all pass through one helper that wraps the host's
 * suites and the action parameters in a message. A successful load must come before any of these
 * calls. A replay builds its descriptor with the host's own suites, runs the step, then gives back
 * what it made.
 */
#include "tools/pshost/PluginHost.h"

#include <dlfcn.h>

#include <vector>

#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/TextUnits.h"

namespace {

// The cast is unchecked, so the name and version must belong to Suite. Failure becomes null, which
// lets the caller test several suites at once.
template<typename Suite> const Suite* acquire(SPBasicSuite* basic, const char* name, std::int32_t version)
{
    const void* suite = nullptr;
    if (basic->AcquireSuite(name, version, &suite) != noErr)
        return nullptr;
    return static_cast<const Suite*>(suite);
}
} // namespace

PluginHost::PluginHost(MemHost& host)
    : m_host(host)
{}

PluginHost::~PluginHost()
{
    // This only unloads the library and sends no shutdown selector; a caller that wants one calls
    // shutDown first.
    if (m_library)
        dlclose(m_library);
}

bool PluginHost::load(const std::string& path, std::string& error)
{
    // The argument is a path: dlopen would look a bare name up in the
    // library search path instead of the current folder.
    const std::string file = path.find('/') == std::string::npos ? "./" + path : path;
    // RTLD_NOW makes unresolved functions fail here instead of in the middle of a later call.
    m_library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_library) {
        error = "cannot load " + path + ": " + dlerror();
        return false;
    }
    m_runner = reinterpret_cast<PIAutomationEntry>(dlsym(m_library, "AutoPluginRunner"));
    m_launcher = reinterpret_cast<PIAutomationEntry>(dlsym(m_library, "AutoPluginMain"));
    m_cancelRun = reinterpret_cast<void (*)()>(dlsym(m_library, "BrindlewickCancelCurrentRun"));
    m_failedNodes =
        reinterpret_cast<unsigned long long (*)()>(dlsym(m_library, "BrindlewickFailedNodesOfLastRun"));
    // The cancel and failed-node functions are not required: they stay null when absent, and their
    // callers test for that.
    if (!m_runner || !m_launcher || !dlsym(m_library, "BrindlewickPluginAbiVersion")) {
        error = path + " is not a Brindlewick plug-in";
        return false;
    }
    return true;
}

std::int32_t PluginHost::callRunner(const char* caller, const char* selector, PIActionParameters* parameters)
{
    // The message lives on the stack, so it is valid only until the runner returns.
    PIPluginMessage message{m_host.basicSuite(), m_host.pluginRef(), parameters};
    return m_runner(caller, selector, &message);
}

bool PluginHost::cancelRun()
{
    if (!m_cancelRun)
        return false;
    m_cancelRun();
    return true;
}

unsigned long long PluginHost::failedNodesOfLastStep() const
{
    return m_failedNodes ? m_failedNodes() : 0;
}

std::int32_t PluginHost::startUp()
{
    return callRunner(kCallerSPInterface, kSelectorStartup, nullptr);
}

std::int32_t PluginHost::shutDown()
{
    return callRunner(kCallerSPInterface, kSelectorShutdown, nullptr);
}

// Pass error in empty: its emptiness decides below whether the step runs. A result of -1 with an
// error set means the runner was never called.
std::int32_t PluginHost::replayStep(const std::string& actionFile, const std::string& parameters,
                                    std::string& error)
{
    SPBasicSuite* basic = m_host.basicSuite();
    const auto* descriptors =
        acquire<ActionDescriptorSuite>(basic, kActionDescriptorSuiteName, kActionDescriptorSuiteVersion);
    const auto* zstrings = acquire<ZStringSuite>(basic, kZStringSuiteName, kZStringSuiteVersion);
    const auto* aliases =
        acquire<AliasUtilitySuite>(basic, kAliasUtilitySuiteName, kAliasUtilitySuiteVersion);
    const auto* handles = acquire<HandleSuite>(basic, kHandleSuiteName, kHandleSuiteVersion);
    if (!descriptors || !zstrings || !aliases || !handles) {
        error = "the host's suites are missing";
        return -1;
    }
    PIActionDescriptor descriptor = nullptr;
    Handle alias = nullptr;
    ASZString text = nullptr;
    const std::u16string widePath = utf8ToUtf16(actionFile);
    std::vector<UTF16Unit> pathUnits(widePath.begin(), widePath.end());
    // The path call gets no length, so it needs the terminator; the parameters go with a count
    // instead. "a/b" becomes 4 units, while "x=1" stays 3.
    pathUnits.push_back(0);
    const std::u16string wideParameters = utf8ToUtf16(parameters);
    const std::vector<UTF16Unit> parameterUnits(wideParameters.begin(), wideParameters.end());
    // The chain stops at the first failure, leaving later objects null, so the cleanup below frees
    // only what was made.
    if (descriptors->Make(&descriptor) != noErr ||
        aliases->MakeAliasFromWidePath(pathUnits.data(), &alias) != noErr ||
        descriptors->PutAlias(descriptor, kKeyActionFile, alias) != noErr ||
        zstrings->MakeFromUnicode(parameterUnits.data(), parameterUnits.size(), &text) != noErr ||
        descriptors->PutZString(descriptor, kKeyActionParameters, text) != noErr) {
        error = "the replayed step's descriptor cannot be made";
    }
    std::int32_t result = -1;
    if (error.empty()) {
        PIActionParameters actionParameters{kDialogSilent, descriptor};
        result = callRunner(kCallerPhotoshop, kSelectorDoIt, &actionParameters);
    }
    if (text)
        zstrings->Release(text);
    if (alias)
        handles->Dispose(alias);
    if (descriptor)
        descriptors->Free(descriptor);
    return result;
}
