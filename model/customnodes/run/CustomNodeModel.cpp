#include "model/customnodes/run/CustomNodeModel.h"

#include <QCoreApplication>

#include "canvas/NodeWidgetsList.h"
#include "canvas/StyleSet.h"
#include "model/context/VariableData.h"
#include "model/customnodes/run/RunCustomNodeSceneContext.h"
#include "model/nodes/NodeForms.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/registry/BrindlewickRegistry.h"
#include "model/types/TypesRegistry.h"

using QtNodes::ConnectionPolicy;
using QtNodes::NodeData;
using QtNodes::NodeDataType;
using QtNodes::PortIndex;
using QtNodes::PortType;

namespace {

const int kSequence = static_cast<int>(NodePortType::Sequence);

int inputValueType(const BaseNodeParameterSettings& settings)
{
    return TypesRegistry::instance()->portTypeOfParameterType(settings.type());
}

} // namespace

CustomNodeModel::CustomNodeModel(bool withWidgets, QSharedPointer<CustomNodeInfo> definition)
    : BaseNodeDataModel(withWidgets, false)
    , m_info(std::move(definition))
{
    if (withWidgets && m_info) {
        const auto& style = QtNodes::StyleSet::nodeStyle();
        widgetsList()->setBackgroundColor(m_info->isLibraryNode ? style.LibraryNodeBackgroundColor
                                                                : style.CustomNodeBackgroundColor);
    }
    if (!m_info)
        return;
    const auto types = TypesRegistry::instance();
    for (int i = 0; i < m_info->inputs.size(); ++i) {
        const QSharedPointer<BaseNodeParameterSettings>& settings = m_info->inputs[i];
        // The shared definition's inputs are numbered by their place.
        settings->index = i;
        QSharedPointer<BaseNodeParameter> parameter(
            types->createParameter(settings->type(), withWidgets, settings, true));
        if (parameter) {
            connect(parameter.data(), &BaseNodeParameter::nodePropertyChanged, this,
                    &CustomNodeModel::onNodePropertyChanged);
            connect(parameter.data(), &BaseNodeParameter::nodePropertyCheckedChanged, this,
                    &CustomNodeModel::onNodePropertyChanged);
        }
        m_parameters.append(parameter);
        addInPortName(settings->id);
    }
    for (const QSharedPointer<VariableData>& output : m_info->outputs) {
        addOutput(static_cast<int>(output->type()), output->id(), output->caption());
        m_nextNodes.emplace_back();
        m_nextInPorts.push_back(-1);
    }
}

CustomNodeModel::~CustomNodeModel() = default;

QString CustomNodeModel::caption() const
{
    if (!m_info || m_info->caption.isEmpty())
        return QCoreApplication::translate("CustomNodeModel", "<Empty caption>");
    return m_info->caption;
}

QString CustomNodeModel::name() const
{
    return m_info ? m_info->name : QString();
}

unsigned CustomNodeModel::nPorts(PortType portType) const
{
    if (portType == PortType::In)
        return static_cast<unsigned>(m_parameters.size());
    if (portType == PortType::Out)
        return static_cast<unsigned>(m_nextNodes.size());
    return 0;
}

NodeDataType CustomNodeModel::dataType(PortType portType, PortIndex index) const
{
    return TypesRegistry::instance()->nodeDataType(portValueType(portType, static_cast<int>(index)));
}

bool CustomNodeModel::isSequenceOutput(int outPort) const
{
    return portValueType(PortType::Out, outPort) == kSequence;
}

ConnectionPolicy CustomNodeModel::outPortConnectionPolicy(PortIndex index) const
{
    return isSequenceOutput(static_cast<int>(index)) ? ConnectionPolicy::One : ConnectionPolicy::Many;
}

ConnectionPolicy CustomNodeModel::inPortConnectionPolicy(PortIndex index) const
{
    return portValueType(PortType::In, static_cast<int>(index)) == kSequence ? ConnectionPolicy::Many
                                                                             : ConnectionPolicy::One;
}

int CustomNodeModel::parameterCount() const
{
    return m_info ? static_cast<int>(m_info->inputs.size()) : 0;
}

QSharedPointer<BaseNodeParameterSettings> CustomNodeModel::parameterSettings(int i) const
{
    return m_info && i >= 0 && i < m_info->inputs.size() ? m_info->inputs[i] : nullptr;
}

int CustomNodeModel::portValueType(PortType type, int index) const
{
    if (!m_info || index < 0)
        return kNoPortValueType;
    if (type == PortType::In && index < m_info->inputs.size())
        return inputValueType(*m_info->inputs[index]);
    if (type == PortType::Out && index < m_info->outputs.size())
        return static_cast<int>(m_info->outputs[index]->type());
    return kNoPortValueType;
}

bool CustomNodeModel::hasPortOfValueType(PortType type, int valueType) const
{
    return m_info && m_info->hasPortOfType(type, valueType);
}

int CustomNodeModel::firstPortOfValueType(PortType type, int valueType) const
{
    if (!m_info)
        return -1;
    const int count = type == PortType::In ? static_cast<int>(m_info->inputs.size())
                                           : static_cast<int>(m_info->outputs.size());
    for (int i = 0; i < count; ++i)
        if (portValueType(type, i) == valueType)
            return i;
    return -1;
}

QSharedPointer<BaseNodeParameter> CustomNodeModel::parameter(int i) const
{
    return i >= 0 && i < m_parameters.size() ? m_parameters[i] : nullptr;
}

void CustomNodeModel::setRunContext(std::shared_ptr<bool> stopFlag)
{
    m_stopFlag = std::move(stopFlag);
    if (m_runner)
        m_runner->setRunContext(m_stopFlag);
}

bool CustomNodeModel::isLibraryNode() const
{
    return m_info && m_info->isLibraryNode;
}

QString CustomNodeModel::libraryNodeId() const
{
    return m_info ? m_info->libraryId : QString();
}

void CustomNodeModel::releaseRunContext()
{
    if (m_runner) {
        m_runner->releaseNodes();
        m_runner.reset();
    }
    m_inputValueCache.clear();
}

void CustomNodeModel::createEmbeddedWidget()
{
    for (const auto& parameter : m_parameters)
        if (parameter)
            appendParameterRow(parameter);
    for (int i = 0; i < outputCount(); ++i)
        appendOutputLabel(outputSettings(i));
}

// --- forms ------------------------------------------------------------------------------

QJsonObject CustomNodeModel::save() const
{
    QJsonObject object;
    object.insert(QStringLiteral("name"), name());
    if (isLibraryNode()) {
        object.insert(QStringLiteral("library_node"), true);
        object.insert(QStringLiteral("library_id"), libraryNodeId());
    } else {
        object.insert(QStringLiteral("custom"), true);
    }
    QJsonObject parameters;
    for (const auto& parameter : m_parameters)
        if (parameter)
            parameter->saveToJson(parameters);
    object.insert(nodeforms::kParametersKey, parameters);
    return object;
}

bool CustomNodeModel::load(const QJsonObject& object)
{
    if (m_parameters.isEmpty())
        return true;
    const QJsonValue stored = object.value(nodeforms::kParametersKey);
    if (!stored.isObject())
        return false;
    const QJsonObject parameters = stored.toObject();
    for (const auto& parameter : m_parameters)
        if (parameter)
            parameter->loadFromJson(parameters);
    return true;
}

QSharedPointer<BaseNodeParameter> CustomNodeModel::parameterOfEntry(const QString& key) const
{
    return parameter(inPortIndex(key));
}

void CustomNodeModel::writeBinary(QByteArray& out)
{
    nodeforms::writeBinaryEntries(out, m_parameters);
}

void CustomNodeModel::write(QDataStream& out)
{
    nodeforms::writeStreamEntries(out, m_parameters);
}

bool CustomNodeModel::readBinary(BinaryStreamReader& in, int)
{
    nodeforms::readBinaryEntries(in, [this](const QString& key) { return parameterOfEntry(key); });
    return true;
}

bool CustomNodeModel::read(QDataStream& in, int)
{
    return nodeforms::readStreamEntries(in, [this](const QString& key) { return parameterOfEntry(key); });
}

void CustomNodeModel::saveUndoState(QDataStream& out)
{
    for (const auto& parameter : m_parameters)
        if (parameter)
            parameter->saveToStream(out);
}

void CustomNodeModel::restoreUndoState(QDataStream& in)
{
    for (const auto& parameter : m_parameters)
        if (parameter)
            parameter->loadFromStream(in);
}

// --- running ----------------------------------------------------------------------------

std::weak_ptr<BaseNodeDataModel> CustomNodeModel::nextNodeToRun() const
{
    if (m_exitPort >= 0 && m_exitPort < static_cast<int>(m_nextNodes.size()))
        return m_nextNodes[static_cast<std::size_t>(m_exitPort)];
    return {};
}

int CustomNodeModel::nextNodeInPort() const
{
    if (m_exitPort >= 0 && m_exitPort < static_cast<int>(m_nextInPorts.size()))
        return m_nextInPorts[static_cast<std::size_t>(m_exitPort)];
    return -1;
}

void CustomNodeModel::createNodeRunner()
{
    m_runner = std::make_shared<RunCustomNodeSceneContext>();
    connect(m_runner.get(), &RunCustomNodeSceneContext::customNodeExecutionEnded, this,
            &CustomNodeModel::onCustomNodeExecutionEnded);
    connect(m_runner.get(), &RunCustomNodeSceneContext::customNodeExecutionFinished, this,
            &CustomNodeModel::onCustomNodeExecutionFinished);
    m_runner->setInputSource([this](PortIndex port) { return onGetOutData(port); });
    m_runner->setEnclosingContext(m_enclosing);
    m_runner->loadCustomNode(m_info);
    m_runner->setRunContext(m_stopFlag);
}

void CustomNodeModel::attachContext(BaseSceneContext* context)
{
    BaseNodeDataModel::attachContext(context);
    m_enclosing = dynamic_cast<const RunCustomNodeSceneContext*>(context);
}

void CustomNodeModel::detachContext()
{
    BaseNodeDataModel::detachContext();
    m_enclosing = nullptr;
}

void CustomNodeModel::execute(int entryPort, bool flag)
{
    this->m_entryPort = entryPort;
    m_exitPort = -1;
    if (!m_runner) {
        createNodeRunner();
        m_restart = true;
    }
    // Held here: the inner run may release the node's own pointer.
    const std::shared_ptr<RunCustomNodeSceneContext> runner = m_runner;
    m_inputValueCache.clear();
    if (!runner->isLoaded()) {
        // A graph that cannot be read runs nothing and fails the node.
        m_restart = true;
        m_insideLoop = false;
        m_completed = true;
        reportExecuted(kErrBWer);
        return;
    }
    if (m_info) {
        for (int i = 0; i < m_info->inputs.size() && i < m_parameters.size(); ++i) {
            const auto& settings = m_info->inputs[i];
            if (settings->type() == static_cast<int>(NodeParameterType::Sequence) || !m_parameters[i])
                continue;
            QVariant value;
            m_parameters[i]->valueToVariant(&value, true);
            if (value.isValid())
                runner->setInputValue(static_cast<NodeParameterType>(settings->type()), settings->id, value);
        }
    }
    if (m_restart) {
        m_restart = false;
        runner->executeCustomNode(static_cast<PortIndex>(entryPort), flag);
    } else {
        runner->continueExecution();
    }
}

void CustomNodeModel::onCustomNodeExecutionEnded(PortIndex outPort, bool insideLoop)
{
    m_insideLoop = insideLoop;
    m_completed = !insideLoop;
    if (!insideLoop)
        m_restart = true;
    m_exitPort = static_cast<int>(outPort);
    reportExecuted(noErr);
}

void CustomNodeModel::onCustomNodeExecutionFinished(OSErr result)
{
    m_restart = true;
    m_insideLoop = false;
    m_completed = true;
    m_exitPort = -1;
    if (stopRequested())
        releaseRunContext();
    // A failing inner node's result is this node's result.
    reportExecuted(result);
}

std::shared_ptr<NodeData> CustomNodeModel::onGetOutData(PortIndex inPort)
{
    const auto cached = m_inputValueCache.find(inPort);
    if (cached != m_inputValueCache.end())
        return cached->second;
    const QSharedPointer<BaseNodeParameter> input = parameter(static_cast<int>(inPort));
    std::shared_ptr<NodeData> value = input ? input->nodeData() : nullptr;
    m_inputValueCache[inPort] = value;
    return value;
}

std::shared_ptr<NodeData> CustomNodeModel::outData(PortIndex index)
{
    m_inputValueCache.clear();
    if (!m_runner)
        createNodeRunner();
    if (stopRequested()) {
        std::shared_ptr<NodeData> fallback = m_runner->outputDefault(index);
        releaseRunContext();
        return fallback;
    }
    return m_runner->getOutputValue(index);
}

void CustomNodeModel::onNodePropertyChanged(int32_t index)
{
    emit propertyChanged(this, index);
}

// --- connections --------------------------------------------------------------------------

void CustomNodeModel::inputConnected(int inPort, std::shared_ptr<BaseNodeDataModel> source, int sourcePort)
{
    if (const QSharedPointer<BaseNodeParameter> input = parameter(inPort))
        input->setInputSource(std::move(source), sourcePort);
}

void CustomNodeModel::inputDisconnected(int inPort, std::shared_ptr<BaseNodeDataModel>)
{
    if (const QSharedPointer<BaseNodeParameter> input = parameter(inPort))
        input->setInputSource(nullptr, -1);
}

void CustomNodeModel::outputConnected(int outPort, std::shared_ptr<BaseNodeDataModel> target, int targetPort)
{
    if (!isSequenceOutput(outPort) || outPort >= static_cast<int>(m_nextNodes.size()))
        return;
    m_nextNodes[static_cast<std::size_t>(outPort)] = target;
    m_nextInPorts[static_cast<std::size_t>(outPort)] = targetPort;
}

void CustomNodeModel::outputDisconnected(int outPort, std::shared_ptr<BaseNodeDataModel>)
{
    if (!isSequenceOutput(outPort) || outPort >= static_cast<int>(m_nextNodes.size()))
        return;
    m_nextNodes[static_cast<std::size_t>(outPort)].reset();
    m_nextInPorts[static_cast<std::size_t>(outPort)] = -1;
}

std::shared_ptr<BaseNodeDataModel> CustomNodeModel::clone(bool withWidgets)
{
    return std::make_shared<CustomNodeModel>(withWidgets, m_info);
}

void installCustomNodeModelFactory(BrindlewickRegistry& registry)
{
    registry.setCustomNodeModelFactory([](bool withWidgets, QSharedPointer<CustomNodeInfo> definition) {
        return std::make_shared<CustomNodeModel>(withWidgets, std::move(definition));
    });
}
