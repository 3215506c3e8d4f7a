#pragma once
#include "model/pickers/NameLookup.h"

#include <QString>
#include <QStringList>

// One of Photoshop's action sets: its name and the names of its actions in
// Photoshop's order.
class ActionSetInfoClass
{
public:
    ActionSetInfoClass() = default;
    ActionSetInfoClass(const QString& name, const QStringList& actionNames);

    const QString& name() const { return m_name; }
    const QStringList& actionNames() const { return m_actions.names(); }
    int actionCount() const { return m_actions.count(); }

    // The action by position hint and then by name ignoring case (the rule
    // of NameLookup::find); -1 when the set has no such action.
    int findAction(int hint, const QString& name) const;

private:
    QString m_name;
    NameLookup m_actions;
};
