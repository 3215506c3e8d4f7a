// Align and Arrange on the target layers: the event, its keys and values.
#include <iterator>

#include "photoshop/core/LayerArrangement.h"
#include "tests/photoshop/core/BuilderCases.h"

namespace {

// The shared start of the expected texts below: a reference to the layers currently targeted, not
// to one chosen by id. It ends in a newline so that a further key can follow, and it stands alone
// where a command adds no key.
const char kTargetLayers[] = "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n";

std::string aligned(const char* value)
{
    return std::string(kTargetLayers) + "'Usng' enum 'ADSt' '" + value + "'\n\"alignToCanvas\" bool false\n";
}

std::string moved(const char* ordinal)
{
    return std::string(kTargetLayers) + "'T   ' obj \n  'Lyr ' enumerated 'Ordn' '" + ordinal + "'\n";
}

} // namespace

TEST_F(HostTest, AlignSelectedLayersByEdgesAndCentres)
{
    openPlainDocument();
    // This array has to outlive cases, whose entries keep bare c_str() pointers into its strings.
    // Position k holds the text expected for option k, vertical alignments first and horizontal
    // ones after, so option 4 pairs with 'AdCH'.
    const std::string values[] = {aligned("AdTp"), aligned("AdCV"), aligned("AdBt"),
                                  aligned("AdLf"), aligned("AdCH"), aligned("AdRg")};
    // Numbers outside 0 to 5 fall back to option 0 instead of failing, so 7 and -1 both expect
    // values[0].
    const BuilderCase cases[] = {
        {"top edges", [](NodeInterface* n) { return PsAlignSelectedLayers(0, n); }, kEventAlign,
         kDialogSilent, values[0].c_str()},
        {"vertical centres", [](NodeInterface* n) { return PsAlignSelectedLayers(1, n); }, kEventAlign,
         kDialogSilent, values[1].c_str()},
        {"bottom edges", [](NodeInterface* n) { return PsAlignSelectedLayers(2, n); }, kEventAlign,
         kDialogSilent, values[2].c_str()},
        {"left edges", [](NodeInterface* n) { return PsAlignSelectedLayers(3, n); }, kEventAlign,
         kDialogSilent, values[3].c_str()},
        {"horizontal centres", [](NodeInterface* n) { return PsAlignSelectedLayers(4, n); }, kEventAlign,
         kDialogSilent, values[4].c_str()},
        {"right edges", [](NodeInterface* n) { return PsAlignSelectedLayers(5, n); }, kEventAlign,
         kDialogSilent, values[5].c_str()},
        {"out of range is top edges", [](NodeInterface* n) { return PsAlignSelectedLayers(7, n); },
         kEventAlign, kDialogSilent, values[0].c_str()},
        {"negative is top edges", [](NodeInterface* n) { return PsAlignSelectedLayers(-1, n); }, kEventAlign,
         kDialogSilent, values[0].c_str()},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

TEST_F(HostTest, ArrangeSelectedLayersMovesOrReverses)
{
    openPlainDocument();
    const std::string values[] = {moved("Frnt"), moved("Nxt "), moved("Prvs"), moved("Back")};
    // Options 0 to 3 share one event and differ in the ordinal under 'T   '. Option 4 plays
    // another event and carries the target reference with no 'T   ' key. Option 9 is handled as 0.
    const BuilderCase cases[] = {
        {"bring to front", [](NodeInterface* n) { return PsArrangeSelectedLayers(0, n); }, kEventMove,
         kDialogSilent, values[0].c_str()},
        {"bring forward", [](NodeInterface* n) { return PsArrangeSelectedLayers(1, n); }, kEventMove,
         kDialogSilent, values[1].c_str()},
        {"send backward", [](NodeInterface* n) { return PsArrangeSelectedLayers(2, n); }, kEventMove,
         kDialogSilent, values[2].c_str()},
        {"send to back", [](NodeInterface* n) { return PsArrangeSelectedLayers(3, n); }, kEventMove,
         kDialogSilent, values[3].c_str()},
        {"reverse plays no move, with its dialog option",
         [](NodeInterface* n) { return PsArrangeSelectedLayers(4, n); }, kEventReverse, kDialogDisplay,
         kTargetLayers},
        {"out of range is bring to front", [](NodeInterface* n) { return PsArrangeSelectedLayers(9, n); },
         kEventMove, kDialogSilent, values[0].c_str()},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

TEST_F(NoHostTest, LayerArrangementReportsBWerWithoutAHost)
{
    // Both commands have the same signature, so one list of function pointers can hold them.
    // Option 2 is valid for both, which leaves the absent host as the cause of the error.
    for (const auto& build : {PsAlignSelectedLayers, PsArrangeSelectedLayers}) {
        RecordingNode node;
        OSErr result = noErr;
        // The failure has to come back as a return value and a single report, with no exception
        // reaching the caller.
        EXPECT_NO_THROW(result = build(2, &node));
        EXPECT_EQ(result, kErrBWer);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{kErrBWer});
    }
}
