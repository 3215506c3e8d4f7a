#include "photoshop/core/Auto_Handle.h"
#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/PathToAlias.h"
#include "tests/photoshop/core/HostTestSupport.h"

namespace {

struct Getter
{
    const char* name;
    void (*call)();
};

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
    host->failAcquire(kActionListSuiteName, kActionListSuiteVersion, OSErr(-108));
    EXPECT_EQ(thrownCode([] { GetActionListSuite(); }), OSErr(-108));
    EXPECT_EQ(thrownCode([] { Auto_PIActionList l; }), OSErr(-108));
    host->clearFaults();
    EXPECT_NE(GetActionListSuite(), nullptr);
}

TEST_F(HostTest, AFailedMakeThrowsTheSuiteError)
{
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
    EXPECT_EQ(host->callCount(HostCall::DescriptorFree), 1);

    // An owner that gave its handle up leaves it alive.
    PIActionDescriptor kept = nullptr;
    {
        Auto_PIActionDescriptor d;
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
        marker.handle = noAliasMarkerHandle();
    }
    {
        Auto_Handle notOwned;
        ASSERT_EQ(PathToAlias("/tmp/other.psd", notOwned.handle), noErr);
        notOwned.owns = false;
    }
    EXPECT_EQ(host->callCount(HostCall::HandleDispose), 1);
    EXPECT_EQ(host->liveHandles(), 1u);
}

TEST_F(HostTest, ClearEmptiesTheDescriptorOnlyWithTheClearFlag)
{
    Auto_PIActionDescriptor d;
    ASSERT_EQ(d.putInteger(fourCharCode("Wdth"), 3), noErr);
    EXPECT_EQ(d.clear(), noErr);
    EXPECT_TRUE(d.hasKey(fourCharCode("Wdth")));
    d.clearFlag = true;
    EXPECT_EQ(d.clear(), noErr);
    EXPECT_FALSE(d.hasKey(fourCharCode("Wdth")));
    EXPECT_NE(d.get(), nullptr);
}
