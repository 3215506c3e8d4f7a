// The Filter Gallery's node types, each played through both programs' node
// models: every effect at its defaults, in the order its builder puts the
// values after the effect code, and with inputs set where a value takes
// another row of a builder's table or the texture file replaces the texture.
#include <gtest/gtest.h>

#include "catalogue/filters/FilterNodeTypes.h"
#include "photoshop/filters/FilterPlay.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"

namespace filterGalleryNodesTest {

// Every case in these tests expects this one event, whatever the effect, so the event cannot tell
// two effects apart. What does is the first descriptor line, where 'GEfk' holds an enum of type
// 'GEft' whose value is the effect's code.
const PlayedEvent kGallery = "GEfc"_code;

// A new node of the effect, with the dialog check box on.
CommandNodeCase atDefaults(const char* identifier, const std::string& effect, const std::string& values)
{
    // The empty braces set no inputs, so the expected values are the node's own defaults, and a
    // changed default has to be changed in the case too. The 1 goes with kDialogDisplay, just as 0
    // goes with kDialogSilent in the cases written out below. The effect line is put in front of
    // the values: "Phtc" with "'Dtl ' long 7\n'Drkn' long 8\n" gives 'GEfk' enum 'GEft' 'Phtc',
    // then the two values on lines of their own. The code goes between the quotes as given, so a
    // short one must bring its padding, as "Spt " and "Ct  " do.
    return {identifier, {}, 1, kGallery, kDialogDisplay, "'GEfk' enum 'GEft' '" + effect + "'\n" + values};
}

// Order is part of what is expected: the effect comes first and the values follow in the sequence
// written here, so moving a value in a builder means moving its line in the case. The same key can
// serve several effects with different defaults, so one effect's number says nothing about
// another's: 'StrL' is 15 for AngS, 9 for Crsh, 4 for InkO and 12 for SprS.
TEST(FilterGalleryNodes, BrushStrokesPlayTheirValuesAfterTheEffect)
{
    // Sprayed Strokes appears twice because its direction is an input number that goes out as an
    // enum code. The default plays 'SDRD', and dir 3 plays 'SDVt', while 'StrL' 12 and 'SprR' 7
    // stay at their defaults. The second case also runs with the dialog off, so it spells out the
    // effect line that atDefaults would otherwise add.
    expectCommandNodeCases(
        filterNodeTypes(),
        {
            atDefaults("FiltersGalleryBrushStrokesAccentedEdges", "AccE", "'EdgW' long 2\n'EdgB' long 38\n'Smth' long 5\n"),
            atDefaults("FiltersGalleryBrushStrokesAngledStrokes", "AngS", "'DrcB' long 50\n'StrL' long 15\n'Shrp' long 3\n"),
            atDefaults("FiltersGalleryBrushStrokesCrosshatch", "Crsh", "'StrL' long 9\n'Shrp' long 6\n'Strg' long 1\n"),
            atDefaults("FiltersGalleryBrushStrokesDarkStrokes", "DrkS", "'Blnc' long 5\n'BlcI' long 6\n'WhtI' long 2\n"),
            atDefaults("FiltersGalleryBrushStrokesInkOutlines", "InkO", "'StrL' long 4\n'DrkI' long 20\n'LghI' long 10\n"),
            atDefaults("FiltersGalleryBrushStrokesSpatter", "Spt ", "'SprR' long 10\n'Smth' long 5\n"),
            atDefaults("FiltersGalleryBrushStrokesSprayedStrokes", "SprS",
                       "'StrL' long 12\n'SprR' long 7\n'SDir' enum 'StrD' 'SDRD'\n"),
            atDefaults("FiltersGalleryBrushStrokesSumiE", "Smie", "'StrW' long 10\n'StrP' long 2\n'Cntr' long 16\n"),
            {"FiltersGalleryBrushStrokesSprayedStrokes", {{"dir", I(3)}}, 0, kGallery, kDialogSilent,
             "'GEfk' enum 'GEft' 'SprS'\n'StrL' long 12\n'SprR' long 7\n'SDir' enum 'StrD' 'SDVt'\n"},
        });
}

// Texture number 4 is the file item, and it alone brings tex_file into play. Rough Pastels with
// texture 3 and a path set still plays the enum 'TxSt', and the path leaves no trace in the
// descriptor. Underpainting with texture 4 plays the path as an alias under the same 'TxtT' key,
// in the same place, with the scaling of 50 right after it. A node may therefore keep a path from
// an earlier choice without changing what it plays.
TEST(FilterGalleryNodes, ArtisticEffectsPlayTheirValuesAfterTheEffect)
{
    // Rough Pastels and Underpainting share these two default lines, the texture and its scaling,
    // which sit in the middle of their values. Relief and light stay out of the string because the
    // two effects differ there: 20 and 'LDBt' for the first, 4 and 'LDTp' for the second. The
    // cases that set a texture write their lines in full, since the first line changes with the
    // choice.
    const std::string texture = "'TxtT' enum 'TxtT' 'TxCa'\n'Scln' long 100\n";
    expectCommandNodeCases(
        filterNodeTypes(),
        {
            atDefaults("FiltersGalleryArtisticColoredPencil", "ClrP", "'Pncl' long 4\n'StrP' long 8\n'PprB' long 25\n"),
            atDefaults("FiltersGalleryArtisticCutout", "Ct  ", "'NmbL' long 4\n'EdgS' long 4\n'EdgF' long 2\n"),
            atDefaults("FiltersGalleryArtisticDryBrush", "DryB", "'BrsS' long 2\n'BrsD' long 8\n'Txtr' long 1\n"),
            atDefaults("FiltersGalleryArtisticFilmGrain", "FlmG", "'Grn ' long 4\n'HghA' long 0\n'Intn' long 10\n"),
            atDefaults("FiltersGalleryArtisticFresco", "Frsc", "'BrsS' long 2\n'BrsD' long 8\n'Txtr' long 1\n"),
            atDefaults("FiltersGalleryArtisticNeonGlow", "NGlw",
                       "'Sz  ' long 5\n'Brgh' long 15\n'Clr ' Objc 'RGBC'\n  'Rd  ' doub 0\n  'Grn ' doub 0\n"
                       "  'Bl  ' doub 255\n"),
            atDefaults("FiltersGalleryArtisticPaintDaubs", "PntD", "'Sz  ' long 8\n'Shrp' long 7\n'BrsT' enum 'BrsT' 'BrSm'\n"),
            atDefaults("FiltersGalleryArtisticPaletteKnife", "PltK", "'StrS' long 25\n'StDt' long 3\n'Sftn' long 0\n"),
            atDefaults("FiltersGalleryArtisticPlasticWrap", "PlsW", "'HghS' long 15\n'Dtl ' long 9\n'Smth' long 7\n"),
            atDefaults("FiltersGalleryArtisticPosterEdges", "PstE", "'EdgT' long 2\n'EdgI' long 1\n'Pstr' long 2\n"),
            atDefaults("FiltersGalleryArtisticRoughPastels", "RghP",
                       "'StrL' long 6\n'StDt' long 4\n" + texture + "'Rlf ' long 20\n'LghD' enum 'LghD' 'LDBt'\n"
                       "'InvT' bool false\n"),
            atDefaults("FiltersGalleryArtisticSmudgeStick", "SmdS", "'StrL' long 2\n'HghA' long 0\n'Intn' long 10\n"),
            atDefaults("FiltersGalleryArtisticSponge", "Spng", "'BrsS' long 2\n'Dfnt' long 12\n'Smth' long 5\n"),
            atDefaults("FiltersGalleryArtisticUnderpainting", "Undr",
                       "'BrsS' long 6\n'TxtC' long 16\n" + texture + "'Rlf ' long 4\n'LghD' enum 'LghD' 'LDTp'\n"
                       "'InvT' bool false\n"),
            atDefaults("FiltersGalleryArtisticWatercolor", "Wtrc", "'BrsD' long 9\n'ShdI' long 1\n'Txtr' long 1\n"),
            // A glow size at the bottom of its range goes out as it is; the
            // colour's alpha does not go out.
            {"FiltersGalleryArtisticNeonGlow",
             {{"size", I(-24)}, {"color", NodeValue(Color(RgbaChannels{255, 128, 0, 10}))}},
             0,
             kGallery,
             kDialogSilent,
             "'GEfk' enum 'GEft' 'NGlw'\n'Sz  ' long -24\n'Brgh' long 15\n'Clr ' Objc 'RGBC'\n  'Rd  ' doub 255\n"
             "  'Grn ' doub 128\n  'Bl  ' doub 0\n"},
            {"FiltersGalleryArtisticPaintDaubs", {{"type", I(5)}}, 0, kGallery, kDialogSilent,
             "'GEfk' enum 'GEft' 'PntD'\n'Sz  ' long 8\n'Shrp' long 7\n'BrsT' enum 'BrsT' 'BrSp'\n"},
            // Another texture with a file set plays the texture; the file
            // item plays the file as an alias instead.
            {"FiltersGalleryArtisticRoughPastels",
             {{"texture", I(3)}, {"tex_file", S("/work/tex/stone.psd")}, {"light", I(7)}, {"invert", B(true)}},
             0,
             kGallery,
             kDialogSilent,
             "'GEfk' enum 'GEft' 'RghP'\n'StrL' long 6\n'StDt' long 4\n'TxtT' enum 'TxtT' 'TxSt'\n'Scln' long 100\n"
             "'Rlf ' long 20\n'LghD' enum 'LghD' 'LDBR'\n'InvT' bool true\n"},
            {"FiltersGalleryArtisticUnderpainting",
             {{"texture", I(4)}, {"tex_file", S("/work/tex/stone.psd")}, {"scaling", I(50)}},
             0,
             kGallery,
             kDialogSilent,
             "'GEfk' enum 'GEft' 'Undr'\n'BrsS' long 6\n'TxtC' long 16\n'TxtT' alis \"/work/tex/stone.psd\"\n"
             "'Scln' long 50\n'Rlf ' long 4\n'LghD' enum 'LghD' 'LDTp'\n'InvT' bool false\n"},
        });
}

// Light numbers go through a table that depends on the effect. Plaster writes its light under
// 'LghP' with codes of its own, so light 7 plays 'LPBr' here, where Rough Pastels plays 'LDBR' for
// the same 7 under 'LghD'. Stroke direction, by contrast, uses the enum type 'StrD' both here and
// in Sprayed Strokes: dir 1 plays 'SDHz' and dir 3 plays 'SDVt'.
TEST(FilterGalleryNodes, SketchEffectsPlayTheirValuesAfterTheEffect)
{
    // The first Conte Crayon case sets texture 2 and a path, yet expects the same descriptor as
    // the defaults, with 'TxCa', so a path by itself does not select the file. The second takes
    // texture 4 and gets the alias, with light 0 giving 'LDBt'. It also has the dialog on, so the
    // check box is tried together with set inputs and not just with defaults.
    expectCommandNodeCases(
        filterNodeTypes(),
        {
            atDefaults("FiltersGallerySketchBasRelief", "BsRl", "'Dtl ' long 13\n'Smth' long 3\n'LghD' enum 'LghD' 'LDBt'\n"),
            atDefaults("FiltersGallerySketchChalkAndCharcoal", "ChlC", "'ChrA' long 6\n'ChlA' long 6\n'StrP' long 1\n"),
            atDefaults("FiltersGallerySketchCharcoal", "Chrc", "'ChAm' long 1\n'Dtl ' long 5\n'LgDr' long 50\n"),
            atDefaults("FiltersGallerySketchChrome", "Chrm", "'Dtl ' long 4\n'Smth' long 7\n"),
            atDefaults("FiltersGallerySketchConteCrayon", "CntC",
                       "'FrgL' long 11\n'BckL' long 7\n'TxtT' enum 'TxtT' 'TxCa'\n'Scln' long 100\n'Rlf ' long 4\n"
                       "'LghD' enum 'LghD' 'LDTp'\n'InvT' bool false\n"),
            atDefaults("FiltersGallerySketchGraphicPen", "GraP",
                       "'StrL' long 15\n'LgDr' long 50\n'SDir' enum 'StrD' 'SDRD'\n"),
            atDefaults("FiltersGallerySketchHalftonePattern", "HlfS",
                       "'HlSz' long 1\n'Cntr' long 5\n'ScrT' enum 'ScrT' 'ScrD'\n"),
            atDefaults("FiltersGallerySketchNotePaper", "NtPr", "'ImgB' long 25\n'Grns' long 10\n'Rlf ' long 11\n"),
            atDefaults("FiltersGallerySketchPhotocopy", "Phtc", "'Dtl ' long 7\n'Drkn' long 8\n"),
            atDefaults("FiltersGallerySketchPlaster", "Plst", "'ImgB' long 20\n'Smth' long 2\n'LghP' enum 'LghP' 'LPTp'\n"),
            atDefaults("FiltersGallerySketchReticulation", "Rtcl", "'Dnst' long 12\n'BlcL' long 40\n'WhtL' long 5\n"),
            atDefaults("FiltersGallerySketchStamp", "Stmp", "'LgDr' long 25\n'Smth' long 5\n"),
            atDefaults("FiltersGallerySketchTornEdges", "TrnE", "'ImgB' long 25\n'Smth' long 11\n'Cntr' long 17\n"),
            atDefaults("FiltersGallerySketchWaterPaper", "WtrP", "'FbrL' long 15\n'Brgh' long 60\n'Cntr' long 80\n"),
            {"FiltersGallerySketchCharcoal", {{"thikness", I(7)}}, 0, kGallery, kDialogSilent,
             "'GEfk' enum 'GEft' 'Chrc'\n'ChAm' long 7\n'Dtl ' long 5\n'LgDr' long 50\n"},
            {"FiltersGallerySketchConteCrayon", {{"texture", I(2)}, {"tex_file", S("/work/tex/paper.psd")}}, 0,
             kGallery, kDialogSilent,
             "'GEfk' enum 'GEft' 'CntC'\n'FrgL' long 11\n'BckL' long 7\n'TxtT' enum 'TxtT' 'TxCa'\n'Scln' long 100\n"
             "'Rlf ' long 4\n'LghD' enum 'LghD' 'LDTp'\n'InvT' bool false\n"},
            {"FiltersGallerySketchConteCrayon",
             {{"texture", I(4)}, {"tex_file", S("/work/tex/paper.psd")}, {"light", I(0)}, {"invert", B(true)}},
             1,
             kGallery,
             kDialogDisplay,
             "'GEfk' enum 'GEft' 'CntC'\n'FrgL' long 11\n'BckL' long 7\n'TxtT' alis \"/work/tex/paper.psd\"\n"
             "'Scln' long 100\n'Rlf ' long 4\n'LghD' enum 'LghD' 'LDBt'\n'InvT' bool true\n"},
            {"FiltersGallerySketchHalftonePattern", {{"type", I(2)}}, 0, kGallery, kDialogSilent,
             "'GEfk' enum 'GEft' 'HlfS'\n'HlSz' long 1\n'Cntr' long 5\n'ScrT' enum 'ScrT' 'ScrL'\n"},
            {"FiltersGallerySketchPlaster", {{"light", I(7)}}, 0, kGallery, kDialogSilent,
             "'GEfk' enum 'GEft' 'Plst'\n'ImgB' long 20\n'Smth' long 2\n'LghP' enum 'LghP' 'LPBr'\n"},
            {"FiltersGallerySketchGraphicPen", {{"dir", I(1)}}, 0, kGallery, kDialogSilent,
             "'GEfk' enum 'GEft' 'GraP'\n'StrL' long 15\n'LgDr' long 50\n'SDir' enum 'StrD' 'SDHz'\n"},
        });
}

// Textured effects do not all carry the same tail. Glass goes from scaling straight to 'InvT',
// with no relief or light, and its default texture is 'TxFr', while Texturizer has both lines and
// starts from 'TxCa'. A builder step shared between them has to keep that difference, or Glass
// would gain two values it does not expect.
TEST(FilterGalleryNodes, DistortStylizeAndTextureEffectsPlayTheirValuesAfterTheEffect)
{
    // Zero counts as a set value: Patchwork with size 0 plays 'SqrS' long 0 and not its default 4,
    // and Texturizer with relief 0 plays 'Rlf ' long 0. Texture 0 in Glass is likewise a real row,
    // 'TxBl', even with a path set. The path under /cloud-content/ is expected as a cloud alias,
    // unlike the /work/tex/ paths, which are plain ones. Grain type 9 plays 'GrSp' in place of the
    // default 'GrnR'.
    expectCommandNodeCases(
        filterNodeTypes(),
        {
            atDefaults("FiltersGalleryDistortDiffuseGlow", "DfsG", "'Grns' long 6\n'GlwA' long 10\n'ClrA' long 15\n"),
            atDefaults("FiltersGalleryDistortGlass", "Gls ",
                       "'Dstr' long 5\n'Smth' long 3\n'TxtT' enum 'TxtT' 'TxFr'\n'Scln' long 100\n'InvT' bool false\n"),
            atDefaults("FiltersGalleryDistortOceanRipple", "OcnR", "'RplS' long 9\n'RplM' long 9\n"),
            atDefaults("FiltersGalleryStylizeGlowingEdges", "GlwE", "'EdgW' long 2\n'EdgB' long 6\n'Smth' long 5\n"),
            atDefaults("FiltersGalleryTextureCraquelure", "Crql", "'CrcS' long 15\n'CrcD' long 6\n'CrcB' long 9\n"),
            atDefaults("FiltersGalleryTextureGrain", "Grn ", "'Intn' long 40\n'Cntr' long 50\n'Grnt' enum 'Grnt' 'GrnR'\n"),
            atDefaults("FiltersGalleryTextureMosaicTiles", "MscT", "'TlSz' long 12\n'GrtW' long 3\n'LghG' long 9\n"),
            atDefaults("FiltersGalleryTexturePatchwork", "Ptch", "'SqrS' long 4\n'Rlf ' long 8\n"),
            atDefaults("FiltersGalleryTextureStainedGlass", "StnG", "'ClSz' long 10\n'BrdT' long 4\n'LghI' long 3\n"),
            atDefaults("FiltersGalleryTextureTexturizer", "Txtz",
                       "'TxtT' enum 'TxtT' 'TxCa'\n'Scln' long 100\n'Rlf ' long 4\n'LghD' enum 'LghD' 'LDTp'\n"
                       "'InvT' bool false\n"),
            {"FiltersGalleryDistortGlass", {{"texture", I(0)}, {"tex_file", S("/work/tex/glass.psd")}}, 0, kGallery,
             kDialogSilent,
             "'GEfk' enum 'GEft' 'Gls '\n'Dstr' long 5\n'Smth' long 3\n'TxtT' enum 'TxtT' 'TxBl'\n'Scln' long 100\n"
             "'InvT' bool false\n"},
            {"FiltersGalleryDistortGlass",
             {{"texture", I(4)}, {"tex_file", S("/work/tex/glass.psd")}, {"invert", B(true)}},
             0,
             kGallery,
             kDialogSilent,
             "'GEfk' enum 'GEft' 'Gls '\n'Dstr' long 5\n'Smth' long 3\n'TxtT' alis \"/work/tex/glass.psd\"\n"
             "'Scln' long 100\n'InvT' bool true\n"},
            {"FiltersGalleryTextureTexturizer",
             {{"texture", I(4)}, {"tex_file", S("/cloud-content/brick.psdc")}, {"relief", I(0)}, {"light", I(6)}},
             0,
             kGallery,
             kDialogSilent,
             "'GEfk' enum 'GEft' 'Txtz'\n'TxtT' alis cloud \"/cloud-content/brick.psdc\"\n'Scln' long 100\n"
             "'Rlf ' long 0\n'LghD' enum 'LghD' 'LDRg'\n'InvT' bool false\n"},
            {"FiltersGalleryTextureGrain", {{"type", I(9)}}, 0, kGallery, kDialogSilent,
             "'GEfk' enum 'GEft' 'Grn '\n'Intn' long 40\n'Cntr' long 50\n'Grnt' enum 'Grnt' 'GrSp'\n"},
            {"FiltersGalleryTexturePatchwork", {{"size", I(0)}}, 0, kGallery, kDialogSilent,
             "'GEfk' enum 'GEft' 'Ptch'\n'SqrS' long 0\n'Rlf ' long 8\n"},
        });
}

} // namespace filterGalleryNodesTest
