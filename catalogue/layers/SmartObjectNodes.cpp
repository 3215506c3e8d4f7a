// The smart object commands on the selected smart object layer: convert to
// layers or to a linked smart object, edit, embed, export, relink or replace
// its contents, reset its transform, set its stack mode, update all
// modified contents. Six play their event by its text id; the file commands
// and Edit Contents and Update All skip their command (and report 0) when
// the execute flag is set.
#include "catalogue/layers/LayersNodeTypes.h"
#include "photoshop/core/PlayEvents.h"
#include "photoshop/layers/SmartObjects.h"
#include "platform/photoshop/DescriptorCodes.h"

inline namespace smartObjectFamily {

namespace {

enum Input
{
    File,
};

const char kImageFilters[] =
    "All files (*.*);;Photoshop (*.psd *.pdd *.psdt);;Large Document Format (*.psb);;BMP (*.bmp *.rle *.dib);;"
    "Camera Raw (*.tif *.crw *.nef *.raf *.orf *.mrw *.dcr *.mos *.raw *.pef *.srf *.dng *.x3f *.cr2 *.erf *.sr2 "
    "*.kdc *.mfw *.mef *.arw *.nrw *.rw2 *.rwl *.iiq *.3fr *.fff *.srw *.gpr *.dxo *.arq *.cr3);;Cineon (*.cin "
    "*.sdpx *.dpx *.fido);;Dicom (*.dcm *.dc3 *.dic);;Generic EPS (*.eps *.ai3 *.ai4 *.ai5 *.ai6 *.ai7 *.ai8 *.ps "
    "*.ai *.epsf *.epsp);;GIF (*.gif);;HEIF (*.heic *.avci *.heif);;IFF Format (*.iff *.tdi);;IGES (*.igs "
    "*.iges);;JPEG (*.jpg *.jpeg *.jpe);;JPEG 2000 (*.jpf *.jpx *.jp2 *.j2c *.j2k *.jpc);;JPEG Stereo (*.jps);;"
    "Multi-Picture Format (*.mpo);;OpenEXR (*.exr);;PCX (*.pcx);;Photoshop PDF (*.pdf *.pdp);;Photoshop RAW "
    "(*.raw);;PICT File (*.pct *.pict);;Pixar (*.pxr);;PNG (*.png);;Portable Bit Map (*.pbm *.pgm *.ppm *.pnm "
    "*.pfm *.pam);;PRC (*.prc);;Radiance (*.hdr *.rgbe *.xyze);;Scitex CT (*.sct);;SVG (*.svg *.svgz);;Targa "
    "(*.tga *.vda *.icb *.vst);;TIFF (*.tif *.tiff);;Wireless Bitmap (*.wbm *.wbmp)";

struct EventRow
{
    const char* identifier;
    const char* caption;
    const char* event;
    bool skipsWhenFlagged;
    const char* help;
};

struct FileRow
{
    const char* identifier;
    const char* caption;
    OSErr (*builder)(const std::string&, NodeInterface*);
    const char* tooltip;
    const char* dialogTitle;
    bool save;
    const char* help; // none for Relink To File
};

NodeDescription describeEventRow(const EventRow& row)
{
    const std::string event = row.event;
    const bool skips = row.skipsWhenFlagged;
    NodeDescription d = describeCommandNode(
        [event, skips](CatalogueNode& node, bool executeFlag) {
            if (skips && executeFlag) {
                node.reportExecuted(noErr);
                return;
            }
            PlayEventByStringID(event.c_str(), &node);
        },
        row.caption, row.identifier, false);
    d.setHelp(row.caption, row.help);
    return d;
}

NodeDescription describeFileRow(const FileRow& row)
{
    const auto builder = row.builder;
    NodeDescription d = describeCommandNode(
        [builder](CatalogueNode& node, bool executeFlag) {
            if (executeFlag) {
                node.reportExecuted(noErr);
                return;
            }
            builder(node.inputOr(File, std::string()), &node);
        },
        row.caption, row.identifier, false);
    FileNameInput file = fileNameInput(File, "File Name:", "file_name")
                             .tooltip(row.tooltip)
                             .dialogTitle(row.dialogTitle)
                             .filters(kImageFilters);
    if (row.save)
        file.saveDialog();
    d.addParameter(file);
    if (row.help)
        d.setHelp(row.caption, row.help);
    return d;
}

enum StackModeInput
{
    StackMode,
};

NodeDescription describeStackMode()
{
    NodeDescription d = describeCommandNode(
        [](CatalogueNode& node, bool) {
            PsSetSmartObjectStackMode(node.inputOr(StackMode, std::int32_t(0)), &node);
        },
        "Smart Object Set Stack Mode", "SmartObjectSetStackMode", false);
    d.addParameter(listInput(StackMode, "Mode:", "mode")
                       .options({"None", "Entropy", "Kurtosis", "Maximum", "Mean", "Median", "Minimum",
                                 "Range", "Skewness", "Standard Deviation", "Summation", "Variance"})
                       .separatorsAt({1}));
    d.setHelp("Smart Object Set Stack Mode", "Sets the stack mode for the selected smart object.");
    return d;
}

const EventRow kUpdateAll = {"SmartObjectUpdateAllModifiedContent", "Smart Object Update All Modified Content",
                             kIdPlacedLayerUpdateAllModified, true,
                             "Executes the Layer > Smart Object > Update All Modified Content menu command for the "
                             "selected smart object."};
const EventRow kEditContents = {"SmartObjectEditContents", "Smart Object Edit Contents", kIdPlacedLayerEditContents,
                                true, "Opens the contents of the selected smart object for editing."};
const EventRow kResetTransform = {"SmartObjectResetTransform", "Smart Object Reset Transform",
                                  kIdPlacedLayerResetTransforms, false,
                                  "Resets the transform of the selected smart object."};
const EventRow kEmbedLinked = {"SmartObjectEmbedLinked", "Smart Object Embed Linked", kIdPlacedLayerConvertToEmbedded,
                               false, "Embeds the selected linked smart object in the document."};
const EventRow kEmbedAll = {"SmartObjectEmbedAllLinked", "Smart Object Embed All Linked", kIdPlacedLayerEmbedAll,
                            false, "Embeds all linked smart objects in the current document."};
const EventRow kConvertToLayers = {"SmartObjectConvertToLayers", "Smart Object Convert To Layers",
                                   kIdPlacedLayerConvertToLayers, false,
                                   "Converts the selected smart object into layers."};

const FileRow kRelink = {"SmartObjectRelinkToFile", "Smart Object Relink To File", PsRelinkSmartObjectToFile,
                         "The full file name to relink", "File To Relink:", false, nullptr};
const FileRow kReplace = {"SmartObjectReplaceContents", "Smart Object Replace Contents", PsReplaceSmartObjectContents,
                          "The full file name to replace contents to", "File To Replace:", false,
                          "Replaces the content of the selected smart object with the specified file."};
const FileRow kExport = {"SmartObjectExportContents", "Smart Object Export Contents", PsExportSmartObjectContents,
                         "The full file name to export contents to", "File To Export:", true,
                         "Exports the smart object's content to the specified file."};
const FileRow kToLinked = {"SmartObjectConvertToLinked", "Smart Object Convert To Linked",
                           PsConvertSmartObjectToLinked, "The full file name of the link file", "File to relink:",
                           true, "Converts the selected smart object to a linked smart object."};

} // namespace

// In the registry's order of the category.
std::vector<NodeDescription> smartObjectNodeTypes()
{
    return {describeEventRow(kUpdateAll),    describeEventRow(kEditContents), describeEventRow(kResetTransform),
            describeFileRow(kRelink),        describeFileRow(kReplace),       describeFileRow(kExport),
            describeEventRow(kEmbedLinked),  describeEventRow(kEmbedAll),     describeFileRow(kToLinked),
            describeEventRow(kConvertToLayers), describeStackMode()};
}

} // namespace smartObjectFamily
