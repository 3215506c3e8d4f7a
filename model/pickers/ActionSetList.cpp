/*
 * Keeps one shared list of action sets beside a name index built from the same list. A refresh
 * empties both, asks the provider for the sets and then signals, even when nothing could be
 * fetched.
 */
#include "model/pickers/ActionSetList.h"

#include "model/pickers/PhotoshopListsProvider.h"

#include <QStringList>

ActionSetList* ActionSetList::instance()
{
    // Never deleted: pickers stay connected to it until the program ends.
    static ActionSetList* list = new ActionSetList();
    return list;
}

int ActionSetList::findSet(int hint, const QString& name) const
{
    return m_setNames.find(hint, name);
}

void ActionSetList::assign(const QList<ActionSetInfoClass>& sets)
{
    m_sets = sets;
    QStringList names;
    names.reserve(m_sets.size());
    for (const ActionSetInfoClass& set : m_sets)
        names.append(set.name());
    // Position i here is position i in m_sets, so findSet's result can go straight to set().
    m_setNames.assign(names);
}

void ActionSetList::clear()
{
    m_sets.clear();
    m_setNames.clear();
}

void InternalRefreshActionSetList()
{
    ActionSetList* list = ActionSetList::instance();
    if (!list->isEmpty())
        return;
    const auto provider = photoshopListsProvider();
    QList<ActionSetInfoClass> sets;
    if (provider && provider->fetchActionSets(sets))
        list->assign(sets);
}

void refreshActionSetList()
{
    // Must come first: the refill returns at once while the list holds sets.
    ActionSetList::instance()->clear();
    InternalRefreshActionSetList();
    emit ActionSetList::instance()->listUpdated();
}
