#include "model/types/Searcher.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
