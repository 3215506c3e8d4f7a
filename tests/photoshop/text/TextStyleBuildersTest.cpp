// The character and paragraph style builders: the 'setd' each plays, with
// its limits and its font lookup; the host restyling the ranges a set
// covers; and the readers reading back what a set wrote, and what a text
// object can hold that no setter writes (justified paragraphs, CMYK and
// grey colours, leading with automatic leading on).
#include <iterator>

#include "photoshop/text/TextContentBuilders.h"
#include "photoshop/text/TextObjectReaders.h"
#include "photoshop/text/TextParagraphBuilders.h"
#include "platform/memhost/HostFixture.h"
#include "tests/photoshop/core/BuilderCases.h"
#include "tests/photoshop/text/TextOptionValues.h"

namespace textStyleBuildersTest {

namespace {

using Font = TextFontOptions;
using Paragraph = TextParagraphOptions;

// "Title" (index 1, ID 2, current): "Hello world", Arial Bold 20 pt red over
// characters 1..5 and Tahoma 10 pt over 6..11, centred paragraphs over 1..5
// and justified ones from 6. "Shades": a CMYK, a grey and an uncoloured
// character. "Plain" is no text layer.
const char kLayers[] = R"({"documents": [{"name": "Text", "width": 144, "height": 72, "resolution": 300,
    "layers": [{"name": "Background", "background": true},
      {"name": "Title", "text": {"contents": "Hello world",
        "styles": [{"from": 0, "to": 5, "font": "Arial", "fontStyle": "Bold", "size": 20.9,
                    "autoLeading": false, "leading": 18, "horizontalScale": 99.9, "verticalScale": 120.5,
                    "baseline": -2.5, "color": [255, 128.6, 0]},
                   {"from": 5, "to": 12, "font": "Tahoma", "fontStyle": "Regular", "size": 10,
                    "autoLeading": true, "leading": 14}],
        "paragraphs": [{"from": 0, "to": 5, "align": "Cntr", "startIndent": 4, "endIndent": 5,
                        "firstLineIndent": -6, "spaceBefore": 7, "spaceAfter": 8, "hyphenate": false},
                       {"from": 5, "to": 12, "align": "JstA"}]}},
      {"name": "Shades", "text": {"contents": "abc",
        "styles": [{"from": 0, "to": 1, "color": {"cmyk": [10, 20, 30, 40]}},
                   {"from": 1, "to": 2, "color": {"gray": 50}},
                   {"from": 2, "to": 3}]}},
      {"name": "Plain"}], "selected": ["Title"]}],
    "fonts": [{"family": "Tahoma", "style": "Regular", "postScript": "Tahoma"},
              {"family": "Arial", "style": "Bold", "postScript": "Arial-BoldMT"}]})";

// The fixture is loaded anew for each test, so a test may restyle "Title" without changing what
// the others read. The two helpers fill the options with marker values before they call a reader,
// which lets a test tell a value that was read from one left alone.
class TextStyleTest : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        std::string error;
        ASSERT_TRUE(loadHostFixture(*host, kLayers, error)) << error;
    }

    // Reads one field and checks the status, then returns the options for the caller to take that
    // same field from. The colour starts as an invalid Color(), so a read that fails leaves a
    // colour that is visibly not black.
    TextFontOptions font(const LayerTarget& target, std::int32_t position, int which, OSErr expected = noErr)
    {
        TextFontOptions values;
        values.color(Font::TextColor) = Color();
        EXPECT_EQ(PsGetTextLayerFontOptions(target, position, which, values), expected);
        return values;
    }

    // Works like font(), with -7 as the marker for the alignment and the start indent. Hyphenation
    // starts as false because the reader's default is true: a false after a failed read shows that
    // the default was not written.
    TextParagraphOptions paragraph(const LayerTarget& target, std::int32_t position, int which,
                                   OSErr expected = noErr)
    {
        TextParagraphOptions values;
        values.integer(Paragraph::Alignment) = -7;
        values.decimal(Paragraph::StartIndent) = -7.0;
        values.boolean(Paragraph::Hyphenate) = false;
        EXPECT_EQ(PsGetTextLayerParagraphOptions(target, position, which, values), expected);
        return values;
    }
};

// The target is the current layer, not a name; it stands for "Title" because the fixture selects
// that layer.
const std::string kTitle = "'null' obj \n  'TxLr' enumerated 'Ordn' 'Trgt'\n'T   ' Objc 'TxLr'\n";

// The expected dump of a character style set. The range is passed as it is sent, so characters 1
// to 3 are from 0 to 3. An empty font string stands for a set that leaves out the three font keys,
// and rest must begin with the size lines, which come right after them.
std::string fontSet(int from, int to, const std::string& font, const std::string& rest)
{
    return kTitle + "  'Txtt' VlLs\n    [0] Objc 'Txtt'\n      'From' long " + std::to_string(from) +
           "\n      'T   ' long " + std::to_string(to) + "\n      'TxtS' Objc 'TxtS'\n" + font + rest;
}

// The PostScript name comes from the fixture's font list, where "Arial Bold" is listed as
// "Arial-BoldMT". The name given to the setter holds just the family and the style.
const std::string kArial = "        \"fontPostScriptName\" TEXT \"Arial-BoldMT\"\n        'FntN' TEXT \"Arial\"\n"
                           "        'FntS' TEXT \"Bold\"\n";

// The size is sent twice with the same value, as 'Sz  ' and as "impliedFontSize".
std::string sizes(int size)
{
    return "        'Sz  ' UntF '#Pnt' " + std::to_string(size) + "\n        \"impliedFontSize\" UntF '#Pnt' " +
           std::to_string(size) + "\n";
}

// The keys after the size, in the order they are written. The leading is a whole line, since it is
// either the "autoLeading" flag or a 'Ldng' length. The horizontal scale comes before the vertical
// one here, while the options' fields have them the other way round.
std::string rest(const std::string& leading, const std::string& h, const std::string& v, const std::string& baseline,
                 const std::string& rgb)
{
    return leading + "        'HrzS' doub " + h + "\n        'VrtS' doub " + v + "\n        'Bsln' UntF '#Pnt' " +
           baseline + "\n        'Clr ' Objc 'RGBC'\n" + rgb;
}

const std::string kAuto = "        \"autoLeading\" bool true\n";
const std::string kBlack = "          'Rd  ' doub 0\n          'Grn ' doub 0\n          'Bl  ' doub 0\n";

// The expected dump of a paragraph style set. As in fontSet, the range is passed as it is sent,
// but its end lies one further: paragraphs over 1 to 5 are from 0 to 6.
std::string paragraphSet(int from, int to, const std::string& align, const std::string& lengths, bool hyphenate)
{
    return kTitle + "  \"paragraphStyleRange\" VlLs\n    [0] Objc \"paragraphStyleRange\"\n      'From' long " +
           std::to_string(from) + "\n      'T   ' long " + std::to_string(to) +
           "\n      \"paragraphStyle\" Objc \"paragraphStyle\"\n        'Algn' enum 'Alg ' '" + align + "'\n" +
           lengths + "        \"hyphenate\" bool " + (hyphenate ? "true" : "false") + "\n";
}

// Writes each length under two keys with the same value. The key names begin with a capital so
// that they fit after "implied"; the plain key gets its first letter lowered, so "StartIndent"
// gives "startIndent" and "impliedStartIndent". The array's order is the order in the descriptor.
std::string lengths(const std::string& start, const std::string& end, const std::string& first,
                    const std::string& before, const std::string& after)
{
    std::string out;
    const std::pair<const char*, std::string> keys[] = {
        {"StartIndent", start}, {"EndIndent", end}, {"FirstLineIndent", first},
        {"SpaceBefore", before}, {"SpaceAfter", after}};
    for (const auto& [key, value] : keys) {
        std::string lower = key;
        lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
        out += "        \"" + lower + "\" UntF '#Pnt' " + value + "\n        \"implied" + key + "\" UntF '#Pnt' " +
               value + "\n";
    }
    return out;
}

} // namespace

// A range of positions counted from 1 with both ends included is sent as a start one lower and the
// same end, so 2 to 5 becomes from 1 to 5. Values outside a limit are moved to that limit and the
// set is still played; none of them makes it fail.
TEST_F(TextStyleTest, FontOptionsPlayOneLimitedStyleRange)
{
    const LayerTarget current = LayerTarget::current();
    const std::string descriptor1 = fontSet(0, 1, "", sizes(12) + rest(kAuto, "100", "100", "0", kBlack));
    // What the upper limits leave: a leading of 6000 becomes 5000, both scales (2000 and 1500)
    // become 1000, and a baseline shift of 2000 becomes 1296.
    const std::string descriptor2 = fontSet(0, 3, kArial,
                 sizes(30) + rest("        'Ldng' UntF '#Pnt' 5000\n", "1000", "1000", "1296",
                                  "          'Rd  ' doub 1\n          'Grn ' doub 2\n          'Bl  ' doub 3\n"));
    // What the lower limits leave: a leading of 0.001 becomes 0.01, the negative scales become 0,
    // and the shift of -2000 becomes -1296. A leading this small but above 0 is still a leading;
    // only 0 in the first case turns into automatic leading.
    const std::string descriptor3 = ("'null' obj \n  'TxLr' name \"Title\"\n'T   ' Objc 'TxLr'\n  'Txtt' VlLs\n    [0] Objc 'Txtt'\n"
          "      'From' long 1\n      'T   ' long 5\n      'TxtS' Objc 'TxtS'\n" +
          sizes(9) + rest("        'Ldng' UntF '#Pnt' 0.01\n", "0", "0", "-1296", kBlack));
    const BuilderCase cases[] = {
        // The nodes' defaults: no font keys for the empty name, automatic leading.
        {"defaults",
         [&](NodeInterface* n) {
             return PsSetTextLayerFontOptions(current, 1, 1,
                                              fontOf("", 12, 0.0, 100, 100, 0.0, Color(0, 0, 0)), n);
         },
         kEventSet, kDialogSilent, descriptor1.c_str()},
        // Characters 1..3; every limit at its top.
        {"limits above",
         [&](NodeInterface* n) {
             return PsSetTextLayerFontOptions(
                 current, 1, 3, fontOf("Arial Bold", 30, 6000.0, 2000, 1500, 2000.0, Color(1, 2, 3)), n);
         },
         kEventSet, kDialogSilent, descriptor2.c_str()},
        // An unknown font keeps the characters' font; every limit at its bottom.
        {"limits below, unknown font",
         [&](NodeInterface* n) {
             // "Arial Italic" is not in the font list. A new text layer fails on such a name, but
             // here the set goes out without the font keys.
             return PsSetTextLayerFontOptions(
                 LayerTarget::byName("Title"), 2, 5,
                 fontOf("Arial Italic", 9, 0.001, -5, -20, -2000.0, Color(0, 0, 0)), n);
         },
         kEventSet, kDialogSilent, descriptor3.c_str()},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

TEST_F(TextStyleTest, FontReaderReadsEachValueOfTheRangeHoldingThePosition)
{
    const LayerTarget title = LayerTarget::byName("Title");
    // A range holds the positions above its 'from' and up to its 'to'. The range 0 to 5 therefore
    // answers for 1 to 5, and position 6 is the first one of the range 5 to 12.
    EXPECT_EQ(font(title, 1, Font::FontName).text(Font::FontName), "Arial Bold");
    EXPECT_EQ(font(title, 5, Font::FontName).text(Font::FontName), "Arial Bold");
    EXPECT_EQ(font(title, 6, Font::FontName).text(Font::FontName), "Tahoma Regular");
    EXPECT_EQ(font(LayerTarget::byIndex(1), 11, Font::FontName).text(Font::FontName), "Tahoma Regular");
    // Truncated toward zero.
    EXPECT_EQ(font(title, 3, Font::Size).integer(Font::Size), 20);
    // 99.9 reads as 99 and 120.5 as 120, and the green of 128.6 below reads as 128. The baseline
    // shift is a decimal field and keeps its -2.5.
    EXPECT_EQ(font(title, 3, Font::HorizontalScale).integer(Font::HorizontalScale), 99);
    EXPECT_EQ(font(title, 3, Font::VerticalScale).integer(Font::VerticalScale), 120);
    EXPECT_DOUBLE_EQ(font(title, 3, Font::BaselineShift).decimal(Font::BaselineShift), -2.5);
    EXPECT_EQ(font(title, 3, Font::TextColor).color(Font::TextColor), Color(255, 128, 0));
    // A leading with automatic leading off is read; with it on it is 0.
    EXPECT_DOUBLE_EQ(font(title, 2, Font::Leading).decimal(Font::Leading), 18.0);
    EXPECT_DOUBLE_EQ(font(title, 8, Font::Leading).decimal(Font::Leading), 0.0);
    // Values the style lacks give the defaults.
    EXPECT_EQ(font(title, 7, Font::HorizontalScale).integer(Font::HorizontalScale), 100);
    EXPECT_EQ(font(title, 7, Font::TextColor).color(Font::TextColor), Color(0, 0, 0));
    // A position no range holds (before or past the text) has no style to
    // answer: an error, the values left as they were.
    for (std::int32_t position : {0, -3, 13}) {
        SCOPED_TRACE(position);
        for (const int which :
             {Font::FontName, Font::Size, Font::Leading, Font::VerticalScale, Font::TextColor}) {
            TextFontOptions values;
            values.integer(Font::Size) = -1;
            EXPECT_EQ(PsGetTextLayerFontOptions(title, position, which, values), kErrBWer);
            // The size is checked whichever field was asked for, so a failed read of another field
            // must not touch it either.
            EXPECT_EQ(values.integer(Font::Size), -1);
        }
    }
    // A CMYK colour is read as CMYK; a grey one is no colour the reader
    // gives: an error, so the node shows black rather than no colour at all.
    const LayerTarget shades = LayerTarget::byName("Shades");
    // Position 1 lies in the range 0 to 1, the one with the CMYK colour.
    EXPECT_EQ(font(shades, 1, Font::TextColor).color(Font::TextColor), Color(CmykColor{10, 20, 30, 40, 255}));
    // The colour is still the invalid one that font() put in, which shows that the reader wrote
    // nothing.
    EXPECT_FALSE(font(shades, 2, Font::TextColor, kErrBWer).color(Font::TextColor).isValid());
    // A style with no colour at all is not a failure, unlike the grey one: it reads as black.
    EXPECT_EQ(font(shades, 3, Font::TextColor).color(Font::TextColor), Color(0, 0, 0));
    expectNoLeaks();
}

TEST_F(TextStyleTest, ReadersFailOnOtherKindsAndLayersWithoutText)
{
    TextFontOptions fontValues;
    fontValues.integer(Font::Size) = -1;
    // The first member is the target's kind. The readers refuse a kind they don't know, whereas
    // PutTextLayerReference turns the same 5 into the current layer.
    EXPECT_EQ(PsGetTextLayerFontOptions({5, -1, -1, {}}, 1, Font::Size, fontValues), kErrPARM);
    // The two error names differ only in case, so this makes sure that they are different codes
    // and that the check above can tell them apart.
    EXPECT_NE(kErrPARM, kErrParm);
    EXPECT_NE(PsGetTextLayerFontOptions(LayerTarget::byName("Plain"), 1, Font::Size, fontValues), noErr);
    // No layer has ID 40.
    EXPECT_NE(PsGetTextLayerFontOptions(LayerTarget::byIdentifier(40), 1, Font::Size, fontValues), noErr);
    // One check after the three failed reads: none of them may have written the size.
    EXPECT_EQ(fontValues.integer(Font::Size), -1);
    TextParagraphOptions paragraphValues;
    EXPECT_EQ(PsGetTextLayerParagraphOptions({-1, -1, -1, {}}, 1, Paragraph::Alignment, paragraphValues),
              kErrPARM);
    EXPECT_NE(PsGetTextLayerParagraphOptions(LayerTarget::byName("Plain"), 1, Paragraph::Hyphenate,
                                             paragraphValues),
              noErr);
    expectNoLeaks();
}

// Setting characters 2..3 of "Hello world" splits the first range: the set
// keys replace the range's own, the others stay, and the characters around
// keep their style.
TEST_F(TextStyleTest, TheHostRestylesTheCharactersASetCovers)
{
    RecordingNode node;
    // Characters 2 to 3 are sent as 1 to 3, which cuts the first range, 0 to 5, into 0 to 1, 1 to
    // 3 and 3 to 5. The empty font name leaves the font keys out.
    ASSERT_EQ(PsSetTextLayerFontOptions(LayerTarget::byIdentifier(2), 2, 3,
                                        fontOf("", 40, 24.0, 100, 100, 0.0, Color(0, 0, 255)), &node),
              noErr);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
    const LayerTarget title = LayerTarget::byIdentifier(2);
    // Positions 1 and 4 are the neighbours on either side of the set, and positions 2 and 3 are
    // its ends.
    EXPECT_EQ(font(title, 1, Font::Size).integer(Font::Size), 20);
    EXPECT_EQ(font(title, 2, Font::Size).integer(Font::Size), 40);
    EXPECT_EQ(font(title, 3, Font::Size).integer(Font::Size), 40);
    EXPECT_EQ(font(title, 4, Font::Size).integer(Font::Size), 20);
    // The set named no font, so the font of the range that was split is still there beside the new
    // size, colour and leading.
    EXPECT_EQ(font(title, 3, Font::FontName).text(Font::FontName), "Arial Bold");
    EXPECT_EQ(font(title, 3, Font::TextColor).color(Font::TextColor), Color(0, 0, 255));
    EXPECT_DOUBLE_EQ(font(title, 3, Font::Leading).decimal(Font::Leading), 24.0);
    EXPECT_EQ(font(title, 6, Font::FontName).text(Font::FontName), "Tahoma Regular");
    // A leading over automatic leading turns it off; automatic leading over a
    // leading reads as 0 again.
    ASSERT_EQ(PsSetTextLayerFontOptions(
                  title, 7, 8, fontOf("Arial Bold", 10, 16.0, 100, 100, 0.0, Color(0, 0, 0)), nullptr),
              noErr);
    EXPECT_DOUBLE_EQ(font(title, 7, Font::Leading).decimal(Font::Leading), 16.0);
    EXPECT_EQ(font(title, 8, Font::FontName).text(Font::FontName), "Arial Bold");
    // Position 9 is the first one after the set of 7 to 8, and its automatic leading is untouched.
    EXPECT_DOUBLE_EQ(font(title, 9, Font::Leading).decimal(Font::Leading), 0.0);
    ASSERT_EQ(
        PsSetTextLayerFontOptions(title, 1, 11, fontOf("", 10, 0.0, 100, 100, 0.0, Color(0, 0, 0)), nullptr),
        noErr);
    // Position 2 had a leading of 24 and position 7 one of 16; both must give way to automatic
    // leading.
    EXPECT_DOUBLE_EQ(font(title, 2, Font::Leading).decimal(Font::Leading), 0.0);
    EXPECT_DOUBLE_EQ(font(title, 7, Font::Leading).decimal(Font::Leading), 0.0);
    // A new text keeps the style of its first character over all of it.
    ASSERT_EQ(PsSetTextLayerText(title, "Sale!", nullptr), noErr);
    // The set before covered character 1 with size 10 but named no font, so the first character is
    // still Arial Bold, and that is the style the new text takes over.
    EXPECT_EQ(font(title, 5, Font::FontName).text(Font::FontName), "Arial Bold");
    // "Sale!" has five characters, yet position 6 still answers: the range reaches one past the
    // text, as it did for "Hello world".
    EXPECT_EQ(font(title, 6, Font::Size).integer(Font::Size), 10);
    // Past the new text no style answers.
    font(title, 7, Font::Size, kErrBWer);
    expectNoLeaks();
}

// The start is sent one lower, as for characters, but the end one higher: 1 to 1 becomes 0 to 2,
// and 3 to 4 becomes 2 to 5. The lengths have no limits like those of the character style: -20 and
// 5000 go out as given.
TEST_F(TextStyleTest, ParagraphOptionsPlayOneRangeReachingOneFurther)
{
    const std::string descriptor4 = paragraphSet(0, 2, "Left", lengths("0", "0", "0", "0", "0"), true);
    const std::string descriptor5 = paragraphSet(0, 6, "Cntr", lengths("-20", "2.5", "3", "4", "5000"), false);
    const std::string descriptor6 = paragraphSet(2, 5, "Rght", lengths("0", "0", "0", "0", "0"), true);
    // Alignments other than 1 (centred) and 2 (right) are sent as left; the cases try 0, 3 and -1.
    const std::string descriptor7 = paragraphSet(0, 2, "Left", lengths("0", "0", "0", "0", "0"), true);
    const std::string descriptor8 = paragraphSet(0, 2, "Left", lengths("0", "0", "0", "0", "0"), true);
    // The range ends held at the int32 ends instead of wrapping round.
    const std::string descriptor9 =
        paragraphSet(INT32_MIN, INT32_MAX, "Left", lengths("0", "0", "0", "0", "0"), true);
    const BuilderCase cases[] = {
        {"defaults",
         [](NodeInterface* n) {
             return PsSetTextLayerParagraphOptions(LayerTarget::current(), 1, 1,
                                                   paragraphOf(0, 0.0, 0.0, 0.0, 0.0, 0.0, true), n);
         },
         kEventSet, kDialogSilent, descriptor4.c_str()},
        {"centred, 1 to 5, a negative indent sent as it is",
         [](NodeInterface* n) {
             return PsSetTextLayerParagraphOptions(LayerTarget::current(), 1, 5,
                                                   paragraphOf(1, -20.0, 2.5, 3.0, 4.0, 5000.0, false), n);
         },
         kEventSet, kDialogSilent, descriptor5.c_str()},
        {"right",
         [](NodeInterface* n) {
             return PsSetTextLayerParagraphOptions(LayerTarget::current(), 3, 4,
                                                   paragraphOf(2, 0, 0, 0, 0, 0, true), n);
         },
         kEventSet, kDialogSilent, descriptor6.c_str()},
        {"3 is left",
         [](NodeInterface* n) {
             return PsSetTextLayerParagraphOptions(LayerTarget::current(), 1, 1,
                                                   paragraphOf(3, 0, 0, 0, 0, 0, true), n);
         },
         kEventSet, kDialogSilent, descriptor7.c_str()},
        {"-1 is left",
         [](NodeInterface* n) {
             return PsSetTextLayerParagraphOptions(LayerTarget::current(), 1, 1,
                                                   paragraphOf(-1, 0, 0, 0, 0, 0, true), n);
         },
         kEventSet, kDialogSilent, descriptor8.c_str()},
        {"the int32 ends",
         [](NodeInterface* n) {
             // One less than INT32_MIN and one more than INT32_MAX do not fit an int32, so both
             // ends must stay where they are. Wrapping round would swap them.
             return PsSetTextLayerParagraphOptions(LayerTarget::current(), INT32_MIN, INT32_MAX,
                                                   paragraphOf(0, 0, 0, 0, 0, 0, true), n);
         },
         kEventSet, kDialogSilent, descriptor9.c_str()},
    };
    // The lambda puts the fixture's text, ranges and selection back, since these sets restyle the
    // layer they are played on. A fatal assertion in it leaves just the lambda, not the whole
    // test.
    expectPlays(*host, std::begin(cases), std::end(cases), [&] {
        std::string error;
        ASSERT_TRUE(loadHostFixture(*host, kLayers, error)) << error;
    });
    expectNoLeaks();
}

TEST_F(TextStyleTest, ParagraphReaderReadsTheRangeHoldingThePosition)
{
    const LayerTarget title = LayerTarget::byName("Title");
    // The reader gives the same numbers the setter takes, so 'Cntr' reads as 1.
    EXPECT_EQ(paragraph(title, 1, Paragraph::Alignment).integer(Paragraph::Alignment), 1);
    EXPECT_DOUBLE_EQ(paragraph(title, 2, Paragraph::StartIndent).decimal(Paragraph::StartIndent), 4.0);
    EXPECT_DOUBLE_EQ(paragraph(title, 2, Paragraph::EndIndent).decimal(Paragraph::EndIndent), 5.0);
    EXPECT_DOUBLE_EQ(paragraph(title, 2, Paragraph::FirstLineIndent).decimal(Paragraph::FirstLineIndent),
                     -6.0);
    EXPECT_DOUBLE_EQ(paragraph(title, 2, Paragraph::SpaceBefore).decimal(Paragraph::SpaceBefore), 7.0);
    EXPECT_DOUBLE_EQ(paragraph(title, 2, Paragraph::SpaceAfter).decimal(Paragraph::SpaceAfter), 8.0);
    EXPECT_FALSE(paragraph(title, 2, Paragraph::Hyphenate).boolean(Paragraph::Hyphenate));
    // Character 5 ends the first range ('T   ' 5) and is its own: the range
    // after it starts at character 6.
    EXPECT_EQ(paragraph(title, 5, Paragraph::Alignment).integer(Paragraph::Alignment), 1);
    // Justified reads as 0; a style without "hyphenate" or lengths reads
    // true and 0.
    EXPECT_EQ(paragraph(title, 6, Paragraph::Alignment).integer(Paragraph::Alignment), 0);
    // paragraph() starts this field as false and the indent below as -7, so true and 0 are
    // defaults the reader really wrote.
    EXPECT_TRUE(paragraph(title, 6, Paragraph::Hyphenate).boolean(Paragraph::Hyphenate));
    EXPECT_DOUBLE_EQ(paragraph(title, 6, Paragraph::StartIndent).decimal(Paragraph::StartIndent), 0.0);
    // A position no range holds has no style to answer.
    for (std::int32_t position : {0, 13}) {
        // The markers set by paragraph() must survive the failed reads: -7 and false, not the
        // defaults 0 and true.
        EXPECT_EQ(paragraph(title, position, Paragraph::Alignment, kErrBWer).integer(Paragraph::Alignment),
                  -7);
        EXPECT_FALSE(
            paragraph(title, position, Paragraph::Hyphenate, kErrBWer).boolean(Paragraph::Hyphenate));
        EXPECT_DOUBLE_EQ(
            paragraph(title, position, Paragraph::StartIndent, kErrBWer).decimal(Paragraph::StartIndent),
            -7.0);
    }
    // What a set wrote reads back for every character it covered.
    ASSERT_EQ(PsSetTextLayerParagraphOptions(LayerTarget::byIdentifier(2), 7, 8,
                                             paragraphOf(2, 1.5, 0, 0, 0, 0, false), nullptr),
              noErr);
    // The set of 7 to 8 is sent as 6 to 9, so position 9 takes the new style too, although it was
    // not asked for.
    for (std::int32_t position : {7, 8, 9}) {
        SCOPED_TRACE(position);
        EXPECT_EQ(paragraph(title, position, Paragraph::Alignment).integer(Paragraph::Alignment), 2);
        EXPECT_DOUBLE_EQ(paragraph(title, position, Paragraph::StartIndent).decimal(Paragraph::StartIndent),
                         1.5);
    }
    // Positions 6 and 10 lie just outside the range 6 to 9. They are still justified, which reads
    // as 0, so the set has split the range 5 to 12 without spilling over.
    EXPECT_EQ(paragraph(title, 6, Paragraph::Alignment).integer(Paragraph::Alignment), 0);
    EXPECT_EQ(paragraph(title, 10, Paragraph::Alignment).integer(Paragraph::Alignment), 0);
    expectNoLeaks();
}

} // namespace textStyleBuildersTest
