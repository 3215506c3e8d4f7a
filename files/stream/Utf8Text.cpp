#include "files/stream/Utf8Text.h"

#include <QStringDecoder>

QString utf8ToQString(const char* data, qsizetype size)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(data, size));
}

QString utf8ToQString(const std::string& bytes)
{
    return utf8ToQString(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
