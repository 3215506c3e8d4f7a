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
#include "photoshop/core/OptionFields.h"

// "addVideoLayer" and "replaceFootage" of the file at filePath (UTF-8).
OSErr PsAddVideoLayer(bool dialog, const std::string& filePath, NodeInterface* node);
OSErr PsReplaceFootage(bool dialog, const std::string& filePath, NodeInterface* node);

// The footage's interpretation, its values by index over its table of field
// records (photoshop/core/OptionFields.h), numbered by Field in the order of
// Interpret Footage's inputs. AlphaMode 1 straight, 2 premultiplied with the
// matte colour, any other ignore; UseField 1 the lower field, any other the
// upper; Method 1 interpolation, any other duplication. The frame rate and
// the profile go only when their fields are set; the field and the method
// only with De-Interlace.
class FootageInterpretation : public OptionValues
{
public:
    enum Field
    {
        AlphaMode,
        MatteColor,
        Deinterlace,
        UseField,
        Method,
        FrameRate,
        Profile,
        ConvertEditedFrames,
        MuteAudio
    };
    static const OptionTable& table();
    FootageInterpretation()
        : OptionValues(table())
    {}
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

// The properties of the selected audio clips by index over their table, in
// the order of Set Audio Clip Properties' inputs. Only the set fields go;
// with none set the node hears 0 and nothing is played. A fade goes as whole
// seconds and the frames of the rest at framesPerSecond.
class AudioClipProperties : public OptionValues
{
public:
    enum Field
    {
        Volume,
        FadeIn,
        FadeOut,
        Muted
    };
    static const OptionTable& table();
    AudioClipProperties()
        : OptionValues(table())
    {}
};
OSErr PsSetAudioClipProperties(const AudioClipProperties& properties, double framesPerSecond, NodeInterface* node);

// The motion of the selected clips by index over its table, in the order of
// Timeline Make Motion's inputs. ZoomDirection 0 in, any other out;
// ZoomOrigin 0..8 the anchors of a 3 by 3 grid row by row, any other the
// centre; Rotation 0 clockwise, any other counterclockwise. Only the set
// fields of the pan, zoom, origin and rotation go; with none of them set the
// node hears 0 and nothing is played. FillCanvas, never flagged, goes with
// any of them.
class ClipMotion : public OptionValues
{
public:
    enum Field
    {
        PanAngle,
        ZoomDirection,
        ZoomOrigin,
        Rotation,
        FillCanvas
    };
    static const OptionTable& table();
    ClipMotion()
        : OptionValues(table())
    {}
};
OSErr PsSetClipMotionProperties(const ClipMotion& motion, NodeInterface* node);
