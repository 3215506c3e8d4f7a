/*
 * Reads the optional animation and timeline of a document from its JSON description. Each part is
 * built in a local object and assigned to the document only after its checks pass, so a bad
 * description leaves that part as it was and puts a message in error. The animation is read first
 * and may already be in place when the timeline then fails. Members left out keep the value set
 * beforehand, which makes the order of defaults and reads important. Numbers are range-checked as
 * doubles before they are cast.
 */
#include "platform/memhost/HostTimelineFixture.h"

#include <cmath>
#include <limits>

#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

using Json = rapidjson::Value;

// A missing member is a success that leaves out untouched, so the caller puts the default there
// first.
bool readTimecode(MemHost& host, const Json& timeline, const char* member, HostDescriptor& out,
                  std::string& error)
{
    const auto it = timeline.FindMember(member);
    if (it == timeline.MemberEnd())
        return true;
    if (!it->value.IsObject()) {
        error = std::string("timeline \"") + member + "\" is not a timecode object";
        return false;
    }
    // The default is dropped as a whole, not merged: with a default of 5 seconds, {"frame": 10}
    // means frame 10, not 5 seconds and 10 frames.
    out = HostDescriptor();
    for (const char* part : {kIdTimecodeHours, kIdTimecodeMinutes, kIdTimecodeSeconds, kIdTimecodeFrame}) {
        const auto p = it->value.FindMember(part);
        if (p == it->value.MemberEnd())
            continue;
        // NaN stands for "not a number" here: its comparisons are false, so the negated range test
        // below rejects it along with values out of range. 2.0 passes as whole, 2.5 does not.
        const double v = p->value.IsNumber() ? p->value.GetDouble() : std::nan("");
        if (!(v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) ||
            std::trunc(v) != v) {
            error = std::string("timeline \"") + member + "\" has a \"" + part + "\" that is no whole number";
            return false;
        }
        out.put(host.stringId(part), HostValue::integer32(static_cast<std::int32_t>(v)));
    }
    return true;
}

// A whole number from min to max under the key, or the fallback without it.
bool wholeNumberIn(const Json& object, const char* key, std::int64_t min, std::int64_t max, std::int64_t& out,
                 std::string& error)
{
    const auto it = object.FindMember(key);
    // The fallback is whatever the caller already stored in out.
    if (it == object.MemberEnd())
        return true;
    const double v = it->value.IsNumber() ? it->value.GetDouble() : std::nan("");
    if (!(v >= static_cast<double>(min) && v <= static_cast<double>(max)) || std::trunc(v) != v) {
        error = std::string("animation \"") + key + "\" is no whole number from " + std::to_string(min) + " to " +
                std::to_string(max);
        return false;
    }
    out = static_cast<std::int64_t>(v);
    return true;
}

bool readAnimation(HostDocument& doc, const Json& a, std::string& error)
{
    if (!a.IsObject()) {
        error = "\"animation\" is not an object";
        return false;
    }
    HostAnimation animation;
    if (a.HasMember("frames")) {
        if (!a["frames"].IsArray() || a["frames"].Empty()) {
            error = "animation \"frames\" is no list of frames";
            return false;
        }
        // Frames from the description replace those a new HostAnimation starts with. When "frames"
        // is absent, the initial ones stay and are counted below.
        animation.frames.clear();
        for (const Json& f : a["frames"].GetArray()) {
            if (!f.IsObject()) {
                error = "an animation frame is not an object";
                return false;
            }
            HostAnimationFrame frame;
            std::int64_t replace = 0;
            if (f.HasMember("delay")) {
                if (!f["delay"].IsNumber() || !(f["delay"].GetDouble() >= 0) || !std::isfinite(f["delay"].GetDouble())) {
                    error = "an animation frame's \"delay\" is no number of seconds";
                    return false;
                }
                frame.delay = f["delay"].GetDouble();
            }
            if (!wholeNumberIn(f, "replace", 0, 2, replace, error))
                return false;
            frame.replace = static_cast<std::int32_t>(replace);
            animation.frames.push_back(frame);
        }
    }
    // The frames must be read before this point, because their number is the upper limit for
    // "current" and for each entry of "selected".
    const auto last = static_cast<std::int64_t>(animation.frames.size());
    std::int64_t current = 1, loops = 0;
    if (!wholeNumberIn(a, "current", 1, last, current, error) ||
        !wholeNumberIn(a, "loopCount", 0, std::numeric_limits<std::int32_t>::max(), loops, error))
        return false;
    // Numbers count from 1 in the description and from 0 in memory, so "current": 2 is stored as
    // 1. The lower limit of 1 keeps the subtraction from going below zero.
    animation.current = static_cast<std::size_t>(current - 1);
    animation.selected = {animation.current};
    animation.loopCount = static_cast<std::int32_t>(loops);
    if (a.HasMember("selected")) {
        if (!a["selected"].IsArray()) {
            error = "animation \"selected\" is no list of frame numbers";
            return false;
        }
        // The default selection of the current frame goes as soon as a list is given, so an empty
        // list selects nothing.
        animation.selected.clear();
        for (const Json& n : a["selected"].GetArray()) {
            const double v = n.IsNumber() ? n.GetDouble() : std::nan("");
            if (!(v >= 1 && v <= static_cast<double>(last)) || std::trunc(v) != v) {
                error = "animation \"selected\" names no frame";
                return false;
            }
            animation.selected.insert(static_cast<std::size_t>(v) - 1);
        }
    }
    // Unlike the numbers, a value that is not a boolean is passed over without an error and the
    // default stays.
    if (a.HasMember("enabled") && a["enabled"].IsBool())
        animation.enabled = a["enabled"].GetBool();
    doc.animation = animation;
    return true;
}

} // namespace

bool readHostTimeline(MemHost& host, HostDocument& doc, const Json& document, std::string& error)
{
    // The animation is stored even when the document has no "timeline" member, which ends the
    // function with success below.
    if (const auto a = document.FindMember("animation"); a != document.MemberEnd() && !readAnimation(doc, a->value, error))
        return false;
    const auto it = document.FindMember("timeline");
    if (it == document.MemberEnd())
        return true;
    const Json& t = it->value;
    if (!t.IsObject()) {
        error = "\"timeline\" is not an object";
        return false;
    }
    HostTimeline timeline;
    if (t.HasMember("frameRate")) {
        // Written as a negated comparison, so zero and negative rates are both refused.
        if (!t["frameRate"].IsNumber() || !(t["frameRate"].GetDouble() > 0) ||
            !std::isfinite(t["frameRate"].GetDouble())) {
            error = "timeline \"frameRate\" is no positive number";
            return false;
        }
        timeline.frameRate = t["frameRate"].GetDouble();
    }
    timeline.time = timecodeOfFrames(host, 0, timeline.frameRate);
    // Duration has no default of its own: without the member it stays an empty descriptor, which
    // timecodeFrames counts as 0 frames. newHostTimeline differs here, as it sets 5 seconds.
    if (!readTimecode(host, t, "duration", timeline.duration, error) ||
        !readTimecode(host, t, "time", timeline.time, error))
        return false;
    timeline.workIn = timecodeOfFrames(host, 0, timeline.frameRate);
    // This has to stand after the duration is read and before "workOut" is: a duration of 5
    // seconds without "workOut" ends the work area at 5 seconds.
    timeline.workOut = timeline.duration;
    if (!readTimecode(host, t, "workIn", timeline.workIn, error) ||
        !readTimecode(host, t, "workOut", timeline.workOut, error))
        return false;
    if (t.HasMember("enabled") && t["enabled"].IsBool())
        timeline.enabled = t["enabled"].GetBool();
    if (t.HasMember("hasMotion") && t["hasMotion"].IsBool())
        timeline.hasMotion = t["hasMotion"].GetBool();
    doc.timeline = timeline;
    return true;
}
