#include "EditorTestSupport.h"
#include "model/editors/GradientSelectorWidget.h"
#include "model/pickers/ActionSetList.h"
#include "model/pickers/ActionsTreeComboBox.h"
#include "model/pickers/InMemoryPhotoshopListsProvider.h"
#include "model/portdataeditors/NodePortDataEditors.h"
#include "model/widgets/ColorSelectorWidget.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFormLayout>
#include <QLabel>
#include <QToolButton>
#include <QTreeView>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

int reportsOf(BaseNodePortDataEditor& editor, const std::function<void()>& act)
{
    int count = 0;
    const auto connection = QObject::connect(&editor, &BaseNodePortDataEditor::variableTypeDataChanged,
                                             [&count](BaseNodePortDataEditor*, int32_t) { ++count; });
    act();
    QObject::disconnect(connection);
    return count;
}

void sendFocus(QWidget* w, QEvent::Type type)
{
    QFocusEvent e(type, Qt::TabFocusReason);
    QApplication::sendEvent(w, &e);
}

TEST(ColorPortDataEditor, SwatchShowsAndReportsEveryChoice)
{
    QWidget parent;
    QFormLayout form(&parent);
    ColorNodePortDataEditor editor;
    editor.setValue(QVariant::fromValue(QColor(10, 20, 30)));
    int row = 0;
    editor.setupAsDefault(&form, row, &parent, true);
    auto* swatch = qobject_cast<ColorSelectorWidget*>(editor.valueWidget());
    ASSERT_TRUE(swatch);
    EXPECT_EQ(swatch->color(), QColor(10, 20, 30));
    EXPECT_EQ(swatch->toolTip(), "Default value for color output");
    EXPECT_EQ(row, 1);

    EXPECT_EQ(
        reportsOf(editor, [&] { emit swatch->userColorChanged(QColor(10, 20, 30), QColor(10, 20, 30)); }), 1);
    EXPECT_EQ(
        reportsOf(editor, [&] { emit swatch->userColorChanged(QColor(10, 20, 30), QColor(255, 0, 0)); }), 1);
    EXPECT_EQ(editor.value().value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(editor.undoText(0, true), "change color output default");

    applyRecord(editor, undoRecords(editor).undo, true);
    EXPECT_EQ(swatch->color(), QColor(10, 20, 30)) << "undo shows the old colour";
    EXPECT_EQ(editor.value().value<QColor>(), QColor(10, 20, 30));
}

class ActionPortDataEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        provider = std::make_shared<InMemoryPhotoshopListsProvider>();
        provider->setActionSets({ActionSetInfoClass("Default Actions", {"Vignette", "Frame"}),
                                 ActionSetInfoClass("Mine", {"Resize", "Sharpen"})});
        setPhotoshopListsProvider(provider);
        refreshActionSetList();
    }
    void TearDown() override
    {
        setPhotoshopListsProvider(nullptr);
        ActionSetList::instance()->clear();
    }

    // The editor's default row built for a stored action; answers the row
    // that follows it.
    int showDefault(const ActionSelector& stored)
    {
        editor.setValue(QVariant::fromValue(stored));
        int row = 0;
        editor.setupAsDefault(&form, row, &parent, false);
        return row;
    }

    std::shared_ptr<InMemoryPhotoshopListsProvider> provider;
    QWidget parent;
    QFormLayout form{&parent};
    ActionNodePortDataEditor editor;
};

TEST_F(ActionPortDataEditorTest, RowShowsTheStoredAction)
{
    const int row = showDefault(ActionSelector("Mine", "Sharpen", 1, 1));
    ASSERT_TRUE(editor.picker());
    ASSERT_TRUE(editor.refreshButton());
    EXPECT_EQ(editor.picker()->currentAction(), ActionSelector("Mine", "Sharpen", 1, 1));
    EXPECT_EQ(editor.picker()->toolTip(), "Default value for action variable");
    EXPECT_EQ(editor.label()->text(), "Default:");
    EXPECT_EQ(editor.picker()->minimumHeight(), 22);
    EXPECT_EQ(row, 1);
}

TEST_F(ActionPortDataEditorTest, UnresolvedActionIsKept)
{
    showDefault(ActionSelector("Gone set", "Old action", 7, 3));
    EXPECT_EQ(editor.picker()->currentIndex(), -1);
    EXPECT_TRUE(editor.picker()->hasUnresolvedAction());
    EXPECT_EQ(editor.value().value<ActionSelector>(), ActionSelector("Gone set", "Old action", 7, 3));

    // Refreshing the lists does not lose it either.
    editor.onBtnRefreshClicked();
    EXPECT_EQ(editor.value().value<ActionSelector>(), ActionSelector("Gone set", "Old action", 7, 3));
}

TEST_F(ActionPortDataEditorTest, PickingReportsAtFocusOut)
{
    showDefault(ActionSelector("Mine", "Resize", 1, 0));
    ActionsTreeComboBox* combo = editor.picker();

    const int reports = reportsOf(editor, [&] {
        sendFocus(combo, QEvent::FocusIn);
        editor.onActionPicked(ActionSelector("Default Actions", "Frame", 0, 1));
        sendFocus(combo, QEvent::FocusOut);
    });
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(editor.value().value<ActionSelector>(), ActionSelector("Default Actions", "Frame", 0, 1));

    const UndoRecords records = undoRecords(editor);
    applyRecord(editor, records.undo, true);
    EXPECT_EQ(combo->currentAction(), ActionSelector("Mine", "Resize", 1, 0)) << "undo shows the old action";
    applyRecord(editor, records.redo, false);
    EXPECT_EQ(combo->currentAction(), ActionSelector("Default Actions", "Frame", 0, 1));

    EXPECT_EQ(reportsOf(editor,
                        [&] {
                            sendFocus(combo, QEvent::FocusIn);
                            sendFocus(combo, QEvent::FocusOut);
                        }),
              0);
}

TEST_F(ActionPortDataEditorTest, ListRefreshReselectsWithoutRewriting)
{
    showDefault(ActionSelector("Mine", "Sharpen", 1, 1));

    // Photoshop now lists the set first: the action is found again by name.
    provider->setActionSets({ActionSetInfoClass("Mine", {"Resize", "Sharpen"})});
    const int reports = reportsOf(editor, [] { refreshActionSetList(); });
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(editor.picker()->currentAction(), ActionSelector("Mine", "Sharpen", 0, 1));
    EXPECT_EQ(editor.value().value<ActionSelector>(), ActionSelector("Mine", "Sharpen", 1, 1))
        << "the stored positions change only by the user's choice";
}

TEST_F(ActionPortDataEditorTest, DestroyAndRebuild)
{
    int row = 0;
    editor.setupAsDefault(&form, row, &parent, true);
    editor.setVisible(false);
    EXPECT_TRUE(editor.refreshButton()->isHidden());
    editor.destroyWidgets();
    EXPECT_EQ(editor.picker(), nullptr);
    EXPECT_EQ(editor.refreshButton(), nullptr);
    row = 0;
    editor.setupAsDefault(&form, row, &parent, true);
    EXPECT_TRUE(editor.picker());
    EXPECT_EQ(editor.label()->toolTip(), "Default value for action output");
}

} // namespace

namespace {

TEST(GradientPortDataEditor, SwatchShowsAndReportsAcceptedChanges)
{
    QWidget parent;
    QFormLayout form(&parent);
    GradientNodePortDataEditor editor;
    int row = 0;
    editor.setupAsDefault(&form, row, &parent, false);
    auto* swatch = qobject_cast<GradientSelectorWidget*>(editor.valueWidget());
    ASSERT_TRUE(swatch);
    EXPECT_EQ(swatch->gradient(), GradientData::makeDefault());
    EXPECT_EQ(swatch->toolTip(), "Default value for gradient variable");

    GradientData smooth = GradientData::makeDefault();
    smooth.setSmoothness(40);
    EXPECT_EQ(
        reportsOf(editor, [&] { emit swatch->userGradientChanged(GradientData::makeDefault(), smooth); }), 1);
    EXPECT_EQ(editor.value().value<GradientData>(), smooth);

    GradientData other;
    editor.setPortData(*std::unique_ptr<BaseNodePortData>([&] {
        auto* data = new GradientNodePortData;
        data->setValue(other);
        return data;
    }()));
    EXPECT_EQ(swatch->gradient(), other) << "a programmatic value shows at once";

    applyRecord(editor, undoRecords(editor).undo, true);
    EXPECT_EQ(swatch->gradient(), GradientData::makeDefault());
    EXPECT_EQ(editor.undoText(0, false), "change gradient variable default");
}

} // namespace
