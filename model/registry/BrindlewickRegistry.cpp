/*
 * Fills and serves the tables behind node creation. Catalogue types arrive as ready prototypes or
 * as plain descriptions; prototype() turns a description into a prototype on first need, so an id
 * sits in m_prototypes or m_described but not in both, and createNode clones what it finds. Custom
 * and library nodes skip prototypes: their definitions are looked up and handed to the installed
 * factory. Library data is spread over five tables that have to agree, with a cached hash of 0
 * meaning that it must be computed again.
 */
#include "model/registry/BrindlewickRegistry.h"

#include "model/customnodes/run/CustomNodeModel.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/registry/CatalogueRegistration.h"

#include <QHash>

#include <future>
#include <system_error>

std::shared_ptr<BrindlewickRegistry> makeBrindlewickRegistry()
{
    return std::make_shared<BrindlewickRegistry>();
}

namespace {

std::shared_ptr<BrindlewickRegistry>& filledRegistry()
{
    static std::shared_ptr<BrindlewickRegistry> registry;
    return registry;
}

// The catalogue's descriptions being made on worker threads, from
// describeCatalogueAhead until the first instance() takes them.
std::future<BrindlewickRegistry::DescribedTypes>& describedAhead()
{
    static std::future<BrindlewickRegistry::DescribedTypes> described;
    return described;
}

} // namespace

void BrindlewickRegistry::describeCatalogueAhead()
{
    std::future<DescribedTypes>& described = describedAhead();
    if (filledRegistry() || described.valid())
        return;
    try {
        // launch::async makes the work start on its own thread; the default policy could put it
        // off until get(), and nothing would be gained. If this throws, described stays invalid
        // and instance() takes its other branch.
        described = std::async(std::launch::async, describeEditorCatalogue);
    } catch (const std::system_error&) {
        // No thread to be had: the first instance() describes the catalogue itself.
    }
}

std::shared_ptr<BrindlewickRegistry> BrindlewickRegistry::instance()
{
    std::shared_ptr<BrindlewickRegistry>& registry = filledRegistry();
    if (!registry) {
        // registry refers to the static itself, so it is already set while the catalogue is being
        // registered: a nested instance() call gets this registry, partly filled, instead of
        // starting over.
        registry = makeBrindlewickRegistry();
        std::future<DescribedTypes>& described = describedAhead();
        // get() waits for the descriptions, rethrows an exception from making them, and leaves the
        // future invalid, so they are taken only once.
        if (described.valid())
            registerCatalogue(*registry, described.get());
        else
            registerCatalogue(*registry);
        // Custom and library nodes are made by the custom node model's library.
        installCustomNodeModelFactory(*registry);
    }
    return registry;
}

BrindlewickRegistry::BrindlewickRegistry() = default;

BrindlewickRegistry::~BrindlewickRegistry() = default;

void BrindlewickRegistry::registerNode(BaseNodeDataModel* prototype, const QString& category, bool hidden)
{
    registerNode(std::shared_ptr<BaseNodeDataModel>(prototype), category, hidden);
}

void BrindlewickRegistry::registerNode(std::shared_ptr<BaseNodeDataModel> prototype, const QString& category,
                                       bool hidden)
{
    if (!prototype)
        return;
    const QString id = prototype->name();
    m_categories.insert(category);
    m_captions[id] = prototype->caption();
    // A type that is hidden or not user-creatable still gets its caption and can be created by id,
    // but is not listed here.
    if (prototype->userCreatable() && !hidden)
        m_nodeCategories[id] = category;
    // Drops a description still waiting under this id, so that the prototype given here is the
    // type's only source.
    m_described.erase(id);
    m_prototypes[id] = std::move(prototype);
}

void BrindlewickRegistry::DescribedTypes::file(std::unique_ptr<NodeDescription> description,
                                               const QString& category, bool hidden)
{
    if (!description)
        return;
    // Every described node model is user-creatable. The ends of the maps are
    // the hints.
    const QString id = QString::fromStdString(description->identifier);
    categories.insert(category);
    // With the end as hint, an id greater than all before it goes in without a search: after a and
    // b, c is simply appended. Ids out of order still land in the right place, at the cost of a
    // lookup.
    captions.insert(captions.cend(), id, QString::fromStdString(description->caption));
    if (!hidden)
        nodeCategories.insert(nodeCategories.cend(), id, category);
    descriptions.insert_or_assign(id, std::move(description));
}

void BrindlewickRegistry::registerDescribed(std::unique_ptr<NodeDescription> description,
                                            const QString& category, bool hidden)
{
    DescribedTypes one;
    one.file(std::move(description), category, hidden);
    registerDescribed(std::move(one));
}

void BrindlewickRegistry::registerDescribed(DescribedTypes types)
{
    if (m_captions.isEmpty() && m_categories.isEmpty()) {
        m_categories = std::move(types.categories);
        m_captions = std::move(types.captions);
        m_nodeCategories = std::move(types.nodeCategories);
        m_described = std::move(types.descriptions);
        return;
    }
    m_categories.unite(types.categories);
    for (auto caption = types.captions.cbegin(); caption != types.captions.cend(); ++caption) {
        const QString& id = caption.key();
        m_captions[id] = caption.value();
        const auto listed = types.nodeCategories.constFind(id);
        if (listed != types.nodeCategories.cend())
            m_nodeCategories[id] = listed.value();
        // prototype() looks in m_prototypes first, so an older prototype left there would hide the
        // new description.
        m_prototypes.remove(id);
        m_described.insert_or_assign(id, std::move(types.descriptions[id]));
    }
}

BaseNodeDataModel* BrindlewickRegistry::prototype(const QString& id) const
{
    const auto made = m_prototypes.constFind(id);
    if (made != m_prototypes.constEnd())
        return made->get();
    const auto described = m_described.find(id);
    if (described == m_described.end())
        return nullptr;
    // The description's contents are moved into the prototype, so its spent entry is erased before
    // the prototype is stored. Both tables are mutable because this happens inside a const lookup.
    std::shared_ptr<BaseNodeDataModel> prototype = prototypeFromDescription(std::move(*described->second));
    m_described.erase(described);
    return m_prototypes.insert(id, std::move(prototype))->get();
}

std::shared_ptr<BaseNodeDataModel> BrindlewickRegistry::createNode(bool withWidget, const QString& id,
                                                                   bool custom) const
{
    // An unknown custom id gives a null definition here, which createCustomNodeModel answers with
    // a null model.
    if (custom)
        return createCustomNodeModel(withWidget, m_customNodes.value(id));
    BaseNodeDataModel* found = prototype(id);
    return found ? found->clone(withWidget) : nullptr;
}

std::shared_ptr<BaseNodeDataModel>
BrindlewickRegistry::createCustomNodeModel(bool withWidget,
                                           const QSharedPointer<CustomNodeInfo>& definition) const
{
    // Calling an empty std::function throws, so a missing factory is tested for along with a
    // missing definition.
    if (!definition || !m_customNodeModelFactory)
        return nullptr;
    std::shared_ptr<BaseNodeDataModel> model = m_customNodeModelFactory(withWidget, definition);
    if (model && withWidget)
        model->createEmbeddedWidget();
    return model;
}

const QString& BrindlewickRegistry::caption(const QString& id) const
{
    const auto it = m_captions.constFind(id);
    return it == m_captions.constEnd() ? m_emptyText : *it;
}

bool BrindlewickRegistry::nodeHasPortOfType(const QString& id, bool custom, QtNodes::PortType portType,
                                            int valueType) const
{
    // Either of these values means there is nothing to filter by, so the answer is true even for
    // an id that is not registered.
    if (portType == QtNodes::PortType::None || valueType == kNoPortValueType)
        return true;
    if (custom) {
        const QSharedPointer<CustomNodeInfo> definition = m_customNodes.value(id);
        return definition && definition->hasPortOfType(portType, valueType);
    }
    // Makes the prototype of a type that so far had only its description, so asking this about the
    // whole catalogue makes all of them.
    BaseNodeDataModel* found = prototype(id);
    return found && found->hasPortOfValueType(portType, valueType);
}

// The const covers the list and not the inputs it points to: each gets its position as its index,
// so three inputs become 0, 1 and 2. It runs whenever a custom or library definition is added.
void BrindlewickRegistry::numberInputs(const CustomNodeInfo& definition)
{
    for (qsizetype i = 0; i < definition.inputs.size(); ++i)
        definition.inputs[i]->index = static_cast<std::int32_t>(i);
}

void BrindlewickRegistry::registerCustomNode(const QSharedPointer<CustomNodeInfo>& definition)
{
    if (!definition)
        return;
    numberInputs(*definition);
    m_customNodes[definition->name] = definition;
}

QString BrindlewickRegistry::customNodeHelpText(const QString& name) const
{
    const QSharedPointer<CustomNodeInfo> definition = m_customNodes.value(name);
    if (!definition)
        return QString();
    const QString description = definition->description.trimmed();
    if (description.isEmpty())
        return QString();
    // The two-argument arg() fills both places in one pass, so a %2 inside the caption stays as
    // text; with chained calls the description would replace it.
    return QStringLiteral("<b><font color='#6ab4ff'>&#8505;&nbsp;&nbsp;%1</font></b><hr color='#4272a8'>"
                          "<font color='#c8cdd8'>%2</font>")
        .arg(definition->caption, description);
}

void BrindlewickRegistry::clearLibraries()
{
    // These five tables describe the same libraries, so they are emptied together; the catalogue
    // and the custom nodes are left alone.
    m_libraryNodes.clear();
    m_libraryNodeNames.clear();
    m_libraries.clear();
    m_libraryCaptions.clear();
    m_libraryHashCache.clear();
}

void BrindlewickRegistry::addLibrary(const QString& libraryId, const QString& caption)
{
    m_libraries.append(qMakePair(libraryId, caption));
    m_libraryCaptions[libraryId] = caption;
    m_libraryHashCache[libraryId] = 0;
}

bool BrindlewickRegistry::renameLibrary(const QString& libraryId, const QString& caption)
{
    const qsizetype position = libraryIndex(libraryId);
    if (position < 0)
        return false;
    m_libraries[position].second = caption;
    // The cached hash stays valid: it is made from the library's id and its nodes' names and
    // captions, not from the library's own caption.
    m_libraryCaptions[libraryId] = caption;
    return true;
}

void BrindlewickRegistry::removeLibrary(const QString& libraryId)
{
    // take() returns the name list and removes it in one step; the names are needed to build the
    // keys under which the nodes are stored.
    for (const QString& name : m_libraryNodeNames.take(libraryId))
        m_libraryNodes.remove(qMakePair(libraryId, name));
    // Going backwards, removeAt shifts only entries already visited: removing index 2 of 5 leaves
    // 1 and 0 where they were.
    for (qsizetype i = m_libraries.size() - 1; i >= 0; --i) {
        if (m_libraries[i].first == libraryId)
            m_libraries.removeAt(i);
    }
    m_libraryCaptions.remove(libraryId);
    m_libraryHashCache.remove(libraryId);
}

void BrindlewickRegistry::moveLibrary(qsizetype from, qsizetype to)
{
    if (from == to || from < 0 || to < 0 || from >= m_libraries.size() || to >= m_libraries.size())
        return;
    // The target is the position after the move: 0 to 2 in A, B, C gives B, C, A.
    m_libraries.move(from, to);
}

void BrindlewickRegistry::moveLibraryNodeName(const QString& libraryId, qsizetype from, qsizetype to)
{
    const auto it = m_libraryNodeNames.find(libraryId);
    if (it == m_libraryNodeNames.end() || from == to || from < 0 || to < 0 || from >= it->size() ||
        to >= it->size())
        return;
    it->move(from, to);
    // libraryHash joins the names in list order, so a new order calls for a new hash.
    m_libraryHashCache[libraryId] = 0;
}

qsizetype BrindlewickRegistry::libraryIndex(const QString& libraryId) const
{
    if (!m_libraryCaptions.contains(libraryId))
        return -1;
    for (qsizetype i = 0; i < m_libraries.size(); ++i) {
        if (m_libraries[i].first == libraryId)
            return i;
    }
    return -1;
}

// Since a reference is returned, the answer for a bad index must be a string that outlives the
// call, hence m_emptyText. A reference into the list holds only until the list next changes.
const QString& BrindlewickRegistry::library(qsizetype index) const
{
    return index < 0 || index >= m_libraries.size() ? m_emptyText : m_libraries[index].first;
}

const QString& BrindlewickRegistry::libraryCaption(qsizetype index) const
{
    return index < 0 || index >= m_libraries.size() ? m_emptyText : m_libraries[index].second;
}

const QString& BrindlewickRegistry::libraryCaptionById(const QString& libraryId) const
{
    const auto it = m_libraryCaptions.constFind(libraryId);
    return it == m_libraryCaptions.constEnd() ? m_emptyText : *it;
}

void BrindlewickRegistry::addLibraryNode(const QString& libraryId,
                                         const QSharedPointer<CustomNodeInfo>& definition)
{
    if (!definition)
        return;
    numberInputs(*definition);
    m_libraryNodes[qMakePair(libraryId, definition->name)] = definition;
    m_libraryNodeNames[libraryId].append(definition->name);
    m_libraryHashCache[libraryId] = 0;
    // Emitted last, so that a slot asking the registry already finds the node.
    emit libraryNodeCreated(definition);
}

bool BrindlewickRegistry::modifyLibraryNode(const QString& libraryId,
                                            const QSharedPointer<CustomNodeInfo>& definition)
{
    if (!definition)
        return false;
    const auto it = m_libraryNodes.constFind(qMakePair(libraryId, definition->name));
    if (it == m_libraryNodes.constEnd())
        return false;
    // The stored object is changed in place and not swapped for the new one, so whoever shares it
    // sees the change. The mask is taken before the change, while the two definitions still
    // differ.
    const QSharedPointer<CustomNodeInfo> stored = *it;
    const CustomNodeInfo::ModificationTypes mask = definition->compare(stored);
    stored->applyModification(definition, mask);
    // The hash covers names and captions, and the name is the key by which the node was found, so
    // only a new caption makes the hash out of date.
    if (mask & CustomNodeInfo::CaptionModified)
        m_libraryHashCache[libraryId] = 0;
    emit libraryNodeModified(stored, mask);
    return true;
}

bool BrindlewickRegistry::removeLibraryNode(const QString& libraryId, const QString& nodeName)
{
    // A count of 0 means the node was not there, and the name list and the hash are then left as
    // they are.
    if (m_libraryNodes.remove(qMakePair(libraryId, nodeName)) == 0)
        return false;
    m_libraryNodeNames[libraryId].removeOne(nodeName);
    m_libraryHashCache[libraryId] = 0;
    return true;
}

qsizetype BrindlewickRegistry::libraryNodesCount(const QString& libraryId) const
{
    const auto it = m_libraryNodeNames.constFind(libraryId);
    return it == m_libraryNodeNames.constEnd() ? 0 : it->size();
}

const QString& BrindlewickRegistry::libraryNodeName(const QString& libraryId, qsizetype index) const
{
    const auto it = m_libraryNodeNames.constFind(libraryId);
    if (it == m_libraryNodeNames.constEnd() || index < 0 || index >= it->size())
        return m_emptyText;
    return it->at(index);
}

QSharedPointer<CustomNodeInfo> BrindlewickRegistry::libraryNode(const QString& libraryId,
                                                                const QString& nodeName) const
{
    return m_libraryNodes.value(qMakePair(libraryId, nodeName));
}

bool BrindlewickRegistry::libraryNodeHasPortOfType(const QString& libraryId, const QString& nodeName,
                                                   QtNodes::PortType portType, int valueType) const
{
    if (portType == QtNodes::PortType::None || valueType == kNoPortValueType)
        return true;
    const QSharedPointer<CustomNodeInfo> definition = libraryNode(libraryId, nodeName);
    return definition && definition->hasPortOfType(portType, valueType);
}

std::shared_ptr<BaseNodeDataModel> BrindlewickRegistry::createLibraryNode(bool withWidget,
                                                                          const QString& libraryId,
                                                                          const QString& nodeName) const
{
    return createCustomNodeModel(withWidget, libraryNode(libraryId, nodeName));
}

std::size_t& BrindlewickRegistry::libraryHash(const QString& libraryId)
{
    // This refers to the cache entry itself, so assigning to it below fills the cache; for an id
    // without an entry, operator[] first adds one holding 0.
    std::size_t& cached = m_libraryHashCache[libraryId];
    if (cached != 0)
        return cached;
    // Library L with node a captioned A and node b captioned B gives the text LaAbB.
    QString text = libraryId;
    for (const QString& name : m_libraryNodeNames.value(libraryId)) {
        const QSharedPointer<CustomNodeInfo> definition = m_libraryNodes.value(qMakePair(libraryId, name));
        if (definition)
            text += name + definition->caption;
    }
    cached = qHash(text, 0);
    return cached;
}

void BrindlewickRegistry::setCustomNodeModelFactory(CustomNodeModelFactory factory)
{
    m_customNodeModelFactory = std::move(factory);
}
