// The actions' global shortcuts: the hot keys of the shortcut registry, the
// "Set Keyboard Shortcut" window and the changes it applies. While the window
// is open every hot key is off, so that pressing a combination in its key
// editor plays nothing.
#include "editor/main/MainWindow.h"

#include "editor/main/ActionTreeItem.h"
#include "editor/main/ActionTreeModel.h"
#include "editor/main/SetShortcutWidget.h"
#include "model/editors/ModalDialogRunner.h"
#include "platform/hotkeys/GlobalHotkey.h"
#include "editor/widgets/MessageBoxText.h"

#include <QFileInfo>
#include <QListView>
#include <QMessageBox>

void MainWindow::registerShortcut(const QString& fileName, const QKeySequence& sequence, bool active)
{
    // An earlier hot key of the file would otherwise stay grabbed and play
    // the action until exit with nothing left to remove it.
    removeShortcut(fileName);
    auto* hotkey = new GlobalHotkey(sequence, this);
    connect(hotkey, &GlobalHotkey::activated, this, [this, fileName] { emit playActionByShortcut(fileName); });
    if (active)
        hotkey->setRegistered(true);
    m_shortcuts.insert(fileName, {sequence, hotkey});
}

void MainWindow::removeShortcut(const QString& fileName)
{
    const auto it = m_shortcuts.find(fileName);
    if (it == m_shortcuts.end())
        return;
    GlobalHotkey* hotkey = it->second;
    hotkey->setRegistered(false);
    hotkey->disconnect(this);
    delete hotkey;
    m_shortcuts.erase(it);
}

void MainWindow::clearShortcuts()
{
    while (!m_shortcuts.isEmpty())
        removeShortcut(m_shortcuts.firstKey());
}

void MainWindow::setShortcutsRegistered(bool registered)
{
    for (const auto& entry : std::as_const(m_shortcuts))
        entry.second->setRegistered(registered);
}

void MainWindow::setItemsShortcut(const QString& fileName, const QKeySequence& sequence)
{
    for (ActionTreeItem* item : ActionTreeItem::itemsForFile(fileName))
        item->setShortcut(sequence);
}

SetShortcutWidget* MainWindow::shortcutWindow()
{
    if (!m_shortcutWidget) {
        m_shortcutWidget = new SetShortcutWidget(this);
        // The question is answered through its output arguments before the
        // window goes on, so the call is direct.
        connect(m_shortcutWidget, &SetShortcutWidget::isShortcutAlreadyUsed, this,
                &MainWindow::onIsShortcutAlreadyUsed, Qt::DirectConnection);
        connect(m_shortcutWidget, &SetShortcutWidget::applyChanges, this, &MainWindow::onShortcutApplyChanges);
        connect(m_shortcutWidget, &SetShortcutWidget::windowClosed, this, &MainWindow::onSetShortcutDialogClosed);
    }
    return m_shortcutWidget;
}

void MainWindow::onSetShortcutActionClicked(const ActionTreeItem* item)
{
    SetShortcutWidget* window = shortcutWindow();
    if (!item)
        return;
    setShortcutsRegistered(false);
    if (window->isModified()) {
        QMessageBox question(QMessageBox::Question, windowTitle(), tr("The keyboard shortcut has been modified."),
                             QMessageBox::Yes | QMessageBox::No, window);
        question.setInformativeText(tr("Do you want to save it?"));
        showTextsAsPlain(question);
        question.setDefaultButton(QMessageBox::Yes);
        if (ModalDialogRunner::exec(question) == QMessageBox::Yes)
            window->onApply();
    }
    window->loadAction(item->fileName(), item->caption(), item->shortcut());
    window->show();
    window->raise();
    window->activateWindow();
}

void MainWindow::onActionSetShortcut()
{
    const QModelIndex current = m_actionsView->currentIndex();
    if (current.isValid() && !m_model->isCategory(current))
        m_model->emitSetShortcutActionClicked(current);
}

void MainWindow::onActionsCurrentChanged(const QModelIndex& current, const QModelIndex&)
{
    if (m_shortcutWidget && m_shortcutWidget->isVisible() && current.isValid() && !m_model->isCategory(current))
        m_model->emitSetShortcutActionClicked(current);
}

void MainWindow::onIsShortcutAlreadyUsed(const QKeySequence& sequence, bool& used, QString& caption)
{
    for (auto it = m_shortcuts.cbegin(); it != m_shortcuts.cend(); ++it) {
        if (it->first != sequence)
            continue;
        used = true;
        const QList<ActionTreeItem*> items = ActionTreeItem::itemsForFile(it.key());
        caption = items.isEmpty() ? QFileInfo(it.key()).fileName() : items.first()->caption();
        return;
    }
}

void MainWindow::onShortcutApplyChanges(const QKeySequence& sequence, const QString& actionFileName)
{
    if (sequence.isEmpty()) {
        removeShortcut(actionFileName);
        setItemsShortcut(actionFileName, QKeySequence());
    } else {
        // A combination plays one action: whoever had it loses it.
        QStringList holders;
        for (auto it = m_shortcuts.cbegin(); it != m_shortcuts.cend(); ++it)
            if (it.key() != actionFileName && it->first == sequence)
                holders << it.key();
        for (const QString& holder : holders) {
            setItemsShortcut(holder, QKeySequence());
            removeShortcut(holder);
        }
        // The new hot key stays off while the window is open.
        const bool windowOpen = m_shortcutWidget && m_shortcutWidget->isVisible();
        registerShortcut(actionFileName, sequence, !windowOpen);
        setItemsShortcut(actionFileName, sequence);
    }
    m_actionsView->viewport()->update();
    scheduleSave();
}

void MainWindow::onSetShortcutDialogClosed()
{
    setShortcutsRegistered(true);
}
