#pragma once
// The query node types of the Photoshop catalogue and the output rule of
// every query, applied here to each output a query declares:
//
// Each read asks the host again (nothing is kept between reads, in the
// plug-in not even within a step). A query whose host answered (its reader
// returned 0) gives its answer as a value, false, 0 and empty included; an
// output the answered reader left unwritten holds its type's empty value. A
// query whose host could not answer (no document, no such layer, channel,
// guide or state, an index past the end, a name not found; its reader
// returned an error or threw: the editor has no suites, so its suite getters
// throw 'Parm') refuses its value (refuseOutput), with what was missing in
// words: the host's own, or those the reader gave (refusedBecause). The
// consumer does not run on it, in both programs; the output holds its type's
// empty value then, so that no undefined value is ever read. A refused pull
// of one of the query's own inputs (a target from a query that failed) goes
// on to the node that reads this one.
//
// The readers decide "answered" and "could not answer": an answered 0 or
// false is noErr, a missing object an error.
#include <string>
#include <utility>
#include <vector>

#include "catalogue/core/NodeDescription.h"

// A query node type without outputs yet; scope says whether it reads a
// document's content or the application.
NodeDescription describeQueryNode(const std::string& caption, const std::string& identifier,
                                  QueryScope scope = QueryScope::Document);

// Declares the query's next output and the reader of its value.
NodeDescription& addQueriedOutput(NodeDescription& description, OutputDeclaration output, QueryReader read);

// A reader of any of several outputs, told which one it reads (its index
// among the query's outputs).
using OutputQueryReader = std::function<OSErr(CatalogueNode& node, int output, NodeValue& value)>;
// Declares each of outputs, in order, read by read.
NodeDescription& addQueriedOutputs(NodeDescription& description, const std::vector<OutputDeclaration>& outputs,
                                   const OutputQueryReader& read);

// A reader over a typed value: read(node, value) with value of the port's
// type (typedQuery<std::int32_t>([](CatalogueNode&, std::int32_t& id) {...})).
template<class T, class Read> QueryReader typedQuery(Read read)
{
    return [read](CatalogueNode& node, NodeValue& value) {
        T typed = std::get<T>(value);
        const OSErr result = read(node, typed);
        value = std::move(typed);
        return result;
    };
}

// What a reader returns when it refuses for a reason of its own (`no frame 7
// (the animation has 3)`): error, with reason kept to go with the refusal.
OSErr refusedBecause(const std::string& reason, OSErr error = kErrBWer);
