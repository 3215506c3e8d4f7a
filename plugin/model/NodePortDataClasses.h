#pragma once
// The typed port data: one template over the value traits, and the classes
// by name. A value starts as the default of the settings it is made from (a
// node input whose record lacks its key holds its declared default, as the
// editor's node does), or as the type's zero value for settings of another
// class.
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "base/values/GuardedCall.h"
#include "plugin/files/bytes/Utf16Text.h"
#include "plugin/model/BaseNodePortData.h"
#include "plugin/model/NodePortSettingsClasses.h"
#include "plugin/model/PortValueTraits.h"

namespace plugin {

namespace port_data_detail {
// "Error: serialized port data is not an object." and the like, one line on
// the standard error stream.
void reportJsonError(const char* message);
} // namespace port_data_detail

template<class Traits> class TypedNodePortData : public BaseNodePortData
{
public:
    using Value = typename Traits::Value;

    explicit TypedNodePortData(PortSettingsPtr settings)
        : BaseNodePortData(std::move(settings))
        , m_value(startValue(settingsObject()))
    {}

    std::int32_t typeId() const override { return static_cast<std::int32_t>(Traits::type); }

    bool assignValue(const BaseNodePortData& other) override
    {
        if (other.typeId() != typeId())
            return false;
        setValue(other.value());
        return true;
    }

    bool saveToJson(rapidjson::Value& value, JsonAllocator& allocator) const override
    {
        return guarded("saveToJson", [&] {
            BaseNodePortData::saveToJson(value, allocator);
            rapidjson::Value json;
            Traits::writeJsonValue(m_value, json, allocator);
            value.AddMember("value", json, allocator);
            return true;
        });
    }

    bool loadFromJson(const rapidjson::Value& value, bool byId) override
    {
        return guarded("loadFromJson", [&] {
            using port_data_detail::reportJsonError;
            if (!value.IsObject()) {
                reportJsonError("Error: serialized port data is not an object.");
                return false;
            }
            const rapidjson::Value* object = &value;
            if (byId) {
                object = findJsonValue(value);
                if (!object || object->IsNull() || !object->IsObject())
                    return false;
            }
            const auto member = object->FindMember("value");
            if (member == object->MemberEnd()) {
                reportJsonError("Error: 'value' member not found.");
                return false;
            }
            Value read = m_value;
            if (!Traits::readJsonValue(member->value, read)) {
                reportJsonError(Traits::kindMessage);
                return false;
            }
            m_value = std::move(read);
            // The check box of a checkable input travels with its value, as
            // the editor saves it: an action's setters read which of their
            // options are ticked from it.
            const auto checked = object->FindMember("checked");
            if (isCheckable() && checked != object->MemberEnd() && checked->value.IsBool())
                setChecked(checked->value.GetBool());
            return true;
        });
    }

    bool saveToBinData(ByteVector& out, bool withChecked) const override
    {
        return guarded("saveToBinData", [&] {
            BaseNodePortData::saveToBinData(out, withChecked);
            return Traits::writeBinValue(out, m_value);
        });
    }

    bool loadFromBinData(ByteArrayReader& reader, std::uint32_t version, bool withChecked) override
    {
        return guarded("loadFromBinData", [&] {
            if (!BaseNodePortData::loadFromBinData(reader, version, withChecked))
                return false;
            Value read = m_value;
            if (!Traits::readBinValue(reader, read))
                return false;
            m_value = std::move(read);
            return true;
        });
    }

    void setValue(const ValueHolder& value) override { m_value = std::any_cast<const Value&>(value); }
    ValueHolder value() const override { return m_value; }

    bool equals(const BaseNodePortData& other) const override
    {
        if (other.typeId() != typeId())
            return false;
        return Traits::equal(m_value, static_cast<const TypedNodePortData&>(other).m_value);
    }

    const Value& typedValue() const { return m_value; }
    void setTypedValue(Value value) { m_value = std::move(value); }

private:
    template<class Operation> bool guarded(const char* operation, Operation&& run) const
    {
        return guardedCall(Traits::dataClass, operation, run);
    }

    // The default of settings of this type's own class (a String default,
    // UTF-8, in UTF-16; one that does not convert gives the zero value).
    static Value startValue(const BaseNodePortSettings* settings)
    {
        using Settings = TypedNodePortSettings<Traits>;
        if (!settings || typeid(*settings) != typeid(Settings))
            return Traits::zeroValue();
        const typename Traits::Default& given = static_cast<const Settings&>(*settings).typedDefault();
        if constexpr (std::is_same<typename Traits::Default, Value>::value) {
            return given;
        } else {
            try {
                return toUtf16(given);
            } catch (const std::exception&) {
                return Traits::zeroValue();
            }
        }
    }

    Value m_value;
};

using BooleanNodePortData = TypedNodePortData<BooleanPortTraits>;
using IntegerNodePortData = TypedNodePortData<IntegerPortTraits>;
using DecimalNodePortData = TypedNodePortData<DecimalPortTraits>;
using StringNodePortData = TypedNodePortData<StringPortTraits>;
using ColorNodePortData = TypedNodePortData<ColorPortTraits>;
using GradientNodePortData = TypedNodePortData<GradientPortTraits>;
using ActionNodePortData = TypedNodePortData<ActionPortTraits>;

// A folder search is never stored: its forms are the checked byte (when
// asked) and the type id; JSON writes nothing. Reading one leaves the search
// as it was. The value is a Searcher; setValue takes over another search's
// settings (not its walk).
class SearchNodePortData : public BaseNodePortData
{
public:
    explicit SearchNodePortData(PortSettingsPtr settings);

    std::int32_t typeId() const override { return static_cast<std::int32_t>(NodePortType::Search); }
    bool assignValue(const BaseNodePortData& other) override;
    bool saveToJson(rapidjson::Value& value, JsonAllocator& allocator) const override;
    bool loadFromJson(const rapidjson::Value& value, bool byId) override;
    bool saveToBinData(ByteVector& out, bool withChecked) const override;
    void setValue(const ValueHolder& value) override;
    ValueHolder value() const override { return m_searcher; }
    bool equals(const BaseNodePortData& other) const override { return other.typeId() == typeId(); }

    const Searcher& searcher() const { return m_searcher; }

private:
    Searcher m_searcher;
};

// The flow of execution carries no value: its binary form is the single int32
// -1, with no checked byte even when one is asked for; JSON writes nothing.
class SequenceNodePortData : public BaseNodePortData
{
public:
    explicit SequenceNodePortData(PortSettingsPtr settings);

    std::int32_t typeId() const override { return static_cast<std::int32_t>(NodePortType::Sequence); }
    bool assignValue(const BaseNodePortData& other) override { return other.typeId() == typeId(); }
    bool saveToJson(rapidjson::Value& value, JsonAllocator& allocator) const override;
    bool loadFromJson(const rapidjson::Value& value, bool byId) override;
    bool saveToBinData(ByteVector& out, bool withChecked) const override;
    // True only when the int32 read is -1; throws on short data.
    bool loadFromBinData(ByteArrayReader& reader, std::uint32_t version, bool withChecked) override;
    void setValue(const ValueHolder&) override {}
    ValueHolder value() const override { return ValueHolder(); }
    bool equals(const BaseNodePortData& other) const override { return other.typeId() == typeId(); }
};

} // namespace plugin
