#include "model/types/ParsedJson.h"

#include "base/values/Utf8.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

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

qsizetype distinctMemberCount(const rapidjson::Value& object)
{
    if (!object.IsObject())
        return 0;
    const auto same = [](const rapidjson::Value& a, const rapidjson::Value& b) {
        return a.GetStringLength() == b.GetStringLength() &&
               std::memcmp(a.GetString(), b.GetString(), a.GetStringLength()) == 0;
    };
    // A few members are compared pair by pair, without a list of names.
    constexpr rapidjson::SizeType kPairwise = 16;
    const rapidjson::SizeType count = object.MemberCount();
    if (count <= kPairwise) {
        const auto members = object.MemberBegin();
        qsizetype distinct = 0;
        for (rapidjson::SizeType i = 0; i < count; ++i) {
            rapidjson::SizeType j = 0;
            while (j < i && !same(members[i].name, members[j].name))
                ++j;
            distinct += j == i;
        }
        return distinct;
    }
    std::vector<std::string_view> names;
    names.reserve(object.MemberCount());
    for (const auto& entry : object.GetObject())
        names.emplace_back(entry.name.GetString(), entry.name.GetStringLength());
    std::sort(names.begin(), names.end());
    return qsizetype(std::unique(names.begin(), names.end()) - names.begin());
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
