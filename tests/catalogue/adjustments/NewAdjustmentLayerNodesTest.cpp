// The New ... Adjustment Layer node types: their descriptions against the
// family's fixture, their plays through both programs' node models, and the
// option defaults that inputs which cannot be read keep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/catalogue/NodeRows.h"
#include "catalogue/adjustments/AdjustmentNodeTypes.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/memhost/HostFixture.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/catalogue/support/DescriptionFixture.h"
#include "tests/catalogue/support/NeutralNodeDouble.h"
#include "tests/catalogue/support/SourceNodes.h"

namespace newAdjustmentLayerNodesTest {
namespace {

// No canvas size is given, because the tests here look at the descriptors that are played and not
// at the document afterwards.
const char kOneDocument[] =
    R"({"documents": [{"name": "D", "layers": [{"name": "Background", "background": true}]}]})";

// Wraps the two variable parts of a make command in their fixed frame. Both parts are members of
// the 'AdjL' object, so each line in them must be indented by at least two spaces and end with a
// line break. An empty layerKeys means that no name, opacity, mode, colour or clipping key is sent
// at all.
std::string made(const std::string& layerKeys, const std::string& type)
{
    return "'null' obj \n  'AdjL' class\n'Usng' Objc 'AdjL'\n" + layerKeys + type;
}

// The indent is a parameter because the text shows nesting by leading spaces; it must match the
// depth of the colour object's members. The components are int so that to_string gives 236, as the
// expected text writes a whole double, and not 236.000000.
std::string rgb(const std::string& indent, int r, int g, int b)
{
    return indent + "'Rd  ' doub " + std::to_string(r) + "\n" + indent + "'Grn ' doub " + std::to_string(g) + "\n" +
           indent + "'Bl  ' doub " + std::to_string(b) + "\n";
}

// Builds one entry of the Levels list. The index must equal the entry's place in the list, and the
// channel is a bare four-character code, blanks included, as the quotes are added here. Gamma 1
// and the output range 0 to 255 are fixed, so a row that changes those inputs cannot use this
// helper as it is.
std::string levelsChannel(int index, const char* channel, int inBlack, int inWhite)
{
    return "      [" + std::to_string(index) +
           "] Objc 'LvlA'\n        'Chnl' obj \n          'Chnl' enumerated 'Chnl' '" + channel +
           "'\n        'Inpt' VlLs\n          [0] long " + std::to_string(inBlack) + "\n          [1] long " +
           std::to_string(inWhite) +
           "\n        'Gmm ' doub 1\n        'Otpt' VlLs\n          [0] long 0\n          [1] long 255\n";
}

// Builds one output channel of the Channel Mixer: three source percentages and the constant.
// Unlike in levelsChannel, the key must come with its quotes. A red_const of 15 on otherwise
// default inputs is mixer("'Rd  '", 100, 0, 0, 15).
std::string mixer(const char* key, int r, int g, int b, int c)
{
    return std::string("    ") + key + " Objc 'ChMx'\n      'Rd  ' UntF '#Prc' " + std::to_string(r) +
           "\n      'Grn ' UntF '#Prc' " + std::to_string(g) + "\n      'Bl  ' UntF '#Prc' " + std::to_string(b) +
           "\n      'Cnst' UntF '#Prc' " + std::to_string(c) + "\n";
}

// Builds the complete 'Type' entry of a Photo Filter layer. The table, the unreadable inputs and
// the clamping test all use it, so the values that differ between them stand side by side in the
// calls.
std::string photoFilter(int r, int g, int b, int density, bool preserve)
{
    return "  'Type' Objc \"photoFilter\"\n    'Clr ' Objc 'RGBC'\n" + rgb("      ", r, g, b) + "    'Dnst' long " +
           std::to_string(density) + "\n    'PrsL' bool " + (preserve ? "true" : "false") + "\n";
}

// The part that is the same with and without colorize. It ends just before 'Clrz', the first line
// in which the two Hue/Saturation rows differ.
const std::string kHueSaturationHead =
    "  'Type' Objc 'HStr'\n    \"presetKind\" enum \"presetKindType\" \"presetKindCustom\"\n";

} // namespace

TEST(NewAdjustmentLayerNodes, DescriptionsMatchTheFamilyFixture)
{
    expectDescriptionsMatchFixture(newAdjustmentLayerNodeTypes(), "adjustments/newlayers");
}

// All rows expect the same event, kEventMake, so it is the descriptor text that tells one layer
// type from another. The gradient map is left to a test of its own, which compares just the start
// of its long text.
TEST(NewAdjustmentLayerNodes, EachMakesItsLayerInBothPrograms)
{
    // The rows set inputs by name and leave the rest at their defaults. A layer key is sent only
    // when it differs from its default: the row with mode 26 sets opacity to 100 and expects no
    // 'Opct' line, while 37.5 is sent. In the Levels row the pair 200 and 100 is expected as 100
    // and 200.
    expectCommandNodeCases(
        adjustmentNodeTypes(),
        {
            // Defaults: no layer key at all, the weights of the adjustment.
            {"NewBlackAndWhiteLayer", {}, 0, kEventMake, kDialogSilent,
             made("", "  'Type' Objc 'BanW'\n    'Rd  ' long 40\n    'Yllw' long 60\n    'Grn ' long 40\n"
                      "    'Cyn ' long 60\n    'Bl  ' long 20\n    'Mgnt' long 80\n    \"useTint\" bool false\n"
                      "    \"tintColor\" Objc 'RGBC'\n" +
                          rgb("      ", 255, 255, 255))},
            // The common block: Gray is the ninth row but label 7, Linear
            // Dodge (Add) value 10; the dialog shows.
            {"NewInvertLayer",
             {{"name", S("Inverse")},
              {"clip_mask", B(true)},
              {"color_mark", I(7)},
              {"mode", I(10)},
              {"opacity", D(37.5)}},
             1, kEventMake, kDialogDisplay,
             made("  'Nm  ' TEXT \"Inverse\"\n  'Opct' UntF '#Prc' 37.5\n  'Md  ' enum 'BlnM' \"linearDodge\"\n"
                  "  'Clr ' enum 'Clr ' 'Gry '\n  'Grup' bool true\n",
                  "  'Type' type 'Invr'\n")},
            {"NewInvertLayer", {{"mode", I(26)}, {"opacity", D(100.0)}}, 0, kEventMake, kDialogSilent,
             made("  'Md  ' enum 'BlnM' 'Lmns'\n", "  'Type' type 'Invr'\n")},
            {"NewBrightnessContrastLayer", {{"brightness", I(-40)}, {"contrast", I(25)}, {"use_legacy", B(true)}},
             0, kEventMake, kDialogSilent,
             made("", "  'Type' Objc 'BrgC'\n    \"useLegacy\" bool true\n    'Brgh' long -40\n    'Cntr' long 25\n")},
            // The red input range arrives ordered.
            {"NewLevelsLayer", {{"r_sh_in", I(200)}, {"r_high_in", I(100)}}, 0, kEventMake, kDialogSilent,
             made("", "  'Type' Objc 'Lvls'\n    'Adjs' VlLs\n" + levelsChannel(0, "Cmps", 0, 255) +
                          levelsChannel(1, "Rd  ", 100, 200) + levelsChannel(2, "Grn ", 0, 255) +
                          levelsChannel(3, "Bl  ", 0, 255))},
            {"NewExposureLayer", {{"exposure", D(1.5)}, {"offset", D(-0.25)}, {"gamma", D(2.0)}}, 0, kEventMake,
             kDialogSilent,
             made("", "  'Type' Objc 'Exps'\n    'Exps' doub 1.5\n    'Ofst' doub -0.25\n"
                      "    \"gammaCorrection\" doub 2\n")},
            {"NewVibranceLayer", {{"vibrance", I(30)}, {"saturation", I(-10)}}, 0, kEventMake, kDialogSilent,
             made("", "  'Type' Objc \"vibrance\"\n    \"vibrance\" long 30\n    'Strt' long -10\n")},
            // A hue of 300 is sent as 180 without colorize, as it is with it.
            {"NewHueSaturationLayer", {{"hue", I(300)}, {"lightness", I(-5)}}, 0, kEventMake, kDialogSilent,
             made("", kHueSaturationHead + "    'Clrz' bool false\n    'Adjs' VlLs\n      [0] Objc 'Hst2'\n"
                                            "        'H   ' long 180\n        'Strt' long 0\n        'Lght' long -5\n")},
            {"NewHueSaturationLayer", {{"hue", I(300)}, {"saturation", I(40)}, {"colorize", B(true)}}, 0,
             kEventMake, kDialogSilent,
             made("", kHueSaturationHead + "    'Clrz' bool true\n    'Adjs' VlLs\n      [0] Objc 'Hst2'\n"
                                            "        'H   ' long 300\n        'Strt' long 40\n        'Lght' long 0\n")},
            {"NewColorBalanceLayer",
             {{"shadow_red", I(10)}, {"midtone_green", I(-20)}, {"highlight_blue", I(30)}, {"preserve_lumin", B(true)}},
             0, kEventMake, kDialogSilent,
             made("", "  'Type' Objc 'ClrB'\n    'ShdL' VlLs\n      [0] long 10\n      [1] long 0\n      [2] long 0\n"
                      "    'MdtL' VlLs\n      [0] long 0\n      [1] long -20\n      [2] long 0\n"
                      "    'HghL' VlLs\n      [0] long 0\n      [1] long 0\n      [2] long 30\n"
                      "    'PrsL' bool true\n")},
            // Photo Filter's own defaults: Warming Filter (85), density 25,
            // preserve luminosity on; the colour counts only when custom.
            {"NewPhotoFilterLayer", {{"color", Color(1, 2, 3)}}, 0, kEventMake, kDialogSilent,
             made("", photoFilter(236, 138, 0, 25, true))},
            {"NewPhotoFilterLayer", {{"filter", I(0)}, {"color", Color(1, 2, 3)}, {"density", I(60)}}, 0,
             kEventMake, kDialogSilent, made("", photoFilter(1, 2, 3, 60, true))},
            {"NewPhotoFilterLayer", {{"filter", I(20)}, {"preserve_lum", B(false)}}, 0, kEventMake, kDialogSilent,
             made("", photoFilter(0, 194, 177, 25, false))},
            // In colour the gray output is held but not sent.
            {"NewChannelMixerLayer", {{"red_const", I(15)}}, 0, kEventMake, kDialogSilent,
             made("", "  'Type' Objc 'ChnM'\n    'Mnch' bool false\n" + mixer("'Rd  '", 100, 0, 0, 15) +
                          mixer("'Grn '", 0, 100, 0, 0) + mixer("'Bl  '", 0, 0, 100, 0))},
            {"NewChannelMixerLayer", {{"monochrome", B(true)}, {"gray_b", I(-30)}}, 0, kEventMake, kDialogSilent,
             made("", "  'Type' Objc 'ChnM'\n    'Mnch' bool true\n" + mixer("'Gry '", 40, 40, -30, 0))},
            {"NewPosterizeLayer", {{"levels", I(8)}}, 0, kEventMake, kDialogSilent,
             made("", "  'Type' Objc 'Pstr'\n    'Lvls' long 8\n")},
            {"NewThresholdLayer", {}, 0, kEventMake, kDialogSilent,
             made("", "  'Type' Objc 'Thrs'\n    'Lvl ' long 128\n")},
        },
        kOneDocument);
}

// The gradient goes as its stops; Classic is value 2 of "Method:".
TEST(NewAdjustmentLayerNodes, AGradientMapLayerSendsItsMethodAndGradient)
{
    // A full session is needed even for one node, because the text is read back from what the host
    // was asked to play.
    AsynchronousHost session;
    std::string error;
    ASSERT_TRUE(loadHostFixture(session.host(), kOneDocument, error)) << error;
    NeutralNodeDouble map(takeDescribed(adjustmentNodeTypes(), "NewGradientMapLayer"));
    // Inputs are set by index here: 8 is the method, and its value 2 must arrive as 'Gcls'.
    map.setConstant(8, std::int32_t(2));
    // Input 7 is the reverse switch. Setting it while dither stays false shows that the two flags
    // are not swapped in the descriptor.
    map.setConstant(7, true);
    map.execute(false);
    EXPECT_EQ(map.reports(), std::vector<OSErr>{noErr});
    // Kept in a variable so that the whole text can be printed when the search below fails.
    const std::string played = session.takePlayed(kEventMake, kDialogSilent);
    // A search and not a comparison: the match runs from the 'Type' line to the gradient's name.
    // What comes before it, and the lists of stops after it, are not checked here.
    EXPECT_NE(played.find("  'Type' Objc 'GdMp'\n"
                          "    \"gradientsInterpolationMethod\" enum \"gradientInterpolationMethodType\" 'Gcls'\n"
                          "    'Dthr' bool false\n    'Rvrs' bool true\n    'Grad' Objc 'Grdn'\n"
                          "      'Nm  ' TEXT \"Custom\"\n"),
              std::string::npos)
        << played;
}

// Inputs that cannot be read keep the option object's defaults, which for
// Photo Filter differ from the inputs' own (density 40, not 25; preserve
// luminosity off, not on), and for Threshold and Posterize are 128 and 4.
TEST(NewAdjustmentLayerNodes, UnreadableInputsKeepTheOptionDefaults)
{
    // The session is shared by the three cases, each of which makes one more layer in the same
    // document.
    AsynchronousHost session;
    std::string error;
    ASSERT_TRUE(loadHostFixture(session.host(), kOneDocument, error)) << error;
    // One text source feeds every case. It is declared outside the loop so that it outlives the
    // nodes linked to it.
    NeutralNodeDouble text(describeTestSourceNode(std::string("not a value")));
    // The Photo Filter case is the telling one: it expects density 40 and false, where the same
    // node with unlinked inputs gives 25 and true in the table above. Threshold and Posterize
    // expect 128 and 4.
    const struct
    {
        const char* identifier;
        std::string type;
    } cases[] = {
        {"NewPhotoFilterLayer", photoFilter(236, 138, 0, 40, false)},
        {"NewThresholdLayer", "  'Type' Objc 'Thrs'\n    'Lvl ' long 128\n"},
        {"NewPosterizeLayer", "  'Type' Objc 'Pstr'\n    'Lvls' long 4\n"},
    };
    for (const auto& c : cases) {
        // Names the node type in a failure message, since the checks below are the same lines for
        // each case.
        SCOPED_TRACE(c.identifier);
        // A new node for each case keeps its reports apart. Linking starts at input 1, because the
        // text would be a readable value for the name and add a 'Nm  ' line.
        NeutralNodeDouble node(takeDescribed(adjustmentNodeTypes(), c.identifier));
        // The name is the one input a text can feed.
        for (int i = 1; i < node.inputCount(); ++i)
            node.linkInput(i, text, 0);
        node.execute(false);
        // An input that cannot be read is not an error: the command still runs and reports success
        // once.
        EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
        // The empty first argument checks the shared inputs as well: an unreadable clipping
        // switch, colour, mode or opacity leaves its key out.
        EXPECT_EQ(session.takePlayed(kEventMake, kDialogSilent), made("", c.type));
    }
}

// Linked values beyond the inputs' ranges are clamped by the command.
TEST(NewAdjustmentLayerNodes, LinkedValuesOutsideTheRangesAreClampedByTheCommand)
{
    // Each case below links a single input, so the expected text differs from the node's default
    // text in at most one value.
    AsynchronousHost session;
    std::string error;
    ASSERT_TRUE(loadHostFixture(session.host(), kOneDocument, error)) << error;
    const struct
    {
        const char* identifier;
        // The shared inputs come first, with the name at 0 and the opacity at 4, so 5 is the first
        // input of the type itself: the levels or the threshold. For Photo Filter, 7 is the
        // density.
        int input;
        // NodeValue lets one table hold both kinds of link, whole numbers for the type's own
        // inputs and doubles for the opacity.
        NodeValue linked;
        // Empty unless the clamped opacity has to be sent. A linked 150 becomes 100, which is left
        // out like any full opacity, while -5 becomes 0 and is written as an 'Opct' line.
        std::string layerKeys;
        // Shows both ends of the density range, 150 becoming 100 and 0 becoming 1, and the lower
        // ends of the others: 1 level becomes 2, and threshold 0 becomes 1.
        std::string type;
    } cases[] = {
        {"NewPosterizeLayer", 5, std::int32_t(1), "", "  'Type' Objc 'Pstr'\n    'Lvls' long 2\n"},
        {"NewThresholdLayer", 5, std::int32_t(0), "", "  'Type' Objc 'Thrs'\n    'Lvl ' long 1\n"},
        {"NewThresholdLayer", 4, 150.0, "", "  'Type' Objc 'Thrs'\n    'Lvl ' long 128\n"},
        {"NewThresholdLayer", 4, -5.0, "  'Opct' UntF '#Prc' 0\n", "  'Type' Objc 'Thrs'\n    'Lvl ' long 128\n"},
        {"NewPhotoFilterLayer", 7, std::int32_t(150), "", photoFilter(236, 138, 0, 100, true)},
        {"NewPhotoFilterLayer", 7, std::int32_t(0), "", photoFilter(236, 138, 0, 1, true)},
    };
    for (const auto& c : cases) {
        // Threshold and Photo Filter appear more than once, so the input index is added to the
        // identifier.
        SCOPED_TRACE(std::string(c.identifier) + " input " + std::to_string(c.input));
        // Declared before the node it feeds, so it is destroyed after it and the link never
        // outlasts its source.
        NeutralNodeDouble source(describeTestSourceNode(c.linked));
        NeutralNodeDouble node(takeDescribed(adjustmentNodeTypes(), c.identifier));
        // The other inputs stay unlinked and keep their own defaults, which is why Photo Filter
        // expects preserve luminosity on here and off in the test before.
        node.linkInput(c.input, source, 0);
        node.execute(false);
        // Clamping is silent: a value out of range is reported as noErr, like any other run.
        EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
        EXPECT_EQ(session.takePlayed(kEventMake, kDialogSilent), made(c.layerKeys, c.type));
    }
}

// Without a host (the editor's own state) every node reports 'BWer' once.
TEST(NewAdjustmentLayerNodes, WithoutAHostEveryNodeReportsBWer)
{
    // This has to come before the pointer is cleared, as suites are released through the basic
    // suite. A suite still held from an earlier test could otherwise hide that the host is gone.
    ReleaseCachedSuites();
    // The null pointer is what stands for having no host; no session is built in this test.
    basicSuite = nullptr;
    // Runs over the complete list, the Image menu commands included and not just the new layers,
    // so a type added to it is covered without a change here.
    for (const NodeDescription& d : adjustmentNodeTypes()) {
        NeutralNodeDouble node(d);
        // No input is set and no document exists, so the node must notice the absent host by
        // itself and turn it into a report, not an exception.
        EXPECT_NO_THROW(node.execute(false));
        // Exactly one report is expected. The identifier is printed because the loop would not
        // otherwise show which type failed.
        EXPECT_EQ(node.reports(), std::vector<OSErr>{kErrBWer}) << d.identifier;
    }
}

} // namespace newAdjustmentLayerNodesTest
