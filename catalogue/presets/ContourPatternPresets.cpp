// Photoshop's contour and pattern presets by position: the name at a 1-based
// index, the index of a name, and the number of presets. The names come from
// the preset lists of the program the node runs in (PhotoshopLists.h), asked
// for again on every read; no command is played. Every node refuses its
// value where the list could not be read; a lookup that finds nothing (an
// index outside the list, a name not in it) refuses it too, saying what was
// missing. The count of a list that was read empty is 0.
#include <limits>
#include <string>

#include "catalogue/commandkit/QueriedOutputs.h"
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

// The singular word of the presets' list ("contour").
std::string presetWord(Presets presets)
{
    return presets == Presets::Contours ? "contour" : "pattern";
}

// Reads the presets' list of the node's program into names; refused when it
// could not be read.
OSErr readPresetNames(CatalogueNode& node, Presets presets, std::vector<std::string>& names)
{
    std::optional<std::vector<std::string>> read = presets == Presets::Contours
                                                       ? readPhotoshopContourNames(node.side())
                                                       : readPhotoshopPatternNames(node.side());
    if (!read)
        return refusedBecause("the " + presetWord(presets) + " list could not be read");
    names = std::move(*read);
    return noErr;
}

OSErr Read_PresetName(CatalogueNode& node, Presets presets, std::string& name)
{
    const std::int32_t index = node.inputOr(Value, std::int32_t(-1));
    std::vector<std::string> names;
    if (OSErr e = readPresetNames(node, presets, names))
        return e;
    if (index < 1 || static_cast<std::size_t>(index) > names.size())
        return refusedBecause("no " + presetWord(presets) + " " + std::to_string(index) + " (the list has " +
                              std::to_string(names.size()) + ")");
    name = names[static_cast<std::size_t>(index) - 1];
    return noErr;
}

// The first entry equal to the name, case and all; refused when there is none.
OSErr Read_PresetIndex(CatalogueNode& node, Presets presets, std::int32_t& index)
{
    const std::string name = node.inputOr(Value, std::string());
    std::vector<std::string> names;
    if (OSErr e = readPresetNames(node, presets, names))
        return e;
    for (std::size_t position = 0; position < names.size(); ++position) {
        if (names[position] == name) {
            index = static_cast<std::int32_t>(position) + 1;
            return noErr;
        }
    }
    return refusedBecause("no " + presetWord(presets) + " named \"" + name + "\"");
}

OSErr Read_PresetsCount(CatalogueNode& node, Presets presets, std::int32_t& count)
{
    std::vector<std::string> names;
    if (OSErr e = readPresetNames(node, presets, names))
        return e;
    count = static_cast<std::int32_t>(names.size());
    return noErr;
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
        NodeDescription d = describeQueryNode(row.caption, row.identifier, QueryScope::Application);
        d.addParameter(integerInput(Value, word + " Index:", indexKey)
                           .byDefault(1)
                           .range(1, std::numeric_limits<std::int32_t>::max())
                           .tooltip(word + "'s index in the " + plural + " preset list. Index starts from 1. Returns " +
                                    lower + "'s preset name at this index."));
        addQueriedOutput(d, {NeutralValueType::String, nameKey, word + " Name"},
                         typedQuery<std::string>([presets](CatalogueNode& node, std::string& name) {
                             return Read_PresetName(node, presets, name);
                         }));
        d.setHelp(row.caption, "Returns <b>" + word + " Name</b> for the " + lower + " preset specified by <b>" + word +
                                   " Index</b>.");
        return d;
    }
    case Shape::IndexOfName: {
        NodeDescription d = describeQueryNode(row.caption, row.identifier, QueryScope::Application);
        d.addParameter(stringInput(Value, word + " Name:", nameKey)
                           .tooltip(word + "'s name in the " + plural +
                                    " preset list, which index to return. Returned index starts from 1."));
        addQueriedOutput(d, {NeutralValueType::Integer, indexKey, word + " Index"},
                         typedQuery<std::int32_t>([presets](CatalogueNode& node, std::int32_t& index) {
                             return Read_PresetIndex(node, presets, index);
                         }));
        d.setHelp(row.caption, "Returns <b>" + word + " Index</b> for the " + lower + " preset specified by <b>" + word +
                                   " Name</b>.");
        return d;
    }
    case Shape::Count:
        break;
    }
    NodeDescription d = describeQueryNode(row.caption, row.identifier, QueryScope::Application);
    addQueriedOutput(d, {NeutralValueType::Integer, "count", "Count"},
                     typedQuery<std::int32_t>([presets](CatalogueNode& node, std::int32_t& count) {
                         return Read_PresetsCount(node, presets, count);
                     }));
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
