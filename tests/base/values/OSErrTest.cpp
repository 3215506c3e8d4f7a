#include <gtest/gtest.h>

#include "base/values/OSErr.h"

TEST(OSErr, SystemCodesKeepTheirLowSixteenBits)
{
    static_assert(sizeof(OSErr) == 2 && OSErr(-1) < 0, "OSErr is a signed 16-bit integer");
    EXPECT_EQ(fourCharCode("Parm"), 0x5061726Du);
    EXPECT_EQ(kErrParm, OSErr(0x726D));
    EXPECT_EQ(kErrBWer, OSErr(0x6572));
    EXPECT_EQ(kErrNotImplemented, OSErr(0x4D50));
    // A code whose low half has the top bit set stays negative, as the host has it.
    EXPECT_EQ(osErrFromCode(0x0000FFCEu), paramErr);
}
