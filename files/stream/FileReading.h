#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "platform/filesystem/RegularFileRead.h"

// The editor's side of readRegularFile (platform/filesystem/RegularFileRead.h),
// through which the editor reads a whole file that a list or a user names:
// only a regular file of at most maxBytes bytes is read, and nothing can make
// the read wait.
struct FileReading
{
    FileReadOutcome outcome = FileReadOutcome::Failed;
    // For every outcome but Read: why the file was not read.
    QString reason;
    // When the read file was last modified.
    QDateTime modified;
    // Refused for a cause that passes (FileReadResult::passing).
    bool passing = false;

    bool read() const { return outcome == FileReadOutcome::Read; }
};

FileReading readFileBounded(const QString& path, qint64 maxBytes, QByteArray& bytes);

// The bytes as a file opened in text mode reads them: every CR byte left
// out, as QIODevice::Text does on every platform.
QByteArray withoutCarriageReturns(QByteArray bytes);
