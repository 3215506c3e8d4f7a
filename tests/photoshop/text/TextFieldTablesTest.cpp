// The text options' tables of fields: the rules the options, the setters and
// the getters rely on when they address a field by its index.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

#include "photoshop/text/TextBoxBuilders.h"
#include "photoshop/text/TextContentBuilders.h"
#include "photoshop/text/TextLayerBuilders.h"
#include "photoshop/text/TextParagraphBuilders.h"
#include "photoshop/text/TypeCommandBuilders.h"

namespace {

struct NamedTable
{
    const char* name;
    const OptionTable& (*table)();
};

const NamedTable kTables[] = {
    {"text box", TextBoxOptions::table},
    {"character style", TextFontOptions::table},
    {"paragraph style", TextParagraphOptions::table},
    {"new text layer", NewTextLayerOptions::table},
    {"text warp", TextWarpOptions::table},
};

} // namespace

// A record's input index is its place (the options' enum names both), its
// input key and caption and its getter output's key are its own within the
// table, and a start value other than the input's default is of the input's
// value type.
TEST(TextFieldTables, EachRecordIsNamedOnceAtItsPlace)
{
    for (const NamedTable& t : kTables) {
        SCOPED_TRACE(t.name);
        std::set<std::string> keys;
        std::set<std::string> captions;
        std::set<std::string> outputKeys;
        const OptionTable& table = t.table();
        for (std::size_t i = 0; i < table.size(); ++i) {
            const OptionField& f = table[i];
            EXPECT_EQ(f.input.index, static_cast<std::int32_t>(i)) << f.input.key;
            EXPECT_TRUE(keys.insert(f.input.key).second) << f.input.key;
            EXPECT_TRUE(captions.insert(f.input.caption).second) << f.input.caption;
            EXPECT_TRUE(outputKeys.insert(f.outputKey.empty() ? f.input.key : f.outputKey).second) << f.input.key;
            if (!std::holds_alternative<std::monostate>(f.start)) {
                EXPECT_EQ(valueTypeOf(f.start), f.input.valueType()) << f.input.key;
            }
        }
    }
}
