// Layer > New > Artboard, Convert to Smart Object, Create Background From
// Layer and Create Clipping Mask (By Index, By ID, By Name): command nodes
// that make a new layer-like object out of existing layers. Each callback
// reads its inputs and calls one builder, which reports to the node.

#include "base/catalogue/NodeRows.h"
#include "catalogue/commandkit/OptionPlays.h"
#include "catalogue/layers/LayerInputs.h"
#include "catalogue/layers/LayersNodeTypes.h"
#include "photoshop/core/PlayEvents.h"
#include "photoshop/layers/Artboards.h"
#include "photoshop/layers/ClippingMasks.h"
#include "photoshop/layers/LayerCreation.h"
#include "platform/photoshop/DescriptorCodes.h"

// Describes command nodes in three styles. New Artboard is driven by an options struct through a
// template, Convert to Smart Object plays a single event without reading any input, and the
// background and clipping families are generated per way of addressing a layer. In those families
// the callback captures its target kind, reads the layer from the first input and calls a builder.
// The background builder takes the whole LayerTarget, whereas clipping has a separate builder for
// each kind.
inline namespace layerObjectFamily {

// These come first because layerObjectNodeTypes uses them above their definitions.
NodeDescription Instantiate_CreateArtboardNode();
NodeDescription Instantiate_ConvertToSmartObjectNode();
std::vector<NodeDescription> describeBackgroundForms();
std::vector<NodeDescription> describeClippingForms();

std::vector<NodeDescription> layerObjectNodeTypes()
{
    std::vector<NodeDescription> all = {Instantiate_CreateArtboardNode(), Instantiate_ConvertToSmartObjectNode()};
    // Both functions have the same signature, so they can sit in one braced list and be called in
    // turn. The background forms are therefore registered before the clipping forms.
    for (auto forms : {describeBackgroundForms, describeClippingForms})
        for (NodeDescription& d : forms())
            all.push_back(std::move(d));
    return all;
}

namespace {

// One enumerator serves both families, as the layer is the only input of their nodes.
enum TargetInput
{
    Layer,
};

void Execute_ConvertToSmartObjectNode(CatalogueNode& node, bool)
{
    // The event's string ID and the node are all that is passed, so nothing on the node can alter
    // what is played.
    PlayEventByStringID(kIdNewPlacedLayer, &node);
}

// Picks the builder by target kind and gives it only the matching field of the layer. The same
// target must be used for reading and for choosing; otherwise a field that does not belong to the
// form would be sent.
void Execute_CreateClippingMaskNode(CatalogueNode& node, Target target)
{
    const LayerTarget layer = readTarget(node, target, Layer);
    if (target == Target::LayerByIndex)
        PsCreateClippingMaskByIndex(layer.index, &node);
    else if (target == Target::LayerById)
        PsCreateClippingMaskByID(layer.identifier, &node);
    else
        PsCreateClippingMaskByName(layer.name, &node);
}

// Clipping has its own wording because here -1 stands for the selected layer or layers, and the
// index text does not mention a background layer at 0. The strings are literals, so the returned
// pointers stay valid.
const char* clippingTooltip(Target target)
{
    switch (target) {
    case Target::LayerByIndex:
        return "Layer's index for which to create a clipping mask. Normal layer's index starts from 1. -1 "
               "corresponds to the currently selected layer(s) index.";
    case Target::LayerById:
        return "Layer's ID for which to create a clipping mask. Normal layer's ID starts from 1. -1 corresponds to "
               "the currently selected layer(s) ID.";
    default:
        return "Layer's Name for which to create a clipping mask.";
    }
}

} // namespace

NodeDescription Instantiate_CreateArtboardNode()
{
    // NewArtboardOptions appears here and in the next statement; both must name the same type so
    // that the inputs declared are the ones the callback reads.
    NodeDescription d = describeCommandNode(playOptions<NewArtboardOptions, PsMakeArtboard>, "New Artboard",
                                            "NewArtboard", true);
    addOptionInputsOf<NewArtboardOptions>(d);
    d.setHelp("New Artboard", "Performs the <b>Layer > New > Artboard</b> command.<br>Use <b>X</b>, <b>Y</b>, and "
                              "<b>Width</b> to set the options.");
    return d;
}

// No parameters, no dialog and no help text.
NodeDescription Instantiate_ConvertToSmartObjectNode()
{
    return describeCommandNode(Execute_ConvertToSmartObjectNode, "Convert to Smart Object", "ConvertToSmartObject",
                               false);
}

std::vector<NodeDescription> describeBackgroundForms()
{
    return describeTargetForms(
        "CreateBackgroundFromLayer", "Create Background From Layer", kLayerTargets, [](const TargetForm& form) {
            // Taken by value for the callback below, which outlives the form this lambda receives
            // by reference.
            const Target target = form.target;
            NodeDescription d = describeCommandNode(
                [target](CatalogueNode& node, bool) {
                    PsMakeBackgroundFromLayer(readTarget(node, target, Layer), &node);
                },
                form.caption, form.identifier, false);
            d.addParameter(layerCommandTarget(target, Layer, "convert to background layer"));
            d.setHelp(form.caption, "Converts the layer specified by <b>" + targetInputName(target) +
                                        "</b> into a background layer.");
            return d;
        });
}

std::vector<NodeDescription> describeClippingForms()
{
    return describeTargetForms(
        "CreateClippingMask", "Create Clipping Mask", kLayerTargets, [](const TargetForm& form) {
            const Target target = form.target;
            // The lambda adapts the signatures: a node callback receives a bool second, while
            // Execute_CreateClippingMaskNode wants the target there. The bool is dropped, so the
            // command plays whatever the request.
            NodeDescription d = describeCommandNode(
                [target](CatalogueNode& node, bool) { Execute_CreateClippingMaskNode(node, target); }, form.caption,
                form.identifier, false);
            // Passes a complete tool tip, not a phrase to be fitted into the shared sentence.
            d.addParameter(layerCommandTargetWithTooltip(target, Layer, clippingTooltip(target)));
            d.setHelp(form.caption,
                      "Creates a clipping mask for the layer specified by <b>" + targetInputName(target) + "</b>.");
            return d;
        });
}

// Generates the family anew and takes out the description whose identifier matches, so a changed
// base name in describeBackgroundForms must be followed here.
NodeDescription Instantiate_CreateBackgroundFromLayerByIndexNode() { return takeDescribed(describeBackgroundForms(), "CreateBackgroundFromLayerByIndex"); }
NodeDescription Instantiate_CreateBackgroundFromLayerByIDNode() { return takeDescribed(describeBackgroundForms(), "CreateBackgroundFromLayerByID"); }
NodeDescription Instantiate_CreateBackgroundFromLayerByNameNode() { return takeDescribed(describeBackgroundForms(), "CreateBackgroundFromLayerByName"); }
// The function says "ClipMask" but the identifier says "ClippingMask"; the lookup goes by the
// identifier alone.
NodeDescription Instantiate_CreateClipMaskByIndexNode() { return takeDescribed(describeClippingForms(), "CreateClippingMaskByIndex"); }
NodeDescription Instantiate_CreateClipMaskByIDNode() { return takeDescribed(describeClippingForms(), "CreateClippingMaskByID"); }
NodeDescription Instantiate_CreateClipMaskByNameNode() { return takeDescribed(describeClippingForms(), "CreateClippingMaskByName"); }

} // namespace layerObjectFamily
