#pragma once
// Nodes and graphs for the plug-in model's tests: a pure node whose output
// counts its computations, command nodes that record their runs, and a small
// graph builder that links both ends of a connection.
#include <memory>
#include <string>
#include <vector>

#include "plugin/model/BaseSceneContext.h"
#include "plugin/model/NodePortSettingsClasses.h"
#include "plugin/model/NonSequenceNodeDataModel.h"
#include "plugin/model/SequenceNodeDataModel.h"
#include "plugin/model/TypesRegistry.h"

namespace plugin::test {

// A pure node with one Integer output that gives 100 + its compute count,
// reported with the given lifetime.
struct CountingSource
{
    std::shared_ptr<int> computations = std::make_shared<int>(0);
    NodeModelPtr node;

    explicit CountingSource(NodeOutputCacheLifetime lifetime, std::uint32_t id = 1)
    {
        auto counter = computations;
        node = std::make_shared<NonSequenceNodeDataModel>(
            [counter, lifetime](BaseNodeDataModel&, PortIndex, ValueHolder& value, NodeOutputCacheLifetime& out) {
                ++*counter;
                setResultValue(value, std::int32_t(100 + *counter));
                out = lifetime;
                return true;
            },
            u"Counter", "Counter");
        node->addOutput(static_cast<std::int32_t>(NodePortType::Integer), "value");
        node->createPortData();
        node->setId(id);
    }
};

// Links output sourcePort of source to input inPort of target, both ends.
inline bool link(const NodeModelPtr& source, PortIndex sourcePort, const NodeModelPtr& target, PortIndex inPort)
{
    return target->connectInput(source, sourcePort, inPort) && source->connectOutput(target, inPort, sourcePort);
}

// A command node that appends its name to a shared log and reports result.
inline NodeModelPtr recordingCommand(const std::string& name, std::shared_ptr<std::vector<std::string>> log,
                                     std::uint32_t id, OSErr result = noErr)
{
    auto node = std::make_shared<SequenceNodeDataModel>(
        [name, log, result](BaseNodeDataModel& self, bool) {
            log->push_back(name);
            self.nodeExecuted(result);
            return true;
        },
        u"Record", "Record", false, true);
    node->createPortData();
    node->setId(id);
    return node;
}

inline PortSettingsPtr settingsOf(NodePortType type, const std::string& id)
{
    return TypesRegistry::instance()->createPortSettings(static_cast<std::int32_t>(type), id);
}

} // namespace plugin::test
