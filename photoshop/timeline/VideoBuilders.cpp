#include "photoshop/timeline/VideoBuilders.h"

#include <cmath>

#include "base/catalogue/Int32Arithmetic.h"
#include "photoshop/core/Auto_Handle.h"
#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/BlendModes.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/DialogChoice.h"
#include "photoshop/core/PathToAlias.h"
#include "photoshop/core/SuiteAccess.h"
#include "photoshop/timeline/TimelineAlias.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

constexpr DescriptorKeyID kKeyFileList = fourCharCode("flst");

OSErr playFile(const char* event, bool dialog, const std::string& filePath, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(event, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        putCheckedAlias(w, kKeyNull, filePath);
    });
}

// 'flst': a list of the one file's alias.
OSErr playFileList(const char* event, bool dialog, const std::string& filePath, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(event, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        Auto_PIActionList files;
        w.step([&]() -> OSErr {
            Auto_Handle alias;
            const OSErr converted = PathToAlias(filePath, alias.handle);
            if (!alias.handle)
                return converted != noErr ? converted : kErrParm;
            return GetActionListSuite()->PutAlias(files.get(), alias.handle);
        });
        w.putList(kKeyFileList, files);
    });
}

// A fade as a timecode: the whole seconds and the frames of the rest.
void putFade(DescriptorWriter& w, const char* key, double seconds, double framesPerSecond)
{
    const double whole = std::trunc(seconds);
    w.putObject(key, kIdTimecode, [&](DescriptorWriter& t) {
        t.putInteger(kIdTimecodeSeconds, static_cast<std::int32_t>(whole));
        t.putInteger(kIdTimecodeFrame, static_cast<std::int32_t>(std::trunc((seconds - whole) * framesPerSecond)));
        t.putFloat(kIdFrameRate, framesPerSecond);
    });
}

DescriptorKey transitionClassOf(std::int32_t kind)
{
    switch (kind) {
    case 1:
        return "crossDissolveTransition";
    case 2:
        return "blackDissolveTransition";
    case 3:
        return "whiteDissolveTransition";
    case 4:
        return "colorDissolveTransition";
    default:
        return "opacityDissolveTransition";
    }
}

DescriptorKey zoomOriginOf(std::int32_t origin)
{
    static const DescriptorKey kOrigins[] = {"topLeft", kEnumTop,     "topRight", kEnumLeft,    kEnumCenter,
                                             kEnumRight, "bottomLeft", kKeyBottom, "bottomRight"};
    return origin >= 0 && origin <= 8 ? kOrigins[origin] : DescriptorKey(kEnumCenter);
}

} // namespace

OSErr PsAddVideoLayer(bool dialog, const std::string& filePath, NodeInterface* node)
{
    return playFile(kIdAddVideoLayer, dialog, filePath, node);
}

OSErr PsReplaceFootage(bool dialog, const std::string& filePath, NodeInterface* node)
{
    return playFile("replaceFootage", dialog, filePath, node);
}

OSErr PsInterpretFootage(bool dialog, const FootageInterpretation& o, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kIdInterpretFootage, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        w.putInteger(kKeyVersion, 1);
        if (o.alphaMode == 1) {
            w.putEnumerated("interpretAlpha", "alphaInterpretation", "straight");
        } else if (o.alphaMode == 2) {
            w.putEnumerated("interpretAlpha", "alphaInterpretation", "premultipliedColor");
            w.putRgbColor("premultipliedColor", o.matteColor);
        } else {
            w.putEnumerated("interpretAlpha", "alphaInterpretation", fourCharCode("Ignr"));
        }
        if (o.deinterlace) {
            w.putEnumerated("useField", "videoField", o.field == 1 ? fourCharCode("Lwr ") : fourCharCode("Upr "));
            w.putEnumerated("deinterlaceMethod", "deinterlaceMethod",
                            o.method == 1 ? DescriptorKey(fourCharCode("Intr")) : DescriptorKey("duplication"));
        }
        if (o.setFrameRate)
            w.putFloat(kIdFrameRate, o.frameRate);
        if (o.setProfile)
            w.putString("profile", o.profile);
        w.putBoolean("colorConvertAlterations", o.convertEditedFrames);
        w.putBoolean("muteVideo", o.muteAudio);
    });
}

OSErr PsAddClipsToTimeline(bool dialog, const std::string& filePath, NodeInterface* node)
{
    return playFileList("addClipsToTimeline", dialog, filePath, node);
}

OSErr PsAddAudioClipsToTimeline(bool dialog, const std::string& filePath, NodeInterface* node)
{
    return playFileList("addAudioClipsToTimeline", dialog, filePath, node);
}

OSErr PsMakeVideoGroup(bool dialog, const std::string& name, double opacityPercent, std::int32_t blendMode,
                       std::int32_t colorLabel, bool fromSelectedLayers, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventMake, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) { return r.putClassByStringID(kIdSceneSection); });
        if (fromSelectedLayers)
            w.putReference(kKeyFrom, LayerTarget::current());
        w.putObject(kKeyUsing, kIdSceneSection, [&](DescriptorWriter& group) {
            group.putUnitFloat(kKeyOpacity, kUnitPercent, opacityPercent);
            group.putEnumerated(kKeyColorLabel, kEnumTypeColorLabel, ColorLabelToTypeID(colorLabel));
            group.putEnumerated(kKeyMode, kEnumTypeBlendMode,
                                blendMode == 0 ? DescriptorKey(kIdPassThrough)
                                               : DescriptorKey(BlendModeToTypeID(int32::subtractHeld(blendMode, 1))));
            group.putString(kKeyName, name);
        });
    });
}

OSErr PsAddTimelineTransition(std::int32_t kind, const Color& color, std::int32_t placement, std::int32_t frame,
                              std::int32_t seconds, std::int32_t minutes, std::int32_t hours, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kIdAddTimelineTransition, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putObject(kKeyUsing, transitionClassOf(kind), [&](DescriptorWriter& transition) {
            if (kind == 4) {
                transition.putObject(kKeyColor, kClassRgbColor, [&](DescriptorWriter& rgb) {
                    rgb.putInteger(kKeyRed, color.red()).putInteger(kKeyGreen, color.green()).putInteger(kKeyBlue, color.blue());
                });
            }
        });
        w.putObject(kIdDuration, kIdTimecode, [&](DescriptorWriter& t) {
            t.putInteger(kIdTimecodeHours, hours)
                .putInteger(kIdTimecodeMinutes, minutes)
                .putInteger(kIdTimecodeSeconds, seconds)
                .putInteger(kIdTimecodeFrame, frame);
        });
        w.putEnumerated("placement", "transitionPlacement",
                        kind == 1        ? DescriptorKey("join")
                        : placement == 0 ? DescriptorKey(fourCharCode("Strt"))
                                         : DescriptorKey(fourCharCode("End ")));
    });
}

OSErr PsSetAudioClipProperties(const AudioClipProperties& p, double framesPerSecond, NodeInterface* node)
{
    if (!p.setMuted && !p.setVolume && !p.setFadeIn && !p.setFadeOut) {
        ReportToNode(node, noErr);
        return noErr;
    }
    return PlayWritten<BuilderGuard::Whole>("setAudioClipProperties", kDialogSilent, node, [&](DescriptorWriter& w) {
        if (p.setMuted)
            w.putBoolean("muted", p.muted);
        if (p.setVolume)
            w.putUnitFloat("volume", kUnitPercent, p.volumePercent);
        if (p.setFadeIn)
            putFade(w, "fadeIn", p.fadeInSeconds, framesPerSecond);
        if (p.setFadeOut)
            putFade(w, "fadeOut", p.fadeOutSeconds, framesPerSecond);
    });
}

OSErr PsSetClipMotionProperties(const ClipMotion& m, NodeInterface* node)
{
    if (!m.setPan && !m.setZoom && !m.setZoomOrigin && !m.setRotation) {
        ReportToNode(node, noErr);
        return noErr;
    }
    return PlayWritten<BuilderGuard::Whole>("setClipMotionProperties", kDialogSilent, node, [&](DescriptorWriter& w) {
        if (m.setPan)
            w.putUnitFloat("panAngle", kUnitAngle, m.panAngle);
        if (m.setZoom)
            w.putEnumerated("zoomDirection", "inOut",
                            m.zoomDirection == 0 ? DescriptorKey(fourCharCode("In  ")) : DescriptorKey("out"));
        if (m.setZoomOrigin)
            w.putEnumerated("zoomOrigin", "quadAnchor", zoomOriginOf(m.zoomOrigin));
        if (m.setRotation)
            w.putEnumerated("rotationDirection", "clockDir", m.rotation == 0 ? "clockwise" : "counterclockwise");
        w.putBoolean("fillCanvas", m.fillCanvas);
    });
}
