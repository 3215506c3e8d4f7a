/*
 * Builds the main window around one graph and handles its zoom, view settings, undo entry points,
 * clipboard state, showing and closing. The constructor fixes the order: actions come before the
 * menus that hold them, and the docks and status bar before the canvas view, whose wiring relies
 * on them. Zoom travels both ways: a step made in the view reaches onScaled, while a value picked
 * or typed in the combo box ends in applyScale. Edits meet in m_undoStack, whose clean state
 * decides whether closeEvent asks to save. View toggles and window layout persist through
 * QSettings.
 */
#include "editor/window/BrindlewickEditor.h"

#include "editor/graph/BrindlewickGraphModel.h"
#include "editor/docks/FavoritesFile.h"
#include "editor/docks/NodesList.h"
#include "editor/window/CustomNodeEditing.h"
#include "editor/scene/BrindlewickGraphScene.h"
#include "editor/undo/GraphUndoRecorder.h"
#include "editor/window/DocumentPrompts.h"
#include "editor/window/EditorModeTraits.h"
#include "editor/window/GraphicsViewToolTipEventFilter.h"
#include "model/actioncontext/ActionSceneContext.h"
#include "model/customnodes/CustomNodeContext.h"
#include "model/editors/DarkStyleSheet.h"
#include "model/registry/BrindlewickRegistry.h"

#include "canvas/BasicGraphicsScene.h"
#include "canvas/GraphicsView.h"
#include "canvas/GraphicsViewStyle.h"
#include "canvas/NavigationMinimap.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// These two keys carry no mode, so an action window and a node window share the same navigator and
// grid choice. The window layout differs: saveWindowSettings puts it under a group taken from the
// mode.
const QString kNavigatorKey = QStringLiteral("view/navigatorVisible");
const QString kSnapToGridKey = QStringLiteral("view/snapToGrid");
// Limits in percent for a typed zoom value only; the steps offered in the combo box and those of
// the view do not pass through them.
const double kMinimumZoom = 5.0;
const double kMaximumZoom = 200.0;
const double kActualSize = 100.0;

bool clipboardHas(const QString& format)
{
    // The clipboard may have no data object at all, which counts as not having the format.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasFormat(format);
}

QString zoomText(double percent)
{
    // The 'g' format drops trailing zeros, so 100.0 becomes "100 %" and 12.5 becomes "12.5 %".
    // onComboBoxSceneScaleEditFinished strips the sign and the space again when it reads such a
    // text.
    return QStringLiteral("%1 %").arg(QString::number(percent, 'g'));
}

} // namespace

// The window does not own sceneContext or favorites, so in the node modes the caller's context has
// to outlive it. Each step below uses what earlier ones made: createView dereferences m_nodesList
// and so needs the docks, and the saved layout comes last because it can only be applied to docks
// that exist.
BrindlewickEditor::BrindlewickEditor(QWidget* parent, int mode, bool listCustomNodes,
                                     ActionSceneContext* sceneContext, QList<QString>* favorites)
    : QMainWindow(parent)
    , m_mode(static_cast<EditorMode>(mode))
    , m_listCustomNodes(listCustomNodes)
    , m_initialFavorites(favorites)
    , m_zoomSteps(QtNodes::GraphicsView::zoomSteps())
{
    // The array has no initialiser of its own. Starting at true lets the first showEvent show
    // docks that the restored layout left floating, before a hideEvent has recorded anything.
    std::fill(std::begin(m_showFloatingDock), std::end(m_showFloatingDock), true);
    // The node modes edit inside the caller's context; an action has its own.
    if (m_mode != Action) {
        m_sceneContext = sceneContext;
    } else {
        m_ownContext = std::make_unique<ActionSceneContext>();
        m_sceneContext = m_ownContext.get();
    }
    m_customNodeContext = std::make_unique<CustomNodeContext>();
    m_registry = BrindlewickRegistry::instance();
    m_prompts = std::make_shared<DialogDocumentPrompts>();
    m_fallbackCaption = tr("<Empty caption>");

    setTabPosition(Qt::RightDockWidgetArea, QTabWidget::North);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            &BrindlewickEditor::onClipboardDataChanged);
    setObjectName(QStringLiteral("MainWindow"));
    resize(800, 600);

    createActions();
    createMenus();
    applyDarkStyleSheet(this, QString());

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->setObjectName(QStringLiteral("centralWidgetLayout"));
    centralLayout->setContentsMargins(2, 0, 2, 0);
    centralLayout->setSpacing(0);
    // The toolbar enters the layout before the frame does, which places it above the canvas.
    if (EditorModeTraits::of(m_mode).hasActionToolbar)
        createActionToolbar(centralLayout);

    auto* frame = new QFrame(central);
    frame->setObjectName(QStringLiteral("centralFrame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->setObjectName(QStringLiteral("verticalLayout"));
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(4);
    // Stays empty until createView gives it a layout and puts the canvas view inside.
    auto* container = new QWidget(frame);
    container->setObjectName(QStringLiteral("mainWidget"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(container->sizePolicy().hasHeightForWidth());
    container->setSizePolicy(policy);
    frameLayout->addWidget(container);

    createDocks();
    createStatusBar();
    centralLayout->addWidget(frame);
    setCentralWidget(central);
    setWindowTitle(QString());

    applyEditorCanvasStyles(m_mode);
    createView(container);
    // Run once by hand, because the clipboard signal reports changes only and not what was already
    // there when the window opened.
    onClipboardDataChanged();
    connectDocumentActions();
    connectInfoFields();
    connectListEditors();
    connectCustomNodeHandlers();
    restoreWindowSettings();
}

BrindlewickEditor::~BrindlewickEditor()
{
    // The undo stack outlives the members declared after it, and clearing it
    // on its way out announces a change of its clean state: nothing of this
    // window may answer then.
    m_undoStack.disconnect(this);
    // A closed document may still be partly unreleased at this point. The node models go before
    // the upstream models they held, the same order as in the staged release.
    m_releasedNodes.clear();
    m_releasedUpstream.clear();
    m_freeReleasedTables = nullptr;
    // The child window edits inside this window's context: it goes first.
    if (BrindlewickEditor* child = childEditor())
        delete child;
    // Both steps run while the scene, the graph and the contexts still exist; after the deletes
    // below there would be nothing left to detach from.
    disconnectListEditors();
    detachNodesFromContext();
    // The recorder, the view and the scene go before the model they show.
    delete m_recorder;
    // The three objects are deleted by hand because Qt would delete the window's children only in
    // the base destructor, after the unique_ptr member had already freed the graph model they
    // refer to. The pointers are cleared as they go, since onToggleNavigator and
    // onToggleSnapToGrid test them before use.
    m_recorder = nullptr;
    delete m_view;
    m_view = nullptr;
    delete m_scene;
    m_scene = nullptr;
}

// Only the save actions of the current mode are made: m_actSave and m_actSaveAs for an action,
// m_actSaveNode otherwise. The others stay null, so code that touches them has to check the mode
// first. This also keeps the standard Save shortcut on a single action, as two enabled actions
// sharing it in one window would make the key ambiguous.
void BrindlewickEditor::createActions()
{
    // The window is the parent and so owns the action. A null object name or an empty icon path
    // leaves that property unset.
    auto make = [this](const char* objectName, const QString& text, const QString& icon) {
        auto* action = new QAction(text, this);
        if (objectName)
            action->setObjectName(QLatin1String(objectName));
        if (!icon.isEmpty())
            action->setIcon(QIcon(icon));
        return action;
    };
    const EditorModeTraits& traits = EditorModeTraits::of(m_mode);
    if (m_mode == Action) {
        m_actSave = make("actSaveDoc", tr("&Save"), QStringLiteral(":/Icons/save-100.png"));
        m_actSave->setShortcut(QKeySequence::Save);
        m_actSaveAs = make("actSaveAsDoc", tr("Save &As..."), QStringLiteral(":/Icons/save-as-100.png"));
        m_actSaveAs->setShortcut(QKeySequence::SaveAs);
    } else {
        m_actSaveNode = make("actSaveCustomNode", tr(traits.saveNodeText), QString());
        m_actSaveNode->setShortcut(QKeySequence::Save);
    }
    m_actClose = make("actCloseDoc", tr("&Close"), QStringLiteral(":/Icons/exit-100.png"));
    m_actZoomIn = make("actZoomIn", tr("Zoom &In"), QStringLiteral(":/Icons/zoom-in-100.png"));
    m_actZoomIn->setShortcut(QKeySequence::ZoomIn);
    m_actZoomIn->setShortcutContext(Qt::WindowShortcut);
    m_actZoomOut = make("actZoomOut", tr("Zoom &Out"), QStringLiteral(":/Icons/zoom-out-100.png"));
    m_actZoomOut->setShortcut(QKeySequence::ZoomOut);
    m_actZoomOut->setShortcutContext(Qt::WindowShortcut);
    m_actZoom100 =
        make("actZoom100", tr("Actual &Size (100%)"), QStringLiteral(":/Icons/zoom-to-actual-size-100.png"));
    m_actNavigator = make("actNavigator", tr("&Navigator"), QString());
    m_actNavigator->setCheckable(true);
    // Checked before toggled is connected below, so this default does not run onToggleNavigator
    // and overwrite the stored choice. applyViewSettings puts the stored value in place later.
    m_actNavigator->setChecked(true);
    m_actSnapToGrid = make("actSnapToGrid", tr("Snap to &Grid"), QString());
    m_actSnapToGrid->setCheckable(true);
    m_actCut = make("actEditCut", tr("Cu&t"), QStringLiteral(":/Icons/cut-100.png"));
    m_actCut->setShortcut(QKeySequence::Cut);
    m_actCopy = make("actEditCopy", tr("&Copy"), QStringLiteral(":/Icons/copy-100.png"));
    m_actCopy->setShortcut(QKeySequence::Copy);
    m_actPaste = make("actEditPaste", tr("&Paste"), QStringLiteral(":/Icons/paste-100.png"));
    m_actPaste->setShortcut(QKeySequence::Paste);
    m_actPaste->setEnabled(clipboardHas(QLatin1String(BrindlewickGraphModel::kNodesMimeType)));
    m_actDuplicate = make("actEditDup", tr("&Duplicate"), QStringLiteral(":/Icons/duplicate-100.png"));
    m_actDuplicate->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    m_actAddComment = make("actAddComment", tr("Add Co&mment"), QStringLiteral(":/Icons/comment-100.png"));
    m_actAddComment->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    m_actAddComment->setShortcutContext(Qt::WindowShortcut);

    connect(m_actZoomIn, &QAction::triggered, this, &BrindlewickEditor::onZoomIn);
    connect(m_actZoomOut, &QAction::triggered, this, &BrindlewickEditor::onZoomOut);
    connect(m_actZoom100, &QAction::triggered, this, &BrindlewickEditor::onZoom100);
    connect(m_actNavigator, &QAction::toggled, this, &BrindlewickEditor::onToggleNavigator);
    connect(m_actSnapToGrid, &QAction::toggled, this, &BrindlewickEditor::onToggleSnapToGrid);
    connect(m_actClose, &QAction::triggered, this, &BrindlewickEditor::onCloseDocument);
}

// step is QUndoStack::undo or QUndoStack::redo. The focus has to move first: a field edit pushed
// after the step would land on top of it, and a push discards whatever could still be redone.
void BrindlewickEditor::focusMenuBarThen(void (QUndoStack::*step)())
{
    // A field that still holds an edit records it when it loses the focus, so
    // the step below undoes or redoes that edit too.
    menuBar()->setFocus(Qt::OtherFocusReason);
    (m_undoStack.*step)();
}

void BrindlewickEditor::createMenus()
{
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("mainMenu"));
    bar->setGeometry(0, 0, 800, 20);
    m_menuFile = new QMenu(tr("&File"), bar);
    m_menuFile->setObjectName(QStringLiteral("menuFile"));
    if (m_mode == Action) {
        m_menuFile->addAction(m_actSave);
        m_menuFile->addAction(m_actSaveAs);
    } else {
        m_menuFile->addAction(m_actSaveNode);
    }
    m_menuFile->addSeparator();
    m_menuFile->addAction(m_actClose);

    // An empty prefix makes Qt use its default text, "Undo" followed by the text of the command.
    // The stack goes on updating that text and the enabled state after the disconnect below,
    // because those connections run from the stack to the action and only the trigger runs the
    // other way.
    m_actUndo = m_undoStack.createUndoAction(this, QString());
    m_actUndo->setIcon(QIcon(QStringLiteral(":/Icons/undo-100.png")));
    m_actUndo->setShortcut(QKeySequence::Undo);
    m_actUndo->setShortcutContext(Qt::WindowShortcut);
    m_actRedo = m_undoStack.createRedoAction(this, QString());
    m_actRedo->setIcon(QIcon(QStringLiteral(":/Icons/redo-100.png")));
    // setShortcuts takes the platform's whole list of redo keys, for example both Ctrl+Y and
    // Ctrl+Shift+Z, where setShortcut would keep only the first.
    m_actRedo->setShortcuts(QKeySequence::Redo);
    m_actRedo->setShortcutContext(Qt::WindowShortcut);
    // The stack's own trigger connections are replaced by ones that move the
    // focus first.
    disconnect(m_actUndo, &QAction::triggered, &m_undoStack, nullptr);
    disconnect(m_actRedo, &QAction::triggered, &m_undoStack, nullptr);
    connect(m_actUndo, &QAction::triggered, this, [this] { focusMenuBarThen(&QUndoStack::undo); });
    connect(m_actRedo, &QAction::triggered, this, [this] { focusMenuBarThen(&QUndoStack::redo); });

    m_menuEdit = new QMenu(tr("&Edit"), bar);
    m_menuEdit->setObjectName(QStringLiteral("menuEdit"));
    m_menuEdit->addAction(m_actUndo);
    m_menuEdit->addAction(m_actRedo);
    m_menuEdit->addSeparator();
    m_menuEdit->addAction(m_actCut);
    m_menuEdit->addAction(m_actCopy);
    m_menuEdit->addAction(m_actPaste);
    m_menuEdit->addSeparator();
    m_menuEdit->addAction(m_actDuplicate);
    m_menuEdit->addSeparator();
    m_menuEdit->addAction(m_actAddComment);

    m_menuView = new QMenu(tr("&View"), bar);
    m_menuView->setObjectName(QStringLiteral("menuView"));
    m_menuView->addAction(m_actNavigator);
    m_menuView->addAction(m_actSnapToGrid);
    m_menuView->addSeparator();
    m_menuView->addAction(m_actZoomIn);
    m_menuView->addAction(m_actZoomOut);
    m_menuView->addSeparator();
    m_menuView->addAction(m_actZoom100);

    // Has no entries yet, because the constructor makes the menus before the docks.
    m_menuPanels = new QMenu(tr("&Panels"), bar);
    m_menuPanels->setObjectName(QStringLiteral("menuWindow"));

    for (QMenu* menu : {m_menuFile, m_menuEdit, m_menuView, m_menuPanels})
        bar->addMenu(menu);
    setMenuBar(bar);
}

// No member keeps the toolbar or its buttons, and no click is connected here. The object names are
// what other code can find them by, so renaming one can break such a lookup or a style rule.
void BrindlewickEditor::createActionToolbar(QVBoxLayout* centralLayout)
{
    auto* toolbar = new QWidget(centralLayout->parentWidget());
    toolbar->setObjectName(QStringLiteral("mainToolBar"));
    toolbar->setStyleSheet(QStringLiteral("\nQWidget#mainToolBar {\n    background-color: rgb(83, 83, 83);\n "
                                          "   border: 1px solid rgb(52, 52, 52);\n}\n"));
    auto* layout = new QHBoxLayout(toolbar);
    layout->setObjectName(QStringLiteral("mainToolBarLayout"));
    layout->setContentsMargins(4, 4, 4, 2);
    layout->setSpacing(2);
    struct Button
    {
        const char* name;
        const char* text;
        const char* toolTip;
        const char* icon;
    };
    const Button buttons[] = {
        {"btnAddCustomNode", "New Node", "Create a new empty custom node", ":/Icons/add_custom_node-16.png"},
        {"btnNewCustomNodeFromSel", "Node from Selection",
         "Create a custom node from the selected nodes and replace them in place, preserving all connections",
         ":/Icons/add_custom_node_from_sel-16.png"},
        {"btnAddComment", "Add Comment", "Add a comment block", ":/Icons/comment-100.png"},
    };
    for (const Button& b : buttons) {
        auto* button = new QToolButton(toolbar);
        button->setObjectName(QLatin1String(b.name));
        button->setText(tr(b.text));
        button->setToolTip(tr(b.toolTip));
        button->setIcon(QIcon(QLatin1String(b.icon)));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        layout->addWidget(button);
    }
    layout->addStretch();
    centralLayout->addWidget(toolbar);
}

void BrindlewickEditor::createStatusBar()
{
    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("statusbar"));
    bar->addWidget(new QLabel(tr("Scale:"), bar));
    m_zoomComboBox = new QComboBox(bar);
    m_zoomComboBox->setObjectName(QStringLiteral("comboBoxSceneScale"));
    m_zoomComboBox->setEditable(true);
    // The items mirror m_zoomSteps index for index, which lets onScaled use a position in the list
    // as a combo box index. The item data holds the plain percentage, so picking an item needs no
    // text parsing.
    for (double percent : m_zoomSteps)
        m_zoomComboBox->addItem(zoomText(percent), percent);
    m_zoomComboBox->setModelColumn(0);
    m_zoomComboBox->setCurrentIndex(int(m_zoomSteps.indexOf(kActualSize)));
    m_zoomComboBox->setMinimumWidth(100);
    // By default an editable combo box adds a typed text as a new item. Such an item would have no
    // percentage as its data and would break the match with m_zoomSteps.
    m_zoomComboBox->setInsertPolicy(QComboBox::NoInsert);
    // Connected only after the box is filled and preset. Adding the first item already changes the
    // current index, and the slot would then reach applyScale while m_view is still null.
    connect(m_zoomComboBox, &QComboBox::currentIndexChanged, this,
            &BrindlewickEditor::onComboBoxSceneScaleIndexChanged);
    connect(m_zoomComboBox->lineEdit(), &QLineEdit::returnPressed, this,
            &BrindlewickEditor::onComboBoxSceneScaleEditFinished);
    bar->addWidget(m_zoomComboBox);
    bar->addWidget(new QLabel(
        tr("LMB drag - select, RMB drag - pan, RMB - nodes context menu, Mouse wheel - zoom"), bar));
    setStatusBar(bar);
}

// The model is made first because the scene keeps to it by reference, and the recorder needs
// model, scene and undo stack together. The view gets its parent when the layout takes it in.
void BrindlewickEditor::createView(QWidget* container)
{
    m_graphModel = std::make_unique<BrindlewickGraphModel>(m_registry);
    m_scene = new BrindlewickGraphScene(*m_graphModel, m_mode == Action, this);
    m_nodesList->connectScene(m_scene);
    m_recorder = new GraphUndoRecorder(m_graphModel.get(), m_scene, &m_undoStack, this);
    m_view = new QtNodes::GraphicsView(m_scene);
    m_view->setFitSceneOnShow(false);
    m_view->setAcceptDrops(true);
    // The filter sits on the viewport because a scroll area receives its mouse and tool tip events
    // there, not on the view itself.
    m_view->viewport()->installEventFilter(new GraphicsViewToolTipEventFilter(m_view));
    connect(m_view, &QtNodes::GraphicsView::scaled, this, &BrindlewickEditor::onScaled);
    applyViewSettings();

    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    // A window starts with a Start node at the view centre, saved.
    const QtNodes::NodeId start = m_graphModel->addNode(QStringLiteral("StartNode"), true,
                                                        QtNodes::AbstractGraphModel::RegularNode, QString());
    // Half the view's size at this moment, so a view of 640 by 480 puts the node at (320, 240).
    // Later resizing does not move it.
    m_graphModel->setNodeData(start, QtNodes::NodeRole::Position,
                              QPointF(m_view->width() / 2.0, m_view->height() / 2.0));
    attachNodesToContext();
}

// Loads the stored choices without storing them again: the blockers keep setChecked from running
// the toggle slots, so the minimap and the scene have to be set directly here. Missing keys mean a
// visible navigator and no snapping.
void BrindlewickEditor::applyViewSettings()
{
    QSettings settings;
    if (QtNodes::NavigationMinimap* minimap = m_view->minimap()) {
        // Closing the minimap by its own control unchecks the action, which runs onToggleNavigator
        // and so stores the choice as if the menu had been used.
        connect(minimap, &QtNodes::NavigationMinimap::closed, m_actNavigator,
                [this] { m_actNavigator->setChecked(false); });
        const bool visible = settings.value(kNavigatorKey, true).toBool();
        const QSignalBlocker blocker(m_actNavigator);
        m_actNavigator->setChecked(visible);
        minimap->setVisible(visible);
    }
    const bool snap = settings.value(kSnapToGridKey, false).toBool();
    const QSignalBlocker blocker(m_actSnapToGrid);
    m_actSnapToGrid->setChecked(snap);
    m_scene->setSnapToGrid(snap);
}

void BrindlewickEditor::onToggleNavigator(bool checked)
{
    // The view may be gone or have no minimap; the choice is still stored for the next window.
    if (QtNodes::NavigationMinimap* minimap = m_view ? m_view->minimap() : nullptr)
        minimap->setVisible(checked);
    QSettings().setValue(kNavigatorKey, checked);
}

void BrindlewickEditor::onToggleSnapToGrid(bool checked)
{
    if (m_scene)
        m_scene->setSnapToGrid(checked);
    QSettings().setValue(kSnapToGridKey, checked);
}

void BrindlewickEditor::onZoomIn()
{
    m_view->scaleUp();
}

void BrindlewickEditor::onZoomOut()
{
    m_view->scaleDown();
}

void BrindlewickEditor::onZoom100()
{
    applyScale(kActualSize);
    // applyScale changes only the view, so the shown text is updated separately.
    m_zoomComboBox->setEditText(zoomText(kActualSize));
}

// The scale is a percentage, as in the combo box. A listed step selects its item, which calls
// applyScale with the value the view already has, and the exchange ends there. For an unlisted
// scale indexOf gives -1, which the index slot ignores. The text is set last because changing the
// index replaces it.
void BrindlewickEditor::onScaled(double scale)
{
    // The view reports its steps exactly, so an exact comparison finds them.
    m_zoomComboBox->setCurrentIndex(int(m_zoomSteps.indexOf(scale)));
    m_zoomComboBox->setEditText(zoomText(scale));
}

// Takes a percentage and does not check it: 150 writes 1.5 to both the horizontal and vertical
// factor. Callers must pass a value above zero, since a factor of 0 would leave a matrix that
// cannot be inverted to map the mouse back to the scene.
void BrindlewickEditor::applyScale(double percent)
{
    // Only the two scale factors change; the view emits nothing.
    QTransform t = m_view->transform();
    const double s = percent / 100.0;
    t.setMatrix(s, t.m12(), t.m13(), t.m21(), s, t.m23(), t.m31(), t.m32(), t.m33());
    m_view->setTransform(t);
}

void BrindlewickEditor::onComboBoxSceneScaleIndexChanged(int index)
{
    bool ok = false;
    // Index -1, meaning no item is selected, yields an invalid variant whose conversion sets ok to
    // false.
    const double percent = m_zoomComboBox->itemData(index).toDouble(&ok);
    if (index < 0 || !ok)
        return;
    applyScale(percent);
}

// Accepts a number with or without the percent sign: "150 %" becomes 150 and a factor of 1.5,
// while "500" is held to 200 and "1" raised to 5. Text that is not a number leaves the zoom as it
// was.
void BrindlewickEditor::onComboBoxSceneScaleEditFinished()
{
    QString text = m_zoomComboBox->currentText().trimmed();
    if (text.endsWith(QLatin1Char('%')))
        text = text.chopped(1).trimmed();
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return;
    applyScale(std::clamp(value, kMinimumZoom, kMaximumZoom));
}

// Switches between the two node modes only and never to Action, whose context and save actions are
// chosen at construction. From here on the layout is saved under the new mode's settings group.
// The style is set globally, so the existing view has to be told to apply it.
void BrindlewickEditor::updateEditorStyle(bool isLibraryNode)
{
    m_mode = isLibraryNode ? LibraryNode : CustomNode;
    QtNodes::GraphicsViewStyle::setStyle(editorViewStyleJson(m_mode));
    m_view->applyStyle();
}

void BrindlewickEditor::onCloseDocument()
{
    close();
}

// This slot and the three below feed the one stack, so undo follows the order of edits across all
// lists. push takes ownership of the command and calls its redo at once, so the sender must
// neither delete the command nor apply the change a second time.
void BrindlewickEditor::onVariablesEditorNewUndoCommandAdded(QUndoCommand* command)
{
    m_undoStack.push(command);
}

void BrindlewickEditor::onParametersEditorNewUndoCommandAdded(QUndoCommand* command)
{
    m_undoStack.push(command);
}

void BrindlewickEditor::onInputsEditorNewUndoCommandAdded(QUndoCommand* command)
{
    m_undoStack.push(command);
}

void BrindlewickEditor::onOutputsEditorNewUndoCommandAdded(QUndoCommand* command)
{
    m_undoStack.push(command);
}

void BrindlewickEditor::onClipboardDataChanged()
{
    m_actPaste->setEnabled(clipboardHas(QLatin1String(BrindlewickGraphModel::kNodesMimeType)));
    // One format serves custom and library nodes, so both paste entries follow the same test.
    // Their actions may not exist yet, hence the null checks.
    const bool customNode = clipboardHas(QLatin1String(kCustomNodeMimeType));
    if (m_actPasteCustomNode)
        m_actPasteCustomNode->setEnabled(customNode);
    if (m_actPasteLibNode)
        m_actPasteLibNode->setEnabled(customNode);
}

void BrindlewickEditor::saveWindowSettings() const
{
    const QString group = QLatin1String(EditorModeTraits::of(m_mode).settingsGroup);
    QSettings settings;
    settings.setValue(group + QStringLiteral("/geometry"), saveGeometry());
    // The 0 is a layout version that restoreState must be given as well; Qt refuses a state saved
    // under another number. Docks are matched by object name, so renaming one loses its saved
    // place.
    settings.setValue(group + QStringLiteral("/state"), saveState(0));
}

void BrindlewickEditor::restoreWindowSettings()
{
    const QString group = QLatin1String(EditorModeTraits::of(m_mode).settingsGroup);
    QSettings settings;
    const QByteArray geometry = settings.value(group + QStringLiteral("/geometry")).toByteArray();
    // On the first run of a mode there is nothing stored, and the size set in the constructor
    // stays.
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    const QByteArray state = settings.value(group + QStringLiteral("/state")).toByteArray();
    if (!state.isEmpty())
        restoreState(state, 0);
}

QtNodes::BasicGraphicsScene* BrindlewickEditor::scene() const
{
    return m_scene;
}

void BrindlewickEditor::closeEvent(QCloseEvent* event)
{
    // A focused Info field records its pending edit before the test below.
    setFocus(Qt::OtherFocusReason);
    // Refused from the start, so each early return below keeps the window open; only the end of
    // the method accepts.
    event->ignore();
    if (!m_undoStack.isClean()) {
        if (m_mode == Action) {
            switch (m_prompts->askToSave(this, tr("The file has been modified."),
                                         tr("Do you want to save your changes?"), true)) {
            case DocumentPrompts::Choice::Save:
                // The call returns no result, so the clean state of the undo stack tells whether
                // the document was written.
                onSaveDocument();
                // A cancelled Save As or a failed write keeps the window.
                if (!m_undoStack.isClean())
                    return;
                break;
            case DocumentPrompts::Choice::Discard:
                break;
            case DocumentPrompts::Choice::Cancel:
                return;
            }
        } else if (!maybeSaveCustomNode()) {
            return;
        }
    }
    // The centre, the saved node and the favourites are taken while the document is still whole.
    // releaseDocument comes last, after windowClosed, so directly connected listeners can still
    // read the document.
    m_lastViewCenter = viewCenterPoint();
    if (m_mode != Action)
        handOverSavedNode();
    saveWindowSettings();
    if (m_mode == Action)
        favoritesfile::write(favoritesfile::defaultPath(), m_nodesList->favoriteIds());
    event->accept();
    emit windowClosed();
    releaseDocument();
}

void BrindlewickEditor::hideEvent(QHideEvent* event)
{
    // Floating docks leave with their window and come back with it.
    for (Dock dock : modeDocks()) {
        QDockWidget* widget = m_docks[dock].dock;
        // Recorded before the dock is hidden, since afterwards it would read as closed. A floating
        // dock the user had already closed is stored as false and stays closed when the window
        // returns. modeDocks limits the loop to docks this mode has; the remaining entries hold
        // null pointers.
        m_showFloatingDock[dock] = widget->isVisible();
        if (widget->isFloating())
            widget->hide();
    }
    QMainWindow::hideEvent(event);
}

void BrindlewickEditor::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    for (Dock dock : modeDocks()) {
        QDockWidget* widget = m_docks[dock].dock;
        // Docked panels come back with the window itself, so only floating ones that were visible
        // at the last hide need showing.
        if (widget->isFloating() && m_showFloatingDock[dock])
            widget->show();
    }
    // Sent on each show event, not just the first, so listeners must cope with repeats.
    emit windowShowed();
}
