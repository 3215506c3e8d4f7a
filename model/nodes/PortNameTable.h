#pragma once

#include <QHash>
#include <QList>
#include <QString>

// A node's port names in port order, with the name-to-index lookup. Most
// nodes have a handful of ports: those are looked up by a walk over the
// names and cost no table; a node with many ports builds its table on the
// first lookup after a change. A name that occurs twice answers with its
// last index.
class PortNameTable
{
public:
    void append(const QString& name);
    void prepend(const QString& name);
    void removeAt(int index);
    void removeLast() { removeAt(size() - 1); }
    void clear();
    void reserve(int count) { m_names.reserve(count); }

    int size() const { return static_cast<int>(m_names.size()); }
    bool isEmpty() const { return m_names.isEmpty(); }
    const QString& at(int index) const { return m_names.at(index); }
    const QList<QString>& names() const { return m_names; }
    // The index of the name, -1 when no port has it.
    int indexOf(const QString& name) const;
    // Takes kept's list when it holds the same names, so that tables made
    // alike share one; an empty kept takes this one's names instead.
    void shareWith(PortNameTable& kept);

private:
    // Up to this many names are walked instead of hashed.
    static constexpr int kWalkedNames = 16;

    void changed();

    QList<QString> m_names;
    mutable QHash<QString, int> m_index;
    mutable bool m_indexed = false;
};
