/*
 * Turns file paths, plain arguments and option records into action descriptors for video layers,
 * footage, clips, groups, transitions and clip properties, and plays each as one event. Every
 * builder hands PlayWritten a lambda that fills the descriptor through a DescriptorWriter, with
 * nested lambdas for nested objects. Plain values go through putField and putFields under the key
 * in their table record, while enumerations, unit floats and timecodes are written by hand. The
 * two setters for clip properties test first whether any field is set and report to the node
 * themselves when they have nothing to play.
 */
#include "photoshop/timeline/VideoBuilders.h"

#include <cmath>
#include <limits>

#include "base/catalogue/InputDeclaration.h"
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

// For events that take the file itself as their target: the alias goes directly under the null
// key, with no list around it.
OSErr playFile(const char* event, bool dialog, const std::string& filePath, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(event, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        putCheckedAlias(w, kKeyNull, filePath);
    });
}

// 'flst': a list of the one file's alias.
OSErr playFileList(const char* event, bool dialog, const std::string& filePath, NodeInterface* node)
{
    // The list is declared outside the step because two steps share it: the first fills it, and
    // putList then writes it into the descriptor. Their order matters, since the list must hold
    // the alias before it is put.
    return PlayWritten<BuilderGuard::Whole>(event, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        Auto_PIActionList files;
        w.step([&]() -> OSErr {
            Auto_Handle alias;
            const OSErr converted = PathToAlias(filePath, alias.handle);
            // The handle decides here, not the returned code: a conversion that reports success
            // but leaves no handle still has to fail, and so becomes kErrParm. Otherwise a null
            // alias would go into the list.
            if (!alias.handle)
                return converted != noErr ? converted : kErrParm;
            return GetActionListSuite()->PutAlias(files.get(), alias.handle);
        });
        w.putList(kKeyFileList, files);
    });
}

// A fade's length in seconds, from 0 up, with its check box.
ParameterDeclaration fadeInput(int field, const char* caption, const char* key)
{
    // The upper bound is the largest double, so a fade has no practical limit here. The check box
    // decides whether the field counts as set, which keeps a fade of 0 that is sent apart from a
    // fade that is left out.
    return decimalInput(field, caption, key)
        .byDefault(0.0)
        .range(0.0, std::numeric_limits<double>::max())
        .step(1.0)
        .units(" s")
        .checkable();
}

// A fade as a timecode: the whole seconds and the frames of the rest.
void putFade(DescriptorWriter& w, const char* key, double seconds, double framesPerSecond)
{
    // For example, 2.5 s at 30 frames per second gives seconds 2 and frame trunc(0.5 * 30) = 15.
    // The frames are cut, not rounded, so 1.99 s gives 1 and trunc(29.7) = 29; rounding would give
    // frame 30, which is already a full second. Minutes are not split off: 90 s goes as seconds
    // 90.
    const double whole = std::trunc(seconds);
    w.putObject(key, kIdTimecode, [&](DescriptorWriter& t) {
        t.putInteger(kIdTimecodeSeconds, static_cast<std::int32_t>(whole));
        t.putInteger(kIdTimecodeFrame, static_cast<std::int32_t>(std::trunc((seconds - whole) * framesPerSecond)));
        // The rate goes along with the frame number because that number was worked out from it and
        // means nothing at another rate.
        t.putFloat(kIdFrameRate, framesPerSecond);
    });
}

// Kind 4 is tested again in PsAddTimelineTransition, which adds the colour for it, so a
// renumbering has to change both places.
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

// The array follows the order of the "Zoom From:" options in ClipMotion::table(), row by row: 0 is
// the top left, 3 the left, 4 the centre and 8 the bottom right. Reordering one without the other
// would send the wrong anchor. The range check comes before the indexing, so -1 or 9 gives the
// centre and never reads outside the array.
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

using Interpretation = FootageInterpretation;
using Audio = AudioClipProperties;
using Motion = ClipMotion;

// The records stand in the order of the Field enum because values are looked up by index; a new
// field needs its place in both. The table is a function-local static, built on the first call and
// kept from then on, so every FootageInterpretation can be constructed over the same one.
const OptionTable& FootageInterpretation::table()
{
    // The alpha mode, the field and the method are enumerations written by
    // hand. The method starts at 0 (duplication), the value a failed read
    // falls back to, not at its input's default.
    static const OptionTable fields = {
        {listInput(AlphaMode, "Alpha Channel:", "alpha_channel")
             .options({"Ignore", "Straight - Unmatted", "Premultiplied - Matte"})},
        {colorInput(MatteColor, "Alpha Channel Matte Color:", "alpha_matte_color").byDefault(Color(0, 0, 0)),
         "premultipliedColor"},
        {booleanInput(Deinterlace, "De-Interlace:", "deinterlace")},
        {listInput(UseField, "Use:", "deint_use").options({"Upper Field", "Lower Field"})},
        {listInput(Method, "Method:", "deint_method").options({"Duplication", "Interpolation"}).byDefault(1),
         DescriptorTypeID(0), std::int32_t(0)},
        {decimalInput(FrameRate, "Frame Rate:", "frame_rate")
             .byDefault(30.0)
             .range(1.0, std::numeric_limits<double>::max())
             .step(1.0)
             .checkable(),
         kIdFrameRate},
        {stringInput(Profile, "Profile:", "profile").checkable(), "profile"},
        {booleanInput(ConvertEditedFrames, "Convert Edited Frame Content:", "convert_content"),
         "colorConvertAlterations"},
        {booleanInput(MuteAudio, "Mute Audio:", "mute"), "muteVideo"},
    };
    return fields;
}

OSErr PsInterpretFootage(bool dialog, const FootageInterpretation& o, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kIdInterpretFootage, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        w.putInteger(kKeyVersion, 1);
        const std::int32_t alphaMode = o.integer(Interpretation::AlphaMode);
        if (alphaMode == 1) {
            w.putEnumerated("interpretAlpha", "alphaInterpretation", "straight");
        } else if (alphaMode == 2) {
            // The same string id serves twice: here as the enumeration's value, and in
            // MatteColor's record as the key of the colour that follows. The colour is written in
            // this branch only, so a matte colour chosen with another alpha mode is not sent.
            w.putEnumerated("interpretAlpha", "alphaInterpretation", "premultipliedColor");
            o.putField(w, Interpretation::MatteColor);
        } else {
            w.putEnumerated("interpretAlpha", "alphaInterpretation", fourCharCode("Ignr"));
        }
        // With De-Interlace off both keys are absent, whatever UseField and Method hold. With it
        // on, UseField 0 and Method 1 give the upper field with interpolation.
        if (o.boolean(Interpretation::Deinterlace)) {
            const bool lower = o.integer(Interpretation::UseField) == 1;
            w.putEnumerated("useField", "videoField", lower ? fourCharCode("Lwr ") : fourCharCode("Upr "));
            // Both arms are wrapped in DescriptorKey because one is a character code and the other
            // a string, which have no common type for the conditional.
            w.putEnumerated("deinterlaceMethod", "deinterlaceMethod",
                            o.integer(Interpretation::Method) == 1 ? DescriptorKey(fourCharCode("Intr"))
                                                                   : DescriptorKey("duplication"));
        }
        // The true limits this call to fields whose check box is set. The call after it has no
        // such limit, so both of its booleans go every time, as false too.
        o.putFields(w, {Interpretation::FrameRate, Interpretation::Profile}, true);
        o.putFields(w, {Interpretation::ConvertEditedFrames, Interpretation::MuteAudio});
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
        // The class reference names what is made, and the object under kKeyUsing, of the same
        // class, carries the new group's properties.
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) { return r.putClassByStringID(kIdSceneSection); });
        if (fromSelectedLayers)
            w.putReference(kKeyFrom, LayerTarget::current());
        w.putObject(kKeyUsing, kIdSceneSection, [&](DescriptorWriter& group) {
            group.putUnitFloat(kKeyOpacity, kUnitPercent, opacityPercent);
            group.putEnumerated(kKeyColorLabel, kEnumTypeColorLabel, ColorLabelToTypeID(colorLabel));
            // Index 0 is taken by pass through, which shifts the blend modes up by one: blendMode
            // 3 becomes index 2 for BlendModeToTypeID.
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
            // The colour belongs inside the transition object, not beside it. For the other kinds
            // the color argument is ignored.
            if (kind == 4) {
                transition.putObject(kKeyColor, kClassRgbColor, [&](DescriptorWriter& rgb) {
                    rgb.putInteger(kKeyRed, color.red()).putInteger(kKeyGreen, color.green()).putInteger(kKeyBlue, color.blue());
                });
            }
        });
        // Nothing is carried over between the parts: seconds 90 stays 90 and does not become a
        // minute and 30. Unlike a fade's timecode, this one holds hours and minutes but no frame
        // rate.
        w.putObject(kIdDuration, kIdTimecode, [&](DescriptorWriter& t) {
            t.putInteger(kIdTimecodeHours, hours)
                .putInteger(kIdTimecodeMinutes, minutes)
                .putInteger(kIdTimecodeSeconds, seconds)
                .putInteger(kIdTimecodeFrame, frame);
        });
        // Kind 1 is tested first, so its placement argument has no effect; for the other kinds 0
        // gives the start and 1 or -1 the end.
        w.putEnumerated("placement", "transitionPlacement",
                        kind == 1        ? DescriptorKey("join")
                        : placement == 0 ? DescriptorKey(fourCharCode("Strt"))
                                         : DescriptorKey(fourCharCode("End ")));
    });
}

// Volume and the two fades have no key in their records, so PsSetAudioClipProperties must write
// them itself; only Muted can go through putField. A field added here without a key needs its own
// line there.
const OptionTable& AudioClipProperties::table()
{
    // The volume is a unit float and the fades are timecodes, written by hand.
    static const OptionTable fields = {
        {decimalInput(Volume, "Volume:", "volume")
             .byDefault(100.0)
             .range(0.0, 200.0)
             .step(1.0)
             .units(" %")
             .checkable()},
        {fadeInput(FadeIn, "Fade In:", "fade_in")},
        {fadeInput(FadeOut, "Fade Out:", "fade_out")},
        {booleanInput(Muted, "Mute Audio:", "mute_audio").checkable(), "muted"},
    };
    return fields;
}

OSErr PsSetAudioClipProperties(const AudioClipProperties& p, double framesPerSecond, NodeInterface* node)
{
    // This path never reaches PlayWritten, so the node has to be told here; without the call it
    // would get no report at all.
    if (!p.anySet(0, p.fieldCount())) {
        ReportToNode(node, noErr);
        return noErr;
    }
    return PlayWritten<BuilderGuard::Whole>("setAudioClipProperties", kDialogSilent, node, [&](DescriptorWriter& w) {
        // Set means that the check box is on, not that the value is true: a checked Muted of false
        // is still sent, which is how a clip is unmuted.
        p.putField(w, Audio::Muted, true);
        if (p.isSet(Audio::Volume))
            w.putUnitFloat("volume", kUnitPercent, p.decimal(Audio::Volume));
        // A checked fade of 0 is written as seconds 0 and frame 0. The rate passed in matters for
        // the fades only.
        if (p.isSet(Audio::FadeIn))
            putFade(w, "fadeIn", p.decimal(Audio::FadeIn), framesPerSecond);
        if (p.isSet(Audio::FadeOut))
            putFade(w, "fadeOut", p.decimal(Audio::FadeOut), framesPerSecond);
    });
}

const OptionTable& ClipMotion::table()
{
    // The pan is a unit float and the zoom, origin and rotation enumerations,
    // written by hand. The origin starts at 0 (the top left), the value a
    // failed read falls back to, not at its input's default (the centre).
    static const OptionTable fields = {
        {decimalInput(PanAngle, "Pan:", "pan_angle")
             .byDefault(0.0)
             .range(-360.0, 360.0)
             .step(1.0)
             .checkable()},
        {listInput(ZoomDirection, "Zoom:", "zoom_dir").options({"Zoom In", "Zoom Out"}).checkable()},
        {listInput(ZoomOrigin, "Zoom From:", "zoom_from")
             .options({"Top-Left", "Top", "Top-Right", "Left", "Center", "Right", "Bottom-Left", "Bottom",
                       "Bottom-Right"})
             .separatorsAt({3, 7})
             .byDefault(4)
             .checkable(),
         DescriptorTypeID(0), std::int32_t(0)},
        {listInput(Rotation, "Rotate:", "rotate").options({"Clockwise", "Counter Clockwise"}).checkable()},
        {booleanInput(FillCanvas, "Resize to Fill Canvas:", "fill_canvas").byDefault(true), "fillCanvas"},
    };
    return fields;
}

OSErr PsSetClipMotionProperties(const ClipMotion& m, NodeInterface* node)
{
    // The arguments come to 0 and 4, which covers PanAngle to Rotation and stops before
    // FillCanvas. This relies on FillCanvas being the last field: one added after it would not be
    // tested, and one inserted before it would be.
    if (!m.anySet(Motion::PanAngle, Motion::FillCanvas - Motion::PanAngle)) {
        ReportToNode(node, noErr);
        return noErr;
    }
    return PlayWritten<BuilderGuard::Whole>("setClipMotionProperties", kDialogSilent, node, [&](DescriptorWriter& w) {
        if (m.isSet(Motion::PanAngle))
            w.putUnitFloat("panAngle", kUnitAngle, m.decimal(Motion::PanAngle));
        if (m.isSet(Motion::ZoomDirection))
            w.putEnumerated("zoomDirection", "inOut",
                            m.integer(Motion::ZoomDirection) == 0 ? DescriptorKey(fourCharCode("In  "))
                                                                  : DescriptorKey("out"));
        // The flag matters here because the stored origin starts at 0 while the input shows the
        // centre: an unset origin is left out and not sent as the top left.
        if (m.isSet(Motion::ZoomOrigin))
            w.putEnumerated("zoomOrigin", "quadAnchor", zoomOriginOf(m.integer(Motion::ZoomOrigin)));
        if (m.isSet(Motion::Rotation))
            w.putEnumerated("rotationDirection", "clockDir",
                            m.integer(Motion::Rotation) == 0 ? "clockwise" : "counterclockwise");
        // No set-only argument here, unlike Muted above: FillCanvas has no check box of its own,
        // so such a limit would keep it from ever being sent.
        m.putField(w, Motion::FillCanvas);
    });
}
