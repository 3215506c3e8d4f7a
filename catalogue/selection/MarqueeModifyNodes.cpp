// The marquee tools (rectangle, ellipse, single row, single column), Select
// > Modify (border, smooth, expand, contract, feather), Grow, Similar and
// Transform Selection. Each callback reads its parameters in index order and
// calls one builder; nothing is clamped here (the modify builders clamp).
// Only the modify nodes have the dialog input; Transform Selection passes
// the node's dialog value too, which without the input stays 0.
#include "base/catalogue/NodeRows.h"
#include "catalogue/commandkit/OptionPlays.h"
#include "catalogue/selection/SelectionNodeTypes.h"
#include "photoshop/selection/SelectionBuilders.h"

inline namespace marqueeModifyFamily {

namespace {

// Any nonzero dialog value counts as a request for the dialog; the modify builders take it as a
// bool.
bool dialogOf(CatalogueNode& node)
{
    return node.dialogValue() != 0;
}

// The default of true is repeated as the fallback in Execute_SelectModifyNode, so the two have to
// change together.
BooleanInput canvasBoundsInput(std::int32_t index)
{
    return booleanInput(index, "Apply effect at canvas bounds", "bounds").byDefault(true);
}

// Single row and column: the selection type, the position, the feather.
enum LineInput
{
    // The enumerators are input indices, used both when a node is declared and when it is read.
    // Each enum starts at 0 again because indices count within one node, but the enumerators share
    // one scope, so their names must differ between the enums.
    LineSelectionType,
    // The row node declares this as its vertical position, the column node as its horizontal one.
    Position,
    LineFeather,
};

void Execute_SelectSingleRowNode(CatalogueNode& node, bool)
{
    const std::int32_t mode = node.inputOr(LineSelectionType, std::int32_t(0));
    // The first two inputs are read in statements of their own because C++ leaves the order of
    // argument evaluation open. Only the feather, last by index, is read inside the call.
    const double top = node.inputOr(Position, 0.0);
    PsSelectSingleRow(mode, top, node.inputOr(LineFeather, 0.0), &node);
}

void Execute_SelectSingleColumnNode(CatalogueNode& node, bool)
{
    const std::int32_t mode = node.inputOr(LineSelectionType, std::int32_t(0));
    // The same index as the row's position, here handed on as the distance along x.
    const double left = node.inputOr(Position, 0.0);
    PsSelectSingleColumn(mode, left, node.inputOr(LineFeather, 0.0), &node);
}

// Fits only tools with a position and a size, so the rectangle and the ellipse use it; the row and
// column nodes write their own text.
std::string marqueeHelp(const std::string& tool)
{
    return "Creates a selection using the <b>" + tool +
           "</b> tool.<br>Use <b>Selection Type</b>, <b>X</b>, <b>Y</b>, <b>Width</b>, and <b>Height</b> to define "
           "the selection.";
}

// The five modify commands: an amount (an integer but for the feather) and,
// but for the border, the canvas-bounds flag.
enum ModifyInput
{
    Amount,
    // The border node declares no input at this index, so code shared by the five commands must
    // not read it for the border.
    CanvasBounds,
};

// Picks the builder when a node runs, and the type of the amount input both when it is declared
// and when it is read.
enum class Modify
{
    Border,
    Smooth,
    Expand,
    Contract,
    Feather,
};

// One row describes one modify node. Of its fields only modify is carried into the callback; the
// others shape the declaration.
struct ModifyRow
{
    const char* identifier;
    const char* caption;
    Modify modify;
    const char* amountCaption;
    const char* amountKey;
    // Upper end of the integer amount's range, whose lower end is 1: Smooth accepts 1 to 500. The
    // feather's decimal range is written in describeModify.
    std::int32_t upper;
    const char* help;
};

// A further command needs an enumerator in Modify, a row here and a case in
// Execute_SelectModifyNode, where a value without a case is feathered.
const ModifyRow kModifyRows[] = {
    {"SelectModifyBorder", "Select Border", Modify::Border, "Width:", "width", 200,
     "Performs the <b>Select > Modify > Border...</b> command.<br>Use <b>Width</b> to set the border width."},
    {"SelectModifySmooth", "Smooth Selection", Modify::Smooth, "Sample Radius:", "radius", 500,
     "Performs the <b>Select > Modify > Smooth...</b> command.<br>Use <b>Sample Radius</b> and <b>Apply effect at "
     "canvas bounds</b> to set the options."},
    {"SelectModifyExpand", "Expand Selection", Modify::Expand, "Expand By:", "expand", 500,
     "Performs the <b>Select > Modify > Expand...</b> command.<br>Use <b>Expand By</b> and <b>Apply effect at "
     "canvas bounds</b> to set the options."},
    {"SelectModifyContract", "Contract Selection", Modify::Contract, "Contract By:", "contract", 500,
     "Performs the <b>Select > Modify > Contract...</b> command.<br>Use <b>Contract By</b> and <b>Apply effect at "
     "canvas bounds</b> to set the options."},
    {"SelectModifyFeather", "Feather Selection", Modify::Feather, "Feather Radius:", "feather", 1000,
     "Performs the <b>Select > Modify > Feather...</b> command.<br>Use <b>Feather Radius</b> and <b>Apply effect "
     "at canvas bounds</b> to set the options."},
};

// Reads the amount in the type its input was declared with, decimal for the feather and integer
// otherwise, so this choice must agree with the one in describeModify. An Expand of 12 is read as
// the integer 12 and reaches PsExpandSelection as 12.0, followed by the bounds flag.
void Execute_SelectModifyNode(CatalogueNode& node, Modify modify)
{
    // The integer amounts go on as decimals of the same value.
    const double amount = modify == Modify::Feather ? node.inputOr(Amount, 5.0)
                                                    : static_cast<double>(node.inputOr(Amount, std::int32_t(5)));
    // The border leaves before the bounds flag is read, since its node has no such input and its
    // builder takes none.
    if (modify == Modify::Border) {
        PsBorderSelection(dialogOf(node), amount, &node);
        return;
    }
    const bool bounds = node.inputOr(CanvasBounds, true);
    switch (modify) {
    case Modify::Smooth:
        PsSmoothSelection(dialogOf(node), amount, bounds, &node);
        return;
    case Modify::Expand:
        PsExpandSelection(dialogOf(node), amount, bounds, &node);
        return;
    case Modify::Contract:
        PsContractSelection(dialogOf(node), amount, bounds, &node);
        return;
    // The feather arrives here, the border having returned above. The default also gives every
    // remaining value of modify a builder call.
    default:
        PsFeatherSelection(dialogOf(node), amount, bounds, &node);
        return;
    }
}

NodeDescription describeModify(const ModifyRow& row)
{
    // Copied out so that the lambda captures the value and the callback does not depend on the
    // lifetime of row.
    const Modify modify = row.modify;
    NodeDescription d = describeCommandNode(
        [modify](CatalogueNode& node, bool) { Execute_SelectModifyNode(node, modify); }, row.caption,
        row.identifier, true);
    // The feather alone takes fractions, from 0.1 px; the others start at a whole pixel. The
    // default of 5 is the same in both branches and matches the fallbacks used when the node runs.
    if (modify == Modify::Feather)
        d.addParameter(decimalInput(Amount, row.amountCaption, row.amountKey)
                           .byDefault(5.0)
                           .range(0.1, 1000.0)
                           .step(1.0)
                           .units(" px"));
    else
        d.addParameter(
            integerInput(Amount, row.amountCaption, row.amountKey).byDefault(5).range(1, row.upper).units(" px"));
    // Added after the amount, in the order of the ModifyInput indices.
    if (modify != Modify::Border)
        d.addParameter(canvasBoundsInput(CanvasBounds));
    d.setHelp(row.caption, row.help);
    return d;
}

// Grow and Similar: the tolerance, the anti-alias flag, whether all layers
// are sampled (handed to the builder before the anti-alias flag).
enum ToleranceInput
{
    Tolerance,
    ToleranceAntiAlias,
    AllLayers,
};

// Serves both nodes: they read the same three inputs with the same fallbacks, and grow only
// chooses the builder at the end.
void Execute_ToleranceNode(CatalogueNode& node, bool grow)
{
    const std::int32_t tolerance = node.inputOr(Tolerance, std::int32_t(5));
    const bool antiAlias = node.inputOr(ToleranceAntiAlias, true);
    const bool allLayers = node.inputOr(AllLayers, true);
    // Both flags are bool, so exchanging them would still compile; keep allLayers ahead of
    // antiAlias in both calls.
    if (grow)
        PsGrowSelection(tolerance, allLayers, antiAlias, &node);
    else
        PsSelectSimilar(tolerance, allLayers, antiAlias, &node);
}

// Declares the same inputs for Grow and Similar, with defaults equal to the fallbacks in
// Execute_ToleranceNode. The flag is captured by value, so each description keeps its own choice
// of builder.
NodeDescription describeTolerance(bool grow, const char* identifier, const char* caption, const char* help)
{
    NodeDescription d = describeCommandNode([grow](CatalogueNode& node, bool) { Execute_ToleranceNode(node, grow); },
                                            caption, identifier, false);
    d.addParameter(integerInput(Tolerance, "Tolerance:", "tolerance").byDefault(5).range(0, 255));
    d.addParameter(booleanInput(ToleranceAntiAlias, "Anti-alias", "anti_alias").byDefault(true));
    d.addParameter(booleanInput(AllLayers, "Sample All Layers", "all_layers").byDefault(true));
    d.setHelp(caption, help);
    return d;
}

} // namespace

NodeDescription Instantiate_SelectRectangleNode()
{
    // The options type is named here for the callback and again for the inputs below; both must be
    // the same type, so that what the node declares is what its callback reads.
    NodeDescription d = describeCommandNode(playOptionsWithoutDialog<RectangleMarqueeOptions, PsSelectRectangle>,
                                            "Rectangular Marquee", "RectangularMarquee", false);
    addOptionInputsOf<RectangleMarqueeOptions>(d);
    d.setHelp("Rectangular Marquee", marqueeHelp("Rectangle Marquee"));
    return d;
}

NodeDescription Instantiate_SelectEllipseNode()
{
    NodeDescription d = describeCommandNode(playOptionsWithoutDialog<EllipseMarqueeOptions, PsSelectEllipse>,
                                            "Elliptical Marquee", "EllipticalMarquee", false);
    // Takes the inputs from the ellipse's own options type, so a change to the rectangle's options
    // does not by itself reach this node.
    addOptionInputsOf<EllipseMarqueeOptions>(d);
    d.setHelp("Elliptical Marquee", marqueeHelp("Elliptical Marquee"));
    return d;
}

NodeDescription Instantiate_SelectSingleRowNode()
{
    NodeDescription d =
        describeCommandNode(Execute_SelectSingleRowNode, "Single Row Marquee", "SingleRowMarquee", false);
    // Parameters are added in LineInput order, matching the order in which the callback reads
    // them.
    d.addParameter(selectionTypeInput(LineSelectionType));
    // The default of 0.0 px equals the callback's fallback, so an untouched node selects at
    // position 0.
    d.addParameter(openDecimalInput(Position, "Vertical Position:", "y", 0.0, " px"));
    d.addParameter(featherInput(LineFeather));
    d.setHelp("Single Row Marquee", "Creates a selection using the <b>Single Row Marquee</b> tool.<br>Use "
                                    "<b>Vertical Position</b> to place the row.");
    return d;
}

NodeDescription Instantiate_SelectSingleColumnNode()
{
    NodeDescription d =
        describeCommandNode(Execute_SelectSingleColumnNode, "Single Column Marquee", "SingleColumnMarquee", false);
    d.addParameter(selectionTypeInput(LineSelectionType));
    // Shares the Position index with the row node but has the key "x" instead of "y"; the callback
    // reads by index, not by key.
    d.addParameter(openDecimalInput(Position, "Horizontal Position:", "x", 0.0, " px"));
    d.addParameter(featherInput(LineFeather));
    d.setHelp("Single Column Marquee", "Creates a selection using the <b>Single Column Marquee</b> tool.<br>Use "
                                       "<b>Horizontal Position</b> to place the column.");
    return d;
}

NodeDescription Instantiate_SelectGrowNode()
{
    // The leading true selects PsGrowSelection; Similar passes false to the same helper.
    return describeTolerance(true, "GrowSelection", "Grow Selection",
                             "Performs the <b>Select > Grow</b> command.<br>Use <b>Tolerance</b> and "
                             "<b>Anti-alias</b> to set the options.");
}

NodeDescription Instantiate_SelectSimilarNode()
{
    return describeTolerance(false, "SelectSimilar", "Select Similar",
                             "Performs the <b>Select > Similar</b> command to expand the current selection to "
                             "include similar pixels.<br>Use <b>Tolerance</b>, <b>Anti-alias</b>, and <b>Sample All "
                             "Layers</b> to control how matching pixels are found.");
}

NodeDescription Instantiate_SelectTransformNode()
{
    // Uses playOptions where the marquees use playOptionsWithoutDialog, as this builder takes a
    // dialog choice.
    NodeDescription d = describeCommandNode(playOptions<SelectionTransformOptions, PsTransformSelection>,
                                            "Transform Selection", "TransformSelection", false);
    addOptionInputsOf<SelectionTransformOptions>(d);
    d.setHelp("Transform Selection", "Performs the <b>Select > Transform Selection</b> command.<br>Use the "
                                     "transform settings below to position, scale, rotate, or skew the selection "
                                     "outline.");
    return d;
}

std::vector<NodeDescription> marqueeModifyNodeTypes()
{
    // The marquees come first, then the modify commands, then Grow, Similar and the transform.
    std::vector<NodeDescription> all = {Instantiate_SelectRectangleNode(), Instantiate_SelectEllipseNode(),
                                        Instantiate_SelectSingleRowNode(), Instantiate_SelectSingleColumnNode()};
    // A row added to kModifyRows arrives through this loop; a node outside the table needs its own
    // line in this function.
    for (NodeDescription& d : describeRows(kModifyRows, describeModify))
        all.push_back(std::move(d));
    all.push_back(Instantiate_SelectGrowNode());
    all.push_back(Instantiate_SelectSimilarNode());
    all.push_back(Instantiate_SelectTransformNode());
    return all;
}

} // namespace marqueeModifyFamily
