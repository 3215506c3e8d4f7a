/*
 * Exercises a library collection against real files: loading the folder's list "libs.cfg",
 * importing, exporting, saving, and coping with damaged, unreadable or refused files. A test
 * typically lays out library files and the list in a temporary folder, loads a collection over it,
 * and compares its rows, libraries and leftover reports with the disk and with the process-wide
 * registry. A second collection over the same folder stands for the next program start and shows
 * what really reached the disk. The settings, the registry and the flag raised by
 * setLibrariesModified() outlive a single collection, so tests reset or raise them before they
 * rely on a fresh read.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include "files/actions/BinaryNodesFile.h"
#include "files/actions/BinaryNodesFileNew.h"
#include "files/library/LibrariesConfig.h"
#include "files/library/LibraryCollection.h"
#include "files/library/LibraryFile.h"
#include "files/stream/BinaryStreamReader.h"
#include "model/registry/BrindlewickRegistry.h"
#include "tests/files/support/FileFixtures.h"
#include "tests/files/support/TestGraphNodes.h"
#include "tests/support/FifoGuard.h"
#include "tests/support/RefusedSaves.h"
#include "tests/support/Unprivileged.h"

#include <QFileInfo>

namespace libraryCollectionTest {

using filefixtures::hexFile;

namespace {

// The algorithm is left unset, which is enough for tests about ids, names and captions. A test
// that needs a graph fills it in afterwards, as oldGraphNode() does.
QSharedPointer<CustomNodeInfo> node(const QString& name, const QString& caption)
{
    auto info = QSharedPointer<CustomNodeInfo>::create();
    info->name = name;
    info->caption = caption;
    info->variablesParsed = true;
    return info;
}

// A library file with the given id, name and nodes.
QByteArray libraryBytes(const QString& id, const QString& name,
                        const QList<QSharedPointer<CustomNodeInfo>>& nodes)
{
    LibraryFileHeader header;
    header.id = id;
    header.name = name;
    return libraryfile::write(header, nodes);
}

// Missing parent folders are made first, so a path inside "AUTOIMPORT/" can be written without
// preparing it. An existing file is cut to nothing before the new bytes go in, and the bytes are
// flushed when the QFile goes out of scope. A failed open ends this helper but not the test that
// called it.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Hands the folder and everything in it to user, who then reads and writes
// them as the user's own.
void handOver(const QString& path, unprivileged::Ids user)
{
    // lchown changes the entry itself and does not follow a symbolic link to its target. It also
    // opens nothing, so a FIFO cannot make it wait.
    ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), user.user, user.group), 0) << path.toStdString();
    // Hidden brings in names with a leading dot, and System brings in FIFOs and other special
    // files. Without these flags both would keep their old owner. The folder itself is not among
    // its entries, hence the separate call above.
    QDirIterator entries(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString entry = entries.next();
        ASSERT_EQ(::lchown(QFile::encodeName(entry).constData(), user.user, user.group), 0) << entry.toStdString();
    }
}

// Sets up a temporary folder for each test and clears the state that would leak from one test to
// the next. The registry is not cleared here, so tests look at it after a load.
class LibraryCollectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        filefixtures::ensureTestNodeTypes();
        // A choice stored by an earlier test would answer for the user, and the question about an
        // existing library would not be asked.
        QSettings().remove(LibraryCollection::kExistsActionSetting);
        // The slash at the end matters: file paths are formed by plain concatenation, as in folder
        // + "libs.cfg".
        folder = dir.path() + QStringLiteral("/Libraries/");
        QDir().mkpath(folder);
        setLibrariesModified(true);
    }

    // Lists the files in "libs.cfg" with their captions.
    void writeConfig(const LibraryConfigEntries& entries)
    {
        writeFile(folder + "libs.cfg", librariesConfigDocument(entries));
        setLibrariesModified(true);
    }

    // Joins the captions in registry order, so a comparison checks the order as well as the names:
    // "A,B" and "B,A" differ.
    QString captionsInRegistry() const
    {
        auto registry = BrindlewickRegistry::instance();
        QStringList captions;
        for (qsizetype i = 0; i < registry->librariesCount(); ++i)
            captions << registry->libraryCaption(i);
        return captions.join(',');
    }

    // "libs.cfg" lists id-x and "AUTOIMPORT/" brings id-y; the list's bytes.
    QByteArray listOneWithAnotherToImport()
    {
        // The bytes are read back before any collection is loaded, so a caller can later tell
        // whether the list was rewritten. The other library has no nodes, which is still a
        // complete library file.
        writeFile(folder + "listed.bnl", libraryBytes("id-x", "Listed", {node("A", "a")}));
        writeConfig({{"listed.bnl", "Listed"}});
        writeFile(folder + LibraryCollection::kAutoImportFolder + "other.bnl", libraryBytes("id-y", "Other", {}));
        return fileBytes(folder + "libs.cfg");
    }

    // Qt removes this directory with its content when the fixture is destroyed. Files to import or
    // export go directly into it, outside folder, so they don't count among the collection's own
    // files.
    QTemporaryDir dir;
    QString folder;
};

} // namespace

TEST_F(LibraryCollectionTest, LoadRegistersLibrariesAndNamesTheUnnamed)
{
    // The three files cover where a name comes from. The first has no caption in the list and
    // takes the name stored in its file. The second has neither and gets a numbered name. The
    // third has an empty stored name and takes the list's caption. The fourth entry has no file
    // and gives no row.
    writeFile(folder + "a.bnl", libraryBytes("id-a", "Stored A", {node("N1", "One"), node("N2", "Two")}));
    writeFile(folder + "b.bnl", libraryBytes("id-b", "", {}));
    writeFile(folder + "c.bnl", libraryBytes("id-c", "", {}));
    writeConfig({{"a.bnl", ""}, {"b.bnl", ""}, {"c.bnl", "Listed C"}, {"missing.bnl", "gone"}});

    LibraryCollection collection(folder);
    collection.loadLibraries();
    EXPECT_EQ(collection.rows, (QStringList{"id-a", "id-b", "id-c"}));
    EXPECT_EQ(collection.savedOrder, collection.rows);
    EXPECT_EQ(collection.libraries.value("id-a")->name, QStringLiteral("Stored A"));
    EXPECT_EQ(collection.libraries.value("id-b")->name, QStringLiteral("<Unnamed Library 1>"));
    EXPECT_EQ(collection.libraries.value("id-c")->name, QStringLiteral("Listed C"));
    // Making up a name for an unnamed library does not count as a change, so merely opening the
    // folder leaves nothing to save.
    EXPECT_FALSE(collection.needsSave());
    EXPECT_EQ(captionsInRegistry(), QStringLiteral("Stored A,<Unnamed Library 1>,Listed C"));
    auto registry = BrindlewickRegistry::instance();
    // The addresses are compared, not the contents: the registry and the collection must share one
    // node object, or a change made through one would be missed by the other.
    EXPECT_EQ(registry->libraryNode("id-a", "N2").data(),
              collection.libraries.value("id-a")->findNode("N2").data());
    EXPECT_EQ(registry->libraryNodesCount("id-a"), 2);
}

TEST_F(LibraryCollectionTest, ABrokenLibraryIsSkippedAndTheOthersLoad)
{
    const QByteArray good = libraryBytes("id-good", "Good", {node("N", "n")});
    writeFile(folder + "good.bnl", good);
    // Losing the last three bytes leaves the start of the file intact, so the damage shows up only
    // once the reader reaches the end.
    writeFile(folder + "cut.bnl", libraryBytes("id-cut", "Cut", {node("M", "m")}).chopped(3));
    QByteArray notALibrary = good;
    // Index 4 is the last letter of the mark "BWLIB" that opens a library file, so the mark
    // becomes "BWLIX" while all other bytes stay valid.
    notALibrary[4] = 'X';
    writeFile(folder + "magic.bnl", notALibrary);
    // The good library is listed last, so it loads only if the loader carries on past both broken
    // ones.
    writeConfig({{"cut.bnl", ""}, {"magic.bnl", ""}, {"good.bnl", ""}});

    LibraryCollection collection(folder);
    collection.loadLibraries();
    EXPECT_EQ(collection.rows, (QStringList{"id-good"}));
    EXPECT_EQ(captionsInRegistry(), QStringLiteral("Good"));
    // A node of the cut library must not reach the registry, even if it was read before the damage
    // was met.
    EXPECT_FALSE(BrindlewickRegistry::instance()->libraryNode("id-cut", "M"));
}

TEST_F(LibraryCollectionTest, UnreadableLibrariesAreNamedAndStayListedUntilDropped)
{
    const QByteArray cut = libraryBytes("id-cut", "Cut", {node("M", "m")});
    writeFile(folder + "cut.bnl", cut.chopped(3));
    writeFile(folder + "magic.bnl", QByteArray("BWLIX and more"));
    writeFile(folder + "good.bnl", libraryBytes("id-good", "Good", {node("N", "n")}));
    // Unreadable entries stand before and after the good one, at places one, two and four. A save
    // that simply put them first or last would change the order and fail the comparison below.
    writeConfig({{"missing.bnl", "Gone"}, {"cut.bnl", "Cut"}, {"good.bnl", "Good"}, {"magic.bnl", ""}});

    LibraryCollection collection(folder);
    collection.loadLibraries();
    EXPECT_EQ(collection.rows, (QStringList{"id-good"}));
    ASSERT_EQ(collection.unreadable.size(), 3);
    struct Expected
    {
        const char* fileName;
        const char* caption;
        const char* reason;
    };
    const Expected expected[] = {{"missing.bnl", "Gone", "No such file"},
                                 {"cut.bnl", "Cut", "damaged"},
                                 {"magic.bnl", "", "not a library file"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(collection.unreadable[i].fileName, QString::fromLatin1(expected[i].fileName));
        EXPECT_EQ(collection.unreadable[i].caption, QString::fromLatin1(expected[i].caption));
        // The reason is searched for a fragment, so the wording around it may differ. On failure
        // the whole reason is printed.
        EXPECT_TRUE(collection.unreadable[i].reason.contains(QString::fromLatin1(expected[i].reason)))
            << collection.unreadable[i].reason.toStdString();
    }

    // A save (a new library) keeps the unreadable entries where they were.
    collection.addNewLibrary(QStringLiteral("Fresh"));
    ASSERT_TRUE(collection.saveLibraries());
    // The new library's file name is not known in advance, so it is taken from the collection
    // after the save. The new library is the last row because it was added last.
    const QString freshFile = collection.libraries.value(collection.rows.last())->fileName;
    LibraryConfigEntries entries;
    setLibrariesModified(true);
    ASSERT_TRUE(readLibrariesConfig(folder, entries));
    EXPECT_EQ(entries, (LibraryConfigEntries{{"missing.bnl", "Gone"},
                                             {"cut.bnl", "Cut"},
                                             {"good.bnl", "Good"},
                                             {"magic.bnl", ""},
                                             {freshFile, "Fresh"}}));

    // A file that comes back loads in its place at the next load.
    writeFile(folder + "cut.bnl", cut);
    LibraryCollection again(folder);
    setLibrariesModified(true);
    again.loadLibraries();
    // The rows are now the repaired library, the good one and the new one. The missing file and
    // the one with the wrong mark are still unreadable, which makes the two counted below.
    EXPECT_EQ(again.rows.size(), 3);
    EXPECT_EQ(again.rows.first(), QStringLiteral("id-cut"));
    EXPECT_EQ(again.unreadable.size(), 2);

    // Dropped by the user, they leave "libs.cfg" at the next save.
    again.forgetUnreadable();
    ASSERT_TRUE(again.saveLibraries());
    setLibrariesModified(true);
    ASSERT_TRUE(readLibrariesConfig(folder, entries));
    EXPECT_EQ(entries, (LibraryConfigEntries{{"cut.bnl", "Cut"}, {"good.bnl", "Good"}, {freshFile, "Fresh"}}));
}

TEST_F(LibraryCollectionTest, SaveWritesModifiedLibrariesOnlyAndTheList)
{
    writeFile(folder + "a.bnl", libraryBytes("id-a", "A", {node("N1", "One")}));
    writeConfig({{"a.bnl", "A"}});
    LibraryCollection collection(folder);
    collection.loadLibraries();

    // The library is put into the map and the rows by hand, without a file name and in first
    // place. The collection therefore has both an unwritten library and an order that differs from
    // the saved one.
    auto fresh = QSharedPointer<Library>::create();
    fresh->id = QStringLiteral("id-new");
    fresh->name = QStringLiteral("New");
    fresh->appendNode(node("X", "x"));
    collection.libraries.insert(fresh->id, fresh);
    collection.rows.prepend(fresh->id);
    EXPECT_TRUE(collection.needsSave());

    // Both the time and the bytes are kept. Rewriting an unchanged library would produce equal
    // bytes and could show up in the time alone.
    const QDateTime untouched = QFileInfo(folder + "a.bnl").lastModified();
    const QByteArray aBytes = [&] {
        QFile f(folder + "a.bnl");
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    ASSERT_TRUE(collection.saveLibraries());
    EXPECT_FALSE(collection.needsSave());
    EXPECT_FALSE(fresh->fileName.isEmpty());
    // The save picks the file name itself: 32 lowercase hexadecimal digits before the extension.
    // The anchors in the pattern rule out anything longer or shorter.
    EXPECT_TRUE(QFileInfo(fresh->fileName).completeBaseName().contains(QRegularExpression("^[0-9a-f]{32}$")));
    QFile a(folder + "a.bnl");
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), aBytes);
    EXPECT_EQ(QFileInfo(folder + "a.bnl").lastModified(), untouched);

    setLibrariesModified(true);
    LibraryConfigEntries entries;
    ASSERT_TRUE(readLibrariesConfig(folder, entries));
    // The list follows the rows, not the order in which libraries were added, so the prepended
    // library comes first.
    EXPECT_EQ(entries, (LibraryConfigEntries{{fresh->fileName, "New"}, {"a.bnl", "A"}}));

    // Loaded back, the new library holds its node.
    LibraryCollection again(folder);
    setLibrariesModified(true);
    again.loadLibraries();
    ASSERT_TRUE(again.libraries.contains("id-new"));
    EXPECT_EQ(again.libraries.value("id-new")->nodes.size(), 1);
    EXPECT_EQ(again.rows, (QStringList{"id-new", "id-a"}));
}

TEST_F(LibraryCollectionTest, ImportUnderEveryChoice)
{
    // One import of a library whose id is already present. The listed library holds "Shared" (old)
    // and "Own", the incoming one "Shared" (new) and "Incoming". The expected names and caption
    // show which side won: a merge keeps "Own" and appends "Incoming", and its two forms differ in
    // the caption of "Shared" alone.
    struct Case
    {
        const char* what;
        int choice;
        // What the import returns: false when the incoming library is skipped, true when the
        // collection took something from it.
        bool result;
        int libraries;
        QStringList nodesOfListed;
        QString captionOfShared;
    };
    const Case cases[] = {
        {"skip", 0, false, 1, {"Shared", "Own"}, "old"},
        {"an unknown code skips", 9, false, 1, {"Shared", "Own"}, "old"},
        {"replace", 1, true, 1, {"Shared", "Incoming"}, "new"},
        {"add duplicate", 2, true, 2, {"Shared", "Own"}, "old"},
        {"merge skip", 3, true, 1, {"Shared", "Own", "Incoming"}, "old"},
        {"merge replace", 4, true, 1, {"Shared", "Own", "Incoming"}, "new"},
    };
    // An import changes both the collection and the disk, so the cases each get a folder of their
    // own and do not depend on their order.
    for (const Case& c : cases) {
        QTemporaryDir caseDir;
        const QString caseFolder = caseDir.path() + "/Libraries/";
        writeFile(caseFolder + "listed.bnl",
                  libraryBytes("id-x", "Listed", {node("Shared", "old"), node("Own", "o")}));
        writeFile(caseFolder + "libs.cfg", librariesConfigDocument({{"listed.bnl", "Listed"}}));
        setLibrariesModified(true);
        const QString incoming = caseDir.path() + "/incoming.bnl";
        writeFile(incoming,
                  libraryBytes("id-x", "Incoming lib", {node("Shared", "new"), node("Incoming", "i")}));

        LibraryCollection collection(caseFolder);
        collection.loadLibraries();
        int unnamed = 1;
        // The choice is passed in directly, so the import needs neither a stored answer nor a
        // question.
        EXPECT_EQ(collection.importLibraryFile(incoming, unnamed, -1, c.choice), c.result) << c.what;
        EXPECT_EQ(collection.libraries.size(), c.libraries) << c.what;
        // The id must survive every choice. A replacement takes over the same id, and a duplicate
        // leaves the listed library where it was.
        ASSERT_TRUE(collection.libraries.contains("id-x")) << c.what;
        const auto listed = collection.libraries.value("id-x");
        QStringList names;
        for (const auto& n : listed->nodes)
            names << n->name;
        EXPECT_EQ(names, c.nodesOfListed) << c.what;
        EXPECT_EQ(listed->findNode("Shared")->caption, c.captionOfShared) << c.what;
        // The registry holds what the collection holds.
        for (const auto& n : listed->nodes)
            EXPECT_EQ(BrindlewickRegistry::instance()->libraryNode("id-x", n->name).data(), n.data())
                << c.what;
        // Only an added library keeps its copy in the folder.
        const int copies = QDir(caseFolder).entryList({"*.bnl"}, QDir::Files).size();
        const bool copyKept = c.choice == 1 || c.choice == 2;
        // A replacement leaves one file, because the new copy takes over from the old one. A
        // duplicate leaves two. Skips and merges end with the single listed file, so a temporary
        // copy of the incoming library must be gone.
        EXPECT_EQ(copies, copyKept ? (c.choice == 1 ? 1 : 2) : 1) << c.what;
        if (c.choice == 2) {
            // The duplicate's id is made during the import and can't be predicted, so it is found
            // as the one that is not "id-x".
            QString other;
            for (const QString& id : collection.libraries.keys())
                if (id != "id-x")
                    other = id;
            // The duplicate's id differs from the one in the imported file, so it counts as
            // modified until it is saved. Its nodes must carry the new id too, or they would still
            // point at the listed library.
            EXPECT_TRUE(collection.libraries.value(other)->modified) << c.what;
            EXPECT_EQ(collection.libraries.value(other)->nodes.first()->libraryId, other) << c.what;
        }
    }
}

TEST_F(LibraryCollectionTest, AskedChoiceIsStoredWhenAskedNotToAskAgain)
{
    writeFile(folder + "listed.bnl", libraryBytes("id-x", "Listed", {node("A", "a")}));
    writeConfig({{"listed.bnl", "Listed"}});
    const QString incoming = dir.path() + "/in.bnl";
    // The stored name is empty, so the import makes one from the counter passed by reference.
    // Starting at 1 it gives "<Unnamed Library 1>" and leaves the counter at 2, ready for the next
    // unnamed file.
    writeFile(incoming, libraryBytes("id-x", "", {node("B", "b")}));
    LibraryCollection collection(folder);
    collection.loadLibraries();
    QStringList asked;
    // The handler gets the imported library's name, its file name without the folder, and the
    // listed library's name. Setting dontAsk makes the returned code, 3 for a merge that keeps
    // existing nodes, the stored answer.
    collection.setExistsQuestion(
        [&](const QString& imported, const QString& file, const QString& listed, bool& dontAsk) {
            asked << imported + "|" + file + "|" + listed;
            dontAsk = true;
            return 3;
        });
    int unnamed = 1;
    // The last argument of -1 means that no choice was made by the caller. A stored choice is
    // tried first, and the question is asked when there is none.
    EXPECT_TRUE(collection.importLibraryFile(incoming, unnamed, -1, -1));
    EXPECT_EQ(asked, (QStringList{"<Unnamed Library 1>|in.bnl|Listed"}));
    EXPECT_EQ(unnamed, 2);
    EXPECT_EQ(QSettings().value(LibraryCollection::kExistsActionSetting).toInt(), 3);
    // The stored choice answers from now on.
    EXPECT_TRUE(collection.importLibraryFile(incoming, unnamed, -1, -1));
    EXPECT_EQ(asked.size(), 1);
    // QVariant turns this text into 0, which is also the code for skipping. The import must notice
    // the failed conversion and ask again instead of quietly skipping, hence the second question.
    QSettings().setValue(LibraryCollection::kExistsActionSetting, "not a number");
    collection.importLibraryFile(incoming, unnamed, -1, -1);
    EXPECT_EQ(asked.size(), 2);
}

TEST_F(LibraryCollectionTest, ExportedLibraryImportsBackAsTheSameId)
{
    writeFile(folder + "listed.bnl", libraryBytes("id-x", "Listed", {node("A", "a")}));
    writeConfig({{"listed.bnl", "Listed"}});
    LibraryCollection collection(folder);
    collection.loadLibraries();
    const QString exported = dir.path() + "/export.bnl";
    // The name to write is given by the caller and goes into the exported header in place of
    // "Listed", while the id stays the library's own.
    ASSERT_TRUE(collection.exportLibrary("id-x", "Shown name", exported));
    QFile file(exported);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    BinaryStreamReader in(bytes);
    LibraryFileHeader header;
    ASSERT_TRUE(libraryfile::readHeader(in, header));
    EXPECT_EQ(header.id, QStringLiteral("id-x"));
    EXPECT_EQ(header.name, QStringLiteral("Shown name"));
    EXPECT_EQ(header.nodeCount, 1);
    int unnamed = 1;
    // The exported file carries "id-x", which is already present, so the skip choice applies and
    // the import returns false. Under a new id there would be no clash, and the library would have
    // been added.
    EXPECT_FALSE(collection.importLibraryFile(exported, unnamed, -1, 0));
}

// Runs each test with several file size limits, given as parameters. A test makes its content at
// least as large as the case asks, tries to write it under the limit, and checks that the old
// files are unchanged.
class LibraryRefusedSave : public LibraryCollectionTest, public testing::WithParamInterface<RefusedSave>
{
protected:
    // Runs the save while the kernel refuses writes beyond the case's limit.
    template <typename Save>
    auto refused(Save save)
    {
        // The limit surrounds this one call, and its result is passed on. Files prepared before it
        // and checks made after it are not restricted.
        return underFileSizeLimit(GetParam().limit, save);
    }
    // Filler of the case's minimum size, used as a description to make a library too large to be
    // written.
    QString padding() const { return QString(GetParam().minimumBytes, QLatin1Char('d')); }
    std::string reason() const { return FileSizeLimit::reason(); }
};

TEST_P(LibraryRefusedSave, ALibraryFileKeepsItsOldBytesAndStaysModified)
{
    writeFile(folder + "a.bnl", libraryBytes("id-a", "A", {node("N1", "One")}));
    writeConfig({{"a.bnl", "A"}});
    LibraryCollection collection(folder);
    collection.loadLibraries();
    const QByteArray oldLibrary = fileBytes(folder + "a.bnl");
    const QByteArray oldList = fileBytes(folder + "libs.cfg");
    const QSharedPointer<Library> library = collection.libraries.value("id-a");
    // Changing the description both marks the library as modified and makes its file outgrow the
    // limit.
    library->setDescription(padding());

    QString problems;
    EXPECT_FALSE(refused([&] { return collection.saveLibraries(&problems); }));
    // The report names the library, then its file, then the system's reason. Only the beginning is
    // compared, so further text may follow.
    EXPECT_TRUE(problems.startsWith(QStringLiteral("A (a.bnl): %1").arg(QString::fromStdString(reason()))))
        << problems.toStdString();
    EXPECT_EQ(fileBytes(folder + "a.bnl"), oldLibrary);
    EXPECT_TRUE(library->modified);
    // The list is left as it was as well. The folder must then hold the two old files and no
    // half-written temporary.
    EXPECT_EQ(fileBytes(folder + "libs.cfg"), oldList);
    EXPECT_EQ(folderEntries(folder), (QStringList{"a.bnl", "libs.cfg"}));
    // The next save writes what the refused one could not.
    ASSERT_TRUE(collection.saveLibraries());
    EXPECT_FALSE(library->modified);
}

// The library is unchanged here, so the list is what the save has to write. The loop reckons sixty
// bytes for an entry: if an empty list took 20 bytes and the case asked for 600, it would add ten
// entries, as 20 + 9 * 60 is below 600 and 20 + 10 * 60 is not.
TEST_P(LibraryRefusedSave, TheListKeepsItsOldBytes)
{
    writeFile(folder + "a.bnl", libraryBytes("id-a", "A", {node("N1", "One")}));
    writeConfig({{"a.bnl", "A"}});
    LibraryCollection collection(folder);
    collection.loadLibraries();
    const QByteArray oldList = fileBytes(folder + "libs.cfg");
    // Listed entries whose files are away: only the list grows.
    for (int i = 0; librariesConfigDocument({}).size() + i * 60 < GetParam().minimumBytes; ++i)
        collection.unreadable.append({QStringLiteral("away-%1.bnl").arg(i), QStringLiteral("Away %1").arg(i),
                                      QStringLiteral("missing"), 1});

    QString problems;
    EXPECT_FALSE(refused([&] { return collection.saveLibraries(&problems); }));
    EXPECT_EQ(problems.toStdString(), "libs.cfg: " + reason());
    EXPECT_EQ(fileBytes(folder + "libs.cfg"), oldList);
    EXPECT_EQ(folderEntries(folder), (QStringList{"a.bnl", "libs.cfg"}));
}

TEST_P(LibraryRefusedSave, AnExportKeepsTheOldFileAndAnImportLeavesNothing)
{
    writeFile(folder + "a.bnl", libraryBytes("id-a", "A", {node("N1", "One")}));
    writeConfig({{"a.bnl", "A"}});
    LibraryCollection collection(folder);
    collection.loadLibraries();
    collection.libraries.value("id-a")->setDescription(padding());

    const QString exported = dir.path() + "/export.bnl";
    // A file already stands at the target, so the test can see whether a failed export cuts or
    // replaces it before the new content is complete.
    writeFile(exported, "an older export");
    QString why;
    EXPECT_FALSE(refused([&] { return collection.exportLibrary("id-a", "A", exported, &why); }));
    EXPECT_EQ(why.toStdString(), reason());
    EXPECT_EQ(fileBytes(exported), QByteArray("an older export"));

    // A library to import that is as large as the case.
    LibraryFileHeader header;
    header.id = QStringLiteral("id-big");
    header.name = QStringLiteral("Big");
    header.description = padding();
    const QString incoming = dir.path() + "/incoming.bnl";
    // The incoming file is written in full before the limit applies. What fails is the
    // collection's own copy of it, which must leave neither a library in memory nor a partial file
    // in the folder.
    writeFile(incoming, libraryfile::write(header, {node("B", "b")}));
    int unnamed = 1;
    EXPECT_FALSE(refused([&] { return collection.importLibraryFile(incoming, unnamed, -1, 0); }));
    EXPECT_FALSE(collection.libraries.contains("id-big"));
    EXPECT_EQ(folderEntries(folder), (QStringList{"a.bnl", "libs.cfg"}));
}

// The generator gives each case a readable name. GoogleTest needs these names to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sizes, LibraryRefusedSave, testing::ValuesIn(kRefusedSaves),
                         [](const auto& info) { return refusedSaveName(info.param); });

TEST_F(LibraryCollectionTest, AutoImportFromTheToolsFolderMergesWithReplacement)
{
    // The real tool moves the files into the import folder of the editor's
    // configuration location.
    QCoreApplication::setOrganizationName(QStringLiteral("Brindlewick Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Brindlewick"));
    const QString libraries = librariesFolderPath();
    // This folder is not a temporary one and may still hold files from an earlier run, which would
    // change the counts below.
    QDir(libraries).removeRecursively();
    QDir().mkpath(libraries);
    writeFile(libraries + "listed.bnl", libraryBytes("id-x", "Listed", {node("Shared", "old")}));
    writeFile(libraries + "libs.cfg", librariesConfigDocument({{"listed.bnl", "Listed"}}));
    setLibrariesModified(true);

    QTemporaryDir drop;
    writeFile(drop.path() + "/update.bnl",
              libraryBytes("id-x", "Listed", {node("Shared", "new"), node("Extra", "e")}));
    writeFile(drop.path() + "/other.bnl", libraryBytes("id-y", "Other", {node("Y", "y")}));
    // Four bytes are one short of the opening mark, so this file can't be taken for a library.
    writeFile(drop.path() + "/broken.bnl", QByteArray("BWLI"));
    QProcess tool;
    // The tool runs as a process of its own and works out the destination itself. It gets ten
    // seconds to finish, and the check for "update.bnl" shows that both programs agree on the
    // folder.
    tool.start(QStringLiteral(BW_AUTOIMPORT_EXE), {drop.path()});
    ASSERT_TRUE(tool.waitForFinished(10000));
    ASSERT_EQ(tool.exitCode(), 0);
    ASSERT_TRUE(QFileInfo::exists(libraries + LibraryCollection::kAutoImportFolder + "update.bnl"));

    // No folder is passed, so the collection uses the default one, where the tool has put the
    // files.
    LibraryCollection collection;
    collection.loadLibraries();
    // The damaged file stays, named with its reason; the others went.
    EXPECT_EQ(QDir(libraries + LibraryCollection::kAutoImportFolder).entryList(QDir::AllEntries | QDir::Hidden |
                                                                                  QDir::System | QDir::NoDotAndDotDot),
              QStringList{"broken.bnl"});
    ASSERT_EQ(collection.autoImportLeft.size(), 1);
    EXPECT_EQ(collection.autoImportLeft.first().fileName, "broken.bnl");
    ASSERT_EQ(collection.libraries.size(), 2);
    const auto listed = collection.libraries.value("id-x");
    // No question was set and no choice given, yet the incoming node won and the extra one was
    // added: files from this folder are merged with replacement without asking.
    EXPECT_EQ(listed->findNode("Shared")->caption, QStringLiteral("new"));
    EXPECT_TRUE(listed->findNode("Extra"));
    EXPECT_TRUE(BrindlewickRegistry::instance()->libraryNode("id-x", "Extra"));
    EXPECT_TRUE(collection.libraries.contains("id-y"));
    EXPECT_TRUE(librariesModified());

    // The program quits without any other save; the next start lists both.
    LibraryCollection nextStart;
    setLibrariesModified(true);
    nextStart.loadLibraries();
    EXPECT_EQ(nextStart.rows, collection.rows);
    ASSERT_TRUE(nextStart.libraries.contains("id-y"));
    EXPECT_TRUE(nextStart.libraries.value("id-x")->findNode("Extra"));
    EXPECT_EQ(nextStart.libraries.value("id-x")->findNode("Shared")->caption, QStringLiteral("new"));
}

// A pass over "AUTOIMPORT/" removes only what it imported: a library it
// cannot read, a FIFO, a folder, a huge file, a damaged one and an old form
// stay in the folder, each named once with its reason, and the folder goes
// only once it is empty. The pass runs as a user whom the locked library's
// mode binds (the superuser's test runs it as "nobody", to whom the folder
// is handed).
TEST_F(LibraryCollectionTest, AnAutoImportLeavesWhatItCouldNotImportAndSaysWhy)
{
    writeFile(folder + "listed.bnl", libraryBytes("id-x", "Listed", {node("A", "a")}));
    writeConfig({{"listed.bnl", "Listed"}});
    const QString drop = folder + LibraryCollection::kAutoImportFolder;
    ASSERT_TRUE(QDir().mkpath(drop));
    writeFile(drop + "good.bnl", libraryBytes("id-y", "Good", {node("Y", "y")}));
    writeFile(drop + "locked.bnl", libraryBytes("id-z", "Locked", {node("Z", "z")}));
    // An empty permission set gives mode 0, so even the owner can't read the file.
    ASSERT_TRUE(QFile::setPermissions(drop + "locked.bnl", QFileDevice::Permissions()));
    ASSERT_EQ(mkfifo(QFile::encodeName(drop + "pipe.bnl").constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(drop + "x.bnl"));
    {
        // The inner block closes the file before the collection looks at it. Its length of 2^30
        // bytes is the 1024 MiB named in the expected reason.
        QFile huge(drop + "huge.bnl");
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(qint64(1) << 30)); // sparse
    }
    writeFile(drop + "broken.bnl", QByteArray("BWLI"));
    writeFile(drop + "old.cnl", QByteArray("old"));
    // A copy the console tool is still making is left to it, unnamed.
    writeFile(drop + ".copying.bnl.part", QByteArray("BWLI"));
    // This comes after all files are made, since it changes just the entries that exist at that
    // moment. It starts at the temporary root so that the user can also create and remove files in
    // the folders below.
    handOver(dir.path(), unprivileged::runner());

    unprivileged::runChecks([&] {
        // Checks the premise first: for a user who may read everything, mode 0 blocks nothing and
        // the locked library would simply be imported.
        ASSERT_NE(::access(QFile::encodeName(drop + "locked.bnl").constData(), R_OK), 0)
            << "the locked library is readable";
        LibraryCollection collection(folder);
        setLibrariesModified(true);
        {
            // Opening a FIFO for reading normally waits until someone opens it for writing, so a
            // load that tried would hang. The guard's scope is limited to the load.
            const FifoGuard guard(QFile::encodeName(drop + "pipe.bnl").toStdString());
            collection.loadLibraries();
        }
        EXPECT_TRUE(collection.libraries.contains("id-y"));
        EXPECT_FALSE(collection.libraries.contains("id-z"));
        EXPECT_FALSE(QFileInfo::exists(drop + "good.bnl"));
        // The map sorts by file name, so the comparison does not depend on the order in which the
        // pass met the files. Comparing whole maps also shows that nothing beyond the six expected
        // files was reported.
        QMap<QString, QString> left;
        for (const LibraryCollection::LeftFile& file : collection.autoImportLeft)
            left.insert(file.fileName, file.reason);
        const QMap<QString, QString> expected = {
            {"locked.bnl", "Permission denied"},
            {"pipe.bnl", "it is a FIFO (named pipe), not a regular file"},
            {"x.bnl", "it is a folder, not a regular file"},
            {"huge.bnl", "it is too large: 1024 MiB, where at most 128 MiB are read"},
            {"broken.bnl", "it is not a library file"},
            {"old.cnl", "only library files (*.bnl) are imported from this folder"},
        };
        EXPECT_EQ(left, expected);
        for (const QString& name : expected.keys())
            EXPECT_TRUE(QFileInfo::exists(drop + name) || QFileInfo(drop + name).isSymLink()) << name.toStdString();
        EXPECT_TRUE(QFileInfo::exists(drop + ".copying.bnl.part"));
    });

    // The locked library readable again and the rest taken away: the next
    // pass imports it, and the empty folder goes.
    ASSERT_TRUE(QFile::setPermissions(drop + "locked.bnl", QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    for (const char* name : {"pipe.bnl", "huge.bnl", "broken.bnl", "old.cnl", ".copying.bnl.part"})
        QFile::remove(drop + QLatin1String(name));
    // The entry is a folder, so removing it as a file would not work. rmdir succeeds because
    // nothing was put into it.
    QDir().rmdir(drop + "x.bnl");
    LibraryCollection next(folder);
    setLibrariesModified(true);
    next.loadLibraries();
    EXPECT_TRUE(next.libraries.contains("id-z"));
    EXPECT_TRUE(next.autoImportLeft.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(drop));
}

// A "libs.cfg" that is no regular file is not read (nothing waits for a FIFO's
// writer): it is moved aside unread, the libraries of the folder are found
// as for a damaged list, and the list is written anew.
TEST_F(LibraryCollectionTest, AListThatIsNoRegularFileIsMovedAsideAndTheFolderIsListed)
{
    writeFile(folder + "a.bnl", libraryBytes("id-a", "A", {node("N", "n")}));
    ASSERT_EQ(mkfifo(QFile::encodeName(folder + "libs.cfg").constData(), 0600), 0);
    setLibrariesModified(true);
    LibraryCollection collection(folder);
    {
        const FifoGuard guard(QFile::encodeName(folder + "libs.cfg").toStdString());
        collection.loadLibraries();
    }
    // The odd entry is treated like a damaged list: the reason says why it was not read, and one
    // library was found by searching the folder instead.
    EXPECT_TRUE(collection.damagedList.damaged);
    EXPECT_EQ(collection.damagedList.unreadReason, "it is a FIFO (named pipe), not a regular file");
    EXPECT_EQ(collection.damagedList.found, 1);
    EXPECT_EQ(collection.rows, QStringList{"id-a"});
    // The FIFO is kept under the copy's name, and the new list names the file.
    ASSERT_FALSE(collection.damagedList.copy.isEmpty());
    // lstat looks at the entry without opening it. That it is still a FIFO shows that it was
    // moved, not copied.
    struct stat status {};
    ASSERT_EQ(lstat(QFile::encodeName(collection.damagedList.copy).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    LibraryConfigEntries entries;
    setLibrariesModified(true);
    ASSERT_TRUE(readLibrariesConfig(folder, entries));
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.first().first, "a.bnl");
}

TEST_F(LibraryCollectionTest, AnAutoImportWhoseListCannotBeWrittenStaysForTheNextStart)
{
    const QByteArray oldList = listOneWithAnotherToImport();
    {
        // Ten bytes beyond the old list are too few for another entry, whose key names alone need
        // more. The block ends the limit, so the later starts can write freely.
        FileSizeLimit limit(oldList.size() + 10);
        ASSERT_TRUE(limit.active());
        LibraryCollection collection(folder);
        collection.loadLibraries();
        // The library is usable in this run although the list could not be saved. Because the list
        // does not name it, the source file must stay, or the library would be lost at exit.
        EXPECT_TRUE(collection.libraries.contains("id-y"));
    }
    EXPECT_EQ(fileBytes(folder + "libs.cfg"), oldList);
    EXPECT_TRUE(QFileInfo::exists(folder + LibraryCollection::kAutoImportFolder + "other.bnl"));

    // The next start imports it again and lists it.
    LibraryCollection nextStart(folder);
    setLibrariesModified(true);
    nextStart.loadLibraries();
    EXPECT_FALSE(QFileInfo::exists(folder + LibraryCollection::kAutoImportFolder));
    // The third load starts without an import folder, so both rows can come from the list alone.
    LibraryCollection third(folder);
    setLibrariesModified(true);
    third.loadLibraries();
    EXPECT_EQ(third.rows, (QStringList{"id-x", "id-y"}));
}

// What a pass over "AUTOIMPORT/" killed before it listed its copies leaves:
// the copies it made, unlisted, and the temporary of the save it was in.
// The next load removes both and imports the folder once; the library files
// of the folder are then exactly those listed. A file of another name that
// the list does not name is not the import's and stays.
TEST_F(LibraryCollectionTest, AnAutoImportCutShortLeavesNoCopiesForTheNextPassToAddTo)
{
    listOneWithAnotherToImport();
    const QByteArray other = libraryBytes("id-y", "Other", {});
    // These copies carry the prefix the import gives its own files, which is how leftovers are
    // told from "placed-by-hand.bnl". Without the cleanup, every interrupted pass would leave more
    // copies of the same library.
    for (int killed = 0; killed < 3; ++killed)
        writeFile(folder + LibraryCollection::kImportedCopyPrefix + QString::number(killed) + ".bnl", other);
    writeFile(folder + ".imported-3.bnl.123456.saving", other.left(5));
    writeFile(folder + "placed-by-hand.bnl", libraryBytes("id-z", "Hand", {}));

    LibraryCollection collection(folder);
    collection.loadLibraries();
    EXPECT_EQ(collection.rows, (QStringList{"id-x", "id-y"}));
    EXPECT_FALSE(QFileInfo::exists(folder + LibraryCollection::kAutoImportFolder));
    QStringList listed;
    LibraryConfigEntries entries;
    ASSERT_TRUE(readLibrariesConfig(folder, entries));
    for (const auto& entry : entries)
        listed << entry.first;
    // The file placed by hand is not in the list but must still be there, so it joins the expected
    // names. Both lists are sorted because folder order and list order need not agree.
    listed << "placed-by-hand.bnl";
    listed.sort();
    // Hidden is needed because the temporary's name starts with a dot; without it a leftover would
    // go unnoticed.
    QStringList files = QDir(folder).entryList({"*.bnl", "*.saving"}, QDir::Files | QDir::Hidden);
    files.sort();
    EXPECT_EQ(files, listed);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_TRUE(entries[1].first.startsWith(LibraryCollection::kImportedCopyPrefix)) << entries[1].first.toStdString();

    // Another start finds nothing more to do.
    LibraryCollection again(folder);
    setLibrariesModified(true);
    again.loadLibraries();
    // "id-z" is still missing although its file is in the folder: with an intact list, unlisted
    // files are not picked up.
    EXPECT_EQ(again.rows, (QStringList{"id-x", "id-y"}));
    QStringList filesAgain = QDir(folder).entryList({"*.bnl", "*.saving"}, QDir::Files | QDir::Hidden);
    filesAgain.sort();
    EXPECT_EQ(filesAgain, files);
}

TEST_F(LibraryCollectionTest, AReadOnlyCollectionSavesNothingAndLeavesTheAutoImport)
{
    const QByteArray oldList = listOneWithAnotherToImport();
    LibraryCollection collection(folder);
    // This must come before the load, because the load itself would run the import and write the
    // list.
    collection.setReadOnly(true);
    collection.loadLibraries();
    EXPECT_EQ(collection.rows, QStringList{"id-x"});
    // The new name gives the save something to write, so its refusal comes from the read-only
    // state and not from a lack of changes.
    collection.libraries.value("id-x")->setName("Renamed");
    QString problems;
    EXPECT_FALSE(collection.saveLibraries(&problems));
    EXPECT_TRUE(problems.contains("another Brindlewick")) << problems.toStdString();
    EXPECT_EQ(fileBytes(folder + "libs.cfg"), oldList);
    EXPECT_TRUE(QFileInfo::exists(folder + LibraryCollection::kAutoImportFolder + "other.bnl"));
}

TEST_F(LibraryCollectionTest, ADamagedListIsKeptSaidOnceAndWhatCanBeReadIsListed)
{
    const LibraryConfigEntries listed{{"a.bnl", "First"}, {"b.bnl", "Second"}, {"c.bnl", "Third"}};
    const QByteArray whole = librariesConfigDocument(listed);
    // Cut inside the third element: the first two are whole.
    const QByteArray cut = whole.left(whole.indexOf("Third"));
    const struct
    {
        const char* name;
        // QByteArrayLiteral takes the length from the literal, so a zero byte at the start does
        // not end the text early.
        QByteArray bytes;
        QStringList rows;
        QStringList names;
        // Entries recovered from the damaged text are counted here, and files discovered by
        // searching the folder in the next field. In the cut case two come from the text and keep
        // their captions "First" and "Second". The third is found on disk and takes its stored
        // name "C", giving 2 + 1 rows.
        int salvaged;
        int found;
    } cases[] = {
        {"cut", cut, {"id-a", "id-b", "id-c"}, {"First", "Second", "C"}, 2, 1},
        {"junk", QByteArrayLiteral("\x00\xff{\"Libraries\": 7 garbage"), {"id-a", "id-b", "id-c"}, {"A", "B", "C"}, 0, 3},
        {"empty", QByteArray(), {"id-a", "id-b", "id-c"}, {"A", "B", "C"}, 0, 3},
        {"not an object", QByteArray("[1, 2]"), {"id-a", "id-b", "id-c"}, {"A", "B", "C"}, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        writeFile(folder + "a.bnl", libraryBytes("id-a", "A", {node("NA", "a")}));
        writeFile(folder + "b.bnl", libraryBytes("id-b", "B", {}));
        writeFile(folder + "c.bnl", libraryBytes("id-c", "C", {}));
        // Not a library: never listed.
        writeFile(folder + "d.bnl", QByteArray("BWLIX"));
        writeFile(folder + "libs.cfg", c.bytes);
        setLibrariesModified(true);

        LibraryCollection collection(folder);
        collection.loadLibraries();
        ASSERT_TRUE(collection.damagedList.damaged);
        EXPECT_EQ(collection.damagedList.salvaged, c.salvaged);
        EXPECT_EQ(collection.damagedList.found, c.found);
        ASSERT_FALSE(collection.damagedList.copy.isEmpty());
        EXPECT_TRUE(QFileInfo(collection.damagedList.copy).fileName().startsWith("libs.cfg.damaged-"));
        // The set-aside copy must match byte for byte, so that anything the salvage could not use
        // can still be recovered by hand.
        EXPECT_EQ(fileBytes(collection.damagedList.copy), c.bytes);
        EXPECT_EQ(collection.rows, c.rows);
        QStringList names;
        for (const QString& id : collection.rows)
            names << collection.libraries.value(id)->name;
        EXPECT_EQ(names, c.names);
        // The file that is no library was found by searching, not named by the list, so it is
        // passed over without being reported as unreadable.
        EXPECT_TRUE(collection.unreadable.isEmpty());
        EXPECT_TRUE(BrindlewickRegistry::instance()->libraryNode("id-a", "NA"));

        // The list was written anew: the next start reads it whole and says
        // nothing, and the copy stays.
        LibraryCollection nextStart(folder);
        setLibrariesModified(true);
        nextStart.loadLibraries();
        EXPECT_FALSE(nextStart.damagedList.damaged);
        EXPECT_EQ(nextStart.rows, c.rows);
        EXPECT_TRUE(QFileInfo::exists(collection.damagedList.copy));
    }
}

namespace {

// Returns an empty array when the file can't be opened, so a missing file and an empty one look
// alike to the caller.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An old library file as the old writer laid it out: the header (when
// asked), the five texts, the node count and each node's old stream form.
QByteArray oldLibraryBytes(bool withHeader, quint32 version,
                           const QList<QSharedPointer<CustomNodeInfo>>& nodes)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    if (withHeader) {
        // Raw writing puts out exactly five bytes. Streaming the text instead would add a length
        // in front, and the mark would no longer open the file.
        out.writeRawData("BWLIB", 5);
        out << version;
    }
    // QDataStream writes a number in the width of its type, so the cast fixes the node count at
    // eight bytes whatever the size type is.
    out << QStringLiteral("id-old") << QStringLiteral("Old library") << QStringLiteral("from before")
        << QStringLiteral("Someone") << QStringLiteral("someone@example.org") << qint64(nodes.size());
    for (const auto& n : nodes)
        EXPECT_TRUE(n->writeBinaryOld(out));
    return bytes;
}

// A definition whose graph is the old graph block of two TestValue nodes,
// 3 feeding 7.
QSharedPointer<CustomNodeInfo> oldGraphNode(const QString& name)
{
    auto info = node(name, name + " caption");
    // The ids are neither consecutive nor starting at zero, so a conversion that renumbered nodes
    // would show in the connections. Just node 3 gets a position.
    NodesMap nodes{{3, std::make_shared<filefixtures::TestValueNode>()},
                   {7, std::make_shared<filefixtures::TestValueNode>()}};
    BinaryNodesFile writer;
    EXPECT_TRUE(writer.saveAlgorithm(info->algorithm, true, true, nodes, {{3, QPointF(1, 2)}}, {},
                                     {{PortRef(3, 0), {PortRef(7, 0)}}}));
    return info;
}

} // namespace

TEST_F(LibraryCollectionTest, AnOldLibraryIsConvertedOnImport)
{
    struct Case
    {
        const char* what;
        bool withHeader;
        quint32 version;
    };
    // In the second case the version is not written at all, so its value does not matter. The
    // reader has to recognise the old form from the texts alone.
    const Case cases[] = {{"with its header", true, 252}, {"without a header", false, 0}};
    for (const Case& c : cases) {
        QTemporaryDir caseDir;
        const QString caseFolder = caseDir.path() + "/Libraries/";
        // The extension is in capitals, so the old form must be recognised regardless of case. The
        // folder for the collection does not exist yet; the import has to create it.
        const QString source = caseDir.path() + "/old.CNL";
        writeFile(source,
                  oldLibraryBytes(c.withHeader, c.version, {oldGraphNode("First"), oldGraphNode("Second")}));
        const QByteArray sourceBytes = bytesOf(source);

        LibraryCollection collection(caseFolder);
        int unnamed = 1;
        // No question was set. The collection is empty, so no id can clash and none is needed.
        ASSERT_TRUE(collection.importLibraryFile(source, unnamed, -1, int(ImportLibExistsAction::Ask)))
            << c.what;
        ASSERT_TRUE(collection.libraries.contains("id-old")) << c.what;
        const auto library = collection.libraries.value("id-old");
        EXPECT_EQ(library->name, QStringLiteral("Old library"));
        EXPECT_EQ(library->authorContacts, QStringLiteral("someone@example.org"));
        ASSERT_EQ(library->nodes.size(), 2) << c.what;
        for (const auto& n : library->nodes) {
            EXPECT_TRUE(n->isLibraryNode);
            EXPECT_EQ(n->libraryId, QStringLiteral("id-old"));
            // The graph is now a current block that reads back whole.
            BinaryNodesFileNew reader;
            ConnectionsMap connections;
            // The graph's connections arrive through a signal while loadAlgorithm() runs. The
            // lambda is called directly, so the variable is filled by the time the call returns.
            QObject::connect(&reader, &BaseNodesFile::connectionsLoaded,
                             [&](ConnectionsMap out, ConnectionsMap) { connections = out; });
            ASSERT_TRUE(reader.loadAlgorithm(n->algorithm, {}, false, true, true, {})) << c.what;
            EXPECT_EQ(connections, (ConnectionsMap{{PortRef(3, 0), {PortRef(7, 0)}}})) << c.what;
        }
        // The source stays where it was; the library's own file is a ".bnl".
        EXPECT_EQ(bytesOf(source), sourceBytes);
        const QStringList files = QDir(caseFolder).entryList({"*.bnl"}, QDir::Files);
        ASSERT_EQ(files.size(), 1);
        QFile converted(caseFolder + files.first());
        ASSERT_TRUE(converted.open(QIODevice::ReadOnly));
        EXPECT_TRUE(converted.readAll().startsWith("BWLIB"));
    }
}

TEST_F(LibraryCollectionTest, AnOldLibraryCutShortIsNotImported)
{
    QTemporaryDir caseDir;
    const QString caseFolder = caseDir.path() + "/Libraries/";
    const QByteArray whole = oldLibraryBytes(true, 252, {oldGraphNode("Only")});
    LibraryCollection collection(caseFolder);
    // Cuts the file at 0, 7, 14 bytes and so on, below its full length, so breaks fall in the
    // header, the texts and the node. The same collection is used throughout, and anything a cut
    // file left behind would show in the two final checks.
    for (qsizetype size = 0; size < whole.size(); size += 7) {
        const QString source = caseDir.path() + QStringLiteral("/cut%1.cnl").arg(size);
        writeFile(source, whole.left(size));
        int unnamed = 1;
        EXPECT_FALSE(collection.importLibraryFile(source, unnamed, -1, int(ImportLibExistsAction::Ask)))
            << size;
    }
    EXPECT_TRUE(collection.libraries.isEmpty());
    EXPECT_TRUE(QDir(caseFolder).entryList({"*.bnl"}, QDir::Files).isEmpty());
}

// A damaged list is salvaged from the root object's own "Libraries" only:
// the same key inside another member (an object, an array) before it lists
// no library, so none that was never in the list is written into the new one.
// A text that ends where the list's value would begin has nothing to
// salvage; nothing is read past its end.
TEST(LibrariesConfigSalvage, OnlyTheRootObjectsListIsSalvaged)
{
    // The lambda returns a value, so it can't use ASSERT, which needs a function returning
    // nothing. A file that won't open is reported and yields empty bytes.
    const auto keptInput = [](const char* name) {
        QFile kept(QStringLiteral(BW_TEST_DATA_DIR "/fuzz/libraries_config/%1").arg(QLatin1String(name)));
        EXPECT_TRUE(kept.open(QIODevice::ReadOnly)) << name;
        return kept.readAll();
    };
    const QByteArray keptBytes = keptInput("libraries-key-in-another-member");
    const LibraryConfigEntries a{{"a.bnl", "A"}};
    const struct
    {
        // The texts are broken in different ways, and "ghost.bnl" stands for an entry that must
        // not be taken. In the array case the list under "Old" is passed over, the root's list
        // gives "a.bnl" with caption "A", and the unfinished element after it is dropped.
        const char* what;
        QByteArray bytes;
        LibraryConfigEntries salvaged;
    } cases[] = {
        {"the key in an object before the list (kept input)", keptBytes, a},
        {"the key in an array before the list",
         R"({"Old": [{"Libraries": [{"lib_file_name": "ghost.bnl"}]}], "Libraries": [{"caption": "A", )"
         R"("lib_file_name": "a.bnl"}, {"cap)",
         a},
        {"the key only inside another member", R"({"Old": {"Libraries": [{"lib_file_name": "ghost.bnl"}]}, "x": )",
         {}},
        {"the list after the root is closed", R"({"x": 1} "Libraries": [{"lib_file_name": "ghost.bnl"}])", {}},
        {"a root list whose value is no array", R"({"Libraries": 7, "y": [{"lib_file_name": "ghost.bnl"}] x)", {}},
        {"blanks around the colon", "{\"Libraries\"\n :\t[{\"caption\": \"A\", \"lib_file_name\": \"a.bnl\"}, {", a},
        {"the text ends after the colon and a blank (kept input)", keptInput("ends-after-colon"), {}},
        {"the text ends at the colon", R"({"Libraries":)", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LibrariesConfigText text = parseLibrariesConfig(c.bytes);
        // Damage is reported even when entries were salvaged, so a caller can tell a partial list
        // from a whole one.
        EXPECT_TRUE(text.damaged);
        EXPECT_EQ(text.entries, c.salvaged);
    }
}

} // namespace libraryCollectionTest
