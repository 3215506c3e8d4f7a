// Layer > New Adjustment Layer: one command node per adjustment. Each reads
// the five inputs every new adjustment layer has (name, clipping, colour
// mark, blend mode, opacity) and the adjustment's own inputs, made from its
// options' table of fields, into a fresh option object, takes the dialog
// value, and makes the layer; the option object's own clamps apply when the
// command is built.
#include <algorithm>
#include <string>
#include <vector>

#include "base/catalogue/NodeRows.h"
#include "catalogue/adjustments/AdjustmentNodeTypes.h"
#include "catalogue/commandkit/NewLayerInputs.h"
#include "catalogue/commandkit/OptionInputs.h"
#include "photoshop/adjustments/ColorAdjustmentOptions.h"
#include "photoshop/adjustments/ToneAdjustmentOptions.h"

inline namespace newAdjustmentLayerFamily {

namespace {

// The adjustment's own inputs follow the common ones, in its table's order.
const OptionLayout kOwnInputs = {kNewLayerInputs};
// Black & White's tint comes before its weights.
using BlackAndWhite = BlackAndWhiteAdjustmentOptions;
const OptionLayout kBlackAndWhiteInputs = {
    kNewLayerInputs,
    {BlackAndWhite::UseTint, BlackAndWhite::TintColor, BlackAndWhite::Reds, BlackAndWhite::Yellows,
     BlackAndWhite::Greens, BlackAndWhite::Cyans, BlackAndWhite::Blues, BlackAndWhite::Magentas}};

// The Levels captions name the channel without brackets ("RGB Shadow
// Input:").
void unbracketCaption(int, ParameterDeclaration& input)
{
    std::string& caption = input.caption;
    caption.erase(std::remove_if(caption.begin(), caption.end(), [](char c) { return c == '[' || c == ']'; }),
                  caption.end());
}

// Reads the inputs in input order into the options, then the dialog value,
// and makes the layer; an input that cannot be read leaves the option's own
// default.
template<class Options> void makeLayer(CatalogueNode& node, const OptionLayout& layout)
{
    Options o;
    node.input(NewLayerName, o.layerName);
    node.input(NewLayerClipMask, o.createClippingMask);
    node.input(NewLayerColorMark, o.colorMark);
    node.input(NewLayerMode, o.blendMode);
    node.input(NewLayerOpacity, o.opacity);
    readOptionInputs(node, o, layout);
    o.showDialog = node.dialogValue();
    o.makeAdjustmentLayer(&node);
}

struct NewLayerRow
{
    const char* identifier;
    const char* caption;
    // The command's name in the help text.
    const char* command;
    const OptionTable& (*fields)();
    void (*make)(CatalogueNode&, const OptionLayout&);
    const OptionLayout& layout;
    AdjustOptionInput adjust;
};

template<class Options>
NewLayerRow newLayer(const char* identifier, const char* caption, const char* command,
                     const OptionLayout& layout = kOwnInputs, AdjustOptionInput adjust = nullptr)
{
    return {identifier, caption, command, Options::table, makeLayer<Options>, layout, adjust};
}

const NewLayerRow kNewLayers[] = {
    newLayer<BrightnessContrastAdjustmentOptions>("NewBrightnessContrastLayer", "New Brightness/Contrast Layer",
                                                  "Brightness/Contrast"),
    newLayer<LevelsAdjustmentOptions>("NewLevelsLayer", "New Levels Layer", "Levels", kOwnInputs, unbracketCaption),
    newLayer<ExposureAdjustmentOptions>("NewExposureLayer", "New Exposure Layer", "Exposure"),
    newLayer<VibranceAdjustmentOptions>("NewVibranceLayer", "New Vibrance Layer", "Vibrance"),
    newLayer<HueSaturationAdjustmentOptions>("NewHueSaturationLayer", "New Hue/Saturation Layer", "Hue/Saturation"),
    newLayer<ColorBalanceAdjustmentOptions>("NewColorBalanceLayer", "New Color Balance Layer", "Color Balance"),
    newLayer<BlackAndWhiteAdjustmentOptions>("NewBlackAndWhiteLayer", "New Black & White Layer", "Black & White",
                                             kBlackAndWhiteInputs),
    newLayer<PhotoFilterAdjustmentOptions>("NewPhotoFilterLayer", "New Photo Filter Layer", "Photo Filter"),
    newLayer<ChannelMixerAdjustmentOptions>("NewChannelMixerLayer", "New Channel Mixer Layer", "Channel Mixer"),
    newLayer<InvertAdjustmentOptions>("NewInvertLayer", "New Invert Layer", "Invert"),
    newLayer<PosterizeAdjustmentOptions>("NewPosterizeLayer", "New Posterize Layer", "Posterize"),
    newLayer<ThresholdAdjustmentOptions>("NewThresholdLayer", "New Threshold Layer", "Threshold"),
    newLayer<GradientMapAdjustmentOptions>("NewGradientMapLayer", "New Gradient Map Layer", "Gradient Map"),
};

NodeDescription describeNewLayer(const NewLayerRow& row)
{
    NodeDescription d = describeCommandNode([&row](CatalogueNode& node, bool) { row.make(node, row.layout); },
                                            row.caption, row.identifier, true);
    addNewLayerInputs(d);
    addOptionInputs(d, row.fields(), row.layout, row.adjust);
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
