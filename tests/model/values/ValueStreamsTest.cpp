/*
 * Checks the value layer from raw bytes up to JSON trees. The byte tests write scalars into a
 * vector owned by the test and read them back in the same order through a pointer and a length.
 * The NeutralJson tests cover key order, lookup and the two integer checks. The bridge tests take
 * text through a rapidjson document into a NeutralJson tree; one also writes the tree into a
 * second document and compares.
 */
#include "model/values/LittleEndianReader.h"
#include "model/values/LittleEndianWriter.h"
#include "model/values/NeutralJson.h"
#include "model/values/RapidJsonBridge.h"

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <stdexcept>

namespace {

TEST(LittleEndian, WritesLeastSignificantByteFirst)
{
    std::vector<uint8_t> bytes;
    LittleEndianWriter writer(bytes);
    writer.writeUInt8(0x81);
    writer.writeUInt16(0x1234);
    writer.writeInt32(-2);
    writer.writeUInt32(0xa1b2c3d4u);
    writer.writeDouble(1.0);
    // The int32 -2 is 0xfffffffe, stored as fe ff ff ff; the double 1.0 is 0x3ff0000000000000, so
    // its only nonzero bytes, f0 3f, come last.
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x81, 0x34, 0x12, 0xfe, 0xff, 0xff, 0xff, 0xd4, 0xc3, 0xb2, 0xa1,
                                           0, 0, 0, 0, 0, 0, 0xf0, 0x3f}));

    // The bytes carry no type tags, so the reads must repeat the writes in order: 1 + 2 + 4 + 4 +
    // 8 = 19 bytes, leaving none.
    LittleEndianReader reader(bytes.data(), bytes.size());
    EXPECT_EQ(reader.readUInt8(), 0x81);
    EXPECT_EQ(reader.readUInt16(), 0x1234);
    EXPECT_EQ(reader.readInt32(), -2);
    EXPECT_EQ(reader.readUInt32(), 0xa1b2c3d4u);
    EXPECT_EQ(reader.readDouble(), 1.0);
    EXPECT_EQ(reader.remaining(), 0u);
}

TEST(LittleEndian, ShortReadThrowsAndDoesNotMove)
{
    const std::vector<uint8_t> bytes{1, 2, 3};
    LittleEndianReader reader(bytes.data(), bytes.size());
    EXPECT_EQ(reader.readUInt16(), 0x0201);
    // One byte is left and two are needed. The failed read must not consume it, or the later
    // one-byte read could not return 3.
    EXPECT_THROW(reader.readUInt16(), std::runtime_error);
    EXPECT_EQ(reader.position(), 2u);
    EXPECT_THROW(reader.readDouble(), std::runtime_error);
    EXPECT_EQ(reader.readUInt8(), 3);
    EXPECT_THROW(reader.readUInt8(), std::runtime_error);

    // A null pointer overrides the stated length of 5: the size is 0 and a read throws instead of
    // touching memory.
    LittleEndianReader empty(nullptr, 5);
    EXPECT_EQ(empty.size(), 0u);
    EXPECT_THROW(empty.readUInt8(), std::runtime_error);
}

TEST(NeutralJson, ObjectsKeepMemberOrderAndReplaceInPlace)
{
    NeutralJson object;
    object.set("b", NeutralJson::makeInteger(1));
    object.set("a", NeutralJson::makeString("x"));
    // Setting an existing key swaps the value in its old slot, so the keys stay b, a while the
    // value turns from integer to bool.
    object.set("b", NeutralJson::makeBool(true));
    ASSERT_TRUE(object.isObject());
    EXPECT_EQ(object.keys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(object.find("b")->isBool());
    EXPECT_EQ(object.find("missing"), nullptr);
    EXPECT_EQ(NeutralJson::makeArray().find("a"), nullptr);
}

TEST(NeutralJson, IntegerKinds)
{
    struct Case
    {
        // Whole asks for a fraction-free number within int32, strict also for the integer kind:
        // 50.0 is whole but not strict, and 3000000000 is neither because it exceeds 2147483647.
        NeutralJson value;
        bool whole;
        bool strict;
    };
    const Case cases[] = {
        {NeutralJson::makeInteger(50), true, true},
        {NeutralJson::makeNumber(50.0), true, false},
        {NeutralJson::makeNumber(12.5), false, false},
        {NeutralJson::makeInteger(3000000000LL), false, false},
        {NeutralJson::makeInteger(-2147483648LL), true, true},
        {NeutralJson::makeNumber(3e10), false, false},
        {NeutralJson::makeString("5"), false, false},
        {NeutralJson(), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.isWholeInt32(), c.whole);
        EXPECT_EQ(c.value.isStrictInt32(), c.strict);
    }
}

TEST(RapidJsonBridge, RoundTripsEveryKind)
{
    const char* text = R"({"n": null, "t": true, "f": false, "i": -7, "big": 18446744073709551615,
                           "d": 2.5, "s": "h\u00e9", "a": [1, [2], {}], "o": {"k": "v"}})";
    rapidjson::Document source;
    source.Parse(text);
    ASSERT_FALSE(source.HasParseError());
    const NeutralJson neutral = toNeutralJson(source);
    EXPECT_TRUE(neutral.find("n")->isNull());
    EXPECT_TRUE(neutral.find("t")->toBool());
    EXPECT_FALSE(neutral.find("f")->toBool());
    EXPECT_TRUE(neutral.find("i")->isStrictInt32());
    EXPECT_FALSE(neutral.find("big")->isWholeInt32());
    EXPECT_FALSE(neutral.find("d")->isIntegral());
    EXPECT_EQ(neutral.find("s")->toString(), "h\xc3\xa9");
    EXPECT_EQ(neutral.find("a")->size(), 3u);

    rapidjson::Document target;
    // The allocator has to be the target's own, since the memory of rapidjson values lives as long
    // as the allocator that supplied it.
    writeNeutralJson(neutral, target, target.GetAllocator());
    EXPECT_TRUE(target["i"].IsInt());
    EXPECT_TRUE(target["d"].IsDouble());
    EXPECT_EQ(toNeutralJson(target), neutral);
}

// Builds the text with loops, so depth costs no stack here: nested(2, "[", "1", "]") gives [[1]].
std::string nested(int levels, const char* open, const char* inner, const char* close)
{
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += open;
    text += inner;
    for (int i = 0; i < levels; ++i)
        text += close;
    return text;
}

TEST(RapidJsonBridge, RefusesNestingDeeperThanTheLimit)
{
    struct Case
    {
        const char* name;
        int levels;
        const char* open;
        const char* inner;
        const char* close;
        bool accepted;
    };
    const Case cases[] = {
        {"arrays at the limit", kMaxNeutralJsonDepth, "[", "1", "]", true},
        {"objects at the limit", kMaxNeutralJsonDepth, "{\"k\":", "2", "}", true},
        {"arrays one beyond", kMaxNeutralJsonDepth + 1, "[", "", "]", false},
        {"objects one beyond", kMaxNeutralJsonDepth + 1, "{\"k\":", "{}", "}", false},
        // What crashed the converter by exhausting the stack.
        {"sixteen thousand arrays", 16000, "[", "", "]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = nested(c.levels, c.open, c.inner, c.close);
        rapidjson::Document document;
        // Parsing has to succeed for the refused cases too, 16000 levels included; the depth limit
        // is enforced by toNeutralJson.
        ASSERT_TRUE(parseJsonText(document, text.data(), text.size()));
        if (c.accepted) {
            const NeutralJson tree = toNeutralJson(document);
            const NeutralJson copy = tree;
            EXPECT_EQ(copy, tree);
        } else {
            EXPECT_THROW(toNeutralJson(document), std::runtime_error);
        }
    }
}

TEST(RapidJsonBridge, ParsesNumbersWithFullPrecision)
{
    // The default parse reads this one unit in the last place off.
    const std::string text = "[0.9868011474609375, 1.2345678901234567e-300]";
    rapidjson::Document document;
    ASSERT_TRUE(parseJsonText(document, text.data(), text.size()));
    // The comparison is exact on purpose: a tolerance would hide an error of one unit in the last
    // place.
    EXPECT_EQ(document[0].GetDouble(), 0.9868011474609375);
    EXPECT_EQ(document[1].GetDouble(), 1.2345678901234567e-300);
}

} // namespace
