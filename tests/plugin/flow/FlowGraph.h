#pragma once
// A graph of the plug-in's nodes for the flow tests: nodes made by the
// registry under chosen ids, connections by port name linked from both ends,
// and a run from the Start node through the real execution queue.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "plugin/model/BaseSceneContext.h"
#include "tests/plugin/files/ActionFilesTestSupport.h"

namespace plugin::test {

// The flow tests' run context: it notes the caption of every node as the
// queue is about to execute it.
class RecordingSceneContext : public BaseSceneContext
{
public:
    void nodeStarting(BaseNodeDataModel& node, int port) override;
    std::vector<std::string> visited;
};

class FlowGraph
{
public:
    FlowGraph();

    // A node of a registered type under id; its input "count" / "value" etc.
    // keep their port data's values.
    NodeModelPtr add(std::uint32_t id, const std::string& typeId);
    // A node made by the test.
    NodeModelPtr add(std::uint32_t id, const NodeModelPtr& node);
    NodeModelPtr node(std::uint32_t id) const { return m_nodes.at(id); }
    template<class Model> std::shared_ptr<Model> as(std::uint32_t id) const
    {
        return std::dynamic_pointer_cast<Model>(m_nodes.at(id));
    }
    // Links output port outPort of from to input port inPort of to; false
    // when either name is unknown or the link is refused.
    bool link(std::uint32_t from, const std::string& outPort, std::uint32_t to, const std::string& inPort);
    // Sets the constant of an input (by port name) of a node.
    void setInput(std::uint32_t id, const std::string& port, const ValueHolder& value);

    // Starts at the Start node (id 0) after the run reset.
    void run();
    BaseSceneContext& context() { return m_context; }
    // The captions of the nodes the last run executed, in order.
    const std::vector<std::string>& visited() const { return m_context.visited; }

private:
    RecordingSceneContext m_context;
    std::map<std::uint32_t, NodeModelPtr> m_nodes;
};

} // namespace plugin::test
