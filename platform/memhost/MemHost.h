#pragma once
// The in-memory host: serves the plug-in interface's suites from memory, holds
// a document model that answers Get, records every play, completes
// asynchronous plays on a host thread, and fails any call on demand.
//
// The suite tables are plain function tables, so one host at a time serves
// them: constructing a MemHost makes it the current host of the process and
// destroying it ends that. Every suite operation locks the host; completions
// run with the lock released, so a completion may call into the host again.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/memhost/ElementResolver.h"
#include "platform/memhost/HostApplication.h"
#include "platform/memhost/HostCall.h"
#include "platform/memhost/HostDocument.h"
#include "platform/memhost/HostErrors.h"
#include "platform/memhost/HostValue.h"
#include "platform/memhost/StringIdTable.h"
#include "platform/photoshop/ActionSuites.h"

// One event as the host received it.
struct PlayRecord
{
    DescriptorEventID event = 0;
    bool hasDescriptor = false;
    HostDescriptor descriptor; // a deep copy taken when the play was requested
    PIDialogPlayOptions options = 0;
    bool asynchronous = false;
    std::int32_t requestId = 0; // asynchronous plays only
    OSErr result = noErr;       // of the execution; for a pending play, noErr so far
    bool executed = false;
};

// Makes calls of one operation fail. The rule counts only matching calls
// (same operation, and the event or text id when given) from the moment it is
// added: the nth of them fails, or every one from the nth on when repeat is
// set.
struct HostFault
{
    HostCall call = HostCall::Count;
    int nth = 1;
    OSErr error = kHostErrInjected;
    bool repeat = false;
    DescriptorEventID event = 0; // ControlPlay, ControlAsyncPlay, EventExecution
    std::string stringId;        // ControlStringIDToTypeID
    // ControlGet only: the call succeeds but gives no result descriptor.
    bool succeedWithoutResult = false;

    // The nth call of an operation fails with error.
    static HostFault on(HostCall call, OSErr error, int nth = 1);
    // The nth play of one event fails (request, synchronous play or execution).
    static HostFault onEvent(HostCall call, DescriptorEventID event, OSErr error, int nth = 1);
    // The nth conversion of one text id fails.
    static HostFault onStringId(const std::string& stringId, OSErr error, int nth = 1);
    // The nth get succeeds without giving a result.
    static HostFault getWithoutResult(int nth = 1);
};

enum class AsyncMode
{
    // Completions run on the host's own thread, after the request returned.
    HostThread,
    // Completions run inside the request, before it returns (re-entrancy tests).
    Immediate,
    // Completions wait until deliverPending is called.
    Queued,
    // Completions never come (time-out and cancel tests).
    Never,
};

// Executes one played event against the host's state. The descriptor is null
// when the event was played without one.
using HostEventHandler =
    std::function<OSErr(MemHost& host, const HostDescriptor* descriptor, HostDescriptor& result)>;
// What a class handler returns for a play it leaves to the event's own
// handler.
constexpr OSErr kHostEventPassedOn = -30098;
// Told of every play the host executed and accepted, after its handler.
using HostEventObserver = std::function<void(MemHost& host, DescriptorEventID event, const HostDescriptor* descriptor)>;

class MemHost
{
public:
    MemHost();
    ~MemHost();
    MemHost(const MemHost&) = delete;
    MemHost& operator=(const MemHost&) = delete;

    static MemHost* current();

    // What the plug-in is given: the basic suite and its own plug-in reference.
    SPBasicSuite* basicSuite();
    SPPluginRef pluginRef() const;

    // State. Tests and event handlers hold the lock (lock()) while they touch
    // the model from another thread than the suites'.
    HostDocumentModel& documents() { return m_documents; }
    HostApplication& application() { return m_application; }
    std::unique_lock<std::recursive_mutex> lock() { return std::unique_lock<std::recursive_mutex>(m_mutex); }
    DescriptorTypeID stringId(const std::string& text);
    std::string textOfId(DescriptorTypeID id) const;

    // Extension points.
    void registerResolver(DescriptorClassID elementClass, std::unique_ptr<ElementResolver> resolver);
    // The event's own handler, which answers what none of the event's rows
    // below took; a later one replaces it. The handler of a text id also
    // runs for a played menu item of that text id ('slct' of 'Mn  ' 'MnIt'),
    // as the event played without a descriptor.
    void registerEventHandler(DescriptorEventID event, HostEventHandler handler);
    void registerEventHandler(const std::string& stringIdEvent, HostEventHandler handler);
    // The event's own handler (empty when none), for a test that calls it
    // alone or puts another around it.
    HostEventHandler eventHandler(DescriptorEventID event) const;
    // Every event that has a handler of its own, in the order of their ids,
    // for the tests and fuzzing that play each of them.
    std::vector<DescriptorEventID> handledEvents() const;
    // Runs handler, ahead of the event's own, when the first element of the
    // event's 'null' reference is of elementClass ('Dplc' of an animation
    // frame beside 'Dplc' of a layer).
    void registerClassEventHandler(DescriptorEventID event, DescriptorClassID elementClass, HostEventHandler handler);
    // The same for the first element of the first reference under 'null',
    // whether 'null' holds one reference or a list of them; with a property,
    // only when that element is that property of elementClass ('Trnf' of the
    // selection, 'Chnl' 'fsel'). A row by property comes before the row of
    // its class alone. Class 0 is the row of the event played without 'null'.
    void registerTargetEventHandler(DescriptorEventID event, DescriptorClassID elementClass,
                                    DescriptorKeyID property, HostEventHandler handler);
    // The same for an element of elementClass in form: with a value, only
    // the element of that enumerated value or property (the filter mask,
    // 'Chnl' 'Enmr' "filterMask"); value 0 is every element of that form.
    // The row by form and value comes before the row by form alone, which
    // comes before the row of the class alone.
    void registerTargetEventHandler(DescriptorEventID event, DescriptorClassID elementClass, DescriptorFormID form,
                                    std::uint32_t value, HostEventHandler handler);
    // The same for an element of any class in form (with value), consulted
    // when its class has no row ('Shw ' of an effect copy, by index).
    void registerFormEventHandler(DescriptorEventID event, DescriptorFormID form, std::uint32_t value,
                                  HostEventHandler handler);
    // Runs handler when the play's key holds an object of objectClass
    // ('move' with 'T   ' an 'Ofst'), after the row of its target passed the
    // play on or there was none, before the event's own handler. These rows
    // by what a key holds are tried in the order of their keys' codes, each
    // key's one row that fits, until one takes the play.
    void registerObjectEventHandler(DescriptorEventID event, DescriptorKeyID key, DescriptorClassID objectClass,
                                    HostEventHandler handler);
    // The same when the play's key holds the class valueClass itself, a
    // class value and no object ('Mk  ' with 'Nw ' the class 'Chnl').
    void registerClassValueEventHandler(DescriptorEventID event, DescriptorKeyID key, DescriptorClassID valueClass,
                                        HostEventHandler handler);
    // The same when the first element of the reference under the play's key
    // is the property, of any class ('Mk  ' with 'Usng' the layer's 'Lefx');
    // under 'null', the first reference of a list of them counts too, as for
    // the rows of the target.
    void registerPropertyEventHandler(DescriptorEventID event, DescriptorKeyID key, DescriptorKeyID property,
                                      HostEventHandler handler);
    // What a row answers when it takes part of the play and leaves the
    // rest: the rows after it and the event's own handler see rest in place
    // of the play's descriptor (the observers still see the play's).
    OSErr passOn(HostDescriptor rest);
    void observeEvents(HostEventObserver observer);
    // Told of every play the host is about to execute, before its handler
    // (and whether or not it is then accepted).
    void observeEventsBefore(HostEventObserver observer);

    // Refuses the play being executed with error, saying why in the words a
    // user reads after the error's meaning (`no layer named "Title"`): the
    // text goes back under 'Msge' with the play's result, unless the handler
    // set its own. The last text given before the play ends is the one told.
    OSErr refuse(OSErr error, std::string text);
    // Fails the play being executed with error and no words at all, as the
    // image editor fails now and then: a failure a fixture asks for (a save
    // that fails). Every other refusal without words of its own is told in
    // general words (unsaidRefusalText, HostRefusals.h).
    OSErr failWithoutWords(OSErr error);

    // Answers a reference as the action-control get does.
    OSErr get(const HostReference& reference, HostDescriptor& result);
    // Why the last get was refused, in words (refuse()), handed over once:
    // empty when it said nothing.
    std::string takeRefusalText() { return std::exchange(m_refusalText, std::string()); }
    // 'setd' of the property a reference names ('Prpr', key of an element),
    // handed to the element's resolver with the whole request; a property of
    // a class the host has no resolver for is accepted unchanged.
    OSErr setProperty(const HostReference& reference, const HostDescriptor& request);
    // Resolves the element part of a reference (every element from first on).
    OSErr resolveElements(const HostReference& reference, std::size_t first, ResolvedElement& out);
    OSErr propertiesOf(const ResolvedElement& element, HostDescriptor& out);

    // Records. Plays are numbered from 0 in the order they came, for the
    // host's whole life; plays() gives those still kept.
    std::vector<PlayRecord> plays() const;
    void clearPlays();
    // Copies of the kept plays numbered first and later.
    std::vector<PlayRecord> playsFrom(std::size_t first) const;
    // Drops the plays numbered below first, so that a host that plays for
    // long keeps only what its reader has not taken yet; a pending play
    // dropped so completes without a record.
    void forgetPlaysBefore(std::size_t first);
    int callCount(HostCall call) const;
    int cancelledCount() const;

    // Faults.
    void injectFault(const HostFault& fault);
    void failAcquire(const std::string& name, std::int32_t version, OSErr error);
    void clearFaults();
    // On: every ZString reports a length of 0 units, not even its terminator
    // (a reader must not take n - 1 units of such a string).
    void setZeroStringLengths(bool on) { m_zeroStringLengths = on; }
    bool zeroStringLengths() const { return m_zeroStringLengths; }
    // The dialog option of the play being executed, for handlers whose
    // outcome depends on it (a save dialog the user cancels); 0 outside a play.
    PIDialogPlayOptions playingOptions() const { return m_playingOptions; }

    // Asynchronous play.
    void setAsyncMode(AsyncMode mode);
    // Whether a play naming a file it reads is refused when the file cannot
    // be read (HostFileInputs.h): what pshost does, as the image editor
    // does; off by default, for the tests of builders that name files
    // nowhere on the disk.
    void setChecksFileInputs(bool checks) { m_checksFileInputs = checks; }
    bool checksFileInputs() const { return m_checksFileInputs; }
    AsyncMode asyncMode() const;
    // Runs the queued completions on the calling thread, in request order,
    // including those that completions queue meanwhile; returns how many ran.
    int deliverPending();
    std::size_t pendingCount() const;
    // Waits until the host thread has no queued or running completion.
    bool waitUntilIdle(int timeoutMs);
    std::thread::id hostThreadId() const { return m_thread.get_id(); }

    // What a live handle holds, for tests that look inside; null for a handle
    // the host did not make or already freed.
    HostDescriptor* descriptorOf(PIActionDescriptor handle);
    HostReference* referenceOf(PIActionReference handle);
    HostList* listOf(PIActionList handle);

    // Live objects made by the suites and not yet freed (leak checks).
    std::size_t liveDescriptors() const;
    std::size_t liveReferences() const;
    std::size_t liveLists() const;
    std::size_t liveZStrings() const;
    std::size_t liveHandles() const;
    std::size_t acquiredSuites() const;

    // The command of the text id a played 'slct' of a menu item names (the
    // command the image editor runs for the item), whether or not the host
    // models it; 0 for any other play.
    DescriptorEventID menuCommandOf(DescriptorEventID event, const HostDescriptor* descriptor) const;

    // Used by the suite tables; public for them only.
    struct Access;

private:
    friend struct Access;
    struct Pending
    {
        std::int32_t requestId;
        DescriptorEventID event;
        bool hasDescriptor;
        HostDescriptor descriptor;
        AsyncPlayCompletion completion;
        void* callerData;
        std::size_t recordIndex; // the play's number
        PIDialogPlayOptions options = 0;
    };

    OSErr enter(HostCall call, DescriptorEventID event = 0, const std::string& stringId = {},
                bool* withoutResult = nullptr);
    OSErr execute(DescriptorEventID event, const HostDescriptor* descriptor, HostDescriptor& result);
    OSErr executeHandlers(DescriptorEventID event, const HostDescriptor* descriptor, HostDescriptor& result);
    void complete(Pending pending);
    void threadLoop();
    void registerBuiltIns();
    // The element a property reference's property belongs to.
    OSErr propertyOwner(const HostReference& reference, ResolvedElement& element);

    mutable std::recursive_mutex m_mutex;
    HostDocumentModel m_documents;
    HostApplication m_application;
    StringIdTable m_stringIds;
    std::map<DescriptorClassID, std::unique_ptr<ElementResolver>> m_resolvers;
    std::map<DescriptorEventID, HostEventHandler> m_handlers;
    // The handlers by the event and the class (and form, and property or
    // enumerated value) of the first element of its target, with whether
    // they take a list of targets too.
    struct TargetRow
    {
        HostEventHandler handler;
        bool listsToo = false;
    };
    using TargetKey = std::tuple<DescriptorEventID, DescriptorClassID, DescriptorFormID, std::uint32_t>;
    const TargetRow* targetRow(DescriptorEventID event, const ReferenceElement& first, bool fromList) const;
    std::map<TargetKey, TargetRow> m_classHandlers;
    // The handlers by the event and the class of an object (or of a class
    // value, by the value's type) one of its keys holds.
    using ObjectKey = std::tuple<DescriptorEventID, DescriptorKeyID, DescriptorTypeID, DescriptorClassID>;
    std::map<ObjectKey, HostEventHandler> m_objectHandlers;
    std::vector<HostEventObserver> m_observers;
    std::vector<HostEventObserver> m_observersBefore;

    std::deque<PlayRecord> m_plays;
    std::size_t m_playsForgotten = 0; // the number of the first kept play
    std::vector<int> m_callCounts;
    struct ActiveFault
    {
        HostFault fault;
        int seen = 0;
    };
    std::vector<ActiveFault> m_faults;
    struct AcquireFault
    {
        std::string name;
        std::int32_t version;
        OSErr error;
    };
    std::vector<AcquireFault> m_acquireFaults;
    bool m_zeroStringLengths = false;
    bool m_checksFileInputs = false;
    PIDialogPlayOptions m_playingOptions = 0;
    // Why the play being executed was refused (refuse()); empty while no
    // one said.
    std::string m_refusalText;
    // The play being executed fails without words (failWithoutWords()).
    bool m_withoutWords = false;
    // What the row just run handed on with passOn(), until the dispatch
    // takes it.
    std::optional<HostDescriptor> m_passedOn;

    // Handles the suites gave out; a handle is valid while it is in its set.
    std::set<HostDescriptor*> m_liveDescriptors;
    std::set<HostReference*> m_liveReferences;
    std::set<HostList*> m_liveLists;
    std::set<std::u16string*> m_liveZStrings;
    std::set<HostAliasHandle*> m_liveHandles;
    std::multiset<std::pair<std::string, std::int32_t>> m_acquired;

    AsyncMode m_mode = AsyncMode::HostThread;
    std::vector<Pending> m_queue; // HostThread and Queued modes
    std::vector<Pending> m_never; // Never mode: dropped only by cancel
    std::int32_t m_nextRequestId = 1;
    int m_cancelled = 0;
    bool m_running = false;
    bool m_stopping = false;
    std::condition_variable_any m_wake;
    std::condition_variable_any m_idle;
    std::thread m_thread;
};
