// Material on the video timeline: media and audio files added as clips, new
// video groups, a transition on the selected clips, the selected audio clip
// duplicated, deleted or given its volume, fades and muting, and the
// selected clips given a pan, zoom and rotation. The two partial setters send
// only their ticked properties, and nothing at all with none ticked.
#include <limits>

#include "base/catalogue/NodeRows.h"
#include "catalogue/timeline/StringIdCommands.h"
#include "catalogue/timeline/TimelineNodeTypes.h"
#include "photoshop/timeline/TimelineQueries.h"
#include "photoshop/timeline/VideoBuilders.h"
#include "platform/photoshop/DescriptorCodes.h"

inline namespace timelineMediaFamily {

namespace {

constexpr double kHighest = std::numeric_limits<double>::max();

enum FileInput
{
    File,
};

using FileBuilder = OSErr (*)(bool, const std::string&, NodeInterface*);

NodeDescription describeAddFile(const char* identifier, const char* caption, ParameterDeclaration file,
                                const char* help, FileBuilder build)
{
    NodeDescription d = describeCommandNode(
        [build](CatalogueNode& node, bool) {
            build(node.dialogValue() != 0, node.inputOr(File, std::string()), &node);
        },
        caption, identifier, true);
    d.addParameter(std::move(file));
    d.setHelp(caption, help);
    return d;
}

ParameterDeclaration mediaFileInput()
{
    return fileNameInput(File, "Video File:", "video_file")
        .tooltip("The full media file name to add")
        .dialogTitle("Select Video File")
        .filters(
            "All Formats (*);;Photoshop (*.PSD *.PDD *.PSDT);;Large Document Format (*.PSB);;"
            "Audio (*.AAC *.AC3 *.M2A *.M4A *.MP2 *.MP3 *.WMA *.WM);;BMP (*.BMP *.RLE *.DIB);;"
            "Cineon (*.CIN *.SDPX *.DPX *.FIDO);;Dicom (*.DCM *.DC3 *.DIC);;JPEG (*.JPG *.JPEG *.JPE);;"
            "JPEG 2000 (*.JPF *.JPX *.JP2 *.J2C *.J2K *.JPC);;OpenEXR (*.EXR);;PNG (*.PNG);;"
            "Targa (*.TGA *.VDA *.ICB *.VST);;TIFF (*.TIF *.TIFF);;"
            "Video (*.264 *.3GP *.3GPP *.AVC *.AVI *.F4V *.FLV *.M4V *.MOV *.MP4 *.MPE *.MPEG *.MPG *.MTS "
            "*.MXF *.R3D *.TS *.VOB *.WM *.WMV)");
}

ParameterDeclaration audioFileInput()
{
    return fileNameInput(File, "Audio File:", "audio_file")
        .tooltip("The full audio or video (with audio) file name to add audio clip.")
        .dialogTitle("Select Media File")
        .filters(
            "All Formats (*);;Audio (*.AAC *.AC3 *.M2A *.M4A *.MP2 *.MP3 *.WMA *.WM);;"
            "Video (*.264 *.3GP *.3GPP *.AVC *.AVI *.F4V *.FLV *.M4V *.MOV *.MP4 *.MPE *.MPEG *.MPG *.MTS "
            "*.MXF *.R3D *.TS *.VOB *.WM *.WMV)");
}

enum GroupInput
{
    GroupName,
    Opacity,
    Mode,
    ColorMark,
};

NodeDescription describeVideoGroup(const char* identifier, const char* caption, bool fromClips,
                                   const char* help)
{
    NodeDescription d = describeCommandNode(
        [fromClips](CatalogueNode& node, bool) {
            PsMakeVideoGroup(node.dialogValue() != 0, node.inputOr(GroupName, std::string()),
                             node.inputOr(Opacity, 100.0), node.inputOr(Mode, std::int32_t(0)),
                             node.inputOr(ColorMark, std::int32_t(0)), fromClips, &node);
        },
        caption, identifier, true);
    d.addParameter(stringInput(GroupName, "Name:", "name"));
    d.addParameter(decimalInput(Opacity, "Opacity:", "opacity")
                       .byDefault(100.0)
                       .range(0.0, 100.0)
                       .step(1.0)
                       .units(" %"));
    d.addParameter(listInput(Mode, "Mode:", "mode")
                       .options({"Pass Through",  "Normal",       "Dissolve",    "Darken",
                                 "Multiply",      "Color Burn",   "Linear Burn", "Darker Color",
                                 "Lighten",       "Screen",       "Color Dodge", "Linear Dodge (Add)",
                                 "Lighter Color", "Overlay",      "Soft Light",  "Hard Light",
                                 "Vivid Light",   "Linear Light", "Pin Light",   "Hard Mix",
                                 "Difference",    "Exclusion",    "Subtract",    "Divide",
                                 "Hue",           "Saturation",   "Color",       "Luminosity"})
                       .separatorsAt({1, 4, 10, 16, 24, 29}));
    d.addParameter(listInput(ColorMark, "Color:", "color")
                       .options({"None", "Red", "Orange", "Yellow", "Green", "Blue", "Violet", "Gray"})
                       .separatorsAt({1}));
    d.setHelp(caption, help);
    return d;
}

enum TransitionInput
{
    Transition,
    TransitionColor,
    Placement,
    DurationFrames,
    DurationSeconds,
    DurationMinutes,
    DurationHours,
};

const Color kTransitionGray(160, 160, 164);

void Execute_AddTransitionNode(CatalogueNode& node, bool)
{
    PsAddTimelineTransition(
        node.inputOr(Transition, std::int32_t(0)), node.inputOr(TransitionColor, kTransitionGray),
        node.inputOr(Placement, std::int32_t(0)), node.inputOr(DurationFrames, std::int32_t(0)),
        node.inputOr(DurationSeconds, std::int32_t(1)), node.inputOr(DurationMinutes, std::int32_t(0)),
        node.inputOr(DurationHours, std::int32_t(0)), &node);
}

NodeDescription describeAddTransition()
{
    NodeDescription d =
        describeCommandNode(Execute_AddTransitionNode, "Add Transition", "AddTransition", false);
    d.addParameter(
        listInput(Transition, "Transition:", "transition")
            .options({"Fade", "Cross Fade", "Fade With Black", "Fade With White", "Fade With Color"}));
    d.addParameter(colorInput(TransitionColor, "Color:", "color").byDefault(kTransitionGray));
    d.addParameter(listInput(Placement, "Placement:", "place").options({"Start", "End"}));
    const char* parts[][2] = {{"Duration Frames:", "dur_frames"},
                              {"Duration Seconds:", "dur_seconds"},
                              {"Duration Minutes:", "dur_minutes"},
                              {"Duration Hours:", "dur_hours"}};
    for (std::int32_t i = 0; i < 4; ++i)
        d.addParameter(integerInput(DurationFrames + i, parts[i][0], parts[i][1])
                           .byDefault(DurationFrames + i == DurationSeconds ? 1 : 0)
                           .range(0, 2147483647)
                           .step(1));
    d.setHelp("Add Transition", "Adds transition effect to the selected clips.<br>Use <b>Transition</b>, "
                                "<b>Color</b>, and <b>Placement</b> to set the options.");
    return d;
}

const StringIdCommand kAudioClipCommands[] = {
    {"DuplicateAudioClip", "Duplicate Audio Clip", StringIdPlay::Event, kIdDuplicateAudioClips,
     "Executes the \"Duplicate Audio Clip\" command from the Timeline menu."},
    {"DeleteAudioClip", "Delete Audio Clip", StringIdPlay::Event, kIdDeleteAudioClips,
     "Executes the \"Delete Audio Clip\" command from the Timeline menu."},
};

enum AudioInput
{
    Volume,
    FadeIn,
    FadeOut,
    MuteAudio,
};

// The frame rate is read first, whatever is ticked: a failed read is the
// node's result and nothing is sent, so no fade goes out without a rate.
void Execute_SetAudioClipPropertiesNode(CatalogueNode& node, bool)
{
    AudioClipProperties p;
    p.setVolume = node.isInputChecked(Volume);
    if (p.setVolume)
        p.volumePercent = node.inputOr(Volume, 100.0);
    p.setFadeIn = node.isInputChecked(FadeIn);
    if (p.setFadeIn)
        p.fadeInSeconds = node.inputOr(FadeIn, 0.0);
    p.setFadeOut = node.isInputChecked(FadeOut);
    if (p.setFadeOut)
        p.fadeOutSeconds = node.inputOr(FadeOut, 0.0);
    p.setMuted = node.isInputChecked(MuteAudio);
    if (p.setMuted)
        p.muted = node.inputOr(MuteAudio, false);
    double framesPerSecond = 0.0;
    if (const OSErr e = PsGetTimelineFrameRate(framesPerSecond)) {
        node.reportExecuted(e);
        return;
    }
    PsSetAudioClipProperties(p, framesPerSecond, &node);
}

NodeDescription describeSetAudioClipProperties()
{
    NodeDescription d = describeCommandNode(Execute_SetAudioClipPropertiesNode, "Set Audio Clip Properties",
                                            "SetAudioClipProperties", false);
    d.addParameter(decimalInput(Volume, "Volume:", "volume")
                       .byDefault(100.0)
                       .range(0.0, 200.0)
                       .step(1.0)
                       .units(" %")
                       .checkable());
    d.addParameter(decimalInput(FadeIn, "Fade In:", "fade_in")
                       .byDefault(0.0)
                       .range(0.0, kHighest)
                       .step(1.0)
                       .units(" s")
                       .checkable());
    d.addParameter(decimalInput(FadeOut, "Fade Out:", "fade_out")
                       .byDefault(0.0)
                       .range(0.0, kHighest)
                       .step(1.0)
                       .units(" s")
                       .checkable());
    d.addParameter(booleanInput(MuteAudio, "Mute Audio:", "mute_audio").checkable());
    d.setHelp("Set Audio Clip Properties",
              "Updates audio clip properties for the selected audio clip.<br>Use "
              "<b>Volume</b>, <b>Fade In</b>, and <b>Fade Out</b> to set the options.");
    return d;
}

enum MotionInput
{
    PanAngle,
    ZoomDirection,
    ZoomFrom,
    Rotate,
    FillCanvas,
};

void Execute_TimelineMakeMotionNode(CatalogueNode& node, bool)
{
    ClipMotion m;
    m.setPan = node.isInputChecked(PanAngle);
    if (m.setPan)
        m.panAngle = node.inputOr(PanAngle, 0.0);
    m.setZoom = node.isInputChecked(ZoomDirection);
    if (m.setZoom)
        m.zoomDirection = node.inputOr(ZoomDirection, std::int32_t(0));
    m.setZoomOrigin = node.isInputChecked(ZoomFrom);
    if (m.setZoomOrigin)
        m.zoomOrigin = node.inputOr(ZoomFrom, std::int32_t(0));
    m.setRotation = node.isInputChecked(Rotate);
    if (m.setRotation)
        m.rotation = node.inputOr(Rotate, std::int32_t(0));
    m.fillCanvas = node.inputOr(FillCanvas, true);
    PsSetClipMotionProperties(m, &node);
}

NodeDescription describeMakeMotion()
{
    NodeDescription d = describeCommandNode(Execute_TimelineMakeMotionNode, "Timeline Make Motion",
                                            "TimelineMakeMotion", false);
    d.addParameter(decimalInput(PanAngle, "Pan:", "pan_angle")
                       .byDefault(0.0)
                       .range(-360.0, 360.0)
                       .step(1.0)
                       .checkable());
    d.addParameter(
        listInput(ZoomDirection, "Zoom:", "zoom_dir").options({"Zoom In", "Zoom Out"}).checkable());
    d.addParameter(listInput(ZoomFrom, "Zoom From:", "zoom_from")
                       .options({"Top-Left", "Top", "Top-Right", "Left", "Center", "Right", "Bottom-Left",
                                 "Bottom", "Bottom-Right"})
                       .separatorsAt({3, 7})
                       .byDefault(4)
                       .checkable());
    d.addParameter(
        listInput(Rotate, "Rotate:", "rotate").options({"Clockwise", "Counter Clockwise"}).checkable());
    d.addParameter(booleanInput(FillCanvas, "Resize to Fill Canvas:", "fill_canvas").byDefault(true));
    d.setHelp("Timeline Make Motion",
              "Adds motion to the selected clips.<br>Use <b>Pan</b>, <b>Zoom</b>, and "
              "<b>Zoom From</b> to set the options.");
    return d;
}

} // namespace

std::vector<NodeDescription> timelineMediaNodeTypes()
{
    const char* groupTail = "<br>Use <b>Opacity</b>, <b>Mode</b>, and <b>Color</b> to set the options.";
    std::vector<NodeDescription> all = {
        describeAddFile(
            "TimelineAddMedia", "Add Media", mediaFileInput(),
            "Executes the \"Add Media...\" command from the track's menu.<br>Use <b>Video File</b> to "
            "set the options.",
            PsAddClipsToTimeline),
        describeVideoGroup(
            "NewVideoGroup", "New Video Group", false,
            (std::string("Executes the \"New Video Group\"command from the track's menu.") + groupTail)
                .c_str()),
        describeVideoGroup(
            "NewVideoGroupFromClips", "New Video Group from Clips", true,
            (std::string("Executes the \"New Video Group from Clips\" command from the track's menu.") +
             groupTail)
                .c_str()),
        describeAddTransition(),
        describeAddFile(
            "AddAudio", "Add Audio", audioFileInput(),
            "Executes the \"Add Audio...\" command from the Timeline menu.<br>Use <b>Audio File</b> to "
            "set the options.",
            PsAddAudioClipsToTimeline),
    };
    for (NodeDescription& d : describeRows(kAudioClipCommands, describeStringIdCommand))
        all.push_back(std::move(d));
    all.push_back(describeSetAudioClipProperties());
    all.push_back(describeMakeMotion());
    return all;
}

} // namespace timelineMediaFamily
