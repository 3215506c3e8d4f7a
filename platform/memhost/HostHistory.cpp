/*
 * Keeps the undo history of a document as a list of states, snapshots first and automatic states
 * after them, with current and brushSource as positions in that list. Observers registered at the
 * end drive it: one gives states without a document a copy before an event is played, the other
 * records a state after an event that is not the history's own. Going to a state copies its
 * document back over the live one. Each state carries a byte count of what it does not share with
 * a neighbour, and the sum over the open documents is held against one memory limit.
 */
#include "platform/memhost/HostHistory.h"

#include <algorithm>
#include <unordered_set>

#include "platform/memhost/DocumentEventSupport.h"
#include "platform/memhost/HostHistoryNames.h"
#include "platform/memhost/HeldBytes.h"
#include "platform/memhost/HostRefusals.h"
#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/TextUnits.h"

// This count is also the position of the oldest automatic state, because snapshots sit at the
// front of the list. Code that inserts or erases states must keep that order.
std::size_t HostHistory::snapshotCount() const
{
    return static_cast<std::size_t>(
        std::count_if(states.begin(), states.end(), [](const HostHistoryState& s) { return s.snapshot; }));
}

// The first state gets no document yet. With madeByAnEvent set, the observer that runs after the
// event fills it in, instead of recording a second state for the event that made the document.
HostHistory HostHistory::startingWith(const std::u16string& name, bool madeByAnEvent)
{
    HostHistory history;
    history.record(name);
    history.awaitsItsEvent = madeByAnEvent;
    return history;
}

// Adds up the counts stored in the states rather than measuring the documents again, so a count
// must be renewed wherever a state's neighbour changes.
std::size_t HostHistory::heldBytes() const
{
    std::size_t bytes = heldbytes::buffer(states);
    for (const HostHistoryState& state : states)
        bytes += state.bytes + heldbytes::string(state.name);
    return bytes;
}

void HostHistory::record(const std::u16string& name, std::shared_ptr<const HostDocument> document,
                         std::size_t keptStates, const HostDocument* live)
{
    const std::size_t snapshots = snapshotCount();
    // Recording after going back drops the states that were undone, but not snapshots. With 2
    // snapshots, 5 states and current at 3, the state at 4 goes; with current at snapshot 0, keep
    // is 2 and the automatic states go.
    const std::size_t keep = std::max(current + 1, snapshots);
    if (states.size() > keep)
        states.erase(states.begin() + static_cast<std::ptrdiff_t>(keep), states.end());
    // Measured against the live document it was copied from, which shares most of its pieces with
    // the copy. Without a live document the copy is measured against itself.
    const std::size_t bytes = document ? keptBytes(*document, live ? live : document.get()) : 0;
    states.push_back({nextId++, name, false, std::move(document), bytes});
    current = states.size() - 1;
    // A brush source on a state that was just cut off lay at this position or later, so it lands
    // on the new state.
    brushSource = std::min(brushSource, current);
    // The state before it now holds what the new one does not share.
    if (current > snapshots) {
        // Reached only when the state before is automatic. With 2 snapshots and the new state at
        // 3, state 2 is measured again; with the new state at 2, the one before is a snapshot,
        // whose count is kept as it is.
        HostHistoryState& before = states[current - 1];
        if (before.document && states[current].document)
            before.bytes = keptBytes(*before.document, states[current].document.get());
    }
    // At least one automatic state is kept even when the preference says 0. The new state is
    // current and last, so dropping from the front does not reach it.
    while (states.size() - snapshots > std::max<std::size_t>(keptStates, 1) && dropOldestState()) {
    }
}

// Drops the automatic state right after the snapshots and says whether it did. It refuses when
// there is none or when it is the current one, which is what ends the loops that call it.
bool HostHistory::dropOldestState()
{
    const std::size_t snapshots = snapshotCount();
    if (snapshots >= states.size() || snapshots == current)
        return false;
    // A brush source on it moves to the state after it. What the oldest
    // state held apart from the state after it goes with it.
    states.erase(states.begin() + static_cast<std::ptrdiff_t>(snapshots));
    // Positions behind the erased state move down by one. With 1 snapshot, current at 3 and the
    // brush source at 1, state 1 goes, current becomes 2, and the brush source stays at 1, now the
    // following state.
    if (current > snapshots)
        --current;
    if (brushSource > snapshots)
        --brushSource;
    return true;
}

// Clears the mark on the other states too, so exactly one state counts as unchanged. moveTo reads
// the mark to tell whether the document is dirty there.
void HostHistory::markCurrentUnchanged()
{
    for (std::size_t i = 0; i < states.size(); ++i)
        states[i].unchanged = i == current;
}

// Copies the document without its history. The history is moved aside for the copy and put back
// afterwards: otherwise every state would hold a copy of the whole history, with the documents of
// the states before it.
std::shared_ptr<const HostDocument> keptDocument(HostDocument& doc)
{
    std::optional<HostHistory> history = std::move(doc.history);
    doc.history.reset();
    auto kept = std::make_shared<const HostDocument>(doc);
    doc.history = std::move(history);
    return kept;
}

namespace {

using heldbytes::block;
using heldbytes::buffer;
using heldbytes::nodes;
using heldbytes::sharedBlock;
using heldbytes::string;

// Counts what the pieces of a document hold on the heap, each piece that
// values share (a nested descriptor, list or reference) once, and none that
// the document beside it holds.
class HeldCount
{
public:
    // The pieces d holds are held beside: they are not counted.
    void besides(const HostDescriptor& d)
    {
        // Marks the pieces hanging directly from d. When the count later meets a marked piece it
        // does not descend into it, so whatever is nested inside is left out as well.
        for (const auto& item : d.items)
            for (const void* piece : {static_cast<const void*>(item.second.object.get()),
                                      static_cast<const void*>(item.second.list.get()),
                                      static_cast<const void*>(item.second.reference.get())})
                if (piece)
                    m_seen.insert(piece);
    }

    std::size_t descriptor(const HostDescriptor& d)
    {
        // The item buffer belongs to this descriptor alone and is counted even when the pieces its
        // values point to are shared.
        std::size_t bytes = buffer(d.items);
        for (const auto& item : d.items)
            bytes += value(item.second);
        return bytes;
    }

    // Text and raw bytes are the value's own and are counted each time. The nested object, list
    // and reference are behind shared pointers and are counted the first time they are met.
    std::size_t value(const HostValue& v)
    {
        std::size_t bytes = string(v.text) + buffer(v.bytes);
        if (first(v.object.get()))
            bytes += sharedBlock<HostDescriptor>() + descriptor(*v.object);
        if (first(v.list.get())) {
            bytes += sharedBlock<HostList>() + buffer(v.list->items);
            for (const HostValue& item : v.list->items)
                bytes += value(item);
        }
        if (first(v.reference.get())) {
            bytes += sharedBlock<HostReference>() + buffer(v.reference->elements);
            for (const ReferenceElement& e : v.reference->elements)
                bytes += string(e.name);
        }
        return bytes;
    }

    std::size_t layer(const HostLayer& layer, const HostLayer* beside)
    {
        // Must come before the layer's own descriptor is counted, or pieces shared with the layer
        // beside it would count as held.
        if (beside)
            besides(beside->extra);
        return string(layer.name) + string(layer.blendMode.stringId) + descriptor(layer.extra);
    }

private:
    // False for a null pointer and for a piece seen before, whether it was counted already or
    // marked as held beside.
    bool first(const void* piece) { return piece && m_seen.insert(piece).second; }

    std::unordered_set<const void*> m_seen;
};

// Takes the caller's count, so that a piece the timeline shares with the rest of the document is
// not counted twice.
std::size_t timelineBytes(HeldCount& count, const HostTimeline& t)
{
    std::size_t bytes = count.descriptor(t.time) + count.descriptor(t.workIn) + count.descriptor(t.workOut) +
                        count.descriptor(t.duration) + buffer(t.comments) + nodes(t.animatedTracks);
    for (const auto& comment : t.comments)
        bytes += string(comment.second);
    for (const auto& track : t.animatedTracks)
        bytes += string(track.second);
    return bytes;
}

std::size_t animationBytes(const HostAnimation& a)
{
    return buffer(a.frames) + nodes(a.selected) + buffer(a.copied);
}

std::size_t channelBytes(const HostChannelModel& channels)
{
    std::size_t bytes = buffer(channels.channels()) + buffer(channels.targets()) + nodes(channels.masks());
    for (const HostChannel& channel : channels.channels())
        bytes += string(channel.name);
    return bytes;
}

// Slice texts are plain strings with no sharing, so they are counted in full for each state that
// holds them.
std::size_t sliceBytes(const HostSliceModel& model)
{
    std::size_t bytes = buffer(model.slices);
    for (const HostSlice& s : model.slices) {
        for (const std::u16string* text : {&s.cellText, &s.name, &s.url, &s.target, &s.message, &s.altTag})
            bytes += string(*text);
        for (const HostSliceName* name : {&s.elementClass, &s.originType, &s.origin, &s.typeType, &s.type,
                                          &s.backgroundTypeType, &s.backgroundType, &s.colorClass, &s.boundsClass})
            bytes += string(name->text);
    }
    return bytes;
}

} // namespace

// The memory that would be held by kept beyond what beside holds too; with no beside, the whole
// document. Names, channels, guides and slices are stored by value and count in full even when
// they are equal in both.
std::size_t keptBytes(const HostDocument& kept, const HostDocument* beside)
{
    HeldCount count;
    // The shared pieces of beside are marked before anything of kept is counted, because a piece
    // counts at the first sight of it.
    if (beside) {
        count.besides(beside->extra);
        if (beside->timeline)
            for (const HostDescriptor* d : {&beside->timeline->time, &beside->timeline->workIn,
                                            &beside->timeline->workOut, &beside->timeline->duration})
                count.besides(*d);
    }
    std::size_t bytes = sharedBlock<HostDocument>() + string(kept.name) + buffer(kept.targetLayerIds) +
                        count.descriptor(kept.extra) + channelBytes(kept.channels) + buffer(kept.guides) +
                        sliceBytes(kept.slices);
    if (kept.filePath)
        bytes += string(*kept.filePath);
    if (kept.timeline)
        bytes += timelineBytes(count, *kept.timeline);
    if (kept.animation)
        bytes += animationBytes(*kept.animation);
    // Layers are compared by the layer store itself, which passes the layers to measure to the
    // callback; they go through the same count as the rest.
    return bytes + kept.layers.bytesApartFrom(beside ? &beside->layers : nullptr,
                                              [&](const HostLayer& layer, const HostLayer* besideLayer) {
                                                  return count.layer(layer, besideLayer);
                                              });
}

// Replaces the contents of doc with those of kept, while its identity stays: id, name, file path
// and history are those of the live document. kept must outlive the call by itself, not only
// through the history that is moved here.
void restoreDocument(HostDocument& doc, const HostDocument& kept)
{
    HostDocument restored = kept;
    restored.id = doc.id;
    restored.name = doc.name;
    restored.filePath = doc.filePath;
    restored.history = std::move(doc.history);
    // The counters do not go back with the document. If doc has reached 9 and kept stands at 6,
    // the next layer gets 9, so it cannot take an id that a later state still uses.
    restored.nextLayerId = std::max(doc.nextLayerId, kept.nextLayerId);
    restored.nextGuideId = std::max(doc.nextGuideId, kept.nextGuideId);
    doc = std::move(restored);
}

namespace {

// The position of the state element names in history (offsets counted from
// the current state); false when it names none.
bool findState(const HostHistory& history, const ReferenceElement& e, std::size_t& at)
{
    const auto& states = history.states;
    switch (e.form) {
    case kFormIndex:
        // Indexes count from 1 over snapshots and automatic states together: index 1 is position
        // 0, the first snapshot if there is one.
        if (e.index == 0 || e.index > states.size())
            return false;
        at = e.index - 1;
        return true;
    case kFormIdentifier: {
        const auto it = std::find_if(states.begin(), states.end(), [&](const HostHistoryState& s) {
            return static_cast<std::uint32_t>(s.id) == e.identifier;
        });
        at = static_cast<std::size_t>(it - states.begin());
        return it != states.end();
    }
    case kFormName: {
        // The first match wins. Names may repeat, and since snapshots come first, a snapshot is
        // found before an automatic state of the same name.
        const auto it = std::find_if(states.begin(), states.end(),
                                     [&](const HostHistoryState& s) { return s.name == e.name; });
        at = static_cast<std::size_t>(it - states.begin());
        return it != states.end();
    }
    case kFormOffset: {
        // Signed arithmetic lets a step before the first state show up as a negative number
        // instead of wrapping round. With current at 3, an offset of -1 gives 2 and one of -4 is
        // refused.
        const std::int64_t to = static_cast<std::int64_t>(history.current) + e.offset;
        if (to < 0 || to >= static_cast<std::int64_t>(states.size()))
            return false;
        at = static_cast<std::size_t>(to);
        return true;
    }
    case kFormEnumerated:
    case kFormProperty:
        // Both forms mean the current state; which value or property the element names is not
        // looked at.
        at = history.current;
        return !states.empty();
    default:
        return false;
    }
}

// Serves history states and snapshots alike: both are looked up in the one list, and the class
// asked for does not narrow the search.
class HistoryStateResolver : public ElementResolver
{
public:
    OSErr resolve(MemHost& host, const ReferenceElement& e, const ResolvedElement* container,
                  ResolvedElement& out) override
    {
        HostDocument* doc = nullptr;
        if (OSErr error = documentIn(host, container, doc))
            return error;
        std::size_t at = 0;
        if (!doc->history || !findState(*doc->history, e, at))
            return kHostErrNoSuchElement;
        // A snapshot also resolves to the history state class; its kKeyAutomatic property, false
        // for a snapshot, tells the two apart.
        out.elementClass = kClassHistoryState;
        out.documentId = doc->id;
        out.value = static_cast<std::int64_t>(at);
        return noErr;
    }

    OSErr properties(MemHost& host, const ResolvedElement& element, HostDescriptor& out) override
    {
        HostDocument* doc = host.documents().byId(element.documentId);
        // The element holds a position, and states may have been dropped or cut since it was
        // resolved, so history and range are checked again.
        if (!doc || !doc->history || element.value < 0 ||
            static_cast<std::size_t>(element.value) >= doc->history->states.size())
            return kHostErrNoSuchElement;
        const HostHistory& history = *doc->history;
        const std::size_t at = static_cast<std::size_t>(element.value);
        const HostHistoryState& state = history.states[at];
        out.put(kKeyIdentifier, HostValue::integer32(state.id));
        out.put(kKeyItemIndex, HostValue::integer32(static_cast<std::int32_t>(at + 1)));
        out.put(kKeyName, HostValue::string(state.name));
        out.put(kKeyAutomatic, HostValue::boolValue(!state.snapshot));
        out.put(kKeyHistoryBrushSource, HostValue::boolValue(at == history.brushSource));
        out.put(kKeyCurrentHistoryState, HostValue::boolValue(at == history.current));
        out.put(kKeyCount, HostValue::integer32(static_cast<std::int32_t>(history.states.size())));
        return noErr;
    }
};

using HistoryEvent = OSErr (*)(MemHost& host, HostDocument& doc, HostHistory& history,
                               const HostDescriptor* d);

// Wraps a history command so that it is refused for a document without a history; the commands
// themselves can rely on having one, though its list may be empty.
HostEventHandler onHistory(HistoryEvent event)
{
    return onActiveDocument([event](MemHost& host, HostDocument& doc, const HostDescriptor* d) {
        if (!doc.history)
            return host.refuse(kHostErrNoSuchElement, "the document has no history");
        return event(host, doc, *doc.history, d);
    });
}

// Makes the state at current, with the document it holds.
void moveTo(HostDocument& doc, HostHistory& history, std::size_t at)
{
    history.current = at;
    // Held apart: restoring replaces the document the history is part of.
    const std::shared_ptr<const HostDocument> kept = history.states[at].document;
    if (kept)
        restoreDocument(doc, *kept);
    // Set after the restore, which brings back the dirty flag of the copy. The mark on the state
    // decides instead: returning to the unchanged state makes the document clean, and leaving it
    // makes it dirty.
    doc.dirty = !history.states[at].unchanged;
}

// Refuses a reference to a state the history does not have, saying which.
OSErr noSuchState(MemHost& host, const HostDescriptor* d, DescriptorKeyID key = kKeyNull)
{
    const HostValue* v = d ? d->find(key) : nullptr;
    if (!v || !v->reference || v->reference->elements.empty())
        return host.refuse(kHostErrNoSuchElement, "no history state is named");
    return host.refuse(kHostErrNoSuchElement, notFoundText(host, *v->reference, 0));
}

OSErr selectState(MemHost& host, HostDocument& doc, HostHistory& history, const HostDescriptor* d)
{
    const ReferenceElement* e = firstTarget(d);
    std::size_t at = 0;
    if (!e || !findState(history, *e, at))
        return noSuchState(host, d);
    // The states after the chosen one stay in the list, so a later select can go forward again;
    // record cuts them off when the next change comes.
    moveTo(doc, history, at);
    return noErr;
}

// What the histories of every document hold.
std::size_t historiesBytes(MemHost& host)
{
    std::size_t bytes = 0;
    for (const HostDocument& doc : host.documents().documents())
        if (doc.history)
            bytes += doc.history->heldBytes();
    return bytes;
}

// Rounds to the nearest megabyte by adding half of one first: 1.5 MB reads as 2 MB, 1.4 MB as 1
// MB.
std::string megabytes(std::size_t bytes)
{
    return std::to_string((bytes + (1u << 19)) >> 20) + " MB";
}

// A need in whole megabytes, never less than it is: "about 1 MB" at least.
std::string neededMegabytes(std::size_t bytes)
{
    return "about " + std::to_string(std::max<std::size_t>(1, (bytes + (1u << 20) - 1) >> 20)) + " MB";
}

// Why a snapshot of bytes does not fit beside held under limit, and how to
// give the histories more.
std::string snapshotRefusal(std::size_t bytes, std::size_t held, std::size_t limit)
{
    const std::string raise = " (a document fixture's \"historyMemoryMB\" raises the bound)";
    // A snapshot larger than the limit cannot fit even beside empty histories, so this message
    // leaves out what is held now.
    if (bytes > limit)
        return "there is not enough memory for the snapshot: it needs " + neededMegabytes(bytes) +
               ", more than the " + megabytes(limit) + " the history and snapshots may hold in all" + raise;
    return "there is not enough memory for another snapshot: it needs " + neededMegabytes(bytes) +
           ", and the history and snapshots hold " + megabytes(held) + " of the " + megabytes(limit) +
           " they may" + raise;
}

// The snapshot goes in after the snapshots there, before the automatic
// states: the current state and the brush source keep their states.
OSErr makeSnapshot(MemHost& host, HostDocument& doc, HostHistory& history, const HostDescriptor* d)
{
    if (history.states.empty())
        return kHostErrNoSuchElement;
    const HostValue* name = d ? d->find(kKeyName) : nullptr;
    std::u16string text = name && name->type == kTypeText ? name->text : std::u16string();
    const std::size_t snapshots = history.snapshotCount();
    // A missing, empty or non-text name gives a numbered one: with 2 snapshots there, the new one
    // is "Snapshot 3".
    if (text.empty())
        text = utf8ToUtf16("Snapshot " + std::to_string(snapshots + 1));
    std::shared_ptr<const HostDocument> kept = keptDocument(doc);
    // Whatever the document comes to be, the snapshots hold their documents:
    // this one holds what the snapshot before it does not share with it (the
    // first, its whole document).
    const std::size_t bytes = keptBytes(*kept, snapshots ? history.states[snapshots - 1].document.get() : nullptr);
    const std::size_t limit = host.application().historyPreferences.memoryBytes;
    const std::size_t held = historiesBytes(host);
    // Nothing is dropped to make room: unlike an automatic state, a snapshot that does not fit is
    // refused, and the history stays as it was.
    if (held + bytes > limit)
        return host.refuse(kHostErrNotEnoughMemory, snapshotRefusal(bytes, held, limit));
    // Read before the insertion, which may move the current state to another position. The
    // snapshot shows the same document, so going back to it must give the same dirty flag.
    const bool unchanged = history.states[history.current].unchanged;
    history.states.insert(history.states.begin() + static_cast<std::ptrdiff_t>(snapshots),
                          {history.nextId++, text, true, std::move(kept), bytes, unchanged});
    // States from the insertion point on move up by one. With 1 snapshot and current at 3, the new
    // snapshot takes position 1 and current becomes 4; a current snapshot at 0 stays there.
    if (history.current >= snapshots)
        ++history.current;
    if (history.brushSource >= snapshots)
        ++history.brushSource;
    return noErr;
}

// The current state and every state after it go; a snapshot stays.
OSErr deleteCurrentState(MemHost& host, HostDocument& doc, HostHistory& history, const HostDescriptor*)
{
    // A current snapshot is left alone and the event still succeeds; only an empty history is an
    // error.
    if (history.states.empty() || history.states[history.current].snapshot)
        return history.states.empty() ? kHostErrNoSuchElement : noErr;
    const std::size_t at = history.current;
    // Without a state before it there is no document to go back to.
    if (at == 0)
        return host.refuse(kHostErrNoSuchElement, "the first history state cannot be deleted");
    history.states.erase(history.states.begin() + static_cast<std::ptrdiff_t>(at), history.states.end());
    // A brush source on a deleted state falls back to the state that becomes current. With 4
    // states and current at 2, states 2 and 3 go, and a brush source at 3 becomes 1.
    history.brushSource = std::min(history.brushSource, at - 1);
    moveTo(doc, history, at - 1);
    // The state now last holds what the document does not share with it.
    HostHistoryState& last = doc.history->states.back();
    // When the step back ends on a snapshot its count stays, since snapshots are measured against
    // the snapshot before them and not against the live document.
    if (!last.snapshot && last.document)
        last.bytes = keptBytes(*last.document, &doc);
    return noErr;
}

OSErr setBrushSource(MemHost& host, HostDocument&, HostHistory& history, const HostDescriptor* d)
{
    const ReferenceElement* to = firstTarget(d, kKeyTo);
    std::size_t at = 0;
    if (!to || !findState(history, *to, at))
        return noSuchState(host, d, kKeyTo);
    // Moves the brush source alone; the current state and the document do not change.
    history.brushSource = at;
    return noErr;
}

// The snapshots and the current state stay.
OSErr clearHistory(MemHost&, HostDocument& doc, HostHistory& history, const HostDescriptor*)
{
    std::vector<HostHistoryState> kept;
    for (std::size_t i = 0; i < history.states.size(); ++i)
        if (history.states[i].snapshot || i == history.current)
            kept.push_back(history.states[i]);
    // The id is noted before the list is replaced, since the position of the current state changes
    // when states before it go.
    const std::int32_t current = history.states.empty() ? 0 : history.states[history.current].id;
    history.states = kept;
    const auto it =
        std::find_if(kept.begin(), kept.end(), [&](const HostHistoryState& s) { return s.id == current; });
    history.current = static_cast<std::size_t>(it == kept.end() ? 0 : it - kept.begin());
    // The state the brush used may be gone, so the brush source falls back to the current state in
    // every case.
    history.brushSource = history.current;
    // The current state is the last: it holds what the document does not
    // share with it.
    if (history.states.empty())
        return noErr;
    if (HostHistoryState& state = history.states[history.current]; state.document && !state.snapshot)
        state.bytes = keptBytes(*state.document, &doc);
    return noErr;
}

// A copy of the document, named after the current state, with a history of
// that one state.
OSErr documentFromState(MemHost& host, HostDocument& doc, HostHistory& history, const HostDescriptor*)
{
    if (history.states.empty())
        return kHostErrNoSuchElement;
    const std::u16string name = history.states[history.current].name;
    // Name and contents are taken as values before a document is added to the list that doc is
    // part of, so nothing after that call reads doc or history.
    HostDocument copy = doc;
    HostDocument& made =
        host.documents().addDocument(name, doc.widthPoints, doc.heightPoints, doc.resolution);
    const std::int32_t id = made.id;
    made = copy;
    // The assignment above also brought over the id, name, path and history of the original. The
    // id must be the new document's own, and without a path the copy is not tied to the original's
    // file.
    made.id = id;
    made.name = name;
    made.filePath.reset();
    // The state is filled in right here, so the history does not wait for an event: the next
    // change is recorded as a second state.
    made.history = HostHistory::startingWith(name, false);
    made.history->states.front().document = keptDocument(made);
    made.history->states.front().bytes = keptBytes(*made.history->states.front().document, &made);
    // The copy takes over the dirty flag, so its single state counts as unchanged only if the
    // original was clean.
    if (!made.dirty)
        made.history->markCurrentUnchanged();
    host.documents().setActive(id);
    return noErr;
}

// Whether a new document is made from a history state or snapshot; a new document made from a
// layer ('Usng' a layer) belongs to the layer structure instead.
bool usesHistoryState(const HostDescriptor* d)
{
    const ReferenceElement* e = firstTarget(d, kKeyUsing);
    return e && (e->desiredClass == kClassHistoryState || e->desiredClass == kClassSnapshot);
}

// Whether the play is one of the history's own, or changes no document
// (a Get, closing, saving a document, choosing the active one), and so adds
// no state.
bool isHistoryEvent(DescriptorEventID event, const HostDescriptor* d)
{
    if (event == kEventGet || event == kEventClose || event == kEventSave)
        return true;
    const ReferenceElement* e = firstTarget(d);
    // A command without a target is taken as a change to the document and gets a state.
    if (!e)
        return false;
    if (event == kEventSelect && e->desiredClass == kClassDocument)
        return true;
    if (e->desiredClass == kClassHistoryState || e->desiredClass == kClassSnapshot)
        return true;
    if (event == kEventClear && e->form == kFormProperty && e->property == kKeyHistoryStates)
        return true;
    // Making a document from a state gives it a finished history already, so the event must not
    // add a state to it.
    return event == kEventMake && e->desiredClass == kClassDocument && usesHistoryState(d);
}

} // namespace

void registerHistory(MemHost& host)
{
    host.registerResolver(kClassHistoryState, std::make_unique<HistoryStateResolver>());
    host.registerResolver(kClassSnapshot, std::make_unique<HistoryStateResolver>());
    host.registerClassEventHandler(kEventSelect, kClassHistoryState, onHistory(selectState));
    host.registerClassEventHandler(kEventSelect, kClassSnapshot, onHistory(selectState));
    host.registerClassEventHandler(kEventMake, kClassSnapshot, onHistory(makeSnapshot));
    host.registerClassEventHandler(kEventDelete, kClassHistoryState, onHistory(deleteCurrentState));
    host.registerClassEventHandler(kEventSet, kClassHistoryState, onHistory(setBrushSource));
    host.registerClassEventHandler(kEventClear, kClassProperty,
                                   [](MemHost& h, const HostDescriptor* d, HostDescriptor& r) {
                                       const ReferenceElement* e = firstTarget(d);
                                       // Clearing is registered for the property class as a whole,
                                       // so a clear of another property is passed on to other
                                       // handlers.
                                       if (!e || e->property != kKeyHistoryStates)
                                           return kHostEventPassedOn;
                                       return onHistory(clearHistory)(h, d, r);
                                   });
    const HostEventHandler fromState = onHistory(documentFromState);
    host.registerClassEventHandler(kEventMake, kClassDocument,
                                   [fromState](MemHost& h, const HostDescriptor* d, HostDescriptor& r) {
                                       // Making a document is shared with other handlers; this one
                                       // takes the event only when a history state or snapshot is
                                       // named as the source.
                                       if (!usesHistoryState(d))
                                           return kHostEventPassedOn;
                                       return fromState(h, d, r);
                                   });
    // States whose document the host has not seen yet hold the document as
    // it is before the first event played on it.
    host.observeEventsBefore([](MemHost& h, DescriptorEventID, const HostDescriptor*) {
        HostDocument* doc = h.documents().active();
        // A document still waiting for the event that made it is left alone: its first state is
        // filled in after that event, once the document is complete.
        if (!doc || !doc->history || doc->history->awaitsItsEvent)
            return;
        std::shared_ptr<const HostDocument> kept;
        for (HostHistoryState& state : doc->history->states) {
            if (state.document)
                continue;
            // The first holds what the document does not share with it;
            // the others share it whole.
            if (!kept) {
                // Made at most once and only if needed; further states without a document point to
                // the same copy and add no bytes for it.
                kept = keptDocument(*doc);
                state.bytes = keptBytes(*kept, doc);
            }
            state.document = kept;
        }
    });
    // A command that adds a state marks its document changed, also one
    // without a history; the event that made the document does not.
    host.observeEvents([](MemHost& h, DescriptorEventID event, const HostDescriptor* d) {
        if (isHistoryEvent(event, d))
            return;
        HostDocument* doc = h.documents().active();
        if (!doc)
            return;
        if (!doc->history) {
            doc->dirty = true;
            return;
        }
        HostHistory& history = *doc->history;
        // The event that made the document fills the first state instead of adding one, and does
        // not mark the document dirty. If the document is clean at this point, that state is the
        // one to which going back makes it clean again.
        if (history.awaitsItsEvent) {
            history.awaitsItsEvent = false;
            if (!doc->dirty)
                history.markCurrentUnchanged();
            history.states[history.current].document = keptDocument(*doc);
            history.states[history.current].bytes = keptBytes(*history.states[history.current].document, doc);
            return;
        }
        doc->dirty = true;
        const HostHistoryPreferences& preferences = h.application().historyPreferences;
        history.record(historyStateName(h, event, d), keptDocument(*doc), preferences.keptStates, doc);
        // The total covers every open document, but only this document's oldest states are
        // dropped. The loop also ends when its oldest automatic state is the current one, so the
        // total can stay above the limit, for example because of snapshots.
        while (historiesBytes(h) > preferences.memoryBytes && history.dropOldestState()) {
        }
    });
}
