#include "files/stream/JsonFileText.h"

#include <QJsonArray>
#include <QLatin1StringView>
#include <QString>

#include <algorithm>

#include "files/stream/JsonTextWriter.h"
#include "files/stream/Utf8Text.h"
#include "model/values/RapidJsonBridge.h"

namespace {

// Where the first string opens (its quote) that Qt's parse reads otherwise
// than the plug-in's parse: one that begins with a raw U+FEFF, which Qt's
// drops, or one that holds a raw control character (a TAB, a CR), which
// JSON has escaped and the plug-in's parse refuses; -1 when there is none.
qsizetype stringQtReadsOtherwise(const QByteArray& text)
{
    qsizetype opened = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (opened < 0) {
            if (c != '"')
                continue;
            opened = i;
            if (text.mid(i + 1, 3) == QByteArrayLiteral("\xEF\xBB\xBF"))
                return i;
        } else if (c == '\\') {
            ++i;
        } else if (c == '"') {
            opened = -1;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            return opened;
        }
    }
    return -1;
}

} // namespace

QByteArray jsonFileText(const QJsonDocument& document, QJsonDocument::JsonFormat format)
{
    return jsonDocumentText(document, format);
}

QJsonDocument readJsonFileText(const QByteArray& text, QJsonParseError* error)
{
    rapidjson::Document parsed;
    if (!parseJsonText(parsed, text.constData(), std::size_t(text.size())).IsError() &&
        (parsed.IsObject() || parsed.IsArray())) {
        if (error) {
            error->error = QJsonParseError::NoError;
            error->offset = 0;
        }
        const QJsonValue value = jsonview::toQJsonValue(parsed);
        return value.isObject() ? QJsonDocument(value.toObject()) : QJsonDocument(value.toArray());
    }
    if (const qsizetype at = stringQtReadsOtherwise(text); at >= 0) {
        if (error) {
            error->error = QJsonParseError::IllegalValue;
            error->offset = at;
        }
        return QJsonDocument();
    }
    return QJsonDocument::fromJson(text, error);
}

namespace jsonview {

namespace {

bool isAscii(const char* text, rapidjson::SizeType length)
{
    return std::all_of(text, text + length, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// ASCII is kept as it is (Qt stores it so), anything else as UTF-16.
QJsonValue textValue(const rapidjson::Value& text)
{
    const char* bytes = text.GetString();
    const rapidjson::SizeType length = text.GetStringLength();
    if (isAscii(bytes, length))
        return QJsonValue(QLatin1StringView(bytes, qsizetype(length)));
    return QJsonValue(utf8ToQString(bytes, qsizetype(length)));
}

} // namespace

void insertMember(QJsonObject& object, const rapidjson::Value& name, const QJsonValue& value)
{
    const char* key = name.GetString();
    const rapidjson::SizeType length = name.GetStringLength();
    if (isAscii(key, length))
        object.insert(QLatin1StringView(key, qsizetype(length)), value);
    else
        object.insert(utf8ToQString(key, qsizetype(length)), value);
}

QJsonValue toQJsonValue(const rapidjson::Value& value)
{
    switch (value.GetType()) {
    case rapidjson::kNullType:
        return QJsonValue(QJsonValue::Null);
    case rapidjson::kFalseType:
        return QJsonValue(false);
    case rapidjson::kTrueType:
        return QJsonValue(true);
    case rapidjson::kNumberType:
        // Whole numbers that fit in 64 bits are integers, as Qt's parse
        // keeps them; the rest are doubles.
        return value.IsInt64() ? QJsonValue(qint64(value.GetInt64())) : QJsonValue(value.GetDouble());
    case rapidjson::kStringType:
        return textValue(value);
    case rapidjson::kArrayType: {
        QJsonArray array;
        for (const rapidjson::Value& element : value.GetArray())
            array.append(toQJsonValue(element));
        return array;
    }
    case rapidjson::kObjectType: {
        // A later member of the same name replaces an earlier one.
        QJsonObject object;
        for (const auto& entry : value.GetObject())
            insertMember(object, entry.name, toQJsonValue(entry.value));
        return object;
    }
    }
    return QJsonValue();
}

} // namespace jsonview
