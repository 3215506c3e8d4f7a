// The commands of the Select menu: select all, deselect, reselect, inverse,
// select all layers and deselect layers, the five Color Range variants,
// Focus Area, Select Subject and Select Sky. Each callback reads its
// parameters in index order and calls one builder (Inverse Selection plays
// 'Invs' without a descriptor); the builders clamp and map what the lists
// and ranges leave open. Only Color Range and Focus Area have the dialog
// input.
#include "base/catalogue/NodeRows.h"
#include "catalogue/commandkit/OptionPlays.h"
#include "catalogue/selection/SelectionNodeTypes.h"
#include "photoshop/core/LayerSelection.h"
#include "photoshop/core/PlayEvents.h"
#include "photoshop/selection/ColorRangeBuilders.h"
#include "photoshop/selection/SelectionBuilders.h"
#include "platform/photoshop/DescriptorCodes.h"

// Builds the node descriptions for the Select menu in two ways. Commands without parameters are
// table rows, and describePlainSelect wraps each row's function pointer in a callback. Color Range
// and Focus Area have a factory each, which pairs a callback with the inputs it reads, taken from
// an option struct or declared by hand. When a node runs, its callback hands the node to a
// builder, together with the dialog choice where there is one. selectCommandNodeTypes joins both
// kinds into the list the catalogue registers.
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

// Gives the descriptor-free event the one-argument signature that PlainSelectRow::call needs, so
// the command can sit in the table beside the builders.
OSErr inverseSelection(NodeInterface* node)
{
    return PlayEventWithoutDescriptor(kEventInverse, 0, node);
}

// The rows are split into two tables because the Color Range and Focus Area nodes go between them
// in the final list.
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
    // The pointer is copied so that the callback holds no reference to the row after this function
    // returns.
    const auto call = row.call;
    // The callback drops the returned OSErr; the builder gets the node itself. The final false
    // goes with commands that take no dialog choice, while the factories below pass true.
    NodeDescription d =
        describeCommandNode([call](CatalogueNode& node, bool) { call(&node); }, row.caption, row.identifier, false);
    d.setHelp(row.caption, row.help);
    return d;
}

// Any nonzero dialog value counts as yes, so both 1 and -1 give true.
bool dialogOf(CatalogueNode& node)
{
    return node.dialogValue() != 0;
}

enum ColorsInput
{
    // This index is used both to declare the list and to read it, so the two uses must stay the
    // same.
    Family,
};

void Execute_ColorRangeColorsNode(CatalogueNode& node, bool)
{
    // The fallback 0 is the position of Reds, the first option of the list.
    PsSelectColorRangeColors(dialogOf(node), node.inputOr(Family, std::int32_t(0)), &node);
}

void Execute_ColorRangeOutOfGamutNode(CatalogueNode& node, bool)
{
    PsSelectColorRangeOutOfGamut(dialogOf(node), &node);
}

// The trailing space matters, since each help text continues this sentence. The factories wrap it
// in std::string because two character arrays cannot be joined with +.
const char kColorRangeHelp[] = "Performs the <b>Select > Color Range...</b> command ";

} // namespace

NodeDescription Instantiate_ColorRangeSampledNode()
{
    // The option struct is named twice, here for reading and below for declaring the inputs. Both
    // must name the same type, or the callback would read inputs that the node does not have.
    NodeDescription d = describeCommandNode(playOptions<ColorRangeSampledOptions, PsSelectColorRangeSampled>,
                                            "Color Range (Sampled Colors)", "ColorRangeSampled", true);
    addOptionInputsOf<ColorRangeSampledOptions>(d);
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
    // The builder receives the position in this list, so Greens arrives as 2. Reordering the
    // options would change which colour a stored number selects.
    d.addParameter(listInput(Family, "Select:", "select")
                       .options({"Reds", "Yellows", "Greens", "Cyans", "Blues", "Magentas"}));
    d.setHelp("Color Range (Colors)", std::string(kColorRangeHelp) +
                                          "for color ranges (reds, yellows, greens, etc.).<br>Use <b>Select</b> to "
                                          "choose the color.");
    return d;
}

NodeDescription Instantiate_ColorRangeTonesNode()
{
    // The builder is a template argument, so playOptions yields a complete callback and no Execute
    // function is written for this variant.
    NodeDescription d = describeCommandNode(playOptions<ColorRangeTonesOptions, PsSelectColorRangeTones>,
                                            "Color Range (Tones)", "ColorRangeTones", true);
    addOptionInputsOf<ColorRangeTonesOptions>(d);
    d.setHelp("Color Range (Tones)", std::string(kColorRangeHelp) +
                                         "for tonal ranges: Highlights, Midtones, and Shadows.<br>Use "
                                         "<b>Select</b>, <b>Fuzziness</b>, and <b>Range (Highlight)</b> to set the "
                                         "options.");
    return d;
}

NodeDescription Instantiate_ColorRangeSkinTonesNode()
{
    NodeDescription d = describeCommandNode(playOptions<ColorRangeSkinTonesOptions, PsSelectColorRangeSkinTones>,
                                            "Color Range (Skin Tones)", "ColorRangeSkinTones", true);
    addOptionInputsOf<ColorRangeSkinTonesOptions>(d);
    d.setHelp("Color Range (Skin Tones)",
              std::string(kColorRangeHelp) +
                  "for the <b>Skin Tones</b> variant.<br>Use <b>Detect Faces</b> and <b>Fuzziness</b> to set the "
                  "options.");
    return d;
}

// It has no parameters of its own, yet it is not a table row, because its builder also takes the
// dialog choice and a row's call has no place for it.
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
    NodeDescription d =
        describeCommandNode(playOptions<FocusAreaOptions, PsSelectFocusArea>, "Focus Area", "FocusArea", true);
    addOptionInputsOf<FocusAreaOptions>(d);
    d.setHelp("Focus Area", "Performs the <b>Select > Focus Area...</b> command.<br>Use the settings below to "
                            "control how the selection is generated.");
    return d;
}

// The list order is six plain rows, six factories, then Subject and Sky, 14 descriptions in all.
std::vector<NodeDescription> selectCommandNodeTypes()
{
    std::vector<NodeDescription> all = describeRows(kFirstRows, describePlainSelect);
    // The factories share one signature, which lets the braced list deduce a single function
    // pointer type. A factory with parameters would not fit here.
    for (auto factory : {Instantiate_ColorRangeSampledNode, Instantiate_ColorRangeColorsNode,
                         Instantiate_ColorRangeTonesNode, Instantiate_ColorRangeSkinTonesNode,
                         Instantiate_ColorRangeOutOfGamutNode, Instantiate_FocusAreaNode}) {
        all.push_back(factory());
    }
    // The loop keeps the temporary list alive until it ends, so its elements can be moved out
    // rather than copied.
    for (NodeDescription& d : describeRows(kLastRows, describePlainSelect))
        all.push_back(std::move(d));
    return all;
}

} // namespace selectCommandFamily
