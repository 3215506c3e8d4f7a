// The format builders of PSD, PNG, BMP, JPEG and GIF, and the save back to
// the document's own file. Each writes its keys in the order the image
// editor's save descriptor has them.
#include "photoshop/save/SaveBuilders.h"

#include <algorithm>
#include <iterator>

#include "base/catalogue/InputDeclaration.h"
#include "base/catalogue/Int32Arithmetic.h"
#include "photoshop/documents/DocumentBuilders.h"
#include "photoshop/save/SaveKeys.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// The PNG size mode the node starts with: the smallest file.
constexpr std::int32_t kSmallestFile = 2;

// The 'BtDp' value of each item of the node's depth list.
const DescriptorEnumID kBmpDepths[] = {
    fourCharCode("BD1 "), fourCharCode("BD4 "), fourCharCode("BD8 "), fourCharCode("BD16"), fourCharCode("BD24"),
    fourCharCode("BD32"), fourCharCode("BD16"), fourCharCode("1565"), fourCharCode("x565"), fourCharCode("x444"),
    fourCharCode("4444"), fourCharCode("BD24"), fourCharCode("x888"), fourCharCode("BD32"),
};

// The 'Plt ' value of each palette item; any other value is Local (Selective).
const DescriptorEnumID kGifPalettes[] = {
    fourCharCode("McnS"), fourCharCode("WndS"), fourCharCode("Web "), fourCharCode("Unfm"),
    fourCharCode("Perc"), fourCharCode("Sele"), fourCharCode("Adpt"),
};
constexpr std::int32_t kLocalSelective = 5;

// The 'FrcC' value of each forced-colours item; any other value is Black and White.
const DescriptorEnumID kGifForcedColors[] = {
    kEnumNone,
    fourCharCode("BanW"),
    fourCharCode("Prim"),
    fourCharCode("Web "),
};
constexpr std::int32_t kBlackAndWhite = 1;

// The 'Dthr' value of dither 1..3; None (0) and any other value write none.
const DescriptorEnumID kGifDithers[] = {
    fourCharCode("Dfsn"),
    fourCharCode("Ptrn"),
    fourCharCode("Bl  "),
};
constexpr std::int32_t kDiffusion = 1;

template<class Table> bool inTable(const Table& table, std::int32_t index)
{
    return index >= 0 && index < static_cast<std::int32_t>(std::size(table));
}

// 'Cpy ' true when copy is set, nothing otherwise.
void putCopyWhenSet(DescriptorWriter& w, bool copy)
{
    if (copy)
        w.putBoolean(kKeyAsCopy, true);
}

} // namespace

const OptionTable& PsdSaveFields::table()
{
    static const OptionTable fields = {
        {booleanInput(MaximizeCompatibility, "Maximize Compatibility:", "max_compat").byDefault(true),
         "maximizeCompatibility"},
    };
    return fields;
}

// The size mode and interlacing have no key: SaveToPNG maps them.
const OptionTable& PngSaveFields::table()
{
    static const OptionTable fields = {
        {listInput(SizeMode, "File Size:", "size_mode")
             .options({"Large file size (Fastest saving)", "Medium file size (Medium saving)",
                       "Smallest file size (Slowest saving)"})
             .byDefault(kSmallestFile)},
        {booleanInput(Interlacing, "Interlacing:", "interlacing").byDefault(false)},
    };
    return fields;
}

const OptionTable& BmpSaveFields::table()
{
    static const OptionTable fields = {
        {listInput(Platform, "File Format:", "format").options({"Windows", "OS/2"}).byDefault(0)},
        {listInput(Depth, "Depth:", "depth")
             .options({"1 Bit", "4 Bit", "8 Bit", "16 Bit", "24 Bit", "32 Bit", "16 bit - X1 R5 G5 B5",
                       "16 bit - A1 R5 G5 B5", "16 bit - R5 G6 B5", "16 bit - X4 R4 G4 B4",
                       "16 bit - A4 R4 G4 B4", "24 bit - R8 G8 B8", "32 bit - X8 R8 G8 B8",
                       "32 bit - A8 R8 G8 B8"})
             .separatorsAt({6, 12, 14})
             .byDefault(0)},
        {booleanInput(CompressRle, "Compress (RLE):", "compress").byDefault(false), kKeyCompression},
        {booleanInput(FlipRowOrder, "Flip row order:", "flip_row").byDefault(false), kKeyFlipRows},
    };
    return fields;
}

const OptionTable& JpegSaveFields::table()
{
    static const OptionTable fields = {
        {integerInput(Quality, "Quality:", "quality").byDefault(12).range(0, 12), kKeyJpegQuality},
        {listInput(Format, "Format Options:", "format")
             .options({"Baseline (\"Standard\")", "Baseline Optimized", "Progressive"})
             .byDefault(0)},
        {integerInput(Scans, "Scans:", "scans").byDefault(3).range(3, 5), kKeyScans},
    };
    return fields;
}

// The palette, forced colours and dither have no key: SaveToGIF maps them.
const OptionTable& GifSaveFields::table()
{
    static const OptionTable fields = {
        {listInput(Palette, "Palette:", "palette")
             .options({"System (Mac OS)", "System (Windows)", "Web", "Uniform", "Local (Perceptual)",
                       "Local (Selective)", "Local (Adaptive)"})
             .separatorsAt({4})
             .byDefault(kLocalSelective)},
        {integerInput(Colors, "Colors:", "colors").byDefault(256).range(0, 256), kKeyColors},
        {listInput(ForcedColors, "Forced:", "forced")
             .options({"None", "Black and White", "Primaries", "Web"})
             .separatorsAt({1})
             .byDefault(kBlackAndWhite)},
        {booleanInput(Transparency, "Transparency", "transp").byDefault(true), kKeyTransparency},
        {listInput(Dither, "Dither:", "dither")
             .options({"None", "Diffusion", "Pattern", "Noise"})
             .separatorsAt({1})
             .byDefault(kDiffusion)},
        {integerInput(DitherAmount, "Amount:", "amount").byDefault(75).range(1, 100).units(" %"),
         kKeyDitherAmount},
        {booleanInput(PreserveExactColors, "Preserve Exact Colors", "preserve").byDefault(false),
         kKeyPreserveExactColors},
        {booleanInput(Interlaced, "Interlaced", "interlaced").byDefault(false), kKeyInterlaced},
    };
    return fields;
}

OSErr SaveToPSD(bool dialog, const std::string& path, bool copy, bool overwrite,
                const SavePSDOptions& options, NodeInterface* node, const BackupNamer& backupName)
{
    using Options = SavePSDOptions;
    return SaveWritten(saveDialogOption(dialog), path, overwrite, backupName, node, [&](DescriptorWriter& w) {
        w.putObject(kKeyAs, kClassSavePhotoshop, [&](DescriptorWriter& as) {
            if (options.boolean(Options::MaximizeCompatibility))
                options.putField(as, Options::MaximizeCompatibility);
        });
        w.putAlias(kKeyIn, path);
        putCopyWhenSet(w, copy);
        w.putBoolean(kKeyLowerCase, true);
        putSaveStage(w);
    });
}

OSErr SaveToPNG(bool dialog, const std::string& path, bool copy, bool overwrite,
                const SavePNGOptions& options, NodeInterface* node, const BackupNamer& backupName)
{
    using Options = SavePNGOptions;
    const std::int32_t sizeMode = options.integer(Options::SizeMode);
    return SaveWritten(saveDialogOption(dialog), path, overwrite, backupName, node, [&](DescriptorWriter& w) {
        w.putObject(kKeyAs, kClassSavePng, [&](DescriptorWriter& as) {
            if (sizeMode == 1 || sizeMode == 2) {
                as.putEnumerated(kKeyPngMethod, "PNGMethod", sizeMode == 1 ? "moderate" : "thorough");
                as.putEnumerated("embedIccProfileLastState", "embedOff", "embedOff");
                return;
            }
            as.putEnumerated(kKeyPngMethod, "PNGMethod", "quick");
            as.putEnumerated(kKeyPngInterlace, kEnumTypePngInterlace,
                             options.boolean(Options::Interlacing) ? kEnumPngInterlaced
                                                                   : kEnumPngNotInterlaced);
            as.putEnumerated(kKeyPngFilter, kEnumTypePngFilter, kEnumPngAdaptive);
            as.putInteger(kKeyCompression, 6);
        });
        w.putAlias(kKeyIn, path);
        w.putBoolean(kKeyLowerCase, true);
        w.putBoolean(kKeyAsCopy, copy);
        putSaveStage(w);
    });
}

OSErr SaveToBMP(bool dialog, const std::string& path, bool copy, bool overwrite,
                const SaveBMPOptions& options, NodeInterface* node, const BackupNamer& backupName)
{
    using Options = SaveBMPOptions;
    const std::int32_t depth = options.integer(Options::Depth);
    return SaveWritten(saveDialogOption(dialog), path, overwrite, backupName, node, [&](DescriptorWriter& w) {
        w.putObject(kKeyAs, kClassSaveBmp, [&](DescriptorWriter& as) {
            as.putEnumerated(kKeyPlatform, kEnumTypePlatform,
                             options.integer(Options::Platform) == 1 ? kEnumPlatformOs2
                                                                     : kEnumPlatformWindows);
            if (inTable(kBmpDepths, depth))
                as.putEnumerated(kKeyBitDepth, kEnumTypeBitDepth, kBmpDepths[depth]);
            options.putFields(as, {Options::CompressRle, Options::FlipRowOrder});
        });
        w.putAlias(kKeyIn, path);
        putCopyWhenSet(w, copy);
        w.putBoolean(kKeyLowerCase, true);
        putSaveStage(w);
    });
}

OSErr SaveToJPEG(bool dialog, const std::string& path, bool copy, bool overwrite,
                 const SaveJPEGOptions& options, NodeInterface* node, const BackupNamer& backupName)
{
    using Options = SaveJPEGOptions;
    const std::int32_t format = options.integer(Options::Format);
    return SaveWritten(saveDialogOption(dialog), path, overwrite, backupName, node, [&](DescriptorWriter& w) {
        w.putObject(kKeyAs, kClassSaveJpeg, [&](DescriptorWriter& as) {
            options.putField(as, Options::Quality);
            if (format == 1)
                as.putBoolean(kKeyOptimized, true);
            else if (format == 2)
                options.putField(as, Options::Scans);
            as.putEnumerated(kKeyMatte, kEnumTypeMatte, kEnumNone);
        });
        w.putAlias(kKeyIn, path);
        putCopyWhenSet(w, copy);
        w.putBoolean(kKeyLowerCase, true);
        putSaveStage(w);
    });
}

OSErr SaveToGIF(bool dialog, const std::string& path, bool copy, bool overwrite,
                const SaveGIFOptions& options, NodeInterface* node, const BackupNamer& backupName)
{
    using Options = SaveGIFOptions;
    // The colours and dither amount into their ranges; the lists' items are
    // mapped below.
    SaveGIFOptions o = options;
    o.clampToRanges();
    const std::int32_t palette = o.integer(Options::Palette);
    const std::int32_t forced = o.integer(Options::ForcedColors);
    return SaveWritten(saveDialogOption(dialog), path, overwrite, backupName, node, [&](DescriptorWriter& w) {
        w.putObject(kKeyTo, kClassIndexedColor, [&](DescriptorWriter& to) {
            to.putEnumerated(kKeyPalette, kEnumTypePalette,
                             kGifPalettes[inTable(kGifPalettes, palette) ? palette : kLocalSelective]);
            o.putField(to, Options::Colors);
            to.putEnumerated(kKeyForcedColors, kEnumTypeForcedColors,
                             kGifForcedColors[inTable(kGifForcedColors, forced) ? forced : kBlackAndWhite]);
            o.putField(to, Options::Transparency);
            if (const std::int32_t ditherAt = int32::subtractHeld(o.integer(Options::Dither), 1);
                inTable(kGifDithers, ditherAt))
                to.putEnumerated(kKeyDither, kEnumTypeDither, kGifDithers[ditherAt]);
            o.putFields(to, {Options::DitherAmount, Options::PreserveExactColors});
        });
        w.putObject(kKeyAs, kClassSaveGif,
                    [&](DescriptorWriter& as) { o.putField(as, Options::Interlaced); });
        w.putAlias(kKeyIn, path);
        putCopyWhenSet(w, copy);
        w.putBoolean(kKeyLowerCase, true);
        putSaveStage(w);
    });
}

OSErr PsSaveDocument(NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventSave, kDialogSilent, node, [&](DescriptorWriter& w) {
        std::string path;
        w.step([&] {
            return PsGetDocumentInfo(LayerTarget::current(), kDocumentInfoPath, &path, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr);
        });
        w.putCheckedAlias(kKeyIn, path);
        putSaveStage(w);
    });
}
