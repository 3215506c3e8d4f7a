// The Color Range and Focus Area builders: their clamps, the value tables
// and the trailing "colorModel" 0, the dialog option, failures and the
// editor without a host.
#include <iterator>

#include "photoshop/selection/ColorRangeBuilders.h"
#include "platform/memhost/HostFixture.h"
#include "tests/photoshop/core/BuilderCases.h"
#include "tests/photoshop/core/OptionValuesOf.h"

namespace {

// Ends every color range descriptor here; the Focus Area texts do not have it.
const char kModel[] = "\"colorModel\" long 0\n";

// Expected text of one color object. The key is passed with its quotes, and the channels are
// integers because std::to_string of a double would add six decimals that the expected text does
// not have.
std::string rgb(const char* key, int r, int g, int b)
{
    return std::string(key) + " Objc 'RGBC'\n  'Rd  ' doub " + std::to_string(r) + "\n  'Grn ' doub " +
           std::to_string(g) + "\n  'Bl  ' doub " + std::to_string(b) + "\n";
}

// Appends the model last, so a builder that writes it any earlier fails the comparison.
std::string withModel(const std::string& text)
{
    return text + kModel;
}

// One open document, as the selection commands need.
class ColorRangeBuilders : public HostTest
{
protected:
    void SetUp() override
    {
        // The base must run first: the fixture is loaded into the host it provides.
        HostTest::SetUp();
        std::string error;
        ASSERT_TRUE(loadHostFixture(*host, R"({"documents": [{"name": "A"}]})", error)) << error;
    }
};

} // namespace

TEST_F(ColorRangeBuilders, ColorRangeVariantsClampAndEndWithTheColorModel)
{
    // Fuzziness -5 is raised to 0; the two colors stay as given.
    const std::string sampledLow =
        withModel("'Fzns' long 0\n" + rgb("'Mnm '", 0, 0, 0) + rgb("'Mxm '", 255, 255, 255));
    // Fuzziness 350 is lowered to 200, the upper limit for sampled colors and skin tones.
    const std::string sampledHigh =
        withModel("'Fzns' long 200\n" + rgb("'Mnm '", 1, 2, 3) + rgb("'Mxm '", 200, 150, 100));
    const std::string yellows = withModel("'Clrs' enum 'Clrs' 'Ylws'\n");
    // Shared by families 9 and -1: an index outside the list falls back to reds at either end.
    const std::string reds = withModel("'Clrs' enum 'Clrs' 'Rds '\n");
    const std::string magentas = withModel("'Clrs' enum 'Clrs' 'Mgnt'\n");
    // Range 7 is unknown and becomes highlights. For tones the fuzziness stops at 100, not 200, so
    // 150 gives 100; the limit 190 passes unchanged.
    const std::string highlights =
        withModel("'Clrs' enum 'Clrs' 'Hghl'\n\"highlightsFuzziness\" long 100\n\"highlightsLowerLimit\" long 190\n");
    // Shared by two cases that give the limits as 200 and 50 and as 50 and 200: the larger one
    // must become the upper limit whatever the order.
    const std::string midtones = withModel(
        "'Clrs' enum 'Clrs' 'Mdtn'\n\"midtonesFuzziness\" long 20\n\"midtonesUpperLimit\" long 200\n"
        "\"midtonesLowerLimit\" long 50\n");
    // Values beyond the range are clamped: fuzziness -1 to 0, and the limits 300 and -4 to 255 and
    // 0.
    const std::string midtonesHigh = withModel(
        "'Clrs' enum 'Clrs' 'Mdtn'\n\"midtonesFuzziness\" long 0\n\"midtonesUpperLimit\" long 255\n"
        "\"midtonesLowerLimit\" long 0\n");
    // Only the last field of the row, 65, is used as the limit; 190, 150 and 105 belong to the
    // other ranges and must not appear.
    const std::string shadows =
        withModel("'Clrs' enum 'Clrs' 'Shdw'\n\"shadowsFuzziness\" long 20\n\"shadowsUpperLimit\" long 65\n");
    // The faces flag is the first field of the options but is written after the fuzziness.
    const std::string skin =
        withModel("'Clrs' enum 'Clrs' \"skinTone\"\n'Fzns' long 200\n\"UseFacesKey\" bool true\n");
    const std::string skinLow =
        withModel("'Clrs' enum 'Clrs' \"skinTone\"\n'Fzns' long 0\n\"UseFacesKey\" bool false\n");
    const std::string gamut = withModel("'Clrs' enum 'Clrs' 'OtOf'\n");
    // The rows keep only pointers to the texts, which is why each text is a named string above and
    // not a temporary. A tones row reads: range, fuzziness, highlights limit, midtones A and B,
    // shadows limit.
    const BuilderCase cases[] = {
        {"sampled -5",
         [](NodeInterface* n) {
             return PsSelectColorRangeSampled(
                 false, valuesOf<ColorRangeSampledOptions>({-5, Color(0, 0, 0), Color(255, 255, 255)}), n);
         },
         kEventColorRange, kDialogSilent, sampledLow.c_str()},
        {"sampled 350",
         [](NodeInterface* n) {
             return PsSelectColorRangeSampled(
                 true, valuesOf<ColorRangeSampledOptions>({350, Color(1, 2, 3), Color(200, 150, 100)}), n);
         },
         kEventColorRange, kDialogDisplay, sampledHigh.c_str()},
        {"yellows", [](NodeInterface* n) { return PsSelectColorRangeColors(false, 1, n); }, kEventColorRange,
         kDialogSilent, yellows.c_str()},
        {"family 9 is reds", [](NodeInterface* n) { return PsSelectColorRangeColors(true, 9, n); },
         kEventColorRange, kDialogDisplay, reds.c_str()},
        {"family -1 is reds", [](NodeInterface* n) { return PsSelectColorRangeColors(false, -1, n); },
         kEventColorRange, kDialogSilent, reds.c_str()},
        {"magentas", [](NodeInterface* n) { return PsSelectColorRangeColors(false, 5, n); }, kEventColorRange,
         kDialogSilent, magentas.c_str()},
        {"range 7 is highlights, fuzziness 150",
         [](NodeInterface* n) { return PsSelectColorRangeTones(false, valuesOf<ColorRangeTonesOptions>({7, 150, 190, 1, 2, 3}), n); },
         kEventColorRange, kDialogSilent, highlights.c_str()},
        {"midtones A 200 B 50",
         [](NodeInterface* n) { return PsSelectColorRangeTones(false, valuesOf<ColorRangeTonesOptions>({1, 20, 9, 200, 50, 9}), n); },
         kEventColorRange, kDialogSilent, midtones.c_str()},
        {"midtones A 50 B 200",
         [](NodeInterface* n) { return PsSelectColorRangeTones(false, valuesOf<ColorRangeTonesOptions>({1, 20, 9, 50, 200, 9}), n); },
         kEventColorRange, kDialogSilent, midtones.c_str()},
        {"midtones A 300 B -4",
         [](NodeInterface* n) { return PsSelectColorRangeTones(true, valuesOf<ColorRangeTonesOptions>({1, -1, 9, 300, -4, 9}), n); },
         kEventColorRange, kDialogDisplay, midtonesHigh.c_str()},
        {"shadows", [](NodeInterface* n) { return PsSelectColorRangeTones(false, valuesOf<ColorRangeTonesOptions>({2, 20, 190, 150, 105, 65}), n); },
         kEventColorRange, kDialogSilent, shadows.c_str()},
        {"skin 350",
         [](NodeInterface* n) {
             return PsSelectColorRangeSkinTones(false, valuesOf<ColorRangeSkinTonesOptions>({true, 350}), n);
         },
         kEventColorRange, kDialogSilent, skin.c_str()},
        {"skin -5",
         [](NodeInterface* n) {
             return PsSelectColorRangeSkinTones(true, valuesOf<ColorRangeSkinTonesOptions>({false, -5}), n);
         },
         kEventColorRange, kDialogDisplay, skinLow.c_str()},
        {"out of gamut", [](NodeInterface* n) { return PsSelectColorRangeOutOfGamut(false, n); }, kEventColorRange,
         kDialogSilent, gamut.c_str()},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

// "Auto" at the minimum of the range and the noise level; the fixed keys;
// the output table.
TEST_F(ColorRangeBuilders, FocusAreaLimitsItsValuesAndMapsItsOutput)
{
    // The part written after radius and noise in every case. Three of its keys are fixed and take
    // no option; only the soft mask flag and the output vary.
    const auto tail = [](const char* soft, const char* output) {
        return std::string("\"focusMaskBinarySegLambda\" doub 500\n\"focusMaskUseAutoBinarySegSigma\" bool true\n"
                           "\"focusMaskPowerLaw\" doub 1\n\"focusMaskUseSoftMask\" bool ") +
               soft + "\n\"focusMaskOutput\" enum \"focusMaskOutput\" \"" + output + "\"\n";
    };
    // Radius 0.0 and noise 0.002 send no number: each is replaced by its \"Auto\" flag, under a
    // different key.
    const std::string defaults = "\"focusMaskUseAutoInFocusRadius\" bool true\n"
                                 "\"focusMaskUseAutoImageNoiseLevel\" bool true\n" +
                                 tail("true", "selectionOutputToSelection");
    // Radius 10 is cut to 7.5 and noise 0.5 to 0.1. Sending a number drops the \"Auto\" flag of
    // that value, so the two never appear together.
    const std::string limited = "\"focusMaskInFocusRadius\" doub 7.5\n\"focusMaskImageNoiseLevel\" doub 0.1\n" +
                                tail("false", "selectionOutputToUserMask");
    // Each value decides on its own: radius 3 is sent as a number while noise 0.001 stays
    // automatic.
    const std::string within = "\"focusMaskInFocusRadius\" doub 3\n\"focusMaskUseAutoImageNoiseLevel\" bool true\n" +
                               tail("true", "selectionOutputToNewDocumentAndMask");
    // Radius -1 counts as automatic like 0, noise 0.05 lies inside its range and is sent as it is,
    // and output 9 falls back to the plain selection of output 0.
    const std::string middle = "\"focusMaskUseAutoInFocusRadius\" bool true\n\"focusMaskImageNoiseLevel\" doub 0.05\n" +
                               tail("true", "selectionOutputToSelection");
    const std::string sheets = "\"focusMaskUseAutoInFocusRadius\" bool true\n"
                               "\"focusMaskUseAutoImageNoiseLevel\" bool true\n" +
                               tail("true", "selectionOutputToNewSheetAndMask");
    // An options row reads: radius, noise, output, soft mask. The outputs tried are 0, 1, 3 and 5
    // from the list and 9 from outside it.
    const BuilderCase cases[] = {
        {"defaults", [](NodeInterface* n) { return PsSelectFocusArea(false, valuesOf<FocusAreaOptions>({0.0, 0.002, 0, true}), n); }, kIdFocusMask,
         kDialogSilent, defaults.c_str()},
        {"range 10, noise 0.5, layer mask",
         [](NodeInterface* n) { return PsSelectFocusArea(true, valuesOf<FocusAreaOptions>({10.0, 0.5, 1, false}), n); }, kIdFocusMask,
         kDialogDisplay, limited.c_str()},
        {"range 3, new document with mask",
         [](NodeInterface* n) { return PsSelectFocusArea(false, valuesOf<FocusAreaOptions>({3.0, 0.001, 5, true}), n); }, kIdFocusMask,
         kDialogSilent, within.c_str()},
        {"range -1, noise 0.05, output 9",
         [](NodeInterface* n) { return PsSelectFocusArea(false, valuesOf<FocusAreaOptions>({-1.0, 0.05, 9, true}), n); }, kIdFocusMask,
         kDialogSilent, middle.c_str()},
        {"new layer with mask", [](NodeInterface* n) { return PsSelectFocusArea(false, valuesOf<FocusAreaOptions>({0.0, 0.0, 3, true}), n); },
         kIdFocusMask, kDialogSilent, sheets.c_str()},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

TEST_F(ColorRangeBuilders, AFailingColorRangeWriteIsReportedAndNothingIsPlayed)
{
    // A fault and the builder it should stop. The faults hit different stages: the last key, the
    // middle of a color object and the id of the event.
    struct Case
    {
        const char* name;
        HostFault fault;
        std::function<OSErr(NodeInterface*)> build;
    };
    const Case cases[] = {
        {"colour model key", HostFault::onStringId("colorModel", kHostErrInjected),
         [](NodeInterface* n) { return PsSelectColorRangeOutOfGamut(false, n); }},
        {"maximum colour", HostFault::on(HostCall::DescriptorPutFloat, kHostErrInjected, 4),
         [](NodeInterface* n) {
             // The builder writes six channel values, three for each color, so the count of 4 lets
             // the minimum color through and fails within the maximum one.
             return PsSelectColorRangeSampled(false, valuesOf<ColorRangeSampledOptions>({1, Color(), Color()}), n);
         }},
        {"focus event id", HostFault::onStringId(kIdFocusMask, kHostErrInjected),
         [](NodeInterface* n) { return PsSelectFocusArea(false, valuesOf<FocusAreaOptions>({0.0, 0.0, 0, true}), n); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Faults and plays are cleared for every case; a fault that was not reached, or an earlier
        // play, would otherwise count against the next one.
        host->clearFaults();
        host->clearPlays();
        host->injectFault(c.fault);
        RecordingNode node;
        // The builder must both return the code and report it to the node, once; callers may look
        // at either.
        EXPECT_EQ(c.build(&node), kHostErrInjected);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{kHostErrInjected});
        EXPECT_TRUE(host->plays().empty());
    }
    // Matters most here, as each builder was stopped halfway and had to release what it had
    // already made.
    expectNoLeaks();
}

TEST_F(NoHostTest, EveryColorRangeBuilderReportsBWerWithoutAHost)
{
    // The option values are arbitrary: without a host none of them should be looked at for long
    // enough to matter.
    const std::function<OSErr(NodeInterface*)> builders[] = {
        [](NodeInterface* n) {
            return PsSelectColorRangeSampled(false, valuesOf<ColorRangeSampledOptions>({1, Color(), Color()}), n);
        },
        [](NodeInterface* n) { return PsSelectColorRangeColors(true, 1, n); },
        [](NodeInterface* n) { return PsSelectColorRangeTones(false, valuesOf<ColorRangeTonesOptions>({1, 1, 1, 1, 1, 1}), n); },
        [](NodeInterface* n) {
            return PsSelectColorRangeSkinTones(false, valuesOf<ColorRangeSkinTonesOptions>({true, 1}), n);
        },
        [](NodeInterface* n) { return PsSelectColorRangeOutOfGamut(false, n); },
        [](NodeInterface* n) { return PsSelectFocusArea(false, valuesOf<FocusAreaOptions>({0.0, 0.0, 0, true}), n); },
    };
    for (const auto& build : builders) {
        RecordingNode node;
        // Starts as noErr so that a builder that throws also fails the comparison with kErrBWer
        // below.
        OSErr result = noErr;
        // The assignment sits inside the macro, so an exception is recorded as a failure and the
        // loop goes on to the next builder.
        EXPECT_NO_THROW(result = build(&node));
        EXPECT_EQ(result, kErrBWer);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{kErrBWer});
    }
}
