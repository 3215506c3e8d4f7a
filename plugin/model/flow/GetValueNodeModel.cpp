/*
 * Resolves a single output from the source chosen by setSource: a stored constant, or a lookup by
 * type and name in the scene context. Two type numbers are kept side by side: m_valueType is the
 * port type used for ports and lookups, m_fileType the number written to files. The loaders set
 * m_fileType first, then call setSource, which rebuilds the constant, and only then read a stored
 * value into that constant.
 */
#include "plugin/model/flow/GetValueNodeModel.h"

#include <algorithm>

#include "plugin/model/BaseSceneContext.h"
#include "plugin/model/TypesRegistry.h"

namespace plugin {

namespace {

constexpr char kResultPortId[] = "result";
constexpr char kConstantId[] = "const_val";

// Brings a kind read from a file into the known range instead of refusing it: -1 becomes 0
// (Constant), 7 becomes 2 (Variable).
std::int32_t clampedKind(std::int32_t kind)
{
    return std::clamp(kind, static_cast<std::int32_t>(GetValueNodeModel::Constant),
                      static_cast<std::int32_t>(GetValueNodeModel::Variable));
}

} // namespace

GetValueNodeModel::GetValueNodeModel()
    : BaseNodeDataModel(false)
{
    addOutput(static_cast<std::int32_t>(NodePortType::Boolean), kResultPortId);
    m_outputLinks.resize(1);
}

NodeModelPtr GetValueNodeModel::clone() const
{
    auto copy = std::make_shared<GetValueNodeModel>();
    copy->copyPortsFrom(PortType::In, *this);
    copy->copyPortsFrom(PortType::Out, *this);
    copy->createPortData();
    return copy;
}

void GetValueNodeModel::setSource(std::int32_t valueType, std::int32_t kind, const std::string& name)
{
    const auto registry = TypesRegistry::instance();
    // The output is replaced only for a new type, so changing just the kind or the name keeps the
    // port. m_outputLinks is held at one entry to match the single output.
    if (valueType != m_valueType) {
        removePorts(PortType::Out, 0, static_cast<int>(m_outputs.size()));
        addOutput(valueType, kResultPortId);
        m_outputLinks.resize(1);
    }
    // A source set in code (not read) is written as the type's first file
    // type, so the node reads back as it was made.
    if (registry->typeIdForFileType(m_fileType) != valueType) {
        // After a load m_fileType already maps to valueType, so this branch is skipped and the
        // exact number from the file is kept. A port type without file types gets 0.
        const std::vector<std::int32_t>& fileTypes = registry->fileTypesOfPortType(valueType);
        m_fileType = fileTypes.empty() ? 0 : fileTypes.front();
    }
    m_valueType = valueType;
    m_kind = kind;
    m_sourceName = name;
    m_constant = registry->createPortData(registry->createPortSettings(valueType, kConstantId));
}

bool GetValueNodeModel::computeOutput(PortIndex, ValueHolder& value, NodeOutputCacheLifetime& lifetime)
{
    switch (m_kind) {
    case Constant:
        if (!m_constant)
            return false;
        value = m_constant->value();
        // A constant does not depend on the run, so its value may stay cached until a reset. The
        // two lookups below ask to be recomputed, because an input or a variable can change
        // between reads.
        lifetime = KeepUntilReset;
        return true;
    case ActionInput: {
        if (!m_sceneContext)
            return false;
        lifetime = RecomputeAlways;
        const PortDataPtr input = m_sceneContext->input(m_valueType, m_sourceName);
        if (!input)
            return false;
        value = input->value();
        return true;
    }
    case Variable:
        if (!m_sceneContext)
            return false;
        lifetime = RecomputeAlways;
        return m_sceneContext->variableValue(m_valueType, m_sourceName, value);
    default:
        return false;
    }
}

// The type, kind and name are checked before a member changes, so a refusal there leaves the node
// as it was. Only the constant's own load can still fail after setSource has run.
bool GetValueNodeModel::loadFromJson(const rapidjson::Value& value, std::uint32_t)
{
    if (!value.IsObject())
        return false;
    const auto parameters = value.FindMember("parameters");
    if (parameters == value.MemberEnd() || !parameters->value.IsObject())
        return false;
    const rapidjson::Value& p = parameters->value;
    const auto registry = TypesRegistry::instance();
    const auto type = p.FindMember("var_type");
    if (type == p.MemberEnd() || !type->value.IsInt() || !registry->hasFileType(type->value.GetInt()))
        return false;
    const std::int32_t portType = registry->typeIdForFileType(type->value.GetInt());
    const auto kindMember = p.FindMember("var_kind");
    if (portType == kNoPortTypeId || kindMember == p.MemberEnd() || !kindMember->value.IsInt())
        return false;
    const std::int32_t kind = clampedKind(kindMember->value.GetInt());
    std::string sourceName;
    if (kind != Constant) {
        const auto nameMember = p.FindMember("var_name");
        if (nameMember == p.MemberEnd() || !nameMember->value.IsString())
            return false;
        sourceName.assign(nameMember->value.GetString(), nameMember->value.GetStringLength());
    }
    m_fileType = type->value.GetInt();
    setSource(portType, kind, sourceName);
    if (kind != Constant)
        return true;
    return m_constant && m_constant->loadFromJson(p, true);
}

rapidjson::Value GetValueNodeModel::saveToJson(JsonAllocator& allocator) const
{
    rapidjson::Value parameters(rapidjson::kObjectType);
    parameters.AddMember("var_kind", rapidjson::Value(m_kind), allocator);
    parameters.AddMember("var_type", rapidjson::Value(m_fileType), allocator);
    // The name is copied through the allocator, so the JSON does not point into m_sourceName, and
    // the explicit length keeps embedded zero characters.
    parameters.AddMember("var_name",
                         rapidjson::Value(m_sourceName.c_str(),
                                          static_cast<rapidjson::SizeType>(m_sourceName.size()), allocator),
                         allocator);
    rapidjson::Value constant(rapidjson::kObjectType);
    if (m_constant)
        m_constant->saveToJson(constant, allocator);
    parameters.AddMember(kConstantId, constant, allocator);
    rapidjson::Value object(rapidjson::kObjectType);
    object.AddMember("parameters", parameters, allocator);
    return object;
}

// Reads in the order saveToBinData writes: file type, kind, the name unless the kind is Constant,
// then the constant. Unlike in loadFromJson, the constant is read for every kind; skipping it for
// a variable would leave its bytes in front of whatever is read next.
bool GetValueNodeModel::loadFromBinData(ByteArrayReader& reader, std::uint32_t version)
{
    const auto registry = TypesRegistry::instance();
    const std::int32_t fileType = reader.read<std::int32_t>();
    if (!registry->hasFileType(fileType))
        return false;
    const std::int32_t kind = clampedKind(reader.read<std::int32_t>());
    const std::int32_t portType = registry->typeIdForFileType(fileType);
    if (portType == kNoPortTypeId)
        return false;
    std::string sourceName;
    if (kind != Constant)
        reader >> sourceName;
    m_fileType = fileType;
    setSource(portType, kind, sourceName);
    return m_constant && m_constant->loadFromBinData(reader, version, kWithCheckedByte);
}

bool GetValueNodeModel::saveToBinData(ByteVector& out) const
{
    writeBinaryInt32(out, m_fileType);
    writeBinaryInt32(out, m_kind);
    if (m_kind != Constant)
        writeBinaryString(out, m_sourceName);
    if (m_constant)
        m_constant->saveToBinData(out, kWithCheckedByte);
    return true;
}

} // namespace plugin
