// New Guide, New Guide Layout and New Guides From Shape: one guide at a
// position, a layout of column, row and margin guides on the canvas or on
// artboards, and the image editor's guides from the current shape.
#include <limits>

#include "base/catalogue/NodeRows.h"
#include "catalogue/history/HistoryNodeTypes.h"
#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/PlayEvents.h"
#include "photoshop/history/GuideBuilders.h"
#include "platform/photoshop/DescriptorCodes.h"

inline namespace guideFamily {

namespace {

constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
constexpr double kLargestDecimal = std::numeric_limits<double>::max();
constexpr double kLargestSize = 300000.0;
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

enum LayoutInput
{
    LayoutTarget,
    ArtboardIndex,
    LayoutColor,
    Columns,
    ColumnCount,
    ColumnWidth,
    ColumnGutter,
    Rows,
    RowCount,
    RowHeight,
    RowGutter,
    Margins,
    MarginTop,
    MarginLeft,
    MarginBottom,
    MarginRight,
    CenterColumns,
    ClearGuides,
};

void Execute_NewGuideLayoutNode(CatalogueNode& node, bool)
{
    GuideLayout layout;
    layout.target = node.inputOr(LayoutTarget, std::int32_t(0));
    layout.artboardIndex = node.inputOr(ArtboardIndex, std::int32_t(0));
    const Color color = node.inputOr(LayoutColor, kWhite);
    layout.columns = node.inputOr(Columns, true);
    layout.columnCount = node.inputOr(ColumnCount, std::int32_t(1));
    layout.columnWidth = node.inputOr(ColumnWidth, 0.0);
    layout.columnGutter = node.inputOr(ColumnGutter, 20.0);
    layout.rows = node.inputOr(Rows, true);
    layout.rowCount = node.inputOr(RowCount, std::int32_t(1));
    layout.rowHeight = node.inputOr(RowHeight, 0.0);
    layout.rowGutter = node.inputOr(RowGutter, 20.0);
    layout.margins = node.inputOr(Margins, true);
    layout.marginTop = node.inputOr(MarginTop, 0.0);
    layout.marginLeft = node.inputOr(MarginLeft, 0.0);
    layout.marginBottom = node.inputOr(MarginBottom, 0.0);
    layout.marginRight = node.inputOr(MarginRight, 0.0);
    layout.centerColumns = node.inputOr(CenterColumns, false);
    layout.replace = node.inputOr(ClearGuides, true);
    PsMakeGuideLayout(node.dialogValue() != 0, layout, color, &node);
}

NodeDescription describeNewGuideLayout()
{
    NodeDescription d =
        describeCommandNode(Execute_NewGuideLayoutNode, "New Guide Layout", "NewGuideLayout", true);
    d.addParameter(listInput(LayoutTarget, "Target:", "target")
                       .options({"Artboard By Index", "Selected Artboards", "All Artboards", "Canvas"})
                       .separatorsAt({1, 4}));
    d.addParameter(
        integerInput(ArtboardIndex, "Artboard Index:", "art_index")
            .byDefault(0)
            .range(0, kLargest)
            .step(1)
            .tooltip("Artboards index to add guides to. Starts from 0. Artboard's index goes from the "
                     "bottom layers to the top on the Layers panel."));
    d.addParameter(colorInput(LayoutColor, "Color:", "color").byDefault(kWhite));
    const auto size = [](int index, const char* caption, const char* key, double byDefault, double minimum) {
        return decimalInput(index, caption, key)
            .byDefault(byDefault)
            .range(minimum, kLargestSize)
            .step(1.0)
            .units(" px");
    };
    const auto count = [](int index, const char* caption, const char* key) {
        return integerInput(index, caption, key).byDefault(1).range(0, 10000).step(1);
    };
    d.addParameter(booleanInput(Columns, "Columns", "cols").byDefault(true));
    d.addParameter(count(ColumnCount, "Columns Number:", "col_num"));
    d.addParameter(size(ColumnWidth, "Columns Width:", "col_width", 0.0, 0.0).specialValueText("Auto"));
    d.addParameter(size(ColumnGutter, "Columns Gutter:", "col_gutter", 20.0, 0.0));
    d.addParameter(booleanInput(Rows, "Rows", "rows").byDefault(true));
    d.addParameter(count(RowCount, "Rows Number:", "row_num"));
    d.addParameter(size(RowHeight, "Rows Width:", "row_width", 0.0, 0.0).specialValueText("Auto"));
    d.addParameter(size(RowGutter, "Rows Gutter:", "row_gutter", 20.0, 0.0));
    d.addParameter(booleanInput(Margins, "Margin", "margin").byDefault(true));
    d.addParameter(size(MarginTop, "Margin Top:", "mar_top", 0.0, -1000.0));
    d.addParameter(size(MarginLeft, "Margin Left:", "mar_left", 0.0, -1000.0));
    d.addParameter(size(MarginBottom, "Margin Bottom:", "mar_bottom", 0.0, -1000.0));
    d.addParameter(size(MarginRight, "Margin Right:", "mar_right", 0.0, -1000.0));
    d.addParameter(booleanInput(CenterColumns, "Center Columns", "center_columns").byDefault(false));
    d.addParameter(booleanInput(ClearGuides, "Clear Existing Guides", "clear_guides").byDefault(true));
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
