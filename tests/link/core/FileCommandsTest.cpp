/*
 * Sends the file and path commands, codes 768 to 782, to the server and compares both the reply
 * bytes and what is then on disk. Tests that touch files work in a temporary folder of their own,
 * reached through the fixture's path helpers, while the mask and path-part tests use texts alone.
 * Requests in one table act on the same folder in turn, so a later row may rely on what an earlier
 * one made or removed.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "link/services/FileServices.h"
#include "tests/link/core/CommandServerFixture.h"

namespace {

class FileCommandsTest : public CommandServerTest
{
protected:
    // googletest builds a new fixture object for each test, so each test starts with a newly made
    // folder.
    QString folder = QString::fromStdString(linktest::makeTemporaryFolder());

    QString path(const QString& name) const { return folder + QLatin1Char('/') + name; }

    // ASSERT_TRUE needs a function returning void, and it leaves just this helper: the test itself
    // goes on after a failed open, with the failure recorded.
    void write(const QString& name, const QByteArray& content) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // The marker keeps a missing file apart from an empty one, which would give an empty array.
    QByteArray read(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QStringList entries() const { return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }
};

// The reply of the commands that answer yes or no: the flag and nothing after it.
QByteArray flag(bool value)
{
    return CommandReplyWriter().appendFlag(value).bytes();
}

TEST_F(FileCommandsTest, FoldersAndExistence)
{
    write("file.txt", "x");
    // The first row makes a/b/c, and the rows asking about "a" and "a/b" depend on it. Creating
    // answers with a 32-bit number, the questions with a lone flag. 769 is true for folders, while
    // 770 is true for files and folders alike.
    expectAll({
        {"create nested folders", Request(768).text(path("a/b/c")), hex("01000000")},
        {"create where a file is", Request(768).text(path("file.txt/sub")), hex("00000000")},
        {"folder exists", Request(769).text(path("a/b")), flag(true)},
        {"a file is not a folder", Request(769).text(path("file.txt")), flag(false)},
        {"file exists", Request(770).text(path("file.txt")), flag(true)},
        {"folder exists as a path", Request(770).text(path("a")), flag(true)},
        {"nothing there", Request(770).text(path("none")), flag(false)},
        {"empty path", Request(770).text(""), flag(false)},
    });
    EXPECT_TRUE(QDir(path("a/b/c")).exists());
}

TEST_F(FileCommandsTest, MasksAndPatterns)
{
    // Request 771 turns a mask list into a pattern: each piece between bars becomes a lookahead,
    // "*" becomes ".*", "?" becomes ".", and special characters get a backslash. Request 772
    // matches such a pattern anywhere in the text, hence "a.jpg.txt" fits "*.jpg". For NUL before
    // a digit the pattern needs "\000" and then "1": written as "\01" it would mean the character
    // with code 1. The star-heavy mask asks for seven "a" and a later "b": forty "a" have no "b"
    // and fail, thirty-nine and a "b" fit.
    expectAll({
        {"two masks", Request(771).text("*.jpg|*.png"), textReply(R"((?=.*\.jpg)|(?=.*\.png))")},
        {"empty piece ignored", Request(771).text("*.jpg||*.png"), textReply(R"((?=.*\.jpg)|(?=.*\.png))")},
        {"question mark", Request(771).text("a?c"), textReply("(?=a.c)")},
        {"specials escaped", Request(771).text("a+b (1)$"), textReply(R"((?=a\+b\ \(1\)\$))")},
        {"empty list", Request(771).text(""), textReply("")},
        // A character beyond U+FFFF is escaped whole, not unit by unit.
        {"emoji escaped whole", Request(771).text("*\xF0\x9F\x98\x80.png"),
         textReply("(?=.*\\\xF0\x9F\x98\x80\\.png)")},
        {"emoji pattern matches", Request(772).text("(?=.*\\\xF0\x9F\x98\x80\\.png)").text("a\xF0\x9F\x98\x80.png"),
         flag(true)},
        // NUL is backslash-zero, but not read on into an octal digit.
        {"NUL", Request(771).text(QString(QChar(0)) + "a"), textReply("(?=\\0a)")},
        {"NUL before a digit", Request(771).text(QString(QChar(0)) + "1"), textReply("(?=\\0001)")},
        {"NUL before a digit matches", Request(772).text("(?=\\0001)").text(QString(QChar(0)) + "1"), flag(true)},
        {"emoji pattern needs the emoji", Request(772).text("(?=.*\\\xF0\x9F\x98\x80\\.png)").text("a.png"), flag(false)},
        {"match anywhere", Request(772).text(R"((?=.*\.jpg))").text("a.jpg.txt"), flag(true)},
        {"case-sensitive", Request(772).text(R"((?=.*\.jpg))").text("A.JPG"), flag(false)},
        {"empty pattern matches all", Request(772).text("").text("anything"), flag(true)},
        {"invalid pattern", Request(772).text("(").text("("), flag(false)},
        // A mask list's pattern is matched as its masks, in bounded time; a
        // backtracking match of this one runs for minutes.
        {"star-heavy mask", Request(772).text("(?=.*a.*a.*a.*a.*a.*a.*a.*b)").text(QString(40, QLatin1Char('a'))),
         flag(false)},
        {"star-heavy mask that fits", Request(772).text("(?=.*a.*a.*a.*a.*a.*a.*a.*b)").text(QString(39, QLatin1Char('a')) + "b"),
         flag(true)},
        {"the wildcards stop at a line feed", Request(772).text("(?=a.c)").text("a\nc"), flag(false)},
        {"on the next line", Request(772).text("(?=a.c)").text("a\nabc"), flag(true)},
        {"the second mask", Request(772).text(R"((?=.*\.jpg)|(?=.*\.png))").text("a.png"), flag(true)},
        {"an escaped backslash before a star", Request(772).text(R"((?=\\.*))").text("x\\y"), flag(true)},
        {"a pattern that is no mask list's", Request(772).text("(a|b)c").text("xbc"), flag(true)},
    });
}

TEST_F(FileCommandsTest, DeleteRemovesFilesOnlyAndMovesToTheTrash)
{
    write("gone.txt", "x");
    write("trashed.txt", "y");
    QDir(folder).mkdir("keep");
    // The final byte chooses between deleting (0) and the trash (1). The reply is a flag and a
    // text, the text being empty for these rows. The second row repeats the first, whose file is
    // gone by then.
    expectAll({
        {"remove", Request(773).text(path("gone.txt")).byte(0), hex("01 00000000")},
        {"missing", Request(773).text(path("gone.txt")).byte(0), hex("00 00000000")},
        {"a folder is not deleted", Request(773).text(path("keep")).byte(0), hex("00 00000000")},
        {"a folder is not trashed", Request(773).text(path("keep")).byte(1), hex("00 00000000")},
    });
    EXPECT_TRUE(QDir(path("keep")).exists());

    // Asked outside the table because the reply depends on the machine: the path in the trash is
    // not known beforehand, and there may be no trash.
    const auto trashed = ask(Request(773).text(path("trashed.txt")).byte(1));
    ASSERT_TRUE(trashed);
    CommandMessageReader reader(trashed->constData(), trashed->size());
    bool done;
    QString inTrash;
    reader.readFlag(done).readText(inTrash);
    // Nothing may follow the flag and the text.
    EXPECT_EQ(reader.remaining(), 0u);
    if (done) {
        EXPECT_FALSE(QFile::exists(path("trashed.txt")));
        EXPECT_TRUE(QFile::exists(inTrash)) << inTrash.toStdString();
        // The trash lies outside the temporary folder, so the test takes its own file out again.
        QFile::remove(inTrash);
    } else {
        // No trash on this machine: the file stays where it was.
        EXPECT_TRUE(inTrash.isEmpty());
        EXPECT_TRUE(QFile::exists(path("trashed.txt")));
    }
}

// Runs each transfer in a folder set up anew and then checks the reply, the destination's content,
// the source and the absence of backups. A refused or failed transfer must leave "old" in the
// destination.
TEST_F(FileCommandsTest, CopyAndMoveNeverLoseAFile)
{
    struct Case
    {
        const char* name;
        std::int32_t code;
        const char* source;
        bool overwrite;
        bool done;
        QByteArray destinationAfter;
        // Compared just for the cases whose source is "src"; for "none" and "folder" the value is
        // not looked at.
        bool sourceAfter;
    };
    const Case cases[] = {
        {"copy to a new name", 774, "src", false, true, "source", true},
        {"copy onto a file without overwrite", 774, "src", false, false, "old", true},
        {"copy onto a file with overwrite", 774, "src", true, true, "source", true},
        {"copy of a missing source", 774, "none", true, false, "old", false},
        // A folder cannot be copied as a file: the transfer fails after the
        // destination has been moved to its backup, which must come back.
        {"failing copy with overwrite", 774, "folder", true, false, "old", true},
        {"move to a new name", 775, "src", false, true, "source", false},
        {"move onto a file without overwrite", 775, "src", false, false, "old", true},
        {"move onto a file with overwrite", 775, "src", true, true, "source", false},
    };
    for (const Case& c : cases) {
        // entries() returns a list taken before the loop, so removing things while walking it does
        // no harm. Folders need removeRecursively, since QFile::remove does not delete them.
        for (const QString& name : entries())
            QDir(path(name)).exists() ? (void)QDir(path(name)).removeRecursively()
                                      : (void)QFile::remove(path(name));
        write("src", "source");
        QDir(folder).mkdir("folder");
        // The set-up is read from the case's name: "onto", "failing" or "missing" means that "dst"
        // exists beforehand. Renaming a case can thus change what it tests, and a new case that
        // needs a destination must use one of these words.
        const bool destinationExists = QString(c.name).contains("onto") ||
                                       QString(c.name).contains("failing") ||
                                       QString(c.name).contains("missing");
        if (destinationExists)
            write("dst", "old");
        const auto reply = ask(Request(c.code).text(path(c.source)).text(path("dst")).byte(c.overwrite));
        ASSERT_TRUE(reply) << c.name;
        EXPECT_EQ(*reply, flag(c.done)) << c.name;
        EXPECT_EQ(read("dst"), c.destinationAfter) << c.name;
        if (QString(c.source) == "src") {
            EXPECT_EQ(QFile::exists(path("src")), c.sourceAfter) << c.name;
        }
        // No backup is left behind.
        EXPECT_EQ(entries().filter(QRegularExpression("\\.tmp$")), QStringList()) << c.name;
    }
    // Both requests allow overwriting, and an empty path is still answered with false.
    expectAll({
        {"empty source", Request(774).text("").text(path("dst")).byte(1), flag(false)},
        {"empty destination", Request(775).text(path("src")).text("").byte(1), flag(false)},
    });
}

TEST_F(FileCommandsTest, UniqueFileNamesLieInTheFolderAndAreFree)
{
    // The path names a file, and the new name is placed in that file's folder. The empty extension
    // gives ".tmp", after 32 lower-case hexadecimal digits.
    const auto reply = ask(Request(776).text(path("photo.psd")).text(""));
    ASSERT_TRUE(reply);
    CommandMessageReader reader(reply->constData(), reply->size());
    QString unique;
    reader.readText(unique);
    // The folder is escaped because its path may hold characters with a meaning in a pattern, such
    // as a dot.
    EXPECT_TRUE(QRegularExpression("^" + QRegularExpression::escape(folder) + "/[0-9a-f]{32}\\.tmp$")
                    .match(unique)
                    .hasMatch())
        << unique.toStdString();
    // The command gives out a name and does not create the file.
    EXPECT_FALSE(QFile::exists(unique));
    // A path ending in a slash stands for the folder itself. The extension is passed without its
    // dot.
    const QString withExtension = FileServices::MakeUniqueFilePath(folder + "/", "bak");
    EXPECT_TRUE(withExtension.startsWith(folder + "/") && withExtension.endsWith(".bak"))
        << withExtension.toStdString();
    expectAll({{"empty path", Request(776).text("").text("tmp"), hex("00000000")}});
}

// None of these paths needs to exist: the commands work on the text alone. Names are cut at the
// last dot, so "archive.tar.gz" has the base "archive.tar" and the extension "gz", and replacing
// the extension leaves ".tar" in place.
TEST_F(FileCommandsTest, PathsAndTheirParts)
{
    // For 777 the number picks the part: 1 base, 2 extension, 3 file name, while 0 and 9 both give
    // the folder. 778 to 780 split at either slash and drop empty parts, so C:\x\y\z.txt has four:
    // indexes 0 to 3 count from the front, -1 to -4 from the back, and 4 or -5 give an empty text.
    // 780 takes parts off the end and joins the rest with "/"; removing ten of three leaves
    // nothing, and a negative count removes none. 781 keeps the dot even where the name had no
    // extension.
    expectAll({
        {"base name", Request(777).text("C:/a/archive.tar.gz").int32(1), textReply("archive.tar")},
        {"extension", Request(777).text("C:/a/archive.tar.gz").int32(2), textReply("gz")},
        {"file name", Request(777).text("C:/a/archive.tar.gz").int32(3), textReply("archive.tar.gz")},
        {"folder", Request(777).text("C:/a/archive.tar.gz").int32(0), textReply("C:/a")},
        {"folder of a bare name", Request(777).text("readme").int32(9), textReply(".")},
        {"first part", Request(778).text(R"(C:\x\y\z.txt)").int32(0), textReply("C:")},
        {"last part", Request(778).text(R"(C:\x\y\z.txt)").int32(-1), textReply("z.txt")},
        {"beyond the parts", Request(778).text(R"(C:\x\y\z.txt)").int32(4), textReply("")},
        {"before the parts", Request(778).text(R"(C:\x\y\z.txt)").int32(-5), textReply("")},
        {"part count", Request(779).text(R"(C:\x\y\z.txt)"), hex("04000000")},
        {"empty parts dropped", Request(779).text("//a///b/"), hex("02000000")},
        {"remove one part", Request(780).text(R"(C:\a\b\c.txt)").int32(1), textReply("C:/a/b")},
        {"remove none", Request(780).text(R"(\C:\a\\b)").int32(0), textReply("C:/a/b")},
        {"remove more than there are", Request(780).text("C:/a/b").int32(10), textReply("")},
        {"negative count", Request(780).text("C:/a/b").int32(-3), textReply("C:/a/b")},
        {"replace name", Request(781).text("C:/a/photo.psd").text("b"), textReply("C:/a/b.psd")},
        {"replace name without extension", Request(781).text("C:/a/readme").text("b"), textReply("C:/a/b.")},
        {"replace extension", Request(782).text("C:/a/archive.tar.gz").text("zip"),
         textReply("C:/a/archive.tar.zip")},
    });
}

} // namespace
