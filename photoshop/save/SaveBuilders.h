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

#include "photoshop/save/FormatOptions.h"
#include "photoshop/save/GuardedSave.h"

// The PSD options: MaximizeCompatibility on or off.
struct PsdSaveFields
{
    enum Field
    {
        MaximizeCompatibility
    };
    static const OptionTable& table();
};
using SavePSDOptions = FormatOptions<PsdSaveFields>;
// 'Pht3'; "maximizeCompatibility" only when it is on.
OSErr SaveToPSD(bool dialog, const std::string& path, bool copy, bool overwrite,
                const SavePSDOptions& options, NodeInterface* node, const BackupNamer& backupName);

// SizeMode: 0 large, 1 medium, 2 smallest file.
struct PngSaveFields
{
    enum Field
    {
        SizeMode,
        Interlacing
    };
    static const OptionTable& table();
};
using SavePNGOptions = FormatOptions<PngSaveFields>;
// 'PNGF'; size mode 1 moderate, 2 thorough, any other value quick, which
// alone carries the interlacing. 'Cpy ' is written whether copy is set or not.
OSErr SaveToPNG(bool dialog, const std::string& path, bool copy, bool overwrite,
                const SavePNGOptions& options, NodeInterface* node, const BackupNamer& backupName);

// Platform: 0 Windows, 1 OS/2; Depth: the node's list of fourteen depths.
struct BmpSaveFields
{
    enum Field
    {
        Platform,
        Depth,
        CompressRle,
        FlipRowOrder
    };
    static const OptionTable& table();
};
using SaveBMPOptions = FormatOptions<BmpSaveFields>;
// 'BMPF'; platform 1 OS/2, any other Windows; depth 0..13 the node's list
// (no depth outside it).
OSErr SaveToBMP(bool dialog, const std::string& path, bool copy, bool overwrite,
                const SaveBMPOptions& options, NodeInterface* node, const BackupNamer& backupName);

// Quality 0..12; Format: 0 baseline, 1 optimised, 2 progressive; Scans 3..5.
struct JpegSaveFields
{
    enum Field
    {
        Quality,
        Format,
        Scans
    };
    static const OptionTable& table();
};
using SaveJPEGOptions = FormatOptions<JpegSaveFields>;
// 'JPEG'; quality as given; format 1 optimised, 2 progressive with scans,
// any other value baseline; no matte.
OSErr SaveToJPEG(bool dialog, const std::string& path, bool copy, bool overwrite,
                 const SaveJPEGOptions& options, NodeInterface* node, const BackupNamer& backupName);

// Palette, ForcedColors and Dither: the node's lists; Colors 0..256,
// DitherAmount 1..100 percent.
struct GifSaveFields
{
    enum Field
    {
        Palette,
        Colors,
        ForcedColors,
        Transparency,
        Dither,
        DitherAmount,
        PreserveExactColors,
        Interlaced,
    };
    static const OptionTable& table();
};
using SaveGIFOptions = FormatOptions<GifSaveFields>;
// 'GFFr' holding the interlacing, after the 'IndC' conversion as 'T   ':
// colors clamped to 0..256, the dither amount to 1..100; palette, forced
// colours and dither as the node's lists (palette outside 0..6 Local
// (Selective), forced outside 0..3 Black and White, dither outside 1..3 no
// dither kind).
OSErr SaveToGIF(bool dialog, const std::string& path, bool copy, bool overwrite,
                const SaveGIFOptions& options, NodeInterface* node, const BackupNamer& backupName);

// Saves the active document to the file it came from ('FilR'), silently and
// without backup. A document that has no file reports the read's error and
// plays nothing.
OSErr PsSaveDocument(NodeInterface* node);
