// The in-memory host's action control, ZString, handle, alias and basic
// suites, and the lookup of every table by name and version. Every operation
// finds the current host, locks it, counts the call and applies injected
// faults before it touches anything, and checks every handle it is given
// against the handles the host gave out.
#include "platform/memhost/HostFailureText.h"
#include "platform/memhost/MemHostAccess.h"

// Static functions whose addresses fill the tables below. Most run inside with; Get and AsyncPlay
// spell out its steps, Get because enter can also ask for a success without a result, AsyncPlay
// because it may have to unlock before it returns.
struct MemHost::Access::Control : MemHost::Access
{
    // ---- action control suite ----

    static OSErr Play(PIActionDescriptor* result, DescriptorEventID event, PIActionDescriptor d,
                      PIDialogPlayOptions options)
    {
        return with(
            HostCall::ControlPlay,
            [&](MemHost& h) {
                // Cleared before the handle check, so a bad descriptor leaves null. A call refused
                // by enter never gets here and leaves the caller's variable as it was.
                if (result)
                    *result = nullptr;
                HostDescriptor* source = nullptr;
                // A null descriptor is a valid play without parameters; a handle that is not null
                // but unknown is an error.
                if (d && !(source = desc(h, d)))
                    return kHostErrBadHandle;
                // The record goes in before the event runs, so a play that fails is still on
                // record, with its own copy of the descriptor as it was at the start.
                PlayRecord record;
                record.event = event;
                record.hasDescriptor = source != nullptr;
                if (source)
                    record.descriptor = *source;
                record.options = options;
                h.m_plays.push_back(record);
                // An index is kept rather than a reference, because execute may lead to further
                // plays on this thread, and a growing container could move its records.
                const std::size_t index = h.m_plays.size() - 1;
                HostDescriptor answer;
                // Set for the time of execute alone, so code running inside the play can see the
                // options it was started with.
                h.m_playingOptions = options;
                const OSErr e = h.execute(event, source, answer);
                h.m_playingOptions = 0;
                h.m_plays[index].result = e;
                h.m_plays[index].executed = true;
                // handedBack decides from the error and the answer whether there is a descriptor
                // to return. A handle is made only if the caller gave a place for it; otherwise
                // nobody could free it.
                if (std::optional<HostDescriptor> back = handedBack(e, std::move(answer)); result && back)
                    *result = newDesc(h, std::move(*back));
                return e;
            },
            event);
    }
    static OSErr Get(PIActionDescriptor* result, PIActionReference r)
    {
        MemHost* h = MemHost::current();
        if (!h)
            return kHostErrBadHandle;
        Guard guard = h->lock();
        // Cleared before enter, unlike in Play, so even a call refused by a fault rule leaves
        // null.
        if (result)
            *result = nullptr;
        bool withoutResult = false;
        if (OSErr e = h->enter(HostCall::ControlGet, 0, {}, &withoutResult))
            return e;
        // The call counts as successful here although the result stays null, so a caller has to
        // check the result as well as the error.
        if (withoutResult)
            return noErr;
        HostReference* p = ref(*h, r);
        if (!p)
            return kHostErrBadHandle;
        if (!result)
            return kHostErrBadParameter;
        HostDescriptor answer;
        const OSErr e = h->get(*p, answer);
        // A refused get says why as a play does: 'Msge' alone in its result.
        // What its resolvers said is not kept for a later play.
        const std::string why = h->takeRefusalText();
        if (e) {
            // With a text, the caller gets both an error and a descriptor, which it has to free.
            // Without one, the result stays null.
            if (!why.empty()) {
                HostDescriptor reason;
                setFailureText(reason, why);
                *result = newDesc(*h, std::move(reason));
            }
            return e;
        }
        *result = newDesc(*h, std::move(answer));
        return noErr;
    }
    static OSErr StringIDToTypeID(const char* text, DescriptorTypeID* id)
    {
        // A null text becomes an empty one here, since a std::string must not be made from null.
        // The check for it waits until the body, so the failed call is still counted.
        const std::string s = text ? text : "";
        return with(
            HostCall::ControlStringIDToTypeID,
            [&](MemHost& h) {
                if (s.empty() || !id)
                    return kHostErrBadParameter;
                *id = h.m_stringIds.idFor(s);
                return noErr;
            },
            0, s);
    }
    static OSErr TypeIDToStringID(DescriptorTypeID id, char* text, std::uint32_t maxLength)
    {
        return with(HostCall::ControlTypeIDToStringID, [&](MemHost& h) {
            std::string s;
            if (!h.m_stringIds.textOf(id, s))
                return kHostErrUnknownId;
            // The zero needs room too: a string of 5 bytes fails with a maxLength of 5 and fits
            // with 6. Nothing is cut, unlike the text in copyOut.
            if (!text || maxLength <= s.size())
                return kHostErrBufferTooSmall;
            std::memcpy(text, s.c_str(), s.size() + 1);
            return noErr;
        });
    }
    static OSErr AsyncPlay(SPPluginRef plugin, DescriptorEventID event, PIActionDescriptor d,
                           PIDialogPlayOptions options, AsyncPlayCompletion completion, void* callerData,
                           std::int32_t* requestId)
    {
        MemHost* h = MemHost::current();
        if (!h)
            return kHostErrBadHandle;
        Guard guard = h->lock();
        if (OSErr e = h->enter(HostCall::ControlAsyncPlay, event))
            return e;
        // These checks come before the record and the request number, so a refused call leaves no
        // play behind and uses up no number.
        if (plugin != h->pluginRef() || !requestId)
            return kHostErrBadParameter;
        HostDescriptor* source = nullptr;
        if (d && !(source = desc(*h, d)))
            return kHostErrBadHandle;
        PlayRecord record;
        record.event = event;
        record.hasDescriptor = source != nullptr;
        if (source)
            record.descriptor = *source;
        record.options = options;
        record.asynchronous = true;
        record.requestId = h->m_nextRequestId++;
        h->m_plays.push_back(record);
        // The copy the host keeps: the caller may free its descriptor at once.
        Pending pending{record.requestId, event,      record.hasDescriptor, record.descriptor,
                        completion,       callerData, h->m_playsForgotten + h->m_plays.size() - 1};
        // The last number in pending is the play's place in m_plays plus m_playsForgotten: with 10
        // forgotten and 3 held, the newest play gets 12.
        pending.options = options;
        *requestId = record.requestId;
        // The request number has been written by now, so a completion that runs at once, or on
        // another thread, finds it already set for the caller.
        switch (h->m_mode) {
        case AsyncMode::Immediate:
            // Unlocked first, so that this call does not keep other threads out while the
            // completion runs. After this, h's shared state must not be touched here.
            guard.unlock();
            h->complete(std::move(pending));
            break;
        // Kept apart from the queue, but not lost: Cancel searches this container as well.
        case AsyncMode::Never:
            h->m_never.push_back(std::move(pending));
            break;
        // Both modes fill the same queue. The push happens under the lock and the notify follows
        // it, so a waiter that wakes finds the request there.
        case AsyncMode::HostThread:
        case AsyncMode::Queued:
            h->m_queue.push_back(std::move(pending));
            h->m_wake.notify_all();
            break;
        }
        return noErr;
    }
    static OSErr Cancel(SPPluginRef plugin, std::int32_t requestId)
    {
        return with(HostCall::ControlCancel, [&](MemHost& h) {
            if (plugin != h.pluginRef())
                return kHostErrBadParameter;
            // A request may wait in either container, so both are searched. One that was completed
            // at once is in neither and gives the no-such-request error.
            for (auto* pending : {&h.m_queue, &h.m_never}) {
                for (auto it = pending->begin(); it != pending->end(); ++it) {
                    if (it->requestId == requestId) {
                        // The erase makes the iterator invalid, so the function returns without
                        // going on with the loop. The completion is not called from here, and the
                        // play's record stays in m_plays.
                        pending->erase(it);
                        ++h.m_cancelled;
                        // Removing a request may have emptied the queue, so anyone waiting on
                        // m_idle has to look again.
                        h.m_idle.notify_all();
                        return noErr;
                    }
                }
            }
            return kHostErrNoSuchRequest;
        });
    }

    // ---- ZString suites ----

    // The host keeps every text as UTF-16 units; a ZString comes and goes in
    // either of two forms, the units themselves or UTF-8 bytes.
    struct Utf16Form
    {
        using Unit = UTF16Unit;
        using Text = std::u16string;
        // A count of 0 gives an empty text without reading the pointer, which may then be null.
        // Otherwise exactly count units are taken, zeros included.
        static Text fromUnits(const Unit* units, std::size_t count)
        {
            return count ? Text(reinterpret_cast<const char16_t*>(units), count) : Text();
        }
        // The form and the host use the same units, so nothing is converted in either direction.
        static std::u16string toHost(Text text) { return text; }
        static Text fromHost(const std::u16string& text) { return text; }
    };
    struct Utf8Form
    {
        using Unit = char;
        using Text = std::string;
        static Text fromUnits(const Unit* bytes, std::size_t count)
        {
            return count ? Text(bytes, count) : Text();
        }
        // Lengths differ between the two forms: é is 1 unit in the host and 2 bytes here.
        static std::u16string toHost(const Text& text) { return utf8ToUtf16(text); }
        static Text fromHost(const std::u16string& text) { return utf16ToUtf8(text); }
    };

    // Copies a text and a terminating zero into a caller's buffer; a buffer
    // too small for both is left as it was.
    template<typename Text, typename Unit>
    static OSErr copyWithZero(const Text& text, Unit* buffer, std::size_t bufferUnits)
    {
        // A text of 3 units needs a buffer of 4. A null buffer gives the same error as a short
        // one.
        if (!buffer || bufferUnits < text.size() + 1)
            return kHostErrBufferTooSmall;
        // memcpy counts bytes, so the length is scaled by the unit: 3 UTF-16 units are 6 bytes.
        // This needs Text's character type and Unit to be of the same size.
        std::memcpy(buffer, text.data(), text.size() * sizeof(Unit));
        buffer[text.size()] = 0;
        return noErr;
    }

    template<HostCall call, typename Form>
    static OSErr zMake(const typename Form::Unit* units, std::size_t count, ASZString* z)
    {
        return with(call, [&](MemHost& h) {
            // Null units are accepted with a count of 0, which makes an empty ZString; null with
            // any other count is refused.
            if (!z || (!units && count))
                return kHostErrBadParameter;
            // Given the three units a, b and zero with a count of 3, the text ends up 2 long.
            // Zeros in the middle stay, as only the end is trimmed.
            typename Form::Text text = Form::fromUnits(units, count);
            // A count that takes in the terminating zero does not make it text.
            while (!text.empty() && text.back() == 0)
                text.pop_back();
            *z = newZString(h, Form::toHost(std::move(text)));
            return noErr;
        });
    }
    // The length in the form's units, the terminating zero included.
    template<HostCall call, typename Form> static OSErr zLength(ASZString z, std::size_t* length)
    {
        return with(call, [&](MemHost& h) {
            std::u16string* p = zstr(h, z);
            if (!p)
                return kHostErrBadHandle;
            // For é the result is 2 in UTF-16 and 3 in UTF-8. The zero is always counted, so even
            // an empty text gives 1; a 0 appears only when the host is set to report zero lengths.
            if (!length)
                return kHostErrBadParameter;
            *length = h.zeroStringLengths() ? 0 : Form::fromHost(*p).size() + 1;
            return noErr;
        });
    }
    template<HostCall call, typename Form>
    static OSErr zCopy(ASZString z, typename Form::Unit* buffer, std::size_t bufferUnits)
    {
        return with(call, [&](MemHost& h) {
            std::u16string* p = zstr(h, z);
            if (!p)
                return kHostErrBadHandle;
            // The text is converted first and measured afterwards, so bufferUnits must be in the
            // form's own units, as zLength of the same form reports them.
            return copyWithZero(Form::fromHost(*p), buffer, bufferUnits);
        });
    }
    static OSErr ZRelease(ASZString z)
    {
        return with(HostCall::ZStringRelease, [&](MemHost& h) {
            std::u16string* p = zstr(h, z);
            if (!p)
                return kHostErrBadHandle;
            // Leaving the set is what makes later calls with this handle fail as a bad handle
            // instead of reaching the deleted string.
            h.m_liveZStrings.erase(p);
            delete p;
            return noErr;
        });
    }
    // ---- handle and alias suites ----

    static std::int32_t HGetSize(Handle a)
    {
        // The signature has no room for an error, so the result of with is dropped and 0 stands
        // for all failures: no host, an injected fault or an unknown handle.
        std::int32_t size = 0;
        with(HostCall::HandleGetSize, [&](MemHost& h) {
            // The size is in bytes with the terminating zero: a path of 4 units gives (4 + 1) * 2
            // = 10. A cloud path is measured the same way, as it is kept in UTF-16 too.
            if (HostAliasHandle* p = alias(h, a))
                size = static_cast<std::int32_t>((p->path.size() + 1) * sizeof(UTF16Unit));
            return noErr;
        });
        return size;
    }
    // Fails silently. An unknown or null handle does nothing, and after an injected fault the
    // alias is still live.
    static void HDispose(Handle a)
    {
        with(HostCall::HandleDispose, [&](MemHost& h) {
            if (HostAliasHandle* p = alias(h, a)) {
                h.m_liveHandles.erase(p);
                delete p;
            }
            return noErr;
        });
    }
    static OSErr AFromWidePath(const UTF16Unit* path, Handle* a)
    {
        return with(HostCall::AliasFromWidePath, [&](MemHost& h) {
            // An empty path is refused like a null one. The order matters: the pointer is tested
            // before its first unit is read.
            if (!path || !a || !*path)
                return kHostErrBadParameter;
            // Reads up to the first zero, so the caller's path must be terminated.
            std::u16string text(reinterpret_cast<const char16_t*>(path));
            *a = newAlias(h, HostAliasHandle{text, false});
            return noErr;
        });
    }
    static OSErr AFromCloudPath(const char* path, Handle* a)
    {
        // The path comes in as UTF-8 but is stored as UTF-16 in the same field as a file path; the
        // flag alone tells the two apart.
        return with(HostCall::AliasFromCloudPath, [&](MemHost& h) {
            if (!path || !a || !*path)
                return kHostErrBadParameter;
            *a = newAlias(h, HostAliasHandle{utf8ToUtf16(path), true});
            return noErr;
        });
    }
    static OSErr AIsCloud(Handle a, bool* cloud)
    {
        return with(HostCall::AliasIsCloud, [&](MemHost& h) {
            HostAliasHandle* p = alias(h, a);
            if (!p)
                return kHostErrBadHandle;
            if (!cloud)
                return kHostErrBadParameter;
            *cloud = p->cloud;
            return noErr;
        });
    }
    // Does not look at the cloud flag, so it copies out a cloud path as readily as a file path.
    // Callers that care ask AIsCloud first.
    static OSErr AGetWidePath(Handle a, UTF16Unit* buffer, std::size_t bufferUnits)
    {
        return with(HostCall::AliasGetWidePath, [&](MemHost& h) {
            HostAliasHandle* p = alias(h, a);
            if (!p)
                return kHostErrBadHandle;
            return copyWithZero(p->path, buffer, bufferUnits);
        });
    }
    // Hands the path out as a new ZString, so the caller needs no buffer size but must release it
    // through a ZString suite. The cloud flag is not checked here either.
    static OSErr AGetCloudPath(Handle a, ASZString* z)
    {
        return with(HostCall::AliasGetCloudPath, [&](MemHost& h) {
            HostAliasHandle* p = alias(h, a);
            if (!p)
                return kHostErrBadHandle;
            if (!z)
                return kHostErrBadParameter;
            *z = newZString(h, p->path);
            return noErr;
        });
    }

    // ---- basic suite ----

    static OSErr Acquire(const char* name, std::int32_t version, const void** suite)
    {
        const std::string n = name ? name : "";
        return with(HostCall::AcquireSuite, [&](MemHost& h) {
            if (!suite)
                return kHostErrBadParameter;
            // Faults set for one suite and version come before the lookup, so a suite that exists
            // can be refused with a chosen error. They add to the general rules that enter
            // applies.
            for (const auto& f : h.m_acquireFaults)
                if (f.name == n && f.version == version)
                    return f.error;
            const void* table = suiteTable(n, version);
            if (!table)
                return kHostErrNoSuchSuite;
            // Recorded only once the table is found, so Release accepts just those pairs that were
            // really handed out. On an error the caller's suite pointer is not written.
            h.m_acquired.insert({n, version});
            *suite = table;
            return noErr;
        });
    }
    static OSErr Release(const char* name, std::int32_t version)
    {
        const std::string n = name ? name : "";
        return with(HostCall::ReleaseSuite, [&](MemHost& h) {
            const auto it = h.m_acquired.find({n, version});
            if (it == h.m_acquired.end())
                return kHostErrNoSuchSuite;
            // Only the record goes away. The table itself is static, so nothing is freed.
            h.m_acquired.erase(it);
            return noErr;
        });
    }
    // Needs no host, takes no lock and is not counted. Null is equal to nothing, not even to
    // another null.
    static bool IsEqual(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }
};

namespace {

using C = MemHost::Access::Control;

// The entries are matched to the suite's members by position, so their order must follow the
// struct's. The same holds for the tables below.
const ActionControlSuite kControlSuite = {
    C::Play, C::Get, C::StringIDToTypeID, C::TypeIDToStringID, C::AsyncPlay, C::Cancel,
};

const ZStringSuite kZStringSuite = {
    C::zMake<HostCall::ZStringMakeFromUnicode, C::Utf16Form>,
    C::zLength<HostCall::ZStringLengthAsUnicode, C::Utf16Form>,
    C::zCopy<HostCall::ZStringAsUnicode, C::Utf16Form>,
    C::ZRelease,
};

// Starts with the same functions as the first version and adds the UTF-8 ones. Both work on the
// same live set, so a ZString made through one table can be read or released through the other.
const ZStringSuite2 kZStringSuite2 = {
    C::zMake<HostCall::ZStringMakeFromUnicode, C::Utf16Form>,
    C::zLength<HostCall::ZStringLengthAsUnicode, C::Utf16Form>,
    C::zCopy<HostCall::ZStringAsUnicode, C::Utf16Form>,
    C::ZRelease,
    C::zMake<HostCall::ZStringMakeFromCString, C::Utf8Form>,
    C::zLength<HostCall::ZStringLengthAsCString, C::Utf8Form>,
    C::zCopy<HostCall::ZStringAsCString, C::Utf8Form>,
};

const HandleSuite kHandleSuite = {C::HGetSize, C::HDispose};

const AliasUtilitySuite kAliasSuite = {C::AFromWidePath, C::AFromCloudPath, C::AIsCloud, C::AGetWidePath,
                                       C::AGetCloudPath};

// Not const, because basicSuite hands it out through a pointer to non-const.
SPBasicSuite kBasicSuite = {C::Acquire, C::Release, C::IsEqual};

} // namespace

// Both name and version must match exactly; a newer or older version is not offered instead. The
// ZString name is listed twice, and the version picks the table.
const void* MemHost::Access::suiteTable(const std::string& name, std::int32_t version)
{
    struct Entry
    {
        const char* name;
        std::int32_t version;
        const void* table;
    };
    // Built once, on the first lookup, which is also when the three object suites are asked for
    // their tables.
    static const Entry entries[] = {
        {kActionDescriptorSuiteName, kActionDescriptorSuiteVersion, memHostDescriptorSuite()},
        {kActionReferenceSuiteName, kActionReferenceSuiteVersion, memHostReferenceSuite()},
        {kActionListSuiteName, kActionListSuiteVersion, memHostListSuite()},
        {kActionControlSuiteName, kActionControlSuiteVersion, &kControlSuite},
        {kZStringSuiteName, kZStringSuiteVersion, &kZStringSuite},
        {kZStringSuiteName, kZStringSuite2Version, &kZStringSuite2},
        {kHandleSuiteName, kHandleSuiteVersion, &kHandleSuite},
        {kAliasUtilitySuiteName, kAliasUtilitySuiteVersion, &kAliasSuite},
    };
    for (const auto& e : entries)
        if (name == e.name && version == e.version)
            return e.table;
    return nullptr;
}

// All hosts share this one table. It carries no host, as Acquire and Release find the current one
// at the time they are called.
SPBasicSuite* MemHost::basicSuite()
{
    return &kBasicSuite;
}
