// Layer > Set > Adjustment Layer: one command node per adjustment and target
// form (By Index, By ID, By Name). Every option input has a check box; only
// the ticked ones reach the option object as set values, so the layer keeps
// everything else. Both programs read the ticked inputs alone: an unticked
// term of a range that goes whole (Color Balance, a Levels pair) goes with
// its default.
//
// The setters play silently: they have no dialog input, and a command node
// without one never stops an unattended run at a dialog.
#include <string>
#include <vector>

#include "base/catalogue/NodeRows.h"
#include "catalogue/adjustments/AdjustmentNodeTypes.h"
#include "catalogue/commandkit/OptionInputs.h"
#include "catalogue/commandkit/Targets.h"
#include "photoshop/adjustments/ColorAdjustmentOptions.h"
#include "photoshop/adjustments/ToneAdjustmentOptions.h"

inline namespace adjustmentLayerSetterFamily {

namespace {

constexpr std::int32_t kTarget = 0;

const char kIndexTooltip[] = "Layer's Index which options to set. Normal layer's index starts from 1.\n"
                             "If it is present, the background layer's index is 0.\n"
                             "-1 corresponds to the currently selected layer's Index.";

ParameterDeclaration setterTargetInput(Target target)
{
    if (target == Target::LayerByName)
        return stringInput(kTarget, "Layer Name:", "layer_name").tooltip("Layer's Name which options to set.");
    const bool byIndex = target == Target::LayerByIndex;
    return integerInput(kTarget, byIndex ? "Layer Index:" : "Layer ID:", byIndex ? "layer_index" : "layer_id")
        .byDefault(-1)
        .range(-1, 2147483647)
        .specialValueText("Current Layer")
        .tooltip(byIndex ? kIndexTooltip
                         : "Layer's ID which options to set. -1 corresponds to the currently selected layer's ID.");
}

// Every option input has its check box; the ticked ones set their fields.
const OptionLayout kOptionInputs = {kTarget + 1, {}, Unticked::KeepsValue};
// Black & White's tint comes before its weights.
using BlackAndWhite = BlackAndWhiteAdjustmentOptions;
const OptionLayout kBlackAndWhiteInputs = {
    kTarget + 1,
    {BlackAndWhite::UseTint, BlackAndWhite::TintColor, BlackAndWhite::Reds, BlackAndWhite::Yellows,
     BlackAndWhite::Greens, BlackAndWhite::Cyans, BlackAndWhite::Blues, BlackAndWhite::Magentas},
    Unticked::KeepsValue};

template<class Options> void applySetter(CatalogueNode& node, const LayerTarget& target, const OptionLayout& layout)
{
    Options o;
    o.showDialog = 0;
    o.target = target;
    readOptionInputs(node, o, layout);
    o.applyToLayer(&node);
}

// Levels: the red midtone steps by 0.001, the other midtones by 0.01.
void levelsSteps(int field, ParameterDeclaration& input)
{
    using Levels = LevelsAdjustmentOptions;
    if (input.type == NeutralParameterType::Decimal)
        input.decimalStep = field == Levels::field(1, Levels::Gamma) ? 0.001 : 0.01;
}

// Exposure steps by 0.1.
void exposureStep(int field, ParameterDeclaration& input)
{
    if (field == ExposureAdjustmentOptions::Exposure)
        input.decimalStep = 0.1;
}

// The hue's range is the uncolorized one.
void hueRange(int field, ParameterDeclaration& input)
{
    if (field == HueSaturationAdjustmentOptions::Hue) {
        input.intMinimum = -180;
        input.intMaximum = 180;
    }
}

// Color Balance's keys name the range short: "sh_red", "mid_red", "high_red".
void shortRangeKeys(int, ParameterDeclaration& input)
{
    const char* ranges[][2] = {{"shadow_", "sh_"}, {"midtone_", "mid_"}, {"highlight_", "high_"}};
    for (const auto& range : ranges)
        if (input.key.rfind(range[0], 0) == 0)
            input.key = range[1] + input.key.substr(std::string(range[0]).size());
}

// The help of one form: "Updates <name> adjustment layer specified by
// <b>Layer Index</b>." and what the row adds after it.
struct SetterHelp
{
    // Per form (By Index, By ID, By Name): the sentence, or null for no
    // help at all.
    const char* sentences[3];
    const char* options;
};

const char kByIndex[] = "<b>Layer Index</b>";
const char kById[] = "<b>Layer ID</b>";
const char kByName[] = "<b>Layer Name</b>";

struct SetterRow
{
    const char* word;
    const char* name;
    const OptionTable& (*fields)();
    void (*apply)(CatalogueNode&, const LayerTarget&, const OptionLayout&);
    SetterHelp help;
    const OptionLayout& layout = kOptionInputs;
    AdjustOptionInput adjust = nullptr;
};

const SetterRow kSetters[] = {
    {"BrightnessContrast", "Brightness/Contrast", BrightnessContrastAdjustmentOptions::table,
     applySetter<BrightnessContrastAdjustmentOptions>,
     {{"Updates Brightness/Contrast adjustment layer specified by %s.",
       "Updates Brightness/Contrast adjustment layer specified by %s.", nullptr},
      ""}},
    {"Levels", "Levels", LevelsAdjustmentOptions::table, applySetter<LevelsAdjustmentOptions>,
     {{"Updates Levels adjustment layer specified by %s.",
       "Updates Levels adjustment layer specified by %s.",
       "Updates Levels adjustment layer specified by %s."},
      "<br>Use <b>[RGB] Shadow Input</b>, <b>[RGB] Midtone Input</b>, and <b>[RGB] Highlight Input</b> to set the "
      "options."},
     kOptionInputs, levelsSteps},
    {"Exposure", "Exposure", ExposureAdjustmentOptions::table, applySetter<ExposureAdjustmentOptions>,
     {{"Updates Exposure adjustment layer specified by %s.",
       "Updates Exposure adjustment layer specified by %s.",
       "Updates Exposure adjustment layer specified by %s."},
      "<br>Use <b>Exposure</b>, <b>Offset</b>, and <b>Gamma Correction</b> to set the options."},
     kOptionInputs, exposureStep},
    {"Vibrance", "Vibrance", VibranceAdjustmentOptions::table, applySetter<VibranceAdjustmentOptions>,
     {{"Updates Vibrance adjustment layer specified by %s.",
       "Updates Vibrance adjustment layer specified by %s.",
       "Updates Vibrance adjustment layer specified by %s."}, "<br>Use <b>Vibrance</b> and <b>Saturation</b> to set the options."}},
    {"HueSaturation", "Hue/Saturation", HueSaturationAdjustmentOptions::table,
     applySetter<HueSaturationAdjustmentOptions>,
     {{"Updates Hue/Saturation adjustment layer specified by %s.",
       "Updates Hue/Saturation adjustment layer specified by %s.",
       "Updates Hue/Saturation adjustment layer specified by %s."},
      "<br>Use <b>Hue</b>, <b>Saturation</b>, and <b>Lightness</b> to set the options."},
     kOptionInputs, hueRange},
    {"ColorBalance", "Color Balance", ColorBalanceAdjustmentOptions::table,
     applySetter<ColorBalanceAdjustmentOptions>,
     {{"Updates Color Balance adjustment layer specified by %s.",
       "Updates Color Balance adjustment layer specified by %s.", nullptr},
      ""},
     kOptionInputs, shortRangeKeys},
    {"BlackAndWhite", "Black & White", BlackAndWhiteAdjustmentOptions::table,
     applySetter<BlackAndWhiteAdjustmentOptions>,
     {{"Updates Black & White adjustment layer specified by %s.",
       "Updates Black & White adjustment layer specified by %s.", nullptr},
      ""},
     kBlackAndWhiteInputs},
    // The By ID and By Name sentences have no full stop before the options.
    {"PhotoFilter", "Photo Filter", PhotoFilterAdjustmentOptions::table, applySetter<PhotoFilterAdjustmentOptions>,
     {{"Updates Photo Filter adjustment layer specified by %s.",
       "Updates Photo Filter adjustment layer specified by %s", "Updates Photo Filter adjustment layer specified by %s"},
      "<br>Use <b>Filter</b>, <b>Color</b>, and <b>Density</b> to set the options."}},
    {"ChannelMixer", "Channel Mixer", ChannelMixerAdjustmentOptions::table,
     applySetter<ChannelMixerAdjustmentOptions>, {{"Updates Channel Mixer adjustment layer specified by %s.",
       "Updates Channel Mixer adjustment layer specified by %s.",
       "Updates Channel Mixer adjustment layer specified by %s."}, ""}},
    {"Posterize", "Posterize", PosterizeAdjustmentOptions::table, applySetter<PosterizeAdjustmentOptions>,
     {{"Updates Posterize adjustment layer specified by %s.",
       "Updates Posterize adjustment layer specified by %s.",
       "Updates Posterize adjustment layer specified by %s."}, "<br>Use <b>Levels</b> to set the options."}},
    {"Threshold", "Threshold", ThresholdAdjustmentOptions::table, applySetter<ThresholdAdjustmentOptions>,
     {{"Updates Threshold adjustment layer specified by %s.",
       "Updates Threshold adjustment layer specified by %s.",
       "Updates Threshold adjustment layer specified by %s."}, "<br>Use <b>Level</b> to set the options."}},
    {"GradientMap", "Gradient Map", GradientMapAdjustmentOptions::table, applySetter<GradientMapAdjustmentOptions>,
     {{"Updates Gradient Map adjustment layer specified by %s.",
       "Updates gradient map adjustment layer specified by its %s.",
       "Updates Gradient Map adjustment layer specified by its %s."},
      ""}},
};

int formIndex(Target target)
{
    return target == Target::LayerByIndex ? 0 : target == Target::LayerById ? 1 : 2;
}

std::string helpBody(const SetterHelp& help, Target target)
{
    const char* sentence = help.sentences[formIndex(target)];
    if (!sentence)
        return {};
    const char* words[] = {kByIndex, kById, kByName};
    std::string body = sentence;
    body.replace(body.find("%s"), 2, words[formIndex(target)]);
    return body + help.options;
}

std::vector<NodeDescription> describeSetter(const SetterRow& row)
{
    return describeTargetForms(
        std::string("Set") + row.word + "Layer", std::string("Set ") + row.name + " Layer", kLayerTargets,
        [&row](const TargetForm& form) {
            NodeDescription d = describeCommandNode(
                [target = form.target, &row](CatalogueNode& node, bool) {
                    row.apply(node, readTarget(node, target, kTarget), row.layout);
                },
                form.caption, form.identifier, false);
            d.addParameter(setterTargetInput(form.target));
            addOptionInputs(d, row.fields(), row.layout, row.adjust);
            const std::string body = helpBody(row.help, form.target);
            if (!body.empty())
                d.setHelp(form.caption, body);
            return d;
        });
}

} // namespace

std::vector<NodeDescription> adjustmentLayerSetterNodeTypes()
{
    return describeRows(kSetters, describeSetter);
}

} // namespace adjustmentLayerSetterFamily
