#pragma once
// A command's table of option fields (photoshop/core/OptionFields.h) as a
// node's inputs: the declarations it adds and the reads that fill the
// options, both from one layout, so that no family numbers a field by hand;
// and as a getter's outputs, one a field.
//
//     const OptionLayout kLayout = {FirstOwnInput};
//     addOptionInputs(d, VibranceAdjustmentOptions::table(), kLayout);
//     ...
//     VibranceAdjustmentOptions o;
//     readOptionInputs(node, o, kLayout);
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/catalogue/CatalogueNode.h"
#include "base/catalogue/NodeDescription.h"
#include "catalogue/commandkit/QueriedOutputs.h"
#include "photoshop/core/OptionFields.h"

// What an unticked input means to the read of a layout.
enum class Unticked
{
    // The read takes no notice of check boxes, and the layout gives none:
    // every input is read, and the fields' flags stay as they are.
    NotAsked,
    // A ticked input sets its field and is read; an unticked one is read in
    // neither program, also when it is linked: its field keeps its value
    // (the record's start), so that what a command writes of a field it was
    // not asked to set (the other terms of a range that goes whole, a clamp
    // that follows another field) is the same in both programs.
    KeepsValue,
    // Every input is read, ticked or not, in both programs; its check box
    // sets its field's flag.
    ReadUnset,
};

// Where the running program's lists of presets come from, for the fields
// whose inputs count in them.
using PresetNamesOf = std::vector<std::string> (*)(PresetList list, NodeSide side);

// Where a node's inputs hold a table's fields: from input first on, one field
// an input, in the table's order or in the order of fields; and what an
// unticked input means. A layout whose unticked inputs mean something gives
// every input that has no check box of its own one (unticked).
struct OptionLayout
{
    OptionLayout(std::int32_t firstInput, std::vector<int> order = {},
                 Unticked untickedInput = Unticked::NotAsked, PresetNamesOf presetNames = nullptr)
        : first(firstInput)
        , fields(std::move(order))
        , unticked(untickedInput)
        , presets(presetNames)
    {}

    std::int32_t first;
    std::vector<int> fields;
    Unticked unticked;
    // The lists a PresetName field reads its name from.
    PresetNamesOf presets;

    // Whether the inputs have check boxes that the read asks.
    bool checkable() const { return unticked != Unticked::NotAsked; }
    // The number of inputs the layout makes of table.
    int count(const OptionTable& table) const;
    // The field held by the input at position (counted from first).
    int fieldAt(int position) const;
};

// What a node type of one family declares differently from a field's record
// (its own caption, key, range or step), applied to each declaration.
using AdjustOptionInput = void (*)(int field, ParameterDeclaration& input);

// Adds the layout's inputs of the table's fields to the description.
void addOptionInputs(NodeDescription& d, const OptionTable& table, const OptionLayout& layout,
                     AdjustOptionInput adjust = nullptr);

// Reads the layout's inputs into their fields as the layout says of an
// unticked one, each as its record says the input holds it (a value, or a
// preset's name at a list position). A record that counts in a list of
// presets throws std::logic_error where the layout names no lists.
void readOptionInputs(CatalogueNode& node, OptionValues& values, const OptionLayout& layout);

// The outputs a getter reads the table's fields into, one a field in table
// order: each of its field's value type (its start value's, else its
// input's), under the record's output key and caption (each by default the
// input's: its key, and its caption without the closing colon).
std::vector<OutputDeclaration> optionOutputs(const OptionTable& table);

// Every table whose fields a node type has taken as its inputs or outputs
// since the program started, each once (by its address: each table is held
// for the program's life), in no particular order. Declarations go through
// addOptionInputs and optionOutputs alone, so a walk over the whole
// catalogue's descriptions has met every table a node uses; the rules every
// table keeps are tested over this list.
std::vector<const OptionTable*> describedOptionTables();

// What a getter hands for field of values: its value, and for a List field
// the item position that holds it, which a linked Integer selects in the
// setter's input of the same record (separators take no position); a value
// no item holds goes as it is. Every getter output of a table's field is
// handed through here.
NodeValue optionOutputValue(const OptionValues& values, int field);

// Declares the queried outputs of Options' table; each pull reads its field
// into Options of its own (at their start values) with read(node, field,
// options) and gives that field's value when the read answered.
template<class Options, class Read> void addOptionOutputs(NodeDescription& d, Read read)
{
    addQueriedOutputs(d, optionOutputs(Options::table()), [read](CatalogueNode& node, int field, NodeValue& value) {
        Options values;
        const OSErr result = read(node, field, values);
        if (result == noErr)
            value = optionOutputValue(values, field);
        return result;
    });
}
