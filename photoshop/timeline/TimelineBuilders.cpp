/*
 * Drives the timeline: its current time, frame rate, frame and keyframe steps, comments and
 * keyframe animation. Each command fills a descriptor inside PlayWritten and returns its result.
 * Settings are addressed as a property of the timeline class through putTimelineProperty, whereas
 * the keyframe commands name a track by way of AnimationTrackToStringID, so a track number means
 * the same to both.
 */
#include "photoshop/timeline/TimelineBuilders.h"

#include "base/catalogue/InputDeclaration.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/DialogChoice.h"
#include "photoshop/timeline/TimelineAlias.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

constexpr const char* kClassAnimationTrack = kIdAnimationTrack;
// The enum type and the key of a track differ by their prefix; swapping them would name another
// id.
constexpr char kEnumTypeTrackId[] = "stdTrackID";
constexpr char kKeyTrackId[] = "trackID";

// ('Prpr', property) of the class "timeline".
OSErr putTimelineProperty(Auto_PIActionReference& r, const char* property)
{
    // Resolved first, so a property whose text id cannot be converted fails before the reference
    // is touched.
    DescriptorKeyID id = 0;
    if (OSErr e = DescriptorKey(property).resolve(id))
        return e;
    if (OSErr e = r.putProperty(kClassProperty, id))
        return e;
    return r.putClassByStringID(kIdTimeline);
}

OSErr goToFrame(const char* event, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(event, kDialogSilent, node, [](DescriptorWriter& w) {
        w.putBoolean("toNextWholeSecond", false);
    });
}

} // namespace

const OptionTable& TimelineTimeOptions::table()
{
    // Called only while the static table is being built, so the tooltip strings are put together
    // once.
    const auto part = [](int field, const char* caption, const char* key, const char* name) {
        return integerInput(field, caption, key)
            .byDefault(0)
            .range(0, 2147483647)
            .step(1)
            .tooltip(std::string("The ") + name + " part of the timecode to jump to");
    };
    static const OptionTable fields = {
        {part(Frame, "Frames:", "frames", "frame")},
        {part(Seconds, "Seconds:", "seconds", "second")},
        {part(Minutes, "Minutes:", "minutes", "minute")},
        {part(Hours, "Hours:", "hours", "hour")},
    };
    return fields;
}

// Takes plain OptionValues but reads them by TimelineTimeOptions fields, so the values must be
// laid out as in that table.
OSErr PsSetTimelineCurrentTime(bool dialog, const OptionValues& time, NodeInterface* node)
{
    using F = TimelineTimeOptions;
    const std::int32_t frame = time.integer(F::Frame);
    const std::int32_t seconds = time.integer(F::Seconds);
    const std::int32_t minutes = time.integer(F::Minutes);
    const std::int32_t hours = time.integer(F::Hours);
    return PlayWritten<BuilderGuard::Whole>(kEventSet, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) { return putTimelineProperty(r, kIdTime); });
        w.putObject(kKeyTo, kIdTimecode, [&](DescriptorWriter& t) {
            // Leading units that are zero are left out, and once a larger unit is present the
            // smaller ones follow even at zero. For 0 h 1 min 0 s 5 frames the object holds
            // minutes 1, seconds 0 and frame 5; for 1 h alone it holds all four.
            if (hours > 0)
                t.putInteger(kIdTimecodeHours, hours);
            if (hours > 0 || minutes > 0)
                t.putInteger(kIdTimecodeMinutes, minutes);
            if (hours > 0 || minutes > 0 || seconds > 0)
                t.putInteger(kIdTimecodeSeconds, seconds);
            // Written without a condition, so time zero still gives an object with one entry.
            t.putInteger(kIdTimecodeFrame, frame);
        });
    });
}

OSErr PsGoToNextFrame(NodeInterface* node)
{
    return goToFrame(kIdNextFrame, node);
}

OSErr PsGoToPreviousFrame(NodeInterface* node)
{
    return goToFrame(kIdPreviousFrame, node);
}

OSErr PsSetTimelineFrameRate(bool dialog, double framesPerSecond, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventSet, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull,
                       [](Auto_PIActionReference& r) { return putTimelineProperty(r, kIdDocumentTimelineSettings); });
        // The rate sits directly in the event's descriptor, not in an object under the "to" key as
        // the timecode does.
        w.putFloat(kIdFrameRate, framesPerSecond);
    });
}

OSErr PsEditTimelineComment(bool dialog, const std::string& text, NodeInterface* node)
{
    // Only the text is sent; the descriptor names neither a comment nor a time, which leaves the
    // choice to Photoshop.
    return PlayWritten<BuilderGuard::Whole>(kIdEditComment, dialogOptionOf(dialog), node,
                                            [&](DescriptorWriter& w) { w.putString(kIdText, text); });
}

OSErr PsExportTimelineComments(bool dialog, bool asText, const std::string& filePath, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kIdExportTimelineComments, dialogOptionOf(dialog), node,
                                            [&](DescriptorWriter& w) {
        // A path that gives no alias fails the writer here and the export is not played. This
        // holds with the dialog asked for as well, so a usable path is needed in both cases.
        putCheckedAlias(w, fourCharCode("File"), filePath);
        w.putEnumerated(fourCharCode("Fmt "), kIdTimelineCommentsFormat, asText ? kIdText : kIdHtml);
    });
}

const char* AnimationTrackToStringID(std::int32_t track)
{
    static const char* const kTracks[] = {
        "sheetPositionTrack",      "sheetTransformTrack",   "opacityTrack",
        "styleTrack",              "userMaskPositionTrack", "userMaskEnableTrack",
        "vectorMaskPositionTrack", "vectorMaskEnableTrack", "textWarpTrack",
    };
    // Track 8 gives "textWarpTrack"; 0, 9 and -1 give "sheetPositionTrack". The bound is a
    // literal, so a track added to the array stays out of reach until the 8 is raised. The strings
    // are literals, and callers may keep the pointer.
    return track >= 1 && track <= 8 ? kTracks[track] : kTracks[0];
}

OSErr PsEnableKeyframeAnimation(bool enable, std::int32_t track, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(enable ? kIdEnable : kIdDisable, kDialogSilent, node,
                                            [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, [&](Auto_PIActionReference& r) {
            // Enabling and disabling differ in the event alone; the track is part of the
            // reference, as an enumerated value of the track class.
            return r.putEnumerated(kClassAnimationTrack, kEnumTypeTrackId, AnimationTrackToStringID(track));
        });
    });
}

OSErr PsGoToKeyframe(bool next, std::int32_t track, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(next ? kIdNextKeyframe : kIdPreviousKeyframe, kDialogSilent, node,
                                            [&](DescriptorWriter& w) {
        // Here the track travels in an object instead of a reference, with the same key used for
        // the object and for the value inside it.
        w.putObject(kKeyTrackId, kClassAnimationTrack, [&](DescriptorWriter& inner) {
            inner.putEnumerated(kKeyTrackId, kEnumTypeTrackId, AnimationTrackToStringID(track));
        });
    });
}
