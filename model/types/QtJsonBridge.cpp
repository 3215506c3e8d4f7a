#include "model/types/QtJsonBridge.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMetaType>
#include <QVariant>

#include "files/stream/Utf8Text.h"

namespace {

constexpr double kTwoTo63 = 9223372036854775808.0;

} // namespace

NeutralJson toNeutralJson(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return NeutralJson::makeBool(value.toBool());
    case QJsonValue::Double: {
        const QVariant v = value.toVariant();
        if (v.typeId() == QMetaType::LongLong)
            return NeutralJson::makeInteger(v.toLongLong());
        return NeutralJson::makeNumber(value.toDouble());
    }
    case QJsonValue::String:
        return NeutralJson::makeString(value.toString().toStdString());
    case QJsonValue::Array: {
        NeutralJson out = NeutralJson::makeArray();
        for (const QJsonValue& item : value.toArray())
            out.append(toNeutralJson(item));
        return out;
    }
    case QJsonValue::Object: {
        NeutralJson out = NeutralJson::makeObject();
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            out.set(it.key().toStdString(), toNeutralJson(it.value()));
        return out;
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return NeutralJson();
}

QJsonValue toQJsonValue(const NeutralJson& value)
{
    switch (value.kind()) {
    case NeutralJson::Kind::Bool:
        return QJsonValue(value.toBool());
    case NeutralJson::Kind::Number: {
        // Integers are kept as doubles, so the largest int64 arrives as 2^63,
        // one past what qint64 holds: only numbers in [-2^63, 2^63) convert.
        const double number = value.toNumber();
        if (value.isIntegral() && number >= -kTwoTo63 && number < kTwoTo63)
            return QJsonValue(static_cast<qint64>(number));
        return QJsonValue(number);
    }
    case NeutralJson::Kind::String:
        return QJsonValue(utf8ToQString(value.toString()));
    case NeutralJson::Kind::Array: {
        QJsonArray out;
        for (std::size_t i = 0; i < value.size(); ++i)
            out.append(toQJsonValue(value.at(i)));
        return out;
    }
    case NeutralJson::Kind::Object: {
        QJsonObject out;
        const auto& keys = value.keys();
        for (std::size_t i = 0; i < keys.size(); ++i)
            out.insert(utf8ToQString(keys[i]), toQJsonValue(value.at(i)));
        return out;
    }
    case NeutralJson::Kind::Null:
        break;
    }
    return QJsonValue(QJsonValue::Null);
}

void insertMembers(const NeutralJson& object, QJsonObject& json)
{
    const QJsonObject members = toQJsonValue(object).toObject();
    for (auto it = members.begin(); it != members.end(); ++it)
        json.insert(it.key(), it.value());
}
