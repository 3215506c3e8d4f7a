#include "model/pickers/FileFilterListEditor.h"

#include <QAction>
#include <QListView>
#include <QStringListModel>
#include <gtest/gtest.h>

namespace {

class FileFilterListEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor.setFilters({"PNG (*.png)", "JPEG (*.jpg)", "Any (*)"});
        QObject::connect(&editor, &FileFilterListEditor::filtersEdited,
                         [this](const FileFilterChange& c) { changes.push_back(c); });
    }

    void selectRow(int row) { editor.listView()->setCurrentIndex(editor.model()->index(row)); }

    FileFilterListEditor editor;
    std::vector<FileFilterChange> changes;
};

} // namespace

TEST_F(FileFilterListEditorTest, SetFiltersReportsNothing)
{
    editor.setFilters({"A (*.a)"});
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(editor.model()->stringList(), QStringList{"A (*.a)"});
    EXPECT_EQ(editor.filters(), QStringList{"A (*.a)"});
}

TEST_F(FileFilterListEditorTest, ToolBarActionsInOrder)
{
    QStringList texts;
    for (QAction* action : editor.actions())
        texts << action->text();
    EXPECT_EQ(texts, (QStringList{"Add filter", "Delete filter", "Delete all filtes",
                                  "Move selected filter up", "Move selected filter down"}));
}

TEST_F(FileFilterListEditorTest, AddThenTypeReportsInsertionThenEdit)
{
    editor.actions().at(0)->trigger();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].kind, FileFilterChange::Inserted);
    EXPECT_EQ(changes[0].row, 3);
    EXPECT_EQ(changes[0].newText, "");
    EXPECT_EQ(editor.listView()->currentIndex().row(), 3);

    editor.model()->setData(editor.model()->index(3), "GIF (*.gif)");
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].kind, FileFilterChange::Edited);
    EXPECT_EQ(changes[1].row, 3);
    EXPECT_EQ(changes[1].oldText, "");
    EXPECT_EQ(changes[1].newText, "GIF (*.gif)");
    EXPECT_EQ(changes[1].newList, (QStringList{"PNG (*.png)", "JPEG (*.jpg)", "Any (*)", "GIF (*.gif)"}));
}

TEST_F(FileFilterListEditorTest, EditingToTheSameTextReportsNothing)
{
    editor.model()->setData(editor.model()->index(1), "JPEG (*.jpg)");
    EXPECT_TRUE(changes.empty());
}

TEST_F(FileFilterListEditorTest, DeleteRemovesTheCurrentRow)
{
    editor.actions().at(1)->trigger();
    EXPECT_TRUE(changes.empty()) << "no current row";
    selectRow(1);
    editor.actions().at(1)->trigger();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].kind, FileFilterChange::Removed);
    EXPECT_EQ(changes[0].row, 1);
    EXPECT_EQ(changes[0].oldText, "JPEG (*.jpg)");
    EXPECT_EQ(changes[0].newList, (QStringList{"PNG (*.png)", "Any (*)"}));
}

TEST_F(FileFilterListEditorTest, DeleteAllKeepsTheWholeListInOneChange)
{
    editor.actions().at(2)->trigger();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].kind, FileFilterChange::Cleared);
    EXPECT_EQ(changes[0].oldList, (QStringList{"PNG (*.png)", "JPEG (*.jpg)", "Any (*)"}));
    EXPECT_TRUE(changes[0].newList.isEmpty());
    EXPECT_EQ(editor.model()->rowCount(), 0);

    editor.actions().at(2)->trigger();
    EXPECT_EQ(changes.size(), 1u) << "clearing an empty list reports nothing";
}

TEST_F(FileFilterListEditorTest, MovesReportSourceAndModelDestination)
{
    const struct
    {
        const char* what;
        int action; // 3 up, 4 down
        int current;
        bool moves;
        int row;
        int destRow;
        QStringList after;
    } cases[] = {
        {"down from row 1", 4, 1, true, 1, 3, {"PNG (*.png)", "Any (*)", "JPEG (*.jpg)"}},
        {"up from row 1", 3, 1, true, 1, 0, {"JPEG (*.jpg)", "PNG (*.png)", "Any (*)"}},
        {"up at the first row", 3, 0, false, 0, 0, {}},
        {"down at the last row", 4, 2, false, 0, 0, {}},
        {"no current row", 4, -1, false, 0, 0, {}},
    };
    for (const auto& c : cases) {
        editor.setFilters({"PNG (*.png)", "JPEG (*.jpg)", "Any (*)"});
        changes.clear();
        editor.listView()->setCurrentIndex(c.current < 0 ? QModelIndex() : editor.model()->index(c.current));
        editor.actions().at(c.action)->trigger();
        if (!c.moves) {
            EXPECT_TRUE(changes.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(changes.size(), 1u) << c.what;
        EXPECT_EQ(changes[0].kind, FileFilterChange::Moved) << c.what;
        EXPECT_EQ(changes[0].row, c.row) << c.what;
        EXPECT_EQ(changes[0].destRow, c.destRow) << c.what;
        EXPECT_EQ(changes[0].newList, c.after) << c.what;
        EXPECT_EQ(editor.filters(), c.after) << c.what;
    }
}
