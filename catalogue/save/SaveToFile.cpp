// Save To PSD, PNG, BMP, JPEG and GIF, and Save: each callback reads its
// inputs in index order and the dialog choice, and calls its format's save
// builder, which reports the outcome to the node. Save To JPEG clamps its
// quality and scans first; the other builders clamp what they clamp.
#include <algorithm>

#include "base/catalogue/InputDeclaration.h"
#include "catalogue/save/SaveInputs.h"
#include "catalogue/save/SaveNodeTypes.h"
#include "photoshop/save/SaveBuilders.h"

inline namespace saveToFileFamily {

NodeDescription Instantiate_SaveDocumentToPSDNode();
NodeDescription Instantiate_SaveDocumentToPNGNode();
NodeDescription Instantiate_SaveDocumentToBMPNode();
NodeDescription Instantiate_SaveDocumentToJPEGNode();
NodeDescription Instantiate_SaveDocumentToGIFNode();
NodeDescription Instantiate_SaveDocumentNode();

std::vector<NodeDescription> saveToFileNodeTypes()
{
    return {Instantiate_SaveDocumentToPSDNode(), Instantiate_SaveDocumentToPNGNode(),
            Instantiate_SaveDocumentToBMPNode(), Instantiate_SaveDocumentToJPEGNode(),
            Instantiate_SaveDocumentToGIFNode(), Instantiate_SaveDocumentNode()};
}

namespace {

// Inputs after the three of SaveTarget, by node type.
enum PsdInput
{
    MaximizeCompatibility = SaveCopy + 1,
};
enum PngInput
{
    SizeMode = SaveCopy + 1,
    Interlacing,
};
enum BmpInput
{
    BmpFormat = SaveCopy + 1,
    Depth,
    Compress,
    FlipRows,
};
enum JpegInput
{
    Quality = SaveCopy + 1,
    JpegFormat,
    Scans,
};
enum GifInput
{
    Palette = SaveCopy + 1,
    Colors,
    Forced,
    Transparency,
    Dither,
    Amount,
    PreserveExactColors,
    Interlaced,
};

constexpr std::int32_t kSmallestFile = 2;
constexpr std::int32_t kLocalSelective = 5;
constexpr std::int32_t kBlackAndWhite = 1;
constexpr std::int32_t kDiffusion = 1;

bool dialogOf(CatalogueNode& node)
{
    return node.dialogValue() != 0;
}

void Execute_SaveToPSDNode(CatalogueNode& node)
{
    const SaveTargetValues target = readSaveTarget(node);
    const bool maximize = node.inputOr(MaximizeCompatibility, true);
    SaveToPSD(dialogOf(node), target.path, target.copy, target.overwrite, maximize, &node, fileServiceBackupName());
}

void Execute_SaveToPNGNode(CatalogueNode& node)
{
    const SaveTargetValues target = readSaveTarget(node);
    const std::int32_t sizeMode = node.inputOr(SizeMode, kSmallestFile);
    const bool interlaced = node.inputOr(Interlacing, false);
    SaveToPNG(dialogOf(node), target.path, target.copy, target.overwrite, sizeMode, interlaced, &node,
              fileServiceBackupName());
}

void Execute_SaveToBMPNode(CatalogueNode& node)
{
    const SaveTargetValues target = readSaveTarget(node);
    const std::int32_t platform = node.inputOr(BmpFormat, std::int32_t(0));
    const std::int32_t depth = node.inputOr(Depth, std::int32_t(0));
    const bool compress = node.inputOr(Compress, false);
    const bool flip = node.inputOr(FlipRows, false);
    SaveToBMP(dialogOf(node), target.path, target.copy, target.overwrite, platform, depth, compress, flip, &node,
              fileServiceBackupName());
}

void Execute_SaveToJPEGNode(CatalogueNode& node)
{
    const SaveTargetValues target = readSaveTarget(node);
    const std::int32_t quality = std::clamp(node.inputOr(Quality, std::int32_t(12)), 0, 12);
    const std::int32_t format = node.inputOr(JpegFormat, std::int32_t(0));
    const std::int32_t scans = std::clamp(node.inputOr(Scans, std::int32_t(3)), 3, 5);
    SaveToJPEG(dialogOf(node), target.path, target.copy, target.overwrite, quality, format, scans, &node,
               fileServiceBackupName());
}

void Execute_SaveToGIFNode(CatalogueNode& node)
{
    const SaveTargetValues target = readSaveTarget(node);
    const std::int32_t palette = node.inputOr(Palette, kLocalSelective);
    const std::int32_t colors = node.inputOr(Colors, std::int32_t(256));
    const std::int32_t forced = node.inputOr(Forced, kBlackAndWhite);
    const bool transparency = node.inputOr(Transparency, true);
    const std::int32_t dither = node.inputOr(Dither, kDiffusion);
    const std::int32_t amount = node.inputOr(Amount, std::int32_t(75));
    const bool preserve = node.inputOr(PreserveExactColors, false);
    const bool interlaced = node.inputOr(Interlaced, false);
    SaveToGIF(dialogOf(node), target.path, target.copy, target.overwrite, palette, colors, forced, transparency,
              dither, amount, preserve, interlaced, &node, fileServiceBackupName());
}

void Execute_SaveNode(CatalogueNode& node)
{
    PsSaveDocument(&node);
}

// The help text of a Save To node: the command, then the inputs that set it.
std::string saveHelp(const std::string& caption, const std::string& copyCaption, const std::string& lastOption)
{
    return "Performs the <b>" + caption + "</b> command.<br>Use <b>Overwrite</b>, <b>" + copyCaption +
           "</b>, and <b>" + lastOption + "</b> to set the options.";
}

NodeDescription describeSaveTo(void (*execute)(CatalogueNode&), const std::string& caption, const std::string& identifier,
                               const std::string& filter)
{
    NodeDescription d = describeCommandNode(unlessSkipped(execute), caption, identifier, true);
    addSaveTargetInputs(d, caption, filter);
    return d;
}

} // namespace

NodeDescription Instantiate_SaveDocumentToPSDNode()
{
    NodeDescription d = describeSaveTo(Execute_SaveToPSDNode, "Save To PSD", "SaveToPSD",
                                       "Photoshop (*.psd *.pdd *.psdt)");
    d.addParameter(booleanInput(MaximizeCompatibility, "Maximize Compatibility:", "max_compat").byDefault(true));
    d.setHelp("Save To PSD", saveHelp("Save To PSD", "A Copy", "Maximize Compatibility"));
    return d;
}

NodeDescription Instantiate_SaveDocumentToPNGNode()
{
    NodeDescription d = describeCommandNode(unlessSkipped(Execute_SaveToPNGNode), "Save To PNG", "SaveToPNG", true);
    addSaveTargetInputs(d, "Save To PNG", "PNG Files (*.png)", "As Copy", "as_copy");
    d.addParameter(listInput(SizeMode, "File Size:", "size_mode")
                       .options({"Large file size (Fastest saving)", "Medium file size (Medium saving)",
                                 "Smallest file size (Slowest saving)"})
                       .byDefault(kSmallestFile));
    d.addParameter(booleanInput(Interlacing, "Interlacing:", "interlacing").byDefault(false));
    d.setHelp("Save To PNG", saveHelp("Save To PNG", "As Copy", "File Size"));
    return d;
}

NodeDescription Instantiate_SaveDocumentToBMPNode()
{
    NodeDescription d =
        describeSaveTo(Execute_SaveToBMPNode, "Save To BMP", "SaveToBMP", "BMP Files (*.bmp *.rle *.dib)");
    d.addParameter(listInput(BmpFormat, "File Format:", "format").options({"Windows", "OS/2"}).byDefault(0));
    d.addParameter(listInput(Depth, "Depth:", "depth")
                       .options({"1 Bit", "4 Bit", "8 Bit", "16 Bit", "24 Bit", "32 Bit", "16 bit - X1 R5 G5 B5",
                                 "16 bit - A1 R5 G5 B5", "16 bit - R5 G6 B5", "16 bit - X4 R4 G4 B4",
                                 "16 bit - A4 R4 G4 B4", "24 bit - R8 G8 B8", "32 bit - X8 R8 G8 B8",
                                 "32 bit - A8 R8 G8 B8"})
                       .separatorsAt({6, 12, 14})
                       .byDefault(0));
    d.addParameter(booleanInput(Compress, "Compress (RLE):", "compress").byDefault(false));
    d.addParameter(booleanInput(FlipRows, "Flip row order:", "flip_row").byDefault(false));
    d.setHelp("Save To BMP", saveHelp("Save To BMP", "A Copy", "File Format"));
    return d;
}

NodeDescription Instantiate_SaveDocumentToJPEGNode()
{
    NodeDescription d =
        describeSaveTo(Execute_SaveToJPEGNode, "Save To JPEG", "SaveToJPEG", "JPEG Files (*.jpg *.jpeg *.jpe)");
    d.addParameter(integerInput(Quality, "Quality:", "quality").byDefault(12).range(0, 12));
    d.addParameter(listInput(JpegFormat, "Format Options:", "format")
                       .options({"Baseline (\"Standard\")", "Baseline Optimized", "Progressive"})
                       .byDefault(0));
    d.addParameter(integerInput(Scans, "Scans:", "scans").byDefault(3).range(3, 5));
    d.setHelp("Save To JPEG", saveHelp("Save To JPEG", "A Copy", "Quality"));
    return d;
}

NodeDescription Instantiate_SaveDocumentToGIFNode()
{
    NodeDescription d = describeSaveTo(Execute_SaveToGIFNode, "Save To GIF", "SaveToGIF", "GIF (*.gif)");
    d.addParameter(listInput(Palette, "Palette:", "palette")
                       .options({"System (Mac OS)", "System (Windows)", "Web", "Uniform", "Local (Perceptual)",
                                 "Local (Selective)", "Local (Adaptive)"})
                       .separatorsAt({4})
                       .byDefault(kLocalSelective));
    d.addParameter(integerInput(Colors, "Colors:", "colors").byDefault(256).range(0, 256));
    d.addParameter(listInput(Forced, "Forced:", "forced")
                       .options({"None", "Black and White", "Primaries", "Web"})
                       .separatorsAt({1})
                       .byDefault(kBlackAndWhite));
    d.addParameter(booleanInput(Transparency, "Transparency", "transp").byDefault(true));
    d.addParameter(listInput(Dither, "Dither:", "dither")
                       .options({"None", "Diffusion", "Pattern", "Noise"})
                       .separatorsAt({1})
                       .byDefault(kDiffusion));
    d.addParameter(integerInput(Amount, "Amount:", "amount").byDefault(75).range(1, 100).units(" %"));
    d.addParameter(booleanInput(PreserveExactColors, "Preserve Exact Colors", "preserve").byDefault(false));
    d.addParameter(booleanInput(Interlaced, "Interlaced", "interlaced").byDefault(false));
    d.setHelp("Save To GIF", saveHelp("Save To GIF", "A Copy", "Palette"));
    return d;
}

NodeDescription Instantiate_SaveDocumentNode()
{
    NodeDescription d = describeCommandNode(unlessSkipped(Execute_SaveNode), "Save", "Save", false);
    d.setHelp("Save", "Performs the <b>Save</b> command.");
    return d;
}

} // namespace saveToFileFamily
