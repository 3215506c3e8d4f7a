#pragma once

#include <QVarLengthArray>

#include <algorithm>

// The value type ids a node's inputs or outputs carry, each once. A node has
// a few, so they are kept inline in the node: copying or clearing costs no
// allocation.
class ValueTypeSet
{
public:
    void insert(int valueType)
    {
        if (!contains(valueType))
            m_types.append(valueType);
    }
    void remove(int valueType)
    {
        const auto it = std::find(m_types.begin(), m_types.end(), valueType);
        if (it != m_types.end())
            m_types.erase(it);
    }
    bool contains(int valueType) const
    {
        return std::find(m_types.begin(), m_types.end(), valueType) != m_types.end();
    }
    void clear() { m_types.clear(); }
    bool isEmpty() const { return m_types.isEmpty(); }

private:
    QVarLengthArray<int, 8> m_types;
};
