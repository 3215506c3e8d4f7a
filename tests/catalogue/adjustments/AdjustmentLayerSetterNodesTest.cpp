// The Set ... Adjustment Layer node types: their descriptions against the
// family's fixture, their plays through both programs' node models (silent,
// ticked values only, an unticked term of a written range at its default),
// and a setter's round trip through the host's adjustment layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/catalogue/NodeRows.h"
#include "catalogue/adjustments/AdjustmentNodeTypes.h"
#include "platform/memhost/HostDescriptorText.h"
#include "platform/memhost/HostFixture.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/catalogue/support/DescriptionFixture.h"
#include "tests/catalogue/support/NeutralNodeDouble.h"

namespace adjustmentLayerSetterNodesTest {
namespace {

// One adjustment layer per class, named after it: reference indexes 1 to 12,
// identifiers 2 to 13; "Lvls" is the current layer.
const char kAdjustmentLayers[] = R"({"documents": [{"name": "D", "layers": [
    {"name": "Background", "background": true},
    {"name": "BrgC", "adjustment": {"class": "BrgC", "keys": {"useLegacy": false, "Brgh": 10, "Cntr": 20}}},
    {"name": "Lvls", "adjustment": {"class": "Lvls"}},
    {"name": "Exps", "adjustment": {"class": "Exps"}},
    {"name": "vibrance", "adjustment": {"class": "vibrance"}},
    {"name": "HStr", "adjustment": {"class": "HStr"}},
    {"name": "ClrB", "adjustment": {"class": "ClrB"}},
    {"name": "BanW", "adjustment": {"class": "BanW"}},
    {"name": "photoFilter", "adjustment": {"class": "photoFilter"}},
    {"name": "ChnM", "adjustment": {"class": "ChnM"}},
    {"name": "Pstr", "adjustment": {"class": "Pstr"}},
    {"name": "Thrs", "adjustment": {"class": "Thrs"}},
    {"name": "GdMp", "adjustment": {"class": "GdMp"}}], "selected": ["Lvls"]}]})";

// The reference expected when a ByIndex setter is given no layer_index: the current layer, named
// by an ordinal instead of a number. The first Levels case relies on it.
const std::string kCurrent = "'null' obj \n  'AdjL' enumerated 'Ordn' 'Trgt'\n";
// Expected in each Levels case here, even the one where nothing is ticked and the list of
// adjustments stays empty.
const std::string kPresetKind = "  \"presetKind\" enum \"presetKindType\" \"presetKindCustom\"\n";

// Reference indexes leave the background out, so an adjustment layer's index is one below its
// identifier in this fixture. The number 11 therefore means "Thrs" as an index and "Pstr" as an
// identifier.
std::string byIndex(int index)
{
    return "'null' obj \n  'AdjL' index " + std::to_string(index) + "\n";
}
std::string byId(int id)
{
    return "'null' obj \n  'AdjL' identifier " + std::to_string(id) + "\n";
}
std::string byName(const std::string& name)
{
    return "'null' obj \n  'AdjL' name \"" + name + "\"\n";
}

// The index is the entry's place in the list sent, not a channel number: a lone red entry and a
// lone composite entry both stand at 0. The channel is a four-character code with its padding, as
// in "Rd  ", and values must bring its own six-space indent and closing line break.
std::string levelsEntry(int index, const char* channel, const std::string& values)
{
    return "    [" + std::to_string(index) + "] Objc 'LvlA'\n      'Chnl' obj \n        'Chnl' enumerated 'Chnl' '" +
           channel + "'\n" + values;
}

// The components are typed doub but taken as int, because the expected text has 109 and
// std::to_string of a double may write 109.000000. The indent goes before each of the three lines,
// so it has to match the depth of the colour object.
std::string rgbColor(const std::string& indent, int r, int g, int b)
{
    return indent + "'Rd  ' doub " + std::to_string(r) + "\n" + indent + "'Grn ' doub " + std::to_string(g) + "\n" +
           indent + "'Bl  ' doub " + std::to_string(b) + "\n";
}

} // namespace

TEST(AdjustmentLayerSetterNodes, DescriptionsMatchTheFamilyFixture)
{
    // Only the setters' own list is compared here; the tests below look their nodes up in the
    // wider adjustmentNodeTypes().
    expectDescriptionsMatchFixture(adjustmentLayerSetterNodeTypes(), "adjustments/setters");
}

// Every setter plays silently, whatever it changes.
TEST(AdjustmentLayerSetterNodes, EachSetsOnlyItsTickedValuesInBothPrograms)
{
    // The last braces of a case list the ticked inputs, and a value given without its tick must
    // not show in the expected text: saturation 5 is missing from the vibrance play, and the
    // unticked g_mid_in 3.5 leaves 'Adjs' empty. The inputs that pick the layer need no tick. A
    // ticked value can still be changed on its way: hue -90 together with colorize is expected as
    // 0. In the first case only r_sh_in is ticked, so its pair goes as 30 and the default 255.
    expectCommandNodeCases(
        adjustmentNodeTypes(),
        {
            {"SetLevelsLayerByIndex", {{"r_sh_in", I(30)}}, 0, kEventSet, kDialogSilent,
             kCurrent + "'T   ' Objc 'Lvls'\n" + kPresetKind + "  'Adjs' VlLs\n" +
                 levelsEntry(0, "Rd  ", "      'Inpt' VlLs\n        [0] long 30\n        [1] long 255\n"),
             {"r_sh_in"}},
            // The black above its white is swapped with it.
            {"SetLevelsLayerByID", {{"layer_id", I(3)}, {"rgb_sh_in", I(200)}, {"rgb_high_in", I(100)}}, 0,
             kEventSet, kDialogSilent,
             byId(3) + "'T   ' Objc 'Lvls'\n" + kPresetKind + "  'Adjs' VlLs\n" +
                 levelsEntry(0, "Cmps", "      'Inpt' VlLs\n        [0] long 100\n        [1] long 200\n"),
             {"rgb_sh_in", "rgb_high_in"}},
            {"SetLevelsLayerByName", {{"layer_name", S("Lvls")}, {"g_mid_in", D(3.5)}}, 0, kEventSet,
             kDialogSilent, byName("Lvls") + "'T   ' Objc 'Lvls'\n" + kPresetKind + "  'Adjs' VlLs\n"},
            {"SetBrightnessContrastLayerByIndex", {{"layer_index", I(1)}, {"brightness", I(50)}}, 0, kEventSet,
             kDialogSilent, byIndex(1) + "'T   ' Objc 'BrgC'\n  'Brgh' long 50\n", {"brightness"}},
            // A tonal range goes whole.
            {"SetColorBalanceLayerByName", {{"layer_name", S("ClrB")}, {"sh_red", I(10)}}, 0, kEventSet,
             kDialogSilent,
             byName("ClrB") + "'T   ' Objc 'ClrB'\n  'ShdL' VlLs\n    [0] long 10\n    [1] long 0\n    [2] long 0\n",
             {"sh_red"}},
            // The hue/saturation entry goes also empty.
            {"SetHueSaturationLayerByID", {{"layer_id", I(6)}}, 0, kEventSet, kDialogSilent,
             byId(6) + "'T   ' Objc 'HStr'\n  'Adjs' VlLs\n    [0] Objc 'Hst2'\n"},
            {"SetHueSaturationLayerByName", {{"layer_name", S("HStr")}, {"hue", I(-90)}, {"colorize", B(true)}}, 0,
             kEventSet, kDialogSilent,
             byName("HStr") + "'T   ' Objc 'HStr'\n  'Clrz' bool true\n  'Adjs' VlLs\n    [0] Objc 'Hst2'\n"
                              "      'H   ' long 0\n",
             {"hue", "colorize"}},
            {"SetExposureLayerByName", {{"layer_name", S("Exps")}, {"gamma", D(0.5)}}, 0, kEventSet, kDialogSilent,
             byName("Exps") + "'T   ' Objc 'Exps'\n  \"gammaCorrection\" doub 0.5\n", {"gamma"}},
            {"SetBlackAndWhiteLayerByIndex", {{"layer_index", I(7)}, {"reds", I(100)}, {"tint_color", Color(1, 2, 3)}},
             0, kEventSet, kDialogSilent,
             byIndex(7) + "'T   ' Objc 'BanW'\n  'Rd  ' long 100\n  \"tintColor\" Objc 'RGBC'\n" +
                 rgbColor("    ", 1, 2, 3),
             {"reds", "tint_color"}},
            // A preset filter sends its own colour, whatever "Color:" holds.
            {"SetPhotoFilterLayerByName", {{"layer_name", S("photoFilter")}, {"filter", I(4)}, {"color", Color(1, 2, 3)}},
             0, kEventSet, kDialogSilent,
             byName("photoFilter") + "'T   ' Objc \"photoFilter\"\n  'Clr ' Objc 'RGBC'\n" +
                 rgbColor("    ", 0, 109, 255),
             {"filter"}},
            {"SetPhotoFilterLayerByID",
             {{"layer_id", I(9)}, {"filter", I(0)}, {"color", Color(1, 2, 3)}, {"density", I(30)}}, 0, kEventSet,
             kDialogSilent,
             byId(9) + "'T   ' Objc \"photoFilter\"\n  'Clr ' Objc 'RGBC'\n" + rgbColor("    ", 1, 2, 3) +
                 "  'Dnst' long 30\n",
             {"filter", "color", "density"}},
            // A custom filter without its colour still sends the other
            // ticked values.
            {"SetPhotoFilterLayerByIndex", {{"layer_index", I(8)}, {"filter", I(0)}, {"preserve_lum", B(false)}}, 0,
             kEventSet, kDialogSilent, byIndex(8) + "'T   ' Objc \"photoFilter\"\n  'PrsL' bool false\n",
             {"filter", "preserve_lum"}},
            {"SetChannelMixerLayerByName", {{"layer_name", S("ChnM")}, {"monochrome", B(true)}, {"gray_const", I(5)}},
             0, kEventSet, kDialogSilent,
             byName("ChnM") + "'T   ' Objc 'ChnM'\n  'Mnch' bool true\n  'Gry ' Objc 'ChMx'\n"
                              "    'Cnst' UntF '#Prc' 5\n",
             {"monochrome", "gray_const"}},
            {"SetPosterizeLayerByID", {{"layer_id", I(11)}, {"levels", I(8)}}, 0, kEventSet, kDialogSilent,
             byId(11) + "'T   ' Objc 'Pstr'\n  'Lvls' long 8\n", {"levels"}},
            {"SetThresholdLayerByIndex", {{"layer_index", I(11)}, {"level", I(200)}}, 0, kEventSet, kDialogSilent,
             byIndex(11) + "'T   ' Objc 'Thrs'\n  'Lvl ' long 200\n", {"level"}},
            {"SetVibranceLayerByName", {{"layer_name", S("vibrance")}, {"vibrance", I(20)}, {"saturation", I(5)}}, 0,
             kEventSet, kDialogSilent, byName("vibrance") + "'T   ' Objc \"vibrance\"\n  \"vibrance\" long 20\n",
             {"vibrance"}},
            {"SetGradientMapLayerByIndex", {{"layer_index", I(12)}, {"method", I(1)}, {"dither", B(true)}}, 0,
             kEventSet, kDialogSilent,
             byIndex(12) + "'T   ' Objc 'GdMp'\n"
                           "  \"gradientsInterpolationMethod\" enum \"gradientInterpolationMethodType\" 'Lnr '\n"
                           "  'Dthr' bool true\n",
             {"method", "dither"}},
        },
        kAdjustmentLayers);
}

// An unticked term of a ticked tonal range or Levels pair goes with the
// option's default in both programs, whatever its box holds.
TEST(AdjustmentLayerSetterNodes, AnUntickedTermOfAWrittenRangeGoesWithItsDefaultInBothPrograms)
{
    // One tick brings in the whole range but not the other boxes' values. With sh_blue ticked at
    // 0, the shadows go as 0, 0, 0 although sh_red holds 100, and mid_green at -40 writes nothing
    // because no midtone is ticked. With r_high_in ticked at 200, the red pair goes as 0 and 200,
    // not 20 and 200.
    expectCommandNodeCases(
        adjustmentNodeTypes(),
        {
            {"SetColorBalanceLayerByIndex",
             {{"layer_index", I(6)}, {"sh_red", I(100)}, {"sh_blue", I(0)}, {"mid_green", I(-40)}}, 0, kEventSet,
             kDialogSilent,
             byIndex(6) + "'T   ' Objc 'ClrB'\n  'ShdL' VlLs\n    [0] long 0\n    [1] long 0\n    [2] long 0\n",
             {"sh_blue"}},
            {"SetLevelsLayerByName", {{"layer_name", S("Lvls")}, {"r_sh_in", I(20)}, {"r_high_in", I(200)}}, 0,
             kEventSet, kDialogSilent,
             byName("Lvls") + "'T   ' Objc 'Lvls'\n" + kPresetKind + "  'Adjs' VlLs\n" +
                 levelsEntry(0, "Rd  ", "      'Inpt' VlLs\n        [0] long 0\n        [1] long 200\n"),
             {"r_high_in"}},
        },
        kAdjustmentLayers);
}

// Set, then read back through the host: only the ticked value changed.
TEST(AdjustmentLayerSetterNodes, ASetterChangesOnlyTheTickedValueOfTheHostsAdjustment)
{
    AsynchronousHost session;
    std::string error;
    // A fixture that fails to load ends the test here, with the loader's message, before the node
    // runs against a host without the layer.
    ASSERT_TRUE(loadHostFixture(session.host(), kAdjustmentLayers, error)) << error;
    NeutralNodeDouble setter(takeDescribed(adjustmentNodeTypes(), "SetBrightnessContrastLayerByName"));
    // Constants and ticks are set by port number: 0 takes the layer name, and 2 is the contrast,
    // given 50 and ticked. Port 1 gets -70 but no tick, so a setter that ignored the ticks would
    // show up in the final text.
    setter.setConstant(0, std::string("BrgC"));
    setter.setConstant(2, std::int32_t(50));
    setter.setChecked(2, true);
    setter.setConstant(1, std::int32_t(-70));
    setter.execute(false);
    // Comparing the whole vector also checks the count: a missing or a second report fails just
    // like an error code.
    EXPECT_EQ(setter.reports(), std::vector<OSErr>{noErr});

    // Taken once the setter has run and held to the end of the test, since layer and adjustments
    // point into the host's own document rather than to copies.
    auto guard = session.host().lock();
    // Stays null if no layer has the name. The loop does not stop at a match, so the last one
    // would win, but the fixture uses "BrgC" once.
    const HostLayer* layer = nullptr;
    for (const HostLayer& l : session.host().documents().active()->layers)
        if (l.name == u"BrgC")
            layer = &l;
    // An assertion rather than an expectation, because the next line dereferences the pointer; the
    // same holds for adjustments below.
    ASSERT_NE(layer, nullptr);
    const HostValue* adjustments = layer->extra.find(kKeyAdjustments);
    ASSERT_NE(adjustments, nullptr);
    // The full text shows that the play was merged into the stored adjustment instead of replacing
    // it: "useLegacy" and 'Brgh' 10 are still the fixture's values, and only 'Cntr' went from 20
    // to 50.
    EXPECT_EQ(valueText(*adjustments, &session.host()),
              "VlLs\n  [0] Objc 'BrgC'\n    \"useLegacy\" bool false\n    'Brgh' long 10\n    'Cntr' long 50\n");
}

} // namespace adjustmentLayerSetterNodesTest
