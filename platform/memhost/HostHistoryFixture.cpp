/*
 * Turns the fixture's JSON into a document's history and guide list. readHostHistory gives the
 * document a one-state history first; a described one is built in a local object that replaces it
 * only once its names and both positions have been read. The first entry that cannot be taken ends
 * the reading with false and a message. The document's changed flag must be set before the call,
 * because it decides whether the current state becomes the unchanged one.
 */
#include "platform/memhost/HostHistoryFixture.h"

#include <algorithm>

#include "platform/memhost/HostDocument.h"
#include "platform/photoshop/TextUnits.h"

namespace {

using Json = rapidjson::Value;

// Appends to out and takes ids from nextId, so the order of calls fixes both: one snapshot read
// before two states gives ids 1, 2, 3 at positions 0, 1, 2. A missing member adds nothing and is
// no error.
bool readNames(const Json& history, const char* member, bool snapshot, HostHistory& out, std::string& error)
{
    const auto it = history.FindMember(member);
    if (it == history.MemberEnd())
        return true;
    if (!it->value.IsArray()) {
        error = std::string("history \"") + member + "\" is not a list of names";
        return false;
    }
    for (const Json& name : it->value.GetArray()) {
        if (!name.IsString()) {
            error = std::string("history \"") + member + "\" holds something other than a name";
            return false;
        }
        out.states.push_back({out.nextId++, utf8ToUtf16(name.GetString()), snapshot, nullptr});
    }
    return true;
}

// The position of the state named by the member, or fallback without it.
bool readState(const Json& history, const char* member, const HostHistory& h, std::size_t fallback,
               std::size_t& out, std::string& error)
{
    const auto it = history.FindMember(member);
    if (it == history.MemberEnd()) {
        out = fallback;
        return true;
    }
    const std::u16string name = it->value.IsString() ? utf8ToUtf16(it->value.GetString()) : std::u16string();
    // The first match wins, and snapshots come first in the list, so a snapshot hides an automatic
    // state of the same name.
    const auto found = std::find_if(h.states.begin(), h.states.end(),
                                    [&](const HostHistoryState& s) { return s.name == name; });
    if (name.empty() || found == h.states.end()) {
        error = std::string("history \"") + member + "\" names no state of the history";
        return false;
    }
    out = static_cast<std::size_t>(found - h.states.begin());
    return true;
}

bool readHistory(HostDocument& doc, const Json& history, std::string& error)
{
    if (!history.IsObject()) {
        error = "\"history\" is not an object";
        return false;
    }
    HostHistory h;
    if (!readNames(history, "snapshots", true, h, error) || !readNames(history, "states", false, h, error))
        return false;
    // Must come before the default for "current" below: size() - 1 on an empty list would wrap
    // round to a huge position. With three entries the default is 2.
    if (h.states.empty()) {
        error = "a \"history\" without states or snapshots";
        return false;
    }
    if (!readState(history, "current", h, h.states.size() - 1, h.current, error) ||
        !readState(history, "brushSource", h, 0, h.brushSource, error))
        return false;
    doc.history = h;
    return true;
}

bool readGuides(HostDocument& doc, const Json& guides, std::string& error)
{
    if (!guides.IsArray()) {
        error = "\"guides\" is not a list";
        return false;
    }
    // Guides are added as they are read, so those before a bad entry stay in the document when
    // this returns false.
    for (const Json& g : guides.GetArray()) {
        if (!g.IsObject() || !g.HasMember("position") || !g["position"].IsNumber()) {
            error = "a guide without a \"position\" number";
            return false;
        }
        // A flag that is missing or no Boolean counts as false, without an error.
        const auto flag = [&g](const char* key) {
            return g.HasMember(key) && g[key].IsBool() && g[key].GetBool();
        };
        doc.guides.push_back(
            {doc.nextGuideId++, g["position"].GetDouble(), flag("vertical"), flag("artboard")});
    }
    return true;
}

} // namespace

bool readHostHistory(MemHost&, HostDocument& doc, const rapidjson::Value& document, std::string& error)
{
    // A document open from the start was opened before anything is played.
    doc.history = HostHistory::startingWith(u"Open", false);
    if (document.HasMember("history") && !readHistory(doc, document["history"], error))
        return false;
    // A document without unsaved changes is as its current state holds it.
    if (!doc.dirty)
        doc.history->markCurrentUnchanged();
    return !document.HasMember("guides") || readGuides(doc, document["guides"], error);
}
