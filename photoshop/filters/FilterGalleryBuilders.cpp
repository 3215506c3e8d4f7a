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

// The texture options from field first on, as withTextureOptions makes
// them: the kind or file, the scaling, the relief, the light direction and
// invert.
void putTextureOptions(DescriptorWriter& w, const OptionValues& values, int first,
                       DescriptorEnumID lightFallback)
{
    enum Offset
    {
        Kind,
        File,
        Scaling,
        Relief,
        Light,
        Invert
    };
    putTexture(w, values.integer(first + Kind), values.text(first + File), false);
    values.putFields(w, {first + Scaling, first + Relief});
    w.putEnumerated("LghD"_code, "LghD"_code, lightDirection(values.integer(first + Light), lightFallback));
    values.putField(w, first + Invert);
}

OptionField textureFile(int index)
{
    return {fileNameInput(index, "Texture File:", "tex_file")
                .dialogTitle("Load Texture")
                .filters("Texture (*.psd)"),
            kWrittenByHand, std::string()};
}

OptionField textureScaling(int index)
{
    return {integerInput(index, "Scaling:", "scaling").byDefault(100).range(50, 200).units(" %"), "Scln"_code,
            std::int32_t(100)};
}

// The texture options after the leading fields: "Texture:" (Brick, Burlap,
// Canvas, Sandstone, Texture File; Canvas by default), "Texture File:",
// "Scaling:" (50 to 200 %), "Relief:", "Light:" and "Invert".
OptionTable withTextureOptions(OptionTable leading, std::int32_t reliefDefault, std::int32_t reliefStart,
                               std::int32_t lightDefault)
{
    const int first = static_cast<int>(leading.size());
    OptionTable all = std::move(leading);
    all.push_back({listInput(first, "Texture:", "texture")
                       .options({"Brick", "Burlap", "Canvas", "Sandstone", "Texture File"})
                       .byDefault(2),
                   kWrittenByHand, std::int32_t(2)});
    all.push_back(textureFile(first + 1));
    all.push_back(textureScaling(first + 2));
    all.push_back({integerInput(first + 3, "Relief:", "relief").byDefault(reliefDefault).range(0, 50),
                   "Rlf "_code, reliefStart});
    all.push_back({lightInput(first + 4, lightDefault), kWrittenByHand, lightDefault});
    all.push_back({booleanInput(first + 5, "Invert", "invert"), "InvT"_code, false});
    return all;
}

// Sprayed Strokes and Graphic Pen.
DescriptorKey strokeDirection(GalleryValue direction)
{
    return enumerationAt(direction, {"SDRD"_code, "SDHz"_code, "SDLD"_code, "SDVt"_code}, "SDRD"_code);
}

} // namespace

OptionField galleryInteger(int index, const char* caption, const char* inputKey, std::int32_t value,
                           std::int32_t minimum, std::int32_t maximum, DescriptorKey key)
{
    return {integerInput(index, caption, inputKey).byDefault(value).range(minimum, maximum), key, value};
}

ListInput lightInput(int index, std::int32_t defaultItem)
{
    return listInput(index, "Light:", "light")
        .options({"Bottom", "Bottom Left", "Left", "Top Left", "Top", "Top Right", "Right", "Bottom Right"})
        .byDefault(defaultItem);
}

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

const OptionTable& NeonGlowFilter::table()
{
    static const Color blue(0, 0, 255);
    static const OptionTable fields = {
        galleryInteger(GlowSize, "Glow Size:", "size", 5, -24, 24, "Sz  "_code),
        galleryInteger(GlowBrightness, "Glow Brightness:", "brightness", 15, 0, 50, "Brgh"_code),
        {colorInput(GlowColor, "Glow Color:", "color").byDefault(blue), kKeyColor, blue},
    };
    return fields;
}

OSErr PsApplyFilterGalleryNeonGlow(int dialog, const OptionValues& values, NodeInterface* node)
{
    return playEffect("NGlw"_code, dialog, node, [&](DescriptorWriter& w) { values.putAll(w); });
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

const OptionTable& RoughPastelsFilter::table()
{
    static const OptionTable fields =
        withTextureOptions({galleryInteger(StrokeLength, "Stroke Length:", "length", 6, 0, 40, "StrL"_code),
                            galleryInteger(StrokeDetail, "Stroke Detail:", "detail", 4, 1, 20, "StDt"_code)},
                           20, 20, 0);
    return fields;
}

OSErr PsApplyFilterGalleryRoughPastels(int dialog, const OptionValues& values, NodeInterface* node)
{
    using F = RoughPastelsFilter;
    return playEffect("RghP"_code, dialog, node, [&](DescriptorWriter& w) {
        values.putFields(w, {F::StrokeLength, F::StrokeDetail});
        putTextureOptions(w, values, F::Texture, "LDBt"_code);
    });
}

const OptionTable& UnderpaintingFilter::table()
{
    static const OptionTable fields = withTextureOptions(
        {galleryInteger(BrushSize, "Brush Size:", "size", 6, 0, 40, "BrsS"_code),
         galleryInteger(TextureCoverage, "Texture Coverage:", "cover", 16, 0, 40, "TxtC"_code)},
        4, 20, 4);
    return fields;
}

OSErr PsApplyFilterGalleryUnderpainting(int dialog, const OptionValues& values, NodeInterface* node)
{
    using F = UnderpaintingFilter;
    return playEffect("Undr"_code, dialog, node, [&](DescriptorWriter& w) {
        values.putFields(w, {F::BrushSize, F::TextureCoverage});
        putTextureOptions(w, values, F::Texture, "LDTp"_code);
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

const OptionTable& GlassFilter::table()
{
    static const OptionTable fields = {
        galleryInteger(Distortion, "Distortion:", "distort", 5, 0, 20, "Dstr"_code),
        galleryInteger(Smoothness, "Smoothness:", "smooth", 3, 1, 15, "Smth"_code),
        {listInput(TextureKind, "Texture:", "texture")
             .options({"Blocks", "Canvas", "Frosted", "Tiny Lines", "Texture File"})
             .byDefault(2),
         kWrittenByHand, std::int32_t(2)},
        textureFile(TextureFile),
        textureScaling(Scaling),
        {booleanInput(Invert, "Invert", "invert"), "InvT"_code, false},
    };
    return fields;
}

OSErr PsApplyFilterGalleryGlass(int dialog, const OptionValues& values, NodeInterface* node)
{
    using F = GlassFilter;
    return playEffect("Gls "_code, dialog, node, [&](DescriptorWriter& w) {
        values.putFields(w, {F::Distortion, F::Smoothness});
        putTexture(w, values.integer(F::TextureKind), values.text(F::TextureFile), true);
        values.putFields(w, {F::Scaling, F::Invert});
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

const OptionTable& ConteCrayonFilter::table()
{
    static const OptionTable fields = withTextureOptions(
        {galleryInteger(ForegroundLevel, "Foreground Level:", "foreground", 11, 1, 15, "FrgL"_code),
         {integerInput(BackgroundLevel, "Background Level:", "background").byDefault(7).range(1, 15),
          "BckL"_code, std::int32_t(16)}},
        4, 20, 4);
    return fields;
}

OSErr PsApplyFilterGalleryConteCrayon(int dialog, const OptionValues& values, NodeInterface* node)
{
    using F = ConteCrayonFilter;
    return playEffect("CntC"_code, dialog, node, [&](DescriptorWriter& w) {
        values.putFields(w, {F::ForegroundLevel, F::BackgroundLevel});
        putTextureOptions(w, values, F::Texture, "LDTp"_code);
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

const OptionTable& TexturizerFilter::table()
{
    static const OptionTable fields = withTextureOptions({}, 4, 20, 4);
    return fields;
}

OSErr PsApplyFilterGalleryTexturizer(int dialog, const OptionValues& values, NodeInterface* node)
{
    return playEffect("Txtz"_code, dialog, node, [&](DescriptorWriter& w) {
        putTextureOptions(w, values, TexturizerFilter::Texture, "LDTp"_code);
    });
}
