/*
 * Turns the PDF options of a save into the descriptor Photoshop expects and plays the save through
 * SaveWritten. The table declares each option once: rows with a key are written generically by
 * putFields, while the others need a unit or a translation from list position to Photoshop's
 * value, which writeOptions does by hand. SaveToPDF nests those options in the format object and
 * adds the file settings around it. An option reaches the descriptor only if its flag is set, so a
 * new option needs an enum entry, a table row and a put in writeOptions.
 */
#include "photoshop/save/PdfSave.h"

#include <iterator>

#include "base/catalogue/InputDeclaration.h"

#include "photoshop/save/SaveKeys.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// "pdfxStandard" of standard 1..5; None (0) and any other value write none.
const char* const kStandards[] = {"pdfx1a2001", "pdfx1a2003", "pdfx32001", "pdfx32003", "pdfx42008"};

// "pdfCompatibilityLevel" of each compatibility item; Acrobat 5 (1) writes
// none, and any value outside the list is Acrobat 4.
const char* const kCompatibilities[] = {"pdf13", nullptr, "pdf15", "pdf16", "pdf17", "pdf18"};

// The position of the bicubic item in the table's Downsample list; reordering that list means
// changing this number and the cases of downsampleMethod with it.
constexpr std::int32_t kBicubic = 3;

// "pdfDownSample" of each downsampling item but Bicubic, which writes none;
// any value outside the list is Do Not Downsample.
DescriptorKey downsampleMethod(std::int32_t downsample)
{
    // Bicubic must be filtered out by the caller, since 3 would fall into the default and turn
    // downsampling off.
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
    // Written ahead of the null test below, so a preset can be used without an options record.
    if (!presetFile.empty())
        w.putString("pdfPresetFilename", presetFile);
    if (!options)
        return;
    using Options = SavePDFOptions;
    const SavePDFOptions& o = *options;
    constexpr bool kSetOnly = true;
    const std::int32_t standard = o.integer(Options::Standard);
    // The list's item 0 has no entry in the array, hence the shift by one: standard 3 takes entry
    // 2, "pdfx32001". The range test keeps 0, negative numbers and 6 or more from indexing outside
    // the array.
    if (o.isSet(Options::Standard) && standard >= 1 &&
        standard <= static_cast<std::int32_t>(std::size(kStandards)))
        w.putEnumerated("pdfxStandard", "pdfxStandard", kStandards[standard - 1]);
    if (o.isSet(Options::Compatibility)) {
        const std::int32_t compatibility = o.integer(Options::Compatibility);
        // Unlike the standard, an unlisted number still writes a value: 9 is replaced by index 0
        // and gives "pdf13".
        const bool listed =
            compatibility >= 0 && compatibility < static_cast<std::int32_t>(std::size(kCompatibilities));
        // Index 1 holds a null pointer, so a set Acrobat 5 is skipped here instead of being passed
        // on as text.
        if (const char* level = kCompatibilities[listed ? compatibility : 0])
            w.putEnumerated("pdfCompatibilityLevel", "pdfCompatibilityLevel", level);
    }
    // These fields need no translation: putFields takes their keys from the table.
    o.putFields(
        w,
        {Options::Description, Options::PreserveEditing, Options::EmbedThumbnails, Options::OptimizeForWeb},
        kSetOnly);
    if (o.isSet(Options::Downsample) && o.integer(Options::Downsample) != kBicubic)
        w.putEnumerated("pdfDownSample", "pdfDownSample", downsampleMethod(o.integer(Options::Downsample)));
    // Both resolutions depend on their own flags alone, so they are sent even when Downsample is
    // unset or 0.
    if (o.isSet(Options::DownsampleTo))
        w.putUnitFloat("pdfDownsampleResolution", kUnitDensity, o.decimal(Options::DownsampleTo));
    if (o.isSet(Options::DownsampleLimit))
        w.putUnitFloat("pdfThresholdResolution", kUnitDensity, o.decimal(Options::DownsampleLimit));
    if (o.isSet(Options::Compression))
        w.putInteger("pdfCompressionType", pdfCompressionType(o.integer(Options::Compression)));
    o.putFields(w, {Options::TileSize, Options::Convert16To8, Options::IncludeProfile}, kSetOnly);
}

} // namespace

// The standard, compatibility, downsampling, resolutions and compression
// have no key: their puts above map them.
const OptionTable& PdfSaveFields::table()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for every options object. The rows follow the order of the Field enum, because values
    // are found by index; a row inserted in one place only would shift the later ones.
    static const OptionTable fields = {
        {listInput(Standard, "Standard:", "standard")
             .options(
                 {"None", "PDF/X-1a:2001", "PDF/X-1a:2003", "PDF/X-3:2002", "PDF/X-3:2003", "PDF/X-4:2010"})
             .byDefault(0)},
        {listInput(Compatibility, "Compatibility:", "compat")
             .options({"Acrobat 4 (PDF 1.3)", "Acrobat 5 (PDF 1.4)", "Acrobat 6 (PDF 1.5)",
                       "Acrobat 7 (PDF 1.6)", "Acrobat 8 (PDF 1.7)", "Acrobat 9/10 (PDF 1.7+)"})
             .byDefault(0)},
        {stringInput(Description, "Description:", "desc"), "description"},
        {booleanInput(PreserveEditing, "Preserve Photoshop Editing", "preserve").byDefault(true),
         "pdfPreserveEditing"},
        {booleanInput(EmbedThumbnails, "Embed Page Thumbnails", "embed").byDefault(false),
         "pdfEmbedThumbnails"},
        {booleanInput(OptimizeForWeb, "Optimize for Fast Web Preview", "optimize").byDefault(true),
         "pdfOptimizeForWeb"},
        {listInput(Downsample, "Downsample:", "downsample")
             .options({"Do Not Downsample", "Average Downsampling To", "Subsampling To",
                       "Bicubic Downsampling To"})
             .byDefault(0)},
        {decimalInput(DownsampleTo, "Downsample To:", "downsample_to")
             .byDefault(300.0)
             .range(1.0, 30000.0)
             .step(1.0)
             .units("pixels/inch")},
        {decimalInput(DownsampleLimit, "Downsample Limit:", "downsample_limit")
             .byDefault(450.0)
             .range(1.0, 30000.0)
             .step(1.0)
             .units("pixels/inch")},
        {listInput(Compression, "Compression:", "compression")
             .options({"None", "ZIP", "JPEG (Minimum)", "JPEG (Low)", "JPEG (Medium)", "JPEG (High)",
                       "JPEG (Maximum)", "JPEG2000 (Minimum)", "JPEG2000 (Low)", "JPEG2000 (Medium)",
                       "JPEG2000 (High)", "JPEG2000 (Maximum)", "JPEG2000 (Lossless)"})
             .separatorsAt({1, 3, 9})
             .byDefault(0)},
        {integerInput(TileSize, "Tile Size:", "tile_size").byDefault(128).range(128, 2048), "pdfTileSize"},
        {booleanInput(Convert16To8, "Convert 16 Bit/Cannel to 8 Bit/Channel", "convert8to16").byDefault(true),
         "pdfConvert16To8"},
        {booleanInput(IncludeProfile, "Include Destination Profile", "includeProfile").byDefault(false),
         "pdfIncludeProfile"},
    };
    return fields;
}

std::int32_t pdfCompressionType(std::int32_t compression)
{
    // The codes do not follow the list order, and within each JPEG family they fall as quality
    // rises: item 2 gives 13 - 2 = 11 and item 6 gives 7, item 7 gives 25 - 7 = 18 and item 11
    // gives 14.
    if (compression == 1)
        return 65540; // ZIP
    if (compression >= 2 && compression <= 6)
        return 13 - compression; // JPEG, minimum 11 .. maximum 7
    if (compression >= 7 && compression <= 11)
        return 25 - compression; // JPEG2000, minimum 18 .. maximum 14
    // Lossless needs its own case, as the formula above would give 13 for it.
    if (compression == 12)
        return 19; // JPEG2000 lossless
    // Reached by item 0, None, and by numbers outside the list.
    return 1;
}

OSErr SaveToPDF(bool dialog, const std::string& path, bool copy, bool overwrite, const std::string& presetFile,
                const SavePDFOptions* options, NodeInterface* node, const BackupNamer& backupName)
{
    // The descriptor is filled before the existing file is renamed, so a failed put leaves the
    // disk as it was.
    return SaveWritten(saveDialogOption(dialog), path, overwrite, backupName, node, [&](DescriptorWriter& w) {
        w.putObject(kKeyAs, kClassSavePdf,
                    [&](DescriptorWriter& as) { writeOptions(as, presetFile, options); });
        // A plain save leaves the key out instead of sending false.
        if (copy)
            w.putBoolean(kKeyAsCopy, true);
        // Must be the same path as the one given to SaveWritten, since the step after a guarded
        // save looks for the new file there and otherwise puts the backup back.
        w.putAlias(kKeyIn, path);
        w.putBoolean(kKeyLowerCase, true);
        // Fixed to false whatever PreserveEditing says; that option travels inside the format
        // object.
        w.putBoolean(kKeyLayers, false);
        putSaveStage(w);
    });
}
