// The save options' tables of fields: the rules the options and the Save To
// nodes rely on when they address a field by its index.
#include <gtest/gtest.h>

#include <variant>

#include "photoshop/save/PdfSave.h"
#include "photoshop/save/SaveBuilders.h"
#include "tests/photoshop/core/OptionTableRules.h"

namespace {

struct NamedTable
{
    const char* name;
    const OptionTable& (*table)();
};

const NamedTable kTables[] = {
    {"PSD", SavePSDOptions::table},   {"PNG", SavePNGOptions::table}, {"BMP", SaveBMPOptions::table},
    {"JPEG", SaveJPEGOptions::table}, {"GIF", SaveGIFOptions::table}, {"PDF", SavePDFOptions::table},
};

} // namespace

// The rules of every table (tests/photoshop/core/OptionTableRules.h), and
// the options start from each input's default: what a node's read keeps when
// an input cannot be read.
TEST(SaveFieldTables, EachRecordIsNamedOnceAtItsPlace)
{
    for (const NamedTable& t : kTables) {
        SCOPED_TRACE(t.name);
        const OptionTable& table = t.table();
        expectEachRecordNamedOnceAtItsPlace(table);
        OptionValues values(table);
        for (std::size_t i = 0; i < table.size(); ++i) {
            const ParameterDeclaration& input = table[i].input;
            EXPECT_TRUE(std::holds_alternative<std::monostate>(table[i].start)) << input.key;
            EXPECT_EQ(values.value(static_cast<int>(i)), input.defaultValue()) << input.key;
        }
    }
}
