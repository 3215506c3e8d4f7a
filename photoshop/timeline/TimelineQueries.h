#pragma once
// Queries of the active document's video timeline and frame animation: each
// plays one 'getd' of a property of the class "timeline", "animationClass" or
// "animationFrameClass" and waits for the answer (at most 30 s). They report
// to no node.
//
// A query writes its outputs only from an answer that carries its key, and
// returns 0 exactly then. No answer (no timeline, a failed or timed-out get)
// gives kErrBWer and an answer without the key kErrParm, both with the
// outputs as they were, so that a caller never takes the values it passed in
// for the document's; the two yes/no queries of the timeline answer a
// document without one with false. A failed conversion or put before the get is returned
// at once; an exception gives kErrBWer.
#include <cstdint>

#include "base/values/OSErr.h"

// A timecode comes as frame (within the second), seconds, minutes, hours.
OSErr PsGetTimelineCurrentTime(std::int32_t& frame, std::int32_t& seconds, std::int32_t& minutes,
                               std::int32_t& hours);
OSErr PsGetTimelineDuration(std::int32_t& frame, std::int32_t& seconds, std::int32_t& minutes,
                            std::int32_t& hours);
OSErr PsGetTimelineWorkInTime(std::int32_t& frame, std::int32_t& seconds, std::int32_t& minutes,
                              std::int32_t& hours);
OSErr PsGetTimelineWorkOutTime(std::int32_t& frame, std::int32_t& seconds, std::int32_t& minutes,
                               std::int32_t& hours);
// The image editor's value unchanged.
OSErr PsGetTimelineCurrentFrame(std::int32_t& frame);
OSErr PsGetTimelineFrameCount(std::int32_t& count);
// Yes/no queries: a document without a timeline answers false, 0 returned;
// only no open document (or no host) refuses. Is Timeline Enabled sets its
// output to false as soon as an answer arrives, before its 'enab' is sought.
OSErr PsIsTimelineEnabled(bool& enabled);
OSErr PsHasTimelineMotion(bool& hasMotion);
// Frames per second.
OSErr PsGetTimelineFrameRate(double& framesPerSecond);

// The animation's current frame counted from 1 (the image editor counts from 0).
OSErr PsGetAnimationCurrentFrame(std::int32_t& frame);
OSErr PsGetAnimationFrameCount(std::int32_t& count);
OSErr PsIsAnimationEnabled(bool& enabled);
OSErr PsGetAnimationLoopCount(std::int32_t& count);
// frameIndex 1 or more names that frame, 0 or less the selected frames.
// The delay in seconds.
OSErr PsGetAnimationFrameDelay(std::int32_t frameIndex, double& seconds);
// 0 automatic, 1 do not dispose, 2 dispose. An enumeration of another type
// gives 0 with the output 0; a value that is none of the three kErrBWer with
// the output 0.
OSErr PsGetAnimationFrameReplaceType(std::int32_t frameIndex, std::int32_t& replaceType);
