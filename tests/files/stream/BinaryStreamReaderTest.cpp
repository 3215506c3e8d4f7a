/*
 * Pins down how BinaryStreamReader turns little-endian bytes into numbers, points, texts and views
 * of part of an array, and what state a failure leaves. Numbers, and the counts in front of
 * strings, throw a fixed message when bytes run out, while readString, readUtf16String and
 * readRawBytes return false when only the content is short. A short read uses up what was left and
 * marks the reader as failed, which a seek does not undo. Two parameterised suites run tables of
 * cases, and the single tests cover sequences of calls on one or more readers.
 */
#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"
#include "files/stream/SharedTexts.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

// Takes ints so that values above 127, such as 0xF0, can be written without a narrowing error; the
// cast keeps the low eight bits.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

// Gives the message of a runtime_error, or a marker text when f returns normally, so a missing
// throw shows up as a plain text mismatch. Exceptions of other types pass through and fail the
// test.
std::string thrownMessage(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "<nothing thrown>";
}

// One arithmetic read per case: too few bytes must give the shared message
// whatever the width of the field.
struct ShortReadCase
{
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores
    // and must be unique in the suite.
    const char* name;
    QByteArray data;
    std::function<void(BinaryStreamReader&)> read;
    const char* message;
};

class BinaryStreamReaderShortRead : public ::testing::TestWithParam<ShortReadCase>
{
};

TEST_P(BinaryStreamReaderShortRead, ThrowsFixedMessage)
{
    const ShortReadCase& c = GetParam();
    BinaryStreamReader reader(&c.data);
    EXPECT_EQ(thrownMessage([&] { c.read(reader); }), c.message);
    // The position moves to the end even though no value came out: three bytes for an int32 leave
    // it at 3. This holds for a failed peek too, although a successful one does not move.
    EXPECT_EQ(reader.pos(), reader.size()) << "a short read hands out what was left";
}

// Shared by all reads that go through a number, including the counts of strings. The bool read has
// a text of its own.
const char* const kArith = "Not enough data to read arithmetic type";

INSTANTIATE_TEST_SUITE_P(
    AllWidths, BinaryStreamReaderShortRead,
    ::testing::Values(ShortReadCase{"Int32Empty", QByteArray(),
                                    [](BinaryStreamReader& r) {
                                        qint32 v;
                                        r.readInt32(v);
                                    },
                                    kArith},
                      ShortReadCase{"Int32ThreeBytes", bytes({1, 2, 3}),
                                    [](BinaryStreamReader& r) {
                                        qint32 v;
                                        r.readInt32(v);
                                    },
                                    kArith},
                      ShortReadCase{"UInt16OneByte", bytes({1}),
                                    [](BinaryStreamReader& r) {
                                        quint16 v;
                                        r.readUInt16(v);
                                    },
                                    kArith},
                      ShortReadCase{"UInt32", bytes({1, 2}),
                                    [](BinaryStreamReader& r) {
                                        quint32 v;
                                        r.readUInt32(v);
                                    },
                                    kArith},
                      ShortReadCase{"Int64", bytes({1, 2, 3, 4, 5, 6, 7}),
                                    [](BinaryStreamReader& r) {
                                        // Seven bytes are one short of the eight needed.
                                        qint64 v;
                                        r.readInt64(v);
                                    },
                                    kArith},
                      ShortReadCase{"Double", bytes({0, 0, 0, 0}),
                                    [](BinaryStreamReader& r) {
                                        double v;
                                        r.readDouble(v);
                                    },
                                    kArith},
                      ShortReadCase{"PointFSecondHalf", QByteArray(12, '\0'),
                                    [](BinaryStreamReader& r) {
                                        // The first eight of the twelve bytes give x, so it is the
                                        // read of y that finds only four.
                                        QPointF v;
                                        r.readPointF(v);
                                    },
                                    kArith},
                      ShortReadCase{"SizeSecondHalf", QByteArray(6, '\0'),
                                    [](BinaryStreamReader& r) {
                                        // The width takes four of the six bytes and the height
                                        // finds two.
                                        QSize v;
                                        r.readSize(v);
                                    },
                                    kArith},
                      ShortReadCase{"StringCount", bytes({5, 0}),
                                    [](BinaryStreamReader& r) {
                                        // Only half of the four-byte count is there, so the read
                                        // throws instead of returning false as it does for missing
                                        // content.
                                        std::string s;
                                        r.readString(s);
                                    },
                                    kArith},
                      ShortReadCase{"Utf16Count", bytes({5}),
                                    [](BinaryStreamReader& r) {
                                        std::u16string s;
                                        r.readUtf16String(s);
                                    },
                                    kArith},
                      ShortReadCase{"Peek", bytes({1, 0, 0}), [](BinaryStreamReader& r) { r.peekInt32(); },
                                    kArith},
                      ShortReadCase{"BoolEmpty", QByteArray(),
                                    [](BinaryStreamReader& r) {
                                        bool b;
                                        r.readBool(b);
                                    },
                                    "Not enough data to read bool type"}),
    [](const ::testing::TestParamInfo<ShortReadCase>& info) { return std::string(info.param.name); });

TEST(BinaryStreamReader, ReadsLittleEndianNumbersInChain)
{
    // int32 -2, uint16 0x1234, double 1.5, int64 2^40, uint32 0xFFFFFFFF
    const QByteArray data = QByteArray::fromHex("feffffff"
                                                "3412"
                                                "000000000000f83f"
                                                "0000000000010000"
                                                "ffffffff");
    BinaryStreamReader reader(&data);
    qint32 i = 0;
    quint16 u = 0;
    double d = 0;
    qint64 l = 0;
    quint32 w = 0;
    // Each read returns the reader, which allows the chain. The fields follow each other without
    // padding: the double starts at offset 6, and the five take 4 + 2 + 8 + 8 + 4 = 26 bytes.
    reader.readInt32(i).readUInt16(u).readDouble(d).readInt64(l).readUInt32(w);
    EXPECT_EQ(i, -2);
    EXPECT_EQ(u, 0x1234);
    EXPECT_EQ(d, 1.5);
    EXPECT_EQ(l, qint64(1) << 40);
    EXPECT_EQ(w, 0xFFFFFFFFu);
    EXPECT_EQ(reader.pos(), data.size());
}

TEST(BinaryStreamReader, PointAndSizeAssignOnlyWhenBothHalvesArrive)
{
    // Two doubles, 1.0 (0x3FF0 in its top bytes) and 2.0 (0x40 in its top byte), then the int32
    // values 3 and 4.
    QByteArray data =
        bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0x40, 3, 0, 0, 0, 4, 0, 0, 0});
    BinaryStreamReader reader(&data);
    QPointF p;
    QSize s;
    reader.readPointF(p).readSize(s);
    EXPECT_EQ(p, QPointF(1.0, 2.0));
    EXPECT_EQ(s, QSize(3, 4));

    // Twelve bytes hold all of x and half of y. The point must keep 7 and 8, so x may not be
    // stored before y has been read.
    const QByteArray shortPoint = data.left(12);
    BinaryStreamReader shortReader(&shortPoint);
    QPointF untouched(7, 8);
    EXPECT_THROW(shortReader.readPointF(untouched), std::runtime_error);
    EXPECT_EQ(untouched, QPointF(7, 8));
}

TEST(BinaryStreamReader, EmptyArray)
{
    const QByteArray empty;
    BinaryStreamReader reader(&empty);
    std::string raw = "";
    EXPECT_FALSE(reader.readRawBytes(raw, 3));
    // Even with nothing to read, the output gets the requested length, filled with zeros.
    EXPECT_EQ(raw, std::string(3, '\0'));
    std::string s;
    EXPECT_EQ(thrownMessage([&] { reader.readString(s); }), kArith);
}

// One string read with the output's text before and after it, so a case can show whether a failure
// leaves the old text alone.
struct StringCase
{
    const char* name;
    QByteArray data;
    std::string before;
    bool result;
    std::string after;
    // Expected position afterwards, counting the four bytes of the count.
    qint64 pos;
};

class BinaryStreamReaderString : public ::testing::TestWithParam<StringCase>
{
};

TEST_P(BinaryStreamReaderString, ReadsCountThenBytes)
{
    const StringCase& c = GetParam();
    BinaryStreamReader reader(&c.data);
    std::string out = c.before;
    EXPECT_EQ(reader.readString(out), c.result);
    EXPECT_EQ(out, c.after);
    EXPECT_EQ(reader.pos(), c.pos);
}

// In ThreeBytes the position ends at 4 + 3 = 7 and the x stays unread. In ShortBytesKeepOut five
// bytes are promised but two exist, so the read gives false, keeps the old text and still uses up
// both bytes, ending at 6. The largest count must fail in the same way, without an exception.
INSTANTIATE_TEST_SUITE_P(
    Layouts, BinaryStreamReaderString,
    ::testing::Values(StringCase{"ZeroCountEmptiesOut", bytes({0, 0, 0, 0}), "old", true, "", 4},
                      StringCase{"ThreeBytes", bytes({3, 0, 0, 0, 'a', 'b', 'c', 'x'}), "", true, "abc", 7},
                      StringCase{"ShortBytesKeepOut", bytes({5, 0, 0, 0, 'a', 'b'}), "keep", false, "keep",
                                 6},
                      StringCase{"HugeCountFailsWithoutThrowing", bytes({0xFF, 0xFF, 0xFF, 0xFF, 'a'}),
                                 "keep", false, "keep", 5}),
    [](const ::testing::TestParamInfo<StringCase>& info) { return std::string(info.param.name); });

TEST(BinaryStreamReader, QStringReadDecodesUtf8)
{
    // The count is in bytes, not characters: these two bytes decode to one character.
    const QByteArray data = bytes({2, 0, 0, 0, 0xC3, 0xA9});
    BinaryStreamReader reader(&data);
    QString out;
    ASSERT_TRUE(reader.readString(out));
    EXPECT_EQ(out, QString::fromUtf8("\xC3\xA9"));
}

TEST(BinaryStreamReader, SharedTextsReadAsPlainTexts)
{
    // Each text twice, read once plainly and once through one cache: the same
    // text every time (a leading U+FEFF kept, long texts too), and a short
    // text that repeats is one string.
    const std::string texts[] = {"", "op1", "\xEF\xBB\xBFname", "r\xC3\xA9sultat", std::string(200, 'x')};
    QByteArray data;
    // appendString returns the array it appended to, so the nested call writes each text twice in
    // a row.
    for (const std::string& text : texts)
        binary::appendString(binary::appendString(data, text), text);
    // Both readers walk the same bytes in step, so the plain one serves as the measure for the
    // cached one at each text.
    BinaryStreamReader plain(&data);
    BinaryStreamReader shared(&data);
    SharedTexts cache;
    for (const std::string& text : texts) {
        const QString first = plain.readText();
        EXPECT_EQ(shared.readText(cache), first) << text;
        EXPECT_EQ(plain.readText(), first) << text;
        const QString again = shared.readText(cache);
        EXPECT_EQ(again, first) << text;
        // A null and an empty QString compare equal, so the empty text needs this check of its
        // own.
        EXPECT_EQ(again.isNull(), first.isNull()) << text;
    }
    EXPECT_EQ(plain.pos(), data.size());
    EXPECT_EQ(shared.pos(), data.size());

    QByteArray twice;
    binary::appendString(binary::appendString(twice, std::string("op2")), std::string("op2"));
    BinaryStreamReader reader(&twice);
    // Equal addresses show that both strings share one buffer; comparing the texts could not tell
    // that from two copies.
    EXPECT_EQ(reader.readText(cache).constData(), reader.readText(cache).constData());

    const QByteArray cut = bytes({5, 0, 0, 0, 'a', 'b'});
    BinaryStreamReader shortReader(&cut);
    // A cut text must end in the same way with the cache as without it.
    EXPECT_EQ(thrownMessage([&] { shortReader.readText(cache); }), thrownMessage([&] {
                  BinaryStreamReader other(&cut);
                  other.readText();
              }));
    EXPECT_TRUE(shortReader.failed());
}

TEST(BinaryStreamReader, Utf16String)
{
    // The count is in 16-bit units, so 2 stands for four bytes.
    const QByteArray ab = bytes({2, 0, 0, 0, 'a', 0, 'b', 0});
    BinaryStreamReader reader(&ab);
    std::u16string out;
    ASSERT_TRUE(reader.readUtf16String(out));
    EXPECT_EQ(out, u"ab");

    // Three of the four bytes are there. The half unit is not handed out and the old text stays.
    const QByteArray cut = bytes({2, 0, 0, 0, 'a', 0, 'b'});
    BinaryStreamReader cutReader(&cut);
    std::u16string kept = u"kept";
    EXPECT_FALSE(cutReader.readUtf16String(kept));
    EXPECT_EQ(kept, u"kept");

    const QByteArray zero = bytes({0, 0, 0, 0});
    BinaryStreamReader zeroReader(&zero);
    std::u16string emptied = u"x";
    ASSERT_TRUE(zeroReader.readUtf16String(emptied));
    EXPECT_TRUE(emptied.empty());
}

TEST(BinaryStreamReader, RawBytes)
{
    const QByteArray data = QByteArray("BWB\x01", 4);
    BinaryStreamReader reader(&data);
    std::string magic;
    ASSERT_TRUE(reader.readRawBytes(magic, 3));
    EXPECT_EQ(magic, "BWB");
    std::string rest;
    // One byte is left and two are asked for. Unlike readString, this overwrites the output: the
    // byte that was there comes first and a zero fills the rest.
    EXPECT_FALSE(reader.readRawBytes(rest, 2));
    EXPECT_EQ(rest.size(), 2u);
    EXPECT_EQ(rest[0], '\x01');
    EXPECT_EQ(rest[1], '\0');
    std::string negative = "x";
    // A negative length gives false as well, not an exception.
    EXPECT_FALSE(reader.readRawBytes(negative, -1));
}

TEST(BinaryStreamReader, SeekBounds)
{
    const QByteArray data = bytes({1, 0, 0, 0});
    BinaryStreamReader reader(&data);
    // The end itself is a valid target; only the read that follows fails.
    EXPECT_TRUE(reader.seek(4));
    qint32 v = 0;
    EXPECT_THROW(reader.readInt32(v), std::runtime_error);

    BinaryStreamReader other(&data);
    EXPECT_EQ(thrownMessage([&] { other.seek(5); }), "Seek beyond boundaries!");
    EXPECT_EQ(thrownMessage([&] { other.seek(-1); }), "Seek beyond boundaries!");
    // A refused seek does not keep a later one within bounds from working.
    EXPECT_TRUE(other.seek(0));
}

TEST(BinaryStreamReader, PeekLeavesPosition)
{
    const QByteArray data = bytes({1, 0, 0, 0});
    BinaryStreamReader reader(&data);
    EXPECT_EQ(reader.peekInt32(), 1);
    // The peeked number is still there for the next read.
    EXPECT_EQ(reader.pos(), 0);
}

TEST(BinaryStreamReader, BoolTakesAnyNonZeroByte)
{
    const QByteArray data = bytes({2, 0});
    BinaryStreamReader reader(&data);
    // Both start with the opposite of what is expected, so a read that assigned nothing would be
    // noticed.
    bool a = false;
    bool b = true;
    reader.readBool(a).readBool(b);
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(thrownMessage([&] { reader.readBool(a); }), "Not enough data to read bool type");
}

TEST(BinaryStreamReader, FailureIsSticky)
{
    // Two bytes: a failed int32 read leaves them; even a seek back and a
    // one-byte read that would fit must fail afterwards.
    const QByteArray data = bytes({1, 0, 0, 0, 7});
    BinaryStreamReader reader(&data);
    // Eight bytes are asked of five, which fails the reader although an int32 would have fitted.
    qint64 big = 0;
    EXPECT_THROW(reader.readInt64(big), std::runtime_error);
    // The seek is allowed and moves back, but it does not clear the failure.
    reader.seek(0);
    qint32 small = 0;
    EXPECT_EQ(thrownMessage([&] { reader.readInt32(small); }), kArith);
    EXPECT_EQ(small, 0);
    std::string s;
    reader.seek(0);
    // From the start these bytes are a complete string, count 1 and the byte 7, so the throw comes
    // from the earlier failure alone.
    EXPECT_THROW(reader.readString(s), std::runtime_error);
}

TEST(BinaryStreamReader, SeveralReadersShareOneArray)
{
    const QByteArray data = bytes({9, 0, 0, 0});
    BinaryStreamReader first(&data);
    // Each reader keeps its own position, so both get the same first number, and reading leaves
    // the array as it was.
    BinaryStreamReader second(&data);
    qint32 a = 0;
    qint32 b = 0;
    first.readInt32(a);
    second.readInt32(b);
    EXPECT_EQ(a, 9);
    EXPECT_EQ(b, 9);
    EXPECT_EQ(data, bytes({9, 0, 0, 0}));
}

} // namespace

namespace {

// A reader of borrowed bytes as the shared value core has them: reads one
// byte at a time and throws past the end, keeping its position.
class ByteCursor
{
public:
    // Keeps only the pointer, so the bytes must outlive the cursor.
    ByteCursor(const uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {}
    // The check comes before the increment, so a throw does not change the position. The text
    // equals kArith, the one the reader itself uses.
    uint8_t next()
    {
        if (m_pos >= m_size)
            throw std::runtime_error("Not enough data to read arithmetic type");
        return m_data[m_pos++];
    }
    // Also the number of bytes handed out so far, since the cursor starts at 0 and moves by one.
    std::size_t position() const { return m_pos; }

private:
    const uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

TEST(BinaryStreamReaderBorrowed, MovesOnByWhatWasConsumed)
{
    const QByteArray data = bytes({1, 0, 0, 0, 0xAA, 0xBB, 7, 0, 0, 0});
    BinaryStreamReader reader(&data);
    qint32 first = 0;
    reader.readInt32(first);
    std::vector<int> lent;
    // The callback takes two bytes from offset 4, so the outer reader must go on at offset 6,
    // where the 7 starts. The callback is not told how much it may use and does not report it.
    reader.readBorrowed<ByteCursor>([&](ByteCursor& c) {
        lent.push_back(c.next());
        lent.push_back(c.next());
    });
    EXPECT_EQ(lent, (std::vector<int>{0xAA, 0xBB}));
    qint32 last = 0;
    reader.readInt32(last);
    EXPECT_EQ(last, 7);
}

TEST(BinaryStreamReaderBorrowed, AThrowFailsTheReader)
{
    const QByteArray data = bytes({1, 2, 3});
    BinaryStreamReader reader(&data);
    EXPECT_THROW(reader.readBorrowed<ByteCursor>([](ByteCursor& c) {
        // The first three calls succeed and the fourth throws; the exception passes through
        // readBorrowed to the caller.
        for (int i = 0; i < 4; ++i)
            c.next();
    }),
                 std::runtime_error);
    EXPECT_TRUE(reader.failed());
    EXPECT_EQ(reader.bytesLeft(), 0);
    // A failed reader throws even for a callback that would read nothing.
    EXPECT_THROW(reader.readBorrowed<ByteCursor>([](ByteCursor&) {}), std::runtime_error);
}

} // namespace

namespace {

TEST(BinaryStreamReader, ATakenReaderSeesOnlyItsBytes)
{
    const QByteArray data = bytes({1, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0, 9});
    BinaryStreamReader reader(&data);
    qint32 first = 0;
    reader.readInt32(first);
    // The block covers offsets 4 to 8, and the outer reader skips it at once, whether or not the
    // block is read. The block counts its own positions from 0.
    BinaryStreamReader block = reader.takeReader(5);
    EXPECT_EQ(reader.pos(), 9);
    EXPECT_EQ(block.pos(), 0);
    EXPECT_EQ(block.size(), 5);
    qint32 inside = 0;
    block.readInt32(inside);
    EXPECT_EQ(inside, 5);
    // The block ends after its fifth byte although the array goes on.
    EXPECT_EQ(thrownMessage([&] { block.readInt32(inside); }), kArith);
    // After one int32 a single byte of the block is left; the failed read uses it up but does not
    // reach into the array behind it.
    EXPECT_EQ(block.pos(), block.size());
    EXPECT_TRUE(block.failed());
    // Failure belongs to one reader: a broken block does not stop the outer one.
    EXPECT_FALSE(reader.failed());
    block.seek(0);
    // The limit is the block's five bytes, not the thirteen of the array.
    EXPECT_EQ(thrownMessage([&] { block.seek(6); }), "Seek beyond boundaries!");

    // More than is left fails the outer reader as takeBytes does.
    EXPECT_EQ(thrownMessage([&] { reader.takeReader(5); }), kArith);
    EXPECT_TRUE(reader.failed());
    EXPECT_EQ(reader.bytesLeft(), 0);
}

} // namespace
