// Global shortcuts of the actions: stored shortcuts are registered when the
// tree is read and play their action file; a second entry for one file
// replaces the first and releases its key; removing and clearing release.
#include "editor/main/ActionTreeItem.h"
#include "editor/main/ActionsConfig.h"
#include "editor/main/MainWindow.h"
#include "model/editors/ModalDialogRunner.h"
#include "platform/hotkeys/GlobalHotkey.h"
#include "platform/hotkeys/HotkeyBackend.h"
#include "platform/hotkeys/TestHotkeyBackend.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTemporaryDir>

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

} // namespace
