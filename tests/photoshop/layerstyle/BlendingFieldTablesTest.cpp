// The blending options' tables of field records: the rules the options
// classes and the blending nodes rely on when they address a field by its
// index, and the keys the builders write and read under.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <variant>

#include "photoshop/layerstyle/BlendingOptions.h"
#include "tests/photoshop/core/HostTestSupport.h"
#include "tests/photoshop/core/OptionTableRules.h"

namespace blendingFieldTablesTest {

namespace {

struct NamedTable
{
    const char* name;
    const OptionTable& (*table)();
    // The first field a flat put writes (under its key); the fields before
    // it are written by hand.
    int firstKeyed;
    // Whether the fields written by hand have a key of their own too (the
    // knockout, an enumeration under its key).
    bool handWrittenKeyed;
};

const NamedTable kTables[] = {
    {"blend channels", BlendChannelsOptions::table, kBlendChannelCount, false},
    {"advanced blending", AdvancedBlendingOptions::table, AdvancedBlendingOptions::BlendInterior, true},
    {"blend if", BlendIfOptions::table, BlendIfOptions::ThisBlackMin, false},
};

class BlendingFieldTables : public HostTest
{
};

} // namespace

// Each record is named once at its place, and starts from its input's
// default, the value a node's read falls back to and a blend-if level takes
// when it is not set.
TEST(BlendingFieldTablesWithoutAHost, EachRecordIsNamedOnceAtItsPlaceFromItsDefault)
{
    for (const NamedTable& t : kTables) {
        SCOPED_TRACE(t.name);
        const OptionTable& table = t.table();
        expectEachRecordNamedOnceAtItsPlace(table);
        const OptionValues values(table);
        for (int field = 0; field < static_cast<int>(table.size()); ++field) {
            const OptionField& record = table[static_cast<std::size_t>(field)];
            SCOPED_TRACE(record.input.key);
            EXPECT_TRUE(std::holds_alternative<std::monostate>(record.start));
            EXPECT_EQ(values.value(field), record.input.defaultValue());
            EXPECT_FALSE(values.isSet(field));
        }
    }
}

// The channels are the ten the builders map by field; the blend-if channel
// list is gray and then those ten, in the same order.
TEST(BlendingFieldTablesWithoutAHost, TheBlendIfChannelsAreGrayAndTheBlendChannels)
{
    const auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    ASSERT_EQ(BlendChannelsOptions::table().size(), static_cast<std::size_t>(kBlendChannelCount));
    const ParameterDeclaration& channel = BlendIfOptions::table()[BlendIfOptions::Channel].input;
    ASSERT_EQ(channel.listCaptions.size(), static_cast<std::size_t>(kBlendChannelCount + 1));
    EXPECT_EQ(channel.listCaptions.front(), "Gray");
    for (int c = 0; c < kBlendChannelCount; ++c) {
        const ParameterDeclaration& input = BlendChannelsOptions::table()[static_cast<std::size_t>(c)].input;
        EXPECT_EQ(lower(channel.listCaptions[static_cast<std::size_t>(c + 1)]), lower(input.caption)) << c;
    }
}

// Each field a builder writes or reads under a key has one of its own, and
// none shares it; a field written by hand inside a list or an object has none.
TEST_F(BlendingFieldTables, EachKeyedFieldHasAKeyOfItsOwn)
{
    for (const NamedTable& t : kTables) {
        SCOPED_TRACE(t.name);
        const OptionTable& table = t.table();
        std::set<DescriptorTypeID> ids;
        for (int field = 0; field < static_cast<int>(table.size()); ++field) {
            SCOPED_TRACE(table[static_cast<std::size_t>(field)].input.key);
            DescriptorTypeID id = 0;
            ASSERT_EQ(table[static_cast<std::size_t>(field)].key.resolve(id), noErr);
            const bool keyed = field >= t.firstKeyed || t.handWrittenKeyed;
            EXPECT_EQ(id != 0, keyed);
            if (keyed) {
                EXPECT_TRUE(ids.insert(id).second);
            }
        }
    }
}

} // namespace blendingFieldTablesTest
