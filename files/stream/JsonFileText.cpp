#include "files/stream/JsonFileText.h"

#include <QJsonArray>
#include <QLatin1StringView>
#include <QString>

#include <algorithm>

#include "files/stream/Utf8Text.h"
#include "model/values/RapidJsonBridge.h"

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
    default:
        return QJsonParseError::IllegalValue;
    }
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Qt's writer puts a character outside the Basic Multilingual Plane as its
// UTF-8 bytes, and a surrogate unit that is no half of one as an escape
// (\ud800). Such a text reads in neither program (the parse refuses it), so
// the unit is written as U+FFFD, as a conversion to UTF-8 would have it.
void replaceLoneSurrogateEscapes(QByteArray& text)
{
    constexpr qsizetype kEscape = 6; // \uXXXX
    for (qsizetype i = text.indexOf('\\'); i >= 0 && i < text.size(); i = text.indexOf('\\', i)) {
        if (i + 1 >= text.size() || text.at(i + 1) != 'u') {
            i += 2; // a short escape, \\ among them
            continue;
        }
        const QByteArray hex = text.mid(i + 2, 4);
        if (hex.size() == 4 && std::all_of(hex.begin(), hex.end(), isHexDigit)) {
            const int unit = hex.toInt(nullptr, 16);
            if (unit >= 0xD800 && unit <= 0xDFFF)
                text.replace(i + 2, 4, "fffd");
        }
        i += kEscape;
    }
}

} // namespace

QByteArray jsonFileText(const QJsonDocument& document, QJsonDocument::JsonFormat format)
{
    // U+FEFF in UTF-8.
    static const QByteArray kRaw("\xEF\xBB\xBF");
    QByteArray text = document.toJson(format);
    if (text.contains(kRaw))
        text.replace(kRaw, QByteArrayLiteral("\\ufeff"));
    if (text.contains("\\u"))
        replaceLoneSurrogateEscapes(text);
    return text;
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
