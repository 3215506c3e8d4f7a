// Layer > New: New Group, New Layer, New Layer From Background, New Layer
// From Image, New Layer via Copy and New Layer via Cut. Each play reads its
// inputs in port order and calls one builder, which reports the outcome to
// the node; New Group, New Layer and New Layer From Background read theirs
// from their builders' tables.
#include <algorithm>

#include "base/catalogue/InputDeclaration.h"
#include "catalogue/commandkit/OptionPlays.h"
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

// The list order is the order in which layersNodeTypes() takes over these descriptions.
std::vector<NodeDescription> newLayerNodeTypes()
{
    return {Instantiate_CreateGroupNode(),         Instantiate_CreateLayerNode(),
            Instantiate_CreateLayerFromBackgroundNode(), Instantiate_CreateLayerFromImageNode(),
            Instantiate_CreateLayerViaCopyNode(),  Instantiate_CreateLayerViaCutNode()};
}

namespace {

// Port number of the file name, shared by the declaration and the callback.
enum ImageInput
{
    ImageFile,
};

// The opacity is brought into 0..100 before the builder, which takes its
// values as given, plays them.
template<class Options, auto build> void playWithOpacityClamped(CatalogueNode& node, bool)
{
    // Built anew from the option table for each play, so a value read or clamped in one play does
    // not carry over to the next.
    OptionValues values(Options::table());
    // Has to come before the clamp, because it writes the node's inputs into values and would
    // otherwise replace the clamped opacity.
    readOptionInputs(node, values, OptionLayout(0));
    // A reference, not a copy: assigning to it changes the entry inside values that the builder
    // receives. An input of 150 reaches the builder as 100, and -5 as 0.
    double& opacity = values.decimal(Options::Opacity);
    opacity = std::clamp(opacity, 0.0, 100.0);
    // The dialog value becomes a plain yes or no here, any nonzero number counting as yes.
    build(node.dialogValue() != 0, values, &node);
}

void Execute_NewLayerFromImageNode(CatalogueNode& node, bool)
{
    // An input without a value gives an empty path, which goes to the builder like any other; this
    // callback makes no check of its own.
    PsPlaceFile(node.inputOr(ImageFile, std::string()), &node);
}

// Without a host (the editor) reaching the suites throws: reported as 'BWer'.
void playWithoutDescriptor(DescriptorEventID event, CatalogueNode& node)
{
    // The event is played inside the callable handed to RunBuilder, so that a throw on reaching
    // the suites happens under the guard. Played directly, it would leave the callback as an
    // exception.
    RunBuilder(&node, [&] { return PlayEventWithoutDescriptor(event, 0, &node); });
}

void Execute_NewLayerViaCopyNode(CatalogueNode& node, bool)
{
    // Copy and cut share one helper and differ in the event ID alone.
    playWithoutDescriptor(kEventCopyToLayer, node);
}

void Execute_NewLayerViaCutNode(CatalogueNode& node, bool)
{
    playWithoutDescriptor(kEventCutToLayer, node);
}

} // namespace

NodeDescription Instantiate_CreateGroupNode()
{
    // Goes through the general playOptions, not through playWithOpacityClamped as the next two
    // nodes do, so this file applies no clamp to the group's opacity.
    NodeDescription d =
        describeCommandNode(playOptions<NewGroupOptions, PsMakeGroup>, "New Group", "NewGroup", true);
    // Declares the inputs from the same options type the play is instantiated with. The two must
    // name one type, or the ports shown would not match the values read.
    addOptionInputsOf<NewGroupOptions>(d);
    d.setHelp("New Group", "Performs the <b>Layer > New > Group</b> command.<br>Use <b>Opacity</b>, <b>Mode</b>, "
                           "and <b>Color</b> to set the options.");
    return d;
}

NodeDescription Instantiate_CreateLayerNode()
{
    // Options type and builder are template arguments, so each pairing yields an ordinary function
    // with the callback's signature. The options type must have an Opacity entry that decimal()
    // can reach.
    NodeDescription d = describeCommandNode(playWithOpacityClamped<NewLayerOptions, PsMakeLayer>, "New Layer",
                                            "NewLayer", true);
    addOptionInputsOf<NewLayerOptions>(d);
    d.setHelp("New Layer", "Performs the <b>Layer > New > Layer</b> command.<br>Use <b>Clipping Mask</b>, "
                           "<b>Opacity</b>, and <b>Mode</b> to set the options.");
    return d;
}

NodeDescription Instantiate_CreateLayerFromBackgroundNode()
{
    // Same clamped play as New Layer, with another table and builder; true goes with plays that
    // read the dialog value.
    NodeDescription d =
        describeCommandNode(playWithOpacityClamped<BackgroundToLayerOptions, PsSetBackgroundToLayer>,
                            "New Layer From Background", "NewLayerFromBackground", true);
    addOptionInputsOf<BackgroundToLayerOptions>(d);
    d.setHelp("New Layer From Background",
              "Performs the <b>Layer > New > Layer from Background</b> command.<br>Use <b>Color</b>, "
              "<b>Mode</b>, and <b>Opacity</b> to set the options.");
    return d;
}

NodeDescription Instantiate_CreateLayerFromImageNode()
{
    NodeDescription d =
        describeCommandNode(Execute_NewLayerFromImageNode, "New Layer From Image", "NewLayerFromImage", false);
    // The filter admits every file type, so the choice of file is not narrowed to images here.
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
    // No parameters are added, because the event is played without a descriptor and there is
    // nothing to set.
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
