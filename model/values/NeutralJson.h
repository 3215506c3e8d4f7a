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

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isBool() const { return kind_ == Kind::Bool; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isString() const { return kind_ == Kind::String; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isObject() const { return kind_ == Kind::Object; }

    bool toBool() const { return boolValue_; }
    // The number as a double; 0 for anything that is not a number.
    double toNumber() const { return kind_ == Kind::Number ? number_ : 0.0; }
    // True when the number was written as an integer (no fraction, no exponent).
    bool isIntegral() const { return kind_ == Kind::Number && integral_; }
    // A whole number in the signed 32-bit range, however it was written
    // (50 and 50.0 both qualify; 12.5 and 3e10 do not).
    bool isWholeInt32() const;
    // A number written as an integer in the signed 32-bit range.
    bool isStrictInt32() const;
    int32_t toInt32() const { return static_cast<int32_t>(number_); }
    const std::string& toString() const { return string_; }

    // Array elements, or object member values in member order.
    std::size_t size() const { return items_.size(); }
    const NeutralJson& at(std::size_t index) const { return items_.at(index); }
    void append(NeutralJson value);

    // Object members.
    const std::vector<std::string>& keys() const { return keys_; }
    bool contains(const std::string& key) const { return find(key) != nullptr; }
    const NeutralJson* find(const std::string& key) const;
    // Turns a non-object into an empty object first (what it held is dropped).
    void set(const std::string& key, NeutralJson value);

    // Structural equality; numbers compare by value, not by integral flag.
    bool operator==(const NeutralJson& other) const;
    bool operator!=(const NeutralJson& other) const { return !(*this == other); }

private:
    Kind kind_ = Kind::Null;
    bool boolValue_ = false;
    bool integral_ = false;
    double number_ = 0.0;
    std::string string_;
    std::vector<std::string> keys_;
    std::vector<NeutralJson> items_;
};
