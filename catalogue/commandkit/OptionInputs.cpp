#include "catalogue/commandkit/OptionInputs.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <stdexcept>

int OptionLayout::count(const OptionTable& table) const
{
    return fields.empty() ? static_cast<int>(table.size()) : static_cast<int>(fields.size());
}

int OptionLayout::fieldAt(int position) const
{
    return fields.empty() ? position : fields[position];
}

namespace {

// The tables described so far; the families are described on several
// threads at once.
std::mutex gDescribedMutex;
std::set<const OptionTable*>& describedTables()
{
    static std::set<const OptionTable*> tables;
    return tables;
}

void noteDescribed(const OptionTable& table)
{
    const std::lock_guard<std::mutex> lock(gDescribedMutex);
    describedTables().insert(&table);
}

} // namespace

std::vector<const OptionTable*> describedOptionTables()
{
    const std::lock_guard<std::mutex> lock(gDescribedMutex);
    return {describedTables().begin(), describedTables().end()};
}

void addOptionInputs(NodeDescription& d, const OptionTable& table, const OptionLayout& layout,
                     AdjustOptionInput adjust)
{
    noteDescribed(table);
    for (int p = 0; p < layout.count(table); ++p) {
        const int field = layout.fieldAt(p);
        ParameterDeclaration input = table[field].input;
        input.index = layout.first + p;
        if (layout.checkable() && !input.checkable) {
            input.checkable = true;
            input.checked = false;
        }
        if (adjust)
            adjust(field, input);
        d.addParameter(input);
    }
}

namespace {

// The name at position value of names, clamped into it; empty (the list is
// never indexed) when there are none.
std::string nameAt(const std::vector<std::string>& names, std::int32_t value)
{
    if (names.empty())
        return std::string();
    const std::int32_t last = static_cast<std::int32_t>(names.size()) - 1;
    return names[static_cast<std::size_t>(std::clamp(value, 0, last))];
}

// The lists of presets of one read, each fetched once, when first needed.
class PresetLists
{
public:
    PresetLists(PresetNamesOf source, NodeSide side)
        : m_source(source)
        , m_side(side)
    {}

    const std::vector<std::string>& names(PresetList list)
    {
        if (!m_source)
            throw std::logic_error("an option field counts in a list of presets its layout does not name");
        const std::size_t at = static_cast<std::size_t>(list);
        if (!m_fetched[at])
            m_lists[at] = m_source(list, m_side);
        m_fetched[at] = true;
        return m_lists[at];
    }

private:
    static constexpr std::size_t kLists = static_cast<std::size_t>(PresetList::Patterns) + 1;
    PresetNamesOf m_source;
    NodeSide m_side;
    std::vector<std::string> m_lists[kLists];
    bool m_fetched[kLists] = {};
};

// Reads input into value as its record says the input holds the field.
void readField(CatalogueNode& node, const OptionField& record, int input, NodeValue& value,
               PresetLists& lists)
{
    switch (record.inputKind) {
    case OptionInputKind::Value:
        node.readInput(input, value);
        return;
    case OptionInputKind::ValueOrDefault:
        value = record.input.defaultValue();
        node.readInput(input, value);
        return;
    case OptionInputKind::PresetName: {
        // A name kept with the node plays wherever the running program's
        // list holds it, or when its list lacks it.
        std::string kept;
        if (record.input.listKeepsItemText && node.readInputItemText(input, kept))
            value = kept;
        else
            value = nameAt(lists.names(record.presets), node.inputOr(input, std::int32_t(0)));
        return;
    }
    }
}

} // namespace

void readOptionInputs(CatalogueNode& node, OptionValues& values, const OptionLayout& layout)
{
    PresetLists lists(layout.presets, node.side());
    for (int p = 0; p < layout.count(values.fields()); ++p) {
        const int input = layout.first + p;
        const int field = layout.fieldAt(p);
        if (layout.unticked != Unticked::NotAsked) {
            const bool ticked = node.isInputChecked(input);
            values.markSet(field, ticked);
            if (!ticked && layout.unticked == Unticked::KeepsValue)
                continue;
        }
        readField(node, values.fields()[static_cast<std::size_t>(field)], input, values.value(field), lists);
    }
}

std::vector<OutputDeclaration> optionOutputs(const OptionTable& table)
{
    noteDescribed(table);
    std::vector<OutputDeclaration> outputs;
    for (const OptionField& f : table) {
        // A field that starts from a value of its own type holds that type
        // (a preset's name behind a list of presets).
        const NeutralValueType type =
            std::holds_alternative<std::monostate>(f.start) ? f.input.valueType() : valueTypeOf(f.start);
        outputs.push_back({type, f.outputKey.empty() ? f.input.key : f.outputKey, optionOutputCaption(f)});
    }
    return outputs;
}

NodeValue optionOutputValue(const OptionValues& values, int field)
{
    const NodeValue& value = values.value(field);
    const ParameterDeclaration& input = values.fields()[static_cast<std::size_t>(field)].input;
    const std::int32_t* number = std::get_if<std::int32_t>(&value);
    if (input.type != NeutralParameterType::List || number == nullptr)
        return value;
    // A list without entries is one whose items the running program fills:
    // its values are its positions.
    const std::vector<std::int32_t> items = input.listItemValues();
    const auto at = std::find(items.begin(), items.end(), *number);
    if (at == items.end())
        return value;
    return static_cast<std::int32_t>(at - items.begin());
}
