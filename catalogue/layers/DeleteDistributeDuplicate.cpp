// Delete Layer (By Index, By ID, By Name), Delete Hidden Layers, Distribute
// Selected Layers and Duplicate Layer (By Index, By ID, By Name). Each
// callback reads its inputs in port order and calls one builder, which
// reports the outcome to the node.
#include "base/catalogue/NodeRows.h"
#include "catalogue/layers/LayerInputs.h"
#include "catalogue/layers/LayersNodeTypes.h"
#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/LayerArrangement.h"
#include "photoshop/core/LayerSelection.h"
#include "photoshop/layers/LayerCreation.h"

// Describes the delete, distribute and duplicate commands for layers. The delete and duplicate
// families are each produced by one lambda that describeTargetForms applies to a form, so the ways
// of addressing a layer share one callback and differ only in the captured target. When a node
// runs, readTarget turns its first input into a LayerTarget, and the callback passes that on to
// the builder. Duplicate alone looks at the execute flag, and only after reading its inputs.
inline namespace deleteDistributeDuplicateFamily {

std::vector<NodeDescription> describeDeleteForms();
NodeDescription Instantiate_DeleteHiddenLayersNode();
NodeDescription Instantiate_DistributeLayersNode();
std::vector<NodeDescription> describeDuplicateForms();

std::vector<NodeDescription> deleteDistributeDuplicateNodeTypes()
{
    // The delete forms start the list and the rest is appended, so the order of these statements
    // is the order of registration.
    std::vector<NodeDescription> all = describeDeleteForms();
    all.push_back(Instantiate_DeleteHiddenLayersNode());
    all.push_back(Instantiate_DistributeLayersNode());
    for (NodeDescription& d : describeDuplicateForms())
        all.push_back(std::move(d));
    return all;
}

namespace {

// Layer also serves the delete nodes, whose only input is the target. It must therefore stay
// first, at 0, for both families.
enum DuplicateInput
{
    Layer,
    NewName,
    DocumentName,
    NewDocument,
    ArtboardName,
};
enum DistributeInput
{
    Distribution,
};

// With the execute flag set, a duplicate into another or a new document
// reports 0 and plays nothing; one within the current document plays.
void ExecuteDuplicateLayer(const LayerTarget& layer, CatalogueNode& node, bool executeFlag)
{
    // The values are read before the skip is decided, because the decision depends on two of them.
    // The caller has already read the layer by this point.
    const std::string newName = node.inputOr(NewName, std::string());
    const std::string documentName = node.inputOr(DocumentName, std::string());
    const bool newDocument = node.inputOr(NewDocument, false);
    const std::string artboardName = node.inputOr(ArtboardName, std::string());
    const int dialog = node.dialogValue();
    // With the flag set, a document name of "Poster" or a ticked New Document skips the play. An
    // artboard name does not count: with an empty document name and New Document off, a copy to
    // artboard "A" still plays.
    if (executeFlag && (!documentName.empty() || newDocument)) {
        // PsDuplicateLayer, which would otherwise report to the node, is not reached on this path.
        node.reportExecuted(noErr);
        return;
    }
    // The builder takes the artboard name before the new-document flag, unlike the order of the
    // reads above. Its three names are adjacent strings, so a mix-up would not be caught by the
    // compiler.
    PsDuplicateLayer(dialog != 0, layer, newName, documentName, artboardName, newDocument, &node);
}

// The delete builders guard their writing alone: without a host (the
// editor) the making of their descriptor throws, reported here as 'BWer'.
void Execute_DeleteHiddenLayersNode(CatalogueNode& node, bool)
{
    RunBuilder(&node, [&] { return PsDeleteHiddenLayers(&node); });
}

void Execute_DistributeSelectedLayersNode(CatalogueNode& node, bool)
{
    PsDistributeSelectedLayers(node.inputOr(Distribution, std::int32_t(0)), &node);
}

} // namespace

std::vector<NodeDescription> describeDeleteForms()
{
    return describeTargetForms("DeleteLayer", "Delete Layer", kLayerTargets, [](const TargetForm& form) {
        // Copied out of the form so that the callback can hold it by value; the form is only a
        // reference handed to this lambda, and the callback runs later.
        const Target target = form.target;
        NodeDescription d = describeCommandNode(
            [target](CatalogueNode& node, bool) {
                const LayerTarget layer = readTarget(node, target, Layer);
                // The builder is called inside the lambda, not before it, so that a throw while it
                // makes its descriptor happens within RunBuilder.
                RunBuilder(&node, [&] { return PsDeleteLayer(layer, &node); });
            },
            form.caption, form.identifier, false);
        // The phrase completes the shared tool tip: by index it begins "Layer's index which to
        // delete."
        d.addParameter(layerCommandTarget(target, Layer, "to delete"));
        d.setHelp(form.caption, "Deletes the layer specified by <b>" + targetInputName(target) + "</b>.");
        return d;
    });
}

NodeDescription Instantiate_DeleteHiddenLayersNode()
{
    NodeDescription d =
        describeCommandNode(Execute_DeleteHiddenLayersNode, "Delete Hidden Layers", "DeleteHiddenLayers", false);
    d.setHelp("Delete Hidden Layers", "Performs the <b>Layer > Delete > Hidden Layers</b> command.");
    return d;
}

NodeDescription Instantiate_DistributeLayersNode()
{
    NodeDescription d = describeCommandNode(Execute_DistributeSelectedLayersNode, "Distribute Selected Layers",
                                            "DistributeSelectedLayers", false);
    // The first six captions match those of Align Selected Layers; the last two are extra. The
    // chosen number goes to the builder unchecked, so caption order and builder must agree.
    d.addParameter(listInput(Distribution, "Distribute:", "dist")
                       .options({"Top Edges", "Vertical Centers", "Bottom Edges", "Left Edges", "Horizontal Centers",
                                 "Right Edges", "Horizontally", "Vertically"})
                       .separatorsAt({3, 7}));
    d.setHelp("Distribute Selected Layers", "Performs one of the <b>Layer > Distribute</b> commands.<br>Use "
                                            "<b>Distribute</b> to choose which command to execute.");
    return d;
}

std::vector<NodeDescription> describeDuplicateForms()
{
    return describeTargetForms("DuplicateLayer", "Duplicate Layer", kLayerTargets, [](const TargetForm& form) {
        const Target target = form.target;
        // This is the one callback here that uses the execute flag. The closing true accompanies
        // the dialog value that ExecuteDuplicateLayer reads.
        NodeDescription d = describeCommandNode(
            [target](CatalogueNode& node, bool executeFlag) {
                ExecuteDuplicateLayer(readTarget(node, target, Layer), node, executeFlag);
            },
            form.caption, form.identifier, true);
        // Held in a variable, not added at once, so that its key can still be changed for one of
        // the forms.
        ParameterDeclaration layer = layerCommandTarget(target, Layer, "to duplicate");
        // By Name keeps its target under "layer_name": "name" is the new name.
        if (target == Target::LayerByName)
            layer.key = "layer_name";
        d.addParameter(layer);
        d.addParameter(stringInput(NewName, "New Layer Name:", "name"));
        // The current document is expressed as an empty string, which is also the fallback used
        // when reading, so a missing value leads to the same case.
        d.addParameter(stringInput(DocumentName, "Document Name:", "doc_name")
                           .tooltip("The name of the document into which to duplicate the specified layer. If the "
                                    "document\nname is empty, duplication will be made to the current document."));
        d.addParameter(booleanInput(NewDocument, "New Document", "new_doc"));
        d.addParameter(stringInput(ArtboardName, "Artboard Name:", "art_name")
                           .tooltip("The name of the artboard to which the specified layer is to be duplicated. If "
                                    "the name of the\nartboard is empty, the duplication will not be made to the "
                                    "artboard, but to the document canvas."));
        d.setHelp(form.caption, "Creates a copy of the layer specified by <b>" + targetInputName(target) + "</b>.");
        return d;
    });
}

// Builds the whole family and picks one description by identifier. The string must equal the
// family's base name plus the form's suffix, here "DeleteLayer" and "ByIndex".
NodeDescription Instantiate_DeleteLayerByIndexNode() { return takeDescribed(describeDeleteForms(), "DeleteLayerByIndex"); }
NodeDescription Instantiate_DeleteLayerByIDNode() { return takeDescribed(describeDeleteForms(), "DeleteLayerByID"); }
NodeDescription Instantiate_DeleteLayerByNameNode() { return takeDescribed(describeDeleteForms(), "DeleteLayerByName"); }
// The function name is shorter than the identifier it looks up, which keeps the word "Layer" from
// the family's base name.
NodeDescription Instantiate_DuplicateByIndexNode() { return takeDescribed(describeDuplicateForms(), "DuplicateLayerByIndex"); }
NodeDescription Instantiate_DuplicateByIDNode() { return takeDescribed(describeDuplicateForms(), "DuplicateLayerByID"); }
NodeDescription Instantiate_DuplicateByNameNode() { return takeDescribed(describeDuplicateForms(), "DuplicateLayerByName"); }

} // namespace deleteDistributeDuplicateFamily
