/*
 * Converts RapidJSON objects and arrays to Qt values, handing back an earlier result when an equal
 * tree has been converted before. A lookup hashes the tree to pick a bucket, then compares it in
 * full with the trees kept there, so a hash collision costs time but can't yield a wrong value.
 * The helpers have to agree: trees that compare equal must hash equal, or sharing quietly stops.
 * The caches hold pointers into the RapidJSON tree, which must therefore stay alive and unchanged
 * while they are in use.
 */
#include "files/actions/JsonView.h"

#include <algorithm>
#include <cstring>

namespace jsonview {

namespace {

void mix(std::size_t& hash, std::size_t value)
{
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
}

void mixBytes(std::size_t& hash, const char* bytes, std::size_t length)
{
    std::size_t h = 1469598103934665603ull;
    for (std::size_t i = 0; i < length; ++i)
        h = (h ^ static_cast<unsigned char>(bytes[i])) * 1099511628211ull;
    mix(hash, h);
}

std::uint64_t bitsOf(double d)
{
    // Bits tell 0.0 from -0.0, which == would merge, and let a NaN match itself.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

std::size_t hashOf(const rapidjson::Value& value)
{
    std::size_t hash = std::size_t(value.GetType());
    switch (value.GetType()) {
    case rapidjson::kNumberType:
        mix(hash, value.IsInt64() ? std::size_t(value.GetInt64()) : std::size_t(bitsOf(value.GetDouble())));
        break;
    case rapidjson::kStringType:
        mixBytes(hash, value.GetString(), value.GetStringLength());
        break;
    case rapidjson::kArrayType:
        for (const rapidjson::Value& element : value.GetArray())
            mix(hash, hashOf(element));
        break;
    case rapidjson::kObjectType:
        for (const auto& entry : value.GetObject()) {
            mixBytes(hash, entry.name.GetString(), entry.name.GetStringLength());
            mix(hash, hashOf(entry.value));
        }
        break;
    // Null, true and false are separate RapidJSON types, so the type in the seed already says
    // everything.
    default:
        break;
    }
    return hash;
}

bool sameText(const rapidjson::Value& a, const rapidjson::Value& b)
{
    return a.GetStringLength() == b.GetStringLength() &&
           std::memcmp(a.GetString(), b.GetString(), a.GetStringLength()) == 0;
}

// Equal to the letter: what converts to the same Qt value.
bool same(const rapidjson::Value& a, const rapidjson::Value& b)
{
    if (a.GetType() != b.GetType())
        return false;
    switch (a.GetType()) {
    case rapidjson::kNumberType:
        // 1 and 1.0 are kept apart: the first is an int64, the second is not.
        if (a.IsInt64() != b.IsInt64())
            return false;
        return a.IsInt64() ? a.GetInt64() == b.GetInt64() : bitsOf(a.GetDouble()) == bitsOf(b.GetDouble());
    case rapidjson::kStringType:
        return sameText(a, b);
    case rapidjson::kArrayType:
        if (a.Size() != b.Size())
            return false;
        for (rapidjson::SizeType i = 0; i < a.Size(); ++i) {
            if (!same(a[i], b[i]))
                return false;
        }
        return true;
    case rapidjson::kObjectType: {
        if (a.MemberCount() != b.MemberCount())
            return false;
        // Members are matched by position, so {"a":1,"b":2} and {"b":2,"a":1} differ. The equal
        // counts checked above are what let y go without an end test.
        for (auto x = a.MemberBegin(), y = b.MemberBegin(); x != a.MemberEnd(); ++x, ++y) {
            if (!sameText(x->name, y->name) || !same(x->value, y->value))
                return false;
        }
        return true;
    }
    default:
        return true;
    }
}

using Skipped = std::initializer_list<QLatin1StringView>;

bool skips(Skipped skipped, const rapidjson::Value& name)
{
    // Compares the name's raw bytes in place, without building a QString.
    const QLatin1StringView text(name.GetString(), qsizetype(name.GetStringLength()));
    return std::find(skipped.begin(), skipped.end(), text) != skipped.end();
}

// The next member at or after at that is not skipped.
rapidjson::Value::ConstMemberIterator kept(rapidjson::Value::ConstMemberIterator at,
                                           rapidjson::Value::ConstMemberIterator end, Skipped skipped)
{
    while (at != end && skips(skipped, at->name))
        ++at;
    return at;
}

std::size_t hashWithout(const rapidjson::Value& object, Skipped skipped)
{
    std::size_t hash = std::size_t(rapidjson::kObjectType);
    for (const auto& entry : object.GetObject()) {
        // Skipped members must leave no trace in the hash, or objects differing only in them would
        // land in different buckets.
        if (skips(skipped, entry.name))
            continue;
        mixBytes(hash, entry.name.GetString(), entry.name.GetStringLength());
        mix(hash, hashOf(entry.value));
    }
    return hash;
}

bool sameWithout(const rapidjson::Value& a, const rapidjson::Value& b, Skipped skipped)
{
    // Member counts can't be compared up front, since either side may hold skipped members. With
    // "id" skipped, {"id":1,"x":5} equals {"x":5}.
    auto x = kept(a.MemberBegin(), a.MemberEnd(), skipped);
    auto y = kept(b.MemberBegin(), b.MemberEnd(), skipped);
    while (x != a.MemberEnd() && y != b.MemberEnd()) {
        if (!sameText(x->name, y->name) || !same(x->value, y->value))
            return false;
        x = kept(x + 1, a.MemberEnd(), skipped);
        y = kept(y + 1, b.MemberEnd(), skipped);
    }
    // Both must run out together; a kept member left over on one side makes them differ.
    return x == a.MemberEnd() && y == b.MemberEnd();
}

} // namespace

QJsonObject SharedValues::convertWithout(const rapidjson::Value& object, Skipped skipped)
{
    const std::size_t hash = hashWithout(object, skipped);
    auto& candidates = m_keptObjects[hash];
    // The stored results were built with the skipped list of their own call, so a different list
    // here could match the wrong one.
    for (const auto& [seen, converted] : candidates) {
        if (sameWithout(*seen, object, skipped))
            return converted;
    }
    QJsonObject converted;
    for (const auto& entry : object.GetObject()) {
        if (skips(skipped, entry.name))
            continue;
        // Nested objects and arrays go through the cache, so they are shared even when the object
        // around them is new.
        const bool composite = entry.value.IsObject() || entry.value.IsArray();
        insertMember(converted, entry.name, composite ? convert(entry.value) : toQJsonValue(entry.value));
    }
    // The limit covers both maps, and the nested conversions above count first: from 4094, two new
    // members reach 4096 and this object is returned unkept.
    if (m_count < kKept) {
        candidates.emplace_back(&object, converted);
        ++m_count;
    }
    return converted;
}

QString SharedValues::text(const rapidjson::Value& string)
{
    return m_texts.text(
        std::string_view(string.GetString(), string.GetStringLength()),
        [](std::string_view bytes) { return utf8ToQString(bytes.data(), qsizetype(bytes.size())); });
}

QJsonValue SharedValues::convert(const rapidjson::Value& value)
{
    const std::size_t hash = hashOf(value);
    auto& candidates = m_kept[hash];
    for (const auto& [seen, converted] : candidates) {
        if (same(*seen, value))
            return converted;
    }
    // Converts the whole subtree at once; only its root is entered in the cache, not the values
    // nested in it.
    QJsonValue converted = toQJsonValue(value);
    if (m_count < kKept) {
        candidates.emplace_back(&value, converted);
        ++m_count;
    }
    return converted;
}

} // namespace jsonview
