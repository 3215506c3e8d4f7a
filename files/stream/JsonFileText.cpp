#include "files/stream/JsonFileText.h"

#include <QJsonArray>
#include <QLatin1StringView>
#include <QString>


#include "base/values/RapidJsonBridge.h"
#include "base/values/Utf8.h"
#include "files/stream/JsonTextWriter.h"
#include "files/stream/Utf8Text.h"

namespace {

// Qt's word for the reason the parse refused a text; callers tell only
// whether it was read (an action file's reason is the plug-in's, from
// jsonParseProblem).
QJsonParseError::ParseError qtReason(rapidjson::ParseErrorCode code)
{
    switch (code) {
    case rapidjson::kParseErrorNone:
        return QJsonParseError::NoError;
    case rapidjson::kParseErrorObjectMissName:
    case rapidjson::kParseErrorObjectMissCommaOrCurlyBracket:
        return QJsonParseError::UnterminatedObject;
    case rapidjson::kParseErrorObjectMissColon:
        return QJsonParseError::MissingNameSeparator;
    case rapidjson::kParseErrorArrayMissCommaOrSquareBracket:
        return QJsonParseError::UnterminatedArray;
    case rapidjson::kParseErrorStringUnicodeEscapeInvalidHex:
    case rapidjson::kParseErrorStringUnicodeSurrogateInvalid:
    case rapidjson::kParseErrorStringEscapeInvalid:
        return QJsonParseError::IllegalEscapeSequence;
    case rapidjson::kParseErrorStringMissQuotationMark:
        return QJsonParseError::UnterminatedString;
    case rapidjson::kParseErrorStringInvalidEncoding:
        return QJsonParseError::IllegalUTF8String;
    case rapidjson::kParseErrorNumberTooBig:
    case rapidjson::kParseErrorNumberMissFraction:
    case rapidjson::kParseErrorNumberMissExponent:
        return QJsonParseError::IllegalNumber;
    case rapidjson::kParseErrorDocumentRootNotSingular:
        return QJsonParseError::GarbageAtEnd;
    case rapidjson::kParseErrorTermination:
        return QJsonParseError::DeepNesting;
    // Among the others a member named twice and a raw control character in
    // a string, which Qt's own parse takes: it has no word for them.
    default:
        return QJsonParseError::IllegalValue;
    }
}

} // namespace

QByteArray jsonFileText(const QJsonDocument& document, QJsonDocument::JsonFormat format)
{
    return jsonDocumentText(document, format);
}

QJsonDocument readJsonFileText(const QByteArray& text, QJsonParseError* error)
{
    rapidjson::Document parsed;
    const rapidjson::ParseResult result = parseJsonText(parsed, text.constData(), std::size_t(text.size()));
    if (result.IsError() || !(parsed.IsObject() || parsed.IsArray())) {
        if (error) {
            // A root that is no object or array is a value Qt's documents
            // cannot hold.
            error->error = result.IsError() ? qtReason(result.Code()) : QJsonParseError::IllegalValue;
            error->offset = qsizetype(result.Offset());
        }
        return QJsonDocument();
    }
    if (error) {
        error->error = QJsonParseError::NoError;
        error->offset = 0;
    }
    const QJsonValue value = jsonview::toQJsonValue(parsed);
    return value.isObject() ? QJsonDocument(value.toObject()) : QJsonDocument(value.toArray());
}

namespace jsonview {

namespace {

// ASCII is kept as it is (Qt stores it so), anything else as UTF-16.
QJsonValue textValue(const rapidjson::Value& text)
{
    const char* bytes = text.GetString();
    const rapidjson::SizeType length = text.GetStringLength();
    if (isAscii(bytes, bytes + length))
        return QJsonValue(QLatin1StringView(bytes, qsizetype(length)));
    return QJsonValue(utf8ToQString(bytes, qsizetype(length)));
}

} // namespace

void insertMember(QJsonObject& object, const rapidjson::Value& name, const QJsonValue& value)
{
    const char* key = name.GetString();
    const rapidjson::SizeType length = name.GetStringLength();
    if (isAscii(key, key + length))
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
        // The parse refuses an object that names a member twice.
        QJsonObject object;
        for (const auto& entry : value.GetObject())
            insertMember(object, entry.name, toQJsonValue(entry.value));
        return object;
    }
    }
    return QJsonValue();
}

} // namespace jsonview
