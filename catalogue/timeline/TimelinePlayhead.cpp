// The commands that drive the active document's video timeline: create it,
// move the playhead (to a timecode, a frame on or back, the first or last
// frame, the work area's start or end, a track's next or previous keyframe),
// split, move and trim clips at the playhead, convert between clips, frames
// and frame animation, and set, extract and lift the work area. The menu
// items and plain events play without dialog and read nothing.
#include "base/catalogue/NodeRows.h"
#include "catalogue/commandkit/OptionPlays.h"
#include "catalogue/timeline/StringIdCommands.h"
#include "catalogue/timeline/TimelineNodeTypes.h"
#include "photoshop/timeline/TimelineBuilders.h"
#include "photoshop/timeline/TimelineQueries.h"
#include "platform/photoshop/DescriptorCodes.h"

inline namespace timelinePlayheadFamily {

namespace {

constexpr StringIdPlay kEvent = StringIdPlay::Event;
constexpr StringIdPlay kMenuItem = StringIdPlay::MenuItem;

const StringIdCommand kCreate = {"CreateVideoTimeline", "Create Video Timeline", kEvent, "makeTimeline",
                                 "Creates a video timeline on the timeline panel."};

const StringIdCommand kClipCommands[] = {
    {"SplitAtPlayhead", "Split At Playhead", kEvent, kIdSplitVideoLayer,
     "Executes the \u201cSplit at Playhead\u201d command from the Timeline panel menu."},
    {"MoveStartToPlayhead", "Move Start to Playhead", kMenuItem, kIdTimelineMoveLayerInPoint,
     "Executes the Move & Trim > Move Start to Playhead command from the Timeline panel menu."},
    {"MoveEndToPlayhead", "Move End to Playhead", kMenuItem, kIdTimelineMoveLayerEndPoint,
     "Executes the Move & Trim > Move End to Playhead command from the Timeline panel menu."},
    {"TrimStartToPlayhead", "Trim Start to Playhead", kMenuItem, kIdTimelineTrimLayerStart,
     "Executes the Move & Trim > Trim Start at Playhead command from the Timeline panel menu."},
    {"TrimEndToPlayhead", "Trim End to Playhead", kMenuItem, kIdTimelineTrimLayerEnd,
     "Executes the Move & Trim > Trim End at Playhead command from the Timeline panel menu."},
    {"MakeFramesFromClips", "Make Frames from Clips", kMenuItem, kIdTimelineMakeFramesFromLayers,
     "Executes the Convert Frames > Make Frames from Clips command from the Timeline panel menu."},
    {"FlattenFramesIntoClips", "Flatten Frames into Clips", kMenuItem, kIdTimelineFlattenFramesIntoLayers,
     "Executes the Convert Frames > Flatten Frames into Clips command from the Timeline panel menu."},
    {"ConvertToFrameAnimation", "Convert to Frame Animation", kEvent, kIdConvertTimeline,
     "Executes the Convert Frames > Convert to Frame Animation command from the Timeline panel menu."},
    {"SetWorkAreaStartAtPlayhead", "Set Work Area Start at Playhead", kMenuItem,
     kIdTimelineSetStartOfWorkArea,
     "Executes the Work Area > Set Start at Playhead command from the Timeline panel menu."},
    {"SetWorkAreaEndAtPlayhead", "Set Work Area End at Playhead", kMenuItem, kIdTimelineSetEndOfWorkArea,
     "Executes the Work Area > Set End at Playhead command from the Timeline panel menu."},
    {"ExtractWorkArea", "Extract Work Area", kMenuItem, kIdTimelineExtractWorkArea,
     "Executes the Work Area > Extract Work Area command from the Timeline panel menu."},
    {"LiftWorkArea", "Lift Work Area", kMenuItem, kIdTimelineLiftWorkArea,
     "Executes the Work Area > Lift Work Area command from the Timeline panel menu."},
};

NodeDescription describeGoToTime()
{
    NodeDescription d = describeCommandNode(playOptions<TimelineTimeOptions, PsSetTimelineCurrentTime>,
                                            "Timeline Go To Time", "TimelineGoToTime", true);
    addOptionInputsOf<TimelineTimeOptions>(d);
    d.setHelp("Timeline Go To Time",
              "Moves the current position pointer to the specified time on the timeline.");
    return d;
}

using TimecodeReader = OSErr (*)(std::int32_t&, std::int32_t&, std::int32_t&, std::int32_t&);

// The playhead goes, without dialog, to the time read first; a failed read
// plays nothing and reports kErrBWer.
struct ReadThenSet
{
    const char* identifier;
    const char* caption;
    const char* help;
    TimecodeReader read;
};

OSErr noRead(std::int32_t&, std::int32_t&, std::int32_t&, std::int32_t&)
{
    return noErr;
}

const ReadThenSet kGoTo[] = {
    {"TimelineFirstFrame", "Timeline First Frame",
     "Moves the current position on the timeline to the first frame.", noRead},
    {"TimelineLastFrame", "Timeline Last Frame",
     "Moves the current position on the timeline to the last frame.", PsGetTimelineDuration},
    {"GoToStartOfWorkArea", "Go To Start of Work Area",
     "Moves the current position on the timeline to the beginning of the work area.",
     PsGetTimelineWorkInTime},
    {"GoToEndOfWorkArea", "Go To End of Work Area",
     "Moves the current position on the timeline to the end of the work area.", PsGetTimelineWorkOutTime},
};

NodeDescription describeReadThenSet(const ReadThenSet& row)
{
    NodeDescription d = describeCommandNode(
        [read = row.read](CatalogueNode& node, bool) {
            using F = TimelineTimeOptions;
            OptionValues time(F::table());
            if (read(time.integer(F::Frame), time.integer(F::Seconds), time.integer(F::Minutes),
                     time.integer(F::Hours)) != noErr) {
                node.reportExecuted(kErrBWer);
                return;
            }
            PsSetTimelineCurrentTime(false, time, &node);
        },
        row.caption, row.identifier, false);
    d.setHelp(row.caption, row.help);
    return d;
}

NodeDescription describeFrameStep(const char* identifier, const char* caption, const char* help, bool next)
{
    NodeDescription d = describeCommandNode(
        [next](CatalogueNode& node, bool) { next ? PsGoToNextFrame(&node) : PsGoToPreviousFrame(&node); },
        caption, identifier, false);
    d.setHelp(caption, help);
    return d;
}

enum KeyframeInput
{
    TrackType,
};

NodeDescription describeKeyframeStep(const char* identifier, const char* caption, const char* help, bool next)
{
    NodeDescription d = describeCommandNode(
        [next](CatalogueNode& node, bool) {
            // The list's values 0 to 8 are the tracks' numbers, position 0.
            PsGoToKeyframe(next, node.inputOr(TrackType, std::int32_t(0)), &node);
        },
        caption, identifier, false);
    d.addParameter(
        listInput(TrackType, "Keyframe Track Type:", "track_type")
            .options({"Position", "Transform", "Opacity", "Style", "Layer Mask Position", "Layer Mask Enable",
                      "Vector Mask Position", "Vector Mask Enable", "Text Warp"}));
    d.setHelp(caption, help);
    return d;
}

} // namespace

std::vector<NodeDescription> timelinePlayheadNodeTypes()
{
    std::vector<NodeDescription> all = {describeStringIdCommand(kCreate), describeGoToTime()};
    all.push_back(describeFrameStep("TimelineNextFrame", "Timeline Next Frame",
                                    "Moves the current position on the timeline forward by one frame.",
                                    true));
    all.push_back(describeFrameStep("TimelinePreviousFrame", "Timeline Previous Frame",
                                    "Moves the current position on the timeline back one frame.", false));
    for (NodeDescription& d : describeRows(kGoTo, describeReadThenSet))
        all.push_back(std::move(d));
    all.push_back(describeKeyframeStep("NextKeyframe", "Next Keyframe",
                                       "Moves the current position forward by one frame.", true));
    all.push_back(describeKeyframeStep("PrevKeyframe", "Previous Keyframe",
                                       "Moves the current position back one frame.", false));
    for (NodeDescription& d : describeRows(kClipCommands, describeStringIdCommand))
        all.push_back(std::move(d));
    return all;
}

} // namespace timelinePlayheadFamily
