/*
 * Every test creates its own MemHost, fetches the suite's function table from it and calls the
 * host through that table alone. A handle is made, measured, copied out and released in turn, and
 * three of the four tests end by checking through liveZStrings that no text is left over. Calls
 * that later lines build on are asserted, so a failed make or length stops the test before its
 * handle or count is used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/memhost/MemHost.h"

// The ZString suites of the in-memory host: texts made from UTF-16 units or
// UTF-8 bytes, their lengths with the terminating zero, copies into caller
// buffers, and the errors of each.

namespace {

// A failed acquire is recorded with EXPECT because GoogleTest's ASSERT macros return without a
// value and cannot stand in a function that returns one. The test therefore runs on after such a
// failure.
const ZStringSuite2* zstringSuite(MemHost& host)
{
    const void* s = nullptr;
    EXPECT_EQ(host.basicSuite()->AcquireSuite(kZStringSuiteName, kZStringSuite2Version, &s), noErr);
    return static_cast<const ZStringSuite2*>(s);
}

// The copy has no terminator, so its size is the count to pass to MakeFromUnicode. A character
// outside the basic plane takes two elements.
std::vector<UTF16Unit> unitsOf(const std::u16string& text)
{
    return std::vector<UTF16Unit>(text.begin(), text.end());
}

// Neither form includes the terminating zero; the test adds one to each size for the expected
// length.
struct TextCase
{
    const char* name;
    std::u16string units; // as the host keeps it
    std::string utf8;     // the same text in UTF-8
};

// The two lengths differ once a text leaves ASCII: "latin" is 3 units but 5 bytes, and the last
// text is also 3 units (a surrogate pair and "!") and 5 bytes.
const TextCase kTexts[] = {
    {"empty", u"", ""},
    {"ascii", u"Layer 1", "Layer 1"},
    {"latin", u"\u00C9t\u00E9", "\xC3\x89t\xC3\xA9"},
    {"outside the basic plane", u"\U0001F600!", "\xF0\x9F\x98\x80!"},
};

TEST(MemHostZString, MadeFromEitherFormReadsBackInBoth)
{
    MemHost host;
    const ZStringSuite2* z = zstringSuite(host);
    for (const TextCase& c : kTexts) {
        SCOPED_TRACE(c.name);
        const std::vector<UTF16Unit> units = unitsOf(c.units);
        ASZString fromUnits = nullptr;
        ASZString fromBytes = nullptr;
        // For the empty text data() may be null, which the suite must accept with a count of 0.
        ASSERT_EQ(z->MakeFromUnicode(units.data(), units.size(), &fromUnits), noErr);
        ASSERT_EQ(z->MakeFromCString(c.utf8.data(), c.utf8.size(), &fromBytes), noErr);
        for (ASZString text : {fromUnits, fromBytes}) {
            std::size_t unitCount = 0;
            std::size_t byteCount = 0;
            ASSERT_EQ(z->LengthAsUnicodeCString(text, &unitCount), noErr);
            ASSERT_EQ(z->LengthAsCString(text, &byteCount), noErr);
            EXPECT_EQ(unitCount, c.units.size() + 1);
            EXPECT_EQ(byteCount, c.utf8.size() + 1);

            // Filled with a value other than zero, so that a zero at the end can only have been
            // written by the call.
            std::vector<UTF16Unit> unitBuffer(unitCount, 0xFFFF);
            ASSERT_EQ(z->AsUnicodeCString(text, unitBuffer.data(), unitBuffer.size()), noErr);
            EXPECT_EQ(std::u16string(unitBuffer.begin(), unitBuffer.end() - 1), c.units);
            EXPECT_EQ(unitBuffer.back(), 0);

            std::vector<char> byteBuffer(byteCount, '\x7F');
            ASSERT_EQ(z->AsCString(text, byteBuffer.data(), byteBuffer.size()), noErr);
            EXPECT_EQ(std::string(byteBuffer.begin(), byteBuffer.end() - 1), c.utf8);
            EXPECT_EQ(byteBuffer.back(), '\0');
        }
        // Two handles to the same text count as two. Both are released within the pass, so the
        // count starts from zero for the next text.
        EXPECT_EQ(host.liveZStrings(), 2u);
        EXPECT_EQ(z->Release(fromUnits), noErr);
        EXPECT_EQ(z->Release(fromBytes), noErr);
        EXPECT_EQ(host.liveZStrings(), 0u);
    }
}

TEST(MemHostZString, CountsThatTakeInTheTerminatorDoNotMakeItText)
{
    MemHost host;
    const ZStringSuite2* z = zstringSuite(host);
    const UTF16Unit units[] = {'a', 'b', 0, 0};
    // The array has 4 bytes: the two letters, the written zero and the one the literal adds. With
    // a count of 4 the text is still "ab", of length 3 with its terminator.
    const char bytes[] = "ab\0";
    ASZString fromUnits = nullptr;
    ASZString fromBytes = nullptr;
    ASSERT_EQ(z->MakeFromUnicode(units, 4, &fromUnits), noErr);
    ASSERT_EQ(z->MakeFromCString(bytes, 4, &fromBytes), noErr);
    for (ASZString text : {fromUnits, fromBytes}) {
        std::size_t count = 0;
        ASSERT_EQ(z->LengthAsUnicodeCString(text, &count), noErr);
        EXPECT_EQ(count, 3u);
        ASSERT_EQ(z->LengthAsCString(text, &count), noErr);
        EXPECT_EQ(count, 3u);
        z->Release(text);
    }
    // No text and no count is the empty text.
    ASZString empty = nullptr;
    ASSERT_EQ(z->MakeFromUnicode(nullptr, 0, &empty), noErr);
    std::size_t count = 0;
    ASSERT_EQ(z->LengthAsUnicodeCString(empty, &count), noErr);
    EXPECT_EQ(count, 1u);
    z->Release(empty);
    ASSERT_EQ(z->MakeFromCString(nullptr, 0, &empty), noErr);
    ASSERT_EQ(z->LengthAsCString(empty, &count), noErr);
    EXPECT_EQ(count, 1u);
    z->Release(empty);
    EXPECT_EQ(host.liveZStrings(), 0u);
}

TEST(MemHostZString, BuffersOneShortAreRefusedAndLeftAlone)
{
    MemHost host;
    const ZStringSuite2* z = zstringSuite(host);
    ASZString text = nullptr;
    const char utf8[] = "\xC3\xA9t\xC3\xA9"; // été: 3 units, 5 bytes
    ASSERT_EQ(z->MakeFromCString(utf8, 5, &text), noErr);

    // Room for the 3 units but not for the terminator, which makes 4. The fill value shows that a
    // refused call copies not even a part.
    std::vector<UTF16Unit> units(3, 0xFFFF);
    EXPECT_EQ(z->AsUnicodeCString(text, units.data(), units.size()), kHostErrBufferTooSmall);
    EXPECT_EQ(units, std::vector<UTF16Unit>(3, 0xFFFF));
    // A null buffer gets the same error even though the count given with it would be enough.
    EXPECT_EQ(z->AsUnicodeCString(text, nullptr, 10), kHostErrBufferTooSmall);

    std::vector<char> bytes(5, '\x7F');
    EXPECT_EQ(z->AsCString(text, bytes.data(), bytes.size()), kHostErrBufferTooSmall);
    EXPECT_EQ(bytes, std::vector<char>(5, '\x7F'));
    EXPECT_EQ(z->AsCString(text, nullptr, 10), kHostErrBufferTooSmall);
    z->Release(text);
}

TEST(MemHostZString, BadHandlesAndMissingOutPointers)
{
    MemHost host;
    const ZStringSuite2* z = zstringSuite(host);
    ASZString text = nullptr;
    ASSERT_EQ(z->MakeFromCString("x", 1, &text), noErr);
    ASSERT_EQ(z->Release(text), noErr);
    // A released text is no text any more.
    std::size_t count = 0;
    UTF16Unit units[4] = {};
    char bytes[4] = {};
    EXPECT_EQ(z->LengthAsUnicodeCString(text, &count), kHostErrBadHandle);
    EXPECT_EQ(z->LengthAsCString(text, &count), kHostErrBadHandle);
    EXPECT_EQ(z->AsUnicodeCString(text, units, 4), kHostErrBadHandle);
    EXPECT_EQ(z->AsCString(text, bytes, 4), kHostErrBadHandle);
    // A second release is reported as an error like any other use of the dead handle.
    EXPECT_EQ(z->Release(text), kHostErrBadHandle);

    const UTF16Unit one[] = {'y'};
    EXPECT_EQ(z->MakeFromUnicode(one, 1, nullptr), kHostErrBadParameter);
    EXPECT_EQ(z->MakeFromCString("y", 1, nullptr), kHostErrBadParameter);
    ASZString out = nullptr;
    // Null is accepted only with a count of 0; with a count of 2 there is nothing to read the text
    // from.
    EXPECT_EQ(z->MakeFromUnicode(nullptr, 2, &out), kHostErrBadParameter);
    EXPECT_EQ(z->MakeFromCString(nullptr, 2, &out), kHostErrBadParameter);
    EXPECT_EQ(out, nullptr);

    ASSERT_EQ(z->MakeFromCString("y", 1, &text), noErr);
    // The handle is live here, so the error can only come from the missing out pointer.
    EXPECT_EQ(z->LengthAsUnicodeCString(text, nullptr), kHostErrBadParameter);
    EXPECT_EQ(z->LengthAsCString(text, nullptr), kHostErrBadParameter);
    z->Release(text);
    EXPECT_EQ(host.liveZStrings(), 0u);
}

} // namespace
