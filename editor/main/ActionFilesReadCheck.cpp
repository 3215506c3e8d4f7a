#include "editor/main/ActionFilesReadCheck.h"

#include <QMetaObject>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

namespace {

// How long the owner's end waits for the file being looked at. Every file is
// read so that nothing can make it wait (readActionFileBytes), so a look
// ends soon; one that takes longer (a large file on a slow disk) is left to
// end on its own rather than hold up the quit.
constexpr auto kEndWait = std::chrono::milliseconds(250);

} // namespace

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
    std::condition_variable wake;
    std::condition_variable ended;
    // Each call's list as it was given, so that queuing a long list costs its
    // caller no copy of each name; next is the position in the first one.
    std::deque<QStringList> queue;
    qsizetype next = 0;
    bool stopping = false;
    bool finished = false;
};

ActionFilesReadCheck::ActionFilesReadCheck(Check check, QObject* parent)
    : QObject(parent)
    , m_state(std::make_shared<State>(std::move(check)))
{
}

ActionFilesReadCheck::~ActionFilesReadCheck()
{
    std::unique_lock<std::mutex> lock(m_state->mutex);
    m_state->stopping = true;
    m_state->queue.clear();
    m_state->next = 0;
    m_state->wake.notify_all();
    if (!m_thread.joinable())
        return;
    const bool ended = m_state->ended.wait_for(lock, kEndWait, [this] { return m_state->finished; });
    lock.unlock();
    // Answers posted before the stop go with the object; a look still going
    // keeps its own state and posts nothing once stopping is set.
    if (ended)
        m_thread.join();
    else
        m_thread.detach();
}

void ActionFilesReadCheck::check(const QStringList& fileNames)
{
    if (fileNames.isEmpty())
        return;
    m_pending += int(fileNames.size());
    {
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->queue.push_back(fileNames);
    }
    m_state->wake.notify_one();
    // Started on first use: a list without files costs no thread.
    if (!m_thread.joinable())
        m_thread = std::thread([this, state = m_state] { run(this, state); });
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
        state->wake.wait(lock, [&state, &fileName] { return state->stopping || state->take(fileName); });
        if (state->stopping)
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
    state->finished = true;
    state->ended.notify_all();
}

void ActionFilesReadCheck::answer(const QString& fileName, const ActionReadProblem& problem)
{
    --m_pending;
    emit checked(fileName, problem.text, problem.passing);
}
