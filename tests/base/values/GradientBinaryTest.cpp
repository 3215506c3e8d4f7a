/*
 * Checks the binary form of a gradient in both directions: what saveToBinData writes is held
 * against golden files, and bytes are fed to two readers. readBinDataAsStored keeps finite
 * locations, opacities and midpoints even when they are out of range or order, while
 * loadFromBinData also limits them and sorts the stops; both replace non-finite numbers. Some
 * tests take their bytes from fixtures, others build them by hand or save a gradient first. The
 * tests share no state, and expectStops compares the resulting stops.
 */
#include "GradientTestSupport.h"

#include "base/values/GradientData.h"
#include "base/values/GradientFiniteNumbers.h"
#include "base/values/LittleEndianReader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

// Holds one stop in each list. The opacity stop's midpoint of -2 lies below the loader's lower
// limit of 5, so this one gradient shows where the two readers differ.
GradientData oneStopEach()
{
    GradientData gradient;
    gradient.setSmoothness(50.5);
    gradient.addColorPoint(ForegroundColor, Color(0x12, 0x34, 0xab), 25, 70);
    gradient.addOpacityPoint(37.5, 62.5, -2);
    return gradient;
}

struct GoldenCase
{
    const char* fixture;
    GradientData gradient;
};

TEST(GradientBinary, WriterProducesTheGoldenBytes)
{
    const GoldenCase cases[] = {
        {"gradient_empty.bin", GradientData()},
        {"gradient_default.bin", GradientData::makeDefault()},
        {"gradient_one_stop_each.bin", oneStopEach()},
    };
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.fixture);
        std::vector<uint8_t> bytes{0xaa}; // the writer appends
        ASSERT_TRUE(c.gradient.saveToBinData(bytes));
        const std::vector<uint8_t> golden = readFixture(c.fixture);
        // The extra byte is the 0xaa put in beforehand. A writer that cleared its output first
        // would fail here.
        ASSERT_EQ(bytes.size(), golden.size() + 1);
        EXPECT_EQ(bytes[0], 0xaa);
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 1, bytes.end()), golden);
        EXPECT_EQ(golden.size(), GradientData::binarySize(c.gradient.colorPoints().size(),
                                                          c.gradient.opacityPoints().size()));
    }
    // Smoothness takes 8 bytes and the two counts 2 each, 12 in all. A colour stop adds 19 (type
    // 1, channels 3 x 2, location 8, midpoint 4) and an opacity stop 20 (two doubles and a
    // midpoint), so two of each give 12 + 38 + 40 = 90.
    EXPECT_EQ(GradientData::binarySize(2, 2), 90u);
    EXPECT_EQ(GradientData::binarySize(0, 0), 12u);
}

TEST(GradientBinary, WriterKeepsTheLowByteOfTheType)
{
    GradientData gradient;
    gradient.addColorPoint(0x1203, Color(0, 0, 0), 0, 50);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(gradient.saveToBinData(bytes));
    // Offset 10 is the type byte of the first colour stop, behind 8 bytes of smoothness and the
    // 2-byte colour count. 0x1203 is cut to 0x03.
    EXPECT_EQ(bytes[10], 0x03);
}

TEST(GradientBinary, BothReadersReadTheGoldenBytes)
{
    // The one-stop fixture is left out because its midpoint of -2 gives a different result in each
    // reader, so no single expected gradient would fit both.
    for (const char* fixture : {"gradient_empty.bin", "gradient_default.bin"}) {
        SCOPED_TRACE(fixture);
        const std::vector<uint8_t> golden = readFixture(fixture);
        const GradientData expected =
            std::string(fixture) == "gradient_empty.bin" ? GradientData() : GradientData::makeDefault();

        LittleEndianReader stored(golden.data(), golden.size());
        // Starting with three colour stops shows that the reader replaces old content: after the
        // empty fixture none of them may remain.
        GradientData asStored = GradientData::makeDefault();
        asStored.addColorPoint(0, Color(1, 1, 1), 3, 50);
        asStored.readBinDataAsStored(stored);
        EXPECT_EQ(asStored, expected);
        EXPECT_EQ(stored.remaining(), 0u);

        LittleEndianReader sanitized(golden.data(), golden.size());
        GradientData loaded;
        EXPECT_TRUE(loaded.loadFromBinData(sanitized));
        EXPECT_EQ(loaded, expected);
        EXPECT_EQ(sanitized.remaining(), 0u);
    }
}

TEST(GradientBinary, AsStoredReaderTakesValuesUnchangedAndLoaderClamps)
{
    const std::vector<uint8_t> golden = readFixture("gradient_one_stop_each.bin");
    LittleEndianReader stored(golden.data(), golden.size());
    GradientData asStored;
    asStored.readBinDataAsStored(stored);
    EXPECT_EQ(asStored.smoothness(), 50.5);
    expectStops(asStored, {{2, 0x12, 0x34, 0xab, 25, 70}}, {{37.5, 62.5, -2}});

    LittleEndianReader sanitized(golden.data(), golden.size());
    GradientData loaded;
    ASSERT_TRUE(loaded.loadFromBinData(sanitized));
    // Only the last midpoint differs from the as-stored result: -2 is raised to 5.
    expectStops(loaded, {{2, 0x12, 0x34, 0xab, 25, 70}}, {{37.5, 62.5, 5}});
}

TEST(GradientBinary, LoaderClampsChannelsPercentagesAndSortsOutOfOrderStops)
{
    // Smoothness 150; colour stops at 80 (red 0x0123) and 20 (midpoint 99);
    // opacity stops opacity 120 at 150 and -5 at -4.
    const std::vector<uint8_t> bytes = {
        0x00, 0x00, 0x00, 0x00, 0x00, 0xc0, 0x62, 0x40, // 150.0
        0x02, 0x00,                                     //
        0x00, 0x23, 0x01, 0x00, 0x00, 0x00, 0x00,       // type 0, rgb (0x123, 0, 0)
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x54, 0x40, // 80.0
        0x32, 0x00, 0x00, 0x00,                         // 50
        0x01, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00,       // type 1, rgb (0, 5, 0)
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x34, 0x40, // 20.0
        0x63, 0x00, 0x00, 0x00,                         // 99
        0x02, 0x00,                                     //
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x5e, 0x40, // 120.0
        0x00, 0x00, 0x00, 0x00, 0x00, 0xc0, 0x62, 0x40, // 150.0
        0x32, 0x00, 0x00, 0x00,                         //
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x14, 0xc0, // -5.0
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0xc0, // -4.0
        0x01, 0x00, 0x00, 0x00,                         // 1
    };
    LittleEndianReader sanitized(bytes.data(), bytes.size());
    GradientData loaded;
    ASSERT_TRUE(loaded.loadFromBinData(sanitized));
    EXPECT_EQ(loaded.smoothness(), 100.0);
    // Red 0x123 is 291 and becomes 255, midpoint 99 becomes 95, and the stop at 20 moves ahead of
    // the one at 80. The opacity pair (120 at 150) becomes 100 at 100, and (-5 at -4) becomes 0 at
    // 0 with its midpoint 1 raised to 5, which puts it first.
    expectStops(loaded, {{1, 0, 5, 0, 20, 95}, {0, 255, 0, 0, 80, 50}}, {{0, 0, 5}, {100, 100, 50}});

    LittleEndianReader stored(bytes.data(), bytes.size());
    GradientData asStored;
    asStored.readBinDataAsStored(stored);
    EXPECT_EQ(asStored.smoothness(), 150.0);
    // Order, locations, opacities and midpoints stay as stored, but red is 255 here too: a channel
    // above 255 does not survive either reader.
    expectStops(asStored, {{0, 255, 0, 0, 80, 50}, {1, 0, 5, 0, 20, 99}}, {{120, 150, 50}, {-5, -4, 1}});
}

TEST(GradientBinary, LoaderTurnsNotANumberIntoTheFieldsDefault)
{
    // Smoothness NaN; colour stops at 60, NaN and 30; opacity stop opacity
    // NaN at NaN. The loader's stops are finite, in 0..100 and sorted.
    const std::vector<uint8_t> nan = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xf8, 0x7f};
    // Copies the host's own bytes of the double, which match the stored layout on a little-endian
    // machine.
    const auto number = [](double value) {
        std::vector<uint8_t> bytes(8);
        std::memcpy(bytes.data(), &value, 8);
        return bytes;
    };
    std::vector<uint8_t> bytes = nan;
    const auto append = [&bytes](const std::vector<uint8_t>& part) {
        bytes.insert(bytes.end(), part.begin(), part.end());
    };
    // Type 0 in one byte, then the channels 1, 2 and 3 as 16-bit little-endian numbers. Location
    // and midpoint must follow in that order to complete the 19 bytes of a stop.
    const std::vector<uint8_t> colorHead = {0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00};
    const std::vector<uint8_t> midpoint = {0x32, 0x00, 0x00, 0x00};
    append({0x03, 0x00});
    // The NaN sits between two descending locations because NaN has no place in an ordering: it
    // has to be replaced before the stops are sorted.
    for (const std::vector<uint8_t>& location : {number(60.0), nan, number(30.0)}) {
        append(colorHead);
        append(location);
        append(midpoint);
    }
    append({0x01, 0x00});
    append(nan);
    append(nan);
    append(midpoint);

    LittleEndianReader reader(bytes.data(), bytes.size());
    GradientData loaded;
    ASSERT_TRUE(loaded.loadFromBinData(reader));
    EXPECT_EQ(loaded.smoothness(), 100.0);
    // The NaN location became 0 and so sorts first, giving 0, 30, 60. For the opacity stop the
    // defaults are opacity 100 and location 0.
    expectStops(loaded, {{0, 1, 2, 3, 0, 50}, {0, 1, 2, 3, 30, 50}, {0, 1, 2, 3, 60, 50}}, {{100, 0, 50}});
}

TEST(GradientBinary, AsStoredReaderTurnsNonFiniteNumbersIntoTheFieldsDefault)
{
    // Smoothness NaN; colour stops at 60, +infinity and 130; opacity stops
    // opacity NaN at -infinity and opacity 150 at NaN. Finite values stay as
    // stored, out of range and out of order included.
    GradientData written;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    written.setSmoothness(nan);
    written.addColorPoint(UserColor, Color(1, 2, 3), 60, 50);
    written.addColorPoint(UserColor, Color(1, 2, 3), infinity, 50);
    written.addColorPoint(UserColor, Color(1, 2, 3), 130, 50);
    written.addOpacityPoint(nan, -infinity, 50);
    written.addOpacityPoint(150, nan, 2);
    std::vector<uint8_t> bytes;
    // The writer accepts non-finite numbers and stores them, so the replacement tested below is
    // the reader's work.
    ASSERT_TRUE(written.saveToBinData(bytes));

    LittleEndianReader reader(bytes.data(), bytes.size());
    GradientData asStored;
    asStored.readBinDataAsStored(reader);
    EXPECT_EQ(asStored.smoothness(), 100.0);
    // Infinity becomes 0 but keeps its place between 60 and 130, since this reader does not sort.
    // Opacity 150 is finite and therefore stays, while the NaN beside it becomes location 0.
    expectStops(asStored, {{0, 1, 2, 3, 60, 50}, {0, 1, 2, 3, 0, 50}, {0, 1, 2, 3, 130, 50}},
                {{100, 0, 50}, {150, 0, 2}});
    // NaN is unequal even to itself, so a smoothness left as NaN would make a copy differ from its
    // source.
    EXPECT_EQ(GradientData(asStored), asStored);

    // The same rule mends a gradient built with such numbers.
    replaceNonFiniteNumbers(written);
    EXPECT_EQ(written, asStored);
}

TEST(GradientBinary, ShortInputKeepsTheCompleteStopsReadBeforeTheCut)
{
    const std::vector<uint8_t> golden = readFixture("gradient_default.bin");
    struct CutCase
    {
        std::size_t length;
        std::size_t colorStops;
        std::size_t opacityStops;
    };
    // The full fixture has 90 bytes. The colour stops end at 29 and 48, the opacity count at 50
    // and the first opacity stop at 70, so each of those lengths is paired with the one a byte
    // short: 28 gives no stop, 29 gives one. At 89 the second opacity stop lacks its last byte and
    // is dropped whole.
    const CutCase cases[] = {
        {0, 0, 0},  {7, 0, 0},  {9, 0, 0},  {10, 0, 0}, {28, 0, 0}, {29, 1, 0}, {47, 1, 0},
        {48, 2, 0}, {49, 2, 0}, {50, 2, 0}, {69, 2, 0}, {70, 2, 1}, {89, 2, 1},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.length);
        LittleEndianReader stored(golden.data(), c.length);
        GradientData asStored;
        // The inner catch looks at the message and then rethrows; without the rethrow EXPECT_THROW
        // would see no exception and fail.
        EXPECT_THROW(
            {
                try {
                    asStored.readBinDataAsStored(stored);
                } catch (const std::runtime_error& error) {
                    EXPECT_STREQ(error.what(), "Not enough data to read arithmetic type");
                    throw;
                }
            },
            std::runtime_error);
        EXPECT_EQ(asStored.colorPoints().size(), c.colorStops);
        EXPECT_EQ(asStored.opacityPoints().size(), c.opacityStops);

        LittleEndianReader sanitized(golden.data(), c.length);
        GradientData loaded;
        // Capturing has to start before the load, because the loader reports a short input on
        // stderr and returns false instead of throwing.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(loaded.loadFromBinData(sanitized));
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Error in GradientData::loadFromBinData: Not enough data to read arithmetic type\n");
        EXPECT_EQ(loaded.colorPoints().size(), c.colorStops);
        EXPECT_EQ(loaded.opacityPoints().size(), c.opacityStops);
        // Both readers must give up at the same offset, so a caller can rely on the position
        // whichever one it used.
        EXPECT_EQ(sanitized.position(), stored.position());
    }
}

} // namespace

namespace {

TEST(GradientBinary, WrittenGradientsReadBackEqualThroughBothReaders)
{
    // The values lie within the loader's limits, with midpoints at both ends (5 and 95), and the
    // locations ascend. Clamping and sorting therefore have nothing to change, and the loaded
    // gradient must equal the written one.
    GradientData gradient;
    // Smoothness is compared exactly, so this long fraction has to survive with all its bits.
    gradient.setSmoothness(12.345678901234);
    gradient.addColorPoint(UserColor, Color(1, 2, 3), 0.1, 5);
    gradient.addColorPoint(BackgroundColor, Color(250, 128, 0), 33.333, 95);
    gradient.addColorPoint(ForegroundColor, Color(9, 99, 199), 100, 50);
    gradient.addOpacityPoint(0, 0, 5);
    gradient.addOpacityPoint(66.6, 50.5, 60);
    gradient.addOpacityPoint(100, 100, 95);

    std::vector<uint8_t> bytes;
    ASSERT_TRUE(gradient.saveToBinData(bytes));
    ASSERT_EQ(bytes.size(), GradientData::binarySize(3, 3));

    LittleEndianReader stored(bytes.data(), bytes.size());
    GradientData asStored;
    asStored.readBinDataAsStored(stored);
    EXPECT_EQ(asStored, gradient);

    LittleEndianReader sanitized(bytes.data(), bytes.size());
    GradientData loaded;
    ASSERT_TRUE(loaded.loadFromBinData(sanitized));
    EXPECT_EQ(loaded, gradient);
}

} // namespace
