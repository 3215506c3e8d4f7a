// Options take effect at once and only when accepted; a stored double-click
// mode outside 0 to 2 counts as 0; About is made once and names the version.
#include "editor/main/AboutDialog.h"
#include "editor/main/ActionDelegate.h"
#include "editor/main/MainWindow.h"
#include "editor/main/OptionsWindow.h"
#include "model/editors/ModalDialogRunner.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>

namespace {

class OptionsAbout : public testing::Test
{
protected:
    void SetUp() override { QSettings().clear(); }
    QTemporaryDir m_dir;
};

TEST_F(OptionsAbout, StoredModesOutsideTheRangeShowRename)
{
    const struct
    {
        int stored;
        int shown;
    } cases[] = {{7, 0}, {-3, 0}, {1, 1}, {2, 2}};
    for (const auto& c : cases) {
        QSettings().setValue(QStringLiteral("main/ActionOnDoubleClick"), c.stored);
        OptionsWindow options(nullptr);
        EXPECT_EQ(options.doubleClickComboBox()->currentData().toInt(), c.shown) << c.stored;
    }
}

TEST_F(OptionsAbout, AcceptedOptionsTakeEffectWithoutRestartAndCancelChangesNothing)
{
    MainWindow window(m_dir.filePath(QStringLiteral("actions.config")));
    {
        ScopedModalDialogRunner cancel([](QDialog& dialog) {
            auto& options = static_cast<OptionsWindow&>(dialog);
            options.doubleClickComboBox()->setCurrentIndex(2);
            options.groupCheckBox()->setChecked(true);
            return int(QDialog::Rejected);
        });
        window.onShowOptions();
    }
    EXPECT_EQ(window.actionOnDoubleClick(), 0);
    EXPECT_FALSE(window.groupPhotoshopActions());
    EXPECT_FALSE(QSettings().contains(QStringLiteral("main/ActionOnDoubleClick")));
    {
        ScopedModalDialogRunner accept([](QDialog& dialog) {
            auto& options = static_cast<OptionsWindow&>(dialog);
            options.doubleClickComboBox()->setCurrentIndex(1);
            options.groupCheckBox()->setChecked(true);
            options.onAccept();
            return options.result();
        });
        window.onShowOptions();
    }
    EXPECT_EQ(window.actionOnDoubleClick(), 1);
    EXPECT_EQ(window.actionDelegate()->doubleClickMode(), ActionDelegate::Play);
    EXPECT_TRUE(window.groupPhotoshopActions());
    EXPECT_EQ(QSettings().value(QStringLiteral("main/ActionOnDoubleClick")).toInt(), 1);
}

TEST_F(OptionsAbout, AboutIsMadeOnceAndNamesTheVersion)
{
    MainWindow window(m_dir.filePath(QStringLiteral("actions.config")));
    int runs = 0;
    QDialog* shown = nullptr;
    ScopedModalDialogRunner runner([&](QDialog& dialog) {
        ++runs;
        EXPECT_TRUE(shown == nullptr || shown == &dialog);
        shown = &dialog;
        return int(QDialog::Accepted);
    });
    window.onActionAbout();
    window.onActionAbout();
    EXPECT_EQ(runs, 2);
    ASSERT_NE(window.aboutDialog(), nullptr);
    EXPECT_EQ(shown, window.aboutDialog());
    EXPECT_EQ(window.aboutDialog()->versionLabel()->text(), QStringLiteral("Version: 3.0.0 build 6691"));
    EXPECT_EQ(window.aboutDialog()->windowTitle(), QStringLiteral("About Brindlewick"));
}

} // namespace
