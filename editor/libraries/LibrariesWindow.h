#pragma once

#include <QHash>
#include <QModelIndex>
#include <QPointF>
#include <QSharedPointer>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>

#include "editor/libraries/LibraryNodeEditor.h"
#include "files/library/Library.h"
#include "files/library/LibraryCollection.h"
#include "model/customnodes/CustomNodeInfo.h"

class FocusLineEdit;
class FocusTextEdit;
class LibrariesModel;
class LibraryNodesModel;
class LibraryView;
class QAction;
class QListView;
class QMenu;
class QMessageBox;
class QThread;
class QToolButton;

// The tool window in which the user manages the custom-node libraries: the
// list of libraries, the selected library's texts and nodes, buttons to add,
// remove and reorder both, a context menu to import and export library
// files, and drag and drop between the lists. The libraries themselves, their
// files and the registry's library tables are the LibraryCollection's; the
// window keeps the collection's list order equal to its list.
//
// Saves happen when the window closes and when the library-node editor
// closes, each time only when the order changed or a library is modified.
class LibrariesWindow : public QWidget
{
    Q_OBJECT

public:
    // Asks a question box and answers the clicked standard button; the box
    // may be filled and answered by a test instead.
    using QuestionRunner = std::function<int(QMessageBox&)>;
    // The choosers of the files to import and of the file to export (parent,
    // caption, folder, filter): by default a file dialog run through
    // ModalDialogRunner that keeps files of every kind in the choice, and
    // QFileDialog::getSaveFileName; replaceable for tests.
    using OpenFilesChooser = std::function<QStringList(QWidget*, const QString&, const QString&, const QString&)>;
    using SaveFileChooser = std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;

    static inline const QString kGeometryKey = QStringLiteral("librariesWindow/geometry");
    static inline const QString kSelectedKey = QStringLiteral("librariesWindow/selected");
    static inline const QString kDeleteLibDontAskKey = QStringLiteral("librariesWindow/deleteLibDontAsk");
    static inline const QString kDeleteLibNodeDontAskKey = QStringLiteral("librariesWindow/deleteLibNodeDontAsk");
    static inline const QString kLastFileDirKey = QStringLiteral("main/LastFileDir");

    // Builds the window hidden, loads the libraries into it and restores the
    // stored geometry and selection. A collection loaded already is listed
    // as it is, with what its load could not read said as a load says it.
    LibrariesWindow(QWidget* parent, LibraryCollection& libraries, bool collectionLoaded = false);
    ~LibrariesWindow() override;

    // The factory of the library-node editor, used on first need; without
    // one the action editor window in library-node mode is made.
    void setNodeEditorFactory(LibraryNodeEditor::Factory factory) { m_nodeEditorFactory = std::move(factory); }
    void setQuestionRunner(QuestionRunner runner) { m_questionRunner = std::move(runner); }
    void setFileChoosers(OpenFilesChooser open, SaveFileChooser save);

    // Loads the collection into the list; libraries that could not be read
    // are named to the user, who may keep them listed or drop them.
    void loadLibraries();
    void saveLibraries();
    // Imports the files in order at position (appended when negative); a
    // read-only collection refuses them all in one box, and the files that
    // could not be imported are named in one box with their reasons. Each
    // file is read on a thread of its own while the window paints and
    // answers on, and is imported here once read; files given while an
    // import goes are imported after it. Each library is listed in
    // "libs.cfg" as soon as it is imported.
    void importLibraryFiles(const QStringList& files, int position);
    // Whether files given to importLibraryFiles are still being imported.
    bool importing() const { return !m_imports.empty(); }
    // Reads a file for an import (LibraryCollection::readImport by default);
    // called on the reading thread. Replaceable for tests.
    using ImportReader = std::function<LibraryCollection::ImportRead(const QString& path, QThread* owner)>;
    void setImportReader(ImportReader reader) { m_importReader = std::move(reader); }
    void removeLibrary(const QModelIndex& index, bool withoutConfirmation);
    bool isLibraryOrderChanged() const;
    void updateLibraryButtons(const QModelIndex& index);
    void ensureNodeEditor();
    // The library library file filter: a ".bnl" file, in any case.
    static bool isLibraryFile(const QString& fileName);

    LibraryCollection& collection() const { return m_libraries; }
    QSharedPointer<Library> currentLibrary() const { return m_currentLibrary; }
    QSharedPointer<CustomNodeInfo> editedNode() const { return m_editedNode; }
    LibraryNodeEditor* nodeEditor() const { return m_nodeEditor.get(); }

    // The widgets, built by the constructor.
    QToolButton* addLibraryButton = nullptr;
    QToolButton* removeLibraryButton = nullptr;
    QToolButton* moveLibraryUpButton = nullptr;
    QToolButton* moveLibraryDownButton = nullptr;
    QToolButton* addNodeButton = nullptr;
    QToolButton* removeNodeButton = nullptr;
    QToolButton* moveNodeUpButton = nullptr;
    QToolButton* moveNodeDownButton = nullptr;
    LibraryView* librariesView = nullptr;
    QMenu* librariesContextMenu = nullptr;
    QAction* addLibraryAction = nullptr;
    QAction* importLibrariesAction = nullptr;
    QAction* exportLibraryAction = nullptr;
    QAction* removeLibraryAction = nullptr;
    FocusLineEdit* libraryNameEdit = nullptr;
    FocusTextEdit* libraryDescriptionEdit = nullptr;
    FocusLineEdit* libraryAuthorEdit = nullptr;
    FocusLineEdit* libraryAuthorContactsEdit = nullptr;
    QListView* libraryNodesView = nullptr;
    LibrariesModel* librariesModel = nullptr;
    LibraryNodesModel* libraryNodesModel = nullptr;
    // The library-list index under the mouse when the context menu opened.
    QModelIndex contextMenuIndex;

signals:
    // The window closed.
    void hide();
    // The last of the files given to importLibraryFiles was imported or
    // refused, and the refusals were said.
    void importsDone();

public slots:
    void onAddNewLibrary(bool checked = false);
    void onContextMenuAddNewLibrary(bool checked = false);
    void onRemoveLibrary(bool checked = false);
    void onContextMenuRemoveLibrary(bool checked = false);
    void onMoveUpLibrary(bool checked = false);
    void onMoveDownLibrary(bool checked = false);
    void onLibItemMoved(int oldPos, int newPos);
    void onLibItemMovedToLibrary(const QString& nodeId, const QString& oldLibId, const QString& newLibId);
    void onLibItemCopiedToLibrary(const QString& nodeId, const QString& oldLibId, const QString& newLibId);
    void onLibrariesImported(int32_t position, const QStringList& files);
    void onLibrariesContextMenu(const QPoint& point);
    void onContextMenuImportLibrary(bool checked = false);
    void onContextMenuExportLibrary(bool checked = false);
    void onLibrarySelected(const QModelIndex& current, const QModelIndex& previous = {});
    void onLibraryDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                              const QList<int>& roles);
    void onLineEditFocusIn(FocusLineEdit* edit);
    void onLineEditFocusOut(FocusLineEdit* edit);
    void onTextEditFocusIn(FocusTextEdit* edit);
    void onTextEditFocusOut(FocusTextEdit* edit);
    void onAddNewCustomNode(bool checked = false);
    void onRemoveCustomNode(bool checked = false);
    void onMoveUpCustomNode(bool checked = false);
    void onMoveDownCustomNode(bool checked = false);
    void onLibNodeItemMoved(int oldPos, int newPos);
    void onLibraryNodeItemDoubleClicked(const QModelIndex& index);
    void onNodeEditorClosed();
    void onNodeEditorShowed();
    void onLibraryNodeModified(QSharedPointer<CustomNodeInfo> node,
                               CustomNodeInfo::ModificationTypes modificationFlags);
    void onLibraryNodeCreated(QSharedPointer<CustomNodeInfo> newNode);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWidgets();
    // Lists the collection's libraries and names what its load left out.
    void listLoadedLibraries();
    void connectWidgets();
    void restoreSelection();
    // Asks "Are you sure ...?" with a "Do not ask again" box stored under
    // dontAskKey; true for Yes.
    bool confirmRemoval(const QString& text, const QString& dontAskKey);
    int runQuestion(QMessageBox& box) const;
    // Says once that "libs.cfg" was damaged, where its copy is and what is
    // listed now.
    void reportDamagedList();
    // Names the files the pass over "AUTOIMPORT/" left there, once.
    void reportLeftInAutoImport();
    // Logs the text and shows it in a warning box, named objectName, that
    // does not block.
    void showWarning(const QString& text, const char* objectName);
    // In a read-only collection: says that nothing can be imported; true
    // then.
    bool refusedAsReadOnly();
    void moveLibraryRow(int step);
    void moveNodeRow(int step);
    // The collection's list order becomes the list's.
    void syncRows();
    // Refills the list from the collection's order, keeping the current
    // library when it is still listed.
    void refillLibraries();
    void appendNodeItem(const CustomNodeInfo& node, const QString& libraryId);
    QModelIndex firstSelectedLibrary() const;
    bool anyLibraryModified() const;
    void saveIfChanged();
    // Names the libraries the last load could not read, with Keep and Remove.
    void reportUnreadableLibraries();
    // Reads the next file of the first import not done on a thread of its
    // own, or says what the done imports refused and goes on to the next.
    void readNextImport();
    // Takes in what the reading thread read of the current import's next
    // file.
    void takeImport(LibraryCollection::ImportRead read);

    // The files of one importLibraryFiles call and how far its import went.
    struct Import
    {
        QStringList files;
        int position = -1;
        int next = 0;
        int unnamed = 1;
        QList<LibraryCollection::LeftFile> refused;
    };

    LibraryCollection& m_libraries;
    QSharedPointer<Library> m_currentLibrary;
    QSharedPointer<CustomNodeInfo> m_editedNode;
    std::unique_ptr<LibraryNodeEditor> m_nodeEditor;
    LibraryNodeEditor::Factory m_nodeEditorFactory;
    QuestionRunner m_questionRunner;
    OpenFilesChooser m_openFiles;
    SaveFileChooser m_saveFile;
    QString m_textBeforeEdit;
    // The view centre stored per opened definition.
    QHash<const CustomNodeInfo*, QPointF> m_viewCentres;
    // The imports asked for, the one going first.
    std::deque<Import> m_imports;
    ImportReader m_importReader = &LibraryCollection::readImport;
};
