/*
 * Checks the byte form of messages without a server or socket: CommandReplyWriter's output is
 * compared with hexadecimal text, and CommandMessageReader is run over such bytes. Numbers are
 * little-endian, and a text is a 32-bit count of UTF-16 units followed by the units. Both classes
 * chain their calls, and the order of the calls is the order on the wire. Input that is too short
 * makes the reader throw.
 */
#include <gtest/gtest.h>

#include "link/core/CommandMessageReader.h"
#include "link/core/CommandReplyWriter.h"
#include "tests/link/core/CommandServerFixture.h"

namespace {

TEST(MessageForms, TextsTravelAsCountAndUtf16Units)
{
    struct Case
    {
        QString text;
        const char* bytes;
    };
    // The count is in units, not characters. The last text has two characters but three units:
    // 00E9, then the surrogate pair D83D DE00 for the emoji.
    const Case cases[] = {
        {QString(), "00000000"},
        {QStringLiteral("abc"), "03000000 6100 6200 6300"},
        // An unpaired surrogate is kept as it is.
        {QString(QChar(0xD800)), "01000000 00D8"},
        {QString::fromUtf8("\xC3\xA9\xF0\x9F\x98\x80"), "03000000 E900 3DD8 00DE"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommandReplyWriter().appendText(c.text).bytes(), hex(c.bytes)) << c.bytes;
        const QByteArray bytes = hex(c.bytes);
        QString read;
        CommandMessageReader reader(bytes.constData(), bytes.size());
        reader.readText(read);
        EXPECT_EQ(read, c.text);
        EXPECT_EQ(reader.remaining(), 0u);
    }
}

TEST(MessageForms, ReaderReadsFieldsInWireOrder)
{
    // The lowest byte comes first: FEFFFFFF is 0xFFFFFFFE, or -2, and 0100000000000080 is
    // 0x8000000000000001, the smallest 64-bit number plus one. An asymmetric value like this would
    // expose swapped bytes or halves.
    const QByteArray bytes = hex("FEFFFFFF 0100000000000080 07 02000000 7800 7900");
    CommandMessageReader reader(bytes.constData(), bytes.size());
    std::int32_t i;
    std::int64_t l;
    std::uint8_t b;
    QString t;
    reader.readInt32(i).readInt64(l).readByte(b).readText(t);
    EXPECT_EQ(i, -2);
    EXPECT_EQ(l, std::numeric_limits<std::int64_t>::min() + 1);
    EXPECT_EQ(b, 7);
    EXPECT_EQ(t, QStringLiteral("xy"));
}

TEST(MessageForms, ShortRequestsFailWithTheReadersMessages)
{
    struct Case
    {
        const char* bytes;
        int field; // 0 int32, 1 int64, 2 byte, 3 text
        const char* message;
    };
    // "0500" ends inside the count, so it fails as a number; the three after it have a full count
    // but too few units. FFFFFFFF and FFFFFF7F (2147483647) are extreme counts: doubling either to
    // get bytes overflows 32 bits, and the reader must still refuse them.
    const Case cases[] = {
        {"010203", 0, "Not enough data to read arithmetic type"},
        {"01020304050607", 1, "Not enough data to read arithmetic type"},
        {"", 2, "Not enough data to read arithmetic type"},
        {"0500", 3, "Not enough data to read arithmetic type"},
        {"05000000 6100 6200 6300 6400", 3, "Not enough data to read string"},
        {"FFFFFFFF 6100", 3, "Not enough data to read string"},
        {"FFFFFF7F 6100", 3, "Not enough data to read string"},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = hex(c.bytes);
        CommandMessageReader reader(bytes.constData(), bytes.size());
        try {
            std::int32_t i;
            std::int64_t l;
            std::uint8_t b;
            QString t;
            if (c.field == 0)
                reader.readInt32(i);
            else if (c.field == 1)
                reader.readInt64(l);
            else if (c.field == 2)
                reader.readByte(b);
            else
                reader.readText(t);
            // Reached just when the read did not throw, which is the failure here.
            ADD_FAILURE() << c.bytes << " was read";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.message) << c.bytes;
        }
    }
}

TEST(MessageForms, ListRepliesCountTheirTexts)
{
    // A list has a 16-bit count, whereas each text in it has a 32-bit one. The empty text still
    // takes its four bytes.
    EXPECT_EQ(CommandReplyWriter().appendTextList({"a", ""}).bytes(), hex("0200 01000000 6100 00000000"));
    EXPECT_EQ(CommandReplyWriter().appendTextList({}).bytes(), hex("0000"));
    QStringList many;
    // 70000 is more than 16 bits can count. Both the count and the texts stop at 65535, so they
    // still agree: two bytes plus four for each empty text make 262142.
    for (int i = 0; i < 70000; ++i)
        many << QString();
    const QByteArray bytes = CommandReplyWriter().appendTextList(many).bytes();
    EXPECT_EQ(bytes.left(2), hex("FFFF"));
    EXPECT_EQ(bytes.size(), 2 + 4 * 65535);
}

} // namespace
