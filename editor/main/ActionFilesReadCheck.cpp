#include "editor/main/ActionFilesReadCheck.h"

#include <QMetaObject>

#include <deque>
#include <mutex>
#include <utility>

#include "platform/system/WorkerThread.h"

struct ActionFilesReadCheck::State
{
    explicit State(Check check)
        : check(std::move(check))
    {}

    // The next file to look at, taken off the queue; false when none is
    // left. Under the mutex.
    bool take(QString& fileName)
    {
        while (!queue.empty() && next >= queue.front().size()) {
            queue.pop_front();
            next = 0;
        }
        if (queue.empty())
            return false;
        fileName = std::as_const(queue.front()).at(next++);
        return true;
    }

    const Check check;
    std::mutex mutex;
    // Each call's list as it was given, so that queuing a long list costs its
    // caller no copy of each name; next is the position in the first one.
    std::deque<QStringList> queue;
    qsizetype next = 0;
    bool stopping = false;
    // Whether the worker has a job that will take what is queued.
    bool looking = false;
};

ActionFilesReadCheck::ActionFilesReadCheck(Check check, QObject* parent)
    : QObject(parent)
    , m_state(std::make_shared<State>(std::move(check)))
{
}

ActionFilesReadCheck::~ActionFilesReadCheck()
{
    // Answers posted before the stop go with the object; a look still going
    // keeps its own state and posts nothing once stopping is set.
    const std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->stopping = true;
    m_state->queue.clear();
    m_state->next = 0;
}

void ActionFilesReadCheck::check(const QStringList& fileNames)
{
    if (fileNames.isEmpty())
        return;
    m_pending += int(fileNames.size());
    const std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->queue.push_back(fileNames);
    if (m_state->looking)
        return;
    m_state->looking = true;
    worker(Work::ActionFileChecks).post([this, state = m_state] { run(this, state); });
}

int ActionFilesReadCheck::pending() const
{
    return m_pending;
}

void ActionFilesReadCheck::run(ActionFilesReadCheck* owner, const std::shared_ptr<State>& state)
{
    std::unique_lock<std::mutex> lock(state->mutex);
    for (;;) {
        QString fileName;
        if (state->stopping || !state->take(fileName))
            break;
        lock.unlock();
        const ActionReadProblem problem = state->check(fileName);
        lock.lock();
        // The object lives while stopping is not set: its end sets it under
        // this lock before it goes.
        if (state->stopping)
            break;
        QMetaObject::invokeMethod(
            owner, [owner, fileName, problem] { owner->answer(fileName, problem); }, Qt::QueuedConnection);
    }
    state->looking = false;
}

void ActionFilesReadCheck::answer(const QString& fileName, const ActionReadProblem& problem)
{
    --m_pending;
    emit checked(fileName, problem.text, problem.passing);
}
