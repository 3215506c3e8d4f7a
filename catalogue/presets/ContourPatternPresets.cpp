// Photoshop's contour and pattern presets by position: the name at a 1-based
// index, the index of a name, and the number of presets. The names come from
// the preset lists of the program the node runs in (PhotoshopLists.h), asked
// for again on every read; no command is played. A lookup that finds
// nothing (an index outside the list, a name not in it) refuses its value to
// the reader, the node holding the empty name or index 0; the count of an
// empty list is 0.
#include <limits>

#include "catalogue/core/NodeRows.h"
#include "catalogue/presets/PhotoshopLists.h"
#include "catalogue/presets/PresetNodeTypes.h"

inline namespace contourPatternPresetFamily {

namespace {

enum Input
{
    Value,
};

enum class Presets
{
    Contours,
    Patterns,
};

enum class Shape
{
    NameAtIndex,
    IndexOfName,
    Count,
};

struct PresetRow
{
    const char* identifier;
    const char* caption;
    Presets presets;
    Shape shape;
};

const PresetRow kRows[] = {
    {"GetContourName", "Get Contour Name", Presets::Contours, Shape::NameAtIndex},
    {"GetContourIndex", "Get Contour Index", Presets::Contours, Shape::IndexOfName},
    {"GetContoursCount", "Get Contours Count", Presets::Contours, Shape::Count},
    {"GetPatternName", "Get Pattern Name", Presets::Patterns, Shape::NameAtIndex},
    {"GetPatternIndex", "Get Pattern Index", Presets::Patterns, Shape::IndexOfName},
    {"GetPatternsCount", "Get Patterns Count", Presets::Patterns, Shape::Count},
};

std::vector<std::string> presetNames(Presets presets, NodeSide side)
{
    return presets == Presets::Contours ? photoshopContourNames(side) : photoshopPatternNames(side);
}

void Compute_PresetNameNode(CatalogueNode& node, int output, Presets presets)
{
    const std::int32_t index = node.inputOr(Value, std::int32_t(-1));
    const std::vector<std::string> names = presetNames(presets, node.side());
    const bool inList = index >= 1 && static_cast<std::size_t>(index) <= names.size();
    setLookedUpOutput(node, output,
                      inList ? std::optional<NodeValue>(names[static_cast<std::size_t>(index) - 1]) : std::nullopt,
                      std::string());
}

// The first entry equal to the name, case and all; none when there is none.
void Compute_PresetIndexNode(CatalogueNode& node, int output, Presets presets)
{
    const std::string name = node.inputOr(Value, std::string());
    const std::vector<std::string> names = presetNames(presets, node.side());
    std::optional<NodeValue> index;
    for (std::size_t position = 0; position < names.size() && !index; ++position) {
        if (names[position] == name)
            index = NodeValue(static_cast<std::int32_t>(position) + 1);
    }
    setLookedUpOutput(node, output, index, std::int32_t(0));
}

void Compute_PresetsCountNode(CatalogueNode& node, int output, Presets presets)
{
    node.setOutput(output, NodeValue(static_cast<std::int32_t>(presetNames(presets, node.side()).size())));
}

NodeDescription describePreset(const PresetRow& row)
{
    // "Contour" and "contours", "Pattern" and "patterns": every text of a
    // row is made of its list's words.
    const std::string word = row.presets == Presets::Contours ? "Contour" : "Pattern";
    const std::string lower = row.presets == Presets::Contours ? "contour" : "pattern";
    const std::string plural = lower + "s";
    const std::string nameKey = lower + "_name";
    const std::string indexKey = lower + "_index";
    const Presets presets = row.presets;
    switch (row.shape) {
    case Shape::NameAtIndex: {
        NodeDescription d = describePureNode(
            [presets](CatalogueNode& node, int output) { Compute_PresetNameNode(node, output, presets); },
            row.caption, row.identifier);
        d.addParameter(integerInput(Value, word + " Index:", indexKey)
                           .byDefault(1)
                           .range(1, std::numeric_limits<std::int32_t>::max())
                           .tooltip(word + "'s index in the " + plural + " preset list. Index starts from 1. Returns " +
                                    lower + "'s preset name at this index."));
        d.addOutput(NeutralValueType::String, nameKey, word + " Name");
        d.setHelp(row.caption, "Returns <b>" + word + " Name</b> for the " + lower + " preset specified by <b>" + word +
                                   " Index</b>.");
        return d;
    }
    case Shape::IndexOfName: {
        NodeDescription d = describePureNode(
            [presets](CatalogueNode& node, int output) { Compute_PresetIndexNode(node, output, presets); },
            row.caption, row.identifier);
        d.addParameter(stringInput(Value, word + " Name:", nameKey)
                           .tooltip(word + "'s name in the " + plural +
                                    " preset list, which index to return. Returned index starts from 1."));
        d.addOutput(NeutralValueType::Integer, indexKey, word + " Index");
        d.setHelp(row.caption, "Returns <b>" + word + " Index</b> for the " + lower + " preset specified by <b>" + word +
                                   " Name</b>.");
        return d;
    }
    case Shape::Count:
        break;
    }
    NodeDescription d = describePureNode(
        [presets](CatalogueNode& node, int output) { Compute_PresetsCountNode(node, output, presets); }, row.caption,
        row.identifier);
    d.addOutput(NeutralValueType::Integer, "count", "Count");
    d.setHelp(row.caption, "Returns the number of " + plural + " currently available in Photoshop.");
    return d;
}

} // namespace

std::vector<NodeDescription> contourPatternPresetNodeTypes()
{
    return describeRows(kRows, describePreset);
}

NodeDescription Instantiate_GetContourNameNode() { return describedRow(kRows, describePreset, "GetContourName"); }
NodeDescription Instantiate_GetContourIndexNode() { return describedRow(kRows, describePreset, "GetContourIndex"); }
NodeDescription Instantiate_GetContoursCountNode() { return describedRow(kRows, describePreset, "GetContoursCount"); }
NodeDescription Instantiate_GetPatternNameNode() { return describedRow(kRows, describePreset, "GetPatternName"); }
NodeDescription Instantiate_GetPatternIndexNode() { return describedRow(kRows, describePreset, "GetPatternIndex"); }
NodeDescription Instantiate_GetPatternsCountNode() { return describedRow(kRows, describePreset, "GetPatternsCount"); }

} // namespace contourPatternPresetFamily
