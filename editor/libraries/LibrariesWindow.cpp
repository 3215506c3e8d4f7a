// The Libraries window's construction: widgets, models, connections and the
// restored state. What the slots do is in LibrariesWindowOperations.cpp.
#include "editor/libraries/LibrariesWindow.h"

#include "editor/libraries/LibraryDelegates.h"
#include "editor/libraries/LibraryModels.h"
#include "editor/libraries/LibraryView.h"
#include "editor/widgets/DeferredIcon.h"
#include "files/library/LibraryCollection.h"
#include "model/editors/DarkStyleSheet.h"
#include "model/registry/BrindlewickRegistry.h"
#include "model/widgets/FocusLineEdit.h"
#include "model/widgets/FocusTextEdit.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QSettings>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The selectors in this sheet and the next match widgets by object name, so the names passed to
// toolStrip must stay the same as in the sheets, or the strips lose their background and border.
const char* const kLibraryToolBoxSheet = "\nQWidget#libraryToolBox {\n    background-color: rgb(83, 83, 83);\n"
                                         "    border: 1px solid rgb(52, 52, 52);\n    border-bottom-width: 0px;\n}\n"
                                         "QWidget:line1 {\n    background-color: rgb(83, 83, 83);\n"
                                         "    border: none;\n    border-left: 1px solid rgb(52, 52, 52);\n}\n";
const char* const kNodesToolBoxSheet = "\nQWidget#customNodesToolBox {\n    background-color: rgb(83, 83, 83);\n"
                                       "    border: 1px solid rgb(52, 52, 52);\n    border-bottom-width: 0px;\n}";
const char* const kLibrariesViewSheet = "\nQListView {\n    background-color: rgb(50, 50, 50);\n"
                                        "    border: 1px solid rgb(42, 42, 42);\n    padding: 2px;\n"
                                        "    font: bold 9pt;\n    outline: none;\n}\n";
const char* const kNodesViewSheet = "\nQListView {\n    background-color: rgb(50, 50, 50);\n"
                                    "    border: 1px solid rgb(42, 42, 42);\n    padding: 2px;\n}\n";

QToolButton* toolButton(QWidget* parent, const QIcon& icon, const QString& toolTip)
{
    auto* button = new QToolButton(parent);
    button->setIcon(icon);
    button->setToolTip(toolTip);
    return button;
}

// A tool strip above a list: the buttons from the left, then a spacer.
QWidget* toolStrip(QWidget* parent, const QString& objectName, const char* sheet,
                   const QList<QToolButton*>& buttons)
{
    auto* strip = new QWidget(parent);
    strip->setObjectName(objectName);
    strip->setStyleSheet(QString::fromLatin1(sheet));
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(4, 4, 4, 2);
    layout->setSpacing(2);
    for (QToolButton* button : buttons) {
        // The button leaves the pane it was made in, and from here on the strip owns and deletes
        // it.
        button->setParent(strip);
        layout->addWidget(button);
    }
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return strip;
}

} // namespace

// Builds the window in an order that matters. The widgets and models must exist before they are
// connected, and the connections must stand before a row is selected, so that the restored
// selection reaches onLibrarySelected like a click does. The collection is held by reference and
// has to outlive the window.
LibrariesWindow::LibrariesWindow(QWidget* parent, LibraryCollection& libraries, bool collectionLoaded)
    : QWidget(parent)
    , m_libraries(libraries)
{
    // Registers the pointer type under the name Library, which is not its C++ spelling. Qt looks
    // types up by name when it has to store a signal's arguments, as in queued connections.
    qRegisterMetaType<QSharedPointer<Library>>("Library");
    // Even with a parent, Qt::Tool makes this a separate window instead of a child drawn inside
    // the parent. The parent still owns it.
    setWindowFlags(Qt::Tool);
    applyDarkStyleSheet(this, darkWidgetStyleSheet());
    buildWidgets();
    connectWidgets();

    QSettings settings;
    if (settings.contains(kGeometryKey))
        restoreGeometry(settings.value(kGeometryKey).toByteArray());
    // One of the two branches has to run before restoreSelection, which can pick only a row that
    // librariesModel holds by then.
    if (collectionLoaded)
        listLoadedLibraries();
    else
        loadLibraries();
    restoreSelection();

    // Joined last, so registry signals sent while the libraries were being listed or loaded do not
    // reach this window. Qt drops the connections when either object is destroyed.
    auto* registry = BrindlewickRegistry::instance().get();
    connect(registry, &BrindlewickRegistry::libraryNodeModified, this, &LibrariesWindow::onLibraryNodeModified);
    connect(registry, &BrindlewickRegistry::libraryNodeCreated, this, &LibrariesWindow::onLibraryNodeCreated);
}

LibrariesWindow::~LibrariesWindow() = default;

// Both choosers are replaced together, so a caller that wants to change one has to pass the other
// again.
void LibrariesWindow::setFileChoosers(OpenFilesChooser open, SaveFileChooser save)
{
    m_openFiles = std::move(open);
    m_saveFile = std::move(save);
}

// Goes by the name alone and does not open the file. The suffix is what follows the last dot, in
// any case: "nodes.old.BNL" is accepted, while "nodes.bnl.txt" and a plain "bnl" without a dot are
// not.
bool LibrariesWindow::isLibraryFile(const QString& fileName)
{
    return QFileInfo(fileName).suffix().compare(QStringLiteral("bnl"), Qt::CaseInsensitive) == 0;
}

// Creates and arranges the widgets but joins no signals; connectWidgets does that afterwards. Each
// widget ends up under a parent within the window, so Qt's object tree deletes it and no
// destructor code is needed for it.
void LibrariesWindow::buildWidgets()
{
    auto* windowLayout = new QHBoxLayout(this);
    windowLayout->setContentsMargins(4, 4, 4, 4);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    windowLayout->addWidget(splitter);

    const QIcon addLibraryIcon = deferredIcon(QStringLiteral(":/Icons/libraries-add-100.png"));
    const QIcon removeIcon = deferredIcon(QStringLiteral(":/Icons/libraries-remove-100.png"),
                                          QStringLiteral(":/Icons/libraries-remove-100-disabled.png"));
    const QIcon moveUpIcon = deferredIcon(QStringLiteral(":/Icons/libraries-up-100.png"),
                                          QStringLiteral(":/Icons/libraries-up-100-disabled.png"));
    const QIcon moveDownIcon = deferredIcon(QStringLiteral(":/Icons/libraries-down-100.png"),
                                            QStringLiteral(":/Icons/libraries-down-100-disabled.png"));

    // Both panes are in the splitter before either is filled: the splitter
    // measures the panes it holds when another one joins, and measuring a
    // filled pane would polish the hidden window's widgets.
    auto* left = new QWidget(splitter);
    // A QSplitter places its children in the order they join, which puts this pane to the right of
    // the libraries.
    auto* right = new QWidget(splitter);

    // Left: the libraries with their tool strip.
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setSpacing(0);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(new QLabel(tr("Libraries:"), left));
    addLibraryButton = toolButton(left, addLibraryIcon, tr("Create a new empty library and add it to the libraries list"));
    addLibraryButton->setText(tr("Add Library"));
    addLibraryButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    removeLibraryButton = toolButton(left, removeIcon, tr("Delete the currently selected library"));
    moveLibraryUpButton = toolButton(left, moveUpIcon, tr("Move the selected library up in the list"));
    moveLibraryDownButton = toolButton(left, moveDownIcon, tr("Move the selected library down in the list"));
    leftLayout->addWidget(toolStrip(left, QStringLiteral("libraryToolBox"), kLibraryToolBoxSheet,
                                    {addLibraryButton, removeLibraryButton, moveLibraryUpButton, moveLibraryDownButton}));
    librariesView = new LibraryView(left);
    // CustomContextMenu makes the view emit customContextMenuRequested instead of handling a menu
    // itself; connectWidgets leads that signal to onLibrariesContextMenu.
    librariesView->setContextMenuPolicy(Qt::CustomContextMenu);
    librariesView->setDragEnabled(true);
    librariesView->setDragDropMode(QAbstractItemView::DragDrop);
    // Dropping defaults to a move here, but to a copy in libraryNodesView.
    librariesView->setDefaultDropAction(Qt::MoveAction);
    librariesView->setSelectionMode(QAbstractItemView::SingleSelection);
    librariesView->setSelectionBehavior(QAbstractItemView::SelectRows);
    librariesView->setMovement(QListView::Snap);
    librariesView->setStyleSheet(QString::fromLatin1(kLibrariesViewSheet));
    leftLayout->addWidget(librariesView);

    // The menu belongs to the window and is not attached to the view, so it appears only when code
    // opens it.
    librariesContextMenu = new QMenu(this);
    addLibraryAction = librariesContextMenu->addAction(addLibraryIcon, tr("Add Library"));
    importLibrariesAction = librariesContextMenu->addAction(
        deferredIcon(QStringLiteral(":/Icons/import_library-100.png")), tr("Import Libraries"));
    exportLibraryAction = librariesContextMenu->addAction(
        deferredIcon(QStringLiteral(":/Icons/export_library-100.png")), tr("Export Library"));
    librariesContextMenu->addSeparator();
    removeLibraryAction = librariesContextMenu->addAction(removeIcon, tr("Remove Library"));

    // Right: the selected library's texts and nodes.
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setSpacing(2);
    rightLayout->setContentsMargins(2, 2, 2, 2);
    rightLayout->addWidget(new QLabel(tr("Name:"), right));
    libraryNameEdit = new FocusLineEdit(right);
    rightLayout->addWidget(libraryNameEdit);
    rightLayout->addWidget(new QLabel(tr("Description:"), right));
    libraryDescriptionEdit = new FocusTextEdit(right);
    // Preferred in both directions keeps the description near its size hint, where a text edit
    // would by default expand and compete with the nodes for spare height. A fresh QSizePolicy has
    // height-for-width off, so the widget's own setting is carried over.
    QSizePolicy descriptionPolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    descriptionPolicy.setHorizontalStretch(0);
    descriptionPolicy.setVerticalStretch(0);
    descriptionPolicy.setHeightForWidth(libraryDescriptionEdit->sizePolicy().hasHeightForWidth());
    libraryDescriptionEdit->setSizePolicy(descriptionPolicy);
    rightLayout->addWidget(libraryDescriptionEdit);
    rightLayout->addWidget(new QLabel(tr("Author:"), right));
    libraryAuthorEdit = new FocusLineEdit(right);
    rightLayout->addWidget(libraryAuthorEdit);
    rightLayout->addWidget(new QLabel(tr("Author's contacts:"), right));
    libraryAuthorContactsEdit = new FocusLineEdit(right);
    rightLayout->addWidget(libraryAuthorContactsEdit);
    rightLayout->addWidget(new QLabel(tr("Library nodes:"), right));

    auto* nodes = new QWidget(right);
    auto* nodesLayout = new QVBoxLayout(nodes);
    nodesLayout->setSpacing(0);
    nodesLayout->setContentsMargins(0, 0, 0, 0);
    addNodeButton = toolButton(nodes, deferredIcon(QStringLiteral(":/Icons/add_library_node-100.png")),
                               tr("Create a new library node and add it to the selected library"));
    addNodeButton->setText(QStringLiteral("Add Node"));
    addNodeButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    removeNodeButton =
        toolButton(nodes, removeIcon, tr("Delete the currently selected library node from the selected library"));
    moveNodeUpButton = toolButton(nodes, moveUpIcon, tr("Move the selected library node up in the list"));
    moveNodeDownButton = toolButton(nodes, moveDownIcon, tr("Move the selected library node down in the list"));
    nodesLayout->addWidget(toolStrip(nodes, QStringLiteral("customNodesToolBox"), kNodesToolBoxSheet,
                                     {addNodeButton, removeNodeButton, moveNodeUpButton, moveNodeDownButton}));
    libraryNodesView = new QListView(nodes);
    libraryNodesView->setContextMenuPolicy(Qt::ActionsContextMenu);
    libraryNodesView->setStyleSheet(QString::fromLatin1(kNodesViewSheet));
    // Editing starts only from the platform's edit key, which leaves the double click free for
    // onLibraryNodeItemDoubleClicked.
    libraryNodesView->setEditTriggers(QAbstractItemView::EditKeyPressed);
    libraryNodesView->setDragEnabled(true);
    libraryNodesView->setDragDropMode(QAbstractItemView::DragDrop);
    libraryNodesView->setDefaultDropAction(Qt::CopyAction);
    libraryNodesView->setSelectionMode(QAbstractItemView::SingleSelection);
    libraryNodesView->setSelectionBehavior(QAbstractItemView::SelectRows);
    libraryNodesView->setMovement(QListView::Snap);
    // At least three rows stay visible when the window is made low.
    libraryNodesView->setMinimumHeight(3 * 30 + 8);
    nodesLayout->addWidget(libraryNodesView);
    // Spare height goes to the nodes, not to the description.
    rightLayout->addWidget(nodes, 1);

    // Both models are set before connectWidgets runs, because setModel creates the selection model
    // that librariesView is asked for there. A view does not own its model or delegate, so the
    // window is made their parent.
    libraryNodesModel = new LibraryNodesModel(this);
    libraryNodesView->setModel(libraryNodesModel);
    libraryNodesView->setItemDelegate(new LibraryNodeDelegate(this));
    librariesModel = new LibrariesModel(this);
    librariesView->setModel(librariesModel);
    librariesView->setItemDelegate(new LibraryDelegate(this));
}

// Run it once, after buildWidgets: a second call would join the signals twice and run the slots
// twice for one click. Buttons, menu actions and focus changes lead to the window's slots, the
// library view's drag signals lead to its model, and the models report back to the window.
void LibrariesWindow::connectWidgets()
{
    connect(addLibraryButton, &QToolButton::clicked, this, &LibrariesWindow::onAddNewLibrary);
    connect(removeLibraryButton, &QToolButton::clicked, this, &LibrariesWindow::onRemoveLibrary);
    connect(moveLibraryUpButton, &QToolButton::clicked, this, &LibrariesWindow::onMoveUpLibrary);
    connect(moveLibraryDownButton, &QToolButton::clicked, this, &LibrariesWindow::onMoveDownLibrary);
    connect(addLibraryAction, &QAction::triggered, this, &LibrariesWindow::onContextMenuAddNewLibrary);
    connect(importLibrariesAction, &QAction::triggered, this, &LibrariesWindow::onContextMenuImportLibrary);
    connect(exportLibraryAction, &QAction::triggered, this, &LibrariesWindow::onContextMenuExportLibrary);
    connect(removeLibraryAction, &QAction::triggered, this, &LibrariesWindow::onContextMenuRemoveLibrary);
    connect(librariesView, &QWidget::customContextMenuRequested, this, &LibrariesWindow::onLibrariesContextMenu);
    // The three edits share their slots, so each lambda carries its own edit pointer and hands it
    // over. The pointer is captured by value because the loop variable is gone when a signal
    // arrives. With the window as context, the connections end when it is destroyed.
    for (FocusLineEdit* edit : {libraryNameEdit, libraryAuthorEdit, libraryAuthorContactsEdit}) {
        connect(edit, &FocusLineEdit::focusIn, this, [this, edit] { onLineEditFocusIn(edit); });
        connect(edit, &FocusLineEdit::focusOut, this, [this, edit] { onLineEditFocusOut(edit); });
    }
    connect(libraryDescriptionEdit, &FocusTextEdit::focusIn, this, &LibrariesWindow::onTextEditFocusIn);
    connect(libraryDescriptionEdit, &FocusTextEdit::focusOut, this, &LibrariesWindow::onTextEditFocusOut);
    connect(addNodeButton, &QToolButton::clicked, this, &LibrariesWindow::onAddNewCustomNode);
    connect(removeNodeButton, &QToolButton::clicked, this, &LibrariesWindow::onRemoveCustomNode);
    connect(moveNodeUpButton, &QToolButton::clicked, this, &LibrariesWindow::onMoveUpCustomNode);
    connect(moveNodeDownButton, &QToolButton::clicked, this, &LibrariesWindow::onMoveDownCustomNode);
    // The view's drag signals go straight to the model without passing through the window. The
    // window is joined to what the model emits in turn, such as itemMoved and librariesImported.
    connect(librariesView, &LibraryView::libraryStartedDragging, librariesModel,
            &LibrariesModel::beginReorderPreview);
    connect(librariesView, &LibraryView::libraryEndedDragging, librariesModel, &LibrariesModel::endReorderPreview);
    connect(librariesView, &LibraryView::libraryDragMove, librariesModel, &LibrariesModel::moveReorderPreview);
    connect(librariesView, &LibraryView::libraryDragLeave, librariesModel, &LibrariesModel::cancelReorderPreview);
    // isLibraryFile answers by its return value, which Qt can hand back to the emitter only when
    // the slot runs directly within the emit, so this connection must not be queued.
    connect(librariesView, &LibraryView::fileAllowed, this, &LibrariesWindow::isLibraryFile);
    connect(librariesView, &LibraryView::allowedFilesDragEnter, librariesModel,
            &LibrariesModel::onAllowedFilesDragEnter);
    connect(librariesView, &LibraryView::allowedFilesDragMove, librariesModel,
            &LibrariesModel::onAllowedFilesDragMove);
    connect(librariesView, &LibraryView::allowedFilesDragLeave, librariesModel,
            &LibrariesModel::onAllowedFilesDragLeave);
    connect(librariesView, &LibraryView::allowedFilesDropped, librariesModel, &LibrariesModel::onAllowedFilesDropped);
    // This holds for the selection model that exists now. Setting another model on librariesView
    // creates a new selection model, and the connection would have to be made again.
    connect(librariesView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &LibrariesWindow::onLibrarySelected);
    connect(librariesModel, &QAbstractItemModel::dataChanged, this, &LibrariesWindow::onLibraryDataChanged);
    connect(librariesModel, &LibrariesModel::itemMoved, this, &LibrariesWindow::onLibItemMoved);
    connect(librariesModel, &LibrariesModel::itemMovedToLibrary, this, &LibrariesWindow::onLibItemMovedToLibrary);
    connect(librariesModel, &LibrariesModel::itemCopiedToLibrary, this, &LibrariesWindow::onLibItemCopiedToLibrary);
    connect(librariesModel, &LibrariesModel::librariesImported, this, &LibrariesWindow::onLibrariesImported);
    connect(libraryNodesModel, &LibraryNodesModel::itemMoved, this, &LibrariesWindow::onLibNodeItemMoved);
    connect(libraryNodesView, &QAbstractItemView::doubleClicked, this,
            &LibrariesWindow::onLibraryNodeItemDoubleClicked);
}

// Selects the library row stored in the settings. Without a stored value the selection is left as
// it is. Setting the current index makes the view emit currentChanged, so this has to run after
// connectWidgets and after the list is filled.
void LibrariesWindow::restoreSelection()
{
    QSettings settings;
    if (!settings.contains(kSelectedKey))
        return;
    bool isNumber = false;
    int row = settings.value(kSelectedKey).toInt(&isNumber);
    // An unusable value falls back to the first row: a stored 7 with only three libraries gives
    // row 0, and so does text that is not a number.
    if (!isNumber || row < 0 || row >= librariesModel->rowCount())
        row = 0;
    // An empty list has no row 0 either, so nothing is selected then.
    if (row < librariesModel->rowCount())
        librariesView->setCurrentIndex(librariesModel->index(row, 0));
}
