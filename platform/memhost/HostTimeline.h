#pragma once
// A document's video timeline as the in-memory host keeps it: the playhead,
// the work area and the duration as the timecode objects they were given
// (keys "hours", "minutes", "seconds", "frame", each present or not), the
// frame rate, and whether the timeline is enabled and has motion. The
// current frame and the frame count follow from the playhead and the
// duration at the frame rate.
//
// The class "timeline" answers 'getd' of ('Prpr', key) with "time",
// "workInTime", "workOutTime" (timecodes), "documentTimelineSettings"
// ("duration" and "frameRate"), "currentFrame", "frameCount", "enabled"
// (under 'enab') and "hasMotion". A document without a timeline gives no
// answer: the get fails. 'setd' of "time" moves the playhead, of
// "documentTimelineSettings" sets the frame rate; "makeTimeline" gives the
// active document a timeline, "timelineDeleteTimeline" takes it away;
// "nextFrame" and "previousFrame" move the playhead by one frame within the
// duration; "timelineSetStartOfWorkArea" and "timelineSetEndOfWorkArea" put
// that end of the work area at the playhead. The video events (HostVideo.cpp)
// keep the timeline's comments and animated tracks and make video layers.
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/memhost/HostValue.h"

class MemHost;

struct HostTimeline
{
    double frameRate = 30.0;
    HostDescriptor time;
    HostDescriptor workIn;
    HostDescriptor workOut;
    HostDescriptor duration;
    bool enabled = true;
    bool hasMotion = false;
    // "editComment" at the playhead: the frame and the text, in frame order.
    std::vector<std::pair<std::int64_t, std::u16string>> comments;
    // The layers' property tracks with keyframe animation switched on
    // ("enable" / "disable" of an "animationTrack"): layer id and track id.
    std::set<std::pair<std::int32_t, std::string>> animatedTracks;
};

// The frames a timecode object holds at the frame rate (its whole frames per
// second, at least 1); a missing part counts 0.
std::int64_t timecodeFrames(MemHost& host, const HostDescriptor& timecode, double frameRate);
// The timecode object of a number of frames, with all four parts.
HostDescriptor timecodeOfFrames(MemHost& host, std::int64_t frames, double frameRate);

// A new timeline: 30 frames per second, five seconds long, the work area
// the whole of it and the playhead at the start.
HostTimeline newHostTimeline(MemHost& host);

void registerTimeline(MemHost& host);
// "addVideoLayer" and "addBlankVideoLayer" (a new layer of layerKind 6 above
// the current one), "editComment", "exportTimelineComments" (the file at the
// 'File' alias, as text or HTML) and "enable"/"disable" of a track.
void registerVideoEvents(MemHost& host);
