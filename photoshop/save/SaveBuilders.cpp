// The format builders of PSD, PNG, BMP, JPEG and GIF, and the save back to
// the document's own file. Each writes its keys in the order the image
// editor's save descriptor has them.
#include "photoshop/save/SaveBuilders.h"

#include <algorithm>
#include <iterator>

#include "base/catalogue/Int32Arithmetic.h"
#include "photoshop/documents/DocumentBuilders.h"
#include "photoshop/save/SaveKeys.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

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

OSErr SaveToPSD(bool dialog, const std::string& path, bool copy, bool overwrite, bool maximizeCompatibility,
                NodeInterface* node, const BackupNamer& backupName)
{
    return SaveWritten(saveDialogOption(dialog), path, overwrite, backupName, node, [&](DescriptorWriter& w) {
        w.putObject(kKeyAs, kClassSavePhotoshop, [&](DescriptorWriter& as) {
            if (maximizeCompatibility)
                as.putBoolean("maximizeCompatibility", true);
        });
        w.putAlias(kKeyIn, path);
        putCopyWhenSet(w, copy);
        w.putBoolean(kKeyLowerCase, true);
        putSaveStage(w);
    });
}

OSErr SaveToPNG(bool dialog, const std::string& path, bool copy, bool overwrite, std::int32_t sizeMode,
                bool interlaced, NodeInterface* node, const BackupNamer& backupName)
{
    return SaveWritten(saveDialogOption(dialog), path, overwrite, backupName, node, [&](DescriptorWriter& w) {
        w.putObject(kKeyAs, kClassSavePng, [&](DescriptorWriter& as) {
            if (sizeMode == 1 || sizeMode == 2) {
                as.putEnumerated(kKeyPngMethod, "PNGMethod", sizeMode == 1 ? "moderate" : "thorough");
                as.putEnumerated("embedIccProfileLastState", "embedOff", "embedOff");
                return;
            }
            as.putEnumerated(kKeyPngMethod, "PNGMethod", "quick");
            as.putEnumerated(kKeyPngInterlace, kEnumTypePngInterlace,
                             interlaced ? kEnumPngInterlaced : kEnumPngNotInterlaced);
            as.putEnumerated(kKeyPngFilter, kEnumTypePngFilter, kEnumPngAdaptive);
            as.putInteger(kKeyCompression, 6);
        });
        w.putAlias(kKeyIn, path);
        w.putBoolean(kKeyLowerCase, true);
        w.putBoolean(kKeyAsCopy, copy);
        putSaveStage(w);
    });
}

OSErr SaveToBMP(bool dialog, const std::string& path, bool copy, bool overwrite, std::int32_t platform,
                std::int32_t depth, bool compressRle, bool flipRowOrder, NodeInterface* node,
                const BackupNamer& backupName)
{
    return SaveWritten(saveDialogOption(dialog), path, overwrite, backupName, node, [&](DescriptorWriter& w) {
        w.putObject(kKeyAs, kClassSaveBmp, [&](DescriptorWriter& as) {
            as.putEnumerated(kKeyPlatform, kEnumTypePlatform,
                             platform == 1 ? kEnumPlatformOs2 : kEnumPlatformWindows);
            if (inTable(kBmpDepths, depth))
                as.putEnumerated(kKeyBitDepth, kEnumTypeBitDepth, kBmpDepths[depth]);
            as.putBoolean(kKeyCompression, compressRle);
            as.putBoolean(kKeyFlipRows, flipRowOrder);
        });
        w.putAlias(kKeyIn, path);
        putCopyWhenSet(w, copy);
        w.putBoolean(kKeyLowerCase, true);
        putSaveStage(w);
    });
}

OSErr SaveToJPEG(bool dialog, const std::string& path, bool copy, bool overwrite, std::int32_t quality,
                 std::int32_t format, std::int32_t scans, NodeInterface* node, const BackupNamer& backupName)
{
    return SaveWritten(saveDialogOption(dialog), path, overwrite, backupName, node, [&](DescriptorWriter& w) {
        w.putObject(kKeyAs, kClassSaveJpeg, [&](DescriptorWriter& as) {
            as.putInteger(kKeyJpegQuality, quality);
            if (format == 1)
                as.putBoolean(kKeyOptimized, true);
            else if (format == 2)
                as.putInteger(kKeyScans, scans);
            as.putEnumerated(kKeyMatte, kEnumTypeMatte, kEnumNone);
        });
        w.putAlias(kKeyIn, path);
        putCopyWhenSet(w, copy);
        w.putBoolean(kKeyLowerCase, true);
        putSaveStage(w);
    });
}

OSErr SaveToGIF(bool dialog, const std::string& path, bool copy, bool overwrite, std::int32_t palette,
                std::int32_t colors, std::int32_t forced, bool transparency, std::int32_t dither,
                std::int32_t ditherAmount, bool preserveExactColors, bool interlaced, NodeInterface* node,
                const BackupNamer& backupName)
{
    return SaveWritten(saveDialogOption(dialog), path, overwrite, backupName, node, [&](DescriptorWriter& w) {
        w.putObject(kKeyTo, kClassIndexedColor, [&](DescriptorWriter& to) {
            to.putEnumerated(kKeyPalette, kEnumTypePalette,
                             kGifPalettes[inTable(kGifPalettes, palette) ? palette : kLocalSelective]);
            to.putInteger(kKeyColors, std::clamp(colors, 0, 256));
            to.putEnumerated(kKeyForcedColors, kEnumTypeForcedColors,
                             kGifForcedColors[inTable(kGifForcedColors, forced) ? forced : kBlackAndWhite]);
            to.putBoolean(kKeyTransparency, transparency);
            if (const std::int32_t ditherAt = int32::subtractHeld(dither, 1); inTable(kGifDithers, ditherAt))
                to.putEnumerated(kKeyDither, kEnumTypeDither, kGifDithers[ditherAt]);
            to.putInteger(kKeyDitherAmount, std::clamp(ditherAmount, 1, 100));
            to.putBoolean(kKeyPreserveExactColors, preserveExactColors);
        });
        w.putObject(kKeyAs, kClassSaveGif,
                    [&](DescriptorWriter& as) { as.putBoolean(kKeyInterlaced, interlaced); });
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
