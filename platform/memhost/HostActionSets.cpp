/*
 * Answers references to action sets and their actions, records which actions are played, and loads
 * the sets from JSON. Loading appends to the application's list, and the resolvers give
 * identifiers to entries without one before they search or report. A found element travels as one
 * 64-bit value that packs the set's position with the action's index; resolving writes it, while
 * reporting properties and playing unpack it. Such a value is a position and not an identifier, so
 * it fits only as long as the list keeps its order.
 */
#include "platform/memhost/HostActionSets.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/TextUnits.h"

namespace {

using Json = rapidjson::Value;

// Element value of a set or an action: the set's 0-based position in the
// high half, the action's 1-based index (0 for the set itself) in the low
// half; the list of sets ('ASet' by index 0) is kListOfSets.
constexpr std::int64_t kListOfSets = -1;

// Position 2 and action 3 give 2 * 4294967296 + 3 = 8589934595. An action index has to fit in 32
// bits, or it would spill into the set's half.
std::int64_t elementValue(std::size_t set, std::size_t action)
{
    return static_cast<std::int64_t>(set) << 32 | static_cast<std::int64_t>(action);
}
// For kListOfSets the shift gives -1, which becomes a huge position, so resolve and properties
// test for the list before they call this.
std::size_t setOf(std::int64_t value)
{
    return static_cast<std::size_t>(value >> 32);
}
std::size_t actionOf(std::int64_t value)
{
    return static_cast<std::size_t>(value & 0xFFFFFFFF);
}

// Gives every set and action without an identifier the next one above all
// those held, so that identifiers stay unique once given.
void numberActionSets(std::vector<HostActionSet>& sets)
{
    // The highest identifier is found over all sets before any is handed out, so one given in a
    // later set is not used twice. Sets and actions share the one sequence: with set ids 0 and 4
    // and one unnumbered action in each, the first set gets 5, its action 6 and the second set's
    // action 7.
    std::int32_t highest = 0;
    for (HostActionSet& set : sets) {
        highest = std::max(highest, set.id);
        // Keeps the ids parallel to the actions, which the lookups index without a check; added
        // entries start at 0, meaning not numbered yet.
        set.actionIds.resize(set.actions.size(), 0);
        for (std::int32_t id : set.actionIds)
            highest = std::max(highest, id);
    }
    // At the largest 32-bit value it returns 0 instead of overflowing, and the entry stays
    // unnumbered.
    const auto next = [&highest] { return highest < std::numeric_limits<std::int32_t>::max() ? ++highest : 0; };
    for (HostActionSet& set : sets) {
        if (set.id <= 0)
            set.id = next();
        for (std::int32_t& id : set.actionIds)
            if (id <= 0)
                id = next();
    }
}

// An entry without a name matches no wanted name, not even an empty one.
bool hasName(const std::optional<std::u16string>& name, const std::u16string& wanted)
{
    return name && *name == wanted;
}

// Index 0 names the list itself, and the indexes from 1 name the sets. Identifier and name take
// the first match, so an earlier set wins over a later one with the same name. Any other form of
// reference finds nothing.
OSErr findSet(const std::vector<HostActionSet>& sets, const ReferenceElement& e, std::int64_t& out)
{
    if (e.form == kFormIndex) {
        if (e.index == 0) {
            out = kListOfSets;
            return noErr;
        }
        if (e.index > sets.size())
            return kHostErrNoSuchElement;
        out = elementValue(e.index - 1, 0);
        return noErr;
    }
    for (std::size_t i = 0; i < sets.size(); ++i) {
        if ((e.form == kFormIdentifier && sets[i].id == static_cast<std::int32_t>(e.identifier)) ||
            (e.form == kFormName && hasName(sets[i].name, e.name))) {
            out = elementValue(i, 0);
            return noErr;
        }
    }
    return kHostErrNoSuchElement;
}

// The position of the set is not searched for here, only packed into the result. The caller must
// have run numberActionSets, since actionIds is read at the same index as actions.
OSErr findAction(const HostActionSet& set, std::size_t position, const ReferenceElement& e, std::int64_t& out)
{
    if (e.form == kFormIndex) {
        // Unlike for sets, index 0 has no meaning here and is refused.
        if (e.index == 0 || e.index > set.actions.size())
            return kHostErrNoSuchElement;
        out = elementValue(position, e.index);
        return noErr;
    }
    for (std::size_t j = 0; j < set.actions.size(); ++j) {
        if ((e.form == kFormIdentifier && set.actionIds[j] == static_cast<std::int32_t>(e.identifier)) ||
            (e.form == kFormName && hasName(set.actions[j], e.name))) {
            out = elementValue(position, j + 1);
            return noErr;
        }
    }
    return kHostErrNoSuchElement;
}

// One class serves both kinds of element, and m_action tells which. It keeps no other state, since
// the sets live in the application.
class ActionSetResolver : public ElementResolver
{
public:
    explicit ActionSetResolver(bool action)
        : m_action(action)
    {}

    OSErr resolve(MemHost& host, const ReferenceElement& e, const ResolvedElement* container,
                  ResolvedElement& out) override
    {
        std::vector<HostActionSet>& sets = host.application().actionSets;
        // Has to come before the search: identifiers are compared below, and an entry loaded
        // without one has none until now.
        numberActionSets(sets);
        if (!m_action) {
            // Sets are outermost elements, so one asked for inside a container is not found.
            if (container)
                return kHostErrNoSuchElement;
            out.elementClass = kClassActionSet;
            return findSet(sets, e, out.value);
        }
        out.elementClass = kClassAction;
        if (!container) {
            // An action alone is found by its identifier among all sets.
            if (e.form != kFormIdentifier)
                return kHostErrNoSuchElement;
            // out.value is written only on a match, so the sets that fail leave no trace in it.
            for (std::size_t i = 0; i < sets.size(); ++i)
                if (findAction(sets[i], i, e, out.value) == noErr)
                    return noErr;
            return kHostErrNoSuchElement;
        }
        // The list of sets is no container for an action, and the range test guards the indexing
        // below.
        if (container->elementClass != kClassActionSet || container->value == kListOfSets ||
            setOf(container->value) >= sets.size())
            return kHostErrNoSuchElement;
        return findAction(sets[setOf(container->value)], setOf(container->value), e, out.value);
    }

    OSErr properties(MemHost& host, const ResolvedElement& element, HostDescriptor& out) override
    {
        HostApplication& application = host.application();
        std::vector<HostActionSet>& sets = application.actionSets;
        numberActionSets(sets);
        if (element.value == kListOfSets) {
            // Without this setting the list is still found, but it answers with no properties.
            if (application.actionSetsAnswerCount)
                out.put(kKeyCount, HostValue::integer32(static_cast<std::int32_t>(sets.size()) - 1));
            return noErr;
        }
        const std::size_t set = setOf(element.value);
        const std::size_t action = actionOf(element.value);
        // The element may have been resolved earlier, so its position is checked against the list
        // as it is now.
        if (set >= sets.size())
            return kHostErrNoSuchElement;
        const HostActionSet& entry = sets[set];
        if (!m_action) {
            // A missing name is left out of the answer and not reported as empty text.
            if (entry.name)
                out.put(kKeyName, HostValue::string(*entry.name));
            out.put(kKeyIdentifier, HostValue::integer32(entry.id));
            out.put(kKeyItemIndex, HostValue::integer32(static_cast<std::int32_t>(set + 1)));
            if (entry.hasCount)
                out.put(kKeyActionCount, HostValue::integer32(static_cast<std::int32_t>(entry.actions.size())));
            return noErr;
        }
        // Index 0 would mean the set itself, and it would also make the subtraction below wrap
        // around.
        if (action == 0 || action > entry.actions.size())
            return kHostErrNoSuchElement;
        if (entry.actions[action - 1])
            out.put(kKeyName, HostValue::string(*entry.actions[action - 1]));
        out.put(kKeyIdentifier, HostValue::integer32(entry.actionIds[action - 1]));
        out.put(kKeyItemIndex, HostValue::integer32(static_cast<std::int32_t>(action)));
        return noErr;
    }

private:
    bool m_action;
};

// Playing runs no steps; it appends the names of the set and the action to playedActions.
OSErr playAction(MemHost& host, const HostDescriptor* descriptor, HostDescriptor&)
{
    const HostValue* target = descriptor ? descriptor->find(kKeyNull) : nullptr;
    // The first element of the reference has to be the action; a reference that starts with a set
    // is refused.
    if (!target || !target->reference || target->reference->elements.empty() ||
        target->reference->elements.front().desiredClass != kClassAction)
        return kHostErrNoSuchElement;
    ResolvedElement action;
    if (OSErr e = host.resolveElements(*target->reference, 0, action))
        return e;
    HostApplication& application = host.application();
    // The indexes need no test here because findAction yields only positions it found in the list,
    // with action indexes from 1.
    const HostActionSet& set = application.actionSets[setOf(action.value)];
    const std::optional<std::u16string>& name = set.actions[actionOf(action.value) - 1];
    application.playedActions.push_back({set.name.value_or(u""), name.value_or(u"")});
    return noErr;
}

// Accepts a plain name or an object with an optional name and id. Wherever an action is added, an
// id is added with it, so the two lists stay equally long. After an error the set is left half
// filled, and the caller discards it.
bool readAction(const Json& action, HostActionSet& set, std::string& error)
{
    if (action.IsString()) {
        set.actions.emplace_back(utf8ToUtf16(action.GetString()));
        set.actionIds.push_back(0);
        return true;
    }
    if (!action.IsObject()) {
        error = "an action is neither a name nor an object";
        return false;
    }
    const auto name = action.FindMember("name");
    if (name != action.MemberEnd() && name->value.IsString())
        set.actions.emplace_back(utf8ToUtf16(name->value.GetString()));
    else
        set.actions.emplace_back(std::nullopt);
    set.actionIds.push_back(0);
    const auto id = action.FindMember("id");
    if (id == action.MemberEnd())
        return true;
    // Values below 1 are refused because numberActionSets treats them as not numbered and would
    // replace them.
    if (!id->value.IsInt() || id->value.GetInt() < 1) {
        error = "an action's \"id\" is no whole number from 1";
        return false;
    }
    set.actionIds.back() = id->value.GetInt();
    return true;
}

} // namespace

// The same resolver class is registered twice, once for sets and once for actions.
void registerActionSets(MemHost& host)
{
    host.registerResolver(kClassActionSet, std::make_unique<ActionSetResolver>(false));
    host.registerResolver(kClassAction, std::make_unique<ActionSetResolver>(true));
    host.registerEventHandler(kEventPlay, playAction);
}

// Appends the sets in the JSON to those already held. Missing or mistyped settings are passed over
// and count as success; a bad id or a malformed action stops the reading with an error.
bool readHostActionSets(MemHost& host, const rapidjson::Value& root, std::string& error)
{
    // Held until the function returns, so the whole list is read under one lock.
    auto guard = host.lock();
    HostApplication& application = host.application();
    if (const auto answers = root.FindMember("actionSetsAnswerCount");
        answers != root.MemberEnd() && answers->value.IsBool())
        application.actionSetsAnswerCount = answers->value.GetBool();
    const auto sets = root.FindMember("actionSets");
    if (sets == root.MemberEnd() || !sets->value.IsArray())
        return true;
    for (const Json& set : sets->value.GetArray()) {
        // An entry that is not an object is skipped without an error, whereas readAction reports a
        // malformed action.
        if (!set.IsObject())
            continue;
        HostActionSet entry;
        const auto name = set.FindMember("name");
        entry.name = utf8ToUtf16(name != set.MemberEnd() && name->value.IsString() ? name->value.GetString() : "");
        if (const auto id = set.FindMember("id"); id != set.MemberEnd()) {
            if (!id->value.IsInt() || id->value.GetInt() < 1) {
                error = "an action set's \"id\" is no whole number from 1";
                return false;
            }
            entry.id = id->value.GetInt();
        }
        if (const auto actions = set.FindMember("actions"); actions != set.MemberEnd() && actions->value.IsArray())
            for (const Json& action : actions->value.GetArray())
                if (!readAction(action, entry, error))
                    return false;
        // A set is added only once it has been read completely. After an error the sets before it
        // remain in the list.
        application.actionSets.push_back(std::move(entry));
    }
    return true;
}
