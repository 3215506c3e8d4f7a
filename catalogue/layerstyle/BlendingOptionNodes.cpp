// The advanced blending options of one layer: Set and Get Advanced Blending
// Options (knockout and the group and mask options), Set and Get Layer Blend
// Channels, and Set Layer Blend If Options; each By Index, By ID and By Name.
// The getters read the layer the node addresses; a layer that cannot be
// read, or an option it does not hold, is refused to the reader.
#include <limits>

#include "catalogue/commandkit/OptionInputs.h"
#include "catalogue/layerstyle/LayerStyleInputs.h"
#include "catalogue/layerstyle/LayerStyleNodeTypes.h"
#include "photoshop/layerstyle/BlendingOptions.h"

inline namespace blendingOptionFamily {

namespace {

constexpr std::int32_t kLayer = 0;

// The setters' options follow their target, each with its check box, but Set
// Layer Blend If Options' channel, which has none and comes before its levels.
// Set Advanced Blending Options reads every option, ticked or not; the others
// only the ticked ones.
const OptionLayout kEveryOptionInput = {kLayer + 1, {}, Unticked::ReadUnset};
const OptionLayout kTickedOptionInputs = {kLayer + 1, {}, Unticked::KeepsValue};
const OptionLayout kBlendIfChannelInput = {kLayer + 1, {BlendIfOptions::Channel}};
const OptionLayout kBlendIfLevelInputs = {
    kLayer + 2, // after the channel
    {BlendIfOptions::ThisBlackMin, BlendIfOptions::ThisBlackMax, BlendIfOptions::ThisWhiteMin,
     BlendIfOptions::ThisWhiteMax, BlendIfOptions::UnderlyingBlackMin, BlendIfOptions::UnderlyingBlackMax,
     BlendIfOptions::UnderlyingWhiteMin, BlendIfOptions::UnderlyingWhiteMax},
    Unticked::KeepsValue};

std::string help(const char* before, Target target, const char* after = ".")
{
    return std::string(before) + "<b>" + targetInputName(target) + "</b>" + after;
}

// The Set Advanced Blending Options target: the layer sets' numbers with
// keys and tool tips of its own.
ParameterDeclaration blendingTargetInput(Target target)
{
    if (target == Target::LayerByName)
        return stringInput(kLayer, "Layer Name:", "layer_name").tooltip("Layer's Name which Blending Options to set.");
    const bool byIndex = target == Target::LayerByIndex;
    return integerInput(kLayer, byIndex ? "Layer Index:" : "Layer ID:", byIndex ? "layer_index" : "layer_id")
        .byDefault(-1)
        .range(-1, std::numeric_limits<std::int32_t>::max())
        .specialValueText("Current Layer")
        .tooltip(byIndex ? "Layer's index which Blending Options to set.\nNormal layer's index starts from 1.\nIf it "
                           "is present, the background layer's index is 0.\n-1 corresponds to the currently selected "
                           "layer's index."
                         : "Layer's ID which Blending Options to set.\n-1 corresponds to the currently selected "
                           "layer's ID.");
}

// Every option is read, ticked or not, in both programs; the ticked ones are
// sent.
void Execute_SetAdvancedBlendingOptions(CatalogueNode& node, Target target)
{
    AdvancedBlendingOptions options;
    options.target = readTarget(node, target, kLayer);
    readOptionInputs(node, options, kEveryOptionInput);
    PsSetAdvancedBlendingOptions(node.dialogValue() != 0, options, &node);
}

NodeDescription describeSetBlending(const TargetForm& form)
{
    const Target target = form.target;
    NodeDescription d = describeCommandNode(
        [target](CatalogueNode& node, bool) { Execute_SetAdvancedBlendingOptions(node, target); }, form.caption,
        form.identifier, true);
    d.addParameter(blendingTargetInput(target));
    addOptionInputs(d, AdvancedBlendingOptions::table(), kEveryOptionInput);
    d.setHelp(form.caption, help("Sets the <b>Advanced Blending Options</b> for the layer specified by ", target));
    return d;
}

NodeDescription describeGetBlending(const TargetForm& form)
{
    const Target target = form.target;
    NodeDescription d = describeQueryNode(form.caption, form.identifier);
    // The index form's tool tip has two blanks before "to get".
    d.addParameter(targetInputToGet(target, kLayer,
                                    target == Target::LayerByIndex ? "Advanced Blending options "
                                                                   : "Advanced Blending options"));
    // Each pull reads the layer's options again; kErrBWer when the layer
    // lacks the one pulled.
    addOptionOutputs<AdvancedBlendingOptions>(
        d, [target](CatalogueNode& node, int field, AdvancedBlendingOptions& options) {
            options.target = readTarget(node, target, kLayer);
            if (OSErr e = PsGetAdvancedBlendingOptions(options))
                return e;
            return options.isSet(field) ? noErr : kErrBWer;
        });
    d.setHelp(form.caption, help("Returns the <b>Advanced Blending Options</b> for the layer specified by ", target));
    return d;
}

NodeDescription describeSetChannels(const TargetForm& form)
{
    const Target target = form.target;
    NodeDescription d = describeCommandNode(
        [target](CatalogueNode& node, bool) {
            // Only the ticked channels are read, in both programs.
            BlendChannelsOptions options;
            options.target = readTarget(node, target, kLayer);
            readOptionInputs(node, options, kTickedOptionInputs);
            PsSetLayerBlendChannels(options, &node);
        },
        form.caption, form.identifier, false);
    d.addParameter(targetInputToSet(target, kLayer, "channels blend options"));
    addOptionInputs(d, BlendChannelsOptions::table(), kTickedOptionInputs);
    d.setHelp(form.caption, help("Sets the <b>Channels</b> settings of the <b>Advanced Blending</b> section for the "
                                 "layer specified by ",
                                 target));
    return d;
}

NodeDescription describeGetChannels(const TargetForm& form)
{
    const Target target = form.target;
    NodeDescription d = describeQueryNode(form.caption, form.identifier);
    d.addParameter(targetInputToGet(target, kLayer, "channels blend options"));
    addOptionOutputs<BlendChannelsOptions>(d, [target](CatalogueNode& node, int, BlendChannelsOptions& options) {
        options.target = readTarget(node, target, kLayer);
        return PsGetLayerBlendChannels(options);
    });
    d.setHelp(form.caption, help("Returns the <b>Channels</b> settings of the <b>Advanced Blending</b> section for "
                                 "the layer specified by ",
                                 target));
    return d;
}

NodeDescription describeSetBlendIf(const TargetForm& form)
{
    const Target target = form.target;
    NodeDescription d = describeCommandNode(
        [target](CatalogueNode& node, bool) {
            // The channel is always read; a level only while it is ticked,
            // in both programs.
            BlendIfOptions options;
            options.target = readTarget(node, target, kLayer);
            readOptionInputs(node, options, kBlendIfChannelInput);
            readOptionInputs(node, options, kBlendIfLevelInputs);
            PsSetLayerBlendIfOptions(node.dialogValue() != 0, options, &node);
        },
        form.caption, form.identifier, false);
    d.addParameter(targetInputToSet(target, kLayer, "channels blend options"));
    addOptionInputs(d, BlendIfOptions::table(), kBlendIfChannelInput);
    addOptionInputs(d, BlendIfOptions::table(), kBlendIfLevelInputs);
    d.setHelp(form.caption, help("Sets the <b>Blend If</b> options for the layer specified by ", target));
    return d;
}

} // namespace

std::vector<NodeDescription> blendingOptionNodeTypes()
{
    std::vector<NodeDescription> all;
    const struct
    {
        const char* stem;
        const char* caption;
        NodeDescription (*describe)(const TargetForm&);
    } families[] = {
        {"SetAdvancedBlendingOptions", "Set Advanced Blending Options", describeSetBlending},
        {"GetAdvancedBlendingOptions", "Get Advanced Blending Options", describeGetBlending},
        {"SetLayerBlendChannels", "Set Layer Blend Channels", describeSetChannels},
        {"GetLayerBlendChannels", "Get Layer Blend Channels", describeGetChannels},
        {"SetLayerBlendIfOptions", "Set Layer Blend If Options", describeSetBlendIf},
    };
    for (const auto& family : families)
        for (NodeDescription& d : describeTargetForms(family.stem, family.caption, kLayerTargets, family.describe))
            all.push_back(std::move(d));
    return all;
}

} // namespace blendingOptionFamily
