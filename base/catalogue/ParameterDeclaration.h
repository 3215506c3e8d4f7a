#pragma once
// The neutral declaration of one node input: what a catalogue factory says
// about a parameter (position, label, key, tool tip, check box, and the type's
// default, range, units, list entries, dialog texts). Each node model turns it
// into its own parameter settings, so keys and defaults agree on both sides.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "base/catalogue/NodeValue.h"

// The value type a parameter type carries (List is an Integer input, the file
// name, path and font inputs are String inputs).
NeutralValueType valueTypeOfParameter(NeutralParameterType type);

// One entry of a List input, separators included.
struct ListEntry
{
    bool isDefault = false;
    bool isSeparator = false;
    std::int32_t intValue = 0;
    std::string caption;

    bool operator==(const ListEntry& other) const;
    bool operator!=(const ListEntry& other) const { return !(*this == other); }
};

struct ParameterDeclaration
{
    NeutralParameterType type = NeutralParameterType::Boolean;
    // Position among the node's parameters: the node type's Input enumerator,
    // which must equal the declaration's place in the description.
    std::int32_t index = -1;
    std::string caption;
    // The parameter's key: its input port name and its member name in every
    // file form.
    std::string key;
    std::string tooltip;
    bool checkable = false;
    bool checked = false;

    // Boolean.
    bool boolDefault = false;
    // Integer: default, range, step; the range is open until declared.
    std::int32_t intDefault = 0;
    std::int32_t intMinimum = std::numeric_limits<std::int32_t>::min();
    std::int32_t intMaximum = std::numeric_limits<std::int32_t>::max();
    std::int32_t intStep = 1;
    // Decimal: default, range, step; the range is open until declared.
    double decimalDefault = 0.0;
    double decimalMinimum = std::numeric_limits<double>::lowest();
    double decimalMaximum = std::numeric_limits<double>::max();
    double decimalStep = 0.1;
    // Integer and Decimal: units suffix and the text shown at the minimum.
    std::string units;
    std::string specialValueText;
    // String, FileName, Path and FontList: the default text (file name, path,
    // full font name).
    std::string textDefault;
    // String: 0 plain text, otherwise script code.
    std::int32_t textType = 0;
    // FileName and Path: the dialog title; FileName: its filters (one entry
    // each, "PNG (*.png)") and whether it is a save dialog.
    std::string dialogTitle;
    std::vector<std::string> fileFilters;
    bool isSaveDialog = false;
    // Color.
    Color colorDefault;
    // Gradient.
    GradientData gradientDefault;
    // Action.
    ActionSelector actionDefault;
    // List, as the factory gives it: the default option index, the captions,
    // the separator rows (ascending) and the values (may be shorter than the
    // captions or empty: missing values are the option index).
    std::int32_t listDefaultOption = 0;
    std::vector<std::string> listCaptions;
    std::vector<std::int32_t> listSeparatorRows;
    std::vector<std::int32_t> listValues;
    // List: the chosen item's text is saved beside its position and names
    // the item when the node is read again (readInputItemText).
    bool listKeepsItemText = false;

    NeutralValueType valueType() const { return valueTypeOfParameter(type); }

    // The entries of a List input, separators placed at their rows. A
    // separator row past the last caption is dropped; separators never follow
    // the last entry.
    std::vector<ListEntry> listEntries() const;
    // The values of a List input's entries by option position (separators
    // take no position): what a linked position selects.
    std::vector<std::int32_t> listItemValues() const;

    // The constant an unconnected input of this declaration starts with: the
    // type's default (for a List input the value of the default entry, or of
    // the last entry when none is marked, 0 without entries). Search and
    // Sequence inputs have no neutral constant (std::monostate).
    NodeValue defaultValue() const;
};

// The value of the entry at an option position of a list whose entries have
// these values: the position clamped to the entries. A list without entries
// is one whose items the running program fills (the image editor's contours
// or patterns): the position itself, which its consumer clamps to the list
// it fetches at play time. Both programs read an Integer linked into a List
// input so.
std::int32_t listItemValueAt(const std::vector<std::int32_t>& itemValues, std::int32_t position);

// The parts of a ";;"-separated filter text, empty parts dropped.
std::vector<std::string> splitFileFilters(const std::string& filters);
