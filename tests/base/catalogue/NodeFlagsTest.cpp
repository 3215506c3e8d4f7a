#include <gtest/gtest.h>

#include <set>

#include "base/catalogue/NodeFlags.h"

TEST(NodeFlags, FortyFiveDistinctTypesSkipTheirCommand)
{
    const auto& skipping = nodeTypesSkippingCommandOnFlag();
    EXPECT_EQ(skipping.size(), 45u);
    EXPECT_EQ(std::set<std::string>(skipping.begin(), skipping.end()).size(), skipping.size());
    for (const std::string& identifier : skipping) {
        EXPECT_FALSE(nodeTypeFlag(identifier)) << identifier;
    }
}

TEST(NodeFlags, FlagByIdentifier)
{
    const struct
    {
        const char* identifier;
        bool flag;
    } cases[] = {
        {"ClearHistory", false},
        {"SaveToPSD", false},
        {"DuplicateLayerByName", false},
        {"RunUPXfromFile", false},
        {"PlayActionByIndex", false},
        {"SmartObjectEditContents", false},
        {"Save", false},
        {"SaveAs", true},
        {"AddFilterMask", true},
        {"FiltersBlurLensBlur", true},
        {"undo", true},
        {"", true},
        {"DuplicateLayer", true},
        {"StartNode", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nodeTypeFlag(c.identifier), c.flag) << c.identifier;
    }
}
