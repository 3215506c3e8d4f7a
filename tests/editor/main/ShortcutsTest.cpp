// Global shortcuts of the actions: stored shortcuts are registered when the
// tree is read and play their action file; a second entry for one file
// replaces the first and releases its key; removing and clearing release.
// The "Set Keyboard Shortcut" window: one combination at a time, conflicts
// shown and moved, every hot key off while it is open, unapplied changes
// asked about when it follows the selection, shortcuts kept in
// "actions.config".
#include "editor/main/ActionTreeItem.h"
#include "editor/main/ActionTreeModel.h"
#include "editor/main/ActionsConfig.h"
#include "editor/main/MainWindow.h"
#include "editor/main/SetShortcutWidget.h"
#include "editor/main/SingleKeySequenceEdit.h"
#include "model/editors/ModalDialogRunner.h"
#include "platform/hotkeys/GlobalHotkey.h"
#include "platform/hotkeys/HotkeyBackend.h"
#include "platform/hotkeys/TestHotkeyBackend.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

TEST(MainWindowShortcuts, StoredShortcutsPlayTheirActionFile)
{
    auto* keys = dynamic_cast<TestHotkeyBackend*>(&HotkeyBackend::instance());
    ASSERT_NE(keys, nullptr);
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("actions.config"));
    {
        ActionTreeItem root(0, true, QString());
        ActionTreeItem* uncategorized = root.appendCategory(-1, QStringLiteral("<Uncategorized>"));
        uncategorized->appendAction(1, QStringLiteral("first"), QStringLiteral("/k/same.bwf"),
                                    QKeySequence(QStringLiteral("Ctrl+Alt+7")));
        uncategorized->appendAction(2, QStringLiteral("again"), QStringLiteral("/k/same.bwf"),
                                    QKeySequence(QStringLiteral("Ctrl+Alt+8")));
        uncategorized->appendAction(3, QStringLiteral("other"), QStringLiteral("/k/other.bwf"),
                                    QKeySequence(QStringLiteral("Ctrl+Alt+9")));
        ASSERT_TRUE(ActionsConfig::save(config, root, 0));
    }
    QStringList played;
    {
        // The files do not exist: playing them says so in a box, closed here.
        ScopedModalDialogRunner boxes([](QDialog&) { return int(QDialog::Accepted); });
        MainWindow window(config);
        QObject::connect(&window, &MainWindow::playActionByShortcut, [&](const QString& f) { played << f; });
        ASSERT_EQ(window.shortcuts().size(), 2);
        // The later entry for the same file replaced the earlier one, whose
        // key is released.
        EXPECT_FALSE(keys->trigger(QKeySequence(QStringLiteral("Ctrl+Alt+7"))));
        EXPECT_TRUE(keys->trigger(QKeySequence(QStringLiteral("Ctrl+Alt+8"))));
        EXPECT_TRUE(keys->trigger(QKeySequence(QStringLiteral("Ctrl+Alt+9"))));
        EXPECT_EQ(played, (QStringList{"/k/same.bwf", "/k/other.bwf"}));

        window.removeShortcut(QStringLiteral("/k/other.bwf"));
        EXPECT_FALSE(keys->trigger(QKeySequence(QStringLiteral("Ctrl+Alt+9"))));
        window.registerShortcut(QStringLiteral("/k/other.bwf"), QKeySequence(QStringLiteral("Ctrl+Alt+6")));
        EXPECT_TRUE(keys->trigger(QKeySequence(QStringLiteral("Ctrl+Alt+6"))));
        EXPECT_EQ(played.last(), QStringLiteral("/k/other.bwf"));
    }
    // The window's end releases every key.
    EXPECT_FALSE(keys->trigger(QKeySequence(QStringLiteral("Ctrl+Alt+8"))));
    EXPECT_FALSE(keys->trigger(QKeySequence(QStringLiteral("Ctrl+Alt+6"))));
}

const QKeySequence kAlt1(QStringLiteral("Ctrl+Alt+1"));
const QKeySequence kAlt2(QStringLiteral("Ctrl+Alt+2"));
const QKeySequence kAlt5(QStringLiteral("Ctrl+Alt+5"));

// Three actions of one category: A has Ctrl+Alt+1, B Ctrl+Alt+2, C none.
class ShortcutWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        m_keys = dynamic_cast<TestHotkeyBackend*>(&HotkeyBackend::instance());
        ASSERT_NE(m_keys, nullptr);
        ActionTreeItem root(0, true, QString());
        ActionTreeItem* uncategorized = root.appendCategory(-1, QStringLiteral("<Uncategorized>"));
        uncategorized->appendAction(1, QStringLiteral("A"), file("a"), kAlt1);
        uncategorized->appendAction(2, QStringLiteral("B"), file("b"), kAlt2);
        uncategorized->appendAction(3, QStringLiteral("C"), file("c"), {});
        ASSERT_TRUE(ActionsConfig::save(config(), root, 0));
        m_window = std::make_unique<MainWindow>(config());
        // What is played is told by the signal; the runs themselves are the
        // play tests' matter.
        QObject::disconnect(m_window.get(), &MainWindow::playActionByShortcut, m_window.get(),
                            &MainWindow::onPlayActionByShortcut);
        QObject::connect(m_window.get(), &MainWindow::playActionByShortcut,
                         [this](const QString& f) { m_played << f; });
    }
    void TearDown() override { m_window.reset(); }

    QString config() const { return m_dir.filePath(QStringLiteral("actions.config")); }
    QString file(const char* name) const { return m_dir.filePath(QLatin1String(name) + QStringLiteral(".bwf")); }
    QModelIndex index(int row) const
    {
        ActionTreeModel* model = m_window->actionsModel();
        return model->index(row, 0, model->index(0, 0));
    }
    const ActionTreeItem* item(int row) const { return m_window->actionsModel()->itemFor(index(row)); }
    // The shortcut the tile of the row shows.
    QString tile(int row) const
    {
        return m_window->actionsModel()->data(index(row), ActionTreeModel::ShortcutRole).toString();
    }
    QKeySequence registered(const char* name) const { return m_window->shortcuts().value(file(name)).first; }
    SetShortcutWidget* open(int row)
    {
        m_window->onSetShortcutActionClicked(item(row));
        return m_window->shortcutWidget();
    }

    TestHotkeyBackend* m_keys = nullptr;
    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
    QStringList m_played;
};

TEST_F(ShortcutWindow, TheKeyEditorKeepsOnlyTheLastCombination)
{
    SetShortcutWidget* window = open(2);
    QTest::keyClick(window->keyEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window->keyEdit(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(window->keyEdit()->keySequence(), QKeySequence(QStringLiteral("Ctrl+B")));
    EXPECT_EQ(window->currentShortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
    QTest::keyClick(window->keyEdit(), Qt::Key_F7);
    EXPECT_EQ(window->keyEdit()->keySequence().count(), 1);
    EXPECT_EQ(window->currentShortcut(), QKeySequence(QStringLiteral("F7")));
    // The line edit's clear button empties it.
    ASSERT_NE(window->clearAction(), nullptr);
    window->clearAction()->trigger();
    EXPECT_TRUE(window->currentShortcut().isEmpty());
}

TEST_F(ShortcutWindow, ConflictsAreShownAndApplyingMovesTheShortcut)
{
    const struct
    {
        const char* name;
        int row;
        QList<QKeySequence> entered; // in turn
        bool clear;
        QString warning; // the conflicting action's caption; empty: none shown
        bool applyEnabled;
        QStringList tilesAfterApply; // A, B, C
    } cases[] = {
        {"another action's", 2, {kAlt1}, false, "A", true, {"", "Ctrl+Alt+2", "Ctrl+Alt+1"}},
        {"its own again", 0, {kAlt2, kAlt1}, false, "", false, {"Ctrl+Alt+1", "Ctrl+Alt+2", ""}},
        {"a free one", 2, {kAlt5}, false, "", true, {"Ctrl+Alt+1", "Ctrl+Alt+2", "Ctrl+Alt+5"}},
        {"replacing its own", 1, {kAlt5}, false, "", true, {"Ctrl+Alt+1", "Ctrl+Alt+5", ""}},
        {"cleared", 0, {}, true, "", true, {"", "Ctrl+Alt+2", ""}},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        SetShortcutWidget* window = open(c.row);
        if (c.clear)
            window->onClearShortcut();
        for (const QKeySequence& sequence : c.entered)
            window->keyEdit()->setKeySequence(sequence);
        EXPECT_EQ(!window->warningLabel()->isHidden(), !c.warning.isEmpty()) << c.name;
        EXPECT_EQ(!window->conflictLabel()->isHidden(), !c.warning.isEmpty()) << c.name;
        if (!c.warning.isEmpty()) {
            EXPECT_EQ(window->conflictLabel()->text(), c.warning) << c.name;
        }
        EXPECT_EQ(window->applyButton()->isEnabled(), c.applyEnabled) << c.name;
        window->onAccept();
        EXPECT_FALSE(window->isVisible()) << c.name;
        EXPECT_EQ((QStringList{tile(0), tile(1), tile(2)}), c.tilesAfterApply) << c.name;
        // The registry follows the tiles, and its keys are on again.
        const char* names[] = {"a", "b", "c"};
        for (int i = 0; i < 3; ++i) {
            const QKeySequence shown = QKeySequence::fromString(c.tilesAfterApply[i], QKeySequence::PortableText);
            EXPECT_EQ(registered(names[i]), shown) << c.name << " " << names[i];
            EXPECT_EQ(m_window->shortcuts().contains(file(names[i])), !shown.isEmpty()) << c.name;
            if (!shown.isEmpty()) {
                m_played.clear();
                EXPECT_TRUE(m_keys->trigger(shown)) << c.name;
                EXPECT_EQ(m_played, QStringList{file(names[i])}) << c.name;
            }
        }
    }
}

TEST_F(ShortcutWindow, EveryHotKeyIsOffWhileTheWindowIsOpen)
{
    SetShortcutWidget* window = open(2);
    EXPECT_FALSE(m_keys->trigger(kAlt1));
    EXPECT_FALSE(m_keys->trigger(kAlt2));
    // A shortcut applied while open stays off until the window closes.
    window->keyEdit()->setKeySequence(kAlt5);
    window->onApply();
    EXPECT_FALSE(window->applyButton()->isEnabled());
    EXPECT_EQ(window->appliedShortcut(), kAlt5);
    EXPECT_FALSE(m_keys->trigger(kAlt5));
    EXPECT_TRUE(m_played.isEmpty());
    window->close();
    EXPECT_TRUE(m_keys->trigger(kAlt5));
    EXPECT_TRUE(m_keys->trigger(kAlt1));
    EXPECT_EQ(m_played, (QStringList{file("c"), file("a")}));
}

TEST_F(ShortcutWindow, TheWindowFollowsTheSelectionAndAsksAboutUnappliedChanges)
{
    for (const int answer : {int(QMessageBox::No), int(QMessageBox::Yes)}) {
        TearDown();
        SetUp();
        m_window->actionsView()->setCurrentIndex(index(0));
        m_window->commandNamed(QStringLiteral("actActionSetShortcut"))->trigger();
        SetShortcutWidget* window = m_window->shortcutWidget();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isVisible());
        EXPECT_EQ(window->actionFileName(), file("a"));
        EXPECT_EQ(window->captionLabel()->text(), "A");
        EXPECT_EQ(window->keyEdit()->keySequence(), kAlt1);
        EXPECT_FALSE(window->applyButton()->isEnabled());
        window->keyEdit()->setKeySequence(kAlt5);
        QStringList asked;
        {
            ScopedModalDialogRunner runner([&](QDialog& dialog) {
                if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                    asked << box->text() + " " + box->informativeText();
                return answer;
            });
            m_window->actionsView()->setCurrentIndex(index(1));
        }
        EXPECT_EQ(asked, QStringList{"The keyboard shortcut has been modified. Do you want to save it?"});
        EXPECT_EQ(window->actionFileName(), file("b"));
        EXPECT_EQ(window->keyEdit()->keySequence(), kAlt2);
        EXPECT_FALSE(window->isModified());
        EXPECT_EQ(tile(0), answer == QMessageBox::Yes ? "Ctrl+Alt+5" : "Ctrl+Alt+1");
        // Cancel leaves the action as it was.
        window->keyEdit()->setKeySequence(kAlt5);
        window->onReject();
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(tile(1), "Ctrl+Alt+2");
    }
}

TEST_F(ShortcutWindow, ARemovedActionsShortcutNoLongerPlaysIt)
{
    m_window->actionsView()->selectionModel()->select(index(0), QItemSelectionModel::ClearAndSelect);
    m_window->onActionRemove();
    EXPECT_FALSE(m_window->shortcuts().contains(file("a")));
    EXPECT_FALSE(m_keys->trigger(kAlt1));
    EXPECT_TRUE(m_keys->trigger(kAlt2));
    EXPECT_EQ(m_played, QStringList{file("b")});
}

TEST_F(ShortcutWindow, AppliedShortcutsAreKeptInTheActionsConfiguration)
{
    SetShortcutWidget* window = open(2);
    window->keyEdit()->setKeySequence(kAlt1);
    window->onAccept();
    ASSERT_TRUE(m_window->saveActionsConfig(0));
    int selected = -1;
    const ActionsConfig::Loaded loaded = ActionsConfig::load(config(), selected);
    QMap<QString, QKeySequence> stored;
    for (const auto& entry : loaded.shortcuts)
        stored.insert(entry.first, entry.second);
    EXPECT_EQ(stored, (QMap<QString, QKeySequence>{{file("b"), kAlt2}, {file("c"), kAlt1}}));
}

} // namespace
