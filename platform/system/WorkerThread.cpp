/*
 * Runs queued jobs on one thread, which sleeps until a job is posted, a delayed one falls due or
 * the destructor stops it. The mutex guards the queue, the delayed jobs and the stop flag, and is
 * released while a job runs. A repeating job is an ordinary one that puts itself among the delayed
 * jobs after each run. The shared workers are built once, on first need.
 */
#include "platform/system/WorkerThread.h"

#include <pthread.h>

#include <array>
#include <memory>

// The thread starts here and uses the other members at once, which works because m_thread is
// declared last and so is constructed after them.
WorkerThread::WorkerThread(const std::string& name)
    : m_thread([this] { serve(); })
{
    // Names longer than the system keeps are refused; the thread works the same.
    pthread_setname_np(m_thread.native_handle(), name.substr(0, 15).c_str());
}

WorkerThread::~WorkerThread()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_jobs.clear();
        m_later.clear();
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void WorkerThread::post(std::function<void()> job)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void WorkerThread::postRepeating(std::chrono::milliseconds period, std::function<bool()> job)
{
    post([this, period, job = std::move(job)] { runRepeating(period, job); });
}

void WorkerThread::runRepeating(std::chrono::milliseconds period, const std::function<bool()>& job)
{
    if (!job())
        return;
    // Taken only after the job has run, so the job itself may post to this worker.
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stop)
        return;
    // The period counts from the end of a run: with 500 ms and a run of 200 ms, starts lie at
    // least 700 ms apart. No wake-up is needed, as serve() looks at m_later before it waits again.
    m_later.emplace(std::chrono::steady_clock::now() + period,
                    [this, period, job] { runRepeating(period, job); });
}

bool WorkerThread::isCurrent() const
{
    return std::this_thread::get_id() == m_thread.get_id();
}

void WorkerThread::serve()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        if (m_stop)
            return;
        // A job whose time has come goes after those already queued.
        while (!m_later.empty() && m_later.begin()->first <= std::chrono::steady_clock::now()) {
            m_jobs.push_back(std::move(m_later.begin()->second));
            m_later.erase(m_later.begin());
        }
        if (m_jobs.empty()) {
            if (m_later.empty())
                m_wake.wait(lock);
            else
                m_wake.wait_until(lock, m_later.begin()->first);
            // Going round again checks everything afresh, so a spurious wake-up does no harm.
            continue;
        }
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        try {
            job();
        } catch (...) {
        }
        // Whatever the job holds goes before the next one starts.
        job = nullptr;
        lock.lock();
    }
}

namespace {

// Must equal the number of Work's enumerators, which index the array; the names below follow their
// order.
constexpr std::size_t kWorkCount = 5;

std::array<std::unique_ptr<WorkerThread>, kWorkCount>& workers()
{
    static std::array<std::unique_ptr<WorkerThread>, kWorkCount> made;
    return made;
}

std::once_flag& workersMade()
{
    static std::once_flag made;
    return made;
}

} // namespace

void startWorkers()
{
    std::call_once(workersMade(), [] {
        static const char* const names[kWorkCount] = {"bw-file-reads", "bw-imports", "bw-link-asks",
                                                      "bw-action-check", "bw-reaper"};
        for (std::size_t i = 0; i < kWorkCount; ++i)
            workers()[i] = std::make_unique<WorkerThread>(names[i]);
    });
}

WorkerThread& worker(Work work)
{
    // A part used without the program's start (a test of it alone) has its
    // workers made on its first use.
    startWorkers();
    return *workers()[static_cast<std::size_t>(work)];
}
