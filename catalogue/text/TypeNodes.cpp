// Photoshop > Type: the anti-aliasing of a text layer by index, ID and name,
// the text orientation, the four conversions of the current text layer
// (work path, shape, pixels, paragraph text) and the text warp by index, ID
// and name. Each execution reads its inputs and calls one type command
// builder, which reports the outcome; only the warp has a dialog.
#include <string>

#include "base/catalogue/NodeRows.h"
#include "catalogue/commandkit/OptionInputs.h"
#include "catalogue/commandkit/Targets.h"
#include "catalogue/text/TextNodeTypes.h"
#include "photoshop/text/TypeCommandBuilders.h"

inline namespace typeNodesFamily {

namespace {
// The inputs of the nodes that name a layer: the anti-alias nodes' layer and
// anti-alias, the warp nodes' layer and then the warp's options.
enum TargetedInput
{
    Layer,
    AntiAlias,
    FirstWarpOption = AntiAlias,
};

const OptionLayout kWarpInputs = {FirstWarpOption};
// Set Text Orientation's one input: the warp's orientation record.
enum OrientationInput
{
    OrientationChoice,
};
const OptionLayout kOrientationInput = {OrientationChoice, {TextWarpOptions::Orientation}};

// The target input of a type command: the set's own input with its key
// "layer_index" for an index, and the tool tip of the command.
ParameterDeclaration typeTargetInput(Target target, const std::string& indexTip, const std::string& idTip,
                                     const std::string& nameTip)
{
    ParameterDeclaration p = targetInput(target, Layer, "");
    if (target == Target::LayerByIndex)
        p.key = "layer_index";
    const std::string normal = " Normal layer's index starts from 1. If it is present, the background layer's "
                               "index is 0. -1 corresponds to the currently selected layer's index.";
    p.tooltip = target == Target::LayerByIndex ? indexTip + normal
                : target == Target::LayerById  ? idTip + " -1 corresponds to the currently selected layer's ID."
                                               : nameTip;
    return p;
}

// "the index", "the ID" or "the name": how the help texts name the target.
std::string helpTarget(Target target)
{
    return target == Target::LayerByIndex ? "the index" : target == Target::LayerById ? "the ID" : "the name";
}

NodeDescription describeAntiAlias(const TargetForm& form)
{
    const Target target = form.target;
    NodeDescription d = describeCommandNode(
        [target](CatalogueNode& node, bool) {
            const LayerTarget layer = readTarget(node, target, Layer);
            PsSetTextAntiAlias(layer, node.inputOr(AntiAlias, std::int32_t(1)), &node);
        },
        form.caption, form.identifier, false);
    d.addParameter(typeTargetInput(target, "Layer's index which antialias mode to set.",
                                   "Layer's ID which antialias mode to set.",
                                   "Layer's name which antialias mode to set."));
    d.addParameter(listInput(AntiAlias, "Anti-Alias:", "antialias")
                       .options({"None", "Sharp", "Crisp", "Strong", "Smooth", "Windows LCD", "Windows"})
                       .separatorsAt({5})
                       .byDefault(1));
    d.setHelp(form.caption, "Sets the anti-aliasing method for text in the text layer specified by " +
                                helpTarget(target) + ".");
    return d;
}

NodeDescription describeWarp(const TargetForm& form)
{
    const Target target = form.target;
    NodeDescription d = describeCommandNode(
        [target](CatalogueNode& node, bool) {
            const LayerTarget layer = readTarget(node, target, Layer);
            TextWarpOptions warp;
            readOptionInputs(node, warp, kWarpInputs);
            PsSetTextWarp(node.dialogValue(), layer, warp, &node);
        },
        form.caption, form.identifier, true);
    d.addParameter(typeTargetInput(target, "Text layer's index which to warp.", "Text layer's ID which to warp.",
                                   "Text layer's name which to warp."));
    addOptionInputs(d, TextWarpOptions::table(), kWarpInputs);
    d.setHelp(form.caption,
              "Executes the Type > Warp Text... command for the text layer specified by " + helpTarget(target) + ".");
    return d;
}

// The commands on the current text layer that take nothing but the node;
// the caption is the Type menu's command.
struct ConversionRow
{
    const char* identifier;
    const char* caption;
    OSErr (*builder)(NodeInterface*);
};

const ConversionRow kConversions[] = {
    {"TypeCreateWorkPath", "Create Work Path", PsMakeWorkPathFromText},
    {"TypeConvertToShape", "Convert to Shape", PsMakeShapeFromText},
    {"TypeRasterizeTypeLayer", "Rasterize Type Layer", PsRasterizeTextLayer},
    {"TypeConvertToParagraphText", "Convert to Paragraph Text", PsSetTextTypeToParagraph},
};

NodeDescription describeConversion(const ConversionRow& row)
{
    const auto builder = row.builder;
    NodeDescription d =
        describeCommandNode([builder](CatalogueNode& node, bool) { builder(&node); }, row.caption, row.identifier, false);
    d.setHelp(row.caption,
              std::string("Executes the Type > ") + row.caption + " command for the selected text layer.");
    return d;
}

NodeDescription Instantiate_TypeSetOrientation()
{
    NodeDescription d = describeCommandNode(
        [](CatalogueNode& node, bool) {
            // A link that gives no Integer plays the default item,
            // Horizontal, not the other orientation.
            PsSetTextOrientation(node.inputOr(OrientationChoice, std::int32_t(0)), &node);
        },
        "Set Text Orientation", "TypeSetOrientation", false);
    addOptionInputs(d, TextWarpOptions::table(), kOrientationInput);
    d.setHelp("Set Text Orientation", "Sets the text orientation for the selected text layer (Type > Orientation "
                                      "menu command).<br>Use <b>Orientation</b> to set the options.");
    return d;
}
} // namespace

std::vector<NodeDescription> typeNodeTypes()
{
    std::vector<NodeDescription> all =
        describeTargetForms("TypeSetAntialias", "Set Text Anti-Alias", kLayerTargets, describeAntiAlias);
    all.push_back(Instantiate_TypeSetOrientation());
    for (NodeDescription& d : describeRows(kConversions, describeConversion))
        all.push_back(std::move(d));
    for (NodeDescription& d : describeTargetForms("TypeWarpText", "Warp Text", kLayerTargets, describeWarp))
        all.push_back(std::move(d));
    return all;
}

} // namespace typeNodesFamily
