// Filter > Other: High Pass, HSB/HSL, Maximum, Minimum and Offset, each over
// its table and builder (photoshop/filters/SharpenStylizeOtherFilters.h).
#include "base/catalogue/NodeRows.h"
#include "catalogue/filters/FilterFrame.h"
#include "catalogue/filters/FilterNodeTypes.h"
#include "photoshop/filters/SharpenStylizeOtherFilters.h"

inline namespace otherFiltersFamily {

namespace {

const FilterRow kRows[] = {
    {"FiltersOtherHighPass", "High Pass", menuCommandHelp("Other > High Pass", {"Radius"}),
     HighPassFilter::table(), PsApplyHighPass},
    {"FiltersOtherHSBHSL", "HSB/HSL", menuCommandHelp("Other > HSB/HSL", {"Input Mode", "Row Order"}),
     HsbHslFilter::table(), PsApplyHsbHsl},
    {"FiltersOtherMaximum", "Maximum", menuCommandHelp("Other > Maximum", {"Radius", "Preserve"}),
     MaximumMinimumFilter::table(), PsApplyMaximum},
    {"FiltersOtherMinimum", "Minimum", menuCommandHelp("Other > Minimum", {"Radius", "Preserve"}),
     MaximumMinimumFilter::table(), PsApplyMinimum},
    {"FiltersOtherOffset", "Offset",
     menuCommandHelp("Other > Offset", {"Horizontal", "Vertical", "Undefined Areas"}), OffsetFilter::table(),
     PsApplyOffset},
};

} // namespace

std::vector<NodeDescription> otherFilterNodeTypes()
{
    return describeRows(kRows, describeFilter);
}

} // namespace otherFiltersFamily
