#pragma once
// Which of a command node's option inputs it reads: each input linked to a
// source node of its own that counts its reads (SourceNodes.h), the node run
// once on the neutral double, in whichever program it is set to.
#include <string>
#include <utility>
#include <vector>

#include "tests/catalogue/support/NeutralNodeDouble.h"

// Links each input of node named in linked (by key) to a source of its value
// and ticks the inputs named in ticked; executes the node and checks that it
// reported 0 once, that the source of each key in read was read once and
// that no other source was read. A key the node does not declare fails.
void executeWithLinkedOptions(NeutralNodeDouble& node, const std::vector<std::pair<std::string, NodeValue>>& linked,
                              const std::vector<std::string>& ticked, const std::vector<std::string>& read);
