/*
 * Checks the conversions between the indexes of blend modes and colour labels and the type ids
 * Photoshop uses, in both directions. Some blend modes have a fixed four-character code, others a
 * text id that the host must turn into a number, so those need a host and can fail. The two
 * reverse lookups differ for an unknown id: blend modes give -1, labels give 0.
 */
#include "photoshop/core/BlendModes.h"
#include "tests/photoshop/core/HostTestSupport.h"

TEST_F(HostTest, BlendModeIndexesMapToTheirIdsAndBack)
{
    struct Case
    {
        std::int32_t index;
        std::uint32_t code;   // 0 for a text-id mode
        const char* stringID; // null for a four-character mode
    };
    const Case cases[] = {
        {0, fourCharCode("Nrml"), nullptr},
        {1, fourCharCode("Dslv"), nullptr},
        {3, fourCharCode("Mltp"), nullptr},
        {5, 0, "linearBurn"},
        {6, 0, "darkerColor"},
        {10, 0, "linearDodge"},
        {11, 0, "lighterColor"},
        {15, 0, "vividLight"},
        {18, 0, "hardMix"},
        {21, 0, "blendSubtraction"},
        {22, 0, "blendDivide"},
        {23, fourCharCode("H   "), nullptr},
        {25, fourCharCode("Clr "), nullptr},
        {26, fourCharCode("Lmns"), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // The number of a text id is the host's to assign, so the expected value is asked for at
        // run time.
        const std::uint32_t expected = c.stringID ? host->stringId(c.stringID) : c.code;
        EXPECT_EQ(BlendModeToTypeID(c.index), expected);
    }
    // Covers the indexes the table leaves out, and would catch two modes sharing an id.
    for (std::int32_t index = 0; index <= 26; ++index)
        EXPECT_EQ(TypeIDToBlendMode(BlendModeToTypeID(index)), index) << index;
}

TEST_F(HostTest, BlendModeOutsideTheTableIsNormalAndUnknownIdsAreMinusOne)
{
    for (std::int32_t index : {-1, 0, 27, 1000})
        EXPECT_EQ(BlendModeToTypeID(index), fourCharCode("Nrml")) << index;
    EXPECT_EQ(TypeIDToBlendMode(host->stringId("passThrough")), -1);
    EXPECT_EQ(TypeIDToBlendMode(fourCharCode("Xxxx")), -1);
    // A failed conversion falls back to Normal; the failed id is skipped back.
    host->injectFault(HostFault::onStringId("pinLight", OSErr(-40)));
    EXPECT_EQ(BlendModeToTypeID(17), fourCharCode("Nrml"));
    // Arms the fault again for the reverse lookup, which converts text ids as it searches.
    host->injectFault(HostFault::onStringId("pinLight", OSErr(-40)));
    EXPECT_EQ(TypeIDToBlendMode(host->stringId("pinLight")), -1);
    // hardMix is 18, just after pinLight at 17, so the failed entry must not end the search.
    EXPECT_EQ(TypeIDToBlendMode(host->stringId("hardMix")), 18);
}

TEST_F(NoHostTest, FourCharacterBlendModesNeedNoHost)
{
    EXPECT_EQ(BlendModeToTypeID(3), fourCharCode("Mltp"));
    EXPECT_EQ(TypeIDToBlendMode(fourCharCode("Scrn")), 8);
    // Index 5 is the text id linearBurn; without a host this throws instead of falling back to
    // Normal.
    EXPECT_EQ(thrownCode([] { BlendModeToTypeID(5); }), kErrParm);
}

TEST(ColorLabels, MapBothWaysWithNoneForEverythingElse)
{
    const std::uint32_t codes[] = {fourCharCode("None"), fourCharCode("Rd  "), fourCharCode("Orng"),
                                   fourCharCode("Ylw "), fourCharCode("Grn "), fourCharCode("Bl  "),
                                   fourCharCode("Vlt "), fourCharCode("Gry ")};
    for (std::int32_t i = 0; i < 8; ++i) {
        EXPECT_EQ(ColorLabelToTypeID(i), codes[i]) << i;
        EXPECT_EQ(TypeIDToColorLabel(codes[i]), i) << i;
    }
    for (std::int32_t i : {-1, 8, 99})
        EXPECT_EQ(ColorLabelToTypeID(i), fourCharCode("None")) << i;
    // 0 is the index of 'None', so an unknown label reads as no label.
    EXPECT_EQ(TypeIDToColorLabel(fourCharCode("Pink")), 0);
}
