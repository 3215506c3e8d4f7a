/*
 * Runs played events against a modelled application: it finds the handlers for an event, resolves
 * references to elements, injects faults and owns the objects behind the handles it gives out. A
 * queued play is taken from m_queue by the host thread or by deliverPending, and complete passes
 * it through execute and executeHandlers before calling its completion. Registration fills the
 * tables that executeHandlers searches, from the most particular row to the event's own handler.
 * One recursive mutex guards the shared state, so a handler running under it can call back into
 * the host.
 */
#include "platform/memhost/MemHost.h"

#include <atomic>
#include <chrono>
#include <new>
#include <optional>
#include <utility>

#include "platform/memhost/DocumentCommands.h"
#include "platform/memhost/DocumentEventSupport.h"
#include "platform/memhost/HostBuiltIns.h"
#include "platform/memhost/HostFailureText.h"
#include "platform/memhost/HostFileInputs.h"
#include "platform/memhost/HostHistory.h"
#include "platform/memhost/HostRefusals.h"
#include "platform/memhost/HostSmartFilters.h"
#include "platform/memhost/HostTimeline.h"
#include "platform/memhost/LayerStructureEvents.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// The one host in service: the constructor claims this slot, the destructor empties it, and
// current() reads it without the mutex.
std::atomic<MemHost*> g_current{nullptr};
// The plug-in reference the host hands out: only its address matters.
char g_pluginIdentity = 0;

} // namespace

// The table is indexed by the enumerator's value, so BW_HOST_CALLS must list the names in the
// order of HostCall. HostCall::Count and values beyond it give "?".
const char* hostCallName(HostCall call)
{
    static const char* const names[] = {
#define BW_HOST_CALL_NAME(name) #name,
        BW_HOST_CALLS(BW_HOST_CALL_NAME)
#undef BW_HOST_CALL_NAME
    };
    const auto i = static_cast<std::size_t>(call);
    return i < static_cast<std::size_t>(HostCall::Count) ? names[i] : "?";
}

// nth counts from 1, because enter raises its counter before comparing: 1 fails the first matching
// call, 3 the third.
HostFault HostFault::on(HostCall call, OSErr error, int nth)
{
    HostFault f;
    f.call = call;
    f.error = error;
    f.nth = nth;
    return f;
}

HostFault HostFault::onEvent(HostCall call, DescriptorEventID event, OSErr error, int nth)
{
    HostFault f = on(call, error, nth);
    f.event = event;
    return f;
}

// Tied to ControlStringIDToTypeID; enter compares the text with the one being converted, so
// conversions of other texts neither fire nor advance the fault.
HostFault HostFault::onStringId(const std::string& stringId, OSErr error, int nth)
{
    HostFault f = on(HostCall::ControlStringIDToTypeID, error, nth);
    f.stringId = stringId;
    return f;
}

// The error is noErr on purpose: enter reports success and raises the caller's withoutResult flag.
// For a caller that passes no such flag the call simply goes on.
HostFault HostFault::getWithoutResult(int nth)
{
    HostFault f = on(HostCall::ControlGet, noErr, nth);
    f.succeedWithoutResult = true;
    return f;
}

MemHost::MemHost()
    : m_callCounts(static_cast<std::size_t>(HostCall::Count), 0)
{
    MemHost* expected = nullptr;
    // Testing and claiming the slot is one atomic step, so two threads building a host at once
    // cannot both succeed. The loser throws and leaves the running host in place.
    if (!g_current.compare_exchange_strong(expected, this))
        throw std::logic_error("only one MemHost may serve the suites at a time");
    // The handler tables are filled before the thread starts, so no play can meet a
    // half-registered host.
    registerBuiltIns();
    m_thread = std::thread([this] { threadLoop(); });
}

MemHost::~MemHost()
{
    {
        // The flag is set under the mutex so that threadLoop cannot miss it between testing its
        // condition and going to sleep. The guard ends before the join, since the thread needs the
        // mutex to wake up and leave.
        auto guard = lock();
        m_stopping = true;
    }
    m_wake.notify_all();
    // Joined before the objects are deleted, as a play still running on the thread may add its
    // result to m_liveDescriptors. Plays still queued are not run.
    m_thread.join();
    // Whatever callers have not freed belongs to the host and goes with it; their handles are dead
    // from here on.
    for (auto* d : m_liveDescriptors)
        delete d;
    for (auto* r : m_liveReferences)
        delete r;
    for (auto* l : m_liveLists)
        delete l;
    for (auto* z : m_liveZStrings)
        delete z;
    for (auto* h : m_liveHandles)
        delete h;
    g_current = nullptr;
}

MemHost* MemHost::current()
{
    return g_current.load();
}

// The identity is a global, so successive hosts hand out the same reference.
SPPluginRef MemHost::pluginRef() const
{
    return reinterpret_cast<SPPluginRef>(&g_pluginIdentity);
}

DescriptorTypeID MemHost::stringId(const std::string& text)
{
    auto guard = lock();
    return m_stringIds.idFor(text);
}

std::string MemHost::textOfId(DescriptorTypeID id) const
{
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    std::string text;
    m_stringIds.textOf(id, text);
    return text;
}

// The host takes ownership. A second resolver for the same class replaces and destroys the first.
void MemHost::registerResolver(DescriptorClassID elementClass, std::unique_ptr<ElementResolver> resolver)
{
    auto guard = lock();
    m_resolvers[elementClass] = std::move(resolver);
}

// The last registration for an event wins. As the constructor registers the built-ins, a handler
// registered on a finished host replaces the built-in one.
void MemHost::registerEventHandler(DescriptorEventID event, HostEventHandler handler)
{
    auto guard = lock();
    m_handlers[event] = std::move(handler);
}

void MemHost::registerEventHandler(const std::string& stringIdEvent, HostEventHandler handler)
{
    registerEventHandler(stringId(stringIdEvent), std::move(handler));
}

// Returns a copy, empty when there is none, so a caller can keep the present handler, register
// another in its place and still call the old one.
HostEventHandler MemHost::eventHandler(DescriptorEventID event) const
{
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    const auto it = m_handlers.find(event);
    return it == m_handlers.end() ? HostEventHandler() : it->second;
}

std::vector<DescriptorEventID> MemHost::handledEvents() const
{
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    std::vector<DescriptorEventID> events;
    for (const auto& [event, handler] : m_handlers)
        events.push_back(event);
    return events;
}

// The row for an element class in whatever form it is named. Its false flag is listsToo: targetRow
// passes over this row when the target came from a list.
void MemHost::registerClassEventHandler(DescriptorEventID event, DescriptorClassID elementClass,
                                        HostEventHandler handler)
{
    auto guard = lock();
    m_classHandlers[{event, elementClass, 0, 0}] = {std::move(handler), false};
}

// A property of 0 makes the row for the class as a whole, under the same key as
// registerClassEventHandler but open to lists. Of the two, the one registered last holds the row.
void MemHost::registerTargetEventHandler(DescriptorEventID event, DescriptorClassID elementClass,
                                         DescriptorKeyID property, HostEventHandler handler)
{
    registerTargetEventHandler(event, elementClass, property ? kFormProperty : 0, property, std::move(handler));
}

// A value of 0 makes the row for the form as a whole, which targetRow tries after the row with the
// element's own value.
void MemHost::registerTargetEventHandler(DescriptorEventID event, DescriptorClassID elementClass,
                                         DescriptorFormID form, std::uint32_t value, HostEventHandler handler)
{
    auto guard = lock();
    m_classHandlers[{event, elementClass, form, value}] = {std::move(handler), true};
}

void MemHost::registerFormEventHandler(DescriptorEventID event, DescriptorFormID form, std::uint32_t value,
                                       HostEventHandler handler)
{
    // Class 0 with no form is the row for no target.
    if (form)
        registerTargetEventHandler(event, 0, form, value, std::move(handler));
}

// For property P of class C the rows are tried in this order: C with P, C with any property, C in
// any form, then any class with P and any class with any property. Takes no lock; the caller holds
// it while it uses the returned row.
const MemHost::TargetRow* MemHost::targetRow(DescriptorEventID event, const ReferenceElement& first,
                                             bool fromList) const
{
    const auto rowAt = [&](DescriptorClassID elementClass, DescriptorFormID form,
                           std::uint32_t value) -> const TargetRow* {
        const auto it = m_classHandlers.find({event, elementClass, form, value});
        // A row closed to lists counts as absent, so the search goes on to a less particular one
        // instead of stopping.
        return it != m_classHandlers.end() && (!fromList || it->second.listsToo) ? &it->second : nullptr;
    };
    // Only a property or an enumerated value singles out a row. Elements of other forms get 0 and
    // go straight to the row for their form.
    const std::uint32_t value = first.form == kFormProperty     ? first.property
                                : first.form == kFormEnumerated ? first.enumValue
                                                                : 0;
    // The rows of the element's class, most particular first, then those of
    // its form for any class.
    const auto byForm = [&](DescriptorClassID elementClass) -> const TargetRow* {
        const TargetRow* row = value ? rowAt(elementClass, first.form, value) : nullptr;
        return row ? row : rowAt(elementClass, first.form, 0);
    };
    if (const TargetRow* row = byForm(first.desiredClass))
        return row;
    if (const TargetRow* row = rowAt(first.desiredClass, 0, 0))
        return row;
    // Without a form the search must end here: class 0 with form 0 is the row for plays that have
    // no target.
    return first.form ? byForm(0) : nullptr;
}

// This function and the two after it fill one table. The type in the key tells holds how to read
// the last field: the class of an object, a class given as a value, or the property a reference
// names.
void MemHost::registerObjectEventHandler(DescriptorEventID event, DescriptorKeyID key, DescriptorClassID objectClass,
                                         HostEventHandler handler)
{
    auto guard = lock();
    m_objectHandlers[{event, key, kTypeObject, objectClass}] = std::move(handler);
}

void MemHost::registerClassValueEventHandler(DescriptorEventID event, DescriptorKeyID key,
                                             DescriptorClassID valueClass, HostEventHandler handler)
{
    auto guard = lock();
    m_objectHandlers[{event, key, kTypeClass, valueClass}] = std::move(handler);
}

void MemHost::registerPropertyEventHandler(DescriptorEventID event, DescriptorKeyID key, DescriptorKeyID property,
                                           HostEventHandler handler)
{
    auto guard = lock();
    m_objectHandlers[{event, key, kTypeObjectReference, property}] = std::move(handler);
}

// For a handler that has done part of a play: it returns this call's result, and the rows after it
// see rest in place of the descriptor. The rest counts only with that return code; after any other
// answer executeHandlers drops it.
OSErr MemHost::passOn(HostDescriptor rest)
{
    auto guard = lock();
    m_passedOn = std::move(rest);
    return kHostEventPassedOn;
}

namespace {

// Whether the value under key fits the row of what a key holds: an object
// of the class, the class itself, or a reference whose first element is the
// property (under 'null', the first reference of a list too).
bool holds(const HostDescriptor& d, DescriptorKeyID key, DescriptorTypeID type, DescriptorClassID id)
{
    const HostValue* value = d.find(key);
    if (!value)
        return false;
    // An object value must really carry its object; one of the right class with a null pointer
    // does not fit.
    if (type != kTypeObjectReference)
        return value->type == type && value->id == id && (type != kTypeObject || value->object);
    const HostReference* reference = value->type == kTypeObjectReference ? value->reference.get() : nullptr;
    // Items that are not references are skipped, and the search stops at the first that is, so a
    // later reference in the list cannot make the row fit.
    if (!reference && key == kKeyNull && value->type == kTypeValueList && value->list)
        for (const HostValue& item : value->list->items)
            if (item.type == kTypeObjectReference && item.reference) {
                reference = item.reference.get();
                break;
            }
    return reference && !reference->elements.empty() && reference->elements.front().form == kFormProperty &&
           reference->elements.front().property == id;
}

} // namespace

// These observers run only after a play that succeeded, in the order they were added.
void MemHost::observeEvents(HostEventObserver observer)
{
    auto guard = lock();
    m_observers.push_back(std::move(observer));
}

// These run before the handlers, so they also see plays that a handler then refuses. Plays refused
// earlier, by an injected fault, a missing document or an unreadable file, do not reach them.
void MemHost::observeEventsBefore(HostEventObserver observer)
{
    auto guard = lock();
    m_observersBefore.push_back(std::move(observer));
}

// Where two of these register the same row the later one wins, so the order of the calls can
// decide which handler answers.
void MemHost::registerBuiltIns()
{
    registerDocumentResolvers(*this);
    registerDocumentEvents(*this);
    registerMakeEvents(*this);
    registerAdjustmentLayerEvents(*this);
    registerImageEvents(*this);
    registerApplicationResolvers(*this);
    registerDocumentFileEvents(*this);
    registerShapeEvents(*this);
    registerLayerStructureEvents(*this);
    registerLayerStyleEvents(*this);
    registerTimeline(*this);
    registerSelectionEvents(*this);
    registerChannelModel(*this);
    registerScriptEvents(*this);
    registerEditEvents(*this);
    registerHistory(*this);
    registerGuides(*this);
    registerSaveEvents(*this);
    registerSmartFilterEvents(*this);
    registerSlices(*this);
}

// Element 0 is the innermost. For a layer in a document, with first 0, index 1 (the document) is
// resolved without a container and then index 0 (the layer) inside it; first 1 stops at the
// document. On failure out is left as it was.
OSErr MemHost::resolveElements(const HostReference& reference, std::size_t first, ResolvedElement& out)
{
    auto guard = lock();
    if (first >= reference.elements.size())
        return kHostErrNoSuchElement;
    ResolvedElement container;
    bool haveContainer = false;
    // Outermost container first, inward to the element asked for.
    for (std::size_t i = reference.elements.size(); i-- > first;) {
        const ReferenceElement& element = reference.elements[i];
        const auto it = m_resolvers.find(element.desiredClass);
        if (it == m_resolvers.end()) {
            m_refusalText = notFoundText(*this, reference, i);
            return kHostErrNoSuchElement;
        }
        ResolvedElement found;
        // Cleared before each step, so that text found after a failure is known to come from this
        // resolver and not from an earlier one.
        m_refusalText.clear();
        if (OSErr e = it->second->resolve(*this, element, haveContainer ? &container : nullptr, found)) {
            // A resolver that said nothing of its own is told in general words.
            if (m_refusalText.empty() && e != kHostErrNoDocument)
                m_refusalText = notFoundText(*this, reference, i);
            return e;
        }
        container = found;
        haveContainer = true;
    }
    out = container;
    return noErr;
}

OSErr MemHost::propertiesOf(const ResolvedElement& element, HostDescriptor& out)
{
    auto guard = lock();
    const auto it = m_resolvers.find(element.elementClass);
    if (it == m_resolvers.end())
        return kHostErrNoSuchElement;
    return it->second->properties(*this, element, out);
}

// A reference that begins with a property gives that property alone; any other gives all the
// properties of the element it names.
OSErr MemHost::get(const HostReference& reference, HostDescriptor& result)
{
    auto guard = lock();
    if (reference.elements.empty())
        return kHostErrNoSuchElement;
    const ReferenceElement& first = reference.elements.front();
    if (first.form != kFormProperty) {
        ResolvedElement element;
        if (OSErr e = resolveElements(reference, 0, element))
            return e;
        return propertiesOf(element, result);
    }
    ResolvedElement element;
    if (OSErr e = propertyOwner(reference, element))
        return e;
    // The resolver may answer the single property itself, which spares building the whole set. Its
    // error code counts only when it sets answered; otherwise the full set is built and the
    // property picked from it.
    if (const auto it = m_resolvers.find(element.elementClass); it != m_resolvers.end()) {
        bool answered = false;
        HostDescriptor answer;
        const OSErr e = it->second->answerProperty(*this, element, first.property, answer, answered);
        if (answered) {
            result = answer;
            return e;
        }
    }
    HostDescriptor all;
    if (OSErr e = propertiesOf(element, all))
        return e;
    // A property the element does not have gives an answer without that key.
    result = HostDescriptor();
    if (const HostValue* value = all.find(first.property))
        result.put(first.property, *value);
    return noErr;
}

// Lenient where get is strict: a reference to an element the host has no resolver for is accepted
// with noErr and changes nothing, while get reports kHostErrNoSuchElement.
OSErr MemHost::setProperty(const HostReference& reference, const HostDescriptor& request)
{
    auto guard = lock();
    if (reference.elements.empty() || reference.elements.front().form != kFormProperty)
        return kHostErrBadParameter;
    for (const ReferenceElement& element : reference.elements)
        if (element.desiredClass != kClassProperty && m_resolvers.find(element.desiredClass) == m_resolvers.end())
            return noErr;
    ResolvedElement element;
    if (OSErr e = propertyOwner(reference, element))
        return e;
    const auto it = m_resolvers.find(element.elementClass);
    if (it == m_resolvers.end())
        return noErr;
    return it->second->setProperty(*this, element, reference.elements.front().property, request);
}

// Finds the element whose property is meant. The reference must not be empty, which get and
// setProperty check first, and both hold the lock.
OSErr MemHost::propertyOwner(const HostReference& reference, ResolvedElement& element)
{
    const ReferenceElement& first = reference.elements.front();
    // A property of an element. A property whose class is not 'Prpr' names an
    // element of that class inside the container as well ('Bckg' of 'BckL').
    if (reference.elements.size() > 1) {
        // Starts at 1 to leave out the property itself, which is not an element to resolve.
        if (OSErr e = resolveElements(reference, 1, element))
            return e;
    } else {
        // Class 0 stands for no owner: a lone 'Prpr' element names a property of nothing in
        // particular.
        element.elementClass = 0;
    }
    if (first.desiredClass != kClassProperty) {
        const auto it = m_resolvers.find(first.desiredClass);
        if (it == m_resolvers.end())
            return kHostErrNoSuchElement;
        ReferenceElement implicitElement;
        implicitElement.desiredClass = first.desiredClass;
        implicitElement.form = kFormClass;
        ResolvedElement inner;
        if (OSErr e = it->second->resolve(*this, implicitElement,
                                          reference.elements.size() > 1 ? &element : nullptr, inner))
            return e;
        element = inner;
    }
    return noErr;
}

// The default declines, which sends get on to the full property set.
OSErr ElementResolver::answerProperty(MemHost&, const ResolvedElement&, DescriptorKeyID, HostDescriptor&,
                                      bool& answered)
{
    answered = false;
    return noErr;
}

// The default accepts the request and changes nothing.
OSErr ElementResolver::setProperty(MemHost&, const ResolvedElement&, DescriptorKeyID, const HostDescriptor&)
{
    return noErr;
}

std::vector<PlayRecord> MemHost::plays() const
{
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    return std::vector<PlayRecord>(m_plays.begin(), m_plays.end());
}

// Positions of plays count from the host's first one and survive clearing: after 5 plays are
// cleared m_playsForgotten is 5, and the next play is number 5 although it sits at index 0.
void MemHost::clearPlays()
{
    auto guard = lock();
    m_playsForgotten += m_plays.size();
    m_plays.clear();
}

// With 5 plays forgotten, first 7 skips 2 of those still held. First 3 skips none, since the plays
// before 5 are gone, and a position past the end gives an empty result.
std::vector<PlayRecord> MemHost::playsFrom(std::size_t first) const
{
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    const std::size_t skip = first > m_playsForgotten ? first - m_playsForgotten : 0;
    if (skip >= m_plays.size())
        return {};
    return std::vector<PlayRecord>(m_plays.begin() + static_cast<std::ptrdiff_t>(skip), m_plays.end());
}

// A position beyond the last play empties the record, but m_playsForgotten then stops at the
// number actually dropped, so later plays keep their right numbers.
void MemHost::forgetPlaysBefore(std::size_t first)
{
    auto guard = lock();
    while (m_playsForgotten < first && !m_plays.empty()) {
        m_plays.pop_front();
        ++m_playsForgotten;
    }
}

// HostCall::Count is not a call: at() throws std::out_of_range for it.
int MemHost::callCount(HostCall call) const
{
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    return m_callCounts.at(static_cast<std::size_t>(call));
}

int MemHost::cancelledCount() const
{
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    return m_cancelled;
}

// The counter starts at 0 here, so nth counts matching calls from the injection on, not from the
// host's start.
void MemHost::injectFault(const HostFault& fault)
{
    auto guard = lock();
    m_faults.push_back({fault, 0});
}

void MemHost::failAcquire(const std::string& name, std::int32_t version, OSErr error)
{
    auto guard = lock();
    m_acquireFaults.push_back({name, version, error});
}

void MemHost::clearFaults()
{
    auto guard = lock();
    m_faults.clear();
    m_acquireFaults.clear();
}

// Counts the call, even one that is then made to fail, and looks for a fault that is due. An event
// of 0 or an empty stringId in a fault matches any. Takes no lock of its own, so callers must hold
// it.
OSErr MemHost::enter(HostCall call, DescriptorEventID event, const std::string& stringId, bool* withoutResult)
{
    ++m_callCounts[static_cast<std::size_t>(call)];
    for (auto& active : m_faults) {
        const HostFault& f = active.fault;
        if (f.call != call || (f.event != 0 && f.event != event) ||
            (!f.stringId.empty() && f.stringId != stringId))
            continue;
        // A fault that fires ends the search, so those behind it do not count that call. With
        // faults for nth 1 and nth 2 on the same call, the first fires on call 1, the second
        // counts calls 2 and 3 and fires on call 3.
        ++active.seen;
        if (active.seen == f.nth || (f.repeat && active.seen > f.nth)) {
            if (f.succeedWithoutResult && withoutResult) {
                *withoutResult = true;
                return noErr;
            }
            return f.error;
        }
    }
    return noErr;
}

// Returns the error it was given so that a handler can refuse in one statement. The text waits in
// m_refusalText until execute puts it into the result.
OSErr MemHost::refuse(OSErr error, std::string text)
{
    auto guard = lock();
    m_refusalText = std::move(text);
    return error;
}

// The flag keeps executeHandlers from supplying general words, so the bare code goes back.
OSErr MemHost::failWithoutWords(OSErr error)
{
    auto guard = lock();
    m_refusalText.clear();
    m_withoutWords = true;
    return error;
}

OSErr MemHost::execute(DescriptorEventID event, const HostDescriptor* descriptor, HostDescriptor& result)
{
    // A play inside another's handler has a reason of its own, and a rest
    // handed on of its own; the outer play's are kept for it.
    std::string outer = std::exchange(m_refusalText, std::string());
    const bool outerWithoutWords = std::exchange(m_withoutWords, false);
    std::optional<HostDescriptor> outerRest = std::exchange(m_passedOn, std::nullopt);
    OSErr e = noErr;
    try {
        e = executeHandlers(event, descriptor, result);
    } catch (const std::bad_alloc&) {
        // The image editor refuses a command it has not the memory for and
        // keeps its documents; so does the host.
        e = refuse(kHostErrNotEnoughMemory, "there is not enough memory for the command");
    }
    // A message the handler put into the result itself takes precedence over the refusal text.
    if (e != noErr && !m_refusalText.empty() && !result.find(kKeyMessage))
        setFailureText(result, m_refusalText);
    // Restored only after this play's text has been used. The outer handler learns a nested play's
    // reason from its result, not from m_refusalText.
    m_refusalText = std::move(outer);
    m_withoutWords = outerWithoutWords;
    m_passedOn = std::move(outerRest);
    return e;
}

// Gives 0 unless the play selects exactly one menu item by enumerated value; the caller takes 0 as
// no menu command.
DescriptorEventID MemHost::menuCommandOf(DescriptorEventID event, const HostDescriptor* descriptor) const
{
    const HostValue* target = event == kEventSelect && descriptor ? descriptor->find(kKeyNull) : nullptr;
    if (!target || !target->reference || target->reference->elements.size() != 1)
        return 0;
    const ReferenceElement& item = target->reference->elements.front();
    if (item.desiredClass != kClassMenuItem || item.form != kFormEnumerated || item.enumType != kEnumTypeMenuItem)
        return 0;
    return item.enumValue;
}

// Runs in stages: injected fault, refusals, menu command, early observers, then the row for the
// target, the rows by content, the event's own handler and at last the observers. Each handler
// stage runs only while the answer is still kHostEventPassedOn.
OSErr MemHost::executeHandlers(DescriptorEventID event, const HostDescriptor* descriptor,
                               HostDescriptor& result)
{
    // Comes first, so an injected fault shows even when the play would have been refused for want
    // of a document.
    if (OSErr e = enter(HostCall::EventExecution, event))
        return e;
    // A command on a document, with none open: refused before any handler,
    // whether the host models the command or only records it.
    if (!m_documents.active() && needsOpenDocument(*this, event, descriptor))
        return kHostErrNoDocument;
    // A file the command reads that is not there: refused, as the image
    // editor refuses it, before the command changes anything.
    if (OSErr e = refuseUnreadableFileInputs(*this, event, descriptor))
        return e;
    // A played menu item runs the command of its text id, as the image
    // editor runs the item the user chose: the event of that text id played
    // without a descriptor, handlers, history and observers alike. A menu
    // item whose command the host does not model is recorded and accepted.
    if (const DescriptorEventID command = menuCommandOf(event, descriptor);
        command && (m_handlers.count(command) || m_classHandlers.count({command, 0, 0, 0}))) {
        event = command;
        // With no descriptor the command can meet only its row for no target and its own handler;
        // the rows by content are skipped.
        descriptor = nullptr;
    }
    for (const HostEventObserver& observer : m_observersBefore)
        observer(*this, event, descriptor);
    // Starting as passed on lets a play without a matching row fall through to the next tables.
    OSErr e = kHostEventPassedOn;
    // The row of the first element of the target: of the reference under
    // 'null', else of the first reference of a list there; without 'null',
    // the event's row for no target.
    const TargetRow* row = nullptr;
    const HostValue* target = descriptor ? descriptor->find(kKeyNull) : nullptr;
    if (!target) {
        const auto it = m_classHandlers.find({event, 0, 0, 0});
        row = it != m_classHandlers.end() ? &it->second : nullptr;
    } else if (target->reference) {
        if (!target->reference->elements.empty())
            row = targetRow(event, target->reference->elements.front(), false);
    } else if (const std::vector<HostReference> targets = targetsOf(descriptor);
               !targets.empty() && !targets.front().elements.empty()) {
        // The true marks a target from a list, so only rows that accept lists are considered.
        row = targetRow(event, targets.front().elements.front(), true);
    }
    // What the rows after one that took part of the play see: the rest it
    // handed on, else the play's descriptor.
    std::optional<HostDescriptor> rest;
    const HostDescriptor* playing = descriptor;
    const auto run = [&](const HostEventHandler& handler) {
        const OSErr answer = handler(*this, playing, result);
        if (answer == kHostEventPassedOn && m_passedOn) {
            // Moved into a local because playing must point at something that outlives the
            // handler's call. A later handler that passes on again replaces the rest.
            rest = std::move(m_passedOn);
            playing = &*rest;
        }
        // Reset after every handler, so that a rest left by one cannot be taken for the next
        // one's.
        m_passedOn.reset();
        return answer;
    };
    if (row)
        e = run(row->handler);
    // Then the rows by what its keys hold, key by key in the order of their
    // codes, until one takes the play; then the event's own handler.
    for (auto it = m_objectHandlers.lower_bound({event, 0, 0, 0});
         playing && e == kHostEventPassedOn && it != m_objectHandlers.end() && std::get<0>(it->first) == event; ++it) {
        // The rows are sorted by event first, so the loop starts at this event's first row and
        // ends at the next event's. Each row is tested against playing, so once a handler has
        // passed on a rest, a key it took out no longer matches.
        const auto& [rowEvent, key, type, id] = it->first;
        if (holds(*playing, key, type, id))
            e = run(it->second);
    }
    if (e == kHostEventPassedOn) {
        const auto it = m_handlers.find(event);
        // An event the model does not track is recorded and accepted.
        e = it == m_handlers.end() ? noErr : run(it->second);
    }
    // Observers get the play's whole descriptor, not the rest a handler passed on; for a menu
    // command they get the command and no descriptor.
    if (e == noErr)
        for (const HostEventObserver& observer : m_observers)
            observer(*this, event, descriptor);
    // A handler that refused without saying why is told in general words:
    // no refusal of the host's model goes back as a bare code (a fault a
    // test injects, above, stays as it was injected).
    else if (e != kHostEventPassedOn && m_refusalText.empty() && !m_withoutWords)
        m_refusalText = unsaidRefusalText(*this, event, descriptor, e);
    return e;
}

void MemHost::setAsyncMode(AsyncMode mode)
{
    {
        auto guard = lock();
        m_mode = mode;
    }
    // Wakes threadLoop, which may find plays already queued when the mode becomes HostThread.
    m_wake.notify_all();
}

AsyncMode MemHost::asyncMode() const
{
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    return m_mode;
}

// Includes the plays in m_never, which neither deliverPending nor threadLoop takes up, so the
// count can stay above 0 after both have finished.
std::size_t MemHost::pendingCount() const
{
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    return m_queue.size() + m_never.size();
}

// Runs the queue on the calling thread. The queue is examined afresh each time, so plays that a
// completion adds to it are delivered and counted too.
int MemHost::deliverPending()
{
    int delivered = 0;
    for (;;) {
        Pending next;
        {
            auto guard = lock();
            if (m_queue.empty())
                return delivered;
            next = std::move(m_queue.front());
            m_queue.erase(m_queue.begin());
        }
        // Called after the guard has ended; otherwise the completion would run with the mutex held
        // by this thread.
        complete(std::move(next));
        ++delivered;
    }
}

// False means the time ran out. Queued plays count only in HostThread mode, as the thread leaves
// them alone in the others. Not for use inside a handler: the wait releases one level of the
// recursive mutex, and the thread could not go on.
bool MemHost::waitUntilIdle(int timeoutMs)
{
    auto guard = lock();
    return m_idle.wait_for(guard, std::chrono::milliseconds(timeoutMs), [this] {
        return !m_running && (m_mode != AsyncMode::HostThread || m_queue.empty());
    });
}

void MemHost::complete(Pending pending)
{
    PIActionDescriptor resultHandle = nullptr;
    OSErr error = noErr;
    {
        auto guard = lock();
        HostDescriptor result;
        // Set only while the handlers run, so that they can see the options of the play they
        // serve.
        m_playingOptions = pending.options;
        error = execute(pending.event, pending.hasDescriptor ? &pending.descriptor : nullptr, result);
        m_playingOptions = 0;
        // The record may have been forgotten while the play was queued. With recordIndex 7 and 5
        // forgotten it is m_plays[2]; with 8 forgotten it is gone. The first test must stay first,
        // since the unsigned subtraction would wrap around.
        if (pending.recordIndex >= m_playsForgotten && pending.recordIndex - m_playsForgotten < m_plays.size()) {
            PlayRecord& record = m_plays[pending.recordIndex - m_playsForgotten];
            record.result = error;
            record.executed = true;
        }
        if (std::optional<HostDescriptor> back = handedBack(error, std::move(result))) {
            auto* d = new HostDescriptor(std::move(*back));
            // Entered among the live descriptors so that the handle is recognised when the
            // completion uses it.
            m_liveDescriptors.insert(d);
            resultHandle = reinterpret_cast<PIActionDescriptor>(d);
        }
    }
    // Called outside the lock taken above, so a completion that waits for another thread does not
    // keep that thread out of the host. Without a completion nobody receives the handle, so the
    // result is freed here.
    if (pending.completion)
        pending.completion(pending.requestId, error, resultHandle, pending.callerData, 0, nullptr);
    else if (resultHandle) {
        auto guard = lock();
        auto* d = reinterpret_cast<HostDescriptor*>(resultHandle);
        m_liveDescriptors.erase(d);
        delete d;
    }
}

// Holds the lock except while a play is being completed.
void MemHost::threadLoop()
{
    auto guard = lock();
    for (;;) {
        m_wake.wait(guard,
                    [this] { return m_stopping || (m_mode == AsyncMode::HostThread && !m_queue.empty()); });
        // Tested before the queue, so stopping the host abandons plays that are still waiting.
        if (m_stopping)
            return;
        Pending next = std::move(m_queue.front());
        m_queue.erase(m_queue.begin());
        // Set before the lock is let go: the queue may already be empty while its last play runs,
        // and waitUntilIdle must not take that for idle.
        m_running = true;
        guard.unlock();
        complete(std::move(next));
        guard.lock();
        m_running = false;
        m_idle.notify_all();
    }
}

// Counts descriptors not yet freed, including results that complete handed to a completion.
std::size_t MemHost::liveDescriptors() const
{
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    return m_liveDescriptors.size();
}

std::size_t MemHost::liveReferences() const
{
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    return m_liveReferences.size();
}

std::size_t MemHost::liveLists() const
{
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    return m_liveLists.size();
}

std::size_t MemHost::liveZStrings() const
{
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    return m_liveZStrings.size();
}

std::size_t MemHost::liveHandles() const
{
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    return m_liveHandles.size();
}

std::size_t MemHost::acquiredSuites() const
{
    std::lock_guard<std::recursive_mutex> guard(m_mutex);
    return m_acquired.size();
}

// A handle is the object's address. It is looked up among the live ones before it is ever
// followed, so null or an unknown value gives nullptr.
HostDescriptor* MemHost::descriptorOf(PIActionDescriptor handle)
{
    auto guard = lock();
    auto* p = reinterpret_cast<HostDescriptor*>(handle);
    return m_liveDescriptors.count(p) ? p : nullptr;
}

HostReference* MemHost::referenceOf(PIActionReference handle)
{
    auto guard = lock();
    auto* p = reinterpret_cast<HostReference*>(handle);
    return m_liveReferences.count(p) ? p : nullptr;
}

// The lock ends with the call, so the pointer is good only until the list is freed or the host
// goes away.
HostList* MemHost::listOf(PIActionList handle)
{
    auto guard = lock();
    auto* p = reinterpret_cast<HostList*>(handle);
    return m_liveLists.count(p) ? p : nullptr;
}
