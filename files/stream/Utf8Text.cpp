#include "files/stream/Utf8Text.h"

#include <QStringDecoder>

namespace {

bool isAscii(const char* data, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i) {
        if (static_cast<unsigned char>(data[i]) >= 0x80)
            return false;
    }
    return true;
}

} // namespace

QString utf8ToQString(const char* data, qsizetype size)
{
    // Most stored names are ASCII, which decodes as Latin-1 without a
    // decoder (and holds no byte-order mark).
    if (size > 0 && isAscii(data, size))
        return QString::fromLatin1(data, size);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(data, size));
}

QString utf8ToQString(const std::string& bytes)
{
    return utf8ToQString(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
