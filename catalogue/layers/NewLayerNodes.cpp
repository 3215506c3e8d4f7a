// Layer > New: New Group, New Layer, New Layer From Background, New Layer
// From Image, New Layer via Copy and New Layer via Cut. Each callback reads
// its inputs in port order and calls one builder, which reports the outcome
// to the node.
#include <algorithm>

#include "catalogue/layers/LayerInputs.h"
#include "catalogue/layers/LayersNodeTypes.h"
#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/PlayEvents.h"
#include "photoshop/layers/LayerCreation.h"
#include "photoshop/layers/LayerGroups.h"

inline namespace newLayerFamily {

NodeDescription Instantiate_CreateGroupNode();
NodeDescription Instantiate_CreateLayerNode();
NodeDescription Instantiate_CreateLayerFromBackgroundNode();
NodeDescription Instantiate_CreateLayerFromImageNode();
NodeDescription Instantiate_CreateLayerViaCopyNode();
NodeDescription Instantiate_CreateLayerViaCutNode();

std::vector<NodeDescription> newLayerNodeTypes()
{
    return {Instantiate_CreateGroupNode(),         Instantiate_CreateLayerNode(),
            Instantiate_CreateLayerFromBackgroundNode(), Instantiate_CreateLayerFromImageNode(),
            Instantiate_CreateLayerViaCopyNode(),  Instantiate_CreateLayerViaCutNode()};
}

namespace {

enum GroupInput
{
    GroupName,
    GroupOpacity,
    GroupMode,
    GroupColor,
    GroupFromLayers,
};
enum LayerInput
{
    LayerName,
    LayerClip,
    LayerOpacity,
    LayerMode,
    LayerColor,
    LayerFill,
};
enum BackgroundInput
{
    BackgroundName,
    BackgroundColor,
    BackgroundMode,
    BackgroundOpacity,
};
enum ImageInput
{
    ImageFile,
};

double clampedOpacity(double opacity)
{
    return std::clamp(opacity, 0.0, 100.0);
}

DecimalInput opacityInput(std::int32_t index)
{
    return decimalInput(index, "Opacity:", "opacity").byDefault(100.0).range(0.0, 100.0).step(1.0).units(" %");
}

// The opacity goes to the builder as read, without clamping.
void Execute_NewGroupNode(CatalogueNode& node, bool)
{
    const LayerLook look{node.inputOr(GroupName, std::string()), node.inputOr(GroupOpacity, 100.0),
                         node.inputOr(GroupMode, std::int32_t(0)), node.inputOr(GroupColor, std::int32_t(0))};
    const bool fromLayers = node.inputOr(GroupFromLayers, false);
    PsMakeGroup(node.dialogValue() != 0, look, fromLayers, &node);
}

void Execute_NewLayerNode(CatalogueNode& node, bool)
{
    const std::string name = node.inputOr(LayerName, std::string());
    const bool clip = node.inputOr(LayerClip, false);
    const double opacity = clampedOpacity(node.inputOr(LayerOpacity, 100.0));
    const LayerLook look{name, opacity, node.inputOr(LayerMode, std::int32_t(0)),
                         node.inputOr(LayerColor, std::int32_t(0))};
    const bool fill = node.inputOr(LayerFill, false);
    PsMakeLayer(node.dialogValue() != 0, look, clip, fill, &node);
}

void Execute_NewLayerFromBackgroundNode(CatalogueNode& node, bool)
{
    LayerLook look;
    look.name = node.inputOr(BackgroundName, std::string());
    look.colorLabel = node.inputOr(BackgroundColor, std::int32_t(0));
    look.blendMode = node.inputOr(BackgroundMode, std::int32_t(0));
    look.opacity = clampedOpacity(node.inputOr(BackgroundOpacity, 100.0));
    PsSetBackgroundToLayer(node.dialogValue() != 0, look, &node);
}

void Execute_NewLayerFromImageNode(CatalogueNode& node, bool)
{
    PsPlaceFile(node.inputOr(ImageFile, std::string()), &node);
}

// Without a host (the editor) reaching the suites throws: reported as 'BWer'.
void playWithoutDescriptor(DescriptorEventID event, CatalogueNode& node)
{
    RunBuilder(&node, [&] { return PlayEventWithoutDescriptor(event, 0, &node); });
}

void Execute_NewLayerViaCopyNode(CatalogueNode& node, bool)
{
    playWithoutDescriptor(kEventCopyToLayer, node);
}

void Execute_NewLayerViaCutNode(CatalogueNode& node, bool)
{
    playWithoutDescriptor(kEventCutToLayer, node);
}

} // namespace

NodeDescription Instantiate_CreateGroupNode()
{
    NodeDescription d = describeCommandNode(Execute_NewGroupNode, "New Group", "NewGroup", true);
    d.addParameter(stringInput(GroupName, "Name:", "name"));
    d.addParameter(opacityInput(GroupOpacity));
    d.addParameter(groupBlendModeListInput(GroupMode, "Mode:", "mode"));
    d.addParameter(colorLabelListInput(GroupColor, "Color:", "color"));
    d.addParameter(booleanInput(GroupFromLayers, "Group from Layers:", "from_layers")
                       .tooltip("Put selected layers into the created group."));
    d.setHelp("New Group", "Performs the <b>Layer > New > Group</b> command.<br>Use <b>Opacity</b>, <b>Mode</b>, "
                           "and <b>Color</b> to set the options.");
    return d;
}

NodeDescription Instantiate_CreateLayerNode()
{
    NodeDescription d = describeCommandNode(Execute_NewLayerNode, "New Layer", "NewLayer", true);
    d.addParameter(stringInput(LayerName, "Name:", "name"));
    d.addParameter(booleanInput(LayerClip, "Clipping Mask:", "create_mask"));
    d.addParameter(opacityInput(LayerOpacity));
    d.addParameter(blendModeListInput(LayerMode, "Mode:", "mode"));
    d.addParameter(colorLabelListInput(LayerColor, "Color:", "color"));
    d.addParameter(booleanInput(LayerFill, "Fill with neutral color:", "fill"));
    d.setHelp("New Layer", "Performs the <b>Layer > New > Layer</b> command.<br>Use <b>Clipping Mask</b>, "
                           "<b>Opacity</b>, and <b>Mode</b> to set the options.");
    return d;
}

NodeDescription Instantiate_CreateLayerFromBackgroundNode()
{
    NodeDescription d = describeCommandNode(Execute_NewLayerFromBackgroundNode, "New Layer From Background",
                                            "NewLayerFromBackground", true);
    d.addParameter(stringInput(BackgroundName, "Name:", "name"));
    d.addParameter(colorLabelListInput(BackgroundColor, "Color:", "color"));
    d.addParameter(blendModeListInput(BackgroundMode, "Mode:", "mode"));
    d.addParameter(opacityInput(BackgroundOpacity));
    d.setHelp("New Layer From Background",
              "Performs the <b>Layer > New > Layer from Background</b> command.<br>Use <b>Color</b>, "
              "<b>Mode</b>, and <b>Opacity</b> to set the options.");
    return d;
}

NodeDescription Instantiate_CreateLayerFromImageNode()
{
    NodeDescription d =
        describeCommandNode(Execute_NewLayerFromImageNode, "New Layer From Image", "NewLayerFromImage", false);
    d.addParameter(fileNameInput(ImageFile, "File Name:", "file_name")
                       .tooltip("Specify image's file name to add as new layer.")
                       .dialogTitle("Choose File To Insert")
                       .filters("All Files (*.*)"));
    d.setHelp("New Layer From Image",
              "Loads the image specified by <b>File Name</b> and adds it to the document as a new layer.");
    return d;
}

NodeDescription Instantiate_CreateLayerViaCopyNode()
{
    NodeDescription d =
        describeCommandNode(Execute_NewLayerViaCopyNode, "New Layer via Copy", "NewLayerViaCopy", false);
    d.setHelp("New Layer via Copy", "Performs the <b>Layer > New > Layer via Copy</b> command.");
    return d;
}

NodeDescription Instantiate_CreateLayerViaCutNode()
{
    NodeDescription d =
        describeCommandNode(Execute_NewLayerViaCutNode, "New Layer via Cut", "NewLayerViaCut", false);
    d.setHelp("New Layer via Cut", "Performs the <b>Layer > New > Layer via Cut</b> command.");
    return d;
}

} // namespace newLayerFamily
