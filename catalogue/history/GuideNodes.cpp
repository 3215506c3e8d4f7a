// New Guide, New Guide Layout and New Guides From Shape: one guide at a
// position, a layout of column, row and margin guides on the canvas or on
// artboards, and the image editor's guides from the current shape.
#include <limits>

#include "base/catalogue/NodeRows.h"
#include "catalogue/commandkit/OptionPlays.h"
#include "catalogue/history/HistoryNodeTypes.h"
#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/PlayEvents.h"
#include "photoshop/history/GuideBuilders.h"
#include "platform/photoshop/DescriptorCodes.h"

// Builds the descriptions of three guide commands, each pairing a callback with the inputs it
// reads. When a node runs, its callback takes the input values by port number and passes them,
// with the node, to a Photoshop builder. The two callbacks written out here leave the skip flag
// unnamed, so they play whatever the run requests.
inline namespace guideFamily {

namespace {

// Negated for the lower end of the position range, since numeric_limits min() for double is the
// smallest positive normal value and would shut out zero and negatives.
constexpr double kLargestDecimal = std::numeric_limits<double>::max();
const Color kWhite(255, 255, 255);

enum GuideInput
{
    Position,
    Orientation,
    Align,
    GuideColor,
};

NodeDescription describeNewGuide()
{
    NodeDescription d = describeCommandNode(
        [](CatalogueNode& node, bool) {
            const double position = node.inputOr(Position, 0.0);
            // 0 is Horizontal and 1 Vertical, the order of the options below. The guide getters
            // report the reverse, 0 for vertical and 1 for horizontal, so their output does not
            // carry over to this input unchanged.
            const std::int32_t orientation = node.inputOr(Orientation, std::int32_t(0));
            const std::int32_t align = node.inputOr(Align, std::int32_t(0));
            const Color color = node.inputOr(GuideColor, kWhite);
            PsMakeGuide(node.dialogValue() != 0, position, orientation, align, color, &node);
        },
        "New Guide", "NewGuide", true);
    d.addParameter(decimalInput(Position, "Position:", "position")
                       .byDefault(0.0)
                       .range(-kLargestDecimal, kLargestDecimal)
                       .step(1.0)
                       .units(" px"));
    d.addParameter(listInput(Orientation, "Orientation:", "orientation").options({"Horizontal", "Vertical"}));
    d.addParameter(listInput(Align, "Align:", "align").options({"Canvas (Global)", "Selected Artboard"}));
    d.addParameter(colorInput(GuideColor, "Color:", "color").byDefault(kWhite));
    d.setHelp("New Guide",
              "Performs the <b>View > Guides > New Guide...</b> command.<br>Use <b>Position</b>, "
              "<b>Orientation</b>, and <b>Align</b> to set the options.");
    return d;
}

NodeDescription describeNewGuideLayout()
{
    // The same options type serves the callback here and the inputs below, so a change to
    // GuideLayoutOptions reaches both; naming another type in one place would part them.
    NodeDescription d = describeCommandNode(playOptions<GuideLayoutOptions, PsMakeGuideLayout>,
                                            "New Guide Layout", "NewGuideLayout", true);
    addOptionInputsOf<GuideLayoutOptions>(d);
    d.setHelp("New Guide Layout", "Performs the <b>View > Guides > New Guide Layout...</b> command.<br>Use "
                                  "<b>Target</b>, <b>Color</b>, and <b>Columns</b> to set the options.");
    return d;
}

NodeDescription describeGuidesFromShape()
{
    NodeDescription d = describeCommandNode(
        [](CatalogueNode& node, bool) {
            RunBuilder(&node, [&] { return PlayEventByStringID(kIdNewGuidesFromTarget, &node); });
        },
        "New Guides From Shape", "NewGuidesFromShape", false);
    d.setHelp("New Guides From Shape", "Performs the <b>View > Guides > New Guides From Shape</b> command.");
    return d;
}

} // namespace

std::vector<NodeDescription> guideNodeTypes()
{
    return {describeNewGuide(), describeNewGuideLayout(), describeGuidesFromShape()};
}

} // namespace guideFamily
