// Image > Adjustments with explicit values: one command node per command.
// The adjustments that have options take their inputs from the options'
// table of fields; the option-object commands read them into a fresh option
// object (whose clamps apply when the command is built), the others read
// them into the table's values and hand those to the builder as they are. Invert, Desaturate and Equalize play
// their event without a descriptor and without a dialog.
#include <string>
#include <vector>

#include "base/catalogue/NodeRows.h"
#include "catalogue/adjustments/AdjustmentNodeTypes.h"
#include "catalogue/adjustments/CommandRows.h"
#include "catalogue/commandkit/OptionInputs.h"
#include "catalogue/commandkit/OptionPlays.h"
#include "photoshop/adjustments/ImageAdjustments.h"
#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/PlayEvents.h"
#include "platform/photoshop/DescriptorCodes.h"

inline namespace imageAdjustmentFamily {

namespace {

// The inputs of an option-object command are its options' fields, in their
// table's order; Levels has a check box on each.
const OptionLayout kOptionInputs = {0};
const OptionLayout kTickedOptionInputs = {0, {}, Unticked::KeepsValue};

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
// Levels (RGB): ticked inputs only, in both programs; the unticked member of
// a written pair goes with its default.
void Execute_ImageAdjustmentsLevelsRGBNode(CatalogueNode& node, bool)
{
    LevelsAdjustmentOptions o;
    readOptionInputs(node, o, kTickedOptionInputs);
    o.showDialog = node.dialogValue();
    PsApplyLevels(o, &node);
}

// Threshold's input is "Levels:".
void thresholdInput(int, ParameterDeclaration& input)
{
    input.caption = "Levels:";
    input.key = "levels";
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
     playOptions<BrightnessContrast, PsApplyBrightnessContrast>,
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
     playOptions<PosterizeAdjustmentOptions, PsApplyPosterize>,
     "Performs the <b>Image > Adjustments > Posterize</b> menu command.<br>Use <b>Levels</b> to set the options."},
    {"ImageAdjustmentsThreshold", "Threshold", true,
     addInputsOf<ThresholdAdjustmentOptions, kOptionInputs, thresholdInput>,
     playOptions<ThresholdAdjustmentOptions, PsApplyThreshold>,
     "Performs the <b>Image > Adjustments > Threshold</b> menu command.<br>Use <b>Levels</b> to set the options."},
    {"ImageAdjustmentsGradientMap", "Gradient Map", true, addInputsOf<GradientMapAdjustmentOptions>,
     applyRead<GradientMapAdjustmentOptions, PsApplyGradientMap>,
     "Performs the <b>Image > Adjustments > Gradient Map</b> menu command.<br>Use <b>Gradient</b>, <b>Dither</b>, "
     "and <b>Reverse</b> to set the options."},
    {"ImageAdjustmentsShadowsHighlights", "Shadows/Highlights", true, addInputsOf<ShadowsHighlightsAdjustment>,
     playOptions<ShadowsHighlightsAdjustment, PsApplyShadowsHighlights>,
     "Performs the <b>Image > Adjustments > Shadows/Highlights</b> menu command.<br>Use <b>[Shadows] Amount</b>, "
     "<b>[Shadows] Tone</b>, and <b>[Shadows] Radius</b> to set the options."},
    {"ImageAdjustmentsDesaturate", "Desaturate", false, addNoInputs, Execute_ImageAdjustmentsDesaturateNode,
     "Performs the <b>Image > Adjustments > Desaturate</b> menu command."},
    {"ImageAdjustmentsMatchColor", "Match Color", true, addInputsOf<MatchColorAdjustment>,
     playOptions<MatchColorAdjustment, PsApplyMatchColor>,
     "Performs the <b>Image > Adjustments > Match Color</b> menu command.<br>Use <b>Ignore Selection</b>, "
     "<b>Luminance</b>, and <b>Color Intensity</b> to set the options."},
    {"ImageAdjustmentsReplaceColor", "Replace Color", true, addInputsOf<ReplaceColorAdjustment>,
     playOptions<ReplaceColorAdjustment, PsApplyReplaceColor>,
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
