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

#include "base/catalogue/NodeInterface.h"
#include "base/values/Color.h"

using GalleryValue = std::int32_t;

// Artistic.
OSErr PsApplyFilterGalleryColoredPencil(int dialog, GalleryValue pencilWidth, GalleryValue strokePressure,
                                        GalleryValue paperBrightness, NodeInterface* node);
OSErr PsApplyFilterGalleryCutout(int dialog, GalleryValue levels, GalleryValue edgeSimplicity,
                                 GalleryValue edgeFidelity, NodeInterface* node);
OSErr PsApplyFilterGalleryDryBrush(int dialog, GalleryValue brushSize, GalleryValue brushDetail,
                                   GalleryValue texture, NodeInterface* node);
OSErr PsApplyFilterGalleryFilmGrain(int dialog, GalleryValue grain, GalleryValue highlightArea,
                                    GalleryValue intensity, NodeInterface* node);
OSErr PsApplyFilterGalleryFresco(int dialog, GalleryValue brushSize, GalleryValue brushDetail,
                                 GalleryValue texture, NodeInterface* node);
// The glow colour as an 'RGBC' object of its 0..255 components.
OSErr PsApplyFilterGalleryNeonGlow(int dialog, GalleryValue glowSize, GalleryValue glowBrightness,
                                   const Color& glowColor, NodeInterface* node);
// Brush type 0 simple, 1 light rough, 2 dark rough, 3 wide sharp, 4 wide
// blurry, 5 sparkle, other simple.
OSErr PsApplyFilterGalleryPaintDaubs(int dialog, GalleryValue brushSize, GalleryValue sharpness,
                                     GalleryValue brushType, NodeInterface* node);
OSErr PsApplyFilterGalleryPaletteKnife(int dialog, GalleryValue strokeSize, GalleryValue strokeDetail,
                                       GalleryValue softness, NodeInterface* node);
OSErr PsApplyFilterGalleryPlasticWrap(int dialog, GalleryValue highlightStrength, GalleryValue detail,
                                      GalleryValue smoothness, NodeInterface* node);
OSErr PsApplyFilterGalleryPosterEdges(int dialog, GalleryValue edgeThickness, GalleryValue edgeIntensity,
                                      GalleryValue posterization, NodeInterface* node);
OSErr PsApplyFilterGalleryRoughPastels(int dialog, GalleryValue strokeLength, GalleryValue strokeDetail,
                                       GalleryValue textureKind, const std::string& textureFile,
                                       GalleryValue scaling, GalleryValue relief, GalleryValue light,
                                       bool invert, NodeInterface* node);
OSErr PsApplyFilterGallerySmudgeStick(int dialog, GalleryValue strokeLength, GalleryValue highlightArea,
                                      GalleryValue intensity, NodeInterface* node);
OSErr PsApplyFilterGallerySponge(int dialog, GalleryValue brushSize, GalleryValue definition,
                                 GalleryValue smoothness, NodeInterface* node);
OSErr PsApplyFilterGalleryUnderpainting(int dialog, GalleryValue brushSize, GalleryValue textureCoverage,
                                        GalleryValue textureKind, const std::string& textureFile,
                                        GalleryValue scaling, GalleryValue relief, GalleryValue light,
                                        bool invert, NodeInterface* node);
OSErr PsApplyFilterGalleryWatercolor(int dialog, GalleryValue brushDetail, GalleryValue shadowIntensity,
                                     GalleryValue texture, NodeInterface* node);

// Brush Strokes.
OSErr PsApplyFilterGalleryAccentedEdges(int dialog, GalleryValue edgeWidth, GalleryValue edgeBrightness,
                                        GalleryValue smoothness, NodeInterface* node);
OSErr PsApplyFilterGalleryAngledStrokes(int dialog, GalleryValue directionBalance, GalleryValue strokeLength,
                                        GalleryValue sharpness, NodeInterface* node);
OSErr PsApplyFilterGalleryCrosshatch(int dialog, GalleryValue strokeLength, GalleryValue sharpness,
                                     GalleryValue strength, NodeInterface* node);
OSErr PsApplyFilterGalleryDarkStrokes(int dialog, GalleryValue balance, GalleryValue blackIntensity,
                                      GalleryValue whiteIntensity, NodeInterface* node);
OSErr PsApplyFilterGalleryInkOutlines(int dialog, GalleryValue strokeLength, GalleryValue darkIntensity,
                                      GalleryValue lightIntensity, NodeInterface* node);
OSErr PsApplyFilterGallerySpatter(int dialog, GalleryValue sprayRadius, GalleryValue smoothness,
                                  NodeInterface* node);
// Direction 0 right diagonal, 1 horizontal, 2 left diagonal, 3 vertical,
// other right diagonal.
OSErr PsApplyFilterGallerySprayedStrokes(int dialog, GalleryValue strokeLength, GalleryValue sprayRadius,
                                         GalleryValue direction, NodeInterface* node);
OSErr PsApplyFilterGallerySumiE(int dialog, GalleryValue strokeWidth, GalleryValue strokePressure,
                                GalleryValue contrast, NodeInterface* node);

// Distort.
OSErr PsApplyFilterGalleryDiffuseGlow(int dialog, GalleryValue graininess, GalleryValue glowAmount,
                                      GalleryValue clearAmount, NodeInterface* node);
OSErr PsApplyFilterGalleryGlass(int dialog, GalleryValue distortion, GalleryValue smoothness,
                                GalleryValue textureKind, const std::string& textureFile,
                                GalleryValue scaling, bool invert, NodeInterface* node);
OSErr PsApplyFilterGalleryOceanRipple(int dialog, GalleryValue rippleSize, GalleryValue rippleMagnitude,
                                      NodeInterface* node);

// Sketch.
OSErr PsApplyFilterGalleryBasRelief(int dialog, GalleryValue detail, GalleryValue smoothness,
                                    GalleryValue light, NodeInterface* node);
OSErr PsApplyFilterGalleryChalkAndCharcoal(int dialog, GalleryValue charcoalArea, GalleryValue chalkArea,
                                           GalleryValue strokePressure, NodeInterface* node);
OSErr PsApplyFilterGalleryCharcoal(int dialog, GalleryValue thickness, GalleryValue detail,
                                   GalleryValue lightDarkBalance, NodeInterface* node);
OSErr PsApplyFilterGalleryChrome(int dialog, GalleryValue detail, GalleryValue smoothness,
                                 NodeInterface* node);
OSErr PsApplyFilterGalleryConteCrayon(int dialog, GalleryValue foregroundLevel, GalleryValue backgroundLevel,
                                      GalleryValue textureKind, const std::string& textureFile,
                                      GalleryValue scaling, GalleryValue relief, GalleryValue light,
                                      bool invert, NodeInterface* node);
OSErr PsApplyFilterGalleryGraphicPen(int dialog, GalleryValue strokeLength, GalleryValue lightDarkBalance,
                                     GalleryValue direction, NodeInterface* node);
// Pattern 0 circle, 1 dot, 2 line, other dot.
OSErr PsApplyFilterGalleryHalftonePattern(int dialog, GalleryValue size, GalleryValue contrast,
                                          GalleryValue patternType, NodeInterface* node);
OSErr PsApplyFilterGalleryNotePaper(int dialog, GalleryValue imageBalance, GalleryValue graininess,
                                    GalleryValue relief, NodeInterface* node);
OSErr PsApplyFilterGalleryPhotocopy(int dialog, GalleryValue detail, GalleryValue darkness,
                                    NodeInterface* node);
// Light 0 bottom .. 7 bottom right, other top.
OSErr PsApplyFilterGalleryPlaster(int dialog, GalleryValue imageBalance, GalleryValue smoothness,
                                  GalleryValue light, NodeInterface* node);
OSErr PsApplyFilterGalleryReticulation(int dialog, GalleryValue density, GalleryValue foregroundLevel,
                                       GalleryValue backgroundLevel, NodeInterface* node);
OSErr PsApplyFilterGalleryStamp(int dialog, GalleryValue lightDarkBalance, GalleryValue smoothness,
                                NodeInterface* node);
OSErr PsApplyFilterGalleryTornEdges(int dialog, GalleryValue imageBalance, GalleryValue smoothness,
                                    GalleryValue contrast, NodeInterface* node);
OSErr PsApplyFilterGalleryWaterPaper(int dialog, GalleryValue fiberLength, GalleryValue brightness,
                                     GalleryValue contrast, NodeInterface* node);

// Stylize.
OSErr PsApplyFilterGalleryGlowingEdges(int dialog, GalleryValue edgeWidth, GalleryValue edgeBrightness,
                                       GalleryValue smoothness, NodeInterface* node);

// Texture.
OSErr PsApplyFilterGalleryCraquelure(int dialog, GalleryValue crackSpacing, GalleryValue crackDepth,
                                     GalleryValue crackBrightness, NodeInterface* node);
// Grain 0 regular, 1 soft, 2 sprinkles, 3 clumped, 4 contrasty, 5 enlarged,
// 6 stippled, 7 horizontal, 8 vertical, 9 speckle, other regular.
OSErr PsApplyFilterGalleryGrain(int dialog, GalleryValue intensity, GalleryValue contrast,
                                GalleryValue grainType, NodeInterface* node);
OSErr PsApplyFilterGalleryMosaicTiles(int dialog, GalleryValue tileSize, GalleryValue groutWidth,
                                      GalleryValue lightenGrout, NodeInterface* node);
OSErr PsApplyFilterGalleryPatchwork(int dialog, GalleryValue squareSize, GalleryValue relief,
                                    NodeInterface* node);
OSErr PsApplyFilterGalleryStainedGlass(int dialog, GalleryValue cellSize, GalleryValue borderThickness,
                                       GalleryValue lightIntensity, NodeInterface* node);
OSErr PsApplyFilterGalleryTexturizer(int dialog, GalleryValue textureKind, const std::string& textureFile,
                                     GalleryValue scaling, GalleryValue relief, GalleryValue light,
                                     bool invert, NodeInterface* node);
