#pragma once
#include <QMainWindow>
#include <QModelIndex>
#include <QKeySequence>
#include <QHash>
#include <QMap>
#include <QPair>
#include <QDateTime>
#include <QMutex>
#include <QPointer>
#include <QDeadlineTimer>
#include <QSet>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

#include "editor/main/ActionCaptionCodec.h"
#include "editor/main/ActionIds.h"
#include "editor/main/CategoryView.h"
#include "editor/main/FilesDropListView.h"
#include "link/core/EditorLinkContext.h"

class AboutDialog;
class ActionFilesReadCheck;
class ActionSceneContext;
class BrindlewickEditor;
class GuiCommandServices;
class ConfigFolderLock;
class LibraryCollection;
class PhotoshopPluginCommandsProcessor;
class ProgressForm;
class RunScriptSceneContext;
class SetShortcutWidget;
class WindowWork;
class GlobalHotkey;
class ActionDelegate;
class ActionTreeItem;
class ActionTreeModel;
class CategoryDelegate;
class OutputWindow;
class LibrariesWindow;
class NodeNoticeRelay;
class QAction;
class QListView;
class QMenu;
class QSplitter;
class QToolButton;
class QEventLoop;
class QWidget;

// The editor's only main window: the user's actions as a categorised list
// with the category and action commands, and the windows of the program.
// The tree is kept in "actions.config", saved shortly after every change and
// when the window goes, so a crash loses at most the last moment.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // The configuration file defaults to the one of the application's folder;
    // the link is the editor's process-wide one unless a test gives another.
    explicit MainWindow(const QString& configPath = QString(), LinkSession& session = zmqContext());
    ~MainWindow() override;
    // The program ends: the action editor, with the document it may still
    // hold (a large action takes seconds to take apart item by item), leaves
    // this window and is never deleted; the system takes the process's memory
    // back at once. Only for the end of the program, after its event loop.
    void keepActionEditorUntilExit();

    static constexpr int kSaveDelayMs = 500;

    // The output window, made when it is first shown, asked for or written
    // to: the log's lines reach it through this window.
    OutputWindow* outputWindow();
    // The libraries window, made when it is first needed.
    LibrariesWindow* librariesWindow();
    ActionTreeModel* actionsModel() const { return m_model; }
    QListView* categoriesView() const { return m_categoriesView; }
    QListView* actionsView() const { return m_actionsView; }
    ActionDelegate* actionDelegate() const { return m_actionDelegate; }
    QAction* showOutputWindowAction() const { return m_actShowOutputWindow; }
    QAction* commandNamed(const QString& objectName) const;
    QMenu* menuNamed(const QString& title) const;
    QSplitter* splitter() const { return m_splitter; }
    const QString& configPath() const { return m_configPath; }
    // Another editor keeps the configuration folder: nothing is saved there.
    bool configReadOnly() const;
    qint64 nextId() const { return m_ids.next(); }
    int actionOnDoubleClick() const;
    bool groupPhotoshopActions() const { return m_groupPhotoshopActions; }
    AboutDialog* aboutDialog() const { return m_aboutDialog; }

    // Playing actions. Every way of playing ends here: the action's run
    // context is loaded (or reloaded when its file changed), its inputs are
    // asked for, the libraries are saved when modified and the start request
    // goes to the plug-in; "started" opens the progress form.
    void playAction(const QString& path, const QString& parametersText, bool askParameters);
    PhotoshopPluginCommandsProcessor* commandServer() const { return m_commandServer; }
    GuiCommandServices* commandServices() const { return m_commandServices; }
    LibraryCollection* libraries() const { return m_libraries.get(); }
    ProgressForm* progressForm() const;
    bool scriptRunning() const { return m_scriptRunning; }
    bool scriptCanceled() const { return m_scriptCanceled; }
    quint32 currentScriptId() const { return m_currentScriptId; }
    const QString& currentActionCaption() const { return m_currentActionCaption; }
    const QString& currentActionPath() const { return m_currentActionPath; }
    int runContextCount() const { return static_cast<int>(m_runContexts.size()); }
    // How many times the wait dialog of a start request was shown.
    int waitDialogShownCount() const { return m_waitDialogShown; }
    // The window's long work off its thread (reading action files for Play
    // and Import), on a worker thread kept from its first work on.
    WindowWork* windowWork();
    // The message a failed command server left for the user; empty while it
    // serves.
    const QString& commandServerProblem() const { return m_commandServerProblem; }

    // Reads the tree from the configuration file; selected gets the stored
    // category row (unchanged when none).
    void loadActionsConfig(int& selected);
    // Writes it now; false when it could not be written. The first failure
    // after a good save is shown to the user at once (a later change would
    // otherwise be lost at the next start without a word).
    bool saveActionsConfig(int selected);

    // The global shortcuts of the actions, by action file. Registering a
    // file again replaces (and releases) its earlier hot key.
    // A hot key made inactive stays off until the shortcuts are switched on.
    void registerShortcut(const QString& fileName, const QKeySequence& sequence, bool active = true);
    void removeShortcut(const QString& fileName);
    void clearShortcuts();
    const QMap<QString, QPair<QKeySequence, GlobalHotkey*>>& shortcuts() const { return m_shortcuts; }
    SetShortcutWidget* shortcutWidget() const { return m_shortcutWidget; }

private:
    // The Output Window's notice of a run's start, said on the thread that
    // took the plug-in's notice.
    static void sayScriptStarted(quint32 scriptID, const QString& scriptFileName, const QString& scriptTitle);

signals:
    // A global shortcut of the action file was pressed.
    void playActionByShortcut(const QString& fileName);

public slots:
    // The plug-in has stopped: a run in progress ends with a notice, then the
    // window closes and the program ends.
    void onPluginClosed();
    void onRunActionClicked(const ActionTreeItem* item);
    void onActionPlay();
    void onPlayActionByShortcut(const QString& fileName);
    void onScriptStarted(quint32 scriptID, const QString& scriptFileName, const QString& scriptTitle);
    void onNewNodeExecStarted(quint32 scriptID, const QString& nodeCaption);
    void onScriptFinished(quint32 scriptID, const QString& scriptFileName, const QString& scriptTitle);
    // A line of the plug-in's report on the run: a node that failed, or why
    // the run ended early (PhotoshopPluginCommandsProcessor::ReportKind).
    void onRunReportLine(const QString& line, int kind);
    void onStopScriptExecution();
    void onLibraryNodeModified();
    void onShowOutputWindow(bool checked);
    void onShowLibrariesWindow(bool checked);
    void onExit();
    void onCategoriesViewCurrentRowChanged(const QModelIndex& current, const QModelIndex& previous);
    void onCategoryAdd();
    void onCategoryRemove();
    void onCategoryRename();
    void onCategoryMoveUp();
    void onCategoryMoveDown();
    void onActionRemove();
    void onActionRename();
    // Adds existing action files to the current category; nothing is copied.
    void onActionImport();
    // Writes the current action to a chosen file, in the form of its suffix.
    void onActionExport();
    // The action editor on a new action, or on the item's action file.
    void onActionNew();
    void onActionEdit();
    void onEditActionClicked(const ActionTreeItem* item);
    void onEditorClosed();
    void onEditorShowed();
    // The "Set Keyboard Shortcut" window and the changes it applies.
    void onSetShortcutActionClicked(const ActionTreeItem* item);
    void onActionSetShortcut();
    void onActionsCurrentChanged(const QModelIndex& current, const QModelIndex& previous);
    void onIsShortcutAlreadyUsed(const QKeySequence& sequence, bool& used, QString& caption);
    void onShortcutApplyChanges(const QKeySequence& sequence, const QString& actionFileName);
    void onSetShortcutDialogClosed();
    void onShowOptions();
    void onActionAbout();
    void onActionCaptionChanged(const QModelIndex& index);
    void onActionOpenLocation();
    // A list's context menu: every command attached to that list.
    void onActionsContextMenuRequested(const QPoint& position);
    void onCategoryContextMenuRequested(const QPoint& position);
    // Files dragged from the system onto the actions list.
    bool onDragAndDropFileAllowed(const QString& fileName) const;
    void onDragAndDropAllowedFilesEnter(const QStringList& fileNames);
    void onDragAndDropAllowedFilesMove(const QModelIndex& hovered);
    void onDragAndDropAllowedFilesLeave();
    void onDragAndDropFilesDropped(const QStringList& fileNames);

    // Actions dragged inside the actions list or onto a category.
    void onActionItemsStartedDragging(const QModelIndexList& indexes);
    void onActionItemsDragMove(const QModelIndex& hovered);
    void onActionItemsDragLeave();
    void onActionsDropped(const QModelIndex& categoryIndex);
    void onActionItemsDropped();
    void onActionItemsEndedDragging();
    // Categories dragged inside the categories list.
    void onCategoryStartedDragging(const QModelIndex& index);
    bool onCategoryDragMove(const QModelIndex& hovered);
    void onCategoryDragLeave();
    void onCategoryDropped();
    void onCategoryEndedDragging();

public:
    bool categoryDragInProgress() const { return m_categoryDragInProgress; }
    // The caption stored in an action file, or its file name.
    QString readActionCaption(const QString& fileName) const;
    void writeActionCaption(const QString& fileName, const QString& caption);
    // Appends the files to the current category; a file shown in another
    // category is moved here when the user agrees. New files that cannot be
    // read join the list marked, and one message names them with the reason.
    bool importActionFiles(const QStringList& fileNames);
    // Places the files as one run at the row of the current category, with
    // the same check of the new files.
    bool addDroppedActionFiles(const QStringList& fileNames, int row);
    // Marks every action of the file as unreadable for the reason, or clears
    // the mark with an empty one. A reason that passes (no descriptor or no
    // memory just then) marks nothing: the file is read again in a moment,
    // and marked only if it then fails for a reason of its own.
    void setActionReadProblem(const QString& fileName, const ActionReadProblem& problem);
    // The files refused for a reason that passes, to be read again.
    QStringList filesToReadAgain() const;
    // The check of the listed files' readability, made once the window is
    // first shown (null before); the window checks again, when it is
    // activated, the marked files that changed since they were marked.
    ActionFilesReadCheck* readCheck() const { return m_readCheck; }
    int fileDropRow() const { return m_fileDropRow; }
    // How "show in file manager" opens a folder: the platform's file manager
    // by default; tests replace it.
    using FileManagerOpener = std::function<void(const QString& filePath)>;
    static void setFileManagerOpener(FileManagerOpener opener);
    // How Import asks for files (the dialog's folder and name filters in,
    // the chosen files out): a file dialog by default; tests replace it.
    using ImportFileChooser = std::function<QStringList(QWidget* parent, const QString& folder, const QString& filters)>;
    static void setImportFileChooser(ImportFileChooser chooser);
    // How Export asks for its target (the same inputs, the chosen file or
    // nothing out): a save dialog by default; tests replace it.
    using ExportFileChooser = std::function<QString(QWidget* parent, const QString& folder, const QString& filters)>;
    static void setExportFileChooser(ExportFileChooser chooser);
    // The name filters of the action file dialogs.
    static QString actionFileFilters();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

public:
    // Writes the settings file whole and tells whether it took them; its
    // first failure since the last success is said once (false then).
    bool checkSettingsSaved();

private:
    // Loads the run context from path, the file read off the window's
    // thread; false with the context's loadError() set.
    bool loadRunContext(RunScriptSceneContext& context, const QString& path);
    // A box with the main window as parent, run through the modal dialog seam.
    void showMessage(int icon, const QString& title, const QString& text);
    void startCommandServer();
    void onCommandServerFailed(const QString& message);
    void onCommandServerListening();
    void sendCancelRequest();
    // The action editor window, made on first use and kept.
    BrindlewickEditor* actionEditor();
    // Closes the progress form without a cancel request.
    void closeProgressForm();
    // A run whose plug-in stopped answering (it crashed, was killed or hangs)
    // before its finished notice: the form closes and the user is told, in a
    // box unless the window is closing anyway.
    void checkRunningLink();
    // reason: plain text (it is escaped for the box and the output window).
    void endRunWithoutNotice(const QString& reason, bool showBox = true);
    // Ends with Rejected the modal dialogs open over this window: answers
    // that no longer matter once the plug-in stopped.
    void rejectOpenDialogs();
    // The current action as the user knows it: its caption, or its file name.
    QString currentActionName() const;

    enum class MoveAnswer
    {
        Move,
        Skip
    };
    // Asks whether a file shown in another category moves here; remembers
    // "to all" answers in the given state for the rest of one list.
    MoveAnswer askToMove(const ActionTreeItem* existing, int listSize, int& toAll);
    QModelIndex currentActionsCategory() const;
    // What an import or a drop reads of each file not listed yet: its
    // caption and what keeps it from being read (empty when it reads).
    struct NewActionFile
    {
        QString caption;
        ActionReadProblem problem;
    };
    // Reads the files not listed yet, each once, off the window's thread.
    QHash<QString, NewActionFile> readNewActionFiles(const QStringList& fileNames);
    // Marks the new actions whose files cannot be read; the user is told of
    // them in one message.
    void markAddedActionFiles(const QList<ActionTreeItem*>& added, const QHash<QString, NewActionFile>& read);
    // Queues files for the readability check, made on first use.
    void checkActionFiles(const QStringList& fileNames);
    // Every listed file, once the window shows; the marked files that changed
    // since they were marked, when it is activated.
    void checkListedActionFiles();
    void recheckMarkedActionFiles();
    void onActionFileChecked(const QString& fileName, const QString& problem, bool passing);
    // Reads the files refused for a reason that passes again, a moment after
    // the last refusal.
    void readPassingFilesAgainSoon();
    void removeFilePlaceholders();
    QWidget* createToolBox(const char* objectName);
    QToolButton* addToolButton(QWidget* box, const QString& text, const QString& toolTip, const QString& icon);
    QAction* addCommand(QMenu* menu, QWidget* view, const char* objectName, const QString& text,
                        const QString& toolTip, const QKeySequence& shortcut);
    void createMenus();
    void showContextMenu(QListView* view, const QPoint& position);
    // The shortcut window, made on first use and kept.
    SetShortcutWidget* shortcutWindow();
    void setShortcutsRegistered(bool registered);
    // The shortcut the tiles of the file show.
    void setItemsShortcut(const QString& fileName, const QKeySequence& sequence);
    void createModelAndViews(int selected);
    void scheduleSave();
    // The lists' drag signals to the drag slots (once).
    void connectDragSignals();
    // Remove, Rename, Move up and Move down by the current category's row.
    void updateCategoryCommands();
    void moveCurrentCategory(int delta);
    QModelIndex currentCategory() const;

    QString m_configPath;
    ActionIds m_ids;
    bool m_groupPhotoshopActions = false;
    QSplitter* m_splitter = nullptr;
    QWidget* m_categoriesPane = nullptr;
    QWidget* m_actionsPane = nullptr;
    CategoryView* m_categoriesView = nullptr;
    FilesDropListView* m_actionsView = nullptr;
    bool m_dragSignalsConnected = false;
    ActionTreeModel* m_model = nullptr;
    ActionDelegate* m_actionDelegate = nullptr;
    CategoryDelegate* m_categoryDelegate = nullptr;
    QToolButton* m_btnCategoryRemove = nullptr;
    QToolButton* m_btnCategoryUp = nullptr;
    QToolButton* m_btnCategoryDown = nullptr;
    OutputWindow* m_outputWindow = nullptr;
    LibrariesWindow* m_librariesWindow = nullptr;
    QMenu* m_menuApplication = nullptr;
    QMenu* m_menuCategory = nullptr;
    QMenu* m_menuAction = nullptr;
    QMenu* m_menuWindows = nullptr;
    QMenu* m_menuAbout = nullptr;
    QAction* m_actCategoryRemove = nullptr;
    QAction* m_actCategoryRename = nullptr;
    QAction* m_actCategoryUp = nullptr;
    QAction* m_actCategoryDown = nullptr;
    QAction* m_actShowOutputWindow = nullptr;
    QAction* m_actShowLibrariesWindow = nullptr;
    QAction* m_actExit = nullptr;
    QTimer m_saveTimer;
    QTimer m_settingsCheck;
    // The user was told that the actions list cannot be saved; cleared by a
    // good save. Set while the window goes, when no box can be shown.
    bool m_saveFailureShown = false;
    void moveDraggedCategory(int from, int to);

    AboutDialog* m_aboutDialog = nullptr;
    SetShortcutWidget* m_shortcutWidget = nullptr;
    QMap<QString, QPair<QKeySequence, GlobalHotkey*>> m_shortcuts;
    int m_fileDropRow = -1;
    bool m_actionItemsDropped = true;
    bool m_actionsDroppedOnOtherCategory = false;
    QModelIndex m_actionDragCategory;
    bool m_categoryDragInProgress = false;
    bool m_categoryDropHandled = true;
    ActionTreeItem* m_draggedCategory = nullptr;
    int m_draggedCategoryStartRow = -1;
    int m_draggedCategoryRow = -1;
    int m_fileDropCount = 0;
    bool m_captionUpdateInProgress = false;
    ActionFilesReadCheck* m_readCheck = nullptr;
    bool m_listChecked = false;
    // The marked files, each with its modification time when it was marked
    // or last checked.
    QHash<QString, QDateTime> m_markedFiles;
    // The files refused for a reason that passes, not marked.
    QSet<QString> m_passingFiles;
    bool m_passingReadAgainSoon = false;

    LinkSession& m_session;
    PhotoshopPluginCommandsProcessor* m_commandServer = nullptr;
    NodeNoticeRelay* m_nodeNotices = nullptr;
    GuiCommandServices* m_commandServices = nullptr;
    QString m_commandServerProblem;
    std::unique_ptr<LibraryCollection> m_libraries;
    // Taken before the configuration is read: without it this window writes
    // neither "actions.config" nor the libraries.
    std::unique_ptr<ConfigFolderLock> m_configLock;
    QMap<QString, std::shared_ptr<RunScriptSceneContext>> m_runContexts;
    QString m_currentActionCaption;
    QString m_currentActionPath;
    quint32 m_currentScriptId = 0;
    bool m_scriptRunning = false;
    // From "started" until the run's finished notice came (or the run was
    // ended without it). m_scriptRunning stays set a little longer, while
    // the end box is open.
    bool m_finishAwaited = false;
    bool m_scriptCanceled = false;
    bool m_startedByShortcut = false;
    QPointer<ProgressForm> m_progressForm;
    QMutex m_progressFormMutex;
    QTimer m_runWatch;
    int m_waitDialogShown = 0;
    WindowWork* m_windowWork = nullptr;
    BrindlewickEditor* m_actionEditor = nullptr;
    ActionSceneContext* m_actionSceneContext = nullptr;
    bool m_editingNewAction = false;
    ActionTreeItem* m_editedActionItem = nullptr;
    QString m_editedActionPath;
    QDateTime m_editedFileTime;
    // A finished notice that arrived while the start reply was awaited.
    struct PendingFinish
    {
        quint32 id;
        QString fileName;
        QString title;
    };
    bool m_waitingForStart = false;
    // A play is being prepared or waits for its start (playAction runs): a
    // plug-in that says it stops meanwhile is handled once the play is left,
    // so that no box of the play opens on a closed window (a box's own loop
    // would also cancel the program's end that the close asked for).
    bool m_playing = false;
    // The start's wait while it runs, so that a plug-in that says it stops
    // ends the wait at once; and whether one stopped during the play.
    QEventLoop* m_startWait = nullptr;
    bool m_pluginClosedDuringStart = false;
    // The run this wait starts was told started: a finished notice during the
    // wait without it is an earlier run's (the plug-in numbers the runs of
    // one file alike), one that ended late.
    bool m_startedDuringWait = false;
    // Whether the plug-in's started notice of the current run came, and by
    // when it must have: a run never heard of within the link's time-out
    // (the plug-in cannot reach the command port) is ended and told.
    bool m_runHeard = false;
    QDeadlineTimer m_runHeardBy;
    std::optional<PendingFinish> m_pendingFinish;
    // What the plug-in reported of the current run: whether nodes failed,
    // and why the run ended early (empty while it did not).
    bool m_runNodesFailed = false;
    QString m_runEndReason;
};
