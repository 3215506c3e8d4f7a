#pragma once
// The convention every command builder follows: it reports each outcome to its
// node exactly once. The filling of its descriptor runs guarded: a suite error
// there is reported and returned, an exception is reported and returned as
// kErrBWer. The making of the owners before the guard and the play after it
// are outside it.
#include "catalogue/core/NodeInterface.h"
#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/PlayEvents.h"

inline void ReportToNode(NodeInterface* node, OSErr result)
{
    if (node)
        node->reportExecuted(result);
}

// Runs fill (returning an OSErr); reports a non-zero result or an exception.
template<typename Fill> OSErr FillGuarded(NodeInterface* node, Fill fill)
{
    OSErr e = noErr;
    try {
        e = fill();
    } catch (...) {
        e = kErrBWer;
    }
    if (e != noErr)
        ReportToNode(node, e);
    return e;
}

// Runs a whole builder, the making of its owners included: an exception (a
// suite getter without a host, a failed make) is reported and returned as
// kErrBWer. The body reports every other outcome itself.
template<typename Body> OSErr RunBuilder(NodeInterface* node, Body body)
{
    try {
        return body();
    } catch (...) {
        ReportToNode(node, kErrBWer);
        return kErrBWer;
    }
}

// The whole of a builder that plays one event with one descriptor: fill
// (Auto_PIActionDescriptor&) -> OSErr puts the keys under the guards above,
// then the event is played and reports for itself.
template<typename Fill>
OSErr PlayFilledDescriptor(DescriptorEventID event, PIDialogPlayOptions options, NodeInterface* node,
                           Fill fill)
{
    return RunBuilder(node, [&] {
        Auto_PIActionDescriptor descriptor;
        if (OSErr e = FillGuarded(node, [&] { return fill(descriptor); }))
            return e;
        return PlayDescriptorEvent(event, descriptor, options, node);
    });
}
