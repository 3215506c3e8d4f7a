// Get Artboard Options (By Index, By ID, By Name), the getters of an
// artboard's rectangle, background type and custom colour, and Set Current
// Artboard Options, the command that changes the ticked ones of them on the
// current artboard.
#include <limits>

#include "catalogue/commandkit/QueriedOutputs.h"
#include "catalogue/commandkit/Targets.h"
#include "catalogue/core/NodeRows.h"
#include "catalogue/layers/LayersNodeTypes.h"
#include "photoshop/layers/Artboards.h"

inline namespace artboardOptionsFamily {

std::vector<NodeDescription> describeArtboardGetterForms();
NodeDescription Instantiate_SetCurrentArtboardOptionsNode();

std::vector<NodeDescription> artboardOptionsNodeTypes()
{
    std::vector<NodeDescription> all = describeArtboardGetterForms();
    all.push_back(Instantiate_SetCurrentArtboardOptionsNode());
    return all;
}

namespace {

enum Output
{
    OutX,
    OutY,
    OutWidth,
    OutHeight,
    OutColorType,
    OutColor,
};
enum SetInput
{
    X,
    Y,
    Width,
    Height,
    ColorType,
    CustomColor,
};

NodeValue valueOf(const ArtboardOptions& options, int output)
{
    switch (output) {
    case OutY:
        return options.top;
    case OutWidth:
        return options.width;
    case OutHeight:
        return options.height;
    case OutColorType:
        return options.backgroundType;
    case OutColor:
        return options.color;
    default:
        return options.left;
    }
}

// Every pull reads all the options again and gives its own port. A colour
// neither RGB nor CMYK stays an invalid colour while the rest is read.
OSErr readArtboardOptions(CatalogueNode& node, int output, Target target, NodeValue& value)
{
    ArtboardOptions options;
    const OSErr result = PsGetArtboardOptions(readTarget(node, target, 0), options);
    if (result == noErr)
        value = valueOf(options, output);
    return result;
}

const char* getterTooltip(Target target)
{
    switch (target) {
    case Target::LayerByIndex:
        return "Artboard's layer index which options to return. Normal layer's index starts from 1. If it is "
               "present, the background layer's index is 0. -1 corresponds to the currently selected layer's index.";
    case Target::LayerById:
        return "Artboard's layer ID which options to return. -1 corresponds to the currently selected layer's ID.";
    default:
        return "Artboard's layer Name which options to return.";
    }
}

// A ticked option's flag and value; an unticked one is not read, also when
// its input is linked.
template<class T> void readTicked(CatalogueNode& node, int input, bool& set, T& value)
{
    set = node.isInputChecked(input);
    if (set)
        value = node.inputOr(input, value);
}

// Only the ticked options are sent; with none ticked the builder plays
// nothing and fails with 'Parm'.
void Execute_SetCurrentArtboardOptionsNode(CatalogueNode& node, bool)
{
    ArtboardEdit edit;
    readTicked(node, X, edit.setLeft, edit.left);
    readTicked(node, Y, edit.setTop, edit.top);
    readTicked(node, Width, edit.setWidth, edit.width);
    readTicked(node, Height, edit.setHeight, edit.height);
    readTicked(node, ColorType, edit.setBackgroundType, edit.backgroundType);
    readTicked(node, CustomColor, edit.setColor, edit.color);
    PsEditArtboard(edit, &node);
}

constexpr double kLowest = std::numeric_limits<double>::lowest();
constexpr double kHighest = std::numeric_limits<double>::max();

} // namespace

std::vector<NodeDescription> describeArtboardGetterForms()
{
    return describeTargetForms(
        "GetArtboardOptions", "Get Artboard Options", kLayerTargets, [](const TargetForm& form) {
            const Target target = form.target;
            NodeDescription d = describeQueryNode(form.caption, form.identifier);
            ParameterDeclaration input = targetInput(target, 0, "");
            input.tooltip = getterTooltip(target);
            d.addParameter(input);
            addQueriedOutputs(d,
                              {{NeutralValueType::Decimal, "x", "X"},
                               {NeutralValueType::Decimal, "y", "Y"},
                               {NeutralValueType::Decimal, "width", "Width"},
                               {NeutralValueType::Decimal, "height", "Height"},
                               {NeutralValueType::Integer, "color_type", "Color Type"},
                               {NeutralValueType::Color, "color", "Custom Color"}},
                              [target](CatalogueNode& node, int output, NodeValue& value) {
                                  return readArtboardOptions(node, output, target, value);
                              });
            d.setHelp(form.caption, "Returns the artboard settings for the artboard specified by <b>" +
                                        targetInputName(target) + "</b>.");
            return d;
        });
}

NodeDescription Instantiate_SetCurrentArtboardOptionsNode()
{
    NodeDescription d = describeCommandNode(Execute_SetCurrentArtboardOptionsNode, "Set Current Artboard Options",
                                            "SetCurrentArtboardOptions", false);
    d.addParameter(decimalInput(X, "X:", "x").range(kLowest, kHighest).step(1.0).checkable());
    d.addParameter(decimalInput(Y, "Y:", "y").range(kLowest, kHighest).step(1.0).checkable());
    // The defaults 0 lie below the minimum 1, as saved actions expect.
    d.addParameter(decimalInput(Width, "Width:", "width").byDefault(0.0).range(1.0, kHighest).step(1.0).checkable());
    d.addParameter(decimalInput(Height, "Height:", "height").byDefault(0.0).range(1.0, kHighest).step(1.0).checkable());
    d.addParameter(listInput(ColorType, "Color:", "color_type").options({"White", "Black", "Transparent", "Other"}).checkable());
    d.addParameter(colorInput(CustomColor, "Custom Color:", "custom_color").byDefault(Color(255, 255, 255)).checkable());
    d.setHelp("Set Current Artboard Options", "Updates the settings of the current <b>Artboard</b>.<br>Use <b>X</b>, "
                                              "<b>Y</b>, and <b>Width</b> to set the options.");
    return d;
}

NodeDescription Instantiate_GetArtboardOptionsByIndexNode() { return takeDescribed(describeArtboardGetterForms(), "GetArtboardOptionsByIndex"); }
NodeDescription Instantiate_GetArtboardOptionsByIDNode() { return takeDescribed(describeArtboardGetterForms(), "GetArtboardOptionsByID"); }
NodeDescription Instantiate_GetArtboardOptionsByNameNode() { return takeDescribed(describeArtboardGetterForms(), "GetArtboardOptionsByName"); }

} // namespace artboardOptionsFamily
