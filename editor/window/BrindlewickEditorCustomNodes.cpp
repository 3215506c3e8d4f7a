// Custom and library nodes in the editor window: the action's custom node
// types kept in step with its scene context, the registry, the nodes list
// and the graph; the nodes list's custom and library node menus with their
// clipboard; and the child window in which a definition is edited, with what
// comes back when it closes.
#include "editor/window/BrindlewickEditor.h"

#include "editor/docks/NodesList.h"
#include "editor/docks/NodesListRoles.h"
#include "editor/graph/BrindlewickGraphModel.h"
#include "editor/scene/BrindlewickGraphScene.h"
#include "editor/undo/CreateCustomNodeCommand.h"
#include "editor/undo/DeleteCustomNodeCommand.h"
#include "editor/undo/ModifyCustomNodeCommand.h"
#include "editor/window/CustomNodeEditing.h"
#include "files/stream/BinaryStreamReader.h"
#include "model/actioncontext/ActionSceneContext.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/registry/BrindlewickRegistry.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDataStream>
#include <QJsonObject>
#include <QMenu>
#include <QMimeData>
#include <QStandardItem>
#include <QToolButton>
#include <QUuid>

#include <stdexcept>

using QtNodes::NodeId;
using namespace nodeslist;

// Keeps custom and library node types consistent while they are created, edited, pasted and
// removed. Menu entries and buttons change the scene context or the registry, whose signals come
// back to the handlers at the end, and these record an undo command for a user's change before
// updating registry, nodes list and graph. Only a window in Action mode wires that loop; it opens
// definitions in a child window that it keeps for reuse, while a node window switches definition
// in place. Existing nodes follow a changed type by being taken out and made again, at once for
// custom nodes and at the child's close for library nodes. connectCustomNodeHandlers has to run
// first, because it creates the editing state the other methods share.
const char* const BrindlewickEditor::kCustomNodeMimeType = "brindlewick/customnode";

namespace {

// Given to readBinary for clipboard bytes. writeBinary is passed no version in
// copyDefinitionToClipboard, so the layout it writes has to be the one this number selects, or a
// copied definition does not paste.
constexpr int kDefinitionVersion = 252;

constexpr auto kCustomKind = QtNodes::AbstractGraphModel::CustomNode;

// The definition on the clipboard, null when there is none or its bytes do
// not read.
QSharedPointer<CustomNodeInfo> definitionFromClipboard()
{
    // The clipboard may hold nothing or another program's data, so both the object and the format
    // are checked before any bytes are taken.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(QLatin1String(BrindlewickEditor::kCustomNodeMimeType)))
        return {};
    const QByteArray bytes = data->data(QLatin1String(BrindlewickEditor::kCustomNodeMimeType));
    // Each call decodes a new object, so the paste handlers can change its name and library fields
    // without touching the definition that was copied.
    QSharedPointer<CustomNodeInfo> definition(new CustomNodeInfo);
    try {
        BinaryStreamReader in(bytes);
        if (!definition->readBinary(in, true, kDefinitionVersion))
            return {};
    } catch (const std::exception&) {
        // Bytes that end early or make no sense may surface as an exception rather than a false
        // result; both ways lead to the same null, which the paste handlers treat as nothing to
        // paste.
        return {};
    }
    return definition;
}

// What nodes of one type keep while they are made again: each one's id,
// state and position, and their connections by port name, one block per node
// in the order of the list.
struct KeptNodes
{
    struct Node
    {
        NodeId id;
        QJsonObject state;
        QPointF position;
    };
    QList<Node> nodes;
    QByteArray connections;
};

// Keeps what the nodes must keep, then deletes them.
KeptNodes takeNodes(BrindlewickGraphModel& graph, const QtNodes::NodeIdSet& ids)
{
    // Works in two passes. The connections of all the nodes are written before the first node is
    // deleted, because deleting a node takes its connections with it: with A linked to B and both
    // in the set, deleting A straight after saving it would leave B's block without that link.
    KeptNodes kept;
    QDataStream out(&kept.connections, QIODevice::WriteOnly);
    for (NodeId id : ids) {
        // A node without a model is passed over before anything is written, so it gets neither an
        // entry nor a connection block and the two sequences stay aligned.
        const auto model = graph.nodeModel(id);
        if (!model)
            continue;
        graph.saveNodeConnections(id, out);
        kept.nodes.append({id, model->save(), graph.nodeData(id, QtNodes::NodeRole::Position).toPointF()});
    }
    for (const KeptNodes::Node& node : kept.nodes)
        graph.forceDeleteNode(node.id);
    return kept;
}

// Makes the kept nodes again as the given type: under their ids (a new id
// when one is taken), at their positions, with their states, then with the
// connections whose port names and types still fit.
void remakeNodes(BrindlewickGraphModel& graph, const KeptNodes& kept, const QString& typeName,
                 QtNodes::AbstractGraphModel::NodeType kind, const QString& libraryId)
{
    // Reads the blocks in the order takeNodes wrote them, so the list must not be sorted or
    // filtered in between.
    QDataStream in(kept.connections);
    for (const KeptNodes::Node& node : kept.nodes) {
        NodeId id = node.id;
        // The old id is tried first, so that whatever refers to the node by id still finds it. The
        // fallback returns a different id, and the steps below use that one.
        if (!graph.addNodeWithId(typeName, id, kind, libraryId, true))
            id = graph.addNode(typeName, false, kind, libraryId);
        if (const auto model = graph.nodeModel(id)) {
            graph.setNodeData(id, QtNodes::NodeRole::Position, node.position);
            model->load(node.state);
        }
        // Read for every node (a node not made consumes its block), so that
        // the next one finds its own.
        graph.restoreNodeConnections(id, in);
    }
}

// The node name of the entry the nodes list's menu was opened on; empty for
// none, and for the library entry itself when one is given.
QString contextNodeName(const NodesList& list, const QStandardItem* library = nullptr)
{
    const QStandardItem* entry = list.contextEntry();
    return entry && entry != library ? entry->data(NodeIdRole).toString() : QString();
}

} // namespace

// --- the commands' view of the context ------------------------------------------------

QSharedPointer<CustomNodeInfo> ActionCustomNodeCommands::customNode(const QString& name) const
{
    return m_context->customNode(name);
}

bool ActionCustomNodeCommands::addCustomNode(const QSharedPointer<CustomNodeInfo>& node)
{
    return m_context->addCustomNode(node);
}

// Emits the context's own signal, which runs onCustomNodeAdded in the action window. Storing and
// announcing are separate calls here, so a command has to make both, with the definition stored
// first.
void ActionCustomNodeCommands::announceCustomNodeAdded(const QSharedPointer<CustomNodeInfo>& node,
                                                       bool addedByUser)
{
    emit m_context->customNodeAdded(node, addedByUser);
}

bool ActionCustomNodeCommands::removeCustomNode(const QString& name, bool deletedByUser)
{
    return m_context->removeCustomNode(name, deletedByUser);
}

void ActionCustomNodeCommands::modifyCustomNode(const QString& name, const QSharedPointer<CustomNodeInfo>& parts,
                                                bool modifiedByUser, CustomNodeInfo::ModificationTypes flags)
{
    m_context->modifyCustomNode(name, parts, modifiedByUser, flags);
}

// --- wiring -------------------------------------------------------------------------------

BrindlewickEditor* BrindlewickEditor::childEditor() const
{
    // Null before connectCustomNodeHandlers has created the editing state as well as when there is
    // no child, so callers only need to test the result.
    return m_customNodeEditing ? m_customNodeEditing->childEditor.data() : nullptr;
}

bool BrindlewickEditor::replaceSelectionPending() const
{
    return m_customNodeEditing && m_customNodeEditing->replaceSelectionPending;
}

// Needs the nodes list, the scene, the registry and both menus to exist already. It is meant to
// run once per window: a second call would connect the slots again and replace the editing state.
void BrindlewickEditor::connectCustomNodeHandlers()
{
    m_customNodeEditing = std::make_unique<CustomNodeEditing>();
    // Every window edits the definition of a double-clicked custom or library
    // node; a node window switches to it in place.
    connect(m_nodesList, &NodesList::editNodeRequested, this, &BrindlewickEditor::editNode);
    connect(m_scene, &QtNodes::BasicGraphicsScene::nodeDoubleClicked, this,
            &BrindlewickEditor::onNodeDoubleClicked);
    // A node window stops here, so it gets no commands object and does not hear the context's
    // signals. That is why its custom node entries are refilled by prepareChildEditor instead.
    if (m_mode != Action)
        return;

    // The undo commands receive this object as a raw pointer, so it has to outlive every command
    // on the undo stack that may still be undone or redone.
    m_customNodeEditing->commands = std::make_unique<ActionCustomNodeCommands>(m_sceneContext);
    connect(m_sceneContext, &ActionSceneContext::customNodeAdded, this, &BrindlewickEditor::onCustomNodeAdded);
    connect(m_sceneContext, &ActionSceneContext::customNodeDeleted, this,
            &BrindlewickEditor::onCustomNodeDeleted);
    connect(m_sceneContext, &ActionSceneContext::customNodeModified, this,
            &BrindlewickEditor::onCustomNodeModified);
    connect(m_sceneContext, &ActionSceneContext::customNodesCleared, this,
            &BrindlewickEditor::onCustomNodesCleared);
    connect(m_registry.get(), &BrindlewickRegistry::libraryNodeModified, this,
            &BrindlewickEditor::onLibraryNodeModified);

    // The buttons are found by object name, so renaming one in the form disconnects it without an
    // error.
    if (auto* button = findChild<QToolButton*>(QStringLiteral("btnAddCustomNode")))
        connect(button, &QToolButton::clicked, this, &BrindlewickEditor::onButtonNewCustomNodeClicked);
    if (auto* button = findChild<QToolButton*>(QStringLiteral("btnNewCustomNodeFromSel")))
        connect(button, &QToolButton::clicked, this,
                &BrindlewickEditor::onButtonNewCustomNodeFromSelectionClicked);

    using Slot = void (BrindlewickEditor::*)(bool);
    // Connects menu entries by position. An index past the end of the menu is skipped, so a
    // shorter menu loses the later entries but does not fail. Inserting an entry or a separator
    // shifts the positions, and the numbers below have to move with it.
    auto hook = [this](QMenu* menu, std::initializer_list<std::pair<int, Slot>> entries) {
        const QList<QAction*> actions = menu->actions();
        for (const auto& [index, slot] : entries)
            if (index < actions.size())
                connect(actions[index], &QAction::triggered, this, slot);
    };
    // The menus' entries in their order; separators keep their places.
    hook(m_customNodeMenu.get(), {{0, &BrindlewickEditor::onButtonNewCustomNodeClicked},
                                  {1, &BrindlewickEditor::onEditCustomNodeMenuItem},
                                  {2, &BrindlewickEditor::onDeleteCustomNodeMenuItem},
                                  {4, &BrindlewickEditor::onCopyCustomNodeMenuItem},
                                  {5, &BrindlewickEditor::onCutCustomNodeMenuItem},
                                  {6, &BrindlewickEditor::onPasteCustomNodeMenuItem}});
    hook(m_libraryNodeMenu.get(), {{0, &BrindlewickEditor::onEditLibNodeMenuItem},
                                   {2, &BrindlewickEditor::onCopyLibNodeMenuItem},
                                   {3, &BrindlewickEditor::onPasteLibNodeMenuItem}});
}

// --- the child window ---------------------------------------------------------------------

BrindlewickEditor* BrindlewickEditor::prepareChildEditor(bool isLibraryNode)
{
    CustomNodeEditing& editing = *m_customNodeEditing;
    BrindlewickEditor* child = editing.childEditor.data();
    bool changed = false;
    if (!child) {
        // The list handed to the child lives in the editing state, not on the stack, so the
        // pointer stays valid after this method returns.
        editing.childFavorites.clear();
        m_nodesList->getFavoritesList(editing.childFavorites, changed);
        child = new BrindlewickEditor(this, isLibraryNode ? LibraryNode : CustomNode, true, m_sceneContext,
                                      &editing.childFavorites);
        child->setPrompts(m_prompts);
        // Connected only where the child is created. Doing it on each reuse would run the close
        // and show handlers several times for one event.
        connect(child, &BrindlewickEditor::windowClosed, this, &BrindlewickEditor::onNodeEditorClosed);
        connect(child, &BrindlewickEditor::windowShowed, this, &BrindlewickEditor::onNodeEditorShowed);
        editing.childEditor = child;
    } else {
        // A reused child has its own copy of the favorites, which is replaced only when this
        // window's favorites were modified.
        if (m_nodesList->favoritesModified()) {
            QList<QString> favorites;
            m_nodesList->getFavoritesList(favorites, changed);
            child->nodesList()->setFavoritesList(favorites);
        }
        child->nodesList()->refreshCustomNodesList();
    }
    // The child lists the action's custom nodes as they are now.
    child->fillCustomNodeEntries();
    return child;
}

void BrindlewickEditor::showChildEditor()
{
    BrindlewickEditor* child = childEditor();
    if (!child)
        return;
    // The set covers one editing session: it is emptied here, filled by onLibraryNodeModified
    // while the child is open, and read when the child closes.
    m_customNodeEditing->modifiedLibraryNodes.clear();
    // Set before show, since Qt does not apply a change of modality to a window that is already
    // visible.
    child->setWindowModality(Qt::ApplicationModal);
    child->show();
}

// Clears before filling, so repeated calls leave one entry per definition. Without a scene context
// the list simply ends up empty.
void BrindlewickEditor::fillCustomNodeEntries()
{
    m_nodesList->clearCustomNodeEntries();
    if (!m_sceneContext)
        return;
    for (const QSharedPointer<CustomNodeInfo>& definition : m_sceneContext->customNodesList())
        m_nodesList->appendCustomNodeEntry(definition->name, definition->caption);
}

void BrindlewickEditor::onButtonNewCustomNodeClicked(bool)
{
    if (m_mode != Action)
        return;
    BrindlewickEditor* child = prepareChildEditor(false);
    child->updateEditorStyle(false);
    child->newDocument();
    showChildEditor();
}

void BrindlewickEditor::editNode(const QString& nodeName, const QString& libraryId, bool isLibraryNode)
{
    // A library node is looked up by library id and name together, a custom node by name alone. A
    // request for a definition that no longer exists ends here, before any window changes.
    const QSharedPointer<CustomNodeInfo> definition =
        isLibraryNode ? m_registry->libraryNode(libraryId, nodeName)
                      : (m_sceneContext ? m_sceneContext->customNode(nodeName) : QSharedPointer<CustomNodeInfo>());
    if (!definition)
        return;

    if (m_mode != Action) {
        // A node window switches to the other node in place, after storing
        // what was saved of its own.
        if (!m_undoStack.isClean() && !maybeSaveCustomNode())
            return;
        if (m_savedNodeInfo) {
            // Takes the saved definition over before another one is opened. For a new definition
            // saved as "Sum", m_nodeName is still empty and becomes "Sum", so a request to edit
            // "Sum" then finds the names equal and leaves the window as it is.
            handOverSavedNode();
            // Stored once: the close of the window does not store it again.
            if (m_nodeName.isEmpty())
                m_nodeName = m_savedNodeInfo->name;
        }
        if (definition->name != m_nodeName) {
            updateEditorStyle(isLibraryNode);
            m_nodesList->refreshCustomNodesList();
            openCustomNode(definition);
        }
        return;
    }

    BrindlewickEditor* child = prepareChildEditor(isLibraryNode);
    child->updateEditorStyle(isLibraryNode);
    child->openCustomNode(definition);
    showChildEditor();
}

void BrindlewickEditor::onNodeEditorShowed()
{
    // Runs whenever the child is shown but centres only while centerChildOnShow is set, and clears
    // it afterwards, so a later show does not move a view the user has scrolled.
    BrindlewickEditor* child = childEditor();
    if (!child || !child->openNodeInfo() || !m_customNodeEditing->centerChildOnShow)
        return;
    // Without a kept centre the view shows the middle of the node's graph.
    const std::optional<QPointF> kept = child->openNodeInfo()->viewCenter;
    child->centerView(kept ? kept : child->nodesCenter());
    m_customNodeEditing->centerChildOnShow = false;
}

void BrindlewickEditor::onNodeEditorClosed()
{
    BrindlewickEditor* child = childEditor();
    // Done before the check for a child, so a replacement of the selection that was still waiting
    // is dropped in any case and cannot be applied to a later, unrelated definition.
    m_customNodeEditing->dropReplacement();
    if (!child)
        return;

    QList<QString> favorites;
    bool changed = false;
    child->nodesList()->getFavoritesList(favorites, changed);
    if (changed)
        m_nodesList->setFavoritesList(favorites);
    m_nodesList->refreshCustomNodesList();

    // The rebuild waits for the close, so three saves of one library node during the session cost
    // a single rebuild of its nodes.
    if (!m_customNodeEditing->modifiedLibraryNodes.isEmpty())
        rebuildModifiedLibraryNodes();

    // Opened again, the definition shows the view where it was left; the
    // stored definition is kept as well when the child saved a copy of it.
    const QPointF center = child->lastViewCenter();
    if (const QSharedPointer<CustomNodeInfo> open = child->openNodeInfo()) {
        open->viewCenter = center;
        const QSharedPointer<CustomNodeInfo> stored =
            open->isLibraryNode ? m_registry->libraryNode(open->libraryId, open->name)
                                : m_sceneContext->customNode(open->name);
        if (stored)
            stored->viewCenter = center;
    }
}

// Groups the graph's nodes by library id and name, keeping only the types modified in the session.
// Ids are collected completely before any node is replaced, because replacing changes the node set
// being walked. Two nodes of type A and one of type B give two rounds, and the first takes both A
// nodes together, which preserves a connection between them.
void BrindlewickEditor::rebuildModifiedLibraryNodes()
{
    const auto& modified = m_customNodeEditing->modifiedLibraryNodes;
    QMap<QPair<QString, QString>, QtNodes::NodeIdSet> nodesOfType;
    for (NodeId id : m_graphModel->allNodeIds()) {
        const auto model = m_graphModel->nodeModel(id);
        if (!model || !model->isLibraryNode())
            continue;
        const auto type = qMakePair(model->libraryNodeId(),
                                    m_graphModel->nodeData(id, QtNodes::NodeRole::Type).toString());
        if (modified.contains(type))
            nodesOfType[type].insert(id);
    }
    for (auto it = nodesOfType.cbegin(); it != nodesOfType.cend(); ++it) {
        const auto& [libraryId, name] = it.key();
        // A definition the registry no longer holds leaves its nodes as they
        // are.
        if (!m_registry->createLibraryNode(false, libraryId, name))
            continue;
        remakeNodes(*m_graphModel, takeNodes(*m_graphModel, it.value()), name,
                    QtNodes::AbstractGraphModel::LibraryNode, libraryId);
    }
}

void BrindlewickEditor::onNodeDoubleClicked(NodeId nodeId)
{
    const auto model = m_graphModel->nodeModel(nodeId);
    // Nodes of built-in types have no definition to edit, so a double click on them does nothing
    // here.
    if (model && model->isCustomNode())
        editNode(model->name(), model->libraryNodeId(), model->isLibraryNode());
}

// --- the nodes list's menus ---------------------------------------------------------------

QStandardItem* BrindlewickEditor::contextLibraryEntry() const
{
    // The menu can be opened on a library or on a node inside it; a node leads to its parent.
    // Entries of the action's own custom nodes carry no registered library id and give null, so
    // the library handlers do nothing for them.
    QStandardItem* entry = m_nodesList->contextEntry();
    if (!entry)
        return nullptr;
    QStandardItem* library = entry->data(LibraryNodeRole).toBool() ? entry->parent() : entry;
    if (!library)
        return nullptr;
    const QString libraryId = library->data(LibraryIdRole).toString();
    if (libraryId.isEmpty() || m_registry->libraryIndex(libraryId) < 0)
        return nullptr;
    return library;
}

// Returns true only once the clipboard has been set. A null definition or a failed write leaves
// the previous clipboard content in place.
bool BrindlewickEditor::copyDefinitionToClipboard(const QSharedPointer<CustomNodeInfo>& definition)
{
    QByteArray bytes;
    if (!definition || !definition->writeBinary(bytes))
        return false;
    auto* data = new QMimeData;
    data->setData(QLatin1String(BrindlewickEditor::kCustomNodeMimeType), bytes);
    // The clipboard takes ownership of the mime data, so it must not be deleted here.
    QApplication::clipboard()->setMimeData(data);
    return true;
}

void BrindlewickEditor::onEditCustomNodeMenuItem(bool)
{
    QStandardItem* entry = m_nodesList->contextEntry();
    const QString name = entry ? entry->data(NodeIdRole).toString() : QString();
    if (name.isEmpty())
        return;
    // Entries flagged as library nodes need the id of their parent library for the lookup; all
    // others are searched for among the action's custom nodes.
    if (entry->data(LibraryNodeRole).toBool() && entry->parent())
        editNode(name, entry->parent()->data(LibraryIdRole).toString(), true);
    else
        editNode(name, QString(), false);
}

void BrindlewickEditor::onDeleteCustomNodeMenuItem(bool)
{
    const QString name = contextNodeName(*m_nodesList);
    // Only the context is changed here. Its customNodeDeleted signal leads to onCustomNodeDeleted,
    // which clears the registry, list and graph, and the true makes the deletion a step that can
    // be undone.
    if (!name.isEmpty())
        m_sceneContext->removeCustomNode(name, true);
}

void BrindlewickEditor::onCopyCustomNodeMenuItem(bool)
{
    const QString name = contextNodeName(*m_nodesList);
    if (!name.isEmpty())
        copyDefinitionToClipboard(m_sceneContext->customNode(name));
}

void BrindlewickEditor::onCutCustomNodeMenuItem(bool)
{
    const QString name = contextNodeName(*m_nodesList);
    // The order of the condition matters: the definition is removed only after it has reached the
    // clipboard, so a failed copy loses nothing.
    if (!name.isEmpty() && copyDefinitionToClipboard(m_sceneContext->customNode(name)))
        m_sceneContext->removeCustomNode(name, true);
}

void BrindlewickEditor::onPasteCustomNodeMenuItem(bool)
{
    const QSharedPointer<CustomNodeInfo> definition = definitionFromClipboard();
    if (!definition)
        return;
    // The copied name is not passed to freshName, so a paste gets a new name even when the old one
    // is free. The test covers the context's custom nodes only, since names in libraries are
    // looked up separately.
    definition->name =
        freshName([this](const QString& name) { return !m_sceneContext->customNode(name).isNull(); });
    // The clipboard may hold a definition copied from a library. Clearing both fields turns it
    // into a custom node of the action; onPasteLibNodeMenuItem does the reverse.
    definition->isLibraryNode = false;
    definition->libraryId.clear();
    m_sceneContext->addCustomNodeAndNotify(definition, true);
}

void BrindlewickEditor::onEditLibNodeMenuItem(bool)
{
    QStandardItem* library = contextLibraryEntry();
    // Empty when the menu was opened on the library itself, which has no definition to edit.
    // Pasting, by contrast, needs only the library.
    const QString name = library ? contextNodeName(*m_nodesList, library) : QString();
    if (!name.isEmpty())
        editNode(name, library->data(LibraryIdRole).toString(), true);
}

void BrindlewickEditor::onCopyLibNodeMenuItem(bool)
{
    QStandardItem* library = contextLibraryEntry();
    const QString name = library ? contextNodeName(*m_nodesList, library) : QString();
    if (!name.isEmpty())
        copyDefinitionToClipboard(m_registry->libraryNode(library->data(LibraryIdRole).toString(), name));
}

void BrindlewickEditor::onPasteLibNodeMenuItem(bool)
{
    QStandardItem* library = contextLibraryEntry();
    if (!library)
        return;
    const QSharedPointer<CustomNodeInfo> definition = definitionFromClipboard();
    if (!definition)
        return;
    const QString libraryId = library->data(LibraryIdRole).toString();
    definition->name = freshName(
        [this, &libraryId](const QString& name) { return !m_registry->libraryNode(libraryId, name).isNull(); });
    definition->isLibraryNode = true;
    definition->libraryId = libraryId;
    m_registry->addLibraryNode(libraryId, definition);
    // The entry is appended directly, whereas a pasted custom node gets its entry through the
    // customNodeAdded signal.
    m_nodesList->appendLibraryNodeEntry(library, definition->name, definition->caption);
}

// --- the action's custom node types -------------------------------------------------------

void BrindlewickEditor::onCustomNodeAdded(QSharedPointer<CustomNodeInfo> newCustomNodeInfo, bool addedByUser)
{
    if (m_mode == LibraryNode || !newCustomNodeInfo)
        return;
    // The command gets a full clone, because the stored definition is later changed in place by
    // onCustomNodeModified and would otherwise alter what redo brings back. With addedByUser false
    // nothing is pushed, so a command can announce a definition without recording a new step.
    if (addedByUser)
        m_undoStack.push(new CreateCustomNodeCommand(
            QSharedPointer<CustomNodeInfo>(
                newCustomNodeInfo->clone(CustomNodeInfo::ModificationTypes(CustomNodeInfo::kAllParts))),
            m_customNodeEditing->commands.get()));
    // Registered before the selection is replaced, since the replacing node is of this type and
    // the registry has to know it.
    m_registry->registerCustomNode(newCustomNodeInfo);
    m_nodesList->appendCustomNodeEntry(newCustomNodeInfo->name, newCustomNodeInfo->caption);
    replaceSelectionWithCustomNode(newCustomNodeInfo);
}

void BrindlewickEditor::onCustomNodeDeleted(QString customNodeName, bool deletedByUser)
{
    if (m_mode == LibraryNode)
        return;
    // The ids are gathered first, and the command is built while the nodes are still in the graph,
    // so it can keep what undo needs. They are deleted only at the end.
    const QtNodes::NodeIdSet ids = m_graphModel->customNodeIdsOfType(customNodeName);
    if (deletedByUser)
        m_undoStack.push(new DeleteCustomNodeCommand(ids, m_graphModel.get(), m_customNodeEditing->commands.get(),
                                                     m_sceneContext->customNode(customNodeName)));
    m_registry->unregisterCustomNode(customNodeName);
    m_nodesList->removeCustomNodeEntry(customNodeName);
    for (NodeId id : ids)
        m_graphModel->forceDeleteNode(id);
    m_nodesList->setCustomNodesMenuDirty();
}

// Applies the flagged parts of customNodeInfo to the stored definition. A new caption remakes the
// nodes and updates the list entry, new inputs or outputs only remake the nodes, and a change to
// other parts updates the definition alone.
void BrindlewickEditor::onCustomNodeModified(QString nodeName, QSharedPointer<CustomNodeInfo> customNodeInfo,
                                             CustomNodeInfo::ModificationTypes modificationFlags,
                                             bool modifiedByUser)
{
    // A save that changed nothing is no step of the history.
    if (!modificationFlags || !customNodeInfo)
        return;
    // Pushed while the context still holds the old definition, so the previous parts can be read
    // through the commands object. QUndoStack::push also calls the command's redo at once, before
    // the lines below run.
    if (modifiedByUser)
        m_undoStack.push(new ModifyCustomNodeCommand(nodeName, modificationFlags,
                                                     m_customNodeEditing->commands.get(), m_graphModel.get(),
                                                     customNodeInfo));
    const QSharedPointer<CustomNodeInfo> stored = m_sceneContext->customNode(nodeName);
    if (!stored)
        return;
    m_nodesList->setCustomNodesMenuDirty();

    const bool renamed = modificationFlags.testFlag(CustomNodeInfo::NameModified) &&
                         customNodeInfo->name != stored->name;
    // Both captions are taken now, since applyModification overwrites the stored one. They are
    // compared as shown, so a change that leaves the shown text alike does not cause a rebuild.
    const QString oldCaption = NodesList::shownCaption(stored->caption);
    QString newCaption = oldCaption;
    if (modificationFlags & (CustomNodeInfo::NameModified | CustomNodeInfo::CaptionModified))
        newCaption = NodesList::shownCaption(customNodeInfo->caption);
    const bool captionChanged = newCaption != oldCaption;
    const QString newName = renamed ? customNodeInfo->name : nodeName;

    // The nodes of the type are made again when what they show changed,
    // and when the type's name changed (the graph files them by name). The
    // registry must be able to make the new form before the old nodes go.
    const bool rebuild =
        (captionChanged || renamed ||
         (modificationFlags & (CustomNodeInfo::InputsModified | CustomNodeInfo::OutputsModified))) &&
        m_registry->createCustomNodeModel(false, stored);
    KeptNodes kept;
    if (rebuild)
        kept = takeNodes(*m_graphModel, m_graphModel->customNodeIdsOfType(nodeName));

    if (renamed) {
        // The list, the map and the registration are cleared under the old name before
        // applyModification gives the same object its new one. Renaming "a" to "b" removes the key
        // "a", changes the object, then files it under "b", at the end of the list.
        m_sceneContext->customNodesList().removeAll(stored);
        m_sceneContext->customNodes().remove(nodeName);
        m_registry->unregisterCustomNode(nodeName);
        stored->applyModification(customNodeInfo, modificationFlags);
        if (!stored->name.isEmpty() && !m_sceneContext->customNode(stored->name)) {
            m_sceneContext->customNodesList().append(stored);
            m_sceneContext->customNodes().insert(stored->name, stored);
        }
        m_registry->registerCustomNode(stored);
    } else {
        stored->applyModification(customNodeInfo, modificationFlags);
    }

    // The entry follows the name as well as the caption, so that its menu
    // entries find the definition.
    if (m_mode != LibraryNode && (captionChanged || renamed))
        m_nodesList->renameCustomNodeEntry(nodeName, newName, stored->caption);

    // Comes last because the nodes must be made from the updated definition, under the name it is
    // now registered with. After the rename from "a" to "b", the nodes taken as "a" return as "b"
    // with their states and positions.
    if (rebuild)
        remakeNodes(*m_graphModel, kept, newName, kCustomKind, QString());
}

// Empties the registry's custom types and the list entries only; no undo command is pushed and the
// graph is not touched here.
void BrindlewickEditor::onCustomNodesCleared()
{
    if (m_mode == LibraryNode)
        return;
    m_registry->clearCustomNodes();
    m_nodesList->clearCustomNodeEntries();
}

void BrindlewickEditor::onLibraryNodeModified(QSharedPointer<CustomNodeInfo> node,
                                              CustomNodeInfo::ModificationTypes modificationFlags)
{
    if (!node)
        return;
    // Only parts that show on a node call for a rebuild. The set ignores duplicates, so saving a
    // new caption and then new inputs for one node leaves one entry for
    // rebuildModifiedLibraryNodes.
    if (modificationFlags &
        (CustomNodeInfo::CaptionModified | CustomNodeInfo::InputsModified | CustomNodeInfo::OutputsModified))
        m_customNodeEditing->modifiedLibraryNodes.insert(qMakePair(node->libraryId, node->name));
}
