// Select one layer by index, ID or name, replacing the layer selection,
// adding to it, removing from it or closing a continuous range with it. A
// negative index or ID is sent as 0; the layer is selected without being
// made visible.
#include <limits>

#include "base/catalogue/NodeRows.h"
#include "catalogue/selection/SelectionNodeTypes.h"
#include "photoshop/core/LayerSelection.h"

// Describes three nodes that differ only in how they name the layer. Each table row carries a By
// value, which describeSelectLayer captures in the callback and also uses to declare the matching
// input. At run time Execute_SelectLayerNode uses the same value to choose the input's type and
// the builder to call. The declared and the read type therefore have to change together.
inline namespace selectLayerFamily {

namespace {

enum Input
{
    // All three nodes keep the layer at this index, as a string for the name and as an integer for
    // the index and the ID.
    Layer,
    SelectionType,
};

enum class By
{
    Index,
    Id,
    Name,
};

struct SelectLayerRow
{
    const char* identifier;
    const char* caption;
    By by;
    // How the tool tips and help name the layer: "Index", "ID", "Name".
    const char* word;
};

const SelectLayerRow kRows[] = {
    {"SelectLayerByIndex", "Select Layer By Index", By::Index, "Index"},
    {"SelectLayerByID", "Select Layer By ID", By::Id, "ID"},
    {"SelectLayerByName", "Select Layer By Name", By::Name, "Name"},
};

// Reads the selection type first, since all three paths need it, then reads the layer as the type
// that its By value calls for.
void Execute_SelectLayerNode(CatalogueNode& node, By by)
{
    const std::int32_t selectionType = node.inputOr(SelectionType, std::int32_t(0));
    if (by == By::Name) {
        PsSelectLayerByName(node.inputOr(Layer, std::string()), selectionType, &node);
        return;
    }
    // The fallback equals the default declared for both number inputs.
    std::int32_t number = node.inputOr(Layer, std::int32_t(1));
    // The declared range also starts at 0, but a value such as -5 that still arrives here becomes
    // 0.
    if (number < 0)
        number = 0;
    if (by == By::Index)
        PsSelectLayerByIndex(number, selectionType, &node);
    else
        PsSelectLayerByID(number, selectionType, &node);
}

// The word is inserted four times, once for each selection type, so one text serves all three
// nodes.
std::string selectionTypeTooltip(const std::string& word)
{
    return "Type of selection.\nSingle Selection - select only the layer with a specified " + word +
           " and unselect all other layers.\nAdd To Selection - preserve the current layers selection and adds a "
           "layer with a specified " +
           word +
           " to the selection.\nRemove From Selection - preserve the current layers selection and removes the layer "
           "with specified " +
           word +
           " from the selection.\nContinuous Selection - continuously selects all layers from the currently selected "
           "layer with the smallest index (if there are many selected layers) to the layer with the specified " +
           word + ".";
}

NodeDescription describeSelectLayer(const SelectLayerRow& row)
{
    const By by = row.by;
    NodeDescription d = describeCommandNode([by](CatalogueNode& node, bool) { Execute_SelectLayerNode(node, by); },
                                            row.caption, row.identifier, false);
    // Exactly one input is declared at index Layer, and its kind must match what
    // Execute_SelectLayerNode reads for the same By value.
    switch (by) {
    case By::Index:
        d.addParameter(integerInput(Layer, "Index:", "index")
                           .byDefault(1)
                           .range(0, std::numeric_limits<std::int32_t>::max())
                           .tooltip("Layer's index which to select. Normal layer's index starts from 1. If it is "
                                    "present, the background layer's index is 0."));
        break;
    case By::Id:
        d.addParameter(integerInput(Layer, "ID:", "id")
                           .byDefault(1)
                           .range(0, std::numeric_limits<std::int32_t>::max())
                           .tooltip("Layer's ID which to select."));
        break;
    case By::Name:
        d.addParameter(stringInput(Layer, "Name:", "name").tooltip("Layer's name which to select"));
        break;
    }
    // The position in this list is the number sent as the selection type: 0 is single, 1 adds, 2
    // removes and 3 is continuous. The order is therefore part of the contract with the builders.
    d.addParameter(listInput(SelectionType, "Type:", "sel_type")
                       .options({"Single Selection", "Add To Selection", "Remove From Selection",
                                 "Continuous Selection"})
                       .tooltip(selectionTypeTooltip(row.word)));
    d.setHelp(row.caption, std::string("Selects the layer specified by <b>") + row.word +
                               "</b>.<br>Use <b>Type</b> to choose how it affects the current layer selection.");
    return d;
}

} // namespace

std::vector<NodeDescription> selectLayerNodeTypes()
{
    return describeRows(kRows, describeSelectLayer);
}

} // namespace selectLayerFamily
