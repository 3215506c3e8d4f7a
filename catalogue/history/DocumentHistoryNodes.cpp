// The commands on whole documents of the History panel and the View menu:
// Close Document, Clear History, New Document From Current State and Clear
// Guides. The first three skip their command on the run's request and report
// 0; Clear Guides plays whatever the request.
#include "catalogue/core/NodeRows.h"
#include "catalogue/history/HistoryNodeTypes.h"
#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/PlayEvents.h"
#include "photoshop/documents/DocumentBuilders.h"
#include "photoshop/history/HistoryBuilders.h"

inline namespace documentHistoryFamily {

namespace {

// A node without parameters that calls build unless the run asks it to skip.
using PlainBuilder = OSErr (*)(NodeInterface* node);

NodeDescription describeSkippingCommand(const char* identifier, const char* caption, PlainBuilder build,
                                        const char* help)
{
    NodeDescription d = describeCommandNode(
        [build](CatalogueNode& node, bool skip) {
            if (skip) {
                node.reportExecuted(noErr);
                return;
            }
            build(&node);
        },
        caption, identifier, false);
    if (help)
        d.setHelp(caption, help);
    return d;
}

NodeDescription describeCloseDocument()
{
    return describeCommandNode(
        [](CatalogueNode& node, bool skip) {
            if (skip) {
                node.reportExecuted(noErr);
                return;
            }
            PsCloseDocument(node.dialogValue() != 0, &node);
        },
        "Close Document", "CloseDocument", true);
}

enum ClearGuidesInput
{
    ClearType,
};

const char* clearGuidesEvent(std::int32_t type)
{
    switch (type) {
    case 1:
        return "clearSelectedArtboardGuides";
    case 2:
        return "clearCanvasGuides";
    default:
        return "clearAllGuides";
    }
}

NodeDescription describeClearGuides()
{
    NodeDescription d = describeCommandNode(
        [](CatalogueNode& node, bool) {
            RunBuilder(&node, [&] {
                return PlayEventByStringID(clearGuidesEvent(node.inputOr(ClearType, std::int32_t(0))), &node);
            });
        },
        "Clear Guides", "ClearGuides", false);
    d.addParameter(listInput(ClearType, "Clear Type:", "clear_type")
                       .options({"All Guides", "All of Selected Artboard", "All of Canvas"}));
    d.setHelp("Clear Guides", "Performs the <b>View > Guides > Clear > Clear Guides</b> command.");
    return d;
}

} // namespace

std::vector<NodeDescription> documentHistoryNodeTypes()
{
    return {describeCloseDocument(),
            describeSkippingCommand("ClearHistory", "Clear History", PsClearHistory,
                                    "Performs the <b>Clear History</b> command."),
            describeSkippingCommand("NewDocumentFromCurrentState", "New Document From Current State",
                                    PsMakeDocumentFromCurrentState,
                                    "Performs the <b>New Document</b> command from the History panel menu."),
            describeClearGuides()};
}

} // namespace documentHistoryFamily
