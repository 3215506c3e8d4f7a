/*
 * Keeps the tables that a graph run reads and writes, and picks the node that follows a finished
 * one. The graph is filled with addNode, attachNodes hands the context to the nodes present at
 * that moment, and resetRun prepares a run. After a node ends, nextAfter follows its link or falls
 * back on the return stack, which brings the run back to unfinished loops. The stop flag is shared
 * with the nodes and has its own mutex; the other tables are not locked here.
 */
#include "plugin/model/BaseSceneContext.h"

namespace plugin {

BaseSceneContext::BaseSceneContext()
    : m_stopFlag(std::make_shared<std::atomic<bool>>(false))
{}

BaseSceneContext::~BaseSceneContext() = default;

void BaseSceneContext::addInput(const PortDataPtr& input)
{
    // Type and id together form the key: inputs of different types may share a name, while a
    // second one with the same type and id replaces the first.
    if (input)
        m_inputs[{input->typeId(), input->id()}] = input;
}

PortDataPtr BaseSceneContext::input(std::int32_t valueType, const std::string& name) const
{
    const auto found = m_inputs.find({valueType, name});
    return found == m_inputs.end() ? nullptr : found->second;
}

bool BaseSceneContext::setParameterValue(std::int32_t valueType, const std::string& name,
                                         const ValueHolder& value)
{
    const PortDataPtr target = input(valueType, name);
    if (!target)
        return false;
    try {
        target->setValue(value);
    } catch (const std::bad_any_cast&) {
        return false;
    }
    return true;
}

void BaseSceneContext::defineVariable(std::int32_t valueType, const std::string& name,
                                      const ValueHolder& defaultValue)
{
    // Default and current value are set together, so defining a variable again also discards the
    // value it had.
    m_variableDefaults[{valueType, name}] = defaultValue;
    m_variableValues[{valueType, name}] = defaultValue;
}

bool BaseSceneContext::hasVariable(std::int32_t valueType, const std::string& name) const
{
    // Looks at definitions alone. A variable that exists only through setVariableValue is not
    // reported here, although variableValue finds it.
    return m_variableDefaults.count({valueType, name}) != 0;
}

bool BaseSceneContext::variableValue(std::int32_t valueType, const std::string& name,
                                     ValueHolder& value) const
{
    const auto found = m_variableValues.find({valueType, name});
    if (found == m_variableValues.end())
        return false;
    value = found->second;
    return true;
}

void BaseSceneContext::setVariableValue(std::int32_t valueType, const std::string& name,
                                        const ValueHolder& value)
{
    m_variableValues[{valueType, name}] = value;
}

void BaseSceneContext::resetVariables()
{
    // The whole table is replaced, so entries written without a definition disappear instead of
    // going back to a default.
    m_variableValues = m_variableDefaults;
}

void BaseSceneContext::addNode(const NodeModelPtr& node)
{
    if (!node)
        return;
    m_nodes.push_back(node);
    // A second node with the same id takes over the lookup, while both stay in the ordered list.
    m_nodesById[node->id()] = node;
}

NodeModelPtr BaseSceneContext::nodeById(std::uint32_t id) const
{
    const auto found = m_nodesById.find(id);
    return found == m_nodesById.end() ? nullptr : found->second;
}

void BaseSceneContext::attachNodes()
{
    for (const NodeModelPtr& node : m_nodes)
        node->setSceneContext(this);
}

void BaseSceneContext::resetRun()
{
    m_returnStack.clear();
    // A new flag instead of clearing the old one: work that still holds the flag of a stopped run
    // goes on seeing it as stopped.
    setStopFlag(std::make_shared<std::atomic<bool>>(false));
    for (const NodeModelPtr& node : m_nodes)
        node->invalidateInputCaches();
    resetVariables();
}

void BaseSceneContext::setStopFlag(const StopFlag& flag)
{
    {
        // The lock covers the swap alone. The mutex is not recursive, so a node that asked for the
        // flag while being handed the new one would otherwise deadlock.
        std::lock_guard<std::mutex> lock(m_stopFlagMutex);
        m_stopFlag = flag;
    }
    for (const NodeModelPtr& node : m_nodes)
        node->setStopFlag(flag);
}

void BaseSceneContext::stop()
{
    // Works on a copy of the pointer, which keeps the flag alive if another thread replaces it
    // meanwhile.
    if (const StopFlag flag = stopFlag())
        flag->store(true);
}

bool BaseSceneContext::isStopped() const
{
    std::lock_guard<std::mutex> lock(m_stopFlagMutex);
    return m_stopFlag && m_stopFlag->load();
}

StopFlag BaseSceneContext::stopFlag() const
{
    std::lock_guard<std::mutex> lock(m_stopFlagMutex);
    return m_stopFlag;
}

bool BaseSceneContext::popReturn(NodeModelPtr& node, int& port)
{
    if (m_returnStack.empty())
        return false;
    node = m_returnStack.back().first;
    port = m_returnStack.back().second;
    m_returnStack.pop_back();
    return true;
}

NodeModelPtr BaseSceneContext::nextAfter(BaseNodeDataModel& finished, int& port)
{
    if (isStopped())
        return nullptr;
    // An unfinished loop is pushed before its body is followed, so the run returns to it when the
    // body has no next node. With loop A around loop B the stack is A, B: the end of B's body pops
    // B, and once B is completed and has no next node, A is popped.
    if (finished.isLoop() && !finished.isCompleted()) {
        if (NodeModelPtr self = nodeById(finished.id()))
            m_returnStack.emplace_back(self, finished.entryPort());
    }
    NodeModelPtr next = finished.nextNode();
    port = finished.nextNodeInPort();
    if (!next)
        popReturn(next, port);
    // A node taken from the return stack is put to continuesTo as well, and its entry is not
    // pushed back on a refusal.
    if (!next || !continuesTo(next, port))
        return nullptr;
    return next;
}

void BaseSceneContext::nodeStarting(BaseNodeDataModel&, int) {}

bool BaseSceneContext::continuesTo(const NodeModelPtr&, int)
{
    return true;
}

bool BaseSceneContext::continuesAfter(BaseNodeDataModel&, OSErr)
{
    return true;
}

void BaseSceneContext::nodeFailed(BaseNodeDataModel&, const std::string&)
{
    // The flag set here makes the next nextAfter return null.
    stop();
}

void BaseSceneContext::clear()
{
    m_inputs.clear();
    m_variableDefaults.clear();
    m_variableValues.clear();
    m_nodes.clear();
    m_nodesById.clear();
    m_customNodes.clear();
    m_returnStack.clear();
}

} // namespace plugin
