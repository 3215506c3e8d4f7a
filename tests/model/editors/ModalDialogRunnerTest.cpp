#include "model/editors/ModalDialogRunner.h"
#include "tests/support/ThreadCount.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>

// The pool's threads are made once, at the fill: as many tasks as the pool
// has threads, all running at once, later find them there and make none.
TEST(ModalDialogRunnerThreadPool, AFilledPoolKeepsItsThreadsForLaterTasks)
{
    ModalDialogRunner::fillThreadPool();
    const int threadsAfterTheFill = threadCount();

    QThreadPool* pool = QThreadPool::globalInstance();
    const int tasks = pool->maxThreadCount();
    std::atomic<int> running{0};
    std::atomic<bool> release{false};
    for (int i = 0; i < tasks; ++i)
        pool->start([&] {
            ++running;
            while (!release.load())
                QThread::msleep(1);
        });
    // Generous: a loaded machine may start the tasks slowly; they only wait.
    const QDeadlineTimer deadline(60000);
    while (running.load() < tasks && !deadline.hasExpired())
        QThread::msleep(1);
    const int threadsWhileTheyRun = threadCount();
    release = true;
    pool->waitForDone();

    ASSERT_EQ(running.load(), tasks);
    EXPECT_EQ(threadsWhileTheyRun, threadsAfterTheFill);
}
