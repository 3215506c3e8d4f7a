// Photoshop > Type: the anti-aliasing of a text layer by index, ID and name,
// the text orientation, the four conversions of the current text layer
// (work path, shape, pixels, paragraph text) and the text warp by index, ID
// and name. Each execution reads its inputs and calls one type command
// builder, which reports the outcome; only the warp has a dialog.
#include <string>

#include "base/catalogue/NodeRows.h"
#include "catalogue/commandkit/Targets.h"
#include "catalogue/text/TextNodeTypes.h"
#include "photoshop/text/TypeCommandBuilders.h"

inline namespace typeNodesFamily {

namespace {
// The inputs of the nodes that name a layer: the anti-alias nodes' layer and
// anti-alias, the warp nodes' layer, style, orientation and amounts.
enum TargetedInput
{
    Layer,
    AntiAlias,
    WarpStyle = AntiAlias,
    WarpOrientation,
    Bend,
    HorizontalDistortion,
    VerticalDistortion,
};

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

ListInput orientationInput(std::int32_t index)
{
    return listInput(index, "Orientation:", "orientation").options({"Horizontal", "Vertical"});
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

// A warp amount: -100 to 100 percent.
DecimalInput percentInput(std::int32_t index, const std::string& caption, const std::string& key, double value)
{
    return decimalInput(index, caption, key).byDefault(value).range(-100.0, 100.0).step(1.0).units(" %");
}

NodeDescription describeWarp(const TargetForm& form)
{
    const Target target = form.target;
    NodeDescription d = describeCommandNode(
        [target](CatalogueNode& node, bool) {
            const LayerTarget layer = readTarget(node, target, Layer);
            const std::int32_t style = node.inputOr(WarpStyle, std::int32_t(0));
            const std::int32_t orientation = node.inputOr(WarpOrientation, std::int32_t(0));
            const double bend = node.inputOr(Bend, 50.0);
            const double horizontal = node.inputOr(HorizontalDistortion, 0.0);
            const double vertical = node.inputOr(VerticalDistortion, 0.0);
            PsSetTextWarp(node.dialogValue(), layer, style, orientation, bend, horizontal, vertical, &node);
        },
        form.caption, form.identifier, true);
    d.addParameter(typeTargetInput(target, "Text layer's index which to warp.", "Text layer's ID which to warp.",
                                   "Text layer's name which to warp."));
    d.addParameter(listInput(WarpStyle, "Style:", "style")
                       .options({"None", "Arc", "Arc Lower", "Arc Upper", "Arch", "Bulge", "Shell Lower",
                                 "Shell Upper", "Flag", "Wave", "Fish", "Rise", "Fisheye", "Inflate", "Squeeze",
                                 "Twist"})
                       .separatorsAt({1, 5, 10, 15}));
    d.addParameter(orientationInput(WarpOrientation));
    d.addParameter(percentInput(Bend, "Bend:", "bend", 50.0));
    d.addParameter(percentInput(HorizontalDistortion, "Horizontal Distortion:", "h_dist", 0.0));
    d.addParameter(percentInput(VerticalDistortion, "Vertical Distortion:", "v_dist", 0.0));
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
            PsSetTextOrientation(node.inputOr(0, std::int32_t(0)), &node);
        },
        "Set Text Orientation", "TypeSetOrientation", false);
    d.addParameter(orientationInput(0));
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
