/*
 * Tests the table of colour names, first by looking up single names and then by walking the whole
 * table and parsing each entry as a colour.
 */
#include "base/values/NamedColors.h"
#include "base/values/Color.h"

#include <gtest/gtest.h>

namespace {

TEST(NamedColors, LooksUpExactLowerCaseNamesOnly)
{
    // One entry is stored in short form: "789" stands for 778899, the value its other spelling
    // lightslategrey has in full.
    const std::pair<const char*, const char*> hits[] = {
        {"aliceblue", "f0f8ff"},      {"burntsienna", "ea7e5d"},   {"lightslategray", "789"},
        {"lightslategrey", "778899"}, {"rebeccapurple", "663399"}, {"gray", "808080"},
        {"grey", "808080"},           {"aqua", "00ffff"},          {"cyan", "00ffff"},
        {"fuchsia", "ff00ff"},        {"magenta", "ff00ff"},       {"yellowgreen", "9acd32"},
    };
    for (const auto& [name, value] : hits) {
        const std::string* found = findNamedColor(name);
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(*found, value) << name;
    }
    // The lookup neither folds case nor trims spaces, and "re", the beginning of "red", is no
    // match.
    for (const char* miss : {"AliceBlue", "transparent", "alice blue", " red", "re", ""}) {
        EXPECT_EQ(findNamedColor(miss), nullptr) << miss;
    }
}

TEST(NamedColors, HoldsTheCssNamesPlusBurntSienna)
{
    // The 148 CSS names and one more.
    EXPECT_EQ(namedColors().size(), 149u);
}

TEST(NamedColors, EveryNameParsesOpaqueAndNamedToItsValue)
{
    for (const auto& [name, value] : namedColors()) {
        SCOPED_TRACE(name);
        const Color byName = Color::parse(name);
        // The table holds bare digits, so the parser needs the "#" in front.
        const Color byValue = Color::parse("#" + value);
        EXPECT_TRUE(byName.isValid());
        EXPECT_EQ(byName.format(), ColorFormat::Named);
        EXPECT_EQ(byName.alpha(), 255);
        // Only the channels are compared, since the two colours differ in format.
        EXPECT_TRUE(byName.sameRgba(byValue));
        ASSERT_TRUE(value.size() == 6 || name == "lightslategray");
        for (char c : value) {
            EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
        }
    }
}

} // namespace
