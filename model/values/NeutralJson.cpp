#include "model/values/NeutralJson.h"

#include <cmath>
#include <limits>

NeutralJson NeutralJson::makeBool(bool value)
{
    NeutralJson json;
    json.kind_ = Kind::Bool;
    json.boolValue_ = value;
    return json;
}

NeutralJson NeutralJson::makeNumber(double value)
{
    NeutralJson json;
    json.kind_ = Kind::Number;
    json.number_ = value;
    return json;
}

NeutralJson NeutralJson::makeInteger(int64_t value)
{
    NeutralJson json = makeNumber(static_cast<double>(value));
    json.integral_ = true;
    return json;
}

NeutralJson NeutralJson::makeString(std::string value)
{
    NeutralJson json;
    json.kind_ = Kind::String;
    json.string_ = std::move(value);
    return json;
}

NeutralJson NeutralJson::makeArray()
{
    NeutralJson json;
    json.kind_ = Kind::Array;
    return json;
}

NeutralJson NeutralJson::makeObject()
{
    NeutralJson json;
    json.kind_ = Kind::Object;
    return json;
}

bool NeutralJson::isWholeInt32() const
{
    if (kind_ != Kind::Number || !std::isfinite(number_) || std::trunc(number_) != number_) {
        return false;
    }
    return number_ >= std::numeric_limits<int32_t>::min() && number_ <= std::numeric_limits<int32_t>::max();
}

bool NeutralJson::isStrictInt32() const
{
    return integral_ && isWholeInt32();
}

void NeutralJson::append(NeutralJson value)
{
    if (kind_ != Kind::Array) {
        *this = makeArray();
    }
    items_.push_back(std::move(value));
}

const NeutralJson* NeutralJson::find(const std::string& key) const
{
    if (kind_ != Kind::Object) {
        return nullptr;
    }
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == key) {
            return &items_[i];
        }
    }
    return nullptr;
}

void NeutralJson::set(const std::string& key, NeutralJson value)
{
    if (kind_ != Kind::Object) {
        *this = makeObject();
    }
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == key) {
            items_[i] = std::move(value);
            return;
        }
    }
    keys_.push_back(key);
    items_.push_back(std::move(value));
}

bool NeutralJson::operator==(const NeutralJson& other) const
{
    if (kind_ != other.kind_) {
        return false;
    }
    switch (kind_) {
    case Kind::Null:
        return true;
    case Kind::Bool:
        return boolValue_ == other.boolValue_;
    case Kind::Number:
        return number_ == other.number_;
    case Kind::String:
        return string_ == other.string_;
    case Kind::Array:
    case Kind::Object:
        return keys_ == other.keys_ && items_ == other.items_;
    }
    return false;
}
