#pragma once
// The output rule of every Photoshop getter: each read asks Photoshop again
// (nothing is kept between reads, in the plug-in not even within a step),
// and the output holds the value read when the query returned 0, its port's
// fallback otherwise. A query that throws (the editor has no suites, so its
// suite getters throw 'Parm') counts as failed: nothing escapes the node.
#include "catalogue/core/CatalogueNode.h"
#include "platform/photoshop/OSErr.h"

// What the plug-in hands a consumer from a failed query: the fallback (its
// success flag always true), or no value at all, so the consumer's input
// keeps its own starting value (the flag true exactly when the query
// succeeded). Each family says which.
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
    try {
        result = query(value);
    } catch (...) {
        result = kErrBWer;
    }
    if (result != noErr) {
        value = fallback;
    }
    node.setOutput(output, NodeValue(value));
    if (result != noErr && failed == FailedQuery::GivesNoValue) {
        node.withholdOutput();
    }
    return result == noErr;
}
