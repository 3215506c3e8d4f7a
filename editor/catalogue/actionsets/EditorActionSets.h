#pragma once
// The action sets Play Action resolves against in the editor: the editor's
// copy of Photoshop's list (ActionSetList), filled from the plug-in's answer
// or its cached copy while it is empty (InternalRefreshActionSetList). GUI
// thread only, as the list is.
#include "catalogue/actionsets/ActionSetLists.h"

class EditorActionSets : public ActionSetListSource
{
public:
    std::vector<ActionSetEntry> actionSets() override;
};

// Installs the editor's source for NodeSide::Editor.
void installEditorActionSets();
