#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A small JSON tree without any JSON library behind it. The value classes
// read and write their JSON forms through it, so the rules for keys, clamps
// and fallbacks are written once; each program converts at its boundary
// (RapidJsonBridge in the plug-in, a QJsonValue adapter in the editor).
//
// Numbers keep a double and whether the source wrote them as an integer
// (RapidJSON: IsInt64/IsUint64; Qt: QJsonValue::toVariant() of type LongLong).
// Object members keep their order; setting an existing key replaces its
// value in place, setting a new key appends it.
// The deepest nesting of arrays and objects that readers accept (as Qt's
// JSON parser does): copy, comparison and destruction of the tree recurse
// once per level.
constexpr int kMaxNeutralJsonDepth = 1024;

class NeutralJson
{
public:
    enum class Kind
    {
        Null,
        Bool,
        Number,
        String,
        Array,
        Object
    };

    NeutralJson() = default;

    static NeutralJson makeBool(bool value);
    static NeutralJson makeNumber(double value);
    static NeutralJson makeInteger(int64_t value);
    static NeutralJson makeString(std::string value);
    static NeutralJson makeArray();
    static NeutralJson makeObject();

    Kind kind() const { return m_kind; }
    bool isNull() const { return m_kind == Kind::Null; }
    bool isBool() const { return m_kind == Kind::Bool; }
    bool isNumber() const { return m_kind == Kind::Number; }
    bool isString() const { return m_kind == Kind::String; }
    bool isArray() const { return m_kind == Kind::Array; }
    bool isObject() const { return m_kind == Kind::Object; }

    bool toBool() const { return m_boolValue; }
    // The number as a double; 0 for anything that is not a number.
    double toNumber() const { return m_kind == Kind::Number ? m_number : 0.0; }
    // True when the number was written as an integer (no fraction, no exponent).
    bool isIntegral() const { return m_kind == Kind::Number && m_integral; }
    // A whole number in the signed 32-bit range, however it was written
    // (50 and 50.0 both qualify; 12.5 and 3e10 do not).
    bool isWholeInt32() const;
    // A number written as an integer in the signed 32-bit range.
    bool isStrictInt32() const;
    // The number when it is a whole number in the signed 32-bit range, else 0
    // (a double outside the range has no int32 to convert to).
    int32_t toInt32() const { return isWholeInt32() ? static_cast<int32_t>(m_number) : 0; }
    const std::string& toString() const { return m_string; }

    // Array elements, or object member values in member order.
    std::size_t size() const { return m_items.size(); }
    const NeutralJson& at(std::size_t index) const { return m_items.at(index); }
    void append(NeutralJson value);

    // Object members.
    const std::vector<std::string>& keys() const { return m_keys; }
    bool contains(const std::string& key) const { return find(key) != nullptr; }
    const NeutralJson* find(const std::string& key) const;
    // Turns a non-object into an empty object first (what it held is dropped).
    void set(const std::string& key, NeutralJson value);

    // Structural equality; numbers compare by value, not by integral flag.
    bool operator==(const NeutralJson& other) const;
    bool operator!=(const NeutralJson& other) const { return !(*this == other); }

private:
    Kind m_kind = Kind::Null;
    bool m_boolValue = false;
    bool m_integral = false;
    double m_number = 0.0;
    std::string m_string;
    std::vector<std::string> m_keys;
    std::vector<NeutralJson> m_items;
};
