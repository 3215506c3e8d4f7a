// The type picker: the three shared lists, selection without reports, the
// user's choice reported with the previous types, and the value-type icons.
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "model/typepickers/TypesTreeComboBox.h"
#include "model/typepickers/ValueTypeIcon.h"
#include "model/types/TypesRegistry.h"

namespace {

// "Group (value type): entry (parameter type), ..." per group, in order.
QStringList listText(const QStandardItemModel& model)
{
    // TypeIdRole is read at both levels but means something else at each: the Integer group gives
    // its value type 1, its child Combo Box the parameter type 4. A row lacking the role would
    // read as 0, the same number as Boolean and Checkbox.
    QStringList groups;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QStandardItem* group = model.item(row);
        QStringList entries;
        for (int e = 0; e < group->rowCount(); ++e)
            entries << QStringLiteral("%1 (%2)")
                           .arg(group->child(e)->text())
                           .arg(group->child(e)->data(TypesTreeComboBox::TypeIdRole).toInt());
        groups << QStringLiteral("%1 (%2): %3")
                      .arg(group->text())
                      .arg(group->data(TypesTreeComboBox::TypeIdRole).toInt())
                      .arg(entries.join(QStringLiteral(", ")));
    }
    return groups;
}

// Each text fixes one group with its entries in order. The order is not that of the ids: String
// lists 1, 7, 9, 8.
const QString kAction = QStringLiteral("Action (6): Actions Combo Box (10)");
const QString kBoolean = QStringLiteral("Boolean (0): Checkbox (0)");
const QString kColor = QStringLiteral("Color (4): Color Selector (5)");
const QString kDecimal = QStringLiteral("Decimal (2): Decimal Spin Box (3)");
const QString kGradient = QStringLiteral("Gradient (5): Gradient Box (6)");
const QString kInteger = QStringLiteral("Integer (1): Integer Spin Box (2), Combo Box (4)");
const QString kSearch = QStringLiteral("Search (7): Search (11)");
const QString kSequence = QStringLiteral("Sequence (-1): Sequence (-1)");
const QString kString = QStringLiteral(
    "String (3): Text Box (1), Filename Text Box (7), Font Combo Box (9), Path Name Text Box (8)");

} // namespace

TEST(TypesTreeComboBox, TheThreeListsHoldTheirGroupsAndEntries)
{
    struct Case
    {
        bool kind;
        bool inputsMode;
        QStringList groups;
    };
    // Two things vary. The Sequence group appears when inputsMode is true, whatever the kind, and
    // Combo Box drops out of Integer when kind is true and inputsMode false. Four combinations
    // thus give three different contents.
    const Case cases[] = {
        {false, false, {kAction, kBoolean, kColor, kDecimal, kGradient, kInteger, kSearch, kString}},
        {false, true, {kAction, kBoolean, kColor, kDecimal, kGradient, kInteger, kSearch, kSequence, kString}},
        {true, true, {kAction, kBoolean, kColor, kDecimal, kGradient, kInteger, kSearch, kSequence, kString}},
        {true,
         false,
         {kAction, kBoolean, kColor, kDecimal, kGradient, QStringLiteral("Integer (1): Integer Spin Box (2)"), kSearch,
          kString}},
    };
    for (const Case& c : cases) {
        QStandardItemModel* list = TypesTreeComboBox::sharedList(c.kind, c.inputsMode);
        EXPECT_EQ(listText(*list), c.groups) << c.kind << c.inputsMode;
        // The same pointer must come back, so pickers share one model and a change to it would
        // show in all of them.
        EXPECT_EQ(list, TypesTreeComboBox::sharedList(c.kind, c.inputsMode)) << "built once";
    }
    QStandardItemModel* actions = TypesTreeComboBox::sharedList(false, false);
    for (int row = 0; row < actions->rowCount(); ++row) {
        // Group rows are headings: they can be seen but not selected.
        EXPECT_FALSE(actions->item(row)->isSelectable());
        EXPECT_EQ(actions->item(row)->background().color(), QColor(56, 56, 56));
    }
    EXPECT_EQ(actions->item(0)->data(TypesTreeComboBox::GroupColorRole).value<QColor>(), QColor(235, 15, 15));
    // Without the Sequence group, row 6 is Search and row 7 is String.
    EXPECT_EQ(actions->item(6)->data(TypesTreeComboBox::GroupColorRole).value<QColor>(), QColor(170, 170, 0));
}

TEST(TypesTreeComboBox, SetCurrentTypeSelectsQuietlyAndKeepsItsChoiceForTypesNotListed)
{
    TypesTreeComboBox picker;
    picker.fill(false, false);
    QSignalSpy changes(&picker, &TypesTreeComboBox::userTypeChanged);
    // Filling selects nothing: there is no type and no icon until one is set.
    EXPECT_EQ(picker.currentParameterType(), TypesTreeComboBox::NoType);
    EXPECT_TRUE(picker.currentIcon().isNull());

    picker.setCurrentType(NodeParameterType::List);
    // The List parameter type is shown as Combo Box (4), so the picker has to find it inside the
    // Integer group and report that group's value type.
    EXPECT_EQ(picker.currentParameterType(), toInt(NodeParameterType::List));
    EXPECT_EQ(picker.currentValueType(), toInt(NodePortType::Integer));
    EXPECT_EQ(picker.currentEntry().data().toString(), QStringLiteral("Combo Box"));
    EXPECT_FALSE(picker.currentIcon().isNull());
    // Sequence has no group in an action's list.
    picker.setCurrentType(NodeParameterType::Sequence);
    // A type that the list cannot show leaves the earlier choice standing instead of clearing it.
    EXPECT_EQ(picker.currentParameterType(), toInt(NodeParameterType::List));
    // Setting the type from code must stay silent; a report here would look like a choice made by
    // the user.
    EXPECT_EQ(changes.size(), 0);

    // A second fill keeps the first list.
    picker.fill(true, true);
    EXPECT_EQ(picker.model(), TypesTreeComboBox::sharedList(false, false));

    TypesTreeComboBox editors;
    editors.fill(true, false);
    editors.setCurrentType(NodeParameterType::List);
    // This list has no Combo Box, but List still has the value type Integer, so the choice falls
    // to the entry that the Integer group does have.
    EXPECT_EQ(editors.currentEntry().data().toString(), QStringLiteral("Integer Spin Box"));
    TypesTreeComboBox inputs;
    inputs.fill(false, true);
    inputs.setCurrentType(static_cast<NodeParameterType>(77));
    // Type 77 resolves to value type -1, and this list has a group for it, Sequence. The fallback
    // by value type therefore finds an entry even for a number that names no type.
    EXPECT_EQ(inputs.currentValueType(), toInt(NodePortType::Sequence)) << "an unregistered type has value type -1";
}

TEST(TypesTreeComboBox, ChoosingAnEntryInThePopupReportsNewAndPreviousTypes)
{
    TypesTreeComboBox picker;
    picker.resize(200, 38);
    picker.fill(false, false);
    // Integer is set first, so the later report has a known previous type to carry.
    picker.setCurrentType(NodeParameterType::Integer);
    picker.show();
    QSignalSpy changes(&picker, &TypesTreeComboBox::userTypeChanged);
    QSignalSpy shown(&picker, &TypesTreeComboBox::popupShown);
    picker.showPopup();
    QTreeView* view = picker.popupView();
    ASSERT_TRUE(view);
    EXPECT_EQ(shown.size(), 1);
    QStandardItemModel* list = TypesTreeComboBox::sharedList(false, false);
    for (int row = 0; row < list->rowCount(); ++row)
        EXPECT_TRUE(view->isExpanded(list->item(row)->index())) << row;
    // The popup opens with the picker's present entry as the current one.
    EXPECT_EQ(view->currentIndex(), picker.currentEntry());

    // A group row cannot be chosen.
    const QModelIndex group = list->item(7)->index();
    // visualRect is in viewport coordinates, so the click is sent to the viewport and not to the
    // view. The popup must still take the second click after this one.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(group).center());
    EXPECT_EQ(changes.size(), 0);
    // Row 7 is String and its child 2, counted from 0, is Font Combo Box.
    const QModelIndex font = list->item(7)->child(2)->index();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(font).center());
    ASSERT_EQ(changes.size(), 1);
    // The report carries the new parameter and value type first, then the previous pair, so a
    // receiver can undo the change without having stored the old types itself.
    EXPECT_EQ(changes[0][0].value<NodeParameterType>(), NodeParameterType::FontList);
    EXPECT_EQ(changes[0][1].value<NodePortType>(), NodePortType::String);
    EXPECT_EQ(changes[0][2].value<NodeParameterType>(), NodeParameterType::Integer);
    EXPECT_EQ(changes[0][3].value<NodePortType>(), NodePortType::Integer);

    // The wheel over the closed picker changes nothing and is taken.
    QWheelEvent wheel(QPointF(10, 10), picker.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Acceptance is cleared first, so that the later check shows the picker itself took the event;
    // an ignored wheel event would go on to a parent widget.
    wheel.setAccepted(false);
    QCoreApplication::sendEvent(&picker, &wheel);
    EXPECT_TRUE(wheel.isAccepted());
    // A plain combo box steps to a neighbouring entry on a wheel turn. Font Combo Box has one on
    // either side, so a step in either direction would show here.
    EXPECT_EQ(picker.currentParameterType(), toInt(NodeParameterType::FontList));
    EXPECT_EQ(changes.size(), 1);
}

TEST(ValueTypeIcon, TwoColourTypesAreHalfDiscsOthersFullDiscs)
{
    const auto types = TypesRegistry::instance();
    const QtNodes::NodeDataType action = types->nodeDataType(NodePortType::Action);
    // The half-disc checks below make sense just for a type with two colours, so the test stops
    // here if Action is not one.
    ASSERT_TRUE(action.twoTone);
    const QImage twoTone = valueTypeIcon(toInt(NodePortType::Action)).pixmap(14, 14).toImage();
    EXPECT_EQ(twoTone.size(), QSize(14, 14));
    // In the 14-pixel image, row 3 lies in the upper half and row 10 in the lower, at a column
    // near the middle and away from the blended edge. QColor::rgb() reports full opacity, so these
    // comparisons cover the colour and not the alpha.
    EXPECT_EQ(twoTone.pixelColor(7, 3).rgb(), action.color.rgb());
    EXPECT_EQ(twoTone.pixelColor(7, 10).rgb(), action.secondColor.rgb());
    // The corner lies outside the disc and must stay transparent.
    EXPECT_EQ(twoTone.pixelColor(0, 0).alpha(), 0);

    const QtNodes::NodeDataType integer = types->nodeDataType(NodePortType::Integer);
    const QImage disc = valueTypeIcon(toInt(NodePortType::Integer)).pixmap(14, 14).toImage();
    // The same two points give one colour here, which rules out a split disc.
    EXPECT_EQ(disc.pixelColor(7, 3).rgb(), integer.color.rgb());
    EXPECT_EQ(disc.pixelColor(7, 10).rgb(), integer.color.rgb());
    const QImage unknown = valueTypeIcon(99).pixmap(14, 14).toImage();
    // An unknown value type is drawn in the Boolean colour, so the icon is still visible instead
    // of empty.
    EXPECT_EQ(unknown.pixelColor(7, 7).rgb(), types->nodeDataType(NodePortType::Boolean).color.rgb());
}
