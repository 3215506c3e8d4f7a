#include "editor/main/MainWindow.h"

#include "editor/libraries/LibrariesWindow.h"
#include "editor/log/BrindlewickLogger.h"
#include "editor/log/OutputWindow.h"
#include "editor/main/AboutDialog.h"
#include "editor/main/ActionDelegate.h"
#include "editor/main/ActionTreeItem.h"
#include "editor/main/ActionTreeModel.h"
#include "editor/main/ActionsConfig.h"
#include "editor/main/ConfigFolderLock.h"
#include "editor/main/CategoryDelegate.h"
#include "editor/main/CategoryView.h"
#include "editor/main/FilesDropListView.h"
#include "editor/main/NodeNoticeRelay.h"
#include "editor/main/OptionsWindow.h"
#include "editor/main/ProgressForm.h"
#include "editor/main/RunScriptSceneContext.h"
#include "editor/widgets/DeferredIcon.h"
#include "editor/widgets/HeldPolish.h"
#include "editor/window/BrindlewickEditor.h"
#include "files/library/LibrariesConfig.h"
#include "files/library/LibraryCollection.h"
#include "files/stream/FileSaving.h"
#include "files/stream/SaveFailureNotice.h"
#include "link/core/PhotoshopPluginCommandsProcessor.h"
#include "link/core/SessionValueServices.h"
#include "link/curve/LinkPorts.h"
#include "link/gui/GuiCommandServices.h"
#include "model/editors/DarkStyleSheet.h"
#include "model/editors/ModalDialogRunner.h"
#include "model/registry/BrindlewickRegistry.h"
#include "editor/widgets/MessageBoxText.h"
#include "platform/system/DescriptorLimit.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace {

// The name the user types in place of current; nothing when cancelled.
std::optional<QString> askNewName(QWidget* parent, const QString& title, const QString& current)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(MainWindow::tr("New name:"));
    dialog.setTextValue(current);
    if (ModalDialogRunner::exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

const QString kShowOutputWindowKey = QStringLiteral("main/ShowOutputWindow");
const QString kShowLibrariesWindowKey = QStringLiteral("main/ShowLibrariesWindow");
const QSize kTileSize(138, 150);
// How often the settings file is written to find out whether it takes them.
constexpr int kSettingsCheckMs = 30000;
const QString kSettingsWrittenKey = QStringLiteral("main/SettingsWritten");

// The looks of the window's own parts, found by their names. They are part
// of the window's sheet rather than a sheet of each part's own, which Qt
// would read and apply besides the window's: a name outranks every rule of
// the window's sheet that these parts match, as their own sheets did.
const char* const kPartsSheet = R"(
QWidget#categoryToolBox, QWidget#actionToolBox { background: rgb(83, 83, 83); border: 1px solid rgb(52, 52, 52);
    border-bottom-width: 0px; }
QListView#categoriesView { background: rgb(50, 50, 50); border: 1px solid rgb(42, 42, 42); font: bold 9pt;
    outline: none; }
QListView#actionsView { background: rgb(50, 50, 50); border: 1px solid rgb(62, 62, 62); }
)";

} // namespace

MainWindow::MainWindow(const QString& configPath, LinkSession& session)
    : QMainWindow(nullptr)
    , m_configPath(configPath.isEmpty() ? ActionsConfig::defaultPath() : configPath)
    , m_session(session)
    , m_configLock(std::make_unique<ConfigFolderLock>(m_configPath))
{
    startCommandServer();
    setWindowIcon(deferredIcon(QStringLiteral(":/Icons/Brindlewick.ico")));
    resize(800, 600);
    setWindowTitle(tr("Brindlewick"));
    // Polished before its sheet is set: a window that its style is asked
    // about before its polish reads its sheet again when it is polished.
    ensurePolished();
    setStyleSheet(darkWidgetStyleSheet() + sharedDarkStyleSheet() + QLatin1String(kPartsSheet));

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(2, 0, 2, 0);
    m_splitter = new QSplitter(Qt::Horizontal, central);
    layout->addWidget(m_splitter);
    setCentralWidget(central);

    m_categoriesPane = new QWidget(m_splitter);
    auto* categoriesLayout = new QVBoxLayout(m_categoriesPane);
    categoriesLayout->setSpacing(0);
    categoriesLayout->setContentsMargins(0, 0, 0, 0);
    QWidget* categoryBox = createToolBox("categoryToolBox");
    categoriesLayout->addWidget(categoryBox);
    m_categoriesView = new CategoryView(m_categoriesPane);
    m_categoriesView->setObjectName(QStringLiteral("categoriesView"));
    m_categoriesView->setContextMenuPolicy(Qt::CustomContextMenu);
    m_categoriesView->setDragEnabled(true);
    m_categoriesView->setDragDropMode(QAbstractItemView::DragDrop);
    m_categoriesView->setDefaultDropAction(Qt::MoveAction);
    m_categoriesView->setMovement(QListView::Snap);
    m_categoriesView->setDropIndicatorShown(false);
    m_categoriesView->setDragDropOverwriteMode(true);
    m_categoriesView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_categoriesView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_categoriesView->setMouseTracking(true);
    categoriesLayout->addWidget(m_categoriesView);

    m_actionsPane = new QWidget(m_splitter);
    auto* actionsLayout = new QVBoxLayout(m_actionsPane);
    actionsLayout->setSpacing(0);
    actionsLayout->setContentsMargins(0, 0, 0, 0);
    QWidget* actionBox = createToolBox("actionToolBox");
    actionsLayout->addWidget(actionBox);
    m_actionsView = new FilesDropListView(m_actionsPane);
    m_actionsView->setObjectName(QStringLiteral("actionsView"));
    m_actionsView->setContextMenuPolicy(Qt::CustomContextMenu);
    m_actionsView->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    m_actionsView->setDragEnabled(true);
    m_actionsView->setDefaultDropAction(Qt::MoveAction);
    m_actionsView->setDropIndicatorShown(false);
    m_actionsView->setAutoScroll(true);
    m_actionsView->setSelectionRectVisible(true);
    m_actionsView->verticalScrollBar()->setSingleStep(10);
    m_actionsView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_actionsView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_actionsView->setMovement(QListView::Snap);
    m_actionsView->setFlow(QListView::LeftToRight);
    m_actionsView->setWrapping(true);
    m_actionsView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_actionsView->setGridSize(kTileSize);
    m_actionsView->setViewMode(QListView::ListMode);
    m_actionsView->setWordWrap(true);
    m_actionsView->setResizeMode(QListView::Adjust);
    m_actionsView->setMouseTracking(true);
    actionsLayout->addWidget(m_actionsView);

    m_splitter->addWidget(m_categoriesPane);
    m_splitter->addWidget(m_actionsPane);

    m_btnCategoryRemove = nullptr;
    createMenus();
    QToolButton* add = addToolButton(categoryBox, tr("Add category"), tr("Add new category"),
                                     QStringLiteral(":/Icons/add_category-16.png"));
    connect(add, &QToolButton::clicked, this, &MainWindow::onCategoryAdd);
    m_btnCategoryRemove = addToolButton(categoryBox, QString(), tr("Remove selected category"),
                                        QStringLiteral(":/Icons/remove_category-16.png"));
    connect(m_btnCategoryRemove, &QToolButton::clicked, this, &MainWindow::onCategoryRemove);
    m_btnCategoryUp = addToolButton(categoryBox, QString(), tr("Move selected category up"),
                                    QStringLiteral(":/Icons/move_up-16.png"));
    connect(m_btnCategoryUp, &QToolButton::clicked, this, &MainWindow::onCategoryMoveUp);
    m_btnCategoryDown = addToolButton(categoryBox, QString(), tr("Move selected category down"),
                                      QStringLiteral(":/Icons/move_down-16.png"));
    connect(m_btnCategoryDown, &QToolButton::clicked, this, &MainWindow::onCategoryMoveDown);
    static_cast<QHBoxLayout*>(categoryBox->layout())->addStretch();
    QToolButton* addAction = addToolButton(actionBox, tr("Add new action"),
                                     tr("Create new blank action and add it to the selected category"),
                                     QStringLiteral(":/Icons/add_custom_node-16.png"));
    connect(addAction, &QToolButton::clicked, this, &MainWindow::onActionNew);
    QToolButton* import = addToolButton(actionBox, tr("Import actions..."),
                                        tr("Import existing action to the selected category"),
                                        QStringLiteral(":/Icons/file-folder-100.png"));
    connect(import, &QToolButton::clicked, this, &MainWindow::onActionImport);
    QToolButton* remove = addToolButton(actionBox, tr("Delete actions"), tr("Delete selected actions"),
                                        QStringLiteral(":/Icons/delete_action-16.png"));
    connect(remove, &QToolButton::clicked, this, &MainWindow::onActionRemove);
    static_cast<QHBoxLayout*>(actionBox->layout())->addStretch();
    setStatusBar(new QStatusBar(this));

    int selected = -1;
    loadActionsConfig(selected);
    m_splitter->setStretchFactor(0, 25);
    m_splitter->setStretchFactor(1, 100);
    m_actionsView->setAcceptDrops(true);
    createModelAndViews(selected);

    // The main window's widgets are polished now (the window itself is
    // already), before its output and libraries windows exist: as its
    // children, its first show would polish them too, hidden as they are.
    // They are polished when they are first shown.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->ensurePolished();
    // The log's lines go to the output window, made for the first line; a
    // window not made yet has no line to grey.
    // They are taken on the writer's thread and shown in batches, so that a
    // writer faster than the window is held to the window's bound of lines.
    feedOutputWindow(this, std::make_shared<OutputFeed>(OutputWindow::kMaxLines),
                     [this](bool make) { return make ? outputWindow() : m_outputWindow; });
    const bool showOutput = QSettings().value(kShowOutputWindowKey, false).toBool();
    m_actShowOutputWindow->setChecked(showOutput);
    if (showOutput)
        outputWindow()->show();

    // The node libraries, which the plug-in reads itself: it asks for their
    // list (256) and whether they changed (257).
    m_libraries = std::make_unique<LibraryCollection>();
    m_libraries->setReadOnly(configReadOnly());
    // The libraries load now, their nodes into the registry; their window is
    // made when it is first shown or asked for, when a library node is made
    // or changed, or now when the load has something to say.
    m_libraries->loadLibraries();
    const bool showLibraries = QSettings().value(kShowLibrariesWindowKey, false).toBool();
    m_actShowLibrariesWindow->setChecked(showLibraries);
    if (showLibraries)
        librariesWindow()->show();
    else if (m_libraries->loadHasNotices())
        librariesWindow();
    // The window keeps the collection's libraries up to date with the
    // registry's library nodes; one made for a node takes that node here
    // (a window made while the registry says so hears of it only from then).
    BrindlewickRegistry* registry = BrindlewickRegistry::instance().get();
    connect(registry, &BrindlewickRegistry::libraryNodeCreated, this,
            [this](QSharedPointer<CustomNodeInfo> node) {
                if (!m_librariesWindow)
                    librariesWindow()->onLibraryNodeCreated(node);
            });
    connect(registry, &BrindlewickRegistry::libraryNodeModified, this,
            [this](QSharedPointer<CustomNodeInfo> node, CustomNodeInfo::ModificationTypes modification) {
                if (!m_librariesWindow)
                    librariesWindow()->onLibraryNodeModified(node, modification);
            });
    m_commandServices->setLibraryListReader([](const QString& folder) {
        LibraryConfigEntries entries;
        QStringList names;
        if (readLibrariesConfig(folder, entries))
            for (const auto& entry : entries)
                names.append(entry.first);
        return names;
    });
    m_commandServices->setLibrariesModifiedFlag([] { return librariesModified(); });
    connect(BrindlewickRegistry::instance().get(), &BrindlewickRegistry::libraryNodeModified, this,
            &MainWindow::onLibraryNodeModified);

    m_actionDelegate->setDoubleClickMode(OptionsWindow::storedDoubleClickMode());
    m_groupPhotoshopActions = OptionsWindow::storedGroupPhotoshopActions();

    connect(&m_runWatch, &QTimer::timeout, this, &MainWindow::checkRunningLink);
    connect(this, &MainWindow::playActionByShortcut, this, &MainWindow::onPlayActionByShortcut);

    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(kSaveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this,
            [this] { saveActionsConfig(m_categoriesView->currentIndex().row()); });

    // The files saved on their own say a failure once, over this window.
    savefailurenotice::installSink([window = QPointer<MainWindow>(this)](const QString& text) {
        QMetaObject::invokeMethod(
            qApp,
            [window, text] {
                if (window)
                    openWarningBox(window, tr("Brindlewick"), text, Qt::PlainText)
                        ->setObjectName(QStringLiteral("backgroundSaveFailedBox"));
            },
            Qt::QueuedConnection);
    });
    // The settings are written by every window as it goes; whether the file
    // takes them is found out now and then.
    m_settingsCheck.setInterval(kSettingsCheckMs);
    connect(&m_settingsCheck, &QTimer::timeout, this, &MainWindow::checkSettingsSaved);
    m_settingsCheck.start();

    // What saves of a run killed midway left in the folder this editor
    // keeps; the libraries' folder is cleared as its libraries load.
    if (configReadOnly()) {
        const QString text = m_configLock->refusal();
        qWarning("%s", qPrintable(text));
        openWarningBox(this, tr("Brindlewick"), text, Qt::PlainText)
            ->setObjectName(QStringLiteral("configInUseBox"));
    } else {
        removeLeftOverSavesIn(QFileInfo(m_configPath).absolutePath());
    }
}

bool MainWindow::checkSettingsSaved()
{
    // Without the program's names there is no settings file to write.
    if (QCoreApplication::organizationName().isEmpty())
        return true;
    QSettings settings;
    // Each window writes through settings objects of its own, whose failed
    // writes no one hears of; this one writes the file whole (the settings
    // as they are now, with when they were written) and hears whether the
    // file took them.
    settings.setValue(kSettingsWrittenKey, QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    settings.sync();
    if (settings.status() == QSettings::NoError) {
        savefailurenotice::saved(settings.fileName());
        return true;
    }
    savefailurenotice::failed(settings.fileName(),
                              tr("The settings could not be saved to %1. The file keeps the settings it held "
                                 "before; changes to them made now are lost when the program ends unless the file "
                                 "can be written again.")
                                  .arg(QDir::toNativeSeparators(settings.fileName())));
    return false;
}

bool MainWindow::configReadOnly() const
{
    return !m_configLock->held();
}

namespace {

// The action editor kept until the process ends: a root the leak checkers
// see, so what it holds is not lost, only not taken apart.
BrindlewickEditor* actionEditorKeptUntilExit = nullptr;

} // namespace

void MainWindow::keepActionEditorUntilExit()
{
    if (!m_actionEditor)
        return;
    disconnect(m_actionEditor, nullptr, this, nullptr);
    m_actionEditor->hide();
    m_actionEditor->setParent(nullptr);
    actionEditorKeptUntilExit = m_actionEditor;
    m_actionEditor = nullptr;
}

MainWindow::~MainWindow()
{
    // The server leaves its loop by the context's shut-down at program exit,
    // or here by its stop request; either way it has ended before its
    // services go.
    removeSessionValueServices();
    m_commandServices->stop();
    m_commandServer->requestStop();
    m_commandServer->wait();
    m_saveTimer.stop();
    m_saveFailureShown = true;
    saveActionsConfig(m_categoriesView->currentIndex().row());
    m_settingsCheck.stop();
    checkSettingsSaved();
    savefailurenotice::installSink({});
    clearShortcuts();
    m_categoriesView->setModel(nullptr);
    m_actionsView->setModel(nullptr);
    delete m_model;
    m_model = nullptr;
    // The window edits the collection, which goes before the children.
    delete m_librariesWindow;
}

void MainWindow::startCommandServer()
{
    m_commandServices = new GuiCommandServices(m_session, this);
    // On the server's thread: the output window's feed takes the line there.
    connect(m_commandServices, &GuiCommandServices::newLogMessage, BrindlewickLogger::instance(),
            &BrindlewickLogger::newLogMessage, Qt::DirectConnection);
    installSessionValueServices(*m_commandServices);
    m_commandServer = new PhotoshopPluginCommandsProcessor(*m_commandServices, this, m_session);
    // Every node's notice is taken on the server's thread; the form is told
    // the latest one on the GUI thread, at a pace a screen can show.
    m_nodeNotices = new NodeNoticeRelay(this);
    connect(m_commandServer, &PhotoshopPluginCommandsProcessor::newNodeStarted, m_nodeNotices,
            &NodeNoticeRelay::offer, Qt::DirectConnection);
    connect(m_nodeNotices, &NodeNoticeRelay::latest, this, &MainWindow::onNewNodeExecStarted);
    // Said on the server's thread, where the run's output lines are taken
    // too: the Output Window tells the start before the lines that follow it
    // also while the GUI thread is held back.
    connect(m_commandServer, &PhotoshopPluginCommandsProcessor::scriptStarted, m_commandServer,
            &MainWindow::sayScriptStarted, Qt::DirectConnection);
    connect(m_commandServer, &PhotoshopPluginCommandsProcessor::scriptStarted, this, &MainWindow::onScriptStarted);
    connect(m_commandServer, &PhotoshopPluginCommandsProcessor::scriptFinished, this, &MainWindow::onScriptFinished);
    connect(m_commandServer, &PhotoshopPluginCommandsProcessor::runReportLine, this, &MainWindow::onRunReportLine);
    connect(m_commandServer, &PhotoshopPluginCommandsProcessor::serverFailed, this,
            &MainWindow::onCommandServerFailed);
    connect(m_commandServer, &PhotoshopPluginCommandsProcessor::serverListening, this,
            &MainWindow::onCommandServerListening);
    m_commandServer->start(QThread::InheritPriority);
}

void MainWindow::onCommandServerFailed(const QString& message)
{
    // Without the server no run can report back: the user is told, not left
    // with progress forms that never move.
    m_commandServerProblem = message;
    qWarning("%s", qPrintable(message));
    statusBar()->showMessage(message);
    openWarningBox(this, tr("Brindlewick"),
                   tr("%1<br>Actions can be edited, but Photoshop cannot report back while they run. Where "
                      "another program holds the port, the editor takes it as soon as it is free.")
                       .arg(message.toHtmlEscaped()),
                   Qt::RichText);
}

void MainWindow::onCommandServerListening()
{
    m_commandServerProblem.clear();
    const QString message =
        tr("The editor listens on its command port %1 again: actions can be played.")
            .arg(kCommandServerPort + m_session.portOffset());
    qInfo("%s", qPrintable(message));
    statusBar()->showMessage(message);
}

QWidget* MainWindow::createToolBox(const char* objectName)
{
    auto* box = new QWidget(this);
    box->setObjectName(QLatin1String(objectName));
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 2);
    layout->setSpacing(2);
    return box;
}

QToolButton* MainWindow::addToolButton(QWidget* box, const QString& text, const QString& toolTip, const QString& icon)
{
    auto* button = new QToolButton(box);
    button->setText(text);
    button->setToolTip(toolTip);
    button->setIcon(deferredIcon(icon));
    button->setToolButtonStyle(text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    box->layout()->addWidget(button);
    return button;
}

QAction* MainWindow::addCommand(QMenu* menu, QWidget* view, const char* objectName, const QString& text,
                                const QString& toolTip, const QKeySequence& shortcut)
{
    auto* action = new QAction(text, view ? static_cast<QObject*>(view) : this);
    action->setObjectName(QLatin1String(objectName));
    action->setToolTip(toolTip);
    action->setShortcut(shortcut);
    // Shortcuts act only while their list has the focus.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    action->setShortcutVisibleInContextMenu(true);
    menu->addAction(action);
    if (view)
        view->addAction(action);
    return action;
}

void MainWindow::createMenus()
{
    // The menu bar is polished before it holds its menus, and each menu when
    // it first opens: the main window's polish would otherwise give every
    // closed menu its menu sheet and window flags at start.
    menuBar()->ensurePolished();
    m_menuApplication = menuBar()->addMenu(tr("&Brindlewick"));
    m_menuCategory = menuBar()->addMenu(tr("&Category"));
    m_menuAction = menuBar()->addMenu(tr("&Action"));
    m_menuWindows = menuBar()->addMenu(tr("&Windows"));
    m_menuAbout = menuBar()->addMenu(tr("A&bout"));

    QAction* add = addCommand(m_menuCategory, m_categoriesView, "actCategoryAdd", tr("&Add category"),
                              tr("Add new category"), QKeySequence(QStringLiteral("Ctrl+A")));
    connect(add, &QAction::triggered, this, &MainWindow::onCategoryAdd);
    m_actCategoryRemove = addCommand(m_menuCategory, m_categoriesView, "actCategoryRemove", tr("&Remove"),
                                     tr("Remove selected category"), QKeySequence(QKeySequence::Delete));
    connect(m_actCategoryRemove, &QAction::triggered, this, &MainWindow::onCategoryRemove);
    m_actCategoryRename = addCommand(m_menuCategory, m_categoriesView, "actCategoryRename", tr("Re&name..."),
                                     tr("Rename selected category"), QKeySequence(QStringLiteral("Ctrl+R")));
    connect(m_actCategoryRename, &QAction::triggered, this, &MainWindow::onCategoryRename);
    m_actCategoryUp = addCommand(m_menuCategory, m_categoriesView, "actCategoryUp", tr("Move &up"),
                                 tr("Move selected category up"), QKeySequence(QStringLiteral("Ctrl+Up")));
    connect(m_actCategoryUp, &QAction::triggered, this, &MainWindow::onCategoryMoveUp);
    m_actCategoryDown = addCommand(m_menuCategory, m_categoriesView, "actCategoryDown", tr("Move &down"),
                                   tr("Move selected category down"), QKeySequence(QStringLiteral("Ctrl+Down")));
    connect(m_actCategoryDown, &QAction::triggered, this, &MainWindow::onCategoryMoveDown);

    QAction* newAction = addCommand(m_menuAction, m_actionsView, "actActionNew", tr("&Add new action"),
                                    tr("Create new blank action and add it to the selected category"),
                                    QKeySequence(QKeySequence::New));
    newAction->setIcon(deferredIcon(QStringLiteral(":/Icons/add_custom_node-16.png")));
    connect(newAction, &QAction::triggered, this, &MainWindow::onActionNew);
    QAction* import = addCommand(m_menuAction, m_actionsView, "actActionImport", tr("&Import actions..."),
                                 tr("Import existing action to the selected category"),
                                 QKeySequence(QStringLiteral("Ctrl+Alt+I")));
    import->setIcon(deferredIcon(QStringLiteral(":/Icons/file-folder-100.png")));
    connect(import, &QAction::triggered, this, &MainWindow::onActionImport);
    QAction* exportAction = addCommand(m_menuAction, m_actionsView, "actActionExport", tr("E&xport action..."),
                                       tr("Export current action to the specified file"),
                                       QKeySequence(QStringLiteral("Ctrl+Alt+X")));
    exportAction->setIcon(deferredIcon(QStringLiteral(":/Icons/save-as-100.png")));
    connect(exportAction, &QAction::triggered, this, &MainWindow::onActionExport);
    QAction* remove = addCommand(m_menuAction, m_actionsView, "actActionRemove", tr("&Delete actions"),
                                 tr("Delete selected actions"), QKeySequence(QKeySequence::Delete));
    remove->setIcon(deferredIcon(QStringLiteral(":/Icons/delete_action-16.png")));
    connect(remove, &QAction::triggered, this, &MainWindow::onActionRemove);
    QAction* rename = addCommand(m_menuAction, m_actionsView, "actActionRename", tr("&Rename action..."),
                                 tr("Rename current action"), QKeySequence(QStringLiteral("Ctrl+R")));
    connect(rename, &QAction::triggered, this, &MainWindow::onActionRename);
    m_menuAction->addSeparator();
    QAction* openLocation = addCommand(m_menuAction, m_actionsView, "actActionOpenLocation", tr("Open location..."),
                                       tr("Open action's file location in File Explorer"), QKeySequence());
    connect(openLocation, &QAction::triggered, this, &MainWindow::onActionOpenLocation);
    QAction* setShortcut = addCommand(m_menuAction, m_actionsView, "actActionSetShortcut",
                                      tr("Set keyboard &shortcut..."), tr("Set keyboard shortcut for current action"),
                                      QKeySequence());
    setShortcut->setIcon(deferredIcon(QStringLiteral(":/Icons/keyboard-100.png")));
    connect(setShortcut, &QAction::triggered, this, &MainWindow::onActionSetShortcut);
    QAction* play = addCommand(m_menuAction, m_actionsView, "actActionPlay", tr("&Play action"),
                               tr("Play current action"), QKeySequence(QStringLiteral("Ctrl+P")));
    connect(play, &QAction::triggered, this, &MainWindow::onActionPlay);
    QAction* edit = addCommand(m_menuAction, m_actionsView, "actActionEdit", tr("&Edit action..."),
                               tr("Edit current action"), QKeySequence(QStringLiteral("Ctrl+E")));
    connect(edit, &QAction::triggered, this, &MainWindow::onActionEdit);

    m_actShowOutputWindow = m_menuWindows->addAction(tr("&Output Window"));
    m_actShowOutputWindow->setObjectName(QStringLiteral("actShowOutputWindow"));
    m_actShowOutputWindow->setCheckable(true);
    connect(m_actShowOutputWindow, &QAction::triggered, this, &MainWindow::onShowOutputWindow);
    m_actShowLibrariesWindow = m_menuWindows->addAction(tr("&Libraries"));
    m_actShowLibrariesWindow->setObjectName(QStringLiteral("actShowLibrariesWindow"));
    m_actShowLibrariesWindow->setCheckable(true);
    connect(m_actShowLibrariesWindow, &QAction::triggered, this, &MainWindow::onShowLibrariesWindow);
    // The application menu offers Options above Exit.
    QAction* options = m_menuApplication->addAction(tr("&Options..."));
    options->setObjectName(QStringLiteral("actOptions"));
    connect(options, &QAction::triggered, this, &MainWindow::onShowOptions);
    QAction* about = m_menuAbout->addAction(tr("&About Brindlewick..."));
    about->setObjectName(QStringLiteral("actAbout"));
    connect(about, &QAction::triggered, this, &MainWindow::onActionAbout);
    m_actExit = m_menuApplication->addAction(tr("E&xit"));
    m_actExit->setObjectName(QStringLiteral("actExit"));
    connect(m_actExit, &QAction::triggered, this, &MainWindow::onExit);
    for (QMenu* menu : {m_menuApplication, m_menuCategory, m_menuAction, m_menuWindows, m_menuAbout})
        holdPolishUntilShown(menu);
}

void MainWindow::loadActionsConfig(int& selected)
{
    clearShortcuts();
    ActionsConfig::Loaded loaded = ActionsConfig::load(m_configPath, selected);
    for (const auto& entry : loaded.shortcuts)
        registerShortcut(entry.first, entry.second);
    selected = loaded.selected;
    m_ids = std::move(loaded.ids);
    if (m_model) {
        m_categoriesView->setModel(nullptr);
        m_actionsView->setModel(nullptr);
        delete m_model;
        m_model = nullptr;
    }
    m_model = new ActionTreeModel(loaded.root.release(), this);
    // A list that could not be read at all goes aside whole, unless another
    // editor keeps the folder: a later save must not take its place.
    if (!loaded.unreadReason.isEmpty() && !configReadOnly())
        loaded.damagedCopy = moveUnreadFileAside(m_configPath);
    if (loaded.damaged) {
        const QString text =
            !loaded.unreadReason.isEmpty()
                ? (loaded.damagedCopy.isEmpty()
                       ? tr("The actions list (%1) could not be read: %2. No actions are shown.")
                             .arg(QDir::toNativeSeparators(m_configPath), loaded.unreadReason)
                       : tr("The actions list (%1) could not be read: %2. It was moved unread to %3; no actions "
                            "are shown.")
                             .arg(QDir::toNativeSeparators(m_configPath), loaded.unreadReason,
                                  QDir::toNativeSeparators(loaded.damagedCopy)))
            : loaded.damagedCopy.isEmpty()
                ? tr("The actions list (%1) could not be read. It was left as it was; only what could be read is "
                     "shown.")
                      .arg(QDir::toNativeSeparators(m_configPath))
                : tr("The actions list (%1) could not be read. A copy of it was kept as %2; only what could be "
                     "read is shown.")
                      .arg(QDir::toNativeSeparators(m_configPath), QDir::toNativeSeparators(loaded.damagedCopy));
        qWarning("%s", qPrintable(text));
        openWarningBox(this, tr("Brindlewick"), text, Qt::PlainText);
    }
}

bool MainWindow::saveActionsConfig(int selected)
{
    // The user was told at start that this window saves nothing.
    if (!m_model || configReadOnly())
        return false;
    QString reason;
    const bool saved = ActionsConfig::save(m_configPath, *m_model->root(), selected, &reason);
    if (saved) {
        m_saveFailureShown = false;
        return true;
    }
    const QString path = QDir::toNativeSeparators(m_configPath);
    // A table of open descriptors that ran out is no fault of the folder.
    const bool outOfDescriptors = descriptorsRunOut();
    qWarning("The actions list could not be written to %s: %s%s", qPrintable(path), qPrintable(reason),
             outOfDescriptors ? " (the editor has no file descriptors left)" : "");
    if (!m_saveFailureShown) {
        m_saveFailureShown = true;
        const QString outOfDescriptorsText =
            tr("The editor cannot open any more files just now: too many files and connections are open in it at "
               "once. The list is saved again with the next change.");
        const QString folderText =
            tr("Changes to the categories and actions will be lost when the program ends unless the folder becomes "
               "writable.");
        const QString cause = outOfDescriptors ? outOfDescriptorsText : folderText;
        openWarningBox(this, tr("Brindlewick"),
                       tr("The actions list could not be saved to %1 (%2).<br>%3")
                           .arg(path.toHtmlEscaped(), reason.toHtmlEscaped(), cause),
                       Qt::RichText);
    }
    return false;
}

void MainWindow::createModelAndViews(int selected)
{
    m_actionDelegate = new ActionDelegate(m_actionsView, kTileSize, this);
    m_categoryDelegate = new CategoryDelegate(this);
    m_actionsView->setItemDelegate(m_actionDelegate);
    m_categoriesView->setItemDelegate(m_categoryDelegate);
    connect(m_actionDelegate, &ActionDelegate::captionChanged, this, &MainWindow::onActionCaptionChanged);
    connect(m_actionDelegate, &ActionDelegate::runActionClicked, this, &MainWindow::onRunActionClicked);
    connect(m_actionDelegate, &ActionDelegate::editActionClicked, this, &MainWindow::onEditActionClicked);
    m_categoriesView->setModel(m_model);
    m_actionsView->setModel(m_model);
    connect(m_model, &ActionTreeModel::runActionClicked, this, &MainWindow::onRunActionClicked);
    connect(m_model, &ActionTreeModel::editActionClicked, this, &MainWindow::onEditActionClicked);
    connect(m_model, &ActionTreeModel::setShortcutActionClicked, this, &MainWindow::onSetShortcutActionClicked);
    connect(m_actionsView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &MainWindow::onActionsCurrentChanged);
    connect(m_actionsView, &QWidget::customContextMenuRequested, this, &MainWindow::onActionsContextMenuRequested);
    connect(m_categoriesView, &QWidget::customContextMenuRequested, this,
            &MainWindow::onCategoryContextMenuRequested);
    connectDragSignals();
    connect(m_categoriesView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &MainWindow::onCategoriesViewCurrentRowChanged);
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_model, signal, this, &MainWindow::scheduleSave);
    connect(m_model, &QAbstractItemModel::rowsMoved, this, &MainWindow::scheduleSave);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &MainWindow::scheduleSave);
    // Adding, removing or moving a category changes what the current one may do.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_model, signal, this, [this](const QModelIndex& parent) {
            if (!parent.isValid())
                updateCategoryCommands();
        });
    connect(m_model, &QAbstractItemModel::rowsMoved, this, [this] { updateCategoryCommands(); });

    const int categories = m_model->root()->categoryCount();
    const int row = (selected < 0 || selected >= categories) ? 0 : selected;
    m_categoriesView->setCurrentIndex(m_model->index(row, 0));
}

void MainWindow::connectDragSignals()
{
    if (m_dragSignalsConnected)
        return;
    m_dragSignalsConnected = true;
    connect(m_categoriesView, &CategoryView::categoryStartedDragging, this, &MainWindow::onCategoryStartedDragging);
    connect(m_categoriesView, &CategoryView::categoryEndedDragging, this, &MainWindow::onCategoryEndedDragging);
    connect(m_categoriesView, &CategoryView::categoryDragMove, this, &MainWindow::onCategoryDragMove);
    connect(m_categoriesView, &CategoryView::categoryDragLeave, this, &MainWindow::onCategoryDragLeave);
    connect(m_categoriesView, &CategoryView::categoryDropped, this, &MainWindow::onCategoryDropped);
    connect(m_actionsView, &FilesDropListView::fileAllowed, this, &MainWindow::onDragAndDropFileAllowed);
    connect(m_actionsView, &FilesDropListView::filesDropped, this, &MainWindow::onDragAndDropFilesDropped);
    connect(m_actionsView, &FilesDropListView::allowedFilesDragEnter, this,
            &MainWindow::onDragAndDropAllowedFilesEnter);
    connect(m_actionsView, &FilesDropListView::allowedFilesDragMove, this,
            &MainWindow::onDragAndDropAllowedFilesMove);
    connect(m_actionsView, &FilesDropListView::allowedFilesDragLeave, this,
            &MainWindow::onDragAndDropAllowedFilesLeave);
    connect(m_actionsView, &FilesDropListView::itemsStartedDragging, this, &MainWindow::onActionItemsStartedDragging);
    connect(m_actionsView, &FilesDropListView::itemsDropped, this, &MainWindow::onActionItemsDropped);
    connect(m_actionsView, &FilesDropListView::itemsEndedDragging, this, &MainWindow::onActionItemsEndedDragging);
    connect(m_actionsView, &FilesDropListView::itemsDragMove, this, &MainWindow::onActionItemsDragMove);
    connect(m_actionsView, &FilesDropListView::itemsDragLeave, this, &MainWindow::onActionItemsDragLeave);
}

void MainWindow::scheduleSave()
{
    m_saveTimer.start();
}

int MainWindow::actionOnDoubleClick() const
{
    return m_actionDelegate->doubleClickMode();
}

QModelIndex MainWindow::currentCategory() const
{
    const QModelIndex index = m_categoriesView->currentIndex();
    return m_model->isCategory(index) ? index.siblingAtColumn(0) : QModelIndex();
}

void MainWindow::onCategoriesViewCurrentRowChanged(const QModelIndex& current, const QModelIndex&)
{
    // The actions list keeps its category while one is dragged.
    if (m_categoryDragInProgress)
        return;
    const QModelIndex category = current.siblingAtColumn(0);
    if (m_model->rowCount(category) == 0)
        m_actionsView->setCurrentIndex(QModelIndex());
    m_actionsView->setRootIndex(category);
    if (m_model->rowCount(category) > 0)
        m_actionsView->selectionModel()->setCurrentIndex(m_model->index(0, 0, category), QItemSelectionModel::NoUpdate);
    updateCategoryCommands();
}

void MainWindow::updateCategoryCommands()
{
    const QModelIndex category = currentCategory();
    const int r = category.isValid() ? category.row() : -1;
    const int n = m_model->root()->categoryCount();
    const bool removable = r >= 1;
    m_actCategoryRemove->setEnabled(removable);
    m_actCategoryRename->setEnabled(removable);
    m_actCategoryUp->setEnabled(r >= 2);
    m_actCategoryDown->setEnabled(r >= 1 && r < n - 1);
    m_btnCategoryRemove->setEnabled(removable);
    m_btnCategoryUp->setEnabled(r >= 2);
    m_btnCategoryDown->setEnabled(r >= 1 && r < n - 1);
}

void MainWindow::onCategoryAdd()
{
    ActionTreeItem* root = m_model->root();
    const int row = root->categoryCount();
    auto* item = new ActionTreeItem(m_ids.take(), true, tr("New Category"));
    m_model->insertItem(QModelIndex(), row, item);
}

void MainWindow::onCategoryRemove()
{
    const QModelIndex category = currentCategory();
    if (!category.isValid() || category.row() < 1)
        return;
    m_model->removeRows(category.row(), 1);
    onCategoriesViewCurrentRowChanged(m_categoriesView->currentIndex(), QModelIndex());
}

void MainWindow::onCategoryRename()
{
    const QModelIndex category = currentCategory();
    if (!category.isValid() || category.row() < 1)
        return;
    if (const std::optional<QString> name = askNewName(this, tr("Rename category"), m_model->caption(category)))
        m_model->setData(category, *name, Qt::EditRole);
}

void MainWindow::moveCurrentCategory(int delta)
{
    const QModelIndex category = currentCategory();
    if (!category.isValid())
        return;
    const int row = category.row();
    const int n = m_model->root()->categoryCount();
    const int target = row + delta;
    // Nothing moves onto or above "<Uncategorized>".
    if (row < 1 || target < 1 || target >= n)
        return;
    m_model->moveRows(QModelIndex(), row, 1, QModelIndex(), delta < 0 ? target : target + 1);
    m_categoriesView->setCurrentIndex(m_model->index(target, 0));
}

void MainWindow::onCategoryMoveUp()
{
    moveCurrentCategory(-1);
}

void MainWindow::onCategoryMoveDown()
{
    moveCurrentCategory(1);
}

void MainWindow::onActionRemove()
{
    const QModelIndex category = currentCategory();
    QList<int> rows;
    for (const QModelIndex& index : m_actionsView->selectionModel()->selectedIndexes())
        if (index.parent() == category && !m_model->isCategory(index) && !rows.contains(index.row()))
            rows.append(index.row());
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows) {
        // A removed action's hot key would go on playing it.
        const QString path = m_model->fileName(m_model->index(row, 0, category));
        if (!path.isEmpty())
            removeShortcut(path);
        m_model->removeRows(row, 1, category);
    }
}

void MainWindow::onActionRename()
{
    const QModelIndex index = m_actionsView->currentIndex();
    if (!index.isValid() || m_model->isCategory(index))
        return;
    if (const std::optional<QString> name = askNewName(this, tr("Rename action"), m_model->caption(index)))
        m_model->setData(index.siblingAtColumn(0), *name, Qt::EditRole);
}

void MainWindow::showContextMenu(QListView* view, const QPoint& position)
{
    // The position is the viewport's, as the list reports it.
    QMenu menu(this);
    menu.addActions(view->actions());
    menu.exec(view->viewport()->mapToGlobal(position));
}

void MainWindow::onActionsContextMenuRequested(const QPoint& position)
{
    showContextMenu(m_actionsView, position);
}

void MainWindow::onCategoryContextMenuRequested(const QPoint& position)
{
    showContextMenu(m_categoriesView, position);
}

QAction* MainWindow::commandNamed(const QString& objectName) const
{
    return findChild<QAction*>(objectName);
}

QMenu* MainWindow::menuNamed(const QString& title) const
{
    for (QAction* action : menuBar()->actions())
        if (action->menu() && action->text() == title)
            return action->menu();
    return nullptr;
}

void MainWindow::onShowOptions()
{
    OptionsWindow options(this);
    if (ModalDialogRunner::exec(options) != QDialog::Accepted)
        return;
    m_actionDelegate->setDoubleClickMode(OptionsWindow::storedDoubleClickMode());
    m_groupPhotoshopActions = OptionsWindow::storedGroupPhotoshopActions();
}

void MainWindow::onActionAbout()
{
    if (!m_aboutDialog)
        m_aboutDialog = new AboutDialog(this);
    ModalDialogRunner::exec(*m_aboutDialog);
}

void MainWindow::onPluginClosed()
{
    // A play being prepared, or a start still waiting for its reply, ends
    // now: its wait (the reply may never come: the wait would hold the
    // program up to its time-out with the window gone) and its dialogs. The
    // play then names the run and comes back here to close the window.
    if (m_playing) {
        m_pluginClosedDuringStart = true;
        if (m_startWait)
            m_startWait->quit();
        rejectOpenDialogs();
        return;
    }
    // Only a run still waiting for its finished notice was cut short; the
    // window is closing, so no box holds it open.
    qWarning().noquote() << "Photoshop closed: its plug-in said that it stops, so the editor closes too.";
    if (m_finishAwaited)
        endRunWithoutNotice(tr("Photoshop closed while the action [%1] was running: the action may not have "
                               "finished.")
                                .arg(currentActionName()),
                            false);
    // This window's boxes and prompts open now (the end box of a run, say)
    // wait for answers that no longer matter: they go with the window, which
    // stays open only for an action editor that asks to save its changes (a
    // dialog of that editor, with a value half edited, stays too).
    rejectOpenDialogs();
    close();
}

void MainWindow::rejectOpenDialogs()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(top);
        if (dialog && dialog->isVisible() && dialog->isModal() && dialog->parentWidget() &&
            dialog->parentWidget()->window() == this)
            dialog->done(QDialog::Rejected);
    }
}

OutputWindow* MainWindow::outputWindow()
{
    if (!m_outputWindow) {
        m_outputWindow = new OutputWindow(this, false);
        holdPolishUntilShown(m_outputWindow);
        m_outputWindow->setWindowTitle(tr("Output Window"));
        connect(m_outputWindow, &OutputWindow::hide, m_actShowOutputWindow,
                [this] { m_actShowOutputWindow->setChecked(false); });
    }
    return m_outputWindow;
}

void MainWindow::onShowOutputWindow(bool checked)
{
    if (checked || m_outputWindow)
        outputWindow()->setVisible(checked);
}

LibrariesWindow* MainWindow::librariesWindow()
{
    if (!m_librariesWindow) {
        m_librariesWindow = new LibrariesWindow(this, *m_libraries, true);
        holdPolishUntilShown(m_librariesWindow);
        m_librariesWindow->setWindowTitle(tr("Libraries"));
        connect(m_librariesWindow, &LibrariesWindow::hide, m_actShowLibrariesWindow,
                [this] { m_actShowLibrariesWindow->setChecked(false); });
    }
    return m_librariesWindow;
}

void MainWindow::onShowLibrariesWindow(bool /*checked*/)
{
    LibrariesWindow* window = librariesWindow();
    // Closing goes through the window's close, which saves its changes.
    if (window->isVisible())
        window->close();
    else
        window->show();
    m_actShowLibrariesWindow->setChecked(window->isVisible());
}

void MainWindow::onExit()
{
    QApplication::exit(0);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The action editor is closed first, so an edited action is saved, or
    // kept open, as the user answers; it would go unasked with this window.
    if (m_actionEditor && m_actionEditor->isVisible() && !m_actionEditor->closeAsTheProgramEnds()) {
        event->ignore();
        return;
    }
    event->accept();
    QSettings().setValue(kShowOutputWindowKey, m_outputWindow && m_outputWindow->isVisible());
    QSettings().setValue(kShowLibrariesWindowKey, m_librariesWindow && m_librariesWindow->isVisible());
}
