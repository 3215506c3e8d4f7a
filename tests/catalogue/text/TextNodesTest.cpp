// The text layer node types: their descriptions against the folder's fixture
// and their plays through both programs' node models against a host holding
// a 600 x 300 pixel document at 300 ppi and two fonts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/text/TextNodeTypes.h"
#include "photoshop/text/TextContentBuilders.h"
#include "platform/memhost/HostFixture.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/catalogue/support/DescriptionFixture.h"

namespace {

const NodeValue kNoValue = std::monostate();

const char kHost[] = R"({"documents": [{"name": "Text", "width": 144, "height": 72, "resolution": 300,
    "layers": [{"name": "Background", "background": true}]}],
    "fonts": [{"family": "Tahoma", "style": "Regular", "postScript": "Tahoma"},
              {"family": "Arial", "style": "Bold", "postScript": "Arial-BoldMT"}]})";

// The new text layer as played, around its text, style, alignment, point and box.
std::string newTextLayer(const std::string& text, int to, const std::string& font, const std::string& alignment,
                         const std::string& point, const std::string& shape = {})
{
    return "'null' obj \n  'TxLr' class\n'Usng' Objc 'TxLr'\n" + text + "  'Txtt' VlLs\n    [0] Objc 'Txtt'\n" +
           "      'From' long 0\n      'T   ' long " + std::to_string(to) + "\n      'TxtS' Objc 'TxtS'\n" + font +
           "  \"paragraphStyleRange\" VlLs\n    [0] Objc \"paragraphStyleRange\"\n      'From' long 0\n" +
           "      'T   ' long " + std::to_string(to) + "\n" +
           "      \"paragraphStyle\" Objc \"paragraphStyle\"\n        'Algn' enum 'Alg ' '" + alignment + "'\n" +
           "        \"hyphenate\" bool true\n" + point + shape;
}

std::string style(const std::string& postScript, const std::string& family, const std::string& styleName, int size,
                  const std::string& rgb)
{
    return "        \"fontPostScriptName\" TEXT \"" + postScript + "\"\n        'FntN' TEXT \"" + family +
           "\"\n        'FntS' TEXT \"" + styleName + "\"\n        'Sz  ' UntF '#Pnt' " + std::to_string(size) +
           "\n        \"impliedFontSize\" UntF '#Pnt' " + std::to_string(size) + "\n        'Clr ' Objc 'RGBC'\n" +
           rgb;
}

std::string point(const std::string& h, const std::string& v)
{
    return "  'TxtC' Objc 'Pnt '\n    'Hrzn' UntF '#Prc' " + h + "\n    'Vrtc' UntF '#Prc' " + v + "\n";
}

const std::string kBlack = "          'Rd  ' doub 0\n          'Grn ' doub 0\n          'Bl  ' doub 0\n";

} // namespace

TEST(TextNodes, DescriptionsMatchTheFolderFixture)
{
    expectDescriptionsMatchFixture(textNodeTypes(), "text");
}

TEST(TextNodes, NewTextLayerPlaysItsEventInBothPrograms)
{
    expectCommandNodeCases(
        textNodeTypes(),
        {
            // The defaults: empty text at the top left corner, Tahoma Regular 12 pt, black, left.
            {"NewTextLayer", {}, 0, kEventMake, kDialogSilent,
             newTextLayer("", 1, style("Tahoma", "Tahoma", "Regular", 12, kBlack), "Left", point("0", "0"))},
            // Centre; a width without a height is still point text.
            {"NewTextLayer",
             {{"text", S("Sale")},
              {"font", S("Arial Bold")},
              {"size", I(48)},
              {"color", Color(255, 128, 0)},
              {"align", I(1)},
              {"x", D(300.0)},
              {"y", D(150.0)},
              {"w", D(300.0)},
              {"columns", I(3)}},
             1,
             kEventMake,
             kDialogDisplay,
             newTextLayer("  'Txt ' TEXT \"Sale\"\n", 5,
                          style("Arial-BoldMT", "Arial", "Bold", 48,
                                "          'Rd  ' doub 255\n          'Grn ' doub 128\n          'Bl  ' doub 0\n"),
                          "Cntr", point("50", "50"))},
            // Right; box text with its pixels in points at 300 ppi.
            {"NewTextLayer",
             {{"text", S("Box")},
              {"align", I(2)},
              {"x", D(60.0)},
              {"y", D(30.0)},
              {"w", D(200.0)},
              {"h", D(100.0)},
              {"indents", I(25)},
              {"columns", I(2)},
              {"col_space", I(50)},
              {"rows", I(1)},
              {"row_space", I(0)}},
             0,
             kEventMake,
             kDialogSilent,
             newTextLayer("  'Txt ' TEXT \"Box\"\n", 4, style("Tahoma", "Tahoma", "Regular", 12, kBlack), "Rght",
                          point("10", "10"),
                          "  \"textShape\" VlLs\n    [0] Objc \"textShape\"\n      'TEXT' enum 'TEXT' \"box\"\n"
                          "      \"columnCount\" long 2\n      \"columnGutter\" UntF '#Pnt' 12\n"
                          "      \"rowCount\" long 1\n      \"rowGutter\" UntF '#Pnt' 0\n"
                          "      'Spcn' UntF '#Pnt' 6\n      'Ornt' enum 'Ornt' 'Hrzn'\n"
                          "      \"bounds\" Objc 'Rctn'\n        'Left' doub 0\n        'Top ' doub 0\n"
                          "        'Rght' doub 48\n        'Btom' doub 24\n")},
        },
        kHost);
}

namespace {

// A background, the text layer "Title" (index 1, ID 2, selected) and a plain
// layer (index 2, ID 3).
const char kTextLayers[] = R"({"documents": [{"name": "Text", "width": 144, "height": 72, "resolution": 300,
    "layers": [{"name": "Background", "background": true}, {"name": "Title", "text": "Old\rtext"},
               {"name": "Plain"}], "selected": ["Title"]}]})";

} // namespace

TEST(TextNodes, SetTextLayerTextPlaysItsEventInBothPrograms)
{
    const std::string to = "'T   ' Objc 'TxLr'\n  'Txt ' TEXT ";
    expectCommandNodeCases(
        textNodeTypes(),
        {
            // A fresh node sets the current layer; an empty text empties it.
            {"SetTextLayerTextByIndex", {}, 0, kEventSet, kDialogSilent,
             "'null' obj \n  'TxLr' enumerated 'Ordn' 'Trgt'\n" + to + "\"\"\n"},
            {"SetTextLayerTextByIndex", {{"index", I(1)}, {"text", S("New")}}, 0, kEventSet, kDialogSilent,
             "'null' obj \n  'TxLr' index 1\n" + to + "\"New\"\n"},
            {"SetTextLayerTextByID", {{"id", I(2)}, {"text", S("By ID")}}, 0, kEventSet, kDialogSilent,
             "'null' obj \n  'TxLr' identifier 2\n" + to + "\"By ID\"\n"},
            {"SetTextLayerTextByID", {{"text", S("Current")}}, 0, kEventSet, kDialogSilent,
             "'null' obj \n  'TxLr' enumerated 'Ordn' 'Trgt'\n" + to + "\"Current\"\n"},
            {"SetTextLayerTextByName", {{"name", S("Title")}, {"text", S("Named")}}, 0, kEventSet, kDialogSilent,
             "'null' obj \n  'TxLr' name \"Title\"\n" + to + "\"Named\"\n"},
        },
        kTextLayers);
}

// What a setter wrote, each getter form reads back from the host; a layer
// that is no text layer, or no such layer, gives the empty text.
TEST(TextNodes, GetTextLayerTextReadsWhatTheSetterWrote)
{
    AsynchronousHost session;
    std::string error;
    ASSERT_TRUE(loadHostFixture(session.host(), kTextLayers, error)) << error;
    expectQueryNodeCases(textNodeTypes(),
                         {
                             {"GetTextLayerTextByIndex", {}, {{"text", S("Old\rtext")}}},
                             {"GetTextLayerTextByIndex", {{"index", I(1)}}, {{"text", S("Old\rtext")}}},
                             {"GetTextLayerTextByID", {{"id", I(2)}}, {{"text", S("Old\rtext")}}},
                             {"GetTextLayerTextByName", {{"name", S("Title")}}, {{"text", S("Old\rtext")}}},
                             // A pixel layer has no text, a missing layer none either.
                             {"GetTextLayerTextByIndex", {{"index", I(2)}}, {{"text", S("")}}, {{"text", kNoValue}}},
                             {"GetTextLayerTextByID", {{"id", I(9)}}, {{"text", S("")}}, {{"text", kNoValue}}},
                             {"GetTextLayerTextByName", {{"name", S("Plain")}}, {{"text", S("")}}, {{"text", kNoValue}}},
                         });
    // Set, then get, through the host.
    ASSERT_EQ(PsSetTextLayerText(LayerTarget::byIdentifier(2), "Fresh", nullptr), noErr);
    session.host().clearPlays();
    expectQueryNodeCases(textNodeTypes(), {{"GetTextLayerTextByName", {{"name", S("Title")}}, {{"text", S("Fresh")}}},
                                           {"GetTextLayerTextByIndex", {}, {{"text", S("Fresh")}}}});
}
