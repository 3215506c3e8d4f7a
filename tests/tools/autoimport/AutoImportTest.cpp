/*
 * Runs the real import program as a child process and checks what it leaves on disk, what it
 * prints and how it exits. Each test lays out files below a fresh temporary home, starts the
 * program through run() and then compares file contents in the source and target folders. The exit
 * code is 0 in all the cases here, even where nothing could be moved, so the files are the real
 * evidence.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

// Runs the real tool with HOME and the XDG folders inside a temporary folder,
// so that no test touches the user's own configuration.
class AutoImportTest : public ::testing::Test
{
protected:
    // Only works out the target path without creating it, so a test can tell whether the program
    // made the folder.
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        configHome = home.filePath(QStringLiteral(".config"));
        targetFolder = configHome + QStringLiteral("/Brindlewick Software/Brindlewick/Libraries/AUTOIMPORT");
    }

    // Gives the exit code, or -1 when the process crashed. Each call replaces output with standard
    // output followed by standard error, so an empty output means both were silent.
    int run(const QStringList& arguments, const QString& workingDirectory = QString())
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // insert() replaces the inherited value, while the rest of the environment still reaches
        // the child.
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        process.setProcessEnvironment(env);
        if (!workingDirectory.isEmpty())
            process.setWorkingDirectory(workingDirectory);
        process.start(QStringLiteral(BW_AUTOIMPORT_EXE), arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        output = process.readAllStandardOutput() + process.readAllStandardError();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // Creates missing parent folders first, so writing "x.bnl/inner.bnl" also makes a folder named
    // "x.bnl". A failed ASSERT here leaves only this helper, and the test goes on.
    static void write(const QString& path, const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // The marker for a file that cannot be opened keeps a lost file distinct from an empty one.
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir home;
    QString configHome;
    QString targetFolder;
    QByteArray output;
};

TEST_F(AutoImportTest, NoArgument_ExitsWithZeroAndCreatesNothing)
{
    EXPECT_EQ(run({}), 0);
    EXPECT_TRUE(output.isEmpty());
    // Looks at the top folder, so a partly created path fails as well.
    EXPECT_FALSE(QDir(configHome + QStringLiteral("/Brindlewick Software")).exists());
}

TEST_F(AutoImportTest, MovesLibraryFilesOfAnySuffixCaseIncludingHiddenOnes)
{
    const QString source = home.filePath(QStringLiteral("incoming"));
    write(source + "/lower.bnl", "lower");
    write(source + "/UPPER.BNL", "upper");
    write(source + "/.hidden.bnl", "hidden");
    write(source + "/notes.txt", "text");
    // A folder with a library suffix: matching by name alone would move it.
    write(source + "/x.bnl/inner.bnl", "nested");

    EXPECT_EQ(run({source}), 0);
    EXPECT_TRUE(output.isEmpty());

    EXPECT_EQ(read(targetFolder + "/lower.bnl"), "lower");
    EXPECT_EQ(read(targetFolder + "/UPPER.BNL"), "upper");
    EXPECT_EQ(read(targetFolder + "/.hidden.bnl"), "hidden");
    EXPECT_FALSE(QFile::exists(source + "/lower.bnl"));
    EXPECT_FALSE(QFile::exists(source + "/UPPER.BNL"));
    EXPECT_FALSE(QFile::exists(source + "/.hidden.bnl"));

    // Not library files, or not directly in the folder: left where they are.
    EXPECT_EQ(read(source + "/notes.txt"), "text");
    EXPECT_EQ(read(source + "/x.bnl/inner.bnl"), "nested");
    EXPECT_FALSE(QFile::exists(targetFolder + "/notes.txt"));
    EXPECT_FALSE(QFile::exists(targetFolder + "/x.bnl"));
    EXPECT_FALSE(QFile::exists(targetFolder + "/inner.bnl"));
}

TEST_F(AutoImportTest, ExistingTargetIsNeitherOverwrittenNorLost)
{
    const QString source = home.filePath(QStringLiteral("incoming"));
    write(source + "/same.bnl", "new");
    write(targetFolder + "/same.bnl", "old");

    EXPECT_EQ(run({source}), 0);
    EXPECT_EQ(read(source + "/same.bnl"), "new");
    EXPECT_EQ(read(targetFolder + "/same.bnl"), "old");
}

TEST_F(AutoImportTest, MissingSourceFolder_CreatesEmptyTargetFolder)
{
    EXPECT_EQ(run({home.filePath(QStringLiteral("does-not-exist"))}), 0);
    EXPECT_TRUE(output.isEmpty());
    // Must come first, because isEmpty() is also true for a folder that does not exist.
    ASSERT_TRUE(QDir(targetFolder).exists());
    // Hidden has to be asked for, as the default filter would overlook dot files.
    EXPECT_TRUE(QDir(targetFolder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

TEST_F(AutoImportTest, RelativeUtf8FolderIsReadFromTheCurrentDirectory)
{
    const QString folderName = QString::fromUtf8("Bibliothèken ünd 图书馆");
    write(home.filePath(folderName) + "/lib.bnl", "lib");

    // The bare folder name resolves only because the child starts in home.
    EXPECT_EQ(run({folderName, QStringLiteral("ignored-second-argument")}, home.path()), 0);
    EXPECT_EQ(read(targetFolder + "/lib.bnl"), "lib");
    EXPECT_FALSE(QFile::exists(home.filePath(folderName) + "/lib.bnl"));
}

TEST_F(AutoImportTest, TargetFolderThatCannotBeCreated_MovesNothing)
{
    const QString source = home.filePath(QStringLiteral("incoming"));
    write(source + "/kept.bnl", "kept");
    // A plain file where the configuration folder should be blocks mkpath.
    write(configHome + "/Brindlewick Software", "not a folder");

    EXPECT_EQ(run({source}), 0);
    EXPECT_EQ(read(source + "/kept.bnl"), "kept");
}

} // namespace
