// The Blur and Distort filter builders: the one event each plays, its keys in
// order with their values and types, the enumeration tables with their
// fallbacks, and the dialog option.
#include <iterator>

#include "photoshop/filters/BlurDistortFilters.h"
#include "photoshop/filters/FilterPlay.h"
#include "tests/photoshop/core/BuilderCases.h"
#include "tests/photoshop/core/OptionValuesOf.h"

namespace blurDistortFiltersTest {

// The first argument chooses the dialog: 0 is expected as kDialogSilent, 1 and, in the octagon
// row, 2 as kDialogDisplay. The filter's values follow as one bundle in argument order. The type
// written under a key is checked along with the number: a radius is 'UntF' in pixels for most of
// these filters but a plain 'doub' for smart blur, and 'Thsh' is 'doub' for smart blur but 'long'
// for surface blur. Changing one of those types breaks the row even when the number stays the
// same.
TEST_F(HostTest, BlurBuildersWriteTheirKeysInOrder)
{
    // One document serves the whole table, so the rows play one after another against the same
    // host; a row must not count on a fresh document or on being the first to play.
    openPlainDocument();
    // Lens blur has the most rules. {0, 4, true, 3, 15.0, ...} writes radius 15 twice, as 'Rds '
    // in pixels and as 'BkIb' without a unit. Source 0 gives 'BeIn' and leaves 'BkDc' out, while 1
    // and 2 give 'BeIt' plus 'BkDc' with 'BeCt' or 'BeCm'. Shape 3 becomes 'BeS6' and 5 becomes
    // 'BeS8', the index plus three; the unknown 9 and -1 end at 'BeS3'. Source 7 and noise 7 take
    // the entry of 0. Radial blur differs: quality 7 gives 'Gd  ', not the 'Drft' of 0.
    const BuilderCase cases[] = {
        {"box blur by text id, half a pixel", [](NodeInterface* n) { return PsApplyBoxBlur(0, valuesOf<BoxBlurFilter>({0.5}), n); }, "boxblur",
         kDialogSilent, "'Rds ' UntF '#Pxl' 0.5\n"},
        {"gaussian blur with dialog", [](NodeInterface* n) { return PsApplyGaussianBlur(1, valuesOf<GaussianBlurFilter>({12.5}), n); }, "GsnB"_code,
         kDialogDisplay, "'Rds ' UntF '#Pxl' 12.5\n"},
        {"lens blur, no source: no depth channel, radius twice",
         [](NodeInterface* n) { return PsApplyLensBlur(0, valuesOf<LensBlurFilter>({0, 4, true, 3, 15.0, 20, 30, 40.5, 200, 5, 0, false}), n); },
         "Bokh"_code, kDialogSilent,
         "'Rds ' UntF '#Pxl' 15\n'BkDi' enum 'BtDi' 'BeIn'\n" "'BkDp' long 4\n'BkDs' bool true\n"
             "'BkIs' enum 'BtIs' 'BeS6'\n'BkIb' doub 15\n'BkIc' long 20\n'BkIr' long 30\n'BkSb' doub 40.5\n"
             "'BkSt' long 200\n'BkNa' long 5\n'BkNt' enum 'BtNt' 'BeNu'\n'BkNm' bool false\n"},
        {"lens blur, transparency, octagon, gaussian",
         [](NodeInterface* n) { return PsApplyLensBlur(2, valuesOf<LensBlurFilter>({1, 4, true, 5, 1.0, 0, 0, 0.0, 0, 0, 1, true}), n); },
         "Bokh"_code, kDialogDisplay,
         "'Rds ' UntF '#Pxl' 1\n'BkDi' enum 'BtDi' 'BeIt'\n'BkDc' enum 'BtDc' 'BeCt'\n" "'BkDp' long 4\n'BkDs' bool true\n"
             "'BkIs' enum 'BtIs' 'BeS8'\n'BkIb' doub 1\n'BkIc' long 0\n'BkIr' long 0\n'BkSb' doub 0\n"
             "'BkSt' long 0\n'BkNa' long 0\n'BkNt' enum 'BtNt' 'BeNg'\n'BkNm' bool true\n"},
        {"lens blur, layer mask; an unknown source is none and an unknown shape a triangle",
         [](NodeInterface* n) { return PsApplyLensBlur(0, valuesOf<LensBlurFilter>({2, 4, true, 9, 1.0, 0, 0, 0.0, 0, 0, 7, true}), n); },
         "Bokh"_code, kDialogSilent,
         "'Rds ' UntF '#Pxl' 1\n'BkDi' enum 'BtDi' 'BeIt'\n'BkDc' enum 'BtDc' 'BeCm'\n" "'BkDp' long 4\n'BkDs' bool true\n"
             "'BkIs' enum 'BtIs' 'BeS3'\n'BkIb' doub 1\n'BkIc' long 0\n'BkIr' long 0\n'BkSb' doub 0\n"
             "'BkSt' long 0\n'BkNa' long 0\n'BkNt' enum 'BtNt' 'BeNu'\n'BkNm' bool true\n"},
        {"lens blur, source 7 is none",
         [](NodeInterface* n) { return PsApplyLensBlur(0, valuesOf<LensBlurFilter>({7, 4, true, -1, 2.0, 0, 0, 0.0, 0, 0, 0, false}), n); },
         "Bokh"_code, kDialogSilent,
         "'Rds ' UntF '#Pxl' 2\n'BkDi' enum 'BtDi' 'BeIn'\n" "'BkDp' long 4\n'BkDs' bool true\n"
             "'BkIs' enum 'BtIs' 'BeS3'\n'BkIb' doub 2\n'BkIc' long 0\n'BkIr' long 0\n'BkSb' doub 0\n"
             "'BkSt' long 0\n'BkNa' long 0\n'BkNt' enum 'BtNt' 'BeNu'\n'BkNm' bool false\n"},
        {"motion blur", [](NodeInterface* n) { return PsApplyMotionBlur(0, valuesOf<MotionBlurFilter>({-45, 30.0}), n); }, "MtnB"_code,
         kDialogSilent, "'Angl' long -45\n'Dstn' UntF '#Pxl' 30\n"},
        {"radial blur, zoom, draft, centre as fractions",
         [](NodeInterface* n) { return PsApplyRadialBlur(1, valuesOf<RadialBlurFilter>({10, 1, 0, 0.25, 0.8}), n); }, "RdlB"_code, kDialogDisplay,
         "'Amnt' long 10\n'BlrM' enum 'BlrM' 'Zm  '\n'BlrQ' enum 'BlrQ' 'Drft'\n'Cntr' Objc 'Pnt '\n"
         "  'Hrzn' doub 0.25\n  'Vrtc' doub 0.8\n"},
        {"radial blur, spin, best", [](NodeInterface* n) { return PsApplyRadialBlur(0, valuesOf<RadialBlurFilter>({-3, 0, 2, 0.5, 0.5}), n); },
         "RdlB"_code, kDialogSilent,
         "'Amnt' long -3\n'BlrM' enum 'BlrM' 'Spn '\n'BlrQ' enum 'BlrQ' 'Bst '\n'Cntr' Objc 'Pnt '\n"
         "  'Hrzn' doub 0.5\n  'Vrtc' doub 0.5\n"},
        {"radial blur, method 5 spins, quality 1 and 7 are good",
         [](NodeInterface* n) { return PsApplyRadialBlur(0, valuesOf<RadialBlurFilter>({1, 5, 7, 0.0, 1.0}), n); }, "RdlB"_code, kDialogSilent,
         "'Amnt' long 1\n'BlrM' enum 'BlrM' 'Spn '\n'BlrQ' enum 'BlrQ' 'Gd  '\n'Cntr' Objc 'Pnt '\n"
         "  'Hrzn' doub 0\n  'Vrtc' doub 1\n"},
        {"shape blur with an empty name", [](NodeInterface* n) { return PsApplyShapeBlur(0, valuesOf<ShapeBlurFilter>({10.0, std::string("")}), n); },
         "shapeBlur", kDialogSilent,
         "'Rds ' UntF '#Pxl' 10\n\"customShape\" Objc \"customShape\"\n  'Nm  ' TEXT \"\"\n"
         "\"keyOriginType\" long 9\n"},
        {"shape blur by name", [](NodeInterface* n) { return PsApplyShapeBlur(1, valuesOf<ShapeBlurFilter>({3.0, std::string("Herz ♥")}), n); }, "shapeBlur",
         kDialogDisplay,
         "'Rds ' UntF '#Pxl' 3\n\"customShape\" Objc \"customShape\"\n  'Nm  ' TEXT \"Herz ♥\"\n"
         "\"keyOriginType\" long 9\n"},
        {"smart blur: plain floats, medium, edge only",
         [](NodeInterface* n) { return PsApplySmartBlur(0, valuesOf<SmartBlurFilter>({3.0, 25.0, 1, 1}), n); }, "SmrB"_code, kDialogSilent,
         "'Rds ' doub 3\n'Thsh' doub 25\n'SmBQ' enum 'SmBQ' 'SBQM'\n'SmBM' enum 'SmBM' 'SBME'\n"},
        {"smart blur: high, overlay edge", [](NodeInterface* n) { return PsApplySmartBlur(0, valuesOf<SmartBlurFilter>({0.1, 100.0, 2, 2}), n); },
         "SmrB"_code, kDialogSilent,
         "'Rds ' doub 0.1\n'Thsh' doub 100\n'SmBQ' enum 'SmBQ' 'SBQH'\n'SmBM' enum 'SmBM' 'SBMO'\n"},
        {"smart blur: unknown quality and mode are low and normal",
         [](NodeInterface* n) { return PsApplySmartBlur(0, valuesOf<SmartBlurFilter>({1.0, 1.0, 3, -1}), n); }, "SmrB"_code, kDialogSilent,
         "'Rds ' doub 1\n'Thsh' doub 1\n'SmBQ' enum 'SmBQ' 'SBQL'\n'SmBM' enum 'SmBM' 'SBMN'\n"},
        {"surface blur", [](NodeInterface* n) { return PsApplySurfaceBlur(1, valuesOf<SurfaceBlurFilter>({5.0, 15}), n); }, "surfaceBlur",
         kDialogDisplay, "'Rds ' UntF '#Pxl' 5\n'Thsh' long 15\n"},
    };
    // The expected keys of a row form one string, so their order counts as much as their values;
    // the keys of a nested object are indented by two spaces, as 'Hrzn' and 'Vrtc' are below
    // 'Cntr'. Numbers appear in their printed form, where 15.0 reads 15 and 0.1 stays 0.1. The
    // length comes from the array itself, so a new row needs no count to be updated.
    expectPlays(*host, std::begin(cases), std::end(cases));
    // Stands after the whole table so that it also covers what the nested objects and strings of
    // the successful builders leave behind; the failing paths have their own leak checks.
    expectNoLeaks();
}

// Two rules reach across these filters. Numbers pass through unclamped and unordered: a pinch of
// -100 and a vertical scale of -999 arrive as given. A list index outside its table is replaced by
// a fixed entry, and which entry that is belongs to the filter: ripple 3 becomes medium, which is
// not the entry of 0, while wave type 3 becomes sine, which is. A shared "unknown means 0" rule
// would therefore break some of these rows.
TEST_F(HostTest, DistortBuildersWriteTheirKeysInOrder)
{
    // Opened before the first builder runs, as in the blur test, and kept for all the rows below.
    openPlainDocument();
    // Displace {10, -999, 0, 0, path} gives 'StrF' and 'WrpA'; undefined areas 1 and 5 both give
    // 'RptE', as do 1 and -1 for wave, so just 0 wraps. The map is put last, as an alias whose
    // kind follows the path: "/work/maps/wave.psd" is a plain one, "/cloud-content/map.psdc" a
    // cloud one. In the first wave row the wavelengths 500 and 100 and the amplitudes 40 and 30
    // stay in that order although each minimum exceeds its maximum, and the last value,
    // 2147483647, is the largest a 32-bit signed integer holds.
    const BuilderCase cases[] = {
        {"displace: stretch, wrap around, the map as an alias",
         [](NodeInterface* n) { return PsApplyDisplace(0, valuesOf<DisplaceFilter>({10, -999, 0, 0, std::string("/work/maps/wave.psd")}), n); }, "Dspl"_code,
         kDialogSilent,
         "'HrzS' long 10\n'VrtS' long -999\n'DspM' enum 'DspM' 'StrF'\n'UndA' enum 'UndA' 'WrpA'\n"
         "'DspF' alis \"/work/maps/wave.psd\"\n"},
        {"displace: tile; undefined areas 5 repeat the edge pixels",
         [](NodeInterface* n) { return PsApplyDisplace(1, valuesOf<DisplaceFilter>({1, 2, 1, 5, std::string("/cloud-content/map.psdc")}), n); }, "Dspl"_code,
         kDialogDisplay,
         "'HrzS' long 1\n'VrtS' long 2\n'DspM' enum 'DspM' 'Tile'\n'UndA' enum 'UndA' 'RptE'\n"
         "'DspF' alis cloud \"/cloud-content/map.psdc\"\n"},
        {"displace: map 3 stretches", [](NodeInterface* n) { return PsApplyDisplace(0, valuesOf<DisplaceFilter>({0, 0, 3, 1, std::string("/m.psd")}), n); },
         "Dspl"_code, kDialogSilent,
         "'HrzS' long 0\n'VrtS' long 0\n'DspM' enum 'DspM' 'StrF'\n'UndA' enum 'UndA' 'RptE'\n"
         "'DspF' alis \"/m.psd\"\n"},
        {"pinch, a negative amount unchanged", [](NodeInterface* n) { return PsApplyPinch(1, valuesOf<PinchFilter>({-100}), n); },
         "Pnch"_code, kDialogDisplay, "'Amnt' long -100\n"},
        {"polar to rectangular", [](NodeInterface* n) { return PsApplyPolarCoordinates(0, valuesOf<PolarCoordinatesFilter>({1}), n); }, "Plr "_code,
         kDialogSilent, "'Cnvr' enum 'Cnvr' 'PlrR'\n"},
        {"polar: 0 and other are rectangular to polar",
         [](NodeInterface* n) { return PsApplyPolarCoordinates(0, valuesOf<PolarCoordinatesFilter>({4}), n); }, "Plr "_code, kDialogSilent,
         "'Cnvr' enum 'Cnvr' 'RctP'\n"},
        {"ripple small", [](NodeInterface* n) { return PsApplyRipple(0, valuesOf<RippleFilter>({100, 0}), n); }, "Rple"_code, kDialogSilent,
         "'Amnt' long 100\n'RplS' enum 'RplS' 'Sml '\n"},
        {"ripple large", [](NodeInterface* n) { return PsApplyRipple(0, valuesOf<RippleFilter>({999, 2}), n); }, "Rple"_code, kDialogSilent,
         "'Amnt' long 999\n'RplS' enum 'RplS' 'Lrg '\n"},
        {"ripple: 3 is medium", [](NodeInterface* n) { return PsApplyRipple(0, valuesOf<RippleFilter>({1, 3}), n); }, "Rple"_code,
         kDialogSilent, "'Amnt' long 1\n'RplS' enum 'RplS' 'Mdm '\n"},
        {"spherize horizontal", [](NodeInterface* n) { return PsApplySpherize(0, valuesOf<SpherizeFilter>({100, 1}), n); }, "Sphr"_code,
         kDialogSilent, "'Amnt' long 100\n'SphM' enum 'SphM' 'HrzO'\n"},
        {"spherize vertical", [](NodeInterface* n) { return PsApplySpherize(0, valuesOf<SpherizeFilter>({-100, 2}), n); }, "Sphr"_code,
         kDialogSilent, "'Amnt' long -100\n'SphM' enum 'SphM' 'VrtO'\n"},
        {"spherize: 3 is normal", [](NodeInterface* n) { return PsApplySpherize(0, valuesOf<SpherizeFilter>({0, 3}), n); }, "Sphr"_code,
         kDialogSilent, "'Amnt' long 0\n'SphM' enum 'SphM' 'Nrml'\n"},
        {"twirl", [](NodeInterface* n) { return PsApplyTwirl(1, valuesOf<TwirlFilter>({50}), n); }, "Twrl"_code, kDialogDisplay,
         "'Angl' long 50\n"},
        {"wave: a minimum above its maximum goes unchanged",
         [](NodeInterface* n) { return PsApplyWave(0, valuesOf<WaveFilter>({0, 5, 500, 100, 40, 30, 100, 1, 0, 2147483647}), n); },
         "Wave"_code, kDialogSilent,
         "'Wvtp' enum 'Wvtp' 'WvSn'\n'NmbG' long 5\n'WLMn' long 500\n'WLMx' long 100\n'AmMn' long 40\n"
         "'AmMx' long 30\n'SclH' long 100\n'SclV' long 1\n'UndA' enum 'UndA' 'WrpA'\n'RndS' long 2147483647\n"},
        {"wave: triangle, repeat edge", [](NodeInterface* n) { return PsApplyWave(1, valuesOf<WaveFilter>({1, 1, 1, 2, 1, 2, 1, 1, 1, 0}), n); },
         "Wave"_code, kDialogDisplay,
         "'Wvtp' enum 'Wvtp' 'WvTr'\n'NmbG' long 1\n'WLMn' long 1\n'WLMx' long 2\n'AmMn' long 1\n"
         "'AmMx' long 2\n'SclH' long 1\n'SclV' long 1\n'UndA' enum 'UndA' 'RptE'\n'RndS' long 0\n"},
        {"wave: square; type 3 would be sine",
         [](NodeInterface* n) { return PsApplyWave(0, valuesOf<WaveFilter>({2, 1, 1, 2, 1, 2, 1, 1, -1, 7}), n); }, "Wave"_code,
         kDialogSilent,
         "'Wvtp' enum 'Wvtp' 'WvSq'\n'NmbG' long 1\n'WLMn' long 1\n'WLMx' long 2\n'AmMn' long 1\n"
         "'AmMx' long 2\n'SclH' long 1\n'SclV' long 1\n'UndA' enum 'UndA' 'RptE'\n'RndS' long 7\n"},
        {"wave type 3 is sine", [](NodeInterface* n) { return PsApplyWave(0, valuesOf<WaveFilter>({3, 1, 1, 2, 1, 2, 1, 1, 0, 7}), n); },
         "Wave"_code, kDialogSilent,
         "'Wvtp' enum 'Wvtp' 'WvSn'\n'NmbG' long 1\n'WLMn' long 1\n'WLMx' long 2\n'AmMn' long 1\n"
         "'AmMx' long 2\n'SclH' long 1\n'SclV' long 1\n'UndA' enum 'UndA' 'WrpA'\n'RndS' long 7\n"},
        {"zigzag around centre", [](NodeInterface* n) { return PsApplyZigZag(0, valuesOf<ZigZagFilter>({10, 5, 0}), n); }, "ZgZg"_code,
         kDialogSilent, "'Amnt' long 10\n'NmbR' long 5\n'ZZTy' enum 'ZZTy' 'ArnC'\n"},
        {"zigzag out from centre", [](NodeInterface* n) { return PsApplyZigZag(0, valuesOf<ZigZagFilter>({-100, 20, 1}), n); }, "ZgZg"_code,
         kDialogSilent, "'Amnt' long -100\n'NmbR' long 20\n'ZZTy' enum 'ZZTy' 'OtFr'\n"},
        {"zigzag: 5 is pond ripples", [](NodeInterface* n) { return PsApplyZigZag(1, valuesOf<ZigZagFilter>({10, 5, 5}), n); }, "ZgZg"_code,
         kDialogDisplay, "'Amnt' long 10\n'NmbR' long 5\n'ZZTy' enum 'ZZTy' 'PndR'\n"},
    };
    // The rows pair known indices with unknown ones, for example zigzag 0 and 1 with 5, which
    // gives 'PndR'. When an enumeration table gains an entry, the row that used that index as an
    // unknown one has to move to another number, or it will no longer test the fallback.
    expectPlays(*host, std::begin(cases), std::end(cases));
    // The displace rows make this check matter here: besides the settings descriptor they need an
    // alias handle, plain or cloud, which has to be released after a successful play as well.
    expectNoLeaks();
}

} // namespace blurDistortFiltersTest
