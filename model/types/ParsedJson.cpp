#include "model/types/ParsedJson.h"

#include "base/values/Utf8.h"

#include <algorithm>
#include <cstring>

namespace parsedjson {

namespace {

// The double as a whole number in [low, high), else otherwise.
qint64 wholeWithin(double d, double low, double high, qint64 otherwise)
{
    if (!(d >= low && d < high))
        return otherwise;
    const auto n = static_cast<qint64>(d);
    return double(n) == d ? n : otherwise;
}

} // namespace

const rapidjson::Value* member(const rapidjson::Value& object, QLatin1StringView key)
{
    if (!object.IsObject())
        return nullptr;
    const rapidjson::Value* found = nullptr;
    const auto length = static_cast<rapidjson::SizeType>(key.size());
    for (const auto& entry : object.GetObject()) {
        if (entry.name.GetStringLength() == length &&
            std::memcmp(entry.name.GetString(), key.data(), length) == 0)
            found = &entry.value;
    }
    return found;
}

const rapidjson::Value* member(const rapidjson::Value& object, const QString& key)
{
    if (!object.IsObject())
        return nullptr;
    const rapidjson::Value* found = nullptr;
    for (const auto& entry : object.GetObject()) {
        const char* name = entry.name.GetString();
        const rapidjson::SizeType length = entry.name.GetStringLength();
        // An ASCII name has as many UTF-16 units as bytes.
        const bool same = isAscii(name, name + length) ? qsizetype(length) == key.size() &&
                                                      QLatin1StringView(name, qsizetype(length)) == key
                                                : QString::fromUtf8(name, qsizetype(length)) == key;
        if (same)
            found = &entry.value;
    }
    return found;
}

qint64 toInteger(const rapidjson::Value* value, qint64 otherwise)
{
    if (!value || !value->IsNumber())
        return otherwise;
    if (value->IsInt64())
        return value->GetInt64();
    return wholeWithin(value->GetDouble(), -9223372036854775808.0, 9223372036854775808.0, otherwise);
}

int toInt(const rapidjson::Value* value, int otherwise)
{
    if (!value || !value->IsNumber())
        return otherwise;
    if (value->IsInt64()) {
        const std::int64_t n = value->GetInt64();
        return n == std::int64_t(int(n)) ? int(n) : otherwise;
    }
    return int(wholeWithin(value->GetDouble(), -2147483648.0, 2147483648.0, otherwise));
}

double toDouble(const rapidjson::Value* value, double otherwise)
{
    return value && value->IsNumber() ? value->GetDouble() : otherwise;
}

bool toBool(const rapidjson::Value* value, bool otherwise)
{
    return value && value->IsBool() ? value->GetBool() : otherwise;
}

} // namespace parsedjson
