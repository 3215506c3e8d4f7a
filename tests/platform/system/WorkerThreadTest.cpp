#include <gtest/gtest.h>

#include "platform/system/WorkerThread.h"

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

TEST(WorkerThread, RunsEveryJobInOrderOnItsOneThreadPastOneThatThrows)
{
    WorkerThread worker("bw-test");
    std::vector<int> order;
    std::set<std::thread::id> threads;
    std::promise<void> done;
    for (int job = 0; job < 20; ++job) {
        if (job == 5)
            worker.post([] { throw std::runtime_error("a failing job"); });
        worker.post([&, job] {
            order.push_back(job);
            threads.insert(std::this_thread::get_id());
            EXPECT_TRUE(worker.isCurrent());
        });
    }
    worker.post([&] { done.set_value(); });
    ASSERT_EQ(done.get_future().wait_for(10s), std::future_status::ready);
    std::vector<int> expected(20);
    for (int job = 0; job < 20; ++job)
        expected[job] = job;
    EXPECT_EQ(order, expected);
    ASSERT_EQ(threads.size(), 1u);
    EXPECT_NE(*threads.begin(), std::this_thread::get_id());
    EXPECT_FALSE(worker.isCurrent());
}

TEST(WorkerThread, EndsAfterTheRunningJobAndDropsThoseNotStarted)
{
    std::atomic<bool> running{false};
    std::atomic<bool> finished{false};
    std::atomic<int> laterJobs{0};
    {
        WorkerThread worker("bw-test");
        worker.post([&] {
            running = true;
            std::this_thread::sleep_for(200ms);
            finished = true;
        });
        for (int job = 0; job < 5; ++job)
            worker.post([&] { ++laterJobs; });
        while (!running)
            std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(finished);
    EXPECT_EQ(laterJobs, 0);
}

// Every kind of work has its own worker, the same one on every use.
TEST(WorkerThread, EachKindOfWorkHasOneWorkerForTheWholeRun)
{
    startWorkers();
    const Work kinds[] = {Work::FileReads, Work::LibraryImports, Work::LinkRequests, Work::ActionFileChecks,
                          Work::ChildReaping};
    std::set<std::thread::id> threads;
    for (const Work kind : kinds) {
        EXPECT_EQ(&worker(kind), &worker(kind));
        for (int use = 0; use < 2; ++use) {
            std::promise<std::thread::id> ran;
            worker(kind).post([&] { ran.set_value(std::this_thread::get_id()); });
            auto id = ran.get_future();
            ASSERT_EQ(id.wait_for(10s), std::future_status::ready);
            threads.insert(id.get());
        }
    }
    EXPECT_EQ(threads.size(), std::size(kinds));
}

// A repeating job runs again a period after each run until it says it is
// done, on the worker's one thread, and other jobs run in its pauses.
TEST(WorkerThread, ARepeatingJobRunsAgainUntilItIsDoneAndOthersRunBetween)
{
    WorkerThread worker("bw-test");
    std::mutex mutex;
    std::vector<std::string> order;
    std::promise<void> done;
    int runs = 0;
    worker.postRepeating(20ms, [&] {
        const std::lock_guard<std::mutex> lock(mutex);
        EXPECT_TRUE(worker.isCurrent());
        order.push_back("repeat");
        if (++runs < 3)
            return true;
        done.set_value();
        return false;
    });
    worker.post([&] {
        const std::lock_guard<std::mutex> lock(mutex);
        order.push_back("other");
    });
    ASSERT_EQ(done.get_future().wait_for(10s), std::future_status::ready);
    // Time for a fourth run, had the job not said it was done.
    std::this_thread::sleep_for(100ms);
    const std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(order, (std::vector<std::string>{"repeat", "other", "repeat", "repeat"}));
}

// The worker's end does not wait out the pause of a repeating job: it drops
// the job between its runs. (The period is far above any end's wait, so that
// an end that waited it out fails the bound.)
TEST(WorkerThread, ItsEndDropsARepeatingJobBetweenItsRuns)
{
    std::atomic<int> runs{0};
    const auto started = std::chrono::steady_clock::now();
    {
        WorkerThread worker("bw-test");
        worker.postRepeating(std::chrono::minutes(10), [&] {
            ++runs;
            return true;
        });
        while (runs == 0)
            std::this_thread::sleep_for(1ms);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::minutes(5));
    EXPECT_EQ(runs, 1);
}

} // namespace
