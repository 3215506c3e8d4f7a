// Save To PDF: the preset is read always; each of the thirteen options only
// while its use-value box is ticked, and only those reach the builder.
#include "base/catalogue/InputDeclaration.h"
#include "catalogue/save/SaveInputs.h"
#include "catalogue/save/SaveNodeTypes.h"
#include "photoshop/save/PdfSave.h"

inline namespace saveToPdfFamily {

NodeDescription Instantiate_SaveDocumentToPDFNode();

std::vector<NodeDescription> saveToPdfNodeTypes()
{
    return {Instantiate_SaveDocumentToPDFNode()};
}

namespace {

enum Input
{
    Preset = SaveCopy + 1,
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

// Reads input into value and sets isSet while its box is ticked; leaves both
// alone otherwise.
template<class T> void readTicked(CatalogueNode& node, int input, T& value, bool& isSet)
{
    if (!node.isInputChecked(input))
        return;
    value = node.inputOr(input, value);
    isSet = true;
}

void Execute_SaveToPDFNode(CatalogueNode& node)
{
    const SaveTargetValues target = readSaveTarget(node);
    const std::string preset = node.inputOr(Preset, std::string());
    SavePDFOptions o;
    o.preserveEditing = true;
    o.optimizeForWeb = true;
    o.downsampleTo = 300.0;
    o.downsampleLimit = 450.0;
    o.tileSize = 128;
    o.convert16To8 = true;
    readTicked(node, Standard, o.standard, o.standardSet);
    readTicked(node, Compatibility, o.compatibility, o.compatibilitySet);
    readTicked(node, Description, o.description, o.descriptionSet);
    readTicked(node, PreserveEditing, o.preserveEditing, o.preserveEditingSet);
    readTicked(node, EmbedThumbnails, o.embedThumbnails, o.embedThumbnailsSet);
    readTicked(node, OptimizeForWeb, o.optimizeForWeb, o.optimizeForWebSet);
    readTicked(node, Downsample, o.downsample, o.downsampleSet);
    readTicked(node, DownsampleTo, o.downsampleTo, o.downsampleToSet);
    readTicked(node, DownsampleLimit, o.downsampleLimit, o.downsampleLimitSet);
    readTicked(node, Compression, o.compression, o.compressionSet);
    readTicked(node, TileSize, o.tileSize, o.tileSizeSet);
    readTicked(node, Convert16To8, o.convert16To8, o.convert16To8Set);
    readTicked(node, IncludeProfile, o.includeProfile, o.includeProfileSet);
    SaveToPDF(node.dialogValue() != 0, target.path, target.copy, target.overwrite, preset, &o, &node,
              fileServiceBackupName());
}

} // namespace

NodeDescription Instantiate_SaveDocumentToPDFNode()
{
    NodeDescription d = describeCommandNode(unlessSkipped(Execute_SaveToPDFNode), "Save To PDF", "SaveToPDF", true);
    addSaveTargetInputs(d, "Save To PDF", "Photoshop PDF (*.pdf; *.pdp)");
    d.addParameter(stringInput(Preset, "Adobe PDF Preset:", "preset"));
    d.addParameter(listInput(Standard, "Standard:", "standard")
                       .options({"None", "PDF/X-1a:2001", "PDF/X-1a:2003", "PDF/X-3:2002", "PDF/X-3:2003",
                                 "PDF/X-4:2010"})
                       .byDefault(0)
                       .checkable());
    d.addParameter(listInput(Compatibility, "Compatibility:", "compat")
                       .options({"Acrobat 4 (PDF 1.3)", "Acrobat 5 (PDF 1.4)", "Acrobat 6 (PDF 1.5)",
                                 "Acrobat 7 (PDF 1.6)", "Acrobat 8 (PDF 1.7)", "Acrobat 9/10 (PDF 1.7+)"})
                       .byDefault(0)
                       .checkable());
    d.addParameter(stringInput(Description, "Description:", "desc").checkable());
    d.addParameter(booleanInput(PreserveEditing, "Preserve Photoshop Editing", "preserve").byDefault(true).checkable());
    d.addParameter(booleanInput(EmbedThumbnails, "Embed Page Thumbnails", "embed").byDefault(false).checkable());
    d.addParameter(
        booleanInput(OptimizeForWeb, "Optimize for Fast Web Preview", "optimize").byDefault(true).checkable());
    d.addParameter(listInput(Downsample, "Downsample:", "downsample")
                       .options({"Do Not Downsample", "Average Downsampling To", "Subsampling To",
                                 "Bicubic Downsampling To"})
                       .byDefault(0)
                       .checkable());
    d.addParameter(decimalInput(DownsampleTo, "Downsample To:", "downsample_to")
                       .byDefault(300.0)
                       .range(1.0, 30000.0)
                       .step(1.0)
                       .units("pixels/inch")
                       .checkable());
    d.addParameter(decimalInput(DownsampleLimit, "Downsample Limit:", "downsample_limit")
                       .byDefault(450.0)
                       .range(1.0, 30000.0)
                       .step(1.0)
                       .units("pixels/inch")
                       .checkable());
    d.addParameter(listInput(Compression, "Compression:", "compression")
                       .options({"None", "ZIP", "JPEG (Minimum)", "JPEG (Low)", "JPEG (Medium)", "JPEG (High)",
                                 "JPEG (Maximum)", "JPEG2000 (Minimum)", "JPEG2000 (Low)", "JPEG2000 (Medium)",
                                 "JPEG2000 (High)", "JPEG2000 (Maximum)", "JPEG2000 (Lossless)"})
                       .separatorsAt({1, 3, 9})
                       .byDefault(0)
                       .checkable());
    d.addParameter(integerInput(TileSize, "Tile Size:", "tile_size").byDefault(128).range(128, 2048).checkable());
    d.addParameter(booleanInput(Convert16To8, "Convert 16 Bit/Cannel to 8 Bit/Channel", "convert8to16")
                       .byDefault(true)
                       .checkable());
    d.addParameter(
        booleanInput(IncludeProfile, "Include Destination Profile", "includeProfile").byDefault(false).checkable());
    d.setHelp("Save To PDF", "Performs the <b>Save To PDF</b> command.<br>Use <b>Overwrite</b>, <b>A Copy</b>, and "
                             "<b>Adobe PDF Preset</b> to set the options.");
    return d;
}

} // namespace saveToPdfFamily
