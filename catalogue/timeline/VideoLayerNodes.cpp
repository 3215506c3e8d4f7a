// Layer > Video Layers: new video layers from a file or blank, the frame
// edits of the selected video layer, its footage replaced or interpreted,
// and altered video shown or hidden. The frame edits play one event by its
// text id, without descriptor or dialog.
#include "base/catalogue/NodeFlags.h"
#include "base/catalogue/NodeRows.h"
#include "catalogue/commandkit/OptionPlays.h"
#include "catalogue/timeline/StringIdCommands.h"
#include "catalogue/timeline/TimelineNodeTypes.h"
#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/PlayEvents.h"
#include "photoshop/timeline/VideoBuilders.h"
#include "platform/photoshop/DescriptorCodes.h"

inline namespace videoLayerFamily {

namespace {

constexpr char kVideoFilters[] =
    "All Formats (*);;Photoshop (*.PSD *.PDD *.PSDT);;Audio (*.AAC *.AC3 *.M2A *.M4A *.MP2 *.MP3 *.WMA "
    "*.WM);;"
    "BMP (*.BMP *.RLE *.DIB);;Cineon (*.CIN *.SDPX *.DPX *.FIDO);;Dicom (*.DCM *.DC3 *.DIC);;"
    "JPEG (*.JPG *.JPEG *.JPE);;JPEG 2000 (*.JPF *.JPX *.JP2 *.J2C *.J2K *.JPC);;OpenEXR (*.EXR);;PNG "
    "(*.PNG);;"
    "Targa (*.TGA *.VDA *.ICB *.VST);;TIFF (*.TIF *.TIFF);;"
    "Video (*.264 *.3GP *.3GPP *.AVC *.AVI *.F4V *.FLV *.M4V *.MOV *.MP4 *.MPE *.MPEG *.MPG *.MTS *.MXF "
    "*.R3D *.TS "
    "*.VOB *.WM *.WMV)";

enum FileInput
{
    VideoFile,
};

using FileBuilder = OSErr (*)(bool, const std::string&, NodeInterface*);

NodeDescription describeFileCommand(const char* identifier, const char* caption, const char* help,
                                    FileBuilder build)
{
    NodeDescription d = describeCommandNode(
        // A node type that skips its command on the run's request (Replace
        // Footage) reports 0 and plays nothing.
        [build, skips = !nodeTypeFlag(identifier)](CatalogueNode& node, bool skip) {
            if (skip && skips) {
                node.reportExecuted(noErr);
                return;
            }
            build(node.dialogValue() != 0, node.inputOr(VideoFile, std::string()), &node);
        },
        caption, identifier, true);
    d.addParameter(fileNameInput(VideoFile, "Video File:", "video_file")
                       .tooltip("The full file name to open")
                       .dialogTitle("Select Video File")
                       .filters(kVideoFilters));
    d.setHelp(caption, help);
    return d;
}

const StringIdCommand kBlank = {"NewBlankVideoLayer", "New Blank Video Layer", StringIdPlay::Event,
                                kIdAddBlankVideoLayer, "Creates a new empty video layer."};

const StringIdCommand kFrameEdits[] = {
    {"VideoLayerInsertBlankFrame", "Insert Video Layer Blank Frame", StringIdPlay::Event, kIdInsertBlankFrame,
     "Inserts a new empty frame into the selected video layer at the current position."},
    {"VideoLayerDuplicateFrame", "Duplicate Video Layer Frame", StringIdPlay::Event, kIdDuplicateFrame,
     "Executes the Layer > Video Layers > Duplicate Frame menu command for the selected video layer."},
    {"VideoLayerDeleteFrame", "Delete Video Layer Frame", StringIdPlay::Event, kIdDeleteFrame,
     "Executes the Layer > Video Layers > Delete Frame menu command for the selected video layer."},
};

const StringIdCommand kRestores[] = {
    {"RestoreFrame", "Restore Frame", StringIdPlay::Event, kIdRestoreFrame,
     "Executes the Layer > Video Layers > Restore Frame menu command for the selected video layer."},
    {"RestoreAllFrames", "Restore All Frames", StringIdPlay::Event, kIdRestoreAllFrames,
     "Executes the Layer > Video Layers > Restore All Frames menu command for the selected video layer."},
    {"ReloadFrame", "Reload Frame", StringIdPlay::Event, kIdReloadFrame,
     "Executes the Layer > Video Layers > Reload Frame menu command for the selected video layer."},
};

// Interpret Footage's inputs are its options' fields in table order; the
// frame rate and the profile, between the others, are read only when
// ticked, in both programs, and otherwise go unset at 30.0 and the empty
// text. Every other input is read, in input order.
const OptionLayout kInterpretInputs = {0};
const OptionLayout kInterpretBeforeFrameRate = {
    FootageInterpretation::AlphaMode,
    {FootageInterpretation::AlphaMode, FootageInterpretation::MatteColor, FootageInterpretation::Deinterlace,
     FootageInterpretation::UseField, FootageInterpretation::Method}};
const OptionLayout kInterpretTicked = {FootageInterpretation::FrameRate,
                                       {FootageInterpretation::FrameRate, FootageInterpretation::Profile},
                                       Unticked::KeepsValue};
const OptionLayout kInterpretAfterProfile = {
    FootageInterpretation::ConvertEditedFrames,
    {FootageInterpretation::ConvertEditedFrames, FootageInterpretation::MuteAudio}};

NodeDescription describeInterpretFootage()
{
    NodeDescription d =
        describeCommandNode(playLaidDialogOptionsInTurn<FootageInterpretation, PsInterpretFootage,
                                                        kInterpretBeforeFrameRate, kInterpretTicked,
                                                        kInterpretAfterProfile>,
                            "Interpret Footage", "InterpretFootage", true);
    addOptionInputs(d, FootageInterpretation::table(), kInterpretInputs);
    d.setHelp("Interpret Footage", "Executes the Layer > Video Layers > Interpret Footage... menu command "
                                   "for the selected video layer.");
    return d;
}

enum ShowHideInput
{
    ShowHide,
};

NodeDescription describeShowHide()
{
    NodeDescription d = describeCommandNode(
        [](CatalogueNode& node, bool) {
            const bool show = node.inputOr(ShowHide, false);
            RunBuilder(&node, [&] {
                return PlayEventByStringID(show ? "showAlteredVideo" : kIdHideAlteredVideo, &node);
            });
        },
        "Show/Hide Altered Video", "ShowHideAlteredVideo", false);
    d.addParameter(booleanInput(ShowHide, "Show/Hide:", "show_hide"));
    d.setHelp("Show/Hide Altered Video",
              "Executes the Layer > Video Layers > Show/Hide Altered Video menu command for "
              "the selected video layer.<br>Use <b>Show/Hide</b> to set the options.");
    return d;
}

} // namespace

std::vector<NodeDescription> videoLayerNodeTypes()
{
    std::vector<NodeDescription> all = {
        describeFileCommand("NewVideoLayerFromFile", "New Video Layer From File",
                            "Creates a new video layer from the specified video file.", PsAddVideoLayer),
        describeStringIdCommand(kBlank)};
    for (NodeDescription& d : describeRows(kFrameEdits, describeStringIdCommand))
        all.push_back(std::move(d));
    all.push_back(describeFileCommand(
        "ReplaceFootage", "Replace Footage",
        "Executes the Layer > Video Layers > Replace Footage... menu command for the selected video layer.",
        PsReplaceFootage));
    all.push_back(describeInterpretFootage());
    all.push_back(describeShowHide());
    for (NodeDescription& d : describeRows(kRestores, describeStringIdCommand))
        all.push_back(std::move(d));
    return all;
}

} // namespace videoLayerFamily
