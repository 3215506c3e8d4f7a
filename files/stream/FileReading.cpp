#include "files/stream/FileReading.h"

#include <QFile>

#include <algorithm>

FileReading readFileBounded(const QString& path, qint64 maxBytes, QByteArray& bytes)
{
    const FileReadResult result = readRegularFile(
        QFile::encodeName(path).toStdString(), std::uint64_t(std::max<qint64>(maxBytes, 0)),
        [&bytes](std::size_t size) {
            bytes.resize(qsizetype(size));
            return bytes.data();
        });
    FileReading reading;
    reading.outcome = result.outcome;
    if (result.read())
        reading.modified = QDateTime::fromMSecsSinceEpoch(result.modifiedSeconds * 1000 +
                                                          result.modifiedNanoseconds / 1000000);
    else
        reading.reason = QString::fromLocal8Bit(result.reason.c_str());
    return reading;
}

QByteArray withoutCarriageReturns(QByteArray bytes)
{
    // Most files have none, which one fast scan finds: their bytes are kept
    // as they are. Otherwise the bytes from the first one on close up.
    const qsizetype first = bytes.indexOf('\r');
    if (first < 0)
        return bytes;
    char* const data = bytes.data();
    char* const end = std::remove(data + first, data + bytes.size(), '\r');
    bytes.truncate(end - data);
    return bytes;
}
