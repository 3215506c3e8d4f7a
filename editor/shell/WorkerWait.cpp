#include "editor/shell/WorkerWait.h"

#include "platform/system/WorkerThread.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

struct Wait
{
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    // Read and written on the application's thread only.
    QEventLoop* loop = nullptr;
};

} // namespace

void runOnWorkerAndWait(WorkerThread& worker, std::function<void()> job)
{
    auto wait = std::make_shared<Wait>();
    QEventLoop loop;
    wait->loop = &loop;
    worker.post([wait, job = std::move(job), application = QCoreApplication::instance()] {
        try {
            job();
        } catch (...) {
        }
        {
            std::lock_guard<std::mutex> lock(wait->mutex);
            wait->done = true;
        }
        wait->ended.notify_all();
        // The application outlives every wait on its thread.
        QMetaObject::invokeMethod(
            application, [wait] {
                if (wait->loop)
                    wait->loop->quit();
            },
            Qt::QueuedConnection);
    });
    loop.exec();
    wait->loop = nullptr;
    // The loop also ends when the application quits: the job may still run.
    std::unique_lock<std::mutex> lock(wait->mutex);
    wait->ended.wait(lock, [&wait] { return wait->done; });
}
