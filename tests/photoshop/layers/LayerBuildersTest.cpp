// The layer-creating builders: the one event each plays, its descriptor's
// keys in order with their values, the dialog option, and the one report.
#include <iterator>

#include "photoshop/core/LayerArrangement.h"
#include "photoshop/layers/ClippingMasks.h"
#include "photoshop/layers/LayerCreation.h"
#include "photoshop/layers/LayerGroups.h"
#include "platform/memhost/HostFixture.h"
#include "tests/photoshop/core/BuilderCases.h"
#include "tests/photoshop/core/OptionValuesOf.h"
#include "tests/photoshop/layers/LayerFixtures.h"

namespace {

// A reference to the layer class and not to an existing layer. It is the whole event when no
// option differs from its default.
const char kNewLayer[] = "'null' obj \n  'Lyr ' class\n";
// The current layer as the target. Used as a whole expected text, it also states that the event
// carries no other key.
const char kTargetLayer[] = "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n";
// Bottom to top: the background (ID 1), "A" (2), the artboard "Phone" (3,
// its end marker 4) holding "Top" (5), "B" (6) and "C" (7); "Top" is
// selected. Reference indexes: A 1, Top 3, C 6.
const char kPoster[] = R"({"documents": [{"name": "Poster", "layers": [
    {"name": "Background", "background": true}, {"name": "A"},
    {"group": "Phone", "artboard": {"rect": {"left": 0, "top": 0, "right": 10, "bottom": 10}},
     "layers": [{"name": "Top"}]},
    {"name": "B"}, {"name": "C"}], "selected": ["Top"]}]})";
// The same without a background.
const char kNoBackground[] = R"({"documents": [{"name": "Loose", "layers": [{"name": "A"}, {"name": "B"}],
    "selected": ["B"]}]})";

} // namespace

// 'Usng' appears only when at least one option differs from its default, and then holds just the
// options that do. The expected texts are complete, so an extra key fails a case as surely as a
// missing one.
TEST_F(HostTest, NewLayersWriteOnlyWhatDiffersFromTheDefaults)
{
    const BuilderCase cases[] = {
        {"all defaults: 'null' alone",
         [](NodeInterface* n) {
             // The values are name, 'Grup', opacity, mode, colour label and 'FlNt', in the order
             // their keys are written.
             return PsMakeLayer(false,
                                valuesOf<NewLayerOptions>({std::string(""), false, 100.0, 0, 0, false}), n);
         },
         kEventMake, kDialogSilent, kNewLayer},
        {"an opacity of 100 and more is the default",
         [](NodeInterface* n) {
             // The 150 is neither sent nor cut to 100: the key is left out. The group builder
             // below differs, as it sends the same 150 as given.
             return PsMakeLayer(true, valuesOf<NewLayerOptions>({std::string(""), false, 150.0, 0, 0, false}),
                                n);
         },
         kEventMake, kDialogDisplay, kNewLayer},
        {"every option, in the command's order",
         [](NodeInterface* n) {
             // 99.9 lies just under the limit, so the opacity is written. Mode 3 gives 'Mltp' and
             // label 6 gives 'Vlt '.
             return PsMakeLayer(false,
                                valuesOf<NewLayerOptions>({std::string("Shade"), true, 99.9, 3, 6, true}), n);
         },
         kEventMake, kDialogSilent,
         "'null' obj \n  'Lyr ' class\n'Usng' Objc 'Lyr '\n  'Nm  ' TEXT \"Shade\"\n  'Grup' bool true\n"
         "  'Opct' UntF '#Prc' 99.9\n  'Md  ' enum 'BlnM' 'Mltp'\n  'Clr ' enum 'Clr ' 'Vlt '\n"
         "  'FlNt' bool true\n"},
        {"a colour label alone",
         [](NodeInterface* n) {
             // Label 2 gives 'Orng'. The full opacity and mode 0 leave no trace beside it.
             return PsMakeLayer(false,
                                valuesOf<NewLayerOptions>({std::string(""), false, 100.0, 0, 2, false}), n);
         },
         kEventMake, kDialogSilent,
         "'null' obj \n  'Lyr ' class\n'Usng' Objc 'Lyr '\n  'Clr ' enum 'Clr ' 'Orng'\n"},
    };
    // startFrom is handed over uncalled, as a function that loads the document, so the cases need
    // not depend on the layers an earlier case made.
    expectPlays(*host, std::begin(cases), std::end(cases), startFrom(*host, kPoster));
    expectNoLeaks();
}

namespace {

// The document object of a new document from its first keys to its mode, then
// the rest from the width on.
std::string newDocument(const std::string& head, const std::string& tail)
{
    // Head and tail must each end with a newline and indent their keys by two spaces, since they
    // are joined without separators. The mode, the size and the background belong to the tail
    // because some of them can be absent, while the lines written here are expected of every new
    // document.
    return "'Nw  ' Objc 'Dcmn'\n" + head + "  \"autoPromoteBackgroundLayer\" bool false\n" + tail +
           "  \"profile\" TEXT \"none\"\n  'Gdes' VlLs\n";
}

// Sets the name, size and resolution only. The other fields keep their defaults, which is why
// "Red" below is still expected with a depth of 8 without setting one.
NewDocumentOptions documentOf(const std::string& name, double width, double height, double resolution)
{
    NewDocumentOptions o;
    o.name = name;
    o.width = width;
    o.height = height;
    o.resolution = resolution;
    return o;
}

} // namespace

// The size goes in points at the resolution, the artboard in pixels; a mode
// or a background outside its table goes unsent.
TEST_F(HostTest, NewDocumentsGiveTheirSizeInPointsAndTheirArtboardInPixels)
{
    // In points the width is 720 * 72 / 144 = 360 and the height 480 * 72 / 144 = 240, while the
    // artboard's rectangle keeps 720 and 480. A resolution other than 72 is needed here to tell
    // the two units apart.
    NewDocumentOptions artboard = documentOf("Board", 720.0, 480.0, 144.0);
    artboard.artboard = true;
    artboard.mode = 1;
    artboard.depth = 16;
    artboard.background = 0;
    // At 72 pixels per inch a pixel is a point, so 100 by 50 is written unchanged. Background 4 is
    // the custom colour, which adds 'FlCl'.
    NewDocumentOptions custom = documentOf("Red", 100.0, 50.0, 72.0);
    custom.mode = 4;
    custom.background = 4;
    // An alpha other than 255 makes the case tell something: the expected colour object has red,
    // green and blue and no fourth key.
    custom.color = Color(RgbaChannels{255, 0, 0, 128});
    custom.pixelScale = 2.0;
    // 10 * 72 / 300 = 2.4 points, a size that is sent however small it is. Mode 7 and background 5
    // drop their keys, but the depth of 32 and the scale of 1.5 still go.
    NewDocumentOptions unsent = documentOf("", 10.0, 10.0, 300.0);
    unsent.mode = 7;
    unsent.depth = 32;
    unsent.background = 5;
    unsent.pixelScale = 1.5;
    // A default-constructed options object gives 640 by 480 at 72, in RGB with 8 bits, filled with
    // the background colour 'BckC'.
    const std::string defaultsText =
        newDocument("  'Nm  ' TEXT \"\"\n  \"artboard\" bool false\n",
                    "  'Md  ' type 'RGBM'\n  'Wdth' UntF '#Rlt' 640\n  'Hght' UntF '#Rlt' 480\n"
                    "  'Rslt' UntF '#Rsl' 72\n  \"pixelScaleFactor\" doub 1\n  'Fl  ' enum 'Fl  ' 'BckC'\n"
                    "  'Dpth' long 8\n");
    // The list of artboards stands directly after the "artboard" flag. Its edges come in the order
    // top, left, bottom, right, which is not the order of the artboard builders, so their expected
    // text cannot be reused here.
    const std::string boardText =
        newDocument("  'Nm  ' TEXT \"Board\"\n  \"artboard\" bool true\n  \"artboardList\" VlLs\n"
                    "    [0] Objc \"artboard\"\n      \"artboardRect\" Objc \"classFloatRect\"\n"
                    "        'Top ' doub 0\n        'Left' doub 0\n        'Btom' doub 480\n"
                    "        'Rght' doub 720\n",
                    "  'Md  ' type 'Grys'\n  'Wdth' UntF '#Rlt' 360\n  'Hght' UntF '#Rlt' 240\n"
                    "  'Rslt' UntF '#Rsl' 144\n  \"pixelScaleFactor\" doub 1\n  'Fl  ' enum 'Fl  ' 'Wht '\n"
                    "  'Dpth' long 16\n");
    // 'FlCl' has its place between 'Fl  ' and 'Dpth'; it is absent from the texts whose background
    // is not the custom colour.
    const std::string redText =
        newDocument("  'Nm  ' TEXT \"Red\"\n  \"artboard\" bool false\n",
                    "  'Md  ' type 'LbCM'\n  'Wdth' UntF '#Rlt' 100\n  'Hght' UntF '#Rlt' 50\n"
                    "  'Rslt' UntF '#Rsl' 72\n  \"pixelScaleFactor\" doub 2\n  'Fl  ' enum 'Fl  ' 'Clr '\n"
                    "  'FlCl' Objc 'RGBC'\n    'Rd  ' doub 255\n    'Grn ' doub 0\n    'Bl  ' doub 0\n"
                    "  'Dpth' long 8\n");
    // The tail starts at the width and goes from the scale straight to the depth, because neither
    // 'Md  ' nor 'Fl  ' is written.
    const std::string unsentText =
        newDocument("  'Nm  ' TEXT \"\"\n  \"artboard\" bool false\n",
                    "  'Wdth' UntF '#Rlt' 2.4\n  'Hght' UntF '#Rlt' 2.4\n  'Rslt' UntF '#Rsl' 300\n"
                "  \"pixelScaleFactor\" doub 1.5\n  'Dpth' long 32\n");
    const BuilderCase cases[] = {
        {"the defaults: an RGB document of the background colour",
         [](NodeInterface* n) { return PsMakeDocument(false, NewDocumentOptions(), n); }, kEventMake,
         kDialogSilent,
         defaultsText.c_str()},
        {"an artboard of the whole canvas, grayscale at 16 bits, white",
         [artboard](NodeInterface* n) { return PsMakeDocument(true, artboard, n); }, kEventMake, kDialogDisplay,
         boardText.c_str()},
        {"a custom background colour follows the contents, without its alpha",
         [custom](NodeInterface* n) { return PsMakeDocument(false, custom, n); }, kEventMake, kDialogSilent,
         redText.c_str()},
        {"mode 7 and background 5 go unsent; the size is not clamped",
         [unsent](NodeInterface* n) { return PsMakeDocument(false, unsent, n); }, kEventMake, kDialogSilent,
         unsentText.c_str()},
    };
    expectPlays(*host, std::begin(cases), std::end(cases), startFrom(*host, kPoster));
    expectNoLeaks();
}

// The host makes the document the command describes, active, in points at
// its resolution, with a background unless it is transparent.
TEST_F(HostTest, ANewDocumentIsMadeAndMadeActive)
{
    // The second pair of parentheses runs the loader that startFrom returns; without it the poster
    // would not be open and the count of two documents below would not hold.
    startFrom(*host, kPoster)();
    NewDocumentOptions o = documentOf("Sheet", 720.0, 480.0, 144.0);
    o.depth = 16;
    // Background 3 is the transparent one: the document still gets one layer, but that layer is
    // not a background.
    o.background = 3;
    o.pixelScale = 0.91;
    RecordingNode node;
    ASSERT_EQ(PsMakeDocument(false, o, &node), noErr);
    const HostDocument* made = host->documents().active();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name, u"Sheet");
    // The poster stays open beside the new document, which takes over as the active one.
    EXPECT_EQ(host->documents().documents().size(), 2u);
    // 720 * 72 / 144 = 360: the host keeps the size in points, as the event carried it, and not in
    // the pixels given in the options.
    EXPECT_DOUBLE_EQ(made->widthPoints, 360.0);
    EXPECT_DOUBLE_EQ(made->heightPoints, 240.0);
    EXPECT_DOUBLE_EQ(made->resolution, 144.0);
    EXPECT_EQ(made->depth, 16);
    EXPECT_DOUBLE_EQ(made->pixelScaleFactor, 0.91);
    ASSERT_EQ(made->layers.size(), 1u);
    EXPECT_FALSE(made->hasBackground());

    o.background = 1;
    ASSERT_EQ(PsMakeDocument(false, o, &node), noErr);
    // The active document is fetched again, because the pointer above was taken before this second
    // one was made.
    EXPECT_TRUE(host->documents().active()->hasBackground());
    expectNoLeaks();
}

// Unlike a new layer, a group writes opacity, label, mode and name even at their defaults. Its
// modes begin with pass through at 0, which moves the others up by one: Multiply is 4 here and 3
// for a layer.
TEST_F(HostTest, GroupsAlwaysCarryTheirOptionsAndPassThroughLeadsTheModes)
{
    const BuilderCase cases[] = {
        {"pass through, no label, no name",
         [](NodeInterface* n) {
             // The values are name, opacity, mode, colour label and whether to group the selected
             // layers. Label 0 is written as 'None' and not left out.
             return PsMakeGroup(false, valuesOf<NewGroupOptions>({std::string(""), 100.0, 0, 0, false}), n);
         },
         kEventMake, kDialogSilent,
         "'null' obj \n  \"layerSection\" class\n'Usng' Objc \"layerSection\"\n  'Opct' UntF '#Prc' 100\n"
         "  'Clr ' enum 'Clr ' 'None'\n  'Md  ' enum 'BlnM' \"passThrough\"\n  'Nm  ' TEXT \"\"\n"},
        {"mode 1 is Normal; the opacity goes as given",
         [](NodeInterface* n) {
             // The opacity of 150 reaches the event unclamped, and label 1 gives 'Rd  '.
             return PsMakeGroup(true, valuesOf<NewGroupOptions>({std::string("Set"), 150.0, 1, 1, false}), n);
         },
         kEventMake, kDialogDisplay,
         "'null' obj \n  \"layerSection\" class\n'Usng' Objc \"layerSection\"\n  'Opct' UntF '#Prc' 150\n"
         "  'Clr ' enum 'Clr ' 'Rd  '\n  'Md  ' enum 'BlnM' 'Nrml'\n  'Nm  ' TEXT \"Set\"\n"},
        {"from the selected layers, mode 4 is Multiply",
         [](NodeInterface* n) {
             // The last value adds the 'From' reference to the current selection, placed before
             // 'Usng'. Label 7 gives 'Gry '.
             return PsMakeGroup(false, valuesOf<NewGroupOptions>({std::string("G"), 50.0, 4, 7, true}), n);
         },
         kEventMake, kDialogSilent,
         "'null' obj \n  \"layerSection\" class\n'From' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n"
         "'Usng' Objc \"layerSection\"\n  'Opct' UntF '#Prc' 50\n  'Clr ' enum 'Clr ' 'Gry '\n"
         "  'Md  ' enum 'BlnM' 'Mltp'\n  'Nm  ' TEXT \"G\"\n"},
        {"the from-layers form always names them",
         [](NodeInterface* n) {
             // These options have no flag for the selected layers: 'From' is written regardless.
             // Mode 27 gives 'Lmns', counted with pass through at 0 as in the other form.
             return PsMakeGroupFromLayers(false,
                                          valuesOf<GroupLayersOptions>({std::string(""), 100.0, 27, 0}), n);
         },
         kEventMake, kDialogSilent,
         "'null' obj \n  \"layerSection\" class\n'From' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n"
         "'Usng' Objc \"layerSection\"\n  'Opct' UntF '#Prc' 100\n  'Clr ' enum 'Clr ' 'None'\n"
         "  'Md  ' enum 'BlnM' 'Lmns'\n  'Nm  ' TEXT \"\"\n"},
        {"ungroup", [](NodeInterface* n) { return PsUngroupLayers(n); }, kIdUngroupLayersEvent, kDialogSilent,
         kTargetLayer},
    };
    expectPlays(*host, std::begin(cases), std::end(cases), startFrom(*host, kPoster));
    expectNoLeaks();
}

// The flag before the node chooses between two events. Within open documents it is a duplicate
// whose 'null' is the source layer; into a new document it is a make whose 'null' is the document
// class, with the source layer moved to 'Usng'. Both end with version 5.
TEST_F(HostTest, DuplicatesNameTheirTargetAndVersion)
{
    // Index -1 stands for the current layer. In the make form 'Nm  ' is the new document's name
    // and the layer's name goes to 'LyrN', so "D" and "L" must not change places; the artboard
    // name "Ignored" is dropped there.
    const BuilderCase cases[] = {
        {"same document: an empty new name still goes",
         [](NodeInterface* n) { return PsDuplicateLayer(false, LayerTarget::byIndex(-1), "", "", "", false, n); },
         kEventDuplicate, kDialogSilent, "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n'Nm  ' TEXT \"\"\n'Vrsn' long 5\n"},
        {"into a named document and artboard",
         [](NodeInterface* n) {
             // 'T   ' and the artboard key appear because their names are given; the first case
             // leaves both empty and has neither key.
             return PsDuplicateLayer(true, LayerTarget::byIdentifier(7), "Copy", "Poster", "Phone", false, n);
         },
         kEventDuplicate, kDialogDisplay,
         "'null' obj \n  'Lyr ' identifier 7\n'T   ' obj \n  'Dcmn' name \"Poster\"\n'Nm  ' TEXT \"Copy\"\n"
         "\"artboard\" TEXT \"Phone\"\n'Vrsn' long 5\n"},
        {"into a new document: 'Usng' first, names only when given",
         [](NodeInterface* n) { return PsDuplicateLayer(false, LayerTarget::byName("A"), "", "", "Ignored", true, n); },
         kEventMake, kDialogSilent,
         "'Usng' obj \n  'Lyr ' name \"A\"\n'null' obj \n  'Dcmn' class\n'Vrsn' long 5\n"},
        {"into a new document with both names",
         [](NodeInterface* n) { return PsDuplicateLayer(true, LayerTarget::byIndex(1), "L", "D", "", true, n); },
         kEventMake, kDialogDisplay,
         "'Usng' obj \n  'Lyr ' index 1\n'null' obj \n  'Dcmn' class\n'Nm  ' TEXT \"D\"\n'LyrN' TEXT \"L\"\n'Vrsn' long 5\n"},
    };
    expectPlays(*host, std::begin(cases), std::end(cases), startFrom(*host, kPoster));
    expectNoLeaks();
}

TEST_F(HostTest, BackgroundConversionsKeepTheChosenColourLabel)
{
    const BuilderCase cases[] = {
        // An empty name with the Normal mode keeps the label (it used to be dropped).
        {"empty name, label 2, Normal",
         [](NodeInterface* n) {
             // The values are name, colour label, mode and opacity. The empty name drops 'Nm  '
             // only; opacity and mode are written even at 100 and Normal, unlike those of a new
             // layer.
             return PsSetBackgroundToLayer(
                 false, valuesOf<BackgroundToLayerOptions>({std::string(""), 2, 0, 100.0}), n);
         },
         kEventSet, kDialogSilent,
         "'null' obj \n  'Lyr ' property 'Bckg'\n'T   ' Objc 'Lyr '\n  'Clr ' enum 'Clr ' 'Orng'\n"
         "  'Opct' UntF '#Prc' 100\n  'Md  ' enum 'BlnM' 'Nrml'\n"},
        {"named, no label, Dissolve",
         [](NodeInterface* n) {
             // Label 0 leaves 'Clr ' out here, where a group would write 'None'. Mode 1 gives
             // 'Dslv'.
             return PsSetBackgroundToLayer(
                 true, valuesOf<BackgroundToLayerOptions>({std::string("Base"), 0, 1, 40.0}), n);
         },
         kEventSet, kDialogDisplay,
         "'null' obj \n  'Lyr ' property 'Bckg'\n'T   ' Objc 'Lyr '\n  'Nm  ' TEXT \"Base\"\n"
         "  'Opct' UntF '#Prc' 40\n  'Md  ' enum 'BlnM' 'Dslv'\n"},
    };
    expectPlays(*host, std::begin(cases), std::end(cases), startFrom(*host, kPoster));
    // The reverse direction needs its own start document: a document has at most one background,
    // so these cases begin with one that has none. An identifier of -1 is expected to become the
    // current layer's reference.
    const BuilderCase fromLayer[] = {
        {"background from a layer by name",
         [](NodeInterface* n) { return PsMakeBackgroundFromLayer(LayerTarget::byName("A"), n); }, kEventMake,
         kDialogSilent, "'null' obj \n  'BckL' class\n'Usng' obj \n  'Lyr ' name \"A\"\n"},
        {"background from the current layer",
         [](NodeInterface* n) { return PsMakeBackgroundFromLayer(LayerTarget::byIdentifier(-1), n); }, kEventMake,
         kDialogSilent, "'null' obj \n  'BckL' class\n'Usng' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n"},
    };
    expectPlays(*host, std::begin(fromLayer), std::end(fromLayer), startFrom(*host, kNoBackground));
    expectNoLeaks();
}

TEST_F(HostTest, PlacedFilesClippingMasksAndDistribution)
{
    // The three ways to name a clipping layer differ in their reference only, and index -1 falls
    // back to the current layer. Distribution numbers choose the 'ADSt' value: 4 gives 'AdCH', 6
    // 'AdSH', 7 'AdSV' and 8 'AdTp'.
    const BuilderCase cases[] = {
        {"place", [](NodeInterface* n) { return PsPlaceFile("/work/art/logo.png", n); }, kEventPlace,
         kDialogSilent, "'null' alis \"/work/art/logo.png\"\n"},
        {"clip the current layer", [](NodeInterface* n) { return PsCreateClippingMaskByIndex(-1, n); },
         kEventGroupLayers, kDialogSilent, kTargetLayer},
        {"clip by index", [](NodeInterface* n) { return PsCreateClippingMaskByIndex(3, n); }, kEventGroupLayers,
         kDialogSilent, "'null' obj \n  'Lyr ' index 3\n"},
        {"clip by ID", [](NodeInterface* n) { return PsCreateClippingMaskByID(7, n); }, kEventGroupLayers,
         kDialogSilent, "'null' obj \n  'Lyr ' identifier 7\n"},
        {"clip by name", [](NodeInterface* n) { return PsCreateClippingMaskByName("Top", n); }, kEventGroupLayers,
         kDialogSilent, "'null' obj \n  'Lyr ' name \"Top\"\n"},
        {"distribute 6: horizontal spacing", [](NodeInterface* n) { return PsDistributeSelectedLayers(6, n); },
         kEventDistribute, kDialogSilent, "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n'Usng' enum 'ADSt' 'AdSH'\n"},
        {"distribute 7: vertical spacing", [](NodeInterface* n) { return PsDistributeSelectedLayers(7, n); },
         kEventDistribute, kDialogSilent, "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n'Usng' enum 'ADSt' 'AdSV'\n"},
        {"distribute 4 as it aligns", [](NodeInterface* n) { return PsDistributeSelectedLayers(4, n); },
         kEventDistribute, kDialogSilent, "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n'Usng' enum 'ADSt' 'AdCH'\n"},
        {"distribute 8: top edges", [](NodeInterface* n) { return PsDistributeSelectedLayers(8, n); },
         kEventDistribute, kDialogSilent, "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n'Usng' enum 'ADSt' 'AdTp'\n"},
    };
    expectPlays(*host, std::begin(cases), std::end(cases), startFrom(*host, kPoster));
    expectNoLeaks();
}

// A path that gives no alias is reported and nothing is played with a null
// alias in its place.
TEST_F(HostTest, APlacedFileWithoutAliasPlaysNothing)
{
    startFrom(*host, kPoster)();
    RecordingNode node;
    // The empty path fails while the alias is being made, before there is an event to send, and
    // the host's error is returned as it is.
    EXPECT_EQ(PsPlaceFile("", &node), kHostErrBadParameter);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{kHostErrBadParameter});
    EXPECT_TRUE(host->plays().empty());
    expectNoLeaks();
}

// A failing put is reported once and nothing is played; without a host every
// builder reports 'BWer' and nothing escapes.
TEST_F(HostTest, AFailedPutIsReportedOnceAndNothingPlays)
{
    // The group's class is a string ID, so the fault strikes while the descriptor is being filled.
    // The error must come back unchanged and not turned into a general one.
    host->injectFault(HostFault::onStringId(kIdLayerSection, kHostErrInjected));
    RecordingNode node;
    EXPECT_EQ(PsMakeGroup(false, valuesOf<NewGroupOptions>({std::string("G"), 100.0, 0, 0, false}), &node),
              kHostErrInjected);
    // The list must hold exactly this one entry, so a second report on the way out would fail the
    // test.
    EXPECT_EQ(node.reports(), std::vector<OSErr>{kHostErrInjected});
    EXPECT_TRUE(host->plays().empty());
    expectNoLeaks();
}

// The same for a new document: a text id of its artboard that fails.
TEST_F(HostTest, ANewDocumentWhosePutFailsPlaysNothing)
{
    host->injectFault(HostFault::onStringId(kIdArtboardList, kHostErrInjected));
    NewDocumentOptions o;
    // The artboard list is written only for a document with an artboard. With the default options
    // the failing ID would not be asked for, and the document would be made.
    o.artboard = true;
    RecordingNode node;
    EXPECT_EQ(PsMakeDocument(false, o, &node), kHostErrInjected);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{kHostErrInjected});
    EXPECT_TRUE(host->plays().empty());
    expectNoLeaks();
}

// Runs one call after another without a host. A new layer builder belongs in this list, with its
// two forms given separately if a flag chooses between different events, as the two duplicate
// entries do.
TEST_F(NoHostTest, EveryLayerBuilderReportsBWerWithoutAHost)
{
    // Each lambda has a type of its own, so std::function is what lets them share an array and be
    // called in one loop.
    const std::function<OSErr(NodeInterface*)> builds[] = {
        [](NodeInterface* n) {
            return PsMakeLayer(false, valuesOf<NewLayerOptions>({std::string(""), false, 100.0, 0, 0, false}),
                               n);
        },
        [](NodeInterface* n) { return PsPlaceFile("/a.png", n); },
        [](NodeInterface* n) {
            return PsDuplicateLayer(false, LayerTarget::current(), "", "", "", false, n);
        },
        [](NodeInterface* n) { return PsDuplicateLayer(false, LayerTarget::current(), "", "", "", true, n); },
        [](NodeInterface* n) {
            return PsSetBackgroundToLayer(
                false, valuesOf<BackgroundToLayerOptions>({std::string(""), 0, 0, 100.0}), n);
        },
        [](NodeInterface* n) { return PsMakeBackgroundFromLayer(LayerTarget::current(), n); },
        [](NodeInterface* n) {
            return PsMakeGroup(false, valuesOf<NewGroupOptions>({std::string(""), 100.0, 0, 0, true}), n);
        },
        [](NodeInterface* n) { return PsUngroupLayers(n); },
        [](NodeInterface* n) { return PsCreateClippingMaskByName("A", n); },
        [](NodeInterface* n) { return PsDistributeSelectedLayers(0, n); },
        [](NodeInterface* n) { return PsMakeDocument(false, NewDocumentOptions(), n); },
    };
    for (const auto& build : builds) {
        // A fresh node for each builder keeps the reports apart; a shared one would gather them
        // and the comparison with a single entry would fail at the second builder.
        RecordingNode node;
        // Starts as noErr so that a builder that throws, and so assigns nothing, also fails the
        // comparison with kErrBWer.
        OSErr result = noErr;
        EXPECT_NO_THROW(result = build(&node));
        EXPECT_EQ(result, kErrBWer);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{kErrBWer});
    }
}
