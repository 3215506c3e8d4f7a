#pragma once
// Commands on the active document's video timeline: move the playhead to a
// timecode or one frame forward or back, set the frame rate, edit and export
// the timeline comments, switch keyframe animation of one property track of
// the current layer on or off, and go to that track's next or previous
// keyframe.
//
// Each builder plays one event and reports its outcome to the node exactly
// once, returning the same code: a failing conversion or put is reported and
// nothing is played; an exception (no host in the editor) is reported as
// kErrBWer. A dialog argument plays with the command's dialog when set,
// silently otherwise; builders without one play silently.
#include <cstdint>
#include <string>

#include "base/catalogue/NodeInterface.h"
#include "photoshop/core/OptionFields.h"

// 'setd' of the timeline's "time" to the timecode: each part goes as soon as
// it or a larger part is above 0, the frame always (a time of 0 is the frame
// alone).
struct TimelineTimeOptions
{
    enum Field
    {
        Frame,
        Seconds,
        Minutes,
        Hours
    };
    static const OptionTable& table();
};
OSErr PsSetTimelineCurrentTime(bool dialog, const OptionValues& time, NodeInterface* node);
// "nextFrame" and "previousFrame", never to the next whole second.
OSErr PsGoToNextFrame(NodeInterface* node);
OSErr PsGoToPreviousFrame(NodeInterface* node);
OSErr PsSetTimelineFrameRate(bool dialog, double framesPerSecond, NodeInterface* node);
OSErr PsEditTimelineComment(bool dialog, const std::string& text, NodeInterface* node);
// The image editor writes the comments to the file at filePath (UTF-8), as
// text or as HTML. A path that gives no alias is reported (kErrParm) and
// nothing is played.
OSErr PsExportTimelineComments(bool dialog, bool asText, const std::string& filePath, NodeInterface* node);

// The text id of a layer's property track: 1 transform, 2 opacity, 3 style,
// 4 and 5 the layer mask's position and enable, 6 and 7 the vector mask's,
// 8 text warp, any other value the position.
const char* AnimationTrackToStringID(std::int32_t track);
// "enable" or "disable" of the current layer's track.
OSErr PsEnableKeyframeAnimation(bool enable, std::int32_t track, NodeInterface* node);
// "nextKeyframe" or "previousKeyframe" of the track.
OSErr PsGoToKeyframe(bool next, std::int32_t track, NodeInterface* node);
