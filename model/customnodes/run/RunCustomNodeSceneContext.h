#pragma once

#include <QList>
#include <QSharedPointer>

#include <functional>
#include <memory>
#include <vector>

#include "base/values/OSErr.h"
#include "files/actions/ActionFileTables.h"
#include "model/context/BaseSceneContext.h"
#include "model/customnodes/CustomNodeInfo.h"

class BaseNodeDataModel;
class ParameterData;

namespace QtNodes {
class NodeData;
} // namespace QtNodes

// The nested run context of one custom node model: it owns the inner graph's
// node models, keeps the inner graph's variables and the custom node's input
// values, starts the inner graph at the Inputs node's output of the entry
// port and follows the flow from node to node until it reaches the Outputs
// node (customNodeExecutionEnded with the Outputs node's input as the port),
// ends (customNodeExecutionFinished), fails or is stopped.
//
// Every inner node is linked and attached, also those the Inputs node does
// not reach (a custom node without inputs still computes its outputs from
// its inner graph), and every one gets the stop flag and the release. The
// first inner node that reports a non-zero result ends the inner run with
// that result. Inner loops still pending when the Outputs node is reached
// are kept and resumed by continueExecution.
//
// Each node after the first of a chain completes through a queued
// connection, so long chains unwind through the event loop.
class RunCustomNodeSceneContext : public BaseSceneContext,
                                  public std::enable_shared_from_this<RunCustomNodeSceneContext>
{
    Q_OBJECT

public:
    // The custom node's current value of one of its inputs.
    using InputSource = std::function<std::shared_ptr<QtNodes::NodeData>(QtNodes::PortIndex)>;

    RunCustomNodeSceneContext();
    ~RunCustomNodeSceneContext() override;

    void setInputSource(InputSource source) { m_inputSource = std::move(source); }
    // The context whose inner graph holds the custom node that this context
    // runs; none for a custom node of an action's own graph. Set before
    // loadCustomNode; it outlives this context, which its node owns.
    void setEnclosingContext(const RunCustomNodeSceneContext* enclosing) { m_enclosing = enclosing; }
    // Whether this context or one around it runs definition: a custom node
    // of that definition inside them would run inside itself.
    bool runsDefinition(const CustomNodeInfo* definition) const;
    // Builds the inner graph from the definition's current graph block.
    // False, with an empty graph, when the block cannot be read, and when the
    // definition is already run around this context (a custom node that
    // reaches itself through its own graph, its library or another one):
    // such a node is never run inside itself.
    bool loadCustomNode(QSharedPointer<CustomNodeInfo> definition);
    bool isLoaded() const { return m_loaded; }
    const QString& loadError() const { return m_loadError; }

    void setRunContext(std::shared_ptr<bool> stopFlag);
    void executeCustomNode(QtNodes::PortIndex entryPort, bool flag);
    void continueExecution();
    // The output's value pulled through the inner graph; its stored default
    // when nothing feeds it.
    std::shared_ptr<QtNodes::NodeData> getOutputValue(QtNodes::PortIndex port) const;
    std::shared_ptr<QtNodes::NodeData> outputDefault(QtNodes::PortIndex port) const;
    // Tells every inner node that the run is over.
    void releaseNodes();

    const NodesMap& nodes() const { return m_nodes; }
    QtNodes::NodeId inputsNodeId() const { return m_inputsNodeId; }
    QtNodes::NodeId outputsNodeId() const { return m_outputsNodeId; }
    int pendingCount() const { return static_cast<int>(m_pendingNodes.size()); }

signals:
    void customNodeExecutionEnded(QtNodes::PortIndex outPort, bool insideLoop);
    // The run ended without reaching the Outputs node: 0 when nothing came
    // next or the run was stopped, the failing inner node's result otherwise.
    void customNodeExecutionFinished(OSErr result);

public slots:
    void onNodeExecuted(BaseNodeDataModel* node, OSErr result);

private:
    bool stopRequested() const { return m_stopFlag && *m_stopFlag; }
    void runNode(const std::shared_ptr<BaseNodeDataModel>& node, int port, bool queued);
    std::shared_ptr<BaseNodeDataModel> heldNode(const BaseNodeDataModel* node) const;
    void linkConnections();

    bool m_loaded = false;
    QString m_loadError;
    std::shared_ptr<bool> m_stopFlag;
    QSharedPointer<CustomNodeInfo> m_info;
    const RunCustomNodeSceneContext* m_enclosing = nullptr;
    InputSource m_inputSource;
    NodesMap m_nodes;
    ConnectionsMap m_outConnections;
    QtNodes::NodeId m_inputsNodeId = QtNodes::InvalidNodeId;
    QtNodes::NodeId m_outputsNodeId = QtNodes::InvalidNodeId;
    // Per input of the custom node: the nodes (and their ports) the Inputs
    // node's output feeds, in connection order; per output: what feeds the
    // Outputs node's input.
    std::vector<std::vector<std::weak_ptr<BaseNodeDataModel>>> m_inputTargets;
    std::vector<std::vector<QtNodes::PortIndex>> m_inputTargetPorts;
    std::vector<std::vector<std::weak_ptr<BaseNodeDataModel>>> m_outputSources;
    std::vector<std::vector<QtNodes::PortIndex>> m_outputSourcePorts;
    std::vector<std::shared_ptr<QtNodes::NodeData>> m_outputDefaults;
    std::vector<std::unique_ptr<ParameterData>> m_inputs;
    QList<std::shared_ptr<BaseNodeDataModel>> m_pendingNodes;
    QList<int> m_pendingPorts;
    bool m_executeFlag = true;
};
