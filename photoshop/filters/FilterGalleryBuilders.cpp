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

// The effects whose values are all integers, put in the order given.
OSErr playIntegers(DescriptorEnumID effect, int dialog, NodeInterface* node,
                   std::initializer_list<std::pair<DescriptorKey, GalleryValue>> values)
{
    return playEffect(effect, dialog, node, [&](DescriptorWriter& w) {
        for (const auto& [key, value] : values) {
            w.putInteger(key, value);
        }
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
                         {"LDBt"_code, "LDBL"_code, "LDLf"_code, "LDTL"_code, "LDTp"_code, "LDTR"_code,
                          "LDRg"_code, "LDBR"_code},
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

OSErr PsApplyFilterGalleryColoredPencil(int dialog, GalleryValue pencilWidth, GalleryValue strokePressure,
                                        GalleryValue paperBrightness, NodeInterface* node)
{
    return playIntegers(
        "ClrP"_code, dialog, node,
        {{"Pncl"_code, pencilWidth}, {"StrP"_code, strokePressure}, {"PprB"_code, paperBrightness}});
}

OSErr PsApplyFilterGalleryCutout(int dialog, GalleryValue levels, GalleryValue edgeSimplicity,
                                 GalleryValue edgeFidelity, NodeInterface* node)
{
    return playIntegers("Ct  "_code, dialog, node,
                        {{"NmbL"_code, levels}, {"EdgS"_code, edgeSimplicity}, {"EdgF"_code, edgeFidelity}});
}

OSErr PsApplyFilterGalleryDryBrush(int dialog, GalleryValue brushSize, GalleryValue brushDetail,
                                   GalleryValue texture, NodeInterface* node)
{
    return playIntegers("DryB"_code, dialog, node,
                        {{"BrsS"_code, brushSize}, {"BrsD"_code, brushDetail}, {"Txtr"_code, texture}});
}

OSErr PsApplyFilterGalleryFilmGrain(int dialog, GalleryValue grain, GalleryValue highlightArea,
                                    GalleryValue intensity, NodeInterface* node)
{
    return playIntegers("FlmG"_code, dialog, node,
                        {{"Grn "_code, grain}, {"HghA"_code, highlightArea}, {"Intn"_code, intensity}});
}

OSErr PsApplyFilterGalleryFresco(int dialog, GalleryValue brushSize, GalleryValue brushDetail,
                                 GalleryValue texture, NodeInterface* node)
{
    return playIntegers("Frsc"_code, dialog, node,
                        {{"BrsS"_code, brushSize}, {"BrsD"_code, brushDetail}, {"Txtr"_code, texture}});
}

OSErr PsApplyFilterGalleryPaletteKnife(int dialog, GalleryValue strokeSize, GalleryValue strokeDetail,
                                       GalleryValue softness, NodeInterface* node)
{
    return playIntegers("PltK"_code, dialog, node,
                        {{"StrS"_code, strokeSize}, {"StDt"_code, strokeDetail}, {"Sftn"_code, softness}});
}

OSErr PsApplyFilterGalleryPlasticWrap(int dialog, GalleryValue highlightStrength, GalleryValue detail,
                                      GalleryValue smoothness, NodeInterface* node)
{
    return playIntegers("PlsW"_code, dialog, node,
                        {{"HghS"_code, highlightStrength}, {"Dtl "_code, detail}, {"Smth"_code, smoothness}});
}

OSErr PsApplyFilterGalleryPosterEdges(int dialog, GalleryValue edgeThickness, GalleryValue edgeIntensity,
                                      GalleryValue posterization, NodeInterface* node)
{
    return playIntegers(
        "PstE"_code, dialog, node,
        {{"EdgT"_code, edgeThickness}, {"EdgI"_code, edgeIntensity}, {"Pstr"_code, posterization}});
}

OSErr PsApplyFilterGallerySmudgeStick(int dialog, GalleryValue strokeLength, GalleryValue highlightArea,
                                      GalleryValue intensity, NodeInterface* node)
{
    return playIntegers(
        "SmdS"_code, dialog, node,
        {{"StrL"_code, strokeLength}, {"HghA"_code, highlightArea}, {"Intn"_code, intensity}});
}

OSErr PsApplyFilterGallerySponge(int dialog, GalleryValue brushSize, GalleryValue definition,
                                 GalleryValue smoothness, NodeInterface* node)
{
    return playIntegers("Spng"_code, dialog, node,
                        {{"BrsS"_code, brushSize}, {"Dfnt"_code, definition}, {"Smth"_code, smoothness}});
}

OSErr PsApplyFilterGalleryWatercolor(int dialog, GalleryValue brushDetail, GalleryValue shadowIntensity,
                                     GalleryValue texture, NodeInterface* node)
{
    return playIntegers("Wtrc"_code, dialog, node,
                        {{"BrsD"_code, brushDetail}, {"ShdI"_code, shadowIntensity}, {"Txtr"_code, texture}});
}

OSErr PsApplyFilterGalleryAccentedEdges(int dialog, GalleryValue edgeWidth, GalleryValue edgeBrightness,
                                        GalleryValue smoothness, NodeInterface* node)
{
    return playIntegers("AccE"_code, dialog, node,
                        {{"EdgW"_code, edgeWidth}, {"EdgB"_code, edgeBrightness}, {"Smth"_code, smoothness}});
}

OSErr PsApplyFilterGalleryAngledStrokes(int dialog, GalleryValue directionBalance, GalleryValue strokeLength,
                                        GalleryValue sharpness, NodeInterface* node)
{
    return playIntegers(
        "AngS"_code, dialog, node,
        {{"DrcB"_code, directionBalance}, {"StrL"_code, strokeLength}, {"Shrp"_code, sharpness}});
}

OSErr PsApplyFilterGalleryCrosshatch(int dialog, GalleryValue strokeLength, GalleryValue sharpness,
                                     GalleryValue strength, NodeInterface* node)
{
    return playIntegers("Crsh"_code, dialog, node,
                        {{"StrL"_code, strokeLength}, {"Shrp"_code, sharpness}, {"Strg"_code, strength}});
}

OSErr PsApplyFilterGalleryDarkStrokes(int dialog, GalleryValue balance, GalleryValue blackIntensity,
                                      GalleryValue whiteIntensity, NodeInterface* node)
{
    return playIntegers(
        "DrkS"_code, dialog, node,
        {{"Blnc"_code, balance}, {"BlcI"_code, blackIntensity}, {"WhtI"_code, whiteIntensity}});
}

OSErr PsApplyFilterGalleryInkOutlines(int dialog, GalleryValue strokeLength, GalleryValue darkIntensity,
                                      GalleryValue lightIntensity, NodeInterface* node)
{
    return playIntegers(
        "InkO"_code, dialog, node,
        {{"StrL"_code, strokeLength}, {"DrkI"_code, darkIntensity}, {"LghI"_code, lightIntensity}});
}

OSErr PsApplyFilterGallerySpatter(int dialog, GalleryValue sprayRadius, GalleryValue smoothness,
                                  NodeInterface* node)
{
    return playIntegers("Spt "_code, dialog, node, {{"SprR"_code, sprayRadius}, {"Smth"_code, smoothness}});
}

OSErr PsApplyFilterGallerySumiE(int dialog, GalleryValue strokeWidth, GalleryValue strokePressure,
                                GalleryValue contrast, NodeInterface* node)
{
    return playIntegers("Smie"_code, dialog, node,
                        {{"StrW"_code, strokeWidth}, {"StrP"_code, strokePressure}, {"Cntr"_code, contrast}});
}

OSErr PsApplyFilterGalleryDiffuseGlow(int dialog, GalleryValue graininess, GalleryValue glowAmount,
                                      GalleryValue clearAmount, NodeInterface* node)
{
    return playIntegers("DfsG"_code, dialog, node,
                        {{"Grns"_code, graininess}, {"GlwA"_code, glowAmount}, {"ClrA"_code, clearAmount}});
}

OSErr PsApplyFilterGalleryOceanRipple(int dialog, GalleryValue rippleSize, GalleryValue rippleMagnitude,
                                      NodeInterface* node)
{
    return playIntegers("OcnR"_code, dialog, node,
                        {{"RplS"_code, rippleSize}, {"RplM"_code, rippleMagnitude}});
}

OSErr PsApplyFilterGalleryChalkAndCharcoal(int dialog, GalleryValue charcoalArea, GalleryValue chalkArea,
                                           GalleryValue strokePressure, NodeInterface* node)
{
    return playIntegers(
        "ChlC"_code, dialog, node,
        {{"ChrA"_code, charcoalArea}, {"ChlA"_code, chalkArea}, {"StrP"_code, strokePressure}});
}

OSErr PsApplyFilterGalleryCharcoal(int dialog, GalleryValue thickness, GalleryValue detail,
                                   GalleryValue lightDarkBalance, NodeInterface* node)
{
    return playIntegers("Chrc"_code, dialog, node,
                        {{"ChAm"_code, thickness}, {"Dtl "_code, detail}, {"LgDr"_code, lightDarkBalance}});
}

OSErr PsApplyFilterGalleryChrome(int dialog, GalleryValue detail, GalleryValue smoothness,
                                 NodeInterface* node)
{
    return playIntegers("Chrm"_code, dialog, node, {{"Dtl "_code, detail}, {"Smth"_code, smoothness}});
}

OSErr PsApplyFilterGalleryNotePaper(int dialog, GalleryValue imageBalance, GalleryValue graininess,
                                    GalleryValue relief, NodeInterface* node)
{
    return playIntegers("NtPr"_code, dialog, node,
                        {{"ImgB"_code, imageBalance}, {"Grns"_code, graininess}, {"Rlf "_code, relief}});
}

OSErr PsApplyFilterGalleryPhotocopy(int dialog, GalleryValue detail, GalleryValue darkness,
                                    NodeInterface* node)
{
    return playIntegers("Phtc"_code, dialog, node, {{"Dtl "_code, detail}, {"Drkn"_code, darkness}});
}

OSErr PsApplyFilterGalleryReticulation(int dialog, GalleryValue density, GalleryValue foregroundLevel,
                                       GalleryValue backgroundLevel, NodeInterface* node)
{
    return playIntegers(
        "Rtcl"_code, dialog, node,
        {{"Dnst"_code, density}, {"BlcL"_code, foregroundLevel}, {"WhtL"_code, backgroundLevel}});
}

OSErr PsApplyFilterGalleryStamp(int dialog, GalleryValue lightDarkBalance, GalleryValue smoothness,
                                NodeInterface* node)
{
    return playIntegers("Stmp"_code, dialog, node,
                        {{"LgDr"_code, lightDarkBalance}, {"Smth"_code, smoothness}});
}

OSErr PsApplyFilterGalleryTornEdges(int dialog, GalleryValue imageBalance, GalleryValue smoothness,
                                    GalleryValue contrast, NodeInterface* node)
{
    return playIntegers("TrnE"_code, dialog, node,
                        {{"ImgB"_code, imageBalance}, {"Smth"_code, smoothness}, {"Cntr"_code, contrast}});
}

OSErr PsApplyFilterGalleryWaterPaper(int dialog, GalleryValue fiberLength, GalleryValue brightness,
                                     GalleryValue contrast, NodeInterface* node)
{
    return playIntegers("WtrP"_code, dialog, node,
                        {{"FbrL"_code, fiberLength}, {"Brgh"_code, brightness}, {"Cntr"_code, contrast}});
}

OSErr PsApplyFilterGalleryGlowingEdges(int dialog, GalleryValue edgeWidth, GalleryValue edgeBrightness,
                                       GalleryValue smoothness, NodeInterface* node)
{
    return playIntegers("GlwE"_code, dialog, node,
                        {{"EdgW"_code, edgeWidth}, {"EdgB"_code, edgeBrightness}, {"Smth"_code, smoothness}});
}

OSErr PsApplyFilterGalleryCraquelure(int dialog, GalleryValue crackSpacing, GalleryValue crackDepth,
                                     GalleryValue crackBrightness, NodeInterface* node)
{
    return playIntegers(
        "Crql"_code, dialog, node,
        {{"CrcS"_code, crackSpacing}, {"CrcD"_code, crackDepth}, {"CrcB"_code, crackBrightness}});
}

OSErr PsApplyFilterGalleryMosaicTiles(int dialog, GalleryValue tileSize, GalleryValue groutWidth,
                                      GalleryValue lightenGrout, NodeInterface* node)
{
    return playIntegers("MscT"_code, dialog, node,
                        {{"TlSz"_code, tileSize}, {"GrtW"_code, groutWidth}, {"LghG"_code, lightenGrout}});
}

OSErr PsApplyFilterGalleryPatchwork(int dialog, GalleryValue squareSize, GalleryValue relief,
                                    NodeInterface* node)
{
    return playIntegers("Ptch"_code, dialog, node, {{"SqrS"_code, squareSize}, {"Rlf "_code, relief}});
}

OSErr PsApplyFilterGalleryStainedGlass(int dialog, GalleryValue cellSize, GalleryValue borderThickness,
                                       GalleryValue lightIntensity, NodeInterface* node)
{
    return playIntegers(
        "StnG"_code, dialog, node,
        {{"ClSz"_code, cellSize}, {"BrdT"_code, borderThickness}, {"LghI"_code, lightIntensity}});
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
        w.putEnumerated(
            "BrsT"_code, "BrsT"_code,
            enumerationAt(brushType,
                          {"BrSm"_code, "BrsL"_code, "BrDR"_code, "BrsW"_code, "BrbW"_code, "BrSp"_code},
                          "BrSm"_code));
    });
}

OSErr PsApplyFilterGalleryRoughPastels(int dialog, GalleryValue strokeLength, GalleryValue strokeDetail,
                                       GalleryValue textureKind, const std::string& textureFile,
                                       GalleryValue scaling, GalleryValue relief, GalleryValue light,
                                       bool invert, NodeInterface* node)
{
    return playEffect("RghP"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("StrL"_code, strokeLength);
        w.putInteger("StDt"_code, strokeDetail);
        putTextureOptions(w, textureKind, textureFile, scaling, relief, light, "LDBt"_code, invert);
    });
}

OSErr PsApplyFilterGalleryUnderpainting(int dialog, GalleryValue brushSize, GalleryValue textureCoverage,
                                        GalleryValue textureKind, const std::string& textureFile,
                                        GalleryValue scaling, GalleryValue relief, GalleryValue light,
                                        bool invert, NodeInterface* node)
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
                                GalleryValue textureKind, const std::string& textureFile,
                                GalleryValue scaling, bool invert, NodeInterface* node)
{
    return playEffect("Gls "_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("Dstr"_code, distortion);
        w.putInteger("Smth"_code, smoothness);
        putTexture(w, textureKind, textureFile, true);
        w.putInteger("Scln"_code, scaling);
        w.putBoolean("InvT"_code, invert);
    });
}

OSErr PsApplyFilterGalleryBasRelief(int dialog, GalleryValue detail, GalleryValue smoothness,
                                    GalleryValue light, NodeInterface* node)
{
    return playEffect("BsRl"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("Dtl "_code, detail);
        w.putInteger("Smth"_code, smoothness);
        w.putEnumerated("LghD"_code, "LghD"_code, lightDirection(light, "LDBt"_code));
    });
}

OSErr PsApplyFilterGalleryConteCrayon(int dialog, GalleryValue foregroundLevel, GalleryValue backgroundLevel,
                                      GalleryValue textureKind, const std::string& textureFile,
                                      GalleryValue scaling, GalleryValue relief, GalleryValue light,
                                      bool invert, NodeInterface* node)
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
OSErr PsApplyFilterGalleryPlaster(int dialog, GalleryValue imageBalance, GalleryValue smoothness,
                                  GalleryValue light, NodeInterface* node)
{
    return playEffect("Plst"_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("ImgB"_code, imageBalance);
        w.putInteger("Smth"_code, smoothness);
        w.putEnumerated("LghP"_code, "LghP"_code,
                        enumerationAt(light,
                                      {"LPBt"_code, "LPBL"_code, "LPLf"_code, "LPTL"_code, "LPTp"_code,
                                       "LPTR"_code, "LPRg"_code, "LPBr"_code},
                                      "LPTp"_code));
    });
}

OSErr PsApplyFilterGalleryGrain(int dialog, GalleryValue intensity, GalleryValue contrast,
                                GalleryValue grainType, NodeInterface* node)
{
    return playEffect("Grn "_code, dialog, node, [&](DescriptorWriter& w) {
        w.putInteger("Intn"_code, intensity);
        w.putInteger("Cntr"_code, contrast);
        w.putEnumerated("Grnt"_code, "Grnt"_code,
                        enumerationAt(grainType,
                                      {"GrnR"_code, "GrSf"_code, "GrSr"_code, "GrnC"_code, "GrCn"_code,
                                       "GrnE"_code, "GrSt"_code, "GrnH"_code, "GrnV"_code, "GrSp"_code},
                                      "GrnR"_code));
    });
}

OSErr PsApplyFilterGalleryTexturizer(int dialog, GalleryValue textureKind, const std::string& textureFile,
                                     GalleryValue scaling, GalleryValue relief, GalleryValue light,
                                     bool invert, NodeInterface* node)
{
    return playEffect("Txtz"_code, dialog, node, [&](DescriptorWriter& w) {
        putTextureOptions(w, textureKind, textureFile, scaling, relief, light, "LDTp"_code, invert);
    });
}
