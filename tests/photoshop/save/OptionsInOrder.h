#pragma once
// A format's save options filled from their first field on, in table order,
// so that a test writes a builder's options in one row as the node would
// read them; the fields after the given values keep their start values.
#include <gtest/gtest.h>

#include <initializer_list>

#include "base/catalogue/NodeValue.h"

template<class Options> Options optionsInOrder(std::initializer_list<NodeValue> values)
{
    Options o;
    int field = 0;
    for (const NodeValue& v : values) {
        if (field >= o.fieldCount() || v.index() != o.value(field).index()) {
            ADD_FAILURE() << "value " << field << " is not of its field's type";
            return o;
        }
        o.value(field++) = v;
    }
    return o;
}
