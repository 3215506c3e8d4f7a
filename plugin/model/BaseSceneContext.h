#pragma once
// What a graph runs in: the action's inputs and variables (by value type and
// name), the graph's nodes, the run's stop flag, step counter and return
// stack, and the rule that picks the node after each execution. The
// script runner's run context and a custom node's nested context build on
// it; Get Value and Set Variable nodes read and write its tables.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "plugin/model/BaseNodeDataModel.h"

namespace plugin {

class CustomNodeInfo;
// Custom-node definitions by name.
using CustomNodeDefinitions = std::map<std::string, std::shared_ptr<CustomNodeInfo>>;

using StopFlag = std::shared_ptr<std::atomic<bool>>;

class BaseSceneContext
{
public:
    BaseSceneContext();
    virtual ~BaseSceneContext();
    BaseSceneContext(const BaseSceneContext&) = delete;
    BaseSceneContext& operator=(const BaseSceneContext&) = delete;

    // ---- action inputs: port data by value type and id ----
    void addInput(const PortDataPtr& input);
    PortDataPtr input(std::int32_t valueType, const std::string& name) const;
    // Gives the registered input of that type and name the value; false when
    // there is none (or the value is of another class).
    bool setParameterValue(std::int32_t valueType, const std::string& name, const ValueHolder& value);

    // ---- variables ----
    void defineVariable(std::int32_t valueType, const std::string& name, const ValueHolder& defaultValue);
    bool hasVariable(std::int32_t valueType, const std::string& name) const;
    // False when no value was ever set or defined under that type and name.
    bool variableValue(std::int32_t valueType, const std::string& name, ValueHolder& value) const;
    // Creates the entry on first write.
    void setVariableValue(std::int32_t valueType, const std::string& name, const ValueHolder& value);
    // Every variable back to its default.
    void resetVariables();

    // ---- graph ----
    void addNode(const NodeModelPtr& node);
    const std::vector<NodeModelPtr>& nodes() const { return m_nodes; }
    NodeModelPtr nodeById(std::uint32_t id) const;
    // Hands this context to every node (setSceneContext).
    void attachNodes();

    // ---- run state ----
    // The run reset: a new stop flag for every node, input caches
    // invalidated (loops restart), variables back to their defaults.
    void resetRun();
    void stop();
    // The flag is replaced at each run's start and set from other threads.
    bool isStopped() const;
    StopFlag stopFlag() const;
    // Hands flag to every node without resetting anything else.
    virtual void setStopFlag(const StopFlag& flag);
    std::uint32_t stepCounter() const { return m_stepCounter; }
    void setStepCounter(std::uint32_t step) { m_stepCounter = step; }
    void clearReturnStack() { m_returnStack.clear(); }
    bool returnStackEmpty() const { return m_returnStack.empty(); }
    // Pops the most recent entry; false when empty.
    bool popReturn(NodeModelPtr& node, int& port);

    // The next-node step after finished reported its end: the run ends (null)
    // when stopped; a loop that is not completed goes on the return stack;
    // then its next node, or the most recent entry of the return stack.
    virtual NodeModelPtr nextAfter(BaseNodeDataModel& finished, int& port);
    // Called by the queue before each execution (the node-started notice).
    virtual void nodeStarting(BaseNodeDataModel& node, int port);
    // Whether the run goes on to next; false ends it there (a nested
    // context stops at its Outputs node).
    virtual bool continuesTo(const NodeModelPtr& next, int port);
    // Whether the run goes on after node reported result; false ends it
    // (a custom node's inner run stops at the first failing node). The
    // script run goes on whatever a node reports.
    virtual bool continuesAfter(BaseNodeDataModel& node, OSErr result);
    // An exception left node's execute (what: its text): that is the node's
    // error and ends the run, so the base stops it.
    virtual void nodeFailed(BaseNodeDataModel& node, const std::string& what);

    // The custom-node definitions this graph's custom nodes are made over,
    // also those nested inside them: the action's own, so that a run never
    // depends on what another action entered in the registry meanwhile.
    void setCustomNodes(CustomNodeDefinitions definitions) { m_customNodes = std::move(definitions); }
    const CustomNodeDefinitions& customNodes() const { return m_customNodes; }

    // Forgets the graph, the inputs, the definitions and the variables (a reload starts
    // from nothing); the stop flag and the step counter stay.
    void clear();

    // Serialises the next-node step against completions on other threads.
    std::mutex& runMutex() { return m_runMutex; }

private:
    using Key = std::pair<std::int32_t, std::string>;
    std::map<Key, PortDataPtr> m_inputs;
    std::map<Key, ValueHolder> m_variableDefaults;
    std::map<Key, ValueHolder> m_variableValues;
    std::vector<NodeModelPtr> m_nodes;
    std::map<std::uint32_t, NodeModelPtr> m_nodesById;
    CustomNodeDefinitions m_customNodes;
    mutable std::mutex m_stopFlagMutex;
    StopFlag m_stopFlag;
    std::uint32_t m_stepCounter = 0;
    std::vector<std::pair<NodeModelPtr, int>> m_returnStack;
    std::mutex m_runMutex;
};

} // namespace plugin
