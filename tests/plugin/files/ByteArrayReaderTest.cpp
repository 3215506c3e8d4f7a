#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "plugin/files/bytes/ByteArray.h"
#include "plugin/files/bytes/ByteArrayReader.h"
#include "plugin/files/bytes/ByteWriter.h"

namespace byteArrayReaderTest {

using namespace plugin;

namespace {

ByteArrayReader readerOver(const std::vector<std::uint8_t>& bytes)
{
    return ByteArrayReader(bytes.data(), bytes.size());
}

template<class Call> std::string thrownText(Call call)
{
    try {
        call();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "(nothing thrown)";
}

} // namespace

TEST(ByteArrayTest, NewBlockIsZeroedAndSharedByCopies)
{
    ByteArray block(5);
    ASSERT_EQ(block.size(), 5u);
    for (std::uint64_t i = 0; i < block.size(); ++i)
        EXPECT_EQ(block.bytes()[i], 0);
    ByteArray copy = block;
    copy.bytes()[2] = 7;
    EXPECT_EQ(block.bytes()[2], 7);
    EXPECT_EQ(block.data().get(), copy.data().get());
}

TEST(ByteArrayReaderTest, ReadsLittleEndianArithmeticValues)
{
    const std::vector<std::uint8_t> bytes = {0x78, 0x56, 0x34, 0x12, 0xFE, 0xFF, 0x01, 0x02, 0, 0, 0, 0,
                                             0,    0,    0xF0, 0x3F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
    ByteArrayReader reader = readerOver(bytes);
    EXPECT_EQ(reader.read<std::uint32_t>(), 0x12345678u);
    EXPECT_EQ(reader.read<std::int16_t>(), -2);
    EXPECT_EQ(reader.read<std::uint16_t>(), 0x0201u);
    EXPECT_EQ(reader.read<double>(), 1.0);
    EXPECT_EQ(reader.read<std::int64_t>(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(reader.remaining(), 0u);
}

TEST(ByteArrayReaderTest, ShortReadsThrowTheSharedTextsAndConsumeNothing)
{
    const std::vector<std::uint8_t> three = {1, 2, 3};
    ByteArrayReader reader = readerOver(three);
    EXPECT_EQ(thrownText([&] { reader.read<std::int32_t>(); }), "Not enough data to read arithmetic type");
    EXPECT_EQ(thrownText([&] { reader.read<double>(); }), "Not enough data to read arithmetic type");
    EXPECT_EQ(reader.position(), 0u);
    EXPECT_EQ(reader.peekInt32(), kNoPortType);
    EXPECT_EQ(reader.position(), 0u);

    const std::vector<std::uint8_t> flag = {2};
    ByteArrayReader flags = readerOver(flag);
    EXPECT_TRUE(flags.readBool());
    EXPECT_EQ(thrownText([&] { flags.readBool(); }), "Not enough data to read bool type");
}

TEST(ByteArrayReaderTest, StringReadsFollowTheirCount)
{
    struct Case
    {
        std::vector<std::uint8_t> bytes;
        bool throws;
        bool result;
        std::string text;
        std::uint64_t position;
    };
    const Case cases[] = {
        {{5, 0, 0, 0, 'a', 'b', 'c'}, false, false, "", 4},
        {{3, 0}, true, false, "", 0},
        {{0, 0, 0, 0}, false, true, "", 4},
        {{3, 0, 0, 0, 'a', 'b', 'c', 'd'}, false, true, "abc", 7},
        // A count near 2^32 never wraps into a small size.
        {{0xFF, 0xFF, 0xFF, 0xFF, 'a'}, false, false, "", 4},
    };
    for (const Case& c : cases) {
        ByteArrayReader reader = readerOver(c.bytes);
        std::string text;
        if (c.throws) {
            EXPECT_EQ(thrownText([&] { reader.readString(text); }), "Not enough data to read arithmetic type");
        } else {
            EXPECT_EQ(reader.readString(text), c.result);
            EXPECT_EQ(text, c.text);
        }
        EXPECT_EQ(reader.position(), c.position);
    }
    const std::vector<std::uint8_t> cut = {5, 0, 0, 0, 'a', 'b', 'c'};
    ByteArrayReader reader = readerOver(cut);
    std::string text;
    EXPECT_EQ(thrownText([&] { reader >> text; }), "Error reading string");
    EXPECT_EQ(reader.remaining(), 3u);
}

TEST(ByteArrayReaderTest, Utf16StringsCountUnitsInSixtyFourBits)
{
    const std::vector<std::uint8_t> ab = {2, 0, 0, 0, 0x41, 0, 0x42, 0};
    ByteArrayReader reader = readerOver(ab);
    std::u16string text;
    ASSERT_TRUE(reader.readU16String(text));
    EXPECT_EQ(text, u"AB");

    // 0x80000001 units need 2^32 + 2 bytes: a 32-bit product would wrap to 2.
    const std::vector<std::uint8_t> huge = {1, 0, 0, 0x80, 0x41, 0, 0x42, 0};
    ByteArrayReader hugeReader = readerOver(huge);
    std::u16string untouched = u"keep";
    EXPECT_FALSE(hugeReader.readU16String(untouched));
    EXPECT_EQ(untouched, u"keep");
    EXPECT_EQ(hugeReader.position(), 4u);
}

TEST(ByteArrayReaderTest, SeekMovesWithinTheBlockOnly)
{
    const std::vector<std::uint8_t> ten(10, 0);
    ByteArrayReader reader = readerOver(ten);
    reader.seek(7, SeekFromBegin);
    EXPECT_EQ(reader.remaining(), 3u);
    reader.seek(10, SeekFromBegin);
    EXPECT_EQ(reader.remaining(), 0u);
    EXPECT_EQ(thrownText([&] { reader.seek(11, SeekFromBegin); }), "Seek beyond boundaries!");
    reader.seek(4, SeekFromBegin);
    reader.seek(static_cast<std::uint64_t>(-4), SeekFromCurrent);
    EXPECT_EQ(reader.position(), 0u);
    reader.seek(0, SeekFromEnd);
    EXPECT_EQ(reader.position(), 10u);
    reader.seek(static_cast<std::uint64_t>(-3), SeekFromEnd);
    EXPECT_EQ(reader.position(), 7u);
    EXPECT_EQ(thrownText([&] { reader.seek(0, 3); }), "Invalid seek type");
    EXPECT_EQ(thrownText([&] { reader.skip(4); }), "Seek beyond boundaries!");
    EXPECT_EQ(reader.position(), 7u);
}

TEST(ByteArrayReaderTest, RawCopiesNeedEveryByte)
{
    const std::vector<std::uint8_t> bytes = {1, 2, 3};
    ByteArrayReader reader = readerOver(bytes);
    std::string out = "x";
    EXPECT_FALSE(reader.readBytes(out, 4));
    EXPECT_FALSE(reader.readBytes(out, -1));
    EXPECT_EQ(out, "x");
    EXPECT_EQ(reader.position(), 0u);
    std::shared_ptr<ByteArray> block;
    EXPECT_FALSE(reader.readByteArray(block, 4));
    EXPECT_EQ(block, nullptr);
    ASSERT_TRUE(reader.readByteArray(block, 2));
    ASSERT_EQ(block->size(), 2u);
    EXPECT_EQ(block->bytes()[1], 2);
    EXPECT_EQ(reader.remaining(), 1u);
}

TEST(ByteWriterTest, WritesTheReadersForms)
{
    ByteVector out;
    writeBinaryString(out, "abc");
    EXPECT_EQ(out, (ByteVector{3, 0, 0, 0, 'a', 'b', 'c'}));

    out.clear();
    writeBinaryU16String(out, u"AB");
    writeBinaryBool(out, true);
    writeBinaryInt64(out, -2);
    ByteArrayReader reader(out.data(), out.size());
    std::u16string text;
    ASSERT_TRUE(reader.readU16String(text));
    EXPECT_EQ(text, u"AB");
    EXPECT_TRUE(reader.readBool());
    EXPECT_EQ(reader.read<std::int64_t>(), -2);
}

} // namespace byteArrayReaderTest
