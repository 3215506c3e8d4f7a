// Filter > Other: High Pass, HSB/HSL, Maximum, Minimum and Offset, each over
// its table and builder (photoshop/filters/SharpenStylizeOtherFilters.h).
#include "base/catalogue/NodeRows.h"
#include "catalogue/filters/FilterFrame.h"
#include "catalogue/filters/FilterNodeTypes.h"
#include "photoshop/filters/SharpenStylizeOtherFilters.h"

inline namespace otherFiltersFamily {

namespace {

const FilterRow kRows[] = {
    {"FiltersOtherHighPass", "High Pass", menuHelp("Other"), HighPassFilter::table(), PsApplyHighPass},
    {"FiltersOtherHSBHSL", "HSB/HSL", menuHelp("Other"), HsbHslFilter::table(), PsApplyHsbHsl},
    {"FiltersOtherMaximum", "Maximum", menuHelp("Other"), MaximumMinimumFilter::table(), PsApplyMaximum},
    {"FiltersOtherMinimum", "Minimum", menuHelp("Other"), MaximumMinimumFilter::table(), PsApplyMinimum},
    {"FiltersOtherOffset", "Offset", menuHelp("Other"), OffsetFilter::table(), PsApplyOffset},
};

} // namespace

std::vector<NodeDescription> otherFilterNodeTypes()
{
    return describeRows(kRows, describeFilter);
}

} // namespace otherFiltersFamily
