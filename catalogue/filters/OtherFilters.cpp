// Filter > Other: High Pass, HSB/HSL, Maximum, Minimum and Offset. Two
// fallbacks differ from the default items, as saved actions expect: HSB/HSL's
// row order RGB and Offset's undefined areas Set to Transparent.
#include "base/catalogue/NodeRows.h"
#include "catalogue/filters/FilterFrame.h"
#include "catalogue/filters/FilterNodeTypes.h"
#include "photoshop/filters/SharpenStylizeOtherFilters.h"

inline namespace otherFiltersFamily {

namespace {

using I = std::int32_t;

struct RadiusAndPreserve
{
    enum Input
    {
        Radius,
        Preserve
    };
};
struct HsbHsl
{
    enum Input
    {
        InputMode,
        RowOrder
    };
};
struct Offset
{
    enum Input
    {
        Horizontal,
        Vertical,
        UndefinedAreas
    };
};

const std::vector<std::string> kColorSpaces = {"RGB", "HSB", "HSL"};

OptionTable radiusAndPreserve()
{
    return {
        {decimalInput(RadiusAndPreserve::Radius, "Radius:", "radius")
             .byDefault(1.0)
             .range(0.2, 500.0)
             .step(0.1)
             .units(" px"),
         kWrittenByHand, 1.0},
        {listInput(RadiusAndPreserve::Preserve, "Preserve:", "preserve").options({"Squareness", "Roundness"}),
         kWrittenByHand, I(0)}};
}

IntegerInput offsetInput(int index, const char* caption, const char* key)
{
    return integerInput(index, caption, key).range(-2147483647 - 1, 2147483647).units(" px");
}

const FilterRow kRows[] = {
    {"FiltersOtherHighPass",
     "High Pass",
     menuCommandHelp("Other > High Pass", {"Radius"}),
     {{decimalInput(0, "Radius:", "radius").byDefault(10.0).range(0.1, 1000.0).step(0.1).units(" px"),
       kWrittenByHand, 10.0}},
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplyHighPass(dialog, v.decimal(0), node);
     }},
    {"FiltersOtherHSBHSL",
     "HSB/HSL",
     menuCommandHelp("Other > HSB/HSL", {"Input Mode", "Row Order"}),
     {{listInput(HsbHsl::InputMode, "Input Mode:", "input").options(kColorSpaces), kWrittenByHand, I(0)},
      {listInput(HsbHsl::RowOrder, "Row Order:", "order").options(kColorSpaces).byDefault(1), kWrittenByHand,
       I(0)}},
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplyHsbHsl(dialog, v.integer(HsbHsl::InputMode), v.integer(HsbHsl::RowOrder), node);
     }},
    {"FiltersOtherMaximum", "Maximum", menuCommandHelp("Other > Maximum", {"Radius", "Preserve"}),
     radiusAndPreserve(),
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplyMaximum(dialog, v.decimal(RadiusAndPreserve::Radius),
                               v.integer(RadiusAndPreserve::Preserve), node);
     }},
    {"FiltersOtherMinimum", "Minimum", menuCommandHelp("Other > Minimum", {"Radius", "Preserve"}),
     radiusAndPreserve(),
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplyMinimum(dialog, v.decimal(RadiusAndPreserve::Radius),
                               v.integer(RadiusAndPreserve::Preserve), node);
     }},
    {"FiltersOtherOffset",
     "Offset",
     menuCommandHelp("Other > Offset", {"Horizontal", "Vertical", "Undefined Areas"}),
     {{offsetInput(Offset::Horizontal, "Horizontal:", "x"), kWrittenByHand, I(0)},
      {offsetInput(Offset::Vertical, "Vertical:", "y"), kWrittenByHand, I(0)},
      {listInput(Offset::UndefinedAreas, "Undefined Areas:", "undef_area")
           .options({"Set to Transparent", "Repeat Edge Pixels", "Wrap Around"})
           .byDefault(2),
       kWrittenByHand, I(0)}},
     [](int dialog, const OptionValues& v, NodeInterface* node) {
         return PsApplyOffset(dialog, v.integer(Offset::Horizontal), v.integer(Offset::Vertical),
                              v.integer(Offset::UndefinedAreas), node);
     }},
};

} // namespace

std::vector<NodeDescription> otherFilterNodeTypes()
{
    return describeRows(kRows, describeFilter);
}

} // namespace otherFiltersFamily
