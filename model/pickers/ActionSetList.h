#pragma once
#include "model/pickers/ActionSetInfoClass.h"
#include "model/pickers/NameLookup.h"

#include <QList>
#include <QObject>

// The editor's copy of Photoshop's action sets, in Photoshop's order, with an
// index of their upper-cased names. One shared object for the whole program,
// created on first use; every action picker listens to listUpdated and
// refills itself. GUI thread only.
class ActionSetList : public QObject
{
    Q_OBJECT
public:
    // The shared list, created (empty) on first use.
    static ActionSetList* instance();

    bool isEmpty() const { return m_sets.isEmpty(); }
    int count() const { return m_sets.size(); }
    const QList<ActionSetInfoClass>& sets() const { return m_sets; }
    const ActionSetInfoClass& set(int index) const { return m_sets.at(index); }

    // The set by position hint and then by name ignoring case (the rule of
    // NameLookup::find); -1 when there is no such set.
    int findSet(int hint, const QString& name) const;

    void assign(const QList<ActionSetInfoClass>& sets);
    void clear();

signals:
    void listUpdated();

private:
    ActionSetList() = default;

    QList<ActionSetInfoClass> m_sets;
    NameLookup m_setNames;
};

// Creates the list when missing; when it is empty, fills it from the
// installed provider (the plug-in's answer or its cached copy). A list that
// holds sets is left as it is.
void InternalRefreshActionSetList();

// Empties the list and its name index, fills it again as above, then emits
// listUpdated synchronously: every connected picker has refilled itself when
// this returns.
void refreshActionSetList();
