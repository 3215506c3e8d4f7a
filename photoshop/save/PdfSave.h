#pragma once
// Saving the active document as Photoshop PDF: the options the Save To PDF
// node passes, each sent only when it is set, and the builder.
#include <cstdint>
#include <string>

#include "photoshop/save/GuardedSave.h"

// Each option has a value and a flag; an option whose flag is clear is not
// written, and the image editor keeps the preset's value or its own.
struct SavePDFOptions
{
    std::int32_t standard = 0;      // 0 None, 1..5 the PDF/X standards
    std::int32_t compatibility = 0; // 0 Acrobat 4 .. 5 Acrobat 9/10
    std::string description;
    bool preserveEditing = false;
    bool embedThumbnails = false;
    bool optimizeForWeb = false;
    std::int32_t downsample = 0;  // 0 none, 1 average, 2 subsample, 3 bicubic
    double downsampleTo = 0;      // pixels per inch
    double downsampleLimit = 0;   // pixels per inch
    std::int32_t compression = 0; // the node's list: None, ZIP, five JPEG, six JPEG2000
    std::int32_t tileSize = 0;
    bool convert16To8 = false;
    bool includeProfile = false;

    bool standardSet = false;
    bool compatibilitySet = false;
    bool descriptionSet = false;
    bool preserveEditingSet = false;
    bool embedThumbnailsSet = false;
    bool optimizeForWebSet = false;
    bool downsampleSet = false;
    bool downsampleToSet = false;
    bool downsampleLimitSet = false;
    bool compressionSet = false;
    bool tileSizeSet = false;
    bool convert16To8Set = false;
    bool includeProfileSet = false;
};

// The "pdfCompressionType" number of an item of the node's compression list
// (1, no compression, for any value outside it).
std::int32_t pdfCompressionType(std::int32_t compression);

// 'PhtP' with the preset's name when presetFile is not empty and each set
// option; then 'Cpy ' (only when copy is set) before 'In  ', 'LwCs', 'Lyrs'
// false and "saveStage". A null options record sends no option. As the other
// format builders (SaveBuilders.h) otherwise.
OSErr SaveToPDF(bool dialog, const std::string& path, bool copy, bool overwrite, const std::string& presetFile,
                const SavePDFOptions* options, NodeInterface* node, const BackupNamer& backupName);
