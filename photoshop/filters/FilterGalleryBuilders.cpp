#include "photoshop/filters/FilterGalleryBuilders.h"

#include "photoshop/filters/FilterPlay.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// Every effect plays 'GEfc' without a target: its code under 'GEfk', then
// its values.
OSErr playEffect(DescriptorEnumID effect, int dialog, NodeInterface* node,
                 const std::function<void(DescriptorWriter&)>& values)
{
    return PlayFilter(kEventFilterGallery, dialog, node, [&](DescriptorWriter& w) {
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

#define BW_GALLERY_DEFINE_THREE(name, code, key0, value0, key1, value1, key2, value2)                        \
    OSErr PsApplyFilterGallery##name(int dialog, GalleryValue value0, GalleryValue value1,                   \
                                     GalleryValue value2, NodeInterface* node)                               \
    {                                                                                                        \
        return playIntegers(                                                                                 \
            fourCharCode(code), dialog, node,                                                                \
            {{fourCharCode(key0), value0}, {fourCharCode(key1), value1}, {fourCharCode(key2), value2}});     \
    }
#define BW_GALLERY_DEFINE_TWO(name, code, key0, value0, key1, value1)                                        \
    OSErr PsApplyFilterGallery##name(int dialog, GalleryValue value0, GalleryValue value1,                   \
                                     NodeInterface* node)                                                    \
    {                                                                                                        \
        return playIntegers(fourCharCode(code), dialog, node,                                                \
                            {{fourCharCode(key0), value0}, {fourCharCode(key1), value1}});                   \
    }
BW_GALLERY_THREE_INTEGER_EFFECTS(BW_GALLERY_DEFINE_THREE)
BW_GALLERY_TWO_INTEGER_EFFECTS(BW_GALLERY_DEFINE_TWO)
#undef BW_GALLERY_DEFINE_THREE
#undef BW_GALLERY_DEFINE_TWO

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
