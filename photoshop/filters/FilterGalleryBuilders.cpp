#include "photoshop/filters/FilterGalleryBuilders.h"

#include "photoshop/filters/FilterPlay.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// Every effect plays 'GEfc' without a target: its code under 'GEfk', then
// its values.
OSErr playEffect(DescriptorEnumID effect, int dialog, NodeInterface* node,
                 const std::function<void(DescriptorWriter&)>& values)
{
    return PlayFilter("GEfc"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putEnumerated("GEfk"_code, "GEft"_code, effect);
        values(w);
    });
}

// The texture kinds of Rough Pastels, Underpainting, Conte Crayon and
// Texturizer, and those of Glass; kind 4 is the texture file.
constexpr std::int32_t kTextureFile = 4;

void putTexture(DescriptorWriter& w, GalleryValue kind, const std::string& file, bool glass)
{
    if (kind == kTextureFile) {
        w.putCheckedAlias("TxtT"_code, file);
        return;
    }
    const DescriptorKey value =
        glass ? enumerationAt(kind, {"TxBl"_code, "TxCa"_code, "TxFr"_code, "TxTL"_code}, "TxFr"_code)
              : enumerationAt(kind, {"TxBr"_code, "TxBu"_code, "TxCa"_code, "TxSt"_code}, "TxCa"_code);
    w.putEnumerated("TxtT"_code, "TxtT"_code, value);
}

// The light direction of the texture effects and of Bas Relief, with the
// effect's own fallback.
DescriptorKey lightDirection(GalleryValue light, DescriptorEnumID fallback)
{
    return enumerationAt(light,
                         {"LDBt"_code, "LDBL"_code, "LDLf"_code, "LDTL"_code, "LDTp"_code, "LDTR"_code, "LDRg"_code,
                          "LDBR"_code},
                         fallback);
}

// Texture kind or file, scaling, relief, light direction and invert.
void putTextureOptions(DescriptorWriter& w, GalleryValue kind, const std::string& file, GalleryValue scaling,
                       GalleryValue relief, GalleryValue light, DescriptorEnumID lightFallback, bool invert)
{
    putTexture(w, kind, file, false);
    w.putInteger("Scln"_code, scaling);
    w.putInteger("Rlf "_code, relief);
    w.putEnumerated("LghD"_code, "LghD"_code, lightDirection(light, lightFallback));
    w.putBoolean("InvT"_code, invert);
}

// Sprayed Strokes and Graphic Pen.
DescriptorKey strokeDirection(GalleryValue direction)
{
    return enumerationAt(direction, {"SDRD"_code, "SDHz"_code, "SDLD"_code, "SDVt"_code}, "SDRD"_code);
}

} // namespace

OSErr PsApplyFilterGalleryColoredPencil(int dialog, GalleryValue pencilWidth, GalleryValue strokePressure, GalleryValue paperBrightness, NodeInterface* node)
{
    return playEffect("ClrP"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("Pncl"_code, pencilWidth);
        w.putInteger("StrP"_code, strokePressure);
        w.putInteger("PprB"_code, paperBrightness);
    });
}

OSErr PsApplyFilterGalleryCutout(int dialog, GalleryValue levels, GalleryValue edgeSimplicity, GalleryValue edgeFidelity, NodeInterface* node)
{
    return playEffect("Ct  "_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("NmbL"_code, levels);
        w.putInteger("EdgS"_code, edgeSimplicity);
        w.putInteger("EdgF"_code, edgeFidelity);
    });
}

OSErr PsApplyFilterGalleryDryBrush(int dialog, GalleryValue brushSize, GalleryValue brushDetail, GalleryValue texture, NodeInterface* node)
{
    return playEffect("DryB"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("BrsS"_code, brushSize);
        w.putInteger("BrsD"_code, brushDetail);
        w.putInteger("Txtr"_code, texture);
    });
}

OSErr PsApplyFilterGalleryFilmGrain(int dialog, GalleryValue grain, GalleryValue highlightArea, GalleryValue intensity, NodeInterface* node)
{
    return playEffect("FlmG"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("Grn "_code, grain);
        w.putInteger("HghA"_code, highlightArea);
        w.putInteger("Intn"_code, intensity);
    });
}

OSErr PsApplyFilterGalleryFresco(int dialog, GalleryValue brushSize, GalleryValue brushDetail, GalleryValue texture, NodeInterface* node)
{
    return playEffect("Frsc"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("BrsS"_code, brushSize);
        w.putInteger("BrsD"_code, brushDetail);
        w.putInteger("Txtr"_code, texture);
    });
}

OSErr PsApplyFilterGalleryPaletteKnife(int dialog, GalleryValue strokeSize, GalleryValue strokeDetail, GalleryValue softness, NodeInterface* node)
{
    return playEffect("PltK"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("StrS"_code, strokeSize);
        w.putInteger("StDt"_code, strokeDetail);
        w.putInteger("Sftn"_code, softness);
    });
}

OSErr PsApplyFilterGalleryPlasticWrap(int dialog, GalleryValue highlightStrength, GalleryValue detail, GalleryValue smoothness, NodeInterface* node)
{
    return playEffect("PlsW"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("HghS"_code, highlightStrength);
        w.putInteger("Dtl "_code, detail);
        w.putInteger("Smth"_code, smoothness);
    });
}

OSErr PsApplyFilterGalleryPosterEdges(int dialog, GalleryValue edgeThickness, GalleryValue edgeIntensity, GalleryValue posterization, NodeInterface* node)
{
    return playEffect("PstE"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("EdgT"_code, edgeThickness);
        w.putInteger("EdgI"_code, edgeIntensity);
        w.putInteger("Pstr"_code, posterization);
    });
}

OSErr PsApplyFilterGallerySmudgeStick(int dialog, GalleryValue strokeLength, GalleryValue highlightArea, GalleryValue intensity, NodeInterface* node)
{
    return playEffect("SmdS"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("StrL"_code, strokeLength);
        w.putInteger("HghA"_code, highlightArea);
        w.putInteger("Intn"_code, intensity);
    });
}

OSErr PsApplyFilterGallerySponge(int dialog, GalleryValue brushSize, GalleryValue definition, GalleryValue smoothness, NodeInterface* node)
{
    return playEffect("Spng"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("BrsS"_code, brushSize);
        w.putInteger("Dfnt"_code, definition);
        w.putInteger("Smth"_code, smoothness);
    });
}

OSErr PsApplyFilterGalleryWatercolor(int dialog, GalleryValue brushDetail, GalleryValue shadowIntensity, GalleryValue texture, NodeInterface* node)
{
    return playEffect("Wtrc"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("BrsD"_code, brushDetail);
        w.putInteger("ShdI"_code, shadowIntensity);
        w.putInteger("Txtr"_code, texture);
    });
}

OSErr PsApplyFilterGalleryAccentedEdges(int dialog, GalleryValue edgeWidth, GalleryValue edgeBrightness, GalleryValue smoothness, NodeInterface* node)
{
    return playEffect("AccE"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("EdgW"_code, edgeWidth);
        w.putInteger("EdgB"_code, edgeBrightness);
        w.putInteger("Smth"_code, smoothness);
    });
}

OSErr PsApplyFilterGalleryAngledStrokes(int dialog, GalleryValue directionBalance, GalleryValue strokeLength, GalleryValue sharpness, NodeInterface* node)
{
    return playEffect("AngS"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("DrcB"_code, directionBalance);
        w.putInteger("StrL"_code, strokeLength);
        w.putInteger("Shrp"_code, sharpness);
    });
}

OSErr PsApplyFilterGalleryCrosshatch(int dialog, GalleryValue strokeLength, GalleryValue sharpness, GalleryValue strength, NodeInterface* node)
{
    return playEffect("Crsh"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("StrL"_code, strokeLength);
        w.putInteger("Shrp"_code, sharpness);
        w.putInteger("Strg"_code, strength);
    });
}

OSErr PsApplyFilterGalleryDarkStrokes(int dialog, GalleryValue balance, GalleryValue blackIntensity, GalleryValue whiteIntensity, NodeInterface* node)
{
    return playEffect("DrkS"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("Blnc"_code, balance);
        w.putInteger("BlcI"_code, blackIntensity);
        w.putInteger("WhtI"_code, whiteIntensity);
    });
}

OSErr PsApplyFilterGalleryInkOutlines(int dialog, GalleryValue strokeLength, GalleryValue darkIntensity, GalleryValue lightIntensity, NodeInterface* node)
{
    return playEffect("InkO"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("StrL"_code, strokeLength);
        w.putInteger("DrkI"_code, darkIntensity);
        w.putInteger("LghI"_code, lightIntensity);
    });
}

OSErr PsApplyFilterGallerySpatter(int dialog, GalleryValue sprayRadius, GalleryValue smoothness, NodeInterface* node)
{
    return playEffect("Spt "_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("SprR"_code, sprayRadius);
        w.putInteger("Smth"_code, smoothness);
    });
}

OSErr PsApplyFilterGallerySumiE(int dialog, GalleryValue strokeWidth, GalleryValue strokePressure, GalleryValue contrast, NodeInterface* node)
{
    return playEffect("Smie"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("StrW"_code, strokeWidth);
        w.putInteger("StrP"_code, strokePressure);
        w.putInteger("Cntr"_code, contrast);
    });
}

OSErr PsApplyFilterGalleryDiffuseGlow(int dialog, GalleryValue graininess, GalleryValue glowAmount, GalleryValue clearAmount, NodeInterface* node)
{
    return playEffect("DfsG"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("Grns"_code, graininess);
        w.putInteger("GlwA"_code, glowAmount);
        w.putInteger("ClrA"_code, clearAmount);
    });
}

OSErr PsApplyFilterGalleryOceanRipple(int dialog, GalleryValue rippleSize, GalleryValue rippleMagnitude, NodeInterface* node)
{
    return playEffect("OcnR"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("RplS"_code, rippleSize);
        w.putInteger("RplM"_code, rippleMagnitude);
    });
}

OSErr PsApplyFilterGalleryChalkAndCharcoal(int dialog, GalleryValue charcoalArea, GalleryValue chalkArea, GalleryValue strokePressure, NodeInterface* node)
{
    return playEffect("ChlC"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("ChrA"_code, charcoalArea);
        w.putInteger("ChlA"_code, chalkArea);
        w.putInteger("StrP"_code, strokePressure);
    });
}

OSErr PsApplyFilterGalleryCharcoal(int dialog, GalleryValue thickness, GalleryValue detail, GalleryValue lightDarkBalance, NodeInterface* node)
{
    return playEffect("Chrc"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("ChAm"_code, thickness);
        w.putInteger("Dtl "_code, detail);
        w.putInteger("LgDr"_code, lightDarkBalance);
    });
}

OSErr PsApplyFilterGalleryChrome(int dialog, GalleryValue detail, GalleryValue smoothness, NodeInterface* node)
{
    return playEffect("Chrm"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("Dtl "_code, detail);
        w.putInteger("Smth"_code, smoothness);
    });
}

OSErr PsApplyFilterGalleryNotePaper(int dialog, GalleryValue imageBalance, GalleryValue graininess, GalleryValue relief, NodeInterface* node)
{
    return playEffect("NtPr"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("ImgB"_code, imageBalance);
        w.putInteger("Grns"_code, graininess);
        w.putInteger("Rlf "_code, relief);
    });
}

OSErr PsApplyFilterGalleryPhotocopy(int dialog, GalleryValue detail, GalleryValue darkness, NodeInterface* node)
{
    return playEffect("Phtc"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("Dtl "_code, detail);
        w.putInteger("Drkn"_code, darkness);
    });
}

OSErr PsApplyFilterGalleryReticulation(int dialog, GalleryValue density, GalleryValue foregroundLevel, GalleryValue backgroundLevel, NodeInterface* node)
{
    return playEffect("Rtcl"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("Dnst"_code, density);
        w.putInteger("BlcL"_code, foregroundLevel);
        w.putInteger("WhtL"_code, backgroundLevel);
    });
}

OSErr PsApplyFilterGalleryStamp(int dialog, GalleryValue lightDarkBalance, GalleryValue smoothness, NodeInterface* node)
{
    return playEffect("Stmp"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("LgDr"_code, lightDarkBalance);
        w.putInteger("Smth"_code, smoothness);
    });
}

OSErr PsApplyFilterGalleryTornEdges(int dialog, GalleryValue imageBalance, GalleryValue smoothness, GalleryValue contrast, NodeInterface* node)
{
    return playEffect("TrnE"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("ImgB"_code, imageBalance);
        w.putInteger("Smth"_code, smoothness);
        w.putInteger("Cntr"_code, contrast);
    });
}

OSErr PsApplyFilterGalleryWaterPaper(int dialog, GalleryValue fiberLength, GalleryValue brightness, GalleryValue contrast, NodeInterface* node)
{
    return playEffect("WtrP"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("FbrL"_code, fiberLength);
        w.putInteger("Brgh"_code, brightness);
        w.putInteger("Cntr"_code, contrast);
    });
}

OSErr PsApplyFilterGalleryGlowingEdges(int dialog, GalleryValue edgeWidth, GalleryValue edgeBrightness, GalleryValue smoothness, NodeInterface* node)
{
    return playEffect("GlwE"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("EdgW"_code, edgeWidth);
        w.putInteger("EdgB"_code, edgeBrightness);
        w.putInteger("Smth"_code, smoothness);
    });
}

OSErr PsApplyFilterGalleryCraquelure(int dialog, GalleryValue crackSpacing, GalleryValue crackDepth, GalleryValue crackBrightness, NodeInterface* node)
{
    return playEffect("Crql"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("CrcS"_code, crackSpacing);
        w.putInteger("CrcD"_code, crackDepth);
        w.putInteger("CrcB"_code, crackBrightness);
    });
}

OSErr PsApplyFilterGalleryMosaicTiles(int dialog, GalleryValue tileSize, GalleryValue groutWidth, GalleryValue lightenGrout, NodeInterface* node)
{
    return playEffect("MscT"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("TlSz"_code, tileSize);
        w.putInteger("GrtW"_code, groutWidth);
        w.putInteger("LghG"_code, lightenGrout);
    });
}

OSErr PsApplyFilterGalleryPatchwork(int dialog, GalleryValue squareSize, GalleryValue relief, NodeInterface* node)
{
    return playEffect("Ptch"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("SqrS"_code, squareSize);
        w.putInteger("Rlf "_code, relief);
    });
}

OSErr PsApplyFilterGalleryStainedGlass(int dialog, GalleryValue cellSize, GalleryValue borderThickness, GalleryValue lightIntensity, NodeInterface* node)
{
    return playEffect("StnG"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("ClSz"_code, cellSize);
        w.putInteger("BrdT"_code, borderThickness);
        w.putInteger("LghI"_code, lightIntensity);
    });
}

OSErr PsApplyFilterGalleryNeonGlow(int dialog, GalleryValue glowSize, GalleryValue glowBrightness,
                                   const Color& glowColor, NodeInterface* node)
{
    return playEffect("NGlw"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("Sz  "_code, glowSize);
        w.putInteger("Brgh"_code, glowBrightness);
        w.putRgbColor(kKeyColor, glowColor);
    });
}

OSErr PsApplyFilterGalleryPaintDaubs(int dialog, GalleryValue brushSize, GalleryValue sharpness,
                                     GalleryValue brushType, NodeInterface* node)
{
    return playEffect("PntD"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("Sz  "_code, brushSize);
        w.putInteger("Shrp"_code, sharpness);
        w.putEnumerated("BrsT"_code, "BrsT"_code,
                        enumerationAt(brushType,
                                      {"BrSm"_code, "BrsL"_code, "BrDR"_code, "BrsW"_code, "BrbW"_code, "BrSp"_code},
                                      "BrSm"_code));
    });
}

OSErr PsApplyFilterGalleryRoughPastels(int dialog, GalleryValue strokeLength, GalleryValue strokeDetail,
                                       GalleryValue textureKind, const std::string& textureFile,
                                       GalleryValue scaling, GalleryValue relief, GalleryValue light, bool invert,
                                       NodeInterface* node)
{
    return playEffect("RghP"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("StrL"_code, strokeLength);
        w.putInteger("StDt"_code, strokeDetail);
        putTextureOptions(w, textureKind, textureFile, scaling, relief, light, "LDBt"_code, invert);
    });
}

OSErr PsApplyFilterGalleryUnderpainting(int dialog, GalleryValue brushSize, GalleryValue textureCoverage,
                                        GalleryValue textureKind, const std::string& textureFile,
                                        GalleryValue scaling, GalleryValue relief, GalleryValue light, bool invert,
                                        NodeInterface* node)
{
    return playEffect("Undr"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("BrsS"_code, brushSize);
        w.putInteger("TxtC"_code, textureCoverage);
        putTextureOptions(w, textureKind, textureFile, scaling, relief, light, "LDTp"_code, invert);
    });
}

OSErr PsApplyFilterGallerySprayedStrokes(int dialog, GalleryValue strokeLength, GalleryValue sprayRadius,
                                         GalleryValue direction, NodeInterface* node)
{
    return playEffect("SprS"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("StrL"_code, strokeLength);
        w.putInteger("SprR"_code, sprayRadius);
        w.putEnumerated("SDir"_code, "StrD"_code, strokeDirection(direction));
    });
}

OSErr PsApplyFilterGalleryGlass(int dialog, GalleryValue distortion, GalleryValue smoothness,
                                GalleryValue textureKind, const std::string& textureFile, GalleryValue scaling,
                                bool invert, NodeInterface* node)
{
    return playEffect("Gls "_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("Dstr"_code, distortion);
        w.putInteger("Smth"_code, smoothness);
        putTexture(w, textureKind, textureFile, true);
        w.putInteger("Scln"_code, scaling);
        w.putBoolean("InvT"_code, invert);
    });
}

OSErr PsApplyFilterGalleryBasRelief(int dialog, GalleryValue detail, GalleryValue smoothness, GalleryValue light,
                                    NodeInterface* node)
{
    return playEffect("BsRl"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("Dtl "_code, detail);
        w.putInteger("Smth"_code, smoothness);
        w.putEnumerated("LghD"_code, "LghD"_code, lightDirection(light, "LDBt"_code));
    });
}

OSErr PsApplyFilterGalleryConteCrayon(int dialog, GalleryValue foregroundLevel, GalleryValue backgroundLevel,
                                      GalleryValue textureKind, const std::string& textureFile,
                                      GalleryValue scaling, GalleryValue relief, GalleryValue light, bool invert,
                                      NodeInterface* node)
{
    return playEffect("CntC"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("FrgL"_code, foregroundLevel);
        w.putInteger("BckL"_code, backgroundLevel);
        putTextureOptions(w, textureKind, textureFile, scaling, relief, light, "LDTp"_code, invert);
    });
}

OSErr PsApplyFilterGalleryGraphicPen(int dialog, GalleryValue strokeLength, GalleryValue lightDarkBalance,
                                     GalleryValue direction, NodeInterface* node)
{
    return playEffect("GraP"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("StrL"_code, strokeLength);
        w.putInteger("LgDr"_code, lightDarkBalance);
        w.putEnumerated("SDir"_code, "StrD"_code, strokeDirection(direction));
    });
}

OSErr PsApplyFilterGalleryHalftonePattern(int dialog, GalleryValue size, GalleryValue contrast,
                                          GalleryValue patternType, NodeInterface* node)
{
    return playEffect("HlfS"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("HlSz"_code, size);
        w.putInteger("Cntr"_code, contrast);
        w.putEnumerated("ScrT"_code, "ScrT"_code,
                        enumerationAt(patternType, {"ScrC"_code, "ScrD"_code, "ScrL"_code}, "ScrD"_code));
    });
}

// 'LPBr' ends in a lower-case letter, unlike the light direction's 'LDBR'.
OSErr PsApplyFilterGalleryPlaster(int dialog, GalleryValue imageBalance, GalleryValue smoothness, GalleryValue light,
                                  NodeInterface* node)
{
    return playEffect("Plst"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("ImgB"_code, imageBalance);
        w.putInteger("Smth"_code, smoothness);
        w.putEnumerated("LghP"_code, "LghP"_code,
                        enumerationAt(light,
                                      {"LPBt"_code, "LPBL"_code, "LPLf"_code, "LPTL"_code, "LPTp"_code, "LPTR"_code,
                                       "LPRg"_code, "LPBr"_code},
                                      "LPTp"_code));
    });
}

OSErr PsApplyFilterGalleryGrain(int dialog, GalleryValue intensity, GalleryValue contrast, GalleryValue grainType,
                                NodeInterface* node)
{
    return playEffect("Grn "_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("Intn"_code, intensity);
        w.putInteger("Cntr"_code, contrast);
        w.putEnumerated("Grnt"_code, "Grnt"_code,
                        enumerationAt(grainType,
                                      {"GrnR"_code, "GrSf"_code, "GrSr"_code, "GrnC"_code, "GrCn"_code, "GrnE"_code,
                                       "GrSt"_code, "GrnH"_code, "GrnV"_code, "GrSp"_code},
                                      "GrnR"_code));
    });
}

OSErr PsApplyFilterGalleryTexturizer(int dialog, GalleryValue textureKind, const std::string& textureFile,
                                     GalleryValue scaling, GalleryValue relief, GalleryValue light, bool invert,
                                     NodeInterface* node)
{
    return playEffect("Txtz"_code, dialog, node, [&](DescriptorWriter& w) {
        putTextureOptions(w, textureKind, textureFile, scaling, relief, light, "LDTp"_code, invert);
    });
}
