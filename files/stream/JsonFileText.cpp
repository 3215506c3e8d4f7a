#include "files/stream/JsonFileText.h"

QByteArray jsonFileText(const QJsonDocument& document, QJsonDocument::JsonFormat format)
{
    // U+FEFF in UTF-8.
    static const QByteArray kRaw("\xEF\xBB\xBF");
    QByteArray text = document.toJson(format);
    if (text.contains(kRaw))
        text.replace(kRaw, QByteArrayLiteral("\\ufeff"));
    return text;
}
