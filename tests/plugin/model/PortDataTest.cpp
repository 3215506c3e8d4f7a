/*
 * Checks the values held by ports: their JSON and binary forms, the errors written when a form is
 * rejected, and how values are assigned and compared. The tests get their data from dataOf, which
 * goes through the types registry as settings first and data second, with port types given as
 * plain numbers. Messages are read by redirecting std::cerr for the life of a CapturedErrors, so
 * that object has to exist before the load it watches.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "plugin/model/NodePortDataClasses.h"
#include "plugin/model/NodePortSettingsClasses.h"
#include "plugin/model/TypesRegistry.h"
#include "tests/plugin/model/PluginModelTestSupport.h"

namespace portDataTest {

using namespace plugin;

namespace {

// The flags are set on the settings before the data is created, because the data takes its
// starting check state from them. The id "p" matters to the loads that look a member up by id.
PortDataPtr dataOf(std::int32_t portType, bool checkable = false, bool checked = false)
{
    const PortSettingsPtr settings = TypesRegistry::instance()->createPortSettings(portType, "p");
    settings->setCheckable(checkable);
    settings->setChecked(checked);
    return TypesRegistry::instance()->createPortData(settings);
}

std::string savedJson(const BaseNodePortData& data)
{
    rapidjson::Document out;
    // A new rapidjson document is null, and members can be added only to an object. The data adds
    // its members to this one rather than replacing it.
    out.SetObject();
    EXPECT_TRUE(data.saveToJson(out, out.GetAllocator()));
    return jsonText(out);
}

} // namespace

// The "checked" member is written only for checkable data, between the type and the value. The
// comparison is on exact text, so a change in member order fails it too.
TEST(PortDataJsonTest, IntegerWritesTypeCheckedAndValue)
{
    EXPECT_EQ(savedJson(*dataOf(1)), R"({"type":1,"value":0})");
    const PortDataPtr checked = dataOf(1, true, true);
    EXPECT_EQ(savedJson(*checked), R"({"type":1,"checked":true,"value":0})");
    // The check box comes back with the value (an editor's action carries it);
    // an object without it leaves the flag as it was.
    checked->setChecked(false);
    EXPECT_TRUE(checked->loadFromJson(parsedJson(R"({"type": 1, "checked": true, "value": 0})"), false));
    EXPECT_TRUE(checked->isChecked());
    EXPECT_TRUE(checked->loadFromJson(parsedJson(R"({"type": 1, "value": 0})"), false));
    EXPECT_TRUE(checked->isChecked());
    EXPECT_TRUE(checked->loadFromJson(parsedJson(R"({"type": 1, "checked": false, "value": 0})"), false));
    EXPECT_FALSE(checked->isChecked());
    // Data that is not checkable still loads a record with "checked" in it, but ignores the flag.
    const PortDataPtr plain = dataOf(1);
    EXPECT_TRUE(plain->loadFromJson(parsedJson(R"({"type": 1, "checked": true, "value": 0})"), false));
    EXPECT_FALSE(plain->isChecked());
}

TEST(PortDataJsonTest, RejectedValuesGiveTheirMessage)
{
    struct Case
    {
        std::int32_t portType;
        std::string json;
        bool loads;
        std::string message;
    };
    // The value's JSON type decides: 3000000000 is a whole number but exceeds 2147483647, the
    // largest 32-bit signed integer, so it is refused like 2.5. A double accepts the integer 3,
    // and an empty object is enough for a colour.
    const Case cases[] = {
        {1, R"({"type": 1})", false, "Error: 'value' member not found.\n"},
        {1, R"({"type": 1, "value": 2.5})", false, "Error: 'value' is not an integer.\n"},
        {1, R"({"type": 1, "value": 3000000000})", false, "Error: 'value' is not an integer.\n"},
        {0, R"({"value": 1})", false, "Error: 'value' is not a boolean.\n"},
        {2, R"({"value": "x"})", false, "Error: 'value' is not a double.\n"},
        {3, R"({"value": 3})", false, "Error: 'value' is not a string.\n"},
        {4, R"({"value": []})", false, "Error: 'value' is not an object.\n"},
        {1, R"([1])", false, "Error: serialized port data is not an object.\n"},
        {2, R"({"value": 3})", true, ""},
        {4, R"({"value": {}})", true, ""},
        {7, R"({"value": 3})", true, ""},
    };
    for (const Case& c : cases) {
        const PortDataPtr data = dataOf(c.portType);
        // Created anew for each case, so one case's message cannot run into the next; its
        // destructor restores the stream at the end of the pass.
        CapturedErrors errors;
        EXPECT_EQ(data->loadFromJson(parsedJson(c.json), false), c.loads) << c.json;
        EXPECT_EQ(errors.text(), c.message) << c.json;
    }
    // The table shows only that an integer loads as a double; this shows that it is stored as a
    // double, since any_cast demands the exact type.
    const PortDataPtr decimal = dataOf(2);
    decimal->loadFromJson(parsedJson(R"({"value": 3})"), false);
    EXPECT_EQ(std::any_cast<double>(decimal->value()), 3.0);
}

// With the second argument true, the data looks for its own id, "p", in the given object and loads
// from that member. A missing or null member gives false without a message, unlike a malformed
// value.
TEST(PortDataJsonTest, ByIdReadsTheMemberNamedByTheId)
{
    const PortDataPtr data = dataOf(3);
    CapturedErrors errors;
    EXPECT_FALSE(data->loadFromJson(parsedJson(R"({"other": {"value": "x"}})"), true));
    EXPECT_FALSE(data->loadFromJson(parsedJson(R"({"p": null})"), true));
    EXPECT_EQ(errors.text(), "");
    EXPECT_TRUE(data->loadFromJson(parsedJson(R"({"p": {"type": 3, "value": "\u00e9t\u00e9"}})"), true));
    EXPECT_EQ(std::any_cast<std::u16string>(data->value()), u"\u00E9t\u00E9");
}

// Saving still succeeds for these two types, as savedJson expects; the object simply gains no
// members.
TEST(PortDataJsonTest, SequenceAndSearchWriteNothing)
{
    EXPECT_EQ(savedJson(*dataOf(-1)), "{}");
    EXPECT_EQ(savedJson(*dataOf(7)), "{}");
}

TEST(PortDataBinaryTest, EveryValueTypeRoundTripsAndFailsCleanlyWhenCut)
{
    // Each holder must contain the exact type its port stores, hence the explicit std::int32_t and
    // std::u16string.
    const std::pair<std::int32_t, ValueHolder> values[] = {
        {0, true},
        {1, std::int32_t(-7)},
        {2, 2.5},
        {3, std::u16string(u"h\u00E9llo")},
        {4, Color(10, 20, 30)},
        {5, GradientData::makeDefault()},
        {6, ActionSelector("Set", "Act", 2, 3)},
    };
    for (const auto& [type, value] : values) {
        const PortDataPtr source = dataOf(type, true, true);
        source->setValue(value);
        ByteVector bytes;
        ASSERT_TRUE(source->saveToBinData(bytes, true));
        // Starts unchecked while the source is checked, so the flag found set after the load must
        // have come from the bytes.
        const PortDataPtr read = dataOf(type, true, false);
        ByteArrayReader reader(bytes.data(), bytes.size());
        ASSERT_TRUE(read->loadFromBinData(reader, 252, true)) << type;
        // A colour's text and form take part in its equality but not in its
        // forms: compare its channels.
        if (type == 4) {
            EXPECT_TRUE(std::any_cast<Color>(read->value()).sameRgba(std::any_cast<Color>(value)));
        } else {
            EXPECT_TRUE(read->equals(*source)) << type;
        }
        EXPECT_TRUE(read->isChecked());
        // Nothing may be left over, or whatever is stored after this value would be read from the
        // wrong place.
        EXPECT_EQ(reader.remaining(), 0u);

        // Tries each proper prefix, from no bytes to all but the last one. Each must return false,
        // write a message and leave the value as it was, apart from the gradient exception below.
        for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
            const PortDataPtr target = dataOf(type);
            const ValueHolder before = target->value();
            ByteArrayReader shortReader(bytes.data(), cut);
            CapturedErrors errors;
            EXPECT_FALSE(target->loadFromBinData(shortReader, 252, true)) << type << " cut " << cut;
            EXPECT_NE(errors.text(), "") << type << " cut " << cut;
            // equals works on port data, not on bare values, so the value held before the load is
            // put into a second object for the comparison.
            const PortDataPtr untouched = dataOf(type);
            untouched->setValue(before);
            // A gradient keeps the stops read before the cut.
            if (type != 5) {
                EXPECT_TRUE(target->equals(*untouched)) << type << " cut " << cut;
            }
        }
    }
}

TEST(PortDataBinaryTest, BooleanCutAfterTheTypeWritesOneLine)
{
    // The first byte is the check flag and the next four are the type, 0 for boolean, low byte
    // first. The value's own byte is absent, and exactly one message must result.
    const ByteVector bytes = {1, 0, 0, 0, 0};
    ByteArrayReader reader(bytes.data(), bytes.size());
    CapturedErrors errors;
    EXPECT_FALSE(dataOf(0)->loadFromBinData(reader, 252, true));
    EXPECT_EQ(errors.text(), "Error in BooleanNodePortData::loadFromBinData: Not enough data to read bool type\n");
}

// A mismatch between stored and expected type returns false silently. The reader has moved past
// the four type bytes only, so the integer's value is still unread and a caller must not assume
// the position was restored.
TEST(PortDataBinaryTest, OtherTypeIsNoError)
{
    ByteVector bytes;
    ASSERT_TRUE(dataOf(1)->saveToBinData(bytes, false));
    ByteArrayReader reader(bytes.data(), bytes.size());
    CapturedErrors errors;
    EXPECT_FALSE(dataOf(2)->loadFromBinData(reader, 252, false));
    EXPECT_EQ(errors.text(), "");
    EXPECT_EQ(reader.position(), 4u);
}

// A sequence port writes just its type, -1 as four 0xFF bytes, and no flag byte even when one is
// asked for. A search port does write the flag, here 0, ahead of its type 7.
TEST(PortDataBinaryTest, SequenceAndSearchForms)
{
    for (bool withChecked : {false, true}) {
        ByteVector sequence;
        ASSERT_TRUE(dataOf(-1)->saveToBinData(sequence, withChecked));
        EXPECT_EQ(sequence, (ByteVector{0xFF, 0xFF, 0xFF, 0xFF}));
    }
    ByteVector search;
    ASSERT_TRUE(dataOf(7)->saveToBinData(search, true));
    EXPECT_EQ(search, (ByteVector{0, 7, 0, 0, 0}));
    // Two bytes cannot hold the four-byte type. The sequence form reports this by throwing, where
    // the value types above return false with a message.
    const ByteVector two = {0xFF, 0xFF};
    ByteArrayReader reader(two.data(), two.size());
    EXPECT_THROW(dataOf(-1)->loadFromBinData(reader, 252, false), std::runtime_error);
}

TEST(PortDataTest, ValuesAssignCompareAndRefuseOtherTypes)
{
    const PortDataPtr text = dataOf(3);
    // Text is held as std::u16string; a std::string is refused by exception, not converted.
    EXPECT_THROW(text->setValue(std::string("utf8")), std::bad_any_cast);

    const PortDataPtr integer = dataOf(1, true, true);
    const PortDataPtr other = dataOf(1);
    integer->setValue(std::int32_t(5));
    // Assignment needs equal port types: an integer is not widened to a decimal. Where it succeeds
    // it copies the value alone, so the target stays unchecked although the source is checked.
    EXPECT_FALSE(dataOf(2)->assignValue(*integer));
    EXPECT_TRUE(other->assignValue(*integer));
    EXPECT_EQ(std::any_cast<std::int32_t>(other->value()), 5);
    EXPECT_FALSE(other->isChecked());

    // NaN differs from itself under floating-point comparison, and equals keeps that rule. Code
    // that uses equals to detect changes will see a NaN port as changed each time.
    const PortDataPtr nanA = dataOf(2);
    const PortDataPtr nanB = dataOf(2);
    nanA->setValue(std::numeric_limits<double>::quiet_NaN());
    nanB->setValue(std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(nanA->equals(*nanB));

    EXPECT_EQ(std::any_cast<GradientData>(dataOf(5)->value()), GradientData::makeDefault());
    EXPECT_EQ(std::any_cast<Color>(dataOf(4)->value()), Color(0, 0, 0));
}

} // namespace portDataTest
