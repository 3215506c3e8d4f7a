// The log-file writer: records with their level words, start and close lines
// around every run, whole records from many threads in queue order, and a
// queue that cannot grow without limit.
#include "editor/log/AsyncLogger.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <thread>
#include <vector>

namespace {

// A file that cannot be opened gives an empty list, so the callers' size checks fail before a line
// is indexed. Empty lines are skipped, which also drops the one after the final line break.
QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Matches one record: a time stamp with milliseconds, the level word as capture 1 and the message
// as capture 2.
const QRegularExpression kRecord(QStringLiteral(R"(^\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\] \[(\w+)\] (.*)$)"));

TEST(AsyncLogger, RecordsCarryLevelWordsBetweenStartAndCloseLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Brindlewick.log"));
    // Both runs use the same path, so the second one has to append to what the first left.
    for (int run = 0; run < 2; ++run) {
        AsyncLogger logger;
        logger.startLogging(path);
        logger.enqueue(QtWarningMsg, QStringLiteral("a warning"), QDateTime::currentDateTime());
        logger.enqueue(QtCriticalMsg, QStringLiteral("a critical"), QDateTime::currentDateTime());
        logger.enqueue(QtInfoMsg, QStringLiteral("two\nlines"), QDateTime::currentDateTime());
        // Ends the writer before the next run opens the file and before it is read below.
        logger.stopLogging();
    }
    const QStringList lines = readLines(path);
    // A run gives 6 lines: start, warning, critical, two for the message with a line break, and
    // close. Two runs make 12, the second starting at index 6.
    ASSERT_EQ(lines.size(), 12);
    for (int run = 0; run < 2; ++run) {
        const int at = run * 6;
        EXPECT_TRUE(lines[at].endsWith(QStringLiteral("] Brindlewick Started"))) << lines[at].toStdString();
        const auto warning = kRecord.match(lines[at + 1]);
        ASSERT_TRUE(warning.hasMatch());
        EXPECT_EQ(warning.captured(1), QStringLiteral("WRN"));
        EXPECT_EQ(warning.captured(2), QStringLiteral("a warning"));
        EXPECT_EQ(kRecord.match(lines[at + 2]).captured(1), QStringLiteral("CRT"));
        EXPECT_EQ(kRecord.match(lines[at + 3]).captured(1), QStringLiteral("INF"));
        // The continuation line of a multi-line message has no prefix.
        EXPECT_EQ(lines[at + 4], QStringLiteral("lines"));
        EXPECT_TRUE(lines[at + 5].endsWith(QStringLiteral("] Brindlewick Closed")));
    }
}

TEST(AsyncLogger, LevelWordsAndRecordForm)
{
    // The order is that of Qt's message types, where info has the value 4 and so comes after
    // fatal.
    const char* words[] = {"DBG", "WRN", "CRT", "FTL", "INF"};
    for (int type = 0; type < 5; ++type)
        EXPECT_EQ(AsyncLogger::levelWord(type), QLatin1String(words[type]));
    // A number that is no message type gives an empty word.
    EXPECT_TRUE(AsyncLogger::levelWord(7).isEmpty());
    // Type 1 is a warning. The 8 milliseconds must be padded to 008, and markup in the text stays
    // as it is.
    LogEntry entry{QStringLiteral("<b>msg</b>"), 1, QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 8))};
    EXPECT_EQ(AsyncLogger::formatRecord(entry), QStringLiteral("[2026-03-04 05:06:07.008] [WRN] <b>msg</b>"));
}

TEST(AsyncLogger, ManyThreadsWriteWholeRecordsInQueueOrderPerThread)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    const int threads = 4;
    const int perThread = 500;
    {
        AsyncLogger logger;
        logger.startLogging(path);
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&logger, t] {
                // The thread number t is captured by value because the loop variable changes while
                // the workers run.
                for (int i = 0; i < perThread; ++i)
                    logger.enqueue(QtWarningMsg, QStringLiteral("t%1 n%2").arg(t).arg(i), QDateTime::currentDateTime());
            });
        // The workers use the logger by reference, so they must have finished before it is
        // destroyed.
        for (auto& w : workers)
            w.join();
    }
    const QStringList lines = readLines(path);
    ASSERT_EQ(lines.size(), threads * perThread + 2);
    // Holds the next number expected from each thread. Threads may interleave freely, but "t2 n17"
    // must come after "t2 n16" with no other t2 record between them.
    std::vector<int> next(threads, 0);
    // Index 0 is the start line and index 2001 the close line, so the 2000 records are at 1 to
    // 2000.
    for (int i = 1; i <= threads * perThread; ++i) {
        const auto match = kRecord.match(lines[i]);
        ASSERT_TRUE(match.hasMatch()) << lines[i].toStdString();
        const QStringList parts = match.captured(2).split(QLatin1Char(' '));
        const int t = parts[0].mid(1).toInt();
        EXPECT_EQ(parts[1].mid(1).toInt(), next[t]++);
    }
}

TEST(AsyncLogger, UnopenableFileEndsTheWriterAndNothingMoreIsKept)
{
    QTemporaryDir dir;
    AsyncLogger logger;
    for (int i = 0; i < 10; ++i)
        logger.enqueue(QtWarningMsg, QStringLiteral("early"), QDateTime::currentDateTime());
    // A folder in place of the file cannot be opened for appending.
    logger.startLogging(dir.path());
    // Waits for the writer thread to end, so that the counts below no longer change.
    logger.wait();
    EXPECT_EQ(logger.queuedCount(), 0);
    EXPECT_FALSE(logger.enqueue(QtWarningMsg, QStringLiteral("late"), QDateTime::currentDateTime()));
    EXPECT_EQ(logger.queuedCount(), 0);
    // The 10 early records that were queued count as dropped too, along with the late one that was
    // refused.
    EXPECT_EQ(logger.droppedCount(), 11);
}

// The writer is never started, so nothing empties the queue: it fills to its limit and the 100
// records beyond that are counted as dropped.
TEST(AsyncLogger, QueueBeforeTheWriterStartsIsBounded)
{
    AsyncLogger logger;
    for (int i = 0; i < AsyncLogger::kQueueLimit + 100; ++i)
        logger.enqueue(QtWarningMsg, QStringLiteral("x"), QDateTime::currentDateTime());
    EXPECT_EQ(logger.queuedCount(), AsyncLogger::kQueueLimit);
    EXPECT_EQ(logger.droppedCount(), 100);
}

TEST(AsyncLogger, AFloodWhileWritingLosesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("flood.log"));
    // Three times the limit, so the records cannot all fit in the queue at once. With a writer
    // running, the limit must hold and yet no record may be dropped.
    const int count = AsyncLogger::kQueueLimit * 3;
    {
        AsyncLogger logger;
        logger.startLogging(path);
        for (int i = 0; i < count; ++i) {
            logger.enqueue(QtInfoMsg, QStringLiteral("line %1").arg(i), QDateTime::currentDateTime());
            // An ASSERT leaves the test at the first excess instead of reporting it for thousands
            // of records.
            ASSERT_LE(logger.queuedCount(), AsyncLogger::kQueueLimit);
        }
        EXPECT_EQ(logger.droppedCount(), 0);
    }
    const QStringList lines = readLines(path);
    ASSERT_EQ(lines.size(), count + 2);
    // The start line takes index 0, so the last record, numbered count - 1, is at index count.
    EXPECT_TRUE(lines[count].endsWith(QStringLiteral("line %1").arg(count - 1)));
}

} // namespace
