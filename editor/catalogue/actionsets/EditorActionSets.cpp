/*
 * Copies the editor's action set list into entries of standard strings, anew on each call, and
 * installs that source for the editor side.
 */
#include "editor/catalogue/actionsets/EditorActionSets.h"

#include "model/pickers/ActionSetList.h"

std::vector<ActionSetEntry> EditorActionSets::actionSets()
{
    // Comes before the loop, which could otherwise copy a list not yet filled.
    InternalRefreshActionSetList();
    std::vector<ActionSetEntry> out;
    for (const ActionSetInfoClass& set : ActionSetList::instance()->sets()) {
        ActionSetEntry entry{set.name().toStdString(), {}};
        for (const QString& action : set.actionNames())
            entry.actions.push_back(action.toStdString());
        out.push_back(std::move(entry));
    }
    return out;
}

void installEditorActionSets()
{
    installActionSetList(NodeSide::Editor, std::make_shared<EditorActionSets>());
}
