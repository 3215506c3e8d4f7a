/*
 * Tests how a gradient is read from and written to JSON through the neutral value type. Text goes
 * through RapidJSON into a NeutralJson, which deserialize turns into stops; serialize goes the
 * other way, and one test carries the result back into RapidJSON text. Reading is forgiving: bad
 * values are limited or replaced, incomplete stops are dropped and the stops are sorted. Writing
 * keeps the list order and the other members of the target object.
 */
#include "GradientTestSupport.h"

#include "base/values/GradientData.h"
#include "base/values/NeutralJson.h"
#include "base/values/RapidJsonBridge.h"

#include <gtest/gtest.h>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <fstream>
#include <sstream>

namespace gradientJsonTest {

namespace {

// A parse error is reported together with the text, but the test goes on with whatever the
// document holds. The document ends with this function, so the returned value must not refer into
// it.
NeutralJson parseJson(const std::string& text)
{
    rapidjson::Document document;
    document.Parse(text.c_str());
    EXPECT_FALSE(document.HasParseError()) << text;
    return toNeutralJson(document);
}

// One JSON text with the complete gradient expected from it; empty lists mean that no stops may be
// left.
struct ReadCase
{
    const char* name;
    const char* json;
    double smoothness;
    std::vector<ExpectedColorStop> colors;
    std::vector<ExpectedOpacityStop> opacities;
};

// googletest finds this by argument-dependent lookup and prints the case name for a failed
// parameter instead of the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ReadCase& c)
{
    return out << c.name;
}

class GradientJsonRead : public testing::TestWithParam<ReadCase>
{
};

TEST_P(GradientJsonRead, ReplacesTheWholeGradientAndAlwaysSucceeds)
{
    const ReadCase& c = GetParam();
    // The default stops and a smoothness of 12 are in no row's expected result, so anything
    // deserialize failed to replace shows up.
    GradientData gradient = GradientData::makeDefault();
    gradient.setSmoothness(12);
    // Success is expected for every row, including a document that is an array: callers cannot
    // tell bad input from the return value.
    EXPECT_TRUE(gradient.deserialize(parseJson(c.json)));
    EXPECT_EQ(gradient.smoothness(), c.smoothness);
    expectStops(gradient, c.colors, c.opacities);
}

// Each row pairs a text with its result. A number out of range is limited: location 120 gives 100
// and midpoint 2 gives 5. A value of the wrong kind falls back to the field's default: type "2"
// gives 0 and opacity null gives 100. Fractions do not count as integers, so red 12.5 gives 0
// while blue 7.0 gives 7. Midpoint 1e12 gives 50, not the upper limit 95. A stop without one of
// its keys is dropped, but one whose key holds a bad value stays.
const ReadCase kReadCases[] = {
    {"empty object is not the default gradient", "{}", 100, {}, {}},
    {"smoothness clamped high", R"({"smoothness": 150})", 100, {}, {}},
    {"smoothness clamped low", R"({"smoothness": -5})", 0, {}, {}},
    {"smoothness not a number", R"({"smoothness": "x"})", 100, {}, {}},
    {"smoothness fraction", R"({"smoothness": 37.25})", 37.25, {}, {}},
    {"integer and decimal locations",
     R"({"color_points": [{"type": 0, "color": {"r": 1, "g": 2, "b": 3}, "location": 50, "midpoint": 50},
                          {"type": 0, "color": {"r": 1, "g": 2, "b": 3}, "location": 50.0, "midpoint": 50.0}]})",
     100,
     {{0, 1, 2, 3, 50, 50}, {0, 1, 2, 3, 50, 50}},
     {}},
    {"channel clamps and fallbacks",
     R"({"color_points": [{"type": 2, "color": {"r": 300, "g": -4}, "location": 10, "midpoint": 50},
                          {"type": 1, "color": {"r": 12.5, "g": "x", "b": 7.0}, "location": 20, "midpoint": 50},
                          {"type": 0, "color": 7, "location": 30, "midpoint": 50},
                          {"type": 0, "color": {"r": 300, "g": "s"}, "location": 40, "midpoint": 50}]})",
     100,
     {{2, 255, 0, 0, 10, 50}, {1, 0, 0, 7, 20, 50}, {0, 0, 0, 0, 30, 50}, {0, 255, 0, 0, 40, 50}},
     {}},
    {"type, location and midpoint fallbacks and clamps",
     R"({"color_points": [{"type": 1.5, "color": {}, "location": "x", "midpoint": 2},
                          {"type": "2", "color": {}, "location": 120, "midpoint": 99},
                          {"type": 5, "color": {}, "location": 150, "midpoint": 50.5},
                          {"type": 0, "color": {}, "location": 150, "midpoint": 1e12}]})",
     100,
     {{0, 0, 0, 0, 0, 5}, {0, 0, 0, 0, 100, 95}, {5, 0, 0, 0, 100, 50}, {0, 0, 0, 0, 100, 50}},
     {}},
    {"incomplete and non-object stops are dropped in order",
     R"({"color_points": [{"type": 0, "color": {}, "location": 10, "midpoint": 50},
                          {"type": 0, "color": {}, "location": 20},
                          7, [1, 2],
                          {"type": 0, "color": {}, "location": 30, "midpoint": 50}],
         "opacity_points": [{"opacity": 40, "location": 5}, {"location": 5, "midpoint": 50},
                            {"opacity": 40, "location": 6, "midpoint": 50}]})",
     100,
     {{0, 0, 0, 0, 10, 50}, {0, 0, 0, 0, 30, 50}},
     {{40, 6, 50}}},
    {"out-of-order stops are sorted",
     R"({"color_points": [{"type": 0, "color": {"r": 80}, "location": 80, "midpoint": 50},
                          {"type": 0, "color": {"r": 20}, "location": 20, "midpoint": 50},
                          {"type": 0, "color": {"r": 50}, "location": 50, "midpoint": 50}],
         "opacity_points": [{"opacity": 1, "location": 90, "midpoint": 50},
                            {"opacity": 2, "location": -3, "midpoint": 50}]})",
     100,
     {{0, 20, 0, 0, 20, 50}, {0, 50, 0, 0, 50, 50}, {0, 80, 0, 0, 80, 50}},
     {{2, 0, 50}, {1, 90, 50}}},
    {"equal locations keep their order",
     R"({"opacity_points": [{"opacity": 1, "location": 50, "midpoint": 50},
                            {"opacity": 2, "location": 50, "midpoint": 50},
                            {"opacity": 3, "location": 60, "midpoint": 50}]})",
     100,
     {},
     {{1, 50, 50}, {2, 50, 50}, {3, 60, 50}}},
    {"opacity clamps and fallbacks",
     R"({"opacity_points": [{"opacity": 150, "location": 0, "midpoint": 50},
                            {"opacity": -1, "location": 10, "midpoint": 50},
                            {"opacity": null, "location": 20, "midpoint": 50}]})",
     100,
     {},
     {{100, 0, 50}, {0, 10, 50}, {100, 20, 50}}},
    {"lists that are not arrays are passed over",
     R"({"smoothness": 40, "color_points": {"type": 0}, "opacity_points": "none"})",
     40,
     {},
     {}},
    {"without opacity_points",
     R"({"color_points": [{"type": 0, "color": {"r": 1, "g": 1, "b": 1}, "location": 0, "midpoint": 50}]})",
     100,
     {{0, 1, 1, 1, 0, 50}},
     {}},
    {"unknown keys ignored", R"({"smoothness": 10, "extra": [1, 2, 3]})", 10, {}, {}},
    {"not an object", R"([1, 2])", 100, {}, {}},
};
// Makes one test per row of the table, so a new row needs no further code.
INSTANTIATE_TEST_SUITE_P(Cases, GradientJsonRead, testing::ValuesIn(kReadCases));

// A file that cannot be opened fails the check by name and yields empty text, which parseJson then
// reports as well. BW_TEST_DATA_DIR has to be defined by the build.
std::string readText(const std::string& name)
{
    std::ifstream file(std::string(BW_TEST_DATA_DIR) + "/values/" + name);
    EXPECT_TRUE(file.good()) << name;
    std::stringstream buffer;
    buffer << file.rdbuf();
    return buffer.str();
}

TEST(GradientJson, DefaultGradientWritesTheFixtureKeysAndValues)
{
    NeutralJson written;
    GradientData::makeDefault().serialize(written);
    EXPECT_EQ(written, parseJson(readText("gradient_default.json")));
    // The key order is checked on its own, since it decides the order of the members in the
    // written text.
    EXPECT_EQ(written.keys(), (std::vector<std::string>{"smoothness", "color_points", "opacity_points"}));
    // This reference points into the written value and is valid only as long as that value lives
    // unchanged.
    const NeutralJson& stop = written.find("color_points")->at(1);
    EXPECT_EQ(stop.keys(), (std::vector<std::string>{"type", "color", "location", "midpoint"}));
    EXPECT_EQ(stop.find("color")->keys(), (std::vector<std::string>{"r", "g", "b"}));
    // Type and midpoint must be stored as integers, so that they come out as 50 and not 50.0.
    EXPECT_TRUE(stop.find("midpoint")->isIntegral());
    EXPECT_TRUE(stop.find("type")->isIntegral());
    EXPECT_EQ(written.find("opacity_points")->at(0).keys(),
              (std::vector<std::string>{"opacity", "location", "midpoint"}));
}

TEST(GradientJson, FixtureReadsAsTheDefaultGradient)
{
    GradientData gradient;
    ASSERT_TRUE(gradient.deserialize(parseJson(readText("gradient_default.json"))));
    // Equality also compares the colours' text, so colours read from channel numbers must end up
    // in the same form as those made by makeDefault.
    EXPECT_EQ(gradient, GradientData::makeDefault());
}

TEST(GradientJson, WriterKeepsListOrderAndOtherMembersThroughRapidJson)
{
    GradientData gradient;
    gradient.setSmoothness(62.5);
    // The stops are added in descending order, 75.5 before 12.25, to tell the writer, which keeps
    // that order, from the reader, which sorts.
    gradient.addColorPoint(2, Color(10, 20, 30), 75.5, 40);
    gradient.addColorPoint(1, Color(1, 2, 3), 12.25, 60);
    gradient.addOpacityPoint(33.5, 90, 45);

    rapidjson::Document document;
    // One member the gradient knows nothing of and one it must overwrite, to show that serialize
    // updates an existing object instead of starting a new one.
    document.Parse(R"({"id": 7, "smoothness": "old"})");
    NeutralJson value = toNeutralJson(document);
    gradient.serialize(value);
    // The document's own allocator is passed so that the memory of the new members lives as long
    // as the document.
    writeNeutralJson(value, document, document.GetAllocator());

    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    // The member id stays untouched in front, smoothness keeps its place while "old" becomes 62.5,
    // and the two lists are appended behind. The location 90 is a double and prints as 90.0,
    // whereas the midpoint 45 is an integer and prints without a fraction.
    EXPECT_STREQ(buffer.GetString(),
                 R"({"id":7,"smoothness":62.5,"color_points":[)"
                 R"({"type":2,"color":{"r":10,"g":20,"b":30},"location":75.5,"midpoint":40},)"
                 R"({"type":1,"color":{"r":1,"g":2,"b":3},"location":12.25,"midpoint":60}],)"
                 R"("opacity_points":[{"opacity":33.5,"location":90.0,"midpoint":45}]})");

    GradientData back;
    ASSERT_TRUE(back.deserialize(parseJson(buffer.GetString())));
    // The reader sorts the colour stops that the writer kept in list order.
    expectStops(back, {{1, 1, 2, 3, 12.25, 60}, {2, 10, 20, 30, 75.5, 40}}, {{33.5, 90, 45}});
    // Sorting is the reader's last word on the list: a gradient fresh from JSON is not flagged,
    // although a copied one is.
    EXPECT_FALSE(back.colorPointsUnsorted());
}

} // namespace

} // namespace gradientJsonTest
