/*
 * Drives a LibrariesWindow over a temporary folder of library files and compares what it shows
 * with the LibraryCollection, the node registry and the files on disk. The fixture clears the
 * settings before each test; open() then builds a new collection and window, so files and settings
 * they should load have to be written before it. Questions, file choosers, the node editor and the
 * import reader can be replaced through setters of the window, which lets a test answer in place
 * of a user. Imports are read on a worker thread and end in the event loop, so their results count
 * only after awaitImports().
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>

#include "platform/system/WorkerThread.h"
#include "tests/editor/support/CutCaptions.h"
#include "tests/editor/support/ShownText.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QMenu>
#include <QAction>
#include <QToolButton>
#include <QUuid>

#include "editor/libraries/LibrariesWindow.h"
#include "editor/libraries/LibraryModels.h"
#include "editor/libraries/LibraryNodeEditorWindow.h"
#include "editor/libraries/LibraryView.h"
#include "editor/window/BrindlewickEditor.h"
#include "editor/window/DocumentPrompts.h"
#include "editor/window/EditorMode.h"
#include "editor/widgets/RoundedMenuProxyStyle.h"
#include "files/library/LibrariesConfig.h"
#include "files/library/LibraryCollection.h"
#include "files/library/LibraryFile.h"
#include "files/stream/BinaryStreamReader.h"
#include "model/editors/ModalDialogRunner.h"
#include "model/registry/BrindlewickRegistry.h"
#include "model/widgets/FocusLineEdit.h"
#include "model/widgets/FocusTextEdit.h"
#include "tests/files/support/TestGraphNodes.h"
#include "tests/support/BuiltWidgets.h"
#include "tests/support/FifoGuard.h"
#include "tests/support/TestApplication.h"

namespace {

// Makes a definition with just a name and a caption. The library id is left at its default, so
// code that puts the node into the registry itself has to set it, as newNode() of the fake editor
// does.
QSharedPointer<CustomNodeInfo> node(const QString& name, const QString& caption)
{
    auto info = QSharedPointer<CustomNodeInfo>::create();
    info->name = name;
    info->caption = caption;
    info->variablesParsed = true;
    return info;
}

// A file that cannot be opened and an empty file both give an empty array. A test that has to tell
// them apart needs a check of its own.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the parent folders first, so a test may write into a folder that does not exist yet.
// ASSERT_TRUE returns from this function only: a failed open marks the test as failed, but the
// caller goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A library file as the folder holds it: header and nodes read back.
struct StoredLibrary
{
    // Stays false when the header cannot be read; the lists are then empty and the header is not
    // to be relied on.
    bool read = false;
    LibraryFileHeader header;
    QStringList nodeNames;
    QStringList captions;
};

StoredLibrary readLibrary(const QString& path)
{
    StoredLibrary stored;
    const QByteArray bytes = readAll(path);
    BinaryStreamReader in(bytes);
    if (!libraryfile::readHeader(in, stored.header))
        return stored;
    // The nodes come after the header in the same stream and are read with its help, so the header
    // has to be read first.
    for (const auto& info : libraryfile::readNodes(in, stored.header, stored.header.id)) {
        stored.nodeNames << info->name;
        stored.captions << info->caption;
    }
    stored.read = true;
    return stored;
}

// "libs.cfg" as (file name, caption) pairs.
LibraryConfigEntries listedLibraries(const QString& folder)
{
    LibraryConfigEntries entries;
    // Qt's JSON classes answer a missing key or a wrong type with an empty value, so a missing
    // file, a damaged one and an empty list all give no entries here. An empty result alone does
    // not show that a list was written.
    const QJsonArray array = QJsonDocument::fromJson(readAll(folder + "libs.cfg")).object()["Libraries"].toArray();
    for (const QJsonValue& value : array)
        entries.append({value["lib_file_name"].toString(), value["caption"].toString()});
    return entries;
}

// A library-node editor that records what it is asked and registers a
// definition when it closes, as the real editor does.
class FakeNodeEditor : public LibraryNodeEditor
{
public:
    void newNode(const QString& name, const QString& libraryId) override
    {
        calls << QStringLiteral("new %1 %2").arg(name, libraryId);
        // The name differs from the caption, so a test can tell which of the two it sees: asked
        // for "New Node", the editor makes a node named "made-New Node" with the caption "New
        // Node". Nothing reaches the registry before close().
        m_definition = node(QStringLiteral("made-") + name, name);
        m_definition->libraryId = libraryId;
        m_definition->isLibraryNode = true;
        m_isNew = true;
    }
    void openNode(const QSharedPointer<CustomNodeInfo>& definition) override
    {
        calls << QStringLiteral("open ") + definition->name;
        m_definition = definition;
        m_isNew = false;
    }
    void refreshCustomNodesList() override { calls << QStringLiteral("refresh"); }
    void centerView(const QPointF& centre, bool isSet) override
    {
        // The flag is printed as a number, so a centre of 12 and 34 that is set reads "centre
        // 12,34 1".
        calls << QStringLiteral("centre %1,%2 %3").arg(centre.x()).arg(centre.y()).arg(isSet);
    }
    QSharedPointer<CustomNodeInfo> definition() const override { return m_definition; }
    QPointF lastViewCenter() const override { return viewCentre; }
    void showModal() override
    {
        // Showing only records the call and returns at once. The test goes on while the editor
        // counts as open, and ends the editing itself with close().
        calls << QStringLiteral("show");
        emit windowShowed();
    }

    // Closes the editor with the definition's caption changed to caption.
    void close(const QString& caption)
    {
        // The new caption goes into a clone, so the definition that others already hold keeps its
        // old caption until modifyLibraryNode() is given the new one.
        auto edited = QSharedPointer<CustomNodeInfo>(
            m_definition->clone(CustomNodeInfo::ModificationTypes(CustomNodeInfo::kAllParts)));
        edited->caption = caption;
        edited->libraryId = m_definition->libraryId;
        edited->isLibraryNode = true;
        auto registry = BrindlewickRegistry::instance();
        // A new node is added as newNode() made it, so the caption passed to close() takes effect
        // only for a node that was opened.
        if (m_isNew)
            registry->addLibraryNode(m_definition->libraryId, m_definition);
        else
            registry->modifyLibraryNode(m_definition->libraryId, edited);
        // Sent last, so a handler that reads the registry finds the node already added or changed.
        emit windowClosed();
    }

    QStringList calls;
    QPointF viewCentre;

private:
    QSharedPointer<CustomNodeInfo> m_definition;
    // Set by newNode() and openNode(); it decides in close() between adding the definition and
    // replacing it.
    bool m_isNew = false;
};

class LibrariesWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        filefixtures::ensureTestNodeTypes();
        QSettings settings;
        // Settings outlive the window and the test. Left in place, a stored row, a window size or
        // a "do not ask" tick from one test would steer the next.
        for (const QString& key : settings.allKeys())
            settings.remove(key);
        // The slash at the end is needed: file names are appended to this string directly.
        folder = dir.path() + QStringLiteral("/Libraries/");
        // This flag lives outside the fixture, so an earlier test may have left it in either
        // state. Tests that check for a save set it to false themselves just before the window is
        // closed.
        setLibrariesModified(true);
    }

    // Three libraries A, B, C; A holds two nodes, B one.
    void writeThreeLibraries()
    {
        writeLibraryFile("a.bnl", "id-a", "A", {node("n1", "One"), node("n2", "Two")});
        writeLibraryFile("b.bnl", "id-b", "B", {node("m1", "Other")});
        writeLibraryFile("c.bnl", "id-c", "C", {});
        // The list fixes the rows that the tests pass to select(): A is row 0, B is row 1 and C is
        // row 2.
        writeFile(folder + "libs.cfg", librariesConfigDocument({{"a.bnl", "A"}, {"b.bnl", "B"}, {"c.bnl", "C"}}));
        setLibrariesModified(true);
    }

    // Writes the library file only. The list in "libs.cfg" is left alone, so the caller has to
    // write the entry for it.
    void writeLibraryFile(const QString& file, const QString& id, const QString& name,
                          const QList<QSharedPointer<CustomNodeInfo>>& nodes)
    {
        LibraryFileHeader header;
        header.id = id;
        header.name = name;
        writeFile(folder + file, libraryfile::write(header, nodes));
    }

    LibrariesWindow& open()
    {
        // The window was given a reference to the collection, so it has to go before the next line
        // replaces that object.
        window.reset();
        collection = std::make_unique<LibraryCollection>(folder);
        window = std::make_unique<LibrariesWindow>(nullptr, *collection);
        // Answers the window's question boxes. The answer and the tick are read from the fixture
        // when a box comes up, not when the window is made, so a test can change them between two
        // clicks on the same window.
        window->setQuestionRunner([this](QMessageBox& box) {
            questions << box.text();
            shownQuestions << shown::boxText(box);
            if (tickDoNotAsk && box.checkBox())
                box.checkBox()->setChecked(true);
            return int(answer);
        });
        return *window;
    }

    // Reads the rows from the model behind the view, so a test can hold what the user sees against
    // registryCaptions() and the list on disk.
    QStringList listRows() const
    {
        QStringList rows;
        for (int row = 0; row < window->librariesModel->rowCount(); ++row)
            rows << window->librariesModel->index(row, 0).data().toString();
        return rows;
    }

    QStringList nodeRows() const
    {
        QStringList rows;
        for (int row = 0; row < window->libraryNodesModel->rowCount(); ++row)
            rows << window->libraryNodesModel->index(row, 0).data().toString();
        return rows;
    }

    QStringList registryCaptions() const
    {
        auto registry = BrindlewickRegistry::instance();
        QStringList captions;
        for (qsizetype i = 0; i < registry->librariesCount(); ++i)
            captions << registry->libraryCaption(i);
        return captions;
    }

    void select(int row) { window->librariesView->setCurrentIndex(window->librariesModel->index(row, 0)); }

    // Files are read on a thread of their own: the import ends in the event
    // loop.
    void awaitImports()
    {
        // Events are handled during the wait. Blocking this thread instead would hold up the
        // import as well, since what was read is taken in here.
        QTRY_VERIFY_WITH_TIMEOUT(!window->importing(), 20000);
    }

    // Members are destroyed in reverse order: first the window, then the collection it refers to,
    // and the folder on disk last. Moving the window above the collection would break this.
    QTemporaryDir dir;
    QString folder;
    std::unique_ptr<LibraryCollection> collection;
    std::unique_ptr<LibrariesWindow> window;
    QStringList questions;
    QStringList shownQuestions; // as the user reads them
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    bool tickDoNotAsk = false;
};

} // namespace

TEST_F(LibrariesWindowTest, StoredSelectionIsRestoredOrFallsBackToTheFirstRow)
{
    struct Case
    {
        QVariant stored;
        bool withLibraries;
        int current;
    };
    // With three libraries a stored row of 1 is kept, while 5, -2 and the text "x" fall back to
    // row 0. With nothing stored no row is current. Without libraries there is no row to fall back
    // to, so even a stored 0 gives -1.
    const Case cases[] = {
        {QVariant(), true, -1},  {1, true, 1},   {5, true, 0},  {-2, true, 0},
        {QString("x"), true, 0}, {0, false, -1}, {3, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        // The files of the case before have to go, since the last two cases need a folder without
        // libraries.
        QDir(folder).removeRecursively();
        setLibrariesModified(true);
        if (c.withLibraries)
            writeThreeLibraries();
        QSettings settings;
        if (c.stored.isValid())
            settings.setValue(LibrariesWindow::kSelectedKey, c.stored);
        else
            settings.remove(LibrariesWindow::kSelectedKey);
        open();
        EXPECT_EQ(window->librariesView->currentIndex().row(), c.current);
        EXPECT_EQ(window->currentLibrary().isNull(), c.current < 0);
        EXPECT_EQ(window->removeLibraryButton->isEnabled(), c.current >= 0);
        // Dropped here and not by the next open(), which comes after the next case has stored its
        // row: nothing the old window does on its way out can change that value.
        window.reset();
    }
}

TEST_F(LibrariesWindowTest, MakingTheWindowLeavesItsWidgetsUnpolishedUntilShown)
{
    writeThreeLibraries();
    QSettings().setValue(LibrariesWindow::kSelectedKey, 1);
    open();
    const QList<QWidget*> widgets = builtWidgetsOf(window.get());
    // Guards the check after it, which would pass for an empty list of widgets without testing
    // anything.
    ASSERT_GT(widgets.size(), 10);
    EXPECT_EQ(classesPolished(widgets), QStringList());
    window->show();
    EXPECT_EQ(classesPolished(widgets, false), QStringList());
}

TEST_F(LibrariesWindowTest, ShowsTheSelectedLibraryAndRestoresGeometry)
{
    writeThreeLibraries();
    {
        open();
        window->setGeometry(40, 50, 610, 420);
        window->show();
        select(1);
        window->close();
    }
    // The second window shares no object with the first, so the size and row 1 can only have come
    // through the settings.
    open();
    EXPECT_EQ(window->size(), QSize(610, 420));
    EXPECT_EQ(window->librariesView->currentIndex().row(), 1);
    EXPECT_EQ(listRows(), QStringList({"A", "B", "C"}));
    EXPECT_EQ(window->libraryNameEdit->text(), "B");
    EXPECT_EQ(nodeRows(), QStringList({"Other"}));
    select(0);
    EXPECT_EQ(nodeRows(), QStringList({"One", "Two"}));
    // A row carries the node's name and its library's id, because a name is unique only within one
    // library: another test puts a node called "same" into both A and B.
    EXPECT_EQ(window->libraryNodesModel->index(1, 0).data(LibraryNodeIdRole).toString(), "n2");
    EXPECT_EQ(window->libraryNodesModel->index(1, 0).data(LibraryIdRole).toString(), "id-a");
    // Row 0 has nothing above it, so only the way down is open.
    EXPECT_FALSE(window->moveLibraryUpButton->isEnabled());
    EXPECT_TRUE(window->moveLibraryDownButton->isEnabled());
}

TEST_F(LibrariesWindowTest, UnreadableLibrariesAreNamedAndKeptUnlessRemoved)
{
    writeThreeLibraries();
    // The two bad entries fail for different reasons. These few bytes exist but are reported as
    // damaged, while "gone.bnl" is listed below without ever being written.
    writeFile(folder + "cut.bnl", QByteArray("BWLIB\x01"));
    writeFile(folder + "libs.cfg", librariesConfigDocument({{"a.bnl", "A"},
                                                            {"gone.bnl", "Gone"},
                                                            {"b.bnl", "B"},
                                                            {"cut.bnl", "Cut <short>"},
                                                            {"c.bnl", "C"}}));
    const QByteArray listed = readAll(folder + "libs.cfg");
    // The rounds build on each other, so false has to come first. It keeps the bad entries and
    // adds a library; the second round loads that list and takes the bad entries out.
    for (const bool remove : {false, true}) {
        setLibrariesModified(true);
        LibrariesWindow& w = open();
        // The second round also lists the library the first one added.
        const QStringList expectedRows =
            remove ? QStringList{"A", "B", "C", "New Library"} : QStringList{"A", "B", "C"};
        EXPECT_EQ(listRows(), expectedRows);
        auto* box = w.findChild<QMessageBox*>(QStringLiteral("unreadableLibrariesBox"));
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isVisible());
        // Each library by name and file, with its reason.
        EXPECT_TRUE(box->text().contains("Gone (gone.bnl): No such file")) << box->text().toStdString();
        // text() gives the raw text of the box, in which the caption has to be escaped. Unescaped,
        // "<short>" would be taken for a tag and would not show.
        EXPECT_TRUE(box->text().contains("Cut &lt;short&gt; (cut.bnl): it is damaged")) << box->text().toStdString();
        QPushButton* button = nullptr;
        for (QAbstractButton* b : box->buttons())
            if (b->text() == (remove ? "Remove from List" : "Keep Listed"))
                button = qobject_cast<QPushButton*>(b);
        // The button is looked up by its caption, so a changed wording ends the test here and not
        // in a null pointer.
        ASSERT_NE(button, nullptr);
        button->click();
        if (!remove) {
            // A save for another reason still lists them in their places.
            w.addLibraryButton->click();
            w.saveLibraries();
            LibraryConfigEntries entries;
            setLibrariesModified(true);
            ASSERT_TRUE(readLibrariesConfig(folder, entries));
            // Six entries: the three readable libraries, the unreadable ones still in places 1 and
            // 3, and the one just added at the end.
            ASSERT_EQ(entries.size(), 6);
            EXPECT_EQ(entries[1], (qMakePair(QStringLiteral("gone.bnl"), QStringLiteral("Gone"))));
            EXPECT_EQ(entries[3], (qMakePair(QStringLiteral("cut.bnl"), QStringLiteral("Cut <short>"))));
            EXPECT_EQ(entries[5].second, QStringLiteral("New Library"));
        } else {
            LibraryConfigEntries entries;
            setLibrariesModified(true);
            ASSERT_TRUE(readLibrariesConfig(folder, entries));
            QStringList files;
            for (const auto& entry : entries)
                files << entry.first;
            EXPECT_FALSE(files.contains("gone.bnl"));
            EXPECT_FALSE(files.contains("cut.bnl"));
            // The six entries of the first round less the two removed ones: A, B, C and "New
            // Library".
            EXPECT_EQ(files.size(), 4);
            // The file itself is not deleted: only the entry went.
            EXPECT_TRUE(QFile::exists(folder + "cut.bnl"));
        }
    }
    EXPECT_NE(readAll(folder + "libs.cfg"), listed);
}

TEST_F(LibrariesWindowTest, ClosingWithoutChangesSavesNothing)
{
    writeThreeLibraries();
    // Compact JSON: a save would write it indented.
    const QByteArray compact = QJsonDocument::fromJson(readAll(folder + "libs.cfg")).toJson(QJsonDocument::Compact);
    writeFile(folder + "libs.cfg", compact);
    open();
    select(2);
    // Cleared after the window has loaded, so a flag that is set again at the end would point to a
    // save on close.
    setLibrariesModified(false);
    QSignalSpy hidden(window.get(), &LibrariesWindow::hide);
    window->show();
    window->close();
    EXPECT_EQ(hidden.size(), 1);
    EXPECT_EQ(readAll(folder + "libs.cfg"), compact);
    EXPECT_FALSE(librariesModified());
    // The current row is stored on close even though the library list itself is not written.
    EXPECT_EQ(QSettings().value(LibrariesWindow::kSelectedKey).toInt(), 2);
}

TEST_F(LibrariesWindowTest, AddALibraryMoveANodeIntoItAndSaveOnClose)
{
    writeThreeLibraries();
    open();
    select(0);
    window->addLibraryButton->click();
    EXPECT_EQ(listRows(), QStringList({"A", "B", "C", "New Library"}));
    EXPECT_EQ(window->librariesView->currentIndex().row(), 0) << "the new library is not selected";
    EXPECT_EQ(registryCaptions(), QStringList({"A", "B", "C", "New Library"}));
    const QString newId = window->librariesModel->index(3, 0).data(LibraryIdRole).toString();
    // The round trip shows that the id is a UUID written without braces. A text that is no UUID
    // would come back as the null UUID, all zeros, and differ.
    EXPECT_EQ(QUuid::fromString(newId).toString(QUuid::WithoutBraces), newId);

    // n1 of A dropped on the new library as a move.
    emit window->librariesModel->itemMovedToLibrary("n1", "id-a", newId);
    auto registry = BrindlewickRegistry::instance();
    EXPECT_FALSE(registry->libraryNode("id-a", "n1"));
    ASSERT_TRUE(registry->libraryNode(newId, "n1"));
    EXPECT_EQ(registry->libraryNode(newId, "n1")->libraryId, newId);
    // The collection is checked beside the registry, since a move has to change both.
    EXPECT_EQ(collection->libraries.value(newId)->nodes.size(), 1);

    // Cleared so that the check after close() shows the flag was set by that save and not by the
    // steps above.
    setLibrariesModified(false);
    window->close();
    EXPECT_TRUE(librariesModified());
    const LibraryConfigEntries listed = listedLibraries(folder);
    ASSERT_EQ(listed.size(), 4);
    EXPECT_EQ(listed[0], qMakePair(QString("a.bnl"), QString("A")));
    EXPECT_EQ(listed[3].second, "New Library");
    // The window chose the file name, so the test takes it from the list and assumes nothing about
    // it.
    const StoredLibrary created = readLibrary(folder + listed[3].first);
    ASSERT_TRUE(created.read);
    EXPECT_EQ(created.header.id, newId);
    EXPECT_EQ(created.header.name, "New Library");
    EXPECT_EQ(created.nodeNames, QStringList({"n1"}));
    EXPECT_EQ(created.captions, QStringList({"One"}));
    // A move changes two files: the node has to be gone from the one it left as well.
    EXPECT_EQ(readLibrary(folder + "a.bnl").nodeNames, QStringList({"n2"}));
}

TEST_F(LibrariesWindowTest, AMovedNodeReplacesOneOfTheSameNameAndStaysRegistered)
{
    // Both libraries hold a node named "same"; the captions tell afterwards which of the two
    // survived.
    writeLibraryFile("a.bnl", "id-a", "A", {node("same", "From A")});
    writeLibraryFile("b.bnl", "id-b", "B", {node("same", "In B"), node("other", "Kept")});
    writeFile(folder + "libs.cfg", librariesConfigDocument({{"a.bnl", "A"}, {"b.bnl", "B"}}));
    open();
    emit window->librariesModel->itemMovedToLibrary("same", "id-a", "id-b");
    const QSharedPointer<Library> b = collection->libraries.value("id-b");
    // Still two nodes: the moved one took the place of the one named "same" in B, and "other"
    // stayed.
    ASSERT_EQ(b->nodes.size(), 2);
    EXPECT_EQ(b->findNode("same")->caption, "From A");
    const QSharedPointer<CustomNodeInfo> registered = BrindlewickRegistry::instance()->libraryNode("id-b", "same");
    // Compares pointers, not contents. The registry and the collection have to share one object,
    // or an edit made through one would be missed by the other.
    EXPECT_EQ(registered, b->findNode("same"));
    EXPECT_TRUE(collection->libraries.value("id-a")->nodes.isEmpty());
}

TEST_F(LibrariesWindowTest, ACopiedNodeGetsANewNameAndKeepsItsCaption)
{
    writeThreeLibraries();
    open();
    // C is the library on show while the copy arrives, so its node list has to be brought up to
    // date too, which is checked below.
    select(2);
    emit window->librariesModel->itemCopiedToLibrary("n2", "id-a", "id-c");
    const QSharedPointer<Library> c = collection->libraries.value("id-c");
    ASSERT_EQ(c->nodes.size(), 1);
    const QSharedPointer<CustomNodeInfo> copy = c->nodes.first();
    // Unlike a move, which keeps the name, a copy is named with a new UUID. The original and the
    // copy can then be told apart even without their library ids.
    EXPECT_NE(copy->name, "n2");
    EXPECT_FALSE(QUuid::fromString(copy->name).isNull());
    EXPECT_EQ(copy->caption, "Two");
    EXPECT_EQ(copy->libraryId, "id-c");
    EXPECT_TRUE(copy->isLibraryNode);
    EXPECT_EQ(BrindlewickRegistry::instance()->libraryNode("id-c", copy->name), copy);
    EXPECT_TRUE(collection->libraries.value("id-a")->findNode("n2"));
    EXPECT_EQ(nodeRows(), QStringList({"Two"})) << "the shown library lists the copy";

    // Unknown libraries or nodes change nothing.
    emit window->librariesModel->itemCopiedToLibrary("nope", "id-a", "id-c");
    emit window->librariesModel->itemCopiedToLibrary("n2", "id-a", "id-gone");
    emit window->librariesModel->itemMovedToLibrary("n2", "id-gone", "id-c");
    EXPECT_EQ(c->nodes.size(), 1);
    EXPECT_TRUE(collection->libraries.value("id-a")->findNode("n2"));
}

// A library whose name holds quotes, markup and letters beyond ASCII is
// named as it is, in the removal question and among the unreadable ones.
TEST_F(LibrariesWindowTest, LibraryNamesShowAsTheyAreInQuestionsAndWarnings)
{
    const QString odd = shown::oddName();
    writeLibraryFile("a.bnl", "id-a", odd, {});
    writeFile(folder + "cut.bnl", QByteArray("BWLIB\x01"));
    writeFile(folder + "libs.cfg", librariesConfigDocument({{"a.bnl", odd}, {"cut.bnl", odd + " 2"}}));
    setLibrariesModified(true);
    LibrariesWindow& w = open();
    auto* box = w.findChild<QMessageBox*>(QStringLiteral("unreadableLibrariesBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(shown::boxText(*box).contains(odd + " 2 (cut.bnl): it is damaged"))
        << shown::boxText(*box).toStdString();
    box->close();
    select(0);
    // The answer is No, so the library stays; the test only needs the question to be put.
    answer = QMessageBox::No;
    window->removeLibraryButton->click();
    // shownQuestions holds more than text() does, which ends at the question mark. The sentence
    // about undoing is a further part of the box that the user reads.
    EXPECT_EQ(shownQuestions,
              QStringList({"Are you sure you want to delete current library (" + odd + ")?\nThis operation cannot be undone."}));
}

TEST_F(LibrariesWindowTest, RemovingLibrariesAsksAndKeepsTheSelectionInRange)
{
    writeThreeLibraries();
    open();
    select(2);
    answer = QMessageBox::No;
    tickDoNotAsk = true;
    window->removeLibraryButton->click();
    EXPECT_EQ(questions, QStringList({"Are you sure you want to delete current library (C)?"}));
    EXPECT_EQ(listRows(), QStringList({"A", "B", "C"}));
    // The tick counts only together with Yes. Stored along with No, it would make the next click
    // delete a library without a question.
    EXPECT_FALSE(QSettings().value(LibrariesWindow::kDeleteLibDontAskKey).toBool());

    answer = QMessageBox::Yes;
    window->removeLibraryButton->click();
    EXPECT_EQ(listRows(), QStringList({"A", "B"}));
    EXPECT_FALSE(QFile::exists(folder + "c.bnl"));
    EXPECT_EQ(registryCaptions(), QStringList({"A", "B"}));
    EXPECT_TRUE(QSettings().value(LibrariesWindow::kDeleteLibDontAskKey).toBool());
    // Row 2 was the last one and is gone, so the selection moves to the new last row, 1, and the
    // name field follows to B.
    EXPECT_EQ(window->librariesView->selectionModel()->selectedIndexes().value(0).row(), 1);
    EXPECT_EQ(window->libraryNameEdit->text(), "B");

    // Without asking now; the last file already gone removes the rest as usual.
    QFile::remove(folder + "a.bnl");
    // Row 1 is current, so this click removes B. That leaves A, whose file was deleted just
    // before, for the click after it.
    window->removeLibraryButton->click();
    select(0);
    window->removeLibraryButton->click();
    // One question was answered with No and one with Yes; the two removals after the stored tick
    // asked nothing.
    EXPECT_EQ(questions.size(), 2);
    EXPECT_TRUE(listRows().isEmpty());
    EXPECT_FALSE(window->currentLibrary());
    EXPECT_TRUE(window->libraryNameEdit->text().isEmpty());
    EXPECT_TRUE(window->libraryDescriptionEdit->toPlainText().isEmpty());
    EXPECT_EQ(window->libraryNodesModel->rowCount(), 0);
    EXPECT_FALSE(window->removeLibraryButton->isEnabled());
    EXPECT_FALSE(window->moveLibraryUpButton->isEnabled());
    EXPECT_FALSE(window->moveLibraryDownButton->isEnabled());

    window->close();
    EXPECT_TRUE(listedLibraries(folder).isEmpty());
}

TEST_F(LibrariesWindowTest, MovingLibrariesByButtonFollowsInTheRegistryAndTheList)
{
    writeThreeLibraries();
    open();
    select(0);
    // In row 0 the button is disabled, and click() does nothing on a disabled button. Enabling it
    // by force lets the click through, so that the code behind it meets the end of the list
    // itself.
    window->moveLibraryUpButton->setEnabled(true);
    window->moveLibraryUpButton->click();
    EXPECT_EQ(listRows(), QStringList({"A", "B", "C"}));
    window->moveLibraryDownButton->click();
    EXPECT_EQ(listRows(), QStringList({"B", "A", "C"}));
    // The selection follows the library that was moved: A was in row 0 and is now in row 1.
    EXPECT_EQ(window->librariesView->currentIndex().row(), 1);
    EXPECT_EQ(registryCaptions(), QStringList({"B", "A", "C"}));
    select(2);
    // The same at the other end: C is in the last row, and a forced click must not move it
    // further.
    window->moveLibraryDownButton->setEnabled(true);
    window->moveLibraryDownButton->click();
    EXPECT_EQ(listRows(), QStringList({"B", "A", "C"}));
    EXPECT_TRUE(window->isLibraryOrderChanged());
    // The order belongs to "libs.cfg" alone, so moving a library does not mark it as changed.
    for (const auto& library : collection->libraries)
        EXPECT_FALSE(library->modified);

    setLibrariesModified(false);
    window->close();
    EXPECT_TRUE(librariesModified());
    EXPECT_EQ(listedLibraries(folder),
              (LibraryConfigEntries{{"b.bnl", "B"}, {"a.bnl", "A"}, {"c.bnl", "C"}}));
}

TEST_F(LibrariesWindowTest, RenamingAndEditingTheDetailFields)
{
    writeThreeLibraries();
    open();
    select(1);
    const QSharedPointer<Library> b = window->currentLibrary();

    // The list row renamed to its own name changes nothing.
    window->librariesModel->setData(window->librariesModel->index(1, 0), "B", Qt::EditRole);
    EXPECT_FALSE(b->modified);

    // The window is never shown in this test, so no real focus events come. The helpers send them,
    // because an edit in a detail field runs from focus in to focus out.
    sendFocusIn(window->libraryNameEdit);
    window->libraryNameEdit->setText("Renamed");
    sendFocusOut(window->libraryNameEdit);
    EXPECT_EQ(listRows(), QStringList({"A", "Renamed", "C"}));
    EXPECT_EQ(registryCaptions(), QStringList({"A", "Renamed", "C"}));

    // Renamed in the list.
    window->librariesModel->setData(window->librariesModel->index(2, 0), "Sea", Qt::EditRole);
    EXPECT_EQ(collection->libraries.value("id-c")->name, "Sea");
    EXPECT_EQ(registryCaptions(), QStringList({"A", "Renamed", "Sea"}));

    // A description typed and restored before leaving the field.
    sendFocusIn(window->libraryDescriptionEdit);
    QTest::keyClicks(window->libraryDescriptionEdit, "typed");
    // Five backspaces take back the five letters of "typed", so the field is left with the text it
    // was entered with.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(window->libraryDescriptionEdit, Qt::Key_Backspace);
    EXPECT_TRUE(window->libraryDescriptionEdit->toPlainText().isEmpty());
    sendFocusOut(window->libraryDescriptionEdit);
    select(0);
    // So far A has only been selected. Filling the detail fields from a library must not count as
    // an edit of it.
    EXPECT_FALSE(collection->libraries.value("id-a")->modified);
    sendFocusIn(window->libraryAuthorEdit);
    window->libraryAuthorEdit->setText("Ann");
    sendFocusOut(window->libraryAuthorEdit);
    sendFocusIn(window->libraryDescriptionEdit);
    QTest::keyClicks(window->libraryDescriptionEdit, "About A");
    sendFocusOut(window->libraryDescriptionEdit);
    EXPECT_EQ(collection->libraries.value("id-a")->author, "Ann");
    EXPECT_EQ(collection->libraries.value("id-a")->description, "About A");

    setLibrariesModified(false);
    window->close();
    // The captions in the list follow the new names, while the file names stay what they were.
    EXPECT_EQ(listedLibraries(folder), (LibraryConfigEntries{{"a.bnl", "A"}, {"b.bnl", "Renamed"}, {"c.bnl", "Sea"}}));
    EXPECT_EQ(readLibrary(folder + "b.bnl").header.name, "Renamed");
    EXPECT_EQ(readLibrary(folder + "a.bnl").header.author, "Ann");
    EXPECT_EQ(readLibrary(folder + "a.bnl").header.description, "About A");
}

TEST_F(LibrariesWindowTest, LibraryNodesAreRemovedAndReordered)
{
    writeThreeLibraries();
    open();
    select(0);
    window->libraryNodesView->setCurrentIndex(window->libraryNodesModel->index(0, 0));
    // The node is in row 0 already, so this click has to leave the order as it is.
    window->moveNodeUpButton->click();
    EXPECT_EQ(nodeRows(), QStringList({"One", "Two"}));
    window->moveNodeDownButton->click();
    EXPECT_EQ(nodeRows(), QStringList({"Two", "One"}));
    // The current row follows the moved node, so the next click tries to push "One" past the end,
    // and the removal further down takes n1 and not n2.
    EXPECT_EQ(window->libraryNodesView->currentIndex().row(), 1);
    window->moveNodeDownButton->click();
    EXPECT_EQ(nodeRows(), QStringList({"Two", "One"}));
    const QSharedPointer<Library> a = window->currentLibrary();
    // The order is changed in the library itself and not just in the view, which is why the
    // library counts as modified and would be saved in the new order.
    EXPECT_EQ(a->nodes.first()->name, "n2");
    EXPECT_TRUE(a->modified);

    answer = QMessageBox::Yes;
    window->removeNodeButton->click();
    EXPECT_EQ(questions, QStringList({"Are you sure you want to delete current library node (One)?"}));
    EXPECT_EQ(nodeRows(), QStringList({"Two"}));
    EXPECT_FALSE(BrindlewickRegistry::instance()->libraryNode("id-a", "n1"));

    window->close();
    EXPECT_EQ(readLibrary(folder + "a.bnl").nodeNames, QStringList({"n2"}));
}

TEST_F(LibrariesWindowTest, TheNodeEditorAddsAndEditsNodesAndSavesWhenItCloses)
{
    writeThreeLibraries();
    open();
    FakeNodeEditor* editor = nullptr;
    int made = 0;
    // The factory counts its calls, because one editor has to serve both openings: the count is
    // still 1 at the end. The test keeps the pointer only to look at the editor the window was
    // given.
    window->setNodeEditorFactory([&editor, &made](QWidget*) {
        ++made;
        editor = new FakeNodeEditor;
        return editor;
    });
    window->addNodeButton->click();
    EXPECT_EQ(made, 0) << "no library shown";

    select(2);
    window->addNodeButton->click();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->calls, QStringList({"new New Node id-c", "show"}));
    // Set before close(), as this is what lastViewCenter() answers when the window asks for it. It
    // comes back as "centre 12,34 1" when the node is opened again.
    editor->viewCentre = QPointF(12, 34);
    editor->close("New Node");
    EXPECT_EQ(nodeRows(), QStringList({"New Node"}));
    // Read while the window is still open: closing the node editor is enough to save the library.
    const StoredLibrary c = readLibrary(folder + "c.bnl");
    EXPECT_EQ(c.nodeNames, QStringList({"made-New Node"}));

    // Opened from the list, centred where it was left, renamed on close.
    editor->calls.clear();
    // A different value now, while the node is closed: the next opening has to use the centre kept
    // from the last close, 12 and 34, and not ask the editor again.
    editor->viewCentre = QPointF(56, 78);
    const QModelIndex item = window->libraryNodesModel->index(0, 0);
    window->onLibraryNodeItemDoubleClicked(item);
    EXPECT_EQ(editor->calls, QStringList({"refresh", "open made-New Node", "show", "centre 12,34 1"}));
    editor->close("Better caption");
    EXPECT_EQ(nodeRows(), QStringList({"Better caption"}));
    EXPECT_EQ(readLibrary(folder + "c.bnl").captions, QStringList({"Better caption"}));
    EXPECT_EQ(made, 1);

    // A node the registry does not hold is not opened.
    auto* stray = new QStandardItem("Stray");
    stray->setData("unknown", LibraryNodeIdRole);
    stray->setData("id-c", LibraryIdRole);
    window->libraryNodesModel->appendRow(stray);
    editor->calls.clear();
    window->onLibraryNodeItemDoubleClicked(stray->index());
    // Not even "refresh" is logged, so the lookup in the registry comes before the first call to
    // the editor.
    EXPECT_TRUE(editor->calls.isEmpty());
}

TEST_F(LibrariesWindowTest, DroppedFilesAreImportedAtTheDropRow)
{
    writeThreeLibraries();
    QStringList files;
    for (const char* id : {"x", "y", "z"}) {
        const QString path = dir.path() + QStringLiteral("/incoming-%1.bnl").arg(id);
        LibraryFileHeader header;
        header.id = QString::fromLatin1(id);
        // The id "x" gives the name "X", so ids and captions cannot be mixed up in the checks
        // below.
        header.name = QString::fromLatin1(id).toUpper();
        writeFile(path, libraryfile::write(header, {node("k", "Kept")}));
        files << path;
    }
    open();
    select(1);
    // Row 2 is where C stands. The three files go in before it, in the order given, so C ends up
    // in row 5.
    emit window->librariesModel->librariesImported(2, files);
    awaitImports();
    EXPECT_EQ(listRows(), QStringList({"A", "B", "X", "Y", "Z", "C"}));
    EXPECT_EQ(window->libraryNameEdit->text(), "B");
    // The registry adds imported libraries at its end whatever row they were dropped on, so its
    // order differs from the one in the window here.
    EXPECT_EQ(registryCaptions(), QStringList({"A", "B", "C", "X", "Y", "Z"}));
    // Listed at once, in their rows, with the window still open: a quit
    // without a save or a crash keeps them.
    const LibraryConfigEntries listed = listedLibraries(folder);
    QStringList captions;
    for (const auto& entry : listed)
        captions << entry.second;
    EXPECT_EQ(captions, QStringList({"A", "B", "X", "Y", "Z", "C"}));
    for (const auto& entry : listed)
        EXPECT_TRUE(readLibrary(folder + entry.first).read) << entry.first.toStdString();

    // Beyond the end: listed last, so the next save keeps it.
    const QString late = dir.path() + "/late.bnl";
    // The name is left empty, so the import has to give the library a numbered one.
    LibraryFileHeader header;
    header.id = "late";
    writeFile(late, libraryfile::write(header, {}));
    emit window->librariesModel->librariesImported(40, {late});
    awaitImports();
    EXPECT_EQ(listRows().last(), "<Unnamed Library 1>");
    window->close();
    // The six libraries from before and the late one.
    EXPECT_EQ(listedLibraries(folder).size(), 7);
}

namespace {

// An import reader held at its start until the test lets it go: a read that
// takes as long as the test likes. It reads on the thread it was called on
// and says which that was.
class HeldReader
{
public:
    // A test that failed early lets its reads go before they do.
    ~HeldReader()
    {
        // The reads use this object, so it must not go before they do. The gate is opened first,
        // since a read still waiting at it would never return.
        release();
        std::unique_lock<std::mutex> lock(m_mutex);
        // m_paths grows when a read begins and m_returned when it ends, so equal numbers mean that
        // no read which has begun is still running. The wait gives up after 20 seconds, so a stuck
        // read cannot hang the whole run.
        m_ended.wait_for(lock, std::chrono::seconds(20), [this] { return m_returned >= m_paths.size(); });
    }

    LibrariesWindow::ImportReader reader()
    {
        // Path and thread are noted before the wait, so a test can see that a read has begun while
        // it is still held.
        return [this](const QString& path, QThread* owner) {
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_paths << path;
                m_threads.insert(QThread::currentThread());
                // wait() gives the mutex up while it sleeps, so paths() and release() can be
                // called from the test meanwhile. The flag is never set back: reads that begin
                // after release() pass straight through.
                m_released.wait(lock, [this] { return m_go; });
            }
            // The real read runs without the mutex, so a long one does not block the test's calls
            // into this object.
            LibraryCollection::ImportRead read = LibraryCollection::readImport(path, owner);
            // The count and the signal are the last things a read does with this object. Both
            // happen under the mutex, so a destructor waiting for the count goes on only after
            // them.
            const std::lock_guard<std::mutex> lock(m_mutex);
            ++m_returned;
            m_ended.notify_all();
            return read;
        };
    }
    void release()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_go = true;
        m_released.notify_all();
    }
    QStringList paths() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_paths;
    }
    bool ranOn(QThread* thread) const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_threads.contains(thread);
    }
    // The threads the reads ran on.
    int threadCount() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return int(m_threads.size());
    }
    // Gives false if fewer than count reads have returned after 20 seconds. A read that has
    // returned has not yet reached the window's thread; importWorkerAnswered() is there to wait
    // for that.
    bool awaitReturns(int count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_ended.wait_for(lock, std::chrono::seconds(20), [&] { return m_returned >= count; });
    }

private:
    // Guards the plain fields below, which the reading thread and the test's thread both use. It
    // is mutable because the const getters have to lock it too.
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    std::condition_variable m_ended;
    QStringList m_paths;
    QSet<QThread*> m_threads;
    bool m_go = false;
    int m_returned = 0;
};

// Counts the paints a widget gets.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False lets the event go on to the widget, which paints as usual; the filter only counts.
        return false;
    }
    int paints = 0;
};

} // namespace

// Whether what the import worker posted to this thread so far has been
// handled here: a job posted after it is answered.
bool importWorkerAnswered()
{
    // Shared with both lambdas: if the wait below gives up, an answer that comes late still writes
    // to a living flag and not to a local variable that is gone.
    auto answered = std::make_shared<std::atomic<bool>>(false);
    worker(Work::LibraryImports).post([answered] {
        QMetaObject::invokeMethod(qApp, [answered] { *answered = true; }, Qt::QueuedConnection);
    });
    QElapsedTimer waited;
    waited.start();
    // The answer arrives as a queued call on this thread, so events have to be processed while
    // waiting. After ten seconds the function gives up and returns false.
    while (!*answered && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return *answered;
}

// A file that takes long to read keeps neither the window from painting nor
// its thread from answering: it is read on the program's import worker (a
// thread made once, not one per import), and what was read is imported on
// the window's thread once the read ends. Files dropped
// meanwhile are imported after it, in order, and the window's close does not
// stop them.
TEST_F(LibrariesWindowTest, AnImportReadsItsFileOffTheWindowsThreadAndTakesItInThere)
{
    writeThreeLibraries();
    const auto incoming = [this](const char* id) {
        const QString path = dir.path() + QStringLiteral("/slow-%1.bnl").arg(id);
        LibraryFileHeader header;
        header.id = QString::fromLatin1(id);
        header.name = QString::fromLatin1(id).toUpper();
        writeFile(path, libraryfile::write(header, {node("k", "Kept")}));
        return path;
    };
    const QString x = incoming("x");
    const QString y = incoming("y");
    open();
    HeldReader held;
    // Set before the first import is asked for, so that both reads go through the held reader.
    window->setImportReader(held.reader());
    window->show();
    PaintCounter painted;
    window->installEventFilter(&painted);
    QSignalSpy done(window.get(), &LibrariesWindow::importsDone);

    // Two requests, one after the other, with different rows: -1 stands for the end of the list,
    // and 1 is the place after A.
    emit window->librariesModel->librariesImported(-1, {x});
    emit window->librariesModel->librariesImported(1, {y});
    EXPECT_TRUE(window->importing());
    // The read waits; the window's event loop goes on: timers fire and the
    // window paints.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        ++ticks;
        window->update();
    });
    ticker.start(10);
    // Ten ticks and three paints while the file is still held show that the window's thread is not
    // waiting for the read.
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 10 && painted.paints >= 3, 10000);
    // Both files were asked for, but only the first read has begun; the second waits for its turn.
    EXPECT_EQ(held.paths(), QStringList{x});
    EXPECT_FALSE(held.ranOn(window->thread()));
    // Nothing is listed before its read has ended, and the busy cursor is the sign that something
    // is under way.
    EXPECT_EQ(listRows(), QStringList({"A", "B", "C"}));
    EXPECT_EQ(window->cursor().shape(), Qt::BusyCursor);
    // Closing the window does not stop what the user asked for.
    window->close();

    held.release();
    awaitImports();
    EXPECT_EQ(held.paths(), QStringList({x, y}));
    EXPECT_EQ(held.threadCount(), 1);
    // The worker is asked directly which thread it runs on, and get() waits for its answer. That
    // the reads ran on one thread does not yet show that it was this one.
    std::promise<QThread*> importThread;
    worker(Work::LibraryImports).post([&importThread] { importThread.set_value(QThread::currentThread()); });
    EXPECT_TRUE(held.ranOn(importThread.get_future().get()));
    // X was appended first, then Y went in at row 1: A, B, C becomes A, B, C, X and then A, Y, B,
    // C, X.
    EXPECT_EQ(listRows(), QStringList({"A", "Y", "B", "C", "X"}));
    // One signal for both files: it comes when the last waiting import is finished, not after each
    // one.
    EXPECT_EQ(done.size(), 1);
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
    QStringList captions;
    for (const auto& entry : listedLibraries(folder))
        captions << entry.second;
    EXPECT_EQ(captions, QStringList({"A", "Y", "B", "C", "X"}));
    // The nodes read on the reading thread live on the window's.
    const QSharedPointer<CustomNodeInfo> kept = BrindlewickRegistry::instance()->libraryNode("x", "k");
    ASSERT_TRUE(kept);
    // A QObject belongs to the thread it was made on until it is moved. That is why the reader is
    // given the thread that is to own the nodes.
    EXPECT_EQ(kept->thread(), window->thread());
}

// A window that goes while a file is read takes nothing in when the read
// ends, and the read ends on its own.
TEST_F(LibrariesWindowTest, AWindowGoneDuringAReadTakesNothingIn)
{
    writeThreeLibraries();
    const QString path = dir.path() + "/late.bnl";
    LibraryFileHeader header;
    header.id = "late";
    header.name = "Late";
    writeFile(path, libraryfile::write(header, {node("k", "Kept")}));
    open();
    // Kept to show that the list on disk is the same, byte for byte, after the read has ended.
    const QByteArray listBefore = readAll(folder + "libs.cfg");
    HeldReader held;
    window->setImportReader(held.reader());
    emit window->librariesModel->librariesImported(-1, {path});
    // Waits until the read has really begun. If the window went sooner, the test might not have a
    // read under way at all.
    QTRY_COMPARE(held.paths(), QStringList{path});
    window.reset();

    held.release();
    ASSERT_TRUE(held.awaitReturns(1));
    // awaitReturns() only says that the read is over. What the worker posted to this thread has to
    // be handled as well, or the checks below could pass just because the result had not arrived
    // yet.
    ASSERT_TRUE(importWorkerAnswered());
    EXPECT_EQ(collection->rows, QStringList({"id-a", "id-b", "id-c"}));
    EXPECT_FALSE(BrindlewickRegistry::instance()->libraryNode("late", "k"));
    EXPECT_EQ(readAll(folder + "libs.cfg"), listBefore);
    // Imports copy files into this folder under a prefix of their own; none of these copies may be
    // left behind.
    EXPECT_EQ(QDir(folder).entryList({LibraryCollection::kImportedCopyPrefix + "*"}), QStringList());
}

// A second editor, which keeps the libraries of the first read-only, imports
// nothing into that folder: a drop and the import command say why once and
// copy no file; the command asks for no files first.
TEST_F(LibrariesWindowTest, AReadOnlyCollectionRefusesImportsAndSaysWhy)
{
    writeThreeLibraries();
    const QString incoming = dir.path() + QStringLiteral("/incoming.bnl");
    // The name climbs out of the libraries folder, so the file ends up beside it, at the path held
    // in incoming.
    writeLibraryFile("../incoming.bnl", "id-x", "X", {});
    // Hidden files are listed too, so that a leftover copy whose name begins with a dot would also
    // be noticed.
    const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    const QByteArray listBefore = readAll(folder + "libs.cfg");
    open();
    collection->setReadOnly(true);
    int chooserCalls = 0;
    window->setFileChoosers(
        [&](QWidget*, const QString&, const QString&, const QString&) {
            ++chooserCalls;
            return QStringList{incoming};
        },
        [](QWidget*, const QString&, const QString&, const QString&) { return QString(); });
    // Reads the boxes and deletes them, so each call gives only those that came up since the last
    // one. A single entry therefore shows that a drop of two files was refused once and not once
    // per file.
    const auto refusals = [this] {
        QStringList texts;
        for (QMessageBox* box : window->findChildren<QMessageBox*>(QStringLiteral("librariesImportRefusedBox"))) {
            texts << shown::boxText(*box);
            box->close();
            delete box;
        }
        return texts;
    };
    const QString said = "The libraries cannot be imported: another Brindlewick keeps the libraries folder " +
                         QDir::toNativeSeparators(folder) +
                         ", so no library is imported here; close that Brindlewick and start this one again to import "
                         "libraries.";

    emit window->librariesModel->librariesImported(1, {incoming, incoming});
    EXPECT_EQ(refusals(), QStringList{said});
    // The menu command has to refuse before it opens the file chooser, whose calls are counted.
    window->onContextMenuImportLibrary(false);
    EXPECT_EQ(refusals(), QStringList{said});
    EXPECT_EQ(chooserCalls, 0);

    EXPECT_EQ(listRows(), QStringList({"A", "B", "C"}));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), before);
    EXPECT_EQ(readAll(folder + "libs.cfg"), listBefore);
    int unnamed = 1;
    QString refusal;
    // Calls the collection directly, past the window. It has to refuse on its own, and the reason
    // it gives is the one the window puts into its sentence.
    EXPECT_FALSE(collection->importLibraryFile(incoming, unnamed, -1, int(ImportLibExistsAction::Skip), &refusal));
    EXPECT_EQ("The libraries cannot be imported: " + refusal + ".", said);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), before);
}

// Files that are no library or no regular file: each import is refused at
// once, nothing is read of the huge file and nothing waits for the FIFO, and
// one box names every file with its reason.
TEST_F(LibrariesWindowTest, AnImportThatCannotReadItsFilesSaysWhyInABox)
{
    writeThreeLibraries();
    const QString fifo = dir.path() + "/pipe.bnl";
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folderNamed = dir.path() + "/x.bnl";
    ASSERT_TRUE(QDir().mkpath(folderNamed));
    const QString huge = dir.path() + "/huge.bnl";
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(qint64(1) << 30)); // sparse: nothing written
    }
    const QString loop = dir.path() + "/loop.bnl";
    // A link that points to itself can never be resolved; the system reports this as too many
    // levels of symbolic links.
    ASSERT_TRUE(QFile::link(loop, loop));
    const QString broken = dir.path() + "/broken.bnl";
    writeFile(broken, "not a library");
    open();
    const QByteArray listBefore = readAll(folder + "libs.cfg");

    const FifoGuard guard(fifo.toStdString());
    QElapsedTimer timer;
    timer.start();
    emit window->librariesModel->librariesImported(-1, {fifo, folderNamed, huge, loop, broken});
    awaitImports();
    // Opening a FIFO for reading normally blocks until something opens it for writing, and a file
    // of 1 GiB takes its time to read. The limit would be missed if either were tried.
    EXPECT_LT(timer.elapsed(), 5000);
    const QList<QMessageBox*> boxes = window->findChildren<QMessageBox*>(QStringLiteral("librariesNotImportedBox"));
    ASSERT_EQ(boxes.size(), 1);
    const QString text = shown::boxText(*boxes.first());
    const auto line = [](const QString& path, const QString& why) { return QDir::toNativeSeparators(path) + ": " + why; };
    EXPECT_TRUE(text.contains(line(fifo, "it is a FIFO (named pipe), not a regular file"))) << text.toStdString();
    EXPECT_TRUE(text.contains(line(folderNamed, "it is a folder, not a regular file"))) << text.toStdString();
    // The size given above, 1 shifted by 30 bits, is 1073741824 bytes or 1024 MiB, eight times the
    // limit named in the text.
    EXPECT_TRUE(text.contains(line(huge, "it is too large: 1024 MiB, where at most 128 MiB are read")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(line(loop, "Too many levels of symbolic links"))) << text.toStdString();
    EXPECT_TRUE(text.contains(line(broken, "it is not a library file"))) << text.toStdString();
    EXPECT_EQ(listRows(), QStringList({"A", "B", "C"}));
    EXPECT_EQ(readAll(folder + "libs.cfg"), listBefore);
    // Deleted so that the next search by name finds only the box of the next import.
    delete boxes.first();

    // One file alone is named in one sentence.
    emit window->librariesModel->librariesImported(-1, {fifo});
    awaitImports();
    const QList<QMessageBox*> one = window->findChildren<QMessageBox*>(QStringLiteral("librariesNotImportedBox"));
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(shown::boxText(*one.first()), "The library " + QDir::toNativeSeparators(fifo) +
                                                " was not imported: it is a FIFO (named pipe), not a regular file.");
    delete one.first();
}

// What the pass over "AUTOIMPORT/" leaves in the folder is named in a box
// when the window loads, each file with its reason, at one start only: the
// same files are not said again. Another file, one taken away, or one
// changed under its name (its size, or only its modification time) is said
// at the next start. Once the folder is empty, a file left there again is
// said again.
TEST_F(LibrariesWindowTest, TheFilesAnAutoImportLeftAreNamedInABoxAtOneStartOnly)
{
    writeThreeLibraries();
    const QString drop = folder + LibraryCollection::kAutoImportFolder;
    ASSERT_TRUE(QDir().mkpath(drop));
    writeFile(drop + "broken.bnl", "not a library");
    writeFile(drop + "notes.txt", "left");
    // Gives an empty text when there is no box, so one comparison covers both "nothing said" and
    // what was said.
    const auto said = [this] {
        const QList<QMessageBox*> boxes = window->findChildren<QMessageBox*>(QStringLiteral("autoImportLeftBox"));
        EXPECT_LE(boxes.size(), 1);
        return boxes.isEmpty() ? QString() : shown::boxText(*boxes.first());
    };
    // Each call is one start of the program: the collection and the window are made anew. What was
    // said before has to be remembered outside both of them for the next start to stay silent.
    const auto start = [&] {
        open();
        return said();
    };
    EXPECT_EQ(start(), "These files in " + QDir::toNativeSeparators(drop) + " were not imported and were left there:\n\n" +
                           QString::fromUtf8("\u2022 ") + "broken.bnl: it is not a library file\n" +
                           QString::fromUtf8("\u2022 ") +
                           "notes.txt: only library files (*.bnl) are imported from this folder");
    EXPECT_TRUE(QFileInfo::exists(drop + "broken.bnl"));
    EXPECT_EQ(listRows(), QStringList({"A", "B", "C"}));

    EXPECT_EQ(start(), QString());
    EXPECT_FALSE(collection->loadHasNotices());
    EXPECT_EQ(start(), QString());

    // The name stays and the text grows from 13 to 20 bytes.
    writeFile(drop + "broken.bnl", "not a library either");
    EXPECT_TRUE(start().contains("broken.bnl")) << "a file changed in size";
    EXPECT_EQ(start(), QString());
    {
        QFile file(drop + "notes.txt");
        // ReadWrite opens the file without emptying it, as WriteOnly would do. The size has to
        // stay the same here, so that the modification time is the only difference.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Set three days back, which also shows that a change to an older time counts and not just
        // one to a newer time.
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
    }
    EXPECT_TRUE(start().contains("notes.txt")) << "a file changed in its modification time only";
    EXPECT_EQ(start(), QString());

    writeFile(drop + "more.txt", "more");
    const QString another = start();
    // Once there is something new to say, the box names everything left in the folder, including
    // files that were named before.
    EXPECT_TRUE(another.contains("more.txt") && another.contains("broken.bnl")) << another.toStdString();
    EXPECT_EQ(start(), QString());
    ASSERT_TRUE(QFile::remove(drop + "more.txt"));
    // What is left differs from what was last named, so a box comes up again, now for the two
    // files that remain.
    EXPECT_FALSE(start().contains("more.txt")) << "a file taken away";
    EXPECT_TRUE(said().contains("broken.bnl"));
    EXPECT_EQ(start(), QString());

    // Emptied, the folder goes; the same file left there again is said.
    QDir(drop).removeRecursively();
    // This start finds nothing left. It has to come between the removal and the new files, as
    // otherwise no start would have met the folder empty.
    EXPECT_EQ(start(), QString());
    writeFile(drop + "notes.txt", "left");
    writeFile(drop + "broken.bnl", "not a library either");
    EXPECT_TRUE(start().contains("notes.txt"));
    EXPECT_EQ(listRows(), QStringList({"A", "B", "C"}));
}

// A damaged list read at the start in which "AUTOIMPORT/" brought libraries:
// the box counts them among what the list holds now.
TEST_F(LibrariesWindowTest, TheDamagedListBoxCountsTheLibrariesImportedInTheSameStart)
{
    // The JSON breaks off inside the array, so the list counts as damaged and yields no library.
    writeFile(folder + "libs.cfg", "{\"Libraries\": [");
    const QString drop = folder + LibraryCollection::kAutoImportFolder;
    QDir().mkpath(drop);
    LibraryFileHeader header;
    header.id = "id-x";
    header.name = "X";
    writeFile(drop + "x.bnl", libraryfile::write(header, {}));
    header.id = "id-y";
    header.name = "Y";
    writeFile(drop + "y.bnl", libraryfile::write(header, {}));
    open();
    QStringList listed = listRows();
    // The test does not depend on the order in which the files in the folder are taken, so the
    // rows are sorted before they are compared.
    listed.sort();
    EXPECT_EQ(listed, QStringList({"X", "Y"}));
    const QList<QMessageBox*> boxes = window->findChildren<QMessageBox*>(QStringLiteral("damagedLibrariesListBox"));
    ASSERT_EQ(boxes.size(), 1);
    const QString text = shown::boxText(*boxes.first());
    // The three counts follow from the setup: the cut list gives 0, no library file lies in the
    // folder itself, which gives another 0, and x.bnl and y.bnl make 2.
    EXPECT_TRUE(text.endsWith("It lists 0 libraries that could be read from it, 0 libraries found in its folder and 2 "
                              "libraries imported from " +
                              QDir::toNativeSeparators(drop) + "."))
        << text.toStdString();
}

// "Import Libraries" through the file dialog itself: a FIFO in the folder is
// listed; chosen together with libraries, or typed among their names, it is
// named with its reason beside the libraries that are imported.
TEST_F(LibrariesWindowTest, AFifoChosenInTheDialogWithOtherFilesIsNamedWithItsReason)
{
    writeThreeLibraries();
    open();
    struct Case
    {
        const char* what;
        // Typed into the name field; empty: every listed file selected.
        QString typed;
        QStringList imported;
    };
    // Several names in the name field are each put in quotes, the form in which the file dialog
    // takes more than one file. The label of a case also begins the names of its libraries, which
    // keeps them apart from those of the other cases.
    const Case cases[] = {
        {"all selected", {}, {"all selected a", "all selected b"}},
        {"typed among others", "\"b.bnl\" \"pipe.bnl\"", {"typed among others b"}},
        {"alone", "pipe.bnl", {}},
    };
    const QString reason = "it is a FIFO (named pipe), not a regular file";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder of its own: two libraries and a FIFO.
        const QString chosen = dir.path() + "/" + QString::fromLatin1(c.what);
        for (const char* name : {"a", "b"}) {
            LibraryFileHeader header;
            // A new id each time, so that no import meets the question about a library that is
            // already in the list.
            header.id = QUuid::createUuid().toString();
            header.name = QString::fromLatin1(c.what) + " " + name;
            writeFile(chosen + "/" + name + ".bnl", libraryfile::write(header, {}));
        }
        const QString fifo = chosen + "/pipe.bnl";
        ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const FifoGuard guard(fifo.toStdString());
        // The dialog starts in the folder stored under this key, so no case has to find its way
        // there by hand.
        QSettings().setValue(LibrariesWindow::kLastFileDirKey, chosen);
        QStringList listed;
        // Called with the dialog in place of its modal run, so the real dialog can be worked from
        // here; the number returned is its result.
        ScopedModalDialogRunner runner([&](QDialog& dialog) {
            dialog.show();
            auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // Giving up here leaves the list of names empty, so the comparison after the import
            // fails and shows that the dialog was not as expected.
            if (!view || !name)
                return int(QDialog::Rejected);
            // The dialog's model lists the folder on a thread of its own.
            QElapsedTimer waited;
            waited.start();
            // Selecting before the three entries are listed would leave some of them out. After
            // ten seconds the wait ends, and the check below cancels the dialog.
            while (view->model()->rowCount(view->rootIndex()) < 3 && waited.elapsed() < 10000)
                QTest::qWait(10);
            if (view->model()->rowCount(view->rootIndex()) != 3)
                return int(QDialog::Rejected);
            for (int row = 0; row < 3; ++row)
                listed << view->model()->index(row, 0, view->rootIndex()).data().toString();
            // Typed key by key, as a user types: each name typed selects
            // its entry.
            if (c.typed.isEmpty())
                view->selectAll();
            else
                QTest::keyClicks(name, c.typed);
            QMetaObject::invokeMethod(&dialog, "accept");
            return dialog.result();
        });
        // The window serves all cases, so libraries of earlier ones are still listed. Only the
        // rows after these belong to this case.
        const QStringList before = listRows();
        window->onContextMenuImportLibrary();
        awaitImports();
        listed.sort();
        EXPECT_EQ(listed, QStringList({"a.bnl", "b.bnl", "pipe.bnl"}));
        // In the order the dialog gives them.
        QStringList imported = listRows().mid(before.size());
        imported.sort();
        EXPECT_EQ(listRows().mid(0, before.size()), before);
        EXPECT_EQ(imported, c.imported);
        const QList<QMessageBox*> boxes =
            window->findChildren<QMessageBox*>(QStringLiteral("librariesNotImportedBox"));
        // The FIFO is chosen in each of the cases, so each has to end with exactly one box,
        // whether other files were imported or not.
        ASSERT_EQ(boxes.size(), 1);
        const QString said = shown::boxText(*boxes.first());
        EXPECT_EQ(said, "The library " + QDir::toNativeSeparators(fifo) + " was not imported: " + reason + ".");
        // A box left here would be found again in the next case and break the count of one.
        delete boxes.first();
    }
}

TEST_F(LibrariesWindowTest, ExportedLibraryImportedAgainMeetsTheExistsQuestion)
{
    writeThreeLibraries();
    open();
    const QString exported = dir.path() + "/out/exported.bnl";
    QDir().mkpath(dir.path() + "/out");
    // Both choosers answer with the same path: the export writes the file, and the import then
    // reads that file back.
    window->setFileChoosers([&exported](QWidget*, const QString&, const QString&, const QString&) {
                                return QStringList{exported};
                            },
                            [&exported](QWidget*, const QString& caption, const QString&, const QString& filter) {
                                EXPECT_EQ(caption, "Export Library");
                                EXPECT_EQ(filter, "Custom Nodes Library (*.bnl)");
                                return exported;
                            });
    // The export works on the row of the context menu and not on the selection. No menu is opened
    // here, so the test sets the row itself.
    window->contextMenuIndex = window->librariesModel->index(0, 0);
    window->onContextMenuExportLibrary();
    const StoredLibrary stored = readLibrary(exported);
    ASSERT_TRUE(stored.read);
    EXPECT_EQ(stored.header.id, "id-a");
    EXPECT_EQ(stored.nodeNames, QStringList({"n1", "n2"}));
    EXPECT_EQ(QSettings().value(LibrariesWindow::kLastFileDirKey).toString(), dir.path() + "/out");

    // The question's third button adds a duplicate under a new id.
    QString asked;
    window->setQuestionRunner([&asked](QMessageBox& box) {
        asked = box.text();
        // Two clicks: one on whichever button comes first, then one on "Add Duplicate". The checks
        // below expect the outcome of the second.
        box.buttons().value(0)->click();
        for (QAbstractButton* button : box.buttons())
            if (button->text() == "Add Duplicate")
                button->click();
        return 0;
    });
    window->onContextMenuImportLibrary();
    awaitImports();
    EXPECT_EQ(asked, "It looks like library [A] from file [exported.bnl] is already added to your list of "
                     "libraries under the name [A].");
    EXPECT_EQ(listRows(), QStringList({"A", "B", "C", "A"}));
    EXPECT_NE(window->librariesModel->index(3, 0).data(LibraryIdRole).toString(), "id-a");
}

TEST_F(LibrariesWindowTest, TheExistsQuestionShowsEveryCaptionWhole)
{
    // The program's own style, under which its style sheets lay the buttons.
    QApplication::setStyle(RoundedMenuProxyStyle::createApplicationStyle());
    // The style belongs to the whole application, so it is put back however the test is left;
    // otherwise the tests after this one would run under the wrong style.
    const auto fusionAgain =
        qScopeGuard([] { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); });
    writeThreeLibraries();
    open();
    const QString exported = dir.path() + "/out/exported.bnl";
    QDir().mkpath(dir.path() + "/out");
    window->setFileChoosers([&exported](QWidget*, const QString&, const QString&,
                                        const QString&) { return QStringList{exported}; },
                            [&exported](QWidget*, const QString&, const QString&, const QString&) { return exported; });
    window->contextMenuIndex = window->librariesModel->index(0, 0);
    window->onContextMenuExportLibrary();
    QStringList captions;
    // Begins with a text that fails the last check, so the test cannot pass if the question never
    // comes up.
    QString cut = QStringLiteral("the question was not asked");
    window->setQuestionRunner([&](QMessageBox& box) {
        box.show();
        // The layout has to be settled before the captions can be measured against their buttons.
        QApplication::processEvents();
        for (QAbstractButton* button : box.buttons())
            captions << button->text();
        cut = cutCaptions(box).join(u'\n');
        // The question has to be answered for the import to end; which button does it makes no
        // difference to this test.
        box.buttons().value(0)->click();
        return 0;
    });
    window->onContextMenuImportLibrary();
    awaitImports();
    EXPECT_EQ(captions.size(), 5) << captions.join(", ").toStdString();
    EXPECT_EQ(cut.toStdString(), "");
}

TEST(LibrariesWindowFilterTest, AcceptsLibraryFilesInAnyCase)
{
    struct Case
    {
        const char* name;
        bool allowed;
    };
    // Only the end of the file name counts, in upper or lower case. A further suffix, a name
    // without the dot and a folder whose name ends in ".bnl" are all turned down.
    const Case cases[] = {
        {"/a/lib.bnl", true}, {"/a/LIB.BNL", true},     {"/a/lib.bnl.bak", false},
        {"/a/bnl", false},    {"/a/lib.cnl", false},    {"/a.bnl/lib", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LibrariesWindow::isLibraryFile(QString::fromLatin1(c.name)), c.allowed) << c.name;
}

namespace {

// Answers every "save?" of the editor with Save.
class SavingPrompts : public DocumentPrompts
{
public:
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    Choice askToSave(QWidget*, const QString& text, const QString&, bool) override
    {
        // Kept so that the test can check the exact question and that it was asked only once.
        asked << text;
        return Choice::Save;
    }
    void showError(QWidget*, const QString& text, const QString&) override { errors << text; }

    QStringList asked;
    QStringList errors;
};

} // namespace

TEST_F(LibrariesWindowTest, TheRealNodeEditorAddsANodeToTheLibraryFile)
{
    writeThreeLibraries();
    open();
    select(2);
    window->addNodeButton->click();
    // No factory was set in this test, so the window has made its own editor. The cast gives null
    // for any other kind, which the next line catches.
    auto* adapter = dynamic_cast<LibraryNodeEditorWindow*>(window->nodeEditor());
    ASSERT_NE(adapter, nullptr);
    BrindlewickEditor* editor = adapter->editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->mode(), LibraryNode);
    EXPECT_EQ(editor->libraryId(), "id-c");
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->windowModality(), Qt::ApplicationModal);
    auto prompts = std::make_shared<SavingPrompts>();
    // Has to be set before close(), which asks whether to save; the editor's own prompt would wait
    // for a user.
    editor->setPrompts(prompts);

    EXPECT_TRUE(editor->close());
    EXPECT_EQ(prompts->asked, QStringList({"Do you want to save your New Library Node?"}));
    EXPECT_TRUE(prompts->errors.isEmpty());
    ASSERT_EQ(nodeRows(), QStringList({"New Node"}));
    // The editor chose the node's name, so it is taken from the row and then used to find the same
    // node in the registry, the collection and the file.
    const QString name = window->libraryNodesModel->index(0, 0).data(LibraryNodeIdRole).toString();
    const QSharedPointer<CustomNodeInfo> registered = BrindlewickRegistry::instance()->libraryNode("id-c", name);
    ASSERT_TRUE(registered);
    EXPECT_EQ(collection->libraries.value("id-c")->findNode(name), registered);
    const StoredLibrary stored = readLibrary(folder + "c.bnl");
    EXPECT_EQ(stored.nodeNames, QStringList({name}));
    EXPECT_EQ(stored.captions, QStringList({"New Node"}));
    EXPECT_EQ(adapter->definition(), registered);
}

TEST_F(LibrariesWindowTest, ContextMenuActsOnTheRowUnderTheMouse)
{
    writeThreeLibraries();
    open();
    // The points below come from visualRect() and the height of the viewport, so the window is
    // shown first to have its rows laid out.
    window->show();
    struct Case
    {
        QPoint at;
        int row;
    };
    // The first point is the middle of B's row. The second lies five pixels above the lower edge,
    // below the three rows, where no row is hit and the index is invalid, hence -1.
    const Case cases[] = {
        {window->librariesView->visualRect(window->librariesModel->index(1, 0)).center(), 1},
        {QPoint(5, window->librariesView->viewport()->height() - 5), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Queued before the call, because an open menu runs an event loop of its own inside it. A
        // close placed after the call would not be reached while the menu is up.
        QTimer::singleShot(0, window->librariesContextMenu, &QMenu::close);
        window->onLibrariesContextMenu(c.at);
        EXPECT_EQ(window->contextMenuIndex.row(), c.row);
        EXPECT_EQ(window->exportLibraryAction->isEnabled(), c.row >= 0);
        EXPECT_EQ(window->removeLibraryAction->isEnabled(), c.row >= 0);
        EXPECT_TRUE(window->addLibraryAction->isEnabled());
        EXPECT_TRUE(window->importLibrariesAction->isEnabled());
    }
    // Removing from the menu acts on that row, not on the selection.
    select(0);
    QTimer::singleShot(0, window->librariesContextMenu, &QMenu::close);
    // The loop above removed nothing, so B is still in row 1 and the point worked out before still
    // hits it, while the selection is on A.
    window->onLibrariesContextMenu(cases[0].at);
    window->removeLibraryAction->trigger();
    EXPECT_EQ(listRows(), QStringList({"A", "C"}));
    EXPECT_EQ(questions, QStringList({"Are you sure you want to delete current library (B)?"}));
}
