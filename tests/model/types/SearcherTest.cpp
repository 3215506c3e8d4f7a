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
