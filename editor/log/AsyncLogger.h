#pragma once
#include "editor/log/LogEntry.h"

#include <QList>
#include <QThread>

#include <condition_variable>
#include <memory>
#include <mutex>

// The log-file writer: the message handler only appends an entry to a queue,
// and this thread formats the entries and appends them to the log file, one
// flush per batch. Each run adds a start line and, on an orderly exit, a close
// line. The queue is bounded: while the writer runs, a producer that finds it
// full waits for the writer to take it; before the writer starts, entries past
// the bound are dropped, and once the writer has ended (its file could not be
// opened) nothing is queued any more.
class AsyncLogger : public QThread
{
    Q_OBJECT
public:
    static AsyncLogger& instance();
    ~AsyncLogger() override;

    // Stores the path, clears a stop request and starts the thread.
    void startLogging(const QString& filePath);
    // Asks the thread to write what is queued and the close line, and waits
    // for it; the destructor does the same.
    void stopLogging();
    // Queues one message; false when it was dropped.
    bool enqueue(int type, const QString& message, const QDateTime& time);

    // "[%1] [%2] %3" with the time as "yyyy-MM-dd HH:mm:ss.zzz".
    static QString formatRecord(const LogEntry& entry);
    static QString levelWord(int type);
    static constexpr int kQueueLimit = 65536;

    int queuedCount() const;
    qint64 droppedCount() const;

    // A writer of its own for tests; the program uses the instance.
    AsyncLogger();

protected:
    void run() override;

private:
    enum class WriterState
    {
        NotStarted,
        Running,
        Ended
    };

    // The standard library's lock and conditions rather than Qt's: Qt's wait
    // gives the lock up and takes it back inside the Qt library, out of sight
    // of the thread sanitizer, which then takes the waiting writer for the
    // lock's holder.
    mutable std::mutex m_mutex;
    std::condition_variable m_condition;
    std::condition_variable m_notFull;
    bool m_stopRequested = false;
    QList<std::shared_ptr<LogEntry>> m_queue;
    QString m_filePath;
    WriterState m_state = WriterState::NotStarted;
    qint64 m_dropped = 0;
};

// The process-wide message handler: debug messages are dropped, the others
// are queued for the log file; a fatal message also goes to standard error
// and aborts.
void logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
