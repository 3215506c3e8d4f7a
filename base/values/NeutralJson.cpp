/*
 * Builds, searches and compares a JSON tree whose nodes own their children by value. Arrays and
 * objects share m_items; an object also has m_keys, where the key at an index names the item at
 * the same index, so both must grow together.
 */
#include "base/values/NeutralJson.h"

#include <cmath>
#include <limits>

NeutralJson NeutralJson::makeBool(bool value)
{
    NeutralJson json;
    json.m_kind = Kind::Bool;
    json.m_boolValue = value;
    return json;
}

NeutralJson NeutralJson::makeNumber(double value)
{
    NeutralJson json;
    json.m_kind = Kind::Number;
    json.m_number = value;
    return json;
}

NeutralJson NeutralJson::makeInteger(int64_t value)
{
    // The value is held as a double, so integers beyond 2^53 may be rounded: 9007199254740993
    // becomes 9007199254740992.
    NeutralJson json = makeNumber(static_cast<double>(value));
    json.m_integral = true;
    return json;
}

NeutralJson NeutralJson::makeString(std::string value)
{
    NeutralJson json;
    json.m_kind = Kind::String;
    json.m_string = std::move(value);
    return json;
}

NeutralJson NeutralJson::makeArray()
{
    NeutralJson json;
    json.m_kind = Kind::Array;
    return json;
}

NeutralJson NeutralJson::makeObject()
{
    NeutralJson json;
    json.m_kind = Kind::Object;
    return json;
}

bool NeutralJson::isWholeInt32() const
{
    // toInt32 relies on these tests and the range below to make its cast defined.
    if (m_kind != Kind::Number || !std::isfinite(m_number) || std::trunc(m_number) != m_number) {
        return false;
    }
    return m_number >= std::numeric_limits<int32_t>::min() && m_number <= std::numeric_limits<int32_t>::max();
}

bool NeutralJson::isStrictInt32() const
{
    // The flag is set by makeInteger alone, so 50.0 from makeNumber fails here though it passes
    // isWholeInt32.
    return m_integral && isWholeInt32();
}

void NeutralJson::append(NeutralJson value)
{
    // Whatever a non-array held is dropped; value is already a separate object, so appending a
    // node to itself works.
    if (m_kind != Kind::Array) {
        *this = makeArray();
    }
    m_items.push_back(std::move(value));
}

const NeutralJson* NeutralJson::find(const std::string& key) const
{
    if (m_kind != Kind::Object) {
        return nullptr;
    }
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        if (m_keys[i] == key) {
            // Points into m_items, so a later append or set on this node can leave it dangling.
            return &m_items[i];
        }
    }
    return nullptr;
}

void NeutralJson::set(const std::string& key, NeutralJson value)
{
    if (m_kind != Kind::Object) {
        *this = makeObject();
    }
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        if (m_keys[i] == key) {
            m_items[i] = std::move(value);
            return;
        }
    }
    m_keys.push_back(key);
    m_items.push_back(std::move(value));
}

bool NeutralJson::operator==(const NeutralJson& other) const
{
    if (m_kind != other.m_kind) {
        return false;
    }
    switch (m_kind) {
    case Kind::Null:
        return true;
    case Kind::Bool:
        return m_boolValue == other.m_boolValue;
    case Kind::Number:
        return m_number == other.m_number;
    case Kind::String:
        return m_string == other.m_string;
    case Kind::Array:
    case Kind::Object:
        // Member order counts: {"a":1,"b":2} differs from {"b":2,"a":1}. For arrays both key lists
        // are empty.
        return m_keys == other.m_keys && m_items == other.m_items;
    }
    return false;
}
