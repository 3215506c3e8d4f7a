#include "plugin/model/VariableParamsCountNodeModel.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "plugin/files/bytes/SizedBlock.h"
#include "plugin/model/TypesRegistry.h"

namespace plugin {

namespace {

// Adds a port's JSON form to object under the port's id.
void addPortObject(rapidjson::Value& object, const PortDataPtr& data, JsonAllocator& allocator)
{
    if (!data)
        return;
    rapidjson::Value written(rapidjson::kObjectType);
    if (!data->saveToJson(written, allocator))
        return;
    const std::string id = data->id();
    object.AddMember(rapidjson::Value(id.c_str(), static_cast<rapidjson::SizeType>(id.size()), allocator),
                     written, allocator);
}

} // namespace

VariableParamsCountNodeModel::VariableParamsCountNodeModel(std::u16string caption, std::string typeId,
                                                           ComputeCallback computeCallback,
                                                           OperandNameCallback operandNameCallback)
    : VariableParamsCountNodeModel(
          CloneKey(),
          std::make_shared<const TypeParts>(std::move(caption), std::move(typeId), std::move(computeCallback),
                                            std::move(operandNameCallback), OperandIdsByPosition()))
{}

VariableParamsCountNodeModel::VariableParamsCountNodeModel(std::u16string caption, std::string typeId,
                                                           ComputeCallback computeCallback,
                                                           OperandIdsByPosition operandIds)
    : VariableParamsCountNodeModel(
          CloneKey(),
          std::make_shared<const TypeParts>(std::move(caption), std::move(typeId), std::move(computeCallback),
                                            OperandNameCallback(), std::move(operandIds)))
{}

VariableParamsCountNodeModel::VariableParamsCountNodeModel(CloneKey, std::shared_ptr<const TypeParts> type)
    : BaseNodeDataModel(false)
    , m_type(std::move(type))
{}

std::string VariableParamsCountNodeModel::operandName(std::int32_t position) const
{
    if (m_type->operandIdAt)
        return m_type->operandIdAt(position);
    return m_type->operandNameCallback ? m_type->operandNameCallback(*this, position) : std::string();
}

PortDataPtr VariableParamsCountNodeModel::makeOperandData(const std::string& id,
                                                          TypesRegistry::OwnSettingsFactory make) const
{
    // The operand's settings live in its data's block, made under the
    // operand's id.
    PortDataPtr data = make ? make(*m_operandTemplate, id) : nullptr;
    if (!data) {
        data = TypesRegistry::instance()->createPortData(m_operandTemplate->clone());
        if (data)
            data->settings()->setId(id);
    }
    return data;
}

PortDataPtr VariableParamsCountNodeModel::makeOperandData(const std::string& id) const
{
    return makeOperandData(id, TypesRegistry::instance()->ownSettingsFactory(m_operandTemplate->typeId()));
}

void VariableParamsCountNodeModel::addOperand(std::int32_t position)
{
    if (!m_operandTemplate)
        return;
    const auto count = static_cast<std::int32_t>(m_operands.size());
    position = std::clamp(position, 0, count);
    const std::int32_t fixed = static_cast<std::int32_t>(fixedInputCount());
    const std::string id = operandName(position);
    if (position == count) {
        appendOperand(id);
        return;
    }
    m_operands.insert(m_operands.begin() + position, Operand{makeOperandData(id), PortLink()});
    const auto newCount = static_cast<std::int32_t>(m_operands.size());
    for (std::int32_t k = position + 1; k < newCount; ++k) {
        if (m_operands[k].data && hasOperandNames())
            m_operands[k].data->settings()->setId(operandName(k));
    }
    if (m_operands.back().data)
        m_inputNames.set(m_operands.back().data->id(), fixed + newCount - 1);
}

void VariableParamsCountNodeModel::appendOperand(const std::string& id)
{
    m_operands.push_back({makeOperandData(id), PortLink()});
    m_inputNames.set(id, static_cast<std::int32_t>(fixedInputCount() + m_operands.size() - 1));
}

void VariableParamsCountNodeModel::resizeOperands(std::size_t count)
{
    while (m_operands.size() > count) {
        if (m_operands.back().data)
            m_inputNames.erase(m_operands.back().data->id());
        m_operands.pop_back();
    }
    while (m_operands.size() < count && m_operandTemplate)
        addOperand(static_cast<std::int32_t>(m_operands.size()));
}

bool VariableParamsCountNodeModel::getOperandValue(std::uint32_t operand, ValueHolder& value,
                                                   NodeOutputCacheLifetime& lifetime)
{
    if (operand >= m_operands.size())
        return false;
    PortLink& link = m_operands[operand].link;
    if (link.isLinked())
        return pullThroughLink(link, m_operandStepOfSource, value, lifetime);
    if (!link.cache.has_value()) {
        if (!m_operands[operand].data)
            return false;
        link.cache = m_operands[operand].data->value();
        link.lifetime = KeepUntilReset;
    }
    value = link.cache;
    lifetime = KeepUntilReset;
    return true;
}

unsigned VariableParamsCountNodeModel::portCount(PortType kind) const
{
    if (kind == PortType::In)
        return fixedInputCount() + static_cast<unsigned>(m_operands.size());
    return BaseNodeDataModel::portCount(kind);
}

PortSettingsPtr VariableParamsCountNodeModel::portSettings(PortType kind, PortIndex index) const
{
    if (kind != PortType::In || index < fixedInputCount())
        return BaseNodeDataModel::portSettings(kind, index);
    const std::size_t operand = index - fixedInputCount();
    return operand < m_operands.size() && m_operands[operand].data ? m_operands[operand].data->settings()
                                                                   : nullptr;
}

std::int32_t VariableParamsCountNodeModel::portValueType(PortType kind, PortIndex index) const
{
    if (kind != PortType::In || index < fixedInputCount())
        return BaseNodeDataModel::portValueType(kind, index);
    if (index - fixedInputCount() >= m_operands.size() || !m_operandTemplate)
        return kNoPortTypeId;
    return m_operandTemplate->typeId();
}

std::string VariableParamsCountNodeModel::portName(PortType kind, PortIndex index) const
{
    if (kind != PortType::In || index < fixedInputCount())
        return BaseNodeDataModel::portName(kind, index);
    const std::size_t operand = index - fixedInputCount();
    return operand < m_operands.size() && m_operands[operand].data ? m_operands[operand].data->id()
                                                                   : std::string();
}

bool VariableParamsCountNodeModel::connectInput(const NodeModelPtr& source, PortIndex sourcePort,
                                                PortIndex inPort)
{
    if (!source || sourcePort >= source->portCount(PortType::Out))
        return false;
    if (inPort < fixedInputCount())
        return BaseNodeDataModel::connectInput(source, sourcePort, inPort);
    const std::size_t operand = inPort - fixedInputCount();
    if (operand >= m_operands.size())
        return false;
    m_operandStepOfSource[source.get()] = static_cast<std::int32_t>(step());
    m_operands[operand].link = PortLink::to(source, sourcePort);
    return true;
}

bool VariableParamsCountNodeModel::disconnectInput(const NodeModelPtr& source, PortIndex sourcePort,
                                                   PortIndex inPort)
{
    if (!source || sourcePort >= source->portCount(PortType::Out))
        return false;
    if (inPort < fixedInputCount())
        return BaseNodeDataModel::disconnectInput(source, sourcePort, inPort);
    const std::size_t operand = inPort - fixedInputCount();
    if (operand >= m_operands.size())
        return false;
    m_operandStepOfSource.erase(source.get());
    m_operands[operand].link.reset();
    return true;
}

bool VariableParamsCountNodeModel::getInputValue(PortIndex index, ValueHolder& value,
                                                 NodeOutputCacheLifetime& lifetime)
{
    if (index < fixedInputCount())
        return BaseNodeDataModel::getInputValue(index, value, lifetime);
    return getOperandValue(index - fixedInputCount(), value, lifetime);
}

void VariableParamsCountNodeModel::invalidateInputCaches()
{
    BaseNodeDataModel::invalidateInputCaches();
    for (Operand& operand : m_operands)
        operand.link.lifetime = RecomputeAlways;
}

bool VariableParamsCountNodeModel::computeOutput(PortIndex port, ValueHolder& value,
                                                 NodeOutputCacheLifetime& lifetime)
{
    return m_type->computeCallback && m_type->computeCallback(*this, port, value, lifetime);
}

NodeModelPtr VariableParamsCountNodeModel::clone() const
{
    auto copy = std::make_shared<VariableParamsCountNodeModel>(CloneKey(), m_type);
    copy->copyPortsFrom(PortType::In, *this);
    copy->copyPortsFrom(PortType::Out, *this);
    copy->m_operandTemplate = m_operandTemplate;
    copy->m_initialOperandCount = m_initialOperandCount;
    const std::shared_ptr<const FreshNames> fresh = freshNames();
    const bool startsWithOperands = m_operandTemplate && m_initialOperandCount > 0;
    if (startsWithOperands) {
        copy->m_operands.reserve(static_cast<std::size_t>(m_initialOperandCount));
        if (fresh)
            copy->m_inputNames = fresh->names;
        else
            copy->m_inputNames.reserve(static_cast<std::size_t>(m_initialOperandCount));
    }
    // Ids by position are the type's: the kept names hold them as they are.
    const bool idsKept = fresh && m_type->operandIdAt;
    std::vector<std::string> operandIds;
    if (idsKept) {
        for (const std::string& id : fresh->operandIds)
            copy->m_operands.push_back({makeOperandData(id, fresh->makeOperand), PortLink()});
    } else if (startsWithOperands) {
        for (std::int32_t i = 0; i < m_initialOperandCount; ++i) {
            std::string id = operandName(i);
            copy->appendOperand(id);
            if (m_type->operandIdAt)
                operandIds.push_back(std::move(id));
        }
    }
    if (!fresh) {
        keepFreshNames(copy->m_inputNames, std::move(operandIds));
    } else if (!copy->m_inputNames.sharesTableWith(fresh->names)) {
        // An operand named otherwise than the kept names say: the names are
        // made again from the operands as they are.
        copy->m_inputNames = m_inputNames;
        for (std::size_t k = 0; k < copy->m_operands.size(); ++k) {
            if (copy->m_operands[k].data)
                copy->m_inputNames.set(copy->m_operands[k].data->id(),
                                       static_cast<std::int32_t>(fixedInputCount() + k));
        }
    }
    copy->m_aliases = m_aliases;
    copy->createPortData();
    return copy;
}

std::shared_ptr<const VariableParamsCountNodeModel::FreshNames>
VariableParamsCountNodeModel::freshNames() const
{
    const std::lock_guard<std::mutex> lock(m_type->freshNamesMutex);
    const std::shared_ptr<const FreshNames>& kept = m_type->freshNames;
    if (!kept || !kept->fixedNames.sharesTableWith(m_inputNames) ||
        kept->operandTemplate != m_operandTemplate || kept->initialOperandCount != m_initialOperandCount)
        return nullptr;
    return kept;
}

void VariableParamsCountNodeModel::keepFreshNames(const PortNameIndex& names,
                                                  std::vector<std::string> operandIds) const
{
    const std::lock_guard<std::mutex> lock(m_type->freshNamesMutex);
    const TypesRegistry::OwnSettingsFactory makeOperand =
        m_operandTemplate ? TypesRegistry::instance()->ownSettingsFactory(m_operandTemplate->typeId())
                          : nullptr;
    m_type->freshNames = std::make_shared<const FreshNames>(FreshNames{
        m_inputNames, m_operandTemplate, m_initialOperandCount, names, std::move(operandIds), makeOperand});
}

bool VariableParamsCountNodeModel::loadFromJson(const rapidjson::Value& value, std::uint32_t)
{
    if (!value.IsObject())
        return true;
    readParametersJson(value);
    const auto operands = value.FindMember("dyn_parameters");
    const auto count = value.FindMember("dyn_count");
    if (operands == value.MemberEnd() || !operands->value.IsObject() || count == value.MemberEnd() ||
        !count->value.IsInt())
        return true;
    // The count makes no more operands than the record holds entries (a
    // file lists every operand), whatever it says.
    const std::size_t held = operands->value.MemberCount();
    const std::size_t wanted = static_cast<std::size_t>(std::max(count->value.GetInt(), 1));
    resizeOperands(std::max<std::size_t>(std::min(wanted, held), 1));
    // A few operands look their members up each; many have theirs found in
    // one walk over the object.
    constexpr std::size_t kLookedUpEach = 16;
    if (m_operands.size() <= kLookedUpEach) {
        for (const Operand& operand : m_operands) {
            if (operand.data)
                operand.data->loadFromJson(operands->value, true);
        }
        return true;
    }
    const std::vector<const rapidjson::Value*> members = operandMembers(operands->value);
    for (std::size_t k = 0; k < m_operands.size(); ++k) {
        // A member that is absent, null or no object leaves the operand as
        // it is, without a word, as a lookup by id does.
        if (m_operands[k].data && members[k] && members[k]->IsObject())
            m_operands[k].data->loadFromJson(*members[k], false);
    }
    return true;
}

std::vector<const rapidjson::Value*> VariableParamsCountNodeModel::operandMembers(
    const rapidjson::Value& object) const
{
    // One walk over the object: each member's name is looked up among the
    // operands' ids, sorted once, rather than the object searched once an
    // operand.
    std::vector<std::pair<std::string_view, std::size_t>> ids;
    ids.reserve(m_operands.size());
    for (std::size_t k = 0; k < m_operands.size(); ++k) {
        if (m_operands[k].data)
            ids.emplace_back(m_operands[k].data->id(), k);
    }
    std::sort(ids.begin(), ids.end());
    std::vector<const rapidjson::Value*> members(m_operands.size(), nullptr);
    for (const auto& member : object.GetObject()) {
        const std::string_view name(member.name.GetString(), member.name.GetStringLength());
        // Every operand of the name takes the first member of it, as a
        // search by its id finds it.
        for (auto at = std::lower_bound(ids.begin(), ids.end(), std::make_pair(name, std::size_t(0)));
             at != ids.end() && at->first == name; ++at) {
            if (!members[at->second])
                members[at->second] = &member.value;
        }
    }
    return members;
}

rapidjson::Value VariableParamsCountNodeModel::saveToJson(JsonAllocator& allocator) const
{
    rapidjson::Value object(rapidjson::kObjectType);
    rapidjson::Value parameters(rapidjson::kObjectType);
    for (const PortDataPtr& data : m_inputData)
        addPortObject(parameters, data, allocator);
    rapidjson::Value operands(rapidjson::kObjectType);
    for (const Operand& operand : m_operands)
        addPortObject(operands, operand.data, allocator);
    object.AddMember("parameters", parameters, allocator);
    object.AddMember("dyn_parameters", operands, allocator);
    object.AddMember("dyn_count", rapidjson::Value(static_cast<std::int32_t>(m_operands.size())), allocator);
    return object;
}

bool VariableParamsCountNodeModel::loadFromBinData(ByteArrayReader& reader, std::uint32_t version)
{
    readInputBlocks(reader, version, m_aliases.get());
    resizeOperands(reader.read<std::uint16_t>());
    for (const Operand& operand : m_operands)
        readPortDataBlock(reader, operand.data, version);
    return true;
}

bool VariableParamsCountNodeModel::saveToBinData(ByteVector& out) const
{
    writeInputBlocks(out);
    writeBinaryUInt16(out, static_cast<std::uint16_t>(m_operands.size()));
    for (const Operand& operand : m_operands) {
        writeSizedBlock(out, [&](ByteVector& block) {
            if (operand.data)
                operand.data->saveToBinData(block, kWithCheckedByte);
        });
    }
    return true;
}

} // namespace plugin
