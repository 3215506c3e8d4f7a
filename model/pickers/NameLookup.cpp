/*
 * Finds a name's position in a list, trying a position hint before a hash of upper-cased names.
 */
#include "model/pickers/NameLookup.h"

void NameLookup::assign(const QStringList& names)
{
    m_names = names;
    m_firstByUpperName.clear();
    for (int i = 0; i < m_names.size(); ++i) {
        const QString key = m_names.at(i).toUpper();
        // QHash::insert would replace an earlier position. With "Blur", "blur", find(1, "BLUR")
        // gives 1 by the hint, while find(5, "BLUR") gives 0 from the index.
        if (!m_firstByUpperName.contains(key))
            m_firstByUpperName.insert(key, i);
    }
}

void NameLookup::clear()
{
    m_names.clear();
    m_firstByUpperName.clear();
}

bool NameLookup::sameName(const QString& a, const QString& b)
{
    return a.toUpper() == b.toUpper();
}

int NameLookup::find(int hint, const QString& name) const
{
    if (hint >= 0 && hint < m_names.size() && (name.isEmpty() || sameName(name, m_names.at(hint))))
        return hint;
    if (name.isEmpty())
        return -1;
    return m_firstByUpperName.value(name.toUpper(), -1);
}
