/*
 * Sends text commands 513 to 529 as requests and compares each reply with the exact bytes
 * expected. A Request is built by chaining its arguments, and their order is part of what is
 * tested. Searches answer with int64Reply and number extraction with numberReply, while yes-or-no
 * and text answers use the fixture's int32Reply and textReply. CharacterClasses sends its cases
 * itself with ask; the other tests hand named cases to expectAll.
 */
#include <gtest/gtest.h>

#include "tests/link/core/CommandServerFixture.h"

namespace {

using TextCommandsTest = CommandServerTest;

QByteArray int64Reply(std::int64_t value)
{
    return CommandReplyWriter().appendInt64(value).bytes();
}

// The digits found lie in a half-open range: 123 in "abc123def" has first 3 and end 6. When
// nothing is found the flag is false and the three numbers are all -1.
QByteArray numberReply(bool found, std::int32_t value, std::int32_t first, std::int32_t end)
{
    return CommandReplyWriter()
        .appendFlag(found)
        .appendInt32(value)
        .appendInt32(first)
        .appendInt32(end)
        .bytes();
}

TEST_F(TextCommandsTest, CharacterClasses)
{
    struct Case
    {
        std::int32_t code;
        // Signed, and wide enough to send values that are no code point, such as -1 and 0x110000.
        std::int32_t codePoint;
        int answer;
    };
    // Values outside Unicode get the answer 0, not a missing reply. 0x1F600 shows that a character
    // beyond 16 bits is tested whole, while the lone surrogate 0xD800 does not count as printable.
    const Case cases[] = {
        {513, '7', 1},      {513, 0x0663, 1},   {513, 'x', 0},    {513, 0x00B2, 0}, // superscript two is No
        {514, 'q', 1},      {514, 0x01C5, 1},   {514, 0x4E00, 1}, {514, '1', 0},    {515, 'q', 1},
        {515, 'Q', 0},      {516, 'Q', 1},      {516, 0x01C5, 0}, // title case is neither
        {517, '\t', 1},     {517, 0x0085, 1},   {517, 0x00A0, 1}, {517, 0x2029, 1}, {517, 0x200B, 0},
        {518, '!', 1},      {518, '_', 1},      {518, '+', 0},    {519, '+', 1},    {519, '$', 1},
        {519, 0x1F600, 1},  {520, 0x0301, 1},   {520, 'a', 0},    {521, 'a', 1},    {521, ' ', 1},
        {521, 0x0007, 0},   {521, 0x200E, 0},   {521, 0xD800, 0}, {521, 0xE000, 0}, {521, 0x0378, 0},
        {514, 0x110000, 0}, {521, 0x110000, 0}, {513, -1, 0},
    };
    for (const Case& c : cases) {
        const auto reply = ask(Request(c.code).int32(c.codePoint));
        // Without a reply there is nothing to dereference below, so the test ends here.
        ASSERT_TRUE(reply);
        EXPECT_EQ(*reply, int32Reply(c.answer)) << c.code << " U+" << std::hex << c.codePoint;
    }
}

TEST_F(TextCommandsTest, ChangeCaseHasTheExactBytes)
{
    // The request's own encoding: 522 is 0x020A, low byte first, then the mode byte, the length 3
    // in UTF-16 units and two bytes for each unit.
    EXPECT_EQ(QByteArray(Request(522).byte(1).text("abc")), hex("0A020000 01 03000000 6100 6200 6300"));
    // Mode 1 gives upper case; 0 and 2 both give lower. The sharp s literal is split because the
    // "e" after \x9F would be read as another hex digit. Its result grows from 6 characters to 7,
    // so a reply can be longer than its input.
    expectAll({
        {"upper", Request(522).byte(1).text("abc"), hex("03000000 4100 4200 4300")},
        {"lower for any other mode", Request(522).byte(2).text("ABC"), textReply("abc")},
        {"lower", Request(522).byte(0).text(QString::fromUtf8("\xC3\x89T\xC3\x89")),
         textReply(QString::fromUtf8("\xC3\xA9t\xC3\xA9"))},
        {"sharp s upper",
         Request(522).byte(1).text(QString::fromUtf8("stra\xC3\x9F"
                                                     "e")),
         textReply(QStringLiteral("STRASSE"))},
        {"empty", Request(522).byte(1).text(""), hex("00000000")},
    });
}

TEST_F(TextCommandsTest, FindForwardAndBackwards)
{
    // After the two texts come the start, a case-sensitive flag and a backwards flag. Backwards,
    // the start counts from the end: in "banana" 1 begins at index 4 and finds the "a" at 3.
    // Forward, -2 begins at 4 and finds 5.
    expectAll({
        {"forward from 2", Request(523).text("banana").text("a").int64(2).byte(1).byte(0), int64Reply(3)},
        {"backwards from 0", Request(523).text("banana").text("a").int64(0).byte(1).byte(1), int64Reply(5)},
        {"backwards from 1", Request(523).text("banana").text("a").int64(1).byte(1).byte(1), int64Reply(3)},
        {"negative from counts from the end", Request(523).text("banana").text("a").int64(-2).byte(1).byte(0),
         int64Reply(5)},
        {"very negative from starts at 0", Request(523).text("banana").text("b").int64(-100).byte(1).byte(0),
         int64Reply(0)},
        {"from past the end", Request(523).text("banana").text("a").int64(7).byte(1).byte(0), int64Reply(-1)},
        {"backwards past the start", Request(523).text("banana").text("b").int64(6).byte(1).byte(1),
         int64Reply(-1)},
        {"huge from", Request(523).text("banana").text("a").int64(INT64_MAX).byte(1).byte(1), int64Reply(-1)},
        {"case-sensitive miss", Request(523).text("Banana").text("b").int64(0).byte(1).byte(0),
         int64Reply(-1)},
        {"case-insensitive hit", Request(523).text("Banana").text("b").int64(0).byte(0).byte(0),
         int64Reply(0)},
        {"not there", Request(523).text("banana").text("x").int64(0).byte(0).byte(0), int64Reply(-1)},
    });
}

TEST_F(TextCommandsTest, ComparisonsFoldCaseWhenAsked)
{
    // For 524 the first flag is case sensitivity and the second picks the start (1) or the end
    // (0). 525 has the case flag alone.
    expectAll({
        {"starts with", Request(524).text("Photoshop").text("photo").byte(0).byte(1), int32Reply(1)},
        {"starts with, case-sensitive", Request(524).text("Photoshop").text("photo").byte(1).byte(1),
         int32Reply(0)},
        {"ends with", Request(524).text("Photoshop").text("SHOP").byte(0).byte(0), int32Reply(1)},
        {"does not end with", Request(524).text("Photoshop").text("Photo").byte(0).byte(0), int32Reply(0)},
        {"equal ignoring case", Request(525).text("ABC").text("abc").byte(0), int32Reply(1)},
        {"different case", Request(525).text("ABC").text("abc").byte(1), int32Reply(0)},
        {"same", Request(525).text("abc").text("abc").byte(1), int32Reply(1)},
        {"prefix is not equal", Request(525).text("abc").text("ab").byte(0), int32Reply(0)},
    });
}

TEST_F(TextCommandsTest, ExtractNumber)
{
    // Backwards, the start is the number of characters skipped from the end: skipping 5 of the 8
    // in "x12y345z" leaves "x12", hence 12 at 1 to 3. A start outside the text fails instead of
    // being clamped, and so does a number too large for 32 bits.
    expectAll({
        {"forward", Request(526).text("abc123def").int32(0).byte(0), numberReply(true, 123, 3, 6)},
        {"forward to the end", Request(526).text("ab45").int32(1).byte(0), numberReply(true, 45, 2, 4)},
        {"backwards", Request(526).text("x12y345z").int32(0).byte(1), numberReply(true, 345, 4, 7)},
        {"backwards skipping", Request(526).text("x12y345z").int32(5).byte(1), numberReply(true, 12, 1, 3)},
        {"backwards to the start", Request(526).text("12y").int32(1).byte(1), numberReply(true, 12, 0, 2)},
        {"no digits", Request(526).text("abc").int32(0).byte(0), numberReply(false, -1, -1, -1)},
        {"start past the end", Request(526).text("abc").int32(10).byte(0), numberReply(false, -1, -1, -1)},
        {"negative start", Request(526).text("a1").int32(-1).byte(0), numberReply(false, -1, -1, -1)},
        {"too large", Request(526).text("n99999999999").int32(0).byte(0), numberReply(false, -1, -1, -1)},
    });
}

TEST_F(TextCommandsTest, InsertReplaceAndTrim)
{
    const QString spaced = QStringLiteral("  a b  ");
    // Insert clamps its position: -5 becomes the start and 99 the end. Replace goes left to right
    // without reusing characters, so "aaa" gives "b" and a leftover "a". Trim modes other than 0
    // and 1 cut both ends, including the no-break space.
    expectAll({
        {"insert", Request(527).text("abef").int32(2).text("cd"), textReply("abcdef")},
        {"insert before the start", Request(527).text("bc").int32(-5).text("a"), textReply("abc")},
        {"insert past the end", Request(527).text("ab").int32(99).text("c"), textReply("abc")},
        {"replace", Request(528).text("a-b-c").text("-").text("+").byte(1), textReply("a+b+c")},
        {"replace non-overlapping", Request(528).text("aaa").text("aa").text("b").byte(1), textReply("ba")},
        {"replace ignoring case", Request(528).text("aXax").text("x").text("y").byte(0), textReply("ayay")},
        {"replace case-sensitive", Request(528).text("aXax").text("x").text("y").byte(1), textReply("aXay")},
        {"trim start", Request(529).text(spaced).int32(0), textReply("a b  ")},
        {"trim end", Request(529).text(spaced).int32(1), textReply("  a b")},
        {"trim both", Request(529).text(spaced).int32(2), textReply("a b")},
        {"trim both for any other mode", Request(529).text(QString::fromUtf8("\xC2\xA0x\t\n")).int32(-4),
         textReply("x")},
        {"trim all space", Request(529).text("   ").int32(2), textReply("")},
    });
}

} // namespace
