// Photoshop > Edit: Copy, Copy Merged, Cut, the four pastes and Clear play
// their command silently; Find and Replace Text, Fill, Stroke, Content-Aware
// Fill and Content-Aware Scale read their options and the dialog input and
// call one builder. Values go to the builders unclamped; each builder maps a
// list value outside its table onto the table's fallback.
#include <limits>
#include <string>

#include "base/catalogue/InputDeclaration.h"
#include "base/catalogue/NodeRows.h"
#include "catalogue/edit/EditNodeTypes.h"
#include "photoshop/edit/ClipboardBuilders.h"
#include "photoshop/edit/FillBuilders.h"
#include "photoshop/edit/TextShapeBuilders.h"
#include "platform/photoshop/DescriptorCodes.h"

inline namespace editCommandFamily {

namespace {

constexpr double kLowest = std::numeric_limits<double>::lowest();
constexpr double kHighest = std::numeric_limits<double>::max();

// The commands without options: a builder of their own or their bare event.
struct PlainEditRow
{
    const char* identifier;
    const char* caption;
    OSErr (*build)(NodeInterface*);
    DescriptorEventID event;
    const char* help;
};

const PlainEditRow kPlainRows[] = {
    {"Copy", "Copy", PsCopy, 0,
     "Performs the <b>Edit > Copy</b> menu command, copying the current selection or active layer to the "
     "clipboard."},
    {"CopyMerged", "Copy Merged", nullptr, kEventCopyMerged,
     "Performs the <b>Edit > Copy Merged</b> menu command, copying the visible result of all layers within "
     "the "
     "current selection."},
    {"Cut", "Cut", nullptr, kEventCut,
     "Performs the <b>Edit > Cut</b> menu command, cutting the current selection to the clipboard."},
    {"Paste", "Paste", PsPaste, 0, "Performs the <b>Edit > Paste</b> menu command."},
    {"PasteInPlace", "Paste in Place", PsPasteInPlace, 0,
     "Performs the <b>Edit > Paste Special > Paste In Place</b> menu command."},
    {"PasteInto", "Paste Into", nullptr, kEventPasteInto,
     "Performs the <b>Edit > Paste Special > Paste Into</b> menu command."},
    {"PasteOutside", "Paste Outside", nullptr, kEventPasteOutside,
     "Performs the <b>Edit > Paste Special > Paste Outside</b> menu command."},
    {"Clear", "Clear", nullptr, kEventDelete, "Performs the <b>Edit > Clear</b> menu command."},
};

NodeDescription describePlain(const PlainEditRow& row)
{
    NodeDescription d = describeCommandNode(
        [&row](CatalogueNode& node, bool) {
            if (row.build)
                row.build(&node);
            else
                PlayEventGuarded(row.event, &node);
        },
        row.caption, row.identifier, false);
    d.setHelp(row.caption, row.help);
    return d;
}

bool dialog(CatalogueNode& node)
{
    return node.dialogValue() != 0;
}

ParameterDeclaration blendModeInput(std::int32_t index)
{
    return listInput(index, "Mode:", "mode")
        .options({"Normal",
                  "Dissolve",
                  "Darken",
                  "Multiply",
                  "Color Burn",
                  "Linear Burn",
                  "Darker Color",
                  "Lighten",
                  "Screen",
                  "Color Dodge",
                  "Linear Dodge (Add)",
                  "Lighter Color",
                  "Overlay",
                  "Soft Light",
                  "Hard Light",
                  "Vivid Light",
                  "Linear Light",
                  "Pin Light",
                  "Hard Mix",
                  "Difference",
                  "Exclusion",
                  "Subtract",
                  "Divide",
                  "Hue",
                  "Saturation",
                  "Color",
                  "Luminosity"})
        .separatorsAt({2, 8, 14, 22, 27});
}

ParameterDeclaration opacityInput(std::int32_t index)
{
    return integerInput(index, "Opacity:", "opacity").byDefault(100).range(1, 100).units(" %");
}

enum FindInput
{
    What,
    To,
    SearchAll,
    Forward,
    CaseSensitive,
    WholeWord,
    IgnoreAccents,
};

void Execute_EditFindAndReplaceTextNode(CatalogueNode& node, bool)
{
    const std::string what = node.inputOr(What, std::string());
    const std::string to = node.inputOr(To, std::string());
    const bool all = node.inputOr(SearchAll, true);
    const bool forward = node.inputOr(Forward, true);
    const bool caseSensitive = node.inputOr(CaseSensitive, false);
    const bool whole = node.inputOr(WholeWord, false);
    const bool accents = node.inputOr(IgnoreAccents, true);
    PsFindAndReplaceText(dialog(node), what, to, all, forward, caseSensitive, whole, accents, &node);
}

NodeDescription Instantiate_EditFindAndReplaceTextNode()
{
    NodeDescription d = describeCommandNode(Execute_EditFindAndReplaceTextNode, "Find and Replace Text",
                                            "EditFindAndReplaceText", true);
    d.addParameter(stringInput(What, "Find What:", "what"));
    d.addParameter(stringInput(To, "Change To:", "to"));
    d.addParameter(booleanInput(SearchAll, "Search All Layers", "search_all").byDefault(true));
    d.addParameter(booleanInput(Forward, "Forward", "forward").byDefault(true));
    d.addParameter(booleanInput(CaseSensitive, "Case Sensitive", "case"));
    d.addParameter(booleanInput(WholeWord, "Whole Word Only", "whole"));
    d.addParameter(booleanInput(IgnoreAccents, "Ignore Accents", "ignore_accents").byDefault(true));
    d.setHelp("Find and Replace Text",
              "Performs the <b>Edit > Find and Replace Text</b> menu command.<br>Use "
              "<b>Find What</b>, <b>Change To</b>, and <b>Forward</b> to set the options.");
    return d;
}

enum FillInput
{
    Contents,
    FillColor,
    AdaptColor,
    Pattern,
    FillMode,
    FillOpacity,
    FillTransparency,
};

void Execute_EditFillNode(CatalogueNode& node, bool)
{
    const std::int32_t contents = node.inputOr(Contents, std::int32_t(0));
    const Color color = node.inputOr(FillColor, Color(255, 255, 255));
    const bool adapt = node.inputOr(AdaptColor, true);
    const std::string pattern = node.inputOr(Pattern, std::string());
    const std::int32_t mode = node.inputOr(FillMode, std::int32_t(0));
    const std::int32_t opacity = node.inputOr(FillOpacity, std::int32_t(100));
    const bool transparency = node.inputOr(FillTransparency, false);
    PsFill(dialog(node), contents, color, adapt, pattern, mode, opacity, transparency, &node);
}

NodeDescription Instantiate_EditFillNode()
{
    NodeDescription d = describeCommandNode(Execute_EditFillNode, "Fill", "EditFill", true);
    d.addParameter(listInput(Contents, "Contents:", "contents")
                       .options({"Foreground Color", "Background Color", "Color", "Content-Aware", "Pattern",
                                 "History", "Black", "50% Gray", "White"})
                       .separatorsAt({3, 7}));
    d.addParameter(colorInput(FillColor, "Color:", "color").byDefault(Color(255, 255, 255)));
    d.addParameter(booleanInput(AdaptColor, "Color Adaptation:", "adapt_color").byDefault(true));
    d.addParameter(stringInput(Pattern, "Pattern:", "pattern"));
    d.addParameter(blendModeInput(FillMode));
    d.addParameter(opacityInput(FillOpacity));
    d.addParameter(booleanInput(FillTransparency, "Preserve Transparency", "transparency"));
    d.setHelp("Fill",
              "Performs the <b>Edit > Fill</b> menu command.<br>Use <b>Contents</b>, <b>Color</b>, and "
              "<b>Color Adaptation</b> to set the options.");
    return d;
}

enum StrokeInput
{
    Width,
    StrokeColor,
    Location,
    StrokeMode,
    StrokeOpacity,
    StrokeTransparency,
};

void Execute_EditStrokeNode(CatalogueNode& node, bool)
{
    const std::int32_t width = node.inputOr(Width, std::int32_t(1));
    const Color color = node.inputOr(StrokeColor, Color(0, 0, 0));
    const std::int32_t location = node.inputOr(Location, std::int32_t(1));
    const std::int32_t mode = node.inputOr(StrokeMode, std::int32_t(0));
    const std::int32_t opacity = node.inputOr(StrokeOpacity, std::int32_t(100));
    const bool transparency = node.inputOr(StrokeTransparency, false);
    PsStroke(dialog(node), width, color, location, mode, opacity, transparency, &node);
}

NodeDescription Instantiate_EditStroke()
{
    NodeDescription d = describeCommandNode(Execute_EditStrokeNode, "Stroke", "EditStroke", true);
    d.addParameter(integerInput(Width, "Width:", "width").byDefault(1).range(1, 250).units(" px"));
    d.addParameter(colorInput(StrokeColor, "Color:", "color").byDefault(Color(0, 0, 0)));
    d.addParameter(
        listInput(Location, "Location:", "location").options({"Inside", "Center", "Outside"}).byDefault(1));
    d.addParameter(blendModeInput(StrokeMode));
    d.addParameter(opacityInput(StrokeOpacity));
    d.addParameter(booleanInput(StrokeTransparency, "Preserve Transparency", "transparency"));
    d.setHelp("Stroke",
              "Performs the <b>Edit > Stroke</b> menu command.<br>Use <b>Width</b>, <b>Color</b>, and "
              "<b>Location</b> to set the options.");
    return d;
}

enum ContentAwareFillInput
{
    Region,
    AllLayers,
    Adaptation,
    Rotation,
    Scale,
    Mirror,
    Output,
};

void Execute_EditContentAwareFillNode(CatalogueNode& node, bool)
{
    const std::int32_t region = node.inputOr(Region, std::int32_t(0));
    const bool allLayers = node.inputOr(AllLayers, false);
    const std::int32_t adaptation = node.inputOr(Adaptation, std::int32_t(1));
    const std::int32_t rotation = node.inputOr(Rotation, std::int32_t(0));
    const bool scale = node.inputOr(Scale, false);
    const bool mirror = node.inputOr(Mirror, false);
    const std::int32_t output = node.inputOr(Output, std::int32_t(1));
    PsContentAwareFill(dialog(node), region, allLayers, adaptation, rotation, scale, mirror, output, &node);
}

NodeDescription Instantiate_EditContentAwareFill()
{
    NodeDescription d = describeCommandNode(Execute_EditContentAwareFillNode, "Content-Aware Fill",
                                            "EditContentAwareFill", true);
    d.addParameter(
        listInput(Region, "Sampling Region Type:", "type").options({"Auto", "Rectangular", "Custom"}));
    d.addParameter(booleanInput(AllLayers, "Sample All Layers", "all_layers"));
    d.addParameter(listInput(Adaptation, "Color Adaptation:", "color")
                       .options({"None", "Default", "High", "Very High"})
                       .byDefault(1));
    d.addParameter(listInput(Rotation, "Rotation Adaptation:", "rotation")
                       .options({"None", "Low", "Medium", "High", "Full"}));
    d.addParameter(booleanInput(Scale, "Scale", "scale"));
    // The caption and key are spelt as saved actions have always stored them.
    d.addParameter(booleanInput(Mirror, "Miror", "miror"));
    d.addParameter(listInput(Output, "Output To:", "output")
                       .options({"Current Layer", "New Layer", "Duplicate Layer"})
                       .byDefault(1));
    d.setHelp("Content-Aware Fill",
              "Performs the <b>Edit > Content-Aware Fill</b> menu command.<br>Use <b>Sampling "
              "Region Type</b>, <b>Color Adaptation</b>, and <b>Rotation Adaptation</b> to set "
              "the options.");
    return d;
}

enum ContentAwareScaleInput
{
    OffsetX,
    OffsetY,
    ScaleWidth,
    ScaleHeight,
    CenterPosition,
    CenterX,
    CenterY,
    Amount,
    ProtectSkin,
    Interpolation,
};

void Execute_EditContentAwareScaleNode(CatalogueNode& node, bool)
{
    const double x = node.inputOr(OffsetX, 0.0);
    const double y = node.inputOr(OffsetY, 0.0);
    const double width = node.inputOr(ScaleWidth, 100.0);
    const double height = node.inputOr(ScaleHeight, 100.0);
    const std::int32_t center = node.inputOr(CenterPosition, std::int32_t(4));
    const double centerX = node.inputOr(CenterX, 0.0);
    const double centerY = node.inputOr(CenterY, 0.0);
    const std::int32_t amount = node.inputOr(Amount, std::int32_t(100));
    const bool skin = node.inputOr(ProtectSkin, false);
    const std::int32_t interpolation = node.inputOr(Interpolation, std::int32_t(2));
    PsContentAwareScale(dialog(node), x, y, width, height, center, centerX, centerY, amount, skin,
                        interpolation, &node);
}

NodeDescription Instantiate_EditContentAwareScale()
{
    NodeDescription d = describeCommandNode(Execute_EditContentAwareScaleNode, "Content-Aware Scale",
                                            "EditContentAwareScale", true);
    d.addParameter(decimalInput(OffsetX, "Offset X:", "x").range(kLowest, kHighest).step(1.0).units(" px"));
    d.addParameter(decimalInput(OffsetY, "Offset Y:", "y").range(kLowest, kHighest).step(1.0).units(" px"));
    d.addParameter(decimalInput(ScaleWidth, "Width:", "width")
                       .byDefault(100.0)
                       .range(kLowest, kHighest)
                       .step(1.0)
                       .units(" %"));
    d.addParameter(decimalInput(ScaleHeight, "Height:", "height")
                       .byDefault(100.0)
                       .range(kLowest, kHighest)
                       .step(1.0)
                       .units(" %"));
    d.addParameter(listInput(CenterPosition, "Center Position:", "center_pos")
                       .options({"Top-Left", "Top", "Top-Right", "Left", "Center", "Right", "Bottom-Left",
                                 "Bottom", "Bottom-Right", "Custom"})
                       .separatorsAt({3, 7, 11})
                       .byDefault(4));
    d.addParameter(decimalInput(CenterX, "Custom Center X:", "center_x").range(kLowest, kHighest).step(1.0));
    d.addParameter(decimalInput(CenterY, "Custom Center Y:", "center_y").range(kLowest, kHighest).step(1.0));
    d.addParameter(integerInput(Amount, "Amount:", "amount").byDefault(100).range(0, 100));
    d.addParameter(booleanInput(ProtectSkin, "Protect skin tones", "protect_skin"));
    d.addParameter(listInput(Interpolation, "Interpolation:", "interpolation")
                       .options({"Nearest Neighbor", "Bilinear", "Bicubic", "Bicubic Smoother",
                                 "Bicubic Sharper", "Bicubic Automatic"})
                       .byDefault(2));
    d.setHelp("Content-Aware Scale",
              "Performs the <b>Edit > Content-Aware Scale</b> menu command.<br>Use <b>Offset "
              "X</b>, <b>Offset Y</b>, and <b>Width</b> to set the options.");
    return d;
}

} // namespace

std::vector<NodeDescription> editCommandNodeTypes()
{
    std::vector<NodeDescription> all = describeRows(kPlainRows, describePlain);
    for (NodeDescription d :
         {Instantiate_EditFindAndReplaceTextNode(), Instantiate_EditFillNode(), Instantiate_EditStroke(),
          Instantiate_EditContentAwareFill(), Instantiate_EditContentAwareScale()})
        all.push_back(std::move(d));
    return all;
}

} // namespace editCommandFamily
