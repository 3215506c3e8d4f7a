#pragma once
// What the tests of the editor's saves read back after a refused save (see
// kRefusedSaves in FileSizeLimit.h).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include "tests/support/FileSizeLimit.h"

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The names in a folder, hidden ones included, so that a test sees a
// temporary file left behind.
inline QStringList folderEntries(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}
