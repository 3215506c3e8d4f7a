#include "photoshop/core/SuiteAccess.h"

#include <cmath>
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

namespace {

// The image editor's descriptor and list suites as the plug-in uses them:
// their own tables with every decimal put in between, which refuses a value
// that is not a number (a NaN from a computation upstream: std::clamp and
// the builders' arithmetic hand it on) with kErrParm and puts nothing. Every
// path that puts a decimal into what is played goes through these four; the
// refusal's words are kept as a refused get's are, for the node's report.
std::mutex g_putProxyMutex;

// One suite's table with its two decimal puts in between, and the host's.
template<class Suite> struct DecimalPuts
{
    Suite proxy{};
    const Suite* proxied = nullptr;
    decltype(Suite::PutFloat) hostPutFloat = nullptr;
    decltype(Suite::PutUnitFloat) hostPutUnitFloat = nullptr;
};
DecimalPuts<ActionDescriptorSuite> g_descriptorPuts;
DecimalPuts<ActionListSuite> g_listPuts;

OSErr notANumber(const std::string& what)
{
    KeepRefusedGetReason(what + " is not a number");
    return kErrParm;
}

std::string valueOf(DescriptorKeyID key)
{
    return "the value of \"" + KeyWords(key) + "\"";
}

OSErr putFloatIfNumber(PIActionDescriptor descriptor, DescriptorKeyID key, double value)
{
    return std::isnan(value) ? notANumber(valueOf(key)) : g_descriptorPuts.hostPutFloat(descriptor, key, value);
}

OSErr putUnitFloatIfNumber(PIActionDescriptor descriptor, DescriptorKeyID key, DescriptorUnitID unit, double value)
{
    return std::isnan(value) ? notANumber(valueOf(key))
                             : g_descriptorPuts.hostPutUnitFloat(descriptor, key, unit, value);
}

OSErr listPutFloatIfNumber(PIActionList list, double value)
{
    return std::isnan(value) ? notANumber("a value of a list") : g_listPuts.hostPutFloat(list, value);
}

OSErr listPutUnitFloatIfNumber(PIActionList list, DescriptorUnitID unit, double value)
{
    return std::isnan(value) ? notANumber("a value of a list") : g_listPuts.hostPutUnitFloat(list, unit, value);
}

// The host's suite with the checked puts in place of its own, made again
// when the host hands out another table.
template<class Suite>
const Suite* withCheckedPuts(const Suite* host, DecimalPuts<Suite>& puts, decltype(Suite::PutFloat) putFloat,
                             decltype(Suite::PutUnitFloat) putUnitFloat)
{
    std::lock_guard<std::mutex> lock(g_putProxyMutex);
    if (host != puts.proxied) {
        puts.proxy = *host;
        puts.hostPutFloat = host->PutFloat;
        puts.hostPutUnitFloat = host->PutUnitFloat;
        puts.proxy.PutFloat = host->PutFloat ? putFloat : nullptr;
        puts.proxy.PutUnitFloat = host->PutUnitFloat ? putUnitFloat : nullptr;
        puts.proxied = host;
    }
    return &puts.proxy;
}

} // namespace

const ActionDescriptorSuite* GetActionDescriptorSuite()
{
    return withCheckedPuts(static_cast<const ActionDescriptorSuite*>(g_descriptorSuite.acquire()), g_descriptorPuts,
                           putFloatIfNumber, putUnitFloatIfNumber);
}

const ActionReferenceSuite* GetActionReferenceSuite()
{
    return static_cast<const ActionReferenceSuite*>(g_referenceSuite.acquire());
}

const ActionListSuite* GetActionListSuite()
{
    return withCheckedPuts(static_cast<const ActionListSuite*>(g_listSuite.acquire()), g_listPuts,
                           listPutFloatIfNumber, listPutUnitFloatIfNumber);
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
