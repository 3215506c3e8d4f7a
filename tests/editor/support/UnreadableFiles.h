#pragma once
#include <QByteArray>
#include <QFile>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

#include <sys/stat.h>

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
