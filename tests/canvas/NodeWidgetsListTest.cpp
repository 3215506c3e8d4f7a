/*
 * Checks the two widget columns of a node, left and output: how their heights add up, how their
 * widths come from label and value widths, and how that work is put off behind one dirty flag per
 * column. The list tests each build their own Fixture, whose model provides the list, so nothing
 * carries over between them. Changing a column's items raises its flag, and reading one of its
 * metrics recomputes the column and lowers the flag again. The last test leaves the list aside and
 * asks a single item for its base behaviour.
 */
#include "canvas/NodeWidgetsList.h"

#include "tests/canvas/support/FixedWidgetItem.h"
#include "tests/canvas/support/PlaceholderNodeModel.h"

#include <gtest/gtest.h>

namespace nodeWidgetsListTest {

using namespace QtNodes;
using canvastest::FixedWidgetItem;

namespace {

// The arguments are height, label width, minimum value width and preferred value width, so
// item(22, 40, 5, 20) is 22 high and asks for 40 + 20 = 60 across, or 40 + 5 = 45 at the least.
QSharedPointer<FixedWidgetItem> item(int height, int label, int minValue, int prefValue)
{
    return QSharedPointer<FixedWidgetItem>::create(height, label, minValue, prefValue);
}

struct Fixture
{
    // Has to stay declared ahead of the list: members are initialised in declaration order, and
    // the reference below is bound through this model.
    canvastest::PlaceholderNodeModel model{canvastest::placeholderSpecs().first(), true};
    NodeWidgetsList& list = *model.widgetsList();
};

TEST(CanvasNodeWidgetsList, NewListReportsZeroWithoutWork)
{
    Fixture f;
    EXPECT_FALSE(f.list.leftDirty());
    EXPECT_FALSE(f.list.rightDirty());
    EXPECT_EQ(f.list.totalHeight(), 0U);
    EXPECT_EQ(f.list.outputTotalHeight(), 0U);
    EXPECT_EQ(f.list.minimumWidth(), 0U);
    EXPECT_EQ(f.list.preferredWidth(), 0U);
    EXPECT_EQ(f.list.outputMinimumWidth(), 0U);
    EXPECT_EQ(f.list.outputPreferredWidth(), 0U);
    EXPECT_EQ(f.list.backgroundColor(), QColor(83, 83, 83, 255));
    EXPECT_EQ(f.list.leftColumnWidth(), 0);
}

TEST(CanvasNodeWidgetsList, ColumnMetricsTakeSumsAndMaxima)
{
    Fixture f;
    f.list.appendItem(item(22, 40, 5, 20));
    f.list.appendItem(item(30, 10, 50, 60));
    EXPECT_TRUE(f.list.leftDirty());
    EXPECT_FALSE(f.list.rightDirty());
    // A width is the largest label-plus-value sum of one item. The widest label beside the widest
    // value would give 40 + 60 = 100 here.
    EXPECT_EQ(f.list.preferredWidth(), 70U); // max(40 + 20, 10 + 60)
    EXPECT_EQ(f.list.minimumWidth(), 60U);   // max(40 + 5, 10 + 50)
    EXPECT_EQ(f.list.totalHeight(), 52U);
    EXPECT_FALSE(f.list.leftDirty());
    // The right column was not touched by the left getters.
    EXPECT_FALSE(f.list.rightDirty());
    EXPECT_EQ(f.list.outputTotalHeight(), 0U);
}

TEST(CanvasNodeWidgetsList, ColumnsRefreshSeparately)
{
    Fixture f;
    f.list.appendItem(item(22, 40, 5, 20));
    f.list.appendOutputItem(item(10, 1, 2, 3));
    EXPECT_EQ(f.list.outputPreferredWidth(), 4U);
    EXPECT_TRUE(f.list.leftDirty()); // only the right column was refreshed
    EXPECT_EQ(f.list.totalHeight(), 22U);
    EXPECT_FALSE(f.list.leftDirty());
    EXPECT_TRUE(f.list.removeOutputItem(0));
    EXPECT_TRUE(f.list.rightDirty());
    EXPECT_FALSE(f.list.leftDirty());
    EXPECT_EQ(f.list.outputTotalHeight(), 0U);
}

TEST(CanvasNodeWidgetsList, MetricsFollowItemChangesOnlyAfterAListOperation)
{
    Fixture f;
    auto a = item(22, 10, 5, 20);
    f.list.appendItem(a);
    EXPECT_EQ(f.list.preferredWidth(), 30U);
    // The item does not tell the list about its new width, so the cached 30 stays until the next
    // append raises the flag; then 10 + 100 = 110 is found. The appended item has zero widths and
    // cannot affect that maximum.
    a->setPreferredValueWidth(100);
    EXPECT_EQ(f.list.preferredWidth(), 30U); // cached until marked dirty
    f.list.appendItem(item(1, 0, 0, 0));
    EXPECT_EQ(f.list.preferredWidth(), 110U);
}

struct InsertCase
{
    int index;
    int expectedPosition;
};

TEST(CanvasNodeWidgetsList, InsertClampsIndex)
{
    // With two items present the valid positions are 0 to 2, where 2 appends: -1 is raised to 0
    // and 7 lowered to 2.
    const InsertCase cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {7, 2}};
    for (const InsertCase& c : cases) {
        Fixture f;
        f.list.appendItem(item(1, 0, 0, 0));
        f.list.appendItem(item(2, 0, 0, 0));
        auto inserted = item(3, 0, 0, 0);
        f.list.insertItem(c.index, inserted);
        ASSERT_EQ(f.list.itemCount(), 3);
        EXPECT_EQ(f.list.items().at(c.expectedPosition), inserted) << "index " << c.index;
        EXPECT_TRUE(f.list.leftDirty());
    }
}

TEST(CanvasNodeWidgetsList, RemoveRejectsBadIndexes)
{
    Fixture f;
    EXPECT_FALSE(f.list.removeItem(0));
    EXPECT_FALSE(f.list.leftDirty());
    EXPECT_FALSE(f.list.removeOutputItem(0));
    EXPECT_FALSE(f.list.rightDirty());
    f.list.appendItem(item(1, 0, 0, 0));
    // Lowers the flag that the append raised; otherwise the check after the two refused removals
    // could not tell whether they had raised it.
    f.list.totalHeight();
    EXPECT_FALSE(f.list.removeItem(1));
    EXPECT_FALSE(f.list.removeItem(-1));
    EXPECT_FALSE(f.list.leftDirty());
    EXPECT_TRUE(f.list.removeItem(0));
    EXPECT_EQ(f.list.itemCount(), 0);
    EXPECT_EQ(f.list.totalHeight(), 0U);
}

TEST(CanvasNodeWidgetsList, ClearEmptiesLeftColumnOnly)
{
    Fixture f;
    f.list.appendItem(item(5, 0, 0, 0));
    f.list.appendOutputItem(item(6, 0, 0, 0));
    f.list.clearItems();
    EXPECT_EQ(f.list.itemCount(), 0);
    EXPECT_EQ(f.list.outputItemCount(), 1);
    EXPECT_EQ(f.list.totalHeight(), 0U);
    EXPECT_EQ(f.list.outputTotalHeight(), 6U);
}

TEST(CanvasNodeWidgetsList, CopySharesItemsAndStartsDirty)
{
    Fixture f;
    auto a = item(5, 1, 2, 3);
    f.list.appendItem(a);
    f.list.appendOutputItem(item(7, 1, 1, 1));
    f.list.setBackgroundColor(QColor(1, 2, 3));
    f.list.setLeftColumnWidth(44);
    // Leaves the source's left column clean, so the copy's raised flag cannot simply have been
    // copied. The copy shares the item pointers and the colour, but its left column width starts
    // again at 0.
    f.list.totalHeight();
    NodeWidgetsList copy(f.list);
    EXPECT_EQ(copy.items().first(), a);
    EXPECT_EQ(copy.backgroundColor(), QColor(1, 2, 3));
    EXPECT_EQ(copy.leftColumnWidth(), 0);
    EXPECT_TRUE(copy.leftDirty());
    EXPECT_TRUE(copy.rightDirty());
    EXPECT_EQ(copy.totalHeight(), 5U);
    EXPECT_EQ(copy.outputTotalHeight(), 7U);
}

TEST(CanvasAbstractNodeWidgetItem, BaseAnswers)
{
    FixedWidgetItem fixed(10, 1, 2, 3);
    EXPECT_EQ(fixed.size(), QSize(-1, -1));
    EXPECT_TRUE(fixed.isEnabled());
    fixed.setEnabled(false);
    EXPECT_FALSE(fixed.isEnabled());
    fixed.setSize(QSize(80, 10));
    EXPECT_EQ(fixed.width(), 80);
    EXPECT_FALSE(fixed.hasEditor());
    QPointF pos(1, 1);
    // Stays false because no editor is made, so there is nothing that could call back.
    bool called = false;
    EXPECT_EQ(fixed.createEditor(pos, Qt::red, [&](QWidget*) { called = true; }), nullptr);
    EXPECT_FALSE(called);
    int updates = 0;
    QObject::connect(&fixed, &AbstractNodeWidgetItem::needUpdateNode, [&] { ++updates; });
    fixed.requestNodeUpdate();
    EXPECT_EQ(updates, 1);
}

} // namespace

} // namespace nodeWidgetsListTest
