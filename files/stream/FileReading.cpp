/*
 * Turns a Qt path and byte limit into a call of readRegularFile, which fills the caller's array,
 * and translates its result into Qt types.
 */
#include "files/stream/FileReading.h"

#include <QFile>

#include <algorithm>

FileReading readFileBounded(const QString& path, qint64 maxBytes, QByteArray& bytes)
{
    // A negative limit becomes 0 first; cast straight to unsigned, -1 would be the largest limit
    // there is.
    const FileReadResult result = readRegularFile(
        QFile::encodeName(path).toStdString(), std::uint64_t(std::max<qint64>(maxBytes, 0)),
        [&bytes](std::size_t size) {
            bytes.resize(qsizetype(size));
            return bytes.data();
        });
    FileReading reading;
    reading.outcome = result.outcome;
    reading.passing = result.passing();
    // Milliseconds since the epoch: 5 s and 250000000 ns give 5000 + 250 = 5250.
    if (result.read())
        reading.modified = QDateTime::fromMSecsSinceEpoch(result.modifiedSeconds * 1000 +
                                                          result.modifiedNanoseconds / 1000000);
    else
        reading.reason = QString::fromLocal8Bit(result.reason.c_str());
    return reading;
}

QByteArray withoutCarriageReturns(QByteArray bytes)
{
    // Most files hold none: one memchr finds that out, where the removal's
    // own search tests the bytes one by one.
    if (!bytes.contains('\r'))
        return bytes;
    bytes.removeIf([](char byte) { return byte == '\r'; });
    return bytes;
}
