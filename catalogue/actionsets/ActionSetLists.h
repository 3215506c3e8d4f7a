#pragma once
// The list of the user's action sets that Play Action resolves its Action
// value against, from the source each program installs: the editor the copy
// its side of the plug-in link keeps (asked for on the information port
// while empty), the plug-in the sets it reads from Photoshop itself on every
// request. A callback asks for the source of the program its node runs in
// (node.side()), so one process may hold both (tests).
#include <memory>
#include <vector>

#include "base/catalogue/CatalogueNode.h"
#include "photoshop/actionsets/ActionBuilders.h"

class ActionSetListSource
{
public:
    virtual ~ActionSetListSource() = default;
    // The sets as they are now; may throw when they cannot be read.
    virtual std::vector<ActionSetEntry> actionSets() = 0;
};

// Installs (or with null removes) the source of one program.
void installActionSetList(NodeSide side, std::shared_ptr<ActionSetListSource> source);

// The refresh Play Action gives PsPlayAction in the program side runs in:
// the installed source's sets, read when it is called (none without a
// source); what the source throws passes through.
ActionSetRefresh actionSetRefresh(NodeSide side);
