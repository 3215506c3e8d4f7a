#pragma once
// A document's History panel and ruler guides as the in-memory host keeps
// them.
//
// The history is one list, snapshots first (as the panel shows them), then
// the automatic states; 'HstS' and 'SnpS' both address it, by index from 1,
// by identifier, by name, by offset from the current state, or as the
// current state ('Ordn' 'Trgt', or the property 'CrnH' of the class). A
// state answers 'Idnt', 'ItmI', 'Nm  ', 'Auto' (false for a snapshot),
// 'HstB' (the history brush source), 'CrnH' (the current state) and 'Cnt '
// (the length of the list).
//
// Every event the host plays and accepts, other than the history's own, a
// Get, closing a document and choosing the active one, adds a state to the
// active document after the current one (the states after it go, as the
// panel drops them), named by its command in words (HostHistoryNames.h),
// except the event that made the document, which is its first state, and a
// save. Such an event marks the document changed; a save marks it and its
// current state unchanged, and every other state changed. Making a state
// current marks the document changed unless that state is the unchanged one
// (the state last saved, else the one the document was opened or made in),
// as the image editor's title shows it: Undo past a save leaves the document
// changed, Redo back to the saved state unchanged. A snapshot is unchanged
// when the state it was taken of was. At most HostHistoryPreferences::keptStates
// automatic states are kept: the oldest goes when a command would make one
// more; snapshots are not counted.
//
// Each state holds the document as it was after its command (a snapshot:
// when it was taken), and making a state current puts that document back:
// its layers, selection, channels, guides, slices, timeline, animation, its
// changed flag and the rest, keeping the document's identity, name, file and
// the identifiers it has given out. A state the host did not see made (one a
// fixture names) holds the document as it was before the first event played
// on it. A state shares the layers its command did not change with the
// states beside it (SharedList.h), so that it holds only what its command
// changed. `bytes` is what an automatic state holds on the heap that the
// state after it does not share (the newest: that the document does not
// share), and what a snapshot holds that the snapshot before it does not
// share (the first: its whole document), which is what the snapshots come
// to hold alone once the document has changed: every block of its document,
// layers, their names and
// properties, descriptors, lists, strings and containers by their capacity,
// a piece that several hold counted once (keptBytes).
//
// What the states and snapshots of all documents hold together beyond the
// documents themselves (their `bytes`, the list of states and their names) is
// bounded by
// HostHistoryPreferences::memoryBytes: past it, a command's state makes the
// oldest automatic states go (the current one stays), and a snapshot is
// refused, saying that there is not enough memory, as the image editor says.
//
// 'slct' makes a state current, 'Mk  ' 'SnpS' adds a snapshot of the current
// document after the snapshots there (the current state stays the one it
// was, also when it is a snapshot), 'Dlt ' 'CrnH' deletes the current state and those after it (the
// state before becomes current), 'Cler' of the history states keeps the
// snapshots, the current state and the document, 'setd' 'HstB' moves the
// brush source and 'Mk  ' 'Dcmn' 'Usng' the current state opens a copy of
// the document named after the state. Every document has a history: one
// made by a command starts with the state "New" ("Open" for one opened from
// a file, "Duplicate" for a duplicate), one a fixture describes with the
// history the fixture gives, else with "Open".
//
// Guides ('Gd  ' in the document, by index from 1 or by identifier) answer
// 'Pstn' (pixels), 'Ornt', 'Idnt', 'ItmI' and 'Cnt '. 'Mk  ' 'Gd  ' adds one
// guide, "newGuideLayout" adds the columns', rows' and margins' guides
// (replacing those there when asked), "newGuidesFromTarget" the four edges
// of the canvas, 'Dlt ' removes one, and "clearAllGuides",
// "clearCanvasGuides", "clearSelectedArtboardGuides" remove all, those of
// the canvas or those of artboards.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class MemHost;
struct HostDocument;

struct HostHistoryState
{
    std::int32_t id = 0;
    std::u16string name;
    bool snapshot = false;
    // The document of this state, without its history; none until known.
    std::shared_ptr<const HostDocument> document;
    // What this state holds that the states beside it do not share.
    std::size_t bytes = 0;
    // The document of this state is the one last saved (or opened, or made).
    bool unchanged = false;
};

// The image editor's preferences for its histories, which a fixture may set.
struct HostHistoryPreferences
{
    // As many automatic states as the image editor keeps by default.
    static constexpr std::size_t kKeptStates = 50;
    static constexpr std::size_t kMemoryBytes = std::size_t(1) << 30;

    std::size_t keptStates = kKeptStates;
    // Held by the states and snapshots of every document together.
    std::size_t memoryBytes = kMemoryBytes;
};

struct HostHistory
{
    static constexpr std::size_t kKeptStates = HostHistoryPreferences::kKeptStates;

    std::vector<HostHistoryState> states; // snapshots first
    std::size_t current = 0;              // position in states
    std::size_t brushSource = 0;          // position in states
    std::int32_t nextId = 1;
    // The document was made by the event being played, which is its first
    // state already: the next event seen adds none.
    bool awaitsItsEvent = false;

    // A history of one state, the current one and the brush source; it
    // awaits the event that made its document when madeByAnEvent.
    static HostHistory startingWith(const std::u16string& name, bool madeByAnEvent);

    std::size_t snapshotCount() const;
    // What the states hold beyond the document (their `bytes`, the list of
    // states and their names).
    std::size_t heldBytes() const;
    // Adds an automatic state holding document after the current one, which
    // it becomes; the states after the current one go, and the oldest
    // automatic state when more than keptStates would be kept. live is the
    // document as it is now (document itself when null), which the new state
    // shares.
    void record(const std::u16string& name, std::shared_ptr<const HostDocument> document = nullptr,
                std::size_t keptStates = kKeptStates, const HostDocument* live = nullptr);
    // Drops the oldest automatic state other than the current one; false when
    // there is none.
    bool dropOldestState();
    // The current state holds the document as saved: it is the unchanged
    // one, and no other state is.
    void markCurrentUnchanged();
};

// A copy of doc as a history state holds it: without its history.
std::shared_ptr<const HostDocument> keptDocument(HostDocument& doc);
// The bytes kept holds on the heap that beside (the document or a
// neighbouring state's, or none) does not share with it, each block as the
// allocator gives it out (HeldBytes.h) and each shared piece once.
std::size_t keptBytes(const HostDocument& kept, const HostDocument* beside);
// Puts the document a state holds back into doc, keeping doc's identity,
// name, file, history and the identifiers it has given out.
void restoreDocument(HostDocument& doc, const HostDocument& kept);

struct HostGuide
{
    std::int32_t id = 0;
    double position = 0.0; // pixels
    bool vertical = false;
    bool onArtboard = false;
};

void registerHistory(MemHost& host);
void registerGuides(MemHost& host);
