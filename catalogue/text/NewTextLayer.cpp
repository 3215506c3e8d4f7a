// Layer > New > Text Layer: a command node that reads its fourteen inputs and
// the dialog value and calls the text layer builder, which reports the
// outcome to the node.
#include "catalogue/commandkit/OptionInputs.h"
#include "catalogue/commandkit/OptionPlays.h"
#include "catalogue/text/TextNodeTypes.h"
#include "photoshop/text/TextLayerBuilders.h"

inline namespace newTextLayerFamily {

NodeDescription Instantiate_CreateTextLayerNode();

std::vector<NodeDescription> newTextLayerNodeTypes()
{
    return {Instantiate_CreateTextLayerNode()};
}

namespace {
// Every input is an option of the new layer.
const OptionLayout kOptionInputs = {0};
} // namespace

NodeDescription Instantiate_CreateTextLayerNode()
{
    NodeDescription d =
        describeCommandNode(playLaidDialogOptions<NewTextLayerOptions, kOptionInputs, PsMakeTextLayer>,
                            "New Text Layer", "NewTextLayer", true);
    addOptionInputs(d, NewTextLayerOptions::table(), kOptionInputs);
    d.setHelp("New Text Layer", "Creates a new text layer using the <b>Type</b> tool.<br>Use <b>Text</b>, "
                                "<b>Size</b>, and <b>Color</b> to set the options.");
    return d;
}

} // namespace newTextLayerFamily
