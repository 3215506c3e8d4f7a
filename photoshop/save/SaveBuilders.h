#pragma once
// Saving the active document: to a file in one of five formats, and back to
// the document's own file.
//
// Each format builder writes the save descriptor, the format's 'As  ' object
// with its options, 'In  ' the file, 'Cpy ' and 'LwCs' in the format's order
// and "saveStage" last, and plays 'save' through the guarded save
// (GuardedSave.h): with the dialog when dialog is set, silently otherwise.
// The node hears the outcome exactly once and the same code is returned: a
// failing put before any file is touched, kErrBWer for any exception (no host
// in the editor) and for a backup that cannot be made.
#include <cstdint>
#include <string>

#include "photoshop/save/GuardedSave.h"

// 'Pht3'; "maximizeCompatibility" only when maximizeCompatibility is set.
OSErr SaveToPSD(bool dialog, const std::string& path, bool copy, bool overwrite, bool maximizeCompatibility,
                NodeInterface* node, const BackupNamer& backupName);
// 'PNGF'; sizeMode 1 moderate, 2 thorough, any other value quick, which alone
// carries the interlacing. 'Cpy ' is written whether copy is set or not.
OSErr SaveToPNG(bool dialog, const std::string& path, bool copy, bool overwrite, std::int32_t sizeMode,
                bool interlaced, NodeInterface* node, const BackupNamer& backupName);
// 'BMPF'; platform 1 OS/2, any other Windows; depth 0..13 the node's list
// (no depth outside it).
OSErr SaveToBMP(bool dialog, const std::string& path, bool copy, bool overwrite, std::int32_t platform,
                std::int32_t depth, bool compressRle, bool flipRowOrder, NodeInterface* node,
                const BackupNamer& backupName);
// 'JPEG'; quality as given; format 1 optimised, 2 progressive with scans,
// any other value baseline; no matte.
OSErr SaveToJPEG(bool dialog, const std::string& path, bool copy, bool overwrite, std::int32_t quality,
                 std::int32_t format, std::int32_t scans, NodeInterface* node, const BackupNamer& backupName);
// 'GFFr' holding the interlacing, after the 'IndC' conversion as 'T   ':
// colors clamped to 0..256, ditherAmount to 1..100; palette, forced and
// dither as the node's lists (palette outside 0..6 Local (Selective), forced
// outside 0..3 Black and White, dither outside 1..3 no dither kind).
OSErr SaveToGIF(bool dialog, const std::string& path, bool copy, bool overwrite, std::int32_t palette,
                std::int32_t colors, std::int32_t forced, bool transparency, std::int32_t dither,
                std::int32_t ditherAmount, bool preserveExactColors, bool interlaced, NodeInterface* node,
                const BackupNamer& backupName);
// Saves the active document to the file it came from ('FilR'), silently and
// without backup. A document that has no file reports the read's error and
// plays nothing.
OSErr PsSaveDocument(NodeInterface* node);
