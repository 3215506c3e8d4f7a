/*
 * Checks file masks made of alternatives split by "|", in which "*" stands for any run of
 * characters and "?" for exactly one. One table drives both the free function and the mask class,
 * so the two must agree. Further tests cover masks without any alternative, masks that are costly
 * to match, and the filtering of URL lists.
 */
#include "model/flow/FileMask.h"

#include <gtest/gtest.h>

namespace {

// The rows also fix that other pattern characters are literal: "(x)+" accepts a file of just that
// name and not "xx", and "a.b" does not accept "aXb".
struct MaskCase
{
    const char* path;
    const char* mask;
    bool passes;
};

// Each alternative must cover the whole file name; folders never count.
const MaskCase kMaskCases[] = {
    {"/pictures/a.jpg", "*.jpg|*.png", true},
    {"/pictures/b.png", "*.jpg|*.png", true},
    {"/pictures/c.txt", "*.jpg|*.png", false},
    {"/pictures/photo.jpgold", "*.jpg", false},
    {"/pictures/x.jpg/c.txt", "*.jpg", false},
    {"/pictures/b.png", "*.PNG", false},
    {"/pictures/B.PNG", "*.PNG", true},
    {"/pictures/abc", "a?c", true},
    {"/pictures/abbc", "a?c", false},
    {"/pictures/xabcx", "a?c", false},
    {"/abc/notes.txt", "a?c", false},
    {"/pictures/a", "?", true},
    {"/pictures/ab", "?", false},
    {"/pictures/a.b", "a.b", true},
    {"/pictures/aXb", "a.b", false},
    {"/pictures/(x)+", "(x)+", true},
    {"/pictures/xx", "(x)+", false},
    {"/pictures/a.tar.gz", "*.tar.gz", true},
    {"/pictures/a.jpg", "*.jpg||", true},
    {"/pictures/a.png", "||*.jpg", false},
    {"/pictures/c.txt", "|", true},
    {"/pictures/c.txt", "", true},
    {"/pictures/c.txt", "*", true},
    {"", "*", true},
    {"", "*.jpg", false},
    {"/pictures/line\nbreak.jpg", "*.jpg", true},
    {"/pictures/[x].txt", "[x].txt", true},
    {"/pictures/x.txt", "[x].txt", false},
};

} // namespace

TEST(FileMask, EachAlternativeCoversTheWholeFileName)
{
    for (const MaskCase& c : kMaskCases) {
        SCOPED_TRACE(std::string(c.path) + " with " + c.mask);
        EXPECT_EQ(filePassesMask(QString::fromUtf8(c.path), QString::fromUtf8(c.mask)), c.passes);
        // The same row goes through a mask object, so a difference between the two ways in shows
        // up here.
        EXPECT_EQ(FileMask(QString::fromUtf8(c.mask)).passes(QString::fromUtf8(c.path)), c.passes);
    }
}

TEST(FileMask, SeparatorsAloneGiveAMaskThatPassesEveryName)
{
    // Even "*" is in this list: it accepts any name, but it is still an alternative that has to be
    // matched. Only masks with no alternative at all report true.
    const char* masks[] = {"*.jpg", "a?c|*.png", "[x]{2}\\", "*", "?*?"};
    for (const char* mask : masks) {
        SCOPED_TRACE(mask);
        EXPECT_FALSE(FileMask(QString::fromUtf8(mask)).passesEveryName());
    }
    EXPECT_TRUE(FileMask(QStringLiteral("|")).passesEveryName());
    EXPECT_TRUE(FileMask(QStringLiteral("||")).passesEveryName());
    EXPECT_TRUE(FileMask(QString()).passesEveryName());
}

// Masks that make a backtracking match run for minutes, or overflow a
// recursive one's stack, end at once.
TEST(FileMask, StarHeavyAndLongMasksEndAtOnce)
{
    const QString longName = QStringLiteral("/clip/") + QString(40, QLatin1Char('a'));
    // The name is forty times "a", so the closing "b" can't match, and a naive matcher would try a
    // huge number of ways to split the name among the stars.
    EXPECT_FALSE(filePassesMask(longName, QStringLiteral("*a*a*a*a*a*a*a*b")));
    EXPECT_TRUE(filePassesMask(longName, QStringLiteral("*a*a*a*a*a*a*a*a")));
    // Without a star the mask needs a name of 20000 characters, so a name of 40 fails.
    EXPECT_FALSE(filePassesMask(longName, QString(20000, QLatin1Char('a'))));
    // The long first alternative fails, and the short second one must still get its turn.
    EXPECT_TRUE(filePassesMask(longName, QString(20000, QLatin1Char('x')) + QStringLiteral("|a*")));
}

TEST(FileMask, FilesPassingKeepTheirOrder)
{
    const QUrl a = QUrl::fromLocalFile(QStringLiteral("/clip/a.jpg"));
    const QUrl b = QUrl::fromLocalFile(QStringLiteral("/clip/b.png"));
    const QUrl c = QUrl::fromLocalFile(QStringLiteral("/clip/c.txt"));
    const QUrl remote(QStringLiteral("https://example.com/d.jpg"));
    // The order differs from that of the masks: "*.jpg|*.png" has to give b before a, as in this
    // list, and not the jpg first.
    const QList<QUrl> urls{c, b, remote, a};
    struct Case
    {
        const char* mask;
        QList<QUrl> expected;
    };
    const Case cases[] = {
        {"*.jpg|*.png", {b, a}},  {"", {c, b, remote, a}}, {"*.txt", {c}},
        {"*", {c, b, remote, a}}, {"*.gif", {}},           {"|", {c, b, remote, a}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mask);
        EXPECT_EQ(filesPassingMask(urls, QString::fromUtf8(k.mask)), k.expected);
    }
}
