#include "plugin/model/flow/SelectNodeModels.h"

#include <algorithm>

#include "plugin/files/bytes/SizedBlock.h"
#include "plugin/files/bytes/Utf16Text.h"
#include "plugin/model/JsonMembers.h"
#include "plugin/model/TypesRegistry.h"

namespace plugin {

namespace {

constexpr char kResultId[] = "result";
constexpr char kDefaultOptionId[] = "def_option";
// The key and "def_option" come before the options.
constexpr PortIndex kFirstOption = 2;
// The least an option takes in the binary form: its port data's sized block
// (a uint32 size) and its key (an int32, or a text's uint32 byte count).
constexpr std::uint64_t kMinimumOptionSize = 8;
constexpr std::int32_t kMaxOptionCount = 0xFFFF;

std::string optionId(std::size_t index)
{
    return "option" + std::to_string(index);
}

} // namespace

// ---- keys ----

bool IntegerSelectTraits::fromJson(const rapidjson::Value& json, Key& key)
{
    if (!json.IsInt())
        return false;
    key = json.GetInt();
    return true;
}

rapidjson::Value IntegerSelectTraits::toJson(const Key& key, JsonAllocator&)
{
    return rapidjson::Value(key);
}

void IntegerSelectTraits::readBinary(ByteArrayReader& reader, Key& key)
{
    key = reader.read<std::int32_t>();
}

void IntegerSelectTraits::writeBinary(ByteVector& out, const Key& key)
{
    writeBinaryInt32(out, key);
}

bool StringSelectTraits::fromJson(const rapidjson::Value& json, Key& key)
{
    if (!json.IsString())
        return false;
    key = toUtf16(std::string(json.GetString(), json.GetStringLength()));
    return true;
}

rapidjson::Value StringSelectTraits::toJson(const Key& key, JsonAllocator& allocator)
{
    const std::string text = toUtf8(key);
    return rapidjson::Value(text.c_str(), static_cast<rapidjson::SizeType>(text.size()), allocator);
}

void StringSelectTraits::readBinary(ByteArrayReader& reader, Key& key)
{
    std::string text;
    reader >> text;
    key = toUtf16(text);
}

void StringSelectTraits::writeBinary(ByteVector& out, const Key& key)
{
    writeBinaryString(out, toUtf8(key));
}

// ---- the shared part ----

BaseSelectNodeModel::BaseSelectNodeModel()
    : BaseNodeDataModel(false)
{}

void BaseSelectNodeModel::setTypes(std::int32_t fileType, std::int32_t valueType)
{
    removePorts(PortType::In, 1, static_cast<int>(m_inputs.size()));
    removePorts(PortType::Out, 0, static_cast<int>(m_outputs.size()));
    addOutput(valueType, kResultId);
    m_outputLinks.resize(m_outputs.size());
    m_fileType = fileType;
    m_valueType = valueType;
}

void BaseSelectNodeModel::appendOptionInput(const std::string& id)
{
    const auto registry = TypesRegistry::instance();
    const PortSettingsPtr settings = registry->createPortSettings(m_valueType, id);
    addInput(settings);
    m_inputData.resize(m_inputs.size() - 1);
    m_inputData.push_back(registry->createPortData(settings));
    m_inputLinks.resize(m_inputs.size());
}

bool BaseSelectNodeModel::readChosen(PortIndex input, ValueHolder& value, NodeOutputCacheLifetime& lifetime,
                                     NodeOutputCacheLifetime keyLifetime)
{
    NodeOutputCacheLifetime optionLifetime = KeepUntilReset;
    if (!getInputValue(input, value, optionLifetime))
        return false;
    lifetime = std::max(keyLifetime, optionLifetime);
    return true;
}

// ---- integer and string selects ----

template<class Traits> KeyedSelectNodeModel<Traits>::KeyedSelectNodeModel()
{
    addKeyInput();
    addOutput(static_cast<std::int32_t>(NodePortType::Boolean), kResultId);
}

template<class Traits> void KeyedSelectNodeModel<Traits>::addKeyInput()
{
    addInput(TypesRegistry::instance()->createPortSettings(static_cast<std::int32_t>(Traits::keyType), "index"));
}

template<class Traits> void KeyedSelectNodeModel<Traits>::addOption(std::size_t index)
{
    appendOptionInput(optionId(index));
    m_keys.push_back(Key{});
}

template<class Traits> NodeModelPtr KeyedSelectNodeModel<Traits>::clone() const
{
    auto copy = std::make_shared<KeyedSelectNodeModel>();
    copy->copyPortsFrom(PortType::In, *this);
    copy->copyPortsFrom(PortType::Out, *this);
    copy->createPortData();
    return copy;
}

template<class Traits> void KeyedSelectNodeModel<Traits>::setOptionCount(std::int32_t fileType, std::size_t count)
{
    if (fileType != m_fileType)
        setTypes(fileType, TypesRegistry::instance()->typeIdForFileType(fileType));
    if (m_inputs.empty())
        addKeyInput();
    if (m_inputs.size() == 1)
        appendOptionInput(kDefaultOptionId);
    if (m_inputs.size() > count + kFirstOption) {
        removePorts(PortType::In, static_cast<int>(count + kFirstOption),
                    static_cast<int>(m_inputs.size() - count - kFirstOption));
        m_keys.resize(count);
    }
    while (m_keys.size() < count)
        addOption(m_keys.size());
    m_inputData.resize(m_inputs.size());
    m_inputLinks.resize(m_inputs.size());
    if (!m_inputData[0])
        m_inputData[0] = TypesRegistry::instance()->createPortData(m_inputs[0]);
    resetKeyLookup();
}

template<class Traits> void KeyedSelectNodeModel<Traits>::setKey(std::size_t option, Key key)
{
    m_keys.at(option) = std::move(key);
    resetKeyLookup();
}

template<class Traits>
bool KeyedSelectNodeModel<Traits>::computeOutput(PortIndex port, ValueHolder& value, NodeOutputCacheLifetime& lifetime)
{
    if (port != 0)
        return false;
    if (!m_keyLookup) {
        m_keyLookup = std::make_shared<std::map<Key, PortIndex>>();
        for (std::size_t i = m_keys.size(); i-- > 0;)
            (*m_keyLookup)[m_keys[i]] = static_cast<PortIndex>(i) + kFirstOption;
    }
    ValueHolder keyValue;
    NodeOutputCacheLifetime keyLifetime = KeepUntilReset;
    if (!getInputValue(0, keyValue, keyLifetime))
        return false;
    const Key& key = std::any_cast<const Key&>(keyValue);
    const auto found = m_keyLookup->find(key);
    PortIndex chosen = 1;
    if (found != m_keyLookup->end() && found->second >= kFirstOption && found->second < m_inputs.size())
        chosen = found->second;
    return readChosen(chosen, value, lifetime, keyLifetime);
}

template<class Traits> bool KeyedSelectNodeModel<Traits>::loadFromJson(const rapidjson::Value& value, std::uint32_t)
{
    const rapidjson::Value* parameters = jsonMember(value, "parameters");
    if (!parameters || !parameters->IsObject())
        return false;
    const rapidjson::Value* type = jsonMember(*parameters, "type");
    const rapidjson::Value* count = jsonMember(*parameters, "count");
    if (!type || !type->IsInt() || !count || !count->IsInt())
        return false;
    if (!TypesRegistry::instance()->hasFileType(type->GetInt()))
        return true;
    // The binary form counts options in 16 bits; a larger count from outside
    // would only ask for memory.
    setOptionCount(type->GetInt(), static_cast<std::size_t>(std::clamp(count->GetInt(), 1, kMaxOptionCount)));
    readParametersJson(value);
    const rapidjson::Value* indexes = jsonMember(value, "indexes");
    if (!indexes || !indexes->IsArray())
        return true;
    if (indexes->Size() < m_keys.size())
        return false;
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        if (!Traits::fromJson((*indexes)[static_cast<rapidjson::SizeType>(i)], m_keys[i])) {
            resetKeyLookup();
            return false;
        }
    }
    resetKeyLookup();
    return true;
}

template<class Traits> rapidjson::Value KeyedSelectNodeModel<Traits>::saveToJson(JsonAllocator& allocator) const
{
    rapidjson::Value parameters = parametersJson(allocator);
    parameters.AddMember("count", rapidjson::Value(static_cast<std::int32_t>(m_keys.size())), allocator);
    parameters.AddMember("type", rapidjson::Value(m_fileType), allocator);
    rapidjson::Value indexes(rapidjson::kArrayType);
    for (const Key& key : m_keys)
        indexes.PushBack(Traits::toJson(key, allocator), allocator);
    rapidjson::Value object(rapidjson::kObjectType);
    object.AddMember("parameters", parameters, allocator);
    object.AddMember("indexes", indexes, allocator);
    return object;
}

template<class Traits> bool KeyedSelectNodeModel<Traits>::loadFromBinData(ByteArrayReader& reader, std::uint32_t version)
{
    const std::int32_t fileType = reader.read<std::int32_t>();
    const std::uint16_t count = reader.read<std::uint16_t>();
    if (!TypesRegistry::instance()->hasFileType(fileType))
        return true;
    reader.requireRecords(count, kMinimumOptionSize);
    setOptionCount(fileType, std::max<std::size_t>(count, 1));
    for (const PortDataPtr& data : m_inputData)
        readPortDataBlock(reader, data, version);
    for (Key& key : m_keys)
        Traits::readBinary(reader, key);
    resetKeyLookup();
    return true;
}

template<class Traits> bool KeyedSelectNodeModel<Traits>::saveToBinData(ByteVector& out) const
{
    writeBinaryInt32(out, m_fileType);
    writeBinaryUInt16(out, static_cast<std::uint16_t>(m_keys.size()));
    for (const PortDataPtr& data : m_inputData) {
        writeSizedBlock(out, [&](ByteVector& block) {
            if (data)
                data->saveToBinData(block, kWithCheckedByte);
        });
    }
    for (const Key& key : m_keys)
        Traits::writeBinary(out, key);
    return true;
}

template class KeyedSelectNodeModel<IntegerSelectTraits>;
template class KeyedSelectNodeModel<StringSelectTraits>;

// ---- Boolean select ----

BooleanSelectNodeModel::BooleanSelectNodeModel()
{
    addInput(TypesRegistry::instance()->createPortSettings(static_cast<std::int32_t>(NodePortType::Boolean),
                                                           "selector"));
    addOutput(static_cast<std::int32_t>(NodePortType::Boolean), kResultId);
}

NodeModelPtr BooleanSelectNodeModel::clone() const
{
    auto copy = std::make_shared<BooleanSelectNodeModel>();
    copy->copyPortsFrom(PortType::In, *this);
    copy->copyPortsFrom(PortType::Out, *this);
    copy->createPortData();
    return copy;
}

void BooleanSelectNodeModel::makeOptionInputs()
{
    removePorts(PortType::In, 1, static_cast<int>(m_inputs.size()));
    appendOptionInput("option_true");
    appendOptionInput("option_false");
}

bool BooleanSelectNodeModel::computeOutput(PortIndex port, ValueHolder& value, NodeOutputCacheLifetime& lifetime)
{
    if (port != 0 || m_inputs.size() < 3)
        return false;
    bool selector = false;
    NodeOutputCacheLifetime keyLifetime = KeepUntilReset;
    if (!getTypedInput(0, selector, keyLifetime))
        return false;
    return readChosen(selector ? 1 : 2, value, lifetime, keyLifetime);
}

bool BooleanSelectNodeModel::loadFromJson(const rapidjson::Value& value, std::uint32_t)
{
    const rapidjson::Value* parameters = jsonMember(value, "parameters");
    if (!parameters || !parameters->IsObject())
        return false;
    const rapidjson::Value* type = jsonMember(*parameters, "type");
    if (!type || !type->IsInt() || !TypesRegistry::instance()->hasFileType(type->GetInt()))
        return true;
    if (type->GetInt() != m_fileType)
        setTypes(type->GetInt(), TypesRegistry::instance()->typeIdForFileType(type->GetInt()));
    makeOptionInputs();
    readParametersJson(value);
    return true;
}

rapidjson::Value BooleanSelectNodeModel::saveToJson(JsonAllocator& allocator) const
{
    rapidjson::Value parameters = parametersJson(allocator);
    parameters.AddMember("type", rapidjson::Value(m_fileType), allocator);
    rapidjson::Value object(rapidjson::kObjectType);
    object.AddMember("parameters", parameters, allocator);
    return object;
}

bool BooleanSelectNodeModel::loadFromBinData(ByteArrayReader& reader, std::uint32_t version)
{
    const auto readInto = [&](PortIndex input) { readPortDataBlock(reader, inputPortData(input), version); };
    readInto(0);
    const std::int32_t fileType = reader.read<std::int32_t>();
    if (TypesRegistry::instance()->hasFileType(fileType) && fileType != m_fileType)
        setTypes(fileType, TypesRegistry::instance()->typeIdForFileType(fileType));
    makeOptionInputs();
    readInto(1);
    readInto(2);
    return true;
}

bool BooleanSelectNodeModel::saveToBinData(ByteVector& out) const
{
    const auto writeFrom = [&](PortIndex input) {
        writeSizedBlock(out, [&](ByteVector& block) {
            if (const PortDataPtr& data = inputPortData(input))
                data->saveToBinData(block, kWithCheckedByte);
        });
    };
    writeFrom(0);
    writeBinaryInt32(out, m_fileType);
    writeFrom(1);
    writeFrom(2);
    return true;
}

} // namespace plugin
