#include "catalogue/commandkit/OptionInputs.h"

#include <algorithm>

int OptionLayout::count(const OptionTable& table) const
{
    return fields.empty() ? static_cast<int>(table.size()) : static_cast<int>(fields.size());
}

int OptionLayout::fieldAt(int position) const
{
    return fields.empty() ? position : fields[position];
}

void addOptionInputs(NodeDescription& d, const OptionTable& table, const OptionLayout& layout,
                     AdjustOptionInput adjust)
{
    for (int p = 0; p < layout.count(table); ++p) {
        const int field = layout.fieldAt(p);
        ParameterDeclaration input = table[field].input;
        input.index = layout.first + p;
        if (layout.checkable) {
            input.checkable = true;
            input.checked = false;
        }
        if (adjust)
            adjust(field, input);
        d.addParameter(input);
    }
}

void readOptionInputs(CatalogueNode& node, OptionValues& values, const OptionLayout& layout)
{
    for (int p = 0; p < layout.count(values.fields()); ++p)
        node.readInput(layout.first + p, values.value(layout.fieldAt(p)));
}

namespace {
// Each input's check box sets its field's flag; a ticked input is read, and
// an unticked one where readUnticked says.
void readTickedInputs(CatalogueNode& node, OptionValues& values, const OptionLayout& layout, bool readUnticked)
{
    for (int p = 0; p < layout.count(values.fields()); ++p) {
        const int input = layout.first + p;
        const int field = layout.fieldAt(p);
        const bool ticked = node.isInputChecked(input);
        values.markSet(field, ticked);
        if (ticked || readUnticked)
            node.readInput(input, values.value(field));
    }
}
} // namespace

void readOnlyTickedOptionInputs(CatalogueNode& node, OptionValues& values, const OptionLayout& layout)
{
    readTickedInputs(node, values, layout, false);
}

void readEveryOptionInput(CatalogueNode& node, OptionValues& values, const OptionLayout& layout)
{
    readTickedInputs(node, values, layout, true);
}

std::vector<OutputDeclaration> optionOutputs(const OptionTable& table)
{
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
