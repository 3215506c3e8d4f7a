#pragma once

#include <QHash>
#include <QList>
#include <QString>

// A node's port names in port order, with the name-to-index lookup. Most
// nodes have a handful of ports: those are looked up by a walk over the
// names and cost no table; a node with many ports builds its table on the
// first lookup after a change. A name that occurs twice answers with its
// last index.
//
// Tables made alike can share one list of names (shareWith). A table about
// to be filled with the names of a kept one can start from that list
// (startFrom): appends of the kept names in their order then only count
// them, and any other change makes the table a list of its own.
class PortNameTable
{
public:
    void append(const QString& name);
    void prepend(const QString& name);
    void removeAt(int index);
    void removeLast() { removeAt(size() - 1); }
    void clear();
    void reserve(int count);

    int size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    const QString& at(int index) const { return m_names.at(index); }
    QList<QString> names() const { return hasUncountedNames() ? m_names.first(m_size) : m_names; }
    // Whether the two tables hold one list.
    bool sharesNamesWith(const PortNameTable& other) const { return m_names.isSharedWith(other.m_names); }
    // The index of the name, -1 when no port has it.
    int indexOf(const QString& name) const;
    // Takes kept's list when it holds the same names, so that tables made
    // alike share one; an empty kept takes this one's names instead.
    void shareWith(PortNameTable& kept);
    // Starts from kept's list when this table's names so far are kept's
    // first ones.
    void startFrom(const PortNameTable& kept);

private:
    // Up to this many names are walked instead of hashed.
    static constexpr int kWalkedNames = 16;

    void changed();
    // Whether the list holds kept names past the table's own (startFrom).
    bool hasUncountedNames() const { return m_size < m_names.size(); }
    // Drops the uncounted names: the table gets a list of its own.
    void ownNames();

    QList<QString> m_names;
    // The table's names are the first m_size of the list.
    int m_size = 0;
    mutable QHash<QString, int> m_index;
    mutable bool m_indexed = false;
};
