/*
 * Feeds readStringList streams whose count is right, too large for the bytes that follow, over the
 * given limit or cut short. Each case checks three results together: the return value, the list
 * and the stream's status.
 */
#include "files/stream/StringListStream.h"

#include <QByteArray>
#include <QIODevice>

#include <gtest/gtest.h>

namespace {

QByteArray streamOf(quint32 count, const QStringList& strings)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The count is written apart from the strings so that a case can claim more strings than it
    // stores.
    out << count;
    for (const QString& s : strings)
        out << s;
    return bytes;
}

TEST(StringListStream, RefusesCountsTheBytesCannotHoldAndReadsTheRest)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool read;
        QStringList result;
    };
    const QStringList before{QStringLiteral("kept")};
    // In the cap case all eleven strings are present, so only the limit of 10 passed below can
    // refuse them.
    const Case cases[] = {
        {"as Qt writes it", streamOf(2, {QStringLiteral("*.png"), QStringLiteral("*.jpg")}), true,
         {QStringLiteral("*.png"), QStringLiteral("*.jpg")}},
        {"empty list", streamOf(0, {}), true, {}},
        // The damaged count that made Qt's reader ask for about 75 GB.
        {"count 0xbb8cef9d", streamOf(0xbb8cef9d, {QStringLiteral("a"), QStringLiteral("b")}), false, before},
        {"one string more than stored", streamOf(3, {QStringLiteral("a"), QStringLiteral("b")}), false, before},
        {"beyond the cap", streamOf(11, QStringList(11, QString())), false, before},
        {"no count", QByteArray("\x00\x01", 2), false, before},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDataStream in(c.bytes);
        // The list starts filled, so a refused read must leave it untouched and a good one must
        // replace its content, not add to it.
        QStringList list = before;
        EXPECT_EQ(readStringList(in, list, 10), c.read);
        EXPECT_EQ(list, c.result);
        EXPECT_EQ(in.status() == QDataStream::Ok, c.read);
    }
}

} // namespace
