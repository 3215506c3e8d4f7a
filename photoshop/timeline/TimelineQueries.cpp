#include "photoshop/timeline/TimelineQueries.h"

#include <functional>
#include <limits>
#include <string>

#include "photoshop/core/AsynchronousExecuter.h"
#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorKey.h"
#include "photoshop/core/DescriptorReader.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/FailureReason.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// The longest a query waits for its answer.
constexpr int kAnswerTimeoutMs = 30000;

constexpr const char* kClassAnimation = kIdAnimationClass;
constexpr const char* kClassAnimationFrame = kIdAnimationFrameClass;

// What the reference of a query names: a property of a class, alone or (for
// an index of 1 or more) one element of it.
struct Container
{
    const char* type;
    std::int32_t index = 0;
};

using Reading = std::function<OSErr(const Auto_PIActionDescriptor& answer)>;

// The 'getd' of ('Prpr', property) of the container, whose answer read takes.
OSErr queryProperty(const char* property, const Container& container, const Reading& read)
{
    try {
        Auto_PIActionDescriptor request;
        Auto_PIActionReference reference;
        DescriptorTypeID propertyId = 0;
        DescriptorClassID typeId = 0;
        DescriptorReader steps;
        steps.resolve(property, propertyId)
            .step([&] { return reference.putProperty(kClassProperty, propertyId); })
            .resolve(container.type, typeId)
            .step([&] {
                return container.index >= 1
                           ? reference.putIndex(typeId, static_cast<std::uint32_t>(container.index))
                           : reference.putClass(typeId);
            })
            .step([&] { return request.putReference(kKeyNull, reference.get()); });
        if (!steps.ok())
            return steps.status();
        Auto_PIActionDescriptor answer(false);
        TakeRefusedGetReason();
        answer.handle = executePostCommandSync(request.get(), kAnswerTimeoutMs);
        if (!answer.handle) {
            // The image editor's words, or which property went unanswered.
            const std::string said = TakeRefusedGetReason();
            KeepRefusedGetReason(said.empty() ? "the image editor gave no \"" + std::string(property) + "\"" : said);
            return kErrBWer;
        }
        return read(answer);
    } catch (...) {
        return kErrBWer;
    }
}

// A reader of the answer's key, converted into id; kErrParm when the answer
// lacks it.
DescriptorReader presentKey(const Auto_PIActionDescriptor& answer, DescriptorKey key, DescriptorKeyID& id)
{
    DescriptorReader reader(answer);
    reader.resolve(key, id).require(id, kErrParm);
    return reader;
}

// Sets out to value as a step of a reader.
template<typename T> std::function<OSErr()> preset(T& out, T value)
{
    return [&out, value] {
        out = value;
        return noErr;
    };
}

OSErr readTimecode(const char* property, const char* key, std::int32_t& frame, std::int32_t& seconds,
                   std::int32_t& minutes, std::int32_t& hours)
{
    return queryProperty(property, {kIdTimeline}, [&](const Auto_PIActionDescriptor& answer) {
        // getTimecode sets all four parts once it found a timecode object, so
        // a part still unset means the key held none.
        constexpr std::int32_t kUnset = std::numeric_limits<std::int32_t>::min();
        std::int32_t parts[4] = {kUnset, kUnset, kUnset, kUnset};
        const OSErr read = answer.getTimecode(key, parts[0], parts[1], parts[2], parts[3]);
        if (read != noErr || parts[0] == kUnset)
            return read != noErr ? read : kErrParm;
        frame = parts[0];
        seconds = parts[1];
        minutes = parts[2];
        hours = parts[3];
        return noErr;
    });
}

OSErr readInteger(const char* property, const Container& container, std::int32_t& out)
{
    return queryProperty(property, container, [&](const Auto_PIActionDescriptor& answer) {
        DescriptorKeyID id = 0;
        return presentKey(answer, property, id).step(preset(out, 0)).getInteger(id, out).status();
    });
}

OSErr readFloat(const char* property, const Container& container, const char* key, double& out)
{
    return queryProperty(property, container, [&](const Auto_PIActionDescriptor& answer) {
        DescriptorKeyID id = 0;
        return presentKey(answer, key, id).step(preset(out, 0.0)).getFloat(id, out).status();
    });
}

// 'enab' read as a boolean; clearFirst sets the output to false as soon as an
// answer arrives.
OSErr readEnabled(const Container& container, bool clearFirst, bool& out)
{
    return queryProperty(kIdEnabled, container, [&](const Auto_PIActionDescriptor& answer) {
        if (clearFirst)
            out = false;
        DescriptorKeyID id = 0;
        bool value = false;
        DescriptorReader reader = presentKey(answer, kKeyEnabled, id);
        if (reader.getBoolean(id, value).ok())
            out = value;
        return reader.status();
    });
}

// A yes/no of the timeline (enabled, has motion): a document without a
// timeline answers no. The get of the timeline's property found no timeline
// then (no answer at all), so the document is asked for: while it answers,
// the read is false and a success; with no document (or no host) the read
// refuses, with the document's refusal words. An answer without the key
// stays a refusal.
OSErr noTimelineAnswersNo(OSErr read, bool& out)
{
    if (read != kErrBWer)
        return read;
    try {
        TakeRefusedGetReason();
        if (const OSErr asked = AskTargetDocument())
            return asked;
    } catch (...) {
        return kErrBWer;
    }
    out = false;
    return noErr;
}

Container animationFrame(std::int32_t frameIndex)
{
    return {kClassAnimationFrame, frameIndex >= 1 ? frameIndex : 0};
}

} // namespace

OSErr PsGetTimelineCurrentTime(std::int32_t& frame, std::int32_t& seconds, std::int32_t& minutes,
                               std::int32_t& hours)
{
    return readTimecode(kIdTime, kIdTime, frame, seconds, minutes, hours);
}

OSErr PsGetTimelineDuration(std::int32_t& frame, std::int32_t& seconds, std::int32_t& minutes,
                            std::int32_t& hours)
{
    return readTimecode(kIdDocumentTimelineSettings, kIdDuration, frame, seconds, minutes, hours);
}

OSErr PsGetTimelineWorkInTime(std::int32_t& frame, std::int32_t& seconds, std::int32_t& minutes,
                              std::int32_t& hours)
{
    return readTimecode(kIdWorkInTime, kIdWorkInTime, frame, seconds, minutes, hours);
}

OSErr PsGetTimelineWorkOutTime(std::int32_t& frame, std::int32_t& seconds, std::int32_t& minutes,
                               std::int32_t& hours)
{
    return readTimecode(kIdWorkOutTime, kIdWorkOutTime, frame, seconds, minutes, hours);
}

OSErr PsGetTimelineCurrentFrame(std::int32_t& frame)
{
    return readInteger(kIdCurrentFrame, {kIdTimeline}, frame);
}

OSErr PsGetTimelineFrameCount(std::int32_t& count)
{
    return readInteger(kIdFrameCount, {kIdTimeline}, count);
}

OSErr PsIsTimelineEnabled(bool& enabled)
{
    return noTimelineAnswersNo(readEnabled({kIdTimeline}, true, enabled), enabled);
}

OSErr PsHasTimelineMotion(bool& hasMotion)
{
    return noTimelineAnswersNo(
        queryProperty(kIdHasMotion, {kIdTimeline},
                      [&](const Auto_PIActionDescriptor& answer) {
                          DescriptorKeyID id = 0;
                          bool value = false;
                          DescriptorReader reader = presentKey(answer, kIdHasMotion, id);
                          if (reader.step(preset(hasMotion, false)).getBoolean(id, value).ok())
                              hasMotion = value;
                          return reader.status();
                      }),
        hasMotion);
}

OSErr PsGetTimelineFrameRate(double& framesPerSecond)
{
    return readFloat(kIdDocumentTimelineSettings, {kIdTimeline}, kIdFrameRate, framesPerSecond);
}

OSErr PsGetAnimationCurrentFrame(std::int32_t& frame)
{
    std::int32_t read = 0;
    const OSErr e = readInteger(kIdCurrentFrame, {kClassAnimation}, read);
    if (e == noErr)
        frame = read + 1;
    return e;
}

OSErr PsGetAnimationFrameCount(std::int32_t& count)
{
    return readInteger(kIdFrameCount, {kClassAnimation}, count);
}

OSErr PsIsAnimationEnabled(bool& enabled)
{
    return readEnabled({kClassAnimation}, false, enabled);
}

OSErr PsGetAnimationLoopCount(std::int32_t& count)
{
    return readInteger(kIdAnimationLoopCount, {kClassAnimation}, count);
}

namespace {

// A failed read of frame frameIndex says which frame it missed (the frame's
// own read has no words), with the animation's count where it answers one.
OSErr frameRead(std::int32_t frameIndex, OSErr result)
{
    if (result == noErr || frameIndex < 1)
        return result;
    std::string reason = "no frame " + std::to_string(frameIndex);
    std::int32_t count = 0;
    if (PsGetAnimationFrameCount(count) == noErr && frameIndex > count)
        reason += " (the animation has " + std::to_string(count) + ")";
    KeepRefusedGetReason(reason);
    return result;
}

} // namespace

OSErr PsGetAnimationFrameDelay(std::int32_t frameIndex, double& seconds)
{
    return frameRead(frameIndex,
                     readFloat(kIdAnimationFrameDelay, animationFrame(frameIndex), kIdAnimationFrameDelay, seconds));
}

OSErr PsGetAnimationFrameReplaceType(std::int32_t frameIndex, std::int32_t& replaceType)
{
    constexpr const char* kReplace = kIdAnimationFrameReplace;
    return frameRead(frameIndex, queryProperty(kReplace, animationFrame(frameIndex), [&](const Auto_PIActionDescriptor& answer) {
        DescriptorKeyID id = 0;
        DescriptorEnumTypeID type = 0;
        DescriptorEnumID value = 0;
        DescriptorEnumTypeID expectedType = 0;
        DescriptorReader reader = presentKey(answer, kReplace, id);
        reader.getEnumerated(id, type, value)
            .step(preset(replaceType, 0))
            .resolve(kIdAnimationFrameReplaceType, expectedType);
        if (!reader.ok() || type != expectedType)
            return reader.status();
        const char* const kinds[] = {kIdAnimationFrameReplaceAutoDispose, kIdAnimationFrameReplaceDontDispose,
                                     kIdAnimationFrameReplaceDispose};
        for (std::int32_t kind = 0; kind < 3; ++kind) {
            DescriptorEnumID known = 0;
            if (!reader.resolve(kinds[kind], known).ok())
                return reader.status();
            if (value == known) {
                replaceType = kind;
                return noErr;
            }
        }
        return kErrBWer;
    }));
}
