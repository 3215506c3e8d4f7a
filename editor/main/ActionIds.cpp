#include "editor/main/ActionIds.h"

#include <algorithm>

void ActionIds::use(qint64 id)
{
    m_used.insert(id);
    m_next = std::max(m_next, id + 1);
}

qint64 ActionIds::next() const
{
    // Among one more candidates than there are ids in use, one is free.
    qint64 id = m_next;
    for (qsizetype tried = 0; tried <= m_used.size(); ++tried, ++id) {
        if (id < 1 || id > kLargest)
            id = 1;
        if (!m_used.contains(id))
            return id;
    }
    return id;
}

qint64 ActionIds::take()
{
    const qint64 id = next();
    m_used.insert(id);
    m_next = id + 1;
    return id;
}
