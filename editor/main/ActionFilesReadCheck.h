#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// Finds out, on a thread of its own, which action files cannot be read, so
// that the actions list can mark their cards while the window is already in
// use. The check is called on that thread only; each answer comes back on
// the owner's thread through checked(), in the order the files were asked
// for. Destroying the object waits for the file being read at the moment
// and drops the rest.
class ActionFilesReadCheck : public QObject
{
    Q_OBJECT
public:
    using Check = std::function<QString(const QString& fileName)>;

    explicit ActionFilesReadCheck(Check check, QObject* parent = nullptr);
    ~ActionFilesReadCheck() override;

    // Queues the files after those asked for before.
    void check(const QStringList& fileNames);
    // Files asked for whose answer has not been given yet.
    int pending() const;

signals:
    // What keeps the file from being read; empty when it reads.
    void checked(const QString& fileName, const QString& problem);

private:
    void run();
    void answer(const QString& fileName, const QString& problem);

    const Check m_check;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<QString> m_queue;
    bool m_stopping = false;
    // Asked for and not yet answered on the owner's thread; owner's thread only.
    int m_pending = 0;
    std::thread m_thread;
};
