#pragma once
// The plug-in's node registry: one prototype per node type under a category
// path, every node of a loaded action a clone of its prototype; and the
// custom-node and library-node definitions that custom nodes are made over.
// The prototypes are registered once, when the registry is created, from the
// catalogue (catalogue/registration): every entry the plug-in has a node type
// for, under the entry's path; the definition tables are filled by the runner
// from any thread and guarded.
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/catalogue/NodeDescription.h"
#include "plugin/files/actions/CustomNodeInfo.h"
#include "plugin/model/BaseNodeDataModel.h"

namespace plugin {

// A node type the plug-in builds with a model of its own rather than from a
// shared description: its node id and its factory.
using PluginNodeFactory = std::pair<const char*, NodeModelPtr (*)()>;

// The Start, Inputs and Outputs, flow-control, select and generic variable node types.
const std::vector<PluginNodeFactory>& pluginNodeFactories();

class BrindlewickRegistry
{
public:
    // Created on first use with the catalogue's prototypes.
    static std::shared_ptr<BrindlewickRegistry> instance();

    void registerNode(const NodeModelPtr& prototype, const std::string& category, bool hidden = false);
    // A prototype made from a neutral description (modelFromDescription).
    void registerDescription(const NodeDescription& description, const std::string& category);

    // A clone of the prototype of typeId (custom false), or a CustomNodeModel
    // over the registry's definition of that name (custom true); null when
    // there is none.
    NodeModelPtr createNode(const std::string& typeId, bool custom) const;
    // A CustomNodeModel over the library definition filed under the pair.
    NodeModelPtr createLibraryNode(const std::string& libraryId, const std::string& nodeName) const;

    void addCustomNode(const CustomNodeInfoPtr& definition);
    void clearCustomNodes();
    void addLibraryNode(const CustomNodeInfoPtr& definition);
    void clearLibraryNodes();

    bool hasNodeType(const std::string& typeId) const;
    // Type ids in registration order.
    std::vector<std::string> nodeTypeIds() const;
    std::string categoryOf(const std::string& typeId) const;
    NodeModelPtr prototype(const std::string& typeId) const;

private:
    BrindlewickRegistry();
    void registerCatalogue();

    std::unordered_map<std::string, NodeModelPtr> m_prototypes;
    std::vector<std::string> m_order;
    std::set<std::string> m_categories;
    std::unordered_map<std::string, std::string> m_categoryOf;

    mutable std::mutex m_definitionsMutex;
    std::map<std::string, CustomNodeInfoPtr> m_customNodes;
    std::map<std::pair<std::string, std::string>, CustomNodeInfoPtr> m_libraryNodes;
};

} // namespace plugin
