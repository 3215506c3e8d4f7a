/*
 * Holds a graph's nodes and answers the canvas about them by role. A node enters through
 * enterNode, whether made by the registry or handed in by a loader, and leaves through removeNode
 * or a clear of the whole graph. These keep the model table, the id sets of custom and library
 * nodes and the one-entry lookup cache in step, so the tables should not be changed elsewhere.
 * Signals go out after the tables have changed. Adding with an announcement sends them at once,
 * while storeNode, placeNodes and addNodeWithId without an announcement let a loader fill the
 * graph quietly.
 */
#include "editor/graph/BrindlewickGraphModel.h"

#include "canvas/NodeStyle.h"
#include "canvas/NodeWidgetsList.h"
#include "canvas/StyleSet.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/registry/BrindlewickRegistry.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QJsonDocument>
#include <QtCore/QMetaMethod>
#include <QtWidgets/QWidget>

using namespace QtNodes;

namespace {

// The caption-button images, by button index.
const char* const kButtonImageFiles[BrindlewickGraphModel::CaptionButtonCount] = {
    ":/Icons/delete-100.png",
    ":/Icons/duplicate-100.png",
};

} // namespace

BrindlewickGraphModel::BrindlewickGraphModel(std::shared_ptr<BrindlewickRegistry> registry)
    : DataFlowGraphModel(nullptr)
    , m_registry(std::move(registry))
{
    // Loaded at the files' own size; captionButtonImage scales them when a size is asked for.
    for (int i = 0; i < CaptionButtonCount; ++i)
        m_buttonImages[static_cast<std::size_t>(i)] = QImage(QString::fromLatin1(kButtonImageFiles[i]));
}

BrindlewickGraphModel::~BrindlewickGraphModel() = default;

// --- lookup cache ------------------------------------------------------------------

BaseNodeDataModel* BrindlewickGraphModel::peekModel(NodeId nodeId) const
{
    if (nodeId == InvalidNodeId)
        return nullptr;
    // The cache is read here but not changed, so asking for port counts or flags does not push out
    // the node that cachedModel found last.
    if (m_cache.first == nodeId)
        return m_cache.second;
    auto it = m_nodes.find(nodeId);
    return it == m_nodes.end() ? nullptr : it->second.get();
}

// Remembers the last node found, as the canvas tends to ask many things about one node in a row.
// Although const, it writes m_cache, so two threads must not call it at the same time. The pointer
// is not owned and lasts only while the node is in the graph.
BaseNodeDataModel* BrindlewickGraphModel::cachedModel(NodeId nodeId) const
{
    if (nodeId == InvalidNodeId)
        return nullptr;
    if (m_cache.first == nodeId)
        return m_cache.second;
    auto it = m_nodes.find(nodeId);
    // A miss is not remembered, so an id that is added later is found at once.
    if (it == m_nodes.end())
        return nullptr;
    m_cache = {nodeId, it->second.get()};
    return m_cache.second;
}

// Must run whenever the model under an id is replaced or removed: the cache holds a bare pointer,
// which would outlive its model. An entry for another node is left alone.
void BrindlewickGraphModel::forgetCached(NodeId nodeId)
{
    if (m_cache.first == nodeId)
        m_cache = {InvalidNodeId, nullptr};
}

// --- queries -------------------------------------------------------------------------

NodeIdSet BrindlewickGraphModel::allNodeIds() const
{
    NodeIdSet ids;
    ids.reserve(m_nodes.size());
    for (const auto& entry : m_nodes)
        ids.insert(entry.first);
    return ids;
}

bool BrindlewickGraphModel::nodeExists(NodeId nodeId) const
{
    return m_nodes.count(nodeId) != 0;
}

// Gives shared ownership, so the model outlives a removal from the graph for as long as the caller
// holds it. Null for an unknown id.
BrindlewickGraphModel::NodeModelPtr BrindlewickGraphModel::nodeModel(NodeId nodeId) const
{
    auto it = m_nodes.find(nodeId);
    return it == m_nodes.end() ? nullptr : it->second;
}

std::unordered_set<BrindlewickGraphModel::NodeModelPtr>
BrindlewickGraphModel::nodeModelsOfType(const char* typeName) const
{
    // Goes through all nodes and compares names, so the cost grows with the graph.
    const QString type = QString::fromUtf8(typeName);
    std::unordered_set<NodeModelPtr> models;
    for (const auto& [id, model] : m_nodes)
        if (model->name() == type)
            models.insert(model);
    return models;
}

NodeIdSet BrindlewickGraphModel::customNodeIdsOfType(const QString& typeName) const
{
    // An unknown type gives an empty set, and value() adds no key for it as operator[] would. The
    // caller gets its own set, which later changes to the graph do not touch.
    return m_customNodeIds.value(typeName);
}

NodesMap BrindlewickGraphModel::customNodeModels() const
{
    // A node is entered into these sets by its kind, and only a
    // custom node's model is a library node.
    NodesMap models;
    // The sets hold bare ids, so each one is looked up and its model asked before it is taken.
    const auto take = [&](NodeId id) {
        auto it = m_nodes.find(id);
        if (it != m_nodes.end() && it->second->isCustomNode())
            models.insert(id, it->second);
    };
    for (const NodeIdSet& ids : m_customNodeIds)
        for (const NodeId id : ids)
            take(id);
    for (const NodeId id : m_libraryNodeIds)
        take(id);
    return models;
}

bool BrindlewickGraphModel::nodeUserModifiable(NodeId nodeId) const
{
    const BaseNodeDataModel* model = cachedModel(nodeId);
    // An unknown node counts as modifiable here, whereas the two queries below answer false for
    // one.
    return !model || model->userModifiable();
}

bool BrindlewickGraphModel::isCustomNode(NodeId nodeId) const
{
    const BaseNodeDataModel* model = cachedModel(nodeId);
    return model && model->isCustomNode();
}

bool BrindlewickGraphModel::isLibraryNode(NodeId nodeId) const
{
    const BaseNodeDataModel* model = cachedModel(nodeId);
    return model && model->isLibraryNode();
}

NodeFlags BrindlewickGraphModel::nodeFlags(NodeId nodeId) const
{
    const BaseNodeDataModel* model = peekModel(nodeId);
    return model && model->resizable() ? NodeFlags(Resizable) : NodeFlags(NoFlags);
}

// Answers 0 for an unknown node. A checkable model with two inputs of its own gives 3, so the
// model's own count must not be used in its place.
unsigned BrindlewickGraphModel::inPortCount(NodeId nodeId) const
{
    const BaseNodeDataModel* model = peekModel(nodeId);
    if (!model)
        return 0;
    // The caption check box is an extra first input ("checkStatus").
    return model->nPorts(PortType::In) + (model->isCheckable() ? 1U : 0U);
}

unsigned BrindlewickGraphModel::outPortCount(NodeId nodeId) const
{
    const BaseNodeDataModel* model = peekModel(nodeId);
    return model ? model->nPorts(PortType::Out) : 0U;
}

QVariant BrindlewickGraphModel::nodeData(NodeId nodeId, NodeRole role) const
{
    BaseNodeDataModel* model = cachedModel(nodeId);
    // Checked before the geometry is read below, as operator[] there would add an entry for an id
    // that has no node.
    if (!model)
        return {};

    switch (role) {
    case NodeRole::Type:
        return model->name();
    case NodeRole::Position:
        // A node that was never placed gets a default entry by this read, even though the method
        // is const.
        return m_geometry[nodeId].position;
    case NodeRole::Size:
        return m_geometry[nodeId].size;
    case NodeRole::CaptionVisible:
        return model->captionVisible();
    case NodeRole::Caption:
        return model->caption();
    case NodeRole::Style:
        // The same default style for every node: made once.
        if (!m_styleCache.isValid())
            m_styleCache = NodeStyle(StyleSet::nodeStyle()).toJson().toVariant();
        // Once filled, the stored style is returned without asking StyleSet again.
        return m_styleCache;
    case NodeRole::NumberOfInPorts:
        return inPortCount(nodeId);
    case NodeRole::NumberOfOutPorts:
        return model->nPorts(PortType::Out);
    case NodeRole::Widget:
        return QVariant::fromValue(model->embeddedWidget());
    case NodeRole::NodeCheckable:
        return model->isCheckable();
    case NodeRole::NodeChecked:
        return model->checkValue();
    case NodeRole::NodeCheckDisabled:
        return model->isCheckDisabled();
    // This role exists for writing only; setNodeData handles it.
    case NodeRole::SetPositionInfo:
        return {};
    case NodeRole::WidgetsList:
        return QVariant::fromValue(model->widgetsList());
    case NodeRole::Tooltip:
        // A run's output lines name a node by its caption and id: the tool
        // tip says the same words, so that a line leads to its node.
        return model->helpText() +
               QStringLiteral("<hr color='#4272a8'><font color='#c8cdd8'>%1</font>")
                   .arg(tr("The Output Window names it %1.")
                            .arg(QStringLiteral("\"%1\" (node %2)").arg(model->caption()).arg(nodeId))
                            .toHtmlEscaped());
    }
    return {};
}

// Gathers in one call what would take several nodeData calls, each with its own lookup and
// QVariant. An unknown node gives a default record.
NodeLayoutData BrindlewickGraphModel::nodeLayoutData(NodeId nodeId, bool withWidgetsList) const
{
    NodeLayoutData data;
    const BaseNodeDataModel* model = cachedModel(nodeId);
    if (!model)
        return data;
    // Creates the geometry entry as reading the Size role does.
    data.size = m_geometry[nodeId].size;
    data.numberOfInPorts = inPortCount(nodeId);
    data.numberOfOutPorts = model->nPorts(PortType::Out);
    data.captionVisible = model->captionVisible();
    data.nodeCheckable = model->isCheckable();
    // The caption is filled in only when it is shown, so an empty one here does not mean that the
    // model has none.
    if (data.captionVisible)
        data.caption = model->caption();
    if (withWidgetsList)
        data.widgetsList = model->widgetsList();
    return data;
}

bool BrindlewickGraphModel::setNodeData(NodeId nodeId, NodeRole role, QVariant value)
{
    switch (role) {
    case NodeRole::Position:
        // A value that is no point places the node at (0, 0). Views are told, unlike for
        // SetPositionInfo below.
        m_geometry[nodeId].position = value.canConvert<QPointF>() ? value.toPointF() : QPointF();
        emit nodePositionUpdated(nodeId);
        return true;
    case NodeRole::Size:
        // A value that is no size stores (-1, -1), which QSize treats as invalid. No signal is
        // sent for a size.
        m_geometry[nodeId].size = value.canConvert<QSize>() ? value.toSize() : QSize(-1, -1);
        return true;
    case NodeRole::NodeChecked:
        if (BaseNodeDataModel* model = cachedModel(nodeId)) {
            // The model keeps its check state as a number, so the boolean becomes 1 or 0.
            model->setCheckValue(value.toBool() ? 1 : 0);
            return true;
        }
        return false;
    case NodeRole::NodeCheckDisabled:
        if (BaseNodeDataModel* model = cachedModel(nodeId)) {
            model->setCheckDisabled(value.toBool());
            return true;
        }
        return false;
    case NodeRole::SetPositionInfo:
        // The item has moved already: store without telling anyone.
        m_geometry[nodeId].position = value.canConvert<QPointF>() ? value.toPointF() : QPointF();
        return true;
    // The other roles come from the model or the style and cannot be set here; false tells the
    // caller that nothing changed.
    default:
        break;
    }
    return false;
}

QVariant BrindlewickGraphModel::portData(NodeId nodeId, PortType portType, PortIndex index,
                                         PortRole role) const
{
    const BaseNodeDataModel* model = cachedModel(nodeId);
    if (!model)
        return {};
    switch (role) {
    case PortRole::DataType:
        return QVariant::fromValue(model->dataType(portType, index));
    case PortRole::ConnectionPolicyRole:
        return QVariant::fromValue(portType == PortType::Out ? model->outPortConnectionPolicy(index)
                                                             : model->inPortConnectionPolicy(index));
    case PortRole::CaptionVisible:
        return model->portCaptionVisible(portType, index);
    case PortRole::Caption:
        return model->portCaption(portType, index);
    }
    return {};
}

// --- caption buttons -------------------------------------------------------------------

int BrindlewickGraphModel::captionButtonCount() const
{
    return CaptionButtonCount;
}

QImage BrindlewickGraphModel::loadButtonImage(int index, QSize size) const
{
    // Scales from the file each time and not from the image held, since scaling a small image up
    // again would blur it. The index must be in range, as captionButtonImage makes sure.
    const QImage file(QString::fromLatin1(kButtonImageFiles[index]));
    return file.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Keeps one image per button, in the size asked last. The reference points at that slot, so a call
// for the same button in another size changes what it shows. An index out of range gives
// m_noImage.
const QImage& BrindlewickGraphModel::captionButtonImage(int index, QSize size)
{
    if (index < 0 || index >= CaptionButtonCount)
        return m_noImage;
    QImage& image = m_buttonImages[static_cast<std::size_t>(index)];
    if (image.size() != size)
        image = loadButtonImage(index, size);
    return image;
}

QString BrindlewickGraphModel::captionButtonToolTip(NodeId, int index, bool nodeSelected) const
{
    switch (index) {
    case DeleteButton:
        return nodeSelected ? tr("Delete selected node(s)") : tr("Delete node");
    case DuplicateButton:
        return nodeSelected ? tr("Duplicate selected node(s)") : tr("Duplicate node");
    default:
        return {};
    }
}

// --- node creation and deletion ---------------------------------------------------------

AbstractGraphModel::NodeType BrindlewickGraphModel::kindOfModel(const BaseNodeDataModel& model)
{
    // The library question comes first because a library node's model also counts as custom and
    // would otherwise be taken for a plain custom node.
    if (model.isLibraryNode())
        return LibraryNode;
    return model.isCustomNode() ? CustomNode : RegularNode;
}

// Returns null without a registry, or for a kind outside the three. The last argument of
// createNode tells a custom type from a regular one, and libraryId matters for library nodes
// alone.
BrindlewickGraphModel::NodeModelPtr BrindlewickGraphModel::makeModel(const QString& typeName, NodeType kind,
                                                                     const QString& libraryId) const
{
    if (!m_registry)
        return nullptr;
    switch (kind) {
    case RegularNode:
        return m_registry->createNode(true, typeName, false);
    case CustomNode:
        return m_registry->createNode(true, typeName, true);
    case LibraryNode:
        return m_registry->createLibraryNode(true, libraryId, typeName);
    }
    return nullptr;
}

// Enters a model under an id and replaces one that is already there, so callers that must not
// overwrite check nodeExists first. No signal is sent. The reference returned is the table's own
// slot and must not be used after the node is removed.
const BrindlewickGraphModel::NodeModelPtr& BrindlewickGraphModel::enterNode(NodeId id, const NodeModelPtr& model,
                                                                          NodeType kind, const QString& typeName)
{
    model->setNodeId(id);
    // A body row that changed asks for the node to be measured and painted
    // again. Connected by the methods' indexes: a large load makes no slot
    // object per node.
    static const int asked = QMetaMethod::fromSignal(&QtNodes::NodeDelegateModel::needUpdateNode).methodIndex();
    // The slot is found by its text at run time. If it is renamed, or no longer declared as a
    // slot, the code still compiles but the index becomes -1 and no update is relayed.
    static const int relaying = staticMetaObject.indexOfSlot("relayNodeUpdate()");
    // A model can be entered a second time, for instance one kept by clear() and stored again.
    // Without this, each of its updates would then be relayed twice.
    disconnect(model.get(), &QtNodes::NodeDelegateModel::needUpdateNode, this, nullptr);
    QMetaObject::connect(model.get(), asked, this, relaying);
    NodeModelPtr& entry = m_nodes[id];
    entry = model;
    // Regular nodes go into neither set.
    if (kind == CustomNode)
        m_customNodeIds[typeName].insert(id);
    else if (kind == LibraryNode)
        m_libraryNodeIds.insert(id);
    // The cache may still hold the model that was just replaced under this id.
    forgetCached(id);
    return entry;
}

// sender() is set only while a signal runs this slot, so a direct call emits nothing.
void BrindlewickGraphModel::relayNodeUpdate()
{
    // enterNode gave the model the id it entered it under.
    if (const auto* model = qobject_cast<const QtNodes::NodeDelegateModel*>(sender()))
        emit nodeUpdated(model->nodeId());
}

NodeId BrindlewickGraphModel::addNode(const QString& nodeType)
{
    return addNode(nodeType, false, RegularNode, QString());
}

NodeId BrindlewickGraphModel::addNode(const QString& typeName, bool createWidget, NodeType kind,
                                      const QString& libraryId)
{
    NodeModelPtr model = makeModel(typeName, kind, libraryId);
    if (!model)
        return InvalidNodeId;
    // An id is taken only once the model exists, so a failed creation uses none up.
    const NodeId id = takeNextNodeId();
    // enterNode sets the id too, but the widget is created before that and its code may already
    // ask the model for it.
    model->setNodeId(id);
    if (createWidget)
        model->createEmbeddedWidget();
    enterNode(id, model, kind, typeName);
    // Announced last, so that a listener finds the node in every table.
    announceNode(id, model);
    return id;
}

// Starts at the counter and passes over ids in use: with the counter at 4 and nodes 4 and 5
// present it returns 6 and leaves the counter at 7. On reaching InvalidNodeId it goes on from 0,
// which finds ids freed earlier.
BrindlewickGraphModel::NodeId BrindlewickGraphModel::takeNextNodeId()
{
    // Wrapping at most once: a graph cannot hold every id.
    bool wrapped = false;
    while (m_nextNodeId == InvalidNodeId || nodeExists(m_nextNodeId)) {
        if (m_nextNodeId == InvalidNodeId) {
            if (wrapped)
                break;
            wrapped = true;
            m_nextNodeId = 0;
        } else {
            ++m_nextNodeId;
        }
    }
    return m_nextNodeId++;
}

// Gives a node a fixed id, as when a saved or deleted node comes back. A used or invalid id is
// refused. The id counter stays where it is, as takeNextNodeId passes over used ids by itself.
// With announce false, telling the listeners is left to the caller.
bool BrindlewickGraphModel::addNodeWithId(const QString& typeName, NodeId id, NodeType kind,
                                          const QString& libraryId, bool announce)
{
    if (id == InvalidNodeId || nodeExists(id))
        return false;
    NodeModelPtr model = makeModel(typeName, kind, libraryId);
    if (!model)
        return false;
    enterNode(id, model, kind, typeName);
    if (announce)
        announceNode(id, model);
    return true;
}

void BrindlewickGraphModel::announceNode(NodeId id, const NodeModelPtr& model)
{
    emit nodeCreated(id);
    emit nodeDataModelCreated(id, model);
}

// Takes the node out of the tables but leaves its connections, which callers delete beforehand. An
// unknown id is ignored and sends no signal.
void BrindlewickGraphModel::removeNode(NodeId nodeId)
{
    auto it = m_nodes.find(nodeId);
    if (it == m_nodes.end())
        return;
    // This copy keeps the model alive after its table entry is erased and until the listeners of
    // nodeDeleted have run.
    const NodeModelPtr model = it->second;
    // Library comes before custom, in the same order as in kindOfModel, so that the id is taken
    // out of the set it was put into.
    if (model->isLibraryNode()) {
        m_libraryNodeIds.erase(nodeId);
    } else if (model->isCustomNode()) {
        auto custom = m_customNodeIds.find(model->name());
        if (custom != m_customNodeIds.end())
            custom->erase(nodeId);
    }
    m_geometry.erase(nodeId);
    m_nodes.erase(it);
    forgetCached(nodeId);
    emit nodeDeleted(nodeId);
}

// Deletion on the user's behalf: a node that is not user modifiable stays. forceDeleteNode skips
// that question.
bool BrindlewickGraphModel::deleteNode(NodeId nodeId)
{
    const NodeModelPtr model = nodeModel(nodeId);
    if (!model || !model->userModifiable())
        return false;
    return forceDeleteNode(nodeId);
}

bool BrindlewickGraphModel::forceDeleteNode(NodeId nodeId)
{
    if (!nodeExists(nodeId))
        return false;
    // Connections go first, while both of their end nodes still exist for whoever listens to the
    // deletion.
    for (const ConnectionId& c : allConnectionIds(nodeId))
        deleteConnection(c);
    removeNode(nodeId);
    return true;
}

// Deletes nodes with their connections, then the extra connections given. An empty node set ends
// the call at once, even if connections is not empty. It does not ask whether a node is user
// modifiable.
void BrindlewickGraphModel::deleteNodes(const NodeIdSet& nodes, const ConnectionIdSet& connections)
{
    if (nodes.empty())
        return;
    // Connections that go with a node are struck off this copy, so none is deleted twice. With
    // node 5 deleted and connections 5-7 and 8-9 given, the loop removes 5-7 and only 8-9 is left
    // for the end.
    ConnectionIdSet pending = connections;
    for (NodeId id : nodes) {
        if (!nodeExists(id))
            continue;
        for (const ConnectionId& c : allConnectionIds(id))
            if (deleteConnectionEx(c, true))
                pending.erase(c);
        removeNode(id);
    }
    for (const ConnectionId& c : pending)
        deleteConnectionEx(c, true);
}

// --- clearing and the loaders' seam ----------------------------------------------------------

void BrindlewickGraphModel::resetTables()
{
    // Empties the tables without a signal; clear() sends those. Ids start again at 0, and the
    // cache has to go with m_nodes, whose models it points to.
    m_connectivity.clear();
    m_nodes.clear();
    m_customNodeIds.clear();
    m_libraryNodeIds.clear();
    m_geometry.clear();
    m_nextNodeId = 0;
    m_cache = {InvalidNodeId, nullptr};
}

// Clears the graph but hands its large tables to the caller, who can free them bit by bit with
// freeSome. Moving them out takes the same short time whatever their size.
void BrindlewickGraphModel::clear(std::vector<NodeModelPtr>* keptNodes, LeftTables& keptTables)
{
    keptTables.connectivity = std::exchange(m_connectivity, {});
    keptTables.geometry = std::exchange(m_geometry, {});
    if (keptNodes) {
        keptNodes->reserve(keptNodes->size() + m_nodes.size());
        // The models move to keptNodes, so the table handed over below holds only empty pointers.
        // Without keptNodes it still owns the models, which then die as it is freed.
        for (auto& entry : m_nodes)
            keptNodes->push_back(std::move(entry.second));
    }
    keptTables.nodes = std::exchange(m_nodes, {});
    // The big tables are empty by now, so this resets the rest and sends the signals of a normal
    // clear.
    clear(nullptr);
}

// Erases at most count entries in all and returns true once nothing is left. With count 100 and
// tables of 30, 50 and 60 entries, it removes 30, 50 and 20 and returns false; a second call
// removes the last 40 and returns true.
bool BrindlewickGraphModel::LeftTables::freeSome(std::size_t count)
{
    // count is captured by reference, so the three tables share one budget.
    const auto eraseSome = [&count](auto& table) {
        for (; count != 0 && !table.empty(); --count)
            table.erase(table.begin());
        // Erasing entries does not give back a hash table's bucket array; putting a new table in
        // its place does.
        if (table.empty())
            table = std::decay_t<decltype(table)>();
    };
    eraseSome(connectivity);
    eraseSome(geometry);
    eraseSome(nodes);
    return connectivity.empty() && geometry.empty() && nodes.empty();
}

// Models are appended to keptNodes, behind any that it already holds. Without it the graph gives
// up its share of each model.
void BrindlewickGraphModel::clear(std::vector<NodeModelPtr>* keptNodes)
{
    if (keptNodes) {
        keptNodes->reserve(keptNodes->size() + m_nodes.size());
        for (auto& entry : m_nodes)
            keptNodes->push_back(std::move(entry.second));
    }
    // The tables are emptied before the first signal, so listeners of graphEmptied already see no
    // nodes. modelFullyUpdated comes last, when waypoints and comments are gone too.
    resetTables();
    emit graphEmptied();
    clearConnectionWaypoints();
    clearComments();
    emit modelFullyUpdated();
}

// The counts are for what is about to be added, on top of what the graph holds. Reserving saves
// repeated rehashing during a large load and changes no content.
void BrindlewickGraphModel::reserveForLoad(std::size_t nodes, std::size_t ports)
{
    if (nodes > 0) {
        m_nodes.reserve(m_nodes.size() + nodes);
        m_geometry.reserve(m_geometry.size() + nodes);
    }
    if (ports > 0)
        m_connectivity.reserve(m_connectivity.size() + ports);
}

void BrindlewickGraphModel::placeNodes(const PositionsMap& positions, const SizesMap& sizes)
{
    // Both tables ascend by id: they are walked side by side.
    auto position = positions.cbegin();
    auto size = sizes.cbegin();
    // Merges by key, so each id is looked up in m_geometry once. With positions for 1 and 4 and
    // sizes for 4 and 6, node 1 gets a position, node 4 both and node 6 a size. No signal is sent.
    while (position != positions.cend() || size != sizes.cend()) {
        const bool placed = position != positions.cend();
        const bool sized = size != sizes.cend();
        if (placed && (!sized || position.key() < size.key())) {
            m_geometry[position.key()].position = *position;
            ++position;
        } else if (sized && (!placed || size.key() < position.key())) {
            m_geometry[size.key()].size = *size;
            ++size;
        } else {
            // Reached only when both tables have an entry left and the keys are equal.
            NodeGeometry& geometry = m_geometry[position.key()];
            geometry.position = *position;
            geometry.size = *size;
            ++position;
            ++size;
        }
    }
}

// Enters a ready-made model without the registry and without a signal, reading kind and type name
// from the model itself. A node already under the id is replaced, unlike in addNodeWithId. Returns
// the table's slot, or null for a null model or an invalid id.
const BrindlewickGraphModel::NodeModelPtr* BrindlewickGraphModel::storeNode(NodeId id, const NodeModelPtr& model)
{
    if (!model || id == InvalidNodeId)
        return nullptr;
    return &enterNode(id, model, kindOfModel(*model), model->name());
}
