#include "plugin/model/flow/SetVariableNodeModel.h"

#include <exception>

#include "catalogue/core/PullDepth.h"
#include "plugin/files/bytes/SizedBlock.h"
#include "plugin/model/BaseSceneContext.h"
#include "plugin/model/TypesRegistry.h"

namespace plugin {

namespace {

constexpr char kValuePortId[] = "var_value";
constexpr PortIndex kValueInput = 1;

} // namespace

SetVariableNodeModel::SetVariableNodeModel()
    : BaseSequenceNodeDataModel(true, false)
{
    addInput(TypesRegistry::instance()->createPortSettings(static_cast<std::int32_t>(NodePortType::Boolean),
                                                           kValuePortId));
}

NodeModelPtr SetVariableNodeModel::clone() const
{
    auto copy = std::make_shared<SetVariableNodeModel>();
    copy->copyPortsFrom(PortType::In, *this);
    copy->createPortData();
    return copy;
}

void SetVariableNodeModel::setValueType(std::int32_t valueType)
{
    const auto registry = TypesRegistry::instance();
    PortSettingsPtr settings = registry->createPortSettings(valueType, kValuePortId);
    if (!settings)
        return;
    PortDataPtr data = registry->createPortData(settings);
    if (m_inputs.size() > kValueInput) {
        m_inputs.set(kValueInput, settings);
    } else {
        m_inputs.push_back(settings);
    }
    if (m_inputData.size() <= kValueInput)
        m_inputData.resize(kValueInput + 1);
    m_inputData[kValueInput] = data;
    m_inputLinks.resize(m_inputs.size());
    m_inputNames.set(kValuePortId, static_cast<std::int32_t>(kValueInput));
}

bool SetVariableNodeModel::checkVariable()
{
    if (!m_sceneContext)
        return false;
    m_variableMissing = !m_sceneContext->hasVariable(m_valueType, m_variableName);
    return m_variableMissing;
}

void SetVariableNodeModel::setSceneContext(BaseSceneContext* context)
{
    m_sceneContext = context;
    checkVariable();
}

std::int32_t SetVariableNodeModel::portValueType(PortType kind, PortIndex index) const
{
    if (index == 0 && (kind == PortType::In || kind == PortType::Out))
        return static_cast<std::int32_t>(NodePortType::Sequence);
    if (kind == PortType::In && index == kValueInput)
        return m_valueType;
    return kNoPortTypeId;
}

bool SetVariableNodeModel::execute(int inPort, bool)
{
    m_entryPort = inPort;
    try {
        if (m_sceneContext && !m_variableMissing) {
            ValueHolder value;
            NodeOutputCacheLifetime lifetime = KeepUntilReset;
            if (getInputValue(0, value, lifetime))
                m_sceneContext->setVariableValue(m_valueType, m_variableName, value);
        }
    } catch (const ValueRefused& refused) {
        // The variable keeps its value; the run goes on as after a failing command.
        return failOnRefusal(refused);
    } catch (const std::exception&) {
        rethrowRefusedPull();
        nodeExecuted(kErrBWer);
        return false;
    }
    nodeExecuted(noErr);
    return true;
}

bool SetVariableNodeModel::loadFromJson(const rapidjson::Value& value, std::uint32_t version)
{
    BaseNodeDataModel::loadFromJson(value, version);
    if (!value.IsObject())
        return false;
    const auto parameters = value.FindMember("parameters");
    if (parameters == value.MemberEnd() || !parameters->value.IsObject())
        return false;
    const rapidjson::Value& p = parameters->value;
    const auto nameMember = p.FindMember("var_name");
    if (nameMember != p.MemberEnd() && nameMember->value.IsString())
        m_variableName.assign(nameMember->value.GetString(), nameMember->value.GetStringLength());
    const auto type = p.FindMember("var_type");
    const auto registry = TypesRegistry::instance();
    if (type != p.MemberEnd() && type->value.IsInt() && type->value.GetInt() != -1 &&
        registry->hasFileType(type->value.GetInt())) {
        if (type->value.GetInt() != m_fileType) {
            m_fileType = type->value.GetInt();
            m_valueType = registry->typeIdForFileType(m_fileType);
            setValueType(m_valueType);
        }
        if (const PortDataPtr& data = inputPortData(kValueInput))
            data->loadFromJson(p, true);
    }
    checkVariable();
    return true;
}

rapidjson::Value SetVariableNodeModel::saveToJson(JsonAllocator& allocator) const
{
    rapidjson::Value parameters(rapidjson::kObjectType);
    parameters.AddMember(
        "var_name",
        rapidjson::Value(m_variableName.c_str(), static_cast<rapidjson::SizeType>(m_variableName.size()), allocator),
        allocator);
    parameters.AddMember("var_type", rapidjson::Value(m_fileType), allocator);
    rapidjson::Value valueObject(rapidjson::kObjectType);
    if (const PortDataPtr& data = inputPortData(kValueInput))
        data->saveToJson(valueObject, allocator);
    parameters.AddMember(kValuePortId, valueObject, allocator);
    rapidjson::Value object(rapidjson::kObjectType);
    object.AddMember("parameters", parameters, allocator);
    return object;
}

bool SetVariableNodeModel::loadFromBinData(ByteArrayReader& reader, std::uint32_t version)
{
    const auto registry = TypesRegistry::instance();
    const std::int32_t fileType = reader.read<std::int32_t>();
    if (!registry->hasFileType(fileType))
        return false;
    if (fileType != m_fileType) {
        m_fileType = fileType;
        m_valueType = registry->typeIdForFileType(fileType);
        setValueType(m_valueType);
    }
    std::string portId;
    reader >> portId;
    readPortDataBlock(reader, portId == kValuePortId ? inputPortData(kValueInput) : nullptr, version);
    reader >> m_variableName;
    checkVariable();
    return true;
}

bool SetVariableNodeModel::saveToBinData(ByteVector& out) const
{
    writeBinaryInt32(out, m_fileType);
    writeBinaryString(out, kValuePortId);
    writeSizedBlock(out, [&](ByteVector& block) {
        if (const PortDataPtr& data = inputPortData(kValueInput))
            data->saveToBinData(block, kWithCheckedByte);
    });
    writeBinaryString(out, m_variableName);
    return true;
}

} // namespace plugin
