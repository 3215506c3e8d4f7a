// The Filter Gallery builders: each plays 'GEfc' without a target, the
// effect's code under 'GEfk' first and then its values in argument order,
// with the enumeration tables' fallbacks, the texture options and the
// checked texture file.
#include <iterator>

#include "photoshop/filters/FilterGalleryBuilders.h"
#include "photoshop/filters/FilterPlay.h"
#include "tests/photoshop/core/BuilderCases.h"
#include "tests/photoshop/core/OptionValuesOf.h"

namespace filterGalleryBuildersTest {

// Every effect whose values are integers alone, each unchanged (a negative
// value included) under its key.
TEST_F(HostTest, EffectsOfIntegersPutEachUnderItsKeyInOrder)
{
    // The document is opened once, ahead of a table in which the same event is played again and
    // again. What tells the plays apart is the code under 'GEfk', so a row proves nothing about
    // the effect unless that first key is part of its expected text.
    openPlainDocument();
    // Fresco {-2, 8, 3} shows the pattern: after 'GEfk' with 'Frsc' come 'BrsS' -2, 'BrsD' 8 and
    // 'Txtr' 3, with the sign kept. An effect has two or three values here. Keys are shared
    // between effects, so a key's meaning depends on the code before it: 'StrP' is the second
    // value of ColoredPencil and SumiE but the third of ChalkAndCharcoal. Keys and codes shorter
    // than four characters are padded with spaces, as in 'Ct  ' and 'Dtl ', and the spaces belong
    // to the code.
    const BuilderCase cases[] = {
        {"ColoredPencil", [](NodeInterface* n) { return PsApplyFilterGalleryColoredPencil(1, valuesOf<ColoredPencilFilter>({4, 8, 25}), n); }, "GEfc"_code,
         kDialogDisplay, "'GEfk' enum 'GEft' 'ClrP'\n'Pncl' long 4\n'StrP' long 8\n'PprB' long 25\n"},
        {"Cutout", [](NodeInterface* n) { return PsApplyFilterGalleryCutout(0, valuesOf<CutoutFilter>({4, 4, 2}), n); }, "GEfc"_code,
         kDialogSilent, "'GEfk' enum 'GEft' 'Ct  '\n'NmbL' long 4\n'EdgS' long 4\n'EdgF' long 2\n"},
        {"DryBrush", [](NodeInterface* n) { return PsApplyFilterGalleryDryBrush(0, valuesOf<DryBrushFilter>({2, 8, 1}), n); }, "GEfc"_code,
         kDialogSilent, "'GEfk' enum 'GEft' 'DryB'\n'BrsS' long 2\n'BrsD' long 8\n'Txtr' long 1\n"},
        {"FilmGrain", [](NodeInterface* n) { return PsApplyFilterGalleryFilmGrain(1, valuesOf<FilmGrainFilter>({4, 0, 10}), n); }, "GEfc"_code,
         kDialogDisplay, "'GEfk' enum 'GEft' 'FlmG'\n'Grn ' long 4\n'HghA' long 0\n'Intn' long 10\n"},
        {"Fresco", [](NodeInterface* n) { return PsApplyFilterGalleryFresco(0, valuesOf<FrescoFilter>({-2, 8, 3}), n); }, "GEfc"_code,
         kDialogSilent, "'GEfk' enum 'GEft' 'Frsc'\n'BrsS' long -2\n'BrsD' long 8\n'Txtr' long 3\n"},
        {"PaletteKnife", [](NodeInterface* n) { return PsApplyFilterGalleryPaletteKnife(0, valuesOf<PaletteKnifeFilter>({25, 3, 0}), n); }, "GEfc"_code,
         kDialogSilent, "'GEfk' enum 'GEft' 'PltK'\n'StrS' long 25\n'StDt' long 3\n'Sftn' long 0\n"},
        {"PlasticWrap", [](NodeInterface* n) { return PsApplyFilterGalleryPlasticWrap(1, valuesOf<PlasticWrapFilter>({15, 9, 7}), n); }, "GEfc"_code,
         kDialogDisplay, "'GEfk' enum 'GEft' 'PlsW'\n'HghS' long 15\n'Dtl ' long 9\n'Smth' long 7\n"},
        {"PosterEdges", [](NodeInterface* n) { return PsApplyFilterGalleryPosterEdges(0, valuesOf<PosterEdgesFilter>({2, 1, 2}), n); }, "GEfc"_code,
         kDialogSilent, "'GEfk' enum 'GEft' 'PstE'\n'EdgT' long 2\n'EdgI' long 1\n'Pstr' long 2\n"},
        {"SmudgeStick", [](NodeInterface* n) { return PsApplyFilterGallerySmudgeStick(0, valuesOf<SmudgeStickFilter>({2, 0, 10}), n); }, "GEfc"_code,
         kDialogSilent, "'GEfk' enum 'GEft' 'SmdS'\n'StrL' long 2\n'HghA' long 0\n'Intn' long 10\n"},
        {"Sponge", [](NodeInterface* n) { return PsApplyFilterGallerySponge(1, valuesOf<SpongeFilter>({-2, 12, 5}), n); }, "GEfc"_code,
         kDialogDisplay, "'GEfk' enum 'GEft' 'Spng'\n'BrsS' long -2\n'Dfnt' long 12\n'Smth' long 5\n"},
        {"Watercolor", [](NodeInterface* n) { return PsApplyFilterGalleryWatercolor(0, valuesOf<WatercolorFilter>({9, 1, 1}), n); }, "GEfc"_code,
         kDialogSilent, "'GEfk' enum 'GEft' 'Wtrc'\n'BrsD' long 9\n'ShdI' long 1\n'Txtr' long 1\n"},
        {"AccentedEdges", [](NodeInterface* n) { return PsApplyFilterGalleryAccentedEdges(0, valuesOf<AccentedEdgesFilter>({2, 38, 5}), n); }, "GEfc"_code,
         kDialogSilent, "'GEfk' enum 'GEft' 'AccE'\n'EdgW' long 2\n'EdgB' long 38\n'Smth' long 5\n"},
        {"AngledStrokes", [](NodeInterface* n) { return PsApplyFilterGalleryAngledStrokes(1, valuesOf<AngledStrokesFilter>({50, 15, 3}), n); }, "GEfc"_code,
         kDialogDisplay, "'GEfk' enum 'GEft' 'AngS'\n'DrcB' long 50\n'StrL' long 15\n'Shrp' long 3\n"},
        {"Crosshatch", [](NodeInterface* n) { return PsApplyFilterGalleryCrosshatch(0, valuesOf<CrosshatchFilter>({9, 6, 1}), n); }, "GEfc"_code,
         kDialogSilent, "'GEfk' enum 'GEft' 'Crsh'\n'StrL' long 9\n'Shrp' long 6\n'Strg' long 1\n"},
        {"DarkStrokes", [](NodeInterface* n) { return PsApplyFilterGalleryDarkStrokes(0, valuesOf<DarkStrokesFilter>({-5, 6, 2}), n); }, "GEfc"_code,
         kDialogSilent, "'GEfk' enum 'GEft' 'DrkS'\n'Blnc' long -5\n'BlcI' long 6\n'WhtI' long 2\n"},
        {"InkOutlines", [](NodeInterface* n) { return PsApplyFilterGalleryInkOutlines(1, valuesOf<InkOutlinesFilter>({4, 20, 10}), n); }, "GEfc"_code,
         kDialogDisplay, "'GEfk' enum 'GEft' 'InkO'\n'StrL' long 4\n'DrkI' long 20\n'LghI' long 10\n"},
        {"Spatter", [](NodeInterface* n) { return PsApplyFilterGallerySpatter(0, valuesOf<SpatterFilter>({10, 5}), n); }, "GEfc"_code,
         kDialogSilent, "'GEfk' enum 'GEft' 'Spt '\n'SprR' long 10\n'Smth' long 5\n"},
        {"SumiE", [](NodeInterface* n) { return PsApplyFilterGallerySumiE(0, valuesOf<SumiEFilter>({10, 2, 16}), n); }, "GEfc"_code,
         kDialogSilent, "'GEfk' enum 'GEft' 'Smie'\n'StrW' long 10\n'StrP' long 2\n'Cntr' long 16\n"},
        {"DiffuseGlow", [](NodeInterface* n) { return PsApplyFilterGalleryDiffuseGlow(1, valuesOf<DiffuseGlowFilter>({6, 10, 15}), n); }, "GEfc"_code,
         kDialogDisplay, "'GEfk' enum 'GEft' 'DfsG'\n'Grns' long 6\n'GlwA' long 10\n'ClrA' long 15\n"},
        {"OceanRipple", [](NodeInterface* n) { return PsApplyFilterGalleryOceanRipple(0, valuesOf<OceanRippleFilter>({-9, 9}), n); }, "GEfc"_code,
         kDialogSilent, "'GEfk' enum 'GEft' 'OcnR'\n'RplS' long -9\n'RplM' long 9\n"},
        {"ChalkAndCharcoal", [](NodeInterface* n) { return PsApplyFilterGalleryChalkAndCharcoal(0, valuesOf<ChalkAndCharcoalFilter>({6, 6, 1}), n); }, "GEfc"_code,
         kDialogSilent, "'GEfk' enum 'GEft' 'ChlC'\n'ChrA' long 6\n'ChlA' long 6\n'StrP' long 1\n"},
        {"Charcoal", [](NodeInterface* n) { return PsApplyFilterGalleryCharcoal(1, valuesOf<CharcoalFilter>({1, 5, 50}), n); }, "GEfc"_code,
         kDialogDisplay, "'GEfk' enum 'GEft' 'Chrc'\n'ChAm' long 1\n'Dtl ' long 5\n'LgDr' long 50\n"},
        {"Chrome", [](NodeInterface* n) { return PsApplyFilterGalleryChrome(0, valuesOf<ChromeFilter>({4, 7}), n); }, "GEfc"_code,
         kDialogSilent, "'GEfk' enum 'GEft' 'Chrm'\n'Dtl ' long 4\n'Smth' long 7\n"},
        {"NotePaper", [](NodeInterface* n) { return PsApplyFilterGalleryNotePaper(0, valuesOf<NotePaperFilter>({25, 10, 11}), n); }, "GEfc"_code,
         kDialogSilent, "'GEfk' enum 'GEft' 'NtPr'\n'ImgB' long 25\n'Grns' long 10\n'Rlf ' long 11\n"},
        {"Photocopy", [](NodeInterface* n) { return PsApplyFilterGalleryPhotocopy(1, valuesOf<PhotocopyFilter>({-7, 8}), n); }, "GEfc"_code,
         kDialogDisplay, "'GEfk' enum 'GEft' 'Phtc'\n'Dtl ' long -7\n'Drkn' long 8\n"},
        {"Reticulation", [](NodeInterface* n) { return PsApplyFilterGalleryReticulation(0, valuesOf<ReticulationFilter>({12, 40, 5}), n); }, "GEfc"_code,
         kDialogSilent, "'GEfk' enum 'GEft' 'Rtcl'\n'Dnst' long 12\n'BlcL' long 40\n'WhtL' long 5\n"},
        {"Stamp", [](NodeInterface* n) { return PsApplyFilterGalleryStamp(0, valuesOf<StampFilter>({25, 5}), n); }, "GEfc"_code,
         kDialogSilent, "'GEfk' enum 'GEft' 'Stmp'\n'LgDr' long 25\n'Smth' long 5\n"},
        {"TornEdges", [](NodeInterface* n) { return PsApplyFilterGalleryTornEdges(1, valuesOf<TornEdgesFilter>({25, 11, 17}), n); }, "GEfc"_code,
         kDialogDisplay, "'GEfk' enum 'GEft' 'TrnE'\n'ImgB' long 25\n'Smth' long 11\n'Cntr' long 17\n"},
        {"WaterPaper", [](NodeInterface* n) { return PsApplyFilterGalleryWaterPaper(0, valuesOf<WaterPaperFilter>({15, 60, 80}), n); }, "GEfc"_code,
         kDialogSilent, "'GEfk' enum 'GEft' 'WtrP'\n'FbrL' long 15\n'Brgh' long 60\n'Cntr' long 80\n"},
        {"GlowingEdges", [](NodeInterface* n) { return PsApplyFilterGalleryGlowingEdges(0, valuesOf<GlowingEdgesFilter>({-2, 6, 5}), n); }, "GEfc"_code,
         kDialogSilent, "'GEfk' enum 'GEft' 'GlwE'\n'EdgW' long -2\n'EdgB' long 6\n'Smth' long 5\n"},
        {"Craquelure", [](NodeInterface* n) { return PsApplyFilterGalleryCraquelure(1, valuesOf<CraquelureFilter>({15, 6, 9}), n); }, "GEfc"_code,
         kDialogDisplay, "'GEfk' enum 'GEft' 'Crql'\n'CrcS' long 15\n'CrcD' long 6\n'CrcB' long 9\n"},
        {"MosaicTiles", [](NodeInterface* n) { return PsApplyFilterGalleryMosaicTiles(0, valuesOf<MosaicTilesFilter>({12, 3, 9}), n); }, "GEfc"_code,
         kDialogSilent, "'GEfk' enum 'GEft' 'MscT'\n'TlSz' long 12\n'GrtW' long 3\n'LghG' long 9\n"},
        {"Patchwork", [](NodeInterface* n) { return PsApplyFilterGalleryPatchwork(0, valuesOf<PatchworkFilter>({4, 8}), n); }, "GEfc"_code,
         kDialogSilent, "'GEfk' enum 'GEft' 'Ptch'\n'SqrS' long 4\n'Rlf ' long 8\n"},
        {"StainedGlass", [](NodeInterface* n) { return PsApplyFilterGalleryStainedGlass(1, valuesOf<StainedGlassFilter>({10, 4, 3}), n); }, "GEfc"_code,
         kDialogDisplay, "'GEfk' enum 'GEft' 'StnG'\n'ClSz' long 10\n'BrdT' long 4\n'LghI' long 3\n"},
    };
    // Since the values have no names in the expected text, two swapped arguments show up as
    // numbers under the wrong keys: Cutout {4, 4, 2} must end with 'EdgF' 2, and DarkStrokes {-5,
    // 6, 2} must put -5 under 'Blnc'. A new integer effect belongs in this table, with values that
    // differ from each other so that a swap becomes visible.
    expectPlays(*host, std::begin(cases), std::end(cases));
    // One check for the whole table, so a leak found here does not say which effect caused it;
    // running fewer rows is the way to narrow it down.
    expectNoLeaks();
}

// The effects here have an argument that cannot be copied as an integer: an index into a list, or
// a colour. The index must be turned into a four-character code together with the enumeration's
// type, and the type is not always the key: 'SDir' carries the type 'StrD', while 'BrsT', 'ScrT',
// 'LghP', 'LghD' and 'Grnt' are both key and type. The codes follow no single spelling either, for
// instance 'BrsW' beside 'BrbW' and 'GrnC' beside 'GrSp', so they have to come from a table and
// cannot be put together from a prefix.
TEST_F(HostTest, EffectsWithListsAndColoursMapThemThroughTheirTables)
{
    // As in the integer table, the document comes before the first builder, and the rows that
    // follow do not ask for another one.
    openPlainDocument();
    // The fallback belongs to the effect. Paint daubs 9 gives 'BrSm', grain 10 gives 'GrnR', which
    // is also the entry of 0, and halftone 5 gives 'ScrD' although 0 is 'ScrC'. Two light lists
    // look alike but are not: plaster writes 'LghP' and sends 9 to top, bas relief writes 'LghD'
    // and sends 8 to bottom. Neon glow turns channels 255, 128, 0, 10 into an 'RGBC' object of
    // three floats, 255, 128 and 0; the alpha of 10 is dropped.
    const BuilderCase cases[] = {
        {"neon glow: the colour as floats, no alpha",
         [](NodeInterface* n) { return PsApplyFilterGalleryNeonGlow(0, valuesOf<NeonGlowFilter>({-24, 15, Color(RgbaChannels{255, 128, 0, 10})}), n); },
         "GEfc"_code, kDialogSilent,
         "'GEfk' enum 'GEft' 'NGlw'\n'Sz  ' long -24\n'Brgh' long 15\n'Clr ' Objc 'RGBC'\n  'Rd  ' doub 255\n"
         "  'Grn ' doub 128\n  'Bl  ' doub 0\n"},
        {"paint daubs sparkle", [](NodeInterface* n) { return PsApplyFilterGalleryPaintDaubs(1, valuesOf<PaintDaubsFilter>({8, 7, 5}), n); },
         "GEfc"_code, kDialogDisplay, "'GEfk' enum 'GEft' 'PntD'\n'Sz  ' long 8\n'Shrp' long 7\n'BrsT' enum 'BrsT' 'BrSp'\n"},
        {"paint daubs light rough", [](NodeInterface* n) { return PsApplyFilterGalleryPaintDaubs(0, valuesOf<PaintDaubsFilter>({8, 7, 1}), n); },
         "GEfc"_code, kDialogSilent, "'GEfk' enum 'GEft' 'PntD'\n'Sz  ' long 8\n'Shrp' long 7\n'BrsT' enum 'BrsT' 'BrsL'\n"},
        {"paint daubs dark rough", [](NodeInterface* n) { return PsApplyFilterGalleryPaintDaubs(0, valuesOf<PaintDaubsFilter>({8, 7, 2}), n); },
         "GEfc"_code, kDialogSilent, "'GEfk' enum 'GEft' 'PntD'\n'Sz  ' long 8\n'Shrp' long 7\n'BrsT' enum 'BrsT' 'BrDR'\n"},
        {"paint daubs wide sharp", [](NodeInterface* n) { return PsApplyFilterGalleryPaintDaubs(0, valuesOf<PaintDaubsFilter>({8, 7, 3}), n); },
         "GEfc"_code, kDialogSilent, "'GEfk' enum 'GEft' 'PntD'\n'Sz  ' long 8\n'Shrp' long 7\n'BrsT' enum 'BrsT' 'BrsW'\n"},
        {"paint daubs wide blurry", [](NodeInterface* n) { return PsApplyFilterGalleryPaintDaubs(0, valuesOf<PaintDaubsFilter>({8, 7, 4}), n); },
         "GEfc"_code, kDialogSilent, "'GEfk' enum 'GEft' 'PntD'\n'Sz  ' long 8\n'Shrp' long 7\n'BrsT' enum 'BrsT' 'BrbW'\n"},
        {"paint daubs: 9 is simple", [](NodeInterface* n) { return PsApplyFilterGalleryPaintDaubs(0, valuesOf<PaintDaubsFilter>({8, 7, 9}), n); },
         "GEfc"_code, kDialogSilent, "'GEfk' enum 'GEft' 'PntD'\n'Sz  ' long 8\n'Shrp' long 7\n'BrsT' enum 'BrsT' 'BrSm'\n"},
        {"sprayed strokes horizontal", [](NodeInterface* n) { return PsApplyFilterGallerySprayedStrokes(0, valuesOf<SprayedStrokesFilter>({12, 7, 1}), n); },
         "GEfc"_code, kDialogSilent, "'GEfk' enum 'GEft' 'SprS'\n'StrL' long 12\n'SprR' long 7\n'SDir' enum 'StrD' 'SDHz'\n"},
        {"sprayed strokes left diagonal", [](NodeInterface* n) { return PsApplyFilterGallerySprayedStrokes(0, valuesOf<SprayedStrokesFilter>({12, 7, 2}), n); },
         "GEfc"_code, kDialogSilent, "'GEfk' enum 'GEft' 'SprS'\n'StrL' long 12\n'SprR' long 7\n'SDir' enum 'StrD' 'SDLD'\n"},
        {"sprayed strokes: -1 is right diagonal",
         [](NodeInterface* n) { return PsApplyFilterGallerySprayedStrokes(0, valuesOf<SprayedStrokesFilter>({12, 7, -1}), n); }, "GEfc"_code, kDialogSilent,
         "'GEfk' enum 'GEft' 'SprS'\n'StrL' long 12\n'SprR' long 7\n'SDir' enum 'StrD' 'SDRD'\n"},
        {"graphic pen vertical", [](NodeInterface* n) { return PsApplyFilterGalleryGraphicPen(1, valuesOf<GraphicPenFilter>({15, 50, 3}), n); },
         "GEfc"_code, kDialogDisplay, "'GEfk' enum 'GEft' 'GraP'\n'StrL' long 15\n'LgDr' long 50\n'SDir' enum 'StrD' 'SDVt'\n"},
        {"graphic pen: 4 is right diagonal", [](NodeInterface* n) { return PsApplyFilterGalleryGraphicPen(0, valuesOf<GraphicPenFilter>({15, 50, 4}), n); },
         "GEfc"_code, kDialogSilent, "'GEfk' enum 'GEft' 'GraP'\n'StrL' long 15\n'LgDr' long 50\n'SDir' enum 'StrD' 'SDRD'\n"},
        {"halftone circle", [](NodeInterface* n) { return PsApplyFilterGalleryHalftonePattern(0, valuesOf<HalftonePatternFilter>({1, 5, 0}), n); },
         "GEfc"_code, kDialogSilent, "'GEfk' enum 'GEft' 'HlfS'\n'HlSz' long 1\n'Cntr' long 5\n'ScrT' enum 'ScrT' 'ScrC'\n"},
        {"halftone line", [](NodeInterface* n) { return PsApplyFilterGalleryHalftonePattern(0, valuesOf<HalftonePatternFilter>({1, 5, 2}), n); },
         "GEfc"_code, kDialogSilent, "'GEfk' enum 'GEft' 'HlfS'\n'HlSz' long 1\n'Cntr' long 5\n'ScrT' enum 'ScrT' 'ScrL'\n"},
        {"halftone: 5 is dot", [](NodeInterface* n) { return PsApplyFilterGalleryHalftonePattern(0, valuesOf<HalftonePatternFilter>({15, 50, 5}), n); },
         "GEfc"_code, kDialogSilent, "'GEfk' enum 'GEft' 'HlfS'\n'HlSz' long 15\n'Cntr' long 50\n'ScrT' enum 'ScrT' 'ScrD'\n"},
        {"plaster bottom right ends in lower case", [](NodeInterface* n) { return PsApplyFilterGalleryPlaster(0, valuesOf<PlasterFilter>({20, 2, 7}), n); },
         "GEfc"_code, kDialogSilent, "'GEfk' enum 'GEft' 'Plst'\n'ImgB' long 20\n'Smth' long 2\n'LghP' enum 'LghP' 'LPBr'\n"},
        {"plaster bottom", [](NodeInterface* n) { return PsApplyFilterGalleryPlaster(0, valuesOf<PlasterFilter>({20, 2, 0}), n); },
         "GEfc"_code, kDialogSilent, "'GEfk' enum 'GEft' 'Plst'\n'ImgB' long 20\n'Smth' long 2\n'LghP' enum 'LghP' 'LPBt'\n"},
        {"plaster left", [](NodeInterface* n) { return PsApplyFilterGalleryPlaster(0, valuesOf<PlasterFilter>({20, 2, 2}), n); },
         "GEfc"_code, kDialogSilent, "'GEfk' enum 'GEft' 'Plst'\n'ImgB' long 20\n'Smth' long 2\n'LghP' enum 'LghP' 'LPLf'\n"},
        {"plaster: 9 is top", [](NodeInterface* n) { return PsApplyFilterGalleryPlaster(1, valuesOf<PlasterFilter>({20, 2, 9}), n); },
         "GEfc"_code, kDialogDisplay, "'GEfk' enum 'GEft' 'Plst'\n'ImgB' long 20\n'Smth' long 2\n'LghP' enum 'LghP' 'LPTp'\n"},
        {"bas relief: 8 falls back to bottom", [](NodeInterface* n) { return PsApplyFilterGalleryBasRelief(0, valuesOf<BasReliefFilter>({13, 3, 8}), n); },
         "GEfc"_code, kDialogSilent, "'GEfk' enum 'GEft' 'BsRl'\n'Dtl ' long 13\n'Smth' long 3\n'LghD' enum 'LghD' 'LDBt'\n"},
        {"bas relief top right", [](NodeInterface* n) { return PsApplyFilterGalleryBasRelief(0, valuesOf<BasReliefFilter>({13, 3, 5}), n); },
         "GEfc"_code, kDialogSilent, "'GEfk' enum 'GEft' 'BsRl'\n'Dtl ' long 13\n'Smth' long 3\n'LghD' enum 'LghD' 'LDTR'\n"},
        {"grain regular", [](NodeInterface* n) { return PsApplyFilterGalleryGrain(0, valuesOf<GrainFilter>({40, 50, 0}), n); }, "GEfc"_code,
         kDialogSilent, "'GEfk' enum 'GEft' 'Grn '\n'Intn' long 40\n'Cntr' long 50\n'Grnt' enum 'Grnt' 'GrnR'\n"},
        {"grain speckle", [](NodeInterface* n) { return PsApplyFilterGalleryGrain(0, valuesOf<GrainFilter>({40, 50, 9}), n); }, "GEfc"_code,
         kDialogSilent, "'GEfk' enum 'GEft' 'Grn '\n'Intn' long 40\n'Cntr' long 50\n'Grnt' enum 'Grnt' 'GrSp'\n"},
        {"grain clumped", [](NodeInterface* n) { return PsApplyFilterGalleryGrain(0, valuesOf<GrainFilter>({40, 50, 3}), n); }, "GEfc"_code,
         kDialogSilent, "'GEfk' enum 'GEft' 'Grn '\n'Intn' long 40\n'Cntr' long 50\n'Grnt' enum 'Grnt' 'GrnC'\n"},
        {"grain: 10 is regular", [](NodeInterface* n) { return PsApplyFilterGalleryGrain(1, valuesOf<GrainFilter>({40, 50, 10}), n); },
         "GEfc"_code, kDialogDisplay, "'GEfk' enum 'GEft' 'Grn '\n'Intn' long 40\n'Cntr' long 50\n'Grnt' enum 'Grnt' 'GrnR'\n"},
    };
    // Sprayed strokes and graphic pen write the same 'SDir' key, and their rows agree on the
    // fallback: -1 in the one and 4 in the other both end at 'SDRD'. Together they show 1, 2 and 3
    // as 'SDHz', 'SDLD' and 'SDVt'. A change to the stroke directions should therefore be checked
    // against the rows of both effects.
    expectPlays(*host, std::begin(cases), std::end(cases));
    // Neon glow adds an object inside the settings here, the colour, so this check covers a nested
    // descriptor that the integer effects do not need.
    expectNoLeaks();
}

// The texture arguments come as a group: kind, file, scaling, relief, light and invert. Kind 4
// means the file, and 'TxtT' then holds an alias; with another kind it holds an enumeration and
// the file name is left unused. So one key has two possible types, and the two must never appear
// together. Glass takes a shorter group without relief and light, and its kinds are numbered by a
// list of its own: kind 0 is 'TxBl' for glass but 'TxBr' for underpainting, and kind 1 is 'TxCa'
// for glass but 'TxBu' for conte crayon.
TEST_F(HostTest, TextureEffectsPutTheTextureOptionsInOrder)
{
    // Opened once more because this is a separate test; nothing is carried over from the documents
    // that the tables above have used.
    openPlainDocument();
    // Rough pastels {6, 4, 2, "/ignored.psd", 100, 20, -1, false} writes 'TxCa' for kind 2 and no
    // trace of the path; with kind 4 the path becomes the alias. The cloud path shows the same
    // pair: kind 3 gives 'TxSt', kind 4 'alis cloud'. An unknown kind 7 is 'TxCa' for texturizer
    // but 'TxFr' for glass. Unknown lights differ as well: -1 ends at 'LDBt' for rough pastels, 8
    // at 'LDTp' for underpainting. Here bottom right is 'LDBR' in capitals, unlike plaster's
    // 'LPBr'.
    const BuilderCase cases[] = {
        {"rough pastels canvas; light -1 falls back to bottom",
         [](NodeInterface* n) { return PsApplyFilterGalleryRoughPastels(0, valuesOf<RoughPastelsFilter>({6, 4, 2, std::string("/ignored.psd"), 100, 20, -1, false}), n); },
         "GEfc"_code, kDialogSilent,
         "'GEfk' enum 'GEft' 'RghP'\n'StrL' long 6\n'StDt' long 4\n'TxtT' enum 'TxtT' 'TxCa'\n'Scln' long 100\n"
         "'Rlf ' long 20\n'LghD' enum 'LghD' 'LDBt'\n'InvT' bool false\n"},
        {"rough pastels from a texture file: the alias and no enumeration",
         [](NodeInterface* n) { return PsApplyFilterGalleryRoughPastels(1, valuesOf<RoughPastelsFilter>({6, 4, 4, std::string("/work/tex/stone.psd"), 50, 0, 7, true}), n); },
         "GEfc"_code, kDialogDisplay,
         "'GEfk' enum 'GEft' 'RghP'\n'StrL' long 6\n'StDt' long 4\n'TxtT' alis \"/work/tex/stone.psd\"\n'Scln' long 50\n"
         "'Rlf ' long 0\n'LghD' enum 'LghD' 'LDBR'\n'InvT' bool true\n"},
        {"underpainting brick; light 8 falls back to top",
         [](NodeInterface* n) { return PsApplyFilterGalleryUnderpainting(0, valuesOf<UnderpaintingFilter>({6, 16, 0, std::string(""), 100, 4, 8, false}), n); },
         "GEfc"_code, kDialogSilent,
         "'GEfk' enum 'GEft' 'Undr'\n'BrsS' long 6\n'TxtC' long 16\n'TxtT' enum 'TxtT' 'TxBr'\n'Scln' long 100\n"
         "'Rlf ' long 4\n'LghD' enum 'LghD' 'LDTp'\n'InvT' bool false\n"},
        {"conte crayon burlap; kind 7 would be canvas",
         [](NodeInterface* n) { return PsApplyFilterGalleryConteCrayon(0, valuesOf<ConteCrayonFilter>({11, 7, 1, std::string(""), 200, 50, 0, false}), n); },
         "GEfc"_code, kDialogSilent,
         "'GEfk' enum 'GEft' 'CntC'\n'FrgL' long 11\n'BckL' long 7\n'TxtT' enum 'TxtT' 'TxBu'\n'Scln' long 200\n"
         "'Rlf ' long 50\n'LghD' enum 'LghD' 'LDBt'\n'InvT' bool false\n"},
        {"texturizer: kind 7 is canvas, light 3 top left",
         [](NodeInterface* n) { return PsApplyFilterGalleryTexturizer(0, valuesOf<TexturizerFilter>({7, std::string(""), 100, 4, 3, true}), n); }, "GEfc"_code,
         kDialogSilent,
         "'GEfk' enum 'GEft' 'Txtz'\n'TxtT' enum 'TxtT' 'TxCa'\n'Scln' long 100\n'Rlf ' long 4\n"
         "'LghD' enum 'LghD' 'LDTL'\n'InvT' bool true\n"},
        {"texturizer sandstone from the cloud",
         [](NodeInterface* n) { return PsApplyFilterGalleryTexturizer(0, valuesOf<TexturizerFilter>({3, std::string("/cloud-content/t.psdc"), 100, 4, 6, false}), n); },
         "GEfc"_code, kDialogSilent,
         "'GEfk' enum 'GEft' 'Txtz'\n'TxtT' enum 'TxtT' 'TxSt'\n'Scln' long 100\n'Rlf ' long 4\n"
         "'LghD' enum 'LghD' 'LDRg'\n'InvT' bool false\n"},
        {"texturizer file in the cloud",
         [](NodeInterface* n) { return PsApplyFilterGalleryTexturizer(0, valuesOf<TexturizerFilter>({4, std::string("/cloud-content/t.psdc"), 100, 4, 6, false}), n); },
         "GEfc"_code, kDialogSilent,
         "'GEfk' enum 'GEft' 'Txtz'\n'TxtT' alis cloud \"/cloud-content/t.psdc\"\n'Scln' long 100\n'Rlf ' long 4\n"
         "'LghD' enum 'LghD' 'LDRg'\n'InvT' bool false\n"},
        {"glass frosted, no relief or light",
         [](NodeInterface* n) { return PsApplyFilterGalleryGlass(0, valuesOf<GlassFilter>({5, 3, 2, std::string(""), 100, false}), n); }, "GEfc"_code,
         kDialogSilent,
         "'GEfk' enum 'GEft' 'Gls '\n'Dstr' long 5\n'Smth' long 3\n'TxtT' enum 'TxtT' 'TxFr'\n'Scln' long 100\n"
         "'InvT' bool false\n"},
        {"glass: kind 7 is frosted", [](NodeInterface* n) { return PsApplyFilterGalleryGlass(0, valuesOf<GlassFilter>({5, 3, 7, std::string(""), 100, true}), n); },
         "GEfc"_code, kDialogSilent,
         "'GEfk' enum 'GEft' 'Gls '\n'Dstr' long 5\n'Smth' long 3\n'TxtT' enum 'TxtT' 'TxFr'\n'Scln' long 100\n"
         "'InvT' bool true\n"},
        {"glass blocks", [](NodeInterface* n) { return PsApplyFilterGalleryGlass(1, valuesOf<GlassFilter>({5, 3, 0, std::string(""), 100, false}), n); },
         "GEfc"_code, kDialogDisplay,
         "'GEfk' enum 'GEft' 'Gls '\n'Dstr' long 5\n'Smth' long 3\n'TxtT' enum 'TxtT' 'TxBl'\n'Scln' long 100\n"
         "'InvT' bool false\n"},
        {"glass canvas", [](NodeInterface* n) { return PsApplyFilterGalleryGlass(0, valuesOf<GlassFilter>({5, 3, 1, std::string(""), 100, false}), n); },
         "GEfc"_code, kDialogSilent,
         "'GEfk' enum 'GEft' 'Gls '\n'Dstr' long 5\n'Smth' long 3\n'TxtT' enum 'TxtT' 'TxCa'\n'Scln' long 100\n"
         "'InvT' bool false\n"},
        {"glass tiny lines", [](NodeInterface* n) { return PsApplyFilterGalleryGlass(0, valuesOf<GlassFilter>({5, 3, 3, std::string(""), 100, false}), n); },
         "GEfc"_code, kDialogSilent,
         "'GEfk' enum 'GEft' 'Gls '\n'Dstr' long 5\n'Smth' long 3\n'TxtT' enum 'TxtT' 'TxTL'\n'Scln' long 100\n"
         "'InvT' bool false\n"},
        {"glass from a texture file", [](NodeInterface* n) { return PsApplyFilterGalleryGlass(0, valuesOf<GlassFilter>({5, 3, 4, std::string("/g.psd"), 100, false}), n); },
         "GEfc"_code, kDialogSilent,
         "'GEfk' enum 'GEft' 'Gls '\n'Dstr' long 5\n'Smth' long 3\n'TxtT' alis \"/g.psd\"\n'Scln' long 100\n"
         "'InvT' bool false\n"},
    };
    // Several rows pass an empty file name on purpose. With kinds 0, 1, 2, 3 and 7 they must still
    // play, which shows that the file is looked at for kind 4 and not checked in advance for the
    // others. Moving the file check ahead of the choice of kind would break these rows.
    expectPlays(*host, std::begin(cases), std::end(cases));
    // Covers the aliases made for kind 4, both plain and cloud, after plays that succeeded; the
    // failing alias calls are checked for leaks in the next test.
    expectNoLeaks();
}

// A texture file that gives no alias, or none given, is the node's error and
// nothing plays with a null alias; a failing put stops the effect there.
TEST_F(HostTest, ATextureFileWithoutAliasOrAFailingPutPlaysNothing)
{
    // A row must choose its arguments so that the builder really reaches the faulty step. The
    // alias rows need kind 4, since another kind never asks for an alias. ColoredPencil {4, 8, 25}
    // puts 'Pncl' first and 'StrP' second, so a fault on the second integer strikes between two
    // good values. Spatter writes a single enumeration, 'GEfk', so its fault hits the effect code.
    // Neon glow puts red and then green, so the second float is 'Grn ', inside the nested colour
    // object.
    const struct
    {
        // Goes into the failure message, which would otherwise show just two unequal error
        // numbers.
        const char* name;
        // The number of the call to strike is part of the fault. Where a row gives none, the step
        // meant is the first of its kind, as with the settings descriptor in the last row.
        HostFault fault;
        // The builders take differently typed option values; wrapping each call in a function of
        // the node alone lets one loop run them all.
        std::function<OSErr(NodeInterface*)> build;
        // Two origins are told apart here. An error returned by a host call must come through
        // unchanged, as kHostErrBadParameter does, while an empty texture file and a descriptor
        // that cannot be made have no such code to pass on and end as kErrBWer.
        OSErr expected;
    } cases[] = {
        {"an empty texture file", HostFault{},
         [](NodeInterface* n) { return PsApplyFilterGalleryTexturizer(0, valuesOf<TexturizerFilter>({4, std::string(""), 100, 4, 4, false}), n); }, kErrBWer},
        {"a texture the alias utility refuses", HostFault::on(HostCall::AliasFromWidePath, kHostErrBadParameter),
         [](NodeInterface* n) { return PsApplyFilterGalleryRoughPastels(0, valuesOf<RoughPastelsFilter>({6, 4, 4, std::string("/x.psd"), 100, 20, 0, false}), n); },
         kHostErrBadParameter},
        {"a glass texture the alias utility refuses", HostFault::on(HostCall::AliasFromWidePath, kHostErrInjected),
         [](NodeInterface* n) { return PsApplyFilterGalleryGlass(0, valuesOf<GlassFilter>({5, 3, 4, std::string("/g.psd"), 100, false}), n); },
         kHostErrInjected},
        {"the second value's put", HostFault::on(HostCall::DescriptorPutInteger, kHostErrInjected, 2),
         [](NodeInterface* n) { return PsApplyFilterGalleryColoredPencil(0, valuesOf<ColoredPencilFilter>({4, 8, 25}), n); }, kHostErrInjected},
        {"the effect code's put", HostFault::on(HostCall::DescriptorPutEnumerated, kHostErrInjected),
         [](NodeInterface* n) { return PsApplyFilterGallerySpatter(0, valuesOf<SpatterFilter>({10, 5}), n); }, kHostErrInjected},
        {"the glow colour's green", HostFault::on(HostCall::DescriptorPutFloat, kHostErrInjected, 2),
         [](NodeInterface* n) { return PsApplyFilterGalleryNeonGlow(0, valuesOf<NeonGlowFilter>({5, 15, Color(0, 0, 255)}), n); }, kHostErrInjected},
        {"a descriptor that cannot be made", HostFault::on(HostCall::DescriptorMake, kHostErrInjected),
         [](NodeInterface* n) { return PsApplyFilterGalleryGrain(0, valuesOf<GrainFilter>({40, 50, 0}), n); }, kErrBWer},
    };
    // The rows share the fixture's host, so the loop has to undo the effects of the row before;
    // without the two clearing calls the order of the rows would matter.
    for (const auto& c : cases) {
        // Stays in force until the end of the loop body and so labels the three checks below with
        // the row's name.
        SCOPED_TRACE(c.name);
        // Must come before the new fault is armed. The first row arms none, so a fault left from
        // elsewhere could make it fail for the wrong reason, and a clearing call placed after
        // injectFault would remove the very fault under test.
        host->clearFaults();
        // The plays are emptied too, so that if one row does play by mistake, the rows after it do
        // not fail with it.
        host->clearPlays();
        host->injectFault(c.fault);
        // A new node for each row keeps the list of reports down to what this one builder call has
        // sent.
        RecordingNode node;
        // The call happens here, inside the check, so the reports and plays read below are its
        // results; these lines cannot change places.
        EXPECT_EQ(c.build(&node), c.expected);
        // The return value and the report are two separate channels, and both must carry the same
        // code. The vector has one element, so an error reported by the failing step and again by
        // the builder as a whole would not pass.
        EXPECT_EQ(node.reports(), std::vector<OSErr>{c.expected});
        // Guards against a builder that notes the error but goes on: a play with half of its keys
        // would run the effect with values nobody has chosen.
        EXPECT_TRUE(host->plays().empty());
    }
    // The fault of the last row, on DescriptorMake, would otherwise outlive the loop and could
    // disturb later work on this host.
    host->clearFaults();
    // The failing rows stop at different depths, before the first descriptor exists, with an alias
    // refused, or inside the nested colour, so this shows that what had been made up to that point
    // is released.
    expectNoLeaks();
}

} // namespace filterGalleryBuildersTest
