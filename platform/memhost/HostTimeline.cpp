/*
 * Keeps a document's timeline and answers descriptor events against it. The playhead, work area
 * and duration are held as timecode descriptors; timecodeFrames and timecodeOfFrames convert
 * between these and frame counts and round the rate the same way. The resolver turns a class
 * reference into the active document's id, and later reads and writes look the timeline up again
 * by that id, so no pointer is kept between calls. Apart from "makeTimeline", the event handlers
 * here refuse when the document's optional timeline is empty. registerTimeline connects all of
 * this to a host.
 */
#include "platform/memhost/HostTimeline.h"

#include <algorithm>
#include <cmath>

#include "platform/memhost/DocumentEventSupport.h"
#include "platform/memhost/HostAnimation.h"
#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// Rounds the rate to whole frames: 29.97 gives 30, while 0.4 rounds to 0 and is raised to 1. NaN
// and infinity count as 1, because llround has no usable result for them. The minimum of 1 also
// keeps timecodeOfFrames from dividing by zero.
std::int64_t framesPerSecond(double frameRate)
{
    return std::max<std::int64_t>(1, std::llround(std::isfinite(frameRate) ? frameRate : 1.0));
}

// The document is written even when the result is null, so a caller can tell "no document" from "a
// document without a timeline". The pointer leads into the document's own optional and is dead
// once deleteTimeline resets it.
HostTimeline* activeTimeline(MemHost& host, HostDocument** document = nullptr)
{
    HostDocument* doc = host.documents().active();
    if (document)
        *document = doc;
    return doc && doc->timeline ? &*doc->timeline : nullptr;
}

class TimelineResolver : public ElementResolver
{
public:
    OSErr resolve(MemHost& host, const ReferenceElement& e, const ResolvedElement* container,
                  ResolvedElement& out) override
    {
        // Only a bare class reference resolves; a timeline addressed inside a container is not
        // found, since the active document is the one used.
        if (container || e.form != kFormClass)
            return kHostErrNoSuchElement;
        HostDocument* doc = nullptr;
        if (!activeTimeline(host, &doc))
            return doc ? host.refuse(kHostErrNoSuchElement, "the document has no timeline")
                       : kHostErrNoDocument;
        out.elementClass = host.stringId(kIdTimeline);
        out.documentId = doc->id;
        return noErr;
    }

    OSErr properties(MemHost& host, const ResolvedElement& element, HostDescriptor& out) override
    {
        const HostTimeline* timeline = timelineOf(host, element);
        if (!timeline)
            return kHostErrNoSuchElement;
        const DescriptorClassID timecode = host.stringId(kIdTimecode);
        out.put(host.stringId(kIdTime), HostValue::objectValue(timecode, timeline->time));
        out.put(host.stringId(kIdWorkInTime), HostValue::objectValue(timecode, timeline->workIn));
        out.put(host.stringId(kIdWorkOutTime), HostValue::objectValue(timecode, timeline->workOut));
        out.put(host.stringId(kIdDocumentTimelineSettings),
                HostValue::objectValue(host.stringId(kIdDocumentTimelineSettings), settings(host, *timeline)));
        // Worked out on each read, so it follows the playhead and the rate: 1 second and 4 frames
        // at 30 frames per second give 34.
        out.put(host.stringId(kIdCurrentFrame),
                HostValue::integer32(static_cast<std::int32_t>(
                    timecodeFrames(host, timeline->time, timeline->frameRate))));
        out.put(host.stringId(kIdFrameCount),
                HostValue::integer32(static_cast<std::int32_t>(
                    timecodeFrames(host, timeline->duration, timeline->frameRate))));
        out.put(host.stringId(kIdEnabled), HostValue::boolValue(timeline->enabled));
        out.put(host.stringId(kIdHasMotion), HostValue::boolValue(timeline->hasMotion));
        return noErr;
    }

    // The settings answer their keys at the top, "enabled" under 'enab'.
    OSErr answerProperty(MemHost& host, const ResolvedElement& element, DescriptorKeyID property,
                         HostDescriptor& out, bool& answered) override
    {
        // The flag, not the return code, says whether the key was handled here: a missing timeline
        // and any other key both return noErr with it still false.
        answered = false;
        const HostTimeline* timeline = timelineOf(host, element);
        if (!timeline)
            return noErr;
        if (property == host.stringId(kIdDocumentTimelineSettings)) {
            out = settings(host, *timeline);
            answered = true;
        } else if (property == host.stringId(kIdEnabled)) {
            out.put(kKeyEnabled, HostValue::boolValue(timeline->enabled));
            answered = true;
        }
        return noErr;
    }

    // Properties other than the two handled here are accepted with noErr and change nothing.
    OSErr setProperty(MemHost& host, const ResolvedElement& element, DescriptorKeyID property,
                      const HostDescriptor& request) override
    {
        HostTimeline* timeline = timelineOf(host, element);
        if (!timeline)
            return kHostErrNoSuchElement;
        if (property == host.stringId(kIdTime)) {
            const HostValue* to = request.find(kKeyTo);
            // The object pointer is tested before it is read below, and the class must be the
            // timecode class, so another kind of object cannot become the playhead.
            if (!to || to->type != kTypeObject || !to->object || to->id != host.stringId(kIdTimecode))
                return kHostErrBadParameter;
            // Stored as given: parts left out stay out and count 0 later, and the time is not held
            // to the duration here. The next stepFrame call does that.
            timeline->time = *to->object;
        } else if (property == host.stringId(kIdDocumentTimelineSettings)) {
            // The rate is looked for in the request itself, not in an object under kKeyTo.
            // Changing it leaves the stored timecodes alone, so their frame counts shift: a
            // duration of 5 seconds is 150 frames at 30 and 120 at 24.
            const HostValue* rate = request.find(host.stringId(kIdFrameRate));
            if (!rate || rate->type != kTypeFloat)
                return kHostErrBadParameter;
            timeline->frameRate = rate->number;
        }
        return noErr;
    }

private:
    // Null when the document is no longer found or its timeline was deleted after the element was
    // resolved, so callers must test it.
    static HostTimeline* timelineOf(MemHost& host, const ResolvedElement& element)
    {
        HostDocument* doc = host.documents().byId(element.documentId);
        return doc && doc->timeline ? &*doc->timeline : nullptr;
    }

    // Shared by properties, which nests the result under a key, and answerProperty, which hands it
    // out as the whole answer.
    static HostDescriptor settings(MemHost& host, const HostTimeline& timeline)
    {
        HostDescriptor out;
        out.put(host.stringId(kIdDuration), HostValue::objectValue(host.stringId(kIdTimecode), timeline.duration));
        out.put(host.stringId(kIdFrameRate), HostValue::floating(timeline.frameRate));
        return out;
    }
};

// The playhead one frame on (step 1) or back (-1), kept within the duration.
OSErr stepFrame(MemHost& host, std::int64_t step)
{
    HostTimeline* timeline = activeTimeline(host);
    if (!timeline)
        return host.refuse(kHostErrNoSuchElement, "the document has no timeline");
    const std::int64_t last = timecodeFrames(host, timeline->duration, timeline->frameRate);
    const std::int64_t now = timecodeFrames(host, timeline->time, timeline->frameRate);
    // With a count of 150, a step forward from 150 stays at 150, and a step back from 0 stays at
    // 0. std::clamp needs an upper bound that is not below the lower one, so a negative duration
    // is treated as 0. The playhead is rebuilt with all four parts, even if it was set with fewer.
    timeline->time = timecodeOfFrames(host, std::clamp<std::int64_t>(now + step, 0, std::max<std::int64_t>(last, 0)),
                                      timeline->frameRate);
    return noErr;
}

} // namespace

// Hours, minutes and seconds are folded into seconds before the rate is applied: 1 minute, 2
// seconds and 5 frames at 30 give 62 * 30 + 5 = 1865. A frame part larger than the rate is simply
// added.
std::int64_t timecodeFrames(MemHost& host, const HostDescriptor& timecode, double frameRate)
{
    const auto part = [&](const char* key) -> std::int64_t {
        const HostValue* v = timecode.find(host.stringId(key));
        // A part of another type, even a 64-bit integer, counts 0 just as a missing one does.
        return v && v->type == kTypeInteger ? v->integer : 0;
    };
    const std::int64_t seconds =
        (part(kIdTimecodeHours) * 60 + part(kIdTimecodeMinutes)) * 60 + part(kIdTimecodeSeconds);
    return seconds * framesPerSecond(frameRate) + part(kIdTimecodeFrame);
}

// The inverse of timecodeFrames at the same rate: 1865 frames at 30 are 62 seconds and 5 frames,
// so 0 hours, 1 minute, 2 seconds, 5 frames. Hours are not wrapped at 24.
HostDescriptor timecodeOfFrames(MemHost& host, std::int64_t frames, double frameRate)
{
    const std::int64_t fps = framesPerSecond(frameRate);
    const std::int64_t seconds = frames / fps;
    HostDescriptor out;
    out.put(host.stringId(kIdTimecodeHours), HostValue::integer32(static_cast<std::int32_t>(seconds / 3600)));
    out.put(host.stringId(kIdTimecodeMinutes), HostValue::integer32(static_cast<std::int32_t>(seconds / 60 % 60)));
    out.put(host.stringId(kIdTimecodeSeconds), HostValue::integer32(static_cast<std::int32_t>(seconds % 60)));
    out.put(host.stringId(kIdTimecodeFrame), HostValue::integer32(static_cast<std::int32_t>(frames % fps)));
    return out;
}

HostTimeline newHostTimeline(MemHost& host)
{
    constexpr std::int64_t kFrames = 150;
    HostTimeline timeline;
    // The order matters: the work area is copied from the playhead and the duration, so each must
    // be set before its copy is taken. 150 frames at the default rate of 30 make the 5 seconds.
    timeline.time = timecodeOfFrames(host, 0, timeline.frameRate);
    timeline.workIn = timeline.time;
    timeline.duration = timecodeOfFrames(host, kFrames, timeline.frameRate);
    timeline.workOut = timeline.duration;
    return timeline;
}

namespace {

OSErr noTimeline(MemHost& host)
{
    return host.refuse(kHostErrNoSuchElement, "the document has no timeline");
}

// "timelineSetStartOfWorkArea" and "timelineSetEndOfWorkArea": that end of
// the work area goes to the playhead.
OSErr workAreaStartAtPlayhead(MemHost& host, HostDocument& doc, const HostDescriptor*)
{
    if (!doc.timeline)
        return noTimeline(host);
    // A copy of the timecode, so moving the playhead afterwards leaves the work area where it is.
    // The other end is not consulted.
    doc.timeline->workIn = doc.timeline->time;
    return noErr;
}

OSErr workAreaEndAtPlayhead(MemHost& host, HostDocument& doc, const HostDescriptor*)
{
    if (!doc.timeline)
        return noTimeline(host);
    doc.timeline->workOut = doc.timeline->time;
    return noErr;
}

// "timelineDeleteTimeline": the document has no timeline any more.
OSErr deleteTimeline(MemHost& host, HostDocument& doc, const HostDescriptor*)
{
    if (!doc.timeline)
        return noTimeline(host);
    // The comments and animated tracks live inside the timeline and go with it; a later
    // "makeTimeline" starts from the defaults.
    doc.timeline.reset();
    return noErr;
}

} // namespace

void registerTimeline(MemHost& host)
{
    registerVideoEvents(host);
    registerAnimation(host);
    host.registerResolver(host.stringId(kIdTimeline), std::make_unique<TimelineResolver>());
    host.registerEventHandler(kIdMakeTimeline,
                              onActiveDocument([](MemHost& h, HostDocument& doc, const HostDescriptor*) {
                                  // An existing timeline is kept with its comments, tracks and
                                  // work area, and the event still succeeds.
                                  if (!doc.timeline)
                                      doc.timeline = newHostTimeline(h);
                                  return noErr;
                              }));
    host.registerEventHandler(kIdTimelineSetStartOfWorkArea, onActiveDocument(workAreaStartAtPlayhead));
    host.registerEventHandler(kIdTimelineSetEndOfWorkArea, onActiveDocument(workAreaEndAtPlayhead));
    host.registerEventHandler(kIdTimelineDeleteTimeline, onActiveDocument(deleteTimeline));
    // The two frame events are not wrapped in onActiveDocument because stepFrame finds the active
    // timeline itself. Without a document they therefore give the same refusal as without a
    // timeline.
    host.registerEventHandler(kIdNextFrame,
                              [](MemHost& h, const HostDescriptor*, HostDescriptor&) { return stepFrame(h, 1); });
    host.registerEventHandler(kIdPreviousFrame,
                              [](MemHost& h, const HostDescriptor*, HostDescriptor&) { return stepFrame(h, -1); });
}
