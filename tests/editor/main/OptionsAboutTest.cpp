// Options take effect at once and only when accepted; a stored double-click
// mode outside 0 to 2 counts as 0, and a double click plays at once after
// "Play action" was chosen; About is made once and names the version.
#include "editor/main/AboutDialog.h"
#include "editor/main/ActionDelegate.h"
#include "editor/main/ActionTreeItem.h"
#include "editor/main/ActionTreeModel.h"
#include "editor/main/ActionsConfig.h"
#include "editor/main/MainWindow.h"
#include "editor/main/OptionsWindow.h"
#include "model/editors/ModalDialogRunner.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include <utility>
#include <vector>

namespace {

// Drives the options and About dialogs through the main window with no user present: a
// ScopedModalDialogRunner handler receives each dialog, works its widgets and returns the result
// code. Checks then read the window's getters, its delegate, or what the handler recorded in
// captured locals. Settings are shared by the whole process, so they are cleared before each test,
// and every window or dialog must be built after the settings or config file it is meant to read.
// Windows are locals of the test bodies, so they are gone before the fixture removes its temporary
// folder.
class OptionsAbout : public testing::Test
{
protected:
    void SetUp() override { QSettings().clear(); }
    QTemporaryDir m_dir;
};

TEST_F(OptionsAbout, StoredModesOutsideTheRangeShowRename)
{
    // 7 lies above the range and -3 below it, so both must show mode 0, while 1 and 2 must come
    // back unchanged.
    const struct
    {
        int stored;
        int shown;
    } cases[] = {{7, 0}, {-3, 0}, {1, 1}, {2, 2}};
    for (const auto& c : cases) {
        QSettings().setValue(QStringLiteral("main/ActionOnDoubleClick"), c.stored);
        // Built anew in each pass, after the value is stored, so that it starts from this case's
        // mode.
        OptionsWindow options(nullptr);
        EXPECT_EQ(options.doubleClickComboBox()->currentData().toInt(), c.shown) << c.stored;
    }
}

TEST_F(OptionsAbout, AcceptedOptionsTakeEffectWithoutRestartAndCancelChangesNothing)
{
    MainWindow window(m_dir.filePath(QStringLiteral("actions.config")));
    {
        // The inner block ends this runner before the accepting one below is installed.
        ScopedModalDialogRunner cancel([](QDialog& dialog) {
            auto& options = static_cast<OptionsWindow&>(dialog);
            options.doubleClickComboBox()->setCurrentIndex(2);
            options.groupCheckBox()->setChecked(true);
            // The widgets were changed but onAccept() is not called, so nothing of them may reach
            // the window or the settings.
            return int(QDialog::Rejected);
        });
        window.onShowOptions();
    }
    // The settings started empty, so 0 is the default; a leak from the cancelled dialog would show
    // as 2.
    EXPECT_EQ(window.actionOnDoubleClick(), 0);
    EXPECT_FALSE(window.groupPhotoshopActions());
    EXPECT_FALSE(QSettings().contains(QStringLiteral("main/ActionOnDoubleClick")));
    {
        ScopedModalDialogRunner accept([](QDialog& dialog) {
            auto& options = static_cast<OptionsWindow&>(dialog);
            options.doubleClickComboBox()->setCurrentIndex(1);
            options.groupCheckBox()->setChecked(true);
            // The handler stands in for the user's OK, so it calls the slot itself and hands back
            // the result the dialog set.
            options.onAccept();
            return options.result();
        });
        window.onShowOptions();
    }
    EXPECT_EQ(window.actionOnDoubleClick(), 1);
    // The delegate of the window already open must have the new mode; a stored value alone would
    // not prove that no restart is needed.
    EXPECT_EQ(window.actionDelegate()->doubleClickMode(), ActionDelegate::Play);
    EXPECT_TRUE(window.groupPhotoshopActions());
    EXPECT_EQ(QSettings().value(QStringLiteral("main/ActionOnDoubleClick")).toInt(), 1);
}

TEST_F(OptionsAbout, EveryDoubleClickChoiceShowsWholeInTheShownWindow)
{
    // The window under the main window's dark style sheet and the
    // application's style, at the size it opens in.
    MainWindow window(m_dir.filePath(QStringLiteral("actions.config")));
    // Each label with the pixels its field has to spare: a field of 100 and a text of 97 give 3,
    // which passes; a text of 99 gives 1, reported as cut by 1 px.
    std::vector<std::pair<QString, int>> shown;
    ScopedModalDialogRunner look([&shown](QDialog& dialog) {
        // The handler has to show the dialog itself, and the events must run, before the combo box
        // has its final size and style.
        dialog.show();
        QApplication::processEvents();
        QComboBox* combo = static_cast<OptionsWindow&>(dialog).doubleClickComboBox();
        for (int i = 0; i < combo->count(); ++i) {
            combo->setCurrentIndex(i);
            QStyleOptionComboBox option;
            // Fills in only what all widgets share, such as rectangle, state and font metrics; the
            // combo box's own text has to be set by hand.
            option.initFrom(combo);
            option.currentText = combo->currentText();
            option.subControls = QStyle::SC_All;
            // The label is drawn by the application style in its own field.
            const QRect field = QApplication::style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                                      QStyle::SC_ComboBoxEditField, combo);
            shown.emplace_back(combo->currentText(),
                               field.width() - combo->fontMetrics().horizontalAdvance(combo->currentText()));
        }
        return int(QDialog::Rejected);
    });
    window.onShowOptions();
    // Without this, a handler that never ran would leave the list empty and the loop below would
    // pass unseen.
    ASSERT_EQ(shown.size(), 3u);
    // The label is drawn a pixel inside the field on either side.
    for (const auto& [text, room] : shown)
        EXPECT_GE(room, 2) << text.toStdString() << " is cut by " << 2 - room << " px";
}

TEST_F(OptionsAbout, AfterChoosingPlayADoubleClickPlaysTheActionAtOnce)
{
    const QString config = m_dir.filePath(QStringLiteral("actions.config"));
    const QString action = m_dir.filePath(QStringLiteral("missing.bwf"));
    {
        ActionTreeItem root(0, true, QString());
        // The action's file is never created, so playing it must end in a message box.
        root.appendCategory(-1, QStringLiteral("<Uncategorized>"))->appendAction(1, QStringLiteral("A"), action, {});
        ASSERT_TRUE(ActionsConfig::save(config, root, 0));
    }
    MainWindow window(config);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QStringList boxes;
    ScopedModalDialogRunner runner([&](QDialog& dialog) {
        if (auto* options = qobject_cast<OptionsWindow*>(&dialog)) {
            // Looked up by the mode stored with the entry, not by its position in the list.
            options->doubleClickComboBox()->setCurrentIndex(options->doubleClickComboBox()->findData(1));
            options->onAccept();
            return options->result();
        }
        if (auto* box = qobject_cast<QMessageBox*>(&dialog))
            boxes << box->text();
        return int(QDialog::Accepted);
    });
    window.onShowOptions();
    // Above the tile's buttons: the double click is the delegate's.
    QListView* view = window.actionsView();
    // The inner index is the category, the first row at the top level; the outer one is the first
    // action under it.
    const QModelIndex tile = window.actionsModel()->index(0, 0, window.actionsModel()->index(0, 0));
    const QPoint inside = view->visualRect(tile).topLeft() + QPoint(69, 40);
    // A double click reaches a widget as press, release, double click,
    // release.
    QTest::mouseMove(view->viewport(), inside);
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, inside);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, inside);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, inside, view->viewport()->mapToGlobal(inside),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Delivered before the call returns, so the event may live on the stack.
    QApplication::sendEvent(view->viewport(), &doubleClick);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, inside);
    // Playing the missing file is tried, and the box says it cannot be.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("missing.bwf"))) << boxes[0].toStdString();
}

TEST_F(OptionsAbout, AboutIsMadeOnceAndNamesTheVersion)
{
    MainWindow window(m_dir.filePath(QStringLiteral("actions.config")));
    int runs = 0;
    QDialog* shown = nullptr;
    ScopedModalDialogRunner runner([&](QDialog& dialog) {
        ++runs;
        // The first run finds no earlier dialog; the second must get the very same object.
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
