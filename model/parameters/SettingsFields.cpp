#include "model/parameters/SettingsFields.h"

#include "files/stream/BinaryWriting.h"
#include "model/parameters/ParameterBinaryForm.h"

void BoolSettingsCodec::appendBinary(QByteArray& out, bool value)
{
    binary::appendBool(out, value);
}

void BoolSettingsCodec::readBinary(BinaryStreamReader& in, bool& value)
{
    value = ParameterBinaryForm::readBool(in);
}

JsonTaken BoolSettingsCodec::fromJson(const QJsonValue& value, bool& field)
{
    field = value.toBool(false);
    return JsonTaken::Yes;
}

void Int32SettingsCodec::appendBinary(QByteArray& out, std::int32_t value)
{
    binary::appendInt32(out, value);
}

void Int32SettingsCodec::readBinary(BinaryStreamReader& in, std::int32_t& value)
{
    value = ParameterBinaryForm::readInt32(in);
}

bool Int32SettingsCodec::readStream(QDataStream& in, std::int32_t& value)
{
    qint32 read = 0;
    in >> read;
    value = read;
    return true;
}

JsonTaken Int32SettingsCodec::fromJson(const QJsonValue& value, std::int32_t& field)
{
    field = static_cast<std::int32_t>(value.toInteger(0));
    return JsonTaken::Yes;
}

JsonTaken ChoiceSettingsCodec::fromJson(const QJsonValue& value, std::int32_t& field)
{
    field = value.toInt(0);
    return JsonTaken::Yes;
}

void DoubleSettingsCodec::appendBinary(QByteArray& out, double value)
{
    binary::appendDouble(out, value);
}

void DoubleSettingsCodec::readBinary(BinaryStreamReader& in, double& value)
{
    double read = 0.0;
    in.readDouble(read);
    value = read;
}

JsonTaken DoubleSettingsCodec::fromJson(const QJsonValue& value, double& field)
{
    field = value.toDouble(0.0);
    return JsonTaken::Yes;
}

void TextSettingsCodec::appendBinary(QByteArray& out, const QString& value)
{
    binary::appendString(out, value);
}

void TextSettingsCodec::readBinary(BinaryStreamReader& in, QString& value)
{
    value = ParameterBinaryForm::readString(in);
}

JsonTaken TextSettingsCodec::fromJson(const QJsonValue& value, QString& field)
{
    field = value.toString();
    return JsonTaken::Yes;
}
