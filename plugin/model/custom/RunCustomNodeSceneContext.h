#pragma once
// The nested run context of a custom node: it builds the definition's inner
// graph (every inner node linked and attached, also those the Inputs node
// does not reach), registers the definition's inputs and variables, and runs
// the inner graph on a nested execution queue from an entry port of the
// Inputs node until the flow reaches the Outputs node, ends, fails or is
// stopped. An inner node that reports a non-zero result ends the inner run,
// and the custom node reports that result.
#include <functional>

#include "plugin/files/actions/CustomNodeInfo.h"
#include "plugin/model/BaseSceneContext.h"
#include "plugin/model/custom/InputsModel.h"

namespace plugin {

class RunCustomNodeSceneContext : public BaseSceneContext
{
public:
    RunCustomNodeSceneContext() = default;

    // Set by the owner before loadCustomNode.
    GetOutDataFunction getOutData;
    // The inner flow reached the Outputs node through outPort; insideLoop: an
    // inner loop is still pending.
    std::function<void(PortIndex outPort, bool insideLoop)> customNodeExecutionFinished;
    // The inner flow ended without reaching the Outputs node (result 0), was
    // stopped (0), or an inner node failed (its result).
    std::function<void(OSErr result)> customNodeExecutionEnded;

    // The context whose inner graph holds the custom node that this context
    // runs; none for a custom node of the action's own graph. Set before
    // loadCustomNode; it outlives this context, which its node owns.
    void setEnclosingContext(const RunCustomNodeSceneContext* enclosing) { m_enclosing = enclosing; }
    // Whether this context or one around it runs definition: a custom node
    // of that definition inside them would run inside itself.
    bool runsDefinition(const CustomNodeInfo& definition) const;

    // Throws std::runtime_error when the graph cannot be read, and when the
    // definition is already run around this context (a custom node that
    // reaches itself through its own graph, its library or another one):
    // such a node is never run inside itself.
    void loadCustomNode(const CustomNodeInfoPtr& definition);

    void executeCustomNode(PortIndex entryPort, bool flag);
    void continueExecution(bool flag);
    bool getOutputValue(PortIndex port, ValueHolder& value, NodeOutputCacheLifetime& lifetime);

    const std::shared_ptr<InputsModel>& inputsNode() const { return m_inputs; }
    const std::shared_ptr<OutputsModel>& outputsNode() const { return m_outputs; }

    bool continuesTo(const NodeModelPtr& next, int port) override;
    bool continuesAfter(BaseNodeDataModel& node, OSErr result) override;
    // The inner node's exception ends the outer run too (the stop flag is
    // shared); the custom node reports 'Parm'.
    void nodeFailed(BaseNodeDataModel& node, const std::string& what) override;

private:
    void runFrom(const NodeModelPtr& node, int port, bool flag);

    CustomNodeInfoPtr m_definition;
    const RunCustomNodeSceneContext* m_enclosing = nullptr;
    std::shared_ptr<InputsModel> m_inputs;
    std::shared_ptr<OutputsModel> m_outputs;
    // How the last inner run ended.
    bool m_reachedOutputs = false;
    PortIndex m_outputsPort = 0;
    OSErr m_failure = noErr;
};

} // namespace plugin
