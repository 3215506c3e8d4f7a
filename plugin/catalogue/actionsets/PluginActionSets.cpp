/*
 * Copies the set and action names of the runner's information lists from UTF-16 to UTF-8, in the
 * order given, and installs that as the plug-in side's source of action sets.
 */
#include "plugin/catalogue/actionsets/PluginActionSets.h"

#include "platform/photoshop/TextUnits.h"
#include "plugin/runner/InformationLists.h"

std::vector<ActionSetEntry> PluginActionSets::actionSets()
{
    std::vector<ActionSetEntry> out;
    for (const ActionSetInfo& set : informationLists().actionSets()) {
        ActionSetEntry entry{utf16ToUtf8(set.name), {}};
        for (const std::u16string& action : set.actions)
            entry.actions.push_back(utf16ToUtf8(action));
        out.push_back(std::move(entry));
    }
    return out;
}

void installPluginActionSets()
{
    installActionSetList(NodeSide::Plugin, std::make_shared<PluginActionSets>());
}
