/*
 * Fills the editor's node registry from two sources: shared descriptions, made in bulk by
 * describeEditorCatalogue, and a table of factories for the types that have a model class of their
 * own. The table serves both sides: describing passes it to ownModelPositions so that its entries
 * get no description, and registerCatalogue later calls its factories. Describing touches no
 * registry and returns a movable result, so it can be finished ahead of the registering step,
 * which consumes it.
 */
#include "model/registry/CatalogueRegistration.h"

#include <QString>

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "catalogue/registration/DescribedCatalogue.h"
#include "model/catalogue/gradient/NewGradientModel.h"
#include "model/catalogue/search/EditorSearchNodes.h"
#include "model/customnodes/InputsModel.h"
#include "model/customnodes/OutputsModel.h"
#include "model/flow/BranchNodeModel.h"
#include "model/flow/ForLoopNodeModel.h"
#include "model/flow/LoopClipboardFilesNodeModel.h"
#include "model/flow/LoopGroupLayersNodeModel.h"
#include "model/flow/LoopLayersNodeModel.h"
#include "model/flow/WhileLoopNodeModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "model/nodes/StartModel.h"
#include "model/registry/BrindlewickRegistry.h"
#include "model/select/BooleanSelectNodeModel.h"
#include "model/select/IntegerSelectNodeModel.h"
#include "model/select/IntegerSwitchNode.h"
#include "model/select/StringSelectNodeModel.h"
#include "model/select/StringSwitchNode.h"
#include "model/variables/GetValueNodeModel.h"
#include "model/variables/SetVariableNodeModel.h"
#include "model/variables/TypedGetValueModels.h"
#include "model/variables/TypedSetVariables.h"

namespace {

using ModelPtr = std::shared_ptr<BaseNodeDataModel>;

// The prototype of a factory that returns either an owning raw pointer or a shared pointer.
template<auto Factory> ModelPtr made()
{
    // The explicit conversion lets one template serve both kinds: a raw pointer returned directly
    // would not compile, because shared_ptr's constructor from one is explicit. With the factory
    // as template argument, made is a plain function and fits the table's function pointer type.
    return ModelPtr(Factory());
}

} // namespace

const std::vector<EditorNodeFactory>& editorNodeFactories()
{
    // Built by the first caller under the language's guarded initialisation of local statics, so a
    // describing thread and the registering one may both ask for it. The lambdas must capture
    // nothing, or they would not convert to function pointers.
    static const std::vector<EditorNodeFactory> factories = {
        {"StartNode", [] { return ModelPtr(new StartModel(false)); }},
        {"Branch", made<Instantiate_BranchNode>},
        {"NewGradient", made<Instantiate_NewGradientNode>},
        {"StartSearch", Instantiate_StartSearchNode},
        {"SearchNext", Instantiate_SearchNextNode},
        {"IsSearchOver", Instantiate_IsSearchOverNode},
        {"SearchFileInfo", Instantiate_SearchFileInfoNode},
        {"WhileLoop", made<Instantiate_WhileLoopNode>},
        {"ForLoop", made<Instantiate_ForLoopNode>},
        {"LoopLayers", made<Instantiate_LoopLayersNode>},
        {"LoopGroupLayers", made<Instantiate_LoopGroupLayersNode>},
        {"LoopClipboardFileList", made<Instantiate_LoopClipboardFilesNode>},
        {"InputsNode", [] { return ModelPtr(new InputsModel(false)); }},
        {"OutputsNode", [] { return ModelPtr(new OutputsModel(false)); }},
        {"IntegerSwitch", made<Instantiate_SwitchByIntegerNode>},
        {"StringSwitch", made<Instantiate_SwitchByStringNode>},
        {"SelectByInteger", made<createSelectByIntegerNode>},
        {"SelectByString", made<createSelectByStringNode>},
        {"SelectByBoolean", made<createSelectByBooleanNode>},
        {"GetValue", made<createGetValueNode>},
        {"SetVariable", made<createSetVariableNode>},
        {"GetBooleanValue", made<createGetBooleanValueNode>},
        {"GetIntegerValue", made<createGetIntegerValueNode>},
        {"GetDecimalValue", made<createGetDecimalValueNode>},
        {"GetStringValue", made<createGetStringValueNode>},
        {"GetColorValue", made<createGetColorValueNode>},
        {"GetGradientValue", made<createGetGradientValueNode>},
        {"GetActionValue", made<createGetActionValueNode>},
        {"GetSearchValue", made<createGetSearchValueNode>},
        {"SetBoolVariable", made<createSetBoolVariableNode>},
        {"SetIntegerVariable", made<createSetIntegerVariableNode>},
        {"SetDecimalVariable", made<createSetDecimalVariableNode>},
        {"SetStringVariable", made<createSetStringVariableNode>},
        {"SetColorVariable", made<createSetColorVariableNode>},
        {"SetGradientVariable", made<createSetGradientVariableNode>},
        {"SetActionVariable", made<createSetActionVariableNode>},
        {"SetSearchVariable", made<createSetSearchVariableNode>},
    };
    return factories;
}

BrindlewickRegistry::DescribedTypes describeEditorCatalogue()
{
    // Each description is moved to a block of its own on the thread that made
    // it, so that filing it moves only its pointer.
    std::vector<std::unique_ptr<NodeDescription>> described = madeByEntry<std::unique_ptr<NodeDescription>>(
        CatalogueProgram::Editor, catalogueFamilies(),
        ownModelPositions(CatalogueProgram::Editor, editorNodeFactories()),
        [](NodeDescription&& description) {
            return std::make_unique<NodeDescription>(std::move(description));
        });
    const std::vector<CatalogueEntry>& entries = catalogueEntries();
    // Filed in the order of their ids, which files fastest; each path made a
    // QString once.
    std::vector<std::size_t> positions;
    positions.reserve(entries.size());
    for (std::size_t position = 0; position < described.size(); ++position) {
        // Slots without a description are null; leaving them out here is what lets the sort below
        // dereference without a check.
        if (described[position])
            positions.push_back(position);
    }
    // Positions are sorted, not descriptions, because a position also leads back to the catalogue
    // entry. With ids C, A, none, B in slots 0 to 3, the list goes from 0, 1, 3 to 1, 3, 0.
    std::sort(positions.begin(), positions.end(), [&described](std::size_t a, std::size_t b) {
        return described[a]->identifier < described[b]->identifier;
    });
    // The keys only view the entries' path text, which therefore has to outlive this map.
    std::unordered_map<std::string_view, QString> paths;
    BrindlewickRegistry::DescribedTypes types;
    for (std::size_t position : positions) {
        const CatalogueEntry& entry = entries[position];
        auto path = paths.find(entry.path);
        if (path == paths.end())
            path = paths.emplace(entry.path, QString::fromUtf8(entry.path)).first;
        // Empties the slot, so a position may be filed just once and the comparator must not run
        // afterwards.
        types.file(std::move(described[position]), path->second, entry.hidden());
    }
    return types;
}

void registerCatalogue(BrindlewickRegistry& registry)
{
    registerCatalogue(registry, describeEditorCatalogue());
}

void registerCatalogue(BrindlewickRegistry& registry, BrindlewickRegistry::DescribedTypes described)
{
    registry.registerDescribed(std::move(described));
    // These models are built right here, unlike the prototypes of described types, so they belong
    // to the calling thread.
    for (const auto& [id, factory] : editorNodeFactories()) {
        // Looked up before the factory is called, so an id without a catalogue entry is skipped
        // and costs no model.
        const CatalogueEntry* entry = findCatalogueEntry(id);
        if (entry)
            registry.registerNode(factory(), QString::fromUtf8(entry->path), entry->hidden());
    }
}
