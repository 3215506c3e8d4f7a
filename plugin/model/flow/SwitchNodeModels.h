#pragma once
// "IntegerSwitch" and "StringSwitch": read "index" and go on along the output
// of the first condition equal to it ("seq1", "seq2", ...), or "seq_out"
// when none is. Their "index" output passes the value read on; it changes
// at every execution, so readers keep it for one step only. A value that
// cannot be read reports -50 and takes no successor.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "plugin/model/BaseNodeDataModel.h"

namespace plugin {

// The two kinds of condition value: how one is read and written.
struct IntegerSwitchTraits
{
    using Value = std::int32_t;
    using Input = std::int32_t;
    static constexpr NodePortType type = NodePortType::Integer;
    static constexpr const char* typeId = "IntegerSwitch";
    static constexpr const char16_t* caption = u"Switch by Integer";
    static Value initial() { return -1; }
    static Value initialCondition(std::int32_t position) { return position; }
    static Value fromInput(const Input& input) { return input; }
    static ValueHolder toHolder(const Value& value) { return value; }
    static bool fromJson(const rapidjson::Value& json, Value& value);
    static rapidjson::Value toJson(const Value& value, JsonAllocator& allocator);
    static void readBinary(ByteArrayReader& reader, Value& value);
    static void writeBinary(ByteVector& out, const Value& value);
};

struct StringSwitchTraits
{
    // Conditions and the value read are compared as UTF-8 bytes.
    using Value = std::string;
    using Input = std::u16string;
    static constexpr NodePortType type = NodePortType::String;
    static constexpr const char* typeId = "StringSwitch";
    static constexpr const char16_t* caption = u"Switch by String";
    static Value initial() { return std::string(); }
    static Value initialCondition(std::int32_t) { return std::string(); }
    static Value fromInput(const Input& input);
    static ValueHolder toHolder(const Value& value);
    static bool fromJson(const rapidjson::Value& json, Value& value);
    static rapidjson::Value toJson(const Value& value, JsonAllocator& allocator);
    static void readBinary(ByteArrayReader& reader, Value& value);
    static void writeBinary(ByteVector& out, const Value& value);
};

template<class Traits> class SwitchNodeModel : public BaseNodeDataModel
{
public:
    using Value = typename Traits::Value;

    struct Condition
    {
        Value value;
        std::weak_ptr<BaseNodeDataModel> successor;
        std::int32_t successorInPort = -1;
    };

    // Outputs before the first condition output.
    static constexpr PortIndex kFixedOutputs = 2;

    SwitchNodeModel();

    void addCondition();
    void resizeConditions(std::size_t count);
    std::size_t conditionCount() const { return m_conditions.size(); }
    const Value& conditionValue(std::size_t index) const { return m_conditions.at(index).value; }
    void setConditionValue(std::size_t index, Value value);
    const Value& currentValue() const { return m_currentValue; }

    bool execute(int inPort, bool flag) override;
    NodeModelPtr nextNode() const override;
    int nextNodeInPort() const override;
    int sequenceInputCount() const override { return 1; }
    int sequenceOutputCount() const override { return 1; }
    bool connectOutput(const NodeModelPtr& target, PortIndex targetPort, PortIndex outPort) override;
    bool disconnectOutput(const NodeModelPtr& target, PortIndex targetPort, PortIndex outPort) override;
    bool computeOutput(PortIndex port, ValueHolder& value, NodeOutputCacheLifetime& lifetime) override;
    std::string name() const override { return Traits::typeId; }
    std::u16string caption() const override { return Traits::caption; }
    NodeModelPtr clone() const override;
    bool loadFromJson(const rapidjson::Value& value, std::uint32_t version) override;
    rapidjson::Value saveToJson(JsonAllocator& allocator) const override;
    bool loadFromBinData(ByteArrayReader& reader, std::uint32_t version) override;
    bool saveToBinData(ByteVector& out) const override;

private:
    // The condition chosen by the value read; null for the default way.
    const Condition* chosen() const;
    void resetCaseLookup() { m_caseLookup.reset(); }

    std::weak_ptr<BaseNodeDataModel> m_defaultNext;
    std::int32_t m_defaultNextInPort = -1;
    std::vector<Condition> m_conditions;
    Value m_currentValue = Traits::initial();
    bool m_readFailed = false;
    mutable std::shared_ptr<std::map<Value, std::size_t>> m_caseLookup;
};

using IntegerSwitchNode = SwitchNodeModel<IntegerSwitchTraits>;
using StringSwitchNode = SwitchNodeModel<StringSwitchTraits>;

extern template class SwitchNodeModel<IntegerSwitchTraits>;
extern template class SwitchNodeModel<StringSwitchTraits>;

} // namespace plugin
