// The selection builders: the one event each plays, its descriptor's keys in
// order with their values, the dialog option, and the one report; the
// modify builders' clamps; failures and the editor without a host.
#include <iterator>

#include "photoshop/selection/SelectionBuilders.h"
#include "platform/memhost/HostFixture.h"
#include "tests/photoshop/core/BuilderCases.h"
#include "tests/photoshop/core/OptionValuesOf.h"
#include "tests/photoshop/selection/MarqueeValues.h"

namespace {

// Expected text of the reference to the selection, shared by the commands that address it. An
// entry inside an object is indented by two spaces and each line ends in a newline, so further
// entries can simply be appended.
const std::string kSelection = "'null' obj \n  'Chnl' property 'fsel'\n";

// Gives the expected text of a marquee up to, but not including, its feather. The edges come in
// descriptor order, top, left, bottom, right, not in the order of MarqueeRect: kRect, at 10, 20
// and sized 100 x 50, is passed as 20, 10, 70, 110.
std::string rectangle(const char* shape, double top, double left, double bottom, double right)
{
    // std::to_string writes six decimals, which the expected text doesn't have: "2.500000" becomes
    // "2.5", and "20.000000" becomes "20." and then "20".
    const auto n = [](double v) {
        std::string text = std::to_string(v);
        // The decimal point stops the stripping, so zeros that belong to the whole part survive:
        // 110 stays "110" and 0 stays "0".
        text.erase(text.find_last_not_of('0') + 1);
        // Must follow the stripping, since the point is last only once all the decimals are gone.
        if (text.back() == '.')
            text.pop_back();
        return text;
    };
    return kSelection + "'T   ' Objc '" + shape + "'\n  'Top ' UntF '#Pxl' " + n(top) + "\n  'Left' UntF '#Pxl' " +
           n(left) + "\n  'Btom' UntF '#Pxl' " + n(bottom) + "\n  'Rght' UntF '#Pxl' " + n(right) + "\n";
}

// Right edge 110, bottom edge 70. The four edges all differ, so a builder that swapped two of them
// would not match the expected text.
const MarqueeRect kRect{10, 20, 100, 50};

// One open document, as the selection commands need.
class SelectionBuilders : public HostTest
{
protected:
    // The base SetUp runs first because the document is loaded into its host. A failed load is a
    // fatal failure, so GoogleTest skips the test body instead of running commands without a
    // document.
    void SetUp() override
    {
        HostTest::SetUp();
        std::string error;
        ASSERT_TRUE(loadHostFixture(*host, R"({"documents": [{"name": "A"}]})", error)) << error;
    }
};

} // namespace

// The first three write to the selection reference and differ only in the value under 'T   '.
// Subject and sky play events of their own, with no reference and with "sampleAllLayers" false.
TEST_F(SelectionBuilders, WholeSelectionSubjectAndSky)
{
    // Each case gives a name for messages, the builder, the expected event, the expected dialog
    // option and the descriptor's text. These builders take nothing but the node, so they are
    // listed without a lambda.
    const BuilderCase cases[] = {
        {"select all", PsSelectAll, kEventSet, kDialogSilent,
         "'null' obj \n  'Chnl' property 'fsel'\n'T   ' enum 'Ordn' 'Al  '\n"},
        {"deselect", PsDeselect, kEventSet, kDialogSilent,
         "'null' obj \n  'Chnl' property 'fsel'\n'T   ' enum 'Ordn' 'None'\n"},
        {"reselect", PsReselect, kEventSet, kDialogSilent,
         "'null' obj \n  'Chnl' property 'fsel'\n'T   ' enum 'Ordn' 'Prvs'\n"},
        {"subject", PsSelectSubject, kIdAutoCutout, kDialogSilent, "\"sampleAllLayers\" bool false\n"},
        {"sky", PsSelectSky, kIdSelectSky, kDialogSilent, "\"sampleAllLayers\" bool false\n"},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

// The mode chooses the event, never a key; only the ellipse writes 'AntA'.
TEST_F(SelectionBuilders, MarqueesPlayTheEventOfTheirMode)
{
    // The expected texts are named locals because the cases take their c_str(): the pointers stay
    // valid until expectPlays has run. This one serves all six rectangle cases, as the mode must
    // leave the descriptor unchanged.
    const std::string rect = rectangle("Rctn", 20, 10, 70, 110) + "'Fthr' UntF '#Pxl' 0\n";
    // A false anti-alias flag is still written, after the feather.
    const std::string ellipse = rectangle("Elps", 20, 10, 70, 110) + "'Fthr' UntF '#Pxl' 2.5\n'AntA' bool false\n";
    // A row has only a top and a column only a left, with no other edge. The row's -4 and the
    // column's 7.5 must arrive as given, neither clamped nor rounded.
    const std::string row = kSelection + "'T   ' Objc 'Sngr'\n  'Top ' UntF '#Pxl' -4\n'Fthr' UntF '#Pxl' 0\n";
    const std::string column =
        kSelection + "'T   ' Objc 'Sngc'\n  'Left' UntF '#Pxl' 7.5\n'Fthr' UntF '#Pxl' 1\n";
    // Modes 0 to 3 play set, add to, subtract from and intersect with; a mode outside that range,
    // here 4 and -1, falls back to set. The ellipse with mode 3 and the column with mode 1 show
    // that the other shapes follow the same mapping.
    const BuilderCase cases[] = {
        {"new", [](NodeInterface* n) { return PsSelectRectangle(rectangleMarquee(0, kRect), n); }, kEventSet,
         kDialogSilent, rect.c_str()},
        {"mode 4 is new", [](NodeInterface* n) { return PsSelectRectangle(rectangleMarquee(4, kRect), n); },
         kEventSet, kDialogSilent, rect.c_str()},
        {"mode -1 is new", [](NodeInterface* n) { return PsSelectRectangle(rectangleMarquee(-1, kRect), n); },
         kEventSet, kDialogSilent, rect.c_str()},
        {"add", [](NodeInterface* n) { return PsSelectRectangle(rectangleMarquee(1, kRect), n); }, kEventAddTo,
         kDialogSilent, rect.c_str()},
        {"subtract", [](NodeInterface* n) { return PsSelectRectangle(rectangleMarquee(2, kRect), n); },
         kEventSubtractFrom, kDialogSilent, rect.c_str()},
        {"intersect", [](NodeInterface* n) { return PsSelectRectangle(rectangleMarquee(3, kRect), n); },
         kEventIntersectWith, kDialogSilent, rect.c_str()},
        {"ellipse", [](NodeInterface* n) { return PsSelectEllipse(ellipseMarquee(3, kRect, 2.5, false), n); },
         kEventIntersectWith, kDialogSilent, ellipse.c_str()},
        {"single row", [](NodeInterface* n) { return PsSelectSingleRow(0, -4, 0, n); }, kEventSet, kDialogSilent,
         row.c_str()},
        {"single column", [](NodeInterface* n) { return PsSelectSingleColumn(1, 7.5, 1, n); }, kEventAddTo,
         kDialogSilent, column.c_str()},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

// One amount each, clamped to the command's range; the canvas-bounds flag
// for all but the border; no selection reference.
TEST_F(SelectionBuilders, ModifyCommandsClampTheirAmount)
{
    // A character array, so each text below wraps its first literal in std::string: two arrays
    // can't be joined with +.
    const char kBounds[] = "\"selectionModifyEffectAtCanvasBounds\" bool ";
    // Smooth is asked for 1000 and stops at its maximum of 500.
    const std::string smooth = std::string("'Rds ' UntF '#Pxl' 500\n") + kBounds + "true\n";
    const std::string expand = std::string("'By  ' UntF '#Pxl' 5\n") + kBounds + "true\n";
    // Contract is asked for -3 and gets the minimum of 1, so a negative amount doesn't turn it
    // into an expansion. The flag is false here and must still be written.
    const std::string contract = std::string("'By  ' UntF '#Pxl' 1\n") + kBounds + "false\n";
    // Feather has a fractional minimum: both 0 and 0.05 become 0.1. Its maximum is 1000, reached
    // below from 5000.
    const std::string featherLow = std::string("'Rds ' UntF '#Pxl' 0.1\n") + kBounds + "true\n";
    const std::string featherHigh = std::string("'Rds ' UntF '#Pxl' 1000\n") + kBounds + "false\n";
    // Border runs from 1 to 200: 0 becomes 1, 250 becomes 200 and 5 is kept. The first argument of
    // each builder chooses the dialog option, true for display and false for silent.
    const BuilderCase cases[] = {
        {"border 0", [](NodeInterface* n) { return PsBorderSelection(false, 0, n); }, kEventBorder, kDialogSilent,
         "'Wdth' UntF '#Pxl' 1\n"},
        {"border 250", [](NodeInterface* n) { return PsBorderSelection(true, 250, n); }, kEventBorder,
         kDialogDisplay, "'Wdth' UntF '#Pxl' 200\n"},
        {"border 5", [](NodeInterface* n) { return PsBorderSelection(false, 5, n); }, kEventBorder, kDialogSilent,
         "'Wdth' UntF '#Pxl' 5\n"},
        {"smooth 1000", [](NodeInterface* n) { return PsSmoothSelection(false, 1000, true, n); }, kEventSmooth,
         kDialogSilent, smooth.c_str()},
        {"expand 5", [](NodeInterface* n) { return PsExpandSelection(true, 5, true, n); }, kEventExpand,
         kDialogDisplay, expand.c_str()},
        {"contract -3", [](NodeInterface* n) { return PsContractSelection(false, -3, false, n); }, kEventContract,
         kDialogSilent, contract.c_str()},
        {"feather 0", [](NodeInterface* n) { return PsFeatherSelection(false, 0, true, n); }, kEventFeather,
         kDialogSilent, featherLow.c_str()},
        {"feather 0.05", [](NodeInterface* n) { return PsFeatherSelection(false, 0.05, true, n); }, kEventFeather,
         kDialogSilent, featherLow.c_str()},
        {"feather 5000", [](NodeInterface* n) { return PsFeatherSelection(false, 5000, false, n); }, kEventFeather,
         kDialogSilent, featherHigh.c_str()},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

// Unlike the modify amounts, the tolerance isn't clamped: -5 and 300 go out as they are.
TEST_F(SelectionBuilders, GrowAndSimilarSendTheToleranceUnchanged)
{
    // The two flags follow the tolerance as 'Mrgd' and then 'AntA'. They differ within each case
    // and are reversed between the two, so swapping them would show.
    const std::string grow = kSelection + "'Tlrn' long -5\n'Mrgd' bool true\n'AntA' bool false\n";
    const std::string similar = kSelection + "'Tlrn' long 300\n'Mrgd' bool false\n'AntA' bool true\n";
    const BuilderCase cases[] = {
        {"grow", [](NodeInterface* n) { return PsGrowSelection(-5, true, false, n); }, kEventGrow, kDialogSilent,
         grow.c_str()},
        {"similar", [](NodeInterface* n) { return PsSelectSimilar(300, false, true, n); }, kEventSimilar,
         kDialogSilent, similar.c_str()},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

// 'Pstn' only for the custom point; any reference point outside the table
// is the centre, any interpolation outside it nearest neighbour.
TEST_F(SelectionBuilders, TransformSelectionWritesItsKeysInOrder)
{
    // Builds the expected text around the three parts that vary. The position is either empty or a
    // whole entry with its newline; the interpolation brings its own quotes, single for a
    // four-character code and double for a string ID.
    const auto text = [](const char* point, const std::string& position, const std::string& interpolation) {
        return kSelection + "'FTcs' enum 'QCSt' '" + point + "'\n" + position +
               "'Ofst' Objc 'Ofst'\n  'Hrzn' UntF '#Pxl' 3\n  'Vrtc' UntF '#Pxl' -4\n'Wdth' UntF '#Prc' 50\n"
               "'Hght' UntF '#Prc' 200\n'Angl' UntF '#Ang' 15\n'Skew' Objc 'Pnt '\n  'Hrzn' UntF '#Ang' 1\n"
               "  'Vrtc' UntF '#Ang' 2\n'Intr' enum 'Intp' " +
               interpolation + "\n";
    };
    // The values stand in the order of the options table: offset 3, -4, size 50 and 200 percent,
    // reference point, custom point 11, 12, angle 15, skew 1, 2 and interpolation. Everything but
    // the two parameters is fixed, to match the text above.
    const auto transform = [](std::int32_t point, std::int32_t interpolation) {
        return valuesOf<SelectionTransformOptions>({3.0, -4.0, 50.0, 200.0, point, 11.0, 12.0, 15.0, 1.0, 2.0,
                                                    interpolation});
    };
    // Point 9 is the custom one and the only case that writes 11, 12. The other cases carry the
    // same two numbers, and their empty position shows that the builder leaves them out.
    const std::string custom = text("Qcsi", "'Pstn' Objc 'Pnt '\n  'Hrzn' UntF '#Pxl' 11\n  'Vrtc' UntF '#Pxl' 12\n",
                                    "'Bcbc'");
    const std::string topLeft = text("Qcs0", "", "'Nrst'");
    const std::string right = text("Qcs5", "", "'Blnr'");
    const std::string bottomRight = text("Qcs2", "", "\"bicubicSmoother\"");
    // Point 12 lies past the table and -1 before it, and both give the centre, 'Qcsa'. Their
    // interpolations, 4 and 5, are still valid and are used as given.
    const std::string twelve = text("Qcsa", "", "\"bicubicSharper\"");
    const std::string minusOne = text("Qcsa", "", "\"bicubicAutomatic\"");
    // Point 7 is valid and gives 'Qcs6'; interpolation 6 is one past the last and gives the same
    // 'Nrst' as 0.
    const std::string nine = text("Qcs6", "", "'Nrst'");
    // The index of a point isn't the digit in its code: 0 and 5 give 'Qcs0' and 'Qcs5', but 8
    // gives 'Qcs2' and 7 gives 'Qcs6'. The cases pin these pairs, so the table can't be reordered
    // unnoticed.
    const BuilderCase cases[] = {
        {"custom", [&](NodeInterface* n) { return PsTransformSelection(true, transform(9, 2), n); },
         kEventTransform, kDialogDisplay, custom.c_str()},
        {"top-left", [&](NodeInterface* n) { return PsTransformSelection(false, transform(0, 0), n); },
         kEventTransform, kDialogSilent, topLeft.c_str()},
        {"right", [&](NodeInterface* n) { return PsTransformSelection(false, transform(5, 1), n); },
         kEventTransform, kDialogSilent, right.c_str()},
        {"bottom-right", [&](NodeInterface* n) { return PsTransformSelection(false, transform(8, 3), n); },
         kEventTransform, kDialogSilent, bottomRight.c_str()},
        {"point 12", [&](NodeInterface* n) { return PsTransformSelection(false, transform(12, 4), n); },
         kEventTransform, kDialogSilent, twelve.c_str()},
        {"point -1", [&](NodeInterface* n) { return PsTransformSelection(false, transform(-1, 5), n); },
         kEventTransform, kDialogSilent, minusOne.c_str()},
        {"interpolation 6", [&](NodeInterface* n) { return PsTransformSelection(false, transform(7, 6), n); },
         kEventTransform, kDialogSilent, nine.c_str()},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

// Makes one host call fail while the descriptor is still being built. The builder must then stop
// before the play, return the injected error and report it once.
TEST_F(SelectionBuilders, AFailingSelectionWriteIsReportedAndNothingIsPlayed)
{
    // Pairs a fault with a builder that runs into it; a fault the builder never reaches would make
    // the case fail, since noErr would come back.
    struct Case
    {
        const char* name;
        HostFault fault;
        std::function<OSErr(NodeInterface*)> build;
    };
    // The faults hit different stages: the selection reference, a unit value of the marquee, the
    // lookup of an event ID, of a key and of an enum value.
    const Case cases[] = {
        {"selection reference", HostFault::on(HostCall::ReferencePutProperty, kHostErrInjected),
         [](NodeInterface* n) { return PsSelectAll(n); }},
        {"inner shape", HostFault::on(HostCall::DescriptorPutUnitFloat, kHostErrInjected, 3),
         [](NodeInterface* n) { return PsSelectEllipse(ellipseMarquee(0, kRect, 0, true), n); }},
        {"subject event id", HostFault::onStringId(kIdAutoCutout, kHostErrInjected),
         [](NodeInterface* n) { return PsSelectSubject(n); }},
        {"canvas bounds key", HostFault::onStringId(kIdSelectionModifyEffectAtCanvasBounds, kHostErrInjected),
         [](NodeInterface* n) { return PsExpandSelection(false, 4, true, n); }},
        {"transform interpolation", HostFault::onStringId("bicubicSharper", kHostErrInjected),
         [](NodeInterface* n) {
             // Starts from the table's defaults, as only the interpolation matters here.
             OptionValues t(SelectionTransformOptions::table());
             // Has to be 4, the value that asks for "bicubicSharper"; the fault is tied to that
             // string and would not fire for another interpolation.
             t.integer(SelectionTransformOptions::Interpolation) = 4;
             return PsTransformSelection(false, t, n);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one host, so the previous fault and recorded plays are cleared first;
        // otherwise an old fault could fail the wrong call.
        host->clearFaults();
        host->clearPlays();
        host->injectFault(c.fault);
        // A new node for each case, so that the comparison with a one-element vector proves a
        // single report.
        RecordingNode node;
        EXPECT_EQ(c.build(&node), kHostErrInjected);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{kHostErrInjected});
        EXPECT_TRUE(host->plays().empty());
    }
    expectNoLeaks();
}

// The fault is tied to the play of the grow event, so the descriptor is built in full and only the
// last step fails. The error must be both returned and reported, without a second report from the
// builder.
TEST_F(SelectionBuilders, APlayErrorOfASelectionCommandReachesTheNodeOnce)
{
    host->injectFault(HostFault::onEvent(HostCall::ControlPlay, kEventGrow, kHostErrInjected));
    RecordingNode node;
    EXPECT_EQ(PsGrowSelection(5, true, true, &node), kHostErrInjected);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{kHostErrInjected});
}

TEST_F(NoHostTest, EverySelectionBuilderReportsBWerWithoutAHost)
{
    // std::function lets plain builders and lambdas that fix the arguments share one array. The
    // arguments are ordinary ones, so the missing host is the only cause of an error. A new
    // selection builder belongs in this list too.
    const std::function<OSErr(NodeInterface*)> builders[] = {
        PsSelectAll,
        PsDeselect,
        PsReselect,
        PsSelectSubject,
        PsSelectSky,
        [](NodeInterface* n) { return PsSelectRectangle(rectangleMarquee(0, kRect), n); },
        [](NodeInterface* n) { return PsSelectEllipse(ellipseMarquee(1, kRect, 0, true), n); },
        [](NodeInterface* n) { return PsSelectSingleRow(2, 1, 0, n); },
        [](NodeInterface* n) { return PsSelectSingleColumn(3, 1, 0, n); },
        [](NodeInterface* n) { return PsBorderSelection(false, 5, n); },
        [](NodeInterface* n) { return PsSmoothSelection(false, 5, true, n); },
        [](NodeInterface* n) { return PsExpandSelection(true, 5, true, n); },
        [](NodeInterface* n) { return PsContractSelection(false, 5, true, n); },
        [](NodeInterface* n) { return PsFeatherSelection(false, 5, true, n); },
        [](NodeInterface* n) { return PsGrowSelection(5, true, true, n); },
        [](NodeInterface* n) { return PsSelectSimilar(5, true, true, n); },
        [](NodeInterface* n) { return PsTransformSelection(false, OptionValues(SelectionTransformOptions::table()), n); },
    };
    for (const auto& build : builders) {
        RecordingNode node;
        // Declared outside because the call is made inside EXPECT_NO_THROW. If the builder throws,
        // the value stays noErr and the next check fails as well.
        OSErr result = noErr;
        EXPECT_NO_THROW(result = build(&node));
        EXPECT_EQ(result, kErrBWer);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{kErrBWer});
    }
}
