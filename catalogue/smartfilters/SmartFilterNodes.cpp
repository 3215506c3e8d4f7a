// Layer > Smart Filter on the smart filters of one layer, chosen by index,
// by ID or by name: Set Smart Filters Enabled (shows or hides them), Clear
// Smart Filters, and the pure Get Smart Filters Enabled, whose false stands
// for filters that are off or absent; a layer that cannot be read is refused.
#include "base/catalogue/NodeRows.h"
#include "catalogue/smartfilters/SmartFilterNodeTypes.h"
#include "catalogue/smartfilters/SmartFilterRows.h"
#include "photoshop/smartfilters/SmartFilterBuilders.h"
#include "photoshop/smartfilters/SmartFilterReaders.h"

inline namespace smartFilterFamily {

namespace {

const LayerCommandRow kCommands[] = {
    {"SetSmartFiltersEnabled", "Set Smart Filters Enabled", "Smart Filters enabled status to set", true,
     "Enables or disables Smart Filters on the layer specified by ", ".<br>Use <b>Enabled</b> to set the state.",
     PsSetSmartFiltersEnabled},
    {"ClearSmartFilters", "Clear Smart Filters", "Smart Filters to clear", false,
     "Performs the <b>Layer > Smart Filter > Clear Smart Filters</b> command on the layer specified by ", ".",
     [](const LayerTarget& target, bool, NodeInterface* node) { return PsDeleteSmartFilters(target, node); }},
};

const GetterRow kQuery = booleanLayerQuery(
    "GetSmartFiltersEnabled", "Get Smart Filters Enabled", "Smart Filters Enabled status", "enabled", "Enabled",
    "Checks whether Smart Filters are enabled on the layer specified by ", ".", PsGetSmartFiltersEnabled);

} // namespace

std::vector<NodeDescription> smartFilterNodeTypes()
{
    std::vector<NodeDescription> all = describeRows(kCommands, describeLayerCommand);
    for (NodeDescription& d : describeGetter(kQuery))
        all.push_back(std::move(d));
    return all;
}

} // namespace smartFilterFamily
