// The commands of the Select menu: select all, deselect, reselect, inverse,
// select all layers and deselect layers, the five Color Range variants,
// Focus Area, Select Subject and Select Sky. Each callback reads its
// parameters in index order and calls one builder (Inverse Selection plays
// 'Invs' without a descriptor); the builders clamp and map what the lists
// and ranges leave open. Only Color Range and Focus Area have the dialog
// input.
#include "base/catalogue/NodeRows.h"
#include "catalogue/selection/SelectionNodeTypes.h"
#include "photoshop/core/LayerSelection.h"
#include "photoshop/core/PlayEvents.h"
#include "photoshop/selection/ColorRangeBuilders.h"
#include "photoshop/selection/SelectionBuilders.h"
#include "platform/photoshop/DescriptorCodes.h"

inline namespace selectCommandFamily {

namespace {

// A command without parameters: one call and its help body.
struct PlainSelectRow
{
    const char* identifier;
    const char* caption;
    OSErr (*call)(NodeInterface*);
    const char* help;
};

OSErr inverseSelection(NodeInterface* node)
{
    return PlayEventWithoutDescriptor(kEventInverse, 0, node);
}

const PlainSelectRow kFirstRows[] = {
    {"SelectAll", "Select All", PsSelectAll, "Selects the entire canvas."},
    {"Deselect", "Deselect", PsDeselect, "Clears the current selection."},
    {"Reselect", "Reselect", PsReselect, "Restores the last active selection."},
    {"InverseSelection", "Inverse Selection", inverseSelection, "Inverts the current selection."},
    {"SelectAllLayers", "Select All Layers", PsSelectAllLayers, "Selects all layers in the current document."},
    {"DeselectLayers", "Deselect Layers", PsSelectNoLayers, "Clears the current layer selection."},
};

const PlainSelectRow kLastRows[] = {
    {"SelectSubject", "Select Subject", PsSelectSubject,
     "Performs the <b>Select > Subject</b> command to select the main subject in the image."},
    {"SelectSky", "Select Sky", PsSelectSky,
     "Performs the <b>Select > Sky</b> command to select the sky in the image."},
};

NodeDescription describePlainSelect(const PlainSelectRow& row)
{
    const auto call = row.call;
    NodeDescription d =
        describeCommandNode([call](CatalogueNode& node, bool) { call(&node); }, row.caption, row.identifier, false);
    d.setHelp(row.caption, row.help);
    return d;
}

bool dialogOf(CatalogueNode& node)
{
    return node.dialogValue() != 0;
}

enum SampledInput
{
    SampledFuzziness,
    MinimumColor,
    MaximumColor,
};

void Execute_ColorRangeSampledNode(CatalogueNode& node, bool)
{
    const std::int32_t fuzziness = node.inputOr(SampledFuzziness, std::int32_t(0));
    const Color minimum = node.inputOr(MinimumColor, Color(0, 0, 0));
    const Color maximum = node.inputOr(MaximumColor, Color(255, 255, 255));
    PsSelectColorRangeSampled(dialogOf(node), fuzziness, minimum, maximum, &node);
}

enum ColorsInput
{
    Family,
};

void Execute_ColorRangeColorsNode(CatalogueNode& node, bool)
{
    PsSelectColorRangeColors(dialogOf(node), node.inputOr(Family, std::int32_t(0)), &node);
}

enum TonesInput
{
    TonalRange,
    TonesFuzziness,
    HighlightRange,
    MidUpRange,
    MidLowRange,
    ShadowRange,
};

void Execute_ColorRangeTonesNode(CatalogueNode& node, bool)
{
    const std::int32_t range = node.inputOr(TonalRange, std::int32_t(0));
    const std::int32_t fuzziness = node.inputOr(TonesFuzziness, std::int32_t(20));
    const std::int32_t highlight = node.inputOr(HighlightRange, std::int32_t(190));
    const std::int32_t midUp = node.inputOr(MidUpRange, std::int32_t(150));
    const std::int32_t midLow = node.inputOr(MidLowRange, std::int32_t(105));
    const std::int32_t shadow = node.inputOr(ShadowRange, std::int32_t(65));
    PsSelectColorRangeTones(dialogOf(node), range, highlight, midUp, midLow, shadow, fuzziness, &node);
}

enum SkinInput
{
    DetectFaces,
    SkinFuzziness,
};

void Execute_ColorRangeSkinTonesNode(CatalogueNode& node, bool)
{
    const bool faces = node.inputOr(DetectFaces, false);
    const std::int32_t fuzziness = node.inputOr(SkinFuzziness, std::int32_t(0));
    PsSelectColorRangeSkinTones(dialogOf(node), faces, fuzziness, &node);
}

void Execute_ColorRangeOutOfGamutNode(CatalogueNode& node, bool)
{
    PsSelectColorRangeOutOfGamut(dialogOf(node), &node);
}

enum FocusInput
{
    InFocusRange,
    NoiseLevel,
    Output,
    SoftenEdge,
};

void Execute_FocusAreaNode(CatalogueNode& node, bool)
{
    const double range = node.inputOr(InFocusRange, 0.0);
    const double noise = node.inputOr(NoiseLevel, 0.002);
    const std::int32_t output = node.inputOr(Output, std::int32_t(0));
    const bool soften = node.inputOr(SoftenEdge, true);
    PsSelectFocusArea(dialogOf(node), range, noise, output, soften, &node);
}

const char kColorRangeHelp[] = "Performs the <b>Select > Color Range...</b> command ";

} // namespace

NodeDescription Instantiate_ColorRangeSampledNode()
{
    NodeDescription d = describeCommandNode(Execute_ColorRangeSampledNode, "Color Range (Sampled Colors)",
                                            "ColorRangeSampled", true);
    d.addParameter(integerInput(SampledFuzziness, "Fuzziness:", "fuzz").byDefault(0).range(0, 200));
    d.addParameter(colorInput(MinimumColor, "Minimum Color:", "min_color").byDefault(Color(0, 0, 0)));
    d.addParameter(colorInput(MaximumColor, "Maximum Color:", "max_color").byDefault(Color(255, 255, 255)));
    d.setHelp("Color Range (Sampled Colors)",
              std::string(kColorRangeHelp) +
                  "for the <b>Sampled Colors</b> variant.<br>Use <b>Fuzziness</b>, <b>Minimum Color</b>, and "
                  "<b>Maximum Color</b> to set the options.");
    return d;
}

NodeDescription Instantiate_ColorRangeColorsNode()
{
    NodeDescription d =
        describeCommandNode(Execute_ColorRangeColorsNode, "Color Range (Colors)", "ColorRangeColors", true);
    d.addParameter(listInput(Family, "Select:", "select")
                       .options({"Reds", "Yellows", "Greens", "Cyans", "Blues", "Magentas"}));
    d.setHelp("Color Range (Colors)", std::string(kColorRangeHelp) +
                                          "for color ranges (reds, yellows, greens, etc.).<br>Use <b>Select</b> to "
                                          "choose the color.");
    return d;
}

NodeDescription Instantiate_ColorRangeTonesNode()
{
    NodeDescription d =
        describeCommandNode(Execute_ColorRangeTonesNode, "Color Range (Tones)", "ColorRangeTones", true);
    d.addParameter(listInput(TonalRange, "Select:", "select").options({"Highlights", "Midtones", "Shadows"}));
    d.addParameter(integerInput(TonesFuzziness, "Fuzziness:", "fuzz").byDefault(20).range(0, 100).units(" %"));
    d.addParameter(integerInput(HighlightRange, "Range (Highlight):", "high_range").byDefault(190).range(0, 255));
    d.addParameter(integerInput(MidUpRange, "Range (Mid Up):", "mid_up_range").byDefault(150).range(0, 255));
    d.addParameter(integerInput(MidLowRange, "Range (Mid Low):", "mid_low_range").byDefault(105).range(0, 255));
    d.addParameter(integerInput(ShadowRange, "Range (Shadow):", "shadow_range").byDefault(65).range(0, 255));
    d.setHelp("Color Range (Tones)", std::string(kColorRangeHelp) +
                                         "for tonal ranges: Highlights, Midtones, and Shadows.<br>Use "
                                         "<b>Select</b>, <b>Fuzziness</b>, and <b>Range (Highlight)</b> to set the "
                                         "options.");
    return d;
}

NodeDescription Instantiate_ColorRangeSkinTonesNode()
{
    NodeDescription d = describeCommandNode(Execute_ColorRangeSkinTonesNode, "Color Range (Skin Tones)",
                                            "ColorRangeSkinTones", true);
    d.addParameter(booleanInput(DetectFaces, "Detect Faces", "det_face").byDefault(false));
    d.addParameter(integerInput(SkinFuzziness, "Fuzziness:", "fuzz").byDefault(0).range(0, 200));
    d.setHelp("Color Range (Skin Tones)",
              std::string(kColorRangeHelp) +
                  "for the <b>Skin Tones</b> variant.<br>Use <b>Detect Faces</b> and <b>Fuzziness</b> to set the "
                  "options.");
    return d;
}

NodeDescription Instantiate_ColorRangeOutOfGamutNode()
{
    NodeDescription d = describeCommandNode(Execute_ColorRangeOutOfGamutNode, "Color Range (Out Of Gamut)",
                                            "ColorRangeOutOfGamut", true);
    d.setHelp("Color Range (Out Of Gamut)",
              std::string(kColorRangeHelp) + "for the <b>Out of Gamut</b> variant.");
    return d;
}

NodeDescription Instantiate_FocusAreaNode()
{
    NodeDescription d = describeCommandNode(Execute_FocusAreaNode, "Focus Area", "FocusArea", true);
    d.addParameter(decimalInput(InFocusRange, "In-Focus Range:", "range")
                       .byDefault(0.0)
                       .range(0.0, 7.5)
                       .step(0.01)
                       .specialValueText("Auto"));
    d.addParameter(decimalInput(NoiseLevel, "Image Noise Level:", "level")
                       .byDefault(0.002)
                       .range(0.002, 0.1)
                       .step(0.001)
                       .specialValueText("Auto"));
    d.addParameter(listInput(Output, "Output To:", "output")
                       .options({"Selection", "Layer Mask", "New Layer", "New Layre with Layer Mask", "New Document",
                                 "New Document with Layer Mask"}));
    d.addParameter(booleanInput(SoftenEdge, "Soften Edge", "soft_edge").byDefault(true));
    d.setHelp("Focus Area", "Performs the <b>Select > Focus Area...</b> command.<br>Use the settings below to "
                            "control how the selection is generated.");
    return d;
}

std::vector<NodeDescription> selectCommandNodeTypes()
{
    std::vector<NodeDescription> all = describeRows(kFirstRows, describePlainSelect);
    for (auto factory : {Instantiate_ColorRangeSampledNode, Instantiate_ColorRangeColorsNode,
                         Instantiate_ColorRangeTonesNode, Instantiate_ColorRangeSkinTonesNode,
                         Instantiate_ColorRangeOutOfGamutNode, Instantiate_FocusAreaNode}) {
        all.push_back(factory());
    }
    for (NodeDescription& d : describeRows(kLastRows, describePlainSelect))
        all.push_back(std::move(d));
    return all;
}

} // namespace selectCommandFamily
