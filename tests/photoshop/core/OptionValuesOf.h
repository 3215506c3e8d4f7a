#pragma once
// Option values a test plays, given in one call: every field in field order,
// each value of its field's type (another type, or another count, fails the
// test).
#include <gtest/gtest.h>

#include <initializer_list>

#include "base/catalogue/NodeValue.h"
#include "photoshop/core/OptionFields.h"

inline void fillOptionValues(OptionValues& options, std::initializer_list<NodeValue> values)
{
    int field = 0;
    for (const NodeValue& value : values) {
        EXPECT_EQ(valueTypeOf(value), valueTypeOf(options.value(field))) << field;
        options.value(field++) = value;
    }
    EXPECT_EQ(field, options.fieldCount());
}

// The values of a table's fields, for a builder that takes them (a filter's
// table: Filter::table()).
template<class Filter> OptionValues valuesOf(std::initializer_list<NodeValue> values)
{
    OptionValues options(Filter::table());
    fillOptionValues(options, values);
    return options;
}
