// Merge Layers, Merge Visible, Move Current Layer (to an index) and New
// Smart Object via Copy. Each callback calls one builder, which reports the
// outcome to the node.
#include "catalogue/layers/LayerInputs.h"
#include "catalogue/layers/LayersNodeTypes.h"
#include "photoshop/core/PlayEvents.h"
#include "photoshop/layers/LayerMerges.h"
#include "photoshop/layers/PaintAndTransform.h"
#include "platform/photoshop/DescriptorCodes.h"

inline namespace mergeMoveFamily {

NodeDescription Instantiate_MergeLayersNode();
NodeDescription Instantiate_MergeVisibleNode();
NodeDescription Instantiate_MoveLayerToIndexNode();
NodeDescription Instantiate_NewSmartObjectViaCopyNode();

// The braced list runs these calls left to right and copies the results into the vector, so
// NodeDescription must stay copyable.
std::vector<NodeDescription> mergeMoveNodeTypes()
{
    return {Instantiate_MergeLayersNode(), Instantiate_MergeVisibleNode(), Instantiate_MoveLayerToIndexNode(),
            Instantiate_NewSmartObjectViaCopyNode()};
}

namespace {

// The enumerator is the port number, used both to declare the input and to read it; the two uses
// must stay in step.
enum MoveInput
{
    ToIndex,
};

// The merges play through a builder, which guards the making of their
// empty descriptor too: without a host (the editor) that is 'BWer'.
void Execute_MergeLayersNode(CatalogueNode& node, bool)
{
    PsMergeLayers(&node);
}

void Execute_MergeVisibleNode(CatalogueNode& node, bool)
{
    PsMergeVisible(&node);
}

void Execute_MoveCrrLayerToIndexNode(CatalogueNode& node, bool)
{
    // With no value on the input the index falls back to 0. The declared range belongs to the
    // input, and the callback passes the number on without clamping it.
    PsMoveCurrentLayerToIndex(node.inputOr(ToIndex, std::int32_t(0)), &node);
}

void Execute_NewSmartObjectViaCopyNode(CatalogueNode& node, bool)
{
    // Needs no builder of its own, since the event is named by its string ID alone and takes no
    // inputs.
    PlayEventByStringID(kIdPlacedLayerMakeCopy, &node);
}

// Shared base of the nodes in this family. The caption serves as node caption and as help title,
// and the final false goes with callbacks that do not read the node's dialog value.
NodeDescription plainCommand(ExecuteCallback execute, const std::string& caption, const std::string& identifier,
                             const std::string& help)
{
    NodeDescription d = describeCommandNode(std::move(execute), caption, identifier, false);
    d.setHelp(caption, help);
    return d;
}

} // namespace

NodeDescription Instantiate_MergeLayersNode()
{
    return plainCommand(Execute_MergeLayersNode, "Merge Layers", "MergeLayers",
                        "Performs the <b>Layers > Merge Layers</b> command on the selected layers.");
}

NodeDescription Instantiate_MergeVisibleNode()
{
    return plainCommand(Execute_MergeVisibleNode, "Merge Visible", "MergeVisible",
                        "Performs the <b>Layers > Merge Visible</b> command.");
}

NodeDescription Instantiate_MoveLayerToIndexNode()
{
    // The base already carries callback and help; the one thing left to add is the input that the
    // callback reads.
    NodeDescription d = plainCommand(Execute_MoveCrrLayerToIndexNode, "Move Current Layer", "MoveCrrLayerToIndex",
                                     "Moves the current layer to the position specified by the given index in the "
                                     "Layers panel.");
    // The upper bound is the largest std::int32_t, the type the callback reads. The range admits
    // 0, although the tool tip counts normal layers from 1.
    d.addParameter(integerInput(ToIndex, "To Index:", "to_index")
                       .range(0, 2147483647)
                       .step(1)
                       .tooltip("Index to which to move the currently selected layer. Normal layer's index starts "
                                "from 1."));
    return d;
}

NodeDescription Instantiate_NewSmartObjectViaCopyNode()
{
    return plainCommand(Execute_NewSmartObjectViaCopyNode, "New Smart Object via Copy", "NewSmartObjectViaCopy",
                        "Performs the <b>Layer > Smart Objects > New Smart Object via Copy</b> command.");
}

} // namespace mergeMoveFamily
