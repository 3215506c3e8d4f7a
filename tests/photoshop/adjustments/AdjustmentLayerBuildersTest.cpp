// The adjustment option classes through their two layer commands: the new
// layer's 'Mk  ' with every value, and the 'setd' of an existing one with the
// flagged values; their clamps; the failures; and the host's adjustment
// layers read back.
#include <iterator>

#include "photoshop/adjustments/ColorAdjustmentOptions.h"
#include "photoshop/adjustments/ToneAdjustmentOptions.h"
#include "platform/memhost/HostErrors.h"
#include "platform/memhost/HostFixture.h"
#include "platform/photoshop/TextUnits.h"
#include "tests/photoshop/core/BuilderCases.h"

namespace {

// A new layer is addressed by its class alone, an existing one by a reference to a particular
// layer. The second text is what an update sends when its options name no target.
const std::string kMakeReference = "'null' obj \n  'AdjL' class\n";
const std::string kCurrentLayer = "'null' obj \n  'AdjL' enumerated 'Ordn' 'Trgt'\n";

// The 'Usng' object of a new layer with nothing but its adjustment.
std::string usingOnly(const std::string& type)
{
    // type becomes part of the 'Usng' object, so its lines must already be indented by two spaces.
    return kMakeReference + "'Usng' Objc 'AdjL'\n" + type;
}

// Each call of the returned function builds a new Options object, so a case starts from the
// class's defaults and no value carries over to another. fill is copied because the lambda passed
// in is a temporary, while the function stays in the table until the plays run.
template<class Options, class Fill> std::function<OSErr(NodeInterface*)> makeWith(Fill fill)
{
    return [fill](NodeInterface* node) {
        Options o;
        fill(o);
        return o.makeAdjustmentLayer(node);
    };
}

// The counterpart for existing layers. Here fill must also call markSet for each value it wants
// sent, since assigning a value alone does not flag it.
template<class Options, class Fill> std::function<OSErr(NodeInterface*)> applyWith(Fill fill)
{
    return [fill](NodeInterface* node) {
        Options o;
        fill(o);
        return o.applyToLayer(node);
    };
}

// A channel nobody touched: input and output from 0 to 255 and gamma 1. The indentation is that of
// an entry inside 'Type' inside 'Usng', so the text fits only the descriptor of a new layer.
const char kDefaultLevelsChannel[] = "        'Inpt' VlLs\n          [0] long 0\n          [1] long 255\n"
                                     "        'Gmm ' doub 1\n"
                                     "        'Otpt' VlLs\n          [0] long 0\n          [1] long 255\n";

// Entry index of a new layer's 'Adjs' list: the channel, then its values.
std::string levelsEntry(int index, const char* channel, const std::string& values)
{
    // channel is the four-character code with its trailing spaces, such as "Rd  ". values must end
    // with a newline, because the next entry is appended directly.
    return "      [" + std::to_string(index) + "] Objc 'LvlA'\n        'Chnl' obj \n          'Chnl' enumerated 'Chnl' '" +
           channel + "'\n" + values;
}

// Replaces the host's documents by one whose layers are a background, "A",
// the adjustment layer "Adj" of the class (selected) and "Top": reference
// indexes 0 to 3, identifiers 1 to 4.
void openDocumentWithAdjustment(MemHost& host, const std::string& adjustmentClass)
{
    // The lock is held until the function returns, so nobody else who takes it sees the host
    // between the removal and the load.
    auto guard = host.lock();
    // Takes the front document until none is left, which makes "D" the only document, and with it
    // "Adj" the layer that an update without a target reaches.
    while (!host.documents().documents().empty())
        host.documents().removeDocument(host.documents().documents().front().id);
    std::string error;
    // adjustmentClass is pasted into the JSON text as it is, so it must come without quotes. A
    // failure here leaves only this function; the calling test goes on with the failure recorded.
    ASSERT_TRUE(loadHostFixture(host,
                                R"({"documents": [{"name": "D", "layers": [{"name": "Background", "background": true},
                                    {"name": "A"}, {"name": "Adj", "adjustment": {"class": ")" +
                                    adjustmentClass + R"("}}, {"name": "Top"}], "selected": ["Adj"]}]})",
                                error))
        << error;
}

} // namespace

TEST_F(HostTest, NewAdjustmentLayersCarryTheLayerKeysOnlyWhenTheyDifferFromANewLayersOwn)
{
    // The block that the cases about layer keys expect unchanged, so that a difference in their
    // descriptors can only come from the keys in front of it.
    const std::string brightnessDefaults =
        "  'Type' Objc 'BrgC'\n    \"useLegacy\" bool false\n    'Brgh' long 0\n    'Cntr' long 0\n";
    // descriptor is a std::string because the expected texts are put together at run time. The
    // rows made from the table only point into it.
    struct Case
    {
        const char* name;
        std::function<OSErr(NodeInterface*)> build;
        PIDialogPlayOptions options;
        std::string descriptor;
    };
    const Case table[] = {
        {"defaults play with the dialog", makeWith<BrightnessContrastAdjustmentOptions>([](auto&) {}),
         kDialogDisplay, usingOnly(brightnessDefaults)},
        {"silent, named, clipped, marked, blended and see-through",
         makeWith<BrightnessContrastAdjustmentOptions>([](auto& o) {
             // Turns the expected play option from kDialogDisplay into kDialogSilent; the
             // descriptor has no key for it. The settings after it each add one key in front of
             // 'Type': mode 22 is written as "blendDivide" and mark 7 as 'Gry '.
             o.showDialog = 0;
             o.layerName = "Brighter";
             o.opacity = 37.5;
             o.blendMode = 22;
             o.colorMark = 7;
             o.createClippingMask = true;
         }),
         kDialogSilent,
         kMakeReference + "'Usng' Objc 'AdjL'\n  'Nm  ' TEXT \"Brighter\"\n  'Opct' UntF '#Prc' 37.5\n"
                          "  'Md  ' enum 'BlnM' \"blendDivide\"\n  'Clr ' enum 'Clr ' 'Gry '\n  'Grup' bool true\n" +
             brightnessDefaults},
        {"opacity above 100 is 100 and not written",
         makeWith<BrightnessContrastAdjustmentOptions>([](auto& o) { o.opacity = 150; }), kDialogDisplay,
         usingOnly(brightnessDefaults)},
        {"opacity below 0 is written as 0",
         makeWith<BrightnessContrastAdjustmentOptions>([](auto& o) { o.opacity = -5; }), kDialogDisplay,
         kMakeReference + "'Usng' Objc 'AdjL'\n  'Opct' UntF '#Prc' 0\n" + brightnessDefaults},
        {"negative mode and mark write nothing",
         makeWith<BrightnessContrastAdjustmentOptions>([](auto& o) {
             // A negative number picks no entry, so 'Md  ' and 'Clr ' are left out and the
             // descriptor equals that of an untouched object.
             o.blendMode = -3;
             o.colorMark = -1;
         }),
         kDialogDisplay, usingOnly(brightnessDefaults)},
        {"brightness and contrast are clamped",
         makeWith<BrightnessContrastAdjustmentOptions>([](auto& o) {
             // Both are held to -100 to 100, so 150 is sent as 100 and -150 as -100.
             o.integer(o.Brightness) = 150;
             o.integer(o.Contrast) = -150;
             o.boolean(o.UseLegacy) = true;
         }),
         kDialogDisplay,
         usingOnly("  'Type' Objc 'BrgC'\n    \"useLegacy\" bool true\n    'Brgh' long 100\n    'Cntr' long -100\n")},
        {"levels: every channel in full, black above white swapped, levels and gamma clamped",
         makeWith<LevelsAdjustmentOptions>([](LevelsAdjustmentOptions& o) {
             // Channel 1 is red, after the composite channel 0. Black 200 and white 50 are
             // exchanged, not clamped, and go out as 50 and 200.
             o.integer(o.field(1, o.InputBlack)) = 200;
             o.integer(o.field(1, o.InputWhite)) = 50;
             // Gamma stays between 0.01 and 9.99: 12 on green is sent as 9.99, and 0 on blue, in
             // the next line, as 0.01.
             o.decimal(o.field(2, o.Gamma)) = 12;
             o.decimal(o.field(3, o.Gamma)) = 0;
             // Output levels are held to 0 to 255, so the pair 300 and -4 becomes 255 and 0, which
             // is why blue's 'Otpt' looks like an untouched one.
             o.integer(o.field(3, o.OutputWhite)) = 300;
             o.integer(o.field(3, o.OutputBlack)) = -4;
         }),
         kDialogDisplay,
         usingOnly("  'Type' Objc 'Lvls'\n    'Adjs' VlLs\n" +
                   levelsEntry(0, "Cmps", kDefaultLevelsChannel) +
                   levelsEntry(1, "Rd  ",
                               "        'Inpt' VlLs\n          [0] long 50\n          [1] long 200\n"
                               "        'Gmm ' doub 1\n"
                               "        'Otpt' VlLs\n          [0] long 0\n          [1] long 255\n") +
                   levelsEntry(2, "Grn ",
                               "        'Inpt' VlLs\n          [0] long 0\n          [1] long 255\n"
                               "        'Gmm ' doub 9.99\n"
                               "        'Otpt' VlLs\n          [0] long 0\n          [1] long 255\n") +
                   levelsEntry(3, "Bl  ",
                               "        'Inpt' VlLs\n          [0] long 0\n          [1] long 255\n"
                               "        'Gmm ' doub 0.01\n"
                               "        'Otpt' VlLs\n          [0] long 0\n          [1] long 255\n")
)},
        {"exposure clamped", makeWith<ExposureAdjustmentOptions>([](auto& o) {
             // Each value has its own limits: exposure -25 becomes -20, offset 0.7 becomes 0.5 and
             // gamma correction 0 becomes 0.01.
             o.decimal(o.Exposure) = -25;
             o.decimal(o.Offset) = 0.7;
             o.decimal(o.GammaCorrection) = 0;
         }),
         kDialogDisplay,
         usingOnly("  'Type' Objc 'Exps'\n    'Exps' doub -20\n    'Ofst' doub 0.5\n"
                   "    \"gammaCorrection\" doub 0.01\n")},
        {"vibrance", makeWith<VibranceAdjustmentOptions>([](auto& o) {
             // Only the first value is out of range: 120 is sent as 100, while -20 goes through
             // unchanged.
             o.integer(o.Vibrance) = 120;
             o.integer(o.Saturation) = -20;
         }),
         kDialogDisplay,
         usingOnly("  'Type' Objc \"vibrance\"\n    \"vibrance\" long 100\n    'Strt' long -20\n")},
        {"posterize levels 1 is 2", makeWith<PosterizeAdjustmentOptions>([](auto& o) { o.integer(o.Levels) = 1; }),
         kDialogDisplay, usingOnly("  'Type' Objc 'Pstr'\n    'Lvls' long 2\n")},
        {"threshold 0 is 1", makeWith<ThresholdAdjustmentOptions>([](auto& o) { o.integer(o.Level) = 0; }), kDialogDisplay,
         usingOnly("  'Type' Objc 'Thrs'\n    'Lvl ' long 1\n")},
        {"threshold 300 is 255", makeWith<ThresholdAdjustmentOptions>([](auto& o) { o.integer(o.Level) = 300; }),
         kDialogDisplay, usingOnly("  'Type' Objc 'Thrs'\n    'Lvl ' long 255\n")},
        {"invert is a class value", makeWith<InvertAdjustmentOptions>([](auto&) {}), kDialogDisplay,
         usingOnly("  'Type' type 'Invr'\n")},
        {"hue/saturation without colorize", makeWith<HueSaturationAdjustmentOptions>([](auto& o) {
             // Without Colorize the hue ends at 180, so 270 is cut to 180 and not wrapped round to
             // -90. Saturation may be negative here, down to -100.
             o.integer(o.Hue) = 270;
             o.integer(o.Saturation) = -150;
             o.integer(o.Lightness) = 20;
         }),
         kDialogDisplay,
         usingOnly("  'Type' Objc 'HStr'\n    \"presetKind\" enum \"presetKindType\" \"presetKindCustom\"\n"
                   "    'Clrz' bool false\n    'Adjs' VlLs\n      [0] Objc 'Hst2'\n        'H   ' long 180\n"
                   "        'Strt' long -100\n        'Lght' long 20\n")},
        {"hue/saturation colorized", makeWith<HueSaturationAdjustmentOptions>([](auto& o) {
             // With Colorize on, hue -30 becomes 0 and saturation 300 becomes 100. The lightness
             // was not set and goes out as its default 0, since a new layer gets every value.
             o.boolean(o.Colorize) = true;
             o.integer(o.Hue) = -30;
             o.integer(o.Saturation) = 300;
         }),
         kDialogDisplay,
         usingOnly("  'Type' Objc 'HStr'\n    \"presetKind\" enum \"presetKindType\" \"presetKindCustom\"\n"
                   "    'Clrz' bool true\n    'Adjs' VlLs\n      [0] Objc 'Hst2'\n        'H   ' long 0\n"
                   "        'Strt' long 100\n        'Lght' long 0\n")},
        {"color balance clamped", makeWith<ColorBalanceAdjustmentOptions>([](auto& o) {
             // The first argument of field picks the tonal range: 0 is written as 'ShdL', 1 as
             // 'MdtL' and 2 as 'HghL'. Within a list the place tells the value, cyan-red, then
             // magenta-green, then yellow-blue, so the zeros are written as well. 150 becomes 100
             // and -120 becomes -100.
             o.integer(o.field(0, o.CyanRed)) = 150;
             o.integer(o.field(1, o.MagentaGreen)) = -120;
             o.integer(o.field(2, o.YellowBlue)) = 30;
             o.boolean(o.PreserveLuminosity) = true;
         }),
         kDialogDisplay,
         usingOnly("  'Type' Objc 'ClrB'\n    'ShdL' VlLs\n      [0] long 100\n      [1] long 0\n      [2] long 0\n"
                   "    'MdtL' VlLs\n      [0] long 0\n      [1] long -100\n      [2] long 0\n"
                   "    'HghL' VlLs\n      [0] long 0\n      [1] long 0\n      [2] long 30\n"
                   "    'PrsL' bool true\n")},
        {"black & white clamped, no preset kind", makeWith<BlackAndWhiteAdjustmentOptions>([](auto& o) {
             // The colour weights run from -200 to 300, so -250 is sent as -200 and 400 as 300.
             // The other four show the defaults 60, 40, 60 and 20.
             o.integer(o.Reds) = -250;
             o.integer(o.Magentas) = 400;
             o.boolean(o.UseTint) = true;
             o.color(o.TintColor) = Color(10, 20, 30);
         }),
         kDialogDisplay,
         usingOnly("  'Type' Objc 'BanW'\n    'Rd  ' long -200\n    'Yllw' long 60\n    'Grn ' long 40\n"
                   "    'Cyn ' long 60\n    'Bl  ' long 20\n    'Mgnt' long 300\n    \"useTint\" bool true\n"
                   "    \"tintColor\" Objc 'RGBC'\n      'Rd  ' doub 10\n      'Grn ' doub 20\n      'Bl  ' doub 30\n")},
        {"photo filter type out of range is type 1, density clamped",
         makeWith<PhotoFilterAdjustmentOptions>([](auto& o) {
             // Type 25 does not exist and falls back to type 1, whose colour is 236, 138, 0. The
             // type number itself is not written, only its colour. Density starts at 1, so 0
             // becomes 1.
             o.integer(o.FilterType) = 25;
             o.integer(o.Density) = 0;
         }),
         kDialogDisplay,
         usingOnly("  'Type' Objc \"photoFilter\"\n    'Clr ' Objc 'RGBC'\n      'Rd  ' doub 236\n"
                   "      'Grn ' doub 138\n      'Bl  ' doub 0\n    'Dnst' long 1\n    'PrsL' bool false\n")},
        {"photo filter custom colour", makeWith<PhotoFilterAdjustmentOptions>([](auto& o) {
             // Type 0 means the custom colour, so 1, 2, 3 is written where a preset's colour would
             // stand. Density 150 becomes 100.
             o.integer(o.FilterType) = 0;
             o.color(o.CustomColor) = Color(1, 2, 3);
             o.integer(o.Density) = 150;
             o.boolean(o.PreserveLuminosity) = true;
         }),
         kDialogDisplay,
         usingOnly("  'Type' Objc \"photoFilter\"\n    'Clr ' Objc 'RGBC'\n      'Rd  ' doub 1\n"
                   "      'Grn ' doub 2\n      'Bl  ' doub 3\n    'Dnst' long 100\n    'PrsL' bool true\n")},
        {"channel mixer in colour: the gray output is held, not sent",
         makeWith<ChannelMixerAdjustmentOptions>([](auto& o) { o.integer(o.field(o.RedOutput, o.Constant)) = 250; }), kDialogDisplay,
         usingOnly("  'Type' Objc 'ChnM'\n    'Mnch' bool false\n"
                   "    'Rd  ' Objc 'ChMx'\n      'Rd  ' UntF '#Prc' 100\n      'Grn ' UntF '#Prc' 0\n"
                   "      'Bl  ' UntF '#Prc' 0\n      'Cnst' UntF '#Prc' 200\n"
                   "    'Grn ' Objc 'ChMx'\n      'Rd  ' UntF '#Prc' 0\n      'Grn ' UntF '#Prc' 100\n"
                   "      'Bl  ' UntF '#Prc' 0\n      'Cnst' UntF '#Prc' 0\n"
                   "    'Bl  ' Objc 'ChMx'\n      'Rd  ' UntF '#Prc' 0\n      'Grn ' UntF '#Prc' 0\n"
                   "      'Bl  ' UntF '#Prc' 100\n      'Cnst' UntF '#Prc' 0\n")},
        {"channel mixer monochrome sends only gray", makeWith<ChannelMixerAdjustmentOptions>([](auto& o) {
             // Monochrome replaces the three colour outputs by the single 'Gry ' one. Its red and
             // green terms keep their default of 40 per cent, and blue -250 is held to -200.
             o.boolean(o.Monochrome) = true;
             o.integer(o.field(o.GrayOutput, o.Blue)) = -250;
         }),
         kDialogDisplay,
         usingOnly("  'Type' Objc 'ChnM'\n    'Mnch' bool true\n"
                   "    'Gry ' Objc 'ChMx'\n      'Rd  ' UntF '#Prc' 40\n      'Grn ' UntF '#Prc' 40\n"
                   "      'Bl  ' UntF '#Prc' -200\n      'Cnst' UntF '#Prc' 0\n")},
        {"gradient map: unknown method is perceptual, the class is 'GdMp'",
         makeWith<GradientMapAdjustmentOptions>([](auto& o) {
             // Method 7 is not known and is written as 'Perc'. The gradient was not touched, so
             // the default goes out in full: black at 0 to white at 4096, with opacity 100 at both
             // ends.
             o.integer(o.InterpolationMethod) = 7;
             o.boolean(o.Dither) = true;
         }),
         kDialogDisplay,
         usingOnly("  'Type' Objc 'GdMp'\n"
                   "    \"gradientsInterpolationMethod\" enum \"gradientInterpolationMethodType\" 'Perc'\n"
                   "    'Dthr' bool true\n    'Rvrs' bool false\n    'Grad' Objc 'Grdn'\n"
                   "      'Nm  ' TEXT \"Custom\"\n      'Intr' doub 4096\n      'GrdF' enum 'GrdF' 'CstS'\n"
                   "      'Clrs' VlLs\n"
                   "        [0] Objc 'Clrt'\n          'Clr ' Objc 'RGBC'\n            'Rd  ' doub 0\n"
                   "            'Grn ' doub 0\n            'Bl  ' doub 0\n          'Type' enum 'Clry' 'UsrS'\n"
                   "          'Lctn' long 0\n          'Mdpn' long 50\n"
                   "        [1] Objc 'Clrt'\n          'Clr ' Objc 'RGBC'\n            'Rd  ' doub 255\n"
                   "            'Grn ' doub 255\n            'Bl  ' doub 255\n          'Type' enum 'Clry' 'UsrS'\n"
                   "          'Lctn' long 4096\n          'Mdpn' long 50\n"
                   "      'Trns' VlLs\n"
                   "        [0] Objc 'TrnS'\n          'Opct' UntF '#Prc' 100\n          'Lctn' long 0\n"
                   "          'Mdpn' long 50\n"
                   "        [1] Objc 'TrnS'\n          'Opct' UntF '#Prc' 100\n          'Lctn' long 4096\n"
                   "          'Mdpn' long 50\n")},
    };
    // Each row points at the text inside its Case, so table must stay alive and unchanged until
    // expectPlays has returned.
    std::vector<BuilderCase> rows;
    for (const Case& c : table)
        rows.push_back({c.name, c.build, kEventMake, c.options, c.descriptor.c_str()});
    // One document serves all rows: each row makes a new layer, so the class of the adjustment
    // layer already there need not match.
    openDocumentWithAdjustment(*host, "Lvls");
    expectPlays(*host, rows.data(), rows.data() + rows.size());
    expectNoLeaks();
}

// The flag set by markSet decides what is sent, not whether the value differs from its default. A
// flagged default is written, and an assigned value without a flag is normally left out; levels
// and colour balance send neighbours along, as their cases show.
TEST_F(HostTest, AnAdjustmentLayerUpdateWritesOnlyTheFlaggedValues)
{
    struct Case
    {
        const char* name;
        std::function<OSErr(NodeInterface*)> build;
        PIDialogPlayOptions options;
        std::string descriptor;
    };
    // Each case sets the adjustment layer "Adj" of the document its class
    // names (the table's class is that of the 'T   ' object).
    const Case table[] = {
        {"nothing flagged: an empty object; the default dialog switch shows the dialog",
         applyWith<BrightnessContrastAdjustmentOptions>([](auto&) {}), kDialogDisplay,
         kCurrentLayer + "'T   ' Objc 'BrgC'\n"},
        {"by index, silently, in update order", applyWith<BrightnessContrastAdjustmentOptions>([](auto& o) {
             // The flags are set with UseLegacy first, yet 'Brgh' is expected first. The order in
             // the descriptor is fixed by the command, and it differs from that of a new layer,
             // where "useLegacy" leads.
             o.showDialog = 0;
             // "Adj" is at index 2, behind the background at 0 and "A" at 1.
             o.target = LayerTarget::byIndex(2);
             o.boolean(o.UseLegacy) = true;
             o.markSet(o.UseLegacy);
             o.integer(o.Brightness) = 150;
             o.markSet(o.Brightness);
         }),
         kDialogSilent, "'null' obj \n  'AdjL' index 2\n'T   ' Objc 'BrgC'\n  'Brgh' long 100\n  \"useLegacy\" bool true\n"},
        {"by identifier", applyWith<PosterizeAdjustmentOptions>([](auto& o) {
             o.showDialog = 0;
             // The same layer as index 2: the identifiers start at 1, so "Adj" has 3.
             o.target = LayerTarget::byIdentifier(3);
             // The value was never assigned, so the flag sends the default of 4 levels.
             o.markSet(o.Levels);
         }),
         kDialogSilent, "'null' obj \n  'AdjL' identifier 3\n'T   ' Objc 'Pstr'\n  'Lvls' long 4\n"},
        {"a negative identifier and another kind are the current layer",
         applyWith<VibranceAdjustmentOptions>([](auto& o) {
             o.showDialog = 0;
             // None of these four values reaches the descriptor; the reference is the same as
             // without a target.
             o.target = {5, 4, 4, "x"};
             o.markSet(o.Saturation);
         }),
         kDialogSilent, kCurrentLayer + "'T   ' Objc \"vibrance\"\n  'Strt' long 0\n"},
        {"levels: a swapped black takes its flag along, unflagged channels have no entry",
         applyWith<LevelsAdjustmentOptions>([](LevelsAdjustmentOptions& o) {
             o.showDialog = 0;
             // Only black is flagged, but the exchange with white puts 50 in its place, and 'Inpt'
             // always holds the pair, so both 50 and 200 go out. Red's gamma and output range have
             // no flag and are missing.
             o.integer(o.field(1, o.InputBlack)) = 200;
             o.integer(o.field(1, o.InputWhite)) = 50;
             o.markSet(o.field(1, o.InputBlack));
             // Blue is channel 3 but becomes entry 1 of the list, since red is the only other
             // channel with a flag. An entry is recognised by its 'Chnl' reference and not by its
             // place.
             o.markSet(o.field(3, o.Gamma));
         }),
         kDialogSilent,
         kCurrentLayer + "'T   ' Objc 'Lvls'\n  \"presetKind\" enum \"presetKindType\" \"presetKindCustom\"\n"
                         "  'Adjs' VlLs\n    [0] Objc 'LvlA'\n      'Chnl' obj \n        'Chnl' enumerated 'Chnl' 'Rd  '\n"
                         "      'Inpt' VlLs\n        [0] long 50\n        [1] long 200\n"
                         "    [1] Objc 'LvlA'\n      'Chnl' obj \n        'Chnl' enumerated 'Chnl' 'Bl  '\n"
                         "      'Gmm ' doub 1\n"},
        {"levels with no flag: the preset kind and an empty list",
         applyWith<LevelsAdjustmentOptions>([](auto& o) { o.showDialog = 0; }), kDialogSilent,
         kCurrentLayer + "'T   ' Objc 'Lvls'\n  \"presetKind\" enum \"presetKindType\" \"presetKindCustom\"\n"
                         "  'Adjs' VlLs\n"},
        {"exposure", applyWith<ExposureAdjustmentOptions>([](auto& o) {
             o.showDialog = 0;
             // An update clamps like a new layer does: 0 is sent as 0.01. Exposure and offset
             // carry no flag and are missing.
             o.decimal(o.GammaCorrection) = 0;
             o.markSet(o.GammaCorrection);
         }),
         kDialogSilent, kCurrentLayer + "'T   ' Objc 'Exps'\n  \"gammaCorrection\" doub 0.01\n"},
        {"hue/saturation: the entry goes also empty, no preset kind",
         applyWith<HueSaturationAdjustmentOptions>([](auto& o) {
             // Hue, saturation and lightness have no flag, yet the list still gets its one 'Hst2'
             // entry, empty. Levels differs: a channel without a flag gets no entry there.
             o.showDialog = 0;
             o.boolean(o.Colorize) = true;
             o.markSet(o.Colorize);
         }),
         kDialogSilent,
         kCurrentLayer + "'T   ' Objc 'HStr'\n  'Clrz' bool true\n  'Adjs' VlLs\n    [0] Objc 'Hst2'\n"},
        {"color balance: one flag sends its whole range", applyWith<ColorBalanceAdjustmentOptions>([](auto& o) {
             // The list has no keys, only places, so a single flagged value cannot be sent alone:
             // the flag on 6 brings 5 and 7 along. The other two ranges have no flag and are left
             // out.
             o.showDialog = 0;
             o.integer(o.field(1, o.CyanRed)) = 5;
             o.integer(o.field(1, o.MagentaGreen)) = 6;
             o.integer(o.field(1, o.YellowBlue)) = 7;
             o.markSet(o.field(1, o.MagentaGreen));
         }),
         kDialogSilent,
         kCurrentLayer + "'T   ' Objc 'ClrB'\n  'MdtL' VlLs\n    [0] long 5\n    [1] long 6\n    [2] long 7\n"},
        {"black & white", applyWith<BlackAndWhiteAdjustmentOptions>([](auto& o) {
             // 350 is held to 300 as for a new layer. TintColor is flagged without having been
             // assigned, so its default white goes out, and "useTint" is missing because it has no
             // flag.
             o.showDialog = 0;
             o.integer(o.Reds) = 350;
             o.markSet(o.Reds);
             o.markSet(o.TintColor);
         }),
         kDialogSilent,
         kCurrentLayer + "'T   ' Objc 'BanW'\n  'Rd  ' long 300\n  \"tintColor\" Objc 'RGBC'\n"
                         "    'Rd  ' doub 255\n    'Grn ' doub 255\n    'Bl  ' doub 255\n"},
        {"photo filter: a preset type wins over a flagged custom colour",
         applyWith<PhotoFilterAdjustmentOptions>([](auto& o) {
             // Both would fill the same 'Clr ' key. The flagged type 5 gives 0, 93, 255, and the
             // flagged custom colour 1, 2, 3 is passed over.
             o.showDialog = 0;
             o.integer(o.FilterType) = 5;
             o.markSet(o.FilterType);
             o.color(o.CustomColor) = Color(1, 2, 3);
             o.markSet(o.CustomColor);
         }),
         kDialogSilent,
         kCurrentLayer + "'T   ' Objc \"photoFilter\"\n  'Clr ' Objc 'RGBC'\n    'Rd  ' doub 0\n"
                         "    'Grn ' doub 93\n    'Bl  ' doub 255\n"},
        {"photo filter: the custom colour without a flagged type",
         applyWith<PhotoFilterAdjustmentOptions>([](auto& o) {
             // Type 5 is assigned but not flagged, so it has no say and the flagged custom colour
             // is sent.
             o.showDialog = 0;
             o.integer(o.FilterType) = 5;
             o.color(o.CustomColor) = Color(1, 2, 3);
             o.markSet(o.CustomColor);
         }),
         kDialogSilent,
         kCurrentLayer + "'T   ' Objc \"photoFilter\"\n  'Clr ' Objc 'RGBC'\n    'Rd  ' doub 1\n"
                         "    'Grn ' doub 2\n    'Bl  ' doub 3\n"},
        // A custom type flagged without its colour sends no colour, but the
        // other flagged values still go (they used to be dropped).
        {"photo filter: custom type without a colour keeps density and luminosity",
         applyWith<PhotoFilterAdjustmentOptions>([](auto& o) {
             // Type 0 asks for the custom colour, which has no flag here, so there is nothing to
             // put under 'Clr ' and the key is left out.
             o.showDialog = 0;
             o.integer(o.FilterType) = 0;
             o.markSet(o.FilterType);
             o.integer(o.Density) = 70;
             o.markSet(o.Density);
             o.markSet(o.PreserveLuminosity);
         }),
         kDialogSilent, kCurrentLayer + "'T   ' Objc \"photoFilter\"\n  'Dnst' long 70\n  'PrsL' bool false\n"},
        {"channel mixer: each output with a flag, only its flagged terms, monochrome or not",
         applyWith<ChannelMixerAdjustmentOptions>([](auto& o) {
             // Monochrome is sent as false and the gray output still goes along with the blue one.
             // For a new layer that switch picks the outputs; here only the flags do. Blue's green
             // term 250 is held to 200.
             o.showDialog = 0;
             o.markSet(o.Monochrome);
             o.markSet(o.field(o.GrayOutput, o.Constant));
             o.integer(o.field(o.BlueOutput, o.Green)) = 250;
             o.markSet(o.field(o.BlueOutput, o.Green));
         }),
         kDialogSilent,
         kCurrentLayer + "'T   ' Objc 'ChnM'\n  'Mnch' bool false\n  'Gry ' Objc 'ChMx'\n    'Cnst' UntF '#Prc' 0\n"
                         "  'Bl  ' Objc 'ChMx'\n    'Grn ' UntF '#Prc' 200\n"},
        {"gradient map", applyWith<GradientMapAdjustmentOptions>([](auto& o) {
             // Method 2 is written as 'Gcls'. Dither and the gradient have no flag and stay out,
             // so the layer's own gradient is not replaced by the default one.
             o.showDialog = 0;
             o.integer(o.InterpolationMethod) = 2;
             o.markSet(o.InterpolationMethod);
             o.markSet(o.Reverse);
         }),
         kDialogSilent,
         kCurrentLayer + "'T   ' Objc 'GdMp'\n"
                         "  \"gradientsInterpolationMethod\" enum \"gradientInterpolationMethodType\" 'Gcls'\n"
                         "  'Rvrs' bool false\n"},
    };
    for (const Case& c : table) {
        // The class is read back from the expected text, so that a case cannot name one class and
        // open a document with another. The searched text is 12 characters long, hence the step of
        // 12 below.
        const std::size_t at = c.descriptor.find("'T   ' Objc ");
        ASSERT_NE(at, std::string::npos) << c.name;
        std::string adjustmentClass = c.descriptor.substr(at + 12);
        // Drops the quotes, single or double, round the class: in 'BrgC' the newline is at 6, so 4
        // characters are taken from position 1. The same sum gives 8 for "vibrance".
        adjustmentClass = adjustmentClass.substr(1, adjustmentClass.find('\n') - 2);
        // A table of one row, because each case needs a document whose adjustment layer has its
        // own class; the host refuses an update of another class.
        const BuilderCase row{c.name, c.build, kEventSet, c.options, c.descriptor.c_str()};
        expectPlays(*host, &row, &row + 1, [&] { openDocumentWithAdjustment(*host, adjustmentClass); });
    }
    expectNoLeaks();
}

// A put that fails midway: nothing is played and the node hears the error.
TEST_F(HostTest, AFailedPutLeavesTheAdjustmentLayerUnmade)
{
    // Levels suits this because its 'Adjs' list takes one object per channel, four in all, so the
    // fault hits while the descriptor is partly built. expectNoLeaks then covers what had been
    // built up to that point.
    host->injectFault(HostFault::on(HostCall::ListPutObject, kHostErrInjected, 2));
    RecordingNode node;
    LevelsAdjustmentOptions levels;
    EXPECT_EQ(levels.makeAdjustmentLayer(&node), kHostErrInjected);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{kHostErrInjected});
    EXPECT_TRUE(host->plays().empty());
    expectNoLeaks();
}

TEST_F(NoHostTest, WithoutAHostTheLayerCommandsReportBWer)
{
    // Both commands share the node, so the two reports show that each command reports its own
    // failure exactly once.
    RecordingNode node;
    GradientMapAdjustmentOptions map;
    EXPECT_EQ(map.makeAdjustmentLayer(&node), kErrBWer);
    EXPECT_EQ(map.applyToLayer(&node), kErrBWer);
    EXPECT_EQ(node.reports(), (std::vector<OSErr>{kErrBWer, kErrBWer}));
}

namespace {

// The stored adjustment of the layer named name, as the host answers 'Adjs'.
std::string storedAdjustment(MemHost& host, const char* name)
{
    // Asks the host directly instead of going through the option classes, so the check does not
    // depend on the code that wrote the values.
    HostReference r;
    ReferenceElement property;
    property.desiredClass = kClassProperty;
    property.form = kFormProperty;
    property.property = kKeyAdjustments;
    ReferenceElement layer;
    layer.desiredClass = kClassLayer;
    layer.form = kFormName;
    layer.name = utf8ToUtf16(name);
    // The property comes first and the layer that owns it second, from the inside out.
    r.elements = {property, layer};
    HostDescriptor result;
    // The failure is returned as text. No search in the test finds its pattern in it, and the red
    // channel's check prints it.
    if (host.get(r, result) != noErr)
        return "no answer";
    return descriptorText(result, &host);
}

} // namespace

TEST_F(HostTest, TheHostMakesAnAdjustmentLayerAndMergesOnlyTheSetValues)
{
    std::string error;
    // Starts with a background layer only, so the layer "L" can come from nothing but the command
    // below.
    ASSERT_TRUE(loadHostFixture(*host, R"({"documents": [{"name": "D", "layers": [{"name": "Background",
        "background": true}]}]})", error)) << error;
    RecordingNode node;
    LevelsAdjustmentOptions levels;
    levels.showDialog = 0;
    levels.layerName = "L";
    // A gamma other than the default 1, so that the later check can tell a kept value from one
    // reset by the update.
    levels.decimal(levels.field(1, levels.Gamma)) = 2.5;
    ASSERT_EQ(levels.makeAdjustmentLayer(&node), noErr);

    // A new object whose own red gamma is still 1. Had the update sent more than its flagged
    // values, it would overwrite the 2.5 stored in the layer.
    LevelsAdjustmentOptions update;
    update.showDialog = 0;
    update.target = LayerTarget::byName("L");
    update.integer(update.field(1, update.OutputWhite)) = 200;
    update.markSet(update.field(1, update.OutputWhite));
    ASSERT_EQ(update.applyToLayer(&node), noErr);
    EXPECT_EQ(node.reports(), (std::vector<OSErr>{noErr, noErr}));

    // Red keeps its gamma and input range; only its output range changed.
    const std::string stored = storedAdjustment(*host, "L");
    // Searches for red's whole entry in one piece, so that the gamma 2.5 and the output 0 to 200
    // are known to belong to the same channel.
    EXPECT_NE(stored.find("'Chnl' enumerated 'Chnl' 'Rd  '\n        'Inpt' VlLs\n          [0] long 0\n"
                          "          [1] long 255\n        'Gmm ' doub 2.5\n        'Otpt' VlLs\n"
                          "          [0] long 0\n          [1] long 200\n"),
              std::string::npos)
        << stored;
    // Four channels take the places 0 to 3. A fifth entry would mean that the update was appended
    // and not merged into red's.
    EXPECT_EQ(stored.find("[4]"), std::string::npos) << stored;

    // The class must match the stored adjustment's; a normal layer is no
    // adjustment layer.
    RecordingNode refused;
    // The three commands are run without looking at their return values; the node collects the
    // results in order, and they are compared together at the end.
    PosterizeAdjustmentOptions posterize;
    posterize.showDialog = 0;
    // "L" holds a levels adjustment, so a posterize update gives kHostErrWrongType.
    posterize.target = LayerTarget::byName("L");
    posterize.markSet(posterize.Levels);
    posterize.applyToLayer(&refused);
    // Index 0 is the background, which has no adjustment. The host answers as if the element did
    // not exist, not with a wrong type.
    posterize.target = LayerTarget::byIndex(0);
    posterize.applyToLayer(&refused);
    // An empty name goes as it is, and the image editor's answer is the
    // node's result.
    posterize.target = LayerTarget::byName("");
    posterize.applyToLayer(&refused);
    // The last play still refers to the layer by name: the empty name was not turned into a
    // reference to the current layer.
    EXPECT_EQ(host->plays().back().descriptor.find(kKeyNull)->reference->elements.front().form, kFormName);
    EXPECT_EQ(refused.reports(),
              (std::vector<OSErr>{kHostErrWrongType, kHostErrNoSuchElement, kHostErrNoSuchElement}));
}
