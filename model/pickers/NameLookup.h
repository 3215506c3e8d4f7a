#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

// An ordered list of names with an index of their upper-cased forms, and the
// lookup by position hint and name that the action sets and the actions of a
// set share.
class NameLookup
{
public:
    void assign(const QStringList& names);
    void clear();

    const QStringList& names() const { return m_names; }
    int count() const { return m_names.size(); }

    // A hint that is a valid position is taken when the name is empty or
    // equals the name there ignoring case; otherwise (or when the hint is out
    // of range) the first position whose name equals the name ignoring case.
    // -1 when nothing matches, and for an out-of-range hint with an empty
    // name.
    int find(int hint, const QString& name) const;

    // Both texts' upper-cased forms are equal.
    static bool sameName(const QString& a, const QString& b);

private:
    QStringList m_names;
    // Upper-cased name -> first position holding it.
    QHash<QString, int> m_firstByUpperName;
};
