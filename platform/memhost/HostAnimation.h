#pragma once
// A document's frame animation as the in-memory host keeps it: its frames in
// order (each with its delay and replace type), the current frame, the
// selected frames, whether it is enabled, and its loop count (0 forever).
//
// The class "animationClass" answers 'getd' of ('Prpr', key) with
// "currentFrame" (counted from 0), "frameCount", "enabled" (under 'enab')
// and "animationLoopCount"; "animationFrameClass" alone (the selected
// frames: the first of them) or by index (from 1) answers
// "animationFrameDelay" and "animationFrameReplace". A document without an
// animation gives no answer. The frame events change the frames:
// "makeFrameAnimation", "animationSelectAll", "animationFramesFromLayers",
// 'Dplc', 'Dlt ', 'copy', 'Rvrs' of the selected frames, 'Dlt ' of the
// animation, "animationPasteFrames", 'slct' of a frame by index,
// "animationFrameActivate", "animationTween", 'setd' of the animation and of
// the selected frames, 'move' of the selected frames and
// "animationFrameExtendSelection"; "convertAnimation" and "convertTimeline"
// turn an animation into a timeline and back.
#include <cstdint>
#include <set>
#include <vector>

class MemHost;

struct HostAnimationFrame
{
    double delay = 0.0;
    // 0 automatic, 1 do not dispose, 2 dispose.
    std::int32_t replace = 0;
};

struct HostAnimation
{
    std::vector<HostAnimationFrame> frames = {HostAnimationFrame()};
    std::size_t current = 0;
    std::set<std::size_t> selected = {0};
    bool enabled = true;
    std::int32_t loopCount = 0;
    // What 'copy' took, for "animationPasteFrames".
    std::vector<HostAnimationFrame> copied;
};

void registerAnimation(MemHost& host);
