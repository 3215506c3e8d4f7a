// What the Libraries window's slots do: showing and editing libraries,
// adding, removing and moving libraries and nodes, moving and copying nodes
// between libraries, the library-node editor, the registry's notifications,
// import and export, and the saves.
#include "editor/libraries/LibrariesWindow.h"

#include "editor/libraries/LibraryModels.h"
#include "editor/libraries/LibraryNodeEditorWindow.h"
#include "editor/libraries/LibraryView.h"
#include "files/library/LibrariesConfig.h"
#include "files/library/LibraryCollection.h"
#include "model/editors/ModalDialogRunner.h"
#include "model/registry/BrindlewickRegistry.h"
#include "model/types/TypesRegistry.h"
#include "model/widgets/FocusLineEdit.h"
#include "model/widgets/FocusTextEdit.h"
#include "editor/widgets/MessageBoxText.h"
#include "platform/system/WorkerThread.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QPointer>
#include <QThread>
#include <QToolButton>
#include <QUuid>
#include <QtDebug>

namespace {

// The placeholder is display text only; the node's own caption stays empty. Rows are found again
// by LibraryNodeIdRole and not by this text, so several nodes may show the same one.
QString nodeItemText(const CustomNodeInfo& node)
{
    return node.caption.isEmpty() ? LibrariesWindow::tr("<Empty caption>") : node.caption;
}

// An invalid index has no data, so the answer is then an empty string. Callers compare it with a
// library's id or look it up, and an id that is not found yields a null library.
QString libraryIdAt(const QModelIndex& index)
{
    return index.data(LibraryIdRole).toString();
}

// One line per file: its name and why it was not imported.
QString leftFilesText(const QList<LibraryCollection::LeftFile>& files)
{
    QStringList lines;
    for (const LibraryCollection::LeftFile& file : files)
        lines << QStringLiteral("\u2022 %1: %2").arg(file.fileName, file.reason);
    return lines.join(QLatin1Char('\n'));
}

// The files the user chooses to import. Qt's own dialog lists no FIFO,
// socket or device file and drops one typed among other names from the
// choice without a word: here they are listed and kept, so that the import
// names each with why it is not imported.
QStringList chooseFilesToImport(QWidget* parent, const QString& caption, const QString& folder,
                                const QString& filter)
{
    return ModalDialogRunner::chooseFiles(parent, [&](QFileDialog& dialog) {
        dialog.setWindowTitle(caption);
        dialog.setDirectory(folder);
        dialog.setNameFilter(filter);
        dialog.setFileMode(QFileDialog::ExistingFiles);
        // System is added to the filter the dialog already has, so ordinary files and folders stay
        // listed beside the special ones.
        dialog.setFilter(dialog.filter() | QDir::System);
    });
}

} // namespace

// --- loading, saving and the list order -------------------------------------

void LibrariesWindow::loadLibraries()
{
    // The collection is loaded first, because the list is filled from its rows and libraries, and
    // the reports read what the load noted down.
    m_libraries.loadLibraries();
    listLoadedLibraries();
}

void LibrariesWindow::listLoadedLibraries()
{
    // Emptied first, so that loading a second time does not list each library twice.
    librariesModel->removeRows(0, librariesModel->rowCount());
    // The rows give the order and the map gives the library. An id without a loaded library gets
    // no row, so the list may be shorter than m_libraries.rows.
    for (const QString& id : m_libraries.rows) {
        const QSharedPointer<Library> library = m_libraries.libraries.value(id);
        if (!library)
            continue;
        auto* item = new QStandardItem(library->name);
        item->setData(id, LibraryIdRole);
        librariesModel->appendRow(item);
    }
    // The down button depends on the number of rows, so this waits until they are all appended.
    updateLibraryButtons(librariesView->currentIndex());
    // The three reports are independent of each other and none of them blocks, so more than one
    // box may be open after one load.
    if (!m_libraries.unreadable.isEmpty())
        reportUnreadableLibraries();
    if (m_libraries.damagedList.damaged)
        reportDamagedList();
    if (m_libraries.autoImportLeftUnsaid())
        reportLeftInAutoImport();
}

void LibrariesWindow::reportLeftInAutoImport()
{
    const QString folder =
        QDir::toNativeSeparators(m_libraries.folder() + LibraryCollection::kAutoImportFolder);
    // The folder and the file lines go into the text in one arg call, so a "%2" inside a folder
    // name is not taken for a marker. The text is built before the list it names is cleared below.
    showWarning(tr("These files in %1 were not imported and were left there:\n\n%2")
                    .arg(folder, leftFilesText(m_libraries.autoImportLeft)),
                "autoImportLeftBox");
    m_libraries.noteAutoImportLeftSaid();
    m_libraries.autoImportLeft.clear();
}

void LibrariesWindow::reportDamagedList()
{
    const LibraryCollection::DamagedList& damaged = m_libraries.damagedList;
    const QString list = QDir::toNativeSeparators(m_libraries.folder() + QStringLiteral("libs.cfg"));
    // A reason is present just when the file could not be read at all. This flag then picks the
    // sentence about the copy and leaves out the count of salvaged libraries.
    const bool unread = !damaged.unreadReason.isEmpty();
    // Four cases: read in part with a copy names the copy, read in part without one says that none
    // could be kept, unread and moved names the new place, and unread without a copy adds no
    // sentence here, as the text is left empty.
    const QString kept = damaged.copy.isEmpty() ? (unread ? QString() : tr("No copy of it could be kept."))
                         : unread ? tr("It was moved unread to %1.").arg(QDir::toNativeSeparators(damaged.copy))
                                  : tr("A copy of it was kept as %1.").arg(QDir::toNativeSeparators(damaged.copy));
    const QString why = unread ? QStringLiteral(" (%1)").arg(damaged.unreadReason) : QString();
    // What the list holds now: what was read of it (nothing of one moved
    // unread), what the folder held besides and what the pass over
    // "AUTOIMPORT/" of the same start brought.
    const auto libraries = [](int count) {
        // Picks singular or plural: 1 gives "1 library", while 0 and 3 give "0 libraries" and "3
        // libraries".
        return count == 1 ? tr("1 library") : tr("%1 libraries").arg(count);
    };
    QStringList parts;
    if (!unread)
        parts << tr("%1 that could be read from it").arg(libraries(damaged.salvaged));
    // This part is added even for a count of 0, so the list of parts is never empty and first()
    // and last() below have something to return.
    parts << tr("%1 found in its folder").arg(libraries(damaged.found));
    if (m_libraries.autoImported > 0)
        parts << tr("%1 imported from %2")
                     .arg(libraries(m_libraries.autoImported),
                          QDir::toNativeSeparators(m_libraries.folder() + LibraryCollection::kAutoImportFolder));
    // Commas go between all parts but the last, which follows " and ". With 2 salvaged, 1 found
    // and 3 imported it reads "2 libraries that could be read from it, 1 library found in its
    // folder and 3 libraries imported from" and the folder. A single part is used as it is.
    const QString listed = parts.size() == 1 ? parts.first()
                                             : QStringList(parts.mid(0, parts.size() - 1)).join(QStringLiteral(", ")) +
                                                   tr(" and ") + parts.last();
    QStringList sentences{tr("The list of libraries (%1) could not be read%2.").arg(list, why)};
    // An empty sentence would leave a double space when the sentences are joined.
    if (!kept.isEmpty())
        sentences << kept;
    sentences << tr("It lists %1.").arg(listed);
    const QString text = sentences.join(QLatin1Char(' '));
    showWarning(text, "damagedLibrariesListBox");
}

void LibrariesWindow::reportUnreadableLibraries()
{
    QString items;
    for (const LibraryCollection::UnreadableLibrary& entry : m_libraries.unreadable) {
        // The caption is what the user knows the library by, with the file name in brackets;
        // without a caption the file name stands alone.
        const QString name = entry.caption.isEmpty() ? entry.fileName
                                                     : QStringLiteral("%1 (%2)").arg(entry.caption, entry.fileName);
        // The box shows HTML, so names and reasons are escaped; a "<" in a caption would otherwise
        // be read as a tag and swallow text.
        items += QStringLiteral("<li>%1: %2</li>").arg(name.toHtmlEscaped(), entry.reason.toHtmlEscaped());
    }
    // Shown without blocking: the window is built while the program starts.
    // The window's own title is set only after it is built.
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Libraries"),
                                tr("These libraries could not be read, so their nodes are not available:<ul>%1</ul>")
                                    .arg(items),
                                QMessageBox::NoButton, parentWidget() ? parentWidget() : this);
    box->setObjectName(QStringLiteral("unreadableLibrariesBox"));
    box->setInformativeText(tr("They stay listed in %1, so a library whose file comes back loads again. Remove "
                               "them from the list only if they are gone for good.")
                                .arg(QDir::toNativeSeparators(m_libraries.folder() + QStringLiteral("libs.cfg"))
                                         .toHtmlEscaped()));
    showTextsAsHtml(*box);
    QPushButton* keep = box->addButton(tr("Keep Listed"), QMessageBox::AcceptRole);
    QPushButton* remove = box->addButton(tr("Remove from List"), QMessageBox::DestructiveRole);
    // Keeping is both the default and the escape answer, so Enter, Escape and closing the box
    // leave the list untouched. Only an explicit click on the other button drops the entries.
    box->setDefaultButton(keep);
    box->setEscapeButton(keep);
    // The box is created on the heap and nobody keeps a pointer to it, so it deletes itself once
    // it is closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The box may belong to the parent widget and so outlive this window. With this window as the
    // context object the connection goes when the window does, and the lambda does not run on a
    // deleted one.
    connect(remove, &QPushButton::clicked, this, [this] {
        // The entries are forgotten before the save, so that the save writes the list without
        // them.
        m_libraries.forgetUnreadable();
        saveLibraries();
        setLibrariesModified(true);
    });
    // open() returns at once; the answer arrives later through the click handler connected above.
    box->open();
}

// Builds the order anew from the model and replaces the old one. It has to run after each change
// of the list's rows, or the collection keeps an outdated order.
void LibrariesWindow::syncRows()
{
    QStringList rows;
    for (int row = 0; row < librariesModel->rowCount(); ++row) {
        const QModelIndex index = librariesModel->index(row, 0);
        // Placeholder rows and rows without an id stand for no library, so they must not enter the
        // collection's order.
        if (!index.data(PlaceholderRole).toBool() && index.data(LibraryIdRole).isValid())
            rows.append(libraryIdAt(index));
    }
    m_libraries.rows = rows;
}

void LibrariesWindow::saveLibraries()
{
    // The order on screen is taken over first, because the collection saves its own rows and knows
    // nothing of the model.
    syncRows();
    QString problems;
    if (!m_libraries.saveLibraries(&problems))
        showWarning(tr("The libraries could not all be saved (%1). Each file that could not be written keeps what "
                       "it held before.")
                        .arg(problems),
                    "librariesWriteFailedBox");
}

void LibrariesWindow::showWarning(const QString& text, const char* objectName)
{
    // The text is passed as an argument and not as the format, since paths and names in it may
    // contain percent signs.
    qWarning("%s", qPrintable(text));
    // Shown without blocking: saves also run while the window closes and
    // loads while the program starts.
    openWarningBox(parentWidget() ? parentWidget() : this, tr("Libraries"), text, Qt::PlainText)
        ->setObjectName(QLatin1String(objectName));
}

bool LibrariesWindow::isLibraryOrderChanged() const
{
    const QStringList& saved = m_libraries.savedOrder;
    // Besides catching added and removed rows, this makes saved[row] below a valid access for
    // every row of the list.
    if (librariesModel->rowCount() != saved.size())
        return true;
    for (int row = 0; row < librariesModel->rowCount(); ++row) {
        const QVariant id = librariesModel->index(row, 0).data(LibraryIdRole);
        // A row without an id counts as a change. With A, B, C saved and A, C, B listed, the first
        // difference is found at row 1.
        if (!id.isValid() || id.toString() != saved[row])
            return true;
    }
    return false;
}

bool LibrariesWindow::anyLibraryModified() const
{
    for (const auto& library : m_libraries.libraries) {
        if (library->modified)
            return true;
    }
    return false;
}

// Called when the window closes and when the node editor closes. With the saved order unchanged
// and no library marked as modified it returns without writing anything.
void LibrariesWindow::saveIfChanged()
{
    if (!isLibraryOrderChanged() && !anyLibraryModified())
        return;
    saveLibraries();
    setLibrariesModified(true);
}

void LibrariesWindow::refillLibraries()
{
    // The id and the row are both read before the rows are removed, because emptying the model
    // takes the current index with it. The id finds the library again wherever it went; the row is
    // the fallback when it is gone.
    const QString currentId = libraryIdAt(librariesView->currentIndex());
    const int currentRow = librariesView->currentIndex().row();
    librariesModel->removeRows(0, librariesModel->rowCount());
    int newCurrent = -1;
    for (const QString& id : m_libraries.rows) {
        const QSharedPointer<Library> library = m_libraries.libraries.value(id);
        if (!library)
            continue;
        // The item is not appended yet, so the present row count is the row it is about to get.
        if (id == currentId)
            newCurrent = librariesModel->rowCount();
        auto* item = new QStandardItem(library->name);
        item->setData(id, LibraryIdRole);
        librariesModel->appendRow(item);
    }
    // The former library is no longer listed, so the row that took its place is chosen, or the
    // last one: with row 4 current before and 3 rows left, min(4, 2) gives row 2. An empty list
    // gives -1 and clears the fields below.
    if (newCurrent < 0 && currentRow >= 0)
        newCurrent = qMin(currentRow, librariesModel->rowCount() - 1);
    if (newCurrent >= 0) {
        librariesView->setCurrentIndex(librariesModel->index(newCurrent, 0));
        // The same row may already have been current, which signals nothing.
        onLibrarySelected(librariesView->currentIndex());
    } else {
        onLibrarySelected(QModelIndex());
    }
}

// --- showing and editing a library ------------------------------------------

void LibrariesWindow::updateLibraryButtons(const QModelIndex& index)
{
    // An invalid index becomes row -1, which fails all three tests and disables the buttons. In a
    // list of 3, row 0 can only go down, row 1 both ways and row 2 only up, since 2 < 2 is false.
    const int row = index.isValid() ? index.row() : -1;
    const int count = index.isValid() ? index.model()->rowCount(index.parent()) : 0;
    removeLibraryButton->setEnabled(row >= 0);
    moveLibraryUpButton->setEnabled(row > 0);
    moveLibraryDownButton->setEnabled(row >= 0 && row < count - 1);
}

void LibrariesWindow::appendNodeItem(const CustomNodeInfo& node, const QString& libraryId)
{
    auto* item = new QStandardItem(nodeItemText(node));
    // The name is the node's key and the caption only what is shown. Name and library id are both
    // stored in the row, because a double click needs the pair to look the definition up in the
    // registry.
    item->setData(node.name, LibraryNodeIdRole);
    item->setData(libraryId, LibraryIdRole);
    libraryNodesModel->appendRow(item);
}

void LibrariesWindow::onLibrarySelected(const QModelIndex& current, const QModelIndex& /*previous*/)
{
    if (current.isValid()) {
        const QVariant id = current.data(LibraryIdRole);
        const QSharedPointer<Library> library = m_libraries.libraries.value(id.toString());
        // A valid row that stands for no known library, such as a placeholder, leaves the fields
        // and the current library as they were; only the buttons are updated.
        if (id.isValid() && library) {
            m_currentLibrary = library;
            libraryNameEdit->setText(library->name);
            libraryDescriptionEdit->setPlainText(library->description);
            libraryAuthorEdit->setText(library->author);
            libraryAuthorContactsEdit->setText(library->authorContacts);
            libraryNodesModel->removeRows(0, libraryNodesModel->rowCount());
            for (const auto& node : library->nodes)
                appendNodeItem(*node, id.toString());
        }
    } else {
        // With no current library the handlers that write the text fields back, and those that
        // add, remove or move nodes, return early. Nothing typed into the emptied fields reaches a
        // library.
        m_currentLibrary.reset();
        libraryNameEdit->setText(QString());
        libraryAuthorEdit->setText(QString());
        libraryAuthorContactsEdit->setText(QString());
        libraryDescriptionEdit->clear();
        libraryNodesModel->removeRows(0, libraryNodesModel->rowCount());
    }
    updateLibraryButtons(current);
}

void LibrariesWindow::onLibraryDataChanged(const QModelIndex& topLeft, const QModelIndex& /*bottomRight*/,
                                           const QList<int>& roles)
{
    // An empty role list means that any role may have changed, so it is let through; otherwise
    // only a change of the shown text matters.
    if (!roles.isEmpty() && !roles.contains(Qt::DisplayRole))
        return;
    const QSharedPointer<Library> library = m_libraries.libraries.value(libraryIdAt(topLeft));
    const QString text = topLeft.data(Qt::DisplayRole).toString();
    // Equal text ends the chain. When the name field is edited, the library has its new name
    // before its row is set, so the change of that row stops here and does not rename a second
    // time.
    if (!library || text == library->name)
        return;
    library->setName(text);
    libraryNameEdit->setText(text);
    BrindlewickRegistry::instance()->renameLibrary(library->id, text);
}

void LibrariesWindow::onLineEditFocusIn(FocusLineEdit* edit)
{
    // One member serves whichever field is being edited, as only one widget has the keyboard focus
    // at a time. The text kept here is what the focus-out handler compares with.
    m_textBeforeEdit = edit->text();
}

void LibrariesWindow::onLineEditFocusOut(FocusLineEdit* edit)
{
    const QString text = edit->text();
    // Passing through a field without changing it sets nothing, and without a current library
    // there is nothing to write to.
    if (text == m_textBeforeEdit || !m_currentLibrary)
        return;
    if (edit == libraryNameEdit) {
        // The library is renamed before its row. In the other order onLibraryDataChanged would see
        // a differing name and do the rename itself.
        m_currentLibrary->setName(text);
        QModelIndex row = librariesView->currentIndex();
        // The list's current row may already be another library's when the focus leaves the field,
        // so the row is checked by id and searched for if it does not fit. Otherwise the new name
        // could land on the wrong row.
        if (libraryIdAt(row) != m_currentLibrary->id) {
            const QModelIndexList found = librariesModel->match(librariesModel->index(0, 0), LibraryIdRole,
                                                                m_currentLibrary->id, 1, Qt::MatchExactly);
            row = found.isEmpty() ? QModelIndex() : found.first();
        }
        if (row.isValid())
            librariesModel->setData(row, text, Qt::EditRole);
        BrindlewickRegistry::instance()->renameLibrary(m_currentLibrary->id, text);
    } else if (edit == libraryAuthorEdit) {
        m_currentLibrary->setAuthor(text);
    } else if (edit == libraryAuthorContactsEdit) {
        m_currentLibrary->setAuthorContacts(text);
    }
}

void LibrariesWindow::onTextEditFocusIn(FocusTextEdit* edit)
{
    m_textBeforeEdit = edit->toPlainText();
    // The document's own flag is cleared here and read when the focus leaves, which spares
    // comparing a long description as text.
    edit->document()->setModified(false);
}

void LibrariesWindow::onTextEditFocusOut(FocusTextEdit* edit)
{
    if (edit != libraryDescriptionEdit || !m_currentLibrary || !edit->document()->isModified())
        return;
    m_currentLibrary->setDescription(edit->toPlainText());
}

// --- adding, removing and moving libraries ----------------------------------

void LibrariesWindow::onAddNewLibrary(bool /*checked*/)
{
    const QString name = QStringLiteral("New Library");
    // Several libraries may bear this same name; the id that comes with the new library tells them
    // apart, and it is what the row stores.
    const QSharedPointer<Library> library = m_libraries.addNewLibrary(name);
    auto* item = new QStandardItem(name);
    item->setData(library->id, LibraryIdRole);
    librariesModel->appendRow(item);
    syncRows();
    setLibrariesModified(true);
    // The list grew by a row, so the former last library can now move down: row 2 of 3 could not,
    // row 2 of 4 can.
    updateLibraryButtons(librariesView->currentIndex());
}

void LibrariesWindow::onContextMenuAddNewLibrary(bool checked)
{
    onAddNewLibrary(checked);
}

int LibrariesWindow::runQuestion(QMessageBox& box) const
{
    // The runner's answer stands for the clicked standard button, and the box is not shown here.
    if (m_questionRunner)
        return m_questionRunner(box);
    ModalDialogRunner::exec(box);
    return box.standardButton(box.clickedButton());
}

bool LibrariesWindow::confirmRemoval(const QString& text, const QString& dontAskKey)
{
    QSettings settings;
    // An earlier "Do not ask again" counts as a yes, and no box is built.
    if (settings.value(dontAskKey, false).toBool())
        return true;
    QMessageBox box(QMessageBox::Question, windowTitle(), text, QMessageBox::Yes | QMessageBox::No, this);
    box.setInformativeText(tr("This operation cannot be undone."));
    // The question contains the name of a library or node, which is to appear as typed and not be
    // read as markup.
    showTextsAsPlain(box);
    box.setDefaultButton(QMessageBox::No);
    box.setCheckBox(new QCheckBox(tr("Do not ask again"), &box));
    const bool yes = runQuestion(box) == QMessageBox::Yes;
    // Stored only together with a yes. If ticking the box and answering No were remembered, the
    // next removal would go through unasked, because the stored value is read as consent.
    settings.setValue(dontAskKey, yes && box.checkBox()->isChecked());
    return yes;
}

void LibrariesWindow::removeLibrary(const QModelIndex& index, bool withoutConfirmation)
{
    if (!index.isValid())
        return;
    if (!withoutConfirmation &&
        !confirmRemoval(tr("Are you sure you want to delete current library (%1)?")
                            .arg(index.data(Qt::DisplayRole).toString()),
                        kDeleteLibDontAskKey))
        return;
    // Row and id are copied out before anything is removed: a QModelIndex is valid only until the
    // model changes.
    const int removedRow = index.row();
    const QVariant id = index.data(LibraryIdRole);
    // A row without an id has no library behind it; it only disappears from the list.
    if (id.isValid()) {
        m_libraries.removeLibrary(id.toString());
        setLibrariesModified(true);
    }
    librariesModel->removeRow(removedRow);
    // After the row is gone, so that the removed id does not stay in the collection's order.
    syncRows();

    QModelIndex shown;
    const QModelIndexList selected = librariesView->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        // The row that moved up into the gap is shown, or the new last one. Removing row 2 of 3
        // gives min(2, 1) = 1, and removing row 0 of 3 stays at 0. Removing the only row gives -1,
        // which leaves the index invalid and clears the fields.
        const int row = qMin(removedRow, librariesModel->rowCount() - 1);
        if (row >= 0) {
            shown = librariesModel->index(row, 0);
            librariesView->selectionModel()->select(shown, QItemSelectionModel::ClearAndSelect);
        }
        onLibrarySelected(shown);
    } else {
        shown = selected.first();
    }
    updateLibraryButtons(shown);
}

QModelIndex LibrariesWindow::firstSelectedLibrary() const
{
    const QModelIndexList selected = librariesView->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QModelIndex() : selected.first();
}

void LibrariesWindow::onRemoveLibrary(bool /*checked*/)
{
    // With nothing selected the index is invalid and removeLibrary returns before it asks.
    removeLibrary(firstSelectedLibrary(), false);
}

void LibrariesWindow::onContextMenuRemoveLibrary(bool /*checked*/)
{
    if (contextMenuIndex.isValid())
        removeLibrary(contextMenuIndex, false);
}

void LibrariesWindow::moveLibraryRow(int step)
{
    const QModelIndex index = firstSelectedLibrary();
    if (!index.isValid())
        return;
    const int row = index.row();
    const int target = row + step;
    // The first row cannot go up nor the last one down; the list does not wrap around.
    if (target < 0 || target >= librariesModel->rowCount())
        return;
    // The row is taken out before it is put back, so the target counts in the shortened list. With
    // A, B, C and row 0 moving by 1, taking A leaves B, C, and inserting at 1 gives B, A, C.
    librariesModel->insertRow(target, librariesModel->takeRow(row));
    // Sent only once the row is in its new place, because onLibItemMoved reads the order back from
    // the list.
    emit librariesModel->itemMoved(row, target);
    // The current index follows the moved row, so that pressing the button again moves the same
    // library on.
    librariesView->setCurrentIndex(librariesModel->index(target, 0));
}

void LibrariesWindow::onMoveUpLibrary(bool /*checked*/)
{
    moveLibraryRow(-1);
}

void LibrariesWindow::onMoveDownLibrary(bool /*checked*/)
{
    moveLibraryRow(1);
}

void LibrariesWindow::onLibItemMoved(int oldPos, int newPos)
{
    // The registry is told positions and not ids, so it has to hold the libraries in the order the
    // list had before the move. A drop on the same place needs no move there, but the rows are
    // still read back.
    if (oldPos != newPos)
        BrindlewickRegistry::instance()->moveLibrary(oldPos, newPos);
    syncRows();
}

void LibrariesWindow::onLibrariesContextMenu(const QPoint& point)
{
    // Kept for the actions of the menu, which work on the row under the mouse even if another one
    // is selected. Over empty space it is invalid, and export and remove are disabled.
    contextMenuIndex = librariesView->indexAt(point);
    exportLibraryAction->setEnabled(contextMenuIndex.isValid());
    removeLibraryAction->setEnabled(contextMenuIndex.isValid());
    // indexAt takes viewport coordinates, so the same point is mapped from the viewport and not
    // from the view, whose frame would shift it.
    librariesContextMenu->exec(librariesView->viewport()->mapToGlobal(point));
}

// --- library nodes ------------------------------------------------------------

void LibrariesWindow::ensureNodeEditor()
{
    // One editor is made and then reused. It may have been made long ago, so its list of custom
    // nodes is refreshed before it is shown again.
    if (m_nodeEditor) {
        m_nodeEditor->refreshCustomNodesList();
        return;
    }
    m_nodeEditor.reset(m_nodeEditorFactory ? m_nodeEditorFactory(parentWidget())
                                           : new LibraryNodeEditorWindow(parentWidget()));
    // A factory may return null. The callers test m_nodeEditor after this call and give up without
    // opening anything.
    if (!m_nodeEditor)
        return;
    connect(m_nodeEditor.get(), &LibraryNodeEditor::windowClosed, this, &LibrariesWindow::onNodeEditorClosed);
    connect(m_nodeEditor.get(), &LibraryNodeEditor::windowShowed, this, &LibrariesWindow::onNodeEditorShowed);
}

void LibrariesWindow::onAddNewCustomNode(bool /*checked*/)
{
    if (!m_currentLibrary)
        return;
    // Cleared so that onNodeEditorShowed does not apply the view centre of the node edited before
    // to the new one.
    m_editedNode.reset();
    ensureNodeEditor();
    if (!m_nodeEditor)
        return;
    m_nodeEditor->newNode(QStringLiteral("New Node"), m_currentLibrary->id);
    m_nodeEditor->showModal();
}

void LibrariesWindow::onLibraryNodeItemDoubleClicked(const QModelIndex& index)
{
    const QVariant name = index.data(LibraryNodeIdRole);
    const QVariant libraryId = index.data(LibraryIdRole);
    if (!name.isValid() || !libraryId.isValid())
        return;
    // The row holds only the two keys; the definition to edit comes from the registry, and a row
    // whose node is no longer there opens nothing.
    const QSharedPointer<CustomNodeInfo> definition =
        BrindlewickRegistry::instance()->libraryNode(libraryId.toString(), name.toString());
    if (!definition)
        return;
    ensureNodeEditor();
    if (!m_nodeEditor)
        return;
    // Set before the editor is shown, since onNodeEditorShowed looks up the stored view centre by
    // this node.
    m_editedNode = definition;
    m_nodeEditor->openNode(definition);
    m_nodeEditor->showModal();
}

void LibrariesWindow::onNodeEditorShowed()
{
    if (!m_nodeEditor || !m_editedNode)
        return;
    const auto centre = m_viewCentres.constFind(m_editedNode.get());
    // The second argument tells whether a centre was stored. Without it the default point could
    // not be told from a real centre at (0, 0).
    m_nodeEditor->centerView(centre == m_viewCentres.constEnd() ? QPointF() : *centre,
                             centre != m_viewCentres.constEnd());
}

void LibrariesWindow::onNodeEditorClosed()
{
    // Comes before the checks below, so edits are saved even if the editor has no definition to
    // remember a centre for.
    saveIfChanged();
    if (!m_nodeEditor)
        return;
    const QSharedPointer<CustomNodeInfo> definition = m_nodeEditor->definition();
    if (!definition)
        return;
    // Tested before the insert below, so each definition is connected once while its entry exists;
    // otherwise every closing would add one more connection.
    if (!m_viewCentres.contains(definition.get())) {
        const CustomNodeInfo* key = definition.get();
        // The entry goes with the definition, so that a later one created at the same address does
        // not inherit its centre. The raw pointer serves only as a key and is not dereferenced; a
        // shared pointer captured here would keep the definition alive through its own connection.
        connect(definition.get(), &QObject::destroyed, this, [this, key] { m_viewCentres.remove(key); });
    }
    m_viewCentres.insert(definition.get(), m_nodeEditor->lastViewCenter());
}

void LibrariesWindow::onRemoveCustomNode(bool /*checked*/)
{
    const QModelIndex index = libraryNodesView->currentIndex();
    if (!m_currentLibrary || !index.isValid() || !index.data(LibraryNodeIdRole).isValid())
        return;
    if (!confirmRemoval(tr("Are you sure you want to delete current library node (%1)?")
                            .arg(index.data(Qt::DisplayRole).toString()),
                        kDeleteLibNodeDontAskKey))
        return;
    // The row goes only if the library really removed the node, which keeps list and library in
    // step.
    if (m_currentLibrary->removeNode(index.data(LibraryNodeIdRole).toString())) {
        libraryNodesModel->removeRow(index.row());
        setLibrariesModified(true);
    }
}

void LibrariesWindow::moveNodeRow(int step)
{
    const QModelIndex index = libraryNodesView->currentIndex();
    if (!m_currentLibrary || !index.isValid())
        return;
    const int row = index.row();
    const int target = row + step;
    // Both sizes are checked because the list can differ from the library's nodes, for instance by
    // a placeholder row. The position must exist in both, as onLibNodeItemMoved passes it on to
    // the library.
    if (target < 0 || target >= int(m_currentLibrary->nodes.size()) || target >= libraryNodesModel->rowCount())
        return;
    // As with libraries, the target counts after the row was taken out, which comes out right for
    // a step of one either way.
    libraryNodesModel->insertRow(target, libraryNodesModel->takeRow(row));
    emit libraryNodesModel->itemMoved(row, target);
    libraryNodesView->setCurrentIndex(libraryNodesModel->index(target, 0));
}

void LibrariesWindow::onMoveUpCustomNode(bool /*checked*/)
{
    moveNodeRow(-1);
}

void LibrariesWindow::onMoveDownCustomNode(bool /*checked*/)
{
    moveNodeRow(1);
}

void LibrariesWindow::onLibNodeItemMoved(int oldPos, int newPos)
{
    if (m_currentLibrary)
        m_currentLibrary->moveNode(oldPos, newPos);
}

// --- moving and copying nodes between libraries -------------------------------

void LibrariesWindow::onLibItemMovedToLibrary(const QString& nodeId, const QString& oldLibId,
                                              const QString& newLibId)
{
    const QSharedPointer<Library> from = m_libraries.libraries.value(oldLibId);
    const QSharedPointer<Library> to = m_libraries.libraries.value(newLibId);
    // This shared pointer keeps the node alive between its removal from the one library and its
    // arrival in the other.
    const QSharedPointer<CustomNodeInfo> node = from ? from->findNode(nodeId) : nullptr;
    if (!to || !node)
        return;
    from->removeNode(nodeId);
    // A node of the same name in the target gives way first, so that the
    // registry keeps its entry for the moved node.
    to->removeNode(nodeId);
    // Set before the registry gets the node, because onLibraryNodeCreated finds the receiving
    // library by this field.
    node->libraryId = newLibId;
    BrindlewickRegistry::instance()->addLibraryNode(newLibId, node);
    setLibrariesModified(true);
}

void LibrariesWindow::onLibItemCopiedToLibrary(const QString& nodeId, const QString& oldLibId,
                                               const QString& newLibId)
{
    const QSharedPointer<Library> from = m_libraries.libraries.value(oldLibId);
    const QSharedPointer<CustomNodeInfo> node = from ? from->findNode(nodeId) : nullptr;
    // Only the presence of the target is checked here; the copy reaches it through the registry.
    if (!m_libraries.libraries.contains(newLibId) || !node)
        return;
    auto registry = BrindlewickRegistry::instance();
    // The original stays as it is in its library; the clone gets a name and library id of its own
    // below, before it is registered.
    QSharedPointer<CustomNodeInfo> copy(node->clone(CustomNodeInfo::ModificationTypes(CustomNodeInfo::kAllParts)));
    // Repeated until the target library has no node of that name. A copy therefore never displaces
    // a node there, unlike a move, which makes the node of the same name give way.
    do {
        copy->name = QUuid::createUuid().toString(QUuid::WithoutBraces);
    } while (registry->libraryNode(newLibId, copy->name));
    copy->libraryId = newLibId;
    copy->isLibraryNode = true;
    registry->addLibraryNode(newLibId, copy);
    setLibrariesModified(true);
}

// --- the registry's notifications ---------------------------------------------

void LibrariesWindow::onLibraryNodeCreated(QSharedPointer<CustomNodeInfo> newNode)
{
    if (!newNode)
        return;
    const QSharedPointer<Library> library = m_libraries.libraries.value(newNode->libraryId);
    if (!library)
        return;
    // The library receives the node whether or not it is on show; a row is added only when it is
    // the current library, since the node list shows that one alone.
    library->appendNode(newNode);
    const QModelIndex current = librariesView->currentIndex();
    if (current.isValid() && libraryIdAt(current) == newNode->libraryId)
        appendNodeItem(*newNode, newNode->libraryId);
    setLibrariesModified(true);
}

void LibrariesWindow::onLibraryNodeModified(QSharedPointer<CustomNodeInfo> node,
                                            CustomNodeInfo::ModificationTypes modificationFlags)
{
    if (!node)
        return;
    const QSharedPointer<Library> library = m_libraries.libraries.value(node->libraryId);
    if (!library)
        return;
    // Only a changed caption alters what a row shows, and only the current library's nodes have
    // rows.
    if ((modificationFlags & CustomNodeInfo::CaptionModified) &&
        libraryIdAt(librariesView->currentIndex()) == library->id) {
        // Found by name, which is the key stored in the row; the caption has just changed and
        // would not match.
        const QModelIndexList found = libraryNodesModel->match(libraryNodesModel->index(0, 0), LibraryNodeIdRole,
                                                               node->name, 1, Qt::MatchExactly);
        if (!found.isEmpty())
            libraryNodesModel->setData(found.first(), node->caption, Qt::DisplayRole);
    }
    // Done for every kind of modification and also for libraries not on show, not just for the
    // captions handled above.
    library->replaceNode(node);
    setLibrariesModified(true);
}

// --- import and export ----------------------------------------------------------

void LibrariesWindow::takeImport(LibraryCollection::ImportRead read)
{
    Import& current = m_imports.front();
    // Files dropped at a position follow one another: for position 2 the first file goes to 2, the
    // second to 3 and the third to 4. A negative position stays -1, so each is appended.
    const int position = current.position < 0 ? -1 : current.position + current.next;
    // Copied now because the read is moved into importRead below, and the path is still needed to
    // name a refused file.
    const QString path = read.path;
    // The position was counted in the list as shown, so the collection takes over that order
    // before the import uses it.
    syncRows();
    m_libraries.setExistsQuestion([this](const QString& importedName, const QString& fileName,
                                         const QString& listedName, bool& doNotAskAgain) {
        QMessageBox box(QMessageBox::Question, windowTitle(),
                        tr("It looks like library [%1] from file [%2] is already added to your list of "
                           "libraries under the name [%3].")
                            .arg(importedName, fileName, listedName),
                        QMessageBox::NoButton, this);
        box.setInformativeText(tr("You can choose not to add this library (skip), completely replace the "
                                  "existing library with the new one, add it as a duplicate, merge it by "
                                  "skipping identical nodes, or merge it with the replacement of identical "
                                  "nodes."));
        showTextsAsPlain(box);
        // The order matters: the index of the clicked button is returned as the
        // ImportLibExistsAction value. A button added or moved here has to agree with that
        // enumeration.
        QList<QPushButton*> buttons;
        buttons << box.addButton(tr("Skip"), QMessageBox::RejectRole);
        buttons << box.addButton(tr("Replace"), QMessageBox::AcceptRole);
        buttons << box.addButton(tr("Add Duplicate"), QMessageBox::AcceptRole);
        buttons << box.addButton(tr("Merge (Skip)"), QMessageBox::AcceptRole);
        buttons << box.addButton(tr("Merge (Replace)"), QMessageBox::AcceptRole);
        box.setDefaultButton(buttons.first());
        box.setCheckBox(new QCheckBox(tr("Do not ask again"), &box));
        // The runner's return value is not used, since these are no standard buttons; the choice
        // is read from the clicked button below.
        if (m_questionRunner)
            m_questionRunner(box);
        else
            ModalDialogRunner::exec(box);
        doNotAskAgain = box.checkBox()->isChecked();
        // No clicked button casts to null, which is not in the list and gives -1; that counts as
        // Skip, so an unanswered question changes nothing.
        const qsizetype choice = buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
        return choice < 0 ? int(ImportLibExistsAction::Skip) : int(choice);
    });
    // A read-only collection's refusal was said before the files were chosen.
    QString refusal;
    // The counter goes to the import as a local copy and is written back afterwards, so that it
    // carries on from one file of the same import to the next.
    int unnamed = current.unnamed;
    const bool imported =
        m_libraries.importRead(std::move(read), unnamed, position, int(ImportLibExistsAction::Ask), &refusal);
    // Must come before the save: saveLibraries first rebuilds the collection's order from the
    // list, and a library that had no row yet would drop out of that order.
    refillLibraries();
    // Listed at once, so that a quit without a save, or a crash, keeps it.
    if (imported)
        saveLibraries();
    // The question above waits in a loop of its own, in which more imports
    // may be asked for: they queue behind this one, which stays first.
    Import& done = m_imports.front();
    done.unnamed = unnamed;
    // Without a reason nothing is added, so only files that come with a refusal text are named to
    // the user at the end.
    if (!imported && !refusal.isEmpty())
        done.refused.append({QDir::toNativeSeparators(path), refusal});
    // Advanced before the next call, which would otherwise read the same file again.
    ++done.next;
    readNextImport();
}

void LibrariesWindow::onLibrariesImported(int32_t position, const QStringList& files)
{
    importLibraryFiles(files, position);
}

void LibrariesWindow::importLibraryFiles(const QStringList& files, int position)
{
    // Said once for all the files, before any is read.
    if (files.isEmpty() || refusedAsReadOnly())
        return;
    Import import;
    import.files = files;
    import.position = position;
    // Queued even when nothing is going, so that importing() is true from here on.
    m_imports.push_back(std::move(import));
    // A size of 1 means that no import was going, so this call starts the reading. With 2 or more,
    // the running import reaches this one when it is done, and one file is read at a time.
    if (m_imports.size() == 1)
        readNextImport();
}

void LibrariesWindow::readNextImport()
{
    // Each turn either hands one file to the worker and returns, or finishes an import and goes on
    // to the next. takeImport calls back in here after each file, which keeps the chain going
    // until the queue is empty.
    while (!m_imports.empty()) {
        const Import& current = m_imports.front();
        if (current.next < current.files.size()) {
            // Made here if nothing made it yet: the reading thread only reads
            // it.
            TypesRegistry::instance();
            // The worker gets copies of the reader, the path and the owner thread, because the
            // window and its queue belong to this thread and may change or vanish meanwhile.
            const ImportReader reader = m_importReader;
            // Read on the program's import worker and taken in on this
            // window's thread; a window gone meanwhile takes nothing.
            worker(Work::LibraryImports)
                .post([reader, path = current.files[current.next], owner = this->thread(),
                       window = QPointer<LibrariesWindow>(this)] {
                    // Held by a shared pointer so that the result outlives this function and
                    // passes through the queued call without being copied; takeImport then moves
                    // it out.
                    auto read = std::make_shared<LibraryCollection::ImportRead>(reader(path, owner));
                    // Queued to the application object, which is there even if the window is not.
                    // The window pointer is tested only on that thread, where widgets are also
                    // destroyed, so it cannot vanish between the test and the call.
                    QMetaObject::invokeMethod(
                        qApp, [window, read] {
                            if (window)
                                window->takeImport(std::move(*read));
                        },
                        Qt::QueuedConnection);
                });
            // Stays on between the files of the queue and is taken back below, when the last
            // import is done.
            setCursor(Qt::BusyCursor);
            return;
        }
        // Said once for all the files that could not be imported.
        const QList<LibraryCollection::LeftFile> refused = current.refused;
        // Removes the import that "current" refers to, which is why the refused files were copied
        // out first.
        m_imports.pop_front();
        if (!refused.isEmpty())
            showWarning(refused.size() == 1 ? tr("The library %1 was not imported: %2.")
                                                  .arg(refused.first().fileName, refused.first().reason)
                                            : tr("These libraries were not imported:\n\n%1").arg(leftFilesText(refused)),
                        "librariesNotImportedBox");
    }
    unsetCursor();
    // Reached only with an empty queue, so receivers find importing() false. Imports queued while
    // another was going share this one signal.
    emit importsDone();
}

bool LibrariesWindow::refusedAsReadOnly()
{
    if (!m_libraries.readOnly())
        return false;
    // Puts the list back to what the collection holds, dropping rows that stand for none of its
    // libraries.
    refillLibraries();
    showWarning(tr("The libraries cannot be imported: %1.").arg(m_libraries.readOnlyImportRefusal()),
                "librariesImportRefusedBox");
    return true;
}

void LibrariesWindow::onContextMenuImportLibrary(bool /*checked*/)
{
    // Before the user picks files that could not be imported.
    if (refusedAsReadOnly())
        return;
    QSettings settings;
    const QString caption = tr("Import Libraries");
    // Import and export share this key, so each dialog opens in the folder last used by either.
    const QString folder = settings.value(kLastFileDirKey).toString();
    const QString filter = tr("Custom Nodes Library (*.bnl);;Custom Nodes Library (OLD) (*.cnl)");
    const QStringList files = m_openFiles ? m_openFiles(this, caption, folder, filter)
                                          : chooseFilesToImport(this, caption, folder, filter);
    if (files.isEmpty())
        return;
    settings.setValue(kLastFileDirKey, QFileInfo(files.first()).canonicalPath());
    // The menu gives no drop position, so -1 appends the libraries at the end.
    importLibraryFiles(files, -1);
}

void LibrariesWindow::onContextMenuExportLibrary(bool /*checked*/)
{
    if (!contextMenuIndex.isValid())
        return;
    // The library is the one under the mouse when the menu opened, which need not be the selected
    // one.
    const QString id = libraryIdAt(contextMenuIndex);
    const QString name = contextMenuIndex.data(Qt::DisplayRole).toString();
    QSettings settings;
    const QString caption = tr("Export Library");
    const QString folder = settings.value(kLastFileDirKey).toString();
    const QString filter = tr("Custom Nodes Library (*.bnl)");
    const QString path = m_saveFile ? m_saveFile(this, caption, folder, filter)
                                    : ModalDialogRunner::chooseFileToSave(this, caption, folder, filter);
    if (path.isEmpty())
        return;
    // Remembered before the export is tried, so a failed attempt still reopens in the chosen
    // folder.
    settings.setValue(kLastFileDirKey, QFileInfo(path).absolutePath());
    QString reason;
    if (!m_libraries.exportLibrary(id, name, path, &reason))
        showWarning(
            tr("The library %1 could not be exported to %2 (%3).").arg(name, QDir::toNativeSeparators(path), reason),
            "librariesWriteFailedBox");
}

// --- closing ----------------------------------------------------------------------

void LibrariesWindow::closeEvent(QCloseEvent* event)
{
    // Accepted whatever the save below gives: a failed one is reported in a box that does not hold
    // up the closing.
    event->accept();
    QSettings settings;
    settings.setValue(kGeometryKey, saveGeometry());
    const QModelIndex current = librariesView->currentIndex();
    // The row is stored and not the id, with -1 for no current library.
    settings.setValue(kSelectedKey, current.isValid() ? current.row() : -1);
    // Saved before the signal, so that receivers find the files already written.
    saveIfChanged();
    // This is the class's own signal, which covers QWidget's slot of the same name; emitting it
    // tells of the closing and does not itself hide the window.
    emit hide();
}
