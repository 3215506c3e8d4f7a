// The documents of the editor window: new, open and save of actions and of
// node definitions, the title with its modified mark, the Info edits and the
// clipboard edits of the graph.
#include "editor/window/BrindlewickEditor.h"

#include "base/values/NodeRecordIds.h"
#include "canvas/CommentGraphicsObject.h"
#include "canvas/GraphicsView.h"
#include "editor/docks/NodesList.h"
#include "editor/docks/ParameterItem.h"
#include "editor/docks/ParametersEditorWidget.h"
#include "editor/docks/VariableItem.h"
#include "editor/docks/VariablesEditorWidget.h"
#include "editor/graph/BrindlewickGraphModel.h"
#include "editor/scene/BrindlewickGraphScene.h"
#include "editor/undo/EditDescriptionCommand.h"
#include "editor/undo/EditInfoCommand.h"
#include "editor/undo/GraphUndoRecorder.h"
#include "editor/window/CustomNodeEditing.h"
#include "editor/window/DocumentPrompts.h"
#include "files/actions/ActionFiles.h"
#include "files/actions/BinaryNodesFile.h"
#include "files/actions/BinaryNodesFileNew.h"
#include "files/actions/JsonNodesFile.h"
#include "files/stream/FileSaving.h"
#include "model/actioncontext/ActionSceneContext.h"
#include "model/context/ParameterData.h"
#include "model/context/VariableData.h"
#include "model/customnodes/CustomNodeContext.h"
#include "model/customnodes/InputsModel.h"
#include "model/customnodes/run/CustomNodeCycles.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/nodes/StartModel.h"
#include "model/parameters/MethodConnection.h"
#include "model/registry/BrindlewickRegistry.h"
#include "model/widgets/FocusLineEdit.h"
#include "model/widgets/FocusTextEdit.h"
#include "platform/system/FreedMemory.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstddef>
#include <utility>

using QtNodes::NodeId;

namespace {

const QString kLastFileDirKey = QStringLiteral("main/LastFileDir");

// The Info line edits and the action texts they stand for.
struct InfoField
{
    const char* editName;
    void (*set)(ActionSceneContext&, const QString&);
    const QString& (ActionSceneContext::*get)() const;
    QString BaseActionFile::*fileText;
};
const InfoField kInfoFields[] = {
    {"lineEditCaption", [](ActionSceneContext& c, const QString& t) { c.setName(t); }, &ActionSceneContext::name,
     &BaseActionFile::name},
    {"lineEditCategory", [](ActionSceneContext& c, const QString& t) { c.setCategory(t); },
     &ActionSceneContext::category, &BaseActionFile::category},
    {"lineEditAuthor", [](ActionSceneContext& c, const QString& t) { c.setAuthor(t); }, &ActionSceneContext::author,
     &BaseActionFile::author},
    {"lineEditAuthorURL", [](ActionSceneContext& c, const QString& t) { c.setAuthorContacts(t); },
     &ActionSceneContext::authorContacts, &BaseActionFile::authorContacts},
    {"lineEditTags", [](ActionSceneContext& c, const QString& t) { c.setTags(t); }, &ActionSceneContext::tags,
     &BaseActionFile::tags},
};

} // namespace

// --- wiring -------------------------------------------------------------------------------

BaseSceneContext* BrindlewickEditor::nodeContext() const
{
    if (m_mode == Action)
        return m_sceneContext;
    return m_customNodeContext.get();
}

void BrindlewickEditor::setPrompts(std::shared_ptr<DocumentPrompts> prompts)
{
    if (prompts)
        m_prompts = std::move(prompts);
}

void BrindlewickEditor::connectDocumentActions()
{
    if (m_actSave)
        connect(m_actSave, &QAction::triggered, this, &BrindlewickEditor::onSaveDocument);
    if (m_actSaveAs)
        connect(m_actSaveAs, &QAction::triggered, this, &BrindlewickEditor::onSaveAsDocument);
    if (m_actSaveNode)
        connect(m_actSaveNode, &QAction::triggered, this, &BrindlewickEditor::onSaveCustomNode);
    connect(m_actCut, &QAction::triggered, this, &BrindlewickEditor::onCutNodes);
    connect(m_actCopy, &QAction::triggered, this, &BrindlewickEditor::onCopyNodes);
    connect(m_actPaste, &QAction::triggered, this, &BrindlewickEditor::onPasteNodes);
    connect(m_actDuplicate, &QAction::triggered, this, &BrindlewickEditor::onDuplicateNodes);
    connect(m_actAddComment, &QAction::triggered, this, &BrindlewickEditor::onAddComment);
    if (auto* button = findChild<QToolButton*>(QStringLiteral("btnAddComment")))
        connect(button, &QToolButton::clicked, this, &BrindlewickEditor::onAddComment);
    connect(&m_undoStack, &QUndoStack::cleanChanged, this, &BrindlewickEditor::onCleanChanged);
    connect(m_graphModel.get(), &BrindlewickGraphModel::userNodeCaptionHeaderButtonClicked, this,
            &BrindlewickEditor::onUserNodeCaptionHeaderButtonClicked);
    connect(m_graphModel.get(), &BrindlewickGraphModel::nodeDataModelCreated, this,
            [this](NodeId, std::shared_ptr<BaseNodeDataModel> model) {
                if (!model)
                    return;
                followNodeBody(*model);
                model->attachContext(nodeContext());
            });
}

void BrindlewickEditor::connectInfoFields()
{
    auto watch = [this](FocusLineEdit* edit) {
        if (!edit)
            return;
        connect(edit, &FocusLineEdit::focusIn, this, [this, edit] { m_textBeforeEdit = edit->text(); });
        connect(edit, &FocusLineEdit::focusOut, this, [this, edit] {
            if (edit->text() != m_textBeforeEdit)
                m_undoStack.push(new EditInfoCommand(edit, m_textBeforeEdit, edit->text()));
        });
    };
    for (const InfoField& field : kInfoFields) {
        FocusLineEdit* edit = infoLineEdit(field.editName);
        watch(edit);
        // While the user types, the action's texts follow at once.
        if (edit && m_mode == Action)
            connect(edit, &QLineEdit::textChanged, this,
                    [this, set = field.set](const QString& text) { set(*m_sceneContext, text); });
    }
    if (!m_descriptionEdit)
        return;
    connect(m_descriptionEdit, &FocusTextEdit::focusIn, this, [this](FocusTextEdit* edit) {
        edit->document()->setModified(false);
        m_textBeforeEdit = edit->toPlainText();
    });
    connect(m_descriptionEdit, &FocusTextEdit::focusOut, this, [this](FocusTextEdit* edit) {
        if (edit->document()->isModified())
            m_undoStack.push(new EditDescriptionCommand(edit, m_textBeforeEdit, edit->toPlainText()));
    });
    if (m_mode == Action)
        connect(m_descriptionEdit, &QTextEdit::textChanged, this,
                [this] { m_sceneContext->setDescription(m_descriptionEdit->toPlainText()); });
}

void BrindlewickEditor::attachNodesToContext()
{
    BaseSceneContext* context = nodeContext();
    for (NodeId id : m_graphModel->allNodeIds())
        if (const auto model = m_graphModel->nodeModel(id)) {
            followNodeBody(*model);
            model->attachContext(context);
        }
}

void BrindlewickEditor::followNodeBody(BaseNodeDataModel& model)
{
    // Rows added or removed after the node's item exists (a Get Value node
    // shows its constant once it is attached, and hides it for another
    // source) must resize the node, or its last rows are cut off.
    static const int onChanged =
        methodconnection::slotIndex(staticMetaObject, "onNodeWidgetChanged(BaseNodeDataModel*,qint32)");
    methodconnection::connect(&model, methodconnection::signalIndex<&BaseNodeDataModel::nodeWidgetChanged>(), this,
                              onChanged, Qt::UniqueConnection);
}

void BrindlewickEditor::onNodeWidgetChanged(BaseNodeDataModel* node, qint32)
{
    if (node && m_scene)
        m_scene->updateNodeGeometry(node->nodeId());
}

void BrindlewickEditor::detachNodesFromContext()
{
    if (!m_graphModel)
        return;
    for (NodeId id : m_graphModel->allNodeIds())
        if (const auto model = m_graphModel->nodeModel(id))
            model->detachContext();
}

void BrindlewickEditor::connectNodesForUndo()
{
    for (NodeId id : m_graphModel->allNodeIds())
        m_recorder->onNodeDataModelCreated(id, m_graphModel->nodeModel(id));
}

void BrindlewickEditor::resetContent(std::vector<std::shared_ptr<BaseNodeDataModel>>* keptNodes)
{
    // A closed document not yet released goes here, with this reset.
    if (m_releaseStage == ReleaseStage::History || m_releaseStage == ReleaseStage::Detach ||
        m_releaseStage == ReleaseStage::Items || m_releaseStage == ReleaseStage::Graph)
        m_releaseStage = ReleaseStage::None;
    m_nodesToDetach = {};
    if (!std::exchange(m_nodesDetached, false))
        detachNodesFromContext();
    if (keptNodes) {
        // The graph's tables are freed with the nodes, a part at a turn.
        auto tables = std::make_shared<BrindlewickGraphModel::LeftTables>();
        m_graphModel->clear(keptNodes, *tables);
        m_freeReleasedTables = [tables](std::size_t count) { return tables->freeSome(count); };
    } else {
        m_graphModel->clear(nullptr);
    }
    clearListDocks();
    if (m_mode == Action) {
        m_sceneContext->clear();
        for (const InfoField& field : kInfoFields)
            if (FocusLineEdit* edit = infoLineEdit(field.editName))
                edit->clear();
    } else if (FocusLineEdit* caption = infoLineEdit("lineEditCaption")) {
        caption->clear();
    }
    if (m_descriptionEdit)
        m_descriptionEdit->clear();
    m_savedNodeInfo.clear();
    m_damagedFile.clear();
    if (m_nodesList)
        m_nodesList->clearSearch();
}

bool BrindlewickEditor::closeAsTheProgramEnds()
{
    m_keepDocumentOnClose = true;
    const bool closed = close();
    m_keepDocumentOnClose = false;
    return closed;
}

void BrindlewickEditor::releaseDocument()
{
    if (m_mode != Action || m_keepDocumentOnClose)
        return;
    // The window goes at once; what it showed goes on the next turns.
    if (m_releaseStage == ReleaseStage::None)
        QTimer::singleShot(0, this, &BrindlewickEditor::releaseDocumentStep);
    m_releaseStage = ReleaseStage::History;
}

namespace {

// The node models let go, or detached from the action's context, on one
// turn of the event loop: a few tenths of a second of a large action's at
// most, on a loaded machine.
constexpr std::size_t kNodesReleasedPerTurn = 5000;
// The node models let go of on one turn: as many as this time allows, the
// clock read once every so many.
constexpr qint64 kNodesTurnNs = 12'000'000;
constexpr std::size_t kNodesBetweenClockReads = 64;

} // namespace

void BrindlewickEditor::releaseDocumentStep()
{
    switch (m_releaseStage) {
    case ReleaseStage::None:
        return;
    case ReleaseStage::History:
        // The history first: its commands hold nodes and records of their
        // own.
        m_releaseStage = ReleaseStage::Detach;
        m_undoStack.clear();
        {
            const QtNodes::NodeIdSet ids = m_graphModel->allNodeIds();
            m_nodesToDetach.assign(ids.begin(), ids.end());
        }
        break;
    case ReleaseStage::Detach: {
        // The nodes leave the context a part at a time, before the turn that
        // takes the items and tables.
        const std::size_t count = std::min(m_nodesToDetach.size(), kNodesReleasedPerTurn);
        for (auto id = m_nodesToDetach.end() - std::ptrdiff_t(count); id != m_nodesToDetach.end(); ++id)
            if (const auto model = m_graphModel->nodeModel(*id))
                model->detachContext();
        m_nodesToDetach.erase(m_nodesToDetach.end() - std::ptrdiff_t(count), m_nodesToDetach.end());
        if (m_nodesToDetach.empty()) {
            m_nodesToDetach = {};
            m_nodesDetached = true;
            m_releaseStage = ReleaseStage::Items;
        }
        break;
    }
    case ReleaseStage::Items:
        // The scene's items go a few milliseconds' worth at a turn, after a
        // turn that takes them from its tables; the graph's reset after
        // finds none left.
        if (!m_scene->droppingItems())
            m_scene->beginDroppingItems();
        else if (m_scene->dropItemsStep())
            m_releaseStage = ReleaseStage::Graph;
        break;
    case ReleaseStage::Graph:
        // The graph's tables go at once; the node models, which belong to no
        // graph from now on, a part at a time.
        m_releaseStage = ReleaseStage::Nodes;
        resetContent(&m_releasedNodes);
        break;
    case ReleaseStage::Nodes: {
        // A node's linked inputs hold the nodes upstream, so a chain of
        // them would go with its last node, all on one turn: what each node
        // that goes held upstream is handed over to go next, each turn
        // letting go of as many as a few milliseconds allow.
        const BaseNodeParameter::UpstreamCollector collect(m_releasedUpstream);
        QElapsedTimer clock;
        clock.start();
        for (std::size_t count = 1;; ++count) {
            std::shared_ptr<QtNodes::NodeDelegateModel> next;
            if (!m_releasedUpstream.empty()) {
                next = std::move(m_releasedUpstream.back());
                m_releasedUpstream.pop_back();
            } else if (!m_releasedNodes.empty()) {
                next = std::move(m_releasedNodes.back());
                m_releasedNodes.pop_back();
            } else if (!m_freeReleasedTables || m_freeReleasedTables(kNodesBetweenClockReads)) {
                m_freeReleasedTables = nullptr;
                break;
            }
            // What it held upstream joins the list as it goes.
            next.reset();
            if (count % kNodesBetweenClockReads == 0 && clock.nsecsElapsed() > kNodesTurnNs)
                break;
        }
        if (!m_releasedNodes.empty() || !m_releasedUpstream.empty() || m_freeReleasedTables)
            break;
        m_releasedNodes = {};
        m_releasedUpstream = {};
        m_releaseStage = ReleaseStage::None;
        returnFreedMemory();
        return;
    }
    }
    // What this turn freed is folded into the allocator's lists now, not in
    // some later turn that frees a large block.
    settleFreedMemory();
    // A timer, not a posted call: the event loop then takes the window
    // system's events and other timers between any two turns.
    QTimer::singleShot(1, this, &BrindlewickEditor::releaseDocumentStep);
}

void BrindlewickEditor::addPermanentNodes()
{
    const double w = m_view->width();
    const double h = m_view->height();
    m_scene->setSceneRect(0, 0, w, h);
    m_view->setSceneRect(0, 0, w, h);
    m_view->centerOn(w / 2, h / 2);
    auto place = [this](const QString& type, bool widget, QPointF at) {
        const NodeId id =
            m_graphModel->addNode(type, widget, QtNodes::AbstractGraphModel::RegularNode, QString());
        if (id != QtNodes::InvalidNodeId)
            m_graphModel->setNodeData(id, QtNodes::NodeRole::Position, at);
    };
    if (m_mode == Action) {
        place(StartModel::kIdentifier, true, QPointF(w / 2, h / 2));
    } else {
        place(QStringLiteral("InputsNode"), false, QPointF(w / 2 - 100, h / 2));
        place(QStringLiteral("OutputsNode"), false, QPointF(w / 2 + 100, h / 2));
    }
}

// --- title --------------------------------------------------------------------------------

QString BrindlewickEditor::baseTitle() const
{
    if (m_mode == Action)
        return tr("Brindlewick Editor - [%1]").arg(m_fileName.isEmpty() ? tr("No Name") : m_fileName);
    QString caption = m_fallbackCaption;
    if (m_savedNodeInfo)
        caption = m_savedNodeInfo->caption.isEmpty() ? tr("<Empty caption>") : m_savedNodeInfo->caption;
    return (m_mode == CustomNode ? tr("Custom Node Editor - [%1]") : tr("Library Node Editor - [%1]"))
        .arg(caption);
}

void BrindlewickEditor::updateWindowTitle()
{
    onCleanChanged(m_undoStack.isClean());
}

void BrindlewickEditor::onCleanChanged(bool clean)
{
    setWindowTitle(clean ? baseTitle() : baseTitle() + QStringLiteral(" *"));
}

// --- new and open -------------------------------------------------------------------------

void BrindlewickEditor::newDocument(const QString& name)
{
    resetContent();
    if (!name.isEmpty())
        if (FocusLineEdit* caption = infoLineEdit("lineEditCaption"))
            caption->setText(name);
    addPermanentNodes();
    attachNodesToContext();
    m_undoStack.clear();
    // A new document counts as modified until it is saved.
    m_undoStack.resetClean();
    m_fileName.clear();
    m_nodeName.clear();
    m_fallbackCaption = tr("<Empty caption>");
    updateWindowTitle();
}

void BrindlewickEditor::showInfoTexts()
{
    for (const InfoField& field : kInfoFields)
        if (FocusLineEdit* edit = infoLineEdit(field.editName))
            edit->setText((m_sceneContext->*field.get)());
    if (m_descriptionEdit)
        m_descriptionEdit->setPlainText(m_sceneContext->description());
}

bool BrindlewickEditor::openAction(const QString& path)
{
    m_openRefusal.clear();
    if (m_mode != Action)
        return false;
    // A file that cannot be read changes nothing: the window keeps its
    // document under its own name, so no later save writes it over the file.
    // A FIFO, device or folder, or a file far larger than any action, is
    // refused with its reason before it is read.
    QByteArray bytes;
    const FileReading reading = readActionFileBytes(path, bytes);
    if (!reading.read()) {
        m_openRefusal = reading.reason;
        m_prompts->showError(this,
                             tr("The file %1 cannot be opened: %2.").arg(QDir::toNativeSeparators(path), reading.reason),
                             QString());
        m_keepDocumentOnClose = true;
        close();
        m_keepDocumentOnClose = false;
        return false;
    }
    m_fileName = path;
    m_undoStack.clear();
    updateWindowTitle();

    resetContent();
    const std::unique_ptr<BaseActionFile> file = actionFileForReading(path);
    file->setRegistry(m_registry);
    // The list's own copy is what the context and the nodes see.
    connect(file.get(), &BaseActionFile::parameterLoaded, this,
            [this](QSharedPointer<ParameterData> parameter) { parametersEditor()->addParameterData(parameter); });
    connect(file.get(), &BaseActionFile::variableLoaded, this,
            [this](QSharedPointer<VariableData> variable) { variablesEditor()->addVariableData(variable); });
    connect(file.get(), &BaseActionFile::customNodeLoaded, this, [this](QSharedPointer<CustomNodeInfo> node) {
        m_sceneContext->addCustomNodeAndNotify(node, false);
        m_registry->registerCustomNode(node);
    });

    // The graph is read from the document's own parse.
    if (auto* json = dynamic_cast<JsonNodesFile*>(file.get()))
        json->setKeepsParsedGraph(true);
    bool loaded = file->load(bytes, false, true, true, true, {});
    // The file's text is read: its memory goes back before the nodes and
    // their items are made, which can take it again.
    bytes = QByteArray();
    QString error = file->errorString();
    if (loaded) {
        m_sceneContext->setName(file->name);
        m_sceneContext->setDescription(file->description);
        m_sceneContext->setCategory(file->category);
        m_sceneContext->setAuthor(file->author);
        m_sceneContext->setAuthorContacts(file->authorContacts);
        m_sceneContext->setTags(file->tags);
        showInfoTexts();
        loaded = m_graphModel->loadFromActionFile(*file, m_sceneContext->customNodes());
        if (!loaded)
            error = m_graphModel->loadError();
        attachNodesToContext();
    }
    if (!loaded) {
        // What could be read stays to look at, but the file is never saved
        // over: its content would be lost.
        if (m_graphModel->allNodeIds().empty())
            addPermanentNodes();
        attachNodesToContext();
        m_damagedFile = path;
        m_prompts->showError(
            this, tr("The file %1 could not be read completely.").arg(QDir::toNativeSeparators(path)),
            tr("%1\nIt will not be saved over; use Save As to keep what was read.").arg(error));
    } else if (!m_graphModel->unknownNodes().isEmpty()) {
        // Nodes of a type or library this machine lacks were left out: the
        // rest can be edited, but saving it over the file would drop them.
        m_damagedFile = path;
        m_prompts->showError(
            this,
            tr("The file %1 holds nodes that cannot be made here.").arg(QDir::toNativeSeparators(path)),
            tr("Left out: %1\nIt will not be saved over; use Save As to keep the rest.")
                .arg(m_graphModel->unknownNodes().join(QStringLiteral(", "))));
    }
    if (loaded && !m_graphModel->loadWarnings().isEmpty())
        showLeftOut(path, m_graphModel->loadWarnings());
    if (loaded) {
        // Such a node is shown so it can be taken out, but the action is not
        // saved while it holds it. Only custom nodes can contain themselves:
        // the other nodes of a large action are neither copied nor visited.
        const NodesMap customNodes = m_graphModel->customNodeModels();
        if (const QString cycle = selfReachingCustomNode(customNodes, m_registry->customNodes()); !cycle.isEmpty())
            m_prompts->showError(
                this, tr("The file %1 holds a custom node that contains itself.").arg(QDir::toNativeSeparators(path)),
                tr("%1\nTake it out before saving the action.").arg(selfReachingCustomNodeText(cycle)));
    }
    connectNodesForUndo();
    m_undoStack.setClean();
    updateWindowTitle();
    return true;
}

void BrindlewickEditor::showLeftOut(const QString& path, const QStringList& warnings)
{
    // The graph stands without what was left out; a save writes it so. The
    // box names what was: node records, connections, or both.
    const auto isNode = [](const QString& warning) {
        return warning.startsWith(QLatin1String(noderecords::kLeftOutNodeWarning));
    };
    const bool nodes = std::any_of(warnings.begin(), warnings.end(), isNode);
    const bool connections = !std::all_of(warnings.begin(), warnings.end(), isNode);
    const QString file = QDir::toNativeSeparators(path);
    const QString text = nodes && connections
                             ? tr("The file %1 holds nodes and connections that were left out.")
                         : nodes ? tr("The file %1 holds nodes that were left out.")
                                 : tr("The file %1 holds connections that were left out.");
    m_prompts->showWarning(this, text.arg(file),
                           tr("%1\nSaving the action keeps it without them.").arg(warnings.join('\n')));
}

bool BrindlewickEditor::openCustomNode(QSharedPointer<CustomNodeInfo> definition)
{
    resetContent();
    if (definition) {
        if (FocusLineEdit* caption = infoLineEdit("lineEditCaption"))
            caption->setText(definition->caption);
        if (m_descriptionEdit)
            m_descriptionEdit->setPlainText(definition->description);
        definition->ensureVariablesParsed();
        showDefinitionLists(*definition);
    }
    const double w = m_view->width();
    const double h = m_view->height();
    if (!m_graphModel->loadCustomNodeGraph(definition, QPointF(w / 2, h / 2), QPointF(w / 2 + 200, h / 2)) &&
        definition) {
        m_prompts->showError(this,
                             tr("The graph of %1 could not be read completely.").arg(definition->caption),
                             m_graphModel->loadError());
    } else if (definition && !m_graphModel->unknownNodes().isEmpty()) {
        m_prompts->showError(this, tr("The graph of %1 holds nodes that cannot be made here.").arg(definition->caption),
                             tr("Left out: %1\nSaving this node keeps only the rest.")
                                 .arg(m_graphModel->unknownNodes().join(QStringLiteral(", "))));
    }
    attachNodesToContext();
    connectNodesForUndo();
    m_undoStack.clear();
    m_undoStack.setClean();
    m_nodeName = definition ? definition->name : QString();
    if (m_mode == LibraryNode && definition)
        m_libraryId = definition->libraryId;
    m_fallbackCaption =
        definition && !definition->caption.isEmpty() ? definition->caption : tr("<Empty caption>");
    updateWindowTitle();
    // Where the view was left, else the middle of the node's graph.
    centerView(definition && definition->viewCenter ? definition->viewCenter : nodesCenter());
    m_openNodeInfo = definition;
    return true;
}

// --- view ---------------------------------------------------------------------------------

QPointF BrindlewickEditor::viewCenterPoint() const
{
    return m_view->mapToScene(m_view->viewport()->rect().center());
}

void BrindlewickEditor::centerView(std::optional<QPointF> center)
{
    const int w = m_view->width();
    const int h = m_view->height();
    m_scene->setSceneRect(0, 0, w, h);
    const QPointF visible = m_view->mapToScene(QPoint(w, h)) - m_view->mapToScene(QPoint(0, 0));
    std::optional<QPointF> target = center;
    if (!target) {
        const char* type = m_mode == Action ? "StartNode" : "InputsNode";
        const auto models = m_graphModel->nodeModelsOfType(type);
        if (!models.empty())
            target =
                m_graphModel->nodeData((*models.begin())->nodeId(), QtNodes::NodeRole::Position).toPointF();
    }
    if (target)
        m_view->setSceneRect(target->x() - visible.x() / 2, target->y() - visible.y() / 2, visible.x(),
                             visible.y());
    else
        m_view->setSceneRect(0, 0, visible.x(), visible.y());
}

// --- saving an action ---------------------------------------------------------------------

void BrindlewickEditor::readInfoFields(BaseActionFile& file)
{
    for (const InfoField& field : kInfoFields) {
        FocusLineEdit* edit = infoLineEdit(field.editName);
        if (!edit)
            continue;
        file.*field.fileText = edit->text();
        // Leaving the field after the save records no edit.
        if (edit->hasFocus())
            m_textBeforeEdit = edit->text();
    }
    if (m_descriptionEdit) {
        file.description = m_descriptionEdit->toPlainText();
        if (m_descriptionEdit->hasFocus())
            m_textBeforeEdit = file.description;
    }
}

bool BrindlewickEditor::saveToFile(const QString& path)
{
    if (m_mode != Action || path.isEmpty())
        return false;
    if (!m_damagedFile.isEmpty() && QFileInfo(path) == QFileInfo(m_damagedFile)) {
        m_prompts->showError(
            this, tr("%1 was not read completely.").arg(QDir::toNativeSeparators(path)),
            tr("Saving over it would lose what could not be read. Save under another name."));
        return false;
    }
    const std::unique_ptr<BaseActionFile> file = actionFileForSaving(path);
    readInfoFields(*file);
    NodesMap nodes;
    PositionsMap positions;
    SizesMap sizes;
    ConnectionsMap connections;
    m_graphModel->exportGraphTables(nodes, positions, sizes, connections);
    if (const QString cycle = selfReachingCustomNode(nodes, m_registry->customNodes()); !cycle.isEmpty()) {
        m_prompts->showError(this, tr("The action cannot be saved."), selfReachingCustomNodeText(cycle));
        return false;
    }
    file->setWaypoints(m_graphModel->allConnectionWaypoints());
    file->setComments(m_graphModel->allComments());
    // What the user sees in the lists is what is saved.
    const QList<QSharedPointer<ParameterData>> parameters = this->parameters();
    const QList<QSharedPointer<VariableData>> variables = this->variables();
    QByteArray bytes;
    if (!file->save(bytes, parameters, variables, m_sceneContext->customNodes(), nodes, positions, sizes,
                    connections)) {
        m_prompts->showError(this, tr("The action cannot be saved."), file->errorString());
        return false;
    }
    // Written beside the file and moved over it only when complete: a failed
    // write leaves the old file whole.
    QString reason;
    if (!saveFile(path, bytes, &reason)) {
        m_prompts->showError(this, tr("The file %1 cannot be written.").arg(QDir::toNativeSeparators(path)),
                             reason);
        return false;
    }
    m_undoStack.setClean();
    return true;
}

void BrindlewickEditor::onSaveDocument()
{
    // The old binary form is read only: its file is kept and a new one
    // asked for.
    if (m_fileName.isEmpty() || m_fileName == m_damagedFile ||
        actionFileKindForPath(m_fileName) == ActionFileKind::OldBinary) {
        onSaveAsDocument();
        return;
    }
    if (saveToFile(m_fileName))
        updateWindowTitle();
}

void BrindlewickEditor::onSaveAsDocument()
{
    QSettings settings;
    const QString folder = settings.value(kLastFileDirKey).toString();
    const QString filter = QStringList{tr("Brindlewick Files (%1)").arg(QStringLiteral("*.bwb *.bwf")),
                                       tr("Brindlewick Binary File (%1)").arg(QStringLiteral("*.bwb")),
                                       tr("Brindlewick Source File (%1)").arg(QStringLiteral("*.bwf"))}
                               .join(QStringLiteral(";;"));
    const QString name = m_prompts->saveFileName(this, tr("Save File As..."), folder, filter);
    if (name.isEmpty())
        return;
    settings.setValue(kLastFileDirKey, QFileInfo(name).absolutePath());
    if (!saveToFile(name))
        return;
    m_fileName = name;
    m_damagedFile.clear();
    updateWindowTitle();
}

// --- saving a node ------------------------------------------------------------------------

QSharedPointer<CustomNodeInfo> BrindlewickEditor::makeCustomNodeInfo(const QString& name)
{
    // The inputs, outputs and variables are those the docks show (a window
    // without them keeps those the node was opened with), copied so that
    // nothing is shared with the window.
    const CustomNodeInfo::ModificationTypes lists =
        CustomNodeInfo::InputsModified | CustomNodeInfo::OutputsModified | CustomNodeInfo::VariablesModified;
    QSharedPointer<CustomNodeInfo> info;
    if (inputsEditor() && outputsEditor() && variablesEditor()) {
        CustomNodeInfo shown;
        for (int i = 0; i < inputsEditor()->count(); ++i)
            shown.addInput(inputsEditor()->parameterAt(i)->parameterData()->settings());
        for (int i = 0; i < outputsEditor()->count(); ++i)
            shown.addOutput(outputsEditor()->variableAt(i)->variableData());
        for (int i = 0; i < variablesEditor()->count(); ++i)
            shown.variables.append(variablesEditor()->variableAt(i)->variableData());
        shown.variablesParsed = true;
        info.reset(shown.clone(lists));
    } else {
        info.reset(m_openNodeInfo ? m_openNodeInfo->clone(lists) : new CustomNodeInfo());
    }
    info->name = name;
    if (FocusLineEdit* caption = infoLineEdit("lineEditCaption"))
        info->caption = caption->text();
    if (m_descriptionEdit)
        info->description = m_descriptionEdit->toPlainText();
    if (m_mode == LibraryNode) {
        info->isLibraryNode = true;
        info->libraryId = m_libraryId;
    }
    m_graphModel->saveToBinary(info->algorithm);
    return info;
}

bool BrindlewickEditor::saveCustomNode()
{
    QString name = m_nodeName;
    auto taken = [this](const QString& candidate) {
        if (m_mode == LibraryNode)
            return !m_registry->libraryNode(m_libraryId, candidate).isNull();
        return m_sceneContext && !m_sceneContext->customNode(candidate).isNull();
    };
    if (name.isEmpty())
        name = freshName(taken);
    m_savedNodeInfo = makeCustomNodeInfo(name);
    m_openNodeInfo = m_savedNodeInfo;
    if (FocusLineEdit* caption = infoLineEdit("lineEditCaption"); caption && caption->hasFocus())
        m_textBeforeEdit = caption->text();
    else if (m_descriptionEdit && m_descriptionEdit->hasFocus())
        m_textBeforeEdit = m_descriptionEdit->toPlainText();
    return true;
}

void BrindlewickEditor::onSaveCustomNode()
{
    if (m_undoStack.isClean()) {
        // Only a pending Info edit is worth a save then.
        QString text;
        FocusLineEdit* caption = infoLineEdit("lineEditCaption");
        if (caption && caption->hasFocus())
            text = caption->text();
        else if (m_descriptionEdit && m_descriptionEdit->hasFocus())
            text = m_descriptionEdit->toPlainText();
        else
            return;
        if (text == m_textBeforeEdit)
            return;
    }
    saveCustomNode();
    m_undoStack.setClean();
    updateWindowTitle();
}

bool BrindlewickEditor::maybeSaveCustomNode()
{
    const bool library = m_mode == LibraryNode;
    QString text;
    QString informative;
    if (!m_nodeName.isEmpty()) {
        text = library ? tr("The Library Node has been modified.") : tr("The Custom Node has been modified.");
        informative = tr("Do you want to save your changes?");
    } else {
        text = library ? tr("Do you want to save your New Library Node?")
                       : tr("Do you want to save your New Custom Node?");
    }
    switch (m_prompts->askToSave(this, text, informative, false)) {
    case DocumentPrompts::Choice::Save:
        return saveCustomNode();
    case DocumentPrompts::Choice::Discard:
        return true;
    case DocumentPrompts::Choice::Cancel:
        break;
    }
    return false;
}

void BrindlewickEditor::handOverSavedNode()
{
    if (!m_savedNodeInfo)
        return;
    if (m_mode == CustomNode && m_sceneContext) {
        if (!m_nodeName.isEmpty())
            m_sceneContext->modifyCustomNode(m_nodeName, m_savedNodeInfo, true, {});
        else
            m_sceneContext->addCustomNodeAndNotify(m_savedNodeInfo, true);
    } else if (m_mode == LibraryNode) {
        if (!m_nodeName.isEmpty())
            m_registry->modifyLibraryNode(m_libraryId, m_savedNodeInfo);
        else
            m_registry->addLibraryNode(m_libraryId, m_savedNodeInfo);
    }
}

// --- clipboard edits ----------------------------------------------------------------------

void BrindlewickEditor::onCopyNodes()
{
    m_graphModel->copyNodes(m_scene->selectedModifiableNodeIds(), QtNodes::InvalidNodeId,
                            m_graphModel->copyCommentRecords(m_scene->selectedCommentIds()));
}

void BrindlewickEditor::onCutNodes()
{
    m_graphModel->cutNodes(m_scene->selectedModifiableNodeIds(), QtNodes::InvalidNodeId,
                           m_graphModel->copyCommentRecords(m_scene->selectedCommentIds()));
}

void BrindlewickEditor::onPasteNodes()
{
    // The scene point under the middle of the view.
    const QPointF target = m_view->mapToScene(QPoint(m_view->width() / 2, m_view->height() / 2));
    QtNodes::NodeIdSet nodes;
    QtNodes::ConnectionIdSet connections;
    QList<QtNodes::CommentId> comments;
    if (!m_graphModel->pasteNodes(nodes, connections, target, &comments))
        return;
    m_scene->selectNodesWithConnections(nodes);
    for (QtNodes::CommentId id : comments)
        if (QGraphicsItem* item = m_scene->commentGraphicsObject(id))
            item->setSelected(true);
}

void BrindlewickEditor::onDuplicateNodes()
{
    m_graphModel->duplicateNodes(m_scene->selectedModifiableNodeIds(), true,
                                 m_graphModel->copyCommentRecords(m_scene->selectedCommentIds()));
}

void BrindlewickEditor::onUserNodeCaptionHeaderButtonClicked(NodeId nodeId, bool isSelected, int index)
{
    if (index == BrindlewickGraphModel::DeleteButton) {
        if (isSelected)
            m_scene->deleteSelection(true);
        else if (m_graphModel->nodeUserModifiable(nodeId))
            m_scene->deleteNodeByUser(nodeId);
    } else if (index == BrindlewickGraphModel::DuplicateButton) {
        const QtNodes::NodeIdSet nodes =
            isSelected ? m_scene->selectedModifiableNodeIds() : QtNodes::NodeIdSet{nodeId};
        m_graphModel->duplicateNodes(nodes, isSelected, {});
        m_view->viewport()->update();
    }
}

void BrindlewickEditor::onAddComment()
{
    QWidget* viewport = m_view->viewport();
    QPoint point = viewport->mapFromGlobal(QCursor::pos());
    if (!viewport->rect().contains(point))
        point = viewport->rect().center();
    m_scene->addComment(m_view->mapToScene(point));
}
