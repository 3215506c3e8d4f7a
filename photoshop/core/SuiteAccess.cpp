#include "photoshop/core/SuiteAccess.h"

#include <mutex>
#include <string>

#include "photoshop/core/FailureReason.h"

std::atomic<SPBasicSuite*> basicSuite{nullptr};
std::atomic<SPPluginRef> pluginRef{nullptr};

namespace {

CachedSuite g_descriptorSuite{kActionDescriptorSuiteName, kActionDescriptorSuiteVersion, nullptr, noErr};
CachedSuite g_referenceSuite{kActionReferenceSuiteName, kActionReferenceSuiteVersion, nullptr, noErr};
CachedSuite g_listSuite{kActionListSuiteName, kActionListSuiteVersion, nullptr, noErr};
CachedSuite g_controlSuite{kActionControlSuiteName, kActionControlSuiteVersion, nullptr, noErr};
CachedSuite g_zstringSuite{kZStringSuiteName, kZStringSuiteVersion, nullptr, noErr};
CachedSuite g_zstringSuite2{kZStringSuiteName, kZStringSuite2Version, nullptr, noErr};
CachedSuite g_handleSuite{kHandleSuiteName, kHandleSuiteVersion, nullptr, noErr};
CachedSuite g_aliasSuite{kAliasUtilitySuiteName, kAliasUtilitySuiteVersion, nullptr, noErr};

CachedSuite* const g_allSuites[] = {&g_descriptorSuite, &g_referenceSuite, &g_listSuite,   &g_controlSuite,
                                    &g_zstringSuite,    &g_zstringSuite2,  &g_handleSuite, &g_aliasSuite};

// The plug-in reaches its suites from several threads (the command receiver,
// the information server, the image editor's thread, the host's completion
// thread): the cache is filled and emptied under one lock.
std::mutex g_cacheMutex;

// Releases the suites when the process ends.
struct ReleaseAtExit
{
    ~ReleaseAtExit() { ReleaseCachedSuites(); }
} g_releaseAtExit;

} // namespace

const void* CachedSuite::acquire()
{
    std::lock_guard<std::mutex> lock(g_cacheMutex);
    if (suite)
        return suite;
    SPBasicSuite* const basic = basicSuite.load();
    if (!basic) {
        lastError = kErrParm;
        throw lastError;
    }
    const void* acquired = nullptr;
    lastError = basic->AcquireSuite(name, version, &acquired);
    if (lastError != noErr)
        throw lastError;
    suite = acquired;
    return suite;
}

void CachedSuite::release()
{
    std::lock_guard<std::mutex> lock(g_cacheMutex);
    SPBasicSuite* const basic = basicSuite.load();
    if (suite && basic && name)
        basic->ReleaseSuite(name, version);
    suite = nullptr;
}

const ActionDescriptorSuite* GetActionDescriptorSuite()
{
    return static_cast<const ActionDescriptorSuite*>(g_descriptorSuite.acquire());
}

const ActionReferenceSuite* GetActionReferenceSuite()
{
    return static_cast<const ActionReferenceSuite*>(g_referenceSuite.acquire());
}

const ActionListSuite* GetActionListSuite()
{
    return static_cast<const ActionListSuite*>(g_listSuite.acquire());
}

namespace {

// The image editor's control suite as the plug-in uses it: its own table
// with Get in between, which keeps why a refused get was refused
// (TakeRefusedGetReason) and frees the result that came with the refusal, so
// that a failed get gives no result, as its callers expect.
std::mutex g_controlProxyMutex;
ActionControlSuite g_controlProxy{};
const ActionControlSuite* g_controlProxied = nullptr;
OSErr (*g_hostGet)(PIActionDescriptor*, PIActionReference) = nullptr;

OSErr getKeepingReason(PIActionDescriptor* result, PIActionReference reference)
{
    const OSErr e = g_hostGet(result, reference);
    if (e == noErr || !result || !*result) {
        KeepRefusedGetReason(std::string());
        return e;
    }
    KeepRefusedGetReason(FailureTextOf(*result));
    GetActionDescriptorSuite()->Free(*result);
    *result = nullptr;
    return e;
}

} // namespace

const ActionControlSuite* GetActionControlSuite()
{
    const auto* host = static_cast<const ActionControlSuite*>(g_controlSuite.acquire());
    std::lock_guard<std::mutex> lock(g_controlProxyMutex);
    if (host != g_controlProxied) {
        g_controlProxy = *host;
        g_hostGet = host->Get;
        g_controlProxy.Get = host->Get ? getKeepingReason : nullptr;
        g_controlProxied = host;
    }
    return &g_controlProxy;
}

const ZStringSuite* GetZStringSuite()
{
    return static_cast<const ZStringSuite*>(g_zstringSuite.acquire());
}

const ZStringSuite2* GetZStringSuite2()
{
    return static_cast<const ZStringSuite2*>(g_zstringSuite2.acquire());
}

const HandleSuite* GetHandleSuite()
{
    return static_cast<const HandleSuite*>(g_handleSuite.acquire());
}

const AliasUtilitySuite* GetAliasUtilitySuite()
{
    return static_cast<const AliasUtilitySuite*>(g_aliasSuite.acquire());
}

void ReleaseCachedSuites()
{
    for (CachedSuite* s : g_allSuites) {
        s->release();
        s->lastError = noErr;
    }
}

OSErr StringIDToTypeID(const char* stringID, DescriptorTypeID& typeID)
{
    return GetActionControlSuite()->StringIDToTypeID(stringID, &typeID);
}
