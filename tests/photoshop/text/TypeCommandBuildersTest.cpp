// The Type menu's builders: the event each plays with its keys in order and
// its dialog option, the codes outside their tables, the targets that fall
// back to the current text layer; what the host makes of each on its text
// layer; and the failures that play nothing.
#include <string>
#include <vector>

#include "photoshop/core/LayerKindReaders.h"
#include "photoshop/text/TextObjectReaders.h"
#include "photoshop/text/TypeCommandBuilders.h"
#include "platform/memhost/HostFixture.h"
#include "tests/photoshop/core/BuilderCases.h"
#include "tests/photoshop/text/TextOptionValues.h"
#include "tests/photoshop/text/TypeCommandText.h"

namespace typeCommandBuildersTest {

namespace {

// "Title" (index 1, ID 2, current) is point text; "Plain" (ID 3) is no text
// layer.
const char kLayers[] = R"({"documents": [{"name": "Type", "width": 144, "height": 72, "resolution": 72,
    "layers": [{"name": "Background", "background": true},
      {"name": "Title", "text": {"contents": "Hello", "styles": [{"from": 0, "to": 5, "color": [0, 128, 255]}]}},
      {"name": "Plain"}], "selected": ["Title"]}]})";

// Each test starts from a freshly loaded kLayers document, in which Title is current and is text.
// load() stands apart from SetUp() because the shape and rasterize commands use up that text, so a
// test can rebuild the document halfway through.
class TypeCommandTest : public HostTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, since load() works on its host.
        HostTest::SetUp();
        load();
    }
    void load()
    {
        std::string error;
        // A fatal assertion in a helper leaves only the helper. A failed load() in the middle of a
        // test is recorded, but the calling test runs on; in SetUp() it keeps the test body from
        // running.
        ASSERT_TRUE(loadHostFixture(*host, kLayers, error)) << error;
    }
    // The text object of the layer with the identifier; false without one.
    bool textObject(std::int32_t identifier, Auto_PIActionDescriptor& object)
    {
        // Every error code becomes false here, so false alone does not tell a layer without text
        // from a layer that was not found. Tests that expect false also read the layer's kind to
        // tell the two apart.
        return ReadTextObject(LayerTarget::byIdentifier(identifier), object) == noErr;
    }
};

// The value brings its own quotes, because the host writes four-character codes in single quotes
// and text ids in double ones. With "'AnSm'" the last line reads 'T   ' enum 'Annt' 'AnSm'; the
// sharp setting passes "\"antiAliasSharp\"" instead.
std::string antiAlias(const std::string& element, const std::string& value)
{
    return setTextProperty("'AntA'", element, "enum 'Annt' " + value);
}

} // namespace

// One table drives the test: each row binds a builder to its arguments, leaving only the node
// open, and names the event, dialog option and descriptor text that the call must produce.
TEST_F(TypeCommandTest, EachCommandPlaysItsEvent)
{
    struct Expected
    {
        const char* name;
        // Holds both the lambdas made below and plain functions such as PsRasterizeTextLayer,
        // which need nothing but the node.
        std::function<OSErr(NodeInterface*)> build;
        DescriptorKey event;
        PIDialogPlayOptions options;
        // Owned by the row, because most texts are put together at run time and the cases are
        // later given only a pointer to the characters.
        std::string descriptor;
    };
    const LayerTarget current = LayerTarget::current();
    const auto antiAliasOf = [](const LayerTarget& target, std::int32_t code) {
        // Target and code are captured by value: the returned function is called long after this
        // helper's parameters are gone, so a captured reference would dangle.
        return [target, code](NodeInterface* n) { return PsSetTextAntiAlias(target, code, n); };
    };
    const auto orientationOf = [](std::int32_t code) {
        return [code](NodeInterface* n) { return PsSetTextOrientation(code, n); };
    };
    // The dialog is an int here: 0 must play silently, and the twist row passes 3 to show that a
    // value other than 1 also brings up the dialog.
    const auto warpPlayOf = [](int dialog, const LayerTarget& target, std::int32_t style,
                               std::int32_t orientation, double bend, double h, double v) {
        // The copying capture also copies the layer behind the target reference, so the function
        // can outlive the temporary targets that the rows pass in.
        return [=](NodeInterface* n) {
            return PsSetTextWarp(dialog, target, warpOf(style, orientation, bend, h, v), n);
        };
    };
    // The rows sit on both sides of each table's edge: anti-alias codes 0 and 7 around 1..6, warp
    // styles 0 and 16 around 1..15. The kind 7 target carries a usable index, identifier and name,
    // yet the current layer is expected, so the kind alone decides. Warp orientation follows the
    // same rule as the orientation command: 1 gives 'Vrtc', while 2 gives 'Hrzn'.
    const std::vector<Expected> expected = {
        // Codes outside 1..6 are none; 1, 5 and 6 are text ids.
        {"anti-alias 0", antiAliasOf(current, 0), kEventSet, kDialogSilent, antiAlias(kCurrentTextLayer, "'Anno'")},
        {"anti-alias -1", antiAliasOf(current, -1), kEventSet, kDialogSilent, antiAlias(kCurrentTextLayer, "'Anno'")},
        {"anti-alias 7", antiAliasOf(current, 7), kEventSet, kDialogSilent, antiAlias(kCurrentTextLayer, "'Anno'")},
        {"anti-alias 100", antiAliasOf(current, 100), kEventSet, kDialogSilent, antiAlias(kCurrentTextLayer, "'Anno'")},
        {"anti-alias sharp", antiAliasOf(current, 1), kEventSet, kDialogSilent,
         antiAlias(kCurrentTextLayer, "\"antiAliasSharp\"")},
        {"anti-alias crisp", antiAliasOf(current, 2), kEventSet, kDialogSilent, antiAlias(kCurrentTextLayer, "'AnCr'")},
        {"anti-alias strong", antiAliasOf(current, 3), kEventSet, kDialogSilent, antiAlias(kCurrentTextLayer, "'AnSt'")},
        {"anti-alias smooth", antiAliasOf(current, 4), kEventSet, kDialogSilent, antiAlias(kCurrentTextLayer, "'AnSm'")},
        {"anti-alias LCD", antiAliasOf(current, 5), kEventSet, kDialogSilent,
         antiAlias(kCurrentTextLayer, "\"antiAliasPlatformLCD\"")},
        {"anti-alias gray", antiAliasOf(current, 6), kEventSet, kDialogSilent,
         antiAlias(kCurrentTextLayer, "\"antiAliasPlatformGray\"")},
        // The targets: index, identifier and name; a negative index or
        // identifier, and another kind, are the current layer.
        {"by index", antiAliasOf(LayerTarget::byIndex(1), 4), kEventSet, kDialogSilent,
         antiAlias("  'TxLr' index 1\n", "'AnSm'")},
        {"by negative index", antiAliasOf(LayerTarget::byIndex(-1), 4), kEventSet, kDialogSilent,
         antiAlias(kCurrentTextLayer, "'AnSm'")},
        {"by identifier", antiAliasOf(LayerTarget::byIdentifier(2), 4), kEventSet, kDialogSilent,
         antiAlias("  'TxLr' identifier 2\n", "'AnSm'")},
        {"by negative identifier", antiAliasOf(LayerTarget::byIdentifier(-5), 4), kEventSet, kDialogSilent,
         antiAlias(kCurrentTextLayer, "'AnSm'")},
        {"by name", antiAliasOf(LayerTarget::byName("Title"), 4), kEventSet, kDialogSilent,
         antiAlias("  'TxLr' name \"Title\"\n", "'AnSm'")},
        {"kind 7", antiAliasOf(LayerTarget{7, 1, 2, "Title"}, 4), kEventSet, kDialogSilent,
         antiAlias(kCurrentTextLayer, "'AnSm'")},
        // Only 1 is vertical.
        {"orientation 1", orientationOf(1), kEventSet, kDialogSilent,
         setTextProperty("'Ornt'", kCurrentTextLayer, "enum 'Ornt' 'Vrtc'")},
        {"orientation 0", orientationOf(0), kEventSet, kDialogSilent,
         setTextProperty("'Ornt'", kCurrentTextLayer, "enum 'Ornt' 'Hrzn'")},
        {"orientation 2", orientationOf(2), kEventSet, kDialogSilent,
         setTextProperty("'Ornt'", kCurrentTextLayer, "enum 'Ornt' 'Hrzn'")},
        {"orientation -1", orientationOf(-1), kEventSet, kDialogSilent,
         setTextProperty("'Ornt'", kCurrentTextLayer, "enum 'Ornt' 'Hrzn'")},
        {"work path", PsMakeWorkPathFromText, kEventMake, kDialogSilent,
         "'null' obj \n  'Path' class\n'From' obj \n" + kCurrentTextLayer},
        {"shape", PsMakeShapeFromText, kEventMake, kDialogSilent,
         "'null' obj \n  \"contentLayer\" class\n'Usng' obj \n" + kCurrentTextLayer},
        {"rasterize", PsRasterizeTextLayer, kIdRasterizeLayer, kDialogSilent,
         "'null' obj \n" + kCurrentTextLayer + "'What' enum \"rasterizeItem\" 'Type'\n"},
        {"paragraph text", PsSetTextTypeToParagraph, kEventSet, kDialogSilent,
         setTextProperty("'TEXT'", kCurrentTextLayer, "enum 'TEXT' \"box\"")},
        // The nodes' defaults; styles outside 1..15 are none, with every
        // value written; values outside -100..100 go as they are.
        {"warp defaults", warpPlayOf(0, current, 0, 0, 50.0, 0.0, 0.0), kEventSet, kDialogSilent,
         textWarp(kCurrentTextLayer, "warpNone", "Hrzn", "50", "0", "0")},
        {"warp style -1", warpPlayOf(0, LayerTarget::byIdentifier(2), -1, 1, -20.0, 30.0, -40.0), kEventSet,
         kDialogSilent, textWarp("  'TxLr' identifier 2\n", "warpNone", "Vrtc", "-20", "30", "-40")},
        {"warp style 16", warpPlayOf(0, LayerTarget::byName("Title"), 16, 2, 150.0, -250.0, 0.5), kEventSet,
         kDialogSilent, textWarp("  'TxLr' name \"Title\"\n", "warpNone", "Hrzn", "150", "-250", "0.5")},
        {"warp arc", warpPlayOf(0, LayerTarget::byIndex(1), 1, 0, 10.0, 0.0, 0.0), kEventSet, kDialogSilent,
         textWarp("  'TxLr' index 1\n", "warpArc", "Hrzn", "10", "0", "0")},
        {"warp twist with dialog", warpPlayOf(3, current, 15, 1, 50.0, 0.0, 0.0), kEventSet, kDialogDisplay,
         textWarp(kCurrentTextLayer, "warpTwist", "Vrtc", "50", "0", "0")},
        {"warp squeeze", warpPlayOf(0, current, 14, 0, 50.0, 0.0, 0.0), kEventSet, kDialogSilent,
         textWarp(kCurrentTextLayer, "warpSqueeze", "Hrzn", "50", "0", "0")},
    };
    std::vector<BuilderCase> cases;
    // The loop must bind by reference. c_str() then points into expected, which outlives the
    // expectPlays call; a copy of the row would take its characters with it at the end of each
    // pass.
    for (const Expected& e : expected)
        cases.push_back({e.name, e.build, e.event, e.options, e.descriptor.c_str()});
    // The callback lets the document be rebuilt between cases. After the shape or rasterize row
    // Title is no longer text, and the rows behind them still need a text layer.
    expectPlays(*host, cases.data(), cases.data() + cases.size(), [&] { load(); });
    expectNoLeaks();
}

// Here the result is read back from the host's layer instead of from the played descriptor. The
// builders get a null node and must still return noErr.
TEST_F(TypeCommandTest, TheHostChangesItsTextLayer)
{
    const LayerTarget title = LayerTarget::byIdentifier(2);
    ASSERT_EQ(PsSetTextAntiAlias(title, 3, nullptr), noErr);
    // Orientation and paragraph type take no target, so these two calls reach Title only because
    // the fixture leaves it selected.
    ASSERT_EQ(PsSetTextOrientation(1, nullptr), noErr);
    ASSERT_EQ(PsSetTextTypeToParagraph(nullptr), noErr);
    // Style 5 is the bulge, which is read back below as "warpBulge" with a bend of 25.
    ASSERT_EQ(PsSetTextWarp(0, LayerTarget::byName("Title"), warpOf(5, 1, 25.0, 0.0, 0.0), nullptr), noErr);
    {
        Auto_PIActionDescriptor object(false);
        ASSERT_TRUE(textObject(2, object));
        DescriptorEnumID value = 0;
        ASSERT_EQ(EnumeratedOf(object, kKeyAntiAlias, value), noErr);
        EXPECT_EQ(value, kEnumAntiAliasStrong);
        Auto_PIActionDescriptor shape(false);
        // Orientation and text type are kept in the first entry of the text shape list, whereas
        // the anti-alias setting sits directly on the text object and the warp in an object of its
        // own.
        ASSERT_EQ(FirstListObject(object, kIdTextShape, kIdTextShape, shape), noErr);
        ASSERT_EQ(EnumeratedOf(shape, kKeyOrientation, value), noErr);
        EXPECT_EQ(value, kEnumVertical);
        ASSERT_EQ(EnumeratedOf(shape, kKeyTextType, value), noErr);
        // "box" is a text id, whose number is asked of the host at run time, so there is no
        // constant to compare with.
        EXPECT_EQ(value, host->stringId("box"));
        Auto_PIActionDescriptor warped(false);
        ASSERT_EQ(ObjectOf(object, "warp", "warp", warped), noErr);
        ASSERT_EQ(EnumeratedOf(warped, "warpStyle", value), noErr);
        EXPECT_EQ(value, host->stringId("warpBulge"));
        double bend = 0.0;
        ASSERT_EQ(FloatOf(warped, "warpValue", bend), noErr);
        EXPECT_DOUBLE_EQ(bend, 25.0);
        // The text itself stays.
        std::string text;
        ASSERT_EQ(object.getString(kKeyText, text), noErr);
        EXPECT_EQ(text, "Hello");
    }
    // The work path leaves the text layer as it is.
    ASSERT_EQ(PsMakeWorkPathFromText(nullptr), noErr);
    // The in-memory host files the work path under the document's extra values, and a null result
    // from find would mean that none was made.
    EXPECT_NE(host->documents().active()->extra.find(host->stringId("workPath")), nullptr);
    std::int32_t kind = 0;
    ASSERT_EQ(PsGetLayerKind(title, kind), noErr);
    // Kind 3 is how a text layer reads, so the layer was not converted by the work path.
    EXPECT_EQ(kind, 3);
    // A shape from the text is a shape layer without text.
    ASSERT_EQ(PsMakeShapeFromText(nullptr), noErr);
    ASSERT_EQ(PsGetLayerKind(title, kind), noErr);
    EXPECT_EQ(kind, 4);
    Auto_PIActionDescriptor none(false);
    EXPECT_FALSE(textObject(2, none));
    // Rasterized, the text is pixels.
    load();
    // The reload above is needed because the shape command has already taken Title's text. The
    // fresh document gives Title the identifier 2 again, so the target title still fits.
    ASSERT_EQ(PsRasterizeTextLayer(nullptr), noErr);
    ASSERT_EQ(PsGetLayerKind(title, kind), noErr);
    EXPECT_EQ(kind, 1);
    EXPECT_FALSE(textObject(2, none));
    expectNoLeaks();
}

// Two kinds of failure are covered: the host refusing the play, and a text id failing before there
// is anything to play. In both, the node must hear exactly the error that the builder returns.
TEST_F(TypeCommandTest, FailuresAreReportedOnce)
{
    // On a layer that is no text layer the image editor refuses: the play's
    // error reaches the node once, and the layer stays as it was.
    host->documents().active()->selectOnly(3);
    // The kind before the commands is the yardstick for the loop below. Starting from -1 keeps an
    // unset value from passing for a kind that was read.
    std::int32_t plainKind = -1;
    ASSERT_EQ(PsGetLayerKind(LayerTarget::byIdentifier(3), plainKind), noErr);
    const std::vector<std::function<OSErr(NodeInterface*)>> onPlain = {
        [](NodeInterface* n) { return PsSetTextAntiAlias(LayerTarget::current(), 1, n); },
        [](NodeInterface* n) { return PsSetTextAntiAlias(LayerTarget::byName(""), 1, n); },
        [](NodeInterface* n) { return PsSetTextOrientation(1, n); },
        PsMakeWorkPathFromText,
        PsMakeShapeFromText,
        PsRasterizeTextLayer,
        PsSetTextTypeToParagraph,
        [](NodeInterface* n) {
            // Named by identifier, so this refusal does not depend on Plain being selected, unlike
            // that of the builders without a target.
            return PsSetTextWarp(0, LayerTarget::byIdentifier(3), warpOf(1, 0, 50.0, 0.0, 0.0), n);
        },
    };
    for (std::size_t i = 0; i < onPlain.size(); ++i) {
        SCOPED_TRACE(i);
        // A new node for each builder, so that its reports hold this one call's and no earlier
        // ones.
        RecordingNode node;
        const OSErr result = onPlain[i](&node);
        EXPECT_NE(result, noErr);
        // The braces make a list of one element, which checks the number of reports and the code
        // together. Parentheses would ask for a vector of that length.
        EXPECT_EQ(node.reports(), std::vector<OSErr>{result});
        std::int32_t kind = -1;
        ASSERT_EQ(PsGetLayerKind(LayerTarget::byIdentifier(3), kind), noErr);
        EXPECT_EQ(kind, plainKind);
    }
    // A text id that does not convert plays nothing.
    const std::vector<std::pair<const char*, std::function<OSErr(NodeInterface*)>>> conversions = {
        {"antiAliasSharp", [](NodeInterface* n) { return PsSetTextAntiAlias(LayerTarget::current(), 1, n); }},
        {"warpArc",
         [](NodeInterface* n) {
             // Style 1 is chosen because it needs the id "warpArc", just as anti-alias code 1
             // needs "antiAliasSharp". Codes 2 to 4 are four-character constants and would not
             // show the fault.
             return PsSetTextWarp(0, LayerTarget::current(), warpOf(1, 0, 50.0, 0.0, 0.0), n);
         }},
        {"rasterizeItem", PsRasterizeTextLayer},
        {"contentLayer", PsMakeShapeFromText},
    };
    for (const auto& [id, build] : conversions) {
        SCOPED_TRACE(id);
        // The loop above left Plain selected, where these commands fail anyway. Reloading makes
        // Title current again, so the injected fault is the only reason left to fail.
        load();
        // Drops what was recorded earlier, so that the check for no plays speaks of this builder
        // alone.
        host->clearPlays();
        // Set after the reload, so the fault meets the builder and not the loading of the
        // document.
        host->injectFault(HostFault::onStringId(id, kHostErrInjected));
        RecordingNode node;
        EXPECT_EQ(build(&node), kHostErrInjected);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{kHostErrInjected});
        EXPECT_TRUE(host->plays().empty());
        // Otherwise this id would still fail during the next pass, whose error could then come
        // from the wrong fault.
        host->clearFaults();
    }
    expectNoLeaks();
}

// All seven builders used in this file are listed with ordinary arguments, so the lack of a host
// is what they must report. A new builder is covered only once it is added here.
TEST_F(NoHostTest, TypeCommandsWithoutAHostReportBWer)
{
    expectEveryBuilderReportsBWer({
        [](NodeInterface* n) { return PsSetTextAntiAlias(LayerTarget::current(), 1, n); },
        [](NodeInterface* n) { return PsSetTextOrientation(0, n); },
        PsMakeWorkPathFromText,
        PsMakeShapeFromText,
        PsRasterizeTextLayer,
        PsSetTextTypeToParagraph,
        [](NodeInterface* n) { return PsSetTextWarp(1, LayerTarget::current(), warpOf(0, 0, 50.0, 0.0, 0.0), n); },
    });
}

} // namespace typeCommandBuildersTest
