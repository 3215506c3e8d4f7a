// Artboards and the smart object's size: the make and edit builders' plays,
// the edit's reading of the current rectangle, the options reader against
// artboards the host holds, and a set-then-get round trip.
#include <iterator>

#include "photoshop/layers/Artboards.h"
#include "photoshop/layers/SmartObjectSize.h"
#include "platform/memhost/HostFixture.h"
#include "tests/photoshop/core/BuilderCases.h"
#include "tests/photoshop/core/OptionValuesOf.h"
#include "tests/photoshop/layers/LayerFixtures.h"

namespace {

// Bottom to top: "Plain" (ID 1); the artboard "Phone" (ID 2, end marker 3)
// holding "Screen" (ID 4); "Print" (ID 5, end 6) with a CMYK colour; "Lab"
// (ID 7, end 8) with a colour of another model; the smart object "Logo"
// (ID 9). "Phone" is selected.
const char kArtboards[] = R"({"documents": [{"name": "Boards", "layers": [
    {"name": "Plain"},
    {"group": "Phone", "artboard": {"rect": {"left": 100, "top": 50, "right": 1180, "bottom": 1970},
     "backgroundType": 4, "color": {"red": 12, "green": 34.4, "blue": 255}}, "layers": [{"name": "Screen"}]},
    {"group": "Print", "artboard": {"rect": {"left": 0, "top": 0, "right": 10, "bottom": 20},
     "color": {"cyan": 255, "magenta": 0, "yellow": 0, "black": 0}}},
    {"group": "Lab", "artboard": {"rect": {"left": 1, "top": 2, "right": 3, "bottom": 5},
     "backgroundType": 2, "color": {"class": "LbCl"}}},
    {"name": "Logo", "smartObject": {"width": 640, "height": 480, "resolution": 300}}],
  "selected": ["Phone"]}]})";

// The heading line of an expected rectangle. It ends with a newline so that the four edge lines
// can follow it directly, and it holds no indentation because rectangle() puts that in front.
const char kRectangleKey[] = "\"artboardRect\" Objc \"classFloatRect\"\n";

// Each test starts with the document of kArtboards loaded, so it can count on the IDs listed above
// and on "Phone" being the current layer.
class ArtboardTest : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        std::string error;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a
        // document that did not load; the loader's message is printed instead.
        ASSERT_TRUE(loadHostFixture(*host, kArtboards, error)) << error;
    }
};

// Builds the expected dump of a rectangle from its four edges, not from a position and a size. The
// edges stand two spaces deeper than the key, and their order is part of what is compared: left,
// top, right, bottom.
std::string rectangle(const char* indent, double left, double top, double right, double bottom)
{
    const auto line = [&](const char* key, double v) {
        char text[64];
        // %.15g prints a whole double without a decimal point, so 1090.0 becomes "1090", the form
        // the other expected texts use.
        std::snprintf(text, sizeof text, "%s  %s doub %.15g\n", indent, key, v);
        return std::string(text);
    };
    return std::string(indent) + kRectangleKey + line("'Left'", left) + line("'Top '", top) +
           line("'Rght'", right) + line("'Btom'", bottom);
}

// The reference each expected edit opens with. It is a std::string so that literals can be
// appended to it with +, which two literals would not allow.
const std::string kCurrentLayer = "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n";

using Artboard = ArtboardOptions;

// Fills in a value for every option the tests edit but marks only the given flags. An unflagged
// value is therefore present and different from the fixture's, and would show in the played text
// if the builder took it without looking at its flag.
ArtboardOptions editOf(std::initializer_list<int> flags)
{
    ArtboardOptions edit;
    for (int f : flags)
        edit.markSet(f);
    edit.decimal(Artboard::X) = 10;
    edit.decimal(Artboard::Y) = 20;
    edit.decimal(Artboard::Width) = 300;
    edit.decimal(Artboard::Height) = 400;
    // The option counts from 0 and the descriptor from 1, so this 3 is expected as "long 4" in the
    // played event.
    edit.integer(Artboard::BackgroundType) = 3;
    edit.color(Artboard::CustomColor) = Color(1, 2, 3);
    return edit;
}

// The numbers editOf() hands to markSet, from Left = 0 to Colour = 5. They follow from the order
// here, so inserting or moving an entry changes what the later ones flag. The enum is unscoped so
// that its entries convert to int.
enum Flag
{
    Left,
    Top,
    Width,
    Height,
    Type,
    Colour,
};

} // namespace

TEST_F(ArtboardTest, MakeAndEditWriteTheirRectanglesAndOnlyTheFlaggedKeys)
{
    // "Phone" runs from 100 to 1180, so it is 1080 wide. With only the left edge flagged, the
    // right edge becomes 10 + 1080 = 1090, while top and bottom stay at 50 and 1970.
    static const std::string moved = kCurrentLayer + "\"artboard\" Objc \"artboard\"\n" +
                                     rectangle("  ", 10, 50, 1090, 1970);
    // No edge comes from the document here: right is 10 + 300 = 310 and bottom is 20 + 400 = 420.
    static const std::string all = kCurrentLayer + "\"artboard\" Objc \"artboard\"\n" +
                                   rectangle("  ", 10, 20, 310, 420);
    // The left edge stays at the document's 100, so a width of 300 puts the right edge at 400.
    static const std::string sized = kCurrentLayer + "\"artboard\" Objc \"artboard\"\n" +
                                     rectangle("  ", 100, 50, 400, 1970);
    // The rectangle has an empty indent because it is a key of the event itself, beside 'Usng' and
    // not inside it.
    static const std::string make = "'null' obj \n  \"artboardSection\" class\n'Usng' Objc \"artboardSection\"\n"
                                    "  'Nm  ' TEXT \"A\"\n" + rectangle("", 10, 20, 110, 70);
    // The 'From' reference stands between 'null' and 'Usng'. An empty name and a rectangle of zero
    // size are still written.
    static const std::string makeFrom = "'null' obj \n  \"artboardSection\" class\n"
                                        "'From' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n"
                                        "'Usng' Objc \"artboardSection\"\n  'Nm  ' TEXT \"\"\n" +
                                        rectangle("", 0, 0, 0, 0);
    // With no edge flagged the artboard object has no rectangle key at all, although the edit
    // holds values for all four edges.
    static const std::string colour = kCurrentLayer + "\"artboard\" Objc \"artboard\"\n"
                                      "  'Clr ' Objc 'RGBC'\n    'Rd  ' doub 1\n    'Grn ' doub 2\n    'Bl  ' doub 3\n";
    static const std::string type = kCurrentLayer + "\"artboard\" Objc \"artboard\"\n"
                                    "  \"artboardBackgroundType\" long 4\n";
    const BuilderCase cases[] = {
        {"make: right = left + width, bottom = top + height",
         [](NodeInterface* n) {
             // The values are name, left, top, width, height and whether to take the selected
             // layers. The last two numbers are sizes, so the expected edges are 10 + 100 = 110
             // and 20 + 50 = 70. The leading true asks for the dialog.
             return PsMakeArtboard(
                 true, valuesOf<NewArtboardOptions>({std::string("A"), 10.0, 20.0, 100.0, 50.0, false}), n);
         },
         kEventMake, kDialogDisplay, make.c_str()},
        {"make from the selected layers, with the defaults",
         [](NodeInterface* n) {
             return PsMakeArtboard(
                 false, valuesOf<NewArtboardOptions>({std::string(""), 0.0, 0.0, 0.0, 0.0, true}), n);
         },
         kEventMake, kDialogSilent, makeFrom.c_str()},
        {"a new left keeps the width", [](NodeInterface* n) { return PsEditArtboard(editOf({Left}), n); },
         kIdEditArtboardEvent, kDialogSilent, moved.c_str()},
        {"a new width keeps the left edge",
         [](NodeInterface* n) { return PsEditArtboard(editOf({Width}), n); }, kIdEditArtboardEvent,
         kDialogSilent, sized.c_str()},
        {"all four edges",
         [](NodeInterface* n) {
             return PsEditArtboard(editOf({Left, Top, Width, Height}), n);
         },
         kIdEditArtboardEvent, kDialogSilent, all.c_str()},
        {"the colour alone", [](NodeInterface* n) { return PsEditArtboard(editOf({Colour}), n); },
         kIdEditArtboardEvent, kDialogSilent, colour.c_str()},
        {"the type alone: Other is 4", [](NodeInterface* n) { return PsEditArtboard(editOf({Type}), n); },
         kIdEditArtboardEvent, kDialogSilent, type.c_str()},
    };
    // The expected rectangles are worked out from the fixture's 100, 50, 1180, 1970 and not from
    // the edit before, so each case depends on starting from the document as loaded.
    expectPlays(*host, std::begin(cases), std::end(cases), startFrom(*host, kArtboards));
    expectNoLeaks();
}

TEST_F(ArtboardTest, AnEditWithNothingFlaggedFailsWithParmAndPlaysNothing)
{
    RecordingNode node;
    EXPECT_EQ(PsEditArtboard(ArtboardOptions(), &node), kErrParm);
    // Comparing the whole list also proves that the node hears of the failure once and not twice.
    EXPECT_EQ(node.reports(), std::vector<OSErr>{kErrParm});
    EXPECT_TRUE(host->plays().empty());
}

// All four edges flagged: the current rectangle is not read, so the edit of a
// layer that is no artboard is played (and the image editor answers it);
// fewer edges need the current rectangle, whose failed read plays nothing.
TEST_F(ArtboardTest, AllFourEdgesNeedNoCurrentRectangle)
{
    {
        // The braces end the guard before the edit is called, so the builder does not run under
        // the lock taken here.
        auto guard = host->lock();
        host->documents().active()->selectOnly(1);
    }
    RecordingNode node;
    EXPECT_EQ(PsEditArtboard(editOf({Left, Top, Width, Height}), &node), kHostErrNoSuchElement);
    // One play is recorded although the result is an error: the event was sent, and the host
    // refused it.
    EXPECT_EQ(host->plays().size(), 1u);
    // Without this the play of the first edit would still be counted in the last check.
    host->clearPlays();
    RecordingNode partial;
    EXPECT_EQ(PsEditArtboard(editOf({Left}), &partial), kErrParm);
    EXPECT_EQ(partial.reports(), std::vector<OSErr>{kErrParm});
    EXPECT_TRUE(host->plays().empty());
}

TEST_F(ArtboardTest, OptionsReadTheRectangleTypeAndColourAsWritten)
{
    struct Expected
    {
        double left = 0.0;
        double top = 0.0;
        double width = 0.0;
        double height = 0.0;
        std::int32_t backgroundType = 0;
        Color color;
    };
    struct Case
    {
        const char* name;
        LayerTarget target;
        OSErr result;
        Expected expected;
    };
    const Color untouched(9, 9, 9);
    // Sizes are differences of edges: "Phone" gives 1180 - 100 = 1080 by 1970 - 50 = 1920, and its
    // green of 34.4 arrives as 34. "Print" has no background type and is expected to give 0.
    const Case cases[] = {
        {"RGB as doubles, type 4 gives 3", LayerTarget::byName("Phone"), noErr,
         {100, 50, 1080, 1920, 3, Color(12, 34, 255)}},
        {"the current layer", LayerTarget::current(), noErr, {100, 50, 1080, 1920, 3, Color(12, 34, 255)}},
        {"CMYK", LayerTarget::byIdentifier(5), noErr, {0, 0, 10, 20, 0, Color(CmykColor{255, 0, 0, 0, 255})}},
        {"another colour model leaves the colour", LayerTarget::byIdentifier(7), noErr, {1, 2, 2, 3, 1, untouched}},
        {"no artboard", LayerTarget::byName("Plain"), kErrParm, {}},
        {"no such layer", LayerTarget::byIndex(40), kHostErrNoSuchElement, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArtboardOptions options;
        // A colour found in no fixture layer is put in before each read, so a reader that leaves
        // the colour alone can be told from one that overwrites it.
        options.color(Artboard::CustomColor) = untouched;
        EXPECT_EQ(PsGetArtboardOptions(c.target, options), c.result);
        if (c.result != noErr)
            continue;
        EXPECT_DOUBLE_EQ(options.decimal(Artboard::X), c.expected.left);
        EXPECT_DOUBLE_EQ(options.decimal(Artboard::Y), c.expected.top);
        EXPECT_DOUBLE_EQ(options.decimal(Artboard::Width), c.expected.width);
        EXPECT_DOUBLE_EQ(options.decimal(Artboard::Height), c.expected.height);
        EXPECT_EQ(options.integer(Artboard::BackgroundType), c.expected.backgroundType);
        EXPECT_EQ(options.color(Artboard::CustomColor), c.expected.color);
    }
    // The options start from an invalid colour, not the setter input's white:
    // another colour model leaves no colour at all.
    ArtboardOptions fresh;
    EXPECT_EQ(PsGetArtboardOptions(LayerTarget::byIdentifier(7), fresh), noErr);
    EXPECT_FALSE(fresh.color(Artboard::CustomColor).isValid());
    expectNoLeaks();
}

// What the edit writes the reader reads back: the colour as written (doubles
// once read as integers gave black), the type unchanged by the round trip.
TEST_F(ArtboardTest, AnEditReadsBackThroughTheOptions)
{
    RecordingNode node;
    // Only top, height, type and colour are flagged. The edit's left of 10 and width of 300 must
    // not reach the document, so the reader has to find 100 and 1080 again; the bottom edge
    // written is 20 + 400 = 420, which reads back as a height of 400.
    ArtboardOptions edit = editOf({Top, Height, Type, Colour});
    edit.integer(Artboard::BackgroundType) = 2;
    edit.color(Artboard::CustomColor) = Color(200, 100, 50);
    ASSERT_EQ(PsEditArtboard(edit, &node), noErr);
    ArtboardOptions options;
    ASSERT_EQ(PsGetArtboardOptions(LayerTarget::byName("Phone"), options), noErr);
    EXPECT_DOUBLE_EQ(options.decimal(Artboard::X), 100);
    EXPECT_DOUBLE_EQ(options.decimal(Artboard::Y), 20);
    EXPECT_DOUBLE_EQ(options.decimal(Artboard::Width), 1080);
    EXPECT_DOUBLE_EQ(options.decimal(Artboard::Height), 400);
    EXPECT_EQ(options.integer(Artboard::BackgroundType), 2);
    EXPECT_EQ(options.color(Artboard::CustomColor), Color(200, 100, 50));
}

TEST_F(ArtboardTest, SmartObjectSizeReadsWidthHeightOrResolution)
{
    struct Case
    {
        std::int32_t which;
        LayerTarget target;
        OSErr result;
        double value;
    };
    // Selector 0 is the width, 1 the height and 2 the resolution; 3, past those, is expected to
    // give the height as well.
    const Case cases[] = {
        {0, LayerTarget::byName("Logo"), noErr, 640},
        {1, LayerTarget::byIdentifier(9), noErr, 480},
        {2, LayerTarget::byName("Logo"), noErr, 300},
        {3, LayerTarget::byName("Logo"), noErr, 480},
        {0, LayerTarget::byName("Plain"), kErrParm, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.which);
        // The start value of -1 shows that a failed read leaves the output as it was.
        double out = -1;
        EXPECT_EQ(PsGetSmartObjectSize(c.target, c.which, out), c.result);
        EXPECT_DOUBLE_EQ(out, c.value);
    }
    expectNoLeaks();
}
