#include "PhotoshopListsFixture.h"

#include "model/pickers/ActionsTreeComboBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QTreeView>
#include <QWheelEvent>

namespace {

ActionSelector selector(const char* set, const char* action, int setIndex, int actionIndex)
{
    return ActionSelector(set, action, setIndex, actionIndex);
}

struct SelectCase
{
    const char* what;
    ActionSelector stored;
    // Expected current action; set index -1 means unresolved.
    ActionSelector expected;
    const char* placeholder;
};

} // namespace

class ActionsTreeComboBoxTest : public PhotoshopListsFixture
{
};

TEST_F(ActionsTreeComboBoxTest, FillBuildsOneRowPerSetWithItsActions)
{
    ActionsTreeComboBox picker;
    picker.fillActionsTree();
    QStandardItemModel* model = picker.treeModel();
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->item(0)->text(), "Default Actions");
    EXPECT_FALSE(model->item(0)->isSelectable());
    EXPECT_EQ(model->item(0)->background().color(), QColor(56, 56, 56));
    ASSERT_EQ(model->item(0)->rowCount(), 3);
    EXPECT_EQ(model->item(0)->child(2)->text(), "Wood Frame");
    EXPECT_TRUE(model->item(0)->child(2)->isSelectable());
    EXPECT_EQ(model->item(2)->child(1)->text(), "resize");
    // Nothing is chosen until selectAction.
    EXPECT_EQ(picker.currentAction(), selector("", "", -1, -1));

    // A second fill reuses the model and shows the list as it is now.
    provider->setActionSets({ActionSetInfoClass(QStringLiteral("Only"), {QStringLiteral("One")})});
    refreshActionSetList();
    picker.fillActionsTree();
    EXPECT_EQ(picker.treeModel(), model);
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->item(0)->child(0)->text(), "One");
}

TEST_F(ActionsTreeComboBoxTest, SelectActionFindsByIndexThenByName)
{
    const SelectCase cases[] = {
        {"indexes and names agree", selector("Mine", "Sharpen", 1, 1), selector("Mine", "Sharpen", 1, 1), ""},
        {"names in other case", selector("MINE", "sharpen", 1, 1), selector("Mine", "Sharpen", 1, 1), ""},
        {"stale indexes, found by names", selector("Default Actions", "Wood Frame", 2, 0),
         selector("Default Actions", "Wood Frame", 0, 2), ""},
        {"indexes only", selector("", "", 2, 0), selector("mine", "Export", 2, 0), ""},
        {"equal set names told apart by index", selector("mine", "resize", 2, 1),
         selector("mine", "resize", 2, 1), ""},
        {"set renamed at the same position", selector("Renamed", "Resize", 1, 0), selector("", "", -1, -1),
         "Resize"},
        {"action gone from its set", selector("Mine", "Blur", 1, 5), selector("", "", -1, -1), "Blur"},
    };
    for (const SelectCase& c : cases) {
        ActionsTreeComboBox picker;
        picker.fillActionsTree();
        picker.selectAction(c.stored);
        EXPECT_EQ(picker.currentAction(), c.expected) << c.what;
        EXPECT_EQ(picker.currentAction().actionSetIndex, c.expected.actionSetIndex) << c.what;
        EXPECT_EQ(picker.placeholderText(), QString::fromUtf8(c.placeholder)) << c.what;
        const bool unresolved = c.expected.actionSetIndex == -1;
        EXPECT_EQ(picker.hasUnresolvedAction(), unresolved) << c.what;
        if (unresolved) {
            EXPECT_EQ(picker.currentIndex(), -1) << c.what;
        } else {
            EXPECT_EQ(picker.currentIndex(), c.expected.actionIndex) << c.what;
            // The closed combo shows the action's name.
            EXPECT_EQ(picker.currentText(), QString::fromStdString(c.expected.actionName)) << c.what;
        }
    }
}

TEST_F(ActionsTreeComboBoxTest, EmptyListShowsTheStoredNameAsPlaceholder)
{
    provider->setAnswering(false);
    ActionsTreeComboBox picker;
    picker.fillActionsTree();
    EXPECT_EQ(picker.treeModel()->rowCount(), 0);
    picker.selectAction(selector("Mine", "Resize", 1, 0));
    EXPECT_TRUE(picker.hasUnresolvedAction());
    EXPECT_EQ(picker.placeholderText(), "Resize");
    EXPECT_EQ(picker.currentAction(), selector("", "", -1, -1));
    // An empty name keeps the placeholder as it was.
    picker.selectAction(selector("", "", 0, 0));
    EXPECT_EQ(picker.placeholderText(), "Resize");
    EXPECT_FALSE(picker.hasUnresolvedAction());
}

TEST_F(ActionsTreeComboBoxTest, WithoutModelEverythingIsUnresolved)
{
    ActionsTreeComboBox picker;
    picker.selectAction(selector("Mine", "Resize", 1, 0));
    EXPECT_TRUE(picker.hasUnresolvedAction());
    EXPECT_EQ(picker.currentAction(), selector("", "", -1, -1));
}

TEST_F(ActionsTreeComboBoxTest, SetRowCurrentAnswersNoAction)
{
    ActionsTreeComboBox picker;
    picker.fillActionsTree();
    picker.treeView()->setCurrentIndex(picker.treeModel()->item(1)->index());
    EXPECT_EQ(picker.currentAction(), selector("", "", -1, -1));
    EXPECT_EQ(picker.currentAction().actionIndex, -1);
}

TEST_F(ActionsTreeComboBoxTest, WheelLeavesTheShownActionUnchanged)
{
    ActionsTreeComboBox picker;
    picker.fillActionsTree();
    picker.selectAction(selector("Mine", "Resize", 1, 0));
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&picker, &wheel);
    EXPECT_EQ(picker.currentAction(), selector("Mine", "Resize", 1, 0));
    EXPECT_EQ(picker.currentIndex(), 0);
}

TEST_F(ActionsTreeComboBoxTest, PopupShowsTheWholeTreeAndAPickIsTheCurrentAction)
{
    ActionsTreeComboBox picker;
    picker.fillActionsTree();
    picker.selectAction(selector("Mine", "Resize", 1, 0));
    EXPECT_EQ(picker.rootModelIndex(), picker.treeModel()->item(1)->index());

    std::vector<std::string> events;
    QObject::connect(&picker, &ActionsTreeComboBox::popupShown, [&](ActionsTreeComboBox* c) {
        EXPECT_EQ(c, &picker);
        events.push_back("shown");
    });
    QObject::connect(&picker, &ActionsTreeComboBox::popupHidden,
                     [&](ActionsTreeComboBox*) { events.push_back("hidden"); });
    QObject::connect(&picker, qOverload<int>(&QComboBox::currentIndexChanged),
                     [&](int index) { events.push_back("index " + std::to_string(index)); });

    picker.show();
    picker.showPopup();
    EXPECT_FALSE(picker.rootModelIndex().isValid());
    // The user moves to "Wood Frame" and presses Return.
    picker.treeView()->setCurrentIndex(picker.treeModel()->item(0)->child(2)->index());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(picker.treeView(), &enter);

    EXPECT_EQ(picker.currentAction(), selector("Default Actions", "Wood Frame", 0, 2));
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "hidden", "index 2"}));
}
