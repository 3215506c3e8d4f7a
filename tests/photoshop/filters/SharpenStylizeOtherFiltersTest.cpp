// The Sharpen, Stylize, Video and Other filter builders: the one event each
// plays, its keys in order with their values and types, the enumeration
// tables with their fallbacks, and the dialog option.
#include <iterator>

#include "photoshop/filters/FilterPlay.h"
#include "photoshop/filters/SharpenStylizeOtherFilters.h"
#include "tests/photoshop/core/BuilderCases.h"
#include "tests/photoshop/core/OptionValuesOf.h"

namespace sharpenStylizeOtherFiltersTest {

// The expected text of the keys before the blur, from the values that smartSharpen passes: 500.0,
// 1.0 and 10.0 read back as 500, 1 and 10. Names in double quotes are text ids, those in single
// quotes four-character codes whose trailing spaces count, as in 'Rds '. This is a macro because
// each case sets its own blur line between the two halves, and only adjacent string literals join
// at compile time.
#define BW_SMART_SHARPEN_HEAD                                                                                         \
    "\"presetKind\" enum \"presetKindType\" \"presetKindCustom\"\n\"useLegacy\" bool false\n"                       \
    "'Amnt' UntF '#Prc' 500\n'Rds ' UntF '#Pxl' 1\n\"noiseReduction\" UntF '#Prc' 10\n"
// The keys after the blur: two nested objects of the same class, their members indented by two
// spaces. The radius is a plain long in here, while the filter's own 'Rds ' is a unit value in
// pixels. The numbers differ between shadows (0, 50, 1) and highlights (5, 60, 7), so swapping the
// two groups, or two members of one, changes the text.
#define BW_SMART_SHARPEN_TONES                                                                                        \
    "'sdwM' Objc \"adaptCorrectTones\"\n  'Amnt' UntF '#Prc' 0\n  'Wdth' UntF '#Prc' 50\n  'Rds ' long 1\n"         \
    "'hglM' Objc \"adaptCorrectTones\"\n  'Amnt' UntF '#Prc' 5\n  'Wdth' UntF '#Prc' 60\n  'Rds ' long 7\n"

// Builds a silent smart sharpen in which only the blur to remove varies, so all its cases can
// share the two macros above. The builder's error comes back unchanged, which the last test relies
// on.
OSErr smartSharpen(std::int32_t remove, NodeInterface* n)
{
    // The values go by position, so their order must follow the fields of SmartSharpenFilter. The
    // angle of -30 is passed whatever is removed, yet it is expected only for remove 2: the other
    // cases show that the builder drops a nonzero angle. Changing a number here means changing the
    // macros too.
    return PsApplySmartSharpen(0, valuesOf<SmartSharpenFilter>({500.0, 1.0, 10.0, remove, -30, 0.0, 50.0, 1, 5.0, 60.0, 7}), n);
}

// Covers both ways of naming an event, a text id (smartSharpen) and a code ('UnsM'). An unlisted
// remove value falls back to the lens blur, which is option 1 and not option 0: 5 gives
// "lensBlur", while 0 gives 'GsnB'.
TEST_F(HostTest, SharpenBuildersWriteTheirKeysInOrder)
{
    openPlainDocument();
    // Each row holds a label, the builder call, the expected event, the expected dialog option and
    // the expected descriptor text. The first argument of a builder decides the dialog: 0 goes
    // with kDialogSilent, 1 with kDialogDisplay. The calls are only stored here and run later,
    // when the table is played.
    const BuilderCase cases[] = {
        {"smart sharpen removing a lens blur: no angle",
         [](NodeInterface* n) { return smartSharpen(1, n); }, "smartSharpen", kDialogSilent,
         BW_SMART_SHARPEN_HEAD "'blur' enum \"blurType\" \"lensBlur\"\n" BW_SMART_SHARPEN_TONES},
        {"smart sharpen removing a gaussian blur: no angle",
         [](NodeInterface* n) { return smartSharpen(0, n); }, "smartSharpen", kDialogSilent,
         BW_SMART_SHARPEN_HEAD "'blur' enum \"blurType\" 'GsnB'\n" BW_SMART_SHARPEN_TONES},
        {"smart sharpen removing a motion blur: the angle after the blur",
         [](NodeInterface* n) { return smartSharpen(2, n); }, "smartSharpen", kDialogSilent,
         BW_SMART_SHARPEN_HEAD "'blur' enum \"blurType\" 'MtnB'\n'Angl' long -30\n" BW_SMART_SHARPEN_TONES},
        {"smart sharpen: 5 removes a lens blur", [](NodeInterface* n) { return smartSharpen(5, n); }, "smartSharpen",
         kDialogSilent, BW_SMART_SHARPEN_HEAD "'blur' enum \"blurType\" \"lensBlur\"\n" BW_SMART_SHARPEN_TONES},
        {"unsharp mask, percent unscaled", [](NodeInterface* n) { return PsApplyUnsharpMask(1, valuesOf<UnsharpMaskFilter>({50.0, 0.1, 255}), n); },
         "UnsM"_code, kDialogDisplay, "'Amnt' UntF '#Prc' 50\n'Rds ' UntF '#Pxl' 0.1\n'Thsh' long 255\n"},
    };
    // The range comes from the array itself, so a new row needs no count to be updated.
    expectPlays(*host, std::begin(cases), std::end(cases));
    // Called once after the whole table and given no row, so a failure here does not tell which
    // builder caused it.
    expectNoLeaks();
}

// The fallback for an unlisted option differs from list to list, so it can't be assumed to be
// option 0. Diffuse 4 gives the same 'Nrml' as 0, but trace contour 3 gives 'Upr ' where 0 gives
// 'Lwr ', and de-interlace 2 gives 'CrtI' where 0 gives 'CrtD'. In one filter each list falls back
// on its own: de-interlace {2, 2} gives 'ElmO' with 'CrtI'.
TEST_F(HostTest, StylizeAndVideoBuildersWriteTheirKeysInOrder)
{
    openPlainDocument();
    // Numbers are expected exactly as passed, with no clamping or wrapping: 2147483647 for 'FlRs',
    // -360 and 360 for angles. Oil paint writes 'LghD' even with lighting off, unlike smart
    // sharpen, which leaves out an unused angle. The key and the enumeration type may differ ('Edg
    // ' has type 'CntE') or be the same ('FlCl').
    const BuilderCase cases[] = {
        {"diffuse normal", [](NodeInterface* n) { return PsApplyDiffuse(0, valuesOf<DiffuseFilter>({0, 2147483647}), n); }, "Dfs "_code,
         kDialogSilent, "'Md  ' enum 'DfsM' 'Nrml'\n'FlRs' long 2147483647\n"},
        {"diffuse darken only", [](NodeInterface* n) { return PsApplyDiffuse(1, valuesOf<DiffuseFilter>({1, 0}), n); }, "Dfs "_code,
         kDialogDisplay, "'Md  ' enum 'DfsM' 'DrkO'\n'FlRs' long 0\n"},
        {"diffuse lighten only", [](NodeInterface* n) { return PsApplyDiffuse(0, valuesOf<DiffuseFilter>({2, 0}), n); }, "Dfs "_code,
         kDialogSilent, "'Md  ' enum 'DfsM' 'LghO'\n'FlRs' long 0\n"},
        {"diffuse anisotropic by text id", [](NodeInterface* n) { return PsApplyDiffuse(0, valuesOf<DiffuseFilter>({3, 0}), n); }, "Dfs "_code,
         kDialogSilent, "'Md  ' enum 'DfsM' \"anisotropic\"\n'FlRs' long 0\n"},
        {"diffuse: 4 is normal", [](NodeInterface* n) { return PsApplyDiffuse(0, valuesOf<DiffuseFilter>({4, 0}), n); }, "Dfs "_code,
         kDialogSilent, "'Md  ' enum 'DfsM' 'Nrml'\n'FlRs' long 0\n"},
        {"emboss, angle limits unchanged", [](NodeInterface* n) { return PsApplyEmboss(0, valuesOf<EmbossFilter>({-360, 3, 500}), n); },
         "Embs"_code, kDialogSilent, "'Angl' long -360\n'Hght' long 3\n'Amnt' long 500\n"},
        {"extrude blocks, random", [](NodeInterface* n) { return PsApplyExtrude(0, valuesOf<ExtrudeFilter>({0, 2, 255, 0, false, true}), n); },
         "Extr"_code, kDialogSilent,
         "'ExtT' enum 'ExtT' 'Blks'\n'ExtS' long 2\n'ExtD' long 255\n'ExtR' enum 'ExtR' 'Rndm'\n"
         "'ExtF' bool false\n'ExtM' bool true\n"},
        {"extrude pyramids, level-based", [](NodeInterface* n) { return PsApplyExtrude(1, valuesOf<ExtrudeFilter>({1, 30, 1, 1, true, false}), n); },
         "Extr"_code, kDialogDisplay,
         "'ExtT' enum 'ExtT' 'Pyrm'\n'ExtS' long 30\n'ExtD' long 1\n'ExtR' enum 'ExtR' 'LvlB'\n"
         "'ExtF' bool true\n'ExtM' bool false\n"},
        {"extrude: 2 are blocks and random",
         [](NodeInterface* n) { return PsApplyExtrude(0, valuesOf<ExtrudeFilter>({2, 30, 30, 2, false, false}), n); }, "Extr"_code,
         kDialogSilent,
         "'ExtT' enum 'ExtT' 'Blks'\n'ExtS' long 30\n'ExtD' long 30\n'ExtR' enum 'ExtR' 'Rndm'\n"
         "'ExtF' bool false\n'ExtM' bool false\n"},
        {"oil paint: the angle also without lighting",
         [](NodeInterface* n) { return PsApplyOilPaint(0, valuesOf<OilPaintFilter>({4.0, 2.3, 0.8, 10.0, false, 360, 1.3}), n); }, "oilPaint",
         kDialogSilent,
         "\"stylization\" doub 4\n\"cleanliness\" doub 2.3\n\"brushScale\" doub 0.8\n\"microBrush\" doub 10\n"
         "\"lightingOn\" bool false\n'LghD' long 360\n\"specularity\" doub 1.3\n"},
        {"tiles foreground", [](NodeInterface* n) { return PsApplyTiles(0, valuesOf<TilesFilter>({10, 10, 1}), n); }, "Tls "_code,
         kDialogSilent, "'TlNm' long 10\n'TlOf' long 10\n'FlCl' enum 'FlCl' 'FlFr'\n"},
        {"tiles inverse", [](NodeInterface* n) { return PsApplyTiles(0, valuesOf<TilesFilter>({1, 99, 2}), n); }, "Tls "_code, kDialogSilent,
         "'TlNm' long 1\n'TlOf' long 99\n'FlCl' enum 'FlCl' 'FlIn'\n"},
        {"tiles unaltered", [](NodeInterface* n) { return PsApplyTiles(0, valuesOf<TilesFilter>({1, 1, 3}), n); }, "Tls "_code, kDialogSilent,
         "'TlNm' long 1\n'TlOf' long 1\n'FlCl' enum 'FlCl' 'FlSm'\n"},
        {"tiles: 7 is background", [](NodeInterface* n) { return PsApplyTiles(0, valuesOf<TilesFilter>({1, 1, 7}), n); }, "Tls "_code,
         kDialogSilent, "'TlNm' long 1\n'TlOf' long 1\n'FlCl' enum 'FlCl' 'FlBc'\n"},
        {"trace contour lower", [](NodeInterface* n) { return PsApplyTraceContour(0, valuesOf<TraceContourFilter>({128, 0}), n); }, "TrcC"_code,
         kDialogSilent, "'Lvl ' long 128\n'Edg ' enum 'CntE' 'Lwr '\n"},
        {"trace contour: 3 is upper", [](NodeInterface* n) { return PsApplyTraceContour(0, valuesOf<TraceContourFilter>({0, 3}), n); }, "TrcC"_code,
         kDialogSilent, "'Lvl ' long 0\n'Edg ' enum 'CntE' 'Upr '\n"},
        {"wind from the left", [](NodeInterface* n) { return PsApplyWind(0, valuesOf<WindFilter>({0, 0}), n); }, "Wnd "_code, kDialogSilent,
         "'WndM' enum 'WndM' 'Wnd '\n'Drct' enum 'Drct' 'Left'\n"},
        {"blast from the right", [](NodeInterface* n) { return PsApplyWind(1, valuesOf<WindFilter>({1, 1}), n); }, "Wnd "_code, kDialogDisplay,
         "'WndM' enum 'WndM' 'Blst'\n'Drct' enum 'Drct' 'Rght'\n"},
        {"stagger; direction 2 is from the left", [](NodeInterface* n) { return PsApplyWind(0, valuesOf<WindFilter>({2, 2}), n); },
         "Wnd "_code, kDialogSilent, "'WndM' enum 'WndM' 'Stgr'\n'Drct' enum 'Drct' 'Left'\n"},
        {"wind: method 3 is wind", [](NodeInterface* n) { return PsApplyWind(0, valuesOf<WindFilter>({3, 0}), n); }, "Wnd "_code,
         kDialogSilent, "'WndM' enum 'WndM' 'Wnd '\n'Drct' enum 'Drct' 'Left'\n"},
        {"de-interlace odd lines by duplication", [](NodeInterface* n) { return PsApplyDeInterlace(0, valuesOf<DeInterlaceFilter>({0, 0}), n); },
         "Dntr"_code, kDialogSilent, "'IntE' enum 'IntE' 'ElmO'\n'IntC' enum 'IntC' 'CrtD'\n"},
        {"de-interlace even lines by interpolation", [](NodeInterface* n) { return PsApplyDeInterlace(1, valuesOf<DeInterlaceFilter>({1, 1}), n); },
         "Dntr"_code, kDialogDisplay, "'IntE' enum 'IntE' 'ElmE'\n'IntC' enum 'IntC' 'CrtI'\n"},
        {"de-interlace: 2 is odd lines by interpolation",
         [](NodeInterface* n) { return PsApplyDeInterlace(0, valuesOf<DeInterlaceFilter>({2, 2}), n); }, "Dntr"_code, kDialogSilent,
         "'IntE' enum 'IntE' 'ElmO'\n'IntC' enum 'IntC' 'CrtI'\n"},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

// Maximum and minimum take the same value type and write the same keys, so the event code is what
// tells them apart. The colour lists fall back for values on either side of the range: 3 and -1
// both give 'RGBC'. For the preserved shape 2 gives "squareness", as 0 does, and an offset fill of
// 5 gives 'Wrp '.
TEST_F(HostTest, OtherBuildersWriteTheirKeysInOrder)
{
    openPlainDocument();
    // The lowest 32-bit value is written as -2147483647 - 1 because C++ has no negative literals:
    // 2147483648 does not fit a 32-bit int, so putting a minus before it would give an expression
    // of a wider type.
    const BuilderCase cases[] = {
        {"high pass", [](NodeInterface* n) { return PsApplyHighPass(0, valuesOf<HighPassFilter>({0.1}), n); }, "HghP"_code, kDialogSilent,
         "'Rds ' UntF '#Pxl' 0.1\n"},
        {"hsl to rgb", [](NodeInterface* n) { return PsApplyHsbHsl(0, valuesOf<HsbHslFilter>({2, 0}), n); }, "HsbP"_code, kDialogSilent,
         "'Inpt' enum 'ClrS' 'HSLC'\n'Otpt' enum 'ClrS' 'RGBC'\n"},
        {"rgb to hsb", [](NodeInterface* n) { return PsApplyHsbHsl(1, valuesOf<HsbHslFilter>({0, 1}), n); }, "HsbP"_code, kDialogDisplay,
         "'Inpt' enum 'ClrS' 'RGBC'\n'Otpt' enum 'ClrS' 'HSBl'\n"},
        {"hsb/hsl: 3 and -1 are rgb", [](NodeInterface* n) { return PsApplyHsbHsl(0, valuesOf<HsbHslFilter>({3, -1}), n); }, "HsbP"_code,
         kDialogSilent, "'Inpt' enum 'ClrS' 'RGBC'\n'Otpt' enum 'ClrS' 'RGBC'\n"},
        {"maximum keeping squareness by text ids", [](NodeInterface* n) { return PsApplyMaximum(0, valuesOf<MaximumMinimumFilter>({1.0, 0}), n); },
         "Mxm "_code, kDialogSilent, "'Rds ' UntF '#Pxl' 1\n\"preserveShape\" enum \"preserveShape\" \"squareness\"\n"},
        {"maximum keeping roundness", [](NodeInterface* n) { return PsApplyMaximum(1, valuesOf<MaximumMinimumFilter>({500.0, 1}), n); }, "Mxm "_code,
         kDialogDisplay, "'Rds ' UntF '#Pxl' 500\n\"preserveShape\" enum \"preserveShape\" 'Rndn'\n"},
        {"minimum: 2 keeps squareness", [](NodeInterface* n) { return PsApplyMinimum(0, valuesOf<MaximumMinimumFilter>({0.2, 2}), n); }, "Mnm "_code,
         kDialogSilent, "'Rds ' UntF '#Pxl' 0.2\n\"preserveShape\" enum \"preserveShape\" \"squareness\"\n"},
        {"minimum keeping roundness", [](NodeInterface* n) { return PsApplyMinimum(0, valuesOf<MaximumMinimumFilter>({3.0, 1}), n); }, "Mnm "_code,
         kDialogSilent, "'Rds ' UntF '#Pxl' 3\n\"preserveShape\" enum \"preserveShape\" 'Rndn'\n"},
        {"offset set to transparent, the whole range",
         [](NodeInterface* n) { return PsApplyOffset(0, valuesOf<OffsetFilter>({-2147483647 - 1, 2147483647, 0}), n); }, "Ofst"_code,
         kDialogSilent, "'Hrzn' long -2147483648\n'Vrtc' long 2147483647\n'Fl  ' enum 'FlMd' 'Bckg'\n"},
        {"offset repeating edge pixels", [](NodeInterface* n) { return PsApplyOffset(0, valuesOf<OffsetFilter>({5, -5, 1}), n); }, "Ofst"_code,
         kDialogSilent, "'Hrzn' long 5\n'Vrtc' long -5\n'Fl  ' enum 'FlMd' 'Rpt '\n"},
        {"offset: 5 wraps around", [](NodeInterface* n) { return PsApplyOffset(1, valuesOf<OffsetFilter>({0, 0, 5}), n); }, "Ofst"_code,
         kDialogDisplay, "'Hrzn' long 0\n'Vrtc' long 0\n'Fl  ' enum 'FlMd' 'Wrp '\n"},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

// The failing ids stand in different places: an enumeration value (squareness), a key
// (preserveShape), an object class (adaptCorrectTones) and the event itself (oilPaint). Since
// "specularity" is the last key of oil paint, its row shows that a descriptor filled up to that
// point is still not played.
TEST_F(HostTest, ATextIdTheImageEditorDoesNotKnowStopsTheFilter)
{
    const struct
    {
        // Both the id that the host is told to refuse and the label of the row in a failure
        // message.
        const char* stringId;
        // The values must lead the builder to ask for the row's id, or the fault would never be
        // met. Diffuse needs mode 3, since 0 writes the code 'Nrml'. Minimum passes 1, which
        // writes 'Rndn', so the refused "preserveShape" is not mixed up with "squareness".
        std::function<OSErr(NodeInterface*)> build;
    } cases[] = {
        {"anisotropic", [](NodeInterface* n) { return PsApplyDiffuse(0, valuesOf<DiffuseFilter>({3, 0}), n); }},
        {"squareness", [](NodeInterface* n) { return PsApplyMaximum(0, valuesOf<MaximumMinimumFilter>({1.0, 0}), n); }},
        {"preserveShape", [](NodeInterface* n) { return PsApplyMinimum(0, valuesOf<MaximumMinimumFilter>({1.0, 1}), n); }},
        {"adaptCorrectTones", [](NodeInterface* n) { return smartSharpen(1, n); }},
        {"presetKindCustom", [](NodeInterface* n) { return smartSharpen(1, n); }},
        {"specularity", [](NodeInterface* n) { return PsApplyOilPaint(0, valuesOf<OilPaintFilter>({4.0, 2.3, 0.8, 10.0, true, 0, 1.3}), n); }},
        {"oilPaint", [](NodeInterface* n) { return PsApplyOilPaint(0, valuesOf<OilPaintFilter>({4.0, 2.3, 0.8, 10.0, true, 0, 1.3}), n); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stringId);
        // Drops the fault of the row before. Neighbouring rows can share a builder, as the two
        // smart sharpen rows do, and a leftover fault would give the same error and hide that the
        // new id was never refused.
        host->clearFaults();
        // The check for no plays below must speak for this row alone.
        host->clearPlays();
        host->injectFault(HostFault::onStringId(c.stringId, kHostErrUnknownId));
        // A new node for each row, so its reports hold nothing from earlier rows.
        RecordingNode node;
        EXPECT_EQ(c.build(&node), kHostErrUnknownId);
        // Compares the whole list, so the error must be reported exactly once: a missing report or
        // a second one fails too.
        EXPECT_EQ(node.reports(), std::vector<OSErr>{kHostErrUnknownId});
        EXPECT_TRUE(host->plays().empty());
    }
    // The last row's fault is still set when the loop ends.
    host->clearFaults();
    // Here the check covers builds given up halfway, where whatever was made before the refused id
    // has to be released on the error path.
    expectNoLeaks();
}

} // namespace sharpenStylizeOtherFiltersTest
