#pragma once
// The convention every command builder follows: it reports each outcome to its
// node exactly once. The filling of its descriptor runs guarded: a suite error
// there is reported and returned, an exception is reported and returned as
// kErrBWer. The making of the owners before the guard and the play after it
// are outside it, unless the builder's family guards it whole
// (BuilderGuard::Whole, RunBuilder). PlayWritten (DescriptorWriter.h) is these
// rules for a builder that plays one event with one descriptor. A refused
// pull of an input read inside a guard (PullRefused: a value a query could
// not get) is no builder's fault: it goes on to the node's model unreported,
// which reports it, and nothing is played.
#include "base/catalogue/NodeInterface.h"
#include "base/catalogue/PullDepth.h"

// How far a builder's guard against exceptions reaches; a family's convention
// names one (PlayWritten takes it as its template argument).
enum class BuilderGuard
{
    // The writing alone: the making of the descriptor before it and the play
    // after it lie outside, so an exception there (no host in the editor)
    // reaches the builder's caller and nothing is reported.
    Writing,
    // The whole builder: any exception, the making of the descriptor
    // included, is reported and returned as kErrBWer.
    Whole,
};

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
    } catch (const PullRefused&) {
        throw;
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
    } catch (const PullRefused&) {
        throw;
    } catch (...) {
        ReportToNode(node, kErrBWer);
        return kErrBWer;
    }
}
