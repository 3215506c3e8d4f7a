#pragma once
// A node of a custom node type: its ports are the definition's inputs and
// outputs, and executing it runs the definition's inner graph in a nested
// context created on first use. The inner flow enters at the Inputs node's
// output of the entry port and leaves through the Outputs node's input of
// the chosen output; an inner loop still pending then makes this node a loop
// of the outer graph, and the next execution continues that loop.
#include <atomic>
#include <vector>

#include "plugin/files/actions/CustomNodeInfo.h"
#include "plugin/model/BaseNodeDataModel.h"
#include "plugin/model/custom/RunCustomNodeSceneContext.h"

namespace plugin {

class CustomNodeModel : public BaseNodeDataModel
{
public:
    explicit CustomNodeModel(CustomNodeInfoPtr definition);

    const CustomNodeInfoPtr& definition() const { return m_definition; }
    const std::shared_ptr<RunCustomNodeSceneContext>& runContext() const { return m_runContext; }

    bool execute(int inPort, bool flag) override;
    bool computeOutput(PortIndex port, ValueHolder& value, NodeOutputCacheLifetime& lifetime) override;
    void setStopFlag(const StopFlag& stopFlag) override;
    // Keeps the context the node runs in: its definitions serve the custom
    // nodes nested in this one.
    void setSceneContext(BaseSceneContext* context) override { m_outerContext = context; }
    void releaseRunContext() override;
    bool runsNestedGraph() const override { return true; }
    bool isCustomNode() const override { return true; }
    bool isLibraryNode() const override { return m_definition->isLibraryNode; }
    std::string libraryId() const override { return m_definition->libraryId; }
    std::string name() const override { return m_definition->name; }
    std::u16string caption() const override { return m_definition->caption; }
    NodeModelPtr clone() const override;
    bool isLoop() const override { return m_insideLoop; }
    bool isCompleted() const override { return m_completed; }
    NodeModelPtr nextNode() const override;
    int nextNodeInPort() const override;
    bool connectOutput(const NodeModelPtr& target, PortIndex targetPort, PortIndex outPort) override;
    bool disconnectOutput(const NodeModelPtr& target, PortIndex targetPort, PortIndex outPort) override;
    bool loadFromJson(const rapidjson::Value& value, std::uint32_t version) override;
    rapidjson::Value saveToJson(JsonAllocator& allocator) const override;
    bool loadFromBinData(ByteArrayReader& reader, std::uint32_t version) override;
    bool saveToBinData(ByteVector& out) const override;

private:
    void createNodeRunner();
    bool onGetOutData(PortIndex port, ValueHolder& value, NodeOutputCacheLifetime& lifetime);
    void onCustomNodeExecutionFinished(PortIndex outPort, bool insideLoop);
    void onCustomNodeExecutionEnded(OSErr result);
    void resetInnerState();

    CustomNodeInfoPtr m_definition;
    std::vector<std::weak_ptr<BaseNodeDataModel>> m_nextNodes;
    std::vector<std::int32_t> m_nextInPorts;
    std::shared_ptr<RunCustomNodeSceneContext> m_runContext;
    std::int32_t m_chosenOutput = -1;
    bool m_restart = false;
    bool m_insideLoop = false;
    bool m_completed = true;
    StopFlag m_stopFlag;
    BaseSceneContext* m_outerContext = nullptr;
};

} // namespace plugin
