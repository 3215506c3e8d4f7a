// Get Artboard Options (By Index, By ID, By Name), the getters of an
// artboard's rectangle, background type and custom colour, and Set Current
// Artboard Options, the command that changes the ticked ones of them on the
// current artboard.
#include "base/catalogue/NodeRows.h"
#include "catalogue/commandkit/OptionInputs.h"
#include "catalogue/commandkit/OptionPlays.h"
#include "catalogue/commandkit/Targets.h"
#include "catalogue/layers/LayersNodeTypes.h"
#include "photoshop/layers/Artboards.h"

inline namespace artboardOptionsFamily {

std::vector<NodeDescription> describeArtboardGetterForms();
NodeDescription Instantiate_SetCurrentArtboardOptionsNode();

std::vector<NodeDescription> artboardOptionsNodeTypes()
{
    std::vector<NodeDescription> all = describeArtboardGetterForms();
    all.push_back(Instantiate_SetCurrentArtboardOptionsNode());
    return all;
}

namespace {

// The getter's one input: the artboard the getter reads.
enum ArtboardGetterInput
{
    ArtboardLayer,
};

// Every option with its check box.
const OptionLayout kOptionInputs = {0, {}, Unticked::KeepsValue};

const char* getterTooltip(Target target)
{
    switch (target) {
    case Target::LayerByIndex:
        return "Artboard's layer index which options to return. Normal layer's index starts from 1. If it is "
               "present, the background layer's index is 0. -1 corresponds to the currently selected layer's index.";
    case Target::LayerById:
        return "Artboard's layer ID which options to return. -1 corresponds to the currently selected layer's ID.";
    default:
        return "Artboard's layer Name which options to return.";
    }
}

} // namespace

std::vector<NodeDescription> describeArtboardGetterForms()
{
    return describeTargetForms(
        "GetArtboardOptions", "Get Artboard Options", kLayerTargets, [](const TargetForm& form) {
            const Target target = form.target;
            NodeDescription d = describeQueryNode(form.caption, form.identifier);
            ParameterDeclaration input = targetInput(target, ArtboardLayer, "");
            input.tooltip = getterTooltip(target);
            d.addParameter(input);
            // Every pull reads all the options again and gives its own field.
            addOptionOutputs<ArtboardOptions>(
                d, [target](CatalogueNode& node, int, ArtboardOptions& options) {
                    return PsGetArtboardOptions(readTarget(node, target, ArtboardLayer), options);
                });
            d.setHelp(form.caption, "Returns the artboard settings for the artboard specified by <b>" +
                                        targetInputName(target) + "</b>.");
            return d;
        });
}

// Only the ticked options are read and sent, an unticked one not even when
// its input is linked; with none ticked the builder plays nothing and fails
// with 'Parm'.
NodeDescription Instantiate_SetCurrentArtboardOptionsNode()
{
    NodeDescription d =
        describeCommandNode(playLaidOptions<ArtboardOptions, kOptionInputs, PsEditArtboard>,
                            "Set Current Artboard Options", "SetCurrentArtboardOptions", false);
    addOptionInputs(d, ArtboardOptions::table(), kOptionInputs);
    d.setHelp("Set Current Artboard Options", "Updates the settings of the current <b>Artboard</b>.<br>Use <b>X</b>, "
                                              "<b>Y</b>, and <b>Width</b> to set the options.");
    return d;
}

NodeDescription Instantiate_GetArtboardOptionsByIndexNode() { return takeDescribed(describeArtboardGetterForms(), "GetArtboardOptionsByIndex"); }
NodeDescription Instantiate_GetArtboardOptionsByIDNode() { return takeDescribed(describeArtboardGetterForms(), "GetArtboardOptionsByID"); }
NodeDescription Instantiate_GetArtboardOptionsByNameNode() { return takeDescribed(describeArtboardGetterForms(), "GetArtboardOptionsByName"); }

} // namespace artboardOptionsFamily
