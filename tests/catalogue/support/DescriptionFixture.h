#pragma once
// A family's saved-description fixture: what every node type of the family
// declares (id, caption, kind, inputs with keys, types, defaults, ranges,
// units, special texts, tool tips and list items, outputs, help), one JSON
// object per node type in tests/data/catalogue/<folder>/descriptions.json,
// written from the Parts. One test per family compares every description
// with its fixture instead of restating declarations line by line.
//
// With BRINDLEWICK_WRITE_DESCRIPTIONS=1 in the environment the comparison
// writes the fixture from the descriptions instead (for a new family, to be
// read against the Parts before it is committed) and fails, so that a written
// fixture is never taken for a passed test.
#include <string>
#include <vector>

#include "base/catalogue/NodeDescription.h"

// The fixture's JSON object of one description (pretty, two-space indent).
std::string describedAsFixture(const NodeDescription& description);

// Compares the descriptions, in order, with the fixture of the folder
// (relative to tests/data/catalogue): a node type missing on either side, in
// another order, or differing in any member fails with the member named.
void expectDescriptionsMatchFixture(const std::vector<NodeDescription>& descriptions, const std::string& folder);
