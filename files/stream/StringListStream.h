#pragma once
// A QStringList read from a QDataStream (quint32 count, then the strings)
// without trusting the count: Qt's own operator>> reserves room for the
// stored count before it reads one string, so a damaged count of 0xbb8cef9d
// asks for tens of gigabytes. Here the count is refused when it exceeds
// maxCount or when the bytes left cannot hold that many strings (each takes
// at least its four-byte length); the stream's status becomes
// ReadCorruptData and out is left as it was.
#include <QDataStream>
#include <QStringList>

bool readStringList(QDataStream& in, QStringList& out, qsizetype maxCount);
