// What the active document's video timeline holds: the playhead, the
// duration and the work area's start and end as timecodes of four outputs,
// the current frame, the frame count, whether it is enabled and has motion,
// and its frame rate. Every read asks the image editor again; a failed read
// (no document, no timeline, an answer without the value) is refused to the
// reader in both programs, except that Is Enabled and Has Motion answer a
// document without a timeline with false.
#include "base/catalogue/NodeRows.h"
#include "catalogue/timeline/TimelineNodeTypes.h"
#include "catalogue/timeline/UntargetedGetters.h"
#include "photoshop/timeline/TimelineQueries.h"

inline namespace timelineInformationFamily {

namespace {

using TimecodeReader = OSErr (*)(std::int32_t&, std::int32_t&, std::int32_t&, std::int32_t&);

struct TimecodeGetter
{
    const char* identifier;
    const char* caption;
    const char* help;
    TimecodeReader read;
};

const TimecodeGetter kTimecodeGetters[] = {
    {"GetTimelineCurrentTime", "Get Timeline Current Time",
     "Returns information about the time of the current position on the timeline.<br>Each value is returned "
     "through a separate output.",
     PsGetTimelineCurrentTime},
    {"GetTimelineDuration", "Get Timeline Duration",
     "Returns information about the duration on the timeline.<br>Each value is returned through a separate "
     "output.",
     PsGetTimelineDuration},
    {"GetTimelineWorkareaStart", "Get Timeline Workarea Start",
     "Returns information about the start time of the work area.", PsGetTimelineWorkInTime},
    {"GetTimelineWorkareaEnd", "Get Timeline Workarea End",
     "Returns information about the end time of the work area.", PsGetTimelineWorkOutTime},
};

enum TimecodeOutput
{
    Frames,
    Seconds,
    Minutes,
    Hours,
};

NodeDescription describeTimecodeGetter(const TimecodeGetter& row)
{
    NodeDescription d = describeQueryNode(row.caption, row.identifier);
    addQueriedOutputs(d,
                      {{NeutralValueType::Integer, "frames", "Frames"},
                       {NeutralValueType::Integer, "seconds", "Seconds"},
                       {NeutralValueType::Integer, "minutes", "Minutes"},
                       {NeutralValueType::Integer, "hours", "Hours"}},
                      [read = row.read](CatalogueNode&, int output, NodeValue& value) {
                          std::int32_t parts[4] = {0, 0, 0, 0};
                          const OSErr result = read(parts[Frames], parts[Seconds], parts[Minutes], parts[Hours]);
                          value = parts[output];
                          return result;
                      });
    d.setHelp(row.caption, row.help);
    return d;
}

const GetterRow kSingleGetters[] = {
    untargetedGetter("GetTimelineCurrentFrame", "Get Timeline Current Frame",
                     {NeutralValueType::Integer, "frame", "Current Frame"},
                     "Returns the number of the current frame on the timeline.",
                     valueQuery(PsGetTimelineCurrentFrame)),
    untargetedGetter("GetTimelineFramesCount", "Get Timeline Frames Count",
                     {NeutralValueType::Integer, "count", "Count"},
                     "Returns the number of frames on the timeline.", valueQuery(PsGetTimelineFrameCount)),
    untargetedGetter("GetTimelineIsEnabled", "Get Timeline Is Enabled",
                     {NeutralValueType::Boolean, "enabled", "Enabled"},
                     "Returns whether the timeline is currently enabled.", valueQuery(PsIsTimelineEnabled)),
    untargetedGetter("GetTimelineHasMotion", "Get Timeline Has Motion",
                     {NeutralValueType::Boolean, "has_motion", "Has Motion"},
                     "Returns whether the timeline has any motion.", valueQuery(PsHasTimelineMotion)),
    untargetedGetter("GetTimelineFrameRate", "Get Timeline Frame Rate",
                     {NeutralValueType::Decimal, "result", "Result"},
                     "Returns <b>Result</b> for the current frame.", valueQuery(PsGetTimelineFrameRate)),
};

} // namespace

// In registration order: current time, duration, current frame, frame count,
// enabled, has motion, work-area start and end, frame rate.
std::vector<NodeDescription> timelineInformationNodeTypes()
{
    const auto timecode = [](const char* identifier) {
        return describedRow(kTimecodeGetters, describeTimecodeGetter, identifier);
    };
    const auto plain = [](const char* identifier) {
        return describedRow(kSingleGetters, describeGetter, identifier);
    };
    return {timecode("GetTimelineCurrentTime"),   timecode("GetTimelineDuration"),
            plain("GetTimelineCurrentFrame"),     plain("GetTimelineFramesCount"),
            plain("GetTimelineIsEnabled"),        plain("GetTimelineHasMotion"),
            timecode("GetTimelineWorkareaStart"), timecode("GetTimelineWorkareaEnd"),
            plain("GetTimelineFrameRate")};
}

} // namespace timelineInformationFamily
