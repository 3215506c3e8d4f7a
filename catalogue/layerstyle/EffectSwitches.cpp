// One effect of one layer: Set Layer Effect Enabled shows or hides a copy of
// it, Get Layer Effect Enabled and Present read its 'enab' and "present"
// switches, and Get Layer Effects Count counts its copies; each By Index, By
// ID and By Name.
#include <limits>

#include "catalogue/commandkit/QueriedOutputs.h"
#include "catalogue/core/NodeRows.h"
#include "catalogue/layerstyle/LayerStyleInputs.h"
#include "catalogue/layerstyle/LayerStyleNodeTypes.h"
#include "photoshop/core/DescriptorKey.h"
#include "photoshop/core/SuiteAccess.h"
#include "photoshop/layerstyle/LayerEffects.h"
#include "platform/photoshop/DescriptorCodes.h"

inline namespace effectSwitchFamily {

namespace {

// These values are the numbers under which the inputs are declared and later read, so a describe
// function and its callback must name the same one. A node declares only those it needs: Enable
// belongs to the setter alone, and the count declares neither EffectIndex nor Enable.
enum Input
{
    Layer,
    Effect,
    EffectIndex,
    Enable,
};

// Goes into the target input's tool tip for all four kinds of node, the count and the presence
// test included.
const char kTargetWords[] = "effect enabled status";

// The callbacks read the choice as an integer and pass it on as the effect number, so the order of
// layerEffectNames decides which effect is meant: "Stroke", the second item, is 1. The callbacks
// fall back to 0, "Bevel & Emboss".
ParameterDeclaration effectInput()
{
    return listInput(Effect, "Effect:", "effect").options(layerEffectNames());
}

// Counts from 1, unlike the effect number. The default of 1 is repeated as the fallback wherever
// EffectIndex is read, so the two must change together.
ParameterDeclaration effectIndexInput()
{
    return integerInput(EffectIndex, "Effect Index:", "effect_index")
        .byDefault(1)
        .range(1, std::numeric_limits<std::int32_t>::max())
        .tooltip("Index of effect to toggle. Only relevant for effects for which it is possible\nto add multiple "
                 "copies. Index starts from 1.");
}

// The copy's Boolean under key: false when the layer answered without that
// copy (no effects, not that effect, not that copy) or the copy lacks the
// key, each a success; a layer that does not answer, or a read that fails,
// fails.
OSErr readSwitch(CatalogueNode& node, Target target, DescriptorKey key, bool& value)
{
    Auto_PIActionDescriptor copy(false);
    bool found = false;
    if (OSErr e = PsFindLayerEffectCopy(readTarget(node, target, Layer), node.inputOr(Effect, std::int32_t(0)),
                                        node.inputOr(EffectIndex, std::int32_t(1)), copy, found))
        return e;
    // Has to come before the key is looked for, because copy holds no effect to ask when found is
    // false.
    if (!found) {
        value = false;
        return noErr;
    }
    // The key is resolved only once a copy is found, so a key that cannot be resolved is an error
    // only for an effect the layer has.
    DescriptorKeyID id = 0;
    if (OSErr e = key.resolve(id))
        return e;
    bool has = false;
    // A HasKey call that returns an error is treated like an absent key, giving false and noErr.
    // The order of the two tests matters, since has means something only after the call succeeded.
    if (GetActionDescriptorSuite()->HasKey(copy.get(), id, &has) != noErr || !has) {
        value = false;
        return noErr;
    }
    return copy.getBoolean(id, value);
}

// Puts the target input's caption in bold between two pieces of text, so one sentence serves every
// target form. The caller supplies the space before it and the punctuation after it. Starting from
// a std::string makes the following + join text, which two plain char pointers could not do.
std::string helpBody(const char* before, Target target, const char* after)
{
    return std::string(before) + "<b>" + targetInputName(target) + "</b>" + after;
}

NodeDescription describeSet(const TargetForm& form)
{
    // The callback runs after this function has returned, so it captures its own copy of the
    // target and not the form reference.
    const Target target = form.target;
    NodeDescription d = describeCommandNode(
        [target](CatalogueNode& node, bool) {
            // With Effect 1, Effect Index 2 and Enable false, this hides the layer's second
            // Stroke. An input without a value falls back to effect 0, copy 1 and enabled.
            PsSetLayerEffectEnabled(readTarget(node, target, Layer), node.inputOr(Effect, std::int32_t(0)),
                                    node.inputOr(EffectIndex, std::int32_t(1)), node.inputOr(Enable, true), &node);
        },
        form.caption, form.identifier, false);
    d.addParameter(targetInputToSet(target, Layer, kTargetWords));
    d.addParameter(effectInput());
    d.addParameter(effectIndexInput());
    d.addParameter(booleanInput(Enable, "Enable:", "enable").byDefault(true));
    d.setHelp(form.caption,
              helpBody("Enables or disables an individual layer effect on the layer specified by ", target,
                       ".<br>Use <b>Effect</b>, <b>Effect Index</b>, and <b>Enable</b> to set the options."));
    return d;
}

// Shared by the Enabled and Present getters, which differ only in the key they read, the output
// and the help text. Both therefore treat a missing effect in the same way, through readSwitch.
NodeDescription describeSwitchGetter(const TargetForm& form, DescriptorKey key, const char* outputKey,
                                     const char* outputCaption, const std::string& help)
{
    const Target target = form.target;
    NodeDescription d = describeQueryNode(form.caption, form.identifier);
    d.addParameter(targetInput(target, Layer, kTargetWords));
    d.addParameter(effectInput());
    d.addParameter(effectIndexInput());
    // The output's declared type and the typedQuery type go together: Boolean with bool here,
    // Integer with std::int32_t in describeCount.
    addQueriedOutput(d, {NeutralValueType::Boolean, outputKey, outputCaption},
                     typedQuery<bool>([target, key](CatalogueNode& node, bool& value) {
                         return readSwitch(node, target, key, value);
                     }));
    d.setHelp(form.caption, help);
    return d;
}

// A false from this node can mean a hidden effect or one the layer does not have. The Present
// getter is the one to ask when that difference matters.
NodeDescription describeEnabled(const TargetForm& form)
{
    return describeSwitchGetter(
        form, kKeyEnabled, "enabled", "Enabled",
        helpBody("Returns whether the specified layer effect is enabled on the layer specified by ", form.target,
                 ".<br>Use <b>Effect</b> and <b>Effect Index</b> to choose which effect to query."));
}

// The answer is the copy's own "present" switch and not merely whether a copy was found, so a copy
// without that key also gives false.
NodeDescription describePresent(const TargetForm& form)
{
    return describeSwitchGetter(
        form, kIdPresent, "present", "Present",
        helpBody("Returns whether the effect of the specified type and <b>Effect Index</b> exists in the layer "
                 "specified by ",
                 form.target, "."));
}

NodeDescription describeCount(const TargetForm& form)
{
    const Target target = form.target;
    NodeDescription d = describeQueryNode(form.caption, form.identifier);
    d.addParameter(targetInput(target, Layer, kTargetWords));
    d.addParameter(effectInput());
    addQueriedOutput(d, {NeutralValueType::Integer, "count", "Count"},
                     typedQuery<std::int32_t>([target](CatalogueNode& node, std::int32_t& value) {
                         std::uint32_t count = 0;
                         // The count arrives unsigned and is converted for the Integer output.
                         // value is written even when the call fails, so the returned result
                         // decides whether it counts.
                         const OSErr result = PsGetLayerEffectCount(readTarget(node, target, Layer),
                                                                    node.inputOr(Effect, std::int32_t(0)), count);
                         value = static_cast<std::int32_t>(count);
                         return result;
                     }));
    d.setHelp(form.caption,
              helpBody("Returns the number of effects of the specified type on the layer specified by ", target,
                       ".<br>Use <b>Effect</b> to choose the effect type."));
    return d;
}

} // namespace

std::vector<NodeDescription> effectSwitchNodeTypes()
{
    std::vector<NodeDescription> all;
    const std::pair<const char*, const char*> stems[] = {
        {"SetLayerEffectEnabled", "Set Layer Effect Enabled"},
        {"GetLayerEffectEnabled", "Get Layer Effect Enabled"},
        {"GetLayerEffectsCount", "Get Layer Effects Count"},
        {"GetLayerEffectPresent", "Get Layer Effect Present"},
    };
    // Matched to stems by position, so both arrays must keep the same order and length: entry 2
    // pairs "GetLayerEffectsCount" with describeCount. A swapped pair would still compile and
    // register a node under another node's name.
    NodeDescription (*const describe[])(const TargetForm&) = {describeSet, describeEnabled, describeCount,
                                                               describePresent};
    for (std::size_t i = 0; i < std::size(stems); ++i)
        for (NodeDescription& d : describeTargetForms(stems[i].first, stems[i].second, kLayerTargets, describe[i]))
            all.push_back(std::move(d));
    return all;
}

} // namespace effectSwitchFamily
