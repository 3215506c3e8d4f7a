// How one layer is drawn: its blend mode (numbered as the blend-mode lists
// that begin with pass through), its colour mark (None first), its opacity
// and fill opacity in percent, and whether it is visible, each in the three
// forms. A read the host could not answer refuses the value in both
// programs; a hidden layer's false is an answer.
#include "catalogue/commandkit/Getters.h"
#include "catalogue/core/NodeRows.h"
#include "catalogue/getters/GetterNodeTypes.h"
#include "photoshop/core/LayerInfoReaders.h"

// The definition has to sit in the same inline namespace as its declaration in GetterNodeTypes.h.
// Defined outside it, the function would be a second one of the same name, and unqualified calls
// would be ambiguous.
inline namespace layerAppearanceFamily {

namespace {

// The type given to readerQuery goes with the declared output type: std::int32_t with Integer,
// double with Decimal, bool with Boolean. Change both together. The first string is only a stem,
// which the target form completes: GetLayerOpacity becomes GetLayerOpacityByIndex,
// GetLayerOpacityByID and GetLayerOpacityByName. The two help strings are the halves of one
// sentence around the name of the layer input, so their spaces and the closing full stop matter.
const GetterRow kRows[] = {
    {"GetLayerBlendMode", "Get Layer Blend Mode", kLayerTargets, "Blend Mode",
     {NeutralValueType::Integer, "blend_mode", "Blend Mode"},
     "Returns the blend mode of the layer specified by ", ".", readerQuery<std::int32_t>(PsGetLayerBlendMode)},
    {"GetLayerColorMark", "Get Layer Color Mark", kLayerTargets, "Color Mark",
     {NeutralValueType::Integer, "color_mark", "Color Mark"},
     "Returns the color label of the layer specified by ", ".", readerQuery<std::int32_t>(PsGetLayerColorLabel)},
    {"GetLayerOpacity", "Get Layer Opacity", kLayerTargets, "Opacity",
     {NeutralValueType::Decimal, "opacity", "Opacity"},
     "Returns the opacity of the layer specified by ", ".", readerQuery<double>(PsGetLayerOpacity)},
    {"GetLayerFillOpacity", "Get Layer Fill Opacity", kLayerTargets, "Fill Opacity",
     {NeutralValueType::Decimal, "fill_opacity", "Fill Opacity"},
     "Returns the fill opacity of the layer specified by ", ".", readerQuery<double>(PsGetLayerFillOpacity)},
    {"GetLayerVisible", "Get Layer Visible", kLayerTargets, "Visible status",
     {NeutralValueType::Boolean, "visible", "Visible"},
     "Returns whether the layer specified by ", " is visible.", readerQuery<bool>(PsGetLayerVisibility)},
};

} // namespace

// Five rows in three forms give fifteen descriptions, the same fifteen that the functions below
// pick out one at a time.
std::vector<NodeDescription> layerAppearanceGetterNodeTypes()
{
    return describeRows(kRows, describeGetter);
}

// Each of these functions describes one node from the same table, so a change to a row reaches
// both the list and the single node. The identifier is a row's stem plus its form's ending, and
// the compiler cannot check it: whoever renames a stem in kRows must rename the three strings here
// as well.
NodeDescription Instantiate_GetLayerBlendModeByIndexNode() { return describedRow(kRows, describeGetter, "GetLayerBlendModeByIndex"); }
NodeDescription Instantiate_GetLayerBlendModeByIDNode() { return describedRow(kRows, describeGetter, "GetLayerBlendModeByID"); }
NodeDescription Instantiate_GetLayerBlendModeByNameNode() { return describedRow(kRows, describeGetter, "GetLayerBlendModeByName"); }
NodeDescription Instantiate_GetLayerColorMarkByIndexNode() { return describedRow(kRows, describeGetter, "GetLayerColorMarkByIndex"); }
NodeDescription Instantiate_GetLayerColorMarkByIDNode() { return describedRow(kRows, describeGetter, "GetLayerColorMarkByID"); }
NodeDescription Instantiate_GetLayerColorMarkByNameNode() { return describedRow(kRows, describeGetter, "GetLayerColorMarkByName"); }
NodeDescription Instantiate_GetLayerOpacityByIndexNode() { return describedRow(kRows, describeGetter, "GetLayerOpacityByIndex"); }
NodeDescription Instantiate_GetLayerOpacityByIDNode() { return describedRow(kRows, describeGetter, "GetLayerOpacityByID"); }
NodeDescription Instantiate_GetLayerOpacityByNameNode() { return describedRow(kRows, describeGetter, "GetLayerOpacityByName"); }
// Fill opacity has a stem and a reader of its own, so these three lookups never meet the
// GetLayerOpacity row, although the captions are alike.
NodeDescription Instantiate_GetLayerFillOpacityByIndexNode() { return describedRow(kRows, describeGetter, "GetLayerFillOpacityByIndex"); }
NodeDescription Instantiate_GetLayerFillOpacityByIDNode() { return describedRow(kRows, describeGetter, "GetLayerFillOpacityByID"); }
NodeDescription Instantiate_GetLayerFillOpacityByNameNode() { return describedRow(kRows, describeGetter, "GetLayerFillOpacityByName"); }
NodeDescription Instantiate_GetLayerVisibleByIndexNode() { return describedRow(kRows, describeGetter, "GetLayerVisibleByIndex"); }
NodeDescription Instantiate_GetLayerVisibleByIDNode() { return describedRow(kRows, describeGetter, "GetLayerVisibleByID"); }
NodeDescription Instantiate_GetLayerVisibleByNameNode() { return describedRow(kRows, describeGetter, "GetLayerVisibleByName"); }

} // namespace layerAppearanceFamily
