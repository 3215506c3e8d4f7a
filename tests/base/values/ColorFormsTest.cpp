#include "base/values/Color.h"
#include "base/values/LittleEndianReader.h"
#include "base/values/NeutralJson.h"
#include "base/values/RapidJsonBridge.h"

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <string>
#include <vector>

namespace colorFormsTest {

namespace {

NeutralJson parseJson(const char* text)
{
    rapidjson::Document document;
    document.Parse(text);
    EXPECT_FALSE(document.HasParseError()) << text;
    return toNeutralJson(document);
}

struct JsonReadCase
{
    const char* json;
    int red, green, blue, alpha;
};

TEST(ColorForms, JsonReaderTakesShortKeysFirstAndStrictIntegers)
{
    const JsonReadCase cases[] = {
        {R"({"r": 10, "g": 20, "b": 30, "a": 40})", 10, 20, 30, 40},
        {R"({"red": 10, "r": 20})", 20, 0, 0, 255},
        {R"({"red": 1, "green": 2, "blue": 3})", 1, 2, 3, 255},
        {R"({"alpha": 1})", 0, 0, 0, 255},
        {R"({"r": 300, "g": -4, "b": 255, "a": -1})", 255, 0, 255, 0},
        {R"({"r": 12.5, "g": "7", "b": true, "a": "x"})", 0, 0, 0, 255},
        {R"({"r": 12.0, "a": 3000000000})", 0, 0, 0, 255},
        {R"({})", 0, 0, 0, 255},
    };
    for (const JsonReadCase& c : cases) {
        SCOPED_TRACE(c.json);
        Color color = Color::parse("#abcdef");
        ASSERT_TRUE(color.deserialize(parseJson(c.json)));
        EXPECT_EQ(color.red(), c.red);
        EXPECT_EQ(color.green(), c.green);
        EXPECT_EQ(color.blue(), c.blue);
        EXPECT_EQ(color.alpha(), c.alpha);
        // Only the channels change.
        EXPECT_TRUE(color.isValid());
        EXPECT_EQ(color.text(), "#abcdef");
        EXPECT_EQ(color.format(), ColorFormat::Hex6);
    }
}

TEST(ColorForms, JsonReaderRefusesNonObjects)
{
    for (const char* json : {"[1, 2, 3]", "7", "\"red\"", "null"}) {
        Color color(1, 2, 3);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(color.deserialize(parseJson(json)));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: value is not an object.\n");
        EXPECT_EQ(color, Color(1, 2, 3));
    }
}

TEST(ColorForms, JsonWriterReplacesAndAddsMembersInOrder)
{
    rapidjson::Document document;
    document.Parse(R"({"x": 1, "g": "old"})");
    NeutralJson value = toNeutralJson(document);
    ASSERT_TRUE(Color(RgbaChannels{1, 2, 3, 4}).serialize(value));
    writeNeutralJson(value, document, document.GetAllocator());
    EXPECT_EQ(parseJson(R"({"x": 1, "g": 2, "r": 1, "b": 3, "a": 4})"), toNeutralJson(document));

    NeutralJson notObject = NeutralJson::makeString("dropped");
    Color(5, 6, 7).serialize(notObject);
    EXPECT_EQ(notObject, parseJson(R"({"r": 5, "g": 6, "b": 7, "a": 255})"));
}

TEST(ColorForms, BinaryFormIsFourLittleEndianWords)
{
    std::vector<uint8_t> bytes{0xee};
    ASSERT_TRUE(Color(RgbaChannels{1, 0x80, 255, 0}).saveToBinData(bytes));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0xee, 0x01, 0x00, 0x80, 0x00, 0xff, 0x00, 0x00, 0x00}));

    const std::vector<uint8_t> input{0x10, 0x00, 0x00, 0x01, 0x20, 0x00, 0x30, 0x00, 0x99};
    LittleEndianReader reader(input.data(), input.size());
    Color color = Color::parse("#123");
    ASSERT_TRUE(color.loadFromBinData(reader));
    EXPECT_EQ(reader.position(), 8u);
    EXPECT_EQ(color.red(), 0x10);
    EXPECT_EQ(color.green(), 255); // 256 is above 255
    EXPECT_EQ(color.blue(), 0x20);
    EXPECT_EQ(color.alpha(), 0x30);
    EXPECT_EQ(color.format(), ColorFormat::Hex3);
}

TEST(ColorForms, ShortBinaryInputFailsAndKeepsChannels)
{
    const std::vector<uint8_t> input{1, 0, 2, 0, 3, 0};
    LittleEndianReader reader(input.data(), input.size());
    Color color(9, 8, 7);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(color.loadFromBinData(reader));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Error in Color::loadFromBinData: Not enough data to read arithmetic type\n");
    EXPECT_EQ(color, Color(9, 8, 7));
    EXPECT_EQ(reader.position(), 6u);
}

} // namespace

} // namespace colorFormsTest
