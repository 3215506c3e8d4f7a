/*
 * Turns the "slices" array of a parsed document description into the document's slice model. The
 * text and number helpers share one convention: an absent key leaves the output at its default and
 * succeeds, while a wrong value sets the error text and returns false. The array is read in one
 * pass and IDs are settled in a second, since an entry without an ID can only be numbered once the
 * given ones are known. The model is built aside and moved into the document last, so a failure
 * leaves the document's slices as they were. The document's size and resolution must be set
 * beforehand, because default bounds come from them.
 */
#include "platform/memhost/HostSliceFixture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "platform/memhost/HostDocument.h"
#include "platform/photoshop/TextUnits.h"

namespace {

using Json = rapidjson::Value;

// A whole number within the int32 range under the key, when there is one.
bool wholeNumber(const Json& object, const char* key, std::int32_t& out, std::string& error)
{
    const auto it = object.FindMember(key);
    if (it == object.MemberEnd())
        return true;
    const double value = it->value.IsNumber() ? it->value.GetDouble() : std::nan("");
    // The range test is negated so that the NaN standing for a non-number fails it too. 3.0
    // passes, 3.5 fails on the truncation, and 2147483648 fails on the range, which must hold
    // before the cast below.
    if (!(value >= std::numeric_limits<std::int32_t>::min() &&
          value <= std::numeric_limits<std::int32_t>::max()) ||
        std::trunc(value) != value) {
        error = std::string("slice \"") + key + "\" is no whole 32-bit number";
        return false;
    }
    out = static_cast<std::int32_t>(value);
    return true;
}

bool readText(const Json& object, const char* key, std::u16string& out, std::string& error)
{
    const auto it = object.FindMember(key);
    if (it == object.MemberEnd())
        return true;
    if (!it->value.IsString()) {
        error = std::string("slice \"") + key + "\" is no text";
        return false;
    }
    out = utf8ToUtf16(it->value.GetString());
    return true;
}

// A four-character code when four characters long, else a text id.
bool name(const Json& object, const char* key, HostSliceName& out, std::string& error)
{
    const auto it = object.FindMember(key);
    if (it == object.MemberEnd())
        return true;
    if (!it->value.IsString() || it->value.GetStringLength() == 0) {
        error = std::string("slice \"") + key + "\" is no code or text id";
        return false;
    }
    const std::string s = it->value.GetString();
    // Length is counted in UTF-8 bytes. "Img " becomes a code with an empty text, "noImage" a text
    // with code 0; idOf in HostSlices.cpp tells the two apart by whether the text is empty.
    if (s.size() == 4) {
        const char code[5] = {s[0], s[1], s[2], s[3], 0};
        out = {fourCharCode(code), {}};
    } else {
        out = {0, s};
    }
    return true;
}

bool readSlice(const HostDocument& doc, const Json& j, HostSlice& s, std::string& error)
{
    if (!j.IsObject()) {
        error = "a slice is not an object";
        return false;
    }
    // The box defaults to the whole canvas in pixels, at 72 points to the inch: 360 points at a
    // resolution of 144 give 720. Edges given under "bounds" then replace it one by one, so
    // {"left": 10} alone yields a box from 10 to 720.
    s.right = static_cast<std::int32_t>(std::llround(doc.widthPoints * doc.resolution / 72.0));
    s.bottom = static_cast<std::int32_t>(std::llround(doc.heightPoints * doc.resolution / 72.0));
    if (!wholeNumber(j, "id", s.id, error))
        return false;
    const auto origin = j.FindMember("origin");
    if (origin != j.MemberEnd()) {
        if (!origin->value.IsString()) {
            error = "slice \"origin\" is no text id";
            return false;
        }
        // Kept as a text id even when four characters long, unlike the names read through name().
        s.origin = {0, origin->value.GetString()};
    }
    if (!name(j, "type", s.type, error) || !name(j, "bgColorType", s.backgroundType, error))
        return false;
    const std::pair<const char*, std::u16string HostSlice::*> texts[] = {
        {"cellText", &HostSlice::cellText}, {"name", &HostSlice::name},       {"url", &HostSlice::url},
        {"target", &HostSlice::target},     {"message", &HostSlice::message}, {"altTag", &HostSlice::altTag}};
    for (const auto& [key, member] : texts)
        if (!readText(j, key, s.*member, error))
            return false;
    const auto bounds = j.FindMember("bounds");
    if (bounds != j.MemberEnd()) {
        if (!bounds->value.IsObject() || !wholeNumber(bounds->value, "left", s.left, error) ||
            !wholeNumber(bounds->value, "top", s.top, error) ||
            !wholeNumber(bounds->value, "right", s.right, error) ||
            !wholeNumber(bounds->value, "bottom", s.bottom, error)) {
            // A value that is no object fails before wholeNumber runs, so the error is still empty
            // here; a message from wholeNumber is more exact and is kept. This relies on the
            // caller passing in an empty error.
            if (error.empty())
                error = "slice \"bounds\" is not an object";
            return false;
        }
    }
    const auto color = j.FindMember("bgColor");
    if (color != j.MemberEnd()) {
        if (!color->value.IsObject() || !wholeNumber(color->value, "red", s.red, error) ||
            !wholeNumber(color->value, "green", s.green, error) ||
            !wholeNumber(color->value, "blue", s.blue, error)) {
            if (error.empty())
                error = "slice \"bgColor\" is not an object";
            return false;
        }
        // The object's presence alone counts as a colour; a channel it leaves out keeps its
        // default.
        s.hasColor = true;
    }
    const auto selected = j.FindMember("selected");
    // Anything but a JSON true, other types included, means not selected and is no error.
    s.selected = selected != j.MemberEnd() && selected->value.IsBool() && selected->value.GetBool();
    return true;
}

} // namespace

bool readHostSlices(HostDocument& doc, const rapidjson::Value& document, std::string& error)
{
    const auto it = document.FindMember("slices");
    if (it == document.MemberEnd())
        return true;
    if (!it->value.IsArray()) {
        error = "\"slices\" is not a list";
        return false;
    }
    HostSliceModel model;
    std::set<std::int32_t> ids;
    // Starting at 0 keeps negative IDs from pulling the numbering down, so generated IDs begin at
    // 1 or above.
    std::int64_t highest = 0;
    for (const Json& j : it->value.GetArray()) {
        HostSlice s;
        // 0 marks a slice that still needs an ID, so a description that gives 0 is numbered as
        // well. IDs 5, none, 2, none become 5, 6, 2, 7, and the next one is 8.
        s.id = 0;
        if (!readSlice(doc, j, s, error))
            return false;
        model.slices.push_back(s);
    }
    // Slices without an ID take the next ones after the highest given.
    for (const HostSlice& s : model.slices)
        if (s.id != 0)
            highest = std::max<std::int64_t>(highest, s.id);
    // Held in 64 bits because a given ID of 2147483647 makes this 2147483648.
    std::int64_t next = highest + 1;
    for (HostSlice& s : model.slices) {
        if (s.id == 0) {
            if (next > std::numeric_limits<std::int32_t>::max()) {
                error = "no slice ID is left";
                return false;
            }
            s.id = static_cast<std::int32_t>(next++);
        }
        // Only given IDs can clash here, since generated ones lie above the highest given.
        if (!ids.insert(s.id).second) {
            error = "two slices have the ID " + std::to_string(s.id);
            return false;
        }
    }
    model.nextId =
        static_cast<std::int32_t>(std::min<std::int64_t>(next, std::numeric_limits<std::int32_t>::max()));
    doc.slices = std::move(model);
    return true;
}
