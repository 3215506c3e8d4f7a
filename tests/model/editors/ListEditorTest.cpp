/*
 * Drives a ListEditor through its owner-facing calls and through its rows' own widgets, then
 * checks row state, list contents and signals. The fixture turns each connected signal into a line
 * of text in one log, so a single comparison covers which signals came, with what arguments and in
 * what order. Tests that check the log load rows with setItems, clear the log, act, and then
 * compare. Many end in expectInvariants, which recomputes numbering, duplicate marks and default
 * count from the rows. Drags are played by calling the editor's drag methods and emitting row
 * signals, with no real drag running.
 */
#include "EditorsTestSupport.h"

#include "model/editors/DropPlaceholderWidget.h"
#include "model/editors/ListEditor.h"
#include "model/editors/ListEditorItem.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The caption is the value's decimal text, so value(2) is {false, false, 2, "2"}, and its line in
// the log ends in the same number twice, as in "removed 3 0 0 2 2".
ListItemData value(std::int32_t v, bool isDefault = false)
{
    return {isDefault, false, v, QString::number(v)};
}

// A separator carries value 0 and an empty caption, which is why its log lines end in a space, as
// in "removed 1 1 0 0 ".
ListItemData separator()
{
    return {false, true, 0, QString()};
}

// Every invariant the editor promises, checked row by row.
void expectInvariants(const ListEditor& editor)
{
    // Counts value rows only, so it falls behind the row index by one for each separator passed:
    // in 0 | 1 the last row has index 2 and number 1.
    int number = 0;
    int defaults = 0;
    int valueItems = 0;
    for (int i = 0; i < editor.count(); ++i) {
        const ListEditorItem* row = editor.item(i);
        EXPECT_EQ(row->index(), i);
        if (row->isSeparator()) {
            EXPECT_EQ(row->labelNumber->text(), "-");
            EXPECT_FALSE(row->isDefault());
            continue;
        }
        ++valueItems;
        EXPECT_EQ(row->number(), number) << "row " << i;
        EXPECT_EQ(row->labelNumber->text(), QString("%1.").arg(number));
        ++number;
        defaults += row->isDefault() ? 1 : 0;
        // Duplicates are worked out afresh by comparing with every other value row, not taken from
        // the editor's marks. Values 5, 5, 6 give true, true, false. Separators are left out,
        // since their 0 would otherwise clash with a real value 0.
        bool shared = false;
        for (int j = 0; j < editor.count(); ++j)
            if (j != i && !editor.item(j)->isSeparator() && editor.item(j)->value() == row->value())
                shared = true;
        EXPECT_EQ(row->isDuplicate(), shared) << "row " << i;
    }
    EXPECT_EQ(editor.valueItemCount(), valueItems);
    // One value row must remain at all times, but a list may have no default at all, because
    // setItems accepts rows of which none is marked.
    EXPECT_GE(valueItems, 1);
    EXPECT_LE(defaults, 1);
}

struct ListFixture : ::testing::Test
{
    ListFixture()
    {
        editor = std::make_unique<ListEditor>(&host);
        record(*editor);
    }

    // Connects the log to an editor. The lines are built with QString::arg, so flags appear as 0
    // or 1: "added 2 1 0 0 " is row 2, a separator, not default, value 0, empty caption.
    void record(ListEditor& e)
    {
        QObject::connect(&e, &ListEditor::itemAdded, [this](int i, bool s, bool d, int v, const QString& c) {
            log.push_back(QString("added %1 %2 %3 %4 %5").arg(i).arg(s).arg(d).arg(v).arg(c).toStdString());
        });
        QObject::connect(
            &e, &ListEditor::itemRemoved, [this](int i, bool s, bool d, int v, const QString& c) {
                log.push_back(
                    QString("removed %1 %2 %3 %4 %5").arg(i).arg(s).arg(d).arg(v).arg(c).toStdString());
            });
        // The new default comes first and the previous one second, so "default 2 0" means that row
        // 2 took over from row 0.
        QObject::connect(&e, &ListEditor::itemSetDefault, [this](int i, int o) {
            log.push_back(QString("default %1 %2").arg(i).arg(o).toStdString());
        });
        QObject::connect(&e, &ListEditor::itemIsSepChanged, [this](int i, bool v) {
            log.push_back(QString("sep %1 %2").arg(i).arg(v).toStdString());
        });
        QObject::connect(&e, &ListEditor::itemValueChanged, [this](int i, int o, int n) {
            log.push_back(QString("value %1 %2 %3").arg(i).arg(o).arg(n).toStdString());
        });
        // The two captions are filled in by one arg call, so a place marker inside the old caption
        // is not mistaken for the place of the new one.
        QObject::connect(&e, &ListEditor::itemCaptionChanged,
                         [this](int i, const QString& o, const QString& n) {
                             log.push_back(QString("caption %1 %2 %3").arg(i).arg(o, n).toStdString());
                         });
        QObject::connect(&e, &ListEditor::itemMoved, [this](int o, int n) {
            log.push_back(QString("moved %1 %2").arg(o).arg(n).toStdString());
        });
    }

    // Flattens the list for comparison. Separators show as -999, so tests that use this must not
    // give a value row that number.
    std::vector<std::int32_t> values() const
    {
        std::vector<std::int32_t> v;
        for (const ListItemData& item : editor->items())
            v.push_back(item.isSeparator ? -999 : item.intValue);
        return v;
    }

    // Declared before editor so that it is destroyed after it. The editor then detaches from its
    // parent first; in the reverse order the parent would delete its child and unique_ptr would
    // delete it again.
    QWidget host;
    std::unique_ptr<ListEditor> editor;
    std::vector<std::string> log;
};

} // namespace

TEST_F(ListFixture, NewEditorShowsOneDefaultRow)
{
    ASSERT_EQ(editor->count(), 1);
    const ListEditorItem* row = editor->item(0);
    EXPECT_EQ(row->labelNumber->text(), "0.");
    EXPECT_EQ(row->spinBoxValue->value(), 0);
    EXPECT_EQ(row->lineEditCaption->text(), "0");
    EXPECT_TRUE(row->isDefault());
    EXPECT_TRUE(row->radioButtonDefault->isChecked());
    // The spin box stops one above the smallest 32-bit integer, so -2147483648 cannot be entered.
    EXPECT_EQ(row->spinBoxValue->minimum(), -2147483647);
    EXPECT_EQ(editor->items(), (ListItemDataList{value(0, true)}));
}

// The expected number is checked both as the new row's value and, in decimal, as its caption.
struct AddCase
{
    const char* name;
    ListItemDataList start;
    std::int32_t expected;
};

class ListEditorAddItem : public ListFixture, public ::testing::WithParamInterface<AddCase>
{
};

// The search for a free value starts at the number of value rows before the call and goes up past
// values in use. For 0 3 5 it starts at 3, which is taken, and gives 4. For 2 | 3 it starts at 2,
// finds 2 and 3 taken, and also gives 4.
TEST_P(ListEditorAddItem, NextValueStartsAtValueItemCount)
{
    editor->setItems(GetParam().start);
    log.clear();
    ASSERT_TRUE(editor->addItem());
    const int last = editor->count() - 1;
    EXPECT_EQ(editor->item(last)->value(), GetParam().expected) << GetParam().name;
    EXPECT_EQ(editor->item(last)->caption(), QString::number(GetParam().expected));
    EXPECT_EQ(log, (std::vector<std::string>{
                       QString("added %1 0 0 %2 %2").arg(last).arg(GetParam().expected).toStdString()}));
    expectInvariants(*editor);
}

// GoogleTest allows no spaces in test names, so the index names each case and the readable name is
// printed on failure instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListEditorAddItem,
    ::testing::Values(AddCase{"0 1 2", {value(0, true), value(1), value(2)}, 3},
                      AddCase{"0 3 5", {value(0, true), value(3), value(5)}, 4},
                      AddCase{"separator does not count", {value(0, true), value(1), separator()}, 2},
                      AddCase{"2 | 3", {value(2, true), separator(), value(3)}, 4}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The new row takes the empty default place, yet the added signal still carries 0 for the default
// flag and no default signal follows. A listener that tracks the default cannot learn of it from
// these signals.
TEST_F(ListFixture, AddedItemBecomesDefaultWhenThereIsNoneButReportsFalse)
{
    editor->setItems({value(0), value(1)});
    EXPECT_EQ(editor->defaultIndex(), -1);
    log.clear();
    editor->addItem();
    EXPECT_EQ(editor->defaultIndex(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"added 2 0 0 2 2"}));
}

// A separator shows fixed text in its caption field although its stored caption is empty, and its
// radio button is disabled so a click cannot make it the default.
TEST_F(ListFixture, NumbersSkipSeparators)
{
    editor->setItems({value(0, true), separator(), value(1)});
    EXPECT_EQ(editor->item(0)->labelNumber->text(), "0.");
    EXPECT_EQ(editor->item(1)->labelNumber->text(), "-");
    EXPECT_EQ(editor->item(1)->lineEditCaption->text(), "<Separator>");
    EXPECT_FALSE(editor->item(1)->radioButtonDefault->isEnabled());
    EXPECT_EQ(editor->item(2)->labelNumber->text(), "1.");
    expectInvariants(*editor);
}

// The log uses row indexes from before the removal, while expectedDefault is the index after it.
// In the first case the default goes to row 2, which becomes row 1 once row 0 is gone.
struct DeleteCase
{
    const char* name;
    ListItemDataList start;
    int deleteRow;
    std::vector<std::string> expectedLog;
    int expectedDefault;
};

class ListEditorUserDelete : public ListFixture, public ::testing::WithParamInterface<DeleteCase>
{
};

// The default moves while the old row is still in the list, so the removal is then reported with
// default flag 0 even for a row that was the default at the click.
TEST_P(ListEditorUserDelete, HandsDefaultOverBeforeReportingRemoval)
{
    const DeleteCase& c = GetParam();
    editor->setItems(c.start);
    log.clear();
    editor->item(c.deleteRow)->buttonDelete->click();
    EXPECT_EQ(log, c.expectedLog) << c.name;
    EXPECT_EQ(editor->defaultIndex(), c.expectedDefault) << c.name;
    expectInvariants(*editor);
}

// The new default is the next value row, with separators skipped. If none follows, the search goes
// back: with row 3 deleted, row 2 is a separator, so row 1 takes over. Deleting the only value row
// does nothing and emits nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListEditorUserDelete,
    ::testing::Values(
        DeleteCase{"default to next",
                   {value(0, true), separator(), value(1), value(2)},
                   0,
                   {"default 2 0", "removed 0 0 0 0 0"},
                   1},
        DeleteCase{"last default to previous",
                   {value(0), value(1), separator(), value(2, true)},
                   3,
                   {"default 1 3", "removed 3 0 0 2 2"},
                   1},
        DeleteCase{"plain row", {value(0, true), value(1), value(2)}, 1, {"removed 1 0 0 1 1"}, 0},
        DeleteCase{"separator", {value(0, true), separator(), value(2)}, 1, {"removed 1 1 0 0 "}, 0},
        DeleteCase{"last value item refused", {separator(), value(4, true)}, 1, {}, 1}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The click toggles the check box before the editor can refuse, so the editor has to set it back.
// The owner calls setItemSeparator and removeItem meet the same refusal, which keeps at least one
// value row in the list.
TEST_F(ListFixture, OnlyValueItemCannotBecomeSeparator)
{
    editor->setItems({separator(), value(3, true)});
    log.clear();
    editor->item(1)->checkBoxSeparator->click();
    EXPECT_FALSE(editor->item(1)->checkBoxSeparator->isChecked());
    EXPECT_FALSE(editor->item(1)->isSeparator());
    EXPECT_TRUE(log.empty());
    editor->setItemSeparator(1, true);
    EXPECT_FALSE(editor->item(1)->isSeparator());
    EXPECT_FALSE(editor->removeItem(1));
    expectInvariants(*editor);
}

// As on deletion, the default is handed over before the change itself is reported. Switching back
// gives the row its number again but not the default, so the second log holds only the sep line.
TEST_F(ListFixture, SeparatorSwitchHandsDefaultOverAndRenumbers)
{
    editor->setItems({value(0, true), value(1), value(2)});
    log.clear();
    editor->item(0)->checkBoxSeparator->click();
    EXPECT_EQ(log, (std::vector<std::string>{"default 1 0", "sep 0 1"}));
    EXPECT_EQ(editor->item(1)->labelNumber->text(), "0.");
    expectInvariants(*editor);
    log.clear();
    editor->item(0)->checkBoxSeparator->click();
    EXPECT_EQ(log, (std::vector<std::string>{"sep 0 0"}));
    EXPECT_EQ(editor->item(2)->labelNumber->text(), "2.");
    expectInvariants(*editor);
}

// Changing one row must refresh the marks of others: when row 1 goes from 5 to 7, row 0 loses its
// mark though it was not touched. Setting row 2 to 7 then marks rows 1 and 2.
TEST_F(ListFixture, DuplicateValuesAreMarkedUntilOneChanges)
{
    editor->setItems({value(5, true), value(5), value(6)});
    EXPECT_TRUE(editor->item(0)->isDuplicate());
    EXPECT_TRUE(editor->item(1)->isDuplicate());
    EXPECT_FALSE(editor->item(2)->isDuplicate());
    log.clear();
    editor->item(1)->spinBoxValue->setValue(7);
    EXPECT_EQ(log, (std::vector<std::string>{"value 1 5 7"}));
    EXPECT_FALSE(editor->item(0)->isDuplicate());
    EXPECT_FALSE(editor->item(1)->isDuplicate());
    editor->setItemValue(2, 7);
    EXPECT_TRUE(editor->item(1)->isDuplicate());
    EXPECT_TRUE(editor->item(2)->isDuplicate());
    expectInvariants(*editor);
}

// A click on the row that is already the default is still reported, with the same index twice. The
// radio buttons exclude each other across rows.
TEST_F(ListFixture, RadioClicksReportDefaultChanges)
{
    editor->setItems({value(0, true), value(1)});
    log.clear();
    editor->item(0)->radioButtonDefault->click();
    editor->item(1)->radioButtonDefault->click();
    EXPECT_EQ(log, (std::vector<std::string>{"default 0 0", "default 1 0"}));
    EXPECT_FALSE(editor->item(0)->radioButtonDefault->isChecked());
    EXPECT_TRUE(editor->item(1)->radioButtonDefault->isChecked());
    EXPECT_EQ(editor->defaultIndex(), 1);
}

// setText does not emit editingFinished, so the test emits it by hand. Empty text is replaced by
// the old caption without a signal, and a second editingFinished with unchanged text reports
// nothing more.
TEST_F(ListFixture, CaptionEditsAreReportedAndEmptyTextIsRefused)
{
    QLineEdit* edit = editor->item(0)->lineEditCaption;
    edit->setText("");
    emit edit->editingFinished();
    EXPECT_EQ(edit->text(), "0");
    EXPECT_TRUE(log.empty());
    edit->setText("Zero");
    emit edit->editingFinished();
    emit edit->editingFinished();
    EXPECT_EQ(log, (std::vector<std::string>{"caption 0 0 Zero"}));
    EXPECT_EQ(editor->items()[0].strValue, "Zero");
}

// Calls made by the owner emit none of the logged signals, even when they move the default or
// change a value. Only edits through the widgets, addItem and drops are logged in these tests.
TEST_F(ListFixture, OwnerOperationsAreSilentAndKeepInvariants)
{
    editor->setItems({value(0, true), value(1), value(2)});
    log.clear();
    ASSERT_TRUE(editor->insertItem(1, true, false, 0, QString()));
    // Value 1 is already in use, so the row gets a free one: the list holds three value rows, 3 is
    // free, and the new row becomes 3 and takes the default from row 1.
    ASSERT_TRUE(editor->insertItem(0, false, true, 1, "one again"));
    EXPECT_EQ(values(), (std::vector<std::int32_t>{3, 0, -999, 1, 2}));
    EXPECT_EQ(editor->defaultIndex(), 0);
    expectInvariants(*editor);
    // A target past the end is cut to the last index, here 4, and the result is the index reached.
    // A move onto itself or from a row that does not exist returns -1.
    EXPECT_EQ(editor->moveItem(0, 10), 4);
    EXPECT_EQ(values(), (std::vector<std::int32_t>{0, -999, 1, 2, 3}));
    EXPECT_EQ(editor->moveItem(2, 2), -1);
    EXPECT_EQ(editor->moveItem(7, 0), -1);
    expectInvariants(*editor);
    // Row 4 was the default and no value row follows it, so the default falls back to row 3.
    EXPECT_TRUE(editor->removeItem(4));
    EXPECT_EQ(editor->defaultIndex(), 3);
    EXPECT_FALSE(editor->removeItem(9));
    editor->setItemSeparator(0, true);
    editor->setDefaultItem(1); // a separator never becomes the default
    EXPECT_EQ(editor->defaultIndex(), 3);
    editor->setItemCaption(2, "two");
    EXPECT_EQ(editor->item(2)->lineEditCaption->text(), "two");
    expectInvariants(*editor);
    EXPECT_TRUE(log.empty());
}

// The order is begin, enter a row, drop, end. Entering row 2 sets the drop target, dropItem does
// the move and reports it, and the default travels with its row from 0 to 2.
TEST_F(ListFixture, DraggingFirstRowOntoThirdMovesIt)
{
    editor->setItems({value(1, true), value(2), value(3)});
    log.clear();
    ListEditorItem* first = editor->item(0);
    ListEditorItem* third = editor->item(2);
    editor->beginItemDrag(first);
    ASSERT_TRUE(editor->isDraggingItem());
    ASSERT_NE(editor->dragPlaceholder(), nullptr);
    // The host is never shown, so isVisible would be false for every row; isHidden tells a row
    // that was itself hidden from one whose parent is not shown.
    EXPECT_TRUE(first->isHidden());
    emit third->dragEntered(third);
    EXPECT_EQ(editor->dropTarget(), 2);
    // The payload is the row index in four bytes, high byte first. No QDrag takes the object over
    // here, so the test owns it.
    std::unique_ptr<QMimeData> mime(ListEditor::makeItemMimeData(0));
    EXPECT_EQ(mime->data(ListEditor::kMimeType), QByteArray::fromHex("00000000"));
    EXPECT_TRUE(editor->dropItem(mime.get()));
    editor->endItemDrag();
    EXPECT_EQ(values(), (std::vector<std::int32_t>{2, 3, 1}));
    EXPECT_EQ(log, (std::vector<std::string>{"moved 0 2"}));
    EXPECT_FALSE(first->isHidden());
    EXPECT_FALSE(editor->isDraggingItem());
    EXPECT_EQ(editor->defaultIndex(), 2);
    expectInvariants(*editor);
}

// Without dropItem, endItemDrag only shows the hidden row again: the target set by dragEntered is
// not acted on and nothing is reported.
TEST_F(ListFixture, DragEndedElsewhereLeavesOrder)
{
    editor->setItems({value(1, true), value(2), value(3)});
    log.clear();
    editor->beginItemDrag(editor->item(1));
    emit editor->item(0)->dragEntered(editor->item(0));
    editor->endItemDrag();
    EXPECT_EQ(values(), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_FALSE(editor->item(1)->isHidden());
    EXPECT_TRUE(log.empty());
}

struct CopyCase
{
    const char* name;
    QString mimeType;
    QByteArray data;
    bool sourceIsEditor;
    std::vector<std::string> expectedLog;
};

class ListEditorExternalDrop : public ListFixture, public ::testing::WithParamInterface<CopyCase>
{
};

// The index in the payload is looked up in the source editor. Row 1 there has value 1, which is
// taken here, so the copy gets 2 but keeps the caption "one" and loses its default flag. The
// source keeps all three rows.
TEST_P(ListEditorExternalDrop, AppendsNonDefaultCopyWithFreeValue)
{
    const CopyCase& c = GetParam();
    ListEditor source(&host);
    QObject notAnEditor;
    source.setItems({value(0), {true, false, 1, "one"}, separator()});
    editor->setItems({value(0, true), value(1)});
    log.clear();
    QMimeData mime;
    mime.setData(c.mimeType, c.data);
    editor->copyDroppedItem(&mime, c.sourceIsEditor ? static_cast<QObject*>(&source) : &notAnEditor);
    EXPECT_EQ(log, c.expectedLog) << c.name;
    // Each case expects either no signal or one added line, so the length of the log is also the
    // number of rows appended.
    EXPECT_EQ(editor->count(), 2 + int(c.expectedLog.size())) << c.name;
    EXPECT_EQ(source.count(), 3);
    EXPECT_EQ(editor->defaultIndex(), 0);
    expectInvariants(*editor);
}

// The refused cases leave the list unchanged: index 3 is one past the source's last row, two bytes
// are too few for an index, and both the format and the source's class must match.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListEditorExternalDrop,
    ::testing::Values(
        CopyCase{"value taken here",
                 ListEditor::kMimeType,
                 QByteArray::fromHex("00000001"),
                 true,
                 {"added 2 0 0 2 one"}},
        CopyCase{
            "separator", ListEditor::kMimeType, QByteArray::fromHex("00000002"), true, {"added 2 1 0 0 "}},
        CopyCase{
            "index outside the source", ListEditor::kMimeType, QByteArray::fromHex("00000003"), true, {}},
        CopyCase{"short data", ListEditor::kMimeType, QByteArray::fromHex("0000"), true, {}},
        CopyCase{"other format", "text/plain", QByteArray::fromHex("00000001"), true, {}},
        CopyCase{
            "source not a list editor", ListEditor::kMimeType, QByteArray::fromHex("00000001"), false, {}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The placeholder is a child of the editor's parent, not of the editor, so its geometry equals the
// editor's in the same coordinates.
TEST_F(ListFixture, ExternalPlaceholderCoversEditorAndHidesOnLeave)
{
    editor->setGeometry(5, 6, 200, 80);
    emit editor->item(0)->dragEnteredExternal();
    DropPlaceholderWidget* placeholder = editor->externalPlaceholder();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->parentWidget(), &host);
    EXPECT_EQ(placeholder->geometry(), QRect(5, 6, 200, 80));
    EXPECT_FALSE(placeholder->isHidden());
    emit placeholder->dragLeave();
    EXPECT_TRUE(placeholder->isHidden());
}

// Mixes edits so that each starts from the state the last one left. Row 3 becomes a second 0, row
// 0 turns into a separator and hands the default to row 1, separator row 2 becomes a value row,
// and deleting row 1 passes the default on.
TEST_F(ListFixture, SequenceOfUserEditsKeepsInvariants)
{
    editor->setItems({value(0, true), value(1), separator(), value(1), value(4)});
    expectInvariants(*editor);
    editor->item(3)->spinBoxValue->setValue(0);
    expectInvariants(*editor);
    editor->item(0)->checkBoxSeparator->click();
    expectInvariants(*editor);
    editor->item(2)->checkBoxSeparator->click();
    expectInvariants(*editor);
    editor->item(1)->buttonDelete->click();
    expectInvariants(*editor);
    editor->addItem();
    expectInvariants(*editor);
    // Moves the only separator from the top to index 3, which leaves the added value row last, so
    // its radio button can be clicked below.
    editor->moveItem(0, 3);
    expectInvariants(*editor);
    editor->item(editor->count() - 1)->radioButtonDefault->click();
    expectInvariants(*editor);
    EXPECT_EQ(editor->defaultIndex(), editor->count() - 1);
}
