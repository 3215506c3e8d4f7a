/*
 * Stores a set's name and delegates the lookup of its actions to a NameLookup.
 */
#include "model/pickers/ActionSetInfoClass.h"

ActionSetInfoClass::ActionSetInfoClass(const QString& name, const QStringList& actionNames)
    : m_name(name)
{
    m_actions.assign(actionNames);
}

int ActionSetInfoClass::findAction(int hint, const QString& name) const
{
    return m_actions.find(hint, name);
}
