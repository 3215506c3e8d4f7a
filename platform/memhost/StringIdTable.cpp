/*
 * Keeps a map and a vector in step, so the text at position n has id kFirstId + n: the first text
 * gets 0x00010000, the next 0x00010001.
 */
#include "platform/memhost/StringIdTable.h"

DescriptorTypeID StringIdTable::idFor(const std::string& text)
{
    if (text.empty())
        return 0;
    const auto it = m_ids.find(text);
    if (it != m_ids.end())
        return it->second;
    const DescriptorTypeID id = kFirstId + static_cast<DescriptorTypeID>(m_texts.size());
    m_ids.emplace(text, id);
    m_texts.push_back(text);
    return id;
}

DescriptorTypeID StringIdTable::find(const std::string& text) const
{
    const auto it = m_ids.find(text);
    return it == m_ids.end() ? 0 : it->second;
}

bool StringIdTable::textOf(DescriptorTypeID id, std::string& text) const
{
    // The lower bound comes first because the unsigned subtraction would wrap for smaller ids.
    if (id < kFirstId || id - kFirstId >= m_texts.size())
        return false;
    text = m_texts[id - kFirstId];
    return true;
}
