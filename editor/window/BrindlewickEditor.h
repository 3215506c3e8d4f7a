#pragma once
#include "canvas/Definitions.h"
#include "editor/window/EditorMode.h"
#include "model/customnodes/PortInfo.h"
#include "model/types/NodePortType.h"

#include "model/customnodes/CustomNodeInfo.h"

#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QPointF>
#include <QSharedPointer>
#include <QString>
#include <QUndoStack>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ActionSceneContext;
class BaseActionFile;
class BaseNodeDataModel;
class BaseSceneContext;
class BrindlewickGraphModel;
class BrindlewickGraphScene;
class BrindlewickRegistry;
class CustomNodeContext;
class CustomNodeInfo;
class DockTitleBar;
class DocumentPrompts;
class GraphUndoRecorder;
class InputsModel;
class OutputsModel;
class PortListNodeModel;
class ParameterData;
class ParameterItem;
class QDataStream;
class VariableItem;
class VariableData;
struct CustomNodeEditing;
class FocusLineEdit;
class FocusTextEdit;
class EntryListWidget;
class NodesList;
class ParametersEditorWidget;
class VariablesEditorWidget;
class NodesListTreeView;
class QAction;
class QComboBox;
class QDataStream;
class QDockWidget;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QStandardItem;
class QToolButton;
class QTreeView;
class QUndoCommand;
class QVBoxLayout;

namespace QtNodes {
class BasicGraphicsScene;
class GraphicsView;
class NodeDelegateModel;
} // namespace QtNodes

// The window in which one node graph is edited: an action, a custom node of
// the action being edited, or a node of a custom-node library. It shows the
// graph in the canvas view with zoom controls in the status bar, the node
// catalogue and the document's info, variables and parameters (or inputs and
// outputs) in docks, and keeps one undo stack for every edit.
//
// Documents: a new or opened action (saved atomically, as ".bwb" or as
// JSON), or a custom or library node definition. The title carries " *"
// while the undo stack is away from its saved point; closing then asks.
// An action file that could not be read completely is never written over:
// saving it asks for another file. What fails is told through the window's
// prompts.
class BrindlewickEditor : public QMainWindow
{
    Q_OBJECT
public:
    // The clipboard format of a copied custom or library node.
    static const char* const kCustomNodeMimeType;

    // The dock panels, in the order they are built and listed in Panels.
    enum Dock
    {
        NodesListDock,
        InfoDock,
        VariablesDock,
        ParametersDock,
        InputsDock,
        OutputsDock,
        DockCount
    };

    // The widgets of one dock: the dock, the content widget it carries, the
    // body inside the content, the body's layout and the title bar. The list
    // docks also have their add and clear buttons; their list editor goes at
    // the end of the body layout.
    struct DockParts
    {
        QDockWidget* dock = nullptr;
        QWidget* content = nullptr;
        QWidget* body = nullptr;
        QVBoxLayout* bodyLayout = nullptr;
        DockTitleBar* titleBar = nullptr;
        QToolButton* addButton = nullptr;
        QToolButton* clearButton = nullptr;
        // The list editor under the toolbar (list docks only).
        EntryListWidget* listEditor = nullptr;
    };

    BrindlewickEditor(QWidget* parent, int mode, bool listCustomNodes, ActionSceneContext* sceneContext,
                      QList<QString>* favorites);
    ~BrindlewickEditor() override;

    EditorMode mode() const { return m_mode; }
    QUndoStack& undoStack() { return m_undoStack; }
    BrindlewickGraphModel& graphModel() const { return *m_graphModel; }
    // Action mode: a closed window lets its document go over the next turns
    // of the event loop, the program answering between them; true until all
    // of it has gone.
    bool releasingDocument() const { return m_releaseStage != ReleaseStage::None; }
    QtNodes::BasicGraphicsScene* scene() const;
    QtNodes::GraphicsView* view() const { return m_view; }
    QComboBox* zoomComboBox() const { return m_zoomComboBox; }
    const QList<double>& zoomSteps() const { return m_zoomSteps; }
    const DockParts& dockParts(Dock dock) const { return m_docks[dock]; }
    // The docks the mode has, in Panels order.
    QList<Dock> modeDocks() const;
    QLineEdit* nodesSearchField() const { return m_nodesSearch; }
    NodesListTreeView* nodesListView() const { return m_nodesListView; }
    NodesList* nodesList() const { return m_nodesList; }
    // The list editors of the mode's list docks (null for a dock the mode
    // does not have).
    VariablesEditorWidget* variablesEditor() const;
    ParametersEditorWidget* parametersEditor() const;
    ParametersEditorWidget* inputsEditor() const;
    VariablesEditorWidget* outputsEditor() const;
    QMenu* customNodeMenu() const { return m_customNodeMenu.get(); }
    QMenu* libraryNodeMenu() const { return m_libraryNodeMenu.get(); }
    FocusLineEdit* infoLineEdit(const char* objectName) const;
    FocusTextEdit* descriptionEdit() const { return m_descriptionEdit; }
    // Puts a list dock's editor under its toolbar.
    void setListEditor(Dock dock, QWidget* editor);
    bool listCustomNodes() const { return m_listCustomNodes; }

    // --- documents ---------------------------------------------------------------

    // An empty document of the mode (modified until saved); a name goes
    // into the caption field.
    void newDocument(const QString& name = QString());
    // Action mode only. False, the user told why and the window closed,
    // when the file could not be read at all (not a regular file, too large,
    // refused); true when it was read, also when only in part.
    bool openAction(const QString& path);
    // File > Close as the program ends: asked to save as ever, but the
    // document is not let go (the system takes the process's memory back);
    // false when the user kept the window.
    bool closeAsTheProgramEnds();
    // Why the last openAction could not read its file; empty after a read.
    QString openRefusal() const { return m_openRefusal; }
    // Node modes: shows the definition; always true.
    bool openCustomNode(QSharedPointer<CustomNodeInfo> definition);
    // Centres on the point, else on the Start (action) or Inputs node.
    void centerView(std::optional<QPointF> center = std::nullopt);
    // Action mode: writes the action atomically; false, the old file kept,
    // when it could not be written (the user is told why).
    bool saveToFile(const QString& path);
    bool maybeSaveCustomNode();
    bool saveCustomNode();
    QSharedPointer<CustomNodeInfo> makeCustomNodeInfo(const QString& name);

    const QString& fileName() const { return m_fileName; }
    const QString& nodeName() const { return m_nodeName; }
    const QString& libraryId() const { return m_libraryId; }
    void setLibraryId(const QString& id) { m_libraryId = id; }
    QSharedPointer<CustomNodeInfo> savedNodeInfo() const { return m_savedNodeInfo; }
    QSharedPointer<CustomNodeInfo> openNodeInfo() const { return m_openNodeInfo; }
    QPointF lastViewCenter() const { return m_lastViewCenter; }
    // The path of an action that failed to load, which is never saved over.
    const QString& damagedFile() const { return m_damagedFile; }
    // The records the Parameters and Variables lists hold, in list order
    // (empty in the node modes, which have no Parameters list).
    QList<QSharedPointer<ParameterData>> parameters() const;
    QList<QSharedPointer<VariableData>> variables() const;
    // The context the graph's nodes are attached to.
    BaseSceneContext* nodeContext() const;
    ActionSceneContext* actionContext() const { return m_sceneContext; }

    // --- the lists and the graph in step (BrindlewickEditorLists.cpp) ------------

    // The context the variables list feeds: the action's, or the editor's own
    // in the node modes; inputs and outputs of a node go to the editor's own.
    BaseSceneContext* variablesContext() const;
    CustomNodeContext* customNodeContext() const { return m_customNodeContext.get(); }
    // The graph's Inputs and Outputs nodes (remembered once found); null when
    // the graph has none.
    std::shared_ptr<InputsModel> findInputsNode();
    std::shared_ptr<OutputsModel> findOutputsNode();
    // The node's ports, each with the far ends of its connections.
    std::vector<PortInfo> collectInputsNodePorts();
    std::vector<PortInfo> collectOutputsNodePorts();
    // Makes the node again under its id and at its place with these ports
    // and their connections (reroute points kept); pushes no undo command.
    void rebuildInputsNode(const std::vector<PortInfo>& ports);
    void rebuildOutputsNode(const std::vector<PortInfo>& ports);
    // The connections of one port with their reroute points, and back.
    void writePortConnections(QtNodes::NodeId node, QtNodes::PortType portType, QtNodes::PortIndex index,
                              QDataStream& out) const;
    void readPortConnections(QtNodes::NodeId node, QtNodes::PortType portType, QtNodes::PortIndex index,
                             QDataStream& in);

    void setPrompts(std::shared_ptr<DocumentPrompts> prompts);
    DocumentPrompts& prompts() const { return *m_prompts; }
    QList<QString>* initialFavorites() const { return m_initialFavorites; }

    // The geometry and dock layout, under the mode's settings keys.
    void saveWindowSettings() const;
    void restoreWindowSettings();

    // --- custom and library nodes --------------------------------------------------

    // The action editor's child window for custom and library nodes; null
    // until the first one is opened.
    BrindlewickEditor* childEditor() const;
    // Whether a node-from-selection replacement waits for the child's save.
    bool replaceSelectionPending() const;

signals:
    void windowClosed();
    void windowShowed();

public slots:
    void onZoomIn();
    void onZoomOut();
    void onZoom100();
    void onScaled(double scale);
    void onComboBoxSceneScaleIndexChanged(int index);
    void onComboBoxSceneScaleEditFinished();
    void onToggleNavigator(bool checked);
    void onToggleSnapToGrid(bool checked);
    void updateEditorStyle(bool isLibraryNode);
    void onCloseDocument();
    void onVariablesEditorNewUndoCommandAdded(QUndoCommand* command);
    void onParametersEditorNewUndoCommandAdded(QUndoCommand* command);
    void onInputsEditorNewUndoCommandAdded(QUndoCommand* command);
    void onOutputsEditorNewUndoCommandAdded(QUndoCommand* command);
    void onClipboardDataChanged();
    void onSaveDocument();
    void onSaveAsDocument();
    void onSaveCustomNode();
    void onCutNodes();
    void onCopyNodes();
    void onPasteNodes();
    void onDuplicateNodes();
    void onAddComment();
    void onCleanChanged(bool clean);
    // 0 deletes the node (or the selection), 1 duplicates it (or the selection).
    void onUserNodeCaptionHeaderButtonClicked(QtNodes::NodeId nodeId, bool isSelected, int index);
    void updateWindowTitle();

    // The list docks' signals.
    void onParameterAdded(ParameterItem* param, int32_t index);
    void onParameterRemoved(ParameterItem* param, int32_t index);
    void onParametersCleared();
    void onVariableAdded(VariableItem* var, int32_t index);
    void onVariableRemoved(VariableItem* var, int32_t index);
    void onVariablesCleared();
    void onInputAdded(ParameterItem* param, int32_t index);
    void onInputRemoved(ParameterItem* param, int32_t index);
    void onInputsCleared();
    void onInputIdChanged(int32_t index, QString old_value, QString new_value);
    void onInputTypeChanged(int32_t index, NodeParameterType old_type, NodeParameterType new_type);
    void onInputCaptionChanged(int32_t index, QString old_value, QString new_value);
    void onInputMoved(int32_t fromIndex, int32_t toIndex);
    void onInputMovedDown(int32_t index);
    void onInputMovedUp(int32_t index);
    void onInputBeforeDelete(int32_t index, QDataStream& data);
    void onInputBeforeTypeChange(int32_t index, QDataStream& data);
    void onInputAfterUndoDelete(int32_t index, QDataStream& data);
    void onInputAfterUndoTypeChange(int32_t index, QDataStream& data);
    void onInputBeforeClear(QDataStream& data);
    void onInputAfterUndoClear(QDataStream& data);
    void onOutputAdded(VariableItem* var, int32_t index);
    void onOutputRemoved(VariableItem* var, int32_t index);
    void onOutputsCleared();
    void onOutputIdChanged(int32_t index, QString old_value, QString new_value);
    void onOutputTypeChanged(int32_t index, NodePortType old_type, NodePortType new_type);
    void onOutputCaptionChanged(int32_t index, QString old_value, QString new_value);
    void onOutputMoved(int32_t fromIndex, int32_t toIndex);
    void onOutputMovedDown(int32_t index);
    void onOutputMovedUp(int32_t index);
    void onOutputBeforeDelete(int32_t index, QDataStream& data);
    void onOutputBeforeTypeChange(int32_t index, QDataStream& data);
    void onOutputAfterUndoDelete(int32_t index, QDataStream& data);
    void onOutputAfterUndoTypeChange(int32_t index, QDataStream& data);
    void onOutputBeforeClear(QDataStream& data);
    void onOutputAfterUndoClear(QDataStream& data);

    // The list docks' buttons, each with its undo command.
    void onButtonAddParameterClicked(bool checked = false);
    void onButtonClearParametersClicked(bool checked = false);
    void onButtonAddInputClicked(bool checked = false);
    void onButtonClearInputsClicked(bool checked = false);
    void onButtonAddOutputClicked(bool checked = false);
    void onButtonClearOutputsClicked(bool checked = false);
    void onButtonAddVariableClicked(bool checked = false);
    void onButtonClearVariablesClicked(bool checked = false);
    // Custom and library nodes: the toolbar's two buttons, and editing a
    // definition (in the child window, or in place in a node window).
    void onButtonNewCustomNodeClicked(bool checked = false);
    void onButtonNewCustomNodeFromSelectionClicked(bool checked = false);
    void editNode(const QString& nodeName, const QString& libraryId, bool isLibraryNode);

private slots:
    // A node's body rows changed (followNodeBody).
    void onNodeWidgetChanged(BaseNodeDataModel* node, qint32 nodeData);
    // The nodes list's context menu entries.
    void onEditCustomNodeMenuItem(bool checked = false);
    void onDeleteCustomNodeMenuItem(bool checked = false);
    void onCopyCustomNodeMenuItem(bool checked = false);
    void onCutCustomNodeMenuItem(bool checked = false);
    void onPasteCustomNodeMenuItem(bool checked = false);
    void onEditLibNodeMenuItem(bool checked = false);
    void onCopyLibNodeMenuItem(bool checked = false);
    void onPasteLibNodeMenuItem(bool checked = false);
    // The action's custom nodes as its scene context announces them, and
    // library nodes changed in the registry.
    void onCustomNodeAdded(QSharedPointer<CustomNodeInfo> newCustomNodeInfo, bool addedByUser);
    void onCustomNodeDeleted(QString customNodeName, bool deletedByUser);
    void onCustomNodeModified(QString nodeName, QSharedPointer<CustomNodeInfo> customNodeInfo,
                              CustomNodeInfo::ModificationTypes modificationFlags, bool modifiedByUser);
    void onCustomNodesCleared();
    void onLibraryNodeModified(QSharedPointer<CustomNodeInfo> node,
                               CustomNodeInfo::ModificationTypes modificationFlags);
    void onNodeEditorClosed();
    void onNodeEditorShowed();
    void onNodeDoubleClicked(QtNodes::NodeId nodeId);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createActionToolbar(QVBoxLayout* centralLayout);
    void createDocks();
    DockParts& createDock(Dock dock, Qt::DockWidgetArea area);
    void fillNodesListDock(DockParts& parts);
    void fillInfoDock(DockParts& parts);
    void fillListDock(Dock dock, DockParts& parts);
    void createListEditor(Dock dock, DockParts& parts);
    void connectListEditors();
    void disconnectListEditors();
    // Empties the list docks (no undo) and the contexts they feed.
    void clearListDocks();
    // Shows a definition's inputs, outputs and variables in the docks.
    void showDefinitionLists(const CustomNodeInfo& definition);
    // The node-mode steps shared by inputs and outputs.
    bool editsPortNodes() const;
    // side Out: the Inputs node (its ports are outputs); In: the Outputs node.
    PortListNodeModel* portNode(QtNodes::PortType side);
    void rebuildPortNode(QtNodes::PortType side, const std::vector<PortInfo>& ports);
    void insertPortRecord(QtNodes::PortType side, int index, const QString& id, const QString& caption,
                          int valueType);
    void erasePortRecord(QtNodes::PortType side, int index);
    void clearPortRecords(QtNodes::PortType side);
    // The port's connections are dropped.
    void retypePortRecord(QtNodes::PortType side, int index, int valueType);
    // A null id keeps the name, a null caption the label; no rebuild.
    void relabelPortRecord(QtNodes::PortType side, int index, const QString* id, const QString& caption);
    void movePortRecord(QtNodes::PortType side, int from, int to);
    void writePortRecord(QtNodes::PortType side, int index, QDataStream& data);
    void readPortRecord(QtNodes::PortType side, int index, QDataStream& data);
    void writeAllPortRecords(QtNodes::PortType side, QDataStream& data);
    void readAllPortRecords(QtNodes::PortType side, QDataStream& data);
    std::vector<PortInfo> collectPortNodePorts(const PortListNodeModel* model, QtNodes::PortType side) const;
    void createNodesListMenus();
    void createStatusBar();
    void createView(QWidget* container);
    void applyViewSettings();
    void onDockTopLevelChanged(QDockWidget* dock, bool floating);
    void applyScale(double percent);
    void focusMenuBarThen(void (QUndoStack::*step)());
    void connectDocumentActions();
    void connectInfoFields();
    // Empties the document; with keptNodes, the node models are handed there
    // to be let go later.
    void resetContent(std::vector<std::shared_ptr<BaseNodeDataModel>>* keptNodes = nullptr);
    // Action mode, once the window closed: the action's history, items,
    // lists and nodes go, and their memory back to the system, on the turns
    // of the event loop that follow (releaseDocumentStep). The window is kept
    // for the next edit, which opens or makes a document of its own; one
    // made before the history and items went releases the old one itself.
    void releaseDocument();
    void releaseDocumentStep();
    void attachNodesToContext();
    // The node's size follows its body rows when they change.
    void followNodeBody(BaseNodeDataModel& model);
    void detachNodesFromContext();
    void connectNodesForUndo();
    // An empty scene the size of the view with the mode's permanent nodes.
    void addPermanentNodes();
    // The box of what an open of path left out (its load warnings).
    void showLeftOut(const QString& path, const QStringList& warnings);
    void showInfoTexts();
    void readInfoFields(BaseActionFile& file);
    void handOverSavedNode();
    QString baseTitle() const;
    QPointF viewCenterPoint() const;
    // Custom and library nodes (BrindlewickEditorCustomNodes.cpp,
    // BrindlewickEditorFromSelection.cpp).
    void connectCustomNodeHandlers();
    BrindlewickEditor* prepareChildEditor(bool isLibraryNode);
    void showChildEditor();
    void fillCustomNodeEntries();
    void rebuildModifiedLibraryNodes();
    QStandardItem* contextLibraryEntry() const;
    bool copyDefinitionToClipboard(const QSharedPointer<CustomNodeInfo>& definition);
    void loadSelectionIntoCustomNodeEditor(BrindlewickEditor* child, QDataStream& fragment,
                                           const QList<std::pair<QtNodes::NodeId, QtNodes::PortIndex>>& inputs,
                                           const QList<std::pair<QtNodes::NodeId, QtNodes::PortIndex>>& outputs,
                                           const QSharedPointer<CustomNodeInfo>& definition,
                                           const QMap<QString, QString>& renamedParameters);
    void replaceSelectionWithCustomNode(const QSharedPointer<CustomNodeInfo>& definition);
    // The middle of all nodes of the graph (a node of unknown size counts as
    // 100 by 100); nothing for an empty graph.
    std::optional<QPointF> nodesCenter() const;

    EditorMode m_mode;
    bool m_listCustomNodes;
    QList<QString>* m_initialFavorites;
    QUndoStack m_undoStack;
    // The caller's context in the node modes; in Action mode the window's own.
    ActionSceneContext* m_sceneContext = nullptr;
    std::unique_ptr<ActionSceneContext> m_ownContext;
    std::unique_ptr<CustomNodeContext> m_customNodeContext;
    std::shared_ptr<BrindlewickRegistry> m_registry;
    std::unique_ptr<BrindlewickGraphModel> m_graphModel;
    BrindlewickGraphScene* m_scene = nullptr;
    GraphUndoRecorder* m_recorder = nullptr;
    std::shared_ptr<DocumentPrompts> m_prompts;

    QString m_fileName;
    QString m_nodeName;
    QString m_libraryId;
    QString m_fallbackCaption;
    QString m_openRefusal;
    // A refused open closes the window keeping the document it had.
    bool m_keepDocumentOnClose = false;
    // What of a closed document is still to go: its history (History), its
    // nodes' hold on the action's context (Detach), the scene's items
    // (Items), the graph's tables and lists (Graph), then the node models
    // taken from its graph (Nodes).
    enum class ReleaseStage
    {
        None,
        History,
        Detach,
        Items,
        Graph,
        Nodes,
    };
    ReleaseStage m_releaseStage = ReleaseStage::None;
    // The nodes still to be detached from the closed action's context, and
    // whether all are (the graph's reset then leaves them be).
    std::vector<QtNodes::NodeId> m_nodesToDetach;
    bool m_nodesDetached = false;
    std::vector<std::shared_ptr<BaseNodeDataModel>> m_releasedNodes;
    // What the released nodes held upstream, released after them.
    std::vector<std::shared_ptr<QtNodes::NodeDelegateModel>> m_releasedUpstream;
    // Frees up to so many entries of the released graph's tables; true once
    // none is left. Empty when there are none.
    std::function<bool(std::size_t)> m_freeReleasedTables;
    QString m_damagedFile;
    QString m_textBeforeEdit;
    QSharedPointer<CustomNodeInfo> m_openNodeInfo;
    QSharedPointer<CustomNodeInfo> m_savedNodeInfo;
    QPointF m_lastViewCenter;
    // The graph's Inputs and Outputs nodes once found; a rebuild replaces them.
    std::shared_ptr<InputsModel> m_inputsModel;
    std::shared_ptr<OutputsModel> m_outputsModel;
    QtNodes::GraphicsView* m_view = nullptr;
    QList<double> m_zoomSteps;

    QAction* m_actSave = nullptr;
    QAction* m_actSaveAs = nullptr;
    QAction* m_actSaveNode = nullptr;
    QAction* m_actClose = nullptr;
    QAction* m_actZoomIn = nullptr;
    QAction* m_actZoomOut = nullptr;
    QAction* m_actZoom100 = nullptr;
    QAction* m_actNavigator = nullptr;
    QAction* m_actSnapToGrid = nullptr;
    QAction* m_actCut = nullptr;
    QAction* m_actCopy = nullptr;
    QAction* m_actPaste = nullptr;
    QAction* m_actDuplicate = nullptr;
    QAction* m_actAddComment = nullptr;
    QAction* m_actUndo = nullptr;
    QAction* m_actRedo = nullptr;
    QAction* m_actPasteCustomNode = nullptr;
    QAction* m_actPasteLibNode = nullptr;
    QMenu* m_menuFile = nullptr;
    QMenu* m_menuEdit = nullptr;
    QMenu* m_menuView = nullptr;
    QMenu* m_menuPanels = nullptr;
    std::unique_ptr<QMenu> m_customNodeMenu;
    std::unique_ptr<QMenu> m_libraryNodeMenu;

    QWidget* m_centralFrameContainer = nullptr;
    DockParts m_docks[DockCount];
    bool m_showFloatingDock[DockCount];
    QLineEdit* m_nodesSearch = nullptr;
    NodesListTreeView* m_nodesListView = nullptr;
    NodesList* m_nodesList = nullptr;
    FocusTextEdit* m_descriptionEdit = nullptr;
    QComboBox* m_zoomComboBox = nullptr;
    std::unique_ptr<CustomNodeEditing> m_customNodeEditing;
};
