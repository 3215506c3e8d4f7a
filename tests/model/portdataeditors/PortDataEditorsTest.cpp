#include "EditorTestSupport.h"
#include "model/portdataeditors/NodePortDataEditors.h"
#include "model/portdataeditors/PortDataEditorRegistration.h"
#include "model/types/TypesRegistry.h"
#include "model/widgets/FocusDoubleSpinBox.h"
#include "model/widgets/FocusLineEdit.h"
#include "model/widgets/FocusSpinBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Records the editor's change reports: (editor, changes id) per signal.
struct ChangeSpy
{
    explicit ChangeSpy(BaseNodePortDataEditor* editor)
    {
        QObject::connect(editor, &BaseNodePortDataEditor::variableTypeDataChanged,
                         [this](BaseNodePortDataEditor* e, int32_t id) {
                             reports.push_back({e, id});
                         });
    }
    int count() const { return static_cast<int>(reports.size()); }
    std::vector<std::pair<BaseNodePortDataEditor*, int32_t>> reports;
};

void focusIn(QWidget* w)
{
    QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w, &e);
}

void focusOut(QWidget* w)
{
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &e);
}

// Builds an editor of a value type in a form, as the variables list does.
struct EditorRow
{
    explicit EditorRow(NodePortType type, bool forOutput = false)
        : editor(TypesRegistry::instance()->createPortDataEditor(type))
        , form(new QFormLayout(&parent))
    {
        int row = 0;
        editor->setupAsDefault(form, row, &parent, forOutput);
        rows = row;
    }

    QWidget parent;
    std::unique_ptr<BaseNodePortDataEditor> editor;
    QFormLayout* form;
    int rows = 0;
};

TEST(PortDataEditors, IntegerEditReportedOnceAtFocusOut)
{
    EditorRow row(NodePortType::Integer);
    auto* spin = qobject_cast<FocusSpinBox*>(row.editor->valueWidget());
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->minimum(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(spin->maximum(), std::numeric_limits<int32_t>::max());
    ChangeSpy spy(row.editor.get());

    spin->setValue(4);
    focusIn(spin);
    focusOut(spin);
    EXPECT_EQ(spy.count(), 0) << "leaving without a change reports nothing";

    focusIn(spin);
    spin->setValue(5);
    EXPECT_EQ(row.editor->value().toInt(), 5) << "the value follows every change at once";
    focusOut(spin);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.reports[0].first, row.editor.get());
    EXPECT_EQ(spy.reports[0].second, 0);
    EXPECT_EQ(row.editor->undoText(0, false), "change integer variable default");
    EXPECT_EQ(row.editor->undoText(0, true), "change integer output default");

    // The records are the big-endian stream forms of 5 (new) and 4 (old).
    const UndoRecords records = undoRecords(*row.editor);
    EXPECT_EQ(records.redo.toHex(), QByteArray("0000000100000005"));
    EXPECT_EQ(records.undo.toHex(), QByteArray("0000000100000004"));

    applyRecord(*row.editor, records.undo, true);
    EXPECT_EQ(spin->value(), 4);
    EXPECT_EQ(row.editor->value().toInt(), 4);
    applyRecord(*row.editor, records.redo, false);
    EXPECT_EQ(spin->value(), 5);
    EXPECT_EQ(spy.count(), 1) << "undo and redo report nothing";
}

TEST(PortDataEditors, BooleanEditRoundTrip)
{
    EditorRow row(NodePortType::Boolean, true);
    auto* box = qobject_cast<QCheckBox*>(row.editor->valueWidget());
    ASSERT_TRUE(box);
    ChangeSpy spy(row.editor.get());
    focusIn(box);
    box->setChecked(true);
    focusOut(box);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(row.editor->undoText(0, true), "change boolean output default");
    EXPECT_EQ(row.editor->label()->toolTip(), "Default value for boolean output");
    const UndoRecords records = undoRecords(*row.editor);
    EXPECT_EQ(records.redo.toHex(), QByteArray("0000000001"));
    EXPECT_EQ(records.undo.toHex(), QByteArray("0000000000"));
}

TEST(PortDataEditors, DecimalComparesNearlyEqual)
{
    // The box keeps 8 decimals; the nearly-equal rule decides for numbers
    // whose difference is lost in the last digits of a double.
    struct Case
    {
        double from;
        double to;
        bool reported;
    };
    const Case cases[] = {{1e20, 1.0000000000001e20, false},
                          {1e20, 1.001e20, true},
                          {0.0, 0.5, true},
                          {3.0, 3.0, false},
                          {-2.25, 2.25, true}};
    for (const Case& c : cases) {
        QWidget parent;
        DecimalNodePortDataEditor editor;
        editor.createWidgets(&parent);
        auto* spin = static_cast<FocusDoubleSpinBox*>(editor.valueWidget());
        EXPECT_EQ(spin->decimals(), 8);
        ChangeSpy spy(&editor);
        spin->setValue(c.from);
        focusIn(spin);
        spin->setValue(c.to);
        EXPECT_EQ(editor.value().toDouble(), spin->value());
        focusOut(spin);
        EXPECT_EQ(spy.count(), c.reported ? 1 : 0) << c.from << " -> " << c.to;
    }
}

TEST(PortDataEditors, StringTooltipsAndTexts)
{
    EditorRow variable(NodePortType::String);
    EXPECT_EQ(variable.editor->label()->text(), "Default:");
    EXPECT_EQ(variable.editor->label()->toolTip(), "Default value for string parameter");
    EXPECT_EQ(variable.editor->valueWidget()->toolTip(), "Default value for string parameter");
    EXPECT_EQ(variable.editor->undoText(0, false), "change string variable default");
    EXPECT_EQ(variable.rows, 1);
    EXPECT_EQ(variable.form->rowCount(), 1);

    auto* line = qobject_cast<FocusLineEdit*>(variable.editor->valueWidget());
    ChangeSpy spy(variable.editor.get());
    focusIn(line);
    line->setText("a");
    line->setText("");
    focusOut(line);
    EXPECT_EQ(spy.count(), 0) << "back to the text it had";
    focusIn(line);
    line->setText("abc");
    focusOut(line);
    EXPECT_EQ(spy.count(), 1);
    QJsonObject json;
    variable.editor->toJson(json);
    EXPECT_EQ(json.value("value").toString(), "abc");
}

TEST(PortDataEditors, SetupAsValue)
{
    IntegerNodePortDataEditor editor;
    QWidget parent;
    QHBoxLayout layout(&parent);
    editor.setupAsValue(&layout, &parent);
    EXPECT_EQ(editor.label()->text(), "Value:");
    EXPECT_EQ(editor.label()->toolTip(), "Custom value of integer type");
    EXPECT_EQ(layout.count(), 2);
}

TEST(PortDataEditors, WidgetsAreCreatedOnce)
{
    StringNodePortDataEditor editor;
    QWidget parent;
    editor.createWidgets(&parent);
    QWidget* first = editor.valueWidget();
    editor.createWidgets(&parent);
    EXPECT_EQ(editor.valueWidget(), first);
    editor.destroyWidgets();
    EXPECT_EQ(editor.valueWidget(), nullptr);
    EXPECT_EQ(editor.label(), nullptr);
}

TEST(PortDataEditors, EditorOutlivingItsFormLeavesTheWidgetsAlone)
{
    BooleanNodePortDataEditor editor;
    {
        QWidget parent;
        editor.createWidgets(&parent);
        ASSERT_TRUE(editor.valueWidget());
    }
    EXPECT_EQ(editor.valueWidget(), nullptr);
    EXPECT_EQ(editor.label(), nullptr);
    editor.updateWidget();
    editor.setVisible(false);
    editor.destroyWidgets();
}

TEST(PortDataEditors, ProgrammaticChangesNeverReport)
{
    EditorRow row(NodePortType::Integer);
    ChangeSpy spy(row.editor.get());
    IntegerNodePortData seven;
    seven.setValue(int32_t(7));
    row.editor->setPortData(seven);
    EXPECT_EQ(static_cast<FocusSpinBox*>(row.editor->valueWidget())->value(), 7);
    row.editor->setValue(QVariant(8));
    EXPECT_EQ(row.editor->value().toInt(), 8);
    EXPECT_EQ(static_cast<FocusSpinBox*>(row.editor->valueWidget())->value(), 7)
        << "setValue does not refresh";
    row.editor->updateWidget();
    EXPECT_EQ(static_cast<FocusSpinBox*>(row.editor->valueWidget())->value(), 8);
    EXPECT_EQ(spy.count(), 0);
}

TEST(PortDataEditors, ColorAndGradientReportEveryChoice)
{
    ColorNodePortDataEditor color;
    ChangeSpy colorSpy(&color);
    color.onUserColorChanged(QColor(1, 2, 3), QColor(1, 2, 3));
    EXPECT_EQ(colorSpy.count(), 1) << "an unchanged pick is still one step";
    color.onUserColorChanged(QColor(1, 2, 3), QColor(255, 0, 0));
    EXPECT_EQ(colorSpy.count(), 2);
    EXPECT_EQ(color.value().value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(color.undoText(0, false), "change color variable default");
    applyRecord(color, undoRecords(color).undo, true);
    EXPECT_EQ(color.value().value<QColor>(), QColor(1, 2, 3));

    GradientNodePortDataEditor gradient;
    EXPECT_EQ(gradient.value().value<GradientData>(), GradientData::makeDefault());
    EXPECT_EQ(gradient.previousValueOf(), GradientData::makeDefault());
    ChangeSpy gradientSpy(&gradient);
    gradient.onUserGradientChanged(GradientData::makeDefault(), GradientData());
    EXPECT_EQ(gradientSpy.count(), 1);
    EXPECT_EQ(gradient.value().value<GradientData>(), GradientData());
    EXPECT_EQ(gradient.undoText(0, true), "change gradient output default");
}

TEST(PortDataEditors, ActionFocusOutIgnoresLetterCase)
{
    ActionNodePortDataEditor editor;
    editor.setValue(QVariant::fromValue(ActionSelector("Set", "Resize", 0, 2)));
    ChangeSpy spy(&editor);
    editor.onValueFocusIn();
    editor.onActionPicked(ActionSelector("SET", "resize", 0, 2));
    editor.onValueFocusOut();
    EXPECT_EQ(spy.count(), 0);
    editor.onValueFocusIn();
    editor.onActionPicked(ActionSelector("Set", "Resize", 0, 3));
    editor.onValueFocusOut();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(editor.undoText(0, false), "change action variable default");
}

TEST(PortDataEditors, ActionNotInTheListsIsKept)
{
    ActionNodePortDataEditor editor;
    editor.setValue(QVariant::fromValue(ActionSelector("Old set", "Gone", 4, 1)));
    editor.onActionPicked(ActionSelector("", "", -1, -1));
    EXPECT_EQ(editor.value().value<ActionSelector>(), ActionSelector("Old set", "Gone", 4, 1));
}

TEST(PortDataEditors, SearchAndSequenceHaveNoWidgets)
{
    const auto registry = TypesRegistry::instance();
    std::unique_ptr<BaseNodePortDataEditor> search(registry->createPortDataEditor(NodePortType::Search));
    std::unique_ptr<BaseNodePortDataEditor> sequence(registry->createPortDataEditor(NodePortType::Sequence));
    QWidget parent;
    QFormLayout form(&parent);
    int row = 0;
    search->setupAsDefault(&form, row, &parent, false);
    sequence->setupAsDefault(&form, row, &parent, true);
    EXPECT_EQ(row, 0);
    EXPECT_FALSE(search->hasWidgets());
    EXPECT_FALSE(sequence->hasWidgets());
    EXPECT_EQ(search->undoText(0, true), "change search output default");
    EXPECT_EQ(search->undoText(0, false), "change search variable default");
    EXPECT_TRUE(sequence->undoText(0, true).isEmpty());
    QByteArray a;
    QByteArray b;
    QDataStream sa(&a, QIODevice::WriteOnly);
    QDataStream sb(&b, QIODevice::WriteOnly);
    sequence->writeUndoData(0, sa, sb);
    EXPECT_TRUE(a.isEmpty());
    search->writeUndoData(0, sa, sb);
    EXPECT_EQ(a.toHex(), QByteArray("00000007"));
}

TEST(PortDataEditors, AnEditorMadeForAValueHoldsIt)
{
    StringNodePortData text;
    text.setValue(QStringLiteral("hello"));
    std::unique_ptr<BaseNodePortDataEditor> editor(createPortDataEditor(text));
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->typeId(), 3);
    EXPECT_EQ(editor->value().toString(), "hello");
    EXPECT_TRUE(editor->portData()->equals(text));

    std::unique_ptr<BaseNodePortDataEditor> sequence(createPortDataEditor(SequenceNodePortData()));
    EXPECT_EQ(sequence->typeId(), -1);
    EXPECT_FALSE(sequence->value().isValid());
}

TEST(PortDataEditors, AFreshRegistryHasNoEditorsUntilTheyAreRegistered)
{
    TypesRegistry registry;
    EXPECT_FALSE(registry.hasPortDataEditor(toInt(NodePortType::Integer)));
    EXPECT_EQ(registry.createPortDataEditor(NodePortType::Integer), nullptr);
    registerPortDataEditors(registry);
    for (int type : registry.allPortTypes()) {
        std::unique_ptr<BaseNodePortDataEditor> editor(registry.createPortDataEditor(type));
        ASSERT_TRUE(editor) << type;
        EXPECT_EQ(editor->typeId(), type);
    }
    EXPECT_FALSE(registry.hasPortDataEditor(42));
    EXPECT_THROW(registry.setPortDataEditorFactory(static_cast<NodePortType>(42), [] {
        return static_cast<BaseNodePortDataEditor*>(nullptr);
    }),
                 std::out_of_range);
}

TEST(PortDataEditors, CopyFromAndEquals)
{
    StringNodePortDataEditor a;
    StringNodePortDataEditor b;
    a.setValue(QStringLiteral("x"));
    EXPECT_FALSE(a.equals(b));
    b.copyFrom(a);
    EXPECT_TRUE(a.equals(b));
    IntegerNodePortDataEditor other;
    EXPECT_FALSE(a.equals(other));
}

} // namespace
