#pragma once
// A thread made once, at the program's start, that runs the jobs it is given
// one after another in the order given, for as long as the program runs.
//
// Descriptors can run short while a program runs (a flood of connections to
// its ports, a low limit), and a thread made then may find none for what it
// needs: Qt's and GLib's event loops end the process when they cannot make
// their wake-up pipe. Work that leaves the thread that asks for it (a file
// read while the window paints on, a library import, a wait for the other
// program's answer) goes to one of the program's workers instead, which need
// nothing new to take it.
//
// A job runs no event loop of its own and tells its result itself: in a Qt
// program, QMetaObject::invokeMethod on an object of the thread that waits.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class WorkerThread
{
public:
    // name: what the system shows for the thread (at most 15 characters).
    explicit WorkerThread(const std::string& name);
    // Waits for the job that runs; jobs not started yet are dropped.
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Queues the job after those already given. Anything the job throws is
    // swallowed: the worker goes on with the next.
    void post(std::function<void()> job);
    // Queues job like post, and runs it again period after each run for as
    // long as it returns true (it has more to do). Between its runs the
    // worker takes other jobs, and its end drops it without waiting out the
    // period.
    void postRepeating(std::chrono::milliseconds period, std::function<bool()> job);
    // Whether the calling thread is this worker.
    bool isCurrent() const;

private:
    void serve();
    void runRepeating(std::chrono::milliseconds period, const std::function<bool()>& job);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    // The jobs that wait for their time, by it.
    std::multimap<std::chrono::steady_clock::time_point, std::function<void()>> m_later;
    bool m_stop = false;
    std::thread m_thread;
};

// The workers a program shares, one per kind of work, so that a slow import
// does not hold up a Play's file read. startWorkers() makes them all; every
// program calls it at its start, before any work is given.
enum class Work
{
    FileReads,
    LibraryImports,
    LinkRequests,
    // The editor's look at which action files cannot be read.
    ActionFileChecks,
    // The reaping of the programs a program starts (ProcessLauncher.h).
    ChildReaping,
};
void startWorkers();
WorkerThread& worker(Work work);
