// The text of a file as the readers parse it: its CR bytes left out, every
// other byte kept in its order.
#include "files/stream/FileReading.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace {

TEST(FileReading, CarriageReturnsAreLeftOutAndEveryOtherByteKept)
{
    const struct
    {
        QByteArray bytes;
        QByteArray text;
    } cases[] = {
        {QByteArray(), QByteArray()},
        {QByteArrayLiteral("{\"a\": 1}\n"), QByteArrayLiteral("{\"a\": 1}\n")},
        {QByteArrayLiteral("{\r\n\"a\": 1\r\n}\r\n"), QByteArrayLiteral("{\n\"a\": 1\n}\n")},
        {QByteArrayLiteral("\r"), QByteArray()},
        {QByteArrayLiteral("\r\r\ra"), QByteArrayLiteral("a")},
        {QByteArray("a\rb\0\rc", 6), QByteArray("ab\0c", 4)},
        {QByteArray(100000, 'x') + '\r', QByteArray(100000, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.left(40).toStdString());
        EXPECT_EQ(withoutCarriageReturns(c.bytes), c.text);
    }
}

// The caller's copy is not changed: the bytes are shared until they change.
TEST(FileReading, TheCallersBytesAreLeftAlone)
{
    const QByteArray original("x\r\ny\r\n");
    const QByteArray kept = original;
    EXPECT_EQ(withoutCarriageReturns(original), QByteArray("x\ny\n"));
    EXPECT_EQ(original, QByteArray("x\r\ny\r\n"));
    EXPECT_EQ(kept, original);
}

} // namespace
