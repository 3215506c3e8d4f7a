#include "model/nodes/PortNameTable.h"

void PortNameTable::append(const QString& name)
{
    if (hasUncountedNames()) {
        if (m_names.at(m_size) == name) {
            ++m_size;
            changed();
            return;
        }
        ownNames();
    }
    m_names.append(name);
    ++m_size;
    changed();
}

void PortNameTable::prepend(const QString& name)
{
    ownNames();
    m_names.prepend(name);
    ++m_size;
    changed();
}

void PortNameTable::removeAt(int index)
{
    ownNames();
    m_names.removeAt(index);
    --m_size;
    changed();
}

void PortNameTable::clear()
{
    m_names.clear();
    m_size = 0;
    changed();
}

void PortNameTable::reserve(int count)
{
    // A table started from a kept list needs no room while it follows it.
    if (!hasUncountedNames())
        m_names.reserve(count);
}

void PortNameTable::ownNames()
{
    if (hasUncountedNames())
        m_names = m_names.first(m_size);
}

void PortNameTable::changed()
{
    if (m_indexed) {
        m_index.clear();
        m_indexed = false;
    }
}

int PortNameTable::indexOf(const QString& name) const
{
    const int count = size();
    if (count <= kWalkedNames) {
        for (int i = count - 1; i >= 0; --i) {
            if (m_names.at(i) == name)
                return i;
        }
        return -1;
    }
    if (!m_indexed) {
        m_index.reserve(count);
        for (int i = 0; i < count; ++i)
            m_index.insert(m_names.at(i), i);
        m_indexed = true;
    }
    return m_index.value(name, -1);
}

void PortNameTable::shareWith(PortNameTable& kept)
{
    ownNames();
    if (kept.isEmpty()) {
        kept.m_names = m_names;
        kept.m_size = m_size;
        kept.changed();
    } else if (!m_names.isSharedWith(kept.m_names) && m_names == kept.m_names) {
        // The same names at the same indexes: a built index stays right.
        m_names = kept.m_names;
    }
}

void PortNameTable::startFrom(const PortNameTable& kept)
{
    if (kept.m_size <= m_size || hasUncountedNames())
        return;
    for (int i = 0; i < m_size; ++i) {
        if (m_names.at(i) != kept.m_names.at(i))
            return;
    }
    // kept holds a list of its own (shareWith gives it one).
    m_names = kept.m_names;
    changed();
}
