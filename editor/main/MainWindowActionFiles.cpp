/*
 * Brings action files into the window's list, by import or by drag and drop, and tracks which
 * listed files cannot be read. Both ways in read new files on a worker, then change the tree
 * model, then record problems through setActionReadProblem. Problems go to one of two stores:
 * m_markedFiles, looked at again when the window becomes active, and m_passingFiles, retried by a
 * timer. Both retries go through checkActionFiles to onActionFileChecked. The drag handlers share
 * m_fileDropRow and m_fileDropCount; a row of -1 means that no placeholders are in the model.
 */
#include "editor/main/MainWindow.h"

#include "editor/main/ActionCaptionCodec.h"
#include "editor/main/ActionFilesReadCheck.h"
#include "editor/main/ActionTreeItem.h"
#include "editor/main/ActionTreeModel.h"
#include "editor/main/WindowWork.h"
#include "model/editors/ModalDialogRunner.h"
#include "editor/widgets/MessageBoxText.h"
#include "platform/system/FreedMemory.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QDebug>
#include <QFileInfo>
#include <QListView>
#include <QMessageBox>
#include <QSet>
#include <QSettings>
#include <QShowEvent>
#include <QTimer>
#include <QUrl>

#include <vector>

namespace {

// The "to all" memory of one list of files.
enum ToAll
{
    // A list starts here, and askToMove goes on asking for as long as the value stays so.
    NotChosen = 0,
    YesToAll = 1,
    NoToAll = 2
};

// Hands out a reference to one function-local static, so what setFileManagerOpener assigns is what
// onActionOpenLocation calls from then on.
MainWindow::FileManagerOpener& fileManagerOpener()
{
    // Linux has no portable "select this file": the folder is opened.
    static MainWindow::FileManagerOpener opener = [](const QString& filePath) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(filePath).absolutePath()));
    };
    return opener;
}

} // namespace

// Works like fileManagerOpener: the static holds the dialog until setImportFileChooser puts
// another callable in its place. An empty list from the chooser means that nothing is to be
// imported.
MainWindow::ImportFileChooser& importFileChooser()
{
    static MainWindow::ImportFileChooser chooser = [](QWidget* parent, const QString& folder,
                                                      const QString& filters) {
        return ModalDialogRunner::chooseFiles(parent, [&](QFileDialog& dialog) {
            dialog.setWindowTitle(MainWindow::tr("Import actions"));
            dialog.setDirectory(folder);
            dialog.setNameFilter(filters);
            dialog.setFileMode(QFileDialog::ExistingFiles);
            dialog.setViewMode(QFileDialog::Detail);
        });
    };
    return chooser;
}

void MainWindow::setImportFileChooser(ImportFileChooser chooser)
{
    importFileChooser() = std::move(chooser);
}

void MainWindow::onActionImport()
{
    QSettings settings;
    const QStringList files = importFileChooser()(
        this, settings.value(QStringLiteral("main/LastFileDir")).toString(), actionFileFilters());
    // A cancelled choice ends here, before the remembered folder is touched.
    if (files.isEmpty())
        return;
    // The folder of the first file stands for the whole choice, and is stored before the import
    // starts, whatever becomes of the files.
    settings.setValue(QStringLiteral("main/LastFileDir"), QFileInfo(files.first()).dir().canonicalPath());
    importActionFiles(files);
}

void MainWindow::setFileManagerOpener(FileManagerOpener opener)
{
    fileManagerOpener() = std::move(opener);
}

QString MainWindow::readActionCaption(const QString& fileName) const
{
    return ActionCaptionCodec::readCaption(fileName);
}

void MainWindow::writeActionCaption(const QString& fileName, const QString& caption)
{
    QString reason;
    // Only a failure that comes with a reason is reported; success and a failure without one both
    // return quietly.
    if (ActionCaptionCodec::writeCaption(fileName, caption, &reason) || reason.isEmpty())
        return;
    const QString path = QDir::toNativeSeparators(fileName);
    qWarning("The caption could not be written into %s: %s", qPrintable(path), qPrintable(reason));
    // The message is rich text, hence the escaping of both values. The two-argument arg() fills
    // both places in one pass, so a path that itself contains "%2" is not filled in a second time.
    showMessage(QMessageBox::Warning, tr("Brindlewick"),
                tr("The new caption could not be written into %1 (%2). The file keeps its old caption.")
                    .arg(path.toHtmlEscaped(), reason.toHtmlEscaped()));
}

// The category is the view's current root, not its selected row. When that root is no category the
// result is an invalid index, which callers must test before they touch the model.
QModelIndex MainWindow::currentActionsCategory() const
{
    const QModelIndex root = m_actionsView->rootIndex();
    return m_model->isCategory(root) ? root : QModelIndex();
}

// The caller keeps toAll for the length of one list and passes it in again for each file. With
// three files to ask about, a "Yes to All" on the first stores YesToAll, and the other two return
// Move without a box.
MainWindow::MoveAnswer MainWindow::askToMove(const ActionTreeItem* existing, int listSize, int& toAll)
{
    if (toAll == YesToAll)
        return MoveAnswer::Move;
    if (toAll == NoToAll)
        return MoveAnswer::Skip;
    const QString category = existing->parent() ? existing->parent()->caption() : QString();
    // The "to all" buttons appear only for a list of more than one file, so a single file can
    // never change toAll.
    QMessageBox box(QMessageBox::Question, windowTitle(),
                    tr("The action file (%1) is already exists in category [%2].")
                        .arg(QFileInfo(existing->fileName()).fileName(), category),
                    listSize > 1 ? (QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No | QMessageBox::NoToAll)
                                 : (QMessageBox::Yes | QMessageBox::No),
                    this);
    box.setInformativeText(tr("Do you want to move it to the current category?"));
    showTextsAsPlain(box);
    box.setDefaultButton(QMessageBox::Yes);
    const int answer = ModalDialogRunner::exec(box);
    if (answer == QMessageBox::YesToAll)
        toAll = YesToAll;
    else if (answer == QMessageBox::NoToAll)
        toAll = NoToAll;
    // Anything but the two kinds of yes counts as Skip and leaves the file in its present
    // category.
    return (answer == QMessageBox::Yes || answer == QMessageBox::YesToAll) ? MoveAnswer::Move : MoveAnswer::Skip;
}

// Returns captions and read problems for the paths that are not in the list yet, keyed by path.
// Listed files are left out, since they are only moved, and a path given twice is read once.
// Callers look up the list again afterwards, because the window keeps answering during the read.
QHash<QString, MainWindow::NewActionFile> MainWindow::readNewActionFiles(const QStringList& fileNames)
{
    QStringList fresh;
    QSet<QString> seen;
    for (const QString& path : fileNames)
        if (ActionTreeItem::itemsForFile(path).isEmpty() && !seen.contains(path)) {
            seen.insert(path);
            fresh.append(path);
        }
    QHash<QString, NewActionFile> read;
    if (fresh.isEmpty())
        return read;
    // Each file is read on the window's worker, the window answering on
    // meanwhile; a large action takes seconds to read whole. Whether it
    // reads is the check that may run on any thread, the one the whole list
    // gets at the start: a graph that only Play's load refuses is marked by
    // the first Play, as for every listed file.
    std::vector<NewActionFile> files(std::size_t(fresh.size()));
    // The check is fetched here, before the work starts; the worker merely calls it.
    const ActionCaptionCodec::ReadProblem check = ActionCaptionCodec::quickProblemCheck();
    windowWork()->run(tr("Importing actions..."), int(fresh.size()), [&](WindowWork::Progress& progress) {
        for (qsizetype i = 0; i < fresh.size(); ++i) {
            files[std::size_t(i)].caption = ActionCaptionCodec::readCaption(fresh[i]);
            files[std::size_t(i)].problem = check(fresh[i]);
            progress.stepDone();
        }
        // Reading a large action's caption and checking it took memory in
        // the size of its whole text, several times over: it goes back,
        // still off the window's thread.
        returnFreedMemory();
    });
    read.reserve(fresh.size());
    for (qsizetype i = 0; i < fresh.size(); ++i)
        read.insert(fresh[i], std::move(files[std::size_t(i)]));
    return read;
}

bool MainWindow::importActionFiles(const QStringList& fileNames)
{
    const QModelIndex category = currentActionsCategory();
    ActionTreeItem* target = m_model->itemFor(category);
    // Without a category on show nothing is read or added, and the result is still true.
    if (!category.isValid())
        return true;
    const QHash<QString, NewActionFile> read = readNewActionFiles(fileNames);
    // Lives outside the loop so that a "to all" answer holds for the rest of this list and is
    // forgotten with it.
    int toAll = NotChosen;
    QList<ActionTreeItem*> added;
    for (const QString& path : fileNames) {
        // Looked up at each file's own turn, since earlier turns change the list: a path given
        // twice is found the second time and not added again.
        const QList<ActionTreeItem*> existing = ActionTreeItem::itemsForFile(path);
        if (existing.isEmpty()) {
            auto* item = new ActionTreeItem(m_ids.take(), false, read.value(path).caption, path);
            m_model->appendItem(category, item);
            added.append(item);
            continue;
        }
        ActionTreeItem* shown = existing.first();
        // Already in the current category: an import leaves it at its row, without a question.
        if (shown->parent() && shown->parent()->id() == target->id())
            continue;
        if (askToMove(shown, int(fileNames.size()), toAll) == MoveAnswer::Skip)
            continue;
        const QModelIndex from = m_model->indexFor(shown);
        // The row count is asked for at each move, so the file lands behind those that earlier
        // turns appended.
        m_model->moveRows(from.parent(), from.row(), 1, category, m_model->rowCount(category));
    }
    // Has to follow the loop: marking finds the items through the model, so they must be in it by
    // then. Moved files are not in the list passed on and keep the marks they had.
    markAddedActionFiles(added, read);
    return true;
}

// Places the files as one run starting at the drop row, in the order given. Unlike an import, a
// file already in this category is moved into the run, without a question.
bool MainWindow::addDroppedActionFiles(const QStringList& fileNames, int row)
{
    const QModelIndex category = currentActionsCategory();
    ActionTreeItem* target = m_model->itemFor(category);
    if (!category.isValid())
        return true;
    // A category's rows hold its subcategories first and its actions after them, so the row is
    // kept within the action part. With 2 subcategories and 7 children, a drop at row 0 goes to 2
    // and one at row 9 goes to 7. From here on "at" is the row just behind the run.
    int at = std::clamp(row, target->categoryCount(), target->childCount());
    const QHash<QString, NewActionFile> read = readNewActionFiles(fileNames);
    int toAll = NotChosen;
    QList<ActionTreeItem*> added;
    for (const QString& path : fileNames) {
        const QList<ActionTreeItem*> existing = ActionTreeItem::itemsForFile(path);
        if (existing.isEmpty()) {
            auto* item = new ActionTreeItem(m_ids.take(), false, read.value(path).caption, path);
            m_model->insertItem(category, at, item);
            added.append(item);
            ++at;
            continue;
        }
        ActionTreeItem* shown = existing.first();
        const QModelIndex from = m_model->indexFor(shown);
        if (shown->parent() == target) {
            // A destination row in moveRows is counted before the moved row is taken out. With at
            // = 3, a file from row 5 lands on row 3 and the run grows to end at 4. A file from row
            // 1 lands on row 2, because the rows between slide up, so the run already ends at 3
            // and "at" must stay.
            if (from.row() >= at) {
                m_model->moveRows(category, from.row(), 1, category, at);
                ++at;
            } else {
                // Above the run: it joins just before the target row.
                m_model->moveRows(category, from.row(), 1, category, at);
            }
            continue;
        }
        if (askToMove(shown, int(fileNames.size()), toAll) == MoveAnswer::Skip)
            continue;
        m_model->moveRows(from.parent(), from.row(), 1, category, at);
        ++at;
    }
    markAddedActionFiles(added, read);
    return true;
}

// Records the outcome for each new item and gathers the failures into a single message, instead of
// one box per file. Lasting and passing problems are listed apart because the user is told
// different things about them.
void MainWindow::markAddedActionFiles(const QList<ActionTreeItem*>& added, const QHash<QString, NewActionFile>& read)
{
    QString unreadable;
    QString notReadYet;
    for (ActionTreeItem* item : added) {
        const ActionReadProblem problem = read.value(item->fileName()).problem;
        // Called for files without a problem too, which clears any mark or pending retry stored
        // under the same name.
        setActionReadProblem(item->fileName(), problem);
        if (problem.isEmpty())
            continue;
        qWarning() << "The action file" << item->fileName() << "cannot be read:" << problem.text;
        (problem.passing ? notReadYet : unreadable) +=
            QStringLiteral("<li>%1: %2</li>")
                .arg(QFileInfo(item->fileName()).fileName().toHtmlEscaped(), problem.text.toHtmlEscaped());
    }
    QStringList told;
    if (!unreadable.isEmpty())
        told << tr("These action files could not be read, so their actions cannot be played:<ul>%1</ul>They "
                   "are in the list, marked, until their files are mended or saved again.")
                    .arg(unreadable);
    if (!notReadYet.isEmpty())
        told << tr("These action files could not be read just now, for want of file descriptors or memory, "
                   "not for anything in the files:<ul>%1</ul>They are in the list, not marked, and are read "
                   "again in a moment; Play reads them again too.")
                    .arg(notReadYet);
    if (!told.isEmpty())
        showMessage(QMessageBox::Warning, tr("Brindlewick"), told.join(QStringLiteral("<br>")));
}

// The one place where marks and both file stores change, so that they stay in step. A passing
// problem only queues the file for another read. Any other result takes it out of that queue and
// is written to all items showing the file; an empty text removes the mark.
void MainWindow::setActionReadProblem(const QString& fileName, const ActionReadProblem& problem)
{
    if (!m_model)
        return;
    if (problem.passing) {
        // Not the file's fault: a mark it has for a reason of its own stays.
        m_passingFiles.insert(fileName);
        readPassingFilesAgainSoon();
        return;
    }
    m_passingFiles.remove(fileName);
    for (ActionTreeItem* item : ActionTreeItem::itemsForFile(fileName))
        m_model->setData(m_model->indexFor(item), problem.text, ActionTreeModel::ReadProblemRole);
    if (problem.isEmpty())
        m_markedFiles.remove(fileName);
    else
        m_markedFiles.insert(fileName, QFileInfo(fileName).lastModified());
}

QStringList MainWindow::filesToReadAgain() const
{
    QStringList files(m_passingFiles.cbegin(), m_passingFiles.cend());
    // A QSet has no fixed order; sorting makes the result the same from call to call.
    files.sort();
    return files;
}

void MainWindow::readPassingFilesAgainSoon()
{
    // One timer serves all files that are waiting. Those queued while it runs are taken along when
    // it fires.
    if (m_passingReadAgainSoon)
        return;
    m_passingReadAgainSoon = true;
    // Long enough for a passing shortage to pass, short enough that the
    // card is right soon after.
    constexpr int kReadAgainMs = 3000;
    QTimer::singleShot(kReadAgainMs, this, [this] {
        // Reset first, so that a file which fails again for a passing reason can start the next
        // timer. Such a file is thus retried in rounds until it gets a definite result or leaves
        // the list.
        m_passingReadAgainSoon = false;
        QStringList files;
        for (const QString& file : std::as_const(m_passingFiles))
            if (ActionTreeItem::fileIndexed(file))
                files << file;
        // Emptied after the listed files have been copied out; a file comes back only if its new
        // check ends in a passing problem again.
        m_passingFiles.clear();
        checkActionFiles(files);
    });
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The list is looked at once the window is up, on the check's own
    // thread: the window shows as soon as it would without the check.
    if (!m_listChecked) {
        // Show events also come when a hidden window returns, and the flag keeps the full check to
        // the first. The zero timer puts it off until control is back in the event loop.
        m_listChecked = true;
        QTimer::singleShot(0, this, &MainWindow::checkListedActionFiles);
    }
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Coming back to the window, perhaps from mending a file elsewhere.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_listChecked)
        recheckMarkedActionFiles();
}

// Results do not come back from this call but through onActionFileChecked. The checker is made and
// connected once, on first use, and serves all later calls; an empty list does not create it.
void MainWindow::checkActionFiles(const QStringList& fileNames)
{
    if (fileNames.isEmpty())
        return;
    if (!m_readCheck) {
        m_readCheck = new ActionFilesReadCheck(ActionCaptionCodec::quickProblemCheck(), this);
        connect(m_readCheck, &ActionFilesReadCheck::checked, this, &MainWindow::onActionFileChecked);
    }
    m_readCheck->check(fileNames);
}

void MainWindow::checkListedActionFiles()
{
    if (!m_model)
        return;
    // Counted beforehand only to reserve room; the list may end up shorter, as actions without a
    // file and repeated files are left out.
    qsizetype listed = 0;
    for (const ActionTreeItem* category : m_model->root()->categories())
        listed += category->actionCount();
    // Each file once, in the order of the list. While no file is shown twice
    // (nearly always) every listed file is taken as it comes; otherwise a set
    // made at the list's size keeps the first of each, one insert both
    // looking a file up and taking it in.
    const bool eachOnce = ActionTreeItem::everyFileShownOnce();
    QStringList files;
    files.reserve(listed);
    QSet<QString> seen;
    if (!eachOnce)
        seen.reserve(listed);
    for (const ActionTreeItem* category : m_model->root()->categories())
        for (const ActionTreeItem* action : category->actions()) {
            if (action->fileName().isEmpty())
                continue;
            if (!eachOnce) {
                const qsizetype before = seen.size();
                seen.insert(action->fileName());
                if (seen.size() == before)
                    continue;
            }
            files.append(action->fileName());
        }
    checkActionFiles(files);
}

// Asks again only for marked files whose modification time differs from the stored one, so coming
// back to the window costs one time lookup for each marked file that is still listed.
void MainWindow::recheckMarkedActionFiles()
{
    QStringList changed;
    for (auto marked = m_markedFiles.begin(); marked != m_markedFiles.end();) {
        // A file no longer listed keeps no mark.
        if (!ActionTreeItem::fileIndexed(marked.key())) {
            // erase() returns the next entry, so the loop must not step on as well; hence the
            // increment at the end of the body instead of in the loop head.
            marked = m_markedFiles.erase(marked);
            continue;
        }
        const QDateTime modified = QFileInfo(marked.key()).lastModified();
        if (modified != marked.value()) {
            // Not asked for again until it changes again.
            marked.value() = modified;
            changed.append(marked.key());
        }
        ++marked;
    }
    checkActionFiles(changed);
}

void MainWindow::onActionFileChecked(const QString& fileName, const QString& problem, bool passing)
{
    // The check runs while the window stays usable, so the file may have left the list before its
    // result arrives; such a result is dropped.
    if (!m_model || !ActionTreeItem::fileIndexed(fileName))
        return;
    if (passing) {
        setActionReadProblem(fileName, ActionReadProblem(problem, true));
        return;
    }
    const bool marked = m_markedFiles.contains(fileName);
    if (problem.isEmpty()) {
        // The quick check passes files that the full load still refuses (a
        // graph without a Start node, a damaged graph): a mark goes only when
        // the full load agrees. Marked files are asked for only once they
        // changed, so that load is rare.
        if (marked)
            setActionReadProblem(fileName, ActionCaptionCodec::readProblem(fileName));
        return;
    }
    // Logged when a file first gets its mark, not again each time a marked file fails a recheck.
    if (!marked)
        qWarning() << "The action file" << fileName << "cannot be read:" << problem;
    setActionReadProblem(fileName, problem);
}

// Writes a caption edited in the list into its file. A caption equal to the file name counts as
// none: for "walk.bwf" renamed to "walk.bwf", or to nothing, an empty caption is written and the
// list shows "walk.bwf".
void MainWindow::onActionCaptionChanged(const QModelIndex& index)
{
    if (m_captionUpdateInProgress)
        return;
    const QString path = m_model->fileName(index);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    QString caption = m_model->caption(index);
    const QString fileName = QFileInfo(path).fileName();
    if (caption == fileName)
        caption.clear();
    writeActionCaption(path, caption);
    if (caption.isEmpty()) {
        m_captionUpdateInProgress = true;
        m_model->setData(index.siblingAtColumn(0), fileName, Qt::EditRole);
        m_captionUpdateInProgress = false;
    }
}

void MainWindow::onActionOpenLocation()
{
    const QString path = m_model->fileName(m_actionsView->currentIndex());
    if (!path.isEmpty())
        fileManagerOpener()(path);
}

bool MainWindow::onDragAndDropFileAllowed(const QString& fileName) const
{
    // suffix() is the part after the last dot, so "a.BWF" is accepted while "a.bwf.bak" is not.
    const QString suffix = QFileInfo(fileName).suffix();
    return suffix.compare(QLatin1String("bwf"), Qt::CaseInsensitive) == 0 ||
           suffix.compare(QLatin1String("bwb"), Qt::CaseInsensitive) == 0;
}

void MainWindow::onDragAndDropAllowedFilesEnter(const QStringList& fileNames)
{
    const QModelIndex category = currentActionsCategory();
    if (!category.isValid() || fileNames.isEmpty())
        return;
    // The placeholders start at the end of the category, one for each file, and follow the pointer
    // from there.
    m_fileDropRow = m_model->rowCount(category);
    m_fileDropCount = int(fileNames.size());
    m_model->insertEmptyPlaceholders(category, m_fileDropRow, m_fileDropCount);
}

void MainWindow::onDragAndDropAllowedFilesMove(const QModelIndex& hovered)
{
    const QModelIndex category = currentActionsCategory();
    if (!hovered.isValid() || !category.isValid() || m_fileDropCount <= 0)
        return;
    const int row = hovered.row();
    // Placeholders were taken out, as on leaving the list; they return at the hovered row, using
    // the count that the last enter stored.
    if (m_fileDropRow == -1) {
        m_fileDropRow = row;
        m_model->insertEmptyPlaceholders(category, row, m_fileDropCount);
        return;
    }
    // Over the placeholders themselves nothing moves, so below this point the hovered row lies
    // either above or beneath the whole block.
    if (hovered.data(ActionTreeModel::PlaceholderRole).toBool())
        return;
    if (row < m_fileDropRow) {
        m_model->moveRows(category, m_fileDropRow, m_fileDropCount, category, row);
        m_fileDropRow = row;
    } else {
        m_model->removeRows(m_fileDropRow, m_fileDropCount, category);
        // Taking out the block shifts the hovered row up by its length, and the block goes in
        // right after it. With 2 placeholders at rows 5 and 6 and the pointer on row 8, that row
        // becomes 6 and the block starts at 8 - 2 + 1 = 7.
        m_fileDropRow = row - m_fileDropCount + 1;
        m_model->insertEmptyPlaceholders(category, m_fileDropRow, m_fileDropCount);
    }
}

// Leaves m_fileDropRow as it was, because the drop still needs the row; callers must set it to -1
// themselves, or a later call would remove real rows.
void MainWindow::removeFilePlaceholders()
{
    const QModelIndex category = currentActionsCategory();
    if (m_fileDropRow != -1 && category.isValid())
        m_model->removeRows(m_fileDropRow, m_fileDropCount, category);
}

void MainWindow::onDragAndDropAllowedFilesLeave()
{
    removeFilePlaceholders();
    m_fileDropRow = -1;
}

void MainWindow::onDragAndDropFilesDropped(const QStringList& fileNames)
{
    if (m_fileDropRow != -1) {
        // The placeholders go first. Their starting row is then the very place where the files
        // belong, and the child count that limits the row no longer includes them.
        removeFilePlaceholders();
        addDroppedActionFiles(fileNames, m_fileDropRow);
    }
    m_fileDropRow = -1;
}
