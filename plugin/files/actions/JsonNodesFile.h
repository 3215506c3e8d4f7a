#pragma once
// The JSON action files (".bwf") and graphs alone. Reading: "info" "name",
// "parameters" (settings records), "variables", "custom_nodes" (each inner
// graph converted to a binary graph block, completed with Inputs and
// Outputs nodes), and the graph ("algorithm"). Writing produces what the
// reader takes back: node entries carry their type id ("name") and, for
// custom and library nodes, "custom", "library_node" and "library_id";
// parameters are written as settings records.
#include "plugin/files/actions/BaseNodesFile.h"

namespace plugin {

class JsonNodesFile : public BaseNodesFile
{
public:
    bool loadAll(const std::shared_ptr<ByteArray>& bytes, bool withAlgorithm,
                 const std::set<std::string>& specialNodeIds, const ParameterCallback& onParameter,
                 const VariableCallback& onVariable, const CustomNodeCallback& onCustomNode,
                 const NodesCallback& onNodes, const ConnectionsCallback& onConnections) override;
    bool loadAlgorithm(const std::shared_ptr<ByteArray>& bytes, CustomNodeTable& customNodes,
                       const std::set<std::string>& specialNodeIds, const NodesCallback& onNodes,
                       const ConnectionsCallback& onConnections) override;
    bool saveAll(std::shared_ptr<ByteArray>& out, const std::vector<VariableDataPtr>& parameters,
                 const std::vector<VariableDataPtr>& variables, const CustomNodeTable& customNodes,
                 const NodeTable& nodes, const ConnectionTable& outToIn) override;
    bool saveAlgorithm(std::shared_ptr<ByteArray>& out, const NodeTable& nodes,
                       const ConnectionTable& outToIn) override;

    bool readAlgorithmObject(const rapidjson::Value& graph, CustomNodeTable& customNodes,
                             const std::set<std::string>& specialNodeIds, const NodesCallback& onNodes,
                             const ConnectionsCallback& onConnections);
    bool writeAlgorithmObject(rapidjson::Value& graph, JsonAllocator& allocator, const NodeTable& nodes,
                              const ConnectionTable& outToIn) const;
};

// Completes a custom node's inner graph: an Inputs and an Outputs node (made
// when missing, with the ids after the highest) given the definition's
// ports. The table gets the new nodes.
void completeCustomNodeGraph(NodeTable& nodes, const SpecialNodeTable& special, std::uint32_t highestId,
                             const CustomNodeInfo& definition);

// "#aarrggbb", lower-case.
std::string colorToHexString(std::uint32_t argb);
// "#rrggbb" (opaque) or "#aarrggbb"; opaque black for anything else.
std::uint32_t colorFromHexString(const std::string& text);

} // namespace plugin
