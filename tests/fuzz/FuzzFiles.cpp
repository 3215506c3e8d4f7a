/*
 * Fuzz inputs go into one folder, made on the first call and removed at exit; a repeated name
 * overwrites the previous input's file.
 */
#include "tests/fuzz/FuzzFiles.h"

#include <QFile>
#include <QTemporaryDir>

QString fuzzFolder()
{
    static QTemporaryDir folder;
    return folder.path() + QLatin1Char('/');
}

QString writeFuzzFile(const QString& name, const std::uint8_t* data, std::size_t size)
{
    const QString path = fuzzFolder() + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    return path;
}
