/*
 * Exercises the in-memory host through the same suite tables a plug-in acquires, and looks at the
 * outcome through the host's own inspection methods. Each test builds its own MemHost, which must
 * be gone before the next one is built because a second live host throws. The asynchronous tests
 * hand a callback and a state object to AsyncPlay, then either wait for the host thread or deliver
 * the queue themselves before they read that state. Descriptors and references are handles that
 * must be freed, and several tests end by checking that the live counts are back to zero.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/memhost/MemHost.h"

namespace {

// The suite comes back as an untyped pointer, so the cast is right only while name, version and
// struct type belong together. A failed EXPECT does not stop the test, and the caller would then
// get the null that s started with.
const ActionDescriptorSuite* descriptorSuite(MemHost& host)
{
    const void* s = nullptr;
    EXPECT_EQ(host.basicSuite()->AcquireSuite(kActionDescriptorSuiteName, kActionDescriptorSuiteVersion, &s),
              noErr);
    return static_cast<const ActionDescriptorSuite*>(s);
}

const ActionControlSuite* controlSuite(MemHost& host)
{
    const void* s = nullptr;
    EXPECT_EQ(host.basicSuite()->AcquireSuite(kActionControlSuiteName, kActionControlSuiteVersion, &s),
              noErr);
    return static_cast<const ActionControlSuite*>(s);
}

const ActionReferenceSuite* referenceSuite(MemHost& host)
{
    const void* s = nullptr;
    EXPECT_EQ(host.basicSuite()->AcquireSuite(kActionReferenceSuiteName, kActionReferenceSuiteVersion, &s),
              noErr);
    return static_cast<const ActionReferenceSuite*>(s);
}

// State that one asynchronous request shares with its callback. The callback may run on another
// thread, hence the atomics. The plain fields are written before calls is raised, so they may be
// read once calls is seen to be nonzero. The object must outlive the request, because the host
// keeps its address.
struct Completion
{
    std::atomic<int> calls{0};
    std::atomic<bool> requestReturned{false};
    std::atomic<bool> calledBeforeReturn{false};
    std::thread::id thread;
    OSErr error = noErr;
    std::int32_t requestId = 0;
};

void onCompleted(std::int32_t requestId, OSErr error, PIActionDescriptor result, void* data, std::int32_t,
                 void*)
{
    auto* c = static_cast<Completion*>(data);
    // requestPlay sets requestReturned after AsyncPlay has come back, so a callback that runs
    // inside AsyncPlay still finds it false.
    if (!c->requestReturned)
        c->calledBeforeReturn = true;
    c->thread = std::this_thread::get_id();
    c->error = error;
    c->requestId = requestId;
    // The callback has to free the result it is given, or the descriptor stays live in the host.
    // It receives no host argument, so it reaches the suite through MemHost::current().
    if (result)
        descriptorSuite(*MemHost::current())->Free(result);
    // Raised last, so that whoever sees the new count also sees the fields written above.
    ++c->calls;
}

// Sends one request with c as the callback's data and returns AsyncPlay's own error, not that of
// the execution, which arrives later in c.error. The request id is dropped here; a test that needs
// it reads it from the play record.
OSErr requestPlay(MemHost& host, Completion& c, DescriptorEventID event, PIActionDescriptor d = nullptr)
{
    std::int32_t id = 0;
    const OSErr e =
        controlSuite(host)->AsyncPlay(host.pluginRef(), event, d, kDialogSilent, onCompleted, &c, &id);
    c.requestReturned = true;
    return e;
}

} // namespace

TEST(MemHostStringIds, AreStableAndNeverLookLikeFourCharacterCodes)
{
    MemHost host;
    const DescriptorTypeID a = host.stringId("contentLayer");
    const DescriptorTypeID b = host.stringId("layerSection");
    EXPECT_NE(a, b);
    EXPECT_EQ(host.stringId("contentLayer"), a);
    EXPECT_EQ(host.textOfId(b), "layerSection");
    for (DescriptorTypeID id : {a, b}) {
        // The first byte of a printable code is at least a blank.
        EXPECT_LT(id >> 24, 0x20u);
        EXPECT_TRUE(StringIdTable::isStringId(id));
    }
    // The top byte of this code is 'L', 0x4C, which is above the limit of 0x20 that the string ids
    // stay under.
    EXPECT_FALSE(StringIdTable::isStringId(fourCharCode("Lyr ")));
    char text[32];
    EXPECT_EQ(controlSuite(host)->TypeIDToStringID(a, text, sizeof text), noErr);
    EXPECT_STREQ(text, "contentLayer");
    // A four-character code has no text in the table, so the lookup fails instead of spelling the
    // code out.
    EXPECT_EQ(controlSuite(host)->TypeIDToStringID(fourCharCode("Lyr "), text, sizeof text),
              kHostErrUnknownId);
}

TEST(MemHostDocuments, NumberLayersWithAndWithoutABackground)
{
    struct Case
    {
        bool background;
        std::int32_t firstIndex;
        std::int32_t layerCount;
    };
    // Both cases count four layers although the first stack holds five entries, because the
    // background is left out of layerCount. The reference index of the bottom entry is 0 when it
    // is the background and 1 when it is an ordinary layer.
    for (const Case c : {Case{true, 0, 4}, Case{false, 1, 4}}) {
        MemHost host;
        HostDocument& doc = host.documents().addDocument(u"Doc");
        if (c.background)
            doc.addBackground();
        doc.addLayer(u"A");
        doc.beginGroup(u"G");
        doc.addLayer(u"B");
        doc.endGroup();
        EXPECT_EQ(doc.layerCount(), c.layerCount); // A, end marker, B, group
        EXPECT_EQ(doc.referenceIndexOf(0), c.firstIndex);
        const std::int32_t bottom = doc.positionOfReferenceIndex(c.firstIndex);
        ASSERT_EQ(bottom, 0);
        // Item indexes count the background: reference index + 1 with one.
        const std::int32_t top = static_cast<std::int32_t>(doc.layers.size()) - 1;
        // With a background the top is position 4, reference index 4 and item index 5. Without one
        // it is position 3, and both indexes are 4.
        EXPECT_EQ(doc.itemIndexOf(top) - doc.referenceIndexOf(top), c.background ? 1 : 0);
        // The stack is stored from bottom to top, so a group's start is its highest entry and its
        // end marker lies below its children: the last three entries are end marker, B and group
        // start. Both the marker and B name the group as parent, and -1 means no parent.
        const HostLayer& group = doc.layers.back();
        const HostLayer& end = doc.layers[doc.layers.size() - 3];
        EXPECT_EQ(group.section, LayerSection::GroupStart);
        EXPECT_EQ(end.section, LayerSection::GroupEnd);
        EXPECT_EQ(end.parentId, group.id);
        EXPECT_EQ(doc.layers[doc.layers.size() - 2].parentId, group.id);
        EXPECT_EQ(group.parentId, -1);
    }
}

TEST(MemHostGet, AnswersPropertiesOfLayersByEveryForm)
{
    MemHost host;
    HostDocument& doc = host.documents().addDocument(u"Doc");
    doc.addBackground();
    const std::int32_t a = doc.addLayer(u"A");
    doc.layerById(a)->opacity = 128;
    const std::int32_t b = doc.addLayer(u"B");
    // A is selected while the other three references lead to B, so the target form passes only if
    // it follows the selection and not the top of the stack.
    doc.selectOnly(a);

    auto element = [](DescriptorFormID form) {
        ReferenceElement e;
        e.desiredClass = fourCharCode("Lyr ");
        e.form = form;
        return e;
    };
    ReferenceElement byIndex = element(kFormIndex);
    // The background has index 0, A has 1 and B has 2.
    byIndex.index = 2;
    ReferenceElement byId = element(kFormIdentifier);
    byId.identifier = static_cast<std::uint32_t>(b);
    ReferenceElement byName = element(kFormName);
    byName.name = u"B";
    ReferenceElement target = element(kFormEnumerated);
    target.enumType = fourCharCode("Ordn");
    target.enumValue = fourCharCode("Trgt");
    struct Case
    {
        ReferenceElement element;
        std::int32_t id;
    };
    for (const Case& c : {Case{byIndex, b}, Case{byId, b}, Case{byName, b}, Case{target, a}}) {
        ReferenceElement property;
        property.desiredClass = fourCharCode("Prpr");
        property.form = kFormProperty;
        property.property = fourCharCode("LyrI");
        HostReference r;
        // The order goes from the inside out: the wanted property first, then the layer that holds
        // it. The property element also limits the answer to that single item.
        r.elements = {property, c.element};
        HostDescriptor answer;
        ASSERT_EQ(host.get(r, answer), noErr);
        ASSERT_EQ(answer.items.size(), 1u);
        EXPECT_EQ(answer.find(fourCharCode("LyrI"))->integer, c.id);
    }
    ReferenceElement missing = element(kFormIdentifier);
    missing.identifier = 999;
    HostReference r;
    r.elements = {missing};
    HostDescriptor answer;
    EXPECT_EQ(host.get(r, answer), kHostErrNoSuchElement);
}

// A layer answers "layerKind" as the image editor does also when nothing
// gave it one: a pixel layer (the background too) 1, a group's start 7 and
// its end marker 13; a kind given is answered as it is.
TEST(MemHostGet, AnswersTheKindOfEveryLayer)
{
    MemHost host;
    HostDocument& doc = host.documents().addDocument(u"Doc");
    const std::int32_t background = doc.addBackground();
    const std::int32_t pixels = doc.addLayer(u"Pixels");
    doc.beginGroup(u"Group");
    doc.endGroup();
    const std::int32_t text = doc.addLayer(u"Text");
    const DescriptorKeyID kind = host.stringId("layerKind");
    // A text layer is added like any other and would answer 1; the value stored in its extra
    // properties takes precedence, so it answers 3.
    doc.layerById(text)->extra.put(kind, HostValue::integer32(3));
    std::int32_t groupStart = 0, groupEnd = 0;
    // The group adds two entries of its own to the stack, and this scan finds their ids by
    // section.
    for (const HostLayer& layer : doc.layers) {
        if (layer.section == LayerSection::GroupStart)
            groupStart = layer.id;
        if (layer.section == LayerSection::GroupEnd)
            groupEnd = layer.id;
    }
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {background, 1}, {pixels, 1}, {groupStart, 7}, {groupEnd, 13}, {text, 3}};
    for (const auto& [id, expected] : cases) {
        ReferenceElement property;
        property.desiredClass = fourCharCode("Prpr");
        property.form = kFormProperty;
        property.property = kind;
        ReferenceElement layer;
        layer.desiredClass = fourCharCode("Lyr ");
        layer.form = kFormIdentifier;
        layer.identifier = static_cast<std::uint32_t>(id);
        HostReference r;
        r.elements = {property, layer};
        HostDescriptor answer;
        ASSERT_EQ(host.get(r, answer), noErr) << id;
        // Must stop the test on a missing item, since the next line dereferences the result.
        ASSERT_NE(answer.find(kind), nullptr) << id;
        EXPECT_EQ(answer.find(kind)->integer, expected) << id;
    }
}

TEST(MemHostFaults, FailTheNthMatchingCallOnly)
{
    MemHost host;
    const ActionDescriptorSuite* s = descriptorSuite(host);
    // The last argument picks the matching call that fails, here the second, and the fault is then
    // used up. The failed call still counts, giving three calls but two live descriptors.
    host.injectFault(HostFault::on(HostCall::DescriptorMake, OSErr(-9), 2));
    PIActionDescriptor d[3] = {};
    EXPECT_EQ(s->Make(&d[0]), noErr);
    EXPECT_EQ(s->Make(&d[1]), OSErr(-9));
    EXPECT_EQ(s->Make(&d[2]), noErr);
    EXPECT_EQ(host.callCount(HostCall::DescriptorMake), 3);
    EXPECT_EQ(host.liveDescriptors(), 2u);

    HostFault repeat = HostFault::on(HostCall::DescriptorPutInteger, OSErr(-10), 1);
    // With repeat set the fault stays active after its first hit, until clearFaults() removes it.
    repeat.repeat = true;
    host.injectFault(repeat);
    EXPECT_EQ(s->PutInteger(d[0], fourCharCode("Wdth"), 1), OSErr(-10));
    EXPECT_EQ(s->PutInteger(d[0], fourCharCode("Wdth"), 1), OSErr(-10));
    host.clearFaults();
    EXPECT_EQ(s->PutInteger(d[0], fourCharCode("Wdth"), 1), noErr);
    // Handles the host never made, or already freed, are refused.
    EXPECT_NE(host.descriptorOf(d[2]), nullptr);
    EXPECT_EQ(s->Free(d[2]), noErr);
    EXPECT_EQ(host.descriptorOf(d[2]), nullptr);
    // The handle was freed just above, so a second Free is answered with an error and does not
    // touch another descriptor.
    EXPECT_EQ(s->Free(d[2]), kHostErrBadHandle);
}

TEST(MemHostAsync, CompletesOnceAfterTheRequestOnTheHostThread)
{
    MemHost host;
    // The completion waits for the gate, which the test opens only after the
    // request returned; it then sees that the request returned first.
    static std::mutex gate;
    // The completion is passed as a plain function pointer, so its lambda cannot capture and
    // shares this state through statics. Statics keep their values when the test is repeated in
    // one process, which is why some are reset before the request.
    static std::atomic<bool> returned{false};
    static std::atomic<bool> returnedFirst{false};
    static std::atomic<int> calls{0};
    static std::thread::id thread;
    returned = false;
    calls = 0;
    const AsyncPlayCompletion completion = [](std::int32_t, OSErr, PIActionDescriptor result, void*,
                                              std::int32_t, void*) {
        std::lock_guard<std::mutex> lock(gate);
        returnedFirst = returned.load();
        thread = std::this_thread::get_id();
        descriptorSuite(*MemHost::current())->Free(result);
        ++calls;
    };
    {
        // Held across AsyncPlay and the setting of returned. A completion that starts early on the
        // host thread blocks on the gate until this scope ends, so the order it sees does not
        // depend on timing.
        std::lock_guard<std::mutex> lock(gate);
        std::int32_t id = 0;
        ASSERT_EQ(controlSuite(host)->AsyncPlay(host.pluginRef(), fourCharCode("Mk  "), nullptr,
                                                kDialogSilent, completion, nullptr, &id),
                  noErr);
        returned = true;
    }
    // Must come after the gate is released, or the completion could not finish. The statics are
    // read only once the host is idle.
    ASSERT_TRUE(host.waitUntilIdle(2000));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(returnedFirst);
    EXPECT_EQ(thread, host.hostThreadId());
    EXPECT_NE(thread, std::this_thread::get_id());
    EXPECT_EQ(host.liveDescriptors(), 0u);
}

TEST(MemHostAsync, ModesDecideWhenTheCompletionRuns)
{
    MemHost host;
    host.setAsyncMode(AsyncMode::Immediate);
    Completion immediate;
    ASSERT_EQ(requestPlay(host, immediate, fourCharCode("Mk  ")), noErr);
    // In immediate mode the callback has already run inside AsyncPlay, so there is nothing to
    // deliver.
    EXPECT_EQ(immediate.calls, 1);
    EXPECT_TRUE(immediate.calledBeforeReturn);

    host.setAsyncMode(AsyncMode::Queued);
    Completion queued;
    ASSERT_EQ(requestPlay(host, queued, fourCharCode("Mk  ")), noErr);
    EXPECT_EQ(queued.calls, 0);
    EXPECT_EQ(host.pendingCount(), 1u);
    EXPECT_EQ(host.deliverPending(), 1);
    EXPECT_EQ(queued.calls, 1);
    // In queued mode the callback runs on the thread that calls deliverPending(), not on a host
    // thread.
    EXPECT_EQ(queued.thread, std::this_thread::get_id());

    host.setAsyncMode(AsyncMode::Never);
    Completion never;
    ASSERT_EQ(requestPlay(host, never, fourCharCode("Mk  ")), noErr);
    // In this mode delivery passes the request over but leaves it pending, so it can still be
    // cancelled.
    EXPECT_EQ(host.deliverPending(), 0);
    EXPECT_EQ(host.pendingCount(), 1u);
    std::int32_t lastId = host.plays().back().requestId;
    EXPECT_EQ(controlSuite(host)->Cancel(host.pluginRef(), lastId), noErr);
    // The first Cancel removed the request, so the same id is now unknown; the cancelled count
    // stays at 1.
    EXPECT_EQ(controlSuite(host)->Cancel(host.pluginRef(), lastId), kHostErrNoSuchRequest);
    EXPECT_EQ(host.pendingCount(), 0u);
    EXPECT_EQ(never.calls, 0);
    EXPECT_EQ(host.cancelledCount(), 1);
}

TEST(MemHostAsync, FailedRequestsNeverCompleteAndExecutionErrorsDo)
{
    MemHost host;
    host.setAsyncMode(AsyncMode::Queued);
    host.injectFault(HostFault::on(HostCall::ControlAsyncPlay, OSErr(-11)));
    Completion refused;
    // Here the request itself is refused: nothing is queued, no callback follows and no play is
    // recorded.
    EXPECT_EQ(requestPlay(host, refused, fourCharCode("Mk  ")), OSErr(-11));
    EXPECT_EQ(host.deliverPending(), 0);
    EXPECT_EQ(refused.calls, 0);
    EXPECT_TRUE(host.plays().empty());

    // This fault strikes when the event is executed, not when it is requested. AsyncPlay therefore
    // succeeds, and the error reaches both the callback and the play record.
    host.injectFault(HostFault::onEvent(HostCall::EventExecution, fourCharCode("Dlt "), OSErr(-12)));
    Completion failing;
    ASSERT_EQ(requestPlay(host, failing, fourCharCode("Dlt ")), noErr);
    EXPECT_EQ(host.deliverPending(), 1);
    EXPECT_EQ(failing.calls, 1);
    EXPECT_EQ(failing.error, OSErr(-12));
    ASSERT_EQ(host.plays().size(), 1u);
    EXPECT_EQ(host.plays()[0].result, OSErr(-12));
}

TEST(MemHostAsync, KeepsADeepCopyOfTheDescriptor)
{
    MemHost host;
    host.setAsyncMode(AsyncMode::Queued);
    const ActionDescriptorSuite* s = descriptorSuite(host);
    PIActionDescriptor inner = nullptr, outer = nullptr;
    s->Make(&inner);
    s->PutInteger(inner, fourCharCode("Wdth"), 5);
    s->Make(&outer);
    // The object is copied into outer at this moment, which is why the later change of inner to 6
    // leaves the 5 in place.
    s->PutObject(outer, fourCharCode("Usng"), fourCharCode("Lyr "), inner);
    s->PutInteger(inner, fourCharCode("Wdth"), 6); // after the put: not seen by outer
    Completion c;
    ASSERT_EQ(requestPlay(host, c, fourCharCode("Mk  "), outer), noErr);
    // Both handles are freed while the request is still queued, so the delivery has to work from
    // the host's own copy.
    s->Free(outer);
    s->Free(inner);
    EXPECT_EQ(host.deliverPending(), 1);
    const PlayRecord record = host.plays().at(0);
    ASSERT_TRUE(record.hasDescriptor);
    const HostValue* object = record.descriptor.find(fourCharCode("Usng"));
    ASSERT_NE(object, nullptr);
    // The id of an object value is the class given to PutObject, not the key it is stored under.
    EXPECT_EQ(object->id, fourCharCode("Lyr "));
    EXPECT_EQ(object->object->find(fourCharCode("Wdth"))->integer, 5);
    EXPECT_TRUE(record.executed);
}

TEST(MemHostSuites, ReferencesReadBackElementByElement)
{
    MemHost host;
    const ActionReferenceSuite* r = referenceSuite(host);
    PIActionReference ref = nullptr;
    ASSERT_EQ(r->Make(&ref), noErr);
    r->PutProperty(ref, fourCharCode("Prpr"), fourCharCode("Opct"));
    r->PutOffset(ref, fourCharCode("Dcmn"), -1);
    DescriptorFormID form = 0;
    // The plain getters read the first element put in, here the property; GetContainer leads on to
    // the next one, the document offset.
    EXPECT_EQ(r->GetForm(ref, &form), noErr);
    EXPECT_EQ(form, kFormProperty);
    PIActionReference container = nullptr;
    ASSERT_EQ(r->GetContainer(ref, &container), noErr);
    std::int32_t offset = 0;
    EXPECT_EQ(r->GetOffset(container, &offset), noErr);
    EXPECT_EQ(offset, -1);
    std::uint32_t index = 0;
    // The element has the offset form, so asking it for an index is a type error and not a zero.
    EXPECT_EQ(r->GetIndex(container, &index), kHostErrWrongType);
    PIActionReference none = nullptr;
    EXPECT_EQ(r->GetContainer(container, &none), kHostErrNoSuchElement);
    // The container is a reference handle of its own and needs its own Free; freeing ref alone
    // would leave one live.
    r->Free(container);
    r->Free(ref);
    EXPECT_EQ(host.liveReferences(), 0u);
}

TEST(MemHostSuites, OnlyOneHostServesAtATime)
{
    MemHost host;
    EXPECT_EQ(MemHost::current(), &host);
    // The constructor throws while the first host lives, since current() can name just one.
    EXPECT_THROW(MemHost second, std::logic_error);
    const void* s = nullptr;
    EXPECT_EQ(host.basicSuite()->AcquireSuite("no such suite", 1, &s), kHostErrNoSuchSuite);
    EXPECT_EQ(host.basicSuite()->AcquireSuite(kZStringSuiteName, 3, &s), kHostErrNoSuchSuite);
}

// A reader that has taken the plays drops them; the numbering goes on, and a
// completion finds its own record or, when that was dropped, none.
TEST(MemHostRecords, ForgottenPlaysLeaveTheRestNumberedAsTheyCame)
{
    MemHost host;
    host.setAsyncMode(AsyncMode::Queued);
    // Recorded whatever its result.
    (void)controlSuite(host)->Play(nullptr, fourCharCode("Mk  "), nullptr, kDialogSilent);
    Completion first;
    Completion second;
    ASSERT_EQ(requestPlay(host, first, fourCharCode("Dlt ")), noErr);
    ASSERT_EQ(requestPlay(host, second, fourCharCode("move")), noErr);
    // The plays are numbered from 0: the synchronous one is 0, "Dlt " is 1 and "move" is 2. Queued
    // requests are recorded when they are made, before they are delivered.
    ASSERT_EQ(host.plays().size(), 3u);

    host.forgetPlaysBefore(1);
    std::vector<PlayRecord> kept = host.plays();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].event, fourCharCode("Dlt "));
    EXPECT_EQ(host.playsFrom(2).size(), 1u);
    // A start below the first kept play is no error: it gives all that is left, here plays 1 and
    // 2.
    EXPECT_EQ(host.playsFrom(0).size(), 2u);
    EXPECT_TRUE(host.playsFrom(3).empty());

    // Drops the record of "Dlt " while its request is still queued. Both callbacks must run all
    // the same, and only "move" has a record left to be marked as executed.
    host.forgetPlaysBefore(2);
    EXPECT_EQ(host.deliverPending(), 2);
    EXPECT_EQ(first.calls, 1);
    kept = host.plays();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].event, fourCharCode("move"));
    EXPECT_TRUE(kept[0].executed);

    host.clearPlays();
    (void)controlSuite(host)->Play(nullptr, fourCharCode("Cls "), nullptr, kDialogSilent);
    // Clearing the records does not restart the numbering: plays 0 to 2 are gone, and "Cls "
    // becomes number 3.
    const std::vector<PlayRecord> after = host.playsFrom(3);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].event, fourCharCode("Cls "));
}
