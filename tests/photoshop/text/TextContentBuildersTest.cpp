// A text layer's whole text: the 'setd' the setter plays, the host merging it
// into the layer's text object, and the reader's answers and failures.
#include <iterator>

#include "photoshop/text/TextContentBuilders.h"
#include "photoshop/text/TextLayerBuilders.h"
#include "platform/memhost/HostFixture.h"
#include "tests/photoshop/core/BuilderCases.h"

namespace {

// "Title" comes after "Background", so it answers to index 1 and to ID 2. It is also selected,
// which makes it the current layer, and the tests below reach it in all these ways.
const char kLayers[] = R"({"documents": [{"name": "Text", "width": 144, "height": 72, "resolution": 300,
    "layers": [{"name": "Background", "background": true}, {"name": "Title", "text": "Old"},
               {"name": "Plain"}], "selected": ["Title"]}]})";

class TextContentTest : public HostTest
{
protected:
    // The base set-up runs first because the fixture is loaded into the host it provides. A fatal
    // failure here keeps the test's body from running on a half-loaded document.
    void SetUp() override
    {
        HostTest::SetUp();
        std::string error;
        ASSERT_TRUE(loadHostFixture(*host, kLayers, error)) << error;
    }
};

} // namespace

TEST_F(TextContentTest, SetTextPlaysSetdOnTheTextLayerTarget)
{
    // An identifier of -1 addresses the current layer through 'Ordn' 'Trgt' instead of an ID. An
    // empty text is still written as a 'Txt ' key, not left out as it is for a new text layer.
    const BuilderCase cases[] = {
        {"by index", [](NodeInterface* n) { return PsSetTextLayerText(LayerTarget::byIndex(1), "A", n); }, kEventSet,
         kDialogSilent, "'null' obj \n  'TxLr' index 1\n'T   ' Objc 'TxLr'\n  'Txt ' TEXT \"A\"\n"},
        {"the current layer, an empty text",
         [](NodeInterface* n) { return PsSetTextLayerText(LayerTarget::byIdentifier(-1), "", n); }, kEventSet,
         kDialogSilent, "'null' obj \n  'TxLr' enumerated 'Ordn' 'Trgt'\n'T   ' Objc 'TxLr'\n  'Txt ' TEXT \"\"\n"},
        {"by name", [](NodeInterface* n) { return PsSetTextLayerText(LayerTarget::byName("Title"), "B", n); },
         kEventSet, kDialogSilent, "'null' obj \n  'TxLr' name \"Title\"\n'T   ' Objc 'TxLr'\n  'Txt ' TEXT \"B\"\n"},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

TEST_F(TextContentTest, TheHostMergesTheSetTextAndTheReaderReadsIt)
{
    std::string text;
    ASSERT_EQ(PsGetTextLayerText(LayerTarget::byName("Title"), text), noErr);
    EXPECT_EQ(text, "Old");
    RecordingNode node;
    // The carriage return between the two lines has to come back unchanged.
    ASSERT_EQ(PsSetTextLayerText(LayerTarget::byIndex(1), "Line one\rLine two", &node), noErr);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
    // Three ways to the same layer, so the text set by index must show through each of them.
    for (const LayerTarget& target : {LayerTarget::byIndex(1), LayerTarget::byIdentifier(2), LayerTarget::current()}) {
        std::string read;
        EXPECT_EQ(PsGetTextLayerText(target, read), noErr);
        EXPECT_EQ(read, "Line one\rLine two");
    }
    expectNoLeaks();
}

// A layer that is no text layer has no text object: the reader fails and the
// host refuses to set its text, which the setter reports.
TEST_F(TextContentTest, ALayerThatIsNoTextLayerFails)
{
    std::string text = "unchanged";
    EXPECT_NE(PsGetTextLayerText(LayerTarget::byName("Plain"), text), noErr);
    // No layer of the fixture has ID 42.
    EXPECT_NE(PsGetTextLayerText(LayerTarget::byIdentifier(42), text), noErr);
    RecordingNode node;
    EXPECT_NE(PsSetTextLayerText(LayerTarget::byName("Plain"), "X", &node), noErr);
    // Asserted, not just expected, because front() on an empty vector is undefined.
    ASSERT_EQ(node.reports().size(), 1u);
    EXPECT_NE(node.reports().front(), noErr);
    expectNoLeaks();
}
