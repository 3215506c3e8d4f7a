#include "model/types/PortDataForms.h"

#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"
#include "model/types/ParsedJson.h"

#include <QtGlobal>

namespace {

const QString kValue = QStringLiteral("value");
constexpr QLatin1StringView kParsedValue("value");

int colorChannel(const QJsonObject& object, const char* longKey, const char* shortKey, int fallback)
{
    QJsonValue v;
    if (longKey && object.contains(QLatin1String(longKey)))
        v = object.value(QLatin1String(longKey));
    else if (object.contains(QLatin1String(shortKey)))
        v = object.value(QLatin1String(shortKey));
    else
        return fallback;
    return qBound(0, v.toInt(fallback), 255);
}

} // namespace

void BooleanPortForms::appendBinary(QByteArray& out, const Value& value)
{
    binary::appendBool(out, value);
}

void BooleanPortForms::readBinary(BinaryStreamReader& in, Value& value)
{
    in.readBool(value);
}

void BooleanPortForms::fromJson(const QJsonObject& json, Value& value)
{
    value = json.contains(kValue) ? json.value(kValue).toBool(value) : false;
}

void BooleanPortForms::fromParsedJson(const rapidjson::Value& json, Value& value)
{
    const rapidjson::Value* stored = parsedjson::member(json, kParsedValue);
    value = stored ? parsedjson::toBool(stored, value) : false;
}

void IntegerPortForms::appendBinary(QByteArray& out, const Value& value)
{
    binary::appendInt32(out, value);
}

void IntegerPortForms::readBinary(BinaryStreamReader& in, Value& value)
{
    in.readInt32(value);
}

void IntegerPortForms::fromJson(const QJsonObject& json, Value& value)
{
    if (!json.contains(kValue)) {
        value = 0;
        return;
    }
    const qint64 read = json.value(kValue).toInteger(value);
    value = static_cast<int32_t>(static_cast<quint32>(static_cast<quint64>(read)));
}

void IntegerPortForms::fromParsedJson(const rapidjson::Value& json, Value& value)
{
    const rapidjson::Value* stored = parsedjson::member(json, kParsedValue);
    const qint64 read = stored ? parsedjson::toInteger(stored, value) : 0;
    value = static_cast<int32_t>(static_cast<quint32>(static_cast<quint64>(read)));
}

void DecimalPortForms::appendBinary(QByteArray& out, const Value& value)
{
    binary::appendDouble(out, value);
}

void DecimalPortForms::readBinary(BinaryStreamReader& in, Value& value)
{
    in.readDouble(value);
}

void DecimalPortForms::fromJson(const QJsonObject& json, Value& value)
{
    value = json.contains(kValue) ? json.value(kValue).toDouble(value) : 0.0;
}

void DecimalPortForms::fromParsedJson(const rapidjson::Value& json, Value& value)
{
    const rapidjson::Value* stored = parsedjson::member(json, kParsedValue);
    value = stored ? parsedjson::toDouble(stored, value) : 0.0;
}

void StringPortForms::appendBinary(QByteArray& out, const Value& value)
{
    binary::appendString(out, value);
}

void StringPortForms::readBinary(BinaryStreamReader& in, Value& value)
{
    if (!in.readString(value))
        BinaryStreamReader::throwStringError();
}

void StringPortForms::fromJson(const QJsonObject& json, Value& value)
{
    value = json.contains(kValue) ? json.value(kValue).toString(value) : QString();
}

void ColorPortForms::appendBinary(QByteArray& out, const Value& value)
{
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 0;
    value.getRgb(&r, &g, &b, &a);
    binary::appendUInt16(out, static_cast<quint16>(r));
    binary::appendUInt16(out, static_cast<quint16>(g));
    binary::appendUInt16(out, static_cast<quint16>(b));
    binary::appendUInt16(out, static_cast<quint16>(a));
}

void ColorPortForms::readBinary(BinaryStreamReader& in, Value& value)
{
    quint16 r = 0;
    quint16 g = 0;
    quint16 b = 0;
    quint16 a = 0;
    in.readUInt16(r).readUInt16(g).readUInt16(b).readUInt16(a);
    if (r > 255 || g > 255 || b > 255 || a > 255)
        value = QColor(); // out of range: an invalid colour, without Qt's range warning
    else
        value = QColor(r, g, b, a);
}

QJsonValue ColorPortForms::toJson(const Value& value)
{
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 0;
    value.getRgb(&r, &g, &b, &a);
    return QJsonObject{{"r", r}, {"g", g}, {"b", b}, {"a", a}};
}

void ColorPortForms::fromJson(const QJsonObject& json, Value& value)
{
    if (!json.contains(kValue)) {
        value = QColor(0, 0, 0);
        return;
    }
    const QJsonObject object = json.value(kValue).toObject();
    value = QColor::fromRgb(colorChannel(object, "red", "r", 0), colorChannel(object, "green", "g", 0),
                            colorChannel(object, "blue", "b", 0), colorChannel(object, nullptr, "a", 255));
}

void GradientPortForms::appendBinary(QByteArray& out, const Value& value)
{
    appendGradientBinary(out, value);
}

void GradientPortForms::readBinary(BinaryStreamReader& in, Value& value)
{
    readGradientBinary(in, value);
}

QJsonValue GradientPortForms::toJson(const Value& value)
{
    QJsonObject object;
    gradientToJson(value, object);
    return object;
}

void GradientPortForms::fromJson(const QJsonObject& json, Value& value)
{
    const QJsonValue v = json.value(kValue);
    if (!v.isObject())
        return;
    GradientData read = GradientData::makeDefault();
    if (gradientFromJson(v.toObject(), read))
        value = std::move(read);
}

void ActionPortForms::appendBinary(QByteArray& out, const Value& value)
{
    appendActionSelectorBinary(out, value);
}

void ActionPortForms::readBinary(BinaryStreamReader& in, Value& value)
{
    readActionSelectorBinary(in, value);
}

QJsonValue ActionPortForms::toJson(const Value& value)
{
    QJsonObject object;
    actionSelectorToJson(value, object);
    return object;
}

void ActionPortForms::fromJson(const QJsonObject& json, Value& value)
{
    const QJsonValue v = json.value(kValue);
    if (v.isObject())
        value = actionSelectorFromJson(v.toObject());
}
