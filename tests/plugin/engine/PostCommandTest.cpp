/*
 * Checks the call that plays a request and blocks until its result arrives or its time runs out.
 * The host's completion mode decides when the result comes: at once, from the host's thread, or
 * when the test delivers it. A result belongs to the caller, who must free it; one that arrives
 * too late must be freed without the caller. The teardown's count of live descriptors checks this
 * for each test.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "photoshop/core/AsynchronousExecuter.h"
#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/PlayEvents.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

using namespace std::chrono_literals;

// The blocking 'getd' as the plug-in's property readers use it, against the
// in-memory host's completion modes.
class PostCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host = std::make_unique<MemHost>();
        basicSuite = host->basicSuite();
        pluginRef = host->pluginRef();
        // One layer in the document, so a correct answer to the request built below is 1.
        host->documents().addDocument(u"Doc").addLayer(u"Only");
        request = std::make_unique<Auto_PIActionDescriptor>();
        Auto_PIActionReference reference;
        // The property goes in first and its container, the target document, after it: a reference
        // is built from the inside out.
        reference.putProperty(kClassProperty, kKeyLayerCount);
        reference.putTarget(kClassDocument);
        request->putReference(kKeyNull, reference.get());
    }
    void TearDown() override
    {
        // Completions still on their way hold descriptors, so the host has to come to rest before
        // the count. The request is dropped first for the same reason, as it would be counted too.
        host->waitUntilIdle(2000);
        request.reset();
        EXPECT_EQ(host->liveDescriptors(), 0u) << "every result and copy is freed";
        ReleaseCachedSuites();
        host.reset();
        basicSuite = nullptr;
        pluginRef = nullptr;
    }

    // Takes over the result: the wrapper is made without a descriptor of its own, and frees the
    // one assigned to it when the function ends. The handle must not be used after this call.
    std::int32_t layerCountOf(PIActionDescriptor result)
    {
        Auto_PIActionDescriptor owned(false);
        owned.handle = result;
        std::int32_t count = -1;
        EXPECT_EQ(GetDescriptorValue(owned.get(), kKeyLayerCount, &count, nullptr), noErr);
        return count;
    }

    std::unique_ptr<MemHost> host;
    std::unique_ptr<Auto_PIActionDescriptor> request;
};

} // namespace

TEST_F(PostCommandTest, AResultInTimeIsTheCallersOwnCopy)
{
    for (const AsyncMode mode : {AsyncMode::Immediate, AsyncMode::HostThread}) {
        host->setAsyncMode(mode);
        // The request itself is alive, so the count is compared with this number and not with
        // zero.
        const std::size_t before = host->liveDescriptors();
        PIActionDescriptor result = executePostCommandSync(request->get(), 30000);
        ASSERT_NE(result, nullptr);
        // The host's own result is gone; only the copy is alive, until freed.
        host->waitUntilIdle(2000);
        EXPECT_EQ(host->liveDescriptors(), before + 1);
        EXPECT_EQ(layerCountOf(result), 1);
        EXPECT_EQ(host->liveDescriptors(), before);
    }
}

TEST_F(PostCommandTest, ATimeOutOfZeroCancelsAtOnceUnlessTheResultIsThere)
{
    // In this mode the result is there before the wait begins, so even a time-out of 0 gives it.
    host->setAsyncMode(AsyncMode::Immediate);
    PIActionDescriptor result = executePostCommandSync(request->get(), 0);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(layerCountOf(result), 1);

    host->setAsyncMode(AsyncMode::Queued);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(executePostCommandSync(request->get(), 0), nullptr);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    // The one cancelled play leaves nothing to deliver, so no completion can arrive for a caller
    // that has already gone.
    EXPECT_EQ(host->cancelledCount(), 1);
    EXPECT_EQ(host->deliverPending(), 0);
}

TEST_F(PostCommandTest, ACompletionAfterTheTimeOutIsFreedAndCopiesNothing)
{
    host->setAsyncMode(AsyncMode::Queued);
    // The host can no longer cancel: the completion comes after the caller
    // gave up.
    host->injectFault(HostFault::on(HostCall::ControlCancel, kHostErrInjected));
    EXPECT_EQ(executePostCommandSync(request->get(), 10, 10), nullptr);
    // The completion does arrive here, after the caller returned with nothing. Its result has no
    // owner left, and the teardown's count would show it if it were not freed.
    EXPECT_EQ(host->deliverPending(), 1);
}

TEST_F(PostCommandTest, APlayThatCannotStartGivesNothingWithoutWaiting)
{
    host->injectFault(HostFault::on(HostCall::ControlAsyncPlay, kHostErrInjected));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(executePostCommandSync(request->get(), 30000), nullptr);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

TEST_F(PostCommandTest, CompletionsOnTheHostThreadWhileOthersTimeOut)
{
    host->setAsyncMode(AsyncMode::HostThread);
    std::vector<std::thread> callers;
    std::atomic<int> results{0};
    for (int t = 0; t < 4; ++t) {
        callers.emplace_back([&, t] {
            for (int i = 0; i < 20; ++i) {
                // A time-out of 0 races the host's thread; either outcome is
                // whole: a copy to free, or nothing.
                PIActionDescriptor result = executePostCommandSync(request->get(), (t % 2) ? 0 : 30000, 50);
                if (result) {
                    ++results;
                    FreeResultDescriptor(result);
                }
            }
        });
    }
    for (std::thread& caller : callers)
        caller.join();
    // Callers 0 and 2 wait up to 30 seconds and get 20 results each, which makes 40. Callers 1 and
    // 3 use a time-out of 0 and may add up to 40 more, so only the lower bound is fixed.
    EXPECT_GE(results, 40);
}
