#pragma once
#include <QByteArray>
#include <QFile>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Watches a FIFO for a reader: opening its writing end without waiting
// succeeds only while some reader has it open, and lets a reader that waits
// in its open go on. A reader that waited is so noticed and let go at once,
// so that a read that waits fails its test instead of hanging it.
class FifoReleaser
{
public:
    explicit FifoReleaser(const QString& fifo)
        : m_thread([this, path = QFile::encodeName(fifo)] {
            std::unique_lock<std::mutex> lock(m_mutex);
            while (!m_finished) {
                const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    m_readerWaited = true;
                    ::close(fd);
                }
                m_done.wait_for(lock, std::chrono::milliseconds(20), [this] { return m_finished; });
            }
        })
    {}
    ~FifoReleaser()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        m_thread.join();
    }
    // Some reader had the FIFO open (and was let go).
    bool readerWaited()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_readerWaited;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    bool m_readerWaited = false;
    std::thread m_thread;
};

// Action files that are no regular files or far too large, in dir: a FIFO,
// a folder and a sparse gigabyte of NUL bytes (which takes no disk).
struct UnreadableFiles
{
    explicit UnreadableFiles(const QTemporaryDir& dir)
        : fifo(dir.filePath(QStringLiteral("pipe.bwf")))
        , folder(dir.filePath(QStringLiteral("folder.bwf")))
        , huge(dir.filePath(QStringLiteral("huge.bwf")))
    {
        EXPECT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        EXPECT_TRUE(QDir().mkpath(folder));
        QFile file(huge);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(qint64(1) << 30));
    }

    struct Refusal
    {
        QString path;
        QString reason;
    };
    // Each of them with what keeps it from being read.
    std::vector<Refusal> refusals() const
    {
        return {{fifo, kFifoReason}, {folder, kFolderReason}, {huge, kHugeReason}};
    }

    const QString fifo;
    const QString folder;
    const QString huge;
    // What keeps each from being read.
    static constexpr const char* kFifoReason = "it is a FIFO (named pipe), not a regular file";
    static constexpr const char* kFolderReason = "it is a folder, not a regular file";
    static constexpr const char* kHugeReason = "it is too large: 1024 MiB, where at most 128 MiB are read";
};
