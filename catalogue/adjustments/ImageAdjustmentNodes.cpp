// Image > Adjustments with explicit values: one command node per command.
// The option-object commands read their inputs into a fresh option object
// (whose clamps apply when the command is built); the others hand their
// values to the builder as they are. Invert, Desaturate and Equalize play
// their event without a descriptor and without a dialog.
#include <string>
#include <vector>

#include "base/catalogue/NodeRows.h"
#include "catalogue/adjustments/AdjustmentInputs.h"
#include "catalogue/adjustments/AdjustmentNodeTypes.h"
#include "catalogue/adjustments/CommandRows.h"
#include "photoshop/adjustments/ImageAdjustments.h"
#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/PlayEvents.h"
#include "platform/photoshop/DescriptorCodes.h"

inline namespace imageAdjustmentFamily {

namespace {

// Brightness/Contrast
void addBrightnessContrastInputs(NodeDescription& d)
{
    d.addParameter(integerInput(0, "Brightness:", "bright").range(-150, 150));
    d.addParameter(integerInput(1, "Contrast:", "contrast").range(-100, 100));
    d.addParameter(booleanInput(2, "Use Legacy", "legacy"));
}
void Execute_ImageAdjustmentsBrightnessContrastNode(CatalogueNode& node, bool)
{
    const std::int32_t brightness = node.inputOr(0, std::int32_t(0));
    const std::int32_t contrast = node.inputOr(1, std::int32_t(0));
    const bool legacy = node.inputOr(2, false);
    PsApplyBrightnessContrast(node.dialogValue(), brightness, contrast, legacy, &node);
}

// Levels (RGB): ticked inputs only; the plug-in reads every input and takes
// only the set-flags from the check boxes.
void addLevelsInputs(NodeDescription& d)
{
    const char* groups[][2] = {{"rgb_", "[RGB] "}, {"r_", "[Red] "}, {"g_", "[Green] "}, {"b_", "[Blue] "}};
    std::int32_t i = 0;
    for (const auto& g : groups) {
        const std::string key = g[0];
        const std::string caption = g[1];
        d.addParameter(integerInput(i++, caption + "Shadow Input:", key + "sh_in").range(0, 255).checkable());
        d.addParameter(decimalInput(i++, caption + "Midtone Input:", key + "mid_in")
                           .byDefault(1.0)
                           .range(0.01, 9.99)
                           .step(1.0)
                           .checkable());
        d.addParameter(
            integerInput(i++, caption + "Highlight Input:", key + "high_in").byDefault(255).range(0, 255).checkable());
        d.addParameter(integerInput(i++, caption + "Shadow Output:", key + "sh_out").range(0, 255).checkable());
        d.addParameter(integerInput(i++, caption + "Highlight Output:", key + "high_out")
                           .byDefault(255)
                           .range(0, 255)
                           .checkable());
    }
}
template<class T> void readTicked(CatalogueNode& node, int input, T& field, bool& flag)
{
    flag = node.isInputChecked(input);
    if (flag || node.side() == NodeSide::Plugin)
        node.input(input, field);
}
void Execute_ImageAdjustmentsLevelsRGBNode(CatalogueNode& node, bool)
{
    LevelsAdjustmentOptions o;
    int i = 0;
    for (int c = 0; c < LevelsAdjustmentOptions::kChannels; ++c) {
        readTicked(node, i++, o.channels[c].inputBlack, o.flags[c].inputBlackSet);
        readTicked(node, i++, o.channels[c].gamma, o.flags[c].gammaSet);
        readTicked(node, i++, o.channels[c].inputWhite, o.flags[c].inputWhiteSet);
        readTicked(node, i++, o.channels[c].outputBlack, o.flags[c].outputBlackSet);
        readTicked(node, i++, o.channels[c].outputWhite, o.flags[c].outputWhiteSet);
    }
    o.showDialog = node.dialogValue();
    PsApplyLevels(o, &node);
}

// Hue/Saturation
void addHueSaturationInputs(NodeDescription& d)
{
    d.addParameter(integerInput(0, "Hue:", "hue").range(-180, 360));
    d.addParameter(integerInput(1, "Saturation:", "saturation").range(-100, 100));
    d.addParameter(integerInput(2, "Lightness:", "lightness").range(-100, 100));
    d.addParameter(booleanInput(3, "Colorize", "colorize"));
}
void Execute_ImageAdjustmentsHueSaturationNode(CatalogueNode& node, bool)
{
    HueSaturationAdjustmentOptions o;
    node.input(0, o.hue);
    node.input(1, o.saturation);
    node.input(2, o.lightness);
    node.input(3, o.colorize);
    o.showDialog = node.dialogValue();
    PsApplyHueSaturation(o, &node);
}

// Color Balance
void addColorBalanceInputs(NodeDescription& d)
{
    const char* ranges[][2] = {{"Shadow", "shadow"}, {"Midtone", "midtone"}, {"Highlight", "highlight"}};
    const char* terms[][2] = {{"Cyan/Red:", "_red"}, {"Magenta/Green:", "_green"}, {"Yellow/Blue:", "_blue"}};
    std::int32_t i = 0;
    for (const auto& range : ranges)
        for (const auto& term : terms)
            d.addParameter(integerInput(i++, std::string(range[0]) + " " + term[0], std::string(range[1]) + term[1])
                               .range(-100, 100));
    d.addParameter(booleanInput(i, "Preserve Luminosity:", "preserve_lumin"));
}
void Execute_ImageAdjustmentsColorBalanceNode(CatalogueNode& node, bool)
{
    ColorBalanceAdjustmentOptions o;
    int i = 0;
    for (ColorBalanceRange* r : {&o.shadows, &o.midtones, &o.highlights}) {
        node.input(i++, r->cyanRed);
        node.input(i++, r->magentaGreen);
        node.input(i++, r->yellowBlue);
    }
    node.input(i, o.preserveLuminosity);
    o.showDialog = node.dialogValue();
    PsApplyColorBalance(o, &node);
}

// Black & White: the weights first, then the tint.
void addBlackAndWhiteInputs(NodeDescription& d)
{
    const char* weights[][2] = {{"Reds:", "reds"},   {"Yellows:", "yellows"}, {"Greens:", "greens"},
                                {"Cyans:", "cyans"}, {"Blues:", "blues"},     {"Magentas:", "magentas"}};
    const std::int32_t defaults[] = {40, 60, 40, 60, 20, 80};
    for (std::int32_t k = 0; k < 6; ++k)
        d.addParameter(integerInput(k, weights[k][0], weights[k][1]).byDefault(defaults[k]).range(-200, 300));
    d.addParameter(booleanInput(6, "Tint:", "use_tint"));
    d.addParameter(colorInput(7, "Color:", "tint_color").byDefault(Color(255, 255, 255)));
}
void Execute_ImageAdjustmentsBlackAndWhiteNode(CatalogueNode& node, bool)
{
    BlackAndWhiteAdjustmentOptions o;
    node.input(0, o.reds);
    node.input(1, o.yellows);
    node.input(2, o.greens);
    node.input(3, o.cyans);
    node.input(4, o.blues);
    node.input(5, o.magentas);
    node.input(6, o.useTint);
    node.input(7, o.tintColor);
    o.showDialog = node.dialogValue();
    PsApplyBlackAndWhite(o, &node);
}

// Photo Filter: density 25 and preserve luminosity on as inputs, 40 and off
// in the options an unreadable input leaves.
void addPhotoFilterInputs(NodeDescription& d)
{
    d.addParameter(photoFilterInput(0));
    d.addParameter(colorInput(1, "Color:", "color").byDefault(Color(255, 255, 255)));
    d.addParameter(integerInput(2, "Density:", "density").byDefault(25).range(1, 100).units(" %"));
    d.addParameter(booleanInput(3, "Preserve Luminosity:", "preserve_lum").byDefault(true));
}
void Execute_ImageAdjustmentsPhotoFilterNode(CatalogueNode& node, bool)
{
    PhotoFilterAdjustmentOptions o;
    node.input(0, o.filterType);
    node.input(1, o.customColor);
    node.input(2, o.density);
    node.input(3, o.preserveLuminosity);
    o.showDialog = node.dialogValue();
    PsApplyPhotoFilter(o, &node);
}

// Channel Mixer (RGB)
void addChannelMixerInputs(NodeDescription& d)
{
    d.addParameter(booleanInput(0, "Monochrome:", "monochrome"));
    const struct
    {
        const char* prefix;
        const char* caption;
        std::int32_t defaults[4];
    } groups[] = {{"gray_", "[Gray] ", {40, 40, 20, 0}},
                  {"red_", "[Red] ", {100, 0, 0, 0}},
                  {"green_", "[Green] ", {0, 100, 0, 0}},
                  {"blue_", "[Blue] ", {0, 0, 100, 0}}};
    const char* terms[][2] = {{"Red:", "r"}, {"Green:", "g"}, {"Blue:", "b"}, {"Constant:", "const"}};
    std::int32_t i = 1;
    for (const auto& g : groups)
        for (int t = 0; t < 4; ++t)
            d.addParameter(
                integerInput(i++, std::string(g.caption) + terms[t][0], std::string(g.prefix) + terms[t][1])
                    .byDefault(g.defaults[t])
                    .range(-200, 200));
}
void Execute_ImageAdjustmentsChannelMixerRGBNode(CatalogueNode& node, bool)
{
    ChannelMixerAdjustmentOptions o;
    node.input(0, o.monochrome);
    int i = 1;
    for (MixerChannel* c : {&o.gray, &o.red, &o.green, &o.blue}) {
        node.input(i++, c->red);
        node.input(i++, c->green);
        node.input(i++, c->blue);
        node.input(i++, c->constant);
    }
    o.showDialog = node.dialogValue();
    PsApplyChannelMixer(o, &node);
}

// Posterize, Threshold
void addPosterizeInputs(NodeDescription& d)
{
    d.addParameter(integerInput(0, "Levels:", "levels").byDefault(4).range(2, 255));
}
void Execute_ImageAdjustmentsPosterizeNode(CatalogueNode& node, bool)
{
    PsApplyPosterize(node.dialogValue(), node.inputOr(0, std::int32_t(4)), &node);
}
void addThresholdInputs(NodeDescription& d)
{
    d.addParameter(integerInput(0, "Levels:", "levels").byDefault(128).range(1, 255));
}
void Execute_ImageAdjustmentsThresholdNode(CatalogueNode& node, bool)
{
    PsApplyThreshold(node.dialogValue(), node.inputOr(0, std::int32_t(128)), &node);
}

// Gradient Map
void addGradientMapInputs(NodeDescription& d)
{
    d.addParameter(gradientInput(0, "Gradient:", "gradient").byDefault(GradientData::makeDefault()));
    d.addParameter(booleanInput(1, "Dither:", "dither"));
    d.addParameter(booleanInput(2, "Reverse:", "reverse"));
    d.addParameter(listInput(3, "Method:", "method").options({"Perceptual", "Linear", "Classic"}));
}
void Execute_ImageAdjustmentsGradientMapNode(CatalogueNode& node, bool)
{
    GradientMapAdjustmentOptions o;
    node.input(0, o.gradient);
    node.input(1, o.dither);
    node.input(2, o.reverse);
    node.input(3, o.interpolationMethod);
    o.showDialog = node.dialogValue();
    PsApplyGradientMap(o, &node);
}

// Shadows/Highlights
void addShadowsHighlightsInputs(NodeDescription& d)
{
    d.addParameter(decimalInput(0, "[Shadows] Amount:", "sh_amount").byDefault(35.0).range(0.0, 100.0).step(1.0).units(" %"));
    d.addParameter(decimalInput(1, "[Shadows] Tone:", "sh_tone").byDefault(50.0).range(0.0, 100.0).step(1.0).units(" %"));
    d.addParameter(integerInput(2, "[Shadows] Radius:", "sh_radius").byDefault(30).range(0, 2500).units(" px"));
    d.addParameter(decimalInput(3, "[Highlights] Amount:", "high_amount").range(0.0, 100.0).step(1.0).units(" %"));
    d.addParameter(
        decimalInput(4, "[Highlights] Tone:", "high_tone").byDefault(50.0).range(0.0, 100.0).step(1.0).units(" %"));
    d.addParameter(integerInput(5, "[Highlights] Radius:", "high_radius").byDefault(30).range(0, 2500).units(" px"));
    d.addParameter(integerInput(6, "[Adjustments] Color:", "color").byDefault(20).range(-100, 100));
    d.addParameter(integerInput(7, "[Adjustments] Midtone:", "midtone").range(-100, 100));
    d.addParameter(
        decimalInput(8, "[Adjustments] Black Clip:", "black_clip").byDefault(0.01).range(0.0, 50.0).step(0.1).units(" %"));
    d.addParameter(
        decimalInput(9, "[Adjustments] White Clip:", "white_clip").byDefault(0.01).range(0.0, 50.0).step(0.1).units(" %"));
}
void Execute_ImageAdjustmentsShadowsHighlightsNode(CatalogueNode& node, bool)
{
    const double shadowsAmount = node.inputOr(0, 35.0);
    const double shadowsTone = node.inputOr(1, 50.0);
    const std::int32_t shadowsRadius = node.inputOr(2, std::int32_t(30));
    const double highlightsAmount = node.inputOr(3, 0.0);
    const double highlightsTone = node.inputOr(4, 50.0);
    const std::int32_t highlightsRadius = node.inputOr(5, std::int32_t(30));
    const std::int32_t color = node.inputOr(6, std::int32_t(20));
    const std::int32_t midtone = node.inputOr(7, std::int32_t(0));
    const double blackClip = node.inputOr(8, 0.01);
    const double whiteClip = node.inputOr(9, 0.01);
    PsApplyShadowsHighlights(node.dialogValue(), shadowsAmount, shadowsTone, shadowsRadius, highlightsAmount,
                             highlightsTone, highlightsRadius, color, midtone, blackClip, whiteClip, &node);
}

// Match Color. The caption "Source Docuemnt ID:" is spelt as saved actions
// show it.
void addMatchColorInputs(NodeDescription& d)
{
    d.addParameter(booleanInput(0, "Ignore Selection", "ignore_sel"));
    d.addParameter(integerInput(1, "Luminance:", "lum").byDefault(100).range(1, 200));
    d.addParameter(integerInput(2, "Color Intensity:", "color_int").byDefault(100).range(1, 200));
    d.addParameter(integerInput(3, "Fade:", "fade").range(0, 100));
    d.addParameter(booleanInput(4, "Neutralize", "neutralize"));
    d.addParameter(booleanInput(5, "Use Selection in Source", "sel_in_source").byDefault(true));
    d.addParameter(booleanInput(6, "Use Selection in Target", "sel_in_target").byDefault(true));
    d.addParameter(integerInput(7, "Source Docuemnt ID:", "doc_id")
                       .byDefault(-1)
                       .range(-1, 2147483647)
                       .specialValueText("Current Document")
                       .tooltip("Source document's ID. -1 corresponds to the current document's ID."));
    d.addParameter(integerInput(8, "Source Layer ID:", "layer_id")
                       .byDefault(-1)
                       .range(-1, 2147483647)
                       .specialValueText("Current Layer")
                       .tooltip("Source layer's ID within source document. -1 corresponds to the currently "
                                "selected layer's ID."));
}
void Execute_ImageAdjustmentsMatchColorNode(CatalogueNode& node, bool)
{
    const bool ignoreSelection = node.inputOr(0, false);
    const std::int32_t luminance = node.inputOr(1, std::int32_t(100));
    const std::int32_t intensity = node.inputOr(2, std::int32_t(100));
    const std::int32_t fade = node.inputOr(3, std::int32_t(0));
    const bool neutralize = node.inputOr(4, false);
    const bool inSource = node.inputOr(5, true);
    const bool inTarget = node.inputOr(6, true);
    const std::int32_t document = node.inputOr(7, std::int32_t(-1));
    const std::int32_t layer = node.inputOr(8, std::int32_t(-1));
    PsApplyMatchColor(node.dialogValue(), ignoreSelection, luminance, intensity, fade, neutralize, inSource, inTarget,
                      document, layer, &node);
}

// Replace Color
void addReplaceColorInputs(NodeDescription& d)
{
    d.addParameter(colorInput(0, "Color:", "color").byDefault(Color(255, 255, 255)));
    d.addParameter(integerInput(1, "Fuzziness:", "fuzziness").range(0, 200));
    d.addParameter(integerInput(2, "Hue:", "hue").range(-180, 180));
    d.addParameter(integerInput(3, "Saturation:", "sat").range(-100, 100));
    d.addParameter(integerInput(4, "Lightness:", "light").range(-100, 100));
}
void Execute_ImageAdjustmentsReplaceColorNode(CatalogueNode& node, bool)
{
    const Color color = node.inputOr(0, Color(255, 255, 255));
    const std::int32_t fuzziness = node.inputOr(1, std::int32_t(0));
    const std::int32_t hue = node.inputOr(2, std::int32_t(0));
    const std::int32_t saturation = node.inputOr(3, std::int32_t(0));
    const std::int32_t lightness = node.inputOr(4, std::int32_t(0));
    PsApplyReplaceColor(node.dialogValue(), color, fuzziness, hue, saturation, lightness, &node);
}

// Invert, Desaturate, Equalize: no inputs, no dialog, no descriptor; without
// a host the node hears BWer, as every other node of the family does.
void Execute_ImageAdjustmentsInvertNode(CatalogueNode& node, bool flag)
{
    RunBuilder(&node, [&] { return PlayEventWithoutDescriptor(kEventInvert, flag, &node); });
}
void Execute_ImageAdjustmentsDesaturateNode(CatalogueNode& node, bool flag)
{
    RunBuilder(&node, [&] { return PlayEventWithoutDescriptor(kEventDesaturate, flag, &node); });
}
void Execute_ImageAdjustmentsEqualizeNode(CatalogueNode& node, bool flag)
{
    RunBuilder(&node, [&] { return PlayEventWithoutDescriptor(kEventEqualize, flag, &node); });
}

const CommandRow kImageAdjustments[] = {
    {"ImageAdjustmentsBrightnessContrast", "Brightness/Contrast", true, addBrightnessContrastInputs,
     Execute_ImageAdjustmentsBrightnessContrastNode,
     "Performs the <b>Image > Adjustments > Brightness/Contrast</b> menu command.<br>Use <b>Brightness</b>, "
     "<b>Contrast</b>, and <b>Use Legacy</b> to set the options."},
    {"ImageAdjustmentsLevelsRGB", "Levels (RGB)", true, addLevelsInputs, Execute_ImageAdjustmentsLevelsRGBNode,
     "Performs the <b>Image > Adjustments > Levels</b> menu command for RGB channels.<br>Use <b>[RGB] Shadow "
     "Input</b>, <b>[RGB] Midtone Input</b>, and <b>[RGB] Highlight Input</b> to set the options."},
    {"ImageAdjustmentsHueSaturation", "Hue/Saturation", true, addHueSaturationInputs,
     Execute_ImageAdjustmentsHueSaturationNode,
     "Performs the <b>Image > Adjustments > Hue/Saturation</b> menu command.<br>Use <b>Hue</b>, "
     "<b>Saturation</b>, and <b>Lightness</b> to set the options."},
    {"ImageAdjustmentsColorBalance", "Color Balance", true, addColorBalanceInputs,
     Execute_ImageAdjustmentsColorBalanceNode,
     "Performs the <b>Image > Adjustments > Color Balance</b> menu command.<br>Use <b>Shadow Cyan/Red</b>, "
     "<b>Shadow Magenta/Green</b>, and <b>Shadow Yellow/Blue</b> to set the options."},
    {"ImageAdjustmentsBlackAndWhite", "Black & White", true, addBlackAndWhiteInputs,
     Execute_ImageAdjustmentsBlackAndWhiteNode,
     "Performs the <b>Image > Adjustments > Black & White</b> menu command.<br>Use <b>Reds</b>, <b>Yellows</b>, "
     "and <b>Greens</b> to set the options."},
    {"ImageAdjustmentsPhotoFilter", "Photo Filter", true, addPhotoFilterInputs,
     Execute_ImageAdjustmentsPhotoFilterNode,
     "Performs the <b>Image > Adjustments > Photo Filter</b> menu command.<br>Use <b>Filter</b>, <b>Color</b>, "
     "and <b>Density</b> to set the options."},
    {"ImageAdjustmentsChannelMixerRGB", "Channel Mixer (RGB)", true, addChannelMixerInputs,
     Execute_ImageAdjustmentsChannelMixerRGBNode,
     "Performs the <b>Image > Adjustments > Channel Mixer</b> menu command.<br>Use <b>Monochrome</b>, <b>[Gray] "
     "Red</b>, and <b>[Gray] Green</b> to set the options."},
    {"ImageAdjustmentsInvert", "Invert", false, addNoInputs, Execute_ImageAdjustmentsInvertNode,
     "Performs the <b>Image > Adjustments > Invert</b> menu command."},
    {"ImageAdjustmentsPosterize", "Posterize", true, addPosterizeInputs, Execute_ImageAdjustmentsPosterizeNode,
     "Performs the <b>Image > Adjustments > Posterize</b> menu command.<br>Use <b>Levels</b> to set the options."},
    {"ImageAdjustmentsThreshold", "Threshold", true, addThresholdInputs, Execute_ImageAdjustmentsThresholdNode,
     "Performs the <b>Image > Adjustments > Threshold</b> menu command.<br>Use <b>Levels</b> to set the options."},
    {"ImageAdjustmentsGradientMap", "Gradient Map", true, addGradientMapInputs,
     Execute_ImageAdjustmentsGradientMapNode,
     "Performs the <b>Image > Adjustments > Gradient Map</b> menu command.<br>Use <b>Gradient</b>, <b>Dither</b>, "
     "and <b>Reverse</b> to set the options."},
    {"ImageAdjustmentsShadowsHighlights", "Shadows/Highlights", true, addShadowsHighlightsInputs,
     Execute_ImageAdjustmentsShadowsHighlightsNode,
     "Performs the <b>Image > Adjustments > Shadows/Highlights</b> menu command.<br>Use <b>[Shadows] Amount</b>, "
     "<b>[Shadows] Tone</b>, and <b>[Shadows] Radius</b> to set the options."},
    {"ImageAdjustmentsDesaturate", "Desaturate", false, addNoInputs, Execute_ImageAdjustmentsDesaturateNode,
     "Performs the <b>Image > Adjustments > Desaturate</b> menu command."},
    {"ImageAdjustmentsMatchColor", "Match Color", true, addMatchColorInputs, Execute_ImageAdjustmentsMatchColorNode,
     "Performs the <b>Image > Adjustments > Match Color</b> menu command.<br>Use <b>Ignore Selection</b>, "
     "<b>Luminance</b>, and <b>Color Intensity</b> to set the options."},
    {"ImageAdjustmentsReplaceColor", "Replace Color", true, addReplaceColorInputs,
     Execute_ImageAdjustmentsReplaceColorNode,
     "Performs the <b>Image > Adjustments > Replace Color</b> menu command.<br>Use <b>Color</b>, "
     "<b>Fuzziness</b>, and <b>Hue</b> to set the options."},
    {"ImageAdjustmentsEqualize", "Equalize", false, addNoInputs, Execute_ImageAdjustmentsEqualizeNode,
     "Performs the <b>Image > Adjustments > Equalize</b> menu command."},
};

} // namespace

std::vector<NodeDescription> imageAdjustmentNodeTypes()
{
    return describeRows(kImageAdjustments, describeCommandRow);
}

} // namespace imageAdjustmentFamily
