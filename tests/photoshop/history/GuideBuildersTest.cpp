// The guide builders: the one event each plays with its keys in order, and
// the guide readers reading back what the host's guides hold after them.
#include <iterator>

#include "base/values/Color.h"
#include "photoshop/core/PlayEvents.h"
#include "photoshop/history/GuideBuilders.h"
#include "platform/memhost/HostFixture.h"
#include "tests/photoshop/core/BuilderCases.h"

namespace {

using Layout = GuideLayoutOptions;

// A 400 by 300 pixel canvas with a vertical guide at 120 and a horizontal
// one at 40.5 on an artboard, and a history to record the commands in.
const char kGuides[] = R"({"documents": [{"name": "Doc", "width": 400, "height": 300,
    "guides": [{"position": 120, "vertical": true}, {"position": 40.5, "artboard": true}],
    "history": {"states": ["Open"]}}]})";

// Each test plays against the host that HostTest holds, usually after load(), which gives a
// document whose first guide is vertical and second horizontal.
class GuideBuilders : public HostTest
{
protected:
    // ASSERT_TRUE returns only from load() itself, so after a fixture that fails to load the
    // calling test carries on, with the failure recorded.
    void load(const char* json = kGuides)
    {
        std::string error;
        ASSERT_TRUE(loadHostFixture(*host, json, error)) << error;
    }
    // The count starts at -1, so a read that fails without writing can't pass for an answered 0.
    // The failed read is recorded but doesn't stop the test.
    std::int32_t count()
    {
        std::int32_t n = -1;
        EXPECT_EQ(PsGetGuidesCount(n), noErr);
        return n;
    }
};

// The first key has no indent because the literals before it end in two spaces; the later ones
// carry their own, as they all lie inside the 'Nw  ' object.
const char kColor[] = "'GdCA' long 0\n  'GdCR' long 10\n  'GdCG' long 20\n  'GdCB' long 30\n";

// The full dump of a layout event. `target` brings its own line ends, so a further top-level key
// such as "artboardIndex" can follow it; `parts` holds the indented column, row and margin keys,
// which come before the colour. The colour is fixed at 255, 255, 255, which is what is sent when a
// case sets no GuideColor.
std::string layoutOf(const std::string& target, const std::string& parts)
{
    return "\"guideTarget\" enum \"guideTarget\" " + target +
           "\"replace\" bool true\n"
           "\"presetKind\" enum \"presetKindType\" \"presetKindCustom\"\n\"guideLayout\" Objc "
           "\"guideLayout\"\n" +
           parts +
           "  'GdCA' long 0\n  'GdCR' long 255\n  'GdCG' long 255\n  'GdCB' long 255\n  'Cntr' bool false\n";
}

} // namespace

TEST_F(GuideBuilders, GuideCommandsPlayTheirEvents)
{
    const std::string vertical =
        "'Nw  ' Objc 'Gd  '\n  'Pstn' UntF '#Pxl' 120\n  'Ornt' enum 'Ornt' 'Vrtc'\n"
        "  'Knd ' enum 'Knd ' 'Dcmn'\n  " +
        std::string(kColor) +
        "  'null' obj \n    'Dcmn' enumerated 'Ordn' 'Trgt'\n'null' obj \n  'Gd  ' class\n"
        "\"guideTarget\" enum \"guideTarget\" \"guideTargetCanvas\"\n"
        "\"guideUserValue\" UntF '#Pxl' 120\n";
    // The position is negative in both places it is written, in 'Pstn' and in "guideUserValue", so
    // the sign must survive in each.
    const std::string artboard =
        "'Nw  ' Objc 'Gd  '\n  'Pstn' UntF '#Pxl' -40.5\n  'Ornt' enum 'Ornt' 'Hrzn'\n"
        "  'Knd ' enum 'Knd ' 'Dcmn'\n  " +
        std::string(kColor) +
        "  'null' obj \n    'Dcmn' enumerated 'Ordn' 'Trgt'\n'null' obj \n  'Gd  ' class\n"
        "\"guideTarget\" enum \"guideTarget\" \"guideTargetSelectedArtboard\"\n"
        "\"guideUserValue\" UntF '#Pxl' -40.5\n";
    // The column width is left unset, so no "colWidth" is expected, while the gutter, also unset,
    // is still sent as 20. Rows and margins are switched off and leave no keys at all.
    OptionValues columnsAuto(Layout::table());
    columnsAuto.integer(Layout::Target) = 3;
    columnsAuto.integer(Layout::ColumnCount) = 3;
    columnsAuto.boolean(Layout::Rows) = false;
    columnsAuto.boolean(Layout::Margins) = false;
    const std::string canvasColumns =
        layoutOf("\"guideTargetCanvas\"\n", "  \"colCount\" long 3\n  \"colGutter\" UntF '#Pxl' 20\n");
    // With all three groups off the "guideLayout" object holds just the colour and 'Cntr'. The
    // artboard index is written beside the target, outside that object.
    OptionValues outside(Layout::table());
    outside.integer(Layout::Target) = 6;
    outside.integer(Layout::ArtboardIndex) = 2;
    outside.boolean(Layout::Columns) = false;
    outside.boolean(Layout::Rows) = false;
    outside.boolean(Layout::Margins) = false;
    const std::string byIndex = layoutOf("\"guideTargetArtboardIndex\"\n\"artboardIndex\" long 2\n", "");
    // The groups stay on here, and the counts and gutters left unset are sent as 1 and 20. A width
    // of 0.5 is sent but a height of 0.00005 is not, so "rowCount" is followed directly by
    // "rowGutter". The margins go in the order top, left, bottom, right.
    OptionValues full(Layout::table());
    full.integer(Layout::Target) = 1;
    full.decimal(Layout::ColumnWidth) = 0.5;
    full.decimal(Layout::RowHeight) = 0.00005;
    full.decimal(Layout::MarginTop) = 1.0;
    full.decimal(Layout::MarginLeft) = 2.0;
    full.decimal(Layout::MarginBottom) = 3.0;
    full.decimal(Layout::MarginRight) = -4.0;
    const std::string everything =
        layoutOf("\"guideTargetSelectedArtboards\"\n",
                 "  \"colCount\" long 1\n  \"colWidth\" UntF '#Pxl' 0.5\n  \"colGutter\" UntF '#Pxl' 20\n"
                 "  \"rowCount\" long 1\n  \"rowGutter\" UntF '#Pxl' 20\n  \"marginTop\" UntF '#Pxl' 1\n"
                 "  \"marginLeft\" UntF '#Pxl' 2\n  \"marginBottom\" UntF '#Pxl' 3\n  \"marginRight\" UntF "
                 "'#Pxl' -4\n");
    // The cases keep pointers into the strings above, and the layout lambdas refer to the option
    // values, so these must outlive the expectPlays call. The second case passes an alpha of 128
    // and still expects 'GdCA' 0: the alpha isn't sent.
    const BuilderCase cases[] = {
        {"a vertical guide at 120 on the canvas",
         [](NodeInterface* n) { return PsMakeGuide(false, 120, 2, 0, Color(10, 20, 30), n); }, kEventMake,
         kDialogSilent, vertical.c_str()},
        {"a horizontal guide on the selected artboard, with dialog",
         [](NodeInterface* n) { return PsMakeGuide(true, -40.5, 0, 5, Color(RgbaChannels{10, 20, 30, 128}), n); },
         kEventMake, kDialogDisplay, artboard.c_str()},
        {"columns without width on the canvas",
         [&](NodeInterface* n) { return PsMakeGuideLayout(false, columnsAuto, n); },
         "newGuideLayout", kDialogSilent, canvasColumns.c_str()},
        {"target 6 is the artboard by index, nothing else set",
         [&](NodeInterface* n) { return PsMakeGuideLayout(true, outside, n); },
         "newGuideLayout", kDialogDisplay, byIndex.c_str()},
        {"a row height of 0.00005 goes unsent",
         [&](NodeInterface* n) { return PsMakeGuideLayout(false, full, n); },
         "newGuideLayout", kDialogSilent, everything.c_str()},
        {"delete by index", [](NodeInterface* n) { return PsDeleteGuide(false, 2, n); }, kEventDelete,
         kDialogSilent, "'null' obj \n  'Gd  ' index 2\n  'Dcmn' enumerated 'Ordn' 'Trgt'\n"},
        {"delete by ID", [](NodeInterface* n) { return PsDeleteGuide(true, 1, n); }, kEventDelete,
         kDialogSilent, "'null' obj \n  'Gd  ' identifier 1\n  'Dcmn' enumerated 'Ordn' 'Trgt'\n"},
    };
    // The commands change the guides, and a layout replaces them, so this callback puts the two
    // fixture guides back; deleting index 2 or ID 1 needs them there.
    expectPlays(*host, std::begin(cases), std::end(cases), [this] {
        host->documents() = HostDocumentModel();
        load();
    });
    expectNoLeaks();
}

TEST_F(GuideBuilders, TheReadersAnswerFromTheGuides)
{
    load();
    // Values no guide in the fixture has, so an output that was never written shows.
    std::int32_t number = -7;
    double position = -7;
    bool vertical = false;
    EXPECT_EQ(PsGetGuideInfoByIndex(1, 1, number, position, vertical), noErr);
    EXPECT_DOUBLE_EQ(position, 120);
    EXPECT_EQ(PsGetGuideInfoByIndex(1, 2, number, position, vertical), noErr);
    EXPECT_TRUE(vertical);
    // Info 3 by index gives the identifier, by identifier the index; only
    // that output is written.
    EXPECT_EQ(PsGetGuideInfoByIndex(2, 3, number, position, vertical), noErr);
    EXPECT_EQ(number, 2);
    EXPECT_EQ(PsGetGuideInfoByID(2, 0, number, position, vertical), noErr);
    EXPECT_EQ(number, 2);
    // Guide 2 stands at 40.5, so 120, left from the read of guide 1, shows that the position
    // wasn't touched.
    EXPECT_DOUBLE_EQ(position, 120);
    // The flag is still true from guide 1, so false can only come from this read.
    EXPECT_EQ(PsGetGuideInfoByID(2, 2, number, position, vertical), noErr);
    EXPECT_FALSE(vertical);
    // No guide 3: the error, the outputs unchanged.
    EXPECT_NE(PsGetGuideInfoByIndex(3, 1, number, position, vertical), noErr);
    EXPECT_DOUBLE_EQ(position, 120);
    EXPECT_EQ(count(), 2);
}

// New Guide then the count counts one more; a layout replaces the guides;
// deleting and clearing take them away; each command is a history state.
TEST_F(GuideBuilders, TheCommandsChangeTheHostsGuides)
{
    load();
    RecordingNode node;
    ASSERT_EQ(PsMakeGuide(false, 10, 0, 0, Color(0, 0, 0), &node), noErr);
    EXPECT_EQ(count(), 3);
    // The fixture's "Open" is state 0, so the new state is the second and `current`, counted from
    // 0, is 1.
    const HostDocument& doc = *host->documents().active();
    ASSERT_EQ(doc.history->states.size(), 2u);
    EXPECT_EQ(doc.history->states.back().name, u"New Guide");
    EXPECT_EQ(doc.history->current, 1u);

    ASSERT_EQ(PsDeleteGuide(true, 1, &node), noErr);
    EXPECT_EQ(count(), 2);
    // The identifier went with its guide, so the same call now fails. By index it would have
    // deleted the next guide instead.
    EXPECT_NE(PsDeleteGuide(true, 1, &node), noErr);

    // The canvas is 400 wide: less two margins of 20 and the unset gutter's 20, 360 - 20 = 340
    // remains, or 170 a column. The columns run from 20 to 190 and from 210 to 380, so after the
    // four margin guides, guides 6 and 7 are the edges either side of the gutter.
    OptionValues layout(Layout::table());
    layout.integer(Layout::Target) = 3;
    layout.integer(Layout::ColumnCount) = 2;
    layout.boolean(Layout::Rows) = false;
    layout.decimal(Layout::MarginLeft) = 20.0;
    layout.decimal(Layout::MarginRight) = 20.0;
    layout.color(Layout::GuideColor) = Color(0, 0, 0);
    ASSERT_EQ(PsMakeGuideLayout(false, layout, &node), noErr);
    // Four margins, then both edges of two 170-pixel columns 20 apart.
    ASSERT_EQ(count(), 8);
    std::int32_t number = 0;
    double position = 0;
    bool vertical = false;
    EXPECT_EQ(PsGetGuideInfoByIndex(6, 1, number, position, vertical), noErr);
    EXPECT_DOUBLE_EQ(position, 190);
    EXPECT_EQ(PsGetGuideInfoByIndex(7, 1, number, position, vertical), noErr);
    EXPECT_DOUBLE_EQ(position, 210);

    RecordingNode clear;
    ASSERT_EQ(PlayEventByStringID("clearAllGuides", &clear), noErr);
    // No guides left: an answered 0.
    std::int32_t none = -1;
    EXPECT_EQ(PsGetGuidesCount(none), noErr);
    EXPECT_EQ(none, 0);
}

// The node passes its stored counts unchanged in both programs (the callback
// is shared); the host makes at most 10,000 columns and rows and refuses a
// layout beyond that with an error, changing no guide.
TEST_F(GuideBuilders, ALayoutBeyondTenThousandColumnsOrRowsIsRefused)
{
    struct Case
    {
        std::int32_t columns;
        std::int32_t rows;
        OSErr result;
        std::int32_t guides; // afterwards
    };
    // In the refused cases the 2 is the fixture's own guides, left alone. In the INT32_MIN case it
    // is the two edges of the single row, which have replaced them.
    const Case cases[] = {
        {INT32_MAX, 1, kHostErrBadParameter, 2},
        {1, INT32_MAX, kHostErrBadParameter, 2},
        {10001, 0, kHostErrBadParameter, 2},
        {INT32_MIN, 1, noErr, 2},      // no columns, one row
        {10000, 0, noErr, 20000},      // both edges of each column
        {0, 10000, noErr, 20000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + " columns, " + std::to_string(c.rows) + " rows");
        // Loading again for each case keeps the guides of an accepted layout out of the next
        // count.
        load();
        OptionValues layout(Layout::table());
        layout.integer(Layout::Target) = 3;
        layout.integer(Layout::ColumnCount) = c.columns;
        layout.integer(Layout::RowCount) = c.rows;
        // Without margins each guide is a column or row edge, so 10,000 columns and no rows give
        // exactly 2 * 10,000 = 20,000.
        layout.boolean(Layout::Margins) = false;
        layout.color(Layout::GuideColor) = Color(0, 0, 0);
        RecordingNode node;
        EXPECT_EQ(PsMakeGuideLayout(false, layout, &node), c.result);
        // The node must hold exactly one report, equal to the returned result, for success as well
        // as refusal; a fresh node per case keeps earlier reports out.
        EXPECT_EQ(node.reports(), std::vector<OSErr>{c.result});
        EXPECT_EQ(count(), c.guides);
    }
}
