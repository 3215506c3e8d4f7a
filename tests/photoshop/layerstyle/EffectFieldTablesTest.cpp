// The layer effects' tables of field records: the rules the options classes
// and the setter and getter families rely on when they address a field by
// its index, and the write order that must put every field once.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <variant>

#include "photoshop/layerstyle/EffectFields.h"
#include "photoshop/layerstyle/LayerEffectOptions.h"

namespace {

struct NamedTable
{
    const char* name;
    const EffectTable& (*table)();
};

const NamedTable kTables[] = {
    {"Drop Shadow", DropShadowOptions::table},
    {"Inner Shadow", InnerShadowOptions::table},
    {"Color Overlay", ColorOverlayOptions::table},
    {"Gradient Overlay", GradientOverlayOptions::table},
    {"Stroke", StrokeOptions::table},
    {"Bevel & Emboss", BevelOptions::table},
    {"Bevel Contour", BevelContourOptions::table},
    {"Bevel Texture", BevelTextureOptions::table},
    {"Inner Glow", InnerGlowOptions::table},
    {"Outer Glow", OuterGlowOptions::table},
    {"Pattern Overlay", PatternOverlayOptions::table},
    {"Satin", SatinOptions::table},
};

bool isPair(EffectValue kind)
{
    return kind == EffectValue::OffsetPair || kind == EffectValue::PhasePair;
}

} // namespace

// A record's input index is its place (the class's enum names both), its
// input key and caption are its own within the table, it starts from a value
// of its own (a preset's name for a contour or pattern list, else of the
// input's type), every number input steps by 1, and a pattern list keeps its
// item's text.
TEST(EffectFieldTables, EachRecordIsNamedOnceAtItsPlace)
{
    for (const NamedTable& t : kTables) {
        SCOPED_TRACE(t.name);
        std::set<std::string> keys;
        std::set<std::string> captions;
        const EffectTable& table = t.table();
        ASSERT_EQ(table.fields().size(), static_cast<std::size_t>(table.size()));
        for (int field = 0; field < table.size(); ++field) {
            const EffectRecord& record = table.record(field);
            const ParameterDeclaration& input = record.field.input;
            SCOPED_TRACE(input.key);
            EXPECT_EQ(input.index, field);
            EXPECT_EQ(table.fields()[static_cast<std::size_t>(field)].input.key, input.key);
            EXPECT_TRUE(keys.insert(input.key).second);
            EXPECT_TRUE(captions.insert(input.caption).second);
            ASSERT_FALSE(std::holds_alternative<std::monostate>(record.field.start));
            const bool named = record.kind == EffectValue::Contour || record.kind == EffectValue::Pattern;
            EXPECT_EQ(valueTypeOf(record.field.start), named ? NeutralValueType::String : input.valueType());
            if (input.type == NeutralParameterType::Decimal) {
                EXPECT_EQ(input.decimalStep, 1.0);
            }
            EXPECT_EQ(input.listKeepsItemText, record.kind == EffectValue::Pattern);
        }
    }
}

// A pair is its X and then its Y, of one kind; a unit float
// has its unit and a closed range to clamp into; an enumeration's fallback is
// one of its values; a field that gives way to another names a field of the
// table.
TEST(EffectFieldTables, EachKindHasWhatItsWriteNeeds)
{
    for (const NamedTable& t : kTables) {
        SCOPED_TRACE(t.name);
        const EffectTable& table = t.table();
        for (int field = 0; field < table.size(); ++field) {
            const EffectRecord& record = table.record(field);
            SCOPED_TRACE(record.field.input.key);
            if (isPair(record.kind) && record.coordinate == 0) {
                ASSERT_LT(field + 1, table.size());
                const EffectRecord& y = table.record(field + 1);
                EXPECT_EQ(y.kind, record.kind);
                EXPECT_EQ(y.coordinate, 1);
            }
            if (isPair(record.kind) && record.coordinate == 1) {
                ASSERT_GT(field, 0);
                EXPECT_EQ(table.record(field - 1).coordinate, 0);
            }
            if (record.kind == EffectValue::UnitFloat) {
                EXPECT_NE(record.unit, 0u);
                EXPECT_GT(record.field.input.decimalMinimum, -1e6);
                EXPECT_LT(record.field.input.decimalMaximum, 1e6);
            }
            if (record.kind == EffectValue::Enumeration) {
                ASSERT_NE(record.enumeration, nullptr);
                EXPECT_LT(record.enumeration->fallback, record.enumeration->values.size());
            }
            if (record.blockedBy >= 0) {
                EXPECT_LT(record.blockedBy, table.size());
                EXPECT_NE(record.blockedBy, field);
            }
        }
    }
}

// The write order puts every field once: each field but a pair's Y (written
// with its X) stands in it exactly once, and nothing stands in it twice.
TEST(EffectFieldTables, TheWriteOrderPutsEveryFieldOnce)
{
    for (const NamedTable& t : kTables) {
        SCOPED_TRACE(t.name);
        const EffectTable& table = t.table();
        const std::vector<int>& order = table.writeOrder();
        for (int field = 0; field < table.size(); ++field) {
            SCOPED_TRACE(table.record(field).field.input.key);
            const auto times = std::count(order.begin(), order.end(), field);
            const EffectRecord& record = table.record(field);
            if (isPair(record.kind) && record.coordinate == 1)
                EXPECT_LE(times, 1);
            else
                EXPECT_EQ(times, 1);
        }
        for (int field : order) {
            EXPECT_GE(field, 0);
            EXPECT_LT(field, table.size());
        }
    }
}
