// The Image menu's node types: Image > Adjustments with values and from
// presets, the auto commands, rotations, flips, Crop, Trim, Reveal All and
// Duplicate. Their descriptions against the families' fixtures, their plays
// through both programs' node models, and the edge cases of one program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/catalogue/NodeRows.h"
#include "catalogue/adjustments/AdjustmentNodeTypes.h"
#include "photoshop/core/DescriptorKey.h"
#include "platform/memhost/HostFixture.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/catalogue/support/DescriptionFixture.h"
#include "tests/catalogue/support/NeutralNodeDouble.h"
#include "tests/catalogue/support/SourceNodes.h"

namespace imageAdjustmentNodesTest {
namespace {

// The sides differ on purpose: the quarter turn test reads 400 by 300 and expects 300 by 400,
// which a square canvas could not tell from no turn at all. The single Background layer is what
// the Duplicate test counts in the copy.
const char kOneDocument[] =
    R"({"documents": [{"name": "D", "width": 400, "height": 300,
        "layers": [{"name": "Background", "background": true}]}]})";

// Opening of the expected text for commands that name their target, the front document. The
// rotate, flip and Duplicate rows start with it. The Crop, Trim and Reveal All rows have no
// target, so adding it there would break them.
const std::string kFront = "'null' obj \n  'Dcmn' enumerated 'Ordn' 'Frst'\n";

// Builds the whole expected descriptor of a preset command, since the preset rows differ in event
// and path alone. The Channel Mixer row cannot use it: its path begins with /cloud-content/ and is
// expected as "alis cloud" and not plain "alis".
std::string preset(const std::string& path)
{
    // The path goes between the quotes exactly as given, so the rows also prove that the node
    // passes it on unchanged.
    return "\"presetKind\" enum \"presetKindType\" \"presetKindUserDefined\"\n'Usng' alis \"" + path + "\"\n";
}

// Builds the five lines of a trim descriptor in the order the command writes them: base, top,
// bottom, left, right. The base must bring its own quotes, because the two kinds of key are
// written differently: 'Trns' in single quotes as a four-character code, "topLeftPixelColor" in
// double quotes as a string key.
std::string trim(const char* basedOn, bool top, bool bottom, bool left, bool right)
{
    // std::to_string would turn a bool into 1 or 0, while the expected text spells out true and
    // false.
    const auto b = [](bool v) { return v ? std::string("true") : std::string("false"); };
    // Starting from a std::string makes each following plus a string concatenation; two plain
    // character pointers could not be added. The blank in 'Top ' pads the code to four characters
    // and has to stay, as the comparison is on exact text.
    return std::string("\"trimBasedOn\" enum \"trimBasedOn\" ") + basedOn + "\n'Top ' bool " + b(top) +
           "\n'Btom' bool " + b(bottom) + "\n'Left' bool " + b(left) + "\n'Rght' bool " + b(right) + "\n";
}

} // namespace

// The three lists are compared one by one, each with a fixture of its own, so a changed
// description points to its family. The later tests look their nodes up in adjustmentNodeTypes()
// instead, which serves nodes of all three.
TEST(ImageAdjustmentNodes, DescriptionsMatchTheFamilyFixtures)
{
    expectDescriptionsMatchFixture(imageAdjustmentNodeTypes(), "adjustments/image");
    expectDescriptionsMatchFixture(presetAdjustmentNodeTypes(), "adjustments/presets");
    expectDescriptionsMatchFixture(imageMenuNodeTypes(), "adjustments/imagemenu");
}

// Each row is one run of one node. Inputs that a row does not name keep their defaults, so a row
// with an empty input list pins the default values of that command: Posterize gives 4 levels,
// Threshold gives level 128. A changed default therefore shows up here as a changed expected text.
TEST(ImageAdjustmentNodes, EachPlaysItsCommandInBothPrograms)
{
    // A row holds the node's identifier, the inputs to set by name, a dialog choice, the event,
    // the dialog mode the play must use, the expected descriptor text and, where needed, the
    // inputs to tick. A dialog choice of 1 goes with kDialogDisplay, except in the last Duplicate
    // row, which passes 1 and still expects a silent play. That row also sets a title without
    // ticking it, so the target alone is sent, with neither 'Nm  ' nor 'Mrgd'.
    expectCommandNodeCases(
        adjustmentNodeTypes(),
        {
            {"ImageAdjustmentsBrightnessContrast", {{"bright", I(-40)}, {"contrast", I(25)}}, 1,
             kEventBrightnessContrast, kDialogDisplay, "'Brgh' long -40\n'Cntr' long 25\n\"useLegacy\" bool false\n"},
            {"ImageAdjustmentsPosterize", {}, 0, kEventPosterize, kDialogSilent,
             "'Lvls' long 4\n"},
            {"ImageAdjustmentsThreshold", {}, 0, kEventThreshold, kDialogSilent,
             "'Lvl ' long 128\n"},
            {"ImageAdjustmentsInvert", {}, 0, kEventInvert, kDialogSilent, ""},
            {"ImageAdjustmentsDesaturate", {}, 0, kEventDesaturate, kDialogSilent, ""},
            {"ImageAdjustmentsEqualize", {}, 0, kEventEqualize, kDialogSilent, ""},
            {"ImageAdjustmentsHueSaturation", {}, 0, kEventHueSaturation, kDialogSilent,
             "\"presetKind\" enum \"presetKindType\" \"presetKindCustom\"\n'Clrz' bool false\n'Adjs' VlLs\n  [0] Objc 'Hst2'\n    'H   ' long 0\n    'Strt' long 0\n    'Lght' long 0\n"},
            {"ImageAdjustmentsColorBalance", {}, 0, kEventColorBalance, kDialogSilent,
             "'ShdL' VlLs\n  [0] long 0\n  [1] long 0\n  [2] long 0\n'MdtL' VlLs\n  [0] long 0\n  [1] long 0\n  [2] long 0\n'HghL' VlLs\n  [0] long 0\n  [1] long 0\n  [2] long 0\n'PrsL' bool false\n"},
            {"ImageAdjustmentsBlackAndWhite", {}, 0, kEventBlackAndWhite, kDialogSilent,
             "\"presetKind\" enum \"presetKindType\" \"presetKindCustom\"\n'Rd  ' long 40\n'Yllw' long 60\n'Grn ' long 40\n'Cyn ' long 60\n'Bl  ' long 20\n'Mgnt' long 80\n\"useTint\" bool false\n\"tintColor\" Objc 'RGBC'\n  'Rd  ' doub 255\n  'Grn ' doub 255\n  'Bl  ' doub 255\n"},
            {"ImageAdjustmentsPhotoFilter", {}, 0, "photoFilter", kDialogSilent,
             "'Clr ' Objc 'RGBC'\n  'Rd  ' doub 236\n  'Grn ' doub 138\n  'Bl  ' doub 0\n'Dnst' long 25\n'PrsL' bool true\n"},
            {"ImageAdjustmentsChannelMixerRGB", {}, 0, kEventChannelMixer, kDialogSilent,
             "'Mnch' bool false\n'Rd  ' Objc 'ChMx'\n  'Rd  ' UntF '#Prc' 100\n  'Grn ' UntF '#Prc' 0\n  'Bl  ' UntF '#Prc' 0\n  'Cnst' UntF '#Prc' 0\n'Grn ' Objc 'ChMx'\n  'Rd  ' UntF '#Prc' 0\n  'Grn ' UntF '#Prc' 100\n  'Bl  ' UntF '#Prc' 0\n  'Cnst' UntF '#Prc' 0\n'Bl  ' Objc 'ChMx'\n  'Rd  ' UntF '#Prc' 0\n  'Grn ' UntF '#Prc' 0\n  'Bl  ' UntF '#Prc' 100\n  'Cnst' UntF '#Prc' 0\n"},
            {"ImageAdjustmentsGradientMap", {}, 0, kEventGradientMap, kDialogSilent,
             "\"gradientsInterpolationMethod\" enum \"gradientInterpolationMethodType\" 'Perc'\n'Dthr' bool false\n'Rvrs' bool false\n'Grad' Objc 'Grdn'\n  'Nm  ' TEXT \"Custom\"\n  'Intr' doub 4096\n  'GrdF' enum 'GrdF' 'CstS'\n  'Clrs' VlLs\n    [0] Objc 'Clrt'\n      'Clr ' Objc 'RGBC'\n        'Rd  ' doub 0\n        'Grn ' doub 0\n        'Bl  ' doub 0\n      'Type' enum 'Clry' 'UsrS'\n      'Lctn' long 0\n      'Mdpn' long 50\n    [1] Objc 'Clrt'\n      'Clr ' Objc 'RGBC'\n        'Rd  ' doub 255\n        'Grn ' doub 255\n        'Bl  ' doub 255\n      'Type' enum 'Clry' 'UsrS'\n      'Lctn' long 4096\n      'Mdpn' long 50\n  'Trns' VlLs\n    [0] Objc 'TrnS'\n      'Opct' UntF '#Prc' 100\n      'Lctn' long 0\n      'Mdpn' long 50\n    [1] Objc 'TrnS'\n      'Opct' UntF '#Prc' 100\n      'Lctn' long 4096\n      'Mdpn' long 50\n"},
            {"ImageAdjustmentsShadowsHighlights", {}, 0, "adaptCorrect", kDialogSilent,
             "'sdwM' Objc \"adaptCorrectTones\"\n  'Amnt' UntF '#Prc' 35\n  'Wdth' UntF '#Prc' 50\n  'Rds ' long 30\n'hglM' Objc \"adaptCorrectTones\"\n  'Amnt' UntF '#Prc' 0\n  'Wdth' UntF '#Prc' 50\n  'Rds ' long 30\n'ClrC' long 20\n'Cntr' long 0\n'BlcC' doub 0.01\n'WhtC' doub 0.01\n"},
            {"ImageAdjustmentsMatchColor", {}, 0, "matchColor", kDialogSilent,
             "'fsel' bool true\n'Lght' long 100\n'ClrR' long 100\n'Fade' long 0\n\"neutralizeColor\" bool false\n\"selectedSourceAreas\" bool true\n'SlcA' bool true\n\"noReference\" bool true\n"},
            {"ImageAdjustmentsReplaceColor", {}, 0, kEventReplaceColor, kDialogSilent,
             "'Mnm ' Objc 'RGBC'\n  'Rd  ' long 255\n  'Grn ' long 255\n  'Bl  ' long 255\n'Mxm ' Objc 'RGBC'\n  'Rd  ' long 255\n  'Grn ' long 255\n  'Bl  ' long 255\n'Fzns' long 0\n'H   ' long 0\n'Strt' long 0\n'Lght' long 0\n\"colorModel\" long 0\n"},
            // Levels: only the ticked inputs go.
            {"ImageAdjustmentsLevelsRGB", {{"r_sh_in", I(20)}, {"g_high_in", I(200)}}, 0, kEventLevels,
             kDialogSilent,
             "\"presetKind\" enum \"presetKindType\" \"presetKindCustom\"\n'Adjs' VlLs\n  [0] Objc 'LvlA'\n    'Chnl' obj \n      'Chnl' enumerated 'Chnl' 'Rd  '\n    'Inpt' VlLs\n      [0] long 20\n      [1] long 255\n", {"r_sh_in"}},
            // The unticked member of a written pair goes with its default in
            // both programs, whatever its box holds.
            {"ImageAdjustmentsLevelsRGB", {{"r_sh_in", I(20)}, {"r_high_in", I(200)}}, 0, kEventLevels,
             kDialogSilent,
             "\"presetKind\" enum \"presetKindType\" \"presetKindCustom\"\n'Adjs' VlLs\n  [0] Objc 'LvlA'\n    'Chnl' obj \n      'Chnl' enumerated 'Chnl' 'Rd  '\n    'Inpt' VlLs\n      [0] long 0\n      [1] long 200\n", {"r_high_in"}},
            // Presets: the path as the input holds it.
            {"ImageAdjustmentsLevelsPreset", {{"preset_file", S("/p/a.alv")}}, 1, kEventLevels, kDialogDisplay,
             preset("/p/a.alv")},
            {"ImageAdjustmentsCurvesPreset", {{"preset_file", S("/p/a.acv")}}, 0, kEventCurves, kDialogSilent,
             preset("/p/a.acv")},
            {"ImageAdjustmentsHueSaturationPreset", {{"preset_file", S("/p/a.ahu")}}, 0, kEventHueSaturation,
             kDialogSilent, preset("/p/a.ahu")},
            {"ImageAdjustmentsBlackAndWhitePreset", {{"preset_file", S("/p/a.blw")}}, 0, kEventBlackAndWhite,
             kDialogSilent, preset("/p/a.blw")},
            {"ImageAdjustmentsChannelMixerPreset", {{"preset_file", S("/cloud-content/m.cha")}}, 0,
             kEventChannelMixer, kDialogSilent, "\"presetKind\" enum \"presetKindType\" \"presetKindUserDefined\"\n'Usng' alis cloud \"/cloud-content/m.cha\"\n"},
            {"ImageAdjustmentsSelectiveColorPreset", {{"preset_file", S("/p/a.asv")}}, 0, kEventSelectiveColor,
             kDialogSilent, preset("/p/a.asv")},
            // The Image menu.
            {"ImageAutoTone", {}, 0, kEventLevels, kDialogSilent, "'Auto' bool true\n"},
            {"ImageAutoContrast", {}, 0, kEventLevels, kDialogSilent, "'AuCo' bool true\n"},
            {"ImageAutoColor", {}, 0, kEventLevels, kDialogSilent,
             "\"autoBlackWhite\" bool true\n\"autoNeutrals\" bool true\n"},
            {"ImageRotate180", {}, 0, kEventRotate, kDialogSilent, kFront + "'Angl' UntF '#Ang' 180\n"},
            {"ImageRotate90Clockwise", {}, 0, kEventRotate, kDialogSilent, kFront + "'Angl' UntF '#Ang' 90\n"},
            {"ImageRotate90CounterClockwise", {}, 0, kEventRotate, kDialogSilent,
             kFront + "'Angl' UntF '#Ang' -90\n"},
            {"ImageRotateArbitrary", {{"angle", D(12.5)}}, 1, kEventRotate, kDialogDisplay,
             kFront + "'Angl' UntF '#Ang' 12.5\n"},
            // Counter clockwise negates the angle as given.
            {"ImageRotateArbitrary", {{"angle", D(-30.0)}, {"dir", I(1)}}, 0, kEventRotate, kDialogSilent,
             kFront + "'Angl' UntF '#Ang' 30\n"},
            {"ImageRotateFlipCanvasHorizontal", {}, 0, kEventFlip, kDialogSilent,
             kFront + "'Axis' enum 'Ornt' 'Hrzn'\n"},
            {"ImageRotateFlipCanvasVertical", {}, 0, kEventFlip, kDialogSilent, kFront + "'Axis' enum 'Ornt' 'Vrtc'\n"},
            {"ImageCrop", {}, 0, kEventCrop, kDialogSilent, "'Dlt ' bool true\n"},
            {"ImageTrim", {}, 0, "trim", kDialogSilent, trim("\"topLeftPixelColor\"", true, true, true, true)},
            {"ImageTrim",
             {{"based_on", I(0)}, {"top", B(false)}, {"bottom", B(false)}, {"left", B(false)}, {"right", B(false)}},
             1, "trim", kDialogDisplay, trim("'Trns'", false, false, false, false)},
            {"ImageTrim", {{"based_on", I(2)}, {"left", B(false)}}, 0, "trim", kDialogSilent,
             trim("\"bottomRightPixelColor\"", true, true, false, true)},
            {"ImageRevealAll", {}, 0, kEventRevealAll, kDialogSilent, ""},
            // The title goes only when ticked.
            {"ImageDuplicate", {{"title", S("Proof")}, {"merge", B(true)}}, 0, kEventDuplicate, kDialogSilent,
             kFront + "'Nm  ' TEXT \"Proof\"\n'Mrgd' bool true\n", {"title"}},
            {"ImageDuplicate", {{"title", S("Proof")}}, 1, kEventDuplicate, kDialogSilent, kFront},
        },
        kOneDocument);
}

// In the editor a linked 7 is clamped by the list to its last item; the
// command maps any value but 0 and 2 to the top left pixel colour.
TEST(ImageAdjustmentNodes, ALinkedTrimBaseBeyondTheListIsItsLastItemInTheEditor)
{
    // The host has to stand and hold a document before a node runs, so each test here builds its
    // own session first and shares no documents with the others.
    AsynchronousHost session;
    std::string error;
    // An assertion and not an expectation: without the document the later checks would fail for a
    // misleading reason. The loader's error text is printed with the failure.
    ASSERT_TRUE(loadHostFixture(session.host(), kOneDocument, error)) << error;
    // The value 7 tells the two steps apart. The list clamps it to 2, which the command maps to
    // the bottom right pixel colour; had 7 reached the command unclamped, the top left colour
    // would have been sent.
    NeutralNodeDouble seven(describeTestSourceNode(std::int32_t(7)));
    NeutralNodeDouble node(takeDescribed(adjustmentNodeTypes(), "ImageTrim"));
    // Input 0 of the Trim node is its base. The four sides stay unlinked and keep their default of
    // true.
    node.linkInput(0, seven, 0);
    node.execute(false);
    // Comparing the whole vector checks the number of reports as well as the value: a second
    // report would fail, and so would none.
    EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
    // Trim has no event constant in these tests, only the string key "trim", so its numeric ID has
    // to be asked for at run time.
    DescriptorEventID trimEvent = 0;
    // This needs the session's host to be running. A failed lookup ends the test, since takePlayed
    // would otherwise be asked for an event that is not trim.
    ASSERT_EQ(DescriptorKey("trim").resolve(trimEvent), noErr);
    EXPECT_EQ(session.takePlayed(trimEvent, kDialogSilent),
              trim("\"bottomRightPixelColor\"", true, true, true, true));
}

// Duplicate adds a copy of the document, active and named by the title; run
// with the flag set it plays nothing and still reports 0 once.
TEST(ImageAdjustmentNodes, DuplicateAddsADocumentAndTheFlagSkipsItWithOneReport)
{
    // One session serves both nodes, so the document count at the end covers the skipped run too.
    AsynchronousHost session;
    std::string error;
    ASSERT_TRUE(loadHostFixture(session.host(), kOneDocument, error)) << error;
    // This node needs no title or tick, because the run is skipped before any input could matter
    // to the result.
    NeutralNodeDouble skipped(takeDescribed(adjustmentNodeTypes(), "ImageDuplicate"));
    skipped.execute(true);
    EXPECT_EQ(skipped.reports(), std::vector<OSErr>{noErr});
    // This has to be checked before the second node runs, as that one plays on the same host.
    EXPECT_TRUE(session.host().plays().empty());

    // A fresh node starts with no reports, so the single noErr expected below can come only from
    // its own run.
    NeutralNodeDouble node(takeDescribed(adjustmentNodeTypes(), "ImageDuplicate"));
    node.setConstant(0, std::string("Proof"));
    // The constant is not enough: an unticked title is left out of the command, and the copy would
    // then not be named Proof.
    node.setChecked(0, true);
    node.execute(false);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
    // The document list is read under the host's lock, taken once execute has returned. The guard
    // lives to the end of the test because copy points into the host's data, and being declared
    // after the session it is released before the session is destroyed.
    auto guard = session.host().lock();
    // One document from the fixture plus one copy. A skipped run that had duplicated after all
    // would make it three.
    ASSERT_EQ(session.host().documents().documents().size(), 2u);
    const HostDocument* copy = session.host().documents().active();
    // Stops the test before the null pointer would be dereferenced in the checks that follow.
    ASSERT_NE(copy, nullptr);
    // The host keeps names as UTF-16, hence the u literal, although the node was given a narrow
    // string.
    EXPECT_EQ(copy->name, u"Proof");
    // The width and the single layer come from the fixture, which shows that the new document is a
    // copy and not an empty one.
    EXPECT_EQ(copy->widthPoints, 400.0);
    EXPECT_EQ(copy->layers.size(), 1u);
}

// A quarter turn swaps the canvas's sides.
TEST(ImageAdjustmentNodes, AQuarterTurnSwapsTheCanvasSidesInTheHost)
{
    AsynchronousHost session;
    std::string error;
    ASSERT_TRUE(loadHostFixture(session.host(), kOneDocument, error)) << error;
    // The table above checks the text this node sends, angle 90; here it is the effect on the
    // document that counts.
    NeutralNodeDouble node(takeDescribed(adjustmentNodeTypes(), "ImageRotate90Clockwise"));
    node.execute(false);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
    // Held while doc is in use, for the same reason as in the Duplicate test.
    auto guard = session.host().lock();
    const HostDocument* doc = session.host().documents().active();
    ASSERT_NE(doc, nullptr);
    // Whole numbers of this size are exact in a double, so plain equality is enough. Both sides
    // are checked, since a turn that changed one of them would otherwise pass.
    EXPECT_EQ(doc->widthPoints, 300.0);
    EXPECT_EQ(doc->heightPoints, 400.0);
}

} // namespace imageAdjustmentNodesTest
