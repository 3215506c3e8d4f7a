#include "photoshop/timeline/TimelineQueries.h"

#include <functional>
#include <limits>
#include <string>

#include "photoshop/core/AsynchronousExecuter.h"
#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorKey.h"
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
        if (OSErr e = DescriptorKey(property).resolve(propertyId))
            return e;
        if (OSErr e = reference.putProperty(kClassProperty, propertyId))
            return e;
        if (OSErr e = DescriptorKey(container.type).resolve(typeId))
            return e;
        if (OSErr e = container.index >= 1 ? reference.putIndex(typeId, static_cast<std::uint32_t>(container.index))
                                           : reference.putClass(typeId))
            return e;
        if (OSErr e = request.putReference(kKeyNull, reference.get()))
            return e;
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

// The answer's key, converted; kErrParm when the answer lacks it.
OSErr presentKey(const Auto_PIActionDescriptor& answer, DescriptorKey key, DescriptorKeyID& id)
{
    if (OSErr e = key.resolve(id))
        return e;
    return answer.hasKey(id) ? noErr : kErrParm;
}

OSErr readTimecode(const char* property, const char* key, std::int32_t& frame, std::int32_t& seconds,
                   std::int32_t& minutes, std::int32_t& hours)
{
    return queryProperty(property, {kIdTimeline}, [&](const Auto_PIActionDescriptor& answer) {
        // getTimecode sets all four parts once it found a timecode object, so
        // a part still unset means the key held none.
        constexpr std::int32_t kUnset = std::numeric_limits<std::int32_t>::min();
        std::int32_t parts[4] = {kUnset, kUnset, kUnset, kUnset};
        if (OSErr e = answer.getTimecode(key, parts[0], parts[1], parts[2], parts[3]))
            return e;
        if (parts[0] == kUnset)
            return kErrParm;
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
        if (OSErr e = presentKey(answer, property, id))
            return e;
        out = 0;
        return GetActionDescriptorSuite()->GetInteger(answer.get(), id, &out);
    });
}

OSErr readFloat(const char* property, const Container& container, const char* key, double& out)
{
    return queryProperty(property, container, [&](const Auto_PIActionDescriptor& answer) {
        DescriptorKeyID id = 0;
        if (OSErr e = presentKey(answer, key, id))
            return e;
        out = 0.0;
        return GetActionDescriptorSuite()->GetFloat(answer.get(), id, &out);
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
        if (OSErr e = presentKey(answer, kKeyEnabled, id))
            return e;
        bool value = false;
        if (OSErr e = GetActionDescriptorSuite()->GetBoolean(answer.get(), id, &value))
            return e;
        out = value;
        return noErr;
    });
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
    return readEnabled({kIdTimeline}, true, enabled);
}

OSErr PsHasTimelineMotion(bool& hasMotion)
{
    return queryProperty(kIdHasMotion, {kIdTimeline}, [&](const Auto_PIActionDescriptor& answer) {
        DescriptorKeyID id = 0;
        if (OSErr e = presentKey(answer, kIdHasMotion, id))
            return e;
        hasMotion = false;
        bool value = false;
        if (OSErr e = GetActionDescriptorSuite()->GetBoolean(answer.get(), id, &value))
            return e;
        hasMotion = value;
        return noErr;
    });
}

OSErr PsGetTimelineFrameRate(double& framesPerSecond)
{
    return readFloat(kIdDocumentTimelineSettings, {kIdTimeline}, kIdFrameRate, framesPerSecond);
}

OSErr PsGetAnimationCurrentFrame(std::int32_t& frame)
{
    std::int32_t read = 0;
    if (OSErr e = readInteger(kIdCurrentFrame, {kClassAnimation}, read))
        return e;
    frame = read + 1;
    return noErr;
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
        if (OSErr e = presentKey(answer, kReplace, id))
            return e;
        DescriptorEnumTypeID type = 0;
        DescriptorEnumID value = 0;
        if (OSErr e = GetActionDescriptorSuite()->GetEnumerated(answer.get(), id, &type, &value))
            return e;
        replaceType = 0;
        DescriptorEnumTypeID expectedType = 0;
        if (OSErr e = DescriptorKey(kIdAnimationFrameReplaceType).resolve(expectedType))
            return e;
        if (type != expectedType)
            return noErr;
        const char* const kinds[] = {kIdAnimationFrameReplaceAutoDispose, kIdAnimationFrameReplaceDontDispose,
                                     kIdAnimationFrameReplaceDispose};
        for (std::int32_t kind = 0; kind < 3; ++kind) {
            DescriptorEnumID known = 0;
            if (OSErr e = DescriptorKey(kinds[kind]).resolve(known))
                return e;
            if (value == known) {
                replaceType = kind;
                return noErr;
            }
        }
        return kErrBWer;
    }));
}
