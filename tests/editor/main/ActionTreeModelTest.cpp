// The actions tree model: the item-model contract (checked by Qt's model
// tester while the tree changes), row numbering categories then actions, the
// roles, the drag format round trip and drop rules, and the internal drag
// primitives, including a cancelled drag that restores everything.
#include "editor/main/ActionTreeItem.h"
#include "editor/main/ActionTreeModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QMimeData>

#include <memory>

namespace {

// Category rows under the root are 0 for "<Uncategorized>", 1 for Work and 2 for Other. Other
// starts empty, so tests that drop or drag into it can compare its whole content.
struct Tree
{
    Tree()
    {
        auto* root = new ActionTreeItem(0, true, QString());
        uncategorized = root->appendCategory(-1, QStringLiteral("<Uncategorized>"));
        // This is what later keeps the edit and drag flags off this category, which the flags test
        // compares exactly.
        uncategorized->setEditable(false);
        work = root->appendCategory(1, QStringLiteral("Work"));
        other = root->appendCategory(2, QStringLiteral("Other"));
        // Only Resize gets a shortcut, so the roles test has both a set and an empty one to read
        // back.
        work->appendAction(3, QStringLiteral("Resize"), QStringLiteral("/a/resize.bwf"), QKeySequence("Ctrl+1"));
        work->appendAction(4, QStringLiteral("Crop"), QStringLiteral("/a/crop.bwb"), QKeySequence());
        work->appendAction(5, QStringLiteral("Sharpen"), QStringLiteral("/a/sharpen.bwf"), QKeySequence());
        model = std::make_unique<ActionTreeModel>(root);
        // The tester is attached once the tree is complete and then watches every later change. In
        // Fatal mode a breach of the model contract aborts the test program instead of failing a
        // single expectation.
        tester = std::make_unique<QAbstractItemModelTester>(model.get(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    // The tester refers to the model, so it has to go first. Doing it by hand keeps this order
    // even if the two members are declared the other way round.
    ~Tree()
    {
        tester.reset();
        model.reset();
    }
    QModelIndex category(const ActionTreeItem* item) const { return model->indexFor(item); }
    // Reads the tree itself, not the model. Placeholders appear in brackets: "[a]" stands in for
    // the action a, and "[]" is a placeholder without a caption.
    QStringList captions(const ActionTreeItem* category) const
    {
        QStringList list;
        for (const ActionTreeItem* action : category->actions())
            list << (action->isPlaceholder() ? QStringLiteral("[") + action->caption() + QStringLiteral("]")
                                             : action->caption());
        return list;
    }

    // These point into the model's tree, so each is usable only while its category is still there.
    ActionTreeItem* uncategorized;
    ActionTreeItem* work;
    ActionTreeItem* other;
    std::unique_ptr<ActionTreeModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST(ActionTreeItem, RowsNumberCategoriesThenActions)
{
    // The rows are c0 = 0, c1 = 1, a0 = 2 and a1 = 3, because actions are numbered after the last
    // category.
    ActionTreeItem parent(0, true, QString());
    ActionTreeItem* c0 = parent.appendCategory(1, QStringLiteral("c0"));
    ActionTreeItem* c1 = parent.appendCategory(2, QStringLiteral("c1"));
    ActionTreeItem* a0 = parent.appendAction(3, QStringLiteral("a0"), QStringLiteral("/f0"), {});
    parent.appendAction(4, QStringLiteral("a1"), QStringLiteral("/f1"), {});
    EXPECT_EQ(parent.child(0), c0);
    EXPECT_EQ(parent.child(2), a0);
    // Row 4 is one past the end of four children and gives null.
    EXPECT_EQ(parent.child(4), nullptr);
    EXPECT_EQ(a0->row(), 2);
    EXPECT_EQ(c1->row(), 1);
    parent.removeCategories(1, 1);
    // The argument is a row, not a position among the actions. With c1 gone the rows are c0 = 0,
    // a0 = 1 and a1 = 2, so row 1 removes a0 and a1 is what remains.
    parent.removeActions(1, 1);
    ASSERT_EQ(parent.childCount(), 2);
    EXPECT_EQ(parent.child(1)->caption(), QStringLiteral("a1"));
}

// The index gives a file's items in the order they were filed, whichever of
// them goes first, and forgets the file with its last item; it knows whether
// any file is shown twice as items come, go and change their file.
TEST(ActionTreeItem, FileIndexKeepsTheOrderOfFilingAndForgetsAPathWithItsLastItem)
{
    using Items = QList<ActionTreeItem*>;
    // The index is static and shared by all trees, so the test uses paths that no other test here
    // files.
    const QString path = QStringLiteral("/tmp/index-test.bwf");
    const QString other = QStringLiteral("/tmp/index-other.bwf");
    {
        // The inner scope ends the tree's life before the last checks, which shows that destroying
        // items takes them out of the index too.
        ActionTreeItem parent(0, true, QString());
        ActionTreeItem* a = parent.appendAction(1, QStringLiteral("a"), path, {});
        ActionTreeItem* b = parent.appendAction(2, QStringLiteral("b"), path, {});
        ActionTreeItem* c = parent.appendAction(3, QStringLiteral("c"), path, {});
        // The placeholder has no file and must not show up in the index. It also pushes the
        // actions down one row, which is why the removals below ask each item for its row.
        parent.insertPlaceholder(0, QStringLiteral("p"), {});
        EXPECT_EQ(ActionTreeItem::itemsForFile(path), (Items{a, b, c}));
        EXPECT_FALSE(ActionTreeItem::everyFileShownOnce());
        parent.removeActions(a->row(), 1);
        EXPECT_TRUE(ActionTreeItem::fileIndexed(path));
        EXPECT_EQ(ActionTreeItem::itemsForFile(path), (Items{b, c}));
        EXPECT_FALSE(ActionTreeItem::everyFileShownOnce());

        // Changing the file name refiles the item: it leaves the old path and goes to the end of
        // the new one. Both paths then have one item each, so no file is shown twice.
        b->setFileName(other);
        EXPECT_EQ(ActionTreeItem::itemsForFile(path), (Items{c}));
        EXPECT_EQ(ActionTreeItem::itemsForFile(other), (Items{b}));
        EXPECT_TRUE(ActionTreeItem::everyFileShownOnce());
        // This takes the last item from the first path, which must then be unknown to the index
        // and not just hold an empty list.
        c->setFileName(other);
        EXPECT_FALSE(ActionTreeItem::fileIndexed(path));
        EXPECT_TRUE(ActionTreeItem::itemsForFile(path).isEmpty());
        EXPECT_EQ(ActionTreeItem::itemsForFile(other), (Items{b, c}));
        EXPECT_FALSE(ActionTreeItem::everyFileShownOnce());
        parent.removeActions(c->row(), 1);
        EXPECT_EQ(ActionTreeItem::itemsForFile(other), (Items{b}));
        EXPECT_TRUE(ActionTreeItem::everyFileShownOnce());
        // The second path is left with two items on purpose, so the end of the scope has to clear
        // a duplicate as well.
        parent.appendAction(4, QStringLiteral("d"), other, {});
        EXPECT_FALSE(ActionTreeItem::everyFileShownOnce());
    }
    // With no items left the answer is true. This holds only if the trees of earlier tests have
    // been destroyed.
    EXPECT_TRUE(ActionTreeItem::everyFileShownOnce());
    EXPECT_FALSE(ActionTreeItem::fileIndexed(path));
    EXPECT_FALSE(ActionTreeItem::fileIndexed(other));
}

TEST(ActionTreeModel, RolesAndFlags)
{
    Tree t;
    const QModelIndex work = t.category(t.work);
    const QModelIndex resize = t.model->index(0, 0, work);
    const QModelIndex crop = t.model->index(1, 0, work);
    // The first count is the three categories and the second is Work's three actions; the numbers
    // are equal by chance.
    EXPECT_EQ(t.model->rowCount(), 3);
    EXPECT_EQ(t.model->rowCount(work), 3);
    EXPECT_EQ(resize.data(Qt::DisplayRole).toString(), QStringLiteral("Resize"));
    // Column 1 shows the file name, the same text that the tooltip of column 0 gives.
    EXPECT_EQ(t.model->index(0, 1, work).data().toString(), QStringLiteral("/a/resize.bwf"));
    EXPECT_EQ(resize.data(Qt::ToolTipRole).toString(), QStringLiteral("/a/resize.bwf"));
    // Roles are given by number here: 257 returns the id, 258 the shortcut as text, and 259
    // whether the row is a placeholder.
    EXPECT_EQ(resize.data(257).toLongLong(), 3);
    EXPECT_EQ(resize.data(258).toString(), QStringLiteral("Ctrl+1"));
    EXPECT_EQ(crop.data(258).toString(), QString());
    EXPECT_FALSE(resize.data(259).toBool());
    EXPECT_TRUE(t.model->setData(resize, true, 356));
    EXPECT_TRUE(resize.data(356).toBool());
    EXPECT_TRUE(t.model->setData(resize, true, 357));
    EXPECT_TRUE(resize.data(357).toBool());
    EXPECT_FALSE(resize.data(Qt::DecorationRole).isValid());
    // The caption cannot be set through the display role; renaming goes through the edit role.
    EXPECT_FALSE(t.model->setData(resize, QStringLiteral("x"), Qt::DisplayRole));

    const QModelIndex uncategorized = t.category(t.uncategorized);
    // Compared as a whole, so an extra edit or drag flag would fail. The checks on Work below test
    // single bits only.
    EXPECT_EQ(t.model->flags(uncategorized), Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDropEnabled);
    EXPECT_TRUE(t.model->flags(work) & Qt::ItemIsDragEnabled);
    EXPECT_TRUE(t.model->flags(work) & Qt::ItemIsEditable);
    // The empty area accepts drops as far as the flags go; whether given data may land there is
    // decided by canDropMimeData.
    EXPECT_EQ(t.model->flags(QModelIndex()), Qt::ItemIsDropEnabled);
    EXPECT_FALSE(t.model->insertRows(0, 1));
}

TEST(ActionTreeModel, RenameAnnouncesDisplayAndEditRoles)
{
    Tree t;
    const QModelIndex crop = t.model->index(1, 0, t.category(t.work));
    QList<int> roles;
    QObject::connect(t.model.get(), &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex&, const QModelIndex&, const QList<int>& r) { roles = r; });
    // Without a role argument setData uses Qt::EditRole. Views paint the display role, so the
    // change has to announce both.
    EXPECT_TRUE(t.model->setData(crop, QStringLiteral("Crop tight")));
    EXPECT_EQ(t.work->actions()[1]->caption(), QStringLiteral("Crop tight"));
    EXPECT_EQ(roles, (QList<int>{Qt::DisplayRole, Qt::EditRole}));
}

TEST(ActionTreeModel, DragFormatRoundTripsOntoAnotherCategoryOnly)
{
    Tree t;
    const QModelIndex work = t.category(t.work);
    const QModelIndex other = t.category(t.other);
    // The caller owns the returned data. Rows 0 and 2 leave out Crop, so the format must carry a
    // selection with a gap.
    std::unique_ptr<QMimeData> data(
        t.model->mimeData({t.model->index(0, 0, work), t.model->index(2, 0, work)}));
    ASSERT_TRUE(data->hasFormat(QStringLiteral("application/action.tree.model.list")));
    EXPECT_EQ(t.model->mimeTypes(), QStringList{QStringLiteral("application/action.tree.model.list")});

    // The refusals are, in turn, the category the actions come from, a column other than 0, and
    // the root. Row -1 means onto the parent itself, not between its rows.
    EXPECT_FALSE(t.model->canDropMimeData(data.get(), Qt::MoveAction, -1, 0, work));
    EXPECT_FALSE(t.model->canDropMimeData(data.get(), Qt::MoveAction, -1, 1, other));
    EXPECT_FALSE(t.model->canDropMimeData(data.get(), Qt::MoveAction, -1, 0, QModelIndex()));
    ASSERT_TRUE(t.model->canDropMimeData(data.get(), Qt::MoveAction, -1, 0, other));

    int dropped = 0;
    QObject::connect(t.model.get(), &ActionTreeModel::actionsDropped, [&](QModelIndex i) {
        ++dropped;
        EXPECT_EQ(i, other);
    });
    // The drop inserts new items but does not remove the sources, which is why Resize's file has
    // two items afterwards and the copy has the same id, 3.
    EXPECT_TRUE(t.model->dropMimeData(data.get(), Qt::MoveAction, -1, 0, other));
    EXPECT_EQ(dropped, 1);
    ASSERT_EQ(t.other->actionCount(), 2);
    const ActionTreeItem* copy = t.other->actions()[0];
    EXPECT_EQ(copy->caption(), QStringLiteral("Resize"));
    EXPECT_EQ(copy->id(), 3);
    EXPECT_EQ(copy->fileName(), QStringLiteral("/a/resize.bwf"));
    EXPECT_EQ(copy->shortcut(), QKeySequence("Ctrl+1"));
    EXPECT_EQ(t.other->actions()[1]->caption(), QStringLiteral("Sharpen"));
    EXPECT_EQ(ActionTreeItem::itemsForFile(QStringLiteral("/a/resize.bwf")).size(), 2);
    // An ignored drop counts as handled even on Work, where the move was refused above.
    EXPECT_TRUE(t.model->dropMimeData(data.get(), Qt::IgnoreAction, -1, 0, work));
}

TEST(ActionTreeModel, CategoriesDropOnlyOnRealCategoriesAndInsertNothing)
{
    Tree t;
    std::unique_ptr<QMimeData> data(t.model->mimeData({t.category(t.work)}));
    EXPECT_FALSE(t.model->canDropMimeData(data.get(), Qt::MoveAction, -1, 0, t.category(t.uncategorized)));
    EXPECT_TRUE(t.model->canDropMimeData(data.get(), Qt::MoveAction, -1, 0, t.category(t.other)));
    // The drop of a category is accepted, yet adds nothing to the target.
    EXPECT_TRUE(t.model->dropMimeData(data.get(), Qt::MoveAction, -1, 0, t.category(t.other)));
    EXPECT_EQ(t.other->childCount(), 0);
    QMimeData junk;
    // The right format name is not enough: the content has to be readable as well.
    junk.setData(QStringLiteral("application/action.tree.model.list"), QByteArray("\x01", 1));
    EXPECT_FALSE(t.model->canDropMimeData(&junk, Qt::MoveAction, -1, 0, t.category(t.other)));
}

TEST(ActionTreeModel, MoveRowsKeepsKindsApart)
{
    Tree t;
    const QModelIndex work = t.category(t.work);
    // As in Qt, the last argument is the row to insert before, so Sharpen at row 2 goes to the
    // front.
    EXPECT_TRUE(t.model->moveRows(work, 2, 1, work, 0));
    EXPECT_EQ(t.captions(t.work), (QStringList{"Sharpen", "Resize", "Crop"}));
    // A block keeps its inner order when it changes category.
    EXPECT_TRUE(t.model->moveRows(work, 0, 2, t.category(t.other), 0));
    EXPECT_EQ(t.captions(t.work), (QStringList{"Crop"}));
    EXPECT_EQ(t.captions(t.other), (QStringList{"Sharpen", "Resize"}));
    // Categories move under the root in the same way: Other goes from row 2 to before row 1, ahead
    // of Work.
    EXPECT_TRUE(t.model->moveRows(QModelIndex(), 2, 1, QModelIndex(), 1));
    EXPECT_EQ(t.model->root()->child(1), t.other);
    // Five rows reach past the end, so the whole call is refused.
    EXPECT_FALSE(t.model->moveRows(work, 0, 5, work, 0));
}

TEST(ActionTreeModel, RemovingRowsDeletesCategoriesAndActions)
{
    Tree t;
    EXPECT_TRUE(t.model->removeRows(1, 2, t.category(t.work)));
    EXPECT_EQ(t.captions(t.work), (QStringList{"Resize"}));
    // The removed item is destroyed, not just detached, so its file leaves the index.
    EXPECT_FALSE(ActionTreeItem::fileIndexed(QStringLiteral("/a/crop.bwb")));
    // The root has three rows; a count that is too large removes none of them.
    EXPECT_FALSE(t.model->removeRows(0, 5));
}

// Five actions a..e in one category, for the drag cases.
struct FiveActions : Tree
{
    FiveActions()
    {
        // Appending actions to Other does not change its own row, so one index serves the whole
        // loop. The items share the id 0 and are told apart by caption.
        const QModelIndex index = category(other);
        for (const char* name : {"a", "b", "c", "d", "e"})
            model->appendItem(index, new ActionTreeItem(0, false, QLatin1String(name)));
    }
};

struct DragCase
{
    const char* name;
    QList<int> dragged;
    // The row under the pointer, counted while the placeholders stand in for the dragged items.
    int hovered;
    QStringList after;
};

class InternalDrag : public testing::TestWithParam<DragCase>
{
};

TEST_P(InternalDrag, DropLandsWhereTheBlockIs)
{
    FiveActions t;
    const QModelIndex other = t.category(t.other);
    QModelIndexList dragged;
    for (int row : GetParam().dragged)
        dragged << t.model->index(row, 0, other);
    t.model->startItemsDrag(other, dragged);
    // Each dragged action is replaced by a placeholder, so the row count does not change.
    EXPECT_EQ(t.other->actionCount(), 5);
    t.model->dragItemsOver(other, GetParam().hovered);
    t.model->finishItemsDrag(other);
    EXPECT_EQ(t.captions(t.other), GetParam().after);
    // Finishing must also clear the drag state, or the next drag would begin with old items.
    EXPECT_TRUE(t.model->draggedItems().isEmpty());
    EXPECT_EQ(t.model->placeholderRow(), -1);
}

// Moving down, the block lands behind the hovered row; moving up, in front of it. Dragging b onto
// c gives a, c, b, while dragging d onto b gives a, d, b.
const DragCase kDragCases[] = {
    {"FirstTwoOntoTheLast", {0, 1}, 4, {"c", "d", "e", "a", "b"}},
    {"UpOntoAnother", {3}, 1, {"a", "d", "b", "c", "e"}},
    {"DownOntoTheNext", {1}, 2, {"a", "c", "b", "d", "e"}},
    {"OntoItselfsNeighbourKeepsOrder", {2, 3}, 4, {"a", "b", "e", "c", "d"}},
};

// The case names become part of the test names, so they must be unique and contain only letters
// and digits.
INSTANTIATE_TEST_SUITE_P(All, InternalDrag, testing::ValuesIn(kDragCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ActionTreeModel, BlockFollowsThePointerAndACancelRestoresEverything)
{
    FiveActions t;
    const QModelIndex other = t.category(t.other);
    // The rows are passed as 3 then 0, to show that the drag sorts them: the first dragged item is
    // the one from row 0.
    t.model->startItemsDrag(other, {t.model->index(3, 0, other), t.model->index(0, 0, other)});
    ASSERT_EQ(t.model->draggedItems().size(), 2);
    EXPECT_EQ(t.model->draggedItems()[0].first, 0);
    EXPECT_EQ(t.captions(t.other), (QStringList{"[a]", "b", "c", "[d]", "e"}));
    // On the first hover the scattered placeholders gather into one block. It comes from above the
    // hovered e, so it goes behind it.
    t.model->dragItemsOver(other, 4);
    EXPECT_EQ(t.captions(t.other), (QStringList{"b", "c", "e", "[a]", "[d]"}));
    t.model->dragItemsOver(other, 0);
    EXPECT_EQ(t.captions(t.other), (QStringList{"[a]", "[d]", "b", "c", "e"}));
    // Hovering a placeholder changes nothing.
    t.model->dragItemsOver(other, 1);
    EXPECT_EQ(t.model->placeholderRow(), 0);
    // Leaving puts each placeholder back at its item's own row, 0 and 3, while the drag goes on.
    // Only the cancel brings the actions back.
    t.model->leaveItemsDrag(other);
    EXPECT_EQ(t.captions(t.other), (QStringList{"[a]", "b", "c", "[d]", "e"}));
    t.model->cancelItemsDrag(other);
    EXPECT_EQ(t.captions(t.other), (QStringList{"a", "b", "c", "d", "e"}));
    for (const ActionTreeItem* action : t.other->actions())
        EXPECT_EQ(action->parent(), t.other);
}

TEST(ActionTreeModel, CancelWhileTheBlockIsShownRestoresEverything)
{
    FiveActions t;
    const QModelIndex other = t.category(t.other);
    t.model->startItemsDrag(other, {t.model->index(1, 0, other)});
    // The order is now a, c, d, e, [b]. Cancelling without leaving first must return b to row 1,
    // not put it where the block stands.
    t.model->dragItemsOver(other, 4);
    t.model->cancelItemsDrag(other);
    EXPECT_EQ(t.captions(t.other), (QStringList{"a", "b", "c", "d", "e"}));
}

TEST(ActionTreeModel, EmptyPlaceholdersAndItemInsertion)
{
    Tree t;
    const QModelIndex other = t.category(t.other);
    t.model->insertEmptyPlaceholders(other, 0, 2);
    EXPECT_EQ(t.captions(t.other), (QStringList{"[]", "[]"}));
    EXPECT_TRUE(t.model->index(0, 0, other).data(259).toBool());
    t.model->removeRows(0, 2, other);
    // Created without a parent; appendItem puts this very object into the tree, so the test does
    // not delete it.
    auto* loose = new ActionTreeItem(9, false, QStringLiteral("Loose"), QStringLiteral("/a/loose.bwf"));
    t.model->appendItem(other, loose);
    EXPECT_EQ(loose->parent(), t.other);
    EXPECT_EQ(t.captions(t.other), (QStringList{"Loose"}));
    // Not a category: nothing happens.
    t.model->insertEmptyPlaceholders(t.model->index(0, 0, other), 0, 1);
    EXPECT_EQ(loose->childCount(), 0);
}

TEST(ActionTreeModel, ClickSignalsCarryTheItemAndNothingForInvalidIndexes)
{
    Tree t;
    const ActionTreeItem* edited = nullptr;
    int shortcuts = 0;
    QObject::connect(t.model.get(), &ActionTreeModel::editActionClicked, [&](const ActionTreeItem* i) { edited = i; });
    QObject::connect(t.model.get(), &ActionTreeModel::setShortcutActionClicked, [&](const ActionTreeItem*) { ++shortcuts; });
    t.model->emitEditActionClicked(t.model->index(1, 0, t.category(t.work)));
    // The signal passes the tree's own item, here Crop, so a receiver can use it only while that
    // item exists.
    EXPECT_EQ(edited, t.work->actions()[1]);
    t.model->emitSetShortcutActionClicked(QModelIndex());
    EXPECT_EQ(shortcuts, 0);
}

} // namespace
