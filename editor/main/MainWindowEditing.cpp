// The main window's side of editing actions: the action editor window,
// created on first use and kept, opened on a new or an existing action, and
// what its closing changes in the actions list.
#include "editor/main/MainWindow.h"

#include "editor/main/ActionTreeItem.h"
#include "editor/main/ActionTreeModel.h"
#include "editor/main/RunScriptSceneContext.h"
#include "editor/window/BrindlewickEditor.h"
#include "editor/window/EditorMode.h"
#include "model/actioncontext/ActionSceneContext.h"
#include "model/editors/ModalDialogRunner.h"
#include "editor/widgets/MessageBoxText.h"

#include <QFileInfo>
#include <QListView>
#include <QMessageBox>

BrindlewickEditor* MainWindow::actionEditor()
{
    if (m_actionEditor)
        return m_actionEditor;
    m_actionSceneContext = new ActionSceneContext(this);
    // Without a favourites list the editor reads "favorites.config" (and
    // writes it when it closes).
    m_actionEditor = new BrindlewickEditor(this, EditorMode::Action, true, m_actionSceneContext, nullptr);
    connect(m_actionEditor, &BrindlewickEditor::windowClosed, this, &MainWindow::onEditorClosed);
    connect(m_actionEditor, &BrindlewickEditor::windowShowed, this, &MainWindow::onEditorShowed);
    return m_actionEditor;
}

void MainWindow::onActionNew()
{
    BrindlewickEditor* editor = actionEditor();
    m_editingNewAction = true;
    m_editedActionItem = nullptr;
    editor->newDocument(QString());
    editor->setWindowModality(Qt::ApplicationModal);
    editor->show();
}

void MainWindow::onActionEdit()
{
    const QModelIndex index = m_actionsView->currentIndex();
    if (index.isValid() && !m_model->isCategory(index))
        m_model->emitEditActionClicked(index);
}

void MainWindow::onEditActionClicked(const ActionTreeItem* item)
{
    if (!item || item->isCategory() || item->fileName().isEmpty())
        return;
    BrindlewickEditor* editor = actionEditor();
    m_editingNewAction = false;
    m_editedFileTime = QFileInfo(item->fileName()).lastModified();
    m_editedActionItem = const_cast<ActionTreeItem*>(item);
    m_editedActionPath = item->fileName();
    // A file that cannot be read at all is refused with its reason, as Play
    // refuses it, and the card shows it from then on; no editor opens.
    if (!editor->openAction(item->fileName())) {
        setActionReadProblem(item->fileName(), RunScriptSceneContext::readProblemWithoutNodes(item->fileName()));
        m_editedActionItem = nullptr;
        m_editedActionPath.clear();
        return;
    }
    editor->setWindowModality(Qt::ApplicationModal);
    editor->show();
}

void MainWindow::onEditorShowed()
{
    if (m_editedActionItem && m_editedActionItem->editorViewCentre())
        m_actionEditor->centerView(*m_editedActionItem->editorViewCentre());
    else
        m_actionEditor->centerView();
}

void MainWindow::onEditorClosed()
{
    const bool newAction = m_editingNewAction;
    m_editingNewAction = false;
    if (newAction) {
        const QString path = m_actionEditor->fileName();
        if (path.isEmpty())
            return;
        const QModelIndex category = currentActionsCategory();
        if (!category.isValid())
            return;
        const QList<ActionTreeItem*> shown = ActionTreeItem::itemsForFile(path);
        if (shown.isEmpty()) {
            m_model->appendItem(category, new ActionTreeItem(m_ids.take(), false, readActionCaption(path), path));
            return;
        }
        ActionTreeItem* existing = shown.first();
        const ActionTreeItem* target = m_model->itemFor(category);
        if (existing->parent() == target)
            return;
        QMessageBox box(QMessageBox::Question, windowTitle(),
                        tr("The action file (%1) is already exists in category [%2].")
                            .arg(QFileInfo(path).fileName(), existing->parent() ? existing->parent()->caption() : QString()),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setInformativeText(tr("Do you want to move it to the current category?"));
        showTextsAsPlain(box);
        box.setDefaultButton(QMessageBox::Yes);
        if (ModalDialogRunner::exec(box) != QMessageBox::Yes)
            return;
        const QModelIndex from = m_model->indexFor(existing);
        m_model->moveRows(from.parent(), from.row(), 1, category, m_model->rowCount(category));
        return;
    }
    if (!m_editedActionItem)
        return;
    // The list's entry may have gone while the editor was open: it is
    // looked up by its file, never reached through a stale pointer.
    const QString path = m_editedActionPath;
    if (!ActionTreeItem::itemsForFile(path).contains(m_editedActionItem)) {
        m_editedActionItem = nullptr;
        return;
    }
    if (QFileInfo(path).lastModified() != m_editedFileTime) {
        // The editor wrote the file anew: its card is no longer marked.
        m_model->setData(m_model->indexFor(m_editedActionItem), readActionCaption(path), Qt::EditRole);
        setActionReadProblem(path, QString());
    }
    m_editedActionItem->setEditorViewCentre(m_actionEditor->lastViewCenter());
}
