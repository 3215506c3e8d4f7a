#pragma once
// Media on the video timeline: a new video layer from a file, the footage of
// the selected video layer replaced or interpreted, video and audio files
// added as clips, a video group, a transition, and the audio and motion
// properties of the selected clips.
//
// Each builder plays one event and reports its outcome to the node exactly
// once, returning the same code: a failing conversion or put is reported and
// nothing is played, a path that gives no alias is reported (kErrParm) and
// nothing is played, and an exception is reported as kErrBWer. A dialog
// argument plays with the command's dialog when set, silently otherwise.
#include <cstdint>
#include <string>

#include "base/catalogue/NodeInterface.h"
#include "base/values/Color.h"

// "addVideoLayer" and "replaceFootage" of the file at filePath (UTF-8).
OSErr PsAddVideoLayer(bool dialog, const std::string& filePath, NodeInterface* node);
OSErr PsReplaceFootage(bool dialog, const std::string& filePath, NodeInterface* node);

// alphaMode 1 straight, 2 premultiplied with the matte colour, any other
// ignore; field 1 the lower field, any other the upper; method 1
// interpolation, any other duplication. The frame rate and the profile go
// only when their flags are set; field and method only with deinterlace.
struct FootageInterpretation
{
    std::int32_t alphaMode = 0;
    Color matteColor = Color(0, 0, 0);
    bool deinterlace = false;
    std::int32_t field = 0;
    std::int32_t method = 0;
    bool setFrameRate = false;
    double frameRate = 30.0;
    bool setProfile = false;
    std::string profile;
    bool convertEditedFrames = false;
    bool muteAudio = false;
};
OSErr PsInterpretFootage(bool dialog, const FootageInterpretation& options, NodeInterface* node);

// "addClipsToTimeline" and "addAudioClipsToTimeline" of the one file.
OSErr PsAddClipsToTimeline(bool dialog, const std::string& filePath, NodeInterface* node);
OSErr PsAddAudioClipsToTimeline(bool dialog, const std::string& filePath, NodeInterface* node);

// blendMode 0 passes through, n from 1 the blend mode of index n - 1;
// colorLabel as the colour labels number them. fromSelectedLayers makes the
// group of the selected clips.
OSErr PsMakeVideoGroup(bool dialog, const std::string& name, double opacityPercent, std::int32_t blendMode,
                       std::int32_t colorLabel, bool fromSelectedLayers, NodeInterface* node);

// kind 1 cross fade (always joined), 2 with black, 3 with white, 4 with the
// colour, any other a plain fade; placement 0 the start, any other the end.
// The duration's four parts go as they are.
OSErr PsAddTimelineTransition(std::int32_t kind, const Color& color, std::int32_t placement, std::int32_t frame,
                              std::int32_t seconds, std::int32_t minutes, std::int32_t hours, NodeInterface* node);

// Only the properties whose flag is set go; with none set the node hears 0
// and nothing is played. A fade goes as whole seconds and the frames of the
// rest at framesPerSecond.
struct AudioClipProperties
{
    bool setVolume = false;
    double volumePercent = 100.0;
    bool setFadeIn = false;
    double fadeInSeconds = 0.0;
    bool setFadeOut = false;
    double fadeOutSeconds = 0.0;
    bool setMuted = false;
    bool muted = false;
};
OSErr PsSetAudioClipProperties(const AudioClipProperties& properties, double framesPerSecond, NodeInterface* node);

// zoomDirection 0 in, any other out; zoomOrigin 0..8 the anchors of a 3 by
// 3 grid row by row, any other the centre; rotation 0 clockwise, any other
// counterclockwise. With none of pan, zoom, origin and rotation set the node
// hears 0 and nothing is played; fillCanvas goes with any of them.
struct ClipMotion
{
    bool setPan = false;
    double panAngle = 0.0;
    bool setZoom = false;
    std::int32_t zoomDirection = 0;
    bool setZoomOrigin = false;
    std::int32_t zoomOrigin = 0;
    bool setRotation = false;
    std::int32_t rotation = 0;
    bool fillCanvas = true;
};
OSErr PsSetClipMotionProperties(const ClipMotion& motion, NodeInterface* node);
