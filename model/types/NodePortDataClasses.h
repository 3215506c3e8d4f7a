#pragma once

#include "model/types/BaseNodePortData.h"
#include "model/types/PortDataForms.h"
#include "files/stream/JsonTextWriter.h"

#include <rapidjson/fwd.h>

#include <type_traits>
#include <utility>

// Whether the forms read a parsed object (Forms::fromParsedJson).
template<typename Forms, typename = void> struct FormsReadParsedJson : std::false_type
{
};
template<typename Forms>
struct FormsReadParsedJson<
    Forms, std::void_t<decltype(Forms::fromParsedJson(std::declval<const rapidjson::Value&>(),
                                                      std::declval<typename Forms::Value&>()))>>
    : std::true_type
{
};

// The port data of one value type with a value, built from the type's forms.
template<typename Forms> class ValueNodePortData : public TypedNodePortData<typename Forms::Value>
{
public:
    using Value = typename Forms::Value;
    using Data = typename Forms::Data;

    ValueNodePortData()
        : m_value(Forms::defaultValue())
    {}

    int typeId() const override { return toInt(Forms::type); }

    const Value& value() const override { return m_value; }
    void assign(const Value& value) override { m_value = value; }
    bool valueOf(const std::shared_ptr<QtNodes::NodeData>& data, Value& out) const override
    {
        const auto* typedData = dynamic_cast<const Data*>(data.get());
        if (!typedData)
            return false;
        out = typedData->value();
        return true;
    }

    bool copyValueFrom(const BaseNodePortData& other) override
    {
        const auto* same = dynamic_cast<const ValueNodePortData*>(&other);
        if (!same)
            return false;
        m_value = same->m_value;
        return true;
    }

    void writeBinary(QByteArray& out) const override
    {
        BaseNodePortData::writeBinary(out);
        Forms::appendBinary(out, m_value);
    }

    void write(QDataStream& out) const override
    {
        BaseNodePortData::write(out);
        writeStreamValue<Forms>(out, m_value);
    }

    bool readBinary(BinaryStreamReader& in) override
    {
        if (!this->readTypeId(in))
            return false;
        Forms::readBinary(in, m_value);
        return true;
    }

    // No status test: a short stream leaves what Qt's operators produce.
    bool read(QDataStream& in) override
    {
        if (!this->readTypeId(in))
            return false;
        readStreamValue<Forms>(in, m_value);
        return true;
    }

    void toJson(QJsonObject& json) const override
    {
        BaseNodePortData::toJson(json);
        if constexpr (Forms::storesValue)
            json.insert(QStringLiteral("value"), Forms::toJson(m_value));
    }

    bool writesJsonText() const override { return true; }
    void writeJsonMembers(JsonTextWriter& writer) const override
    {
        BaseNodePortData::writeJsonMembers(writer);
        if constexpr (Forms::storesValue) {
            // An undefined value is no member of Qt's object.
            const QJsonValue value = Forms::toJson(m_value);
            if (!value.isUndefined()) {
                writer.key(QLatin1StringView("value"));
                writer.value(value);
            }
        }
    }

    bool fromJson(const QJsonObject& json) override
    {
        Forms::fromJson(json, m_value);
        return true;
    }

    bool readsParsedJson() const override { return FormsReadParsedJson<Forms>::value; }
    bool fromParsedJson(const rapidjson::Value& json) override
    {
        if constexpr (FormsReadParsedJson<Forms>::value) {
            Forms::fromParsedJson(json, m_value);
            return true;
        } else {
            return BaseNodePortData::fromParsedJson(json);
        }
    }

    bool setFromNodeData(const std::shared_ptr<QtNodes::NodeData>& data) override
    {
        return valueOf(data, m_value);
    }

    std::shared_ptr<QtNodes::NodeData> toNodeData() const override { return std::make_shared<Data>(m_value); }

    bool nodeDataToVariant(QVariant& out, const std::shared_ptr<QtNodes::NodeData>& data) const override
    {
        Value carried{};
        if (!valueOf(data, carried))
            return false;
        out = QVariant::fromValue(carried);
        return true;
    }

    // qvariant_cast semantics: the held object of the value's meta-type, or
    // Qt's conversion of whatever the variant holds.
    void setFromVariant(const QVariant& value) override { m_value = qvariant_cast<Value>(value); }
    void toVariant(QVariant& out) const override { out.setValue(m_value); }

    bool equals(const BaseNodePortData& other) const override
    {
        const auto* same = dynamic_cast<const ValueNodePortData*>(&other);
        return same && Forms::equal(m_value, same->m_value);
    }

private:
    Value m_value;
};

class BooleanNodePortData : public ValueNodePortData<BooleanPortForms>
{
};

class IntegerNodePortData : public ValueNodePortData<IntegerPortForms>
{
};

class DecimalNodePortData : public ValueNodePortData<DecimalPortForms>
{
};

class StringNodePortData : public ValueNodePortData<StringPortForms>
{
};

class ColorNodePortData : public ValueNodePortData<ColorPortForms>
{
};

class GradientNodePortData : public ValueNodePortData<GradientPortForms>
{
};

class ActionNodePortData : public ValueNodePortData<ActionPortForms>
{
};

class SearchNodePortData : public ValueNodePortData<SearchPortForms>
{
};

// The flow of execution has no value: every value operation succeeds and
// does nothing, and node data of any class is accepted.
class SequenceNodePortData : public BaseNodePortData
{
public:
    int typeId() const override { return toInt(NodePortType::Sequence); }
    bool copyValueFrom(const BaseNodePortData&) override { return true; }
    bool fromJson(const QJsonObject&) override { return true; }
    bool setFromNodeData(const std::shared_ptr<QtNodes::NodeData>&) override { return true; }
    std::shared_ptr<QtNodes::NodeData> toNodeData() const override
    {
        return std::make_shared<SequenceNodeData>();
    }
    bool nodeDataToVariant(QVariant&, const std::shared_ptr<QtNodes::NodeData>&) const override
    {
        return true;
    }
    void setFromVariant(const QVariant&) override {}
    void toVariant(QVariant&) const override {}
    bool equals(const BaseNodePortData& other) const override { return other.typeId() == typeId(); }
};
