#include "files/stream/StringListStream.h"

#include <QIODevice>

namespace {

// The stream form of the shortest string: its quint32 length alone.
constexpr qint64 kMinStringBytes = 4;

} // namespace

bool readStringList(QDataStream& in, QStringList& out, qsizetype maxCount)
{
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
        return false;
    const qint64 available = in.device() ? in.device()->bytesAvailable() : 0;
    if (count > static_cast<quint64>(maxCount) || static_cast<qint64>(count) * kMinStringBytes > available) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    QStringList read;
    read.reserve(static_cast<qsizetype>(count));
    for (quint32 i = 0; i < count; ++i) {
        QString text;
        in >> text;
        if (in.status() != QDataStream::Ok)
            return false;
        read.append(text);
    }
    out = read;
    return true;
}
