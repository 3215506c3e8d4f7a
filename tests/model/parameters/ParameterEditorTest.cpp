// Settings editors of the Sequence, Boolean and Integer types: their rows,
// the focus protocol of change reports, undo data replayed both ways, undo
// texts, and the forwarding operations of the editor base.
#include "SignalRecorder.h"
#include "tests/support/TestApplication.h"

#include "model/parameters/BooleanNodeParameterEditor.h"
#include "model/parameters/BooleanNodeParameterSettings.h"
#include "model/parameters/IntegerNodeParameterEditor.h"
#include "model/parameters/IntegerNodeParameterSettings.h"
#include "model/parameters/SequenceNodeParameterEditor.h"
#include "model/parameters/SequenceNodeParameterSettings.h"
#include "model/widgets/FocusCheckBox.h"
#include "model/widgets/FocusLineEdit.h"
#include "model/widgets/FocusSpinBox.h"

#include <gtest/gtest.h>

#include <QFormLayout>
#include <QLabel>
#include <functional>
#include <limits>

namespace parameterEditorTest {

namespace {

// The limits of int32, which are also the minimum and maximum of default integer settings.
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

// A form holding one editor's rows, as the parameters list builds it.
struct EditorForm
{
    explicit EditorForm(BaseNodeParameterEditor& editor, bool isInput = true)
    {
        testApplication();
        // Made with host as its parent, so host owns the layout and the form pointer needs no
        // delete.
        form = new QFormLayout(&host);
        int row = 0;
        // createWidgets moves row on by one for each row it adds. Counting starts at 0, so what
        // row holds afterwards is the number of rows.
        editor.createWidgets(form, &row, &host, isInput);
        rowsInserted = row;
    }

    // The row must exist: itemAt returns null for an empty cell, and the result is used at once.
    QWidget* field(int row) const { return form->itemAt(row, QFormLayout::FieldRole)->widget(); }
    QLabel* label(int row) const
    {
        return qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget());
    }
    // Null when the field is of another kind, such as the Units line edit in row 3 of the integer
    // editor.
    FocusSpinBox* spinBox(int row) const { return qobject_cast<FocusSpinBox*>(field(row)); }

    QWidget host;
    QFormLayout* form = nullptr;
    int rowsInserted = 0;
};

struct IntegerEditorFixture
{
    IntegerEditorFixture()
        : settings(new IntegerNodeParameterSettings())
        , editor(settings)
        , form(editor)
    {}

    // staticCast does not check the type; it holds because the constructor makes integer settings.
    // The pointer returned shares ownership with settings.
    QSharedPointer<IntegerNodeParameterSettings> typed() const
    {
        return settings.staticCast<IntegerNodeParameterSettings>();
    }

    // The order of these three members matters. They are built from top to bottom, and the editor
    // needs the settings as the form needs the editor. They are destroyed from bottom to top, so
    // the form's widgets go while the editor and its settings still exist.
    QSharedPointer<BaseNodeParameterSettings> settings;
    IntegerNodeParameterEditor editor;
    EditorForm form;
};

TEST(IntegerEditorRows, ShowTheFullInt32RangeOfADefaultSettingsObject)
{
    IntegerEditorFixture f;
    ASSERT_EQ(f.form.rowsInserted, 4);
    const char* labels[] = {"Default:", "Min:", "Max:", "Units:"};
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(f.form.label(row)->text(), labels[row]);
    EXPECT_EQ(f.form.spinBox(0)->value(), 0);
    EXPECT_EQ(f.form.spinBox(1)->value(), kIntMin);
    EXPECT_EQ(f.form.spinBox(2)->value(), kIntMax);
    // Rows 0 to 2 are the number fields. A spin box clamps to its range, 0 to 99 unless set
    // otherwise, so without the full range a minimum of -2147483648 would be shown as 0.
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(f.form.spinBox(row)->minimum(), kIntMin);
        EXPECT_EQ(f.form.spinBox(row)->maximum(), kIntMax);
    }
    EXPECT_EQ(f.typed()->minimum, kIntMin) << "building the rows changes no setting";
    EXPECT_EQ(f.form.label(1)->toolTip(), "Minimum value for integer input");
    EXPECT_EQ(
        f.form.field(3)->toolTip(),
        "Suffix that indicates units for integer input. This suffix is just an information tip for user");
}

TEST(IntegerEditorRows, SecondCreateWidgetsAddsNothingAndDestroyRemovesTheRows)
{
    IntegerEditorFixture f;
    int row = 0;
    f.editor.createWidgets(f.form.form, &row, &f.form.host, true);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(f.form.form->rowCount(), 4);
    // The widgets must be gone from host when this call returns. No events are processed before
    // findChildren looks, so widgets left to deleteLater would still be found.
    f.editor.destroyWidgets();
    EXPECT_EQ(f.form.host.findChildren<QLabel*>().size(), 0);
    EXPECT_EQ(f.form.host.findChildren<FocusSpinBox*>().size(), 0);
    // Without widgets the editor still records undo data and takes undo values.
    f.typed()->maximum = 5;
    // Undo data for the maximum, written by hand: a single int32. The setting was just put to 5,
    // so the 9 checked at the end can only come from this stream.
    QByteArray before;
    QDataStream out(&before, QIODevice::WriteOnly);
    out << qint32(9);
    QDataStream in(before);
    f.editor.readUndoValue(IntegerNodeParameterEditor::MaximumChange, in, true);
    EXPECT_EQ(f.typed()->maximum, 9);
}

// One edit of one field: focus in, optionally a new value, focus out.
struct FocusCase
{
    const char* name;
    int row;
    std::function<void(QWidget*)> edit; // null: pass through without editing
    int expectedReports;
    // The field a report names: 0 default, 1 minimum, 2 maximum, 3 units. It is not compared when
    // no report is expected.
    int changeId;
};

// Each case starts from default settings: 0, the two int32 limits and empty units.
const FocusCase kIntegerFocusCases[] = {
    {"DefaultEdited", 0, [](QWidget* w) { static_cast<FocusSpinBox*>(w)->setValue(42); }, 1, 0},
    {"MinimumEdited", 1, [](QWidget* w) { static_cast<FocusSpinBox*>(w)->setValue(-10); }, 1, 1},
    {"MaximumEdited", 2, [](QWidget* w) { static_cast<FocusSpinBox*>(w)->setValue(100); }, 1, 2},
    {"UnitsEdited", 3, [](QWidget* w) { static_cast<FocusLineEdit*>(w)->setText("px"); }, 1, 3},
    {"DefaultPassedThrough", 0, nullptr, 0, 0},
    // The minimum of a default settings object is -2147483648: passing
    // through its field must not record a change.
    {"MinimumAtInt32MinPassedThrough", 1, nullptr, 0, 1},
    {"MaximumPassedThrough", 2, nullptr, 0, 2},
    {"UnitsPassedThrough", 3, nullptr, 0, 3},
    {"DefaultChangedAndChangedBack", 0,
     [](QWidget* w) {
         // The value goes from 0 to 7 and back to 0. The report depends on the values at focus in
         // and focus out, not on whether the box changed in between.
         static_cast<FocusSpinBox*>(w)->setValue(7);
         static_cast<FocusSpinBox*>(w)->setValue(0);
     },
     0, 0},
};

class IntegerEditorFocus : public testing::TestWithParam<FocusCase>
{
};

TEST_P(IntegerEditorFocus, ReportsOnlyARealChangeOnFocusOut)
{
    const FocusCase& c = GetParam();
    IntegerEditorFixture f;
    SignalRecorder<BaseNodeParameterEditor*, int32_t> spy(&f.editor,
                                                          &BaseNodeParameterEditor::parameterTypeDataChanged);
    QWidget* field = f.form.field(c.row);
    sendFocusIn(field);
    if (c.edit)
        c.edit(field);
    EXPECT_EQ(spy.count(), 0) << "nothing is reported while the field has focus";
    sendFocusOut(field);
    // Must end the test on a wrong count, since the lines below read the first recorded report.
    ASSERT_EQ(spy.count(), c.expectedReports);
    if (c.expectedReports) {
        EXPECT_EQ(spy.arg<0>(0), &f.editor);
        EXPECT_EQ(spy.arg<1>(0), c.changeId);
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, IntegerEditorFocus, testing::ValuesIn(kIntegerFocusCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An edit made through the field, then the undo data replayed: undo restores
// the settings field and the widget, redo brings the edit back.
struct UndoCase
{
    const char* name;
    int row;
    int changeId;
    std::function<void(QWidget*)> edit;
    // field reads the value from the settings and shown reads it from the widget, so a replay that
    // updates only one of the two fails.
    std::function<QVariant(const IntegerNodeParameterSettings&)> field;
    std::function<QVariant(QWidget*)> shown;
    // The value in default settings, which undo must bring back; after is the value that edit puts
    // in.
    QVariant before;
    QVariant after;
};

QVariant spinValue(QWidget* w)
{
    return static_cast<FocusSpinBox*>(w)->value();
}

// The minimum's case has to return to -2147483648, so undo data must carry the lowest int32 like
// any other value.
const UndoCase kIntegerUndoCases[] = {
    {"Default", 0, 0, [](QWidget* w) { static_cast<FocusSpinBox*>(w)->setValue(-3); },
     [](const auto& s) { return QVariant(s.defaultValue); }, spinValue, 0, -3},
    {"MinimumFromInt32Min", 1, 1, [](QWidget* w) { static_cast<FocusSpinBox*>(w)->setValue(-1); },
     [](const auto& s) { return QVariant(s.minimum); }, spinValue, kIntMin, -1},
    {"Maximum", 2, 2, [](QWidget* w) { static_cast<FocusSpinBox*>(w)->setValue(255); },
     [](const auto& s) { return QVariant(s.maximum); }, spinValue, kIntMax, 255},
    {"Units", 3, 3, [](QWidget* w) { static_cast<FocusLineEdit*>(w)->setText("mm"); },
     [](const auto& s) { return QVariant(s.units); },
     [](QWidget* w) { return QVariant(static_cast<FocusLineEdit*>(w)->text()); }, QString(), "mm"},
};

class IntegerEditorUndo : public testing::TestWithParam<UndoCase>
{
};

TEST_P(IntegerEditorUndo, ReplaysTheChangeBothWays)
{
    const UndoCase& c = GetParam();
    IntegerEditorFixture f;
    QWidget* field = f.form.field(c.row);
    sendFocusIn(field);
    c.edit(field);
    sendFocusOut(field);

    QByteArray before, after;
    {
        // The first stream takes the value before the edit, the second the one after it. Both have
        // the same type, so swapping them would compile and make undo and redo change places.
        QDataStream b(&before, QIODevice::WriteOnly), a(&after, QIODevice::WriteOnly);
        f.editor.writeUndoValues(c.changeId, b, a);
    }
    {
        QDataStream in(before);
        // The last argument tells the direction: true with the old value for undo, false with the
        // new value for redo.
        f.editor.readUndoValue(c.changeId, in, true);
    }
    EXPECT_EQ(c.field(*f.typed()), c.before);
    EXPECT_EQ(c.shown(field), c.before);
    {
        QDataStream in(after);
        f.editor.readUndoValue(c.changeId, in, false);
    }
    EXPECT_EQ(c.field(*f.typed()), c.after);
    EXPECT_EQ(c.shown(field), c.after);

    // After a replay the remembered value is the replayed one: passing
    // through the field again reports nothing.
    SignalRecorder<BaseNodeParameterEditor*, int32_t> spy(&f.editor,
                                                          &BaseNodeParameterEditor::parameterTypeDataChanged);
    sendFocusIn(field);
    sendFocusOut(field);
    EXPECT_EQ(spy.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Fields, IntegerEditorUndo, testing::ValuesIn(kIntegerUndoCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IntegerEditorBounds, RaisingMinAboveMaxMovesMaxAndUndoRestoresTheMinimum)
{
    IntegerEditorFixture f;
    f.typed()->minimum = 0;
    f.typed()->maximum = 10;
    // The bounds were written straight into the settings, so the boxes still show the int32 limits
    // until this call brings them to 0 and 10.
    f.editor.updateWidgets();
    FocusSpinBox* minBox = f.form.spinBox(1);
    FocusSpinBox* maxBox = f.form.spinBox(2);
    sendFocusIn(minBox);
    // 20 lies above the maximum of 10, so leaving the field pulls the maximum up to 20 and keeps
    // the minimum from exceeding it.
    minBox->setValue(20);
    sendFocusOut(minBox);
    EXPECT_EQ(f.typed()->minimum, 20);
    EXPECT_EQ(f.typed()->maximum, 20);
    EXPECT_EQ(maxBox->value(), 20);

    QByteArray before, after;
    {
        QDataStream b(&before, QIODevice::WriteOnly), a(&after, QIODevice::WriteOnly);
        // Change 1 covers the minimum alone. The maximum that moved along is not in the data, so
        // undo gives the range 0 to 20, not the earlier 0 to 10.
        f.editor.writeUndoValues(1, b, a);
    }
    QDataStream in(before);
    f.editor.readUndoValue(1, in, true);
    EXPECT_EQ(f.typed()->minimum, 0);
    EXPECT_EQ(minBox->value(), 0);
    EXPECT_EQ(f.typed()->maximum, 20) << "only the minimum is part of the change";

    sendFocusIn(maxBox);
    // The same rule in the other direction: the range is now 0 to 20, and a maximum of -5 falls
    // below the minimum, which is pulled down to -5.
    maxBox->setValue(-5);
    sendFocusOut(maxBox);
    EXPECT_EQ(f.typed()->maximum, -5);
    EXPECT_EQ(f.typed()->minimum, -5);
    EXPECT_EQ(minBox->value(), -5);
}

struct UndoTextCase
{
    int changeId;
    bool isInput;
    const char* text;
};

TEST(ParameterEditorUndoText, NamesTypeListAndField)
{
    // The change id picks the last word and isInput picks "input" or "parameter". An id outside 0
    // to 3, such as 17, gets the text of the default field.
    const UndoTextCase integerCases[] = {
        {0, false, "change integer parameter default"}, {0, true, "change integer input default"},
        {1, false, "change integer parameter minimum"}, {1, true, "change integer input minimum"},
        {2, false, "change integer parameter maximum"}, {2, true, "change integer input maximum"},
        {3, false, "change integer parameter units"},   {3, true, "change integer input units"},
        {17, true, "change integer input default"},
    };
    // No form is built for these editors: undo texts must be available without widgets.
    IntegerNodeParameterEditor integer(
        QSharedPointer<BaseNodeParameterSettings>(new IntegerNodeParameterSettings()));
    for (const UndoTextCase& c : integerCases)
        EXPECT_EQ(integer.undoText(c.changeId, c.isInput), c.text) << c.changeId << c.isInput;

    BooleanNodeParameterEditor boolean(
        QSharedPointer<BaseNodeParameterSettings>(new BooleanNodeParameterSettings()));
    EXPECT_EQ(boolean.undoText(0, true), "change boolean input default");
    EXPECT_EQ(boolean.undoText(0, false), "change boolean parameter default");

    SequenceNodeParameterEditor sequence(
        QSharedPointer<BaseNodeParameterSettings>(new SequenceNodeParameterSettings()));
    EXPECT_EQ(sequence.undoText(0, true), "");
}

TEST(BooleanEditor, ReportsAToggleOnFocusOutAndReplaysIt)
{
    QSharedPointer<BaseNodeParameterSettings> settings(new BooleanNodeParameterSettings());
    // A plain view of the object that settings owns; it is valid as long as settings is.
    auto* typed = static_cast<BooleanNodeParameterSettings*>(settings.data());
    BooleanNodeParameterEditor editor(settings);
    // The false makes this a parameter, not an input, which is where the word "parameter" in the
    // tooltip comes from.
    EditorForm form(editor, false);
    ASSERT_EQ(form.rowsInserted, 1);
    EXPECT_EQ(form.label(0)->text(), "Default:");
    EXPECT_EQ(form.field(0)->toolTip(), "Default value for boolean parameter");
    auto* box = qobject_cast<FocusCheckBox*>(form.field(0));
    ASSERT_NE(box, nullptr);

    SignalRecorder<BaseNodeParameterEditor*, int32_t> spy(&editor,
                                                          &BaseNodeParameterEditor::parameterTypeDataChanged);
    // A pass through the field without a click, which must report nothing.
    sendFocusIn(box);
    sendFocusOut(box);
    EXPECT_EQ(spy.count(), 0);

    sendFocusIn(box);
    // The setting changes with the click, but the report waits for focus out. By then the settings
    // no longer hold the old value, so the editor must have kept it elsewhere to write the undo
    // data below.
    box->setChecked(true);
    EXPECT_TRUE(typed->defaultValue) << "the click is written at once";
    EXPECT_EQ(spy.count(), 0);
    sendFocusOut(box);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.arg<1>(0), 0);

    QByteArray before, after;
    {
        QDataStream b(&before, QIODevice::WriteOnly), a(&after, QIODevice::WriteOnly);
        editor.writeUndoValues(0, b, a);
    }
    // QDataStream writes a bool as one byte, so the data is exactly 00 for the unchecked state and
    // 01 for the checked one.
    EXPECT_EQ(before.toHex(), "00");
    EXPECT_EQ(after.toHex(), "01");
    QDataStream undo(before);
    editor.readUndoValue(0, undo, true);
    EXPECT_FALSE(typed->defaultValue);
    EXPECT_FALSE(box->isChecked());
    QDataStream redo(after);
    editor.readUndoValue(0, redo, false);
    EXPECT_TRUE(typed->defaultValue);
    EXPECT_TRUE(box->isChecked());
}

TEST(SequenceEditor, HasNoTypeDataAndNoRows)
{
    SequenceNodeParameterEditor editor(
        QSharedPointer<BaseNodeParameterSettings>(new SequenceNodeParameterSettings()));
    EXPECT_FALSE(editor.hasTypeData());
    // A type without type data answers -1 here, which is apart from the ids 0 and 2 that the
    // boolean and integer editors give.
    EXPECT_EQ(editor.typeId(), -1);
    EditorForm form(editor);
    EXPECT_EQ(form.rowsInserted, 0);
    EXPECT_EQ(form.form->rowCount(), 0);
}

TEST(ParameterEditorTypes, TypeIdsAndTypeDataFlags)
{
    BooleanNodeParameterEditor boolean(
        QSharedPointer<BaseNodeParameterSettings>(new BooleanNodeParameterSettings()));
    IntegerNodeParameterEditor integer(
        QSharedPointer<BaseNodeParameterSettings>(new IntegerNodeParameterSettings()));
    // Loading compares these ids with the type in the record and refuses another one, so changing
    // an id would shut out data saved under the old number.
    EXPECT_EQ(boolean.typeId(), 0);
    EXPECT_EQ(integer.typeId(), 2);
    EXPECT_TRUE(boolean.hasTypeData());
    EXPECT_TRUE(integer.hasTypeData());
}

TEST(ParameterEditorBase, JsonLoadRefreshesWidgetsOnlyWhenAskedAndOnlyOnSuccess)
{
    IntegerEditorFixture f;
    int typeRead = 0;
    const QJsonObject maxOnly{{"type", 2}, {"id", "n"}, {"int_max", 50}};
    // The last argument asks for a refresh of the widgets. With false the setting becomes 50 while
    // the box goes on showing the old maximum.
    EXPECT_TRUE(f.editor.loadFromJson(maxOnly, SettingsPart::All, typeRead, false));
    EXPECT_EQ(f.typed()->maximum, 50);
    EXPECT_EQ(f.form.spinBox(2)->value(), kIntMax) << "no refresh asked";

    // Type 0 is the boolean id, so the integer editor refuses the record although it has an id and
    // an int_max. The refresh is asked for here, yet the box must stay as it is.
    const QJsonObject wrongType{{"type", 0}, {"id", "n"}, {"int_max", 60}};
    EXPECT_FALSE(f.editor.loadFromJson(wrongType, SettingsPart::All, typeRead, true));
    EXPECT_EQ(f.form.spinBox(2)->value(), kIntMax) << "a failed load never refreshes";

    // This record holds no maximum, yet the Max box now shows 50. A key left out keeps its
    // setting, and the refresh also covers rows the record did not touch, so it catches up on the
    // first load.
    const QJsonObject defaultOnly{{"type", 2}, {"id", "n"}, {"int_def", 8}};
    EXPECT_TRUE(f.editor.loadFromJson(defaultOnly, SettingsPart::All, typeRead, true));
    EXPECT_EQ(f.form.spinBox(0)->value(), 8);
    EXPECT_EQ(f.form.spinBox(2)->value(), 50);
}

TEST(ParameterEditorBase, StreamRecordOfARemovedEntryRestoresAnEqualEditor)
{
    // Bounds, units, texts and check flags are all filled in, so that a value lost on the way
    // through the stream would make the editors unequal.
    QSharedPointer<BaseNodeParameterSettings> settings(new IntegerNodeParameterSettings(
        2, "Count:", "count", 3, "tip", 1, 9, 2, "items", "none", true, true));
    IntegerNodeParameterEditor original(settings);
    QByteArray record;
    {
        QDataStream out(&record, QIODevice::WriteOnly);
        original.saveToStream(out, SettingsPart::All);
    }
    QSharedPointer<BaseNodeParameterSettings> fresh(new IntegerNodeParameterSettings());
    // Gives the new settings the index of the original before the load, so that a different place
    // in the list does not decide the comparison.
    fresh->index = 2;
    IntegerNodeParameterEditor restored(fresh);
    QDataStream in(record);
    int typeRead = 0;
    EXPECT_TRUE(restored.loadFromStream(in, SettingsPart::All, typeRead, false, 252));
    // typeRead takes the type id found in the stream, 2 for integer.
    EXPECT_EQ(typeRead, 2);
    EXPECT_TRUE(restored.equals(original)) << "different editor objects, same definition";
    // The editor shares this settings object and keeps no copy, so a change made here is seen by
    // its equals.
    fresh.staticCast<IntegerNodeParameterSettings>()->units = "other";
    EXPECT_FALSE(restored.equals(original));
}

TEST(ParameterEditorBase, CopyFromAlwaysRefreshesTheWidgets)
{
    IntegerEditorFixture f;
    IntegerNodeParameterEditor other(QSharedPointer<BaseNodeParameterSettings>(
        new IntegerNodeParameterSettings(0, "", "x", 4, "", -2, 6, 1, "cm", "", false, false)));
    // No refresh is asked for, and other has no widgets of its own, so the editor must refresh its
    // rows from the copied settings.
    f.editor.copyFrom(other);
    EXPECT_EQ(f.form.spinBox(0)->value(), 4);
    EXPECT_EQ(f.form.spinBox(1)->value(), -2);
    EXPECT_EQ(f.form.spinBox(2)->value(), 6);
    EXPECT_EQ(qobject_cast<FocusLineEdit*>(f.form.field(3))->text(), "cm");
}

TEST(ParameterEditorBase, RowsHideAndComeBackThroughInsertRows)
{
    IntegerEditorFixture f;
    // A widget counts as visible only if its parents are shown too. Without this line the first
    // check would pass with nothing hidden, and the last one would fail even for a row that came
    // back.
    f.form.host.show();
    f.editor.setWidgetsVisible(false);
    EXPECT_FALSE(f.form.field(0)->isVisible());
    // Goes from the last row to the first, because takeRow moves the later rows up by one.
    // Counting upwards, the old row 1 would be skipped after row 0 was taken.
    for (int row = 3; row >= 0; --row) {
        // The layout hands its items to the caller; the widgets stay with the editor.
        const QFormLayout::TakeRowResult taken = f.form.form->takeRow(row);
        delete taken.labelItem;
        delete taken.fieldItem;
    }
    f.editor.setWidgetsVisible(true);
    int row = 0;
    // Puts the existing widgets back into the form, now empty, and moves row from 0 to 4, as
    // createWidgets does for new ones. The old order must return too, which the Max label in row 2
    // shows.
    f.editor.insertRows(f.form.form, &row);
    EXPECT_EQ(row, 4);
    EXPECT_EQ(f.form.label(2)->text(), "Max:");
    EXPECT_TRUE(f.form.field(2)->isVisible());
}

} // namespace

} // namespace parameterEditorTest
