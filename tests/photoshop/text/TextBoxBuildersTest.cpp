// The text box options: the 'setd' of the ticked values in points and
// percentages at 72, 144 and 300 ppi, the values kept as the layer has them,
// the getters converting back to pixels, and the failures that play nothing.
#include "photoshop/text/TextBoxBuilders.h"
#include "platform/memhost/HostFixture.h"
#include "tests/photoshop/core/BuilderCases.h"
#include "tests/photoshop/text/TextOptionValues.h"

namespace {

// At 72 ppi, 100 x 50 pixels: "Box" (ID 2) is paragraph text whose box starts
// at -50 points, "Point" (ID 3) point text at 25 % / 50 %; "Plain" (ID 4) is
// no text layer.
std::string document(int resolution, int widthPoints)
{
    return R"({"documents": [{"name": "Text", "width": )" + std::to_string(widthPoints) +
           R"(, "height": 50, "resolution": )" + std::to_string(resolution) +
           R"(, "layers": [{"name": "Background", "background": true},
      {"name": "Box", "text": {"contents": "In a box", "clickPoint": [50, 10],
       "box": {"left": -50, "top": 5, "right": 94, "bottom": 41, "columns": 2, "rows": 1,
               "columnGutter": 10.5, "rowGutter": 0, "indents": 10}}},
      {"name": "Point", "text": {"contents": "Point", "clickPoint": [25, 50]}},
      {"name": "Plain"}], "selected": ["Box"]}]})";
}

class TextBoxTest : public HostTest
{
protected:
    void load(int resolution, int widthPoints = 100)
    {
        std::string error;
        ASSERT_TRUE(loadHostFixture(*host, document(resolution, widthPoints), error)) << error;
    }

    TextBoxOptions get(std::int32_t id, int which, OSErr expected = noErr)
    {
        TextBoxOptions values;
        EXPECT_EQ(PsGetTextLayerOptions(id, which, values), expected);
        return values;
    }
    double decimalOf(std::int32_t id, int which) { return get(id, which).decimal(which); }
    std::int32_t integerOf(std::int32_t id, int which) { return get(id, which).integer(which); }
};

using Box = TextBoxOptions;

// The nine values in their travel order.
TextBoxOptions box(std::initializer_list<NodeValue> values)
{
    return optionsOf<TextBoxOptions>(values);
}

// The values with only the given fields set.
TextBoxOptions tick(TextBoxOptions values, std::initializer_list<int> fields)
{
    for (int field : fields)
        values.markSet(field);
    return values;
}

std::string shape(const std::string& type, const std::string& columns, const std::string& gutter,
                  const std::string& spacing, const std::string& bounds)
{
    return "  \"textShape\" VlLs\n    [0] Objc \"textShape\"\n      'TEXT' enum 'TEXT' \"" + type +
           "\"\n      \"columnCount\" long " + columns + "\n      \"columnGutter\" UntF '#Pnt' " + gutter +
           "\n      \"rowCount\" long 1\n      \"rowGutter\" UntF '#Pnt' 0\n      'Spcn' UntF '#Pnt' " + spacing +
           "\n      'Ornt' enum 'Ornt' 'Hrzn'\n" + bounds;
}

std::string bounds(const std::string& right, const std::string& bottom)
{
    return "      \"bounds\" Objc 'Rctn'\n        'Left' doub -50\n        'Top ' doub 5\n        'Rght' doub " +
           right + "\n        'Btom' doub " + bottom + "\n";
}

const std::string kBoxLayer = "'null' obj \n  'TxLr' identifier 2\n'T   ' Objc 'TxLr'\n";

} // namespace

TEST_F(TextBoxTest, TickedValuesAreSentInTheTextObjectsUnits)
{
    load(72);
    const TextBoxOptions values = box({50.0, 25.0, 200.0, 30.0, 4, 3, 6, 2, 8});
    const std::string onlyColumns = kBoxLayer + shape("box", "3", "10.5", "10", bounds("94", "41"));
    const std::string widthAndGutter = kBoxLayer + shape("box", "2", "6", "10", bounds("150", "41"));
    const std::string pointAndHeight =
        kBoxLayer + shape("box", "2", "10.5", "10", bounds("94", "35")) +
        "  'TxtC' Objc 'Pnt '\n    'Hrzn' UntF '#Prc' 50\n    'Vrtc' UntF '#Prc' 50\n";
    const std::string pointText = "'null' obj \n  'TxLr' enumerated 'Ordn' 'Trgt'\n'T   ' Objc 'TxLr'\n" +
                                  shape("point", "1", "0", "4", "");
    const BuilderCase cases[] = {
        // Only the count: the layer's shape comes back with it, bounds as read.
        {"only columns", [&](NodeInterface* n) { return PsSetTextLayerOptions(2, tick(values, {Box::Columns}), n); },
         kEventSet, kDialogSilent, onlyColumns.c_str()},
        // 'Rght' is 'Left' + the width in points.
        {"width and column gutter",
         [&](NodeInterface* n) {
             return PsSetTextLayerOptions(2, tick(values, {Box::Width, Box::ColumnGutter}), n);
         },
         kEventSet, kDialogSilent, widthAndGutter.c_str()},
        // X 50 of 100 pixels is 50 %; y keeps its 10 % unless ticked.
        {"point and height",
         [&](NodeInterface* n) {
             return PsSetTextLayerOptions(2, tick(values, {Box::X, Box::Y, Box::Height}), n);
         },
         kEventSet, kDialogSilent, pointAndHeight.c_str()},
        // The current layer's point text has no bounds: the width changes
        // nothing there, the indents are still sent.
        {"width on point text",
         [&](NodeInterface* n) {
             return PsSetTextLayerOptions(-1, tick(values, {Box::Width, Box::Indents}), n);
         },
         kEventSet, kDialogSilent, pointText.c_str()},
    };
    expectPlays(*host, std::begin(cases), std::end(cases), [&] {
        load(72);
        host->documents().active()->selectOnly(3);
    });
    expectNoLeaks();
}

TEST_F(TextBoxTest, PixelsBecomePointsAtTheDocumentsResolution)
{
    // 144 ppi: 300 pixels are 150 points, and back.
    load(144, 360);
    ASSERT_EQ(PsSetTextLayerOptions(2, tick(box({0.0, 0.0, 300.0, 1.0, 0, 1, 0, 1, 0}), {Box::Width}), nullptr), noErr);
    EXPECT_DOUBLE_EQ(decimalOf(2, Box::Width), 300.0);
    // The click point: 50 % of 360 points at 144 ppi is 360 pixels.
    EXPECT_DOUBLE_EQ(decimalOf(2, Box::X), 360.0);
    EXPECT_DOUBLE_EQ(decimalOf(3, Box::Y), 50.0);
    // 'Spcn' 10 points at 144 ppi is 20 pixels; a gutter of 10.5 points 21.
    EXPECT_EQ(integerOf(2, Box::Indents), 20);
    EXPECT_EQ(integerOf(2, Box::ColumnGutter), 21);
    EXPECT_EQ(integerOf(2, Box::Columns), 2);
    EXPECT_EQ(integerOf(2, Box::Rows), 1);
    EXPECT_DOUBLE_EQ(decimalOf(2, Box::Height), 72.0);
}

// At 300 ppi every pixel length set comes back as set, although the lengths
// are cut toward zero: 42 pixels are 10.08 points, which must not read back
// as 41 for the rounding noise of the two conversions.
TEST_F(TextBoxTest, ValuesSetAt300PpiReadBackAsTheyWereSet)
{
    load(300);
    TextBoxOptions values = box({123.0, 45.0, 417.0, 208.0, 42, 4, 43, 3, 41});
    for (int field = 0; field < values.fieldCount(); ++field)
        values.markSet(field);
    ASSERT_EQ(PsSetTextLayerOptions(2, values, nullptr), noErr);
    EXPECT_NEAR(decimalOf(2, Box::X), 123.0, 1e-9);
    EXPECT_NEAR(decimalOf(2, Box::Y), 45.0, 1e-9);
    EXPECT_NEAR(decimalOf(2, Box::Width), 417.0, 1e-9);
    EXPECT_NEAR(decimalOf(2, Box::Height), 208.0, 1e-9);
    EXPECT_EQ(integerOf(2, Box::Indents), 42);
    EXPECT_EQ(integerOf(2, Box::Columns), 4);
    EXPECT_EQ(integerOf(2, Box::ColumnGutter), 43);
    EXPECT_EQ(integerOf(2, Box::Rows), 3);
    EXPECT_EQ(integerOf(2, Box::RowGutter), 41);
    // 'Spcn' 10 points at 300 ppi is 41.67 pixels: 41.
    load(300);
    EXPECT_EQ(integerOf(2, Box::Indents), 41);
}

TEST_F(TextBoxTest, NothingTickedReportsSuccessAndPlaysNothing)
{
    load(72);
    host->clearPlays();
    RecordingNode node;
    EXPECT_EQ(PsSetTextLayerOptions(4, TextBoxOptions(), &node), noErr);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
    EXPECT_TRUE(host->plays().empty());
}

// Each failure is reported once and nothing is played; the getters return
// their error, leaving the value as it was.
TEST_F(TextBoxTest, FailuresPlayNothing)
{
    load(72);
    const auto expectFails = [&](std::int32_t id, std::initializer_list<int> ticked, bool exact, OSErr code) {
        host->clearPlays();
        RecordingNode node;
        const OSErr result = PsSetTextLayerOptions(id, tick(box({10.0, 10.0, 10.0, 10.0, 1, 1, 1, 1, 1}), ticked), &node);
        EXPECT_NE(result, noErr);
        if (exact) {
            EXPECT_EQ(result, code);
        }
        EXPECT_EQ(node.reports(), std::vector<OSErr>{result});
        EXPECT_TRUE(host->plays().empty());
    };
    // A layer that is no text layer, or none at all: the read's error.
    expectFails(4, {Box::Columns}, false, noErr);
    expectFails(40, {Box::X}, false, noErr);
    TextBoxOptions kept;
    kept.decimal(Box::X) = 9.0;
    EXPECT_NE(PsGetTextLayerOptions(4, Box::X, kept), noErr);
    EXPECT_DOUBLE_EQ(kept.decimal(Box::X), 9.0);
    // A document that cannot be measured: pixels sent as points would put the
    // text elsewhere, so nothing is sent.
    host->documents().active()->resolution = 0.0;
    expectFails(2, {Box::Width}, true, kErrBWer);
    expectFails(2, {Box::X}, true, kErrBWer);
    // Counts need no measure.
    host->clearPlays();
    EXPECT_EQ(PsSetTextLayerOptions(2, tick(box({0.0, 0.0, 1.0, 1.0, 0, 5, 0, 1, 0}), {Box::Columns}), nullptr), noErr);
    EXPECT_EQ(host->plays().size(), 1u);
    EXPECT_EQ(integerOf(2, Box::Columns), 5);
    TextBoxOptions unchanged;
    unchanged.decimal(Box::Width) = -3.0;
    EXPECT_EQ(PsGetTextLayerOptions(2, Box::Width, unchanged), kErrBWer);
    EXPECT_DOUBLE_EQ(unchanged.decimal(Box::Width), -3.0);
    // Point text has no bounds to read.
    host->documents().active()->resolution = 72.0;
    EXPECT_NE(PsGetTextLayerOptions(3, Box::Width, unchanged), noErr);
    EXPECT_DOUBLE_EQ(unchanged.decimal(Box::Width), -3.0);
}
