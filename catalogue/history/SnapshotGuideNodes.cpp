// New Snapshot and Delete Current History State, which skip their command on
// the run's request (reporting 0 without reading anything), and Delete Guide
// By Index and By ID, which play whatever the request.
#include <limits>

#include "base/catalogue/NodeRows.h"
#include "catalogue/history/HistoryNodeTypes.h"
#include "photoshop/history/GuideBuilders.h"
#include "photoshop/history/HistoryBuilders.h"

// Builds four command node descriptions, each pairing a callback with the inputs, caption and help
// text that belong to it. At run time a callback pulls its values from the node under the same
// enumerators the inputs were declared with, then hands them and the node to one Photoshop
// builder. The two history callbacks test the skip flag before touching an input, while the guide
// callback leaves that argument unnamed. No state is shared: each call makes fresh descriptions.
inline namespace snapshotGuideFamily {

namespace {

// 2147483647, used as the upper bound of both guide inputs, so in practice only their lower bound
// restricts what can be entered.
constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();

enum SnapshotInput
{
    Name,
    From,
};

NodeDescription describeNewSnapshot()
{
    // The closing true goes with the callback's use of dialogValue; the descriptions here that
    // pass false do not read it.
    NodeDescription d = describeCommandNode(
        [](CatalogueNode& node, bool skip) {
            if (skip) {
                // The early return means the builder never receives the node, so the outcome has
                // to be reported here.
                node.reportExecuted(noErr);
                return;
            }
            const std::string name = node.inputOr(Name, std::string());
            const std::int32_t source = node.inputOr(From, std::int32_t(0));
            PsMakeSnapshot(node.dialogValue() != 0, name, source, &node);
        },
        "New Snapshot", "NewSnapshot", true);
    d.addParameter(stringInput(Name, "Name:", "name"));
    d.addParameter(
        listInput(From, "From:", "from").options({"Full Document", "Merged Layers", "Current Layer"}));
    d.setHelp("New Snapshot",
              "Performs the <b>Create new snapshot</b> command from the History panel.<br>Use "
              "<b>From</b> to set the options.");
    return d;
}

NodeDescription describeDeleteCurrentState()
{
    NodeDescription d = describeCommandNode(
        [](CatalogueNode& node, bool skip) {
            if (skip) {
                node.reportExecuted(noErr);
                return;
            }
            PsDeleteCurrentHistoryState(&node);
        },
        "Delete Current History State", "DeleteCurrentHistoryState", false);
    d.setHelp("Delete Current History State",
              "Performs the <b>Delete current state</b> command from the History "
              "panel.");
    return d;
}

// Delete Guide's guide, by its ID or index.
enum DeleteGuideInput
{
    DeletedGuide,
};

// Takes the identifier before the caption, whereas describeCommandNode takes the caption first.
// Both are plain strings, so swapping them would compile without complaint.
NodeDescription describeDeleteGuide(const char* identifier, const char* caption, bool byId)
{
    // byId is captured by value because the callback runs after this function has returned.
    NodeDescription d = describeCommandNode(
        [byId](CatalogueNode& node, bool) {
            // The fallback repeats the default declared below for the same form: 0 for an ID, 1
            // for an index. Change the two together.
            PsDeleteGuide(byId, node.inputOr(DeletedGuide, std::int32_t(byId ? 0 : 1)), &node);
        },
        caption, identifier, false);
    if (byId) {
        d.addParameter(integerInput(DeletedGuide, "Guide ID:", "id")
                           .byDefault(0)
                           .range(0, kLargest)
                           .step(1)
                           .tooltip("Guide's ID which to delete."));
        d.setHelp(caption, "Deletes the guide specified by <b>Guide ID</b>.");
    } else {
        // Indexes count from 1, so both the default and the lower bound are 1; the ID form starts
        // at 0 instead.
        d.addParameter(integerInput(DeletedGuide, "Guide Index:", "index")
                           .byDefault(1)
                           .range(1, kLargest)
                           .step(1)
                           .tooltip("Guide's index which to delete. Guide's index starts from 1."));
        d.setHelp(caption, "Deletes the guide specified by <b>Guide Index</b>.");
    }
    return d;
}

} // namespace

std::vector<NodeDescription> snapshotGuideNodeTypes()
{
    return {describeNewSnapshot(), describeDeleteCurrentState(),
            describeDeleteGuide("DeleteGuideByIndex", "Delete Guide By Index", false),
            describeDeleteGuide("DeleteGuideByID", "Delete Guide By ID", true)};
}

} // namespace snapshotGuideFamily
