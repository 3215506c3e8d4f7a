// The value-source picker: its tree, quiet selection, unresolved choices
// painted in red with their kind's icon, the user's choice, and the wheel
// stepping across the groups.
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "model/typepickers/ValuesComboBox.h"

namespace {

// Filled as the node body's value row fills it: the constant at row 0
// (unless variables only), then the variables, then the inputs.
void fill(ValuesComboBox& picker, const QStringList& variables, const QStringList& inputs, bool actionMode = true)
{
    // Clearing a QStandardItemModel deletes its items, so the three item pointers kept in the
    // picker dangle until they are nulled below. Skipping that would let a second fill work on
    // deleted group rows.
    picker.itemModel()->clear();
    picker.variablesGroup = nullptr;
    picker.inputsGroup = nullptr;
    picker.constantItem = nullptr;
    if (!picker.variablesOnly) {
        picker.constantItem = new QStandardItem(QStringLiteral("<Constant>"));
        picker.constantItem->setData(int(kConstantValue), ValuesComboBox::KindRole);
        // The model takes ownership of the row. The picker's pointer is a borrowed one, valid
        // until the next clear.
        picker.itemModel()->appendRow(picker.constantItem);
    }
    // Set before any input is added, because the caption of the inputs group depends on it:
    // Parameters in action mode, Inputs otherwise.
    picker.actionMode = actionMode;
    for (const QString& v : variables)
        picker.addValue(kVariableValue, v);
    for (const QString& i : inputs)
        picker.addValue(kInputValue, i);
}

// Flattens the tree into one line per row, with a group's children indented by two spaces, so
// order and nesting can be compared in a single check. It goes two levels deep.
QStringList treeText(const QStandardItemModel& model)
{
    QStringList lines;
    for (int row = 0; row < model.rowCount(); ++row) {
        lines << model.item(row)->text();
        for (int c = 0; c < model.item(row)->rowCount(); ++c)
            lines << QStringLiteral("  ") + model.item(row)->child(c)->text();
    }
    return lines;
}

// Delivers one wheel turn synchronously, so the new choice can be read as soon as this returns.
// Delta counts eighths of a degree, 120 being one ordinary notch; positive turns away from the
// user. Acceptance is expected even when the choice cannot move.
void turnWheel(ValuesComboBox& picker, int delta)
{
    QWheelEvent wheel(QPointF(5, 5), picker.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // A new event starts out accepted. Clearing the flag makes the check below depend on what the
    // delivery did with it.
    wheel.setAccepted(false);
    QCoreApplication::sendEvent(&picker, &wheel);
    EXPECT_TRUE(wheel.isAccepted());
}

// Gives the display text of the chosen row, or an empty string when nothing is chosen, since an
// invalid index has no data.
QString currentText(const ValuesComboBox& picker)
{
    return picker.currentSource().data().toString();
}

} // namespace

TEST(ValuesComboBox, TreeListsConstantThenVariablesThenInputsNamedByMode)
{
    ValuesComboBox action(false);
    fill(action, {"a", "b"}, {"x"});
    EXPECT_EQ(treeText(*action.itemModel()), (QStringList{"<Constant>", "Variables", "  a", "  b", "Parameters", "  x"}));
    EXPECT_FALSE(action.variablesGroup->isSelectable());
    // The group row carries a kind as well, compared here with the plain number, so renumbering
    // the kinds would fail this check.
    EXPECT_EQ(action.inputsGroup->data(ValuesComboBox::KindRole).toInt(), 1);
    EXPECT_EQ(action.variablesGroup->child(0)->data(Qt::ToolTipRole).toString(), QStringLiteral("a"));
    // The group is already expanded although the popup has not been opened yet.
    EXPECT_TRUE(action.popupView()->isExpanded(action.variablesGroup->index()));

    ValuesComboBox custom(false);
    fill(custom, {"a"}, {"x"}, false);
    EXPECT_EQ(custom.inputsGroup->text(), QStringLiteral("Inputs"));

    ValuesComboBox variables(true);
    fill(variables, {"a"}, {"x"});
    // Kind 7 is none of the kinds used for rows here, and the picker drops it silently. The input
    // x was dropped during the fill for another reason, the variables-only mode, and leaves no
    // empty inputs group behind.
    variables.addValue(static_cast<GetValueKind>(7), QStringLiteral("odd"));
    EXPECT_EQ(treeText(*variables.itemModel()), (QStringList{"Variables", "  a"}));
}

TEST(ValuesComboBox, SelectValueNeverReportsAndKeepsAnUnresolvedChoice)
{
    ValuesComboBox picker(false);
    fill(picker, {"a", "b"}, {"x"});
    picker.resize(160, 24);
    picker.show();
    // Connected before the first selection, so the zero count further down covers all five calls,
    // the two that fail included.
    QSignalSpy reports(&picker, &ValuesComboBox::userItemSelected);
    EXPECT_TRUE(picker.selectValue(kVariableValue, QStringLiteral("b")));
    EXPECT_EQ(currentText(picker), QStringLiteral("b"));
    EXPECT_TRUE(picker.selectValue(kConstantValue, QString()));
    EXPECT_EQ(currentText(picker), QStringLiteral("<Constant>"));
    EXPECT_TRUE(picker.selectValue(kInputValue, QStringLiteral("x")));
    EXPECT_FALSE(picker.selectValue(kInputValue, QStringLiteral("X"))) << "case-sensitive";

    // A failed lookup does not fall back to an earlier choice. The current source becomes invalid
    // and the index -1, while the wanted kind and name stay readable for painting.
    EXPECT_FALSE(picker.selectValue(kVariableValue, QStringLiteral("deleted")));
    EXPECT_FALSE(picker.currentSource().isValid());
    EXPECT_EQ(picker.unresolvedKind, kVariableValue);
    EXPECT_EQ(picker.unresolvedName(), QStringLiteral("deleted"));
    EXPECT_EQ(picker.currentIndex(), -1);
    EXPECT_EQ(reports.size(), 0);

    // The closed picker paints the unresolved name in light red.
    const QImage image = picker.grab().toImage();
    // One bright red pixel is enough, and both loops stop at it. White background fails on green
    // and blue, dark text fails on red, while a light red such as 255, 100, 100 passes.
    bool red = false;
    for (int y = 0; y < image.height() && !red; ++y)
        for (int x = 0; x < image.width() && !red; ++x) {
            const QColor c = image.pixelColor(x, y);
            red = c.red() > 200 && c.green() < 160 && c.blue() < 160;
        }
    EXPECT_TRUE(red);

    ValuesComboBox variables(true);
    fill(variables, {"a"}, {});
    // A variables-only picker has no constant row to select.
    EXPECT_FALSE(variables.selectValue(kConstantValue, QString()));
    // The kind is part of the lookup: a exists as a variable, yet asking for an input of that name
    // fails. The unresolved kind then describes this latest failure, not the one before it.
    EXPECT_FALSE(variables.selectValue(kInputValue, QStringLiteral("a")));
    EXPECT_EQ(variables.unresolvedKind, kInputValue);
}

TEST(ValuesComboBox, UserChoicesReportKindAndName)
{
    ValuesComboBox picker(false);
    fill(picker, {"a", "b"}, {"x"});
    picker.resize(160, 24);
    picker.show();
    picker.selectValue(kVariableValue, QStringLiteral("a"));
    QSignalSpy reports(&picker, &ValuesComboBox::userItemSelected);
    picker.showPopup();
    QTreeView* view = picker.popupView();
    // visualRect gives viewport coordinates, hence the click goes to the viewport and not to the
    // view itself.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(picker.variablesGroup->index()).center());
    EXPECT_EQ(reports.size(), 0) << "a group cannot be chosen";
    // The click on a group may leave the popup open or close it; both are accepted here, and the
    // next click needs it open.
    if (!view->isVisible())
        picker.showPopup();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(picker.constantItem->index()).center());
    // Fatal on purpose, as the lines below index into the recorded reports.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0][0].value<GetValueKind>(), kConstantValue);
    // The constant is reported with an empty name, not with its display text.
    EXPECT_EQ(reports[0][1].toString(), QString());
    picker.showPopup();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(picker.inputsGroup->child(0)->index()).center());
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[1][0].value<GetValueKind>(), kInputValue);
    EXPECT_EQ(reports[1][1].toString(), QStringLiteral("x"));
}

TEST(ValuesComboBox, WheelStepsAcrossGroups)
{
    ValuesComboBox picker(false);
    fill(picker, {"a", "b"}, {"x", "y"});
    picker.selectValue(kVariableValue, QStringLiteral("a"));
    QSignalSpy reports(&picker, &ValuesComboBox::userItemSelected);
    // One wheel turn and the text expected after it. Each step starts where the previous one
    // ended, so inserting or reordering rows changes what the later ones must expect.
    struct Step
    {
        int delta;
        const char* expected;
    };
    // Negative deltas turn the wheel towards the user (down the list).
    const Step steps[] = {
        {-120, "b"}, {-120, "x"},          {-120, "y"},          {-120, "y"}, // the last group's end
        {120, "x"},  {120, "b"},           {120, "a"},           {120, "<Constant>"},
        {120, "<Constant>"}, {-60, "<Constant>"}, {-120, "a"},   {-360, "x"}, // past a group's edge
        {-120, "y"}, {240, "b"}, // two rows up from y: the previous group's last entry
    };
    // Group rows are skipped: from b one notch down gives x. A turn that runs past a group's edge
    // stops at the neighbouring group's nearest entry, so -360 from a gives x, although three
    // single notches would reach y. Half a notch, -60, moves nothing.
    for (const Step& s : steps) {
        turnWheel(picker, s.delta);
        EXPECT_EQ(currentText(picker), QString::fromLatin1(s.expected)) << s.delta << " to " << s.expected;
    }
    // Eleven of the fourteen steps change the choice; the bound is looser and asks for at least
    // eight reports. Unlike selectValue, the wheel counts as a user's choice.
    EXPECT_GE(reports.size(), 8);
    EXPECT_EQ(reports.last()[1].toString(), QStringLiteral("b"));

    ValuesComboBox variables(true);
    fill(variables, {"a", "b"}, {});
    variables.selectValue(kVariableValue, QStringLiteral("b"));
    // Three notches up from b, with one entry above it and no constant row, so the turn ends at a.
    turnWheel(variables, 360);
    EXPECT_EQ(currentText(variables), QStringLiteral("a")) << "variables only: stops at the first";

    ValuesComboBox unresolved(false);
    fill(unresolved, {"a"}, {});
    unresolved.selectValue(kVariableValue, QStringLiteral("gone"));
    // With an unresolved choice there is no row to step from. The wheel is accepted but does not
    // jump to a, and the choice stays unresolved.
    turnWheel(unresolved, -120);
    EXPECT_FALSE(unresolved.currentSource().isValid());
}

TEST(ValuesComboBox, ALongIdentifierWidensThePicker)
{
    ValuesComboBox picker(false);
    fill(picker, {"a"}, {});
    const int before = picker.minimumWidth();
    const QString longName = QStringLiteral("a_rather_long_variable_identifier");
    picker.addValue(kVariableValue, longName);
    const QFontMetrics metrics(picker.font());
    // The minimum width is the longest name in the picker's own font plus the width of four
    // capital W. It grows when a longer name is added and stays put for a shorter one.
    const int expected = metrics.horizontalAdvance(longName) + metrics.horizontalAdvance(QStringLiteral("WWWW"));
    EXPECT_EQ(picker.minimumWidth(), expected);
    EXPECT_GT(picker.minimumWidth(), before);
    picker.addValue(kVariableValue, QStringLiteral("b"));
    EXPECT_EQ(picker.minimumWidth(), expected) << "a shorter one changes nothing";
}
