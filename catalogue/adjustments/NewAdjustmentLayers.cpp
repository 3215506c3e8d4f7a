// Layer > New Adjustment Layer: one command node per adjustment. Each reads
// the five inputs every new adjustment layer has (name, clipping, colour
// mark, blend mode, opacity) and the adjustment's own inputs into a fresh
// option object, takes the dialog value, and makes the layer; the option
// object's own clamps apply when the command is built.
#include <string>
#include <vector>

#include "base/catalogue/NodeRows.h"
#include "catalogue/adjustments/AdjustmentInputs.h"
#include "catalogue/adjustments/AdjustmentNodeTypes.h"
#include "photoshop/adjustments/ColorAdjustmentOptions.h"
#include "photoshop/adjustments/ToneAdjustmentOptions.h"

inline namespace newAdjustmentLayerFamily {

namespace {

enum CommonInput
{
    Name,
    ClipMask,
    ColorMark,
    Mode,
    Opacity,
    FirstOwnInput,
};

const std::vector<std::string> kColorMarks = {"None", "Red", "Orange", "Yellow", "Green", "Blue", "Violet", "Gray"};
const std::vector<std::string> kBlendModes = {
    "Normal",      "Dissolve",   "Darken",        "Multiply",     "Color Burn", "Linear Burn",
    "Darker Color", "Lighten",    "Screen",        "Color Dodge",  "Linear Dodge (Add)", "Lighter Color",
    "Overlay",     "Soft Light", "Hard Light",    "Vivid Light",  "Linear Light", "Pin Light",
    "Hard Mix",    "Difference", "Exclusion",     "Subtract",     "Divide",     "Hue",
    "Saturation",  "Color",      "Luminosity"};

void addCommonInputs(NodeDescription& d)
{
    d.addParameter(stringInput(Name, "Name:", "name"));
    d.addParameter(booleanInput(ClipMask, "Create Clipping Mask:", "clip_mask"));
    d.addParameter(listInput(ColorMark, "Color Mark:", "color_mark").options(kColorMarks).separatorsAt({1}));
    d.addParameter(listInput(Mode, "Mode:", "mode").options(kBlendModes).separatorsAt({2, 8, 14, 22, 27}));
    d.addParameter(decimalInput(Opacity, "Opacity:", "opacity").byDefault(100.0).range(0.0, 100.0).step(1.0).units(" %"));
}

// Reads the inputs in input order into the options, then the dialog value,
// and makes the layer; an input that cannot be read leaves the option's own
// default.
template<class Options, class ReadOwn> void makeLayer(CatalogueNode& node, ReadOwn readOwn)
{
    Options o;
    node.input(Name, o.layerName);
    node.input(ClipMask, o.createClippingMask);
    node.input(ColorMark, o.colorMark);
    node.input(Mode, o.blendMode);
    node.input(Opacity, o.opacity);
    readOwn(node, o);
    o.showDialog = node.dialogValue();
    o.makeAdjustmentLayer(&node);
}

// Brightness/Contrast
void addBrightnessContrastInputs(NodeDescription& d)
{
    d.addParameter(integerInput(5, "Brightness:", "brightness").range(-100, 100));
    d.addParameter(integerInput(6, "Contrast:", "contrast").range(-100, 100));
    d.addParameter(booleanInput(7, "Use Legacy:", "use_legacy"));
}
void Execute_NewBrightnessContrastLayerNode(CatalogueNode& node, bool)
{
    makeLayer<BrightnessContrastAdjustmentOptions>(node, [](CatalogueNode& n, auto& o) {
        n.input(5, o.brightness);
        n.input(6, o.contrast);
        n.input(7, o.useLegacy);
    });
}

// Levels: four channels of five inputs, RGB (the composite), Red, Green, Blue.
struct LevelsGroup
{
    const char* prefix;
    const char* word;
};
const LevelsGroup kLevelsGroups[] = {{"rgb", "RGB"}, {"r", "Red"}, {"g", "Green"}, {"b", "Blue"}};

void addLevelsInputs(NodeDescription& d)
{
    std::int32_t i = FirstOwnInput;
    for (const LevelsGroup& g : kLevelsGroups) {
        const std::string prefix = g.prefix;
        const std::string word = std::string(g.word) + " ";
        d.addParameter(integerInput(i++, word + "Shadow Input:", prefix + "_sh_in").range(0, 255));
        d.addParameter(
            decimalInput(i++, word + "Midtone Input:", prefix + "_mid_in").byDefault(1.0).range(0.01, 9.99).step(1.0));
        d.addParameter(integerInput(i++, word + "Highlight Input:", prefix + "_high_in").byDefault(255).range(0, 255));
        d.addParameter(integerInput(i++, word + "Shadow Output:", prefix + "_sh_out").range(0, 255));
        d.addParameter(
            integerInput(i++, word + "Highlight Output:", prefix + "_high_out").byDefault(255).range(0, 255));
    }
}
void Execute_NewLevelsLayerNode(CatalogueNode& node, bool)
{
    makeLayer<LevelsAdjustmentOptions>(node, [](CatalogueNode& n, LevelsAdjustmentOptions& o) {
        int i = FirstOwnInput;
        for (LevelsChannel& c : o.channels) {
            n.input(i++, c.inputBlack);
            n.input(i++, c.gamma);
            n.input(i++, c.inputWhite);
            n.input(i++, c.outputBlack);
            n.input(i++, c.outputWhite);
        }
    });
}

// Exposure
void addExposureInputs(NodeDescription& d)
{
    d.addParameter(decimalInput(5, "Exposure:", "exposure").range(-20.0, 20.0).step(0.01));
    d.addParameter(decimalInput(6, "Offset:", "offset").range(-0.5, 0.5).step(0.01));
    d.addParameter(decimalInput(7, "Gamma Correction:", "gamma").byDefault(1.0).range(0.01, 9.99).step(0.01));
}
void Execute_NewExposureLayerNode(CatalogueNode& node, bool)
{
    makeLayer<ExposureAdjustmentOptions>(node, [](CatalogueNode& n, auto& o) {
        n.input(5, o.exposure);
        n.input(6, o.offset);
        n.input(7, o.gammaCorrection);
    });
}

// Vibrance
void addVibranceInputs(NodeDescription& d)
{
    d.addParameter(integerInput(5, "Vibrance:", "vibrance").range(-100, 100));
    d.addParameter(integerInput(6, "Saturation:", "saturation").range(-100, 100));
}
void Execute_NewVibranceLayerNode(CatalogueNode& node, bool)
{
    makeLayer<VibranceAdjustmentOptions>(node, [](CatalogueNode& n, auto& o) {
        n.input(5, o.vibrance);
        n.input(6, o.saturation);
    });
}

// Hue/Saturation: the hue's range covers both ranges the command applies
// (with and without colorize).
void addHueSaturationInputs(NodeDescription& d)
{
    d.addParameter(integerInput(5, "Hue:", "hue").range(-180, 360));
    d.addParameter(integerInput(6, "Saturation:", "saturation").range(-100, 100));
    d.addParameter(integerInput(7, "Lightness:", "lightness").range(-100, 100));
    d.addParameter(booleanInput(8, "Colorize", "colorize"));
}
void Execute_NewHueSaturationLayerNode(CatalogueNode& node, bool)
{
    makeLayer<HueSaturationAdjustmentOptions>(node, [](CatalogueNode& n, auto& o) {
        n.input(5, o.hue);
        n.input(6, o.saturation);
        n.input(7, o.lightness);
        n.input(8, o.colorize);
    });
}

// Color Balance
void addColorBalanceInputs(NodeDescription& d)
{
    const char* ranges[][2] = {{"Shadow", "shadow"}, {"Midtone", "midtone"}, {"Highlight", "highlight"}};
    const char* terms[][2] = {{"Cyan/Red:", "_red"}, {"Magenta/Green:", "_green"}, {"Yellow/Blue:", "_blue"}};
    std::int32_t i = FirstOwnInput;
    for (const auto& range : ranges)
        for (const auto& term : terms)
            d.addParameter(integerInput(i++, std::string(range[0]) + " " + term[0], std::string(range[1]) + term[1])
                               .range(-100, 100));
    d.addParameter(booleanInput(i, "Preserve Luminosity:", "preserve_lumin"));
}
void Execute_NewColorBalanceLayerNode(CatalogueNode& node, bool)
{
    makeLayer<ColorBalanceAdjustmentOptions>(node, [](CatalogueNode& n, ColorBalanceAdjustmentOptions& o) {
        int i = FirstOwnInput;
        for (ColorBalanceRange* r : {&o.shadows, &o.midtones, &o.highlights}) {
            n.input(i++, r->cyanRed);
            n.input(i++, r->magentaGreen);
            n.input(i++, r->yellowBlue);
        }
        n.input(i, o.preserveLuminosity);
    });
}

// Black & White
void addBlackAndWhiteInputs(NodeDescription& d)
{
    d.addParameter(booleanInput(5, "Tint:", "use_tint"));
    d.addParameter(colorInput(6, "Color:", "tint_color").byDefault(Color(255, 255, 255)));
    const char* weights[][2] = {{"Reds:", "reds"},   {"Yellows:", "yellows"}, {"Greens:", "greens"},
                                {"Cyans:", "cyans"}, {"Blues:", "blues"},     {"Magentas:", "magentas"}};
    const std::int32_t defaults[] = {40, 60, 40, 60, 20, 80};
    for (std::int32_t k = 0; k < 6; ++k)
        d.addParameter(integerInput(7 + k, weights[k][0], weights[k][1]).byDefault(defaults[k]).range(-200, 300));
}
void Execute_NewBlackAndWhiteLayerNode(CatalogueNode& node, bool)
{
    makeLayer<BlackAndWhiteAdjustmentOptions>(node, [](CatalogueNode& n, auto& o) {
        n.input(5, o.useTint);
        n.input(6, o.tintColor);
        n.input(7, o.reds);
        n.input(8, o.yellows);
        n.input(9, o.greens);
        n.input(10, o.cyans);
        n.input(11, o.blues);
        n.input(12, o.magentas);
    });
}

// Photo Filter: the inputs' defaults (density 25, preserve luminosity on)
// differ from the options' own (40, off), which an unreadable input keeps.
void addPhotoFilterInputs(NodeDescription& d)
{
    d.addParameter(photoFilterInput(5));
    d.addParameter(colorInput(6, "Color:", "color").byDefault(Color(255, 255, 255)));
    d.addParameter(integerInput(7, "Density:", "density").byDefault(25).range(1, 100).units(" %"));
    d.addParameter(booleanInput(8, "Preserve Luminosity:", "preserve_lum").byDefault(true));
}
void Execute_NewPhotoFilterLayerNode(CatalogueNode& node, bool)
{
    makeLayer<PhotoFilterAdjustmentOptions>(node, [](CatalogueNode& n, auto& o) {
        n.input(5, o.filterType);
        n.input(6, o.customColor);
        n.input(7, o.density);
        n.input(8, o.preserveLuminosity);
    });
}

// Channel Mixer: monochrome, then the gray, red, green and blue outputs'
// red, green, blue and constant terms.
struct MixerGroup
{
    const char* prefix;
    const char* caption;
    std::int32_t defaults[4];
};
const MixerGroup kMixerGroups[] = {{"gray", "[Gray] ", {40, 40, 20, 0}},
                                   {"red", "[Red] ", {100, 0, 0, 0}},
                                   {"green", "[Green] ", {0, 100, 0, 0}},
                                   {"blue", "[Blue] ", {0, 0, 100, 0}}};

// The mixer inputs from first on: sixteen integers -200..200.
void addMixerInputs(NodeDescription& d, std::int32_t first)
{
    const char* terms[][2] = {{"Red:", "_r"}, {"Green:", "_g"}, {"Blue:", "_b"}, {"Constant:", "_const"}};
    std::int32_t i = first;
    for (const MixerGroup& g : kMixerGroups) {
        for (int t = 0; t < 4; ++t) {
            d.addParameter(
                integerInput(i++, std::string(g.caption) + terms[t][0], std::string(g.prefix) + terms[t][1])
                    .byDefault(g.defaults[t])
                    .range(-200, 200));
        }
    }
}

void addChannelMixerInputs(NodeDescription& d)
{
    d.addParameter(booleanInput(5, "Monochrome:", "monochrome"));
    addMixerInputs(d, 6);
}
void Execute_NewChannelMixerLayerNode(CatalogueNode& node, bool)
{
    makeLayer<ChannelMixerAdjustmentOptions>(node, [](CatalogueNode& n, ChannelMixerAdjustmentOptions& o) {
        n.input(5, o.monochrome);
        int i = 6;
        for (MixerChannel* c : {&o.gray, &o.red, &o.green, &o.blue}) {
            n.input(i++, c->red);
            n.input(i++, c->green);
            n.input(i++, c->blue);
            n.input(i++, c->constant);
        }
    });
}

// Invert: the common inputs alone.
void addNoInputs(NodeDescription&) {}
void Execute_NewInvertLayerNode(CatalogueNode& node, bool)
{
    makeLayer<InvertAdjustmentOptions>(node, [](CatalogueNode&, auto&) {});
}

// Posterize, Threshold
void addPosterizeInputs(NodeDescription& d)
{
    d.addParameter(integerInput(5, "Levels:", "levels").byDefault(4).range(2, 255));
}
void Execute_NewPosterizeLayerNode(CatalogueNode& node, bool)
{
    makeLayer<PosterizeAdjustmentOptions>(node, [](CatalogueNode& n, auto& o) { n.input(5, o.levels); });
}
void addThresholdInputs(NodeDescription& d)
{
    d.addParameter(integerInput(5, "Level:", "level").byDefault(128).range(1, 255));
}
void Execute_NewThresholdLayerNode(CatalogueNode& node, bool)
{
    makeLayer<ThresholdAdjustmentOptions>(node, [](CatalogueNode& n, auto& o) { n.input(5, o.level); });
}

// Gradient Map
void addGradientMapInputs(NodeDescription& d)
{
    d.addParameter(gradientInput(5, "Gradient:", "gradient").byDefault(GradientData::makeDefault()));
    d.addParameter(booleanInput(6, "Dither:", "dither"));
    d.addParameter(booleanInput(7, "Reverse:", "reverse"));
    d.addParameter(listInput(8, "Method:", "method").options({"Perceptual", "Linear", "Classic"}));
}
void Execute_NewGradientMapLayerNode(CatalogueNode& node, bool)
{
    makeLayer<GradientMapAdjustmentOptions>(node, [](CatalogueNode& n, auto& o) {
        n.input(5, o.gradient);
        n.input(6, o.dither);
        n.input(7, o.reverse);
        n.input(8, o.interpolationMethod);
    });
}

struct NewLayerRow
{
    const char* identifier;
    const char* caption;
    // The command's name in the help text.
    const char* command;
    void (*addOwnInputs)(NodeDescription&);
    void (*execute)(CatalogueNode&, bool);
};

const NewLayerRow kNewLayers[] = {
    {"NewBrightnessContrastLayer", "New Brightness/Contrast Layer", "Brightness/Contrast",
     addBrightnessContrastInputs, Execute_NewBrightnessContrastLayerNode},
    {"NewLevelsLayer", "New Levels Layer", "Levels", addLevelsInputs, Execute_NewLevelsLayerNode},
    {"NewExposureLayer", "New Exposure Layer", "Exposure", addExposureInputs, Execute_NewExposureLayerNode},
    {"NewVibranceLayer", "New Vibrance Layer", "Vibrance", addVibranceInputs, Execute_NewVibranceLayerNode},
    {"NewHueSaturationLayer", "New Hue/Saturation Layer", "Hue/Saturation", addHueSaturationInputs,
     Execute_NewHueSaturationLayerNode},
    {"NewColorBalanceLayer", "New Color Balance Layer", "Color Balance", addColorBalanceInputs,
     Execute_NewColorBalanceLayerNode},
    {"NewBlackAndWhiteLayer", "New Black & White Layer", "Black & White", addBlackAndWhiteInputs,
     Execute_NewBlackAndWhiteLayerNode},
    {"NewPhotoFilterLayer", "New Photo Filter Layer", "Photo Filter", addPhotoFilterInputs,
     Execute_NewPhotoFilterLayerNode},
    {"NewChannelMixerLayer", "New Channel Mixer Layer", "Channel Mixer", addChannelMixerInputs,
     Execute_NewChannelMixerLayerNode},
    {"NewInvertLayer", "New Invert Layer", "Invert", addNoInputs, Execute_NewInvertLayerNode},
    {"NewPosterizeLayer", "New Posterize Layer", "Posterize", addPosterizeInputs, Execute_NewPosterizeLayerNode},
    {"NewThresholdLayer", "New Threshold Layer", "Threshold", addThresholdInputs, Execute_NewThresholdLayerNode},
    {"NewGradientMapLayer", "New Gradient Map Layer", "Gradient Map", addGradientMapInputs,
     Execute_NewGradientMapLayerNode},
};

NodeDescription describeNewLayer(const NewLayerRow& row)
{
    NodeDescription d = describeCommandNode(row.execute, row.caption, row.identifier, true);
    addCommonInputs(d);
    row.addOwnInputs(d);
    d.setHelp(row.caption, std::string("Performs the <b>Layer > New Adjustment Layer > ") + row.command +
                               "</b> command.<br>Use <b>Create Clipping Mask</b>, <b>Color Mark</b>, and "
                               "<b>Mode</b> to set the options.");
    return d;
}

} // namespace

std::vector<NodeDescription> newAdjustmentLayerNodeTypes()
{
    return describeRows(kNewLayers, describeNewLayer);
}

} // namespace newAdjustmentLayerFamily
