#pragma once
// The Filter Gallery builders: each applies one effect by playing 'GEfc' with
// no target, its descriptor the effect's code under 'GEfk' and then the
// effect's values in argument order (FilterPlay.h for the dialog and the
// failures). Numbers go as integers, unchanged; a list position out of its
// table takes the fallback named in the comment.
//
// The texture effects put, after their leading values, the texture kind
// under 'TxtT' (0 brick, 1 burlap, 2 canvas, 3 sandstone, 4 the texture file
// as an alias, other canvas; Glass: 0 blocks, 1 canvas, 2 frosted, 3 tiny
// lines, 4 the file, other frosted), the scaling, the relief and the light
// direction (0 bottom .. 7 bottom right; Rough Pastels and Bas Relief fall
// back to bottom, the others to top), and invert. A texture file that gives
// no alias is reported and nothing is played.
#include <cstdint>
#include <string>

#include "base/catalogue/InputDeclaration.h"
#include "base/catalogue/NodeInterface.h"
#include "base/values/Color.h"
#include "photoshop/core/OptionFields.h"
#include "photoshop/filters/FilterPlay.h"

using GalleryValue = std::int32_t;

// The Filter Gallery's common parameters. An Integer with step 1 and no
// suffix whose start value is its default, put under key (none: by hand):
OptionField galleryInteger(int index, const char* caption, const char* inputKey, std::int32_t value,
                           std::int32_t minimum, std::int32_t maximum, DescriptorKey key = kWrittenByHand);
// "Light:" "light", the eight light directions from "Bottom" round to
// "Bottom Right", defaultItem the item a new node shows.
ListInput lightInput(int index, std::int32_t defaultItem);

// The effects whose values are all integers, put unchanged in argument order:
// one row each, of the effect's name, its code, then each value's key and
// name. The row alone declares and defines the effect's builder, named
// PsApplyFilterGallery and the effect's name: Colored Pencil's is
// PsApplyFilterGalleryColoredPencil(dialog, pencilWidth, strokePressure,
// paperBrightness, node).
// clang-format off
#define BW_GALLERY_THREE_INTEGER_EFFECTS(X) \
    /* Artistic */ \
    X(ColoredPencil, "ClrP", "Pncl", pencilWidth, "StrP", strokePressure, "PprB", paperBrightness) \
    X(Cutout, "Ct  ", "NmbL", levels, "EdgS", edgeSimplicity, "EdgF", edgeFidelity) \
    X(DryBrush, "DryB", "BrsS", brushSize, "BrsD", brushDetail, "Txtr", texture) \
    X(FilmGrain, "FlmG", "Grn ", grain, "HghA", highlightArea, "Intn", intensity) \
    X(Fresco, "Frsc", "BrsS", brushSize, "BrsD", brushDetail, "Txtr", texture) \
    X(PaletteKnife, "PltK", "StrS", strokeSize, "StDt", strokeDetail, "Sftn", softness) \
    X(PlasticWrap, "PlsW", "HghS", highlightStrength, "Dtl ", detail, "Smth", smoothness) \
    X(PosterEdges, "PstE", "EdgT", edgeThickness, "EdgI", edgeIntensity, "Pstr", posterization) \
    X(SmudgeStick, "SmdS", "StrL", strokeLength, "HghA", highlightArea, "Intn", intensity) \
    X(Sponge, "Spng", "BrsS", brushSize, "Dfnt", definition, "Smth", smoothness) \
    X(Watercolor, "Wtrc", "BrsD", brushDetail, "ShdI", shadowIntensity, "Txtr", texture) \
    /* Brush Strokes */ \
    X(AccentedEdges, "AccE", "EdgW", edgeWidth, "EdgB", edgeBrightness, "Smth", smoothness) \
    X(AngledStrokes, "AngS", "DrcB", directionBalance, "StrL", strokeLength, "Shrp", sharpness) \
    X(Crosshatch, "Crsh", "StrL", strokeLength, "Shrp", sharpness, "Strg", strength) \
    X(DarkStrokes, "DrkS", "Blnc", balance, "BlcI", blackIntensity, "WhtI", whiteIntensity) \
    X(InkOutlines, "InkO", "StrL", strokeLength, "DrkI", darkIntensity, "LghI", lightIntensity) \
    X(SumiE, "Smie", "StrW", strokeWidth, "StrP", strokePressure, "Cntr", contrast) \
    /* Distort */ \
    X(DiffuseGlow, "DfsG", "Grns", graininess, "GlwA", glowAmount, "ClrA", clearAmount) \
    /* Sketch */ \
    X(ChalkAndCharcoal, "ChlC", "ChrA", charcoalArea, "ChlA", chalkArea, "StrP", strokePressure) \
    X(Charcoal, "Chrc", "ChAm", thickness, "Dtl ", detail, "LgDr", lightDarkBalance) \
    X(NotePaper, "NtPr", "ImgB", imageBalance, "Grns", graininess, "Rlf ", relief) \
    X(Reticulation, "Rtcl", "Dnst", density, "BlcL", foregroundLevel, "WhtL", backgroundLevel) \
    X(TornEdges, "TrnE", "ImgB", imageBalance, "Smth", smoothness, "Cntr", contrast) \
    X(WaterPaper, "WtrP", "FbrL", fiberLength, "Brgh", brightness, "Cntr", contrast) \
    /* Stylize */ \
    X(GlowingEdges, "GlwE", "EdgW", edgeWidth, "EdgB", edgeBrightness, "Smth", smoothness) \
    /* Texture */ \
    X(Craquelure, "Crql", "CrcS", crackSpacing, "CrcD", crackDepth, "CrcB", crackBrightness) \
    X(MosaicTiles, "MscT", "TlSz", tileSize, "GrtW", groutWidth, "LghG", lightenGrout) \
    X(StainedGlass, "StnG", "ClSz", cellSize, "BrdT", borderThickness, "LghI", lightIntensity)

#define BW_GALLERY_TWO_INTEGER_EFFECTS(X) \
    /* Brush Strokes */ \
    X(Spatter, "Spt ", "SprR", sprayRadius, "Smth", smoothness) \
    /* Distort */ \
    X(OceanRipple, "OcnR", "RplS", rippleSize, "RplM", rippleMagnitude) \
    /* Sketch */ \
    X(Chrome, "Chrm", "Dtl ", detail, "Smth", smoothness) \
    X(Photocopy, "Phtc", "Dtl ", detail, "Drkn", darkness) \
    X(Stamp, "Stmp", "LgDr", lightDarkBalance, "Smth", smoothness) \
    /* Texture */ \
    X(Patchwork, "Ptch", "SqrS", squareSize, "Rlf ", relief)
// clang-format on

#define BW_GALLERY_DECLARE_THREE(name, code, key0, value0, key1, value1, key2, value2)                       \
    OSErr PsApplyFilterGallery##name(int dialog, GalleryValue value0, GalleryValue value1,                   \
                                     GalleryValue value2, NodeInterface* node);
#define BW_GALLERY_DECLARE_TWO(name, code, key0, value0, key1, value1)                                       \
    OSErr PsApplyFilterGallery##name(int dialog, GalleryValue value0, GalleryValue value1,                   \
                                     NodeInterface* node);
BW_GALLERY_THREE_INTEGER_EFFECTS(BW_GALLERY_DECLARE_THREE)
BW_GALLERY_TWO_INTEGER_EFFECTS(BW_GALLERY_DECLARE_TWO)
#undef BW_GALLERY_DECLARE_THREE
#undef BW_GALLERY_DECLARE_TWO

// The effects with other values.

// Artistic.
// The glow colour as an 'RGBC' object of its 0..255 components.
struct NeonGlowFilter
{
    enum Field
    {
        GlowSize,
        GlowBrightness,
        GlowColor
    };
    static const OptionTable& table();
};
OSErr PsApplyFilterGalleryNeonGlow(int dialog, const OptionValues& values, NodeInterface* node);
// Brush type 0 simple, 1 light rough, 2 dark rough, 3 wide sharp, 4 wide
// blurry, 5 sparkle, other simple.
OSErr PsApplyFilterGalleryPaintDaubs(int dialog, GalleryValue brushSize, GalleryValue sharpness,
                                     GalleryValue brushType, NodeInterface* node);

// The texture effects: their leading fields, then from field Texture on the
// six texture options (Texture, Texture File, Scaling, Relief, Light,
// Invert), which one table of the builders makes for all four.
struct RoughPastelsFilter
{
    enum Field
    {
        StrokeLength,
        StrokeDetail,
        Texture
    };
    static const OptionTable& table();
};
OSErr PsApplyFilterGalleryRoughPastels(int dialog, const OptionValues& values, NodeInterface* node);

// Relief starts from 20 where a new node shows 4, as saved actions expect.
struct UnderpaintingFilter
{
    enum Field
    {
        BrushSize,
        TextureCoverage,
        Texture
    };
    static const OptionTable& table();
};
OSErr PsApplyFilterGalleryUnderpainting(int dialog, const OptionValues& values, NodeInterface* node);

// Brush Strokes.
// Direction 0 right diagonal, 1 horizontal, 2 left diagonal, 3 vertical,
// other right diagonal.
OSErr PsApplyFilterGallerySprayedStrokes(int dialog, GalleryValue strokeLength, GalleryValue sprayRadius,
                                         GalleryValue direction, NodeInterface* node);

// Distort.
// Its own textures (Frosted by default), the file, Scaling and Invert,
// without Relief and Light.
struct GlassFilter
{
    enum Field
    {
        Distortion,
        Smoothness,
        TextureKind,
        TextureFile,
        Scaling,
        Invert
    };
    static const OptionTable& table();
};
OSErr PsApplyFilterGalleryGlass(int dialog, const OptionValues& values, NodeInterface* node);

// Sketch.
OSErr PsApplyFilterGalleryBasRelief(int dialog, GalleryValue detail, GalleryValue smoothness,
                                    GalleryValue light, NodeInterface* node);
// Background Level starts from 16 and Relief from 20, above or beside what a
// new node shows, as saved actions expect.
struct ConteCrayonFilter
{
    enum Field
    {
        ForegroundLevel,
        BackgroundLevel,
        Texture
    };
    static const OptionTable& table();
};
OSErr PsApplyFilterGalleryConteCrayon(int dialog, const OptionValues& values, NodeInterface* node);
OSErr PsApplyFilterGalleryGraphicPen(int dialog, GalleryValue strokeLength, GalleryValue lightDarkBalance,
                                     GalleryValue direction, NodeInterface* node);
// Pattern 0 circle, 1 dot, 2 line, other dot.
OSErr PsApplyFilterGalleryHalftonePattern(int dialog, GalleryValue size, GalleryValue contrast,
                                          GalleryValue patternType, NodeInterface* node);
// Light 0 bottom .. 7 bottom right, other top.
OSErr PsApplyFilterGalleryPlaster(int dialog, GalleryValue imageBalance, GalleryValue smoothness,
                                  GalleryValue light, NodeInterface* node);

// Texture.
// Grain 0 regular, 1 soft, 2 sprinkles, 3 clumped, 4 contrasty, 5 enlarged,
// 6 stippled, 7 horizontal, 8 vertical, 9 speckle, other regular.
OSErr PsApplyFilterGalleryGrain(int dialog, GalleryValue intensity, GalleryValue contrast,
                                GalleryValue grainType, NodeInterface* node);
// The texture options alone; Relief starts from 20 where a new node shows 4.
struct TexturizerFilter
{
    enum Field
    {
        Texture
    };
    static const OptionTable& table();
};
OSErr PsApplyFilterGalleryTexturizer(int dialog, const OptionValues& values, NodeInterface* node);
