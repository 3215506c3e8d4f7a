// Layer > Smart Filter on the filter mask of a smart-object layer: Add Filter
// Mask on the current layer, and Delete Filter Mask, Set Filter Mask Enabled
// and the pure Has Filter Mask and Get Filter Mask Enabled on a layer chosen
// by index, by ID or by name. The queries answer false for a mask that is
// off or absent, and refuse their value when the layer cannot be read.
#include "base/catalogue/NodeRows.h"
#include "catalogue/layers/LayerInputs.h"
#include "catalogue/smartfilters/SmartFilterNodeTypes.h"
#include "catalogue/smartfilters/SmartFilterRows.h"
#include "photoshop/smartfilters/SmartFilterBuilders.h"
#include "photoshop/smartfilters/SmartFilterReaders.h"

inline namespace filterMaskFamily {

NodeDescription Instantiate_AddFilterMaskNode();

namespace {

const LayerCommandRow kDelete[] = {
    {"DeleteFilterMask", "Delete Filter Mask", "Filter Mask to delete", false,
     "Performs the <b>Layer > Smart Filter > Delete Filter Mask</b> menu command on the layer specified by ", ".",
     [](const LayerTarget& target, bool, NodeInterface* node) { return PsDeleteFilterMask(target, node); }},
};

const LayerCommandRow kSetEnabled[] = {
    {"SetFilterMaskEnabled", "Set Filter Mask Enabled", "Filter Mask enabled status to set", true,
     "Performs the <b>Layer > Smart Filter > Enable/Disable Filter Mask</b> command on the layer specified by ",
     ".<br>Use <b>Enabled</b> to set the state.", PsSetFilterMaskEnabled},
};

// Has Filter Mask's target tool tip is worded as a command's ("Layer's index
// which needs to check if it has a filter mask. ...").
const GetterRow kHasMask = booleanLayerQuery("HasFilterMask", "Has Filter Mask", "", "has_mask", "Has Mask",
                                             "Checks whether the layer specified by ", " has a Filter Mask.",
                                             PsHasFilterMask);
const char kHasMaskPhrase[] = "needs to check if it has a filter mask";

const GetterRow kMaskEnabled = booleanLayerQuery(
    "GetFilterMaskEnabled", "Get Filter Mask Enabled", "Filter Mask Enabled status", "enabled", "Enabled",
    "Checks whether the Filter Mask is enabled on the layer specified by ", ".", PsGetFilterMaskEnabled);

enum AddInput
{
    FillType,
};

// The list gives the chosen item's value (a linked number picks the item by
// position, clamped to the list); the builder takes any other value as
// Reveal All.
void Execute_AddFilterMaskNode(CatalogueNode& node, bool)
{
    PsMakeFilterMask(node.inputOr(FillType, std::int32_t(0)), &node);
}

} // namespace

std::vector<NodeDescription> filterMaskNodeTypes()
{
    std::vector<NodeDescription> all = describeRows(kDelete, describeLayerCommand);
    all.push_back(Instantiate_AddFilterMaskNode());
    for (NodeDescription& d : describeRows(kSetEnabled, describeLayerCommand))
        all.push_back(std::move(d));
    std::vector<NodeDescription> hasMask = describeGetter(kHasMask);
    for (std::size_t i = 0; i < hasMask.size(); ++i) {
        hasMask[i].parameters.front() = layerCommandTarget(kLayerTargets[i], 0, kHasMaskPhrase);
        all.push_back(std::move(hasMask[i]));
    }
    for (NodeDescription& d : describeGetter(kMaskEnabled))
        all.push_back(std::move(d));
    return all;
}

NodeDescription Instantiate_AddFilterMaskNode()
{
    NodeDescription d = describeCommandNode(Execute_AddFilterMaskNode, "Add Filter Mask", "AddFilterMask", false);
    // "Reveall All" is the caption saved actions and users have always seen.
    d.addParameter(listInput(FillType, "Mask Fill Type:", "fill_type")
                       .options({"Reveall All", "Hide All", "Reveal Selection", "Hide Selection"}));
    d.setHelp("Add Filter Mask", "Performs the <b>Layer > Smart Filter > Add Filter Mask</b> command on the current "
                                 "layer.<br>Use <b>Mask Fill Type</b> to set the options.");
    return d;
}

} // namespace filterMaskFamily
