/*
 * Looks for a custom node definition whose inner graph leads back to itself. The search starts
 * from the custom nodes in a table, loads the graph behind each definition with BinaryNodesFile
 * and follows the custom nodes found there. Its states are keyed by definition pointer and shared
 * by all starting points, so a definition that is done is not loaded again. The first cycle met
 * ends the search.
 */
#include "plugin/model/custom/CustomNodeCycles.h"

#include <map>
#include <vector>

#include "plugin/files/actions/BinaryNodesFile.h"
#include "plugin/model/custom/CustomNodeModel.h"
#include "plugin/model/custom/InputsModel.h"

namespace plugin {

namespace {

// The definitions of the custom nodes among nodes.
std::vector<const CustomNodeInfo*> definitionsOf(const NodeTable& nodes)
{
    std::vector<const CustomNodeInfo*> found;
    for (const auto& entry : nodes)
        if (const auto custom = std::dynamic_pointer_cast<CustomNodeModel>(entry.second))
            if (custom->definition())
                found.push_back(custom->definition().get());
    return found;
}

class CycleSearch
{
public:
    explicit CycleSearch(const CustomNodeTable& definitions)
        : m_definitions(definitions)
    {}

    // Depth first over the definitions; one on the current path that is
    // met again reaches itself.
    const CustomNodeInfo* search(const CustomNodeInfo* definition)
    {
        State& state = m_states[definition];
        if (state == State::OnPath)
            return definition;
        if (state == State::Done)
            return nullptr;
        state = State::OnPath;
        // If A holds B and B holds A, both are OnPath when the graph of B yields A again; that
        // call returns A, and the calls for B and A pass it up unchanged.
        for (const CustomNodeInfo* inner : innerDefinitions(*definition))
            if (const CustomNodeInfo* cycle = search(inner))
                return cycle;
        m_states[definition] = State::Done;
        return nullptr;
    }

private:
    enum class State
    {
        // Has to stay the enumerator with value zero: operator[] value-initialises a new map
        // entry, and that must read as not yet visited.
        Unseen,
        OnPath,
        Done,
    };

    std::vector<const CustomNodeInfo*> innerDefinitions(const CustomNodeInfo& definition)
    {
        if (!definition.algorithmData)
            return {};
        NodeTable nodes;
        // The loader works on a copy, so each graph is read over the same definitions the caller
        // passed in.
        CustomNodeTable definitions = m_definitions;
        BinaryNodesFile file(kCurrentFormatVersion);
        const bool read = file.loadAlgorithm(
            definition.algorithmData, definitions, {kInputsNodeTypeId, kOutputsNodeTypeId},
            [&](NodeTable& table, const SpecialNodeTable&, std::uint32_t) { nodes = table; },
            [](const ConnectionTable&, const ConnectionTable&) {});
        return read ? definitionsOf(nodes) : std::vector<const CustomNodeInfo*>{};
    }

    // Held by reference, so the table has to outlive the search; selfReachingCustomNode keeps the
    // search as a local for this reason to hold.
    const CustomNodeTable& m_definitions;
    std::map<const CustomNodeInfo*, State> m_states;
};

} // namespace

std::string selfReachingCustomNode(const NodeTable& nodes, const CustomNodeTable& definitions)
{
    CycleSearch search(definitions);
    for (const CustomNodeInfo* definition : definitionsOf(nodes))
        if (const CustomNodeInfo* cycle = search.search(definition))
            return cycle->name;
    return {};
}

} // namespace plugin
