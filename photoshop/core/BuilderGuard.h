#pragma once
// The convention every command builder follows: it reports each outcome to its
// node exactly once. The filling of its descriptor runs guarded: a suite error
// there is reported and returned, an exception is reported and returned as
// kErrBWer. The making of the owners before the guard and the play after it
// are outside it.
#include "catalogue/core/NodeInterface.h"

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
