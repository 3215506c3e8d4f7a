// The text options' tables of fields: the rules the options, the setters and
// the getters rely on when they address a field by its index.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "photoshop/text/TextBoxBuilders.h"
#include "photoshop/text/TextContentBuilders.h"
#include "photoshop/text/TextLayerBuilders.h"
#include "photoshop/text/TextParagraphBuilders.h"
#include "photoshop/text/TypeCommandBuilders.h"
#include "tests/photoshop/core/OptionTableRules.h"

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

// The rules of every table (tests/photoshop/core/OptionTableRules.h), and a
// getter output's key is its own within the table too.
TEST(TextFieldTables, EachRecordIsNamedOnceAtItsPlace)
{
    for (const NamedTable& t : kTables) {
        SCOPED_TRACE(t.name);
        const OptionTable& table = t.table();
        expectEachRecordNamedOnceAtItsPlace(table);
        std::set<std::string> outputKeys;
        for (const OptionField& f : table)
            EXPECT_TRUE(outputKeys.insert(f.outputKey.empty() ? f.input.key : f.outputKey).second) << f.input.key;
    }
}
