// Image > Adjustments with explicit values: one command node per command.
// The adjustments that have options take their inputs from the options'
// table of fields; the option-object commands read them into a fresh option
// object (whose clamps apply when the command is built), the others hand
// their values to the builder as they are. Invert, Desaturate and Equalize play
// their event without a descriptor and without a dialog.
#include <string>
#include <vector>

#include "base/catalogue/NodeRows.h"
#include "catalogue/adjustments/AdjustmentNodeTypes.h"
#include "catalogue/adjustments/CommandRows.h"
#include "catalogue/commandkit/OptionInputs.h"
#include "photoshop/adjustments/ImageAdjustments.h"
#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/PlayEvents.h"
#include "platform/photoshop/DescriptorCodes.h"

inline namespace imageAdjustmentFamily {

namespace {

// The inputs of an option-object command are its options' fields, in their
// table's order; Levels has a check box on each.
const OptionLayout kOptionInputs = {0};
const OptionLayout kTickedOptionInputs = {0, {}, true};

template<class Options, const OptionLayout& layout = kOptionInputs, AdjustOptionInput adjust = nullptr>
void addInputsOf(NodeDescription& d)
{
    addOptionInputs(d, Options::table(), layout, adjust);
}

// Reads the inputs into a fresh option object, takes the dialog value, and
// applies it.
template<class Options, OSErr (*apply)(Options&, NodeInterface*)> void applyRead(CatalogueNode& node, bool)
{
    Options o;
    readOptionInputs(node, o, kOptionInputs);
    o.showDialog = node.dialogValue();
    apply(o, &node);
}

// Brightness/Contrast goes as given: the brightness reaches 150, and the
// inputs have keys of their own.
using BrightnessContrast = BrightnessContrastAdjustmentOptions;
void brightnessContrastInput(int field, ParameterDeclaration& input)
{
    if (field == BrightnessContrast::Brightness) {
        input.key = "bright";
        input.intMinimum = -150;
        input.intMaximum = 150;
    } else if (field == BrightnessContrast::UseLegacy) {
        input.caption = "Use Legacy";
        input.key = "legacy";
    }
}
void Execute_ImageAdjustmentsBrightnessContrastNode(CatalogueNode& node, bool)
{
    BrightnessContrast o;
    readOptionInputs(node, o, kOptionInputs);
    PsApplyBrightnessContrast(node.dialogValue(), o.integer(o.Brightness), o.integer(o.Contrast),
                              o.boolean(o.UseLegacy), &node);
}

// Levels (RGB): ticked inputs only, in both programs; the unticked member of
// a written pair goes with its default.
void Execute_ImageAdjustmentsLevelsRGBNode(CatalogueNode& node, bool)
{
    LevelsAdjustmentOptions o;
    readOnlyTickedOptionInputs(node, o, kTickedOptionInputs);
    o.showDialog = node.dialogValue();
    PsApplyLevels(o, &node);
}

// Posterize, Threshold: the level goes as given. Threshold's input is
// "Levels:".
void Execute_ImageAdjustmentsPosterizeNode(CatalogueNode& node, bool)
{
    PosterizeAdjustmentOptions o;
    readOptionInputs(node, o, kOptionInputs);
    PsApplyPosterize(node.dialogValue(), o.integer(o.Levels), &node);
}
void thresholdInput(int, ParameterDeclaration& input)
{
    input.caption = "Levels:";
    input.key = "levels";
}
void Execute_ImageAdjustmentsThresholdNode(CatalogueNode& node, bool)
{
    ThresholdAdjustmentOptions o;
    readOptionInputs(node, o, kOptionInputs);
    PsApplyThreshold(node.dialogValue(), o.integer(o.Level), &node);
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
    {"ImageAdjustmentsBrightnessContrast", "Brightness/Contrast", true,
     addInputsOf<BrightnessContrast, kOptionInputs, brightnessContrastInput>,
     Execute_ImageAdjustmentsBrightnessContrastNode,
     "Performs the <b>Image > Adjustments > Brightness/Contrast</b> menu command.<br>Use <b>Brightness</b>, "
     "<b>Contrast</b>, and <b>Use Legacy</b> to set the options."},
    {"ImageAdjustmentsLevelsRGB", "Levels (RGB)", true, addInputsOf<LevelsAdjustmentOptions, kTickedOptionInputs>,
     Execute_ImageAdjustmentsLevelsRGBNode,
     "Performs the <b>Image > Adjustments > Levels</b> menu command for RGB channels.<br>Use <b>[RGB] Shadow "
     "Input</b>, <b>[RGB] Midtone Input</b>, and <b>[RGB] Highlight Input</b> to set the options."},
    {"ImageAdjustmentsHueSaturation", "Hue/Saturation", true, addInputsOf<HueSaturationAdjustmentOptions>,
     applyRead<HueSaturationAdjustmentOptions, PsApplyHueSaturation>,
     "Performs the <b>Image > Adjustments > Hue/Saturation</b> menu command.<br>Use <b>Hue</b>, "
     "<b>Saturation</b>, and <b>Lightness</b> to set the options."},
    {"ImageAdjustmentsColorBalance", "Color Balance", true, addInputsOf<ColorBalanceAdjustmentOptions>,
     applyRead<ColorBalanceAdjustmentOptions, PsApplyColorBalance>,
     "Performs the <b>Image > Adjustments > Color Balance</b> menu command.<br>Use <b>Shadow Cyan/Red</b>, "
     "<b>Shadow Magenta/Green</b>, and <b>Shadow Yellow/Blue</b> to set the options."},
    {"ImageAdjustmentsBlackAndWhite", "Black & White", true, addInputsOf<BlackAndWhiteAdjustmentOptions>,
     applyRead<BlackAndWhiteAdjustmentOptions, PsApplyBlackAndWhite>,
     "Performs the <b>Image > Adjustments > Black & White</b> menu command.<br>Use <b>Reds</b>, <b>Yellows</b>, "
     "and <b>Greens</b> to set the options."},
    {"ImageAdjustmentsPhotoFilter", "Photo Filter", true, addInputsOf<PhotoFilterAdjustmentOptions>,
     applyRead<PhotoFilterAdjustmentOptions, PsApplyPhotoFilter>,
     "Performs the <b>Image > Adjustments > Photo Filter</b> menu command.<br>Use <b>Filter</b>, <b>Color</b>, "
     "and <b>Density</b> to set the options."},
    {"ImageAdjustmentsChannelMixerRGB", "Channel Mixer (RGB)", true, addInputsOf<ChannelMixerAdjustmentOptions>,
     applyRead<ChannelMixerAdjustmentOptions, PsApplyChannelMixer>,
     "Performs the <b>Image > Adjustments > Channel Mixer</b> menu command.<br>Use <b>Monochrome</b>, <b>[Gray] "
     "Red</b>, and <b>[Gray] Green</b> to set the options."},
    {"ImageAdjustmentsInvert", "Invert", false, addNoInputs, Execute_ImageAdjustmentsInvertNode,
     "Performs the <b>Image > Adjustments > Invert</b> menu command."},
    {"ImageAdjustmentsPosterize", "Posterize", true, addInputsOf<PosterizeAdjustmentOptions>,
     Execute_ImageAdjustmentsPosterizeNode,
     "Performs the <b>Image > Adjustments > Posterize</b> menu command.<br>Use <b>Levels</b> to set the options."},
    {"ImageAdjustmentsThreshold", "Threshold", true,
     addInputsOf<ThresholdAdjustmentOptions, kOptionInputs, thresholdInput>, Execute_ImageAdjustmentsThresholdNode,
     "Performs the <b>Image > Adjustments > Threshold</b> menu command.<br>Use <b>Levels</b> to set the options."},
    {"ImageAdjustmentsGradientMap", "Gradient Map", true, addInputsOf<GradientMapAdjustmentOptions>,
     applyRead<GradientMapAdjustmentOptions, PsApplyGradientMap>,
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
