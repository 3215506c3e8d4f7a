/*
 * Checks the bytes that the binary writers append, then reads three of the forms back. Each table
 * row pairs one writer call with the exact bytes it must add, written as hex, and a single
 * parameterised test runs them all. A separate test writes a string, a UTF-16 string and a double
 * into one array and hands that array to the stream reader, so that writers and reader are held to
 * the same layout.
 */
#include "files/stream/BinaryWriting.h"
#include "files/stream/BinaryStreamReader.h"

#include <gtest/gtest.h>

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

struct WriteCase
{
    const char* name;
    std::function<void(QByteArray&)> write;
    QByteArray expected;
};

class BinaryWriting : public ::testing::TestWithParam<WriteCase>
{
};

TEST_P(BinaryWriting, AppendsLittleEndianForm)
{
    // The array starts with "x" so that a writer which clears or overwrites its target fails.
    QByteArray out("x");
    GetParam().write(out);
    EXPECT_EQ(out, QByteArray("x") + GetParam().expected);
}

// The length prefixes count different things. U+00E9 is one QString unit but two UTF-8 bytes, so
// its prefix is 2, the byte count; the UTF-16 "ab" also has prefix 2, but there it counts units
// and four bytes follow. The row's name becomes the test's name, so it must be unique and hold no
// blanks.
INSTANTIATE_TEST_SUITE_P(
    Forms, BinaryWriting,
    ::testing::Values(
        WriteCase{"Int32", [](QByteArray& o) { binary::appendInt32(o, 5); }, hex("05000000")},
        WriteCase{"NegativeInt32", [](QByteArray& o) { binary::appendInt32(o, -1); }, hex("ffffffff")},
        WriteCase{"UInt16", [](QByteArray& o) { binary::appendUInt16(o, 0x1234); }, hex("3412")},
        WriteCase{"Double", [](QByteArray& o) { binary::appendDouble(o, 1.5); }, hex("000000000000f83f")},
        WriteCase{"Int64", [](QByteArray& o) { binary::appendInt64(o, 1LL << 40); }, hex("0000000000010000")},
        WriteCase{"BoolTrue", [](QByteArray& o) { binary::appendBool(o, true); }, hex("01")},
        WriteCase{"StringAbc", [](QByteArray& o) { binary::appendString(o, QStringLiteral("abc")); },
                  hex("03000000616263")},
        WriteCase{"StringUtf8", [](QByteArray& o) { binary::appendString(o, QString(QChar(0xE9))); },
                  hex("02000000c3a9")},
        WriteCase{"Utf16", [](QByteArray& o) { appendUtf16String(o, u"ab"); }, hex("0200000061006200")},
        WriteCase{"PointF", [](QByteArray& o) { binary::appendPointF(o, QPointF(1, 2)); },
                  hex("000000000000f03f0000000000000040")},
        WriteCase{"Size", [](QByteArray& o) { binary::appendSize(o, QSize(3, 4)); },
                  hex("0300000004000000")}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

TEST(BinaryWriting, ReaderReadsWhatWritersWrite)
{
    QByteArray out;
    binary::appendString(out, QStringLiteral("name"));
    appendUtf16String(out, u"t\u00e9");
    binary::appendDouble(out, -0.25);
    BinaryStreamReader reader(&out);
    QString name;
    std::u16string text;
    double d = 0;
    ASSERT_TRUE(reader.readString(name));
    ASSERT_TRUE(reader.readUtf16String(text));
    reader.readDouble(d);
    EXPECT_EQ(name, "name");
    EXPECT_EQ(text, u"t\u00e9");
    EXPECT_EQ(d, -0.25);
    // Nothing left over means each read took just the bytes its writer had appended.
    EXPECT_EQ(reader.bytesLeft(), 0);
}

} // namespace
