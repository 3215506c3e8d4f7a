#pragma once
// The rules every table of option fields keeps, which the options and the
// node families rely on when they address a field by its index.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

#include "photoshop/core/OptionFields.h"

// A record's input index is its place (the options' enum names both), its
// input key and caption are its own within the table, and a start value
// other than the input's default is of the input's value type, or a String
// where the input is a list that keeps its item's text or counts in a list
// of presets (the field holds the item's or the preset's name).
inline void expectEachRecordNamedOnceAtItsPlace(const OptionTable& table)
{
    std::set<std::string> keys;
    std::set<std::string> captions;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ParameterDeclaration& input = table[i].input;
        EXPECT_EQ(input.index, static_cast<std::int32_t>(i)) << input.key;
        EXPECT_TRUE(keys.insert(input.key).second) << input.key;
        EXPECT_TRUE(captions.insert(input.caption).second) << input.caption;
        if (std::holds_alternative<std::monostate>(table[i].start))
            continue;
        const bool holdsName = (input.type == NeutralParameterType::List && input.listKeepsItemText) ||
                               table[i].inputKind == OptionInputKind::PresetName;
        EXPECT_EQ(valueTypeOf(table[i].start), holdsName ? NeutralValueType::String : input.valueType())
            << input.key;
    }
}
