#include "plugin/model/flow/SwitchNodeModels.h"

#include "catalogue/core/PullDepth.h"
#include "plugin/files/bytes/Utf16Text.h"
#include "plugin/model/NodePortSettingsClasses.h"
#include "plugin/model/TypesRegistry.h"

namespace plugin {

namespace {

// The least a condition's value takes in the binary form: an int32, or a
// text's uint32 byte count.
constexpr std::uint64_t kMinimumConditionSize = 4;

} // namespace

bool IntegerSwitchTraits::fromJson(const rapidjson::Value& json, Value& value)
{
    if (!json.IsInt())
        return false;
    value = json.GetInt();
    return true;
}

rapidjson::Value IntegerSwitchTraits::toJson(const Value& value, JsonAllocator&)
{
    return rapidjson::Value(value);
}

void IntegerSwitchTraits::readBinary(ByteArrayReader& reader, Value& value)
{
    value = reader.read<std::int32_t>();
}

void IntegerSwitchTraits::writeBinary(ByteVector& out, const Value& value)
{
    writeBinaryInt32(out, value);
}

StringSwitchTraits::Value StringSwitchTraits::fromInput(const Input& input)
{
    return toUtf8(input);
}

ValueHolder StringSwitchTraits::toHolder(const Value& value)
{
    return toUtf16(value);
}

bool StringSwitchTraits::fromJson(const rapidjson::Value& json, Value& value)
{
    if (!json.IsString())
        return false;
    value.assign(json.GetString(), json.GetStringLength());
    return true;
}

rapidjson::Value StringSwitchTraits::toJson(const Value& value, JsonAllocator& allocator)
{
    return rapidjson::Value(value.c_str(), static_cast<rapidjson::SizeType>(value.size()), allocator);
}

void StringSwitchTraits::readBinary(ByteArrayReader& reader, Value& value)
{
    reader >> value;
}

void StringSwitchTraits::writeBinary(ByteVector& out, const Value& value)
{
    writeBinaryString(out, value);
}

template<class Traits> SwitchNodeModel<Traits>::SwitchNodeModel()
    : BaseNodeDataModel(false)
{
    const auto registry = TypesRegistry::instance();
    const auto valueType = static_cast<std::int32_t>(Traits::type);
    addInput(std::make_shared<SequenceNodePortSettings>("seq_in"));
    addInput(registry->createPortSettings(valueType, "index"));
    addPort(PortType::Out, std::make_shared<SequenceNodePortSettings>("seq_out"));
    addOutput(valueType, "index");
}

template<class Traits> NodeModelPtr SwitchNodeModel<Traits>::clone() const
{
    auto copy = std::make_shared<SwitchNodeModel>();
    copy->copyPortsFrom(PortType::In, *this);
    copy->createPortData();
    return copy;
}

template<class Traits> void SwitchNodeModel<Traits>::addCondition()
{
    const auto position = static_cast<std::int32_t>(m_conditions.size());
    m_conditions.push_back({Traits::initialCondition(position), {}, -1});
    addPort(PortType::Out, std::make_shared<SequenceNodePortSettings>("seq" + std::to_string(position + 1)));
    m_outputLinks.resize(m_outputs.size());
    resetCaseLookup();
}

template<class Traits> void SwitchNodeModel<Traits>::resizeConditions(std::size_t count)
{
    if (m_conditions.size() > count) {
        removePorts(PortType::Out, static_cast<int>(count + kFixedOutputs),
                    static_cast<int>(m_conditions.size() - count));
        m_conditions.resize(count);
    }
    while (m_conditions.size() < count)
        addCondition();
    resetCaseLookup();
}

template<class Traits> void SwitchNodeModel<Traits>::setConditionValue(std::size_t index, Value value)
{
    m_conditions.at(index).value = std::move(value);
    resetCaseLookup();
}

template<class Traits> bool SwitchNodeModel<Traits>::execute(int inPort, bool)
{
    m_entryPort = inPort;
    typename Traits::Input input{};
    const OSErr failure = this->readDecidingInput([&] {
        NodeOutputCacheLifetime lifetime = KeepUntilReset;
        return getTypedInput(1, input, lifetime);
    });
    m_readFailed = failure != noErr;
    if (!m_readFailed)
        m_currentValue = Traits::fromInput(input);
    nodeExecuted(failure);
    return true;
}

template<class Traits> const typename SwitchNodeModel<Traits>::Condition* SwitchNodeModel<Traits>::chosen() const
{
    if (!m_caseLookup) {
        m_caseLookup = std::make_shared<std::map<Value, std::size_t>>();
        for (std::size_t i = m_conditions.size(); i-- > 0;)
            (*m_caseLookup)[m_conditions[i].value] = i;
    }
    const auto found = m_caseLookup->find(m_currentValue);
    return found == m_caseLookup->end() ? nullptr : &m_conditions[found->second];
}

template<class Traits> NodeModelPtr SwitchNodeModel<Traits>::nextNode() const
{
    if (m_readFailed)
        return nullptr;
    const Condition* condition = chosen();
    return (condition ? condition->successor : m_defaultNext).lock();
}

template<class Traits> int SwitchNodeModel<Traits>::nextNodeInPort() const
{
    if (m_readFailed)
        return -1;
    const Condition* condition = chosen();
    return condition ? condition->successorInPort : m_defaultNextInPort;
}

template<class Traits>
bool SwitchNodeModel<Traits>::connectOutput(const NodeModelPtr& target, PortIndex targetPort, PortIndex outPort)
{
    BaseNodeDataModel::connectOutput(target, targetPort, outPort);
    if (outPort == 0) {
        m_defaultNext = target;
        m_defaultNextInPort = static_cast<std::int32_t>(targetPort);
    } else if (outPort >= kFixedOutputs && outPort - kFixedOutputs < m_conditions.size()) {
        m_conditions[outPort - kFixedOutputs].successor = target;
        m_conditions[outPort - kFixedOutputs].successorInPort = static_cast<std::int32_t>(targetPort);
    }
    return true;
}

template<class Traits>
bool SwitchNodeModel<Traits>::disconnectOutput(const NodeModelPtr& target, PortIndex targetPort, PortIndex outPort)
{
    BaseNodeDataModel::disconnectOutput(target, targetPort, outPort);
    if (outPort == 0) {
        m_defaultNext.reset();
        m_defaultNextInPort = -1;
    } else if (outPort >= kFixedOutputs && outPort - kFixedOutputs < m_conditions.size()) {
        m_conditions[outPort - kFixedOutputs].successor.reset();
        m_conditions[outPort - kFixedOutputs].successorInPort = -1;
    }
    return true;
}

template<class Traits>
bool SwitchNodeModel<Traits>::computeOutput(PortIndex port, ValueHolder& value, NodeOutputCacheLifetime& lifetime)
{
    if (port == 1)
        value = Traits::toHolder(m_currentValue);
    lifetime = KeepForStep;
    return true;
}

template<class Traits> bool SwitchNodeModel<Traits>::loadFromJson(const rapidjson::Value& value, std::uint32_t)
{
    if (!value.IsObject())
        return false;
    const auto parameters = value.FindMember("parameters");
    if (parameters == value.MemberEnd() || !parameters->value.IsObject())
        return false;
    readParametersJson(value);
    const auto indexes = value.FindMember("indexes");
    if (indexes == value.MemberEnd() || !indexes->value.IsArray())
        return true;
    resizeConditions(indexes->value.Size());
    for (rapidjson::SizeType i = 0; i < indexes->value.Size(); ++i)
        Traits::fromJson(indexes->value[i], m_conditions[i].value);
    resetCaseLookup();
    return true;
}

template<class Traits> rapidjson::Value SwitchNodeModel<Traits>::saveToJson(JsonAllocator& allocator) const
{
    rapidjson::Value object(rapidjson::kObjectType);
    object.AddMember("parameters", parametersJson(allocator), allocator);
    rapidjson::Value indexes(rapidjson::kArrayType);
    for (const Condition& condition : m_conditions)
        indexes.PushBack(Traits::toJson(condition.value, allocator), allocator);
    object.AddMember("indexes", indexes, allocator);
    return object;
}

template<class Traits> bool SwitchNodeModel<Traits>::loadFromBinData(ByteArrayReader& reader, std::uint32_t version)
{
    readInputBlocks(reader, version);
    const std::uint16_t count = reader.read<std::uint16_t>();
    reader.requireRecords(count, kMinimumConditionSize);
    resizeConditions(count);
    for (Condition& condition : m_conditions)
        Traits::readBinary(reader, condition.value);
    resetCaseLookup();
    return true;
}

template<class Traits> bool SwitchNodeModel<Traits>::saveToBinData(ByteVector& out) const
{
    writeInputBlocks(out);
    writeBinaryUInt16(out, static_cast<std::uint16_t>(m_conditions.size()));
    for (const Condition& condition : m_conditions)
        Traits::writeBinary(out, condition.value);
    return true;
}

template class SwitchNodeModel<IntegerSwitchTraits>;
template class SwitchNodeModel<StringSwitchTraits>;

} // namespace plugin
