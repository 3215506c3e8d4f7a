/*
 * Checks that the settings editors store form edits in the settings object they share with the
 * test, and that these edits can be undone and redone. parameterTypeDataChanged makes EditorHost
 * call writeUndoValues, which fills one byte array with the old state and one with the new; undo
 * and redo feed them to readUndoValue, which has to update settings and widgets together. Text and
 * number fields report when focus leaves, so their tests send focus-in, edit and focus-out in that
 * order. Color, gradient and list edits report at once. The last test makes five types through the
 * registry.
 */
#include "tests/model/parameters/TestFixtures.h"
#include "tests/support/TestApplication.h"

#include "model/editors/GradientEditorWidget.h"
#include "model/editors/GradientSelectDialog.h"
#include "model/editors/GradientSelectorWidget.h"
#include "model/editors/ListEditorItem.h"
#include "model/editors/ModalDialogRunner.h"
#include "model/parameters/ColorNodeParameter.h"
#include "model/parameters/ColorNodeParameterEditor.h"
#include "model/parameters/ColorNodeParameterSettings.h"
#include "model/parameters/DecimalNodeParameter.h"
#include "model/parameters/DecimalNodeParameterEditor.h"
#include "model/parameters/DecimalNodeParameterSettings.h"
#include "model/parameters/GradientNodeParameter.h"
#include "model/parameters/GradientNodeParameterEditor.h"
#include "model/parameters/GradientNodeParameterSettings.h"
#include "model/parameters/ListNodeParameter.h"
#include "model/parameters/ListNodeParameterEditor.h"
#include "model/parameters/ListNodeParameterSettings.h"
#include "model/parameters/StringNodeParameter.h"
#include "model/parameters/StringNodeParameterEditor.h"
#include "model/parameters/StringNodeParameterSettings.h"
#include "model/parameters/ParameterTypeFactories.h"
#include "model/types/TypesRegistry.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace valueSettingsEditorsTest {

namespace {

// A form the editors put their rows into, and the undo command's protocol:
// one record per reported change, replayed backwards and forwards.
struct EditorHost
{
    explicit EditorHost(BaseNodeParameterEditor& editor, bool isInput = true)
        : editor(editor)
        , form(new QFormLayout(&widget))
    {
        // Connected before createWidgets, so a report made while the rows are filled would count
        // as an extra step. The lambda holds this and has no context object, so it stays connected
        // as long as the editor lives: the host must not be copied or moved, and the editor must
        // not report once the host is gone.
        QObject::connect(&editor, &BaseNodeParameterEditor::parameterTypeDataChanged,
                         [this](BaseNodeParameterEditor*, int32_t id) { record(id); });
        int row = 0;
        // The editor advances the counter past the rows it adds. It starts at 0, so its final
        // value is the number of rows.
        editor.createWidgets(form, &row, &widget, isInput);
        rows = row;
    }

    // Runs inside the signal, so both sides of the change are taken from the editor before another
    // edit can replace them.
    void record(int id)
    {
        Step step;
        step.id = id;
        QDataStream before(&step.before, QIODevice::WriteOnly);
        QDataStream after(&step.after, QIODevice::WriteOnly);
        editor.writeUndoValues(id, before, after);
        steps.push_back(step);
    }

    // The index has to name a recorded step, so the tests assert the number of steps first. The
    // bytes are read back under the id they were written for, and true tells the editor that they
    // are the old state. Steps that build on each other have to be undone last first.
    void undo(std::size_t i)
    {
        QDataStream in(steps[i].before);
        editor.readUndoValue(steps[i].id, in, true);
    }

    // The same replay with the new state and false; dependent steps are redone in the order they
    // were recorded.
    void redo(std::size_t i)
    {
        QDataStream in(steps[i].after);
        editor.readUndoValue(steps[i].id, in, false);
    }

    struct Step
    {
        int id = -1;
        // Both arrays are in the editor's own format for this id; the host passes them on without
        // looking inside.
        QByteArray before;
        QByteArray after;
    };

    BaseNodeParameterEditor& editor;
    // Must stay declared before form: members are initialized in declaration order, and the layout
    // is constructed on this widget.
    QWidget widget;
    QFormLayout* form;
    int rows = 0;
    std::vector<Step> steps;
};

} // namespace

// ---- undo texts of all five editors

struct UndoTextCase
{
    // A factory and not an editor, because the cases are built when the tests are registered,
    // before the application environment is set up. The editor is made inside the test, which owns
    // it.
    std::function<BaseNodeParameterEditor*()> make;
    // Given to undoText as it is, so a case can also ask for a number the editor has no text for.
    int changesId;
    const char* parameterText;
    const char* inputText;
};

class EditorUndoTexts : public ::testing::TestWithParam<UndoTextCase>
{
};

// The second argument of undoText chooses between the parameter and the input wording; the same
// change number is asked for both.
TEST_P(EditorUndoTexts, NameTheTypeTheListAndTheField)
{
    std::unique_ptr<BaseNodeParameterEditor> editor(GetParam().make());
    EXPECT_EQ(editor->undoText(GetParam().changesId, false), GetParam().parameterText);
    EXPECT_EQ(editor->undoText(GetParam().changesId, true), GetParam().inputText);
    EXPECT_TRUE(editor->hasTypeData());
}

namespace {
// Each call of the returned function makes a new editor on newly created settings, so cases share
// no state.
template<class Editor, class Settings> std::function<BaseNodeParameterEditor*()> maker()
{
    return [] { return new Editor(QSharedPointer<Settings>::create()); };
}
} // namespace

// The wording is not uniform and is compared exactly: adding gives "list parameter item", while
// choosing a default or moving gives "parameter list item". String change 5 has no text, so both
// answers are empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditorUndoTexts,
    ::testing::Values(UndoTextCase{maker<ColorNodeParameterEditor, ColorNodeParameterSettings>(), 7,
                                   "change color parameter default", "change color input default"},
                      UndoTextCase{maker<DecimalNodeParameterEditor, DecimalNodeParameterSettings>(), 3,
                                   "change decimal parameter increment", "change decimal input increment"},
                      UndoTextCase{maker<DecimalNodeParameterEditor, DecimalNodeParameterSettings>(), 9,
                                   "change decimal parameter default", "change decimal input default"},
                      UndoTextCase{maker<StringNodeParameterEditor, StringNodeParameterSettings>(), 1,
                                   "change string parameter data type", "change string input data type"},
                      UndoTextCase{maker<StringNodeParameterEditor, StringNodeParameterSettings>(), 5, "",
                                   ""},
                      UndoTextCase{maker<GradientNodeParameterEditor, GradientNodeParameterSettings>(), 0,
                                   "change gradient parameter default", "change gradient input default"},
                      UndoTextCase{maker<ListNodeParameterEditor, ListNodeParameterSettings>(), 0,
                                   "add list parameter item", "add list input item"},
                      UndoTextCase{maker<ListNodeParameterEditor, ListNodeParameterSettings>(), 2,
                                   "set default parameter list item", "set default input list item"},
                      UndoTextCase{maker<ListNodeParameterEditor, ListNodeParameterSettings>(), 6,
                                   "move parameter list item", "move input list item"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// ---- Decimal

TEST(DecimalEditor, BoundsFollowEachOtherAndFocusReportsOnlyChanges)
{
    // With the range 0 to 10, a new minimum of 20 has to cross the maximum, which makes the bounds
    // push each other.
    auto settings = QSharedPointer<DecimalNodeParameterSettings>::create();
    settings->minimum = 0;
    settings->maximum = 10;
    DecimalNodeParameterEditor editor(settings);
    EditorHost host(editor);
    EXPECT_EQ(host.rows, 5);
    FocusDoubleSpinBox* min = editor.numberWidget(DecimalNodeParameterEditor::MinimumChange);
    FocusDoubleSpinBox* max = editor.numberWidget(DecimalNodeParameterEditor::MaximumChange);
    FocusDoubleSpinBox* def = editor.numberWidget(DecimalNodeParameterEditor::DefaultChange);

    // A visit without an edit has to leave no step.
    sendFocusIn(def);
    sendFocusOut(def);
    EXPECT_TRUE(host.steps.empty());

    // The maximum follows the minimum up to 20, yet the focus visit gives one step, and it belongs
    // to the minimum.
    sendFocusIn(min);
    min->setValue(20);
    sendFocusOut(min);
    EXPECT_DOUBLE_EQ(settings->minimum, 20);
    EXPECT_DOUBLE_EQ(settings->maximum, 20);
    ASSERT_EQ(host.steps.size(), 1u);
    EXPECT_EQ(host.steps[0].id, DecimalNodeParameterEditor::MinimumChange);

    // Going down, the maximum pulls the minimum along, from 20 to 5.
    max->setValue(5);
    EXPECT_DOUBLE_EQ(settings->minimum, 5);

    // Undo writes the recorded old minimum, 0, over the current 5; it does not work out a
    // difference. Redo then writes the recorded 20.
    host.undo(0);
    EXPECT_DOUBLE_EQ(settings->minimum, 0);
    EXPECT_DOUBLE_EQ(min->value(), 0);
    host.redo(0);
    EXPECT_DOUBLE_EQ(settings->minimum, 20);
}

TEST(DecimalEditor, StepCannotReachZero)
{
    auto settings = QSharedPointer<DecimalNodeParameterSettings>::create();
    DecimalNodeParameterEditor editor(settings);
    EditorHost host(editor);
    FocusDoubleSpinBox* step = editor.numberWidget(DecimalNodeParameterEditor::StepChange);
    EXPECT_DOUBLE_EQ(step->value(), 0.1);
    EXPECT_DOUBLE_EQ(step->singleStep(), 0.01);
    // Zero and a negative step are both turned into something above zero. Only that bound is
    // tested, not the exact smallest step; with a step of 0 the arrows of a spin box would change
    // nothing.
    step->setValue(0);
    EXPECT_GT(settings->step, 0.0);
    step->setValue(-4);
    EXPECT_GT(settings->step, 0.0);
}

TEST(DecimalEditor, UnitsEditIsOneUndoStep)
{
    auto settings = QSharedPointer<DecimalNodeParameterSettings>::create();
    DecimalNodeParameterEditor editor(settings);
    EditorHost host(editor, false);
    // Setting the text alone is not what closes the edit: the focus-in and focus-out around it
    // frame one step, and undo empties both the settings and the field.
    sendFocusIn(editor.unitsWidget());
    editor.unitsWidget()->setText("mm");
    sendFocusOut(editor.unitsWidget());
    ASSERT_EQ(host.steps.size(), 1u);
    EXPECT_EQ(host.steps[0].id, DecimalNodeParameterEditor::UnitsChange);
    host.undo(0);
    EXPECT_EQ(settings->units, "");
    EXPECT_EQ(editor.unitsWidget()->text(), "");
}

// ---- String

TEST(StringEditor, FieldsReportOnFocusOutAndUndo)
{
    auto settings = QSharedPointer<StringNodeParameterSettings>::create();
    settings->defaultText = "a";
    StringNodeParameterEditor editor(settings);
    EditorHost host(editor);
    EXPECT_EQ(host.form->itemAt(0, QFormLayout::FieldRole)->widget(), editor.textTypeBox());
    sendFocusIn(editor.defaultEdit());
    editor.defaultEdit()->setPlainText("a\nb");
    // The text is in the settings while the field still has focus; leaving the field only adds the
    // undo step.
    EXPECT_EQ(settings->defaultText, "a\nb");
    sendFocusOut(editor.defaultEdit());
    // The first visit to the type box changes nothing and must add no step. The second one selects
    // index 1, so two steps remain: the text with id 0, then the type with id 1.
    sendFocusIn(editor.textTypeBox());
    sendFocusOut(editor.textTypeBox());
    sendFocusIn(editor.textTypeBox());
    editor.textTypeBox()->setCurrentIndex(1);
    sendFocusOut(editor.textTypeBox());
    ASSERT_EQ(host.steps.size(), 2u);
    EXPECT_EQ(host.steps[0].id, 0);
    EXPECT_EQ(host.steps[1].id, 1);
    EXPECT_EQ(settings->textType, 1);
    // Undone in reverse order, after which settings and widgets both show the starting values.
    host.undo(1);
    host.undo(0);
    EXPECT_EQ(settings->textType, 0);
    EXPECT_EQ(settings->defaultText, "a");
    EXPECT_EQ(editor.defaultEdit()->toPlainText(), "a");
    EXPECT_EQ(editor.textTypeBox()->currentIndex(), 0);
}

// ---- Color

TEST(ColorEditor, EachPickedColourIsOneStep)
{
    auto settings = QSharedPointer<ColorNodeParameterSettings>::create();
    ColorNodeParameterEditor editor(settings);
    EditorHost host(editor);
    ASSERT_NE(editor.defaultSelector(), nullptr);
    // Calls the slot directly with the old and the new color, so no dialog is needed. No focus
    // events are sent: one picked color is one step by itself.
    editor.onUserColorDefChanged(QColor(0, 0, 0), QColor(250, 1, 2));
    EXPECT_EQ(settings->defaultColor, QColor(250, 1, 2));
    ASSERT_EQ(host.steps.size(), 1u);
    host.undo(0);
    EXPECT_EQ(settings->defaultColor, QColor(0, 0, 0));
    EXPECT_EQ(editor.defaultSelector()->color(), QColor(0, 0, 0));
    host.redo(0);
    EXPECT_EQ(editor.defaultSelector()->color(), QColor(250, 1, 2));
}

// ---- Gradient

TEST(GradientEditor, AcceptedDialogIsOneStepAndUndoShowsTheOldGradient)
{
    auto settings = QSharedPointer<GradientNodeParameterSettings>::create();
    // A copy for later comparison. It stays unchanged only because a copied gradient does not
    // share its points: the runner edits a point through a pointer, and shared points would make
    // original change too.
    const GradientData original = settings->defaultGradient;
    GradientNodeParameterEditor editor(settings);
    EditorHost host(editor);
    // Stands in for the user: it moves the first color point's midpoint to 30 and accepts, so the
    // edit goes through the same path as a real dialog.
    ScopedModalDialogRunner runner([](QDialog& d) {
        auto& dialog = dynamic_cast<GradientSelectDialog&>(d);
        dialog.gradientEditor->gradient.colorPoints()[0]->midpoint = 30;
        return int(QDialog::Accepted);
    });
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent returns after the press has been handled, including the dialog answered by the
    // runner, so the step can be checked right away.
    QApplication::sendEvent(editor.defaultSelector(), &click);
    ASSERT_EQ(host.steps.size(), 1u);
    EXPECT_FALSE(settings->defaultGradient == original);
    const GradientData edited = settings->defaultGradient;
    host.undo(0);
    EXPECT_TRUE(settings->defaultGradient == original);
    EXPECT_TRUE(editor.defaultSelector()->gradient() == original);
    host.redo(0);
    EXPECT_TRUE(settings->defaultGradient == edited);
    EXPECT_TRUE(editor.defaultSelector()->gradient() == edited);
}

// ---- List

namespace {
// Four rows for three options: A with value 10 in row 0, which is also the default, the separator
// in row 1, B with 20 in row 2 and C with 30 in row 3. The row numbers in the list tests count the
// separator.
QSharedPointer<ListNodeParameterSettings> abc()
{
    return QSharedPointer<ListNodeParameterSettings>(
        newListNodeParameterSettings(0, "", "m", 0, {"A", "B", "C"}, {1}, "", false, {10, 20, 30}));
}
} // namespace

TEST(ListEditorOfParameter, AddButtonAddsOneEntryAndUndoRemovesIt)
{
    auto settings = abc();
    ListNodeParameterEditor editor(settings);
    EditorHost host(editor);
    EXPECT_EQ(host.rows, 2);
    EXPECT_EQ(editor.listEditor()->count(), 4);
    editor.addButton()->click();
    ASSERT_EQ(host.steps.size(), 1u);
    EXPECT_EQ(host.steps[0].id, ListNodeParameterEditor::ItemAdded);
    ASSERT_EQ(settings->items().size(), 5);
    // The new entry goes to the end, row 4, and gets the value 3; it does not carry on from 30.
    EXPECT_EQ(settings->items()[4].intValue, 3);
    EXPECT_EQ(settings->itemValues().back(), 3);
    host.undo(0);
    EXPECT_EQ(settings->items().size(), 4);
    EXPECT_EQ(editor.listEditor()->count(), 4);
    host.redo(0);
    EXPECT_EQ(settings->items().size(), 5);
    EXPECT_EQ(editor.listEditor()->count(), 5);
    // The replays change the list twice, but the one step from the click is still the only one.
    EXPECT_EQ(host.steps.size(), 1u);
}

TEST(ListEditorOfParameter, RemovedDefaultEntryComesBackWithAllItsFields)
{
    auto settings = abc();
    const ListItemDataList original = settings->items();
    ListNodeParameterEditor editor(settings);
    EditorHost host(editor);
    // Deleting the default entry gives two steps: first the default moves to another entry, then
    // the row goes. Row 0 is followed by the separator, so B becomes the default, and after the
    // removal B is in row 1.
    editor.listEditor()->item(0)->buttonDelete->click();
    ASSERT_EQ(host.steps.size(), 2u);
    EXPECT_EQ(host.steps[0].id, ListNodeParameterEditor::DefaultChanged);
    EXPECT_EQ(host.steps[1].id, ListNodeParameterEditor::ItemRemoved);
    EXPECT_EQ(settings->items().size(), 3);
    EXPECT_TRUE(settings->items()[1].isDefault);
    // The removal has to be undone first, because the row that gets the default back does not
    // exist until then. The lists are compared as a whole, so value, caption and flags all have to
    // return.
    host.undo(1);
    host.undo(0);
    EXPECT_EQ(settings->items(), original);
    EXPECT_EQ(editor.listEditor()->items(), original);
    host.redo(0);
    host.redo(1);
    EXPECT_EQ(editor.listEditor()->items(), settings->items());
}

TEST(ListEditorOfParameter, UndoneRemovalOfDuplicateKeepsItsValue)
{
    auto settings = QSharedPointer<ListNodeParameterSettings>::create();
    // Both entries have the value 5 and only the first is the default, so deleting the second
    // needs no change of default and gives one step.
    settings->setItems({{true, false, 5, "a"}, {false, false, 5, "b"}});
    ListNodeParameterEditor editor(settings);
    EditorHost host(editor);
    editor.listEditor()->item(1)->buttonDelete->click();
    ASSERT_EQ(host.steps.size(), 1u);
    host.undo(0);
    EXPECT_EQ(settings->items(), editor.listEditor()->items());
    // The restored entry keeps its 5 although that value is taken; both rows are marked as
    // duplicates again, and neither value is altered.
    EXPECT_EQ(editor.listEditor()->item(1)->value(), 5);
    EXPECT_TRUE(editor.listEditor()->item(0)->isDuplicate());
    EXPECT_TRUE(editor.listEditor()->item(1)->isDuplicate());
}

TEST(ListEditorOfParameter, FullListTakesNoMoreEntries)
{
    auto settings = QSharedPointer<ListNodeParameterSettings>::create();
    // Filled exactly to the limit, so a single further entry would exceed it.
    settings->setItems(ListItemDataList(kMaxListItems, ListItemData{false, false, 1, "x"}));
    ListNodeParameterEditor editor(settings); // no widgets: the slots alone
    int reports = 0;
    QObject::connect(&editor, &BaseNodeParameterEditor::parameterTypeDataChanged, [&] { ++reports; });
    // The slot has to refuse the entry without a report, since a step for an entry that was not
    // added could not be undone properly. Row 0 still holding 1 shows that nothing was inserted in
    // front.
    editor.onListItemAdded(0, false, false, 9, "nine");
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(settings->items().size(), kMaxListItems);
    EXPECT_EQ(settings->items()[0].intValue, 1);
    QByteArray after;
    {
        QDataStream out(&after, QIODevice::WriteOnly);
        // Written by hand in the layout readUndoValue expects for an added item: row, two flags,
        // value, caption. The explicit qint32 matters, because a stream stores each type in its
        // own width.
        out << qint32(0) << false << false << qint32(9) << QString("nine");
    }
    QDataStream in(after);
    // The replay path is checked separately, as it does not come through the slot: redoing an
    // addition on a full list must not go over the limit either.
    editor.readUndoValue(ListNodeParameterEditor::ItemAdded, in, false);
    EXPECT_EQ(settings->items().size(), kMaxListItems);
}

TEST(ListEditorOfParameter, ChoosingTheCurrentDefaultRecordsEqualRows)
{
    auto settings = abc();
    ListNodeParameterEditor editor(settings);
    EditorHost host(editor);
    // Clicking a radio button that is already checked still counts as a click, so a step is
    // recorded. Its old and new rows are both 0, and replaying it would move nothing.
    editor.listEditor()->item(0)->radioButtonDefault->click();
    ASSERT_EQ(host.steps.size(), 1u);
    EXPECT_EQ(editor.lastChange().row, 0);
    EXPECT_EQ(editor.lastChange().fromRow, 0);
    EXPECT_TRUE(settings->items()[0].isDefault);
}

struct ListChangeCase
{
    const char* name;
    // Performs one user action on the list; it must lead to exactly one report, since the test
    // asserts a single step.
    std::function<void(ListEditor&)> act;
    int expectedId;
};

class ListEditorChanges : public ::testing::TestWithParam<ListChangeCase>
{
};

// Settings and list widget are compared with each other after the edit, after undo and after redo,
// so a replay that updates only one of them fails. The inequality with the original guards against
// an action that does nothing and would pass the rest.
TEST_P(ListEditorChanges, MirrorIntoSettingsAndReplayWithoutNewSteps)
{
    auto settings = abc();
    const ListItemDataList original = settings->items();
    ListNodeParameterEditor editor(settings);
    EditorHost host(editor);
    GetParam().act(*editor.listEditor());
    ASSERT_EQ(host.steps.size(), 1u) << GetParam().name;
    EXPECT_EQ(host.steps[0].id, GetParam().expectedId);
    const ListItemDataList changed = settings->items();
    EXPECT_NE(changed, original);
    EXPECT_EQ(editor.listEditor()->items(), changed);
    host.undo(0);
    EXPECT_EQ(settings->items(), original) << GetParam().name;
    EXPECT_EQ(editor.listEditor()->items(), original) << GetParam().name;
    host.redo(0);
    EXPECT_EQ(settings->items(), changed) << GetParam().name;
    EXPECT_EQ(editor.listEditor()->items(), changed) << GetParam().name;
    EXPECT_EQ(host.steps.size(), 1u) << "a replay records nothing";
}

// The captions in these cases become the test names, so they have to be unique and made of
// letters, digits or underscores. The default case flips two entries, rows 0 and 2, but has to fit
// in one step.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListEditorChanges,
    ::testing::Values(ListChangeCase{"value", [](ListEditor& e) { e.item(2)->spinBoxValue->setValue(77); },
                                     ListNodeParameterEditor::ValueChanged},
                      ListChangeCase{"caption",
                                     [](ListEditor& e) {
                                         e.item(3)->lineEditCaption->setText("Cee");
                                         // setText does not emit editingFinished, so the signal is
                                         // sent by hand to complete the edit.
                                         emit e.item(3)->lineEditCaption->editingFinished();
                                     },
                                     ListNodeParameterEditor::CaptionChanged},
                      ListChangeCase{"separator",
                                     [](ListEditor& e) { e.item(3)->checkBoxSeparator->click(); },
                                     ListNodeParameterEditor::SeparatorChanged},
                      ListChangeCase{"default", [](ListEditor& e) { e.item(2)->radioButtonDefault->click(); },
                                     ListNodeParameterEditor::DefaultChanged},
                      ListChangeCase{"move",
                                     [](ListEditor& e) {
                                         // Plays a drag without a real mouse: start at row 0,
                                         // enter row 3, drop, end. The order follows a real drag,
                                         // and the drop comes before the end so that the drag is
                                         // still active when it is handled.
                                         e.beginItemDrag(e.item(0));
                                         emit e.item(3)->dragEntered(e.item(3));
                                         // No QDrag takes the data over here, so the test has to
                                         // delete it.
                                         std::unique_ptr<QMimeData> mime(ListEditor::makeItemMimeData(0));
                                         e.dropItem(mime.get());
                                         e.endItemDrag();
                                     },
                                     ListNodeParameterEditor::ItemMoved}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- registration

TEST(ParameterTypeRegistration, FiveTypesAreMadeById)
{
    // The registry starts local to this test and is filled by the call below, so the lookups
    // depend on no other registration.
    TypesRegistry registry;
    registerParameterTypeFactories(registry);
    for (NodeParameterType type :
         {NodeParameterType::Color, NodeParameterType::Decimal, NodeParameterType::String,
          NodeParameterType::List, NodeParameterType::Gradient}) {
        QSharedPointer<BaseNodeParameterSettings> settings(registry.createParameterSettings(type));
        ASSERT_TRUE(settings) << toInt(type);
        EXPECT_EQ(settings->type(), toInt(type));
        // The editor and the parameter get the same settings object; the comparison of pointers
        // below shows that the parameter keeps that one and not a copy.
        std::unique_ptr<BaseNodeParameterEditor> editor(
            registry.createParameterEditor(toInt(type), settings));
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->typeId(), toInt(type));
        std::unique_ptr<BaseNodeParameter> parameter(registry.createParameter(toInt(type), true, settings));
        ASSERT_TRUE(parameter);
        EXPECT_EQ(parameter->settings(), settings);
        // A parameter can be made by the registry or by its editor. Both ways have to give the
        // same data type id, or the two would not be interchangeable in a connection.
        std::unique_ptr<BaseNodeParameter> fromEditor(editor->createParameter(true));
        EXPECT_EQ(fromEditor->dataType().id, parameter->dataType().id);
    }
}

} // namespace valueSettingsEditorsTest
