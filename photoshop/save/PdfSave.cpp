#include "photoshop/save/PdfSave.h"

#include <iterator>

#include "photoshop/save/SaveKeys.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// "pdfxStandard" of standard 1..5; None (0) and any other value write none.
const char* const kStandards[] = {"pdfx1a2001", "pdfx1a2003", "pdfx32001", "pdfx32003", "pdfx42008"};

// "pdfCompatibilityLevel" of each compatibility item; Acrobat 5 (1) writes
// none, and any value outside the list is Acrobat 4.
const char* const kCompatibilities[] = {"pdf13", nullptr, "pdf15", "pdf16", "pdf17", "pdf18"};

constexpr std::int32_t kBicubic = 3;

// "pdfDownSample" of each downsampling item but Bicubic, which writes none;
// any value outside the list is Do Not Downsample.
DescriptorKey downsampleMethod(std::int32_t downsample)
{
    switch (downsample) {
    case 1:
        return "average";
    case 2:
        return "subsample";
    default:
        return kEnumNone;
    }
}

void writeOptions(DescriptorWriter& w, const std::string& presetFile, const SavePDFOptions* options)
{
    if (!presetFile.empty())
        w.putString("pdfPresetFilename", presetFile);
    if (!options)
        return;
    const SavePDFOptions& o = *options;
    if (o.standardSet && o.standard >= 1 && o.standard <= static_cast<std::int32_t>(std::size(kStandards)))
        w.putEnumerated("pdfxStandard", "pdfxStandard", kStandards[o.standard - 1]);
    if (o.compatibilitySet) {
        const bool listed = o.compatibility >= 0 && o.compatibility < static_cast<std::int32_t>(std::size(kCompatibilities));
        if (const char* level = kCompatibilities[listed ? o.compatibility : 0])
            w.putEnumerated("pdfCompatibilityLevel", "pdfCompatibilityLevel", level);
    }
    if (o.descriptionSet)
        w.putString("description", o.description);
    if (o.preserveEditingSet)
        w.putBoolean("pdfPreserveEditing", o.preserveEditing);
    if (o.embedThumbnailsSet)
        w.putBoolean("pdfEmbedThumbnails", o.embedThumbnails);
    if (o.optimizeForWebSet)
        w.putBoolean("pdfOptimizeForWeb", o.optimizeForWeb);
    if (o.downsampleSet && o.downsample != kBicubic)
        w.putEnumerated("pdfDownSample", "pdfDownSample", downsampleMethod(o.downsample));
    if (o.downsampleToSet)
        w.putUnitFloat("pdfDownsampleResolution", kUnitDensity, o.downsampleTo);
    if (o.downsampleLimitSet)
        w.putUnitFloat("pdfThresholdResolution", kUnitDensity, o.downsampleLimit);
    if (o.compressionSet)
        w.putInteger("pdfCompressionType", pdfCompressionType(o.compression));
    if (o.tileSizeSet)
        w.putInteger("pdfTileSize", o.tileSize);
    if (o.convert16To8Set)
        w.putBoolean("pdfConvert16To8", o.convert16To8);
    if (o.includeProfileSet)
        w.putBoolean("pdfIncludeProfile", o.includeProfile);
}

} // namespace

std::int32_t pdfCompressionType(std::int32_t compression)
{
    if (compression == 1)
        return 65540; // ZIP
    if (compression >= 2 && compression <= 6)
        return 13 - compression; // JPEG, minimum 11 .. maximum 7
    if (compression >= 7 && compression <= 11)
        return 25 - compression; // JPEG2000, minimum 18 .. maximum 14
    if (compression == 12)
        return 19; // JPEG2000 lossless
    return 1;
}

OSErr SaveToPDF(bool dialog, const std::string& path, bool copy, bool overwrite, const std::string& presetFile,
                const SavePDFOptions* options, NodeInterface* node, const BackupNamer& backupName)
{
    return SaveWritten(saveDialogOption(dialog), path, overwrite, backupName, node, [&](DescriptorWriter& w) {
        w.putObject(kKeyAs, kClassSavePdf,
                    [&](DescriptorWriter& as) { writeOptions(as, presetFile, options); });
        if (copy)
            w.putBoolean(kKeyAsCopy, true);
        w.putAlias(kKeyIn, path);
        w.putBoolean(kKeyLowerCase, true);
        w.putBoolean(kKeyLayers, false);
        putSaveStage(w);
    });
}
