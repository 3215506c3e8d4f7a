/*
 * Checks the plug-in's editor requests from two sides: a scripted editor shows the exact request
 * bytes and how short, empty or absent replies are read, and the real command server shows the
 * results of whole exchanges. In the tables each case is a lambda whose outcome, a thrown
 * exception included, run() turns into text to compare. The fixture's SetUp has to make the
 * plug-in's session before any call, and the replies, services or files a case relies on must be
 * in place before its request goes out.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "plugin/link/EditorServiceRequests.h"
#include "tests/plugin/link/EditorLinkFixture.h"

namespace {

std::string utf8(const std::u16string& text)
{
    return QString::fromStdU16String(text).toStdString();
}

std::string describe(const std::vector<std::u16string>& texts)
{
    std::string out = "[";
    // The opening bracket alone has size 1, so the first text gets no comma: a and b give [a,b],
    // an empty list gives [].
    for (const auto& t : texts)
        out += (out.size() > 1 ? "," : "") + utf8(t);
    return out + "]";
}

// A call gives its result as text, or "throws: " and the exception's text.
using Call = std::function<std::string()>;

// A throw becomes an ordinary result, so a table can expect it by its text; anything not derived
// from std::exception passes on to the test framework.
std::string run(const Call& call)
{
    try {
        return call();
    } catch (const std::exception& error) {
        return std::string("throws: ") + error.what();
    }
}

std::string b(bool value)
{
    return value ? "true" : "false";
}

struct ScriptedCase
{
    const char* name;
    Call call;
    const char* request;              // exact request bytes in hex
    // An empty string is still a reply, one of zero bytes: path exists reads it as false and
    // delete throws. Without a value the call runs into its time-out.
    std::optional<const char*> reply; // hex; none: the editor stays silent
    std::string result;
};

using ScriptedRequestsTest = PluginLinkTest;

// Replies that are too short do not all end alike. A lone number or flag gives its failure value,
// such as -1 for a file count of 3 bytes, while a text whose count is cut throws. In the file
// list, a third text cut inside its units is dropped and [a,b] returned, but one cut inside its
// count throws.
TEST_F(ScriptedRequestsTest, RequestBytesAndEveryReplyForm)
{
    startScriptedEditor();
    // Numbers are little-endian and a text is its count of UTF-16 units, not bytes, followed by
    // the units. The first request reads as code 0x020A in four bytes, the flag true in one byte,
    // the count 3 in four, then a, b and c in two bytes each. In the char class row the argument
    // 519 is itself the request code, 0x0207, and U+1F600 travels as one four-byte value.
    const ScriptedCase cases[] = {
        {"change case", [] { return utf8(requestEditorChangeCase(u"abc", true)); },
         "0A020000 01 03000000 6100 6200 6300", "03000000 4100 4200 4300", "ABC"},
        {"change case, reply too short for a text", [] { return utf8(requestEditorChangeCase(u"a", false)); },
         "0A020000 00 01000000 6100", "0100", "throws: Not enough data to read arithmetic type"},
        {"change case, no answer", [] { return utf8(requestEditorChangeCase(u"a", false)); },
         "0A020000 00 01000000 6100", std::nullopt, ""},
        {"unique name, empty extension sends tmp",
         [] { return utf8(requestEditorUniqueFileName(u"/a/b", u"")); },
         "08030000 04000000 2F00 6100 2F00 6200 03000000 7400 6D00 7000", "01000000 7800", "x"},
        {"unique name, no extension sends tmp", [] { return utf8(requestEditorUniqueFileName(u"")); },
         "08030000 00000000 03000000 7400 6D00 7000", "00000000", ""},
        {"has file list, 3 bytes", [] { return b(requestEditorClipboardHasFileList()); }, "03010000",
         "010000", "false"},
        {"file count, 3 bytes", [] { return std::to_string(requestEditorClipboardFileCount()); }, "06010000",
         "050000", "-1"},
        {"folder count, 3 bytes", [] { return std::to_string(requestEditorFolderCount(u"")); },
         "0B030000 00000000", "030000", "-1"},
        {"path exists, 1 byte", [] { return b(requestEditorPathExists(u"p")); }, "01030000 01000000 7000",
         "05", "true"},
        {"path exists, empty reply", [] { return b(requestEditorPathExists(u"p")); },
         "01030000 01000000 7000", "", "false"},
        {"file list, 2 bytes", [] { return describe(requestEditorClipboardFileList(u"")); },
         "04010000 00000000", "0300", "[]"},
        {"file list, third text cut inside its units",
         [] { return describe(requestEditorClipboardFileList(u"*")); }, "04010000 01000000 2A00",
         "0300 01000000 6100 01000000 6200 02000000 6300", "[a,b]"},
        {"file list, third text cut inside its count",
         [] { return describe(requestEditorClipboardFileList(u"")); }, "04010000 00000000",
         "0300 01000000 6100 01000000 6200 0200", "throws: Not enough data to read arithmetic type"},
        {"file list, ends after the second text",
         [] { return describe(requestEditorClipboardFileList(u"")); }, "04010000 00000000",
         "0300 01000000 6100 01000000 6200", "throws: Not enough data to read arithmetic type"},
        {"index of, the editor's error reply",
         [] { return std::to_string(requestEditorIndexOf(u"a", u"b", 3, true, false)); },
         "0B020000 01000000 6100 01000000 6200 0300000000000000 01 00", "00000000", "-1"},
        {"extract number, 13 bytes",
         [] {
             // The reply is 1 + 4 + 4 + 4 = 13 bytes: the found flag, the number 12, its start 2
             // and its end 4, which is one past the last digit of "ab12".
             bool found = false;
             std::int32_t number = 0, start = 0, end = 0;
             const bool ok = requestEditorExtractNumber(u"ab12", 0, false, found, number, start, end);
             return b(ok) + " " + b(found) + " " + std::to_string(number) + " " + std::to_string(start) +
                    " " + std::to_string(end);
         },
         "0E020000 04000000 6100 6200 3100 3200 00000000 00", "01 0C000000 02000000 04000000",
         "true true 12 2 4"},
        {"extract number, the editor's error reply",
         [] {
             // The flag takes one of the reply's four bytes and leaves three, too few for the
             // number, so the call throws and these variables are never read here.
             bool found;
             std::int32_t n, s, e;
             return b(requestEditorExtractNumber(u"", 0, true, found, n, s, e));
         },
         "0E020000 00000000 00000000 01", "00000000", "throws: Not enough data to read arithmetic type"},
        {"extract number, 1 byte leaves the outputs",
         [] {
             // A reply of one byte makes the call return false instead of throwing; the sum 7 + 8
             // + 9 = 24 shows that the three numbers were left alone.
             bool found = true;
             std::int32_t n = 7, s = 8, e = 9;
             const bool ok = requestEditorExtractNumber(u"", 0, false, found, n, s, e);
             return b(ok) + " " + b(found) + " " + std::to_string(n + s + e);
         },
         "0E020000 00000000 00000000 00", "01", "false true 24"},
        {"delete, empty reply",
         [] {
             std::u16string t;
             return b(requestEditorFileDelete(u"f", true, t));
         },
         "05030000 01000000 6600 01", "", "throws: Not enough data to read arithmetic type"},
        {"delete, the editor's error reply",
         [] {
             std::u16string t = u"kept";
             const bool ok = requestEditorFileDelete(u"f", false, t);
             return b(ok) + " [" + utf8(t) + "]";
         },
         "05030000 01000000 6600 00", "00000000", "throws: Not enough data to read arithmetic type"},
        {"libraries, the editor's error reply", [] { return b(requestEditorLibraries()); }, "00010000",
         "00000000", "throws: Not enough data to read arithmetic type"},
        {"replace, no answer keeps the text",
         [] {
             std::u16string text = u"abc";
             const bool ok = requestEditorReplace(text, u"b", u"x", false);
             return b(ok) + " " + utf8(text);
         },
         "10020000 03000000 6100 6200 6300 01000000 6200 01000000 7800 00", std::nullopt, "false abc"},
        {"trim, answered",
         [] {
             // The text is both input and output: on an answer it is replaced by the reply's text,
             // here the two units of " a".
             std::u16string t = u" a ";
             const bool ok = requestEditorTrim(t, 1);
             return b(ok) + " [" + utf8(t) + "]";
         },
         "11020000 03000000 2000 6100 2000 01000000", "02000000 2000 6100", "true [ a]"},
        {"create path, the folder could not be made", [] { return b(requestEditorCreatePath(u"d")); },
         "00030000 01000000 6400", "00000000", "false"},
        {"create path, 3 bytes are no answer", [] { return b(requestEditorCreatePath(u"d")); },
         "00030000 01000000 6400", "010000", "false"},
        {"char class", [] { return b(requestEditorCharClass(0x1F600, 519)); }, "07020000 00F60100",
         "01000000", "true"},
        {"write output", [] { return b(requestEditorWriteOutput(u"<i>x</i>", false)); },
         "02010000 08000000 3C00 6900 3E00 7800 3C00 2F00 6900 3E00 00", "01000000", "true"},
        {"image height, no answer", [] { return std::to_string(requestEditorClipboardImageHeight()); },
         "09010000", std::nullopt, "-1"},
    };
    for (const ScriptedCase& c : cases) {
        // The reply has to be queued before the call, because the scripted editor picks one as
        // soon as a request arrives. Finding none, it sleeps 1500 ms, past the plug-in's time-out
        // of 1000 ms, and then sends an empty message; a reply queued meanwhile stays in the queue
        // for the next request.
        if (c.reply)
            scripted->answer(hexBytes(*c.reply));
        // The count must grow by exactly one, so a repeated or missing request fails, and the
        // assertion keeps back() off an empty list.
        const std::size_t before = scripted->requests().size();
        EXPECT_EQ(run(c.call), c.result) << c.name;
        const auto requests = scripted->requests();
        ASSERT_EQ(requests.size(), before + 1) << c.name;
        EXPECT_EQ(
            QByteArray(reinterpret_cast<const char*>(requests.back().data()), int(requests.back().size()))
                .toHex(' '),
            hex(c.request).toHex(' '))
            << c.name;
    }
}

TEST_F(PluginLinkTest, LibrariesListFillsTheFolderAndNames)
{
    startCommandServer();
    services.folder = QStringLiteral("/cfg/Libraries/");
    services.libraries = {QStringLiteral("one.bnl"), QStringLiteral("two.bnl")};
    // Both are globals that outlive a test; cleared here, they cannot pass with what an earlier
    // request left in them.
    librariesFolder.clear();
    libraryFileNames.clear();
    ASSERT_TRUE(requestEditorLibraries());
    EXPECT_EQ(librariesFolder, u"/cfg/Libraries/");
    EXPECT_EQ(libraryFileNames, (std::vector<std::u16string>{u"one.bnl", u"two.bnl"}));
}

struct RoundTrip
{
    const char* name;
    Call call;
    std::string result;
};

class RealEditorRequestsTest : public PluginLinkTest
{
protected:
    void SetUp() override
    {
        // The base has to come first: it makes runnerContext, which startCommandServer uses at
        // once to restore the full time-outs.
        PluginLinkTest::SetUp();
        startCommandServer();
    }
    void expectAll(const std::vector<RoundTrip>& cases)
    {
        // The rows run in order and a failed one does not stop the rest, which matters where later
        // rows build on earlier ones.
        for (const RoundTrip& c : cases)
            EXPECT_EQ(run(c.call), c.result) << c.name;
    }
};

TEST_F(RealEditorRequestsTest, CharactersAndStrings)
{
    // In "banana" the letter a stands at 1, 3 and 5. Forward from 2 the search finds 3. Backwards,
    // the start 1 counts from the end, so the a at 5 is passed over and 3 is found again; counted
    // from the front it would give 1.
    expectAll({
        {"digit", [] { return b(requestEditorCharClass('1', 513)); }, "true"},
        {"not a letter", [] { return b(requestEditorCharClass('1', 514)); }, "false"},
        {"upper", [] { return b(requestEditorCharClass('Q', 516)); }, "true"},
        {"space", [] { return b(requestEditorCharClass(0x00A0, 517)); }, "true"},
        {"change case", [] { return utf8(requestEditorChangeCase(u"MiXeD", false)); }, "mixed"},
        {"index of forward",
         [] { return std::to_string(requestEditorIndexOf(u"banana", u"a", 2, true, false)); }, "3"},
        {"index of backwards",
         [] { return std::to_string(requestEditorIndexOf(u"banana", u"a", 1, true, true)); }, "3"},
        {"ends with", [] { return b(requestEditorStartsEndsWith(u"file.PSD", u".psd", false, false)); },
         "true"},
        {"compare", [] { return b(requestEditorCompare(u"Abc", u"abc", true)); }, "false"},
        {"extract backwards",
         [] {
             // Searching backwards finds the last number first: 345 at indices 4 to 6, reported
             // with the end 7, one past it.
             bool found;
             std::int32_t n, s, e;
             requestEditorExtractNumber(u"x12y345z", 0, true, found, n, s, e);
             return b(found) + " " + std::to_string(n) + " " + std::to_string(s) + " " + std::to_string(e);
         },
         "true 345 4 7"},
        {"replace",
         [] {
             std::u16string t = u"a.b.c";
             requestEditorReplace(t, u".", u"/", true);
             return utf8(t);
         },
         "a/b/c"},
        {"trim leading",
         [] {
             std::u16string t = u"  a  ";
             requestEditorTrim(t, 0);
             return "[" + utf8(t) + "]";
         },
         "[a  ]"},
    });
}

TEST_F(RealEditorRequestsTest, FilesMasksAndPaths)
{
    const std::string folder = linktest::makeTemporaryFolder();
    const std::u16string base = QString::fromStdString(folder).toStdU16String();
    {
        // The file lives in its own block so that it is closed, with its content written out,
        // before the editor is asked to copy it.
        QFile file(QString::fromStdString(folder + "/a.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("A");
    }
    // The file rows form a chain and must keep their order. The first copy makes b.txt, so the
    // second, without overwrite, fails; the rename then puts b.txt over a.txt, and the delete
    // leaves no a.txt for the "gone" row. The unique name is longer than the folder by 1 + 32 + 4
    // characters: the slash, 32 digits and ".tmp".
    expectAll({
        {"create", [&] { return b(requestEditorCreatePath(base + u"/x/y")); }, "true"},
        {"folder exists", [&] { return b(requestEditorPathExists(base + u"/x/y")); }, "true"},
        {"file exists", [&] { return b(requestEditorFileExists(base + u"/a.txt")); }, "true"},
        {"copy", [&] { return b(requestEditorFileCopy(base + u"/a.txt", base + u"/b.txt", false)); }, "true"},
        {"copy onto without overwrite",
         [&] { return b(requestEditorFileCopy(base + u"/a.txt", base + u"/b.txt", false)); }, "false"},
        {"rename with overwrite",
         [&] { return b(requestEditorFileRename(base + u"/b.txt", base + u"/a.txt", true)); }, "true"},
        {"deleted",
         [&] {
             std::u16string t;
             return b(requestEditorFileDelete(base + u"/a.txt", false, t)) + "[" + utf8(t) + "]";
         },
         "true[]"},
        {"gone", [&] { return b(requestEditorFileExists(base + u"/a.txt")); }, "false"},
        {"mask", [] { return utf8(requestEditorMaskToPattern(u"*.jpg|*.png")); },
         R"((?=.*\.jpg)|(?=.*\.png))"},
        {"match", [] { return b(requestEditorMatchPattern(requestEditorMaskToPattern(u"*.png"), u"x.png")); },
         "true"},
        {"unique",
         [&] { return std::to_string(requestEditorUniqueFileName(base + u"/a.txt").size() - base.size()); },
         std::to_string(1 + 32 + 4)},
        {"file info", [] { return utf8(requestEditorFileInfo(u"C:/a/archive.tar.gz", 1)); }, "archive.tar"},
        {"folder from path", [] { return utf8(requestEditorFolderFromPath(u"C:\\x\\y\\z.txt", -1)); },
         "z.txt"},
        {"folder count", [] { return std::to_string(requestEditorFolderCount(u"C:\\x\\y\\z.txt")); }, "4"},
        {"remove last", [] { return utf8(requestEditorRemoveLastFolders(u"C:\\a\\b\\c.txt", 1)); }, "C:/a/b"},
        {"remove beyond the parts", [] { return utf8(requestEditorRemoveLastFolders(u"C:/a", 7)); }, ""},
        {"replace name", [] { return utf8(requestEditorReplaceFileName(u"C:/a/readme", u"b")); }, "C:/a/b."},
        {"replace extension", [] { return utf8(requestEditorReplaceFileExtension(u"C:/a/p.psd", u"png")); },
         "C:/a/p.png"},
    });
    QDir(QString::fromStdString(folder)).removeRecursively();
}

TEST_F(RealEditorRequestsTest, ClipboardWithTheEditorsServices)
{
    services.clipboardPaths = {QStringLiteral("/p/a.jpg"), QStringLiteral("/p/b.png")};
    services.clipboardImage = true;
    services.imageSize = QSize(640, 480);
    // The mask applies to the list alone: *.png leaves one path there, while the count stays 2 and
    // index 0 still names a.jpg. With two paths, index 2 is the first out of range and gives an
    // empty text.
    expectAll({
        {"has list", [] { return b(requestEditorClipboardHasFileList()); }, "true"},
        {"list", [] { return describe(requestEditorClipboardFileList(u"*.png")); }, "[/p/b.png]"},
        {"name", [] { return utf8(requestEditorClipboardFileName(0)); }, "/p/a.jpg"},
        {"name out of range", [] { return utf8(requestEditorClipboardFileName(2)); }, ""},
        {"count", [] { return std::to_string(requestEditorClipboardFileCount()); }, "2"},
        {"has image", [] { return b(requestEditorClipboardHasImage()); }, "true"},
        {"width", [] { return std::to_string(requestEditorClipboardImageWidth()); }, "640"},
        {"height", [] { return std::to_string(requestEditorClipboardImageHeight()); }, "480"},
        {"output line", [] { return b(requestEditorWriteOutput(u"done", true)); }, "true"},
    });
    ASSERT_EQ(services.lines().size(), 1u);
    EXPECT_EQ(services.lines()[0].text, QStringLiteral("done"));
}

} // namespace
