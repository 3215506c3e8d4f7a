/*
 * Calls the six families' functions in turn and moves their descriptions into one list, so the
 * order in the braces is the result's.
 */
#include "catalogue/history/HistoryNodeTypes.h"

std::vector<NodeDescription> historyNodeTypes()
{
    std::vector<NodeDescription> all;
    for (auto family : {documentHistoryNodeTypes, snapshotGuideNodeTypes, historyStateGetterNodeTypes,
                        guideGetterNodeTypes, guideNodeTypes, historyCommandNodeTypes}) {
        for (NodeDescription& description : family()) {
            all.push_back(std::move(description));
        }
    }
    return all;
}
