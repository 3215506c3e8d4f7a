/*
 * Writes gradients into host action descriptors through GradientDescriptor, reads them back, and
 * checks both directions against the in-memory host. Writing is checked against golden text or
 * single stored keys; reading starts from a descriptor that was just written or from one built by
 * hand. The error tests erase parts, inject faults into host calls, or run with no host at all.
 * expectNoLeaks belongs after the scope that holds the descriptors, since a live one still owns
 * its handle. Failures come back as status codes, except without a host, where the conversion
 * throws.
 */
#include <fstream>
#include <sstream>

#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/GradientDescriptor.h"
#include "platform/memhost/HostDescriptorText.h"
#include "tests/photoshop/core/HostTestSupport.h"

namespace {

// A file that cannot be opened gives an empty string and no error of its own, so a wrong name
// shows up as a comparison against empty text.
std::string golden(const char* name)
{
    std::ifstream in(std::string(BW_TEST_DATA_DIR) + "/photoshop/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Looks up what the host holds for d's handle. EXPECT_NE does not end the function, so the static
// empty descriptor gives the returned reference something to refer to when the lookup finds
// nothing.
const HostDescriptor& stored(const Auto_PIActionDescriptor& d)
{
    const HostDescriptor* held = MemHost::current()->descriptorOf(d.get());
    EXPECT_NE(held, nullptr);
    static const HostDescriptor empty;
    return held ? *held : empty;
}

// Stop types 2 and 1 and an unknown type 7; a location and midpoints outside
// their ranges; an opacity above 100.
GradientData typedGradient()
{
    GradientData g;
    g.setSmoothness(50);
    g.addColorPoint(ForegroundColor, Color(10, 20, 30), 33.333, 120);
    g.addColorPoint(BackgroundColor, Color(0, 0, 0), 150, -4);
    g.addColorPoint(7, Color(1, 2, 3), -5, 5);
    g.addOpacityPoint(140, 50, 50);
    return g;
}

} // namespace

TEST_F(HostTest, GradientsAreWrittenWithThePartsKeysAndScalings)
{
    struct Case
    {
        const char* name;
        GradientData gradient;
        const char* file;
    };
    const Case cases[] = {
        {"default", GradientData::makeDefault(), "gradient-default.txt"},
        {"typed stops", typedGradient(), "gradient-stop-types.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built with false here and without an argument in most other tests; the conversion fills
        // either kind.
        Auto_PIActionDescriptor d(false);
        ASSERT_EQ(GradientDescriptor::toActionDescriptor(c.gradient, d, "Custom"), noErr);
        // The whole text is compared, so a change in what the conversion writes needs the golden
        // file changed with it.
        EXPECT_EQ(descriptorText(stored(d), host.get()), golden(c.file));
    }
    expectNoLeaks();
}

TEST_F(HostTest, SmoothnessIsClampedIntoTheHostsRange)
{
    struct Case
    {
        double smoothness;
        double intr;
    };
    // The stored value is the percentage times 4096 / 100, held within 0..4096: 50 gives 2048, 150
    // stops at 4096 and -3 at 0.
    for (const Case c : {Case{100, 4096}, Case{150, 4096}, Case{50, 2048}, Case{-3, 0}}) {
        GradientData g;
        g.setSmoothness(c.smoothness);
        Auto_PIActionDescriptor d;
        ASSERT_EQ(GradientDescriptor::toActionDescriptor(g, d, "Custom"), noErr);
        EXPECT_EQ(stored(d).find(fourCharCode("Intr"))->number, c.intr) << c.smoothness;
    }
    expectNoLeaks();
}

TEST_F(HostTest, GradientsReadBackWithTheirStopTypes)
{
    const GradientData written = typedGradient();
    Auto_PIActionDescriptor d;
    ASSERT_EQ(GradientDescriptor::toActionDescriptor(written, d, "Custom"), noErr);
    // Starts with the two colour stops of the default gradient. The count of three below therefore
    // shows that reading replaces the stops; appending would give five.
    GradientData read = GradientData::makeDefault();
    ASSERT_EQ(GradientDescriptor::fromActionDescriptor(read, d), noErr);
    EXPECT_DOUBLE_EQ(read.smoothness(), 50.0);
    ASSERT_EQ(read.colorPoints().size(), 3u);
    struct Stop
    {
        std::int32_t type;
        std::int32_t red;
        double location;
        std::int32_t midpoint;
    };
    // Locations are stored as whole 4096ths, so a round trip loses a little: 33.333 % is 1365.3,
    // stored as 1365, and comes back as about 33.325 %. Location 150 returns as 100 and -5 as 0,
    // midpoints 120 and -4 as 100 and 0, and the unknown type 7 as UserColor.
    const Stop expected[] = {{ForegroundColor, 10, 1365 / 4096.0 * 100, 100},
                             {BackgroundColor, 0, 100.0, 0},
                             {UserColor, 1, 0.0, 5}};
    for (std::size_t i = 0; i < 3; ++i) {
        const ColorPoint& p = *read.colorPoints()[i];
        EXPECT_EQ(p.type, expected[i].type) << i;
        EXPECT_EQ(p.color.red(), expected[i].red) << i;
        EXPECT_EQ(p.color.alpha(), 255) << i;
        EXPECT_DOUBLE_EQ(p.location, expected[i].location) << i;
        EXPECT_EQ(p.midpoint, expected[i].midpoint) << i;
    }
    ASSERT_EQ(read.opacityPoints().size(), 1u);
    // Opacity is not clamped in either direction, unlike location and midpoint.
    EXPECT_EQ(read.opacityPoints()[0]->opacity, 140.0);
    EXPECT_DOUBLE_EQ(read.opacityPoints()[0]->location, 50.0);

    // The default gradient comes back equal to itself.
    Auto_PIActionDescriptor dd;
    ASSERT_EQ(GradientDescriptor::toActionDescriptor(GradientData::makeDefault(), dd, "Custom"), noErr);
    GradientData back;
    ASSERT_EQ(GradientDescriptor::fromActionDescriptor(back, dd), noErr);
    EXPECT_EQ(back, GradientData::makeDefault());
}

TEST_F(HostTest, ReadingScalesLocationsAndSmoothness)
{
    // Built by hand, without the writer, so that an error shared by writer and reader cannot
    // cancel itself out. Smoothness 1024 of 4096 must read as 25 %, location 2048 as 50 %.
    Auto_PIActionDescriptor d;
    d.putFloat(fourCharCode("Intr"), 1024);
    Auto_PIActionList colors;
    Auto_PIActionDescriptor stop;
    Auto_PIActionDescriptor rgb;
    // The fraction is cut off, not rounded: 200.9 must read as 200, where rounding would give 201.
    rgb.putFloat(fourCharCode("Rd  "), 200.9);
    rgb.putFloat(fourCharCode("Grn "), 0);
    rgb.putFloat(fourCharCode("Bl  "), 0);
    stop.putObject(fourCharCode("Clr "), fourCharCode("RGBC"), rgb);
    stop.putInteger(fourCharCode("Lctn"), 2048);
    stop.putInteger(fourCharCode("Mdpn"), 97);
    GetActionListSuite()->PutObject(colors.get(), fourCharCode("Clrt"), stop.get());
    // Items that are incomplete or of another class are skipped.
    Auto_PIActionDescriptor incomplete;
    incomplete.putInteger(fourCharCode("Lctn"), 0);
    GetActionListSuite()->PutObject(colors.get(), fourCharCode("Clrt"), incomplete.get());
    GetActionListSuite()->PutObject(colors.get(), fourCharCode("Xxxx"), stop.get());
    d.putList(fourCharCode("Clrs"), colors);
    Auto_PIActionList opacities;
    Auto_PIActionDescriptor pixels;
    // This item has an opacity, a location and a midpoint, so the pixel unit is what gets it
    // dropped.
    pixels.putUnitFloat(fourCharCode("Opct"), kUnitPixels, 50);
    pixels.putInteger(fourCharCode("Lctn"), 0);
    pixels.putInteger(fourCharCode("Mdpn"), 50);
    GetActionListSuite()->PutObject(opacities.get(), fourCharCode("TrnS"), pixels.get());
    d.putList(fourCharCode("Trns"), opacities);

    GradientData read;
    // Skipped list items do not turn the result into an error; the stops that can be read are
    // kept.
    ASSERT_EQ(GradientDescriptor::fromActionDescriptor(read, d), noErr);
    EXPECT_DOUBLE_EQ(read.smoothness(), 25.0);
    ASSERT_EQ(read.colorPoints().size(), 1u);
    EXPECT_EQ(read.colorPoints()[0]->color.red(), 200);
    EXPECT_EQ(read.colorPoints()[0]->type, UserColor); // no 'Type' key
    EXPECT_DOUBLE_EQ(read.colorPoints()[0]->location, 50.0);
    EXPECT_EQ(read.colorPoints()[0]->midpoint, 97);
    EXPECT_TRUE(read.opacityPoints().empty()); // not in percent
}

TEST_F(HostTest, MissingPartsAndOtherFormsAreBWer)
{
    GradientData source = GradientData::makeDefault();
    struct Case
    {
        const char* name;
        DescriptorKeyID erased;
        bool otherForm;
        std::size_t colorStopsLeft;
    };
    // Both source and the gradient read into have two colour stops. A failed read may still change
    // its output: without 'Clrs' the old stops are gone and 0 are left, so callers cannot count on
    // their previous gradient after an error.
    const Case cases[] = {
        {"no smoothness", fourCharCode("Intr"), false, 2},
        {"no colour stops", fourCharCode("Clrs"), false, 0},
        {"no opacity stops", fourCharCode("Trns"), false, 2},
        {"noise gradient", 0, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Auto_PIActionDescriptor d;
        ASSERT_EQ(GradientDescriptor::toActionDescriptor(source, d, "Custom"), noErr);
        // 0 stands for no key to erase.
        if (c.erased)
            GetActionDescriptorSuite()->Erase(d.get(), c.erased);
        // Set after a complete write, so the form value is the one thing that differs from a
        // readable gradient.
        if (c.otherForm)
            d.putEnumerated(fourCharCode("GrdF"), fourCharCode("GrdF"), fourCharCode("ClNs"));
        GradientData read = GradientData::makeDefault();
        EXPECT_EQ(GradientDescriptor::fromActionDescriptor(read, d), kErrBWer);
        EXPECT_EQ(read.colorPoints().size(), c.colorStopsLeft);
    }
    // An object without 'GrdF' is accepted.
    Auto_PIActionDescriptor d;
    ASSERT_EQ(GradientDescriptor::toActionDescriptor(source, d, "Custom"), noErr);
    GetActionDescriptorSuite()->Erase(d.get(), fourCharCode("GrdF"));
    GradientData read;
    EXPECT_EQ(GradientDescriptor::fromActionDescriptor(read, d), noErr);
    EXPECT_EQ(read, source);
}

TEST_F(HostTest, AFailingSuiteCallLeavesTheDescriptorEmpty)
{
    const HostCall calls[] = {HostCall::DescriptorPutFloat,     HostCall::DescriptorPutEnumerated,
                              HostCall::ListPutObject,          HostCall::DescriptorPutList,
                              HostCall::DescriptorPutUnitFloat, HostCall::ZStringMakeFromUnicode};
    for (HostCall call : calls) {
        SCOPED_TRACE(hostCallName(call));
        {
            // -80 must come back unchanged, which shows that the conversion passes the host's own
            // code on. The fault is cleared before d goes out of scope.
            host->injectFault(HostFault::on(call, OSErr(-80)));
            Auto_PIActionDescriptor d; // a handle it owns is replaced
            EXPECT_EQ(GradientDescriptor::toActionDescriptor(GradientData::makeDefault(), d, "Custom"),
                      OSErr(-80));
            EXPECT_EQ(d.get(), nullptr);
            host->clearFaults();
        }
        expectNoLeaks();
    }
    // The write below still succeeds with this fault in place because it reads no floats; the read
    // then meets it and returns -81.
    host->injectFault(HostFault::on(HostCall::DescriptorGetFloat, OSErr(-81)));
    Auto_PIActionDescriptor d;
    ASSERT_EQ(GradientDescriptor::toActionDescriptor(GradientData::makeDefault(), d, "Custom"), noErr);
    GradientData read;
    EXPECT_EQ(GradientDescriptor::fromActionDescriptor(read, d), OSErr(-81));
}

TEST_F(NoHostTest, GradientConversionNeedsTheHost)
{
    // Built outside the lambda, so the code that is caught comes from the conversion and not from
    // constructing d.
    Auto_PIActionDescriptor d(false);
    EXPECT_EQ(
        thrownCode([&] { GradientDescriptor::toActionDescriptor(GradientData::makeDefault(), d, "Custom"); }),
        kErrParm);
}
