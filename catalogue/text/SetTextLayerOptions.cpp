// Set Text Layer Options By ID: a command node that changes the ticked parts
// of one text layer's geometry (click point, box size, inset, columns and
// rows with their gutters) in the document's pixels, through the options
// setter, which keeps what is not ticked and reports the outcome.
#include "catalogue/commandkit/OptionPlays.h"
#include "catalogue/text/TextInputs.h"
#include "catalogue/text/TextNodeTypes.h"
#include "photoshop/text/TextBoxBuilders.h"

inline namespace setTextLayerOptionsFamily {

namespace {
enum Input
{
    Layer,
    FirstOption,
};

// The nine values after the layer, each with its check box; an unticked
// input is not read: its value stays the start value.
const OptionLayout kOptionInputs = {FirstOption, {}, Unticked::KeepsValue};

} // namespace

NodeDescription Instantiate_SetTextLayerOptionsByIDNode()
{
    NodeDescription d =
        describeCommandNode(playLayerIdentifierOptions<TextBoxOptions, kOptionInputs, PsSetTextLayerOptions>,
                            "Set Text Layer Options By ID", "SetTextLayerOptionsByID", false);
    d.addParameter(textSetterTargetInput(Target::LayerById, Layer, "options"));
    addOptionInputs(d, TextBoxOptions::table(), kOptionInputs);
    d.setHelp("Set Text Layer Options By ID", "Sets text layer general options for the text layer specified by "
                                              "<b>Layer ID</b>.<br>Use <b>X</b>, <b>Y</b>, and <b>Width</b> to "
                                              "set the options.");
    return d;
}

std::vector<NodeDescription> setTextLayerOptionsNodeTypes()
{
    return {Instantiate_SetTextLayerOptionsByIDNode()};
}

} // namespace setTextLayerOptionsFamily
