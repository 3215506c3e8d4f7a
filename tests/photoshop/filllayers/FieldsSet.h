#pragma once
// Options built for a builder test: the fields set that a setter is to
// write, the values by field.
#include <gtest/gtest.h>

#include <initializer_list>

#include "base/catalogue/NodeValue.h"

// Options with the fields set that a setter is to write.
template<class Options> Options withSet(Options options, std::initializer_list<int> fields)
{
    for (int field : fields)
        options.markSet(field);
    return options;
}

// Options whose fields from the first on hold values, in table order, each of
// its field's type (2.0 for a Decimal, 2 for an Integer).
template<class Options> Options withValues(std::initializer_list<NodeValue> values)
{
    Options options;
    int field = 0;
    for (const NodeValue& value : values) {
        EXPECT_EQ(valueTypeOf(value), valueTypeOf(options.value(field))) << "field " << field;
        options.value(field++) = value;
    }
    return options;
}
