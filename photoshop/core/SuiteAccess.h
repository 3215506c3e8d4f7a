#pragma once
// Process-wide access to the host's suites. Each suite is acquired once,
// through the basic suite, on first use from any thread, and released at
// process exit. Where no basic suite is set (always in the editor) every
// getter throws kErrParm; a failed acquire throws the acquire's error. The
// exception is the OSErr value itself.
#include <atomic>
#include <cstdint>

#include "platform/photoshop/ActionSuites.h"

// Set by the plug-in's runner entry on every call (on the image editor's
// thread) and read from the plug-in's own threads; null everywhere else.
extern std::atomic<SPBasicSuite*> basicSuite;
// The plug-in reference that asynchronous play and cancel take.
extern std::atomic<SPPluginRef> pluginRef;

// One suite as acquired: its name and version, the suite (null until
// acquired) and the last error of an acquire.
struct CachedSuite
{
    const char* name;
    std::int32_t version;
    const void* suite;
    OSErr lastError;

    // The suite, acquiring it on first use; throws the error code.
    const void* acquire();
    // Releases the suite through the basic suite when it was acquired.
    void release();
};

// The descriptor and list suites refuse a decimal put of a value that is not
// a number (kErrParm, nothing put, the words kept for TakeRefusedGetReason):
// no NaN is ever played.
const ActionDescriptorSuite* GetActionDescriptorSuite();
const ActionReferenceSuite* GetActionReferenceSuite();
const ActionListSuite* GetActionListSuite();
const ActionControlSuite* GetActionControlSuite();
const ZStringSuite* GetZStringSuite();
const ZStringSuite2* GetZStringSuite2();
const HandleSuite* GetHandleSuite();
const AliasUtilitySuite* GetAliasUtilitySuite();

// Acquires a suite through its getter when a host is set, so that an owner
// of a host object holds the suite it gives the object back with before the
// host is asked for the object: a host that refuses the suite fails the query
// (the getter throws) before it has handed anything out. Without a host (the
// editor) nothing can be handed out, and the first suite call throws as ever.
template<class Getter> void AcquireToGiveBack(Getter getter)
{
    if (basicSuite.load())
        getter();
}

// Releases every acquired suite and clears the cache: the process-exit step,
// also used when a host goes away (tests).
void ReleaseCachedSuites();

// The host's type id for a text id ("contentLayer"), through the
// action-control suite.
OSErr StringIDToTypeID(const char* stringID, DescriptorTypeID& typeID);
