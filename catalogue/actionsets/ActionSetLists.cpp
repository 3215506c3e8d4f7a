/*
 * Keeps one action set source per program behind a mutex. Installing replaces a source; a refresh
 * copies the current one under the lock and reads its sets later, without the lock.
 */
#include "catalogue/actionsets/ActionSetLists.h"

#include <mutex>

namespace {

struct InstalledActionSetLists
{
    std::mutex mutex;
    std::shared_ptr<ActionSetListSource> editor;
    std::shared_ptr<ActionSetListSource> plugin;
};

InstalledActionSetLists& installedLists()
{
    static InstalledActionSetLists lists;
    return lists;
}

} // namespace

void installActionSetList(NodeSide side, std::shared_ptr<ActionSetListSource> source)
{
    InstalledActionSetLists& lists = installedLists();
    std::lock_guard<std::mutex> lock(lists.mutex);
    (side == NodeSide::Editor ? lists.editor : lists.plugin) = std::move(source);
}

ActionSetRefresh actionSetRefresh(NodeSide side)
{
    std::shared_ptr<ActionSetListSource> source;
    {
        InstalledActionSetLists& lists = installedLists();
        std::lock_guard<std::mutex> lock(lists.mutex);
        source = side == NodeSide::Editor ? lists.editor : lists.plugin;
    }
    // The callback shares ownership of the source, so a later install or removal does not affect
    // it.
    return [source]() { return source ? source->actionSets() : std::vector<ActionSetEntry>(); };
}
