#include "model/customnodes/run/RunCustomNodeSceneContext.h"

#include "files/actions/BinaryNodesFileNew.h"
#include "model/context/ParameterData.h"
#include "model/context/VariableData.h"
#include "model/customnodes/InputsModel.h"
#include "model/customnodes/OutputsModel.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/registry/BrindlewickRegistry.h"
#include "model/types/BaseNodePortData.h"
#include "model/types/NodeDataClasses.h"

using QtNodes::NodeData;
using QtNodes::NodeId;
using QtNodes::PortIndex;

RunCustomNodeSceneContext::RunCustomNodeSceneContext() = default;

RunCustomNodeSceneContext::~RunCustomNodeSceneContext()
{
    for (const auto& node : m_nodes)
        disconnect(node.get(), nullptr, this, nullptr);
}

bool RunCustomNodeSceneContext::runsDefinition(const CustomNodeInfo* definition) const
{
    for (const RunCustomNodeSceneContext* context = this; context; context = context->m_enclosing)
        if (context->m_info.data() == definition)
            return true;
    return false;
}

bool RunCustomNodeSceneContext::loadCustomNode(QSharedPointer<CustomNodeInfo> definition)
{
    m_info = std::move(definition);
    m_inputsNodeId = QtNodes::InvalidNodeId;
    m_outputsNodeId = QtNodes::InvalidNodeId;
    if (!m_info) {
        m_loadError = QStringLiteral("No custom node to run");
        return false;
    }
    if (m_enclosing && m_enclosing->runsDefinition(m_info.data())) {
        m_loadError = QStringLiteral("The custom node \"%1\" contains itself, through its own graph or its "
                                     "libraries: it is not run.")
                          .arg(m_info->name);
        return false;
    }
    const std::vector<PortInfo> inputPorts = m_info->inputPortsInfo();
    const std::vector<PortInfo> outputPorts = m_info->outputPortsInfo();
    const auto registry = BrindlewickRegistry::instance();
    m_inputTargets.assign(inputPorts.size(), {});
    m_inputTargetPorts.assign(inputPorts.size(), {});
    m_outputSources.assign(outputPorts.size(), {});
    m_outputSourcePorts.assign(outputPorts.size(), {});

    BinaryNodesFileNew reader;
    connect(&reader, &BaseNodesFile::nodesLoaded, this,
            [&](NodesMap& nodes, PositionsMap&, SizesMap&, SpecialNodesMap special, NodeId maxNodeId) {
                m_nodes = nodes;
                // A missing port node is made so that the ports resolve; it
                // has no connections.
                auto portNode =
                    [&](const QString& type) -> std::pair<NodeId, std::shared_ptr<BaseNodeDataModel>> {
                    if (special.contains(type))
                        return {special.value(type).first, special.value(type).second};
                    auto model = registry->createNode(true, type, false);
                    if (!model)
                        return {QtNodes::InvalidNodeId, nullptr};
                    const NodeId id = ++maxNodeId;
                    model->setNodeId(id);
                    m_nodes.insert(id, model);
                    return {id, model};
                };
                const auto [inputsId, inputs] = portNode(InputsModel::kIdentifier);
                const auto [outputsId, outputs] = portNode(OutputsModel::kIdentifier);
                m_inputsNodeId = inputsId;
                m_outputsNodeId = outputsId;
                if (auto* model = dynamic_cast<InputsModel*>(inputs.get())) {
                    model->setPorts(inputPorts);
                    connect(model, &InputsModel::getOutData, this,
                            [this](PortIndex port) { return m_inputSource ? m_inputSource(port) : nullptr; });
                }
                if (auto* model = dynamic_cast<OutputsModel*>(outputs.get()))
                    model->setPorts(outputPorts);
            });
    connect(&reader, &BaseNodesFile::connectionsLoaded, this, [&](ConnectionsMap out, ConnectionsMap) {
        m_outConnections = out;
        for (auto it = out.cbegin(); it != out.cend(); ++it) {
            for (const PortRef& target : *it) {
                const auto source = it.key();
                if (source.first == m_inputsNodeId && source.second < m_inputTargets.size()) {
                    m_inputTargets[source.second].push_back(m_nodes.value(target.first));
                    m_inputTargetPorts[source.second].push_back(target.second);
                }
                if (target.first == m_outputsNodeId && target.second < m_outputSources.size()) {
                    m_outputSources[target.second].push_back(m_nodes.value(source.first));
                    m_outputSourcePorts[target.second].push_back(source.second);
                }
            }
        }
    });
    // A definition without a graph block runs as an empty graph.
    const QByteArray algorithm = m_info->algorithm;
    const bool read =
        algorithm.isEmpty() || reader.loadAlgorithm(algorithm, registry->customNodes(), false, false, false,
                                                    {InputsModel::kIdentifier, OutputsModel::kIdentifier});
    if (!read) {
        m_loadError = reader.errorString();
        m_nodes.clear();
        m_outConnections.clear();
    }

    m_info->ensureVariablesParsed();
    for (const auto& variable : m_info->variables)
        addVariable(variable.data());
    for (const auto& settings : m_info->inputs) {
        auto input = std::make_unique<ParameterData>(static_cast<NodeParameterType>(settings->type()));
        input->setSettings(settings);
        addInput(input.get());
        m_inputs.push_back(std::move(input));
    }
    for (const auto& output : m_info->outputs)
        m_outputDefaults.push_back(output->value() ? output->value()->toNodeData() : nullptr);

    linkConnections();
    for (const auto& node : m_nodes)
        node->attachContext(this);
    m_loaded = read;
    return read;
}

void RunCustomNodeSceneContext::linkConnections()
{
    // Every connection, not only those of the Inputs node's component: a node
    // that the Inputs node does not reach still reads its upstream values.
    for (auto it = m_outConnections.cbegin(); it != m_outConnections.cend(); ++it) {
        const std::shared_ptr<BaseNodeDataModel> source = m_nodes.value(it.key().first);
        if (!source)
            continue;
        for (const PortRef& end : *it) {
            const std::shared_ptr<BaseNodeDataModel> target = m_nodes.value(end.first);
            if (!target)
                continue;
            target->inputConnected(static_cast<int>(end.second), source, static_cast<int>(it.key().second));
            source->outputConnected(static_cast<int>(it.key().second), target, static_cast<int>(end.second));
        }
    }
}

void RunCustomNodeSceneContext::setRunContext(std::shared_ptr<bool> stopFlag)
{
    m_stopFlag = std::move(stopFlag);
    for (const auto& node : m_nodes)
        node->setRunContext(m_stopFlag);
}

void RunCustomNodeSceneContext::releaseNodes()
{
    for (const auto& node : m_nodes)
        node->releaseRunContext();
}

std::shared_ptr<BaseNodeDataModel> RunCustomNodeSceneContext::heldNode(const BaseNodeDataModel* node) const
{
    for (const auto& held : m_nodes)
        if (held.get() == node)
            return held;
    return nullptr;
}

void RunCustomNodeSceneContext::runNode(const std::shared_ptr<BaseNodeDataModel>& node, int port, bool queued)
{
    const auto type = queued ? static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection)
                             : Qt::AutoConnection;
    connect(node.get(), &BaseNodeDataModel::nodeExecuted, this, &RunCustomNodeSceneContext::onNodeExecuted,
            type);
    node->run(port, m_executeFlag);
}

void RunCustomNodeSceneContext::executeCustomNode(PortIndex entryPort, bool flag)
{
    // The owner may drop this context from inside the run's signals.
    const auto self = shared_from_this();
    m_executeFlag = flag;
    const std::shared_ptr<BaseNodeDataModel> first =
        entryPort < m_inputTargets.size() && !m_inputTargets[entryPort].empty()
            ? m_inputTargets[entryPort].front().lock()
            : nullptr;
    if (!first) {
        emit customNodeExecutionFinished(noErr);
        return;
    }
    m_pendingNodes.clear();
    m_pendingPorts.clear();
    resetValues();
    runNode(first, static_cast<int>(m_inputTargetPorts[entryPort].front()), false);
}

void RunCustomNodeSceneContext::continueExecution()
{
    const auto self = shared_from_this();
    if (m_pendingNodes.isEmpty()) {
        emit customNodeExecutionFinished(noErr);
        return;
    }
    const std::shared_ptr<BaseNodeDataModel> node = m_pendingNodes.takeLast();
    const int port = m_pendingPorts.takeLast();
    if (!node) {
        emit customNodeExecutionFinished(noErr);
        return;
    }
    runNode(node, port, false);
}

void RunCustomNodeSceneContext::onNodeExecuted(BaseNodeDataModel* node, OSErr result)
{
    const auto self = shared_from_this();
    disconnect(node, &BaseNodeDataModel::nodeExecuted, this, &RunCustomNodeSceneContext::onNodeExecuted);
    if (stopRequested()) {
        emit customNodeExecutionFinished(noErr);
        return;
    }
    // A failing inner node ends the inner run; the custom node reports it.
    if (result != noErr) {
        emit customNodeExecutionFinished(result);
        return;
    }
    if (node->isLoop() && !node->isCompleted()) {
        if (const auto held = heldNode(node)) {
            m_pendingNodes.append(held);
            m_pendingPorts.append(node->storedEntryPort());
        }
    }
    std::shared_ptr<BaseNodeDataModel> next = node->nextNodeToRun().lock();
    int port = node->nextNodeInPort();
    if (!next && !m_pendingNodes.isEmpty()) {
        next = m_pendingNodes.takeLast();
        port = m_pendingPorts.takeLast();
    }
    if (!next) {
        emit customNodeExecutionFinished(noErr);
        return;
    }
    if (next == m_nodes.value(m_outputsNodeId)) {
        emit customNodeExecutionEnded(static_cast<PortIndex>(port), !m_pendingNodes.isEmpty());
        return;
    }
    runNode(next, port, true);
}

std::shared_ptr<NodeData> RunCustomNodeSceneContext::outputDefault(PortIndex port) const
{
    return port < m_outputDefaults.size() ? m_outputDefaults[port] : nullptr;
}

std::shared_ptr<NodeData> RunCustomNodeSceneContext::getOutputValue(PortIndex port) const
{
    if (m_loaded && port < m_outputSources.size() && !m_outputSources[port].empty() &&
        !m_outputSourcePorts[port].empty()) {
        if (const auto source = m_outputSources[port].front().lock())
            return source->outData(m_outputSourcePorts[port].front());
    }
    if (const auto fallback = outputDefault(port))
        return fallback;
    return std::make_shared<BooleanNodeData>(false);
}
