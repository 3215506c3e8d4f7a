/*
 * Plays the Filter Gallery effects, each through the same event with the effect's code and its
 * settings in one descriptor. The table() functions declare the inputs with their keys and start
 * values; the PsApplyFilterGallery functions read the values by index and give playEffect a lambda
 * that writes them after the effect code. Effects whose records carry their own keys can write the
 * whole table at once, while list choices, texture files and light directions are written in code.
 * The texture effects share one block of records and one writer, and the two must keep the same
 * order.
 */
#include "photoshop/filters/FilterGalleryBuilders.h"

#include "photoshop/filters/FilterPlay.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// Every effect plays 'GEfc' without a target: its code under 'GEfk', then
// its values.
OSErr playEffect(DescriptorEnumID effect, int dialog, NodeInterface* node,
                 const std::function<void(DescriptorWriter&)>& values)
{
    // Both lambdas capture by reference: this one refers to the caller's values function, which in
    // turn refers to the caller's arguments. Neither may be kept after the call.
    return PlayFilter(kEventFilterGallery, dialog, node, [&](DescriptorWriter& w) {
        // Key and enumeration type are two different codes here, 'GEfk' and 'GEft'. The code goes
        // first, so a builder's lambda adds settings to a descriptor that already names its
        // effect.
        w.putEnumerated("GEfk"_code, "GEft"_code, effect);
        values(w);
    });
}

// The texture kinds of Rough Pastels, Underpainting, Conte Crayon and
// Texturizer, and those of Glass; kind 4 is the texture file.
constexpr std::int32_t kTextureFile = 4;

// Writes 'TxtT' in one of two forms: an alias for a texture file, an enumeration for a built-in
// texture. The file text is ignored unless the kind is 4.
void putTexture(DescriptorWriter& w, GalleryValue kind, const std::string& file, bool glass)
{
    // Kind 4 has to be caught before the tables below. They hold four codes, 0 to 3, so 4 would
    // take the fallback and the chosen file would be lost.
    if (kind == kTextureFile) {
        w.putCheckedAlias("TxtT"_code, file);
        return;
    }
    // The two lists order their items differently, so the flag must match the input. Kind 1 is
    // Canvas ('TxCa') for Glass but Burlap ('TxBu') elsewhere, and kind 2 is Frosted or Canvas. In
    // both tables the fallback equals entry 2, the default item of both inputs.
    const DescriptorKey value =
        glass ? enumerationAt(kind, {"TxBl"_code, "TxCa"_code, "TxFr"_code, "TxTL"_code}, "TxFr"_code)
              : enumerationAt(kind, {"TxBr"_code, "TxBu"_code, "TxCa"_code, "TxSt"_code}, "TxCa"_code);
    w.putEnumerated("TxtT"_code, "TxtT"_code, value);
}

// The light direction of the texture effects and of Bas Relief, with the
// effect's own fallback.
DescriptorKey lightDirection(GalleryValue light, DescriptorEnumID fallback)
{
    // The codes run clockwise from the bottom, in the item order of lightInput: 0 is 'LDBt', 2 is
    // 'LDLf', 4 is 'LDTp'. The fallback is left to the caller because Rough Pastels and Bas Relief
    // use the bottom, the other texture effects the top.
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
    // Offsets from the first texture field. They must follow the order in which withTextureOptions
    // appends its records, otherwise a value would be read from the wrong field.
    enum Offset
    {
        Kind,
        File,
        Scaling,
        Relief,
        Light,
        Invert
    };
    // With two leading fields first is 2, so the kind is read from index 2 and the file from 3.
    // The flag false selects the texture list without Glass's own kinds.
    putTexture(w, values.integer(first + Kind), values.text(first + File), false);
    // Scaling and relief have keys in their records; the light direction has none and needs its
    // enumeration, so invert follows in a call of its own.
    values.putFields(w, {first + Scaling, first + Relief});
    w.putEnumerated("LghD"_code, "LghD"_code, lightDirection(values.integer(first + Light), lightFallback));
    values.putField(w, first + Invert);
}

// Kept apart from withTextureOptions because Glass has the same file input without the relief and
// light fields. The key is written by hand since 'TxtT' holds either this file or a texture kind.
OptionField textureFile(int index)
{
    return {fileNameInput(index, "Texture File:", "tex_file")
                .dialogTitle("Load Texture")
                .filters("Texture (*.psd)"),
            kWrittenByHand, std::string()};
}

// Also shared with Glass. Default and start value are both 100 and have to be changed together.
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
    // Taken before the move below, after which the size of leading can no longer be relied on. It
    // is the index of the first texture field, so the Field value an effect passes to
    // putTextureOptions must equal its number of leading fields.
    const int first = static_cast<int>(leading.size());
    OptionTable all = std::move(leading);
    // Each index passed from here on must equal the position the record gets in the vector: first
    // for the kind up to first + 5 for invert. A record added in between shifts those after it and
    // the offsets in putTextureOptions.
    all.push_back({listInput(first, "Texture:", "texture")
                       .options({"Brick", "Burlap", "Canvas", "Sandstone", "Texture File"})
                       .byDefault(2),
                   kWrittenByHand, std::int32_t(2)});
    all.push_back(textureFile(first + 1));
    all.push_back(textureScaling(first + 2));
    // The relief takes two numbers because the input's default and the start value may differ:
    // Underpainting shows 4 and starts from 20, while Rough Pastels uses 20 for both.
    all.push_back({integerInput(first + 3, "Relief:", "relief").byDefault(reliefDefault).range(0, 50),
                   "Rlf "_code, reliefStart});
    // One number serves as the default item and as the start value, so the two agree for the light
    // direction.
    all.push_back({lightInput(first + 4, lightDefault), kWrittenByHand, lightDefault});
    all.push_back({booleanInput(first + 5, "Invert", "invert"), "InvT"_code, false});
    return all;
}

// Sprayed Strokes and Graphic Pen.
DescriptorKey strokeDirection(GalleryValue direction)
{
    // The order is that of strokeDirectionInput: 0 right diagonal, 1 horizontal, 2 left diagonal,
    // 3 vertical. An unknown position gives the right diagonal, which is also the start value.
    return enumerationAt(direction, {"SDRD"_code, "SDHz"_code, "SDLD"_code, "SDVt"_code}, "SDRD"_code);
}

// Stroke Direction of Sprayed Strokes and Graphic Pen, right diagonal first.
OptionField strokeDirectionInput(int index)
{
    // The start value 0 is spelled as std::int32_t to match the integer that strokeDirection is
    // later given.
    return {listInput(index, "Stroke Direction:", "dir")
                .options({"Right Diagonal", "Horizontal", "Left Diagonal", "Vertical"}),
            kWrittenByHand, std::int32_t(0)};
}

} // namespace

// Makes a record whose input default and start value are the same number. A field where the two
// differ, such as Conte Crayon's background level or Halftone Pattern's size, has to be spelled
// out instead. The function stands outside the unnamed namespaces around it, so it can be called
// from other source files.
OptionField galleryInteger(int index, const char* caption, const char* inputKey, std::int32_t value,
                           std::int32_t minimum, std::int32_t maximum, DescriptorKey key)
{
    return {integerInput(index, caption, inputKey).byDefault(value).range(minimum, maximum), key, value};
}

// The item order is a contract with two code tables: lightDirection for the texture effects and
// Bas Relief, and the separate table in Plaster's builder. Moving an item means changing both.
ListInput lightInput(int index, std::int32_t defaultItem)
{
    return listInput(index, "Light:", "light")
        .options({"Bottom", "Bottom Left", "Left", "Top Left", "Top", "Top Right", "Right", "Bottom Right"})
        .byDefault(defaultItem);
}

namespace {

// Light/Dark Balance of Charcoal and Graphic Pen, 0 to 100 around 50.
OptionField balanceInput(int index, DescriptorKey key)
{
    // The key is a parameter, though both callers pass 'LgDr'. Stamp has the same caption and key
    // but runs from 0 to 50 around 25, so it does not use this helper.
    return galleryInteger(index, "Light/Dark Balance:", "balance", 50, 0, 100, key);
}

} // namespace

// The caption and key spell "Brightnes", as saved actions store it.
const OptionTable& ColoredPencilFilter::table()
{
    // The first argument is the field's index and has to equal the record's position; the tables
    // up to Patchwork write it as a plain number. The arguments after the input key are value,
    // minimum, maximum and descriptor key.
    static const OptionTable fields = {
        galleryInteger(0, "Pencil Width:", "width", 4, 1, 24, "Pncl"_code),
        galleryInteger(1, "Stroke Pressure:", "pressure", 8, 0, 15, "StrP"_code),
        galleryInteger(2, "Paper Brightnes:", "brightnes", 25, 0, 50, "PprB"_code),
    };
    return fields;
}

const OptionTable& CutoutFilter::table()
{
    static const OptionTable fields = {
        galleryInteger(0, "Number of Levels:", "number", 4, 2, 8, "NmbL"_code),
        galleryInteger(1, "Edge Simplicity:", "simplicity", 4, 0, 10, "EdgS"_code),
        galleryInteger(2, "Edge Fidelity:", "fidelity", 2, 1, 3, "EdgF"_code),
    };
    return fields;
}

const OptionTable& DryBrushFilter::table()
{
    // Fresco has the same three records, keys and limits included. In the descriptor the two
    // effects differ by the code under 'GEfk' alone.
    static const OptionTable fields = {
        galleryInteger(0, "Brush Size:", "size", 2, 0, 10, "BrsS"_code),
        galleryInteger(1, "Brush Detail:", "detail", 8, 0, 10, "BrsD"_code),
        galleryInteger(2, "Texture:", "texture", 1, 1, 3, "Txtr"_code),
    };
    return fields;
}

const OptionTable& FilmGrainFilter::table()
{
    // 'Grn ' is a setting's key here, while the Grain effect uses the same four characters as its
    // effect code. One stands as a key and the other as a value, so they do not clash.
    static const OptionTable fields = {
        galleryInteger(0, "Grain:", "grain", 4, 0, 20, "Grn "_code),
        galleryInteger(1, "Highlight Area:", "area", 0, 0, 20, "HghA"_code),
        galleryInteger(2, "Intensity:", "intensity", 10, 0, 10, "Intn"_code),
    };
    return fields;
}

const OptionTable& FrescoFilter::table()
{
    static const OptionTable fields = {
        galleryInteger(0, "Brush Size:", "size", 2, 0, 10, "BrsS"_code),
        galleryInteger(1, "Brush Detail:", "detail", 8, 0, 10, "BrsD"_code),
        galleryInteger(2, "Texture:", "texture", 1, 1, 3, "Txtr"_code),
    };
    return fields;
}

const OptionTable& PaletteKnifeFilter::table()
{
    static const OptionTable fields = {
        galleryInteger(0, "Stroke Size:", "size", 25, 1, 50, "StrS"_code),
        galleryInteger(1, "Stroke Detail:", "detail", 3, 1, 3, "StDt"_code),
        galleryInteger(2, "Softness:", "softness", 0, 0, 10, "Sftn"_code),
    };
    return fields;
}

const OptionTable& PlasticWrapFilter::table()
{
    // 'HghS' is the highlight strength; Film Grain and Smudge Stick use 'HghA' for the highlight
    // area. The two differ in one letter and are easily mixed up.
    static const OptionTable fields = {
        galleryInteger(0, "Highlight Strength:", "strength", 15, 0, 20, "HghS"_code),
        galleryInteger(1, "Detail:", "detail", 9, 1, 15, "Dtl "_code),
        galleryInteger(2, "Smoothness:", "smoothness", 7, 1, 15, "Smth"_code),
    };
    return fields;
}

const OptionTable& PosterEdgesFilter::table()
{
    static const OptionTable fields = {
        galleryInteger(0, "Edge Thickness:", "thickness", 2, 0, 10, "EdgT"_code),
        galleryInteger(1, "Edge Intensity:", "intensity", 1, 0, 10, "EdgI"_code),
        galleryInteger(2, "Posterization:", "posterization", 2, 0, 6, "Pstr"_code),
    };
    return fields;
}

const OptionTable& SmudgeStickFilter::table()
{
    // Highlight area and intensity are the same as in Film Grain; the first record is what sets
    // this table apart.
    static const OptionTable fields = {
        galleryInteger(0, "Stroke Length:", "length", 2, 0, 10, "StrL"_code),
        galleryInteger(1, "Highlight Area:", "area", 0, 0, 20, "HghA"_code),
        galleryInteger(2, "Intensity:", "intensity", 10, 0, 10, "Intn"_code),
    };
    return fields;
}

// Its smoothness key is "smooth", unlike Plastic Wrap's "smoothness".
const OptionTable& SpongeFilter::table()
{
    static const OptionTable fields = {
        galleryInteger(0, "Brush Size:", "size", 2, 0, 10, "BrsS"_code),
        galleryInteger(1, "Definition:", "def", 12, 0, 25, "Dfnt"_code),
        galleryInteger(2, "Smoothness:", "smooth", 5, 1, 15, "Smth"_code),
    };
    return fields;
}

const OptionTable& WatercolorFilter::table()
{
    // 'BrsD' runs from 1 to 14 here but from 0 to 10 in Dry Brush and Fresco. Limits belong to the
    // effect and not to the key, so a record cannot be copied over by its key.
    static const OptionTable fields = {
        galleryInteger(0, "Brush Detail:", "detail", 9, 1, 14, "BrsD"_code),
        galleryInteger(1, "Shadow Intensity:", "intensity", 1, 0, 10, "ShdI"_code),
        galleryInteger(2, "Texture:", "texture", 1, 1, 3, "Txtr"_code),
    };
    return fields;
}

const OptionTable& AccentedEdgesFilter::table()
{
    // Glowing Edges uses the same three descriptor keys with other limits: brightness is 38 within
    // 0 to 50 here and 6 within 0 to 20 there.
    static const OptionTable fields = {
        galleryInteger(0, "Edge Width:", "width", 2, 1, 14, "EdgW"_code),
        galleryInteger(1, "Edge Brightness:", "bright", 38, 0, 50, "EdgB"_code),
        galleryInteger(2, "Smoothness:", "smoothness", 5, 1, 15, "Smth"_code),
    };
    return fields;
}

const OptionTable& AngledStrokesFilter::table()
{
    // The input key is "len" where Smudge Stick has "length", yet both write 'StrL'. Input keys
    // and descriptor keys are independent, so making one uniform does not follow from the other.
    static const OptionTable fields = {
        galleryInteger(0, "Direction Balance:", "balance", 50, 0, 100, "DrcB"_code),
        galleryInteger(1, "Stroke Length:", "len", 15, 3, 50, "StrL"_code),
        galleryInteger(2, "Sharpness:", "sharpness", 3, 0, 10, "Shrp"_code),
    };
    return fields;
}

const OptionTable& CrosshatchFilter::table()
{
    // Sharpness reaches 20 here and 10 in Angled Strokes, under the same key 'Shrp'.
    static const OptionTable fields = {
        galleryInteger(0, "Stroke Length:", "len", 9, 3, 50, "StrL"_code),
        galleryInteger(1, "Sharpness:", "sharpness", 6, 0, 20, "Shrp"_code),
        galleryInteger(2, "Strength:", "strength", 1, 1, 3, "Strg"_code),
    };
    return fields;
}

const OptionTable& DarkStrokesFilter::table()
{
    static const OptionTable fields = {
        galleryInteger(0, "Balance:", "balance", 5, 0, 10, "Blnc"_code),
        galleryInteger(1, "Black Intensity:", "black", 6, 0, 10, "BlcI"_code),
        galleryInteger(2, "White Intensity:", "white", 2, 0, 10, "WhtI"_code),
    };
    return fields;
}

const OptionTable& InkOutlinesFilter::table()
{
    static const OptionTable fields = {
        galleryInteger(0, "Stroke Length:", "len", 4, 1, 50, "StrL"_code),
        galleryInteger(1, "Dark Intensity:", "dark", 20, 0, 50, "DrkI"_code),
        galleryInteger(2, "Light Intensity:", "light", 10, 0, 50, "LghI"_code),
    };
    return fields;
}

const OptionTable& SumiEFilter::table()
{
    static const OptionTable fields = {
        galleryInteger(0, "Stroke Width:", "width", 10, 3, 15, "StrW"_code),
        galleryInteger(1, "Stroke Pressure:", "press", 2, 0, 15, "StrP"_code),
        galleryInteger(2, "Contrast:", "contrast", 16, 0, 40, "Cntr"_code),
    };
    return fields;
}

const OptionTable& DiffuseGlowFilter::table()
{
    static const OptionTable fields = {
        galleryInteger(0, "Graininess:", "graininess", 6, 0, 10, "Grns"_code),
        galleryInteger(1, "Glow Amount:", "glow_amount", 10, 0, 20, "GlwA"_code),
        galleryInteger(2, "Clear Amount:", "clear_amount", 15, 0, 20, "ClrA"_code),
    };
    return fields;
}

const OptionTable& ChalkAndCharcoalFilter::table()
{
    // 'ChrA' and 'ChlA' differ in one letter, charcoal first and chalk second, and have the same
    // limits and value. A swap would go unnoticed until the two inputs are set differently.
    static const OptionTable fields = {
        galleryInteger(0, "Charcoal Area:", "charcoal", 6, 0, 20, "ChrA"_code),
        galleryInteger(1, "Chalk Area:", "chalk", 6, 0, 20, "ChlA"_code),
        galleryInteger(2, "Stroke Pressure:", "press", 1, 0, 5, "StrP"_code),
    };
    return fields;
}

// The caption and key spell "Thikness", as saved actions store it.
const OptionTable& CharcoalFilter::table()
{
    // The balance record comes from balanceInput, which fixes its value at 50 and its limits at 0
    // and 100; the index and key are all that is chosen here.
    static const OptionTable fields = {
        galleryInteger(0, "Charcoal Thikness:", "thikness", 1, 1, 7, "ChAm"_code),
        galleryInteger(1, "Detail:", "detail", 5, 0, 5, "Dtl "_code),
        balanceInput(2, "LgDr"_code),
    };
    return fields;
}

const OptionTable& NotePaperFilter::table()
{
    // Relief is a plain setting with limits 0 to 25. It shares the key 'Rlf ' with the texture
    // options, where the limit is 50, but has nothing else of that block.
    static const OptionTable fields = {
        galleryInteger(0, "Image Balance:", "balance", 25, 0, 50, "ImgB"_code),
        galleryInteger(1, "Graininess:", "grain", 10, 0, 20, "Grns"_code),
        galleryInteger(2, "Relief:", "relief", 11, 0, 25, "Rlf "_code),
    };
    return fields;
}

const OptionTable& ReticulationFilter::table()
{
    // The captions say foreground and background, but the keys are 'BlcL' and 'WhtL'. Conte Crayon
    // has the same captions with 'FrgL' and 'BckL', so the key cannot be told from the caption.
    static const OptionTable fields = {
        galleryInteger(0, "Density:", "density", 12, 0, 50, "Dnst"_code),
        galleryInteger(1, "Foreground Level:", "foreground", 40, 0, 50, "BlcL"_code),
        galleryInteger(2, "Background Level:", "background", 5, 0, 50, "WhtL"_code),
    };
    return fields;
}

const OptionTable& TornEdgesFilter::table()
{
    static const OptionTable fields = {
        galleryInteger(0, "Image Balance:", "balance", 25, 0, 50, "ImgB"_code),
        galleryInteger(1, "Smoothness:", "smooth", 11, 1, 15, "Smth"_code),
        galleryInteger(2, "Contrast:", "contrast", 17, 1, 25, "Cntr"_code),
    };
    return fields;
}

const OptionTable& WaterPaperFilter::table()
{
    // The two balances are high on their scales, 60 and 80 out of 100; Neon Glow uses 'Brgh' too,
    // with limits 0 to 50.
    static const OptionTable fields = {
        galleryInteger(0, "Fiber Length:", "len", 15, 3, 50, "FbrL"_code),
        galleryInteger(1, "Brightness:", "bright", 60, 0, 100, "Brgh"_code),
        galleryInteger(2, "Contrast:", "contrast", 80, 0, 100, "Cntr"_code),
    };
    return fields;
}

const OptionTable& GlowingEdgesFilter::table()
{
    static const OptionTable fields = {
        galleryInteger(0, "Edge Width:", "width", 2, 1, 14, "EdgW"_code),
        galleryInteger(1, "Edge Brightness:", "bright", 6, 0, 20, "EdgB"_code),
        galleryInteger(2, "Smoothness:", "smooth", 5, 1, 15, "Smth"_code),
    };
    return fields;
}

const OptionTable& CraquelureFilter::table()
{
    static const OptionTable fields = {
        galleryInteger(0, "Crack Spacing:", "space", 15, 2, 100, "CrcS"_code),
        galleryInteger(1, "Crack Depth:", "depth", 6, 0, 10, "CrcD"_code),
        galleryInteger(2, "Crack Brightness:", "bright", 9, 0, 10, "CrcB"_code),
    };
    return fields;
}

const OptionTable& MosaicTilesFilter::table()
{
    static const OptionTable fields = {
        galleryInteger(0, "Tile Size:", "size", 12, 2, 100, "TlSz"_code),
        galleryInteger(1, "Grout Width:", "width", 3, 1, 15, "GrtW"_code),
        galleryInteger(2, "Lighten Grout:", "lighten", 9, 0, 10, "LghG"_code),
    };
    return fields;
}

const OptionTable& StainedGlassFilter::table()
{
    static const OptionTable fields = {
        galleryInteger(0, "Cell Size:", "size", 10, 2, 50, "ClSz"_code),
        galleryInteger(1, "Border Thickness:", "border", 4, 1, 20, "BrdT"_code),
        galleryInteger(2, "Light Intensity:", "light", 3, 0, 10, "LghI"_code),
    };
    return fields;
}

// Its smoothness key is "smooth", unlike Accented Edges' "smoothness".
const OptionTable& SpatterFilter::table()
{
    static const OptionTable fields = {
        galleryInteger(0, "Spray Radius:", "radius", 10, 0, 25, "SprR"_code),
        galleryInteger(1, "Smoothness:", "smooth", 5, 1, 15, "Smth"_code),
    };
    return fields;
}

const OptionTable& OceanRippleFilter::table()
{
    // 'RplS' is an integer from 1 to 15 in this effect, whereas the Ripple filter of the Distort
    // group writes an enumeration under the same code.
    static const OptionTable fields = {
        galleryInteger(0, "Ripple Size:", "size", 9, 1, 15, "RplS"_code),
        galleryInteger(1, "Ripple Magnitude:", "mag", 9, 0, 20, "RplM"_code),
    };
    return fields;
}

const OptionTable& ChromeFilter::table()
{
    // Smoothness may be 0 here. The other tables in this program section that use 'Smth' begin at
    // 1.
    static const OptionTable fields = {
        galleryInteger(0, "Detail:", "detail", 4, 0, 10, "Dtl "_code),
        galleryInteger(1, "Smoothness:", "smooth", 7, 0, 10, "Smth"_code),
    };
    return fields;
}

const OptionTable& PhotocopyFilter::table()
{
    static const OptionTable fields = {
        galleryInteger(0, "Detail:", "detail", 7, 1, 24, "Dtl "_code),
        galleryInteger(1, "Darkness:", "dark", 8, 1, 50, "Drkn"_code),
    };
    return fields;
}

const OptionTable& StampFilter::table()
{
    // Spelled out instead of using balanceInput, whose value of 50 would be the upper end of this
    // effect's 0 to 50.
    static const OptionTable fields = {
        galleryInteger(0, "Light/Dark Balance:", "balance", 25, 0, 50, "LgDr"_code),
        galleryInteger(1, "Smoothness:", "smooth", 5, 1, 50, "Smth"_code),
    };
    return fields;
}

const OptionTable& PatchworkFilter::table()
{
    static const OptionTable fields = {
        galleryInteger(0, "Square Size:", "size", 4, 0, 10, "SqrS"_code),
        galleryInteger(1, "Relief:", "relief", 8, 0, 25, "Rlf "_code),
    };
    return fields;
}

// Defines one builder for a name and its four-character code. putAll writes the whole table, so
// the macro suits effects whose records all have a descriptor key; a field marked kWrittenByHand
// calls for a builder of its own. The name is pasted onto PsApplyFilterGallery, and the macro is
// undefined again right after its single use.
#define BW_GALLERY_DEFINE(name, code)                                                                        \
    OSErr PsApplyFilterGallery##name(int dialog, const OptionValues& values, NodeInterface* node)            \
    {                                                                                                        \
        return playEffect(fourCharCode(code), dialog, node, [&](DescriptorWriter& w) { values.putAll(w); }); \
    }
// Expands the macro for each name and code in the list. An effect added there gets its function
// body here without further code.
BW_GALLERY_INTEGER_EFFECTS(BW_GALLERY_DEFINE)
#undef BW_GALLERY_DEFINE

const OptionTable& NeonGlowFilter::table()
{
    // Declared before the table because the table's initialiser uses it twice, as the input's
    // default and as the start value.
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
    // The colour has kKeyColor in its record, so the whole table can be written in one call just
    // as in the macro's builders.
    return playEffect("NGlw"_code, dialog, node, [&](DescriptorWriter& w) { values.putAll(w); });
}

const OptionTable& PaintDaubsFilter::table()
{
    // The brush size goes under 'Sz  ' here, as does Neon Glow's glow size, and not under the
    // 'BrsS' of Dry Brush, Sponge and Underpainting.
    static const OptionTable fields = {
        galleryInteger(BrushSize, "Brush Size:", "size", 8, 1, 50, "Sz  "_code),
        galleryInteger(Sharpness, "Sharpness:", "sharpness", 7, 0, 40, "Shrp"_code),
        {listInput(BrushType, "Brush Type:", "type")
             .options({"Simple", "Light Rough", "Dark Rough", "Wide Sharp", "Wide Blurry", "Sparkle"}),
         kWrittenByHand, std::int32_t(0)},
    };
    return fields;
}

OSErr PsApplyFilterGalleryPaintDaubs(int dialog, const OptionValues& values, NodeInterface* node)
{
    using F = PaintDaubsFilter;
    return playEffect("PntD"_code, dialog, node, [&](DescriptorWriter& w) {
        values.putFields(w, {F::BrushSize, F::Sharpness});
        // The codes follow the item order but no common spelling: 3, Wide Sharp, is 'BrsW' and 4,
        // Wide Blurry, is 'BrbW'. They are case-sensitive; an unknown position gives Simple.
        w.putEnumerated(
            "BrsT"_code, "BrsT"_code,
            enumerationAt(values.integer(F::BrushType),
                          {"BrSm"_code, "BrsL"_code, "BrDR"_code, "BrsW"_code, "BrbW"_code, "BrSp"_code},
                          "BrSm"_code));
    });
}

const OptionTable& RoughPastelsFilter::table()
{
    // The last three arguments are the relief default, the relief start value and the light item:
    // 20, 20 and 0, the bottom. The texture block follows the two stroke fields and takes indices
    // 2 to 7.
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
        // The fallback 'LDBt' is the code of light item 0, the default set in table(). Changing
        // one calls for changing the other.
        putTextureOptions(w, values, F::Texture, "LDBt"_code);
    });
}

const OptionTable& UnderpaintingFilter::table()
{
    // Relief shows 4 but starts from 20, and light item 4 is the top, which the builder's fallback
    // 'LDTp' repeats.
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

const OptionTable& SprayedStrokesFilter::table()
{
    static const OptionTable fields = {
        galleryInteger(StrokeLength, "Stroke Length:", "len", 12, 0, 20, "StrL"_code),
        galleryInteger(SprayRadius, "Spray Radius:", "radius", 7, 0, 25, "SprR"_code),
        strokeDirectionInput(Direction),
    };
    return fields;
}

OSErr PsApplyFilterGallerySprayedStrokes(int dialog, const OptionValues& values, NodeInterface* node)
{
    using F = SprayedStrokesFilter;
    return playEffect("SprS"_code, dialog, node, [&](DescriptorWriter& w) {
        values.putFields(w, {F::StrokeLength, F::SprayRadius});
        // Key and type are different codes here, 'SDir' and 'StrD', unlike 'BrsT' or 'LghD', where
        // one code serves as both. Graphic Pen writes the same pair.
        w.putEnumerated("SDir"_code, "StrD"_code, strokeDirection(values.integer(F::Direction)));
    });
}

const OptionTable& GlassFilter::table()
{
    // Glass has its own texture list and neither relief nor light, so withTextureOptions does not
    // fit. The file and scaling records are still the shared ones, placed by this filter's Field
    // values.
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
        // The flag true picks Glass's codes. With false, item 0 would write 'TxBr' for Blocks
        // instead of 'TxBl'.
        putTexture(w, values.integer(F::TextureKind), values.text(F::TextureFile), true);
        values.putFields(w, {F::Scaling, F::Invert});
    });
}

const OptionTable& BasReliefFilter::table()
{
    static const OptionTable fields = {
        galleryInteger(Detail, "Detail:", "detail", 13, 1, 15, "Dtl "_code),
        galleryInteger(Smoothness, "Smoothness:", "smooth", 3, 1, 15, "Smth"_code),
        {lightInput(Light, 0), kWrittenByHand, std::int32_t(0)},
    };
    return fields;
}

OSErr PsApplyFilterGalleryBasRelief(int dialog, const OptionValues& values, NodeInterface* node)
{
    using F = BasReliefFilter;
    return playEffect("BsRl"_code, dialog, node, [&](DescriptorWriter& w) {
        values.putFields(w, {F::Detail, F::Smoothness});
        // Position 0, the start value, and an unknown position both give 'LDBt', so the fallback
        // does not bring in a direction the table would not start with.
        w.putEnumerated("LghD"_code, "LghD"_code, lightDirection(values.integer(F::Light), "LDBt"_code));
    });
}

const OptionTable& ConteCrayonFilter::table()
{
    // The background level is spelled out because galleryInteger takes one number for both
    // purposes, and here the input's default is 7 and the start value 16. The closing 4, 20, 4 are
    // the same relief and light arguments as Underpainting's.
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

const OptionTable& GraphicPenFilter::table()
{
    // The stroke length of 15 is also its upper limit, so the input can only be lowered from
    // there.
    static const OptionTable fields = {
        galleryInteger(StrokeLength, "Stroke Length:", "len", 15, 1, 15, "StrL"_code),
        balanceInput(LightDarkBalance, "LgDr"_code),
        strokeDirectionInput(Direction),
    };
    return fields;
}

OSErr PsApplyFilterGalleryGraphicPen(int dialog, const OptionValues& values, NodeInterface* node)
{
    using F = GraphicPenFilter;
    return playEffect("GraP"_code, dialog, node, [&](DescriptorWriter& w) {
        values.putFields(w, {F::StrokeLength, F::LightDarkBalance});
        w.putEnumerated("SDir"_code, "StrD"_code, strokeDirection(values.integer(F::Direction)));
    });
}

// Size, Contrast and the pattern start from 15, 50 and Circle, above or
// beside what a new node shows, as saved actions expect.
const OptionTable& HalftonePatternFilter::table()
{
    // The three records spell out default and start value separately: size 1 and 15, contrast 5
    // and 50, pattern Dot (1) and Circle (0).
    static const OptionTable fields = {
        {integerInput(Size, "Size:", "size").byDefault(1).range(1, 12), "HlSz"_code, std::int32_t(15)},
        {integerInput(Contrast, "Contrast:", "contrast").byDefault(5).range(0, 50), "Cntr"_code,
         std::int32_t(50)},
        {listInput(PatternType, "Pattern Type:", "type").options({"Circle", "Dot", "Line"}).byDefault(1),
         kWrittenByHand, std::int32_t(0)},
    };
    return fields;
}

OSErr PsApplyFilterGalleryHalftonePattern(int dialog, const OptionValues& values, NodeInterface* node)
{
    using F = HalftonePatternFilter;
    return playEffect("HlfS"_code, dialog, node, [&](DescriptorWriter& w) {
        values.putFields(w, {F::Size, F::Contrast});
        // The fallback is Dot, the item a new node shows, and not the start value Circle: 0 gives
        // 'ScrC', 2 gives 'ScrL' and 7 gives 'ScrD'.
        w.putEnumerated("ScrT"_code, "ScrT"_code,
                        enumerationAt(values.integer(F::PatternType), {"ScrC"_code, "ScrD"_code, "ScrL"_code},
                                      "ScrD"_code));
    });
}

// 'LPBr' ends in a lower-case letter, unlike the light direction's 'LDBR'.
const OptionTable& PlasterFilter::table()
{
    // The light input is the one the texture effects use, with the top as its item, but its codes
    // are Plaster's own and are chosen in the builder.
    static const OptionTable fields = {
        galleryInteger(ImageBalance, "Image Balance:", "balance", 20, 0, 50, "ImgB"_code),
        galleryInteger(Smoothness, "Smoothness:", "smooth", 2, 1, 15, "Smth"_code),
        {lightInput(Light, 4), kWrittenByHand, std::int32_t(4)},
    };
    return fields;
}

OSErr PsApplyFilterGalleryPlaster(int dialog, const OptionValues& values, NodeInterface* node)
{
    using F = PlasterFilter;
    return playEffect("Plst"_code, dialog, node, [&](DescriptorWriter& w) {
        values.putFields(w, {F::ImageBalance, F::Smoothness});
        // lightDirection cannot be used: key, type and codes all differ, 'LghP' with 'LP' codes in
        // place of 'LghD' with 'LD' codes. The item order is the same, so 4 gives 'LPTp', which is
        // also the fallback.
        w.putEnumerated("LghP"_code, "LghP"_code,
                        enumerationAt(values.integer(F::Light),
                                      {"LPBt"_code, "LPBL"_code, "LPLf"_code, "LPTL"_code, "LPTp"_code,
                                       "LPTR"_code, "LPRg"_code, "LPBr"_code},
                                      "LPTp"_code));
    });
}

const OptionTable& GrainFilter::table()
{
    static const OptionTable fields = {
        galleryInteger(Intensity, "Intensity:", "intensity", 40, 0, 100, "Intn"_code),
        galleryInteger(Contrast, "Contrast:", "contrast", 50, 0, 100, "Cntr"_code),
        {listInput(GrainType, "Grain Type:", "type")
             .options({"Regular", "Soft", "Sprinkles", "Clumped", "Contrasty", "Enlarged", "Stippled",
                       "Horizontal", "Vertical", "Speckle"}),
         kWrittenByHand, std::int32_t(0)},
    };
    return fields;
}

OSErr PsApplyFilterGalleryGrain(int dialog, const OptionValues& values, NodeInterface* node)
{
    using F = GrainFilter;
    return playEffect("Grn "_code, dialog, node, [&](DescriptorWriter& w) {
        values.putFields(w, {F::Intensity, F::Contrast});
        // Ten codes in item order, several of them near twins: Clumped (3) is 'GrnC' and Contrasty
        // (4) is 'GrCn', while Soft, Sprinkles, Stippled and Speckle all begin with 'GrS'. Check
        // the position and not just the letters when editing. An unknown position gives Regular.
        w.putEnumerated("Grnt"_code, "Grnt"_code,
                        enumerationAt(values.integer(F::GrainType),
                                      {"GrnR"_code, "GrSf"_code, "GrSr"_code, "GrnC"_code, "GrCn"_code,
                                       "GrnE"_code, "GrSt"_code, "GrnH"_code, "GrnV"_code, "GrSp"_code},
                                      "GrnR"_code));
    });
}

const OptionTable& TexturizerFilter::table()
{
    // With no leading fields the texture block begins at index 0 and is the whole table, the kind
    // at 0 and invert at 5.
    static const OptionTable fields = withTextureOptions({}, 4, 20, 4);
    return fields;
}

OSErr PsApplyFilterGalleryTexturizer(int dialog, const OptionValues& values, NodeInterface* node)
{
    return playEffect("Txtz"_code, dialog, node, [&](DescriptorWriter& w) {
        // The Field value passed must be 0 here to match the empty leading part in table(). No
        // putFields call comes before it, because the texture options are the effect's only
        // settings.
        putTextureOptions(w, values, TexturizerFilter::Texture, "LDTp"_code);
    });
}
