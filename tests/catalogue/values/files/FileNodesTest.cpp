/*
 * Exercises the path, existence, copy, rename and delete nodes against real files in a temporary
 * folder that is new for each test. Path and existence nodes are evaluated directly, while
 * operations must be executed first and have their outputs read afterwards. Whether an operation
 * worked is told by output 0, as its execution reports noErr in either case; CreatePath instead
 * reports through its error code. The copy and rename tests compare the folder's whole set of
 * files, so a lost file and a forgotten backup both show. One test swaps the file steps for
 * failing ones, shared state that must be put back.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <set>

#include "catalogue/values/files/FileNodeTypes.h"
#include "link/services/FileServices.h"
#include "link/services/LocalValueServices.h"
#include "tests/catalogue/support/ValueNodeCases.h"

namespace fileNodesTest {

namespace {
class FileNodes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without a usable folder the test body is skipped, so no file operation runs on a wrong
        // path.
        ASSERT_TRUE(m_folder.isValid());
        installLocalValueServices();
    }
    void TearDown() override
    {
        // Runs after a failed test too, so neither replaced file steps nor the file service reach
        // the next one.
        FileServices::installFileSteps({});
        installFileService(nullptr);
    }

    // The names handed to nodes are full paths in UTF-8, so the working directory has no
    // influence.
    std::string path(const QString& name) const { return (m_folder.path() + "/" + name).toStdString(); }
    void write(const QString& name, const QByteArray& content) const
    {
        QFile file(m_folder.path() + "/" + name);
        // A fatal check leaves just this helper, not the test that called it, and needs a function
        // that returns nothing. Opening for writing empties a file that is already there.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Every file of the tree by name, with its content.
    std::map<QString, QByteArray> tree() const
    {
        std::map<QString, QByteArray> files;
        // Takes files directly in the folder, without entering subfolders. Hidden ones are
        // included so that a leftover with a dot name is seen.
        for (const QString& name : QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden)) {
            QFile file(m_folder.path() + "/" + name);
            file.open(QIODevice::ReadOnly);
            files[name] = file.readAll();
        }
        return files;
    }
    // Outputs after one execution of a file operation node on side.
    std::vector<NodeValue> executed(const char* identifier, NodeSide side, const std::vector<NodeValue>& inputs)
    {
        NeutralNodeDouble node(describedType(m_operations, identifier));
        node.setSide(side);
        // Inputs past the end of the list keep the node's defaults; calls that give two names
        // leave overwrite unset this way.
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            node.setConstant(static_cast<int>(i), inputs[i]);
        }
        node.execute(false);
        // Exactly one report, and noErr even where the file operation itself is expected to fail:
        // that failure belongs in output 0.
        EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr}) << identifier;
        std::vector<NodeValue> outputs;
        // Read after the execution, since before it the outputs hold their starting values.
        for (int i = 0; i < node.declaredOutputCount(); ++i) {
            outputs.push_back(node.output(i));
        }
        return outputs;
    }

    // Removes itself and its contents when the fixture is destroyed, so the tests need not tidy
    // up.
    QTemporaryDir m_folder;
    std::vector<NodeDescription> m_names = fileNameNodeTypes();
    std::vector<NodeDescription> m_operations = fileOperationNodeTypes();
};
} // namespace

TEST_F(FileNodes, PathsComeApartAndTogether)
{
    // The sample path has the parts C:, work, a and photo.jpg, numbered 0 to 3 from the front and
    // -1 to -4 from the back; 4 and -5 give an empty text. Empty parts between separators are not
    // counted. Removing parts joins the rest with "/" and loses a leading one, but a count of 0
    // returns the text as it was, backslashes included. The extension starts at the last dot, and
    // the dot stays even with nothing after it: "NOTES.".
    expectValueNodeCases(
        m_names,
        {
            {"GetFolderFromPath", {S("C:\\work\\a\\photo.jpg"), I(0)}, S("C:")},
            {"GetFolderFromPath", {S("C:\\work\\a\\photo.jpg"), I(-1)}, S("photo.jpg")},
            {"GetFolderFromPath", {S("C:\\work\\a\\photo.jpg"), I(-2)}, S("a")},
            {"GetFolderFromPath", {S("C:\\work\\a\\photo.jpg"), I(4)}, S("")},
            {"GetFolderFromPath", {S("C:\\work\\a\\photo.jpg"), I(-5)}, S("")},
            {"GetFoldersCountInPath", {S("/")}, I(0)},
            {"GetFoldersCountInPath", {S("")}, I(0)},
            {"GetFoldersCountInPath", {S("C:/work//a/photo.jpg/")}, I(4)},
            {"RemoveLastFoldersFromPath", {S("C:\\work\\a\\photo.jpg"), I(1)}, S("C:/work/a")},
            {"RemoveLastFoldersFromPath", {S("C:\\work\\a\\photo.jpg"), I(4)}, S("")},
            {"RemoveLastFoldersFromPath", {S("C:\\work\\a\\photo.jpg"), I(9)}, S("")},
            {"RemoveLastFoldersFromPath", {S("C:\\work\\a\\photo.jpg"), I(0)}, S("C:\\work\\a\\photo.jpg")},
            {"RemoveLastFoldersFromPath", {S("/usr/local/bin"), I(1)}, S("usr/local")},
            {"ReplaceFileExtension", {S("/work/photo.final.jpg"), S("png")}, S("/work/photo.final.png")},
            {"ReplaceFileExtension", {S("/work/photo.final.jpg"), S("")}, S("/work/photo.final.")},
            {"ReplaceFileExtension", {S("/work/photo.final.jpg"), S(".png")}, S("/work/photo.final..png")},
            {"ReplaceFileExtension", {S("photo.jpg"), S("png")}, S("./photo.png")},
            {"ReplaceFileName", {S("/work/archive.tar.gz"), S("backup")}, S("/work/backup.gz")},
            {"ReplaceFileName", {S("/work/README"), S("NOTES")}, S("/work/NOTES.")},
            {"ReplaceFileName", {S("/work/a.txt"), S("%1")}, S("/work/%1.txt")},
        });
    const NodeDescription& info = describedType(m_names, "GetFileInfo");
    const struct
    {
        std::string path;
        // In output order: folder, name without its last extension, that extension, full name.
        // "photo.final.jpg" splits at the last dot, and a path ending in a separator has a folder
        // and no name.
        std::vector<std::string> parts;
    } infos[] = {
        {"/work/photo.final.jpg", {"/work", "photo.final", "jpg", "photo.final.jpg"}},
        {"photo.jpg", {".", "photo", "jpg", "photo.jpg"}},
        {"/work/", {"/work", "", "", ""}},
    };
    // A table row holds a single result, so the node with four outputs is checked by hand on both
    // sides.
    for (NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
        for (const auto& c : infos) {
            NeutralNodeDouble node(info);
            node.setSide(side);
            node.setConstant(0, S(c.path));
            for (int output = 0; output < 4; ++output) {
                EXPECT_EQ(node.output(output), S(c.parts[output])) << c.path << " output " << output;
            }
        }
    }
}

TEST_F(FileNodes, ExistenceAndUniqueNames)
{
    write("photo.jpg", "x");
    QDir(m_folder.path()).mkdir("sub");
    // The two existence nodes are not symmetric: PathExists is true for folders alone, while
    // FileExists is true for a folder too. An empty name gives an empty unique name, not one in
    // the working directory.
    expectValueNodeCases(m_names, {
                                      {"PathExists", {S(path("sub"))}, B(true)},
                                      {"PathExists", {S(path("photo.jpg"))}, B(false)},
                                      {"PathExists", {S(path("none"))}, B(false)},
                                      {"FileExists", {S(path("photo.jpg"))}, B(true)},
                                      {"FileExists", {S(path("sub"))}, B(true)},
                                      {"FileExists", {S("")}, B(false)},
                                      {"GetUniqueFileName", {S("")}, S("")},
                                  });
    const NodeDescription& unique = describedType(m_names, "GetUniqueFileName");
    for (NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
        // A folder named without a separator at its end is the folder the name goes in.
        const std::string inside = std::get<std::string>(evaluateOnSide(unique, side, {S(path("sub"))}));
        // Were the folder's name taken for a file's, the new name would stand beside "sub" and not
        // in it.
        EXPECT_EQ(QFileInfo(QString::fromStdString(inside)).path().toStdString(), path("sub")) << inside;
        // No extension was given, so this is the default one.
        EXPECT_TRUE(QString::fromStdString(inside).endsWith(".tmp"));
        const std::string again = std::get<std::string>(evaluateOnSide(unique, side, {S(path("sub"))}));
        // The same question asked twice must give two names, so the result cannot come from the
        // input alone.
        EXPECT_NE(inside, again);
        // A file's name: beside the file, with the extension asked for.
        const std::string beside = std::get<std::string>(evaluateOnSide(unique, side, {S(path("photo.jpg")), S("psd")}));
        EXPECT_EQ(QFileInfo(QString::fromStdString(beside)).path(), m_folder.path());
        EXPECT_TRUE(QString::fromStdString(beside).endsWith(".psd"));
        // The node proposes a name and leaves creating the file to others.
        EXPECT_FALSE(QFile::exists(QString::fromStdString(beside)));
    }
}

TEST_F(FileNodes, CreatePathReportsWhetherTheFolderExistsAfterwards)
{
    // An ordinary file under a name that a row below needs as a folder.
    write("file", "x");
    const struct
    {
        std::string path;
        OSErr report;
    } cases[] = {
        {path("a/b/c"), noErr},
        {path("a/b/c"), noErr},
        // A file stands where a folder must go.
        {path("file/sub"), kFolderNotCreated},
        {"", kFolderNotCreated},
    };
    for (NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
        for (const auto& c : cases) {
            NeutralNodeDouble node(describedType(m_names, "CreatePath"));
            node.setSide(side);
            node.setConstant(0, S(c.path));
            node.execute(false);
            // Compares the whole list of reports, so one execution must give one report, whether
            // it worked or not.
            EXPECT_EQ(node.reports(), std::vector<OSErr>{c.report}) << c.path;
        }
    }
    EXPECT_TRUE(QFileInfo(QString::fromStdString(path("a/b/c"))).isDir());
}

TEST_F(FileNodes, CopyRenameAndDeleteNeverLoseAFile)
{
    const struct
    {
        const char* name;
        const char* identifier;
        const char* source;
        // Whether "dst" is written before the run. The rows that use "dst" as the source need it,
        // since they transfer a file onto itself.
        bool destinationExists;
        bool overwrite;
        bool result;
        // The complete content of the folder afterwards. "new" is what src held and "old" what dst
        // held, so the map shows which file survived and under which name.
        std::map<QString, QByteArray> after;
    } cases[] = {
        {"copy to a new name", "FileCopy", "src", false, true, true, {{"src", "new"}, {"dst", "new"}}},
        {"copy over, overwrite", "FileCopy", "src", true, true, true, {{"src", "new"}, {"dst", "new"}}},
        {"copy over, no overwrite", "FileCopy", "src", true, false, false, {{"src", "new"}, {"dst", "old"}}},
        {"copy of a missing source", "FileCopy", "none", true, true, false, {{"src", "new"}, {"dst", "old"}}},
        {"copy onto itself", "FileCopy", "dst", true, true, false, {{"src", "new"}, {"dst", "old"}}},
        {"rename to a new name", "FileRename", "src", false, true, true, {{"dst", "new"}}},
        {"rename over, overwrite", "FileRename", "src", true, true, true, {{"dst", "new"}}},
        {"rename over, no overwrite", "FileRename", "src", true, false, false, {{"src", "new"}, {"dst", "old"}}},
        {"rename onto itself", "FileRename", "dst", true, true, false, {{"src", "new"}, {"dst", "old"}}},
    };
    for (NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
        for (const auto& c : cases) {
            // Starts each case from an empty folder. tree() returns its own map, so deleting the
            // files does not disturb the loop.
            for (const auto& [name, content] : tree()) {
                QFile::remove(m_folder.path() + "/" + name);
            }
            write("src", "new");
            if (c.destinationExists) {
                write("dst", "old");
            }
            const std::vector<NodeValue> outputs =
                executed(c.identifier, side, {S(path(c.source)), S(path("dst")), B(c.overwrite)});
            // Refused transfers, such as a copy onto itself, give false even with overwrite set,
            // and leave both files as they were.
            EXPECT_EQ(outputs[0], B(c.result)) << c.name;
            EXPECT_EQ(tree(), c.after) << c.name;
        }
    }
    // Empty names ask nothing and give false.
    EXPECT_EQ(executed("FileCopy", NodeSide::Plugin, {S(""), S(path("dst"))})[0], B(false));
    EXPECT_EQ(executed("FileRename", NodeSide::Plugin, {S(path("src")), S("")})[0], B(false));
}

TEST_F(FileNodes, AFailureAtAnyStepPutsEveryFileBack)
{
    // The calls of an overwriting transfer, counted from 1: the destination
    // to its backup, the transfer, the backup's removal, then the undoing
    // (a copy's new file removed, a moved file renamed back), the backup back.
    const struct
    {
        const char* identifier;
        // Numbers of the calls that fail, counted across rename, copy and remove together. For
        // FileRename with 3 and 5: dst goes to its backup, src moves to dst, removing the backup
        // fails, dst moves back to src, and returning the backup fails. What remains is src with
        // "new" and the backup with "old".
        std::set<int> failing;
        bool result;
        // "backup" stands for the backup's generated name. In the rows that keep one, the old
        // content is still on disk though its own name could not be restored.
        std::map<QString, QByteArray> after;
    } cases[] = {
        {"FileCopy", {}, true, {{"src", "new"}, {"dst", "new"}}},
        {"FileCopy", {1}, false, {{"src", "new"}, {"dst", "old"}}},
        {"FileCopy", {2}, false, {{"src", "new"}, {"dst", "old"}}},
        {"FileCopy", {3}, false, {{"src", "new"}, {"dst", "old"}}},
        // Nothing can be undone: the backup stays beside the copy.
        {"FileCopy", {3, 4}, false, {{"src", "new"}, {"dst", "new"}, {"backup", "old"}}},
        {"FileRename", {}, true, {{"dst", "new"}}},
        {"FileRename", {1}, false, {{"src", "new"}, {"dst", "old"}}},
        {"FileRename", {2}, false, {{"src", "new"}, {"dst", "old"}}},
        // The moved file goes back to its name before the backup returns.
        {"FileRename", {3}, false, {{"src", "new"}, {"dst", "old"}}},
        {"FileRename", {3, 4}, false, {{"dst", "new"}, {"backup", "old"}}},
        {"FileRename", {3, 5}, false, {{"src", "new"}, {"backup", "old"}}},
    };
    for (const auto& c : cases) {
        for (const auto& [name, content] : tree()) {
            QFile::remove(m_folder.path() + "/" + name);
        }
        write("src", "new");
        write("dst", "old");
        // Shared through a pointer because the three steps below hold copies of the counting
        // lambda; with a plain integer each copy would count its own calls.
        auto calls = std::make_shared<int>(0);
        const std::set<int> failing = c.failing;
        // Raises the count before looking it up, so the first call is number 1. A failing call
        // counts as well.
        const auto fails = [calls, failing] { return failing.count(++*calls) > 0; };
        const FileServices::FileSteps qt = FileServices::qtFileSteps();
        FileServices::FileSteps faulty;
        // A call that fails returns false without reaching Qt, so it leaves the disk untouched,
        // like an operation that was refused.
        faulty.rename = [=](const QString& a, const QString& b) { return !fails() && qt.rename(a, b); };
        faulty.copy = [=](const QString& a, const QString& b) { return !fails() && qt.copy(a, b); };
        faulty.remove = [=](const QString& a) { return !fails() && qt.remove(a); };
        // Must come before the node runs and be undone after it, as the steps apply to the whole
        // program and not to one node.
        FileServices::installFileSteps(faulty);
        const std::vector<NodeValue> outputs =
            executed(c.identifier, NodeSide::Editor, {S(path("src")), S(path("dst")), B(true)});
        FileServices::installFileSteps({});
        std::map<QString, QByteArray> files;
        for (const auto& [name, content] : tree()) {
            // The generated name differs from run to run, but it ends in .tmp; giving it a fixed
            // name lets the map be compared with the table.
            files[name.endsWith(".tmp") ? QStringLiteral("backup") : name] = content;
        }
        // Names the node type and the failing calls in a message, for example "FileRename failing
        // at 3 failing at 5".
        std::string label = c.identifier;
        for (int call : c.failing) {
            label += " failing at " + std::to_string(call);
        }
        EXPECT_EQ(outputs[0], B(c.result)) << label;
        EXPECT_EQ(files, c.after) << label;
    }
}

TEST_F(FileNodes, DeleteRemovesFilesOrTrashesThemButNeverFolders)
{
    const QByteArray xdg = qgetenv("XDG_DATA_HOME");
    // On Linux the trash lies under this folder. Pointing it into the temporary one keeps the test
    // out of the user's own trash and makes the place of a trashed file predictable.
    qputenv("XDG_DATA_HOME", (m_folder.path() + "/data").toUtf8());
    QDir(m_folder.path()).mkpath("data");
    QDir(m_folder.path()).mkdir("folder");
    for (NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
        // Written again for each side, since the pass before has removed both files.
        write("gone", "x");
        write("trashed", "y");
        // Output 1 is the file's place in the trash, so it is empty after a plain deletion.
        EXPECT_EQ(executed("FileDelete", side, {S(path("gone")), B(false)}), (std::vector<NodeValue>{B(true), S("")}));
        EXPECT_FALSE(QFile::exists(QString::fromStdString(path("gone"))));
        const std::vector<NodeValue> trashed = executed("FileDelete", side, {S(path("trashed")), B(true)});
        EXPECT_EQ(trashed[0], B(true));
        // The name in the trash is taken from the node and not worked out here, as a trash may
        // rename a file whose name it already holds; the second pass brings the same name again.
        const QString inTrash = QString::fromStdString(std::get<std::string>(trashed[1]));
        EXPECT_TRUE(inTrash.startsWith(m_folder.path() + "/data/Trash/")) << inTrash.toStdString();
        EXPECT_TRUE(QFile::exists(inTrash));
        // Both ways of deleting must refuse a folder and a missing file. The folder is used again
        // by the second pass and checked after each.
        for (bool toTrash : {false, true}) {
            EXPECT_EQ(executed("FileDelete", side, {S(path("folder")), B(toTrash)})[0], B(false));
            EXPECT_EQ(executed("FileDelete", side, {S(path("none")), B(toTrash)}), (std::vector<NodeValue>{B(false), S("")}));
        }
        EXPECT_TRUE(QFileInfo(QString::fromStdString(path("folder"))).isDir());
    }
    // The environment belongs to the whole process. A null value means that the variable was not
    // set, so it is removed and not left behind as an empty one.
    xdg.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", xdg);
}

TEST_F(FileNodes, OperationOutputsBeforeTheFirstRun)
{
    // These nodes are not executed: their outputs must read as "nothing done", false and an empty
    // place, and reading them must not start the operation.
    NeutralNodeDouble deletion(describedType(m_operations, "FileDelete"));
    EXPECT_EQ(deletion.output(0), B(false));
    EXPECT_EQ(deletion.output(1), S(""));
    NeutralNodeDouble copy(describedType(m_operations, "FileCopy"));
    EXPECT_EQ(copy.output(0), B(false));
}

} // namespace fileNodesTest
