/*
 * Plays events against the in-memory host and checks both sides: what the host recorded as played,
 * and what the node was told. The single plays run synchronously unless playAsynchronously is set,
 * while the command queue requests its steps asynchronously without that flag. The host's async
 * mode decides when a completion runs: Queued holds it until deliverPending, Immediate runs it
 * inside the request, and HostThread runs it on the host's own thread. Descriptors and queues are
 * often built in an inner scope, so that they are gone from the builder's side before the results
 * are checked. Many tests end by asking the host whether an object is still alive.
 */
#include "photoshop/core/AsynchronousExecuter.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/ConsecutiveCommandsExecuter.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/MenuCommands.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "tests/photoshop/core/HostTestSupport.h"

namespace {

// A descriptor with three keys in a telling order.
void fill(Auto_PIActionDescriptor& d)
{
    // Sorted by code the keys would come out as Algn, Angl, Wdth, so a play that lost the
    // insertion order cannot pass by chance.
    d.putInteger(fourCharCode("Wdth"), 3);
    d.putBoolean(fourCharCode("Algn"), true);
    d.putUnitFloat(fourCharCode("Angl"), kUnitAngle, 45.0);
}

// Must list the keys in the order fill() puts them; the tests compare the whole list, so a missing
// or an extra key fails as well.
std::vector<DescriptorKeyID> orderedKeys()
{
    return {fourCharCode("Wdth"), fourCharCode("Algn"), fourCharCode("Angl")};
}

} // namespace

TEST_F(HostTest, SynchronousPlayRecordsOrderedKeysIgnoresTheDialogAndReportsOnce)
{
    RecordingNode node;
    {
        // The descriptor is freed at the end of this scope, so the keys compared below come from
        // what the host kept and not from the builder's object.
        Auto_PIActionDescriptor d;
        fill(d);
        EXPECT_EQ(PlayDescriptorEvent(kEventMake, d, kDialogDisplay, &node), noErr);
    }
    // The braces make a list of one element, so this checks the number of reports as well as the
    // code: a second noErr would fail.
    EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
    const auto plays = host->plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].event, kEventMake);
    EXPECT_FALSE(plays[0].asynchronous);
    // The call asked for kDialogDisplay; a synchronous play goes out silent whatever the caller
    // passed.
    EXPECT_EQ(plays[0].options, kDialogSilent);
    EXPECT_EQ(plays[0].descriptor.keys(), orderedKeys());
    expectNoLeaks();
}

TEST_F(HostTest, SynchronousPlayErrorIsReportedAndReturned)
{
    RecordingNode node;
    // The fault strikes when the event is executed, not when it is requested, so the host still
    // records the play and at(0) below finds it.
    host->injectFault(HostFault::onEvent(HostCall::EventExecution, kEventMake, OSErr(-20)));
    EXPECT_EQ(PlayEventWithoutDescriptor(kEventMake, 0, &node), OSErr(-20));
    EXPECT_EQ(node.reports(), std::vector<OSErr>{OSErr(-20)});
    EXPECT_FALSE(host->plays().at(0).hasDescriptor);
}

TEST_F(HostTest, AsynchronousPlayReportsOnceAfterTheCallReturned)
{
    playAsynchronously = true;
    host->setAsyncMode(AsyncMode::Queued);
    RecordingNode node;
    {
        Auto_PIActionDescriptor d;
        fill(d);
        // noErr here says only that the host accepted the request. The outcome of the event comes
        // later, through the node.
        EXPECT_EQ(PlayDescriptorEvent(kEventMake, d, kDialogDisplay, &node), noErr);
    }
    // The builder has freed its descriptor; nothing is reported yet.
    EXPECT_TRUE(node.reports().empty());
    const auto plays = host->plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(node.requestId(), plays[0].requestId);
    // Unlike the synchronous play, the asynchronous one hands the caller's dialog option on
    // unchanged.
    EXPECT_EQ(plays[0].options, kDialogDisplay);
    EXPECT_EQ(plays[0].descriptor.keys(), orderedKeys());
    // deliverPending gives the number of completions it ran. The second call finds none left,
    // which shows that one request completes once.
    EXPECT_EQ(host->deliverPending(), 1);
    EXPECT_EQ(host->deliverPending(), 0);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
    expectNoLeaks();
}

TEST_F(HostTest, AsynchronousCompletionArrivesOnTheHostThread)
{
    playAsynchronously = true;
    RecordingNode node;
    EXPECT_EQ(PlayEventWithoutDescriptor(kEventMake, 0, &node), noErr);
    // The report is made on another thread, so the test has to wait for it before it reads the
    // node. Waiting for the host to become idle as well lets the completion finish its own
    // clean-up before the leak check counts objects.
    ASSERT_TRUE(node.waitForReports(1));
    ASSERT_TRUE(host->waitUntilIdle(2000));
    EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
    EXPECT_EQ(node.threads().at(0), host->hostThreadId());
    expectNoLeaks();
}

TEST_F(HostTest, AFailedRequestIsReportedAtOnceAndNeverCompletes)
{
    playAsynchronously = true;
    host->setAsyncMode(AsyncMode::Queued);
    host->injectFault(HostFault::on(HostCall::ControlAsyncPlay, OSErr(-21)));
    RecordingNode node;
    // A marker: a refused request has no id to store, so the node must still hold 77 afterwards.
    node.setRequestId(77);
    Auto_PIActionDescriptor d;
    // The refusal is both returned and reported to the node, and nothing is left pending that
    // could report it a second time.
    EXPECT_EQ(PlayDescriptorEvent(kEventMake, d, kDialogSilent, &node), OSErr(-21));
    EXPECT_EQ(host->deliverPending(), 0);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{OSErr(-21)});
    EXPECT_EQ(node.requestId(), 77);
}

TEST_F(HostTest, ACompletionErrorReachesTheNode)
{
    playAsynchronously = true;
    host->setAsyncMode(AsyncMode::Immediate);
    host->injectFault(HostFault::onEvent(HostCall::EventExecution, kEventMake, OSErr(-22)));
    RecordingNode node;
    // The request itself succeeds, so the call returns noErr although the event fails; -22 reaches
    // the node alone. In Immediate mode that has already happened when the call returns.
    EXPECT_EQ(PlayEventWithoutDescriptor(kEventMake, 0, &node), noErr);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{OSErr(-22)});
    expectNoLeaks();
}

TEST_F(HostTest, WithoutTheSuiteToFreeItsResultNothingIsPlayed)
{
    playAsynchronously = true;
    host->setAsyncMode(AsyncMode::Immediate);
    host->failAcquire(kActionDescriptorSuiteName, kActionDescriptorSuiteVersion, OSErr(-23));
    RecordingNode node;
    // The event carries no descriptor, yet the descriptor suite is needed to free the result the
    // host hands back. It is acquired before the request, so its refusal leaves as an exception
    // while nothing has been played.
    EXPECT_EQ(thrownCode([&] { PlayEventWithoutDescriptor(kEventMake, 0, &node); }), OSErr(-23));
    EXPECT_TRUE(host->plays().empty());
    expectNoLeaks();
}

TEST_F(HostTest, PlayByStringIdConvertsTheEventOrReportsTheConversionError)
{
    RecordingNode node;
    EXPECT_EQ(PlayEventByStringID("placedLayerConvertToLinked", &node), noErr);
    ASSERT_EQ(host->plays().size(), 1u);
    EXPECT_EQ(host->plays()[0].event, host->stringId("placedLayerConvertToLinked"));
    EXPECT_FALSE(host->plays()[0].hasDescriptor);
    // From here the name cannot be converted to an event id. The error is still returned and
    // reported, but no play is added, so the count below stays at the 1 of the first call.
    host->injectFault(HostFault::onStringId("rasterizeLayer", OSErr(-23)));
    EXPECT_EQ(PlayEventByStringID("rasterizeLayer", &node), OSErr(-23));
    EXPECT_EQ(node.reports(), (std::vector<OSErr>{noErr, OSErr(-23)}));
    EXPECT_EQ(host->plays().size(), 1u);
}

TEST_F(HostTest, MenuCommandSelectsTheMenuItem)
{
    RecordingNode node;
    EXPECT_EQ(RunMenuCommandByStringID("toggleProofColors", &node), noErr);
    const auto plays = host->plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].event, fourCharCode("slct"));
    // The menu command travels as a select event whose target, under the key 'null', is a
    // reference with one enumerated element: the menu item's string id is the enum value.
    const HostValue* target = plays[0].descriptor.find(fourCharCode("null"));
    ASSERT_NE(target, nullptr);
    ASSERT_EQ(target->reference->elements.size(), 1u);
    const ReferenceElement& e = target->reference->elements[0];
    EXPECT_EQ(e.desiredClass, fourCharCode("Mn  "));
    EXPECT_EQ(e.enumType, fourCharCode("MnIt"));
    EXPECT_EQ(e.enumValue, host->stringId("toggleProofColors"));

    // The descriptor can no longer take the reference, so the command fails before anything is
    // played. The node hears the error as it would hear that of a play, and the reference and
    // descriptor already made are freed.
    host->injectFault(HostFault::on(HostCall::DescriptorPutReference, OSErr(-24)));
    EXPECT_EQ(RunMenuCommandByStringID("toggleProofColors", &node), OSErr(-24));
    EXPECT_EQ(node.reports(), (std::vector<OSErr>{noErr, OSErr(-24)}));
    EXPECT_EQ(host->plays().size(), 1u);
    expectNoLeaks();
}

TEST_F(NoHostTest, InTheEditorPlaysNeverReachAHost)
{
    RecordingNode node;
    // The conversion is guarded: the missing suite becomes 'BWer'.
    EXPECT_EQ(PlayEventByStringID("rasterizeLayer", &node), kErrBWer);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{kErrBWer});
    // The owners are made before the guard: 'Parm' passes to the caller.
    EXPECT_EQ(thrownCode([&] { RunMenuCommandByStringID("toggleProofColors", &node); }), kErrParm);
    EXPECT_EQ(thrownCode([&] { PlayEventWithoutDescriptor(fourCharCode("Mk  "), 0, &node); }), kErrParm);
    // Still the one report of the guarded conversion: the two calls that threw told the node
    // nothing, so their caller learns of the failure from the exception alone.
    EXPECT_EQ(node.reports().size(), 1u);
}

namespace {

// Builds a queue that has not been started, with one silent step for each event in the given
// order.
std::shared_ptr<ConsecutiveCommandsExecuter> queueOf(NodeInterface* node,
                                                     std::initializer_list<DescriptorEventID> events)
{
    auto queue = ConsecutiveCommandsExecuter::create(node);
    for (DescriptorEventID event : events) {
        Auto_PIActionDescriptor d;
        // Evaluated before the append, so the first step carries 1 and the later ones 0. The local
        // descriptor is freed at the end of each round, and the step has to live on with a
        // descriptor of its own.
        d.putInteger(fourCharCode("Cnt "), static_cast<std::int32_t>(queue->isEmpty()));
        queue->append(std::make_shared<PhotoshopCommandInfo>(event, d, kDialogSilent));
    }
    return queue;
}

std::vector<DescriptorEventID> playedEvents(const MemHost& host)
{
    std::vector<DescriptorEventID> out;
    for (const auto& p : host.plays())
        out.push_back(p.event);
    return out;
}

const DescriptorEventID kA = fourCharCode("AAAA"), kB = fourCharCode("BBBB"), kC = fourCharCode("CCCC");

} // namespace

TEST_F(HostTest, AnEmptyQueueReportsZeroAndPlaysNothing)
{
    RecordingNode node;
    auto queue = ConsecutiveCommandsExecuter::create(&node);
    // With no step to wait for, the node is told before start returns, even though no host request
    // was made.
    EXPECT_EQ(ConsecutiveCommandsExecuter::start(queue), noErr);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
    EXPECT_TRUE(host->plays().empty());
    // start takes the queue out of the caller's pointer, so the pointer is null afterwards and
    // cannot be used to append or to start again.
    EXPECT_EQ(queue, nullptr);
}

TEST_F(HostTest, QueuedStepsPlayInOrderAndReportOnceAtTheEnd)
{
    struct Mode
    {
        AsyncMode mode;
        const char* name;
    };
    for (const Mode m : {Mode{AsyncMode::Queued, "queued"}, Mode{AsyncMode::Immediate, "immediate"},
                         Mode{AsyncMode::HostThread, "host thread"}}) {
        SCOPED_TRACE(m.name);
        // One host serves the three modes, so the plays of the round before must be dropped or the
        // list of events would grow from round to round.
        host->clearPlays();
        host->setAsyncMode(m.mode);
        RecordingNode node;
        {
            // The builder's pointer ends with this scope, before a queued completion has run. From
            // then on the running chain itself has to keep the queue and its remaining steps
            // alive.
            auto queue = queueOf(&node, {kA, kB, kC});
            EXPECT_EQ(ConsecutiveCommandsExecuter::start(queue), noErr);
        }
        if (m.mode == AsyncMode::Queued) {
            // A step is requested when the one before it has completed, so kB and kC are not yet
            // with the host.
            EXPECT_EQ(playedEvents(*host), std::vector<DescriptorEventID>{kA});
            // One call delivers all three: the completion of kA requests kB, whose completion
            // becomes pending while the call is still running, and the same again for kC.
            EXPECT_EQ(host->deliverPending(), 3);
        }
        ASSERT_TRUE(node.waitForReports(1));
        ASSERT_TRUE(host->waitUntilIdle(2000));
        EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
        EXPECT_EQ(playedEvents(*host), (std::vector<DescriptorEventID>{kA, kB, kC}));
        // A completion that runs before its request returned (inside it, or
        // on the host thread at once) may come before the request id is
        // stored; only a host that completes later is sure to leave the last.
        if (m.mode == AsyncMode::Queued) {
            EXPECT_EQ(node.requestId(), host->plays().back().requestId);
        }
        expectNoLeaks();
    }
}

TEST_F(HostTest, AQueueWhoseSecondStepFailsNeverPlaysTheThird)
{
    host->setAsyncMode(AsyncMode::Queued);
    host->injectFault(HostFault::onEvent(HostCall::EventExecution, kB, OSErr(-30)));
    RecordingNode node;
    {
        auto queue = queueOf(&node, {kA, kB, kC});
        ConsecutiveCommandsExecuter::start(queue);
    }
    // Two completions run, the success of kA and the error of kB. The second ends the chain, so kC
    // is not requested and the node hears -30 instead of a noErr for kA.
    EXPECT_EQ(host->deliverPending(), 2);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{OSErr(-30)});
    EXPECT_EQ(playedEvents(*host), (std::vector<DescriptorEventID>{kA, kB}));
    expectNoLeaks();
}

TEST_F(HostTest, AQueueWhoseRequestFailsReportsItAndFreesEverything)
{
    struct Case
    {
        // Counted from 1. If request 1 is refused nothing is played and start returns the error;
        // if request 2 is refused kA has been played and start has long returned noErr, so the
        // node alone hears of it.
        int failingRequest;
        std::size_t played;
    };
    for (const Case c : {Case{1, 0}, Case{2, 1}}) {
        SCOPED_TRACE(c.failingRequest);
        host->clearPlays();
        host->clearFaults();
        host->setAsyncMode(AsyncMode::Queued);
        host->injectFault(HostFault::on(HostCall::ControlAsyncPlay, OSErr(-31), c.failingRequest));
        RecordingNode node;
        OSErr started = noErr;
        {
            auto queue = queueOf(&node, {kA, kB, kC});
            started = ConsecutiveCommandsExecuter::start(queue);
        }
        // The count is not checked since it differs: nothing is pending in the first case, and the
        // completion of kA in the second.
        host->deliverPending();
        EXPECT_EQ(started, c.failingRequest == 1 ? OSErr(-31) : noErr);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{OSErr(-31)});
        EXPECT_EQ(host->plays().size(), c.played);
        expectNoLeaks();
    }
}

namespace {
// A step whose request throws, as a suite getter does when the host cannot
// give the suite; it counts its own copies so a leaked queue shows.
class ThrowingStep : public BaseCommandInfo
{
public:
    // The counter is held by reference, so it must outlive each queue the step is put into.
    explicit ThrowingStep(int& alive)
        : m_alive(alive)
    {
        ++m_alive;
    }
    ~ThrowingStep() override { --m_alive; }
    int kind() const override { return 0; }
    OSErr execute(AsyncPlayCompletion, void*, std::int32_t*, NodeInterface*) override { throw OSErr(-108); }

private:
    int& m_alive;
};
} // namespace

// A request that throws leaves no queue behind: before the chain started the
// builder's pointer frees it and the exception reaches the builder's caller;
// inside the chain the host's callback ends it with the error and lets
// nothing escape.
TEST_F(HostTest, AQueueWhoseRequestThrowsIsFreedAndHeardOnce)
{
    host->setAsyncMode(AsyncMode::Queued);
    {
        SCOPED_TRACE("the first request: the action control suite cannot be acquired");
        host->failAcquire(kActionControlSuiteName, kActionControlSuiteVersion, OSErr(-108));
        RecordingNode node;
        std::weak_ptr<ConsecutiveCommandsExecuter> watched;
        OSErr thrown = noErr;
        {
            auto queue = queueOf(&node, {kA, kB});
            // A weak pointer does not keep the queue alive, so it can tell below whether the queue
            // was really freed.
            watched = queue;
            thrown = thrownCode([&] { ConsecutiveCommandsExecuter::start(queue); });
            EXPECT_EQ(queue, nullptr);
        }
        EXPECT_EQ(thrown, OSErr(-108));
        EXPECT_TRUE(watched.expired());
        // The caller already has the exception; a report to the node would announce the same
        // failure twice.
        EXPECT_TRUE(node.reports().empty());
        EXPECT_TRUE(host->plays().empty());
        expectNoLeaks();
        // The refused suite would otherwise stop the second part at its first request.
        host->clearFaults();
    }
    {
        SCOPED_TRACE("a later request, from the host's callback");
        int alive = 0;
        RecordingNode node;
        {
            auto queue = queueOf(&node, {kA});
            queue->append(std::make_shared<ThrowingStep>(alive));
            // The kC step is taken out of a temporary queue, which dies at the end of this
            // statement; the step itself lives on in the longer queue.
            queue->append(queueOf(&node, {kC})->takeFirst());
            EXPECT_EQ(ConsecutiveCommandsExecuter::start(queue), noErr);
        }
        // The builder's pointer is gone and the throwing step still exists, so the pending request
        // for kA is what holds the chain.
        EXPECT_EQ(alive, 1);
        // The completion of kA runs the throwing step. The exception is turned into the report of
        // -108, kC is dropped unplayed, and the queue is freed with its steps, which brings the
        // counter back to 0.
        EXPECT_NO_THROW(host->deliverPending());
        EXPECT_EQ(node.reports(), std::vector<OSErr>{OSErr(-108)});
        EXPECT_EQ(playedEvents(*host), std::vector<DescriptorEventID>{kA});
        EXPECT_EQ(alive, 0);
        expectNoLeaks();
    }
}

TEST_F(HostTest, AnIdleQueueIsFreedWithItsStepsWhenTheBuilderDropsIt)
{
    RecordingNode node;
    {
        auto queue = queueOf(&node, {kA, kB});
        // One descriptor for each step; those that queueOf filled are already freed.
        EXPECT_EQ(host->liveDescriptors(), 2u);
    }
    expectNoLeaks();
    EXPECT_TRUE(node.reports().empty());
}

TEST_F(HostTest, PostCommandReadsAPropertyThroughGetd)
{
    HostDocument& doc = host->documents().addDocument(u"Doc");
    doc.addLayer(u"Only");
    Auto_PIActionDescriptor request;
    Auto_PIActionReference r;
    // The reference is built from the inside out: first the property wanted, then the document it
    // belongs to.
    r.putProperty(fourCharCode("Prpr"), fourCharCode("NmbL"));
    r.putTarget(fourCharCode("Dcmn"));
    request.putReference(fourCharCode("null"), r.get());

    // Made with false, the owner starts without a descriptor of its own, so the handle assigned
    // next is the one it frees.
    Auto_PIActionDescriptor result(false);
    result.handle = SynchronousPostCommand().execute(request.get());
    ASSERT_NE(result.get(), nullptr);
    std::int32_t count = 0;
    EXPECT_EQ(GetDescriptorValue(result.get(), fourCharCode("NmbL"), &count, nullptr), noErr);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(host->plays().back().event, fourCharCode("getd"));
}

TEST_F(HostTest, PostCommandGivesNoneOnErrorsAndTimeOuts)
{
    Auto_PIActionDescriptor request;
    // No document: the completion carries an error, and the call does not block.
    EXPECT_EQ(executePostCommandSync(request.get()), nullptr);
    host->injectFault(HostFault::on(HostCall::ControlAsyncPlay, OSErr(-32)));
    // A refused request gives null too and leaves nothing to cancel, so the count of 1 below
    // belongs to the timed-out call.
    EXPECT_EQ(executePostCommandSync(request.get()), nullptr);
    host->setAsyncMode(AsyncMode::Never);
    // The completion never comes, so the wait has to end by its limits. The request is then
    // cancelled, and no completion can arrive for a call that has returned.
    EXPECT_EQ(executePostCommandSync(request.get(), 20, 20), nullptr);
    EXPECT_EQ(host->cancelledCount(), 1);
    EXPECT_EQ(host->pendingCount(), 0u);
    host->waitUntilIdle(2000);
}

TEST_F(HostTest, AsynchronousExecuterHandsACopyOfTheResultAndCancelsWhenDestroyed)
{
    host->setAsyncMode(AsyncMode::Queued);
    std::vector<PIActionDescriptor> results;
    {
        AsynchronousExecuter executer;
        executer.resultGot = [&](PIActionDescriptor r) { results.push_back(r); };
        ASSERT_EQ(executer.doWork(kEventMake, nullptr, kDialogSilent), noErr);
        EXPECT_NE(executer.requestId, 0);
        EXPECT_EQ(host->deliverPending(), 1);
        EXPECT_EQ(executer.requestId, 0);
    }
    ASSERT_EQ(results.size(), 1u);
    ASSERT_NE(results[0], nullptr);
    // The result outlives both the completion and the executer, since the callback was given a
    // copy. Whoever receives it has to free it, as the next line does.
    EXPECT_EQ(host->liveDescriptors(), 1u);
    FreeResultDescriptor(results[0]);
    {
        // Destroyed with its request still pending. The destructor cancels it, so the host does
        // not call back into an object that is gone.
        AsynchronousExecuter pending;
        ASSERT_EQ(pending.doWork(kEventMake, nullptr, kDialogSilent), noErr);
    }
    EXPECT_EQ(host->cancelledCount(), 1);
    EXPECT_EQ(host->deliverPending(), 0);
    expectNoLeaks();
}
