#include "plugin/model/registry/BrindlewickRegistry.h"

#include "catalogue/registration/DescribedCatalogue.h"
#include "plugin/model/catalogue/gradient/PluginNewGradientModel.h"
#include "plugin/model/catalogue/search/PluginSearchNodes.h"

#include "plugin/model/DescribedNodeModel.h"
#include "plugin/model/StartModel.h"
#include "plugin/model/custom/CustomNodeModel.h"
#include "plugin/model/custom/InputsModel.h"
#include "plugin/model/flow/BranchNodeModel.h"
#include "plugin/model/flow/GetValueNodeModel.h"
#include "plugin/model/flow/LayerLoopNodeModels.h"
#include "plugin/model/flow/LoopNodeModels.h"
#include "plugin/model/flow/SelectNodeModels.h"
#include "plugin/model/flow/SetVariableNodeModel.h"
#include "plugin/model/flow/SwitchNodeModels.h"

namespace plugin {

const std::vector<PluginNodeFactory>& pluginNodeFactories()
{
    static const std::vector<PluginNodeFactory> factories = {
        {"StartNode", []() -> NodeModelPtr { return std::make_shared<StartModel>(); }},
        {"Branch", []() -> NodeModelPtr { return std::make_shared<BranchNodeModel>(); }},
        {"NewGradient", Instantiate_NewGradientNode},
        {"StartSearch", Instantiate_StartSearchNode},
        {"SearchNext", Instantiate_SearchNextNode},
        {"IsSearchOver", Instantiate_IsSearchOverNode},
        {"SearchFileInfo", Instantiate_SearchFileInfoNode},
        {"WhileLoop", []() -> NodeModelPtr { return std::make_shared<WhileLoopNodeModel>(); }},
        {"ForLoop", []() -> NodeModelPtr { return std::make_shared<ForLoopNodeModel>(); }},
        {"LoopLayers", []() -> NodeModelPtr { return std::make_shared<LoopLayersNodeModel>(); }},
        {"LoopGroupLayers", []() -> NodeModelPtr { return std::make_shared<LoopGroupLayersNodeModel>(); }},
        {"LoopClipboardFileList",
         []() -> NodeModelPtr { return std::make_shared<LoopClipboardFilesNodeModel>(); }},
        {"InputsNode", []() -> NodeModelPtr { return std::make_shared<InputsModel>(); }},
        {"OutputsNode", []() -> NodeModelPtr { return std::make_shared<OutputsModel>(); }},
        {"IntegerSwitch", []() -> NodeModelPtr { return std::make_shared<IntegerSwitchNode>(); }},
        {"StringSwitch", []() -> NodeModelPtr { return std::make_shared<StringSwitchNode>(); }},
        {"SelectByInteger", []() -> NodeModelPtr { return std::make_shared<IntegerSelectNodeModel>(); }},
        {"SelectByString", []() -> NodeModelPtr { return std::make_shared<StringSelectNodeModel>(); }},
        {"SelectByBoolean", []() -> NodeModelPtr { return std::make_shared<BooleanSelectNodeModel>(); }},
        {"GetValue", []() -> NodeModelPtr { return std::make_shared<GetValueNodeModel>(); }},
        {"SetVariable", []() -> NodeModelPtr { return std::make_shared<SetVariableNodeModel>(); }},
    };
    return factories;
}

std::shared_ptr<BrindlewickRegistry> BrindlewickRegistry::instance()
{
    static const std::shared_ptr<BrindlewickRegistry> registry(new BrindlewickRegistry());
    return registry;
}

BrindlewickRegistry::BrindlewickRegistry()
{
    registerCatalogue();
}

void BrindlewickRegistry::registerCatalogue()
{
    const std::vector<CatalogueEntry>& entries = catalogueEntries();
    const std::vector<NodeModelPtr> prototypes = cataloguePrototypes<NodeModelPtr>(
        CatalogueProgram::Plugin, pluginNodeFactories(),
        [](NodeDescription&& description) { return modelFromDescription(std::move(description)); });
    m_prototypes.reserve(entries.size());
    m_categoryOf.reserve(entries.size());
    m_order.reserve(entries.size());
    for (std::size_t position = 0; position < entries.size(); ++position) {
        if (prototypes[position])
            registerNode(prototypes[position], entries[position].path, entries[position].hidden());
    }
}

void BrindlewickRegistry::registerNode(const NodeModelPtr& prototype, const std::string& category,
                                       bool hidden)
{
    if (!prototype)
        return;
    std::string typeId = prototype->name();
    const auto [filed, added] = m_prototypes.try_emplace(typeId, prototype);
    if (added)
        m_order.push_back(typeId);
    else
        filed->second = prototype;
    m_categories.insert(category);
    if (!hidden)
        m_categoryOf[std::move(typeId)] = category;
}

void BrindlewickRegistry::registerDescription(const NodeDescription& description, const std::string& category)
{
    registerNode(modelFromDescription(description), category);
}

NodeModelPtr BrindlewickRegistry::createNode(const std::string& typeId, bool custom) const
{
    if (custom) {
        std::lock_guard<std::mutex> lock(m_definitionsMutex);
        const auto found = m_customNodes.find(typeId);
        return found == m_customNodes.end() ? nullptr : std::make_shared<CustomNodeModel>(found->second);
    }
    const auto found = m_prototypes.find(typeId);
    return found == m_prototypes.end() ? nullptr : found->second->clone();
}

NodeModelPtr BrindlewickRegistry::createLibraryNode(const std::string& libraryId,
                                                    const std::string& nodeName) const
{
    std::lock_guard<std::mutex> lock(m_definitionsMutex);
    const auto found = m_libraryNodes.find({libraryId, nodeName});
    return found == m_libraryNodes.end() ? nullptr : std::make_shared<CustomNodeModel>(found->second);
}

void BrindlewickRegistry::addCustomNode(const CustomNodeInfoPtr& definition)
{
    if (!definition || definition->name.empty())
        return;
    std::lock_guard<std::mutex> lock(m_definitionsMutex);
    m_customNodes[definition->name] = definition;
}

void BrindlewickRegistry::clearCustomNodes()
{
    std::lock_guard<std::mutex> lock(m_definitionsMutex);
    m_customNodes.clear();
}

void BrindlewickRegistry::addLibraryNode(const CustomNodeInfoPtr& definition)
{
    if (!definition || definition->name.empty())
        return;
    std::lock_guard<std::mutex> lock(m_definitionsMutex);
    m_libraryNodes[{definition->libraryId, definition->name}] = definition;
}

void BrindlewickRegistry::clearLibraryNodes()
{
    std::lock_guard<std::mutex> lock(m_definitionsMutex);
    m_libraryNodes.clear();
}

bool BrindlewickRegistry::hasNodeType(const std::string& typeId) const
{
    return m_prototypes.count(typeId) != 0;
}

std::vector<std::string> BrindlewickRegistry::nodeTypeIds() const
{
    return m_order;
}

std::string BrindlewickRegistry::categoryOf(const std::string& typeId) const
{
    const auto found = m_categoryOf.find(typeId);
    return found == m_categoryOf.end() ? std::string() : found->second;
}

NodeModelPtr BrindlewickRegistry::prototype(const std::string& typeId) const
{
    const auto found = m_prototypes.find(typeId);
    return found == m_prototypes.end() ? nullptr : found->second;
}

} // namespace plugin
