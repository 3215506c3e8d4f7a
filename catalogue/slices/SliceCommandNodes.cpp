// The slice commands of the current document: each reads its inputs once,
// in order, and calls one slice builder, which plays the event and reports
// the outcome to the node.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "catalogue/commandkit/OptionPlays.h"
#include "catalogue/slices/SliceNodeTypes.h"
#include "photoshop/slices/SliceCommands.h"

inline namespace sliceCommandFamily {

// Declared ahead because the list below uses these functions before their definitions, which stand
// at the end after the callbacks they need. A new command needs a declaration here, an entry in
// the list and a definition.
NodeDescription Instantiate_NewLayerBasedSliceByIndexNode();
NodeDescription Instantiate_NewLayerBasedSliceByIDNode();
NodeDescription Instantiate_NewLayerBasedSliceByNameNode();
NodeDescription Instantiate_AddSliceNode();
NodeDescription Instantiate_SelectSliceNode();
NodeDescription Instantiate_SetCurrentSliceBoundsNode();
NodeDescription Instantiate_SetCurrentSliceInfoNode();
NodeDescription Instantiate_ChangeSliceOrderNode();
NodeDescription Instantiate_DivideSliceNode();
NodeDescription Instantiate_PromoteSliceNode();
NodeDescription Instantiate_AlignSlicesNode();
NodeDescription Instantiate_DistributeSlicesNode();
NodeDescription Instantiate_CombineSlicesNode();
NodeDescription Instantiate_DeleteSliceNode();
NodeDescription Instantiate_ClearSlicesNode();

// A describe function that is declared and defined but left out of this list still compiles, yet
// its node never reaches the caller.
std::vector<NodeDescription> sliceCommandNodeTypes()
{
    return {Instantiate_NewLayerBasedSliceByIndexNode(),
            Instantiate_NewLayerBasedSliceByIDNode(),
            Instantiate_NewLayerBasedSliceByNameNode(),
            Instantiate_AddSliceNode(),
            Instantiate_SelectSliceNode(),
            Instantiate_SetCurrentSliceBoundsNode(),
            Instantiate_SetCurrentSliceInfoNode(),
            Instantiate_ChangeSliceOrderNode(),
            Instantiate_DivideSliceNode(),
            Instantiate_PromoteSliceNode(),
            Instantiate_AlignSlicesNode(),
            Instantiate_DistributeSlicesNode(),
            Instantiate_CombineSlicesNode(),
            Instantiate_DeleteSliceNode(),
            Instantiate_ClearSlicesNode()};
}

namespace {

// Input indexes, 0 to 3. addRectangleInputs numbers its inputs by their place in its own table, so
// both orders must stay the same.
enum RectangleInput
{
    X,
    Y,
    W,
    H,
};

// The one input of the layer-based slices (the layer), of Change Slice Order
// (the change), of Align Slices and of Distribute Slices.
enum SingleInput
{
    // The four names share index 0, since each of these nodes has a single input; the extra names
    // only make the reads clearer.
    SliceLayer,
    OrderChange = SliceLayer,
    Alignment = SliceLayer,
    Distribution = SliceLayer,
};

constexpr std::int32_t kLargestInteger = std::numeric_limits<std::int32_t>::max();

// A side of a rectangle from an edge and a length: computed in 64 bits and
// held to the 32-bit range, so that linked values near the limits neither
// overflow nor wrap to the other side of the canvas.
std::int32_t farSide(std::int32_t edge, std::int32_t length)
{
    // Widened before the addition, as a 32-bit sum could overflow, which is undefined for signed
    // integers. For example, edge 2147483000 and length 1000 give 2147484000, which the clamp
    // below brings down to 2147483647.
    const std::int64_t side = static_cast<std::int64_t>(edge) + length;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(side, std::numeric_limits<std::int32_t>::min(), kLargestInteger));
}

// Holds four coordinates, not a position and a size. readRectangle fills it by position, so the
// order of the fields matters.
struct Rectangle
{
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};

// Turns position and size into edges: X 10, Y 20, W 300, H 200 become left 10, top 20, right 310,
// bottom 220. A length of 0 makes the two opposite edges equal. Edges are not reordered here, so a
// negative length gives a right or bottom smaller than left or top.
Rectangle readRectangle(CatalogueNode& node)
{
    // Kept in locals because x and y are used twice, as an edge and as the start of the far side;
    // both uses then rest on a single read.
    const std::int32_t x = node.inputOr(X, std::int32_t(0));
    const std::int32_t y = node.inputOr(Y, std::int32_t(0));
    const std::int32_t w = node.inputOr(W, std::int32_t(0));
    const std::int32_t h = node.inputOr(H, std::int32_t(0));
    return {x, y, farSide(x, w), farSide(y, h)};
}

void Execute_NewLayerBasedSliceByIndexNode(CatalogueNode& node, bool)
{
    // The fallback -1 is also the default of the input, where it stands for the current layer.
    PsMakeLayerBasedSlice(LayerTarget::byIndex(node.inputOr(SliceLayer, std::int32_t(-1))), &node);
}

void Execute_NewLayerBasedSliceByIDNode(CatalogueNode& node, bool)
{
    // Differs from the index version only in the LayerTarget factory. Both take a plain integer,
    // so mixing them up would compile and address another layer.
    PsMakeLayerBasedSlice(LayerTarget::byIdentifier(node.inputOr(SliceLayer, std::int32_t(-1))), &node);
}

void Execute_NewLayerBasedSliceByNameNode(CatalogueNode& node, bool)
{
    PsMakeLayerBasedSlice(LayerTarget::byName(node.inputOr(SliceLayer, std::string())), &node);
}

void Execute_AddSliceNode(CatalogueNode& node, bool)
{
    const Rectangle r = readRectangle(node);
    // PsMakeSlice takes top before left and bottom before right, unlike PsSetSliceBounds. The
    // example in readRectangle is passed as 20, 10, 220, 310. All four are integers, so the
    // compiler does not notice a swap.
    PsMakeSlice(r.top, r.left, r.bottom, r.right, &node);
}

void Execute_SetCurrentSliceBoundsNode(CatalogueNode& node, bool)
{
    const Rectangle r = readRectangle(node);
    // Here the order is left, top, right, bottom, the order of the Rectangle fields.
    PsSetSliceBounds(r.left, r.top, r.right, r.bottom, &node);
}

void Execute_ChangeSliceOrderNode(CatalogueNode& node, bool)
{
    // The number from the list goes on untranslated, so the order of the entries in
    // Instantiate_ChangeSliceOrderNode is tied to what PsMoveSlice expects.
    PsMoveSlice(node.inputOr(OrderChange, std::int32_t(0)), &node);
}

// Even a command without inputs needs a wrapper of this kind: the callback receives a node
// reference and a flag, while the builder is called with a node pointer alone.
void Execute_PromoteSliceNode(CatalogueNode& node, bool)
{
    PsPromoteSlice(&node);
}

void Execute_AlignSlicesNode(CatalogueNode& node, bool)
{
    // Passed on as it is, like the slice order. The Align and Distribute lists begin with
    // different entries, so a number of one list does not mean the same in the other.
    PsAlignSlices(node.inputOr(Alignment, std::int32_t(0)), &node);
}

void Execute_DistributeSlicesNode(CatalogueNode& node, bool)
{
    PsDistributeSlices(node.inputOr(Distribution, std::int32_t(0)), &node);
}

void Execute_CombineSlicesNode(CatalogueNode& node, bool)
{
    PsCombineSlices(&node);
}

void Execute_DeleteSliceNode(CatalogueNode& node, bool)
{
    PsDeleteSlice(&node);
}

void Execute_ClearSlicesNode(CatalogueNode& node, bool)
{
    PsDeleteAllSlices(&node);
}

// Uses one caption for both the node and its help title, so the two cannot drift apart. The dialog
// flag is off unless asked for; Divide Slice is the one command here that turns it on.
NodeDescription command(ExecuteCallback execute, const std::string& caption, const std::string& identifier,
                        const std::string& help, bool dialog = false)
{
    NodeDescription d = describeCommandNode(std::move(execute), caption, identifier, dialog);
    d.setHelp(caption, help);
    return d;
}

// The layer index and ID inputs: -1 is the current layer.
ParameterDeclaration layerNumberInput(const char* caption, const char* key, const char* tooltip)
{
    // The default, the low end of the range and the fallback in the two callbacks are all -1. They
    // belong together: a range starting at 0 would shut out the current layer. The range also
    // admits 0, which the index node needs for the background layer.
    return integerInput(SliceLayer, caption, key)
        .byDefault(-1)
        .range(-1, kLargestInteger)
        .step(1)
        .specialValueText("Current Layer")
        .tooltip(tooltip);
}

void addRectangleInputs(NodeDescription& d)
{
    // The place in this table becomes the input index, so X, Y, W and H must stand in the order of
    // RectangleInput. The second string of each pair is the input's key.
    const std::pair<const char*, const char*> sides[] = {{"X:", "x"}, {"Y:", "y"}, {"W:", "w"}, {"H:", "h"}};
    std::int32_t index = 0;
    for (const auto& [caption, key] : sides) {
        // With values inside this range a far side is at most 300000 + 300000 = 600000, so the
        // clamp in farSide matters only for values from outside it.
        d.addParameter(integerInput(index, caption, key).byDefault(0).range(0, 300000).step(1));
        ++index;
    }
}

} // namespace

NodeDescription Instantiate_NewLayerBasedSliceByIndexNode()
{
    NodeDescription d = command(
        Execute_NewLayerBasedSliceByIndexNode, "New Layer Based Slice By Index", "NewLayerBasedSliceByIndex",
        "Creates a new layer-based slice from the layer specified by <b>Layer Index</b>.");
    d.addParameter(layerNumberInput(
        "Layer Index:", "index",
        "Layer's index from which to create the slice. Normal layer's index starts from 1. If it is\n"
        "present, the background layer's index is 0. -1 corresponds to the currently selected layer's "
        "index."));
    return d;
}

NodeDescription Instantiate_NewLayerBasedSliceByIDNode()
{
    NodeDescription d =
        command(Execute_NewLayerBasedSliceByIDNode, "New Layer Based Slice By ID", "NewLayerBasedSliceByID",
                "Creates a new layer-based slice from the layer specified by <b>Layer ID</b>.");
    d.addParameter(layerNumberInput(
        "Layer ID:", "id",
        "Layer's ID from which to create the slice. -1 corresponds to the currently selected layer's ID."));
    return d;
}

NodeDescription Instantiate_NewLayerBasedSliceByNameNode()
{
    NodeDescription d = command(
        Execute_NewLayerBasedSliceByNameNode, "New Layer Based Slice By Name", "NewLayerBasedSliceByName",
        "Creates a new layer-based slice from the layer specified by <b>Layer Name</b>.");
    // Added at SliceLayer, the index its callback reads. Unlike the index and ID inputs, it
    // declares no special value for the current layer.
    d.addParameter(stringInput(SliceLayer, "Layer Name:", "name")
                       .tooltip("Layer's name from which to create the slice."));
    return d;
}

NodeDescription Instantiate_AddSliceNode()
{
    NodeDescription d = command(Execute_AddSliceNode, "Add Slice", "AddSlice",
                                "Creates a new slice.<br>Use <b>X</b>, <b>Y</b>, <b>W</b>, and <b>H</b> to "
                                "define the slice bounds.");
    addRectangleInputs(d);
    return d;
}

// Has no callback of its own: playOptionsWithoutDialog is built from the options type and the
// builder. addOptionInputsOf must name the same type, or the inputs shown would not be those that
// are read.
NodeDescription Instantiate_SelectSliceNode()
{
    NodeDescription d =
        command(playOptionsWithoutDialog<SelectSliceOptions, PsSelectSlice>, "Select Slice", "SelectSlice",
                "Selects the slice at the position specified by <b>X</b> and <b>Y</b>.<br>"
                "Enable <b>Add to selection</b> to keep the current slice selection.");
    addOptionInputsOf<SelectSliceOptions>(d);
    return d;
}

NodeDescription Instantiate_SetCurrentSliceBoundsNode()
{
    NodeDescription d =
        command(Execute_SetCurrentSliceBoundsNode, "Set Current Slice Bounds", "SetCurrentSliceBounds",
                "Changes the position and size of the current slice.<br>Use <b>X</b>, <b>Y</b>, "
                "<b>W</b>, and <b>H</b> to define the new bounds.");
    addRectangleInputs(d);
    return d;
}

NodeDescription Instantiate_SetCurrentSliceInfoNode()
{
    // The dialog flag is left at false, in keeping with playOptionsWithoutDialog; setting it to
    // true would also call for playOptions, as in Divide Slice.
    NodeDescription d = command(playOptionsWithoutDialog<SliceInfoOptions, PsSetSliceInfo>,
                                "Set Current Slice Info", "SetCurrentSliceInfo",
                                "Updates the information for the current slice.<br>Use the fields below to set "
                                "the name, URL, background, and other slice options.");
    addOptionInputsOf<SliceInfoOptions>(d);
    return d;
}

NodeDescription Instantiate_ChangeSliceOrderNode()
{
    NodeDescription d =
        command(Execute_ChangeSliceOrderNode, "Change Slice Order", "ChangeSliceOrder",
                "Changes the currently selected slice order.<br>Use <b>Change Type</b> to set "
                "the options.");
    // Moving an entry changes the number sent to PsMoveSlice for it, so a reordering here has to
    // be matched there.
    d.addParameter(listInput(OrderChange, "Change Type:", "type")
                       .options({"Bring to front", "Bring forward", "Send backward", "Send to back"}));
    return d;
}

NodeDescription Instantiate_DivideSliceNode()
{
    // playOptions and the closing true go together: this command can run with a dialog, so it uses
    // neither the variant without one nor the default flag.
    NodeDescription d = command(playOptions<DivideSliceOptions, PsDivideSlice>, "Divide Slice", "DivideSlice",
                                "Divides currently selected slice.<br>Use <b>Divide Horizontally</b>, "
                                "<b>Horizontal Count</b>, and <b>Horizontal Size</b> to set the options.",
                                true);
    addOptionInputsOf<DivideSliceOptions>(d);
    return d;
}

NodeDescription Instantiate_PromoteSliceNode()
{
    return command(Execute_PromoteSliceNode, "Promote Slice", "PromoteSlice",
                   "Converts the selected auto slice into a user slice.");
}

NodeDescription Instantiate_AlignSlicesNode()
{
    NodeDescription d = command(Execute_AlignSlicesNode, "Align Slices", "AlignSlices",
                                "Aligns currently selected slices.<br>Use <b>Align</b> to set the options.");
    // The separator at 3 parts the three choices across the width from the three across the
    // height. The entry order is tied to PsAlignSlices through the number passed on.
    d.addParameter(listInput(Alignment, "Align:", "align")
                       .options({"Left edges", "Horizontal centers", "Right edges", "Top edges",
                                 "Vertical centers", "Bottom edges"})
                       .separatorsAt({3}));
    return d;
}

NodeDescription Instantiate_DistributeSlicesNode()
{
    NodeDescription d = command(Execute_DistributeSlicesNode, "Distribute Slices", "DistributeSlices",
                                "Distributes currently selected slices.<br>Use <b>Distribute</b> to set the "
                                "options.");
    // The edges along the height come first here, the reverse of Align Slices, so the entries
    // cannot be shared between the two nodes. Their order is tied to PsDistributeSlices.
    d.addParameter(listInput(Distribution, "Distribute:", "distrib")
                       .options({"Top edges", "Vertical centers", "Bottom edges", "Left edges",
                                 "Horizontal centers", "Right edges", "Vertically", "Horizontally"})
                       .separatorsAt({3, 7}));
    return d;
}

NodeDescription Instantiate_CombineSlicesNode()
{
    return command(Execute_CombineSlicesNode, "Combine Slices", "CombineSlices",
                   "Combines the currently selected slices into a single slice.");
}

// Delete Slice works on the selection and Clear Slices on the whole document. Their callbacks have
// the same type, so only the name given here keeps the two apart.
NodeDescription Instantiate_DeleteSliceNode()
{
    return command(Execute_DeleteSliceNode, "Delete Slice", "DeleteSlice",
                   "Deletes the selected slice or slices.");
}

NodeDescription Instantiate_ClearSlicesNode()
{
    return command(Execute_ClearSlicesNode, "Clear Slices", "ClearSlices",
                   "Deletes all slices in the current document.");
}

} // namespace sliceCommandFamily
