/*
 * Checks a file search against small trees of real files in the temporary directory. The fixture
 * builds a fresh tree around each of its tests, and a test starts a search with a folder, masks
 * and options. The search already stands on its first match when started, so a helper reads the
 * current entry, steps on until none is left, and gives the names for comparison. Further tests
 * look at the search's state directly: a missing folder, a normalized folder and a copied search.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/filesystem/HiddenFiles.h"
#include "plugin/files/search/Searcher.h"

using namespace plugin;

namespace fs = std::filesystem;

namespace {

// A temporary tree: A/B/c.txt, A/note.TXT, A/.hidden, A/file[1].txt.
class SearcherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The seed can repeat between runs, so the path can too. The test's name keeps tests of
        // one run apart, and the removal below clears what an interrupted run left; a missing
        // folder is no error there.
        root = fs::temp_directory_path() /
               ("bw-searcher-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "A" / "B");
        touch(root / "A" / "B" / "c.txt");
        // The upper-case extension tells case-sensitive masks from the others.
        touch(root / "A" / "note.TXT");
        touch(root / "A" / ".hidden");
        touch(root / "A" / "file[1].txt");
    }
    // Removal deletes symbolic links themselves without following them, so a link back into the
    // tree does no harm here.
    void TearDown() override { fs::remove_all(root); }

    // The temporary stream closes at the end of the statement, so the file is on disk before a
    // search starts. The parent folder must exist already.
    static void touch(const fs::path& path) { std::ofstream(path) << "x"; }

    // Every name the search yields, in walk order.
    static std::multiset<std::string> names(Searcher& searcher)
    {
        // Directory order is unspecified, so names are compared without order, while an entry
        // yielded twice still counts twice.
        std::multiset<std::string> found;
        while (searcher.hasCurrentEntry()) {
            found.insert(searcher.currentEntry().path().filename().string());
            searcher.next();
        }
        return found;
    }

    std::string folderA() const { return (root / "A").string(); }
    fs::path root;
};

// Fields not set here keep their defaults, under which hidden entries are found.
SearchOptions options(bool subdirs, bool dirs, bool files)
{
    SearchOptions o;
    o.subdirs = subdirs;
    o.dirs = dirs;
    o.files = files;
    return o;
}

} // namespace

TEST(HiddenFilesTest, DotFilesAreHidden)
{
    EXPECT_TRUE(isHiddenEntry("/tmp/.config"));
    EXPECT_FALSE(isHiddenEntry("/tmp/config"));
    EXPECT_FALSE(isHiddenEntry("/tmp/a.b"));
}

TEST_F(SearcherTest, MasksSelectNamesAsAWhole)
{
    struct Case
    {
        std::string masks;
        bool caseSensitive;
        std::multiset<std::string> expected;
    };
    // In the first row the empty piece between semicolons is dropped: had it matched everything,
    // .hidden would appear. Masks with no piece left, as in the last two rows, select all files.
    const Case cases[] = {
        {" *.txt ; ; *.PSD ", false, {"note.TXT", "file[1].txt"}},
        {"*.txt", true, {"file[1].txt"}},
        {"file[1].txt", false, {"file[1].txt"}},
        {"note.???", false, {"note.TXT"}},
        {"note", false, {}},
        {" ; ;", false, {"note.TXT", ".hidden", "file[1].txt"}},
        {"", false, {"note.TXT", ".hidden", "file[1].txt"}},
    };
    for (const Case& c : cases) {
        Searcher searcher;
        SearchOptions o = options(false, false, true);
        o.caseSensitive = c.caseSensitive;
        searcher.startSearch(folderA(), c.masks, o);
        EXPECT_EQ(names(searcher), c.expected) << "masks \"" << c.masks << "\"";
    }
}

TEST_F(SearcherTest, EveryMaskCharacterButTheWildcardsStandsForItself)
{
    // The doubled backslash is one character in the name. The plain fx.a catches wrong matches:
    // f?x?*.a needs a character between f and x, so it must leave that file out.
    touch(root / "A" / "f(x)+^$|{}\\.a");
    touch(root / "A" / "fx.a");
    struct Case
    {
        std::string masks;
        std::multiset<std::string> expected;
    };
    const Case cases[] = {
        {"f(x)+^$|{}\\.a", {"f(x)+^$|{}\\.a"}},
        {"f?x?*.a", {"f(x)+^$|{}\\.a"}},
        {"f*.a", {"f(x)+^$|{}\\.a", "fx.a"}},
        {"f.*", {}},
        {"file[1]*", {"file[1].txt"}},
    };
    for (const Case& c : cases) {
        Searcher searcher;
        searcher.startSearch(folderA(), c.masks, options(false, false, true));
        EXPECT_EQ(names(searcher), c.expected) << "masks \"" << c.masks << "\"";
    }
}

// A name filter of 20,000 characters, and a mask that makes a backtracking
// match run for minutes over a 40-character name, end at once.
TEST_F(SearcherTest, LongAndStarHeavyMasksEndAtOnce)
{
    const std::string longName(40, 'a');
    touch(root / "A" / longName);
    // Each pair demands at least one character, so the full mask of 10,000 pairs fits no name
    // here. Its first 20 characters demand ten: file[1].txt has 11 and fits, note.TXT has 8 and
    // doesn't.
    std::string longMask;
    while (longMask.size() < 20000)
        longMask += "?*";
    const std::string longLiteral(20000, 'x');
    struct Case
    {
        std::string masks;
        std::multiset<std::string> expected;
    };
    const Case cases[] = {
        {"*a*a*a*a*a*a*a*b", {}},
        {"*a*a*a*a*a*a*a*a", {longName}},
        {longMask, {}},
        {longMask.substr(0, 20) + ";" + longLiteral, {"file[1].txt", longName}},
        {longLiteral, {}},
    };
    for (const Case& c : cases) {
        Searcher searcher;
        searcher.startSearch(folderA(), c.masks, options(false, false, true));
        EXPECT_EQ(names(searcher), c.expected) << "masks of " << c.masks.size() << " characters";
    }
}

TEST_F(SearcherTest, KindAndDepthOptionsChooseTheEntries)
{
    struct Case
    {
        bool subdirs, dirs, files;
        std::multiset<std::string> expected;
    };
    // The dirs option governs what is yielded, not where the walk goes: the first row finds c.txt
    // inside B without yielding B. The starting folder itself is never expected.
    const Case cases[] = {
        {true, false, true, {"c.txt", "note.TXT", ".hidden", "file[1].txt"}},
        {true, true, false, {"B"}},
        {false, true, false, {"B"}},
        {false, true, true, {"B", "note.TXT", ".hidden", "file[1].txt"}},
    };
    for (const Case& c : cases) {
        Searcher searcher;
        searcher.startSearch(folderA(), "", options(c.subdirs, c.dirs, c.files));
        EXPECT_EQ(names(searcher), c.expected) << c.subdirs << c.dirs << c.files;
    }
}

TEST_F(SearcherTest, HiddenEntriesAreSkippedUnlessAsked)
{
    SearchOptions o = options(false, false, true);
    o.hidden = false;
    Searcher searcher;
    searcher.startSearch(folderA(), "", o);
    EXPECT_EQ(names(searcher), (std::multiset<std::string>{"note.TXT", "file[1].txt"}));
}

TEST_F(SearcherTest, PermissionOptionsRequireTheirBit)
{
    // Adding keeps the file's other permission bits. The remaining files are created without an
    // execute bit, so this one alone passes.
    fs::permissions(root / "A" / "note.TXT", fs::perms::owner_exec, fs::perm_options::add);
    SearchOptions o = options(false, false, true);
    o.executable = true;
    Searcher searcher;
    searcher.startSearch(folderA(), "", o);
    EXPECT_EQ(names(searcher), (std::multiset<std::string>{"note.TXT"}));
}

TEST_F(SearcherTest, MissingFolderIsOverAtOnceAndNextChangesNothing)
{
    Searcher searcher;
    searcher.startSearch((root / "missing").string(), "*", options(false, true, true));
    // Started and over are separate states, and a search that found nothing is both.
    EXPECT_TRUE(searcher.isStarted());
    EXPECT_TRUE(searcher.isOver());
    EXPECT_FALSE(searcher.hasCurrentEntry());
    searcher.next();
    EXPECT_TRUE(searcher.isOver());
}

TEST_F(SearcherTest, FolderIsNormalizedLexically)
{
    Searcher searcher;
    searcher.startSearch((root / "A" / "B" / ".." / "." / "B").string(), "", options(false, false, true));
    EXPECT_EQ(searcher.folder(), (root / "A" / "B").lexically_normal());
    EXPECT_EQ(names(searcher), (std::multiset<std::string>{"c.txt"}));
}

TEST_F(SearcherTest, LinkBackToAnAncestorDoesNotMakeTheWalkEndless)
{
    // Following the link would reach B again through A, and c.txt would be yielded more than once.
    fs::create_directory_symlink(root / "A", root / "A" / "B" / "loop");
    Searcher searcher;
    searcher.startSearch(folderA(), "c.txt", options(true, false, true));
    EXPECT_EQ(names(searcher), (std::multiset<std::string>{"c.txt"}));
}

TEST_F(SearcherTest, CopiesTakeSettingsButStandOnNoEntry)
{
    Searcher fresh;
    Searcher freshCopy(fresh);
    EXPECT_FALSE(freshCopy.isStarted());
    EXPECT_TRUE(freshCopy.isOver());

    Searcher started;
    started.startSearch(folderA(), "*.txt", options(false, false, true));
    // Without a current entry in the source, the copy's lack of one would prove nothing.
    ASSERT_TRUE(started.hasCurrentEntry());
    Searcher copy(started);
    EXPECT_TRUE(copy.isStarted());
    EXPECT_EQ(copy.maskText(), "*.txt");
    EXPECT_EQ(copy.folder(), started.folder());
    EXPECT_FALSE(copy.hasCurrentEntry());
    EXPECT_TRUE(copy.isOver());
    // Copying leaves the source on its entry.
    EXPECT_TRUE(started.hasCurrentEntry());
}
