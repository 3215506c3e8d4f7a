#include "files/stream/FileReading.h"

#include <gtest/gtest.h>

namespace {

struct CarriageReturnCase
{
    const char* name;
    QByteArray bytes;
    QByteArray expected;
};

// The bytes a text-mode read gives: every CR left out wherever it stands,
// the other bytes (also zero bytes) kept in their order.
TEST(WithoutCarriageReturns, LeavesOutEveryCarriageReturn)
{
    const CarriageReturnCase cases[] = {
        {"empty", QByteArray(), QByteArray()},
        {"none", QByteArray("{\"a\": 1}\n"), QByteArray("{\"a\": 1}\n")},
        {"line ends", QByteArray("a\r\nb\r\n"), QByteArray("a\nb\n")},
        {"first byte", QByteArray("\rab"), QByteArray("ab")},
        {"last byte", QByteArray("ab\r"), QByteArray("ab")},
        {"only returns", QByteArray("\r\r\r"), QByteArray()},
        {"runs", QByteArray("a\r\r\rb\rc"), QByteArray("abc")},
        {"zero bytes kept", QByteArray("a\0\r\0b", 5), QByteArray("a\0\0b", 4)},
    };
    for (const CarriageReturnCase& c : cases)
        EXPECT_EQ(withoutCarriageReturns(c.bytes), c.expected) << c.name;
}

// The caller's copy is not changed: the bytes are shared until they change.
TEST(WithoutCarriageReturns, LeavesTheCallersBytesAlone)
{
    const QByteArray original("x\r\ny\r\n");
    const QByteArray kept = original;
    EXPECT_EQ(withoutCarriageReturns(original), QByteArray("x\ny\n"));
    EXPECT_EQ(original, QByteArray("x\r\ny\r\n"));
    EXPECT_EQ(kept, original);
}

} // namespace
