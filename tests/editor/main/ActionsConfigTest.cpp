// "actions.config": bad and repeated ids get fresh ones in file order, actions
// without a file or a known category are handled as the format says, a write
// after a read reproduces the tree, writes are atomic, and a damaged file is
// kept aside and reported instead of being silently replaced.
#include "editor/main/ActionTreeItem.h"
#include "editor/main/ActionsConfig.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "tests/support/FileSizeLimit.h"
#include "tests/support/RefusedSaves.h"

namespace {

// Read only as input; tests that save do so in temporary folders.
const QString kMixed = QStringLiteral(BW_TEST_DATA_DIR "/editor/actions-mixed.config");

// The texts are std::string so that a failed comparison prints them readably.
struct ActionRow
{
    std::string category;
    std::string caption;
    qint64 id;
};

// Flattens the tree in its own order, category by category, so a comparison checks the grouping as
// well as the order of actions.
QList<ActionRow> rowsOf(const ActionTreeItem& root)
{
    QList<ActionRow> rows;
    for (const ActionTreeItem* category : root.categories())
        for (const ActionTreeItem* action : category->actions())
            rows.append({category->caption().toStdString(), action->caption().toStdString(), action->id()});
    return rows;
}

// Opened without text mode, so CR and LF reach the disk unchanged. The file is closed on return,
// so a load straight afterwards sees all the bytes.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(ActionsConfig, ReadsWhatItCanAndGivesFreshIdsInFileOrder)
{
    ActionsConfig::Loaded loaded = ActionsConfig::load(kMixed);
    ASSERT_TRUE(loaded.root);
    EXPECT_FALSE(loaded.damaged);
    const ActionTreeItem& root = *loaded.root;
    // The file's two categories come after "<Uncategorized>", which the loader puts first with the
    // id -1 and makes read-only.
    ASSERT_EQ(root.categoryCount(), 3);
    EXPECT_EQ(root.categories()[0]->id(), -1);
    EXPECT_FALSE(root.categories()[0]->editable());
    EXPECT_EQ(root.categories()[1]->caption(), QStringLiteral("Web"));
    EXPECT_EQ(root.categories()[2]->caption(), QStringLiteral("Print"));

    // Listed in tree order, while fresh ids are handed out in file order. That is why 15 stands
    // after 16 and 17 here.
    const ActionRow expected[] = {
        {"<Uncategorized>", "Category id", 16}, {"<Uncategorized>", "No id", 17},
        {"<Uncategorized>", "Unknown category", 13}, {"Web", "Resize", 10},
        {"Print", "Repeated id", 15}, {"Print", "In print", 14},
    };
    const QList<ActionRow> rows = rowsOf(root);
    // Must stop the test on a mismatch, because the loop indexes the expected rows by the same
    // counter.
    ASSERT_EQ(rows.size(), int(std::size(expected)));
    for (int i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].category, expected[i].category) << i;
        EXPECT_EQ(rows[i].caption, expected[i].caption) << i;
        EXPECT_EQ(rows[i].id, expected[i].id) << i;
    }
    // One past 17, the highest id in the tree.
    EXPECT_EQ(loaded.ids.next(), 18);
    EXPECT_EQ(loaded.selected, 2);
    // Each shortcut is listed with the file of its action, and is also set on the action itself,
    // as the last check shows.
    ASSERT_EQ(loaded.shortcuts.size(), 1);
    EXPECT_EQ(loaded.shortcuts[0].first, QStringLiteral("/x/resize.bwf"));
    EXPECT_EQ(loaded.shortcuts[0].second, QKeySequence(QStringLiteral("Ctrl+Shift+R")));
    EXPECT_EQ(root.categories()[1]->actions()[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+R")));
}

TEST(ActionsConfig, WritingAfterReadingReproducesTheTree)
{
    QTemporaryDir dir;
    // The folder "sub" does not exist yet, so save has to create it.
    const QString path = dir.filePath(QStringLiteral("sub/actions.config"));
    ActionsConfig::Loaded first = ActionsConfig::load(kMixed);
    ASSERT_TRUE(ActionsConfig::save(path, *first.root, 1));
    ActionsConfig::Loaded second = ActionsConfig::load(path);
    // The trees are compared through their JSON, which covers everything that is written.
    EXPECT_EQ(ActionsConfig::toJson(*second.root, 1), ActionsConfig::toJson(*first.root, 1));
    // The 1 comes from the argument of save; the source file had 2.
    EXPECT_EQ(second.selected, 1);
    EXPECT_EQ(second.ids.next(), 18);
    const QJsonObject top = QJsonDocument::fromJson(ActionsConfig::toJson(*first.root, 1)).object();
    // "<Uncategorized>" is never written as a category; its actions carry -1.
    EXPECT_EQ(top.value(QStringLiteral("categories")).toArray().size(), 2);
    // "<Uncategorized>" is the first category of the tree, so its actions are written first. An
    // empty shortcut leaves the member out instead of writing an empty text.
    const QJsonObject firstAction = top.value(QStringLiteral("actions")).toArray().first().toObject();
    EXPECT_EQ(firstAction.value(QStringLiteral("category")).toInt(), -1);
    EXPECT_FALSE(firstAction.contains(QStringLiteral("shortcut")));
}

// Numbers that are no ids (too large for an integer, infinite in effect) get
// fresh ids, and a shortcut naming an unknown key is dropped: either would
// otherwise change at every save.
TEST(ActionsConfig, IdsAndShortcutsThatCannotBeKeptAreReplaced)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("actions.config"));
    // 9e18 still fits a 64-bit integer but is beyond 2^53, so it is replaced just like the number
    // that is far too large.
    writeFile(path, R"({"categories": [{"id": 1e300, "name": "Huge"}, {"id": 4, "name": "Kept"}],
                        "actions": [{"id": -1e300, "caption": "A", "file_name": "a.bwf", "category": 4,
                                     "shortcut": "Ct +Shift+B"},
                                    {"id": 9e18, "caption": "B", "file_name": "b.bwf", "category": 4,
                                     "shortcut": "Ctrl+B"}]})");
    ActionsConfig::Loaded loaded = ActionsConfig::load(path);
    ASSERT_FALSE(loaded.damaged);
    const ActionTreeItem& root = *loaded.root;
    // Only "<Uncategorized>" and "Kept" are left: a category with an unusable id is dropped, while
    // an action in the same state stays and gets a new id.
    ASSERT_EQ(root.categoryCount(), 2);
    const ActionTreeItem& kept = *root.categories()[1];
    EXPECT_EQ(kept.caption(), QStringLiteral("Kept"));
    ASSERT_EQ(kept.actions().size(), 2);
    // Categories and actions draw on the same ids. The highest one kept is category 4, so the
    // actions get 5 and 6 and the next is 7.
    EXPECT_EQ(kept.actions()[0]->id(), 5);
    EXPECT_EQ(kept.actions()[1]->id(), 6);
    // An unreadable shortcut costs the action nothing but the shortcut.
    EXPECT_TRUE(kept.actions()[0]->shortcut().isEmpty());
    EXPECT_EQ(kept.actions()[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
    EXPECT_EQ(loaded.ids.next(), 7);

    const QByteArray written = ActionsConfig::toJson(root, loaded.selected);
    writeFile(path, written);
    ActionsConfig::Loaded again = ActionsConfig::load(path);
    // Equal bytes mean that the first save already settled everything; further starts have nothing
    // left to replace.
    EXPECT_EQ(ActionsConfig::toJson(*again.root, again.selected), written);
}

// Ids at and past 2^53, the largest the list's reader takes back exactly:
// actions without an id, or with one the reader cannot take back, get ids it
// can (past the highest one, the lowest ones free), and over two starts,
// each saving the list it read, every action keeps its id.
TEST(ActionsConfig, IdsNearTwoToTheFiftyThirdStayTheSameOverTwoStarts)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("actions.config"));
    // The categories hold 2^53 - 1 and 2^53, so there is no room above the highest id. With 1
    // taken, the actions that need an id get 2, 3 and 4 in file order: "No id", "Past", "Far
    // past".
    writeFile(path, R"({"categories": [{"id": 9007199254740991, "name": "Near"},
                                       {"id": 9007199254740992, "name": "Last"}],
                        "actions": [{"id": 9007199254740990, "caption": "A", "file_name": "a.bwf",
                                     "category": 9007199254740991},
                                    {"caption": "No id", "file_name": "b.bwf", "category": 9007199254740992},
                                    {"id": 9007199254740993, "caption": "Past", "file_name": "c.bwf",
                                     "category": 9007199254740992},
                                    {"id": 18014398509481984, "caption": "Far past", "file_name": "d.bwf"},
                                    {"id": 1, "caption": "One", "file_name": "e.bwf"}]})");
    // In tree order, so "Far past" comes first although it was the last to get a fresh id. It
    // names no category and therefore goes to "<Uncategorized>".
    const ActionRow expected[] = {
        {"<Uncategorized>", "Far past", 4}, {"<Uncategorized>", "One", 1}, {"Near", "A", 9007199254740990},
        {"Last", "No id", 2},                {"Last", "Past", 3},
    };
    QByteArray previous;
    // The first pass reads the handwritten list; the second and third each read what the pass
    // before saved.
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        ActionsConfig::Loaded loaded = ActionsConfig::load(path);
        ASSERT_FALSE(loaded.damaged);
        const QList<ActionRow> rows = rowsOf(*loaded.root);
        ASSERT_EQ(rows.size(), int(std::size(expected)));
        for (int i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].caption, expected[i].caption) << i;
            EXPECT_EQ(rows[i].id, expected[i].id) << expected[i].caption;
        }
        // Ids 1 to 4 are in use, so the search from the bottom continues at 5.
        EXPECT_EQ(loaded.ids.next(), 5);
        const QByteArray written = ActionsConfig::toJson(*loaded.root, loaded.selected);
        // The first pass has no earlier output to compare with.
        if (start > 1) {
            EXPECT_EQ(written, previous);
        }
        // The next pass must start from this output, or the loop would only read the same input
        // again.
        ASSERT_TRUE(ActionsConfig::save(path, *loaded.root, loaded.selected));
        previous = written;
    }
}

// New ids go on from the highest one in use, never past 2^53: from there
// they start again from the lowest one free.
TEST(ActionIds, NewIdsAreFreeAndNeverPassTwoToTheFiftyThird)
{
    ActionIds ids;
    EXPECT_EQ(ids.take(), 1);
    // use marks an id as taken and moves the highest one up, so the next take gives the last id
    // allowed.
    ids.use(ActionIds::kLargest - 1);
    EXPECT_EQ(ids.take(), ActionIds::kLargest);
    // Nothing is left above, so the search goes back to the bottom. 1 was taken at the start, and
    // with 2 and 4 marked the lowest free id is 3.
    ids.use(2);
    ids.use(4);
    // next only looks and does not reserve, so the take after it returns the same 3.
    EXPECT_EQ(ids.next(), 3);
    EXPECT_EQ(ids.take(), 3);
    // 4 is in use and is skipped.
    EXPECT_EQ(ids.take(), 5);
    EXPECT_EQ(ids.take(), 6);
}

// An action's members are read whatever their order, members of other names
// are passed over, and a file name that is no text drops the action.
TEST(ActionsConfig, MembersOfAnActionReadInAnyOrder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("actions.config"));
    writeFile(path, R"({"categories": [{"id": 1, "name": "One"}, {"id": 2, "name": "Two"}],
                        "actions": [{"note": "passed over", "category": 2, "id": 4, "file_name": "/x/a.bwf",
                                     "caption": "Resize"},
                                    {"shortcut": "Ctrl+B", "id": 4, "file_name": "/x/b.bwf"},
                                    {"caption": "No file", "file_name": 5, "category": 1}]})");
    ActionsConfig::Loaded loaded = ActionsConfig::load(path);
    ASSERT_FALSE(loaded.damaged);
    const ActionTreeItem& root = *loaded.root;
    ASSERT_EQ(root.categoryCount(), 3);
    // The only action naming this category has a number as its file name and was dropped.
    EXPECT_TRUE(root.categories()[1]->actions().isEmpty());
    ASSERT_EQ(root.categories()[2]->actions().size(), 1);
    const ActionTreeItem& first = *root.categories()[2]->actions()[0];
    EXPECT_EQ(first.caption(), QStringLiteral("Resize"));
    EXPECT_EQ(first.fileName(), QStringLiteral("/x/a.bwf"));
    EXPECT_EQ(first.id(), 4);

    // The second action repeats the first one's id, so it gets a fresh one.
    ASSERT_EQ(root.categories()[0]->actions().size(), 1);
    const ActionTreeItem& second = *root.categories()[0]->actions()[0];
    EXPECT_EQ(second.fileName(), QStringLiteral("/x/b.bwf"));
    // A missing caption is read as empty text and does not drop the action; only the file name is
    // required.
    EXPECT_EQ(second.caption(), QString());
    // The highest id in the file is 4, so the fresh one is 5 and the next is 6.
    EXPECT_EQ(second.id(), 5);
    EXPECT_EQ(second.shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
    // Only the second action has a shortcut, so the first one adds no entry with an empty
    // sequence.
    ASSERT_EQ(loaded.shortcuts.size(), 1);
    EXPECT_EQ(loaded.shortcuts[0].first, QStringLiteral("/x/b.bwf"));
    EXPECT_EQ(loaded.shortcuts[0].second, QKeySequence(QStringLiteral("Ctrl+B")));
    EXPECT_EQ(loaded.ids.next(), 6);

    // Loading files the items in the shared index. A count of one also needs every earlier tree
    // with this path to be gone.
    const QList<ActionTreeItem*> filed = ActionTreeItem::itemsForFile(QStringLiteral("/x/a.bwf"));
    ASSERT_EQ(filed.size(), 1);
    EXPECT_EQ(filed[0], &first);
}

TEST(ActionsConfig, MissingFileGivesOnlyUncategorized)
{
    QTemporaryDir dir;
    // A missing file is not damage, as on a first start. The caller still gets a usable tree, with
    // -1 as the selection and ids starting at 1.
    ActionsConfig::Loaded loaded = ActionsConfig::load(dir.filePath(QStringLiteral("none.config")), -1);
    EXPECT_FALSE(loaded.damaged);
    EXPECT_EQ(loaded.root->childCount(), 1);
    EXPECT_EQ(loaded.ids.next(), 1);
    EXPECT_EQ(loaded.selected, -1);
}

TEST(ActionsConfig, ListWithWindowsLineEndsReadsAsWithoutThem)
{
    QTemporaryDir dir;
    QFile mixed(kMixed);
    ASSERT_TRUE(mixed.open(QIODevice::ReadOnly));
    // Existing CRs are removed first, so the result does not depend on the line ends the data file
    // was checked out with, and none is doubled below.
    const QByteArray lf = mixed.readAll().replace("\r", "");
    QByteArray crlf = lf;
    crlf.replace("\n", "\r\n");
    const QString lfPath = dir.filePath(QStringLiteral("lf.config"));
    const QString crlfPath = dir.filePath(QStringLiteral("crlf.config"));
    writeFile(lfPath, lf);
    writeFile(crlfPath, crlf);
    const ActionsConfig::Loaded fromLf = ActionsConfig::load(lfPath);
    const ActionsConfig::Loaded fromCrlf = ActionsConfig::load(crlfPath);
    EXPECT_FALSE(fromCrlf.damaged);
    EXPECT_EQ(ActionsConfig::toJson(*fromCrlf.root, fromCrlf.selected), ActionsConfig::toJson(*fromLf.root, fromLf.selected));
    // Two empty trees would also compare equal, so this makes sure that something was read.
    EXPECT_GT(fromCrlf.root->childCount(), 1);
}

TEST(ActionsConfig, DamagedFileIsKeptAsideAndReported)
{
    // The copy is byte for byte: CR bytes (a list written on Windows, or
    // loose ones) stay in it.
    const QByteArray damaged[] = {QByteArray("{\"categories\": [ {\"id\": 3, \"na"), QByteArray("[1, 2]"),
                                  QByteArray("\xff\xfe garbage"),
                                  QByteArray("{\r\n  \"categories\": [\r\n    {\"id\": 3,\r\n"),
                                  QByteArray("\r\r{\"actions\": [\r"), QByteArray("\r")};
    // The inputs include lists that break off, valid JSON that is not an object, and bytes that
    // are no JSON at all.
    for (const QByteArray& bytes : damaged) {
        // A new folder for each input keeps the copies of earlier ones out of the way.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("actions.config"));
        writeFile(path, bytes);
        ActionsConfig::Loaded loaded = ActionsConfig::load(path);
        // Percent encoding makes control and non-text bytes readable in the failure message.
        EXPECT_TRUE(loaded.damaged) << bytes.toPercentEncoding().constData();
        // Damage still leaves a usable tree, holding just "<Uncategorized>", so callers need no
        // null check in this case.
        EXPECT_EQ(loaded.root->childCount(), 1);
        // The path of the copy has to be known before it can be opened and compared.
        ASSERT_FALSE(loaded.damagedCopy.isEmpty());
        QFile copy(loaded.damagedCopy);
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), bytes);
        // A later save replaces the file but the copy stays.
        ASSERT_TRUE(ActionsConfig::save(path, *loaded.root, 0));
        EXPECT_TRUE(QFile::exists(loaded.damagedCopy));
    }
}

TEST(ActionsConfig, FailedWriteReportsAndLeavesNoPartialFile)
{
    QTemporaryDir dir;
    // A folder where the file should be: the write cannot replace it.
    const QString path = dir.filePath(QStringLiteral("actions.config"));
    ASSERT_TRUE(QDir().mkpath(path));
    // The file inside makes the folder non-empty, and shows afterwards that the failed save did
    // not clear the target away.
    writeFile(path + QStringLiteral("/keep.txt"), QByteArray("kept"));
    ActionsConfig::Loaded loaded = ActionsConfig::load(kMixed);
    EXPECT_FALSE(ActionsConfig::save(path, *loaded.root, 0));
    EXPECT_TRUE(QFile::exists(path + QStringLiteral("/keep.txt")));
    // The folder must be the only entry left; a temporary file from the failed write would show up
    // here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"actions.config"});
}

class ActionsConfigRefusedSave : public testing::TestWithParam<RefusedSave>
{};

TEST_P(ActionsConfigRefusedSave, KeepsTheOldFileAndSaysWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("actions.config"));
    ActionsConfig::Loaded loaded = ActionsConfig::load(kMixed);
    // This save runs without a limit and has to succeed, since its bytes are what must survive the
    // refused one.
    ASSERT_TRUE(ActionsConfig::save(path, *loaded.root, 1));
    const QByteArray old = fileBytes(path);
    // The user's imports since the last save.
    ActionTreeItem* category = loaded.root->categories()[1];
    // Adds actions until the new list exceeds the old one by at least the case's minimum, so the
    // save really runs into the limit. They come in tens because each check builds the whole JSON
    // again.
    for (int i = 0; ActionsConfig::toJson(*loaded.root, 1).size() < GetParam().minimumBytes + old.size(); i += 10)
        for (int j = i; j < i + 10; ++j)
            category->appendAction(100 + j, QStringLiteral("Imported %1").arg(j),
                                   QStringLiteral("/actions/imported-%1.bwf").arg(j), QKeySequence());

    QString reason;
    // The limit applies while the callback runs, so the reads and comparisons after it work
    // normally. The result of save is passed through.
    EXPECT_FALSE(
        underFileSizeLimit(GetParam().limit, [&] { return ActionsConfig::save(path, *loaded.root, 1, &reason); }));
    // The caller gets the system's reason for the refused write, not just false.
    EXPECT_EQ(reason.toStdString(), FileSizeLimit::reason());
    EXPECT_EQ(fileBytes(path), old);
    // No partly written temporary file may stay beside the old list.
    EXPECT_EQ(folderEntries(dir.path()), QStringList{"actions.config"});
}

// Each case is named after its parameter, so a failure shows which size was refused.
INSTANTIATE_TEST_SUITE_P(Sizes, ActionsConfigRefusedSave, testing::ValuesIn(kRefusedSaves),
                         [](const auto& info) { return refusedSaveName(info.param); });

} // namespace
