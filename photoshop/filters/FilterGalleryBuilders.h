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

// The effects whose values all go as integers, unchanged, under their
// records' keys in table order: one row each of the effect's name and its
// code. The row alone declares the effect's table, the effect's name and
// Filter (ColoredPencilFilter::table(), a field a node input, each starting
// from its default), and its builder, PsApplyFilterGallery and the effect's
// name: PsApplyFilterGalleryColoredPencil(dialog, values, node).
// clang-format off
#define BW_GALLERY_INTEGER_EFFECTS(X) \
    /* Artistic */ \
    X(ColoredPencil, "ClrP") \
    X(Cutout, "Ct  ") \
    X(DryBrush, "DryB") \
    X(FilmGrain, "FlmG") \
    X(Fresco, "Frsc") \
    X(PaletteKnife, "PltK") \
    X(PlasticWrap, "PlsW") \
    X(PosterEdges, "PstE") \
    X(SmudgeStick, "SmdS") \
    X(Sponge, "Spng") \
    X(Watercolor, "Wtrc") \
    /* Brush Strokes */ \
    X(AccentedEdges, "AccE") \
    X(AngledStrokes, "AngS") \
    X(Crosshatch, "Crsh") \
    X(DarkStrokes, "DrkS") \
    X(InkOutlines, "InkO") \
    X(Spatter, "Spt ") \
    X(SumiE, "Smie") \
    /* Distort */ \
    X(DiffuseGlow, "DfsG") \
    X(OceanRipple, "OcnR") \
    /* Sketch */ \
    X(ChalkAndCharcoal, "ChlC") \
    X(Charcoal, "Chrc") \
    X(Chrome, "Chrm") \
    X(NotePaper, "NtPr") \
    X(Photocopy, "Phtc") \
    X(Reticulation, "Rtcl") \
    X(Stamp, "Stmp") \
    X(TornEdges, "TrnE") \
    X(WaterPaper, "WtrP") \
    /* Stylize */ \
    X(GlowingEdges, "GlwE") \
    /* Texture */ \
    X(Craquelure, "Crql") \
    X(MosaicTiles, "MscT") \
    X(Patchwork, "Ptch") \
    X(StainedGlass, "StnG")
// clang-format on

#define BW_GALLERY_DECLARE(name, code)                                                                       \
    struct name##Filter                                                                                      \
    {                                                                                                        \
        static const OptionTable& table();                                                                   \
    };                                                                                                       \
    OSErr PsApplyFilterGallery##name(int dialog, const OptionValues& values, NodeInterface* node);
BW_GALLERY_INTEGER_EFFECTS(BW_GALLERY_DECLARE)
#undef BW_GALLERY_DECLARE

// The effects with other values, each over its table.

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
struct PaintDaubsFilter
{
    enum Field
    {
        BrushSize,
        Sharpness,
        BrushType
    };
    static const OptionTable& table();
};
OSErr PsApplyFilterGalleryPaintDaubs(int dialog, const OptionValues& values, NodeInterface* node);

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
struct SprayedStrokesFilter
{
    enum Field
    {
        StrokeLength,
        SprayRadius,
        Direction
    };
    static const OptionTable& table();
};
OSErr PsApplyFilterGallerySprayedStrokes(int dialog, const OptionValues& values, NodeInterface* node);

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
struct BasReliefFilter
{
    enum Field
    {
        Detail,
        Smoothness,
        Light
    };
    static const OptionTable& table();
};
OSErr PsApplyFilterGalleryBasRelief(int dialog, const OptionValues& values, NodeInterface* node);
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
struct GraphicPenFilter
{
    enum Field
    {
        StrokeLength,
        LightDarkBalance,
        Direction
    };
    static const OptionTable& table();
};
OSErr PsApplyFilterGalleryGraphicPen(int dialog, const OptionValues& values, NodeInterface* node);
// Pattern 0 circle, 1 dot, 2 line, other dot.
struct HalftonePatternFilter
{
    enum Field
    {
        Size,
        Contrast,
        PatternType
    };
    static const OptionTable& table();
};
OSErr PsApplyFilterGalleryHalftonePattern(int dialog, const OptionValues& values, NodeInterface* node);
// Light 0 bottom .. 7 bottom right, other top.
struct PlasterFilter
{
    enum Field
    {
        ImageBalance,
        Smoothness,
        Light
    };
    static const OptionTable& table();
};
OSErr PsApplyFilterGalleryPlaster(int dialog, const OptionValues& values, NodeInterface* node);

// Texture.
// Grain 0 regular, 1 soft, 2 sprinkles, 3 clumped, 4 contrasty, 5 enlarged,
// 6 stippled, 7 horizontal, 8 vertical, 9 speckle, other regular.
struct GrainFilter
{
    enum Field
    {
        Intensity,
        Contrast,
        GrainType
    };
    static const OptionTable& table();
};
OSErr PsApplyFilterGalleryGrain(int dialog, const OptionValues& values, NodeInterface* node);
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
