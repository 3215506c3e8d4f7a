/*
 * Checks list parameter settings: how captions, separators and values become rows, how an option
 * index maps to a row and to a run value, and how entries pass through JSON, binary and stream
 * data. Many tests start from abcWithSeparator, where option and row numbers differ from B on. The
 * load tests also hold that refused data leaves the old entries in place, and the size test that a
 * list stops at kMaxListItems.
 */
#include "tests/model/parameters/TestFixtures.h"
#include "tests/support/TestApplication.h"

#include "files/stream/BinaryStreamReader.h"
#include "files/stream/BinaryWriting.h"
#include "model/parameters/ListNodeParameterSettings.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// With values left empty, each option's value is its index: 0, 1, 2. The {1} asks for a separator
// at row 1, which gives the rows A, separator, B, C.
std::unique_ptr<ListNodeParameterSettings> abcWithSeparator(QList<std::int32_t> values = {},
                                                            int defaultOption = 0)
{
    return std::unique_ptr<ListNodeParameterSettings>(newListNodeParameterSettings(
        0, "Mode:", "mode", defaultOption, {"A", "B", "C"}, {1}, "", false, values));
}

ListItemData option(std::int32_t v, const QString& caption, bool isDefault = false)
{
    return {isDefault, false, v, caption};
}

// Only the separator flag counts in such a row; its value, caption and default mark are neither
// written to JSON nor compared.
const ListItemData kSeparator{false, true, 0, QString()};

} // namespace

TEST(ListSettings, BuildsEntriesFromCaptionsAndSeparatorRows)
{
    const auto s = abcWithSeparator();
    EXPECT_EQ(s->items(),
              (ListItemDataList{option(0, "A", true), kSeparator, option(1, "B"), option(2, "C")}));
    EXPECT_EQ(s->itemValues(), (QList<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(s->separatorRows(), (QList<int>{1}));
    EXPECT_EQ(s->checked, false);
}

TEST(ListSettings, SeparatorRowsPastTheLastCaptionAreIgnored)
{
    // Separator rows are positions in the finished list. Row 0 comes before A, row 2 falls between
    // A at row 1 and B at row 3, and row 9 is never reached. Only one value is given, so A gets 7
    // and B falls back to its index, 1.
    const std::unique_ptr<ListNodeParameterSettings> s(
        newListNodeParameterSettings(0, "", "m", 1, {"A", "B"}, {0, 2, 9}, "", false, {7}));
    EXPECT_EQ(s->items(), (ListItemDataList{kSeparator, option(7, "A"), kSeparator, option(1, "B", true)}));
}

TEST(ListSettings, NewObjectHoldsOneDefaultEntry)
{
    ListNodeParameterSettings s;
    EXPECT_EQ(s.items(), (ListItemDataList{option(0, "0", true)}));
    EXPECT_EQ(s.itemValues(), (QList<std::int32_t>{0}));
    EXPECT_TRUE(s.separatorRows().isEmpty());
}

struct MappingCase
{
    int option;
    int row;
};

class ListOptionRowMapping : public ::testing::TestWithParam<MappingCase>
{
};

// Entries A | separator | B | C: options 0, 1, 2 stand at rows 0, 2, 3.
TEST_P(ListOptionRowMapping, ConvertsBothWays)
{
    const auto s = abcWithSeparator();
    EXPECT_EQ(s->optionToRow(GetParam().option), GetParam().row);
    EXPECT_EQ(s->rowToOption(GetParam().row), GetParam().option);
}

INSTANTIATE_TEST_SUITE_P(AbcWithSeparator, ListOptionRowMapping,
                         ::testing::Values(MappingCase{0, 0}, MappingCase{1, 2}, MappingCase{2, 3}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(ListSettings, MappingOverSeveralSeparators)
{
    // X | sep | sep | Y | sep | Z: rows 0, 3, 5.
    ListNodeParameterSettings s;
    s.setItems({option(0, "X"), kSeparator, kSeparator, option(1, "Y"), kSeparator, option(2, "Z")});
    EXPECT_EQ(s.separatorRows(), (QList<int>{1, 2, 4}));
    const int rows[] = {0, 3, 5};
    for (int o = 0; o < 3; ++o) {
        EXPECT_EQ(s.optionToRow(o), rows[o]) << o;
        EXPECT_EQ(s.rowToOption(rows[o]), o) << o;
    }
}

struct RunValueCase
{
    int option;
    std::int32_t expected;
};

class ListRunValue : public ::testing::TestWithParam<RunValueCase>
{
};

TEST_P(ListRunValue, OptionIndexIsLimitedToTheOptions)
{
    const auto s = abcWithSeparator({10, 20, 30}, 2);
    EXPECT_EQ(s->valueOfOption(GetParam().option), GetParam().expected);
}

// Option 7 lies past the last index, 2, and reads the last value, 30; option -3 lies below 0 and
// reads the first, 10.
INSTANTIATE_TEST_SUITE_P(Values102030, ListRunValue,
                         ::testing::Values(RunValueCase{0, 10}, RunValueCase{1, 20}, RunValueCase{2, 30},
                                           RunValueCase{7, 30}, RunValueCase{-3, 10}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// A list without options is one the image editor fills when the node runs
// (contours, patterns): its option is a position in that list, handed on as
// it is for the command to clamp; a new node's is -1, the first item.
TEST(ListSettings, ListWithoutOptionsReadsTheOptionAsAPosition)
{
    ListNodeParameterSettings s;
    // The list has a row but no option, and the options are what counts: nothing is limited, so 99
    // comes back as 99.
    s.setItems({kSeparator});
    EXPECT_EQ(s.defaultOption(), -1);
    for (const int option : {-1, 0, 2, 99})
        EXPECT_EQ(s.valueOfOption(option), option);
}

TEST(ListSettings, DefaultOptionIsFirstMarkedElseLast)
{
    const auto s = abcWithSeparator({10, 20, 30}, 2);
    EXPECT_EQ(s->defaultOption(), 2);
    EXPECT_EQ(s->defaultRow(), 3);
    ListNodeParameterSettings none;
    // No entry is marked, so the default falls on the last option: b is option 1, at row 2 because
    // the separator takes row 1. lastDefaultRow does not fall back and gives -1.
    none.setItems({option(5, "a"), kSeparator, option(6, "b")});
    EXPECT_EQ(none.defaultOption(), 1);
    EXPECT_EQ(none.defaultRow(), 2);
    EXPECT_EQ(none.lastDefaultRow(), -1);
}

TEST(ListSettings, JsonEntriesFollowTheSeparatorRule)
{
    ListNodeParameterSettings s;
    int typeRead = 0;
    ASSERT_TRUE(s.loadFromJson(fixtures::readJson("list_settings_items.json"), SettingsPart::All, typeRead));
    EXPECT_EQ(s.items(), (ListItemDataList{option(5, "Five", true), kSeparator, option(7, "X")}));
    EXPECT_EQ(s.itemValues(), (QList<std::int32_t>{5, 7}));
    EXPECT_EQ(s.separatorRows(), (QList<int>{1}));
}

TEST(ListSettings, JsonWithoutArrayIsRefusedAndKeepsEntries)
{
    const auto s = abcWithSeparator();
    const ListItemDataList before = s->items();
    int typeRead = 0;
    // An object in place of the array and a missing key are both refused. An empty array is valid
    // and empties the list.
    EXPECT_FALSE(s->loadFromJson({{"type", 4}, {"id", "m"}, {"list_items", QJsonObject()}}, SettingsPart::All,
                                 typeRead));
    EXPECT_FALSE(s->loadFromJson({{"type", 4}, {"id", "m"}}, SettingsPart::All, typeRead));
    EXPECT_EQ(s->items(), before);
    EXPECT_TRUE(s->loadFromJson({{"type", 4}, {"id", "m"}, {"list_items", QJsonArray()}}, SettingsPart::All,
                                typeRead));
    EXPECT_TRUE(s->items().isEmpty());
}

TEST(ListSettings, JsonWritesSeparatorsWithTheirFlagOnly)
{
    const auto s = abcWithSeparator({10, 20, 30}, 1);
    QJsonObject json;
    s->saveToJson(json, SettingsPart::TypeData);
    const QJsonArray items = json.value("list_items").toArray();
    // Three options and one separator. The assertion ends the test on a wrong size, before entries
    // 1 and 2 are looked at.
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[1].toObject(), (QJsonObject{{"separator", true}}));
    EXPECT_EQ(items[2].toObject(),
              (QJsonObject{{"separator", false}, {"int_val", 20}, {"str_val", "B"}, {"default", true}}));
}

TEST(ListSettings, BinaryTypeDataMatchesTheLayout)
{
    const auto s = abcWithSeparator({10, 20, 30}, 1);
    QByteArray bytes;
    s->saveToBinData(bytes, SettingsPart::TypeData);
    EXPECT_EQ(bytes, fixtures::readHex("list_settings_typedata.hex"));
}

struct StoredDefaultCase
{
    qint32 storedRow;
    int expectedDefaultRow;
};

class ListBinaryDefaultRow : public ::testing::TestWithParam<StoredDefaultCase>
{
};

TEST_P(ListBinaryDefaultRow, OutOfRangeRowMakesTheFirstEntryDefault)
{
    QByteArray bytes;
    // The fixture holds the type data alone, while loading reads the type id first, so the id is
    // put in front.
    binary::appendInt32(bytes, 4);
    QByteArray typeData = fixtures::readHex("list_settings_typedata.hex");
    // The type data ends with the default row as an int32. Cutting it off lets each case store its
    // own row behind the same entries.
    typeData.chop(4);
    binary::appendInt32(typeData, GetParam().storedRow);
    bytes += typeData;
    ListNodeParameterSettings s;
    BinaryStreamReader reader(bytes);
    int typeRead = 0;
    ASSERT_TRUE(s.loadFromBinData(reader, SettingsPart::TypeData, typeRead, 252));
    int defaults = 0;
    for (int row = 0; row < s.items().size(); ++row)
        if (s.items()[row].isDefault) {
            ++defaults;
            EXPECT_EQ(row, GetParam().expectedDefaultRow);
        }
    // The check in the loop runs for marked rows only, so without this count a load that marks no
    // entry would pass.
    EXPECT_EQ(defaults, 1);
    EXPECT_EQ(s.itemValues(), (QList<std::int32_t>{10, 20, 30}));
    EXPECT_EQ(s.separatorRows(), (QList<int>{1}));
}

// Rows 0 to 3 exist, so -1 and 4 fall back to row 0. Row 1 is the separator; it is in range and so
// takes the default mark.
INSTANTIATE_TEST_SUITE_P(Rows, ListBinaryDefaultRow,
                         ::testing::Values(StoredDefaultCase{2, 2}, StoredDefaultCase{3, 3},
                                           StoredDefaultCase{-1, 0}, StoredDefaultCase{4, 0},
                                           StoredDefaultCase{1, 1}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(ListSettings, StreamCountBeyondTheLimitIsRefused)
{
    const auto s = abcWithSeparator();
    const ListItemDataList before = s->items();
    // One above the limit, a negative count, and 2^40. The low 32 bits of 2^40 are all zero, so a
    // count narrowed to 32 bits before the check would pass for an empty list.
    for (qint64 count : {qint64(kMaxListItems) + 1, qint64(-1), qint64(1) << 40}) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(4) << count;
        QDataStream in(bytes);
        int typeRead = 0;
        EXPECT_FALSE(s->loadFromStream(in, SettingsPart::TypeData, typeRead, 252)) << count;
    }
    QByteArray shortBytes;
    QDataStream out(&shortBytes, QIODevice::WriteOnly);
    // The count promises three entries, but the data ends after one int, one string and one bool.
    // What was read up to there must not reach the list, which the last line checks for all four
    // failed loads.
    out << qint32(4) << qint64(3) << qint32(1) << QString("x") << false;
    QDataStream in(shortBytes);
    int typeRead = 0;
    EXPECT_FALSE(s->loadFromStream(in, SettingsPart::TypeData, typeRead, 252));
    EXPECT_EQ(s->items(), before);
}

TEST(ListSettings, NoListGrowsPastTheBinaryCount)
{
    ListNodeParameterSettings s;
    ListItemDataList many(kMaxListItems + 3, option(1, "x"));
    s.setItems(many);
    EXPECT_EQ(s.items().size(), kMaxListItems);
    QByteArray bytes;
    s.saveToBinData(bytes, SettingsPart::TypeData);
    // The saved data opens with the count in two bytes. At the limit both are 0xFF, which is
    // 65535, so one entry more could not be written.
    EXPECT_EQ(quint8(bytes[0]), 0xFF);
    EXPECT_EQ(quint8(bytes[1]), 0xFF);

    QJsonArray array;
    for (int i = 0; i < kMaxListItems + 1; ++i)
        array.append(QJsonObject{{"int_val", i}, {"str_val", "e"}});
    const auto small = abcWithSeparator();
    int typeRead = 0;
    // JSON with one entry too many is refused as a whole and the four old rows stay, whereas
    // setItems and newListNodeParameterSettings cut the list at the limit.
    EXPECT_FALSE(
        small->loadFromJson({{"type", 4}, {"id", "m"}, {"list_items", array}}, SettingsPart::All, typeRead));
    EXPECT_EQ(small->items().size(), 4);

    QStringList captions;
    for (int i = 0; i < kMaxListItems + 5; ++i)
        captions << QStringLiteral("c");
    const std::unique_ptr<ListNodeParameterSettings> built(
        newListNodeParameterSettings(0, "", "m", 0, captions, {}, "", false, {}));
    EXPECT_EQ(built->items().size(), kMaxListItems);
}

TEST(ListSettings, EqualsIgnoresSeparatorFields)
{
    ListNodeParameterSettings a;
    ListNodeParameterSettings b;
    a.setItems({option(1, "a", true), ListItemData{true, true, 9, "junk"}});
    b.setItems({option(1, "a", true), kSeparator});
    EXPECT_TRUE(a.equals(b));
    b.setItems({option(1, "a", false), kSeparator});
    EXPECT_FALSE(a.equals(b));
    // This entry has the same value and caption as kSeparator and no default mark either, so the
    // separator flag alone makes the lists differ.
    b.setItems({option(1, "a", true), option(0, "")});
    EXPECT_FALSE(a.equals(b));
}

TEST(ListSettings, ClonedSettingsReadTheSameRunValues)
{
    const auto s = abcWithSeparator({10, 20, 30}, 2);
    const std::unique_ptr<BaseNodeParameterSettings> copy(s->clone());
    const auto& typed = static_cast<const ListNodeParameterSettings&>(*copy);
    // Runs from -1 to 3, one step past either end, so that the limiting is compared as well as the
    // values of options 0 to 2.
    for (int o = -1; o < 4; ++o)
        EXPECT_EQ(typed.valueOfOption(o), s->valueOfOption(o)) << o;
    EXPECT_EQ(typed.defaultOption(), 2);
}
