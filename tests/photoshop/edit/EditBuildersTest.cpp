// The Edit menu's and the layer commands' builders: the one event each plays,
// its keys in order, the dialog option, the one report; values go unclamped
// and a list value outside its table takes the table's fallback. The host's
// clipboard makes a layer of a paste, and Flatten Image leaves one background.
#include <iterator>

#include "photoshop/edit/ClipboardBuilders.h"
#include "photoshop/edit/FillBuilders.h"
#include "photoshop/edit/TextShapeBuilders.h"
#include "platform/memhost/HostFixture.h"
#include "platform/memhost/HostTextLayers.h"
#include "platform/photoshop/TextUnits.h"
#include "tests/photoshop/core/BuilderCases.h"
#include "tests/photoshop/core/OptionValuesOf.h"

namespace {

// Layers are listed from the bottom up and take ids from 1 in this order: Background is 1, A is 2,
// B is 3, and the next layer made gets 4. A is both the selected layer and the one layer with
// text, so commands that aim at the current layer start from it.
const char kDocument[] =
    R"({"documents": [{"name": "Doc", "layers": [{"name": "Background", "background": true},
    {"name": "A", "text": "a/b"}, {"name": "B"}], "selected": ["A"]}]})";

// Loads kDocument before the test body, so a test begins with a known stack and with A current.
// Tests that need another document, or none, derive from HostTest directly.
class EditHost : public HostTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first because the fixture is loaded into the host it provides.
        HostTest::SetUp();
        std::string error;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so a fixture that does not
        // load shows as one error with its text and not as a run of wrong results.
        ASSERT_TRUE(loadHostFixture(*host, kDocument, error)) << error;
    }
    // Runs a builder on a recording node and returns what the node was told; the builder's own
    // return value is dropped. Any count of reports but one fails the test without stopping it.
    // With no report the result is kErrBWer, because front() on an empty vector is undefined.
    OSErr play(const std::function<OSErr(NodeInterface*)>& build)
    {
        RecordingNode node;
        build(&node);
        EXPECT_EQ(node.reports().size(), 1u);
        return node.reports().empty() ? kErrBWer : node.reports().front();
    }
    // Names in stack order from the bottom, turned into UTF-8 so that they compare with plain
    // literals. Needs an active document, since active() is dereferenced directly.
    std::vector<std::string> layerNames()
    {
        std::vector<std::string> names;
        for (const HostLayer& layer : host->documents().active()->layers)
            names.push_back(utf16ToUtf8(layer.name));
        return names;
    }
};

// One full component and two zeros: if the builder mixed up the order, the 255 would leave 'Rd  '
// in the expected text.
const Color kRed(255, 0, 0);

} // namespace

// The two paste builders play the same event, kEventPaste, and only the descriptor tells them
// apart: 'AntA' and 'As  ' for the plain one, "inPlace" for the other. A change to the shared
// event must keep both forms.
TEST_F(EditHost, ClipboardAndMattingBuildersPlayTheirEvents)
{
    // A row holds a label, the builder call, the event, the dialog option and the descriptor as
    // text. A line of that text is a key with its type and value, nested objects are indented, and
    // the order of the lines is part of what is compared.
    const BuilderCase cases[] = {
        {"mask all objects", [](NodeInterface* n) { return PsMaskAllObjects(true, false, n); },
         "autoMaskGenerate", kDialogSilent, "\"sampleAllLayers\" bool true\n\"hardEdge\" bool false\n"},
        {"decontaminate with its dialog",
         [](NodeInterface* n) { return PsDecontaminateColors(true, 250, n); }, "decontaminate",
         kDialogDisplay, "\"weight\" UntF '#Prc' 250\n"},
        {"defringe, width unclamped", [](NodeInterface* n) { return PsDefringe(false, -3, n); },
         kEventDefringe, kDialogSilent, "'Wdth' UntF '#Pxl' -3\n"},
        {"copy", [](NodeInterface* n) { return PsCopy(n); }, kEventCopy, kDialogSilent,
         "\"copyHint\" TEXT \"pixels\"\n"},
        {"paste", [](NodeInterface* n) { return PsPaste(n); }, kEventPaste, kDialogSilent,
         "'AntA' enum 'Annt' 'Anno'\n'As  ' type 'Pxel'\n"},
        {"paste in place", [](NodeInterface* n) { return PsPasteInPlace(n); }, kEventPaste, kDialogSilent,
         "\"inPlace\" bool true\n"},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    // Placed after the table has played, so it also covers what the rows above left behind.
    expectNoLeaks();
}

// The contents index decides which keys follow 'Usng': 2 adds the colour, 3 the content-aware
// flags, 4 the pattern by name. The fill rows pass a colour and a pattern name whatever the
// contents, so the rows for 0 and 42 also prove that unneeded values are left out.
TEST_F(EditHost, FillAndStrokeBuildersPlayTheirEvents)
{
    // In the colour row {2, kRed, true, "P", 3, 40, true}, contents 2 gives 'Clr ' with 255, 0, 0,
    // mode 3 gives 'Mltp', 40 goes to 'Opct' and the last true to 'PrsT'. In the second stroke row
    // {0, kRed, 7, 1, 50, true}, width 0 is written as it is, location 7 misses its table and
    // becomes 'Cntr', and mode 1 gives 'Dslv'.
    const BuilderCase cases[] = {
        {"foreground", [](NodeInterface* n) { return PsFill(false, valuesOf<EditFillOptions>({0, kRed, true, std::string("P"), 0, 100, false}), n); },
         kEventFill, kDialogSilent,
         "'Usng' enum 'FlCn' 'FrgC'\n'Md  ' enum 'BlnM' 'Nrml'\n'Opct' UntF '#Prc' 100\n'PrsT' bool false\n"},
        {"colour", [](NodeInterface* n) { return PsFill(true, valuesOf<EditFillOptions>({2, kRed, true, std::string("P"), 3, 40, true}), n); },
         kEventFill, kDialogDisplay,
         "'Usng' enum 'FlCn' 'Clr '\n'Clr ' Objc 'RGBC'\n  'Rd  ' doub 255\n  'Grn ' doub 0\n  'Bl  ' doub "
         "0\n'Md  ' enum 'BlnM' 'Mltp'\n'Opct' UntF '#Prc' 40\n'PrsT' bool true\n"},
        {"content-aware",
         [](NodeInterface* n) { return PsFill(false, valuesOf<EditFillOptions>({3, kRed, false, std::string("P"), 0, 100, false}), n); }, kEventFill,
         kDialogSilent,
         "'Usng' enum 'FlCn' \"contentAware\"\n\"contentAwareColorAdaptationFill\" bool "
         "false\n\"contentAwareRotateFill\" bool false\n\"contentAwareScaleFill\" bool "
         "false\n\"contentAwareMirrorFill\" bool false\n'Md  ' enum 'BlnM' 'Nrml'\n'Opct' UntF '#Prc' "
         "100\n'PrsT' bool false\n"},
        {"pattern",
         [](NodeInterface* n) { return PsFill(false, valuesOf<EditFillOptions>({4, kRed, true, std::string("Bubbles"), 0, 100, false}), n); },
         kEventFill, kDialogSilent,
         "'Usng' enum 'FlCn' 'Ptrn'\n'Ptrn' Objc 'Ptrn'\n  'Nm  ' TEXT \"Bubbles\"\n'Md  ' enum 'BlnM' "
         "'Nrml'\n'Opct' UntF '#Prc' 100\n'PrsT' bool false\n"},
        {"contents outside the table, opacity unclamped",
         [](NodeInterface* n) { return PsFill(false, valuesOf<EditFillOptions>({42, kRed, true, std::string("P"), 0, 250, false}), n); }, kEventFill,
         kDialogSilent,
         "'Usng' enum 'FlCn' 'FrgC'\n'Md  ' enum 'BlnM' 'Nrml'\n'Opct' UntF '#Prc' 250\n'PrsT' bool false\n"},
        {"stroke outside", [](NodeInterface* n) { return PsStroke(false, valuesOf<EditStrokeOptions>({3, kRed, 2, 0, 100, false}), n); },
         kEventStroke, kDialogSilent,
         "'Wdth' long 3\n'Clr ' Objc 'RGBC'\n  'Rd  ' doub 255\n  'Grn ' doub 0\n  'Bl  ' doub 0\n'Lctn' "
         "enum 'StrL' 'Otsd'\n'Md  ' enum 'BlnM' 'Nrml'\n'Opct' UntF '#Prc' 100\n'PrsT' bool false\n"},
        {"stroke, location outside the table",
         [](NodeInterface* n) { return PsStroke(true, valuesOf<EditStrokeOptions>({0, kRed, 7, 1, 50, true}), n); }, kEventStroke,
         kDialogDisplay,
         "'Wdth' long 0\n'Clr ' Objc 'RGBC'\n  'Rd  ' doub 255\n  'Grn ' doub 0\n  'Bl  ' doub 0\n'Lctn' "
         "enum 'StrL' 'Cntr'\n'Md  ' enum 'BlnM' 'Dslv'\n'Opct' UntF '#Prc' 50\n'PrsT' bool true\n"},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

// The two fill rows must agree on their four enumerations, although one uses listed indexes and
// the other none. The fallback is not index 0 throughout: for colour adaptation and output it is
// the constant that index 1 gives.
TEST_F(EditHost, ContentAwareBuildersPlayTheirEvents)
{
    // The default row {0, false, 1, 0, false, false, 1} maps in order to region Auto, sample all
    // layers, adaptation Default, rotation None, scale, mirror and output to a new layer. In the
    // second row 9, -1, 8 and 5 miss their tables, so both a negative index and one past the end
    // are covered.
    const BuilderCase cases[] = {
        {"fill defaults",
         [](NodeInterface* n) { return PsContentAwareFill(true, valuesOf<ContentAwareFillOptions>({0, false, 1, 0, false, false, 1}), n); },
         "cafWorkspace", kDialogDisplay,
         "\"cafSamplingRegion\" enum \"cafSamplingRegion\" \"cafSamplingRegionAuto\"\n\"cafSampleAllLayers\" "
         "bool false\n\"cafColorAdaptationLevel\" enum \"cafColorAdaptationLevel\" "
         "\"cafColorAdaptationDefault\"\n\"cafRotationAmount\" enum \"cafRotationAmount\" "
         "\"cafRotationAmountNone\"\n\"cafScale\" bool false\n\"cafMirror\" bool false\n\"cafOutput\" enum "
         "\"cafOutput\" \"cafOutputToNewLayer\"\n"},
        {"fill, values outside the tables",
         [](NodeInterface* n) { return PsContentAwareFill(false, valuesOf<ContentAwareFillOptions>({9, true, -1, 8, true, true, 5}), n); },
         "cafWorkspace", kDialogSilent,
         "\"cafSamplingRegion\" enum \"cafSamplingRegion\" \"cafSamplingRegionAuto\"\n\"cafSampleAllLayers\" "
         "bool true\n\"cafColorAdaptationLevel\" enum \"cafColorAdaptationLevel\" "
         "\"cafColorAdaptationDefault\"\n\"cafRotationAmount\" enum \"cafRotationAmount\" "
         "\"cafRotationAmountNone\"\n\"cafScale\" bool true\n\"cafMirror\" bool true\n\"cafOutput\" enum "
         "\"cafOutput\" \"cafOutputToNewLayer\"\n"},
        {"scale, centre",
         [](NodeInterface* n) {
             // The first pair is the offset, 1.5 and -2, and the next pair the size in percent, 50
             // and 120. Reference point 4 gives 'Qcsa', so the pair 0.0, 0.0 after it is not
             // written. Interpolation 5 gives "bicubicAutomatic".
             return PsContentAwareScale(false, valuesOf<ContentAwareScaleOptions>({1.5, -2.0, 50.0, 120.0, 4, 0.0, 0.0, 100, true, 5}), n);
         },
         kEventTransform, kDialogSilent,
         "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n'FTcs' enum 'QCSt' 'Qcsa'\n'Ofst' Objc 'Ofst'\n  "
         "'Hrzn' UntF '#Pxl' 1.5\n  'Vrtc' UntF '#Pxl' -2\n'Wdth' UntF '#Prc' 50\n'Hght' UntF '#Prc' "
         "120\n\"contentAware\" bool true\n\"skinTone\" bool true\n'Amnt' doub 100\n'Intr' enum 'Intp' "
         "\"bicubicAutomatic\"\n"},
        {"scale, custom point and a table miss",
         [](NodeInterface* n) {
             // Reference point 9 gives 'Qcsi', the one case here that writes 'Pstn', from the pair
             // 10 and 20. 'Pstn' comes before 'Ofst' although the offset comes first in the
             // options. The table miss is the last value: interpolation 9 falls back to 'Nrst'.
             return PsContentAwareScale(true, valuesOf<ContentAwareScaleOptions>({0.0, 0.0, 100.0, 100.0, 9, 10.0, 20.0, 0, false, 9}), n);
         },
         kEventTransform, kDialogDisplay,
         "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n'FTcs' enum 'QCSt' 'Qcsi'\n'Pstn' Objc 'Pnt '\n  "
         "'Hrzn' UntF '#Pxl' 10\n  'Vrtc' UntF '#Pxl' 20\n'Ofst' Objc 'Ofst'\n  'Hrzn' UntF '#Pxl' 0\n  "
         "'Vrtc' UntF '#Pxl' 0\n'Wdth' UntF '#Prc' 100\n'Hght' UntF '#Prc' 100\n\"contentAware\" bool "
         "true\n\"skinTone\" bool false\n'Amnt' doub 0\n'Intr' enum 'Intp' 'Nrst'\n"},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

// The find-and-replace target depends on an option: with "checkAll" true 'TxLr' is 'Al  ', with
// false it is 'Trgt'. The flag is written inside 'Usng' as well, so the two places must stay in
// step.
TEST_F(EditHost, TextAndShapeBuildersPlayTheirEvents)
{
    // Shape operations 0 to 3 give 'Add ', 'Sbtr', 'Intr' and "xor", and -7 falls back to the
    // value of 0. The move keeps the fraction of -4.5, since the offset is written as a pixel
    // value and not as a whole number.
    const BuilderCase cases[] = {
        {"replace in every text layer",
         [](NodeInterface* n) {
             // The five flags follow the two strings in the order of the keys: checkAll, 'Fwd ',
             // caseSensitive, wholeWord, ignoreAccents. The omega checks that a character outside
             // ASCII reaches the descriptor whole.
             return PsFindAndReplaceText(false, valuesOf<FindAndReplaceTextOptions>({std::string("a/b"), std::string("Ω"), true, true, false, false, true}), n);
         },
         kIdReplace, kDialogSilent,
         "'null' obj \n  'Prpr' property \"replace\"\n  'TxLr' enumerated 'Ordn' 'Al  '\n'Usng' Objc "
         "\"findReplace\"\n  \"find\" TEXT \"a/b\"\n  \"replace\" TEXT \"Ω\"\n  \"checkAll\" bool true\n  "
         "'Fwd ' bool true\n  \"caseSensitive\" bool false\n  \"wholeWord\" bool false\n  \"ignoreAccents\" "
         "bool true\n"},
        {"replace in the current one with the dialog",
         [](NodeInterface* n) {
             // These flags are the reverse of the row above, so a flag written under its
             // neighbour's key would show in at least one of the two rows.
             return PsFindAndReplaceText(true, valuesOf<FindAndReplaceTextOptions>({std::string(""), std::string(""), false, false, true, true, false}), n);
         },
         kIdReplace, kDialogDisplay,
         "'null' obj \n  'Prpr' property \"replace\"\n  'TxLr' enumerated 'Ordn' 'Trgt'\n'Usng' Objc "
         "\"findReplace\"\n  \"find\" TEXT \"\"\n  \"replace\" TEXT \"\"\n  \"checkAll\" bool false\n  'Fwd "
         "' bool false\n  \"caseSensitive\" bool true\n  \"wholeWord\" bool true\n  \"ignoreAccents\" bool "
         "false\n"},
        {"unite", [](NodeInterface* n) { return PsMergeShapes(0, n); }, kEventMergeShapes, kDialogSilent,
         "\"shapeOperation\" enum \"shapeOperation\" 'Add '\n"},
        {"subtract", [](NodeInterface* n) { return PsMergeShapes(1, n); }, kEventMergeShapes, kDialogSilent,
         "\"shapeOperation\" enum \"shapeOperation\" 'Sbtr'\n"},
        {"intersect", [](NodeInterface* n) { return PsMergeShapes(2, n); }, kEventMergeShapes, kDialogSilent,
         "\"shapeOperation\" enum \"shapeOperation\" 'Intr'\n"},
        {"exclude", [](NodeInterface* n) { return PsMergeShapes(3, n); }, kEventMergeShapes, kDialogSilent,
         "\"shapeOperation\" enum \"shapeOperation\" \"xor\"\n"},
        {"outside the table unites", [](NodeInterface* n) { return PsMergeShapes(-7, n); }, kEventMergeShapes,
         kDialogSilent, "\"shapeOperation\" enum \"shapeOperation\" 'Add '\n"},
        {"move by an offset", [](NodeInterface* n) { return PsMoveLayerByOffset(-4.5, 12, n); }, kEventMove,
         kDialogSilent,
         "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n'T   ' Objc 'Ofst'\n  'Hrzn' UntF '#Pxl' -4.5\n  "
         "'Vrtc' UntF '#Pxl' 12\n"},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

// PlayEventGuarded serves events that need no keys. The play must carry no descriptor at all,
// which the host records separately through hasDescriptor.
TEST_F(EditHost, AnEventWithoutADescriptorPlaysBare)
{
    RecordingNode node;
    // The result is checked twice, as the return value here and as the node's single report on the
    // next line, because callers may rely on either.
    EXPECT_EQ(PlayEventGuarded(kEventCopyMerged, &node), noErr);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
    const std::vector<PlayRecord> plays = host->plays();
    // Fatal on purpose: the lines below index plays[0], which must exist.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].event, kEventCopyMerged);
    EXPECT_FALSE(plays[0].hasDescriptor);
    EXPECT_EQ(plays[0].options, kDialogSilent);
}

// The steps build on each other: a paste needs an earlier copy, and the layer it makes becomes the
// current one for the next paste.
TEST_F(EditHost, APasteMakesALayerAboveTheCurrentOneFromWhatWasCopied)
{
    // Nothing copied yet: the paste fails and makes nothing.
    EXPECT_EQ(play(PsPaste), kHostErrNoSuchElement);
    // A failed paste must leave the stack as the fixture made it.
    EXPECT_EQ(layerNames(), (std::vector<std::string>{"Background", "A", "B"}));

    EXPECT_EQ(play(PsCopy), noErr);
    // The clipboard notes the id of the layer that was current when the copy was played, here A.
    EXPECT_EQ(host->application().clipboard.layerId, host->documents().active()->targetLayerId());
    EXPECT_EQ(play(PsPaste), noErr);
    EXPECT_EQ(play(PsPasteInPlace), noErr);
    // Both pastes land directly above the layer that is current at that moment. Layer 4 goes above
    // A and becomes current, so Layer 5 goes above Layer 4, and B stays on top. The number in a
    // name is the new layer's id.
    EXPECT_EQ(layerNames(), (std::vector<std::string>{"Background", "A", "Layer 4", "Layer 5", "B"}));
    EXPECT_EQ(host->documents().active()->targetLayerId(), 5);
    // Two and not three: the paste that failed before the copy is not counted.
    EXPECT_EQ(host->application().clipboard.pastes, 2);

    // Paste Into needs a selection.
    EXPECT_EQ(play([](NodeInterface* n) { return PlayEventGuarded(kEventPasteInto, n); }),
              kHostErrNoSuchElement);
    // The selection is switched on in the host's document itself, so no further event is played to
    // make one.
    host->documents().active()->hasSelection = true;
    EXPECT_EQ(play([](NodeInterface* n) { return PlayEventGuarded(kEventPasteOutside, n); }), noErr);
    // Five layers before plus one from Paste Outside. The refused Paste Into added none, or there
    // would be seven.
    EXPECT_EQ(layerNames().size(), 6u);
}

TEST_F(EditHost, ClearAndFlattenImage)
{
    // Clear is 'Dlt ' without a target: it needs the current layer and removes none.
    EXPECT_EQ(play([](NodeInterface* n) { return PlayEventGuarded(kEventDelete, n); }), noErr);
    // The fixture's three layers are all still there, which sets the bare event apart from
    // deleting a layer.
    EXPECT_EQ(layerNames().size(), 3u);

    EXPECT_EQ(play([](NodeInterface* n) { return PlayEventGuarded(kEventFlattenImage, n); }), noErr);
    const HostDocument& doc = *host->documents().active();
    // Stops the test if the stack is not down to one layer, since the checks below read the front
    // one.
    ASSERT_EQ(doc.layers.size(), 1u);
    EXPECT_TRUE(doc.layers.front().background);
    // The layer that was current may be gone after flattening, so the target has to move to the
    // background that remains.
    EXPECT_EQ(doc.targetLayerId(), doc.layers.front().id);
    // The list holds one layer and yet the count is 0: layerCount() leaves the background out.
    EXPECT_EQ(doc.layerCount(), 0);
}

// Loads its own document, in which Pixels, T1 and T2 get the ids 1, 2 and 3. Later steps work on
// the text the earlier ones left, so their order matters.
TEST_F(HostTest, FindAndReplaceChangesTheTextOfTextLayers)
{
    std::string error;
    ASSERT_TRUE(loadHostFixture(*host, R"({"documents": [{"name": "Doc", "layers": [{"name": "Pixels"},
        {"name": "T1", "text": "Cat cat concat"}, {"name": "T2", "text": "cat"}], "selected": ["T1"]}]})",
                                error))
        << error;
    // Looks the layer up anew on each call, so the text is read as the last command left it. It
    // uses EXPECT because a fatal assertion cannot stand in a function that returns a value.
    const auto textOf = [&](std::int32_t id) {
        std::u16string text;
        EXPECT_TRUE(textLayerText(*host->documents().active()->layerById(id), text));
        return utf16ToUtf8(text);
    };
    RecordingNode wholeWords;
    // Only the current layer, ignoring case, whole words only. "Cat" and "cat" both match, while
    // the "cat" inside "concat" does not.
    PsFindAndReplaceText(false, valuesOf<FindAndReplaceTextOptions>({std::string("cat"), std::string("dog"), false, true, false, true, true}), &wholeWords);
    EXPECT_EQ(wholeWords.reports(), std::vector<OSErr>{noErr});
    EXPECT_EQ(textOf(2), "dog dog concat");
    // T2 holds a match too, but it is not the current layer and checkAll is false.
    EXPECT_EQ(textOf(3), "cat");

    RecordingNode everyLayer;
    // Now all text layers, with case respected and parts of words allowed. The "cat" left inside
    // "concat" matches this time, and so does the whole text of T2.
    PsFindAndReplaceText(false, valuesOf<FindAndReplaceTextOptions>({std::string("cat"), std::string("Ω"), true, true, true, false, true}), &everyLayer);
    EXPECT_EQ(everyLayer.reports(), std::vector<OSErr>{noErr});
    EXPECT_EQ(textOf(2), "dog dog conΩ");
    EXPECT_EQ(textOf(3), "Ω");

    // The current layer has no text: nothing to search.
    host->documents().active()->selectOnly(1);
    RecordingNode noText;
    PsFindAndReplaceText(false, valuesOf<FindAndReplaceTextOptions>({std::string("dog"), std::string("x"), false, true, false, false, true}), &noText);
    EXPECT_EQ(noText.reports(), std::vector<OSErr>{kHostErrNoSuchElement});
    EXPECT_EQ(textOf(2), "dog dog conΩ");
}

// The edges are moved and not recomputed from a size: left and right both shift by -4.5, top and
// bottom both by 12.
TEST_F(HostTest, MovingByAnOffsetShiftsTheLayersBounds)
{
    std::string error;
    ASSERT_TRUE(loadHostFixture(*host, R"({"documents": [{"name": "Doc", "layers": [{"name": "A",
        "bounds": {"left": 10, "top": 20, "right": 74, "bottom": 52}}], "selected": ["A"]}]})",
                                error))
        << error;
    RecordingNode node;
    PsMoveLayerByOffset(-4.5, 12, &node);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
    // The host keeps the bounds among the layer's extra values under a string id. They are looked
    // up after the move, so the pointer reaches the moved values.
    const HostValue* bounds =
        host->documents().active()->layers.front().extra.find(host->stringId(kIdBounds));
    // Both pointers are tested before the lambda below follows them.
    ASSERT_TRUE(bounds && bounds->object);
    const auto edge = [&](DescriptorKeyID key) { return bounds->object->find(key)->number; };
    // 10 - 4.5 = 5.5 on the left and 74 - 4.5 = 69.5 on the right; 20 + 12 = 32 at the top and 52
    // + 12 = 64 at the bottom.
    EXPECT_DOUBLE_EQ(edge(kKeyLeft), 5.5);
    EXPECT_DOUBLE_EQ(edge(kKeyRight), 69.5);
    EXPECT_DOUBLE_EQ(edge(kKeyTop), 32);
    EXPECT_DOUBLE_EQ(edge(kKeyBottom), 64);
    // The fixture gives four edges and no width, so the host supplies this entry. It stays 74 - 10
    // = 64, as a move must not resize the layer.
    EXPECT_DOUBLE_EQ(edge(kKeyWidth), 64);
}

// No fixture is loaded here, so the host runs without a document.
TEST_F(HostTest, ClipboardCommandsNeedADocument)
{
    RecordingNode copy;
    PsCopy(&copy);
    EXPECT_EQ(copy.reports(), std::vector<OSErr>{kHostErrNoDocument});
    RecordingNode flatten;
    PlayEventGuarded(kEventFlattenImage, &flatten);
    EXPECT_EQ(flatten.reports(), std::vector<OSErr>{kHostErrNoDocument});
    RecordingNode move;
    PsMoveLayerByOffset(1, 1, &move);
    EXPECT_EQ(move.reports().size(), 1u);
    // Any error will do for the move: the test fixes that it fails with one report, not which code
    // it gives.
    EXPECT_NE(move.reports().front(), noErr);
    // The refused copy must not leave the clipboard marked as filled.
    EXPECT_FALSE(host->application().clipboard.holdsPixels);
}

// A step that fails is reported once and nothing is played.
TEST_F(EditHost, AFailedStepPlaysNothing)
{
    // The event is named by a string id, so the host has to resolve it before anything can be
    // played. The fault hits that lookup, and its own code must come back unchanged.
    host->injectFault(HostFault::onStringId("cafWorkspace", kHostErrInjected));
    EXPECT_EQ(
        play([](NodeInterface* n) { return PsContentAwareFill(false, valuesOf<ContentAwareFillOptions>({0, false, 1, 0, false, false, 1}), n); }),
        kHostErrInjected);
    // The same id names the event and the property in its target, so the builder cannot finish
    // without it.
    host->injectFault(HostFault::onStringId(kIdReplace, kHostErrInjected));
    EXPECT_EQ(play([](NodeInterface* n) {
                  return PsFindAndReplaceText(false, valuesOf<FindAndReplaceTextOptions>({std::string("a"), std::string("b"), true, true, false, false, true}), n);
              }),
              kHostErrInjected);
    // Covers both failures at once: neither of the two builders got as far as playing its event.
    EXPECT_TRUE(host->plays().empty());
    expectNoLeaks();
}

// NoHostTest stands for the state in which the builders have no host to call. They still owe their
// node a report, and it is kErrBWer.
TEST_F(NoHostTest, EveryEditBuilderReportsBWer)
{
    // Builders without options are passed by name, and the rest are wrapped in a lambda that fixes
    // their arguments. A new builder of this group needs a row here. kEventCut is played through
    // PlayEventGuarded, so that path is covered too.
    expectEveryBuilderReportsBWer({
        [](NodeInterface* n) { return PsMaskAllObjects(true, true, n); },
        [](NodeInterface* n) { return PsDecontaminateColors(false, 50, n); },
        [](NodeInterface* n) { return PsDefringe(false, 1, n); },
        PsCopy,
        PsPaste,
        PsPasteInPlace,
        [](NodeInterface* n) { return PlayEventGuarded(kEventCut, n); },
        [](NodeInterface* n) { return PsFill(false, valuesOf<EditFillOptions>({0, kRed, true, std::string(""), 0, 100, false}), n); },
        [](NodeInterface* n) { return PsStroke(false, valuesOf<EditStrokeOptions>({1, kRed, 1, 0, 100, false}), n); },
        [](NodeInterface* n) { return PsContentAwareFill(false, valuesOf<ContentAwareFillOptions>({0, false, 1, 0, false, false, 1}), n); },
        [](NodeInterface* n) {
            return PsContentAwareScale(false, valuesOf<ContentAwareScaleOptions>({0.0, 0.0, 100.0, 100.0, 4, 0.0, 0.0, 100, false, 0}), n);
        },
        [](NodeInterface* n) {
            return PsFindAndReplaceText(false, valuesOf<FindAndReplaceTextOptions>({std::string("a"), std::string("b"), true, true, false, false, true}), n);
        },
        [](NodeInterface* n) { return PsMergeShapes(0, n); },
        [](NodeInterface* n) { return PsMoveLayerByOffset(1, 1, n); },
    });
}
