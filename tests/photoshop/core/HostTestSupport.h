#pragma once
// What the command core's tests share: a node that records its reports, and a
// fixture that gives the core a fresh in-memory host.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "base/catalogue/NodeInterface.h"
#include "photoshop/core/PlayEvents.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/memhost/HostFixture.h"
#include "platform/memhost/MemHost.h"
#include "tests/platform/memhost/PlainDocumentFixture.h"

class RecordingNode : public NodeInterface
{
public:
    void reportExecuted(OSErr result) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reports.push_back(result);
        m_threads.push_back(std::this_thread::get_id());
        m_changed.notify_all();
    }
    std::int32_t requestId() const override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requestId;
    }
    void setRequestId(std::int32_t id) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requestId = id;
    }
    std::vector<OSErr> reports() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reports;
    }
    std::vector<std::thread::id> threads() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_threads;
    }
    bool waitForReports(std::size_t count, int timeoutMs = 2000)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                  [&] { return m_reports.size() >= count; });
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<OSErr> m_reports;
    std::vector<std::thread::id> m_threads;
    std::int32_t m_requestId = 0;
};

class HostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host = std::make_unique<MemHost>();
        basicSuite = host->basicSuite();
        pluginRef = host->pluginRef();
        playAsynchronously = false;
    }
    void TearDown() override
    {
        ReleaseCachedSuites();
        basicSuite = nullptr;
        pluginRef = nullptr;
        playAsynchronously = false;
        host.reset();
    }
    // A plain document, for the commands the host refuses while none is open.
    void openPlainDocument()
    {
        std::string error;
        ASSERT_TRUE(loadHostFixture(*host, kPlainDocumentFixture, error)) << error;
    }
    // Objects the core made and did not free; call after every owner is gone.
    void expectNoLeaks() const
    {
        EXPECT_EQ(host->liveDescriptors(), 0u);
        EXPECT_EQ(host->liveReferences(), 0u);
        EXPECT_EQ(host->liveLists(), 0u);
        EXPECT_EQ(host->liveZStrings(), 0u);
        EXPECT_EQ(host->liveHandles(), 0u);
    }
    std::unique_ptr<MemHost> host;
};

// The editor: no basic suite at all.
class NoHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ReleaseCachedSuites();
        basicSuite = nullptr;
        pluginRef = nullptr;
    }
    void TearDown() override { playAsynchronously = false; }
};

// Runs a call that must throw an OSErr and returns what it threw.
template<typename Call> OSErr thrownCode(Call call)
{
    try {
        call();
    } catch (OSErr e) {
        return e;
    }
    return noErr;
}
