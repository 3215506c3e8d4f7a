// The Image > Adjustments builders: one table of plays (option, preset,
// value and auto builders, with their dialog options and edge values), and
// the failures: an option's failed put, a preset path that gives no alias,
// and no host at all.
#include "photoshop/adjustments/ImageAdjustments.h"
#include "platform/memhost/HostErrors.h"
#include "platform/photoshop/TextUnits.h"
#include "tests/photoshop/core/BuilderCases.h"
#include "tests/photoshop/core/OptionValuesOf.h"

namespace {

// Adapts an option builder to the table's one-argument callable: `Options` is named at the call
// and `Fill` is deduced from the lambda. Each run makes a fresh `Options`, so a case starts from
// the defaults and nothing set by one run reaches the next.
template<class Options, class Fill> std::function<OSErr(NodeInterface*)> optionsWith(
    OSErr (*apply)(Options&, NodeInterface*), Fill fill)
{
    // Captured by value because the returned function outlives this call; references to the
    // parameters `apply` and `fill` would dangle by the time the table is played.
    return [apply, fill](NodeInterface* node) {
        Options o;
        fill(o);
        // The fill has to come first: the builder reads the options during this call, so a later
        // change would not reach the event.
        return apply(o, node);
    };
}

} // namespace

// Each case pairs a builder with the event it must play, the dialog mode and a text dump of the
// descriptor. The dump is compared as text, so key order, value type and indentation (nesting) all
// count: a `long` that becomes a `doub` fails the case even if the number is the same.
TEST_F(HostTest, ImageAdjustmentBuildersPlayTheirEventOnTheActiveLayer)
{
    // The builders act on the active layer, so the host is given a document before anything plays.
    openPlainDocument();
    // In the preset and value cases the leading number is the dialog option: 1 expects the dialog,
    // 0 a silent play. Some values change on the way: match color's first `false` comes out as
    // `'fsel' bool true`, its 7 and 3 become the document and layer identifiers of `'Srce'`, and
    // replace color's single colour is written twice, as `'Mnm '` and `'Mxm '`.
    const BuilderCase cases[] = {
        // Levels with no set flag: the custom kind and an empty list; the
        // options' default showDialog (2) shows the dialog.
        {"levels, nothing flagged",
         optionsWith<LevelsAdjustmentOptions>(PsApplyLevels, [](auto&) {}), kEventLevels, kDialogDisplay,
         "\"presetKind\" enum \"presetKindType\" \"presetKindCustom\"\n'Adjs' VlLs\n"},
        {"levels, red input black flagged, silent",
         optionsWith<LevelsAdjustmentOptions>(PsApplyLevels,
                                              [](auto& o) {
                                                  // Overrides the default of 2 seen in the case above,
                                                  // which is why this one expects a silent play.
                                                  o.showDialog = 0;
                                                  // Field group 1 comes out as channel `'Rd  '`. Only
                                                  // the black input is changed, yet `'Inpt'` is
                                                  // written as the pair 20, 255: the untouched white
                                                  // end supplies its default.
                                                  o.integer(o.field(1, o.InputBlack)) = 20;
                                                  // The flag brings the channel's entry into `'Adjs'`;
                                                  // the case above, with no flag, leaves that list
                                                  // empty.
                                                  o.markSet(o.field(1, o.InputBlack));
                                              }),
         kEventLevels, kDialogSilent,
         "\"presetKind\" enum \"presetKindType\" \"presetKindCustom\"\n'Adjs' VlLs\n  [0] Objc 'LvlA'\n    'Chnl' obj \n      'Chnl' enumerated 'Chnl' 'Rd  '\n    'Inpt' VlLs\n      [0] long 20\n      [1] long 255\n"},
        {"hue/saturation", optionsWith<HueSaturationAdjustmentOptions>(PsApplyHueSaturation, [](auto& o) {
             // Unlike levels, no flag is marked here: the `'Hst2'` entry is written anyway, with
             // hue 30 and the defaults 0 and 0 for the other two values.
             o.showDialog = 0;
             o.integer(o.Hue) = 30;
         }), kEventHueSaturation, kDialogSilent,
         "\"presetKind\" enum \"presetKindType\" \"presetKindCustom\"\n'Clrz' bool false\n'Adjs' VlLs\n  [0] Objc 'Hst2'\n    'H   ' long 30\n    'Strt' long 0\n    'Lght' long 0\n"},
        {"color balance", optionsWith<ColorBalanceAdjustmentOptions>(PsApplyColorBalance, [](auto& o) {
             // Nothing but the dialog option is set, so this pins the defaults: three lists of
             // three zeros, written in full rather than left out.
             o.showDialog = 0;
         }), kEventColorBalance, kDialogSilent,
         "'ShdL' VlLs\n  [0] long 0\n  [1] long 0\n  [2] long 0\n'MdtL' VlLs\n  [0] long 0\n  [1] long 0\n  [2] long 0\n'HghL' VlLs\n  [0] long 0\n  [1] long 0\n  [2] long 0\n'PrsL' bool false\n"},
        {"black and white", optionsWith<BlackAndWhiteAdjustmentOptions>(PsApplyBlackAndWhite, [](auto& o) {
             // Pins the six default weights (40, 60, 40, 60, 20, 80). The tint colour is written
             // even though `useTint` is false, with its components as doubles.
             o.showDialog = 0;
         }), kEventBlackAndWhite, kDialogSilent,
         "\"presetKind\" enum \"presetKindType\" \"presetKindCustom\"\n'Rd  ' long 40\n'Yllw' long 60\n'Grn ' long 40\n'Cyn ' long 60\n'Bl  ' long 20\n'Mgnt' long 80\n\"useTint\" bool false\n\"tintColor\" Objc 'RGBC'\n  'Rd  ' doub 255\n  'Grn ' doub 255\n  'Bl  ' doub 255\n"},
        {"photo filter", optionsWith<PhotoFilterAdjustmentOptions>(PsApplyPhotoFilter, [](auto& o) {
             // This event is named by a string ID where its neighbours use a `kEvent` constant;
             // the table accepts both. The expected colour 236, 138, 0 and density 40 are the
             // options' defaults.
             o.showDialog = 0;
         }), "photoFilter", kDialogSilent,
         "'Clr ' Objc 'RGBC'\n  'Rd  ' doub 236\n  'Grn ' doub 138\n  'Bl  ' doub 0\n'Dnst' long 40\n'PrsL' bool false\n"},
        {"channel mixer", optionsWith<ChannelMixerAdjustmentOptions>(PsApplyChannelMixer, [](auto& o) {
             // As elsewhere in the table, 0 keeps the play silent; the default would show the
             // dialog.
             o.showDialog = 0;
             // With monochrome on, one `'Gry '` mix is the only channel object written, here with
             // its default percentages 40, 40, 20 and constant 0.
             o.boolean(o.Monochrome) = true;
         }), kEventChannelMixer, kDialogSilent,
         "'Mnch' bool true\n'Gry ' Objc 'ChMx'\n  'Rd  ' UntF '#Prc' 40\n  'Grn ' UntF '#Prc' 40\n  'Bl  ' UntF '#Prc' 20\n  'Cnst' UntF '#Prc' 0\n"},
        {"gradient map", optionsWith<GradientMapAdjustmentOptions>(PsApplyGradientMap, [](auto& o) {
             // Silent, so that the case differs from the defaults only in its gradient.
             o.showDialog = 0;
             // A default gradient has no stops: `'Clrs'` and `'Trns'` must still be written, as
             // empty lists, next to the name "Custom" and the smoothness 4096.
             o.gradient(o.Gradient) = GradientData();
         }), kEventGradientMap, kDialogSilent,
         "\"gradientsInterpolationMethod\" enum \"gradientInterpolationMethodType\" 'Perc'\n'Dthr' bool false\n'Rvrs' bool false\n'Grad' Objc 'Grdn'\n  'Nm  ' TEXT \"Custom\"\n  'Intr' doub 4096\n  'GrdF' enum 'GrdF' 'CstS'\n  'Clrs' VlLs\n  'Trns' VlLs\n"},
        // Presets: the user-defined kind and the file as an alias.
        {"levels preset, dialog", [](NodeInterface* n) { return PsApplyLevelsPreset(1, "/p/a.alv", n); },
         kEventLevels, kDialogDisplay, "\"presetKind\" enum \"presetKindType\" \"presetKindUserDefined\"\n'Usng' alis \"/p/a.alv\"\n"},
        {"curves preset", [](NodeInterface* n) { return PsApplyCurvesPreset(0, "/p/a.acv", n); }, kEventCurves,
         kDialogSilent,
         "\"presetKind\" enum \"presetKindType\" \"presetKindUserDefined\"\n'Usng' alis \"/p/a.acv\"\n"},
        {"hue/saturation preset",
         [](NodeInterface* n) { return PsApplyHueSaturationPreset(0, "/p/a.ahu", n); }, kEventHueSaturation,
         kDialogSilent,
         "\"presetKind\" enum \"presetKindType\" \"presetKindUserDefined\"\n'Usng' alis \"/p/a.ahu\"\n"},
        {"black and white preset",
         [](NodeInterface* n) { return PsApplyBlackAndWhitePreset(0, "/p/a.blw", n); }, kEventBlackAndWhite,
         kDialogSilent,
         "\"presetKind\" enum \"presetKindType\" \"presetKindUserDefined\"\n'Usng' alis \"/p/a.blw\"\n"},
        {"channel mixer preset",
         [](NodeInterface* n) { return PsApplyChannelMixerPreset(0, "/p/a.cha", n); }, kEventChannelMixer,
         kDialogSilent,
         "\"presetKind\" enum \"presetKindType\" \"presetKindUserDefined\"\n'Usng' alis \"/p/a.cha\"\n"},
        {"selective color preset, cloud",
         [](NodeInterface* n) { return PsApplySelectiveColorPreset(0, "/cloud-content/a.asv", n); },
         kEventSelectiveColor, kDialogSilent,
         "\"presetKind\" enum \"presetKindType\" \"presetKindUserDefined\"\n'Usng' alis cloud \"/cloud-content/a.asv\"\n"},
        // Values as given: 150 is not clamped here.
        {"brightness/contrast", [](NodeInterface* n) { return PsApplyBrightnessContrast(0, valuesOf<BrightnessContrastAdjustmentOptions>({150, -20, true}), n); },
         kEventBrightnessContrast, kDialogSilent, "'Brgh' long 150\n'Cntr' long -20\n\"useLegacy\" bool true\n"},
        {"posterize, dialog", [](NodeInterface* n) { return PsApplyPosterize(1, valuesOf<PosterizeAdjustmentOptions>({6}), n); }, kEventPosterize,
         kDialogDisplay, "'Lvls' long 6\n"},
        {"threshold", [](NodeInterface* n) { return PsApplyThreshold(0, valuesOf<ThresholdAdjustmentOptions>({128}), n); }, kEventThreshold, kDialogSilent,
         "'Lvl ' long 128\n"},
        {"shadows/highlights",
         [](NodeInterface* n) {
             // The ten values are positional. 35, 50, 30 fill the shadow object and 0, 50, 30 the
             // highlight object; then come 20 and 0 as whole numbers and the clips 0.01 and 0.02
             // as plain doubles. Amounts and widths carry the percent unit, while the radius is a
             // `long`.
             return PsApplyShadowsHighlights(0, valuesOf<ShadowsHighlightsAdjustment>({35.0, 50.0, 30, 0.0, 50.0, 30, 20, 0, 0.01, 0.02}), n);
         },
         "adaptCorrect", kDialogSilent,
         "'sdwM' Objc \"adaptCorrectTones\"\n  'Amnt' UntF '#Prc' 35\n  'Wdth' UntF '#Prc' 50\n  'Rds ' long 30\n'hglM' Objc \"adaptCorrectTones\"\n  'Amnt' UntF '#Prc' 0\n  'Wdth' UntF '#Prc' 50\n  'Rds ' long 30\n'ClrC' long 20\n'Cntr' long 0\n'BlcC' doub 0.01\n'WhtC' doub 0.02\n"},
        {"match color, with source",
         [](NodeInterface* n) { return PsApplyMatchColor(0, valuesOf<MatchColorAdjustment>({false, 100, 100, 0, false, false, true, 7, 3}), n); },
         "matchColor", kDialogSilent,
         "'fsel' bool true\n'Lght' long 100\n'ClrR' long 100\n'Fade' long 0\n\"neutralizeColor\" bool false\n\"selectedSourceAreas\" bool false\n'SlcA' bool true\n'Srce' obj \n  'Lyr ' identifier 3\n  'Dcmn' identifier 7\n"},
        // Any -1 in the source: no reference at all; ignoring the selection
        // writes no selection key.
        {"match color, no source document",
         [](NodeInterface* n) { return PsApplyMatchColor(0, valuesOf<MatchColorAdjustment>({true, 80, 90, 10, true, true, false, -1, 3}), n); },
         "matchColor", kDialogSilent,
         "'Lght' long 80\n'ClrR' long 90\n'Fade' long 10\n\"neutralizeColor\" bool true\n\"selectedSourceAreas\" bool true\n'SlcA' bool false\n\"noReference\" bool true\n"},
        {"replace color", [](NodeInterface* n) { return PsApplyReplaceColor(0, valuesOf<ReplaceColorAdjustment>({Color(10, 20, 30), 40, -5, 6, 7}), n); },
         kEventReplaceColor, kDialogSilent,
         "'Mnm ' Objc 'RGBC'\n  'Rd  ' long 10\n  'Grn ' long 20\n  'Bl  ' long 30\n'Mxm ' Objc 'RGBC'\n  'Rd  ' long 10\n  'Grn ' long 20\n  'Bl  ' long 30\n'Fzns' long 40\n'H   ' long -5\n'Strt' long 6\n'Lght' long 7\n\"colorModel\" long 0\n"},
        // The auto commands never show a dialog.
        {"auto tone", [](NodeInterface* n) { return PsApplyAutoTone(n); }, kEventLevels, kDialogSilent,
         "'Auto' bool true\n"},
        {"auto contrast", [](NodeInterface* n) { return PsApplyAutoContrast(n); }, kEventLevels, kDialogSilent,
         "'AuCo' bool true\n"},
        {"auto color", [](NodeInterface* n) { return PsApplyAutoColor(n); }, kEventLevels, kDialogSilent,
         "\"autoBlackWhite\" bool true\n\"autoNeutrals\" bool true\n"},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
}

// An empty path is reported as BWer, a path the alias maker refuses with
// its error; no command goes with a null alias.
TEST_F(HostTest, APresetPathThatGivesNoAliasPlaysNothing)
{
    RecordingNode node;
    // No fault is set yet, so this error comes from the empty path itself.
    EXPECT_EQ(PsApplyCurvesPreset(0, "", &node), kErrBWer);
    // Comparing the whole vector also checks the count: a second report of the same error would
    // fail.
    EXPECT_EQ(node.reports(), std::vector<OSErr>{kErrBWer});
    EXPECT_TRUE(host->plays().empty());
    // Set only after the empty-path half, so the two causes stay apart and each error code shows
    // which one was met.
    host->injectFault(HostFault::on(HostCall::AliasFromWidePath, kHostErrInjected));
    // A new node starts with no reports; the first one already holds its `kErrBWer`, and the
    // single-element comparison below would fail.
    RecordingNode second;
    EXPECT_EQ(PsApplyLevelsPreset(1, "/p/a.alv", &second), kHostErrInjected);
    EXPECT_EQ(second.reports(), std::vector<OSErr>{kHostErrInjected});
    EXPECT_TRUE(host->plays().empty());
    // Checked after both failures, so whatever a builder had made before giving up must have been
    // released.
    expectNoLeaks();
}

// Fails the build part-way through, inside the adjustment list, and expects the error to be
// returned, reported once and to stop the event.
TEST_F(HostTest, AnOptionBuildersFailedPutPlaysNothing)
{
    // The call to fail is the one that puts an object into a list, as happens for the `'Hst2'`
    // entry of `'Adjs'`.
    host->injectFault(HostFault::on(HostCall::ListPutObject, kHostErrInjected));
    RecordingNode node;
    // Untouched options are enough to reach the fault, since hue/saturation writes its entry
    // without a flag. Untouched levels would not do: their list is empty, so no object is ever
    // put.
    HueSaturationAdjustmentOptions o;
    EXPECT_EQ(PsApplyHueSaturation(o, &node), kHostErrInjected);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{kHostErrInjected});
    EXPECT_TRUE(host->plays().empty());
    expectNoLeaks();
}

// Takes one builder of each kind (options, preset, value, auto), since each kind has its own way
// in and must fail alike.
TEST_F(NoHostTest, WithoutAHostTheImageAdjustmentsReportBWer)
{
    RecordingNode node;
    LevelsAdjustmentOptions levels;
    EXPECT_EQ(PsApplyLevels(levels, &node), kErrBWer);
    // The path is not empty, so the error here stems from the absent host and not from the
    // empty-path check, which gives the same code.
    EXPECT_EQ(PsApplyLevelsPreset(0, "/p/a.alv", &node), kErrBWer);
    EXPECT_EQ(PsApplyThreshold(0, valuesOf<ThresholdAdjustmentOptions>({128}), &node), kErrBWer);
    EXPECT_EQ(PsApplyAutoColor(&node), kErrBWer);
    // The node is shared, so four calls must leave exactly four reports. The extra parentheses
    // keep the macro from splitting its arguments at the commas inside the braces.
    EXPECT_EQ(node.reports(), (std::vector<OSErr>{kErrBWer, kErrBWer, kErrBWer, kErrBWer}));
}
