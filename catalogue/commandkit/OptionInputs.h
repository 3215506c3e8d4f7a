#pragma once
// A command's table of option fields (photoshop/core/OptionFields.h) as a
// node's inputs: the declarations it adds and the reads that fill the
// options, both from one layout, so that no family numbers a field by hand.
//
//     const OptionLayout kLayout = {FirstOwnInput};
//     addOptionInputs(d, VibranceAdjustmentOptions::table(), kLayout);
//     ...
//     VibranceAdjustmentOptions o;
//     readOptionInputs(node, o, kLayout);
#include <cstdint>
#include <utility>
#include <vector>

#include "base/catalogue/CatalogueNode.h"
#include "base/catalogue/NodeDescription.h"
#include "photoshop/core/OptionFields.h"

// Where a node's inputs hold a table's fields: from input first on, one field
// an input, in the table's order or in the order of fields. A checkable
// layout gives every input its use-value check box (unticked).
struct OptionLayout
{
    OptionLayout(std::int32_t firstInput, std::vector<int> order = {}, bool checkBoxes = false)
        : first(firstInput)
        , fields(std::move(order))
        , checkable(checkBoxes)
    {}

    std::int32_t first;
    std::vector<int> fields;
    bool checkable;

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

// Reads every input of the layout into its field; an input that cannot be
// read leaves the field's value as it was.
void readOptionInputs(CatalogueNode& node, OptionValues& values, const OptionLayout& layout);

// A ticked input sets its field and, in the editor, is the one read; the
// plug-in reads the value of every input and takes only the flags from the
// check boxes.
void readTickedOptionInputs(CatalogueNode& node, OptionValues& values, const OptionLayout& layout);
