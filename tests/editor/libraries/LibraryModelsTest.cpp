/*
 * Checks drag and drop in the libraries list and the library nodes list by calling the models
 * directly, with no view or mouse involved. Payloads come either from a model's own mimeData or
 * from helpers that write the same stream by hand, and are then passed to canDropMimeData and
 * dropMimeData. Results are read back through signal spies and a one-line text of the rows.
 * Library drops insert a row, node drops on a library only emit a signal, and the hover previews
 * rearrange rows while the drag is under way. QAbstractItemModelTester watches the models that are
 * dropped on, so an inconsistent row change ends the run.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QDataStream>
#include <QMimeData>
#include <QSignalSpy>

#include <memory>

#include "editor/graph/GraphFragment.h"
#include "editor/libraries/LibraryModels.h"

namespace {

QStandardItem* libraryItem(const QString& name, const QString& id)
{
    auto* item = new QStandardItem(name);
    item->setData(id, LibraryIdRole);
    return item;
}

// The id role holds the owning library here, while in a library row the same role holds the row's
// own id. The model takes ownership of the item on appendRow.
QStandardItem* nodeItem(const QString& caption, const QString& name, const QString& libraryId)
{
    auto* item = new QStandardItem(caption);
    item->setData(name, LibraryNodeIdRole);
    item->setData(libraryId, LibraryIdRole);
    return item;
}

void fillThreeLibraries(QStandardItemModel& model)
{
    model.appendRow(libraryItem("A", "a"));
    model.appendRow(libraryItem("B", "b"));
    model.appendRow(libraryItem("C", "c"));
}

// A node payload as the nodes list writes it.
std::unique_ptr<QMimeData> nodePayload(const QString& libraryId, qint32 row, const QString& nodeName)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The version has to be set before the first write because it governs how the values are
    // encoded.
    out.setVersion(GraphFragment::kFragmentStreamVersion);
    // Field order and widths are the format: library id, 32-bit row, caption, node name. The
    // caption is fixed because no test that uses this helper looks at it.
    out << libraryId << row << QStringLiteral("Caption") << nodeName;
    auto data = std::make_unique<QMimeData>();
    data->setData(librarydrag::kLibraryNodesFormat, bytes);
    return data;
}

// Writes rows that mimeData would not produce for an existing index, such as -1.
std::unique_ptr<QMimeData> libraryPayload(qint32 row, const QString& name, const QString& id)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(GraphFragment::kFragmentStreamVersion);
    out << row << name << id;
    auto data = std::make_unique<QMimeData>();
    data->setData(librarydrag::kLibrariesFormat, bytes);
    return data;
}

// The rows' texts, a placeholder row written as "_".
QString rowsOf(const QStandardItemModel& model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        // The placeholder flag wins over the text, since a row being dragged in a reorder preview
        // keeps its text: a dragged B prints as "_", not "B".
        rows << (index.data(PlaceholderRole).toBool() ? QStringLiteral("_") : index.data().toString());
    }
    return rows.join(',');
}

// The model is declared first because the tester and the spy are built on its address, and it is
// therefore destroyed after them. SetUp runs once the members exist, so the tester also sees the
// three initial inserts.
class LibrariesModelTest : public ::testing::Test
{
protected:
    void SetUp() override { fillThreeLibraries(model); }

    LibrariesModel model{nullptr};
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    QSignalSpy moved{&model, &LibrariesModel::itemMoved};
};

} // namespace

TEST_F(LibrariesModelTest, PayloadsAreBigEndianRowsAndUtf16Texts)
{
    const std::unique_ptr<QMimeData> library(model.mimeData({model.index(1, 0)}));
    // Row 1 takes four bytes. Each text is a four-byte length followed by UTF-16 units, and the
    // length counts bytes, not characters: "B" is 00000002 0042.
    EXPECT_EQ(library->data(librarydrag::kLibrariesFormat).toHex(), QByteArray("00000001"
                                                                              "00000002"
                                                                              "0042"
                                                                              "00000002"
                                                                              "0062"));
    LibraryNodesModel nodes(nullptr);
    nodes.appendRow(nodeItem("N", "n1", "a"));
    const std::unique_ptr<QMimeData> node(nodes.mimeData({nodes.index(0, 0)}));
    // The node name "n1" has two characters, so its length is 4. The library id comes before the
    // row here, unlike in the library payload.
    EXPECT_EQ(node->data(librarydrag::kLibraryNodesFormat).toHex(), QByteArray("00000002"
                                                                              "0061"
                                                                              "00000000"
                                                                              "00000002"
                                                                              "004e"
                                                                              "00000004"
                                                                              "006e0031"));
    EXPECT_EQ(model.mimeTypes(), QStringList({librarydrag::kLibrariesFormat, librarydrag::kLibraryNodesFormat}));
    EXPECT_EQ(nodes.mimeTypes(), QStringList({librarydrag::kLibraryNodesFormat}));
}

TEST_F(LibrariesModelTest, ReorderDropOfTheFirstLibrary)
{
    struct Case
    {
        // Drop row as Qt passes it: the row to insert before, or -1 for the end.
        int row;
        bool accepted;
        // Final position once the source row is gone. Dragging row 0 to drop row 2 gives 2 - 1 =
        // 1, and to the end of three rows gives 3 - 1 = 2. Drop row 1 gives 0, the starting place,
        // so it is refused.
        int newPos;
        // An accepted drop leaves the source row in place, so A appears twice. Removing it is the
        // job of the drag's initiator.
        const char* rows;
    };
    const Case cases[] = {
        {2, true, 1, "A,B,A,C"},  // between B and C
        {-1, true, 2, "A,B,C,A"}, // below the last row
        {0, false, -1, "A,B,C"},  // onto its own place
        {1, false, -1, "A,B,C"},  // just below itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // A fresh model for each case, hiding the fixture's, because an accepted drop leaves a
        // fourth row behind.
        LibrariesModel model(nullptr);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        fillThreeLibraries(model);
        QSignalSpy moved(&model, &LibrariesModel::itemMoved);
        const std::unique_ptr<QMimeData> data(model.mimeData({model.index(0, 0)}));
        // True even for the two refused cases: only dropMimeData compares the target with the
        // source row.
        EXPECT_TRUE(model.canDropMimeData(data.get(), Qt::MoveAction, c.row, 0, {}));
        EXPECT_EQ(model.dropMimeData(data.get(), Qt::MoveAction, c.row, 0, {}), c.accepted);
        EXPECT_EQ(rowsOf(model), QString::fromLatin1(c.rows));
        if (c.accepted) {
            ASSERT_EQ(moved.size(), 1);
            EXPECT_EQ(moved[0][0].toInt(), 0);
            EXPECT_EQ(moved[0][1].toInt(), c.newPos);
            const int inserted = c.row < 0 ? model.rowCount() - 1 : c.row;
            EXPECT_EQ(model.index(inserted, 0).data(LibraryIdRole).toString(), "a");
        } else {
            EXPECT_TRUE(moved.isEmpty());
        }
    }
}

TEST_F(LibrariesModelTest, RefusedLibraryDrops)
{
    const std::unique_ptr<QMimeData> data(model.mimeData({model.index(0, 0)}));
    EXPECT_FALSE(model.canDropMimeData(data.get(), Qt::CopyAction, 2, 0, {}));
    EXPECT_FALSE(model.canDropMimeData(data.get(), Qt::MoveAction, -1, 0, model.index(1, 0)));
    EXPECT_FALSE(model.dropMimeData(data.get(), Qt::CopyAction, 2, 0, {}));
    EXPECT_FALSE(model.dropMimeData(libraryPayload(-1, "X", "x").get(), Qt::MoveAction, 2, 0, {}));
    // A payload cut short is refused whole.
    QMimeData truncated;
    // Six bytes: four are read as row 0, and the two left are too few for the length of the name.
    truncated.setData(librarydrag::kLibrariesFormat, QByteArray::fromHex("000000000000"));
    EXPECT_FALSE(model.dropMimeData(&truncated, Qt::MoveAction, 2, 0, {}));
    QMimeData foreign;
    foreign.setText("A");
    EXPECT_FALSE(model.canDropMimeData(&foreign, Qt::MoveAction, 2, 0, {}));
    EXPECT_EQ(rowsOf(model), "A,B,C");
    EXPECT_TRUE(moved.isEmpty());
}

TEST_F(LibrariesModelTest, NodesDroppedOnAnotherLibraryAreMovedOrCopied)
{
    QSignalSpy movedTo(&model, &LibrariesModel::itemMovedToLibrary);
    QSignalSpy copiedTo(&model, &LibrariesModel::itemCopiedToLibrary);
    const auto data = nodePayload("a", 3, "n1");
    // Library "a" already owns the node, so a drop on its row is refused; the next check has no
    // target library at all.
    EXPECT_FALSE(model.canDropMimeData(data.get(), Qt::MoveAction, -1, 0, model.index(0, 0)));
    EXPECT_FALSE(model.canDropMimeData(data.get(), Qt::MoveAction, 1, 0, {}));
    EXPECT_TRUE(model.canDropMimeData(data.get(), Qt::MoveAction, -1, 0, model.index(1, 0)));
    EXPECT_TRUE(model.canDropMimeData(data.get(), Qt::CopyAction, -1, 0, model.index(2, 0)));

    EXPECT_TRUE(model.dropMimeData(data.get(), Qt::MoveAction, -1, 0, model.index(1, 0)));
    EXPECT_TRUE(model.dropMimeData(data.get(), Qt::CopyAction, -1, 0, model.index(2, 0)));
    // A link action is reported as a copy, so copiedTo ends up with two entries.
    EXPECT_TRUE(model.dropMimeData(data.get(), Qt::LinkAction, -1, 0, model.index(1, 0)));
    ASSERT_EQ(movedTo.size(), 1);
    EXPECT_EQ(movedTo[0], QVariantList({"n1", "a", "b"}));
    ASSERT_EQ(copiedTo.size(), 2);
    EXPECT_EQ(copiedTo[0], QVariantList({"n1", "a", "c"}));
    EXPECT_EQ(copiedTo[1], QVariantList({"n1", "a", "b"}));
    // Node drops leave the list of libraries as it was; the signal carries node, source library
    // and target library.
    EXPECT_EQ(rowsOf(model), "A,B,C");

    // A row without a library id takes no node.
    model.appendRow(new QStandardItem("No id"));
    EXPECT_FALSE(model.canDropMimeData(data.get(), Qt::MoveAction, -1, 0, model.index(3, 0)));
    EXPECT_FALSE(model.dropMimeData(data.get(), Qt::MoveAction, -1, 0, model.index(3, 0)));
    EXPECT_EQ(movedTo.size(), 1);
}

TEST_F(LibrariesModelTest, FilePlaceholdersFollowTheCursorAndReportTheDrop)
{
    QSignalSpy imported(&model, &LibrariesModel::librariesImported);
    const QStringList files = {"/x/one.bnl", "/x/two.bnl"};
    model.onAllowedFilesDragEnter(files);
    EXPECT_EQ(rowsOf(model), "A,B,C,_,_");
    // The block starts at the end, after the three libraries.
    EXPECT_EQ(model.placeholderRow, 3);
    EXPECT_EQ(model.placeholderCount, 2);

    model.onAllowedFilesDragMove(model.index(0, 0)); // over A
    EXPECT_EQ(rowsOf(model), "_,_,A,B,C");
    EXPECT_EQ(model.placeholderRow, 0);
    model.onAllowedFilesDragMove(model.index(1, 0)); // over a placeholder
    model.onAllowedFilesDragMove(model.index(0, 0)); // over the block's start
    EXPECT_EQ(rowsOf(model), "_,_,A,B,C");
    // Moving down, the block lands after the hovered row; moving up, it takes that row's place.
    // Here C is at row 4 and the block ends up behind it, at row 3.
    model.onAllowedFilesDragMove(model.index(4, 0)); // over C
    EXPECT_EQ(rowsOf(model), "A,B,C,_,_");
    model.onAllowedFilesDragMove(model.index(1, 0)); // over B, upwards
    EXPECT_EQ(rowsOf(model), "A,_,_,B,C");
    model.onAllowedFilesDragMove(QModelIndex()); // empty space
    EXPECT_EQ(rowsOf(model), "A,B,C,_,_");
    // Puts the block at the top so that the drop below reports row 0 rather than the end.
    model.onAllowedFilesDragMove(model.index(0, 0));

    model.onAllowedFilesDropped();
    EXPECT_EQ(rowsOf(model), "A,B,C");
    ASSERT_EQ(imported.size(), 1);
    EXPECT_EQ(imported[0][0].toInt(), 0);
    EXPECT_EQ(imported[0][1].toStringList(), files);

    model.onAllowedFilesDragEnter(files);
    model.onAllowedFilesDragLeave();
    EXPECT_EQ(rowsOf(model), "A,B,C");
    EXPECT_EQ(model.placeholderCount, 0);
    EXPECT_TRUE(model.draggedFiles.isEmpty());
    // With no files being dragged, a drop or a leave changes no rows and emits nothing.
    model.onAllowedFilesDropped();
    model.onAllowedFilesDragLeave();
    EXPECT_EQ(imported.size(), 1);
    EXPECT_EQ(rowsOf(model), "A,B,C");
}

TEST_F(LibrariesModelTest, ReorderPreviewMovesTheDraggedRow)
{
    // Left the list: back to the origin, nothing reported.
    model.beginReorderPreview(model.index(1, 0));
    EXPECT_TRUE(model.moveReorderPreview(model.index(0, 0)));
    EXPECT_EQ(rowsOf(model), "_,A,C");
    EXPECT_EQ(model.index(0, 0).data().toString(), "B");
    model.cancelReorderPreview();
    // After a cancel the row is back at its origin, so ending the preview emits no move.
    model.endReorderPreview();
    EXPECT_EQ(rowsOf(model), "A,B,C");
    EXPECT_TRUE(moved.isEmpty());
    EXPECT_EQ(model.dragOriginRow, -1);

    // Dropped on the list: the row stays and the move is reported.
    model.beginReorderPreview(model.index(1, 0));
    EXPECT_TRUE(model.moveReorderPreview(model.index(0, 0)));
    EXPECT_TRUE(model.moveReorderPreview(model.index(0, 0))); // over itself: no change
    // Empty space leaves the row where it is, whereas file placeholders jump to the end.
    EXPECT_TRUE(model.moveReorderPreview(QModelIndex()));
    model.endReorderPreview();
    EXPECT_EQ(rowsOf(model), "B,A,C");
    ASSERT_EQ(moved.size(), 1);
    // Origin row, then final row; the steps in between are not reported.
    EXPECT_EQ(moved[0], QVariantList({1, 0}));

    // A drag of nothing previews nothing.
    model.beginReorderPreview(QModelIndex());
    EXPECT_TRUE(model.moveReorderPreview(model.index(2, 0)));
    model.endReorderPreview();
    EXPECT_EQ(rowsOf(model), "B,A,C");
    EXPECT_EQ(moved.size(), 1);
}

TEST(LibraryNodesModelTest, ReordersByMoveDropsOnly)
{
    LibraryNodesModel model(nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.appendRow(nodeItem("One", "n1", "a"));
    model.appendRow(nodeItem("Two", "n2", "a"));
    model.appendRow(nodeItem("Three", "n3", "a"));
    QSignalSpy moved(&model, &LibraryNodesModel::itemMoved);
    const std::unique_ptr<QMimeData> data(model.mimeData({model.index(0, 0)}));

    EXPECT_FALSE(model.canDropMimeData(data.get(), Qt::CopyAction, 2, 0, {}));
    EXPECT_FALSE(model.canDropMimeData(data.get(), Qt::MoveAction, -1, 0, model.index(1, 0)));
    EXPECT_FALSE(model.dropMimeData(data.get(), Qt::CopyAction, 2, 0, {}));
    EXPECT_FALSE(model.dropMimeData(data.get(), Qt::MoveAction, -1, 0, model.index(1, 0)));
    // Drop row 1 is just below row 0, so the node would not move.
    EXPECT_FALSE(model.dropMimeData(data.get(), Qt::MoveAction, 1, 0, {}));
    EXPECT_FALSE(model.dropMimeData(nodePayload("a", -1, "n1").get(), Qt::MoveAction, 2, 0, {}));
    EXPECT_TRUE(moved.isEmpty());

    EXPECT_TRUE(model.dropMimeData(data.get(), Qt::MoveAction, -1, 0, {}));
    ASSERT_EQ(moved.size(), 1);
    // Three rows and a drop at the end give 3 - 1 = 2, although the copy sits at row 3 while the
    // source row is still there.
    EXPECT_EQ(moved[0], QVariantList({0, 2}));
    const QModelIndex inserted = model.index(3, 0);
    EXPECT_EQ(inserted.data().toString(), "One");
    EXPECT_EQ(inserted.data(LibraryNodeIdRole).toString(), "n1");
    EXPECT_EQ(inserted.data(LibraryIdRole).toString(), "a");
}
