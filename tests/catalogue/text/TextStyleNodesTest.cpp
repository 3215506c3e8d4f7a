// The style and box nodes of text layers through both programs' node models:
// the font, paragraph and options setters' events, and the getters reading
// what a text object holds and what the setters wrote, at 300 ppi.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/text/TextNodeTypes.h"
#include "photoshop/text/TextBoxBuilders.h"
#include "photoshop/text/TextContentBuilders.h"
#include "photoshop/text/TextParagraphBuilders.h"
#include "platform/memhost/HostFixture.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/photoshop/text/TextOptionValues.h"

namespace textStyleNodesTest {

namespace {

// A 600 x 300 pixel document at 300 ppi. "Title" (index 1, ID 2, current)
// says "Hello world": Arial Bold 20 pt red with a leading of 18 over 1..5,
// Tahoma 10 pt with automatic leading from 6; centred, indented paragraphs
// over 1..5. Its box is 48 x 24 points, two columns with a 12 point gutter,
// 6 points inset, its click point at 50 % / 25 %. "Plain" (ID 3) is no text
// layer.
const char kHost[] = R"({"documents": [{"name": "Text", "width": 144, "height": 72, "resolution": 300,
    "layers": [{"name": "Background", "background": true},
      {"name": "Title", "text": {"contents": "Hello world", "clickPoint": [50, 25],
        "styles": [{"from": 0, "to": 5, "font": "Arial", "fontStyle": "Bold", "size": 20,
                    "autoLeading": false, "leading": 18, "horizontalScale": 90, "verticalScale": 110,
                    "baseline": 3.5, "color": [255, 0, 0]},
                   {"from": 5, "to": 12, "font": "Tahoma", "fontStyle": "Regular", "size": 10,
                    "autoLeading": true}],
        "paragraphs": [{"from": 0, "to": 5, "align": "Cntr", "startIndent": 4, "endIndent": 5,
                        "firstLineIndent": -6, "spaceBefore": 7, "spaceAfter": 8, "hyphenate": false}],
        "box": {"left": 0, "top": 0, "right": 48, "bottom": 24, "columns": 2, "rows": 3,
                "columnGutter": 12, "rowGutter": 2.4, "indents": 6}}},
      {"name": "Plain"}], "selected": ["Title"]}],
    "fonts": [{"family": "Tahoma", "style": "Regular", "postScript": "Tahoma"},
              {"family": "Arial", "style": "Bold", "postScript": "Arial-BoldMT"}]})";

// Opens an expected event text with the layer reference and the header of the 'TxLr' object being
// set. The builders below supply the keys inside that object, which is why their first lines are
// indented by two spaces. The element is the rest of the reference line, such as "identifier 2"
// for a layer addressed by its ID.
std::string reference(const std::string& element)
{
    return "'null' obj \n  'TxLr' " + element + "\n'T   ' Objc 'TxLr'\n";
}

// Here from and to are the event's range, zero-based with an exclusive end, not the node's inputs:
// characters 2 to 5 are passed as 1 and 5. The font and leading arguments are whole lines with
// their own newlines, and an empty font leaves the three font keys out. The horizontal scale comes
// before the vertical one, while the tables list "v_scale" first.
std::string fontRange(int from, int to, const std::string& font, int size, const std::string& leading,
                      const std::string& h, const std::string& v, const std::string& baseline, const std::string& rgb)
{
    // The order of the keys is part of the expectation. The scales and the baseline arrive as text
    // because std::to_string would turn a double 3.5 into 3.500000, and the one size fills both
    // the plain and the implied key.
    return "  'Txtt' VlLs\n    [0] Objc 'Txtt'\n      'From' long " + std::to_string(from) + "\n      'T   ' long " +
           std::to_string(to) + "\n      'TxtS' Objc 'TxtS'\n" + font + "        'Sz  ' UntF '#Pnt' " +
           std::to_string(size) + "\n        \"impliedFontSize\" UntF '#Pnt' " + std::to_string(size) + "\n" +
           leading + "        'HrzS' doub " + h + "\n        'VrtS' doub " + v + "\n        'Bsln' UntF '#Pnt' " +
           baseline + "\n        'Clr ' Objc 'RGBC'\n" + rgb;
}

// The indent of ten spaces places the components inside the 'Clr ' object that ends fontRange, so
// this text has to come last there.
std::string rgb(int r, int g, int b)
{
    return "          'Rd  ' doub " + std::to_string(r) + "\n          'Grn ' doub " + std::to_string(g) +
           "\n          'Bl  ' doub " + std::to_string(b) + "\n";
}

// Only the start indent can be chosen; the other four lengths are expected as 0. As in fontRange
// the range is zero-based with an exclusive end, but the caller must add the extra character
// itself: paragraphs 3 to 9 are passed as 2 and 10.
std::string paragraphRange(int from, int to, const std::string& align, const std::string& start, bool hyphenate)
{
    std::string lengths;
    // Each length yields two lines with the same value, the plain key and its "implied" twin.
    // "StartIndent" with start "-20" gives "startIndent" -20 and "impliedStartIndent" -20. The
    // list order is the expected order of the event.
    for (const char* key : {"StartIndent", "EndIndent", "FirstLineIndent", "SpaceBefore", "SpaceAfter"}) {
        std::string lower = key;
        // Lowers the first letter by ASCII arithmetic, which holds only while every key in the
        // list starts with a capital A to Z.
        lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
        const std::string value = lower == "startIndent" ? start : "0";
        lengths += "        \"" + lower + "\" UntF '#Pnt' " + value + "\n        \"implied" + key + "\" UntF '#Pnt' " +
                   value + "\n";
    }
    return "  \"paragraphStyleRange\" VlLs\n    [0] Objc \"paragraphStyleRange\"\n      'From' long " +
           std::to_string(from) + "\n      'T   ' long " + std::to_string(to) +
           "\n      \"paragraphStyle\" Objc \"paragraphStyle\"\n        'Algn' enum 'Alg ' '" + align + "'\n" +
           lengths + "        \"hyphenate\" bool " + (hyphenate ? "true" : "false") + "\n";
}

// Stands in for the 'Ldng' line when no fixed leading is given; an expected event has one of the
// two, never both.
const std::string kAuto = "        \"autoLeading\" bool true\n";
// The node's single name "Arial Bold" is expected split into family and style, with the PostScript
// name that the font list in kHost gives for that pair.
const std::string kArial = "        \"fontPostScriptName\" TEXT \"Arial-BoldMT\"\n        'FntN' TEXT \"Arial\"\n"
                           "        'FntS' TEXT \"Bold\"\n";

} // namespace

TEST(TextStyleNodes, FontAndParagraphSettersPlayTheirRanges)
{
    // The rows cover the three ways to address a layer and, for ID and index, what happens without
    // an address: the current layer is set. A reversed range is put in order before it is
    // converted, so 5 and 2 become 'From' 1 and 'T   ' 5. Only the leading is cut to a limit here;
    // the scales 0 and 1000 and the shift -1296 pass unchanged. Alignment 0, 1 and 2 map to
    // "Left", "Cntr" and "Rght".
    expectCommandNodeCases(
        textNodeTypes(),
        {
            // A fresh node styles the first character of the current layer,
            // without font keys for the empty font name.
            {"SetTextLayerFontOptionsByIndex", {}, 0, kEventSet, kDialogSilent,
             reference("enumerated 'Ordn' 'Trgt'") +
                 fontRange(0, 1, "", 12, kAuto, "100", "100", "0", rgb(0, 0, 0))},
            // "From:" 5 and "To:" 2 style characters 2 to 5; the leading is
            // limited to 5000 points.
            {"SetTextLayerFontOptionsByID",
             {{"id", I(2)},
              {"from", I(5)},
              {"to", I(2)},
              {"font", S("Arial Bold")},
              {"size", I(30)},
              {"leading", D(9000.0)},
              {"v_scale", I(1000)},
              {"h_scale", I(0)},
              {"baseline_shift", D(-1296.0)},
              {"color", Color(0, 128, 255)}},
             0, kEventSet, kDialogSilent,
             reference("identifier 2") + fontRange(1, 5, kArial, 30, "        'Ldng' UntF '#Pnt' 5000\n", "0",
                                                   "1000", "-1296", rgb(0, 128, 255))},
            // A font the lists do not know: every option but the font.
            {"SetTextLayerFontOptionsByName",
             {{"name", S("Title")}, {"font", S("Courier Oblique")}, {"leading", D(14.0)}},
             0, kEventSet, kDialogSilent,
             reference("name \"Title\"") +
                 fontRange(0, 1, "", 12, "        'Ldng' UntF '#Pnt' 14\n", "100", "100", "0", rgb(0, 0, 0))},
            // The paragraph range reaches one character further.
            {"SetTextLayerParagraphOptionsByIndex", {}, 0, kEventSet, kDialogSilent,
             reference("enumerated 'Ordn' 'Trgt'") + paragraphRange(0, 2, "Left", "0", true)},
            {"SetTextLayerParagraphOptionsByID",
             {{"id", I(2)}, {"from", I(9)}, {"to", I(3)}, {"alignment", I(2)}, {"left_indent", D(-20.0)},
              {"hyphenate", B(false)}},
             0, kEventSet, kDialogSilent, reference("identifier 2") + paragraphRange(2, 10, "Rght", "-20", false)},
            {"SetTextLayerParagraphOptionsByName", {{"name", S("Title")}, {"alignment", I(1)}}, 0, kEventSet,
             kDialogSilent, reference("name \"Title\"") + paragraphRange(0, 2, "Cntr", "0", true)},
        },
        kHost);
}

// The last list in each row names the ticked inputs. The text shape is sent whole even for one
// ticked value, so the unticked lengths must come from the box already in kHost: with only
// "columns" ticked the count turns from 2 to 3 while the gutters 12 and 2.4 and the inset 6 stay.
// The click point is expected only when "x" is ticked, and then its vertical 25 % is the fixture's
// own.
TEST(TextStyleNodes, OptionsSetterSendsOnlyTheTickedValues)
{
    const std::string shapeHead = "  \"textShape\" VlLs\n    [0] Objc \"textShape\"\n      'TEXT' enum 'TEXT' \"box\"\n";
    expectCommandNodeCases(
        textNodeTypes(),
        {
            // Only "Columns:": the first text shape as it was but its count.
            {"SetTextLayerOptionsByID", {{"columns", I(3)}}, 0, kEventSet, kDialogSilent,
             reference("enumerated 'Ordn' 'Trgt'") + shapeHead +
                 "      \"columnCount\" long 3\n      \"columnGutter\" UntF '#Pnt' 12\n"
                 "      \"rowCount\" long 3\n      \"rowGutter\" UntF '#Pnt' 2.4\n      'Spcn' UntF '#Pnt' 6\n"
                 "      'Ornt' enum 'Ornt' 'Hrzn'\n      \"bounds\" Objc 'Rctn'\n        'Left' doub 0\n"
                 "        'Top ' doub 0\n        'Rght' doub 48\n        'Btom' doub 24\n",
             {"columns"}},
            // At 300 ppi 300 pixels are 72 points and x 150 of 600 is 25 %.
            {"SetTextLayerOptionsByID", {{"id", I(2)}, {"x", D(150.0)}, {"w", D(300.0)}}, 0, kEventSet,
             kDialogSilent,
             reference("identifier 2") + shapeHead +
                 "      \"columnCount\" long 2\n      \"columnGutter\" UntF '#Pnt' 12\n"
                 "      \"rowCount\" long 3\n      \"rowGutter\" UntF '#Pnt' 2.4\n      'Spcn' UntF '#Pnt' 6\n"
                 "      'Ornt' enum 'Ornt' 'Hrzn'\n      \"bounds\" Objc 'Rctn'\n        'Left' doub 0\n"
                 "        'Top ' doub 0\n        'Rght' doub 72\n        'Btom' doub 24\n"
                 "  'TxtC' Objc 'Pnt '\n    'Hrzn' UntF '#Prc' 25\n    'Vrtc' UntF '#Prc' 25\n",
             {"x", "w"}},
        },
        kHost);
}

TEST(TextStyleNodes, GettersReadTheStyleOfThePositionOrRefuse)
{
    AsynchronousHost session;
    std::string error;
    ASSERT_TRUE(loadHostFixture(session.host(), kHost, error)) << error;
    // The first style range, 0 to 5, covers positions 1 to 5, so position 5 is its last character
    // and must still give these values. The two scales differ, 110 and 90, so that exchanged
    // outputs would show.
    const std::vector<std::pair<std::string, NodeValue>> titleFont = {
        {"font_name", S("Arial Bold")}, {"font_size", I(20)},   {"leading", D(18.0)},
        {"vert_scale", I(110)},         {"horiz_scale", I(90)}, {"base_shift", D(3.5)},
        {"color", Color(255, 0, 0)}};
    // Expected when there is no style to read. These values differ from the Tahoma range only in
    // name and size, since automatic leading also reads as 0; those two outputs tell a refusal
    // from a real answer.
    const std::vector<std::pair<std::string, NodeValue>> fontFallbacks = {
        {"font_name", S("")},    {"font_size", I(12)},   {"leading", D(0.0)},
        {"vert_scale", I(100)},  {"horiz_scale", I(100)}, {"base_shift", D(0.0)},
        {"color", Color(0, 0, 0)}};
    // Alignment 0 and hyphenation on, the opposite of the fixture's hyphenate false, so a refused
    // query cannot pass for the fixture's paragraph.
    const std::vector<std::pair<std::string, NodeValue>> paragraphFallbacks = {
        {"align", I(0)},        {"left_ind", D(0.0)},    {"right_ind", D(0.0)}, {"first_ind", D(0.0)},
        {"space_before", D(0.0)}, {"space_after", D(0.0)}, {"hyphenate", B(true)}};
    // Font and paragraph ranges end at different places. Position 6 has a font, as the second
    // style range runs from 5 to 12, but no paragraph, as the only paragraph range ends at 5.
    // Position 13 is the first one past the styles. In the box row the click point gives x = 50 %
    // of 600 = 300 and y = 25 % of 300 = 75, and 48 points give 48 * 300 / 72 = 200 pixels.
    expectQueryNodeCases(
        textNodeTypes(),
        {
            {"GetTextLayerFontOptionsByIndex", {}, titleFont},
            {"GetTextLayerFontOptionsByID", {{"id", I(2)}, {"position", I(5)}}, titleFont},
            {"GetTextLayerFontOptionsByName",
             {{"name", S("Title")}, {"position", I(6)}},
             {{"font_name", S("Tahoma Regular")}, {"font_size", I(10)}, {"leading", D(0.0)},
              {"vert_scale", I(100)}, {"horiz_scale", I(100)}, {"base_shift", D(0.0)}, {"color", Color(0, 0, 0)}}},
            // Past the text, and a layer that is no text layer: nothing to answer.
            {"GetTextLayerFontOptionsByID", {{"id", I(2)}, {"position", I(13)}}, fontFallbacks,
             refusedOutputs(fontFallbacks)},
            {"GetTextLayerFontOptionsByName", {{"name", S("Plain")}}, fontFallbacks, refusedOutputs(fontFallbacks)},
            {"GetTextLayerParagraphOptionsByIndex",
             {{"index", I(1)}, {"position", I(5)}},
             {{"align", I(1)}, {"left_ind", D(4.0)}, {"right_ind", D(5.0)}, {"first_ind", D(-6.0)},
              {"space_before", D(7.0)}, {"space_after", D(8.0)}, {"hyphenate", B(false)}}},
            // The ID and name forms keep their position under "index".
            // Past the last paragraph, and a layer that is no text layer.
            {"GetTextLayerParagraphOptionsByID", {{"id", I(2)}, {"index", I(6)}}, paragraphFallbacks,
             refusedOutputs(paragraphFallbacks)},
            {"GetTextLayerParagraphOptionsByName", {{"name", S("Plain")}}, paragraphFallbacks,
             refusedOutputs(paragraphFallbacks)},
            // The box in pixels at 300 ppi; the gutter of 2.4 points is 10 pixels.
            {"GetTextLayerOptionsByID",
             {},
             {{"x", D(300.0)}, {"y", D(75.0)}, {"w", D(200.0)}, {"h", D(100.0)}, {"indents", I(25)},
              {"columns", I(2)}, {"col_space", I(50)}, {"rows", I(3)}, {"row_space", I(10)}}},
            // A pixel layer has no text box.
            {"GetTextLayerOptionsByID",
             {{"id", I(3)}},
             {{"x", D(0.0)}, {"y", D(0.0)}, {"w", D(1.0)}, {"h", D(1.0)}, {"indents", I(0)}, {"columns", I(1)},
              {"col_space", I(0)}, {"rows", I(1)}, {"row_space", I(0)}},
             refusedOutputs({{"x", D(0.0)}, {"y", D(0.0)}, {"w", D(1.0)}, {"h", D(1.0)}, {"indents", I(0)},
                             {"columns", I(1)}, {"col_space", I(0)}, {"rows", I(1)}, {"row_space", I(0)}})},
        });
}

// What the setters write, the getters read back through the host.
TEST(TextStyleNodes, SetThenGetRoundTripsThroughTheHost)
{
    // One host serves the whole test, because the getters at the end depend on the changes that
    // the three setters make to its document.
    AsynchronousHost session;
    std::string error;
    ASSERT_TRUE(loadHostFixture(session.host(), kHost, error)) << error;
    const LayerTarget title = LayerTarget::byIdentifier(2);
    // Positions 7 to 9 lie inside the Tahoma range, which starts at 6, so the new style has to
    // split it: position 9 must read Arial Bold and position 10 Tahoma again. The arguments 150
    // and 75 are the horizontal and the vertical scale, in that order.
    ASSERT_EQ(PsSetTextLayerFontOptions(
                  title, 7, 9, fontOf("Arial Bold", 33, 40.0, 150, 75, -4.0, Color(1, 2, 3)), nullptr),
              noErr);
    // The fixture has no paragraph range at 7 to 9, so this one is added rather than changed. The
    // lengths 1 to 5 are left, right and first line indent, then space before and after, all
    // different so that a mix-up would show.
    ASSERT_EQ(
        PsSetTextLayerParagraphOptions(title, 7, 9, paragraphOf(2, 1.0, 2.0, 3.0, 4.0, 5.0, false), nullptr),
        noErr);
    TextBoxOptions box;
    // In field order: x, y, w, h, indents, columns, column gutter, rows, row gutter. The position
    // and size are doubles and the rest integers, the types the getter is expected to return. The
    // loop runs to fieldCount(), so a further field in TextBoxOptions needs a further value here.
    const NodeValue boxValues[] = {120.0, 60.0, 250.0, 125.0, 42, 3, 17, 2, 9};
    for (int field = 0; field < box.fieldCount(); ++field) {
        box.value(field) = boxValues[field];
        // A value and its mark are separate, so each field is marked as well, the counterpart of
        // ticking every input of the node.
        box.markSet(field);
    }
    // This call takes the bare layer ID where the two before it take a LayerTarget; both mean
    // "Title". The pixels have to survive the way through points: 42 pixels at 300 ppi are 10.08
    // points and must come back as 42, not 41.
    ASSERT_EQ(PsSetTextLayerOptions(2, box, nullptr), noErr);
    // Drops the plays of the three setters but not the layer they changed, which the queries below
    // read.
    session.host().clearPlays();
    expectQueryNodeCases(
        textNodeTypes(),
        {
            {"GetTextLayerFontOptionsByName",
             {{"name", S("Title")}, {"position", I(9)}},
             {{"font_name", S("Arial Bold")}, {"font_size", I(33)}, {"leading", D(40.0)}, {"vert_scale", I(75)},
              {"horiz_scale", I(150)}, {"base_shift", D(-4.0)}, {"color", Color(1, 2, 3)}}},
            {"GetTextLayerFontOptionsByName", {{"name", S("Title")}, {"position", I(10)}},
             {{"font_name", S("Tahoma Regular")}, {"font_size", I(10)}}},
            {"GetTextLayerParagraphOptionsByID",
             {{"id", I(2)}, {"index", I(8)}},
             {{"align", I(2)}, {"left_ind", D(1.0)}, {"right_ind", D(2.0)}, {"first_ind", D(3.0)},
              {"space_before", D(4.0)}, {"space_after", D(5.0)}, {"hyphenate", B(false)}}},
            {"GetTextLayerOptionsByID",
             {{"id", I(2)}},
             {{"x", D(120.0)}, {"y", D(60.0)}, {"w", D(250.0)}, {"h", D(125.0)}, {"indents", I(42)},
              {"columns", I(3)}, {"col_space", I(17)}, {"rows", I(2)}, {"row_space", I(9)}}},
        });
}

// The box's lengths are whole pixels cut toward zero, in both programs: a
// 10.5 point gutter at 72 ppi is 10 pixels, 'Spcn' 10 points at 300 ppi 41
// (41.67), a negative inset of 10.5 points at 150 ppi -21 (-21.875), and a
// length that is a whole number of pixels stays that number (9.12 points at
// 150 ppi are 19 pixels, although the product comes out as 18.999...).
TEST(TextStyleNodes, OptionsGetterCutsLengthsTowardZero)
{
    struct Row
    {
        int resolution;
        // The lengths are kept as text because they are pasted into the JSON as written, in
        // points; the three integers after them are the expected pixels.
        const char* indents;
        const char* columnGutter;
        const char* rowGutter;
        std::int32_t indentsPixels;
        std::int32_t columnGutterPixels;
        std::int32_t rowGutterPixels;
    };
    // Pixels are points * ppi / 72. Rounding to nearest would fail several rows: 7.9 points at 72
    // ppi must give 7, 10.5 at 300 ppi is 43.75 and gives 43, and 0.4 at 150 ppi is 0.83 and gives
    // 0. The negative inset tells a cut toward zero from rounding down, which would give -22.
    const Row rows[] = {
        {72, "10", "10.5", "7.9", 10, 10, 7},
        {300, "10", "10.5", "2.4", 41, 43, 10},
        {150, "-10.5", "0.4", "9.12", -21, 0, 19},
    };
    for (const Row& row : rows) {
        // The rows share the assertions below, so the trace adds the resolution to a failure
        // message to show which row it came from.
        SCOPED_TRACE(std::to_string(row.resolution) + " ppi");
        const std::string fixture =
            R"({"documents": [{"name": "Text", "width": 144, "height": 72, "resolution": )" +
            std::to_string(row.resolution) +
            R"(, "layers": [{"name": "Background", "background": true},
              {"name": "Box", "text": {"contents": "Boxed", "clickPoint": [0, 0],
                "box": {"left": 0, "top": 0, "right": 72, "bottom": 36, "columns": 2, "rows": 2,
                        "indents": )" +
            row.indents + R"(, "columnGutter": )" + row.columnGutter + R"(, "rowGutter": )" + row.rowGutter +
            R"(}}}], "selected": ["Box"]}]})";
        // Each row gets a new host, so no document of another resolution is left over. A fixture
        // that does not load ends the whole test through ASSERT_TRUE, and the remaining rows are
        // not run.
        AsynchronousHost session;
        std::string error;
        ASSERT_TRUE(loadHostFixture(session.host(), fixture, error)) << error;
        // "Box" is the second layer of the fixture and is addressed by ID 2. The row lists just
        // the three lengths that are cut to whole pixels.
        expectQueryNodeCases(textNodeTypes(), {{"GetTextLayerOptionsByID",
                                                {{"id", I(2)}},
                                                {{"indents", I(row.indentsPixels)},
                                                 {"col_space", I(row.columnGutterPixels)},
                                                 {"row_space", I(row.rowGutterPixels)}}}});
    }
}

} // namespace textStyleNodesTest
