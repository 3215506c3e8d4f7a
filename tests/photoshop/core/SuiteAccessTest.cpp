/*
 * Exercises the host suite getters, the owners built on top of them and the decimal puts, first
 * with no host and then against a scripted one. The getters keep each suite after its first use,
 * the owners reach the host through those getters, and an error therefore travels from the host
 * through a getter or a make into an exception that thrownCode catches. Host tests inject faults,
 * count calls and count live objects. Faults and cached suites are state shared within a test, so
 * a fault must be cleared before a retry can succeed.
 */
#include <limits>

#include "photoshop/core/Auto_Handle.h"
#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/FailureReason.h"
#include "photoshop/core/PathToAlias.h"
#include "tests/photoshop/core/HostTestSupport.h"

namespace {

// Pairs a getter with the name printed when its check fails. The lambdas capture nothing, so a
// plain function pointer can hold them, and they drop the suite pointer because only the throw or
// the acquire matters here.
struct Getter
{
    const char* name;
    void (*call)();
};

// One entry for each suite. The acquire test expects 8 acquires and 8 releases, so a getter added
// here changes those numbers too.
const Getter kGetters[] = {
    {"descriptor", [] { GetActionDescriptorSuite(); }},
    {"reference", [] { GetActionReferenceSuite(); }},
    {"list", [] { GetActionListSuite(); }},
    {"control", [] { GetActionControlSuite(); }},
    {"zstring", [] { GetZStringSuite(); }},
    {"zstring2", [] { GetZStringSuite2(); }},
    {"handle", [] { GetHandleSuite(); }},
    {"alias", [] { GetAliasUtilitySuite(); }},
};

} // namespace

TEST_F(NoHostTest, EverySuiteGetterThrowsParmAndKeepsThrowingIt)
{
    for (const auto& g : kGetters) {
        EXPECT_EQ(thrownCode(g.call), kErrParm) << g.name;
        // The cache stays empty, so the second use fails the same way.
        EXPECT_EQ(thrownCode(g.call), kErrParm) << g.name;
    }
}

TEST_F(NoHostTest, OwnersThatMakeThrowParmAndUnfilledOwnersAreHarmless)
{
    // The default constructor makes the object in the host at once, so the missing suite shows up
    // as a throw from the constructor itself.
    EXPECT_EQ(thrownCode([] { Auto_PIActionDescriptor d; }), kErrParm);
    EXPECT_EQ(thrownCode([] { Auto_PIActionReference r; }), kErrParm);
    EXPECT_EQ(thrownCode([] { Auto_PIActionList l; }), kErrParm);
    // Owners that never touch the host are made and destroyed without a throw.
    EXPECT_NO_THROW({
        Auto_PIActionDescriptor d(false);
        Auto_PIActionReference r(false);
        Auto_PIActionList l(false);
        Auto_Handle h;
    });
}

TEST_F(HostTest, EachSuiteIsAcquiredOnceAndReleasedAtExit)
{
    // Three rounds over eight getters are 24 calls, yet 8 acquires are expected, so rounds two and
    // three must be answered from the cache.
    for (int round = 0; round < 3; ++round)
        for (const auto& g : kGetters)
            EXPECT_NO_THROW(g.call()) << g.name;
    EXPECT_EQ(host->callCount(HostCall::AcquireSuite), 8);
    EXPECT_EQ(host->acquiredSuites(), 8u);
    ReleaseCachedSuites();
    EXPECT_EQ(host->acquiredSuites(), 0u);
    EXPECT_EQ(host->callCount(HostCall::ReleaseSuite), 8);
}

TEST_F(HostTest, AFailedAcquireThrowsTheHostsErrorAndIsRetriedLater)
{
    // The fault is bound to one suite name and version, so the other suites could still be
    // acquired.
    host->failAcquire(kActionListSuiteName, kActionListSuiteVersion, OSErr(-108));
    EXPECT_EQ(thrownCode([] { GetActionListSuite(); }), OSErr(-108));
    // The second failure, reached through an owner, shows that the failed acquire left nothing in
    // the cache.
    EXPECT_EQ(thrownCode([] { Auto_PIActionList l; }), OSErr(-108));
    host->clearFaults();
    EXPECT_NE(GetActionListSuite(), nullptr);
}

TEST_F(HostTest, AFailedMakeThrowsTheSuiteError)
{
    // The suites are available now and just the make fails. Each make gets its own code, so a
    // mix-up between the three owners would be noticed.
    host->injectFault(HostFault::on(HostCall::DescriptorMake, OSErr(-25), 1));
    EXPECT_EQ(thrownCode([] { Auto_PIActionDescriptor d; }), OSErr(-25));
    host->injectFault(HostFault::on(HostCall::ReferenceMake, OSErr(-26), 1));
    EXPECT_EQ(thrownCode([] { Auto_PIActionReference r; }), OSErr(-26));
    host->injectFault(HostFault::on(HostCall::ListMake, OSErr(-27), 1));
    EXPECT_EQ(thrownCode([] { Auto_PIActionList l; }), OSErr(-27));
    expectNoLeaks();
}

TEST_F(HostTest, OwnersFreeExactlyWhatTheyOwn)
{
    {
        Auto_PIActionDescriptor d;
        Auto_PIActionReference r;
        Auto_PIActionList l;
        EXPECT_EQ(host->liveDescriptors(), 1u);
        EXPECT_EQ(host->liveReferences(), 1u);
        EXPECT_EQ(host->liveLists(), 1u);
    }
    expectNoLeaks();
    // Taken before any further descriptor is made, so the single free belongs to the owner of the
    // block above.
    EXPECT_EQ(host->callCount(HostCall::DescriptorFree), 1);

    // An owner that gave its handle up leaves it alive.
    PIActionDescriptor kept = nullptr;
    {
        Auto_PIActionDescriptor d;
        // The handle is copied out before ownership is dropped, since the free further down needs
        // it once the owner is gone.
        kept = d.get();
        d.owns = false;
    }
    EXPECT_EQ(host->liveDescriptors(), 1u);
    EXPECT_EQ(GetActionDescriptorSuite()->Free(kept), noErr);

    // Owners made without make and never filled free nothing.
    const int freesBefore = host->callCount(HostCall::DescriptorFree);
    {
        Auto_PIActionDescriptor d(false);
        Auto_PIActionReference r(false);
        Auto_PIActionList l(false);
    }
    EXPECT_EQ(host->callCount(HostCall::DescriptorFree), freesBefore);
    // Still one free each, from the first block, the only one that made a reference and a list.
    EXPECT_EQ(host->callCount(HostCall::ReferenceFree), 1);
    EXPECT_EQ(host->callCount(HostCall::ListFree), 1);
}

TEST_F(HostTest, HandleOwnerDisposesAliasesButNeverTheMarker)
{
    {
        Auto_Handle alias;
        ASSERT_EQ(PathToAlias("/tmp/picture.psd", alias.handle), noErr);
        EXPECT_EQ(host->liveHandles(), 1u);
    }
    EXPECT_EQ(host->liveHandles(), 0u);
    EXPECT_EQ(host->callCount(HostCall::HandleDispose), 1);
    {
        Auto_Handle marker;
        // The owner keeps its default ownership here, so it is the destructor that has to
        // recognise the marker and skip the dispose.
        marker.handle = noAliasMarkerHandle();
    }
    {
        Auto_Handle notOwned;
        ASSERT_EQ(PathToAlias("/tmp/other.psd", notOwned.handle), noErr);
        notOwned.owns = false;
    }
    EXPECT_EQ(host->callCount(HostCall::HandleDispose), 1);
    // The remaining handle is the alias of other.psd, whose owner was told not to own it.
    EXPECT_EQ(host->liveHandles(), 1u);
}

TEST_F(HostTest, ClearEmptiesTheDescriptorOnlyWithTheClearFlag)
{
    Auto_PIActionDescriptor d;
    ASSERT_EQ(d.putInteger(fourCharCode("Wdth"), 3), noErr);
    // Without the flag the call still answers noErr, so a caller can't tell from the result that
    // the keys were kept.
    EXPECT_EQ(d.clear(), noErr);
    EXPECT_TRUE(d.hasKey(fourCharCode("Wdth")));
    d.clearFlag = true;
    EXPECT_EQ(d.clear(), noErr);
    EXPECT_FALSE(d.hasKey(fourCharCode("Wdth")));
    // Clearing empties the owner but still leaves it with a usable descriptor.
    EXPECT_NE(d.get(), nullptr);
}

// Every decimal put of the suites the core plays through (a descriptor's
// float and unit float, a list's float and unit float): a value that is not
// a number is refused with kErrParm and words and puts nothing; any number,
// infinities and the smallest included, goes in as given.
TEST_F(HostTest, EveryDecimalPutRefusesAValueThatIsNotANumber)
{
    // The key ends in a space that the refusal words leave out: they name it as Qxz.
    const DescriptorKeyID key = fourCharCode("Qxz ");
    const DescriptorUnitID unit = fourCharCode("#Prc");
    // One signature covers all four puts, so the loops can pass a descriptor and a list each time
    // and let the lambda ignore what it doesn't need. The flag picks which of the two is counted
    // afterwards.
    struct Put
    {
        const char* name;
        OSErr (*put)(PIActionDescriptor, PIActionList, DescriptorKeyID, DescriptorUnitID, double);
        bool intoList;
        const char* words;
    };
    const Put puts[] = {
        {"descriptor float",
         [](PIActionDescriptor d, PIActionList, DescriptorKeyID k, DescriptorUnitID, double v) {
             return GetActionDescriptorSuite()->PutFloat(d, k, v);
         },
         false, "the value of \"Qxz\" is not a number"},
        {"descriptor unit float",
         [](PIActionDescriptor d, PIActionList, DescriptorKeyID k, DescriptorUnitID u, double v) {
             return GetActionDescriptorSuite()->PutUnitFloat(d, k, u, v);
         },
         false, "the value of \"Qxz\" is not a number"},
        {"list float",
         [](PIActionDescriptor, PIActionList l, DescriptorKeyID, DescriptorUnitID, double v) {
             return GetActionListSuite()->PutFloat(l, v);
         },
         true, "a value of a list is not a number"},
        {"list unit float",
         [](PIActionDescriptor, PIActionList l, DescriptorKeyID, DescriptorUnitID u, double v) {
             return GetActionListSuite()->PutUnitFloat(l, u, v);
         },
         true, "a value of a list is not a number"},
    };
    // 1e-320 lies below the smallest normal double, so a check that accepted only normal values
    // would wrongly refuse it, and zero as well.
    const double numbers[] = {0.0, -2.5, 1e-320, std::numeric_limits<double>::infinity()};
    // Negating a NaN changes its sign but it remains a NaN, so both forms must be refused.
    const double notNumbers[] = {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN()};
    for (const Put& p : puts) {
        SCOPED_TRACE(p.name);
        const auto count = [&](Auto_PIActionDescriptor& d, Auto_PIActionList& l) {
            std::uint32_t n = 0;
            EXPECT_EQ(p.intoList ? GetActionListSuite()->GetCount(l.get(), &n)
                                 : GetActionDescriptorSuite()->GetCount(d.get(), &n),
                      noErr);
            return n;
        };
        for (double value : notNumbers) {
            Auto_PIActionDescriptor d;
            Auto_PIActionList l;
            // Takes away a reason left by an earlier refusal, so the words compared below can only
            // come from this put.
            TakeRefusedGetReason();
            EXPECT_EQ(p.put(d.get(), l.get(), key, unit, value), kErrParm);
            EXPECT_EQ(TakeRefusedGetReason(), p.words);
            EXPECT_EQ(count(d, l), 0u);
        }
        // New owners for each value keep the expected count at 1; a shared list would hold 2 after
        // the second put.
        for (double value : numbers) {
            Auto_PIActionDescriptor d;
            Auto_PIActionList l;
            EXPECT_EQ(p.put(d.get(), l.get(), key, unit, value), noErr) << value;
            EXPECT_EQ(count(d, l), 1u);
        }
    }
    expectNoLeaks();
}
