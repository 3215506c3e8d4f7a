#include "model/nodes/PortNameTable.h"

void PortNameTable::append(const QString& name)
{
    m_names.append(name);
    changed();
}

void PortNameTable::prepend(const QString& name)
{
    m_names.prepend(name);
    changed();
}

void PortNameTable::removeAt(int index)
{
    m_names.removeAt(index);
    changed();
}

void PortNameTable::clear()
{
    m_names.clear();
    changed();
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
    if (kept.m_names.isEmpty()) {
        kept.m_names = m_names;
        kept.changed();
    } else if (!m_names.isSharedWith(kept.m_names) && m_names == kept.m_names) {
        // The same names at the same indexes: a built index stays right.
        m_names = kept.m_names;
    }
}
