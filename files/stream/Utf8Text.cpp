#include "files/stream/Utf8Text.h"

#include "base/values/Utf8.h"

#include <QStringDecoder>

QString utf8ToQString(const char* data, qsizetype size)
{
    // Most stored names are ASCII, which decodes as Latin-1 without a
    // decoder (and holds no byte-order mark).
    if (size > 0 && isAscii(data, data + size))
        return QString::fromLatin1(data, size);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(data, size));
}

QString utf8ToQString(const std::string& bytes)
{
    return utf8ToQString(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
