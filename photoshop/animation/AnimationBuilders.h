#pragma once
// Commands on the active document's frame animation. "The selected frames"
// is the current element of the class "animationFrameClass", "the
// animation" that of "animationClass".
//
// Each builder plays one event and reports its outcome to the node exactly
// once, returning the same code: a failing conversion or put is reported and
// nothing is played; an exception (no host in the editor) is reported as
// kErrBWer. A dialog argument plays with the command's dialog when set;
// builders without one play silently. Values outside a list take its last
// named choice ("any other"); indexes and counts go unchanged.
#include <cstdint>

#include "base/catalogue/NodeInterface.h"

// 'Dplc', 'Dlt ', 'copy' and 'Rvrs' of the selected frames; 'Dlt ' of the
// animation.
OSErr PsDuplicateAnimationFrame(NodeInterface* node);
OSErr PsDeleteAnimationFrame(NodeInterface* node);
OSErr PsCopyAnimationFrame(NodeInterface* node);
OSErr PsReverseAnimationFrames(NodeInterface* node);
OSErr PsDeleteAnimation(NodeInterface* node);
// method 1 over the selection, 2 before it, 3 after it, any other replaces
// the frames.
OSErr PsPasteAnimationFrames(bool dialog, std::int32_t method, bool linkLayers, NodeInterface* node);
// 'slct' of the frame with the reference index.
OSErr PsSelectAnimationFrame(std::int32_t index, NodeInterface* node);
// which 1 the previous frame, 2 the first, 3 the last, any other the next.
OSErr PsActivateAnimationFrame(std::int32_t which, NodeInterface* node);
// tweenWith 0 the selection, 2 the next frame, any other the previous;
// layers 0 all layers, any other the selected ones.
OSErr PsTweenAnimationFrames(bool dialog, std::int32_t tweenWith, std::int32_t framesToAdd, std::int32_t layers,
                             bool position, bool opacity, bool effects, NodeInterface* node);
OSErr PsMatchLayerAcrossFrames(bool dialog, bool position, bool visibility, bool style, NodeInterface* node);
// loopType 0 once, 2 count times, any other forever.
OSErr PsSetAnimationLoopCount(std::int32_t loopType, std::int32_t count, NodeInterface* node);
// replaceType 1 do not dispose, 2 dispose, any other automatic.
OSErr PsSetAnimationFrameReplaceType(std::int32_t replaceType, NodeInterface* node);
OSErr PsSetAnimationFrameDelay(double seconds, NodeInterface* node);
// Extends the selection to the frame numbered toFrame (from 1; sent from 0):
// selectionType 0 contiguously, any other not.
OSErr PsExtendAnimationFrameSelection(std::int32_t toFrame, std::int32_t selectionType, NodeInterface* node);
// 'move' of the selected frames to the reference index toIndex.
OSErr PsMoveAnimationFrame(std::int32_t toIndex, NodeInterface* node);
