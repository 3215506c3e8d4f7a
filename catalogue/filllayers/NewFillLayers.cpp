// Layer > New Fill Layer > Solid Color, Gradient and Pattern: command nodes
// with a dialog that read the new layer's options and its contents and call
// one make builder, which reports the outcome to the node.
#include "catalogue/filllayers/FillLayerNodeTypes.h"
#include "catalogue/filllayers/FillLayerOptions.h"

inline namespace newFillLayerFamily {

NodeDescription Instantiate_CreateSolidColorFillLayerNode();
NodeDescription Instantiate_CreateGradientFillLayerNode();
NodeDescription Instantiate_CreatePatternFillLayerNode();

std::vector<NodeDescription> newFillLayerNodeTypes()
{
    return {Instantiate_CreateSolidColorFillLayerNode(), Instantiate_CreateGradientFillLayerNode(),
            Instantiate_CreatePatternFillLayerNode()};
}

namespace {

// The gradient's or pattern's fields follow the new layer's inputs.
const OptionLayout kContentInputs = {kCreationInputs};

void Execute_CreateSolidColorFillLayerNode(CatalogueNode& node, bool)
{
    const FillLayerCreation layer = readCreation(node);
    const Color color = readColor(node, kCreationInputs);
    PsMakeSolidColorFillLayer(node.dialogValue() != 0, layer, color, &node);
}

void Execute_CreateGradientFillLayerNode(CatalogueNode& node, bool)
{
    const FillLayerCreation layer = readCreation(node);
    GradientFillOptions fill;
    readFillContent(node, fill, kContentInputs);
    PsMakeGradientFillLayer(node.dialogValue() != 0, layer, fill, &node);
}

void Execute_CreatePatternFillLayerNode(CatalogueNode& node, bool)
{
    const FillLayerCreation layer = readCreation(node);
    PatternFillOptions fill;
    readPatternOptions(node, fill, kContentInputs);
    PsMakePatternFillLayer(node.dialogValue() != 0, layer, fill, &node);
}

std::string creationHelp(const std::string& kind)
{
    return "Performs the <b>Layer > New Fill Layer > " + kind +
           "</b> menu command.<br>Use <b>Create Clipping Mask</b>, <b>Color Mark</b>, and <b>Mode</b> to set the "
           "options.";
}

} // namespace

NodeDescription Instantiate_CreateSolidColorFillLayerNode()
{
    NodeDescription d = describeCommandNode(Execute_CreateSolidColorFillLayerNode, "New Solid Color Fill Layer",
                                            "NewSolidColorFillLayer", true);
    addNewLayerInputs(d);
    addColorInput(d, kCreationInputs);
    d.setHelp(d.caption, creationHelp("Solid Color"));
    return d;
}

NodeDescription Instantiate_CreateGradientFillLayerNode()
{
    NodeDescription d = describeCommandNode(Execute_CreateGradientFillLayerNode, "New Gradient Fill Layer",
                                            "NewGradientFillLayer", true);
    addNewLayerInputs(d);
    addOptionInputs(d, GradientFillOptions::table(), kContentInputs);
    d.setHelp(d.caption, creationHelp("Gradient"));
    return d;
}

NodeDescription Instantiate_CreatePatternFillLayerNode()
{
    NodeDescription d = describeCommandNode(Execute_CreatePatternFillLayerNode, "New Pattern Fill Layer",
                                            "NewPatternFillLayer", true);
    addNewLayerInputs(d);
    addPatternInputs(d, kContentInputs);
    d.setHelp(d.caption, creationHelp("Pattern"));
    return d;
}

} // namespace newFillLayerFamily
