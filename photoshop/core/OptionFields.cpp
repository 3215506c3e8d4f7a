#include "photoshop/core/OptionFields.h"

#include <algorithm>

#include "photoshop/core/DescriptorWriter.h"

std::string optionOutputCaption(const OptionField& field)
{
    if (!field.outputCaption.empty())
        return field.outputCaption;
    std::string caption = field.input.caption;
    if (!caption.empty() && caption.back() == ':')
        caption.pop_back();
    return caption;
}

OptionValues::OptionValues(const OptionTable& table)
    : m_table(&table)
    , m_set(table.size(), false)
{
    m_values.reserve(table.size());
    for (const OptionField& f : table)
        m_values.push_back(std::holds_alternative<std::monostate>(f.start) ? f.input.defaultValue() : f.start);
}

bool OptionValues::anySet(int first, int count) const
{
    return std::any_of(m_set.begin() + first, m_set.begin() + first + count, [](bool set) { return set; });
}

void OptionValues::swapFields(int a, int b)
{
    std::swap(m_values[a], m_values[b]);
    const bool set = m_set[a];
    m_set[a] = m_set[b];
    m_set[b] = set;
}

void OptionValues::clampToRanges()
{
    for (int i = 0; i < fieldCount(); ++i) {
        const ParameterDeclaration& in = fields()[i].input;
        if (auto* n = std::get_if<std::int32_t>(&m_values[i]))
            *n = std::clamp(*n, in.intMinimum, in.intMaximum);
        else if (auto* d = std::get_if<double>(&m_values[i]))
            *d = std::clamp(*d, in.decimalMinimum, in.decimalMaximum);
    }
}

void OptionValues::putField(DescriptorWriter& w, int field, bool flaggedOnly) const
{
    if (flaggedOnly && !m_set[field])
        return;
    const DescriptorKey& key = fields()[field].key;
    const NodeValue& v = m_values[field];
    if (auto* n = std::get_if<std::int32_t>(&v))
        w.putInteger(key, *n);
    else if (auto* d = std::get_if<double>(&v))
        w.putFloat(key, *d);
    else if (auto* b = std::get_if<bool>(&v))
        w.putBoolean(key, *b);
    else if (auto* c = std::get_if<Color>(&v))
        w.putRgbColor(key, *c);
    else if (auto* s = std::get_if<std::string>(&v))
        w.putString(key, *s);
}

void OptionValues::putFields(DescriptorWriter& w, std::initializer_list<int> fields, bool flaggedOnly) const
{
    for (int field : fields)
        putField(w, field, flaggedOnly);
}

void OptionValues::putAll(DescriptorWriter& w, bool flaggedOnly) const
{
    for (int i = 0; i < fieldCount(); ++i)
        putField(w, i, flaggedOnly);
}
