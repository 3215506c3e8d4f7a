/*
 * Checks the settings that describe a port: which JSON and binary records load, what default and
 * check flags result, and what is written back. Records carry a file type, numbered differently
 * from the port type of the settings object, and several file types can load into one port type.
 * Settings come from the registry, from a class directly, or from readPortSettingsFromBinData,
 * which picks the class by the record. Failed loads are judged by the id, which must keep its
 * earlier value.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "plugin/model/NodePortSettingsClasses.h"
#include "plugin/model/TypesRegistry.h"
#include "tests/plugin/model/PluginModelTestSupport.h"

namespace portSettingsTest {

using namespace plugin;

namespace {

// The empty id is the marker for failed loads: a record that is refused must leave it empty.
PortSettingsPtr settingsOf(std::int32_t portType)
{
    return TypesRegistry::instance()->createPortSettings(portType, "");
}

} // namespace

TEST(PortSettingsJsonTest, RecordsLoadByTheirRules)
{
    struct Case
    {
        // The port type of the settings object that loads the record. It is not the record's
        // "type": an integer port, 1, loads file types 2 and 4.
        std::int32_t portType;
        std::string record;
        bool loads;
        std::any expectedDefault; // empty: not compared
    };
    // In a list record a present def_value wins even when unusable: "x" gives 0, and the item with
    // 9 is not consulted. Without def_value, the first item marked default that has an integer
    // int_val counts, so the one holding "s" is passed over and 9 is taken. A default of the wrong
    // JSON type does not fail the load; it gives the type's zero value. That includes dbl_def 5,
    // an integer here, although port data accepts one. A wrong file type or a non-string id does
    // fail.
    const Case cases[] = {
        {1, R"({"type": 4, "id": "a", "def_value": "x", "list_items": [{"default": true, "int_val": 9}]})", true, 0},
        {1, R"({"type": 4, "id": "a", "list_items": [{"default": false, "int_val": 1},
              {"default": true, "int_val": "s"}, {"default": true, "int_val": 9}]})", true, 9},
        {1, R"({"type": 4, "id": "a", "def_value": 3})", true, 3},
        {1, R"({"type": 2, "id": "a", "int_def": 7})", true, 7},
        {2, R"({"type": 3, "id": "a", "dbl_def": 5})", true, 0.0},
        {2, R"({"type": 3, "id": "a", "dbl_def": 5.5})", true, 5.5},
        {0, R"({"type": 0, "id": "a", "bool_def": true})", true, true},
        {0, R"({"type": 0, "id": "a", "bool_def": {}})", true, false},
        {3, R"({"type": 7, "id": "a", "fn_def": "c:/f.png"})", true, std::string("c:/f.png")},
        {3, R"({"type": 9, "id": "a", "str_def": "Arial"})", true, std::string()},
        {3, R"({"type": 8, "id": "a", "path_def": "c:/d"})", true, std::string("c:/d")},
        {-1, R"({"type": -1, "id": "a"})", true, {}},
        {-1, R"({"type": 12, "id": "a"})", false, {}},
        {1, R"({"type": 3, "id": "a"})", false, {}},
        {1, R"({"type": 2.0, "id": "a"})", false, {}},
        {1, R"({"id": "a"})", false, {}},
        {1, R"({"type": 2, "id": 5})", false, {}},
        {1, R"([1])", false, {}},
    };
    for (const Case& c : cases) {
        const PortSettingsPtr settings = settingsOf(c.portType);
        const rapidjson::Document record = parsedJson(c.record);
        EXPECT_EQ(settings->loadFromJson(record), c.loads) << c.record;
        if (!c.loads) {
            // The id in the record is "a" in several refused cases, so an empty id shows that
            // nothing was stored before the refusal.
            EXPECT_EQ(settings->id(), "") << c.record;
            continue;
        }
        EXPECT_EQ(settings->id(), "a");
        if (!c.expectedDefault.has_value())
            continue;
        const std::any value = settings->defaultValue();
        // The type held by the expected value selects the cast. The table's whole numbers are
        // plain int, and its texts are wrapped in std::string because a bare literal would be held
        // as a const char pointer and reach the last branch with the wrong type.
        if (c.expectedDefault.type() == typeid(int)) {
            EXPECT_EQ(std::any_cast<std::int32_t>(value), std::any_cast<int>(c.expectedDefault)) << c.record;
        } else if (c.expectedDefault.type() == typeid(double)) {
            EXPECT_EQ(std::any_cast<double>(value), std::any_cast<double>(c.expectedDefault)) << c.record;
        } else if (c.expectedDefault.type() == typeid(bool)) {
            EXPECT_EQ(std::any_cast<bool>(value), std::any_cast<bool>(c.expectedDefault)) << c.record;
        } else {
            EXPECT_EQ(std::any_cast<std::string>(value), std::any_cast<std::string>(c.expectedDefault)) << c.record;
        }
    }
}

TEST(PortSettingsJsonTest, CheckFlagsFollowCheckable)
{
    struct Case
    {
        std::string flags;
        bool loads, checkable, checked;
    };
    // A "checkable" that is present must be a boolean, and when it is true a "checked" must come
    // with it. When it is false or absent, "checked" is ignored, even with a value such as "x".
    // The first case also shows that a refused record leaves the settings not checkable, although
    // its "checkable" was true.
    const Case cases[] = {
        {R"("checkable": true)", false, false, false},
        {R"("checkable": "yes")", false, false, false},
        {R"("checkable": false, "checked": "x")", true, false, false},
        {R"("checkable": true, "checked": true)", true, true, true},
        {R"("checked": true)", true, false, false},
    };
    for (const Case& c : cases) {
        const std::string text = R"({"type": 2, "id": "a", )" + c.flags + "}";
        IntegerNodePortSettings settings("");
        EXPECT_EQ(settings.loadFromJson(parsedJson(text)), c.loads) << text;
        EXPECT_EQ(settings.isCheckable(), c.checkable) << text;
        EXPECT_EQ(settings.isChecked(), c.checked) << text;
    }
}

TEST(PortSettingsJsonTest, WritesTheFirstFileTypeOfItsPortType)
{
    StringNodePortSettings settings("");
    // File type 7 is not remembered: the default read from fn_def goes back out as type 1 under
    // str_def, so saving a loaded record can change its form.
    ASSERT_TRUE(settings.loadFromJson(parsedJson(R"({"type": 7, "id": "f", "fn_def": "a.png"})")));
    rapidjson::Document out;
    ASSERT_TRUE(settings.saveToJson(out, out.GetAllocator()));
    EXPECT_EQ(jsonText(out), R"({"type":1,"id":"f","checkable":false,"str_def":"a.png"})");

    // The "checked" member appears here because the settings are checkable; the string record
    // above has none.
    IntegerNodePortSettings checkedInteger("n", 4, true, true);
    rapidjson::Document integer;
    ASSERT_TRUE(checkedInteger.saveToJson(integer, integer.GetAllocator()));
    EXPECT_EQ(jsonText(integer), R"({"type":2,"id":"n","checkable":true,"checked":true,"int_def":4})");
}

TEST(PortSettingsBinaryTest, RoundTripsEveryTypeAndStopsAtEveryCut)
{
    for (std::int32_t type = -1; type <= 7; ++type) {
        const PortSettingsPtr source = settingsOf(type);
        source->setId("key");
        // Being checkable adds the check flag to the record as a second byte, which the header
        // length below counts on.
        source->setCheckable(true);
        // Alternates the flag over the types: set for 0, 2, 4 and 6, clear for the odd ones,
        // including -1, whose remainder is -1.
        source->setChecked(type % 2 == 0);
        ByteVector bytes;
        ASSERT_TRUE(source->saveToBinData(bytes, 252));
        ByteArrayReader reader(bytes.data(), bytes.size());
        // No type is passed in; the reader has to find the right class from the record's file
        // type.
        const PortSettingsPtr read = readPortSettingsFromBinData(reader, 252);
        ASSERT_NE(read, nullptr) << type;
        EXPECT_TRUE(read->equals(*source)) << type;
        // equals does not look at the default value, so this check is what shows that the
        // default's bytes were consumed as well.
        EXPECT_EQ(reader.remaining(), 0u) << type;

        // Every cut before the default's end fails without changing the id.
        const std::size_t headerEnd = 4 + 4 + 4 + 3 + 4 + 4 + 2;
        // headerEnd is 25: file type 4, index 4, id length 4 and its 3 letters, two empty texts of
        // 4 each, and 2 flag bytes. The longest cut tried is 24 bytes, which loses only the last
        // flag.
        for (std::size_t cut = 0; cut < headerEnd; ++cut) {
            const PortSettingsPtr target = settingsOf(type);
            target->setId("before");
            // Loads into an existing object, since readPortSettingsFromBinData makes a new one and
            // could not show that the earlier id survives.
            ByteArrayReader shortReader(bytes.data(), cut);
            std::int32_t fileType = 0;
            EXPECT_FALSE(target->loadFromBinData(shortReader, fileType, 252)) << type << " cut " << cut;
            EXPECT_EQ(target->id(), "before") << type << " cut " << cut;
        }
    }
}

TEST(PortSettingsBinaryTest, ListRecordDefaultIsTheDefaultItemsValue)
{
    // file type 4, index, id "l", empty caption and tool tip, not checkable,
    // then the List part: uint16 count 2, int32 default value 7, items...
    ByteVector bytes;
    writeBinaryInt32(bytes, 4);
    writeBinaryInt32(bytes, 3);
    writeBinaryString(bytes, "l");
    writeBinaryString(bytes, "Caption:");
    writeBinaryString(bytes, "");
    // With this flag false no check flag follows, so the next bytes already belong to the list
    // part.
    writeBinaryBool(bytes, false);
    writeBinaryUInt16(bytes, 2);
    // The record ends here although two items are announced: the default is stored ahead of the
    // items, and reading succeeds without them.
    writeBinaryInt32(bytes, 7);
    ByteArrayReader reader(bytes.data(), bytes.size());
    const PortSettingsPtr settings = readPortSettingsFromBinData(reader, 252);
    ASSERT_NE(settings, nullptr);
    // File type 4 produces integer settings, port type 1, just as it does in the JSON records.
    EXPECT_EQ(settings->typeId(), 1);
    EXPECT_EQ(std::any_cast<std::int32_t>(settings->defaultValue()), 7);
}

TEST(PortSettingsTest, EqualityCloneAndDefaultTypes)
{
    IntegerNodePortSettings a("n", 1);
    IntegerNodePortSettings b("n", 2);
    // The defaults 1 and 2 differ and the settings are still equal, so equality cannot be used to
    // notice a changed default. A different port type with the same id is unequal.
    EXPECT_TRUE(a.equals(b));
    DecimalNodePortSettings c("n", 1.0);
    EXPECT_FALSE(a.equals(c));

    SequenceNodePortSettings sequence("s", true, true);
    const auto copy = sequence.clone();
    EXPECT_TRUE(copy->isCheckable());
    EXPECT_TRUE(copy->isChecked());
    EXPECT_TRUE(copy->equals(sequence));

    StringNodePortSettings text("t");
    // The default of a text port is a std::string, while the port's data holds std::u16string;
    // passing the wrong one throws and leaves the default empty.
    EXPECT_THROW(text.setDefaultValue(std::u16string(u"x")), std::bad_any_cast);
    EXPECT_EQ(std::any_cast<std::string>(text.defaultValue()), "");
    text.setDefaultValue(std::string("x"));
    // A clone carries the default along; this needs its own check because equals would not reveal
    // a lost one.
    EXPECT_EQ(std::any_cast<std::string>(text.clone()->defaultValue()), "x");

    GradientNodePortSettings gradient("g");
    EXPECT_EQ(std::any_cast<GradientData>(gradient.defaultValue()), GradientData::makeDefault());
}

} // namespace portSettingsTest
