#pragma once
// Saving the active document as Photoshop PDF: the options the Save To PDF
// node passes, each sent only when it is set, and the builder.
#include <cstdint>
#include <string>

#include "photoshop/save/FormatOptions.h"
#include "photoshop/save/GuardedSave.h"

// The options of the Save To PDF node, by index over their table of fields.
// An option whose flag is clear is not written, and the image editor keeps
// the preset's value or its own.
//
// Standard: 0 None, 1..5 the PDF/X standards; Compatibility: 0 Acrobat 4 ..
// 5 Acrobat 9/10; Downsample: 0 none, 1 average, 2 subsample, 3 bicubic;
// DownsampleTo and DownsampleLimit in pixels per inch; Compression: the
// node's list (None, ZIP, five JPEG, six JPEG2000).
struct PdfSaveFields
{
    enum Field
    {
        Standard,
        Compatibility,
        Description,
        PreserveEditing,
        EmbedThumbnails,
        OptimizeForWeb,
        Downsample,
        DownsampleTo,
        DownsampleLimit,
        Compression,
        TileSize,
        Convert16To8,
        IncludeProfile,
    };
    static const OptionTable& table();
};
using SavePDFOptions = FormatOptions<PdfSaveFields>;

// The "pdfCompressionType" number of an item of the node's compression list
// (1, no compression, for any value outside it).
std::int32_t pdfCompressionType(std::int32_t compression);

// 'PhtP' with the preset's name when presetFile is not empty and each set
// option; then 'Cpy ' (only when copy is set) before 'In  ', 'LwCs', 'Lyrs'
// false and "saveStage". A null options record sends no option. As the other
// format builders (SaveBuilders.h) otherwise.
OSErr SaveToPDF(bool dialog, const std::string& path, bool copy, bool overwrite, const std::string& presetFile,
                const SavePDFOptions* options, NodeInterface* node, const BackupNamer& backupName);
