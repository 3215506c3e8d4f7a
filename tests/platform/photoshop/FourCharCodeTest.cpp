/*
 * Checks how four characters pack into a 32-bit code and how a code is written out as text.
 */
#include <gtest/gtest.h>

#include "platform/photoshop/FourCharCode.h"
#include "platform/photoshop/PITypes.h"

TEST(FourCharCode, PrintableCodesReadAsTextOthersAsHex)
{
    struct Case
    {
        std::uint32_t code;
        const char* text;
    };
    // One unprintable byte turns the whole code to hex: 0x4C79720A is "Lyr" followed by a newline.
    const Case cases[] = {
        {fourCharCode("Lyr "), "'Lyr '"}, {kTypeObjectReference, "'obj '"}, {fourCharCode("#Prc"), "'#Prc'"},
        {0x0001002Au, "0x0001002a"},      {0x4C79720Au, "0x4c79720a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fourCharCodeText(c.code), c.text);
}

TEST(FourCharCode, FirstCharacterIsTheMostSignificantByte)
{
    EXPECT_EQ(kTypeInteger, 0x6C6F6E67u);
    // The two padding spaces count as characters, 0x20 each.
    EXPECT_EQ(fourCharCode("Nm  "), 0x4E6D2020u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(noAliasMarkerHandle()), std::uintptr_t(0x75747874u));
}
