#include "editor/main/ActionFilesReadCheck.h"

#include <QMetaObject>

ActionFilesReadCheck::ActionFilesReadCheck(Check check, QObject* parent)
    : QObject(parent)
    , m_check(std::move(check))
{
}

ActionFilesReadCheck::~ActionFilesReadCheck()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    // Answers posted before the thread ended go with the object.
}

void ActionFilesReadCheck::check(const QStringList& fileNames)
{
    if (fileNames.isEmpty())
        return;
    m_pending += int(fileNames.size());
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.insert(m_queue.end(), fileNames.begin(), fileNames.end());
    }
    m_wake.notify_one();
    // Started on first use: a list without files costs no thread.
    if (!m_thread.joinable())
        m_thread = std::thread([this] { run(); });
}

int ActionFilesReadCheck::pending() const
{
    return m_pending;
}

void ActionFilesReadCheck::run()
{
    for (;;) {
        QString fileName;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping)
                return;
            fileName = std::move(m_queue.front());
            m_queue.pop_front();
        }
        const QString problem = m_check(fileName);
        QMetaObject::invokeMethod(
            this, [this, fileName, problem] { answer(fileName, problem); }, Qt::QueuedConnection);
    }
}

void ActionFilesReadCheck::answer(const QString& fileName, const QString& problem)
{
    --m_pending;
    emit checked(fileName, problem);
}
