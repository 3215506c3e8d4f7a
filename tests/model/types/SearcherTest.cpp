#include "model/types/Searcher.h"
#include "platform/filesystem/CaseFolding.h"
#include "platform/filesystem/WildcardMask.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

QSet<QString> collect(Searcher& s)
{
    QSet<QString> names;
    while (!s.isOver()) {
        names.insert(s.iterator()->fileName());
        s.advance();
    }
    return names;
}

TEST(Searcher, DefaultOptions)
{
    const Searcher s;
    const bool options[] = {s.caseSensitive, s.subdirs,  s.dirs,       s.files,
                            s.readable,      s.writable, s.executable, s.hidden};
    const bool expected[] = {false, false, false, true, true, true, false, true};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(options[i], expected[i]) << i;
    EXPECT_TRUE(s.isOver());
}

TEST(Searcher, EmptyFolderIsOverAtOnce)
{
    QTemporaryDir dir;
    Searcher s;
    s.startSearch(dir.path(), QString(), false, false, false, true, true, true, false, true);
    ASSERT_TRUE(s.currentEntryFlag());
    EXPECT_FALSE(*s.currentEntryFlag());
    EXPECT_TRUE(s.isOver());
}

TEST(Searcher, TwoFiltersAndCase)
{
    QTemporaryDir dir;
    touch(dir.filePath("a.png"));
    touch(dir.filePath("B.JPG"));
    touch(dir.filePath("c.txt"));
    QDir(dir.path()).mkdir("sub.png");
    Searcher s;
    s.startSearch(dir.path(), "*.png;;*.jpg", false, false, false, true, true, true, false, true);
    EXPECT_EQ(collect(s), (QSet<QString>{"a.png", "B.JPG"}));

    Searcher sensitive;
    sensitive.startSearch(dir.path(), "*.png;*.jpg", true, false, false, true, true, true, false, true);
    EXPECT_EQ(collect(sensitive), (QSet<QString>{"a.png"}));
}

// The name filters are matched as the plug-in's search matches them: whole
// names, '*' and '?' the only wildcards, in bounded time for any filter (a
// backtracking match of the third filter over the 40-character name runs for
// minutes; a recursive one overflows the stack on the long filters).
TEST(Searcher, FiltersAreWildcardMasksMatchedInBoundedTime)
{
    QTemporaryDir dir;
    const QString longName(40, QLatin1Char('a'));
    touch(dir.filePath(longName));
    touch(dir.filePath("[ab].txt"));
    touch(dir.filePath("a.txt"));
    touch(dir.filePath(QString::fromUtf8("\xC3\xA9t\xC3\xA9.txt")));
    QString longFilter;
    while (longFilter.size() < 20000)
        longFilter += QStringLiteral("?*");
    struct Case
    {
        QString filters;
        QSet<QString> expected;
    };
    const Case cases[] = {
        {"[ab].txt", {"[ab].txt"}},
        {"?.txt", {"a.txt"}},
        {"???.txt", {QString::fromUtf8("\xC3\xA9t\xC3\xA9.txt")}},
        {QString::fromUtf8("\xC3\x89T\xC3\x89.TXT"), {QString::fromUtf8("\xC3\xA9t\xC3\xA9.txt")}},
        {"*a*a*a*a*a*a*a*b", {}},
        {"*a*a*a*a*a*a*a*a", {longName}},
        {longFilter, {}},
        {QString(20000, QLatin1Char('x')) + ";*.?x?", {"[ab].txt", "a.txt", QString::fromUtf8("\xC3\xA9t\xC3\xA9.txt")}},
    };
    for (const Case& c : cases) {
        Searcher s;
        s.startSearch(dir.path(), c.filters, false, false, false, true, true, true, false, true);
        EXPECT_EQ(collect(s), c.expected) << c.filters.left(40).toStdString();
    }
}

TEST(Searcher, CopiesShareThePosition)
{
    QTemporaryDir dir;
    touch(dir.filePath("1.txt"));
    touch(dir.filePath("2.txt"));
    Searcher original;
    original.startSearch(dir.path(), "*.txt", false, false, false, true, true, true, false, true);
    Searcher copy = original;
    const QString first = original.iterator()->fileName();
    copy.advance();
    EXPECT_NE(original.iterator()->fileName(), first);
    copy.advance();
    EXPECT_TRUE(original.isOver()) << "the flag is shared too";

    // A new search on one copy leaves the other with the old iteration.
    Searcher other = original;
    other.startSearch(dir.path(), "*.txt", false, false, false, true, true, true, false, true);
    EXPECT_NE(other.iterator(), original.iterator());
    EXPECT_TRUE(original.isOver());
    EXPECT_FALSE(other.isOver());
}

} // namespace

// Without case, names of every script are found as Qt's own matching found
// them: the four names of other scripts, each by a mask in capitals.
TEST(Searcher, FindsNamesOfOtherScriptsWithoutCase)
{
    QTemporaryDir dir;
    const QString names[] = {QString::fromUtf8("\xC8\x99tefan.png"), QString::fromUtf8("\xCE\xAC\xCE\xBB\xCE\xBC\xCF\x80\xCE\xBF\xCF\x85\xCE\xBC"),
                             QString::fromUtf8("\xD2\x91\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xBA"), QString::fromUtf8("\xE1\xBA\xA1nh.jpg")};
    const QString masks[] = {QString::fromUtf8("\xC8\x98*.png"), QString::fromUtf8("\xCE\x86*"), QString::fromUtf8("\xD2\x90*"),
                             QString::fromUtf8("\xE1\xBA\xA0*")};
    for (const QString& name : names)
        touch(dir.filePath(name));
    for (int i = 0; i < 4; ++i) {
        Searcher folded;
        folded.startSearch(dir.path(), masks[i], false, false, false, true, true, true, false, true);
        EXPECT_EQ(collect(folded), QSet<QString>{names[i]}) << masks[i].toStdString();
        Searcher sensitive;
        sensitive.startSearch(dir.path(), masks[i], true, false, false, true, true, true, false, true);
        EXPECT_TRUE(collect(sensitive).isEmpty()) << masks[i].toStdString();
    }
}

// The folding table against Qt's own Unicode data (the same version): every
// code point folds as QChar folds it, and every case pair Qt knows (lower,
// upper and title case) is equal without case in the matcher. The Turkic
// dotted capital I and dotless small i are the one pair the folding keeps
// apart.
TEST(Searcher, CaseFoldingFollowsQtForEveryCodePoint)
{
    ASSERT_EQ(QChar::currentUnicodeVersion(), QChar::Unicode_14_0);
    const wildcard::MatchRule folded{false, true};
    for (char32_t c = 0; c < 0x110000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        ASSERT_EQ(unicode::simpleCaseFold(c), QChar::toCaseFolded(c)) << std::hex << "U+" << std::uint32_t(c);
        if (c == 0x130 || c == 0x131)
            continue;
        for (const char32_t other : {QChar::toLower(c), QChar::toUpper(c), QChar::toTitleCase(c)}) {
            if (other == c)
                continue;
            EXPECT_TRUE(wildcard::matchesWhole(std::u32string(1, c), std::u32string(1, other), folded))
                << std::hex << "U+" << std::uint32_t(c) << " and U+" << std::uint32_t(other);
        }
    }
}
