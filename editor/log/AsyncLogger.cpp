/*
 * Moves log output off the calling threads: enqueue puts entries into a bounded queue and run, on
 * the writer thread, takes them in batches and appends them to the file. One mutex guards the
 * queue, the path, the stop request, the state and the drop count. m_condition wakes the writer
 * for entries or a stop, and m_notFull wakes producers waiting for room.
 */
#include "editor/log/AsyncLogger.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace {

const QString kTimePattern = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");
// Indexed by QtMsgType, where QtInfoMsg is 4 and follows QtFatalMsg, so the order is not by
// severity.
const char* const kLevelWords[] = {"DBG", "WRN", "CRT", "FTL", "INF"};

} // namespace

AsyncLogger& AsyncLogger::instance()
{
    static AsyncLogger logger;
    return logger;
}

AsyncLogger::AsyncLogger() = default;

AsyncLogger::~AsyncLogger()
{
    // The thread must have finished before the members it uses are destroyed.
    stopLogging();
}

void AsyncLogger::startLogging(const QString& filePath)
{
    std::lock_guard lock(m_mutex);
    m_filePath = filePath;
    m_stopRequested = false;
    // Set before the thread starts, so a producer facing a full queue already waits instead of
    // dropping. Entries queued earlier are kept and written.
    m_state = WriterState::Running;
    start(QThread::InheritPriority);
}

void AsyncLogger::stopLogging()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopRequested = true;
        m_condition.notify_one();
    }
    // Waits outside the lock, because the writer needs the mutex to finish.
    if (isRunning())
        wait();
}

bool AsyncLogger::enqueue(int type, const QString& message, const QDateTime& time)
{
    std::unique_lock lock(m_mutex);
    if (m_state == WriterState::Ended) {
        ++m_dropped;
        return false;
    }
    while (m_queue.size() >= kQueueLimit) {
        // Waiting makes sense only while someone else will empty the queue; the writer thread
        // itself would wait for its own work forever.
        if (m_state != WriterState::Running || m_stopRequested || QThread::currentThread() == this) {
            ++m_dropped;
            return false;
        }
        // The writer is draining: wait for it rather than lose the line.
        m_notFull.wait(lock);
        // The log file could not be opened during the wait. Otherwise the loop checks the size
        // again, as other producers may have taken the room.
        if (m_state == WriterState::Ended) {
            ++m_dropped;
            return false;
        }
    }
    auto entry = std::make_shared<LogEntry>();
    entry->message = message;
    entry->type = type;
    entry->time = time;
    m_queue.append(std::move(entry));
    m_condition.notify_one();
    return true;
}

QString AsyncLogger::levelWord(int type)
{
    // An unknown type gives an empty word, and the record then shows [].
    if (type < 0 || type >= int(std::size(kLevelWords)))
        return QString();
    return QLatin1String(kLevelWords[type]);
}

QString AsyncLogger::formatRecord(const LogEntry& entry)
{
    // The three values are filled in by one arg call, so a %1 inside the message stays as it is.
    return QStringLiteral("[%1] [%2] %3")
        .arg(entry.time.toString(kTimePattern), levelWord(entry.type), entry.message);
}

int AsyncLogger::queuedCount() const
{
    std::lock_guard lock(m_mutex);
    return int(m_queue.size());
}

qint64 AsyncLogger::droppedCount() const
{
    std::lock_guard lock(m_mutex);
    return m_dropped;
}

void AsyncLogger::run()
{
    QString path;
    {
        std::lock_guard lock(m_mutex);
        path = m_filePath;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        std::fputs("AsyncLogger: Failed to open log file!\n", stderr);
        std::lock_guard lock(m_mutex);
        // Nothing will ever write these: free them and queue no more.
        m_state = WriterState::Ended;
        m_dropped += m_queue.size();
        m_queue.clear();
        m_notFull.notify_all();
        return;
    }
    QTextStream out(&file);
    out << QStringLiteral("[%1] Brindlewick Started").arg(QDateTime::currentDateTime().toString(kTimePattern))
        << '\n';
    for (;;) {
        QList<std::shared_ptr<LogEntry>> batch;
        {
            std::unique_lock lock(m_mutex);
            while (m_queue.isEmpty() && !m_stopRequested)
                m_condition.wait(lock);
            // Reached with an empty queue only after a stop request, so everything queued is
            // written before the close line.
            if (m_queue.isEmpty())
                break;
            // Takes the whole queue at once, so that formatting and file output run without the
            // lock.
            batch.swap(m_queue);
            m_notFull.notify_all();
        }
        for (const auto& entry : batch)
            out << formatRecord(*entry) << '\n';
        out.flush();
    }
    out << QStringLiteral("[%1] Brindlewick Closed").arg(QDateTime::currentDateTime().toString(kTimePattern))
        << '\n';
    out.flush();
    file.close();
    std::lock_guard lock(m_mutex);
    // Later messages are queued again, up to the limit, for a next startLogging.
    m_state = WriterState::NotStarted;
    m_notFull.notify_all();
}

void logMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg)
        return;
    AsyncLogger::instance().enqueue(int(type), message, QDateTime::currentDateTime());
    // abort does not wait for the writer, so the text goes to standard error directly.
    if (type == QtFatalMsg) {
        std::fputs(message.toUtf8().constData(), stderr);
        std::abort();
    }
}
