// The tables of fields of the shape commands and of the gradient and pattern
// contents the shapes share with the fill layers: the rules the options and
// the node families rely on when they address a field by its index, and the
// records a shape's gradient shares with a fill layer's.
#include <gtest/gtest.h>

#include "photoshop/shapes/ShapeBuilders.h"

// The rules of every table are tested over the tables the catalogue
// describes (tests/catalogue/registration/OptionTablesTest.cpp); the
// pattern's name is a list that keeps its item's text, and its field holds
// that text.
TEST(ShapeFieldTables, APatternsFieldHoldsItsItemsText)
{
    EXPECT_TRUE(PatternFillOptions::table()[PatternFillOptions::Pattern].input.listKeepsItemText);
    EXPECT_EQ(valueTypeOf(PatternFillOptions().value(PatternFillOptions::Pattern)), NeutralValueType::String);
}

// Every field of a shape's gradient but its method is the fill gradient's
// field of the same key, declared alike (caption, type, default, range,
// step, units, list items) and put under the same descriptor key.
TEST(ShapeFieldTables, AShapesGradientSharesTheFillGradientsRecords)
{
    const OptionTable& fill = GradientFillOptions::table();
    int shared = 0;
    for (const OptionField& record : ShapeGradient::table()) {
        SCOPED_TRACE(record.input.key);
        if (record.input.index == ShapeGradient::Method)
            continue;
        const OptionField* same = nullptr;
        for (const OptionField& f : fill)
            if (f.input.key == record.input.key)
                same = &f;
        ASSERT_NE(same, nullptr);
        ++shared;
        const ParameterDeclaration& a = record.input;
        const ParameterDeclaration& b = same->input;
        EXPECT_EQ(a.caption, b.caption);
        EXPECT_EQ(a.type, b.type);
        EXPECT_EQ(a.boolDefault, b.boolDefault);
        EXPECT_EQ(a.decimalDefault, b.decimalDefault);
        EXPECT_EQ(a.decimalMinimum, b.decimalMinimum);
        EXPECT_EQ(a.decimalMaximum, b.decimalMaximum);
        EXPECT_EQ(a.decimalStep, b.decimalStep);
        EXPECT_EQ(a.units, b.units);
        EXPECT_EQ(a.listCaptions, b.listCaptions);
        // Both records' keys are codes: no host converts them.
        DescriptorTypeID key = 1;
        DescriptorTypeID sameKey = 2;
        ASSERT_EQ(record.key.resolve(key), noErr);
        ASSERT_EQ(same->key.resolve(sameKey), noErr);
        EXPECT_EQ(key, sameKey);
    }
    EXPECT_EQ(shared, static_cast<int>(fill.size()));
}
