// The new text layer: the one 'Mk  ' it plays, its text object's keys in
// order, the conversions of pixels into percentages and points, and the
// failures that report and play nothing.
#include <iterator>

#include "base/values/Color.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/text/TextLayerBuilders.h"
#include "platform/memhost/HostApplication.h"
#include "tests/photoshop/core/BuilderCases.h"
#include "tests/photoshop/text/TextOptionValues.h"

namespace {

// SetUp loads no document, so a test starts with none open until it calls document(). The test of
// the missing measure depends on that.
class TextLayerTest : public HostTest
{
protected:
    // A document of 600 x 300 pixels at the resolution given, and two fonts.
    void document(double resolution)
    {
        // The size is passed in points: at 300 ppi 600 pixels are 600 * 72 / 300 = 144 points and
        // 300 pixels are 72. The pixel size therefore stays 600 x 300 whatever the resolution, and
        // the percentages expected below depend on the pixels alone.
        HostDocument& doc = host->documents().addDocument(u"Text", 600.0 * 72.0 / resolution,
                                                          300.0 * 72.0 / resolution, resolution);
        host->documents().setActive(doc.id);
        // The entries are family, style and PostScript name. The builder is given family and style
        // joined by a space, such as "Tahoma Bold", and has to find "Tahoma-Bold" from it.
        setHostFonts(*host, {{u"Tahoma", u"Regular", u"Tahoma"}, {u"Tahoma", u"Bold", u"Tahoma-Bold"}});
    }
};

// Builds the expected dump of one 'Mk  '. The text, font, point and shape arguments are whole
// lines with their indentation and line ends, so an empty string drops that part. The character
// range and the paragraph range share one end, which is the text's length plus one: 3 for "Hi", 1
// for an empty text.
std::string textLayer(const std::string& text, int to, const std::string& font, const std::string& alignment,
                      const std::string& point, const std::string& shape = {})
{
    return "'null' obj \n  'TxLr' class\n'Usng' Objc 'TxLr'\n" + text + "  'Txtt' VlLs\n    [0] Objc 'Txtt'\n" +
           "      'From' long 0\n      'T   ' long " + std::to_string(to) + "\n      'TxtS' Objc 'TxtS'\n" + font +
           "  \"paragraphStyleRange\" VlLs\n    [0] Objc \"paragraphStyleRange\"\n      'From' long 0\n" +
           "      'T   ' long " + std::to_string(to) + "\n" +
           "      \"paragraphStyle\" Objc \"paragraphStyle\"\n        'Algn' enum 'Alg ' '" + alignment + "'\n" +
           "        \"hyphenate\" bool true\n" + point + shape;
}

} // namespace

TEST_F(TextLayerTest, NewTextLayerWritesTextStylesPointAndBox)
{
    document(300.0);
    const std::string tahoma = "        \"fontPostScriptName\" TEXT \"Tahoma\"\n        'FntN' TEXT \"Tahoma\"\n"
                               "        'FntS' TEXT \"Regular\"\n        'Sz  ' UntF '#Pnt' 12\n"
                               "        \"impliedFontSize\" UntF '#Pnt' 12\n        'Clr ' Objc 'RGBC'\n"
                               "          'Rd  ' doub 10\n          'Grn ' doub 20\n          'Bl  ' doub 30\n";
    // X is 150 of 600 pixels and y is 75 of 300, so both are 25 %.
    const std::string quarter = "  'TxtC' Objc 'Pnt '\n    'Hrzn' UntF '#Prc' 25\n    'Vrtc' UntF '#Prc' 25\n";
    // The cases keep pointers into these strings through c_str(), so the array has to outlive the
    // call of expectPlays.
    const std::string expected[] = {
        textLayer("  'Txt ' TEXT \"Hi\"\n", 3, tahoma, "Left", quarter),
        textLayer("", 1, tahoma, "Left", quarter),
        textLayer("  'Txt ' TEXT \"Hi\"\n", 3, tahoma, "Cntr", quarter),
        textLayer("  'Txt ' TEXT \"Hi\"\n", 3, tahoma, "Rght", quarter,
                  "  \"textShape\" VlLs\n    [0] Objc \"textShape\"\n      'TEXT' enum 'TEXT' \"box\"\n"
                  "      \"columnCount\" long 2\n      \"columnGutter\" UntF '#Pnt' 12\n"
                  "      \"rowCount\" long 3\n      \"rowGutter\" UntF '#Pnt' 18\n      'Spcn' UntF '#Pnt' 6\n"
                  "      'Ornt' enum 'Ornt' 'Hrzn'\n      \"bounds\" Objc 'Rctn'\n        'Left' doub 0\n"
                  "        'Top ' doub 0\n        'Rght' doub 24\n        'Btom' doub 12\n"),
    };
    const BuilderCase cases[] = {
        {"point text at 300 ppi: the position in percent of 600 x 300 pixels",
         [](NodeInterface* n) {
             // Indents, columns and gutters are given here, but with width and height at 0 no
             // "textShape" is expected and they go nowhere.
             return PsMakeTextLayer(
                 0, layerOf("Hi", "Tahoma Regular", 12, Color(10, 20, 30), 0, 150, 75, 0, 0, 5, 2, 3, 4, 5),
                 n);
         },
         kEventMake, kDialogSilent, expected[0].c_str()},
        {"an empty text puts no text and both ranges run from 0 to 1; alignment 3 is left",
         [](NodeInterface* n) {
             return PsMakeTextLayer(
                 0, layerOf("", "Tahoma Regular", 12, Color(10, 20, 30), 3, 150, 75, 0, 0, 0, 1, 0, 1, 0), n);
         },
         kEventMake, kDialogSilent, expected[1].c_str()},
        {"width without height is point text; centre; the dialog shown",
         [](NodeInterface* n) {
             // The first argument chooses the dialog mode: 1 plays with the dialog displayed, 0
             // silently. A width of 300 alone does not make a box, since the height is 0.
             return PsMakeTextLayer(
                 1, layerOf("Hi", "Tahoma Regular", 12, Color(10, 20, 30), 1, 150, 75, 300, 0, 5, 2, 3, 4, 5),
                 n);
         },
         kEventMake, kDialogDisplay, expected[2].c_str()},
        {"box text: lengths in points at 300 ppi (100 px is 24 pt); right",
         [](NodeInterface* n) {
             // Every length is multiplied by 72 / 300: the box of 100 x 50 pixels becomes 24 x 12
             // points, indents of 25 become 6, and gutters of 50 and 75 become 12 and 18. The
             // counts 2 and 3 are sent as they are. The bounds start at 0, 0, as the position
             // travels in 'TxtC'.
             return PsMakeTextLayer(0,
                                    layerOf("Hi", "Tahoma Regular", 12, Color(10, 20, 30), 2, 150, 75, 100,
                                            50, 25, 2, 50, 3, 75),
                                    n);
         },
         kEventMake, kDialogSilent, expected[3].c_str()},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

TEST_F(TextLayerTest, At72PpiPixelsArePointsAndTheStyleIsTheFontsOwn)
{
    document(72.0);
    RecordingNode node;
    EXPECT_EQ(
        PsMakeTextLayer(
            0, layerOf("Box", "Tahoma Bold", 30, Color(0, 0, 0), 0, 300, 30, 120, 60, 4, 1, 0, 1, 0), &node),
        noErr);
    // The play is read by index next, so the test must stop here if there is none.
    ASSERT_EQ(host->plays().size(), 1u);
    const std::string played = descriptorText(host->plays()[0].descriptor, host.get());
    EXPECT_NE(played.find("\"fontPostScriptName\" TEXT \"Tahoma-Bold\"\n"), std::string::npos) << played;
    // 300 of 600 pixels is 50 % and 30 of 300 is 10 %. These stay percentages at 72 ppi too; just
    // the lengths below keep their numbers.
    EXPECT_NE(played.find("'Hrzn' UntF '#Prc' 50\n    'Vrtc' UntF '#Prc' 10\n"), std::string::npos) << played;
    EXPECT_NE(played.find("'Spcn' UntF '#Pnt' 4\n"), std::string::npos) << played;
    EXPECT_NE(played.find("'Rght' doub 120\n        'Btom' doub 60\n"), std::string::npos) << played;
    expectNoLeaks();
}

// A font the list does not hold, and a document that cannot be measured
// (none open: the position would go out in pixels as percentages), report
// and play nothing.
TEST_F(TextLayerTest, AnUnknownFontOrNoDocumentMeasurePlaysNothing)
{
    // The font is known here, so the first failure can come from the missing document and not from
    // the font lookup.
    setHostFonts(*host, {{u"Tahoma", u"Regular", u"Tahoma"}});
    RecordingNode noDocument;
    EXPECT_NE(
        PsMakeTextLayer(0, layerOf("Hi", "Tahoma Regular", 12, Color(), 0, 150, 75, 100, 50, 0, 1, 0, 1, 0),
                        &noDocument),
        noErr);
    EXPECT_EQ(noDocument.reports().size(), 1u);
    EXPECT_NE(noDocument.reports().front(), noErr);
    document(300.0);
    // A missing style, a missing family, a family without its style, and no name at all: none of
    // them falls back to another font.
    for (const char* font : {"Tahoma Italic", "Verdana Regular", "Tahoma", ""}) {
        SCOPED_TRACE(font);
        RecordingNode node;
        EXPECT_EQ(PsMakeTextLayer(0, layerOf("Hi", font, 12, Color(), 0, 0, 0, 0, 0, 0, 1, 0, 1, 0), &node),
                  kErrBWer);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{kErrBWer});
    }
    // The plays are not cleared in between, so this covers the call without a document as well as
    // the four fonts.
    EXPECT_TRUE(host->plays().empty());
    expectNoLeaks();
}

TEST_F(TextLayerTest, TheHostMakesATextLayerHoldingItsTextObject)
{
    document(300.0);
    RecordingNode node;
    ASSERT_EQ(PsMakeTextLayer(
                  0, layerOf("Title", "Tahoma Regular", 12, Color(), 0, 150, 75, 0, 0, 0, 1, 0, 1, 0), &node),
              noErr);
    const HostDocument* doc = host->documents().active();
    // The document is created without layers, so the new text layer is the sole one.
    ASSERT_EQ(doc->layers.size(), 1u);
    const HostLayer& layer = doc->layers.back();
    EXPECT_EQ(layer.name, u"Title");
    // The layer kind's key is looked up through the host by its string, unlike the constant keys
    // below. The host gives a text layer the kind 3.
    const HostValue* kind = layer.extra.find(host->stringId(kIdLayerKind));
    ASSERT_TRUE(kind);
    EXPECT_EQ(kind->integer, 3);
    const HostValue* text = layer.extra.find(kKeyText);
    // kKeyText is used on two levels: on the layer it holds the text object, and inside that
    // object it holds the string itself.
    ASSERT_TRUE(text && text->object);
    EXPECT_EQ(text->id, kClassTextLayer);
    const HostValue* contents = text->object->find(kKeyText);
    ASSERT_TRUE(contents);
    EXPECT_EQ(contents->text, u"Title");
    EXPECT_TRUE(text->object->find(kKeyTextClickPoint));
}

// The kind picks which one of the index, identifier and name is used: 0, 1 or 2. A negative index
// or identifier, or a kind outside these, gives the current layer. The last form shows that kind 5
// ignores all three values, even though they are filled in.
TEST_F(TextLayerTest, TextLayerReferenceForms)
{
    struct Form
    {
        std::int32_t kind, index, identifier;
        const char* name;
        const char* text;
    };
    const Form forms[] = {
        {0, 3, -1, "", "'TxLr' index 3\n"},
        {0, -1, -1, "", "'TxLr' enumerated 'Ordn' 'Trgt'\n"},
        {1, -1, 7, "", "'TxLr' identifier 7\n"},
        {1, -1, -1, "", "'TxLr' enumerated 'Ordn' 'Trgt'\n"},
        {2, -1, -1, "Title", "'TxLr' name \"Title\"\n"},
        {5, 3, 7, "Title", "'TxLr' enumerated 'Ordn' 'Trgt'\n"},
    };
    for (const Form& f : forms) {
        // A fresh descriptor per form keeps the reference of one form out of the next one's dump.
        Auto_PIActionDescriptor descriptor;
        DescriptorWriter w(descriptor);
        w.putReference(kKeyNull, [&](Auto_PIActionReference& r) {
            return PutTextLayerReference(f.kind, f.index, f.identifier, f.name, r);
        });
        ASSERT_EQ(w.status(), noErr);
        EXPECT_EQ(descriptorText(*host->descriptorOf(descriptor.get()), host.get()), std::string("'null' obj \n  ") + f.text)
            << f.kind;
    }
}
