#include "plugin/model/BaseNodeDataModel.h"

#include <stdexcept>
#include <utility>

#include "base/catalogue/ParameterDeclaration.h"
#include "base/catalogue/PullDepth.h"
#include "photoshop/core/FailureReason.h"
#include "plugin/files/bytes/Utf16Text.h"
#include "plugin/model/MissingAnswers.h"
#include "plugin/model/NodeValueConversion.h"
#include "plugin/model/TypesRegistry.h"

namespace plugin {

namespace {

const PortDataPtr kNoPortData;

// The editor's name of the input that decides a command's dialog.
constexpr char kCheckStatusPortId[] = "checkStatus";

} // namespace

BaseNodeDataModel::BaseNodeDataModel(bool hasCheckedValue)
    : m_hasCheckedValue(hasCheckedValue)
{}

BaseNodeDataModel::~BaseNodeDataModel() = default;

BaseNodeDataModel::SeldomUsed& BaseNodeDataModel::seldomUsed()
{
    if (!m_seldomUsed)
        m_seldomUsed = std::make_unique<SeldomUsed>();
    return *m_seldomUsed;
}

const std::string* BaseNodeDataModel::itemText(const std::string& inputId) const
{
    if (!m_seldomUsed)
        return nullptr;
    const auto found = m_seldomUsed->itemTexts.find(inputId);
    return found == m_seldomUsed->itemTexts.end() ? nullptr : &found->second;
}

// ---- ports ----

void BaseNodeDataModel::addPort(PortType kind, const PortSettingsPtr& settings)
{
    if (!settings)
        return;
    if (kind == PortType::In) {
        m_inputs.push_back(settings);
        m_inputNames.set(settings->id(), static_cast<std::int32_t>(m_inputs.size() - 1));
    } else if (kind == PortType::Out) {
        m_outputs.push_back(settings);
        m_outputNames.set(settings->id(), static_cast<std::int32_t>(m_outputs.size() - 1));
    }
}

void BaseNodeDataModel::reservePorts(PortType kind, std::size_t count)
{
    if (kind == PortType::In)
        m_inputs.reserve(m_inputs.size() + count);
    else if (kind == PortType::Out)
        m_outputs.reserve(m_outputs.size() + count);
}

void BaseNodeDataModel::addOutput(std::int32_t valueType, const std::string& id)
{
    addPort(PortType::Out, TypesRegistry::instance()->createPortSettings(valueType, id));
}

unsigned BaseNodeDataModel::portCount(PortType kind) const
{
    switch (kind) {
    case PortType::In:
        return inputPortCount() + (m_hasCheckedValue ? 1u : 0u);
    case PortType::Out:
        return outputCount();
    }
    return 0;
}

PortSettingsPtr BaseNodeDataModel::portSettings(PortType kind, PortIndex index) const
{
    const PortSettingsList* ports =
        kind == PortType::In ? &m_inputs : (kind == PortType::Out ? &m_outputs : nullptr);
    if (!ports || index >= ports->size())
        return nullptr;
    return (*ports)[index];
}

void BaseNodeDataModel::removePorts(PortType kind, int first, int count)
{
    if (first < 0 || count <= 0)
        return;
    PortSettingsList& ports = kind == PortType::In ? m_inputs : m_outputs;
    PortNameIndex& names = kind == PortType::In ? m_inputNames : m_outputNames;
    PortLinks& links = kind == PortType::In ? m_inputLinks : m_outputLinks;
    if (kind != PortType::In && kind != PortType::Out)
        return;
    const std::size_t begin = std::min<std::size_t>(static_cast<std::size_t>(first), ports.size());
    const std::size_t end = std::min<std::size_t>(begin + static_cast<std::size_t>(count), ports.size());
    for (std::size_t i = begin; i < end; ++i)
        names.erase(ports[i]->id());
    if (kind == PortType::In && begin < m_inputData.size())
        m_inputData.erase(m_inputData.begin() + begin,
                          m_inputData.begin() + std::min(end, m_inputData.size()));
    ports.erase(begin, end);
    if (begin < links.size())
        links.erase(links.begin() + begin, links.begin() + std::min(end, links.size()));
}

void BaseNodeDataModel::copyPortsFrom(PortType kind, const BaseNodeDataModel& other)
{
    if (&other == this)
        return;
    if (kind == PortType::In) {
        m_inputs = other.m_inputs;
        m_inputNames = other.m_inputNames;
    } else if (kind == PortType::Out) {
        m_outputs = other.m_outputs;
        m_outputNames = other.m_outputNames;
    }
}

void BaseNodeDataModel::createPortData()
{
    const auto& registry = TypesRegistry::instance();
    m_inputData.clear();
    m_inputData.reserve(m_inputs.size());
    for (const PortSettingsPtr& settings : m_inputs)
        m_inputData.push_back(registry->createPortData(settings));
    m_inputLinks.resize(m_inputs.size());
    m_outputLinks.resize(m_outputs.size());
}

std::int32_t BaseNodeDataModel::portValueType(PortType kind, PortIndex index) const
{
    if (isCheckedValuePort(kind, index))
        return static_cast<std::int32_t>(NodePortType::Integer);
    const PortSettingsPtr settings = portSettings(kind, index);
    return settings ? settings->typeId() : kNoPortTypeId;
}

std::string BaseNodeDataModel::portName(PortType kind, PortIndex index) const
{
    if (isCheckedValuePort(kind, index))
        return kCheckStatusPortId;
    const PortSettingsPtr settings = portSettings(kind, index);
    return settings ? settings->id() : std::string();
}

std::int32_t BaseNodeDataModel::portIndex(PortType kind, const std::string& id) const
{
    const PortNameIndex* names =
        kind == PortType::In ? &m_inputNames : (kind == PortType::Out ? &m_outputNames : nullptr);
    const std::int32_t found = names ? names->find(id) : -1;
    if (found < 0 && m_hasCheckedValue && kind == PortType::In && id == kCheckStatusPortId)
        return static_cast<std::int32_t>(inputPortCount());
    return found;
}

bool BaseNodeDataModel::isCheckedValuePort(PortType kind, PortIndex index) const
{
    return m_hasCheckedValue && kind == PortType::In && index == inputPortCount();
}

void BaseNodeDataModel::prefetchPortLookups() const
{
#if defined(__GNUC__) || defined(__clang__)
    const auto* const self = reinterpret_cast<const char*>(this);
    __builtin_prefetch(self);
    __builtin_prefetch(&m_inputs);
    __builtin_prefetch(&m_inputNames);
    __builtin_prefetch(&m_outputNames);
    // A derived model's members follow the base's.
    __builtin_prefetch(self + sizeof(BaseNodeDataModel));
    __builtin_prefetch(self + sizeof(BaseNodeDataModel) + 64);
#endif
}

const PortDataPtr& BaseNodeDataModel::inputPortData(PortIndex index) const
{
    return index < m_inputData.size() ? m_inputData[index] : kNoPortData;
}

// ---- run context ----

void BaseNodeDataModel::setStopFlag(const std::shared_ptr<std::atomic<bool>>&) {}

void BaseNodeDataModel::setSceneContext(BaseSceneContext*) {}

// ---- links ----

bool BaseNodeDataModel::connectInput(const NodeModelPtr& source, PortIndex sourcePort, PortIndex inPort)
{
    if (isCheckedValuePort(PortType::In, inPort))
        return connectCheckedValue(source, sourcePort);
    if (!source || sourcePort >= source->portCount(PortType::Out) || inPort >= inputPortCount() ||
        inPort >= m_inputLinks.size())
        return false;
    m_stepOfSource[source.get()] = static_cast<std::int32_t>(m_step);
    m_inputLinks[inPort] = PortLink::to(source, sourcePort);
    return true;
}

bool BaseNodeDataModel::disconnectInput(const NodeModelPtr& source, PortIndex sourcePort, PortIndex inPort)
{
    if (isCheckedValuePort(PortType::In, inPort)) {
        if (!source || sourcePort >= source->portCount(PortType::Out))
            return false;
        m_stepOfSource.erase(source.get());
        return disconnectCheckedValue();
    }
    if (!source || sourcePort >= source->portCount(PortType::Out) || inPort >= inputPortCount() ||
        inPort >= m_inputLinks.size())
        return false;
    m_stepOfSource.erase(source.get());
    m_inputLinks[inPort].reset();
    return true;
}

bool BaseNodeDataModel::connectOutput(const NodeModelPtr& target, PortIndex targetPort, PortIndex outPort)
{
    if (!target || targetPort >= target->portCount(PortType::In) || outPort >= outputCount() ||
        outPort >= m_outputLinks.size())
        return false;
    m_outputLinks[outPort] = PortLink::to(target, targetPort);
    return true;
}

bool BaseNodeDataModel::disconnectOutput(const NodeModelPtr& target, PortIndex targetPort, PortIndex outPort)
{
    if (!target || targetPort >= target->portCount(PortType::In) || outPort >= outputCount() ||
        outPort >= m_outputLinks.size())
        return false;
    m_outputLinks[outPort].reset();
    return true;
}

bool BaseNodeDataModel::connectCheckedValue(const NodeModelPtr& source, PortIndex sourcePort)
{
    if (!source || sourcePort >= source->portCount(PortType::Out))
        return false;
    m_stepOfSource[source.get()] = static_cast<std::int32_t>(m_step);
    seldomUsed().checkedValueLink = PortLink::to(source, sourcePort);
    return true;
}

bool BaseNodeDataModel::disconnectCheckedValue()
{
    if (m_seldomUsed)
        m_seldomUsed->checkedValueLink.reset();
    return true;
}

bool BaseNodeDataModel::hasInputLink(PortIndex index) const
{
    return index < m_inputLinks.size() && m_inputLinks[index].isLinked();
}

// ---- values ----

bool BaseNodeDataModel::pullThroughLink(PortLink& link,
                                        std::map<const BaseNodeDataModel*, std::int32_t>& steps,
                                        ValueHolder& value, NodeOutputCacheLifetime& lifetime)
{
    const bool cached = link.cache.has_value();
    if (cached && link.lifetime == KeepUntilReset) {
        value = link.cache;
        lifetime = link.lifetime;
        return true;
    }
    if (cached && link.lifetime == KeepForStep) {
        const auto entry = steps.find(link.nodeAddress);
        if (entry == steps.end() || entry->second == static_cast<std::int32_t>(m_step)) {
            value = link.cache;
            lifetime = link.lifetime;
            return true;
        }
    }
    const NodeModelPtr source = link.node.lock();
    if (!source)
        return false;
    source->setStep(m_step);
    ValueHolder computed;
    NodeOutputCacheLifetime computedLifetime = KeepUntilReset;
    {
        const PullDepthGuard guard([&source] { return nodeLabel(*source); });
        const NodeAtWork working(*source);
        const std::uint64_t missingBefore = answersMissing();
        bool computedOne = false;
        try {
            computedOne = source->computeOutput(link.port, computed, computedLifetime);
        } catch (...) {
            if (answersMissing() == missingBefore)
                throw;
            computedOne = false;
        }
        // An answer the compute needed did not come: whatever it gave (or
        // the input's own value, were the pull to fail) is no value to act on.
        if (answersMissing() != missingBefore)
            throw AnswerMissing("The value of " + nodeLabel(*source) +
                                " is not computed: it needed an answer that did not come.");
        if (!computedOne) {
            // A query that could not get its value refuses it to its reader.
            source->passOnRefusal();
            return false;
        }
    }
    link.cache = computed;
    link.lifetime = computedLifetime;
    value = std::move(computed);
    lifetime = computedLifetime;
    steps[link.nodeAddress] = static_cast<std::int32_t>(m_step);
    return true;
}

bool BaseNodeDataModel::getInputValue(PortIndex index, ValueHolder& value, NodeOutputCacheLifetime& lifetime)
{
    if (index >= inputPortCount() || index >= m_inputLinks.size())
        return false;
    PortLink& link = m_inputLinks[index];
    if (link.isLinked()) {
        if (!pullThroughLink(link, m_stepOfSource, value, lifetime))
            return false;
        selectLinkedListItem(index, value);
        return true;
    }
    if (!link.cache.has_value()) {
        const PortDataPtr& data = inputPortData(index);
        if (!data)
            return false;
        link.cache = data->value();
        link.lifetime = KeepUntilReset;
    }
    value = link.cache;
    lifetime = KeepUntilReset;
    return true;
}

void BaseNodeDataModel::selectLinkedListItem(PortIndex index, ValueHolder& value) const
{
    if (index >= m_inputs.size())
        return;
    const ListItemValues& items = m_inputs[index]->listItemValues();
    if (!items)
        return;
    if (auto* position = std::any_cast<std::int32_t>(&value))
        *position = listItemValueAt(*items, *position);
}

bool BaseNodeDataModel::getInputValueChecked(PortIndex index, ValueHolder& value,
                                             NodeOutputCacheLifetime& lifetime, bool& checked)
{
    if (!getInputValue(index, value, lifetime))
        return false;
    checked = isInputPortChecked(index);
    return true;
}

bool BaseNodeDataModel::isInputPortChecked(PortIndex index) const
{
    const PortDataPtr& data = inputPortData(index + firstParameterInput());
    return data && data->isChecked();
}

bool BaseNodeDataModel::computeOutput(PortIndex, ValueHolder&, NodeOutputCacheLifetime&)
{
    return false;
}

void BaseNodeDataModel::invalidateInputCaches()
{
    for (PortLink& link : m_inputLinks)
        link.lifetime = RecomputeAlways;
    if (m_seldomUsed)
        m_seldomUsed->checkedValueLink.lifetime = RecomputeAlways;
}

std::int32_t BaseNodeDataModel::checkedValue()
{
    if (!m_seldomUsed || !m_seldomUsed->checkedValueLink.isLinked())
        return m_checkedValue;
    // As the editor reads its check-status input: the linked Integer, else
    // (no value pulled) the node's own check box.
    ValueHolder value;
    NodeOutputCacheLifetime lifetime = KeepUntilReset;
    if (!pullThroughLink(m_seldomUsed->checkedValueLink, m_stepOfSource, value, lifetime))
        return m_checkedValue;
    const auto* linked = std::any_cast<std::int32_t>(&value);
    return linked ? *linked : m_checkedValue;
}

// ---- execution ----

bool BaseNodeDataModel::execute(int inPort, bool)
{
    m_entryPort = inPort;
    nodeExecuted(noErr);
    return true;
}

void BaseNodeDataModel::passOnRefusal() const
{
    if (m_refusedError != noErr)
        throw ValueRefused(nodeLabel(*this), m_refusedError,
                           m_seldomUsed ? m_seldomUsed->failureReason : std::string());
}

std::string BaseNodeDataModel::takeFailureReason()
{
    if (!m_seldomUsed)
        return {};
    return std::exchange(m_seldomUsed->failureReason, std::string());
}

void BaseNodeDataModel::noteRefusal(const ValueRefused& refused)
{
    seldomUsed().refusedBy = refused.source();
    seldomUsed().refusedReason = refused.reason();
}

const std::string& BaseNodeDataModel::refusedReason() const
{
    static const std::string none;
    return m_seldomUsed ? m_seldomUsed->refusedReason : none;
}

const std::string& BaseNodeDataModel::refusedBy() const
{
    static const std::string none;
    return m_seldomUsed ? m_seldomUsed->refusedBy : none;
}

void BaseNodeDataModel::clearRefusal()
{
    if (m_seldomUsed) {
        m_seldomUsed->refusedBy.clear();
        m_seldomUsed->refusedReason.clear();
    }
}

void BaseNodeDataModel::reportExecuted(OSErr result)
{
    const std::string kept = TakeRefusedGetReason();
    if (result != noErr && !kept.empty() && (!m_seldomUsed || m_seldomUsed->failureReason.empty()))
        reportFailureReason(kept);
    nodeExecuted(result);
}

void BaseNodeDataModel::nodeExecuted(OSErr result)
{
    if (m_executedHandler)
        m_executedHandler(*this, result);
}

// ---- the neutral node interface ----

std::string BaseNodeDataModel::captionText() const
{
    return toUtf8(caption());
}

int BaseNodeDataModel::inputCount() const
{
    const unsigned ports = portCount(PortType::In) - (m_hasCheckedValue ? 1u : 0u);
    return ports > firstParameterInput() ? static_cast<int>(ports - firstParameterInput()) : 0;
}

bool BaseNodeDataModel::readInput(int index, NodeValue& value)
{
    if (index < 0 || index >= inputCount())
        return false;
    const NeutralValueType wanted = valueTypeOf(value);
    const PortIndex port = static_cast<PortIndex>(index) + firstParameterInput();
    if (portValueType(PortType::In, port) != static_cast<std::int32_t>(wanted))
        return false;
    ValueHolder holder;
    NodeOutputCacheLifetime lifetime = KeepUntilReset;
    // getInputValue of sequence models counts from the first parameter.
    if (!getInputValue(static_cast<PortIndex>(index), holder, lifetime))
        return false;
    NodeValue read;
    if (!neutralFromHolder(holder, wanted, read))
        throw std::bad_any_cast();
    value = std::move(read);
    raiseLifetime(m_readLifetime, lifetime);
    return true;
}

bool BaseNodeDataModel::isInputChecked(int index) const
{
    return index >= 0 && index < inputCount() && isInputPortChecked(static_cast<PortIndex>(index));
}

bool BaseNodeDataModel::readInputItemText(int index, std::string& text) const
{
    if (index < 0 || index >= inputCount())
        return false;
    const PortIndex port = static_cast<PortIndex>(index) + firstParameterInput();
    if (port >= m_inputData.size() || !m_inputData[port] || inputLink(port).isLinked())
        return false;
    const std::string* kept = itemText(m_inputData[port]->id());
    if (!kept)
        return false;
    text = *kept;
    return true;
}

int BaseNodeDataModel::dialogValue() const
{
    return const_cast<BaseNodeDataModel*>(this)->checkedValue();
}

unsigned BaseNodeDataModel::firstDeclaredOutput() const
{
    const std::int32_t sequence = static_cast<std::int32_t>(NodePortType::Sequence);
    return outputCount() > 0 && portValueType(PortType::Out, 0) == sequence ? 1 : 0;
}

int BaseNodeDataModel::declaredOutputCount() const
{
    return static_cast<int>(outputCount() - firstDeclaredOutput());
}

bool BaseNodeDataModel::setOutput(int index, const NodeValue& value)
{
    if (index < 0 || index >= declaredOutputCount())
        return false;
    const PortIndex port = static_cast<PortIndex>(index) + firstDeclaredOutput();
    if (portValueType(PortType::Out, port) != static_cast<std::int32_t>(valueTypeOf(value)))
        return false;
    if (m_declaredOutputs.size() < static_cast<std::size_t>(declaredOutputCount()))
        m_declaredOutputs.resize(static_cast<std::size_t>(declaredOutputCount()));
    m_declaredOutputs[static_cast<std::size_t>(index)] = holderFromNeutral(value);
    return true;
}

ValueHolder BaseNodeDataModel::declaredOutputValue(unsigned index) const
{
    if (index < m_declaredOutputs.size() && m_declaredOutputs[index].has_value())
        return m_declaredOutputs[index];
    const std::int32_t type = portValueType(PortType::Out, index + firstDeclaredOutput());
    return holderFromNeutral(emptyValueOf(static_cast<NeutralValueType>(type)));
}

void BaseNodeDataModel::clearDeclaredOutput(unsigned index)
{
    if (index < m_declaredOutputs.size())
        m_declaredOutputs[index].reset();
}

} // namespace plugin
