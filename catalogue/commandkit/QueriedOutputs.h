#pragma once
// The output rule of every Photoshop getter: each read asks Photoshop again
// (nothing is kept between reads, in the plug-in not even within a step),
// and the output holds the value read when the query returned 0, its port's
// fallback otherwise. A query that throws (the editor has no suites, so its
// suite getters throw 'Parm') counts as failed, but a refused pull of one of
// the query's own inputs (a target from a query that failed) goes on to the
// node that reads this one.
#include "catalogue/core/CatalogueNode.h"
#include "catalogue/core/PullDepth.h"
#include "photoshop/core/FailureReason.h"
#include "platform/photoshop/OSErr.h"

// What a failed query hands a consumer: the fallback, as a value like any
// other, or no value at all: the query refuses the value (refuseOutput), so
// the consumer does not run on it, in both programs. Each family says which.
enum class FailedQuery
{
    GivesFallback,
    GivesNoValue,
};

// query(T& value) -> OSErr fills value on success; value starts at fallback.
template<class T, class Query>
bool setQueriedOutput(CatalogueNode& node, int output, const T& fallback, FailedQuery failed, Query query)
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
        value = fallback;
    }
    node.setOutput(output, NodeValue(value));
    if (result != noErr && failed == FailedQuery::GivesNoValue) {
        node.refuseOutput(result);
        TellFailureReason(&node, TakeRefusedGetReason());
    }
    return result == noErr;
}
