// The editor window in its three modes: menus, actions, docks and view
// colours per mode; the zoom controls; view settings read without writing
// back; the saved window state; Paste following the clipboard.
#include "editor/window/BrindlewickEditor.h"

#include "canvas/BasicGraphicsScene.h"
#include "canvas/GraphicsView.h"
#include "canvas/NavigationMinimap.h"
#include "editor/graph/BrindlewickGraphModel.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QToolButton>

#include <memory>

namespace {

QStringList actionTexts(const QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

QMenu* menuNamed(const BrindlewickEditor& window, const char* name)
{
    return window.menuBar()->findChild<QMenu*>(QLatin1String(name));
}

std::unique_ptr<BrindlewickEditor> makeWindow(EditorMode mode)
{
    return std::make_unique<BrindlewickEditor>(nullptr, mode, mode != LibraryNode, nullptr, nullptr);
}

class EditorWindow : public testing::Test
{
protected:
    void SetUp() override { QSettings().clear(); }
    void TearDown() override { QSettings().clear(); }
};

struct ModeCase
{
    const char* name;
    EditorMode mode;
    QStringList file;
    QStringList docks;
    QStringList panels;
    bool toolbar;
    QStringList infoEdits;
    QColor background;
};

const ModeCase kModes[] = {
    {"Action",
     Action,
     {"&Save", "Save &As...", "-", "&Close"},
     {"dockNodesList", "dockInfo", "dockVariables", "dockParameters"},
     {"&Nodes List", "In&fo", "&Variables", "&Parameters"},
     true,
     {"lineEditCaption", "lineEditCategory", "lineEditAuthor", "lineEditAuthorURL", "lineEditTags"},
     QColor(44, 44, 44)},
    {"CustomNode",
     CustomNode,
     {"Save Custom Node", "-", "&Close"},
     {"dockNodesList", "dockInfo", "dockVariables", "dockInputs", "dockOutputs"},
     {"&Nodes List", "In&fo", "&Variables", "&Inputs", "&Outputs"},
     false,
     {"lineEditCaption"},
     QColor(64, 48, 69)},
    {"LibraryNode",
     LibraryNode,
     {"Save Library Node", "-", "&Close"},
     {"dockNodesList", "dockInfo", "dockVariables", "dockInputs", "dockOutputs"},
     {"&Nodes List", "In&fo", "&Variables", "&Inputs", "&Outputs"},
     false,
     {"lineEditCaption"},
     QColor(43, 51, 43)},
};

class EditorModes : public testing::TestWithParam<ModeCase>
{
};

TEST_P(EditorModes, MenusDocksAndViewFollowTheMode)
{
    const ModeCase& c = GetParam();
    auto window = makeWindow(c.mode);
    EXPECT_EQ(window->objectName(), QStringLiteral("MainWindow"));
    EXPECT_TRUE(window->windowTitle().isEmpty());

    QStringList menus;
    for (QAction* action : window->menuBar()->actions())
        menus << action->menu()->objectName();
    EXPECT_EQ(menus, (QStringList{"menuFile", "menuEdit", "menuView", "menuWindow"}));
    EXPECT_EQ(actionTexts(menuNamed(*window, "menuFile")), c.file);
    const QStringList edit = actionTexts(menuNamed(*window, "menuEdit"));
    ASSERT_EQ(edit.size(), 10);
    EXPECT_EQ(edit.mid(2), (QStringList{"-", "Cu&t", "&Copy", "&Paste", "-", "&Duplicate", "-", "Add Co&mment"}));
    EXPECT_EQ(actionTexts(menuNamed(*window, "menuView")),
              (QStringList{"&Navigator", "Snap to &Grid", "-", "Zoom &In", "Zoom &Out", "-", "Actual &Size (100%)"}));
    EXPECT_EQ(actionTexts(menuNamed(*window, "menuWindow")), c.panels);

    QStringList docks;
    for (BrindlewickEditor::Dock dock : window->modeDocks()) {
        QDockWidget* widget = window->dockParts(dock).dock;
        docks << widget->objectName();
        EXPECT_EQ(widget->allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
        EXPECT_EQ(window->dockWidgetArea(widget),
                  dock == BrindlewickEditor::NodesListDock ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea);
    }
    EXPECT_EQ(docks, c.docks);
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("mainToolBar")) != nullptr, c.toolbar);

    QStringList infoEdits;
    for (QLineEdit* edit : window->dockParts(BrindlewickEditor::InfoDock).body->findChildren<QLineEdit*>())
        infoEdits << edit->objectName();
    EXPECT_EQ(infoEdits, c.infoEdits);
    EXPECT_NE(window->descriptionEdit(), nullptr);

    EXPECT_EQ(window->view()->backgroundBrush().color(), c.background);
    EXPECT_EQ(window->graphModel().allNodeIds().size(), 1u);
    EXPECT_TRUE(window->undoStack().isClean());
    EXPECT_EQ(window->zoomComboBox()->currentText(), QStringLiteral("100 %"));
}

INSTANTIATE_TEST_SUITE_P(All, EditorModes, testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.name); });

struct ShortcutCase
{
    const char* objectName;
    QKeySequence shortcut;
    Qt::ShortcutContext context;
};

TEST_F(EditorWindow, ActionsCarryTheirShortcutsAndContexts)
{
    auto window = makeWindow(Action);
    const ShortcutCase cases[] = {
        {"actSaveDoc", QKeySequence(QKeySequence::Save), Qt::WindowShortcut},
        {"actSaveAsDoc", QKeySequence(QKeySequence::SaveAs), Qt::WindowShortcut},
        {"actZoomIn", QKeySequence(QKeySequence::ZoomIn), Qt::WindowShortcut},
        {"actEditDup", QKeySequence(QStringLiteral("Ctrl+D")), Qt::WindowShortcut},
        {"actAddComment", QKeySequence(QStringLiteral("Ctrl+K")), Qt::WindowShortcut},
        {"actZoom100", QKeySequence(), Qt::WindowShortcut},
    };
    for (const ShortcutCase& c : cases) {
        auto* action = window->findChild<QAction*>(QLatin1String(c.objectName));
        ASSERT_NE(action, nullptr) << c.objectName;
        EXPECT_EQ(action->shortcut(), c.shortcut) << c.objectName;
        EXPECT_EQ(action->shortcutContext(), c.context) << c.objectName;
    }
    EXPECT_TRUE(window->findChild<QAction*>(QStringLiteral("actNavigator"))->isChecked());
    EXPECT_FALSE(window->findChild<QAction*>(QStringLiteral("actSnapToGrid"))->isChecked());
    for (const char* name : {"btnAddCustomNode", "btnNewCustomNodeFromSel", "btnAddComment"})
        EXPECT_NE(window->findChild<QToolButton*>(QLatin1String(name)), nullptr) << name;
    ASSERT_NE(window->customNodeMenu(), nullptr);
    EXPECT_EQ(actionTexts(window->customNodeMenu()),
              (QStringList{"Add new custom node...", "Edit custom node...", "Delete custom node", "-",
                           "Copy custom node", "Cut custom node", "Paste custom node"}));
    EXPECT_EQ(actionTexts(window->libraryNodeMenu()),
              (QStringList{"Edit library node...", "-", "Copy library node", "Paste library node"}));
    EXPECT_EQ(makeWindow(CustomNode)->customNodeMenu(), nullptr);
}

TEST_F(EditorWindow, TypedZoomIsParsedClampedAndAddsNoItem)
{
    auto window = makeWindow(Action);
    QComboBox* box = window->zoomComboBox();
    const int items = box->count();
    struct Case
    {
        const char* text;
        double scale;
    };
    const Case cases[] = {{"150%", 1.5}, {" 150 % ", 1.5}, {"150", 1.5}, {"1000", 2.0},
                          {"0", 0.05},   {"-20", 0.05},    {"abc", 0.05}};
    for (const Case& c : cases) {
        box->setEditText(QLatin1String(c.text));
        window->onComboBoxSceneScaleEditFinished();
        EXPECT_DOUBLE_EQ(window->view()->transform().m11(), c.scale) << c.text;
        EXPECT_DOUBLE_EQ(window->view()->transform().m22(), c.scale) << c.text;
        EXPECT_EQ(box->count(), items) << c.text;
    }
}

TEST_F(EditorWindow, ZoomStepsAndActualSizeKeepTheBoxInStep)
{
    auto window = makeWindow(Action);
    QComboBox* box = window->zoomComboBox();
    window->onZoomIn();
    EXPECT_DOUBLE_EQ(window->view()->transform().m11(), 1.25);
    EXPECT_EQ(box->currentText(), QStringLiteral("125 %"));
    EXPECT_EQ(box->itemData(box->currentIndex()).toDouble(), 125.0);
    window->onZoomOut();
    window->onZoomOut();
    EXPECT_EQ(box->currentText(), QStringLiteral("75 %"));
    window->onScaled(80.0);
    EXPECT_EQ(box->currentIndex(), -1);
    EXPECT_EQ(box->currentText(), QStringLiteral("80 %"));
    window->onZoom100();
    EXPECT_DOUBLE_EQ(window->view()->transform().m11(), 1.0);
    EXPECT_EQ(box->currentText(), QStringLiteral("100 %"));
    box->setCurrentIndex(0);
    EXPECT_DOUBLE_EQ(window->view()->transform().m11(), 0.05);
    EXPECT_EQ(box->itemText(0), QStringLiteral("5 %"));
}

TEST_F(EditorWindow, StoredViewSettingsAreAppliedWithoutWritingBack)
{
    {
        QSettings settings;
        settings.setValue(QStringLiteral("view/navigatorVisible"), false);
        settings.setValue(QStringLiteral("view/snapToGrid"), true);
    }
    auto window = makeWindow(Action);
    auto* navigator = window->findChild<QAction*>(QStringLiteral("actNavigator"));
    EXPECT_FALSE(navigator->isChecked());
    EXPECT_FALSE(window->view()->minimap()->isVisibleTo(window->view()));
    EXPECT_TRUE(window->scene()->snapToGrid());
    // Nothing was written: removing the keys leaves them absent.
    QSettings().remove(QStringLiteral("view"));
    auto second = makeWindow(Action);
    EXPECT_FALSE(QSettings().contains(QStringLiteral("view/navigatorVisible")));
    EXPECT_FALSE(QSettings().contains(QStringLiteral("view/snapToGrid")));

    navigator = second->findChild<QAction*>(QStringLiteral("actNavigator"));
    ASSERT_TRUE(navigator->isChecked());
    emit second->view()->minimap()->closed();
    EXPECT_FALSE(navigator->isChecked());
    EXPECT_EQ(QSettings().value(QStringLiteral("view/navigatorVisible")), QVariant(false));
}

TEST_F(EditorWindow, NodeEditorStyleSwitchLeavesOtherWindowsAlone)
{
    auto action = makeWindow(Action);
    auto child = makeWindow(CustomNode);
    EXPECT_EQ(action->view()->backgroundBrush().color(), QColor(44, 44, 44));
    child->updateEditorStyle(true);
    EXPECT_EQ(child->mode(), LibraryNode);
    EXPECT_EQ(child->view()->backgroundBrush().color(), QColor(43, 51, 43));
    EXPECT_EQ(action->view()->backgroundBrush().color(), QColor(44, 44, 44));
    child->updateEditorStyle(false);
    EXPECT_EQ(child->view()->backgroundBrush().color(), QColor(64, 48, 69));
}

TEST_F(EditorWindow, SavedStateRoundTripsUnderTheModesKeys)
{
    QSize savedSize;
    {
        auto window = makeWindow(Action);
        window->show();
        window->resize(1100, 760);
        savedSize = window->size();
        window->dockParts(BrindlewickEditor::VariablesDock).dock->hide();
        window->removeDockWidget(window->dockParts(BrindlewickEditor::InfoDock).dock);
        window->addDockWidget(Qt::LeftDockWidgetArea, window->dockParts(BrindlewickEditor::InfoDock).dock);
        window->dockParts(BrindlewickEditor::InfoDock).dock->show();
        window->close();
    }
    QSettings settings;
    EXPECT_TRUE(settings.contains(QStringLiteral("actionEditor/geometry")));
    EXPECT_TRUE(settings.contains(QStringLiteral("actionEditor/state")));
    EXPECT_FALSE(settings.contains(QStringLiteral("customNodeEditor/state")));

    auto restored = makeWindow(Action);
    EXPECT_EQ(restored->size(), savedSize);
    EXPECT_NE(savedSize, QSize(800, 600));
    EXPECT_EQ(restored->dockWidgetArea(restored->dockParts(BrindlewickEditor::InfoDock).dock),
              Qt::LeftDockWidgetArea);
    restored->show();
    EXPECT_FALSE(restored->dockParts(BrindlewickEditor::VariablesDock).dock->isVisible());
    EXPECT_TRUE(restored->dockParts(BrindlewickEditor::ParametersDock).dock->isVisible());

    // The node modes keep their own keys; the action layout does not leak in.
    auto node = makeWindow(CustomNode);
    EXPECT_EQ(node->dockWidgetArea(node->dockParts(BrindlewickEditor::InfoDock).dock), Qt::RightDockWidgetArea);
}

TEST_F(EditorWindow, PasteFollowsTheClipboardInEveryWindow)
{
    QApplication::clipboard()->clear();
    auto first = makeWindow(Action);
    auto second = makeWindow(CustomNode);
    auto* paste1 = first->findChild<QAction*>(QStringLiteral("actEditPaste"));
    auto* paste2 = second->findChild<QAction*>(QStringLiteral("actEditPaste"));
    EXPECT_FALSE(paste1->isEnabled());
    EXPECT_FALSE(actionTexts(first->customNodeMenu()).isEmpty());
    EXPECT_FALSE(first->customNodeMenu()->actions().last()->isEnabled());

    auto* data = new QMimeData;
    data->setData(QStringLiteral("brindlewick/nodes"), "x");
    QApplication::clipboard()->setMimeData(data);
    EXPECT_TRUE(paste1->isEnabled());
    EXPECT_TRUE(paste2->isEnabled());
    EXPECT_FALSE(first->customNodeMenu()->actions().last()->isEnabled());

    auto* node = new QMimeData;
    node->setData(QStringLiteral("brindlewick/customnode"), "x");
    QApplication::clipboard()->setMimeData(node);
    EXPECT_FALSE(paste1->isEnabled());
    EXPECT_TRUE(first->customNodeMenu()->actions().last()->isEnabled());
    EXPECT_TRUE(first->libraryNodeMenu()->actions().last()->isEnabled());
    QApplication::clipboard()->clear();
}

TEST_F(EditorWindow, WindowSignalsAndFloatingDocksFollowShowAndHide)
{
    auto window = makeWindow(Action);
    int shown = 0;
    int closed = 0;
    QObject::connect(window.get(), &BrindlewickEditor::windowShowed, [&] { ++shown; });
    QObject::connect(window.get(), &BrindlewickEditor::windowClosed, [&] { ++closed; });
    window->show();
    EXPECT_EQ(shown, 1);
    QDockWidget* variables = window->dockParts(BrindlewickEditor::VariablesDock).dock;
    variables->setFloating(true);
    variables->show();
    window->hide();
    EXPECT_FALSE(variables->isVisible());
    window->show();
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(variables->isVisible());
    window->findChild<QAction*>(QStringLiteral("actCloseDoc"))->trigger();
    EXPECT_EQ(closed, 1);
}

} // namespace
