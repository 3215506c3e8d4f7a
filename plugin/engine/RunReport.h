#pragma once
// The words of a run's report: how a node's result is told (its
// four-character code or number, with what it means where the code is a
// known one) and the line of a node whose result was not 0.
#include <string>

#include "base/values/OSErr.h"

namespace plugin {

// "-30011 (no document open)", "'BWer' (the command could not be carried
// out)", "-25".
std::string resultText(OSErr result);

// "\"Make\" (node 3) failed: error -30011 (no document open)." With a
// reason (the image editor's own text, or what the builder found), the
// reason follows the code: "\"Save To PNG\" (node 2) failed: error -30050
// (the file could not be saved): the folder \"/a\" does not exist."
std::string failedNodeLine(const std::string& nodeLabel, OSErr result, const std::string& reason = {});

// The line of a node that did not run because a query it needed a value
// from failed: "\"Delete Layer By ID\" (node 4) did not run: \"Get Layer ID By
// Name\" (node 3) failed: error -30001 (not available)."; with the host's
// reason for the query's refusal after the code, as failedNodeLine gives it.
std::string refusedNodeLine(const std::string& nodeLabel, const std::string& queryLabel, OSErr result,
                            const std::string& reason = {});

// How many failing nodes the output window names; the others are counted
// there and named in the editor's log.
constexpr unsigned kNamedFailedNodes = 20;

// "... and 5 more nodes failed (25 in all); the editor's log names every
// one."
std::string moreFailedNodesLine(unsigned long long failed);

} // namespace plugin
