// Layer > Set > Adjustment Layer: one command node per adjustment and target
// form (By Index, By ID, By Name). Every option input has a check box; only
// the ticked ones reach the option object as set values, so the layer keeps
// everything else. The editor reads ticked inputs alone; the plug-in reads
// every input and takes only the set-flags from the check boxes.
//
// The setters play silently: they have no dialog input, and a command node
// without one never stops an unattended run at a dialog.
#include <string>
#include <vector>

#include "base/catalogue/NodeRows.h"
#include "catalogue/adjustments/AdjustmentInputs.h"
#include "catalogue/adjustments/AdjustmentNodeTypes.h"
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

// A ticked input sets its value's flag and, in the editor, is the one read;
// the plug-in reads the value of every input.
template<class T> void readSet(CatalogueNode& node, int input, T& field, bool& flag)
{
    flag = node.isInputChecked(input);
    if (flag || node.side() == NodeSide::Plugin)
        node.input(input, field);
}

template<class Options, void (*read)(CatalogueNode&, Options&)>
void applySetter(CatalogueNode& node, const LayerTarget& target)
{
    Options o;
    o.showDialog = 0;
    o.target = target;
    read(node, o);
    o.applyToLayer(&node);
}

// Brightness/Contrast
void addBrightnessContrastInputs(NodeDescription& d)
{
    d.addParameter(integerInput(1, "Brightness:", "brightness").range(-100, 100).checkable());
    d.addParameter(integerInput(2, "Contrast:", "contrast").range(-100, 100).checkable());
    d.addParameter(booleanInput(3, "Use Legacy:", "use_legacy").checkable());
}
void readBrightnessContrast(CatalogueNode& n, BrightnessContrastAdjustmentOptions& o)
{
    readSet(n, 1, o.brightness, o.brightnessSet);
    readSet(n, 2, o.contrast, o.contrastSet);
    readSet(n, 3, o.useLegacy, o.useLegacySet);
}

// Levels: RGB (the composite), Red, Green and Blue, five inputs each; the red
// midtone steps by 0.001, the others by 0.01.
void addLevelsInputs(NodeDescription& d)
{
    const struct
    {
        const char* prefix;
        const char* word;
        double midtoneStep;
    } groups[] = {{"rgb", "[RGB] ", 0.01}, {"r", "[Red] ", 0.001}, {"g", "[Green] ", 0.01}, {"b", "[Blue] ", 0.01}};
    std::int32_t i = 1;
    for (const auto& g : groups) {
        const std::string prefix = g.prefix;
        const std::string word = g.word;
        d.addParameter(integerInput(i++, word + "Shadow Input:", prefix + "_sh_in").range(0, 255).checkable());
        d.addParameter(decimalInput(i++, word + "Midtone Input:", prefix + "_mid_in")
                           .byDefault(1.0)
                           .range(0.01, 9.99)
                           .step(g.midtoneStep)
                           .checkable());
        d.addParameter(
            integerInput(i++, word + "Highlight Input:", prefix + "_high_in").byDefault(255).range(0, 255).checkable());
        d.addParameter(integerInput(i++, word + "Shadow Output:", prefix + "_sh_out").range(0, 255).checkable());
        d.addParameter(integerInput(i++, word + "Highlight Output:", prefix + "_high_out")
                           .byDefault(255)
                           .range(0, 255)
                           .checkable());
    }
}
void readLevels(CatalogueNode& n, LevelsAdjustmentOptions& o)
{
    int i = 1;
    for (int c = 0; c < LevelsAdjustmentOptions::kChannels; ++c) {
        LevelsChannel& channel = o.channels[c];
        LevelsChannelFlags& flags = o.flags[c];
        readSet(n, i++, channel.inputBlack, flags.inputBlackSet);
        readSet(n, i++, channel.gamma, flags.gammaSet);
        readSet(n, i++, channel.inputWhite, flags.inputWhiteSet);
        readSet(n, i++, channel.outputBlack, flags.outputBlackSet);
        readSet(n, i++, channel.outputWhite, flags.outputWhiteSet);
    }
}

// Exposure
void addExposureInputs(NodeDescription& d)
{
    d.addParameter(decimalInput(1, "Exposure:", "exposure").range(-20.0, 20.0).step(0.1).checkable());
    d.addParameter(decimalInput(2, "Offset:", "offset").range(-0.5, 0.5).step(0.01).checkable());
    d.addParameter(
        decimalInput(3, "Gamma Correction:", "gamma").byDefault(1.0).range(0.01, 9.99).step(0.01).checkable());
}
void readExposure(CatalogueNode& n, ExposureAdjustmentOptions& o)
{
    readSet(n, 1, o.exposure, o.exposureSet);
    readSet(n, 2, o.offset, o.offsetSet);
    readSet(n, 3, o.gammaCorrection, o.gammaCorrectionSet);
}

// Vibrance
void addVibranceInputs(NodeDescription& d)
{
    d.addParameter(integerInput(1, "Vibrance:", "vibrance").range(-100, 100).checkable());
    d.addParameter(integerInput(2, "Saturation:", "saturation").range(-100, 100).checkable());
}
void readVibrance(CatalogueNode& n, VibranceAdjustmentOptions& o)
{
    readSet(n, 1, o.vibrance, o.vibranceSet);
    readSet(n, 2, o.saturation, o.saturationSet);
}

// Hue/Saturation
void addHueSaturationInputs(NodeDescription& d)
{
    d.addParameter(integerInput(1, "Hue:", "hue").range(-180, 180).checkable());
    d.addParameter(integerInput(2, "Saturation:", "saturation").range(-100, 100).checkable());
    d.addParameter(integerInput(3, "Lightness:", "lightness").range(-100, 100).checkable());
    d.addParameter(booleanInput(4, "Colorize", "colorize").checkable());
}
void readHueSaturation(CatalogueNode& n, HueSaturationAdjustmentOptions& o)
{
    readSet(n, 1, o.hue, o.hueSet);
    readSet(n, 2, o.saturation, o.saturationSet);
    readSet(n, 3, o.lightness, o.lightnessSet);
    readSet(n, 4, o.colorize, o.colorizeSet);
}

// Color Balance: a range with any value ticked goes whole.
void addColorBalanceInputs(NodeDescription& d)
{
    const char* ranges[][2] = {{"Shadow", "sh"}, {"Midtone", "mid"}, {"Highlight", "high"}};
    const char* terms[][2] = {{"Cyan/Red:", "_red"}, {"Magenta/Green:", "_green"}, {"Yellow/Blue:", "_blue"}};
    std::int32_t i = 1;
    for (const auto& range : ranges)
        for (const auto& term : terms)
            d.addParameter(integerInput(i++, std::string(range[0]) + " " + term[0], std::string(range[1]) + term[1])
                               .range(-100, 100)
                               .checkable());
    d.addParameter(booleanInput(i, "Preserve Luminosity:", "preserve_lumin").checkable());
}
void readColorBalance(CatalogueNode& n, ColorBalanceAdjustmentOptions& o)
{
    int i = 1;
    const std::pair<ColorBalanceRange*, ColorBalanceRangeFlags*> ranges[] = {
        {&o.shadows, &o.shadowsSet}, {&o.midtones, &o.midtonesSet}, {&o.highlights, &o.highlightsSet}};
    for (const auto& [range, flags] : ranges) {
        readSet(n, i++, range->cyanRed, flags->cyanRedSet);
        readSet(n, i++, range->magentaGreen, flags->magentaGreenSet);
        readSet(n, i++, range->yellowBlue, flags->yellowBlueSet);
    }
    readSet(n, i, o.preserveLuminosity, o.preserveLuminositySet);
}

// Black & White
void addBlackAndWhiteInputs(NodeDescription& d)
{
    d.addParameter(booleanInput(1, "Tint:", "use_tint").checkable());
    d.addParameter(colorInput(2, "Color:", "tint_color").byDefault(Color(255, 255, 255)).checkable());
    const char* weights[][2] = {{"Reds:", "reds"},   {"Yellows:", "yellows"}, {"Greens:", "greens"},
                                {"Cyans:", "cyans"}, {"Blues:", "blues"},     {"Magentas:", "magentas"}};
    const std::int32_t defaults[] = {40, 60, 40, 60, 20, 80};
    for (std::int32_t k = 0; k < 6; ++k)
        d.addParameter(
            integerInput(3 + k, weights[k][0], weights[k][1]).byDefault(defaults[k]).range(-200, 300).checkable());
}
void readBlackAndWhite(CatalogueNode& n, BlackAndWhiteAdjustmentOptions& o)
{
    readSet(n, 1, o.useTint, o.useTintSet);
    readSet(n, 2, o.tintColor, o.tintColorSet);
    readSet(n, 3, o.reds, o.redsSet);
    readSet(n, 4, o.yellows, o.yellowsSet);
    readSet(n, 5, o.greens, o.greensSet);
    readSet(n, 6, o.cyans, o.cyansSet);
    readSet(n, 7, o.blues, o.bluesSet);
    readSet(n, 8, o.magentas, o.magentasSet);
}

// Photo Filter
void addPhotoFilterInputs(NodeDescription& d)
{
    d.addParameter(photoFilterInput(1).checkable());
    d.addParameter(colorInput(2, "Color:", "color").byDefault(Color(255, 255, 255)).checkable());
    d.addParameter(integerInput(3, "Density:", "density").byDefault(25).range(1, 100).units(" %").checkable());
    d.addParameter(booleanInput(4, "Preserve Luminosity:", "preserve_lum").byDefault(true).checkable());
}
void readPhotoFilter(CatalogueNode& n, PhotoFilterAdjustmentOptions& o)
{
    readSet(n, 1, o.filterType, o.filterTypeSet);
    readSet(n, 2, o.customColor, o.customColorSet);
    readSet(n, 3, o.density, o.densitySet);
    readSet(n, 4, o.preserveLuminosity, o.preserveLuminositySet);
}

// Channel Mixer: monochrome, then the gray, red, green and blue outputs.
void addChannelMixerInputs(NodeDescription& d)
{
    d.addParameter(booleanInput(1, "Monochrome:", "monochrome").checkable());
    const struct
    {
        const char* prefix;
        const char* caption;
        std::int32_t defaults[4];
    } groups[] = {{"gray", "[Gray] ", {40, 40, 20, 0}},
                  {"red", "[Red] ", {100, 0, 0, 0}},
                  {"green", "[Green] ", {0, 100, 0, 0}},
                  {"blue", "[Blue] ", {0, 0, 100, 0}}};
    const char* terms[][2] = {{"Red:", "_r"}, {"Green:", "_g"}, {"Blue:", "_b"}, {"Constant:", "_const"}};
    std::int32_t i = 2;
    for (const auto& g : groups)
        for (int t = 0; t < 4; ++t)
            d.addParameter(
                integerInput(i++, std::string(g.caption) + terms[t][0], std::string(g.prefix) + terms[t][1])
                    .byDefault(g.defaults[t])
                    .range(-200, 200)
                    .checkable());
}
void readChannelMixer(CatalogueNode& n, ChannelMixerAdjustmentOptions& o)
{
    readSet(n, 1, o.monochrome, o.monochromeSet);
    int i = 2;
    const std::pair<MixerChannel*, MixerChannelFlags*> outputs[] = {
        {&o.gray, &o.graySet}, {&o.red, &o.redSet}, {&o.green, &o.greenSet}, {&o.blue, &o.blueSet}};
    for (const auto& [channel, flags] : outputs) {
        readSet(n, i++, channel->red, flags->redSet);
        readSet(n, i++, channel->green, flags->greenSet);
        readSet(n, i++, channel->blue, flags->blueSet);
        readSet(n, i++, channel->constant, flags->constantSet);
    }
}

// Posterize, Threshold
void addPosterizeInputs(NodeDescription& d)
{
    d.addParameter(integerInput(1, "Levels:", "levels").byDefault(4).range(2, 255).checkable());
}
void readPosterize(CatalogueNode& n, PosterizeAdjustmentOptions& o)
{
    readSet(n, 1, o.levels, o.levelsSet);
}
void addThresholdInputs(NodeDescription& d)
{
    d.addParameter(integerInput(1, "Level:", "level").byDefault(128).range(1, 255).checkable());
}
void readThreshold(CatalogueNode& n, ThresholdAdjustmentOptions& o)
{
    readSet(n, 1, o.level, o.levelSet);
}

// Gradient Map
void addGradientMapInputs(NodeDescription& d)
{
    d.addParameter(gradientInput(1, "Gradient:", "gradient").byDefault(GradientData::makeDefault()).checkable());
    d.addParameter(booleanInput(2, "Dither:", "dither").checkable());
    d.addParameter(booleanInput(3, "Reverse:", "reverse").checkable());
    d.addParameter(listInput(4, "Method:", "method").options({"Perceptual", "Linear", "Classic"}).checkable());
}
void readGradientMap(CatalogueNode& n, GradientMapAdjustmentOptions& o)
{
    readSet(n, 1, o.gradient, o.gradientSet);
    readSet(n, 2, o.dither, o.ditherSet);
    readSet(n, 3, o.reverse, o.reverseSet);
    readSet(n, 4, o.interpolationMethod, o.interpolationMethodSet);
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
    void (*addInputs)(NodeDescription&);
    void (*apply)(CatalogueNode&, const LayerTarget&);
    SetterHelp help;
};

const SetterRow kSetters[] = {
    {"BrightnessContrast", "Brightness/Contrast", addBrightnessContrastInputs,
     applySetter<BrightnessContrastAdjustmentOptions, readBrightnessContrast>,
     {{"Updates Brightness/Contrast adjustment layer specified by %s.",
       "Updates Brightness/Contrast adjustment layer specified by %s.", nullptr},
      ""}},
    {"Levels", "Levels", addLevelsInputs, applySetter<LevelsAdjustmentOptions, readLevels>,
     {{"Updates Levels adjustment layer specified by %s.",
       "Updates Levels adjustment layer specified by %s.",
       "Updates Levels adjustment layer specified by %s."},
      "<br>Use <b>[RGB] Shadow Input</b>, <b>[RGB] Midtone Input</b>, and <b>[RGB] Highlight Input</b> to set the "
      "options."}},
    {"Exposure", "Exposure", addExposureInputs, applySetter<ExposureAdjustmentOptions, readExposure>,
     {{"Updates Exposure adjustment layer specified by %s.",
       "Updates Exposure adjustment layer specified by %s.",
       "Updates Exposure adjustment layer specified by %s."},
      "<br>Use <b>Exposure</b>, <b>Offset</b>, and <b>Gamma Correction</b> to set the options."}},
    {"Vibrance", "Vibrance", addVibranceInputs, applySetter<VibranceAdjustmentOptions, readVibrance>,
     {{"Updates Vibrance adjustment layer specified by %s.",
       "Updates Vibrance adjustment layer specified by %s.",
       "Updates Vibrance adjustment layer specified by %s."}, "<br>Use <b>Vibrance</b> and <b>Saturation</b> to set the options."}},
    {"HueSaturation", "Hue/Saturation", addHueSaturationInputs,
     applySetter<HueSaturationAdjustmentOptions, readHueSaturation>,
     {{"Updates Hue/Saturation adjustment layer specified by %s.",
       "Updates Hue/Saturation adjustment layer specified by %s.",
       "Updates Hue/Saturation adjustment layer specified by %s."},
      "<br>Use <b>Hue</b>, <b>Saturation</b>, and <b>Lightness</b> to set the options."}},
    {"ColorBalance", "Color Balance", addColorBalanceInputs,
     applySetter<ColorBalanceAdjustmentOptions, readColorBalance>,
     {{"Updates Color Balance adjustment layer specified by %s.",
       "Updates Color Balance adjustment layer specified by %s.", nullptr},
      ""}},
    {"BlackAndWhite", "Black & White", addBlackAndWhiteInputs,
     applySetter<BlackAndWhiteAdjustmentOptions, readBlackAndWhite>,
     {{"Updates Black & White adjustment layer specified by %s.",
       "Updates Black & White adjustment layer specified by %s.", nullptr},
      ""}},
    // The By ID and By Name sentences have no full stop before the options.
    {"PhotoFilter", "Photo Filter", addPhotoFilterInputs, applySetter<PhotoFilterAdjustmentOptions, readPhotoFilter>,
     {{"Updates Photo Filter adjustment layer specified by %s.",
       "Updates Photo Filter adjustment layer specified by %s", "Updates Photo Filter adjustment layer specified by %s"},
      "<br>Use <b>Filter</b>, <b>Color</b>, and <b>Density</b> to set the options."}},
    {"ChannelMixer", "Channel Mixer", addChannelMixerInputs,
     applySetter<ChannelMixerAdjustmentOptions, readChannelMixer>, {{"Updates Channel Mixer adjustment layer specified by %s.",
       "Updates Channel Mixer adjustment layer specified by %s.",
       "Updates Channel Mixer adjustment layer specified by %s."}, ""}},
    {"Posterize", "Posterize", addPosterizeInputs, applySetter<PosterizeAdjustmentOptions, readPosterize>,
     {{"Updates Posterize adjustment layer specified by %s.",
       "Updates Posterize adjustment layer specified by %s.",
       "Updates Posterize adjustment layer specified by %s."}, "<br>Use <b>Levels</b> to set the options."}},
    {"Threshold", "Threshold", addThresholdInputs, applySetter<ThresholdAdjustmentOptions, readThreshold>,
     {{"Updates Threshold adjustment layer specified by %s.",
       "Updates Threshold adjustment layer specified by %s.",
       "Updates Threshold adjustment layer specified by %s."}, "<br>Use <b>Level</b> to set the options."}},
    {"GradientMap", "Gradient Map", addGradientMapInputs, applySetter<GradientMapAdjustmentOptions, readGradientMap>,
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
                [target = form.target, apply = row.apply](CatalogueNode& node, bool) {
                    apply(node, readTarget(node, target, kTarget));
                },
                form.caption, form.identifier, false);
            d.addParameter(setterTargetInput(form.target));
            row.addInputs(d);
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
