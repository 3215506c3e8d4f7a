#include "plugin/model/TypesRegistry.h"

#include "plugin/model/NodePortDataClasses.h"
#include "plugin/model/NodePortSettingsClasses.h"

namespace plugin {

const std::shared_ptr<TypesRegistry>& TypesRegistry::instance()
{
    // A function-local static is initialised exactly once, also when two
    // threads make the first call together.
    static const std::shared_ptr<TypesRegistry> registry(new TypesRegistry());
    return registry;
}

TypesRegistry::TypesRegistry()
{
    registerNodePortType<ActionNodePortData, ActionNodePortSettings>(NodePortType::Action, "Action");
    registerNodePortType<BooleanNodePortData, BooleanNodePortSettings>(NodePortType::Boolean, "Boolean");
    registerNodePortType<ColorNodePortData, ColorNodePortSettings>(NodePortType::Color, "Color");
    registerNodePortType<DecimalNodePortData, DecimalNodePortSettings>(NodePortType::Decimal, "Decimal");
    registerNodePortType<GradientNodePortData, GradientNodePortSettings>(NodePortType::Gradient, "Gradient");
    registerNodePortType<IntegerNodePortData, IntegerNodePortSettings>(NodePortType::Integer, "Integer");
    registerNodePortType<SearchNodePortData, SearchNodePortSettings>(NodePortType::Search, "Search");
    registerNodePortType<SequenceNodePortData, SequenceNodePortSettings>(NodePortType::Sequence, "Sequence");
    registerNodePortType<StringNodePortData, StringNodePortSettings>(NodePortType::String, "String");

    registerFileType(fileTypeOf(NeutralParameterType::Boolean), NodePortType::Boolean);
    registerFileType(fileTypeOf(NeutralParameterType::Integer), NodePortType::Integer);
    registerFileType(fileTypeOf(NeutralParameterType::String), NodePortType::String);
    registerFileType(fileTypeOf(NeutralParameterType::List), NodePortType::Integer);
    registerFileType(fileTypeOf(NeutralParameterType::Decimal), NodePortType::Decimal);
    registerFileType(fileTypeOf(NeutralParameterType::Color), NodePortType::Color);
    registerFileType(fileTypeOf(NeutralParameterType::Gradient), NodePortType::Gradient);
    registerFileType(fileTypeOf(NeutralParameterType::FileName), NodePortType::String);
    registerFileType(fileTypeOf(NeutralParameterType::FontList), NodePortType::String);
    registerFileType(fileTypeOf(NeutralParameterType::Path), NodePortType::String);
    registerFileType(fileTypeOf(NeutralParameterType::Action), NodePortType::Action);
    registerFileType(fileTypeOf(NeutralParameterType::Search), NodePortType::Search);
    registerFileType(fileTypeOf(NeutralParameterType::Sequence), NodePortType::Sequence);
}

void TypesRegistry::registerFileType(std::int32_t fileType, NodePortType portType)
{
    const auto port = static_cast<std::int32_t>(portType);
    m_portTypeOfFileType[fileType] = port;
    m_fileTypesOfPortType[port].push_back(fileType);
    m_fileTypes.insert(fileType);
}

PortSettingsPtr TypesRegistry::createPortSettings(std::int32_t portType, const std::string& id) const
{
    const auto found = m_portTypes.find(portType);
    return found == m_portTypes.end() ? nullptr : found->second.makeSettings(id);
}

PortDataPtr TypesRegistry::createPortData(const PortSettingsPtr& settings) const
{
    if (!settings)
        return nullptr;
    const auto found = m_portTypes.find(settings->typeId());
    return found == m_portTypes.end() ? nullptr : found->second.makeData(settings);
}

PortDataPtr TypesRegistry::createPortDataWithOwnSettings(const BaseNodePortSettings& model) const
{
    const OwnSettingsFactory make = ownSettingsFactory(model.typeId());
    return make ? make(model, model.id()) : nullptr;
}

TypesRegistry::OwnSettingsFactory TypesRegistry::ownSettingsFactory(std::int32_t portType) const
{
    const auto found = m_portTypes.find(portType);
    return found == m_portTypes.end() ? nullptr : found->second.makeDataWithOwnSettings;
}

std::int32_t TypesRegistry::typeIdForFileType(std::int32_t fileType) const
{
    const auto found = m_portTypeOfFileType.find(fileType);
    return found == m_portTypeOfFileType.end() ? kNoPortTypeId : found->second;
}

const std::vector<std::int32_t>& TypesRegistry::fileTypesOfPortType(std::int32_t portType) const
{
    static const std::vector<std::int32_t> none;
    const auto found = m_fileTypesOfPortType.find(portType);
    return found == m_fileTypesOfPortType.end() ? none : found->second;
}

bool TypesRegistry::hasFileType(std::int32_t fileType) const
{
    return m_fileTypes.count(fileType) != 0;
}

bool TypesRegistry::hasPortType(std::int32_t portType) const
{
    return m_portTypes.count(portType) != 0;
}

std::string TypesRegistry::portTypeName(std::int32_t portType) const
{
    const auto found = m_portTypes.find(portType);
    return found == m_portTypes.end() ? std::string() : found->second.name;
}

} // namespace plugin
