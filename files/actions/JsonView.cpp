#include "files/actions/JsonView.h"

#include <algorithm>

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
    return QJsonValue(QString::fromUtf8(bytes, qsizetype(length)));
}

} // namespace

void insertMember(QJsonObject& object, const rapidjson::Value& name, const QJsonValue& value)
{
    const char* key = name.GetString();
    const rapidjson::SizeType length = name.GetStringLength();
    if (isAscii(key, length))
        object.insert(QLatin1StringView(key, qsizetype(length)), value);
    else
        object.insert(QString::fromUtf8(key, qsizetype(length)), value);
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
