// The advanced blending options of one layer: Set and Get Advanced Blending
// Options (knockout and the group and mask options), Set and Get Layer Blend
// Channels, and Set Layer Blend If Options; each By Index, By ID and By Name.
// The getters read the layer the node addresses; a layer that cannot be
// read, or an option it does not hold, is refused to the reader.
#include <limits>

#include "catalogue/commandkit/QueriedOutputs.h"
#include "catalogue/layerstyle/LayerStyleInputs.h"
#include "catalogue/layerstyle/LayerStyleNodeTypes.h"
#include "photoshop/layerstyle/BlendingOptions.h"

inline namespace blendingOptionFamily {

namespace {

constexpr std::int32_t kLayer = 0;
constexpr int kBlendingOptionCount = 6;

struct Option
{
    const char* caption;
    const char* key;
    const char* outputCaption;
    bool byDefault;
};

// Knockout first, then the five switches.
const Option kBlendingOptions[kBlendingOptionCount] = {
    {"Knockout:", "knockout", "Knockout", false},
    {"Blend Interior Effects as Group:", "blend_int", "Blend Interior Effects as Group", false},
    {"Blend Clipped Layers as Group:", "blend_clip", "Blend Clipped Layers as Group", true},
    {"Transparency Shapes Layer:", "transp_shapes", "Transparency Shapes Layer", true},
    {"Layer Mask Hides Effects:", "layer_mask", "Layer Mask Hides Effects", false},
    {"Vector Mask Hides Effects:", "vector_mask", "Vector Mask Hides Effects", false},
};

const char* const kChannelCaptions[kBlendChannelCount] = {"Red",   "Green", "Blue",      "Cyan", "Magenta",
                                                           "Yellow", "Black", "Lightness", "A",    "B"};
const char* const kChannelKeys[kBlendChannelCount] = {"red",    "green", "blue",      "cyan", "magenta",
                                                       "yellow", "black", "lightness", "a",    "b"};

struct BlendIfValue
{
    const char* caption;
    const char* key;
    std::int32_t byDefault;
};
const BlendIfValue kBlendIfValues[8] = {
    {"This Layer Black (Min):", "src_layer_bl_min", 0},         {"This Layer Black (Max):", "src_layer_bl_max", 0},
    {"This Layer White (Min):", "src_layer_wh_min", 255},       {"This Layer White (Max):", "src_layer_wh_max", 255},
    {"Underlying Layer Black (Min):", "dst_layer_bl_min", 0},   {"Underlying Layer Black (Max):", "dst_layer_bl_max", 0},
    {"Underlying Layer White (Min):", "dst_layer_wh_min", 255}, {"Underlying Layer White (Max):", "dst_layer_wh_max", 255},
};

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

void Execute_SetAdvancedBlendingOptions(CatalogueNode& node, Target target)
{
    AdvancedBlendingOptions options;
    options.target = readTarget(node, target, kLayer);
    options.knockout = node.inputOr(1, std::int32_t(0));
    bool* values[] = {&options.blendInterior, &options.blendClipped, &options.transparencyShapes,
                      &options.layerMaskHidesEffects, &options.vectorMaskHidesEffects};
    for (int i = 0; i < 5; ++i)
        *values[i] = node.inputOr(i + 2, kBlendingOptions[i + 1].byDefault);
    for (int i = 0; i < kBlendingOptionCount; ++i)
        options.present[i] = node.isInputChecked(i + 1);
    PsSetAdvancedBlendingOptions(node.dialogValue() != 0, options, &node);
}

NodeDescription describeSetBlending(const TargetForm& form)
{
    const Target target = form.target;
    NodeDescription d = describeCommandNode(
        [target](CatalogueNode& node, bool) { Execute_SetAdvancedBlendingOptions(node, target); }, form.caption,
        form.identifier, true);
    d.addParameter(blendingTargetInput(target));
    d.addParameter(listInput(1, kBlendingOptions[0].caption, kBlendingOptions[0].key)
                       .options({"None", "Shallow", "Deep"})
                       .checkable());
    for (int i = 1; i < kBlendingOptionCount; ++i)
        d.addParameter(booleanInput(i + 1, kBlendingOptions[i].caption, kBlendingOptions[i].key)
                           .byDefault(kBlendingOptions[i].byDefault)
                           .checkable());
    d.setHelp(form.caption, help("Sets the <b>Advanced Blending Options</b> for the layer specified by ", target));
    return d;
}

// One port of the getter: the option read; kErrBWer when the layer lacks it.
OSErr readBlendingOption(const LayerTarget& target, int port, NodeValue& value)
{
    AdvancedBlendingOptions options;
    options.target = target;
    if (OSErr e = PsGetAdvancedBlendingOptions(options))
        return e;
    if (!options.present[port])
        return kErrBWer;
    const bool values[] = {options.blendInterior, options.blendClipped, options.transparencyShapes,
                           options.layerMaskHidesEffects, options.vectorMaskHidesEffects};
    value = port == 0 ? NodeValue(options.knockout) : NodeValue(values[port - 1]);
    return noErr;
}

NodeDescription describeGetBlending(const TargetForm& form)
{
    const Target target = form.target;
    NodeDescription d = describeQueryNode(form.caption, form.identifier);
    // The index form's tool tip has two blanks before "to get".
    d.addParameter(targetInputToGet(target, kLayer,
                                    target == Target::LayerByIndex ? "Advanced Blending options "
                                                                   : "Advanced Blending options"));
    std::vector<OutputDeclaration> outputs = {
        {NeutralValueType::Integer, kBlendingOptions[0].key, kBlendingOptions[0].outputCaption}};
    for (int i = 1; i < kBlendingOptionCount; ++i)
        outputs.push_back({NeutralValueType::Boolean, kBlendingOptions[i].key, kBlendingOptions[i].outputCaption});
    addQueriedOutputs(d, outputs, [target](CatalogueNode& node, int port, NodeValue& value) {
        return readBlendingOption(readTarget(node, target, kLayer), port, value);
    });
    d.setHelp(form.caption, help("Returns the <b>Advanced Blending Options</b> for the layer specified by ", target));
    return d;
}

NodeDescription describeSetChannels(const TargetForm& form)
{
    const Target target = form.target;
    NodeDescription d = describeCommandNode(
        [target](CatalogueNode& node, bool) {
            BlendChannelsOptions options;
            options.target = readTarget(node, target, kLayer);
            for (int c = 0; c < kBlendChannelCount; ++c) {
                options.present[c] = node.isInputChecked(c + 1);
                if (options.present[c])
                    options.channels[c] = node.inputOr(c + 1, true);
            }
            PsSetLayerBlendChannels(options, &node);
        },
        form.caption, form.identifier, false);
    d.addParameter(targetInputToSet(target, kLayer, "channels blend options"));
    for (int c = 0; c < kBlendChannelCount; ++c)
        d.addParameter(booleanInput(c + 1, kChannelCaptions[c], kChannelKeys[c]).byDefault(true).checkable());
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
    std::vector<OutputDeclaration> outputs;
    for (int c = 0; c < kBlendChannelCount; ++c)
        outputs.push_back({NeutralValueType::Boolean, kChannelKeys[c], kChannelCaptions[c]});
    addQueriedOutputs(d, outputs, [target](CatalogueNode& node, int port, NodeValue& value) {
        BlendChannelsOptions options;
        options.target = readTarget(node, target, kLayer);
        const OSErr result = PsGetLayerBlendChannels(options);
        value = options.channels[port];
        return result;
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
            BlendIfOptions options;
            options.target = readTarget(node, target, kLayer);
            options.channel = node.inputOr(1, std::int32_t(0));
            for (int i = 0; i < 8; ++i) {
                options.present[i] = node.isInputChecked(i + 2);
                if (options.present[i])
                    options.values[i] = node.inputOr(i + 2, kBlendIfValues[i].byDefault);
            }
            PsSetLayerBlendIfOptions(node.dialogValue() != 0, options, &node);
        },
        form.caption, form.identifier, false);
    d.addParameter(targetInputToSet(target, kLayer, "channels blend options"));
    d.addParameter(listInput(1, "Blend If:", "blend_if")
                       .options({"Gray", "Red", "Green", "Blue", "Cyan", "Magenta", "Yellow", "Black", "Lightness",
                                 "a", "b"}));
    for (int i = 0; i < 8; ++i)
        d.addParameter(integerInput(i + 2, kBlendIfValues[i].caption, kBlendIfValues[i].key)
                           .byDefault(kBlendIfValues[i].byDefault)
                           .range(0, 255)
                           .checkable());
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
