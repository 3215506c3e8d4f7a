// Material on the video timeline: media and audio files added as clips, new
// video groups, a transition on the selected clips, the selected audio clip
// duplicated, deleted or given its volume, fades and muting, and the
// selected clips given a pan, zoom and rotation. The two partial setters send
// only their ticked properties, and nothing at all with none ticked.
#include "base/catalogue/NodeRows.h"
#include "catalogue/commandkit/OptionInputs.h"
#include "catalogue/commandkit/OptionPlays.h"
#include "catalogue/timeline/StringIdCommands.h"
#include "catalogue/timeline/TimelineNodeTypes.h"
#include "photoshop/core/BlendModes.h"
#include "photoshop/timeline/TimelineQueries.h"
#include "photoshop/timeline/VideoBuilders.h"
#include "platform/photoshop/DescriptorCodes.h"

inline namespace timelineMediaFamily {

namespace {

enum FileInput
{
    File,
};

using FileBuilder = OSErr (*)(bool, const std::string&, NodeInterface*);

// The file parameter has to be declared at input File, because the execution reads the path from
// there whichever node it serves. The last argument of describeCommandNode goes with
// dialogValue(): the nodes here that read the dialog value pass true, the others false.
NodeDescription describeAddFile(const char* identifier, const char* caption, ParameterDeclaration file,
                                const char* help, FileBuilder build)
{
    NodeDescription d = describeCommandNode(
        [build](CatalogueNode& node, bool) {
            // Any dialog value other than 0 becomes true. A missing path reaches the builder as an
            // empty string; nothing is checked here.
            build(node.dialogValue() != 0, node.inputOr(File, std::string()), &node);
        },
        caption, identifier, true);
    d.addParameter(std::move(file));
    d.setHelp(caption, help);
    return d;
}

ParameterDeclaration mediaFileInput()
{
    // The adjacent literals join into one string, so the ";;" that ends some pieces and the space
    // after "*.MTS" are needed to keep the entries and patterns apart.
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
    // This uses the same input index as the media file, which works because a node gets just one
    // of the two; the keys differ, "audio_file" here and "video_file" there.
    return fileNameInput(File, "Audio File:", "audio_file")
        .tooltip("The full audio or video (with audio) file name to add audio clip.")
        .dialogTitle("Select Media File")
        .filters(
            "All Formats (*);;Audio (*.AAC *.AC3 *.M2A *.M4A *.MP2 *.MP3 *.WMA *.WM);;"
            "Video (*.264 *.3GP *.3GPP *.AVC *.AVI *.F4V *.FLV *.M4V *.MOV *.MP4 *.MPE *.MPEG *.MPG *.MTS "
            "*.MXF *.R3D *.TS *.VOB *.WM *.WMV)");
}

// The enumerators are input indexes, used both to declare the parameters and to read them, so a
// new one changes both sides together.
enum GroupInput
{
    GroupName,
    Opacity,
    Mode,
    ColorMark,
};

// Serves both group nodes. fromClips is fixed when the node is described and captured by value,
// since the execution runs after this call has returned; it is not an input the user can set.
NodeDescription describeVideoGroup(const char* identifier, const char* caption, bool fromClips,
                                   const char* help)
{
    NodeDescription d = describeCommandNode(
        [fromClips](CatalogueNode& node, bool) {
            // The fallbacks apply when an input gives no value of the wanted type. The one for
            // Opacity repeats its declared default of 100, so change the two together.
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
    d.addParameter(groupBlendModeInput(Mode, "Mode:", "mode"));
    d.addParameter(colorLabelInput(ColorMark, "Color:", "color"));
    d.setHelp(caption, help);
    return d;
}

// The four duration entries must stay adjacent and in the order frames, seconds, minutes, hours,
// because describeAddTransition reaches them by adding 0 to 3 to DurationFrames.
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

// Serves as the declared default and as the fallback on execution, so the two cannot drift apart.
const Color kTransitionGray(160, 160, 164);

void Execute_AddTransitionNode(CatalogueNode& node, bool)
{
    // With no usable input this asks for transition 0 at placement 0 lasting one second: 0 frames,
    // 1 second, 0 minutes, 0 hours. The parts are passed on separately without carrying, so 90
    // seconds goes out as 90 seconds. The color is handed over for every transition, not just for
    // "Fade With Color".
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
    // Row i belongs to input DurationFrames + i, so the rows follow the enumerators' order.
    const char* parts[][2] = {{"Duration Frames:", "dur_frames"},
                              {"Duration Seconds:", "dur_seconds"},
                              {"Duration Minutes:", "dur_minutes"},
                              {"Duration Hours:", "dur_hours"}};
    // For i = 1 the index is 3 + 1 = 4, which is DurationSeconds: it gets the key "dur_seconds"
    // and the default 1, while the other three default to 0. The upper bound is the largest 32-bit
    // signed integer.
    for (std::int32_t i = 0; i < 4; ++i)
        d.addParameter(integerInput(DurationFrames + i, parts[i][0], parts[i][1])
                           .byDefault(DurationFrames + i == DurationSeconds ? 1 : 0)
                           .range(0, 2147483647)
                           .step(1));
    d.setHelp("Add Transition", "Adds transition effect to the selected clips.<br>Use <b>Transition</b>, "
                                "<b>Color</b>, and <b>Placement</b> to set the options.");
    return d;
}

// Both rows are events, so describeStringIdCommand sends them through PlayEventByStringID although
// their help texts speak of the Timeline menu.
const StringIdCommand kAudioClipCommands[] = {
    {"DuplicateAudioClip", "Duplicate Audio Clip", StringIdPlay::Event, kIdDuplicateAudioClips,
     "Executes the \"Duplicate Audio Clip\" command from the Timeline menu."},
    {"DeleteAudioClip", "Delete Audio Clip", StringIdPlay::Event, kIdDeleteAudioClips,
     "Executes the \"Delete Audio Clip\" command from the Timeline menu."},
};

// The inputs of the two partial setters are their options' fields in table
// order, each ticked one read, in both programs; an unticked one is read in
// neither. Timeline Make Motion's Resize to Fill Canvas, last and without
// a check box, is always read.
const OptionLayout kOptionInputs = {0};
// Starts at the same input as kOptionInputs, through which the parameters are declared. If the two
// starts differed, a field would be read from another field's input.
const OptionLayout kAudioTicked = {0, {}, Unticked::KeepsValue};
// The first value is the input of the first listed field. A field constant can stand there because
// the inputs begin at 0 in table order; an input placed before them would shift this layout and
// kMotionFillCanvas. FillCanvas is left out of the list because it has no check box to consult.
const OptionLayout kMotionTicked = {
    ClipMotion::PanAngle,
    {ClipMotion::PanAngle, ClipMotion::ZoomDirection, ClipMotion::ZoomOrigin, ClipMotion::Rotation},
    Unticked::KeepsValue};
const OptionLayout kMotionFillCanvas = {ClipMotion::FillCanvas, {ClipMotion::FillCanvas}};

// The frame rate is read first, whatever is ticked: a failed read is the
// node's result and nothing is sent, so no fade goes out without a rate.
void Execute_SetAudioClipPropertiesNode(CatalogueNode& node, bool)
{
    // Fields whose box is not ticked keep the values this object starts with.
    AudioClipProperties p;
    readOptionInputs(node, p, kAudioTicked);
    double framesPerSecond = 0.0;
    // A nonzero OSErr means failure. The node has to be told here, because the setter that
    // otherwise receives it is not reached. This holds even when just the volume is ticked and no
    // fade needs the rate.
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
    // Declares the whole table through kOptionInputs, while the execution reads through
    // kAudioTicked; a field added to the table therefore concerns both layouts.
    addOptionInputs(d, AudioClipProperties::table(), kOptionInputs);
    d.setHelp("Set Audio Clip Properties",
              "Updates audio clip properties for the selected audio clip.<br>Use "
              "<b>Volume</b>, <b>Fade In</b>, and <b>Fade Out</b> to set the options.");
    return d;
}

NodeDescription describeMakeMotion()
{
    // The inputs are declared through one layout but played through two: kMotionTicked for the
    // four fields with check boxes and kMotionFillCanvas for the remaining one. The setter and
    // layouts are template arguments, so nothing has to be captured.
    NodeDescription d = describeCommandNode(
        playLaidOptions<ClipMotion, kMotionTicked, PsSetClipMotionProperties, kMotionFillCanvas>,
        "Timeline Make Motion", "TimelineMakeMotion", false);
    addOptionInputs(d, ClipMotion::table(), kOptionInputs);
    d.setHelp("Timeline Make Motion",
              "Adds motion to the selected clips.<br>Use <b>Pan</b>, <b>Zoom</b>, and "
              "<b>Zoom From</b> to set the options.");
    return d;
}

} // namespace

// The order of this list is the order in which the nodes are returned: the five built in the
// braces, then the two audio clip commands, then the two partial setters.
std::vector<NodeDescription> timelineMediaNodeTypes()
{
    const char* groupTail = "<br>Use <b>Opacity</b>, <b>Mode</b>, and <b>Color</b> to set the options.";
    // The c_str() pointers belong to temporary strings that live until this whole initialization
    // ends. They are valid while describeVideoGroup runs, but must not be stored for the later
    // execution.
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
