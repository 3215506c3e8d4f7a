// Layer > Align and Layer > Arrange on the selected layers, and Image >
// Canvas Size (its inputs the builder's table,
// photoshop/documents/DocumentBuilders.h): command nodes that read their
// options and call one builder, which reports the outcome to the node.
#include <string>

#include "catalogue/commandkit/OptionPlays.h"
#include "catalogue/layerdocument/LayerDocumentNodeTypes.h"
#include "photoshop/core/LayerArrangement.h"
#include "photoshop/documents/DocumentBuilders.h"

// Describes three command nodes in two styles. Align and Arrange each have a handwritten callback
// that reads one list choice and passes the number straight to its builder. Canvas Size has no
// callback of its own: a template instance reads the fields of an options struct and calls the
// builder, and the same struct supplies the node's inputs. The list function returns the
// descriptions in a fixed order and keeps nothing itself.
inline namespace alignArrangeCanvasSizeFamily {

// Declared ahead because the list function below calls them before they are defined. The
// definitions must stay outside the unnamed namespace, or they would be different functions from
// these.
NodeDescription Instantiate_AlignLayersNode();
NodeDescription Instantiate_ArrangeLayersNode();
NodeDescription Instantiate_CanvasSizeNode();

std::vector<NodeDescription> alignArrangeCanvasSizeNodeTypes()
{
    return {Instantiate_AlignLayersNode(), Instantiate_ArrangeLayersNode(), Instantiate_CanvasSizeNode()};
}

namespace {
// Align and Arrange are both 0 without clashing, since each enum numbers the inputs of a different
// node.
enum AlignInput
{
    Align,
};
enum ArrangeInput
{
    Arrange,
};
void Execute_AlignSelectedLayersNode(CatalogueNode& node, bool)
{
    // The number is not checked or translated here, so its meaning rests on the order of the
    // captions declared for the list.
    PsAlignSelectedLayers(node.inputOr(Align, std::int32_t(0)), &node);
}

void Execute_ArrangeSelectedLayersNode(CatalogueNode& node, bool)
{
    PsArrangeSelectedLayers(node.inputOr(Arrange, std::int32_t(0)), &node);
}

} // namespace

NodeDescription Instantiate_AlignLayersNode()
{
    NodeDescription d = describeCommandNode(Execute_AlignSelectedLayersNode, "Align Selected Layers",
                                            "AlignSelectedLayers", false);
    // Captions carry no values of their own, so reordering them changes which command a saved
    // choice stands for. The separator at 3 follows the first three captions, parting the vertical
    // alignments from the horizontal ones.
    d.addParameter(listInput(Align, "Align:", "align")
                       .tooltip("Align positions")
                       .options({"Top Edges", "Vertical Centers", "Bottom Edges", "Left Edges",
                                 "Horizontal Centers", "Right Edges"})
                       .separatorsAt({3}));
    d.setHelp("Align Selected Layers",
              "Performs one of the <b>Layer > Align</b> commands.<br>Use <b>Align</b> "
              "to choose which command to execute.");
    return d;
}

NodeDescription Instantiate_ArrangeLayersNode()
{
    NodeDescription d = describeCommandNode(Execute_ArrangeSelectedLayersNode, "Arrange Selected Layers",
                                            "ArrangeSelectedLayers", false);
    d.addParameter(
        listInput(Arrange, "Arrange:", "arrange")
            .options({"Bring to Front", "Bring Forward", "Send Backward", "Send to Back", "Reverse"}));
    d.setHelp("Arrange Selected Layers", "Performs one of the <b>Layer > Arrange</b> commands.<br>Use "
                                         "<b>Arrange</b> to choose which command to execute.");
    return d;
}

NodeDescription Instantiate_CanvasSizeNode()
{
    // The options type and the builder are template arguments, so this instance fits the plain
    // callback slot that the handwritten functions fill elsewhere.
    NodeDescription d = describeCommandNode(playOptions<ResizeCanvasOptions, PsResizeCanvas>, "Canvas Size",
                                            "CanvasSize", true);
    // Must name the same options type as the callback above; otherwise the declared inputs and the
    // values read would no longer correspond.
    addOptionInputsOf<ResizeCanvasOptions>(d);
    d.setHelp("Canvas Size", "Performs the <b>Canvas Size</b> command.<br>Use <b>Width</b>, <b>Height</b>, "
                             "and <b>Relative</b> to set the options.");
    return d;
}

} // namespace alignArrangeCanvasSizeFamily
