#pragma once
// The output rule of every Photoshop query: each read asks Photoshop again
// (nothing is kept between reads, in the plug-in not even within a step).
// A query whose host answered (it returned 0) gives its answer as a value,
// false, 0 and empty included. A query whose host could not answer (no
// document, no such layer, channel, guide or state, an index past the end, a
// name not found; it returned an error or threw: the editor has no suites,
// so its suite getters throw 'Parm') refuses its value (refuseOutput): the
// consumer does not run on it, in both programs. The output holds its port's
// fallback then, so that no undefined value is ever read. A refused pull of
// one of the query's own inputs (a target from a query that failed) goes on
// to the node that reads this one.
//
// The readers decide "answered" and "could not answer": an answered 0 or
// false is noErr, a missing object an error.
#include "catalogue/core/CatalogueNode.h"
#include "catalogue/core/PullDepth.h"
#include "photoshop/core/FailureReason.h"
#include "platform/photoshop/OSErr.h"

// query(T& value) -> OSErr fills value on success; value starts at fallback.
template<class T, class Query>
bool setQueriedOutput(CatalogueNode& node, int output, const T& fallback, Query query)
{
    node.recomputeOnEveryRead();
    T value = fallback;
    OSErr result = kErrBWer;
    // Only the reason of this query's own refused get goes with its refusal.
    TakeRefusedGetReason();
    try {
        result = query(value);
    } catch (const PullRefused&) {
        throw;
    } catch (...) {
        result = kErrBWer;
    }
    if (result != noErr) {
        node.setOutput(output, NodeValue(fallback));
        node.refuseOutput(result);
        TellFailureReason(&node, TakeRefusedGetReason());
        return false;
    }
    node.setOutput(output, NodeValue(value));
    return true;
}
