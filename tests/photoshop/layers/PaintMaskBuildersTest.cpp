// The colour, fill, move, flip, transform, merge and vector-mask builders:
// the one event each plays with its keys in order; and what the host makes
// of them (the stack after a move or a merge, the application's colours,
// the vector mask's flags).
#include <iterator>
#include <sstream>

#include "photoshop/core/LayerInfoReaders.h"
#include "photoshop/layers/LayerMerges.h"
#include "photoshop/layers/PaintAndTransform.h"
#include "photoshop/layers/VectorMasks.h"
#include "platform/memhost/HostDescriptorText.h"
#include "platform/photoshop/TextUnits.h"
#include "tests/photoshop/core/BuilderCases.h"
#include "tests/photoshop/layers/LayerFixtures.h"

namespace paintMaskBuildersTest {

namespace {

// Bottom to top: the background, "A", "B", the group "G" (its end marker
// first) holding "X", and "C"; "B" is selected. Reference indexes: A 1, B 2,
// X 4, G 5, C 6.
const char kStack[] = R"({"documents": [{"name": "Poster", "layers": [
    {"name": "Background", "background": true}, {"name": "A"}, {"name": "B"},
    {"group": "G", "layers": [{"name": "X"}]}, {"name": "C", "visible": false}], "selected": ["B"]}]})";

// A macro so that it joins with the literals behind it in the tables: TARGET "'Axis' ..." is one
// string.
#define TARGET "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n"
// The end that the transform descriptors share, in the order offset, size, angle, skew,
// interpolation. The arguments must be string literals. One offset and one skew serve both axes,
// so a case that uses this tail has to give both axes the same value. The size is passed as whole
// lines with their own line ends.
#define TRANSFORM_TAIL(ofst, size, angle, skew, interpolation)                                                    \
    "'Ofst' Objc 'Ofst'\n  'Hrzn' UntF '#Pxl' " ofst "\n  'Vrtc' UntF '#Pxl' " ofst "\n" size                     \
    "'Angl' UntF '#Ang' " angle "\n'Skew' Objc 'Pnt '\n  'Hrzn' UntF '#Ang' " skew "\n  'Vrtc' UntF '#Ang' " skew \
    "\n'Intr' enum 'Intp' " interpolation "\n"

// Sets the mode and the point and leaves the rest at its defaults, which the table spells out:
// tolerance 32, anti-aliasing on, the foreground colour, 100 per cent, the current layer alone.
// The half pixel in x shows that the point is not rounded.
FillAtPointOptions fillAt(std::int32_t mode)
{
    FillAtPointOptions o;
    o.mode = mode;
    o.x = 10.5;
    o.y = 20.0;
    return o;
}

using Transform = TransformCurrentLayerOptions;

// The node's starting values: no move, 100 %, the centre, bicubic.
OptionValues untransformed()
{
    return OptionValues(Transform::table());
}

// Fills in the custom centre (7, 8) whatever the reference point is. The cases with another point
// thereby prove that the centre is left out; 'Pstn' is expected with point 9 alone.
OptionValues transformAround(std::int32_t point, std::int32_t interpolation)
{
    OptionValues t = untransformed();
    t.integer(Transform::ReferencePoint) = point;
    t.integer(Transform::Interpolation) = interpolation;
    t.decimal(Transform::CenterX) = 7.0;
    t.decimal(Transform::CenterY) = 8.0;
    return t;
}

} // namespace

TEST_F(HostTest, ColoursAndFillsPlayTheirKeysInOrder)
{
    // Changes each option but the point away from what the default cases show, so a builder that
    // sent a fixed value for one of them would fail here.
    FillAtPointOptions background = fillAt(4);
    background.source = 1;
    background.dialog = true;
    background.tolerance = 0;
    background.antiAlias = false;
    background.allLayers = true;
    background.opacity = 55.0;
    // The fill modes have their own numbers: 0 is Normal, 2 Behind and 4 Darken, while in the
    // layer setters 0 is pass through and 1 is Normal. For the colour, 0 is the foreground and 2
    // gives the background, as 1 does in a later test. The move sends index 0 as it is; keeping
    // the layer above the background is left to the host.
    const BuilderCase cases[] = {
        {"the foreground colour",
         [](NodeInterface* n) { return PsSetForegroundOrBackgroundColor(0, Color(1, 2, 3), n); }, kEventSet,
         kDialogSilent,
         "'null' obj \n  'Clr ' property 'FrgC'\n'T   ' Objc 'RGBC'\n  'Rd  ' doub 1\n  'Grn ' doub 2\n"
         "  'Bl  ' doub 3\n"},
        {"which 2 is the background",
         [](NodeInterface* n) { return PsSetForegroundOrBackgroundColor(2, Color(255, 0, 0), n); }, kEventSet,
         kDialogSilent,
         "'null' obj \n  'Clr ' property 'BckC'\n'T   ' Objc 'RGBC'\n  'Rd  ' doub 255\n  'Grn ' doub 0\n"
         "  'Bl  ' doub 0\n"},
        {"fill with the defaults: Normal from the foreground",
         [](NodeInterface* n) { return PsFillAtPoint(fillAt(0), n); }, kEventFill, kDialogSilent,
         "'From' Objc 'Pnt '\n  'Hrzn' UntF '#Pxl' 10.5\n  'Vrtc' UntF '#Pxl' 20\n'Tlrn' long 32\n'AntA' bool true\n"
         "'Usng' enum 'FlCn' 'FrgC'\n'Opct' UntF '#Prc' 100\n'Md  ' enum 'BlnM' 'Nrml'\n'Mrgd' bool false\n"},
        {"mode 2 is Behind", [](NodeInterface* n) { return PsFillAtPoint(fillAt(2), n); }, kEventFill,
         kDialogSilent,
         "'From' Objc 'Pnt '\n  'Hrzn' UntF '#Pxl' 10.5\n  'Vrtc' UntF '#Pxl' 20\n'Tlrn' long 32\n'AntA' bool true\n"
         "'Usng' enum 'FlCn' 'FrgC'\n'Opct' UntF '#Prc' 100\n'Md  ' enum 'BlnM' 'Bhnd'\n'Mrgd' bool false\n"},
        {"mode 4 is Darken, from the background, with the dialog",
         [=](NodeInterface* n) { return PsFillAtPoint(background, n); }, kEventFill, kDialogDisplay,
         "'From' Objc 'Pnt '\n  'Hrzn' UntF '#Pxl' 10.5\n  'Vrtc' UntF '#Pxl' 20\n'Tlrn' long 0\n'AntA' bool false\n"
         "'Usng' enum 'FlCn' 'BckC'\n'Opct' UntF '#Prc' 55\n'Md  ' enum 'BlnM' 'Drkn'\n'Mrgd' bool true\n"},
        {"move to index 0", [](NodeInterface* n) { return PsMoveCurrentLayerToIndex(0, n); }, kEventMove,
         kDialogSilent, TARGET "'T   ' obj \n  'Lyr ' index 0\n"},
        {"flip 0 horizontally", [](NodeInterface* n) { return PsFlipCurrentLayer(0, n); }, kEventFlip,
         kDialogSilent, TARGET "'Axis' enum 'Ornt' 'Hrzn'\n"},
        {"flip 5 vertically", [](NodeInterface* n) { return PsFlipCurrentLayer(5, n); }, kEventFlip, kDialogSilent,
         TARGET "'Axis' enum 'Ornt' 'Vrtc'\n"},
    };
    // One start function serves the whole table, so a row such as the move does not change the
    // stack that the flip after it works on.
    expectPlays(*host, std::begin(cases), std::end(cases), startFrom(*host, kStack));
    expectNoLeaks();
}

TEST_F(HostTest, TransformsNameTheirPointAndInterpolation)
{
    OptionValues scaled = transformAround(9, 5);
    // decimal() gives back a reference, so one assignment fills both axes, as the shared tail
    // needs.
    scaled.decimal(Transform::OffsetX) = scaled.decimal(Transform::OffsetY) = 3.0;
    // Width and height differ, so a builder that swapped them would fail.
    scaled.decimal(Transform::Width) = 50.0;
    scaled.decimal(Transform::Height) = 200.0;
    // A negative angle goes out as it is, not turned into 270.
    scaled.decimal(Transform::Angle) = -90.0;
    scaled.decimal(Transform::HorizontalSkew) = scaled.decimal(Transform::VerticalSkew) = 15.0;
    // The centre 'Qcsa' comes from the defaults and also from the points 12 and -1, which name no
    // place of their own. An interpolation out of range does not fall back to the default in the
    // same way: 6 gives nearest neighbour, like 0, and not bicubic.
    const BuilderCase cases[] = {
        {"the defaults: the centre, bicubic",
         [](NodeInterface* n) { return PsTransformCurrentLayer(false, untransformed(), n); }, kEventTransform,
         kDialogSilent,
         TARGET "'FTcs' enum 'QCSt' 'Qcsa'\n" TRANSFORM_TAIL("0", "'Wdth' UntF '#Prc' 100\n'Hght' UntF '#Prc' 100\n",
                                                            "0", "0", "'Bcbc'")},
        {"point 12 and -1 are the centre; the custom centre is dropped",
         [](NodeInterface* n) { return PsTransformCurrentLayer(false, transformAround(12, 0), n); },
         kEventTransform, kDialogSilent,
         TARGET "'FTcs' enum 'QCSt' 'Qcsa'\n" TRANSFORM_TAIL("0", "'Wdth' UntF '#Prc' 100\n'Hght' UntF '#Prc' 100\n",
                                                            "0", "0", "'Nrst'")},
        {"point -1, interpolation 6",
         [](NodeInterface* n) { return PsTransformCurrentLayer(false, transformAround(-1, 6), n); },
         kEventTransform, kDialogSilent,
         TARGET "'FTcs' enum 'QCSt' 'Qcsa'\n" TRANSFORM_TAIL("0", "'Wdth' UntF '#Prc' 100\n'Hght' UntF '#Prc' 100\n",
                                                            "0", "0", "'Nrst'")},
        {"top right, bilinear", [](NodeInterface* n) { return PsTransformCurrentLayer(false, transformAround(2, 1), n); },
         kEventTransform, kDialogSilent,
         TARGET "'FTcs' enum 'QCSt' 'Qcs1'\n" TRANSFORM_TAIL("0", "'Wdth' UntF '#Prc' 100\n'Hght' UntF '#Prc' 100\n",
                                                            "0", "0", "'Blnr'")},
        {"bottom, bicubic smoother",
         [](NodeInterface* n) { return PsTransformCurrentLayer(false, transformAround(7, 3), n); }, kEventTransform,
         kDialogSilent,
         TARGET "'FTcs' enum 'QCSt' 'Qcs6'\n" TRANSFORM_TAIL("0", "'Wdth' UntF '#Prc' 100\n'Hght' UntF '#Prc' 100\n",
                                                            "0", "0", "\"bicubicSmoother\"")},
        {"the custom centre, sharper",
         [](NodeInterface* n) { return PsTransformCurrentLayer(false, transformAround(9, 4), n); }, kEventTransform,
         kDialogSilent,
         TARGET "'FTcs' enum 'QCSt' 'Qcsi'\n'Pstn' Objc 'Pnt '\n  'Hrzn' UntF '#Pxl' 7\n  'Vrtc' UntF '#Pxl' 8\n"
             TRANSFORM_TAIL("0", "'Wdth' UntF '#Prc' 100\n'Hght' UntF '#Prc' 100\n", "0", "0",
                            "\"bicubicSharper\"")},
        {"everything moved, scaled, turned and skewed, with the dialog",
         [=](NodeInterface* n) { return PsTransformCurrentLayer(true, scaled, n); }, kEventTransform, kDialogDisplay,
         TARGET "'FTcs' enum 'QCSt' 'Qcsi'\n'Pstn' Objc 'Pnt '\n  'Hrzn' UntF '#Pxl' 7\n  'Vrtc' UntF '#Pxl' 8\n"
             TRANSFORM_TAIL("3", "'Wdth' UntF '#Prc' 50\n'Hght' UntF '#Prc' 200\n", "-90", "15",
                            "\"bicubicAutomatic\"")},
    };
    expectPlays(*host, std::begin(cases), std::end(cases), startFrom(*host, kStack));
    expectNoLeaks();
}

TEST_F(HostTest, MergesSendAnEmptyDescriptorAndVectorMasksTheirReferences)
{
    // A vector mask is made from three entries: 'null' says what is made, 'At  ' where, and 'Usng'
    // from what. 'Usng' is an enumerated value for reveal all and hide all but a reference when an
    // existing path is used, so its type changes with the builder. Enabling and linking are plain
    // 'setd' events on the target layer with one key each.
    const BuilderCase cases[] = {
        {"merge layers: present, no keys", [](NodeInterface* n) { return PsMergeLayers(n); }, kEventMergeLayers,
         kDialogSilent, ""},
        {"merge visible", [](NodeInterface* n) { return PsMergeVisible(n); }, kEventMergeVisible, kDialogSilent, ""},
        {"reveal all", [](NodeInterface* n) { return PsMakeVectorMask(kEnumRevealAll, n); }, kEventMake,
         kDialogSilent,
         "'null' obj \n  'Path' class\n'At  ' obj \n  'Path' enumerated 'Path' \"vectorMask\"\n"
         "'Usng' enum \"vectorMaskEnabled\" 'RvlA'\n"},
        {"hide all differs in 'Usng' alone", [](NodeInterface* n) { return PsMakeVectorMask(kEnumHideAll, n); },
         kEventMake, kDialogSilent,
         "'null' obj \n  'Path' class\n'At  ' obj \n  'Path' enumerated 'Path' \"vectorMask\"\n"
         "'Usng' enum \"vectorMaskEnabled\" 'HdAl'\n"},
        {"from the target path", [](NodeInterface* n) { return PsMakeVectorMaskFromPath(n); }, kEventMake,
         kDialogSilent,
         "'null' obj \n  'Path' class\n'At  ' obj \n  'Path' enumerated 'Path' \"vectorMask\"\n"
         "'Usng' obj \n  'Path' enumerated 'Ordn' 'Trgt'\n"},
        {"enable", [](NodeInterface* n) { return PsSetVectorMaskEnabled(true, n); }, kEventSet, kDialogSilent,
         TARGET "'T   ' Objc 'Lyr '\n  \"vectorMaskEnabled\" bool true\n"},
        {"unlink", [](NodeInterface* n) { return PsSetVectorMaskLinked(false, n); }, kEventSet, kDialogSilent,
         TARGET "'T   ' Objc 'Lyr '\n  \"vectorMaskLinked\" bool false\n"},
    };
    expectPlays(*host, std::begin(cases), std::end(cases), startFrom(*host, kStack));
    expectNoLeaks();
}

namespace {

// Where the tables above check what is sent, these tests check what the host makes of it. The
// fixture is loaded once for a test, so the commands of one test build on each other and their
// order matters.
class LayerPixels : public HostTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the next line uses the host.
        HostTest::SetUp();
        startFrom(*host, kStack)();
    }

    // Hands the error back instead of demanding success, so the same helper serves commands that
    // must fail. In either case the node must have got one report, equal to the returned error.
    OSErr play(const std::function<OSErr(NodeInterface*)>& build)
    {
        RecordingNode node;
        const OSErr e = build(&node);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{e});
        return e;
    }

    // The stack bottom to top: each name, "[" for a group's end marker, the
    // parent in parentheses, "*" for a selected layer.
    std::string stack()
    {
        // Reads the active document, so it would follow a command that switched documents.
        HostDocument* doc = host->documents().active();
        std::ostringstream out;
        for (const HostLayer& l : doc->layers) {
            // The marker counts as a place in the stack although it has no name to show. That is
            // why "X" has index 4 and not 3 at the start.
            if (l.section == LayerSection::GroupEnd) {
                out << "[ ";
                continue;
            }
            // A group's name gets no sign of its own here: "[ X(G) G " is the whole group, from
            // its marker up to its entry.
            out << utf16ToUtf8(l.name);
            if (const HostLayer* parent = doc->layerById(l.parentId))
                out << "(" << utf16ToUtf8(parent->name) << ")";
            const auto& selected = doc->targetLayerIds;
            if (std::find(selected.begin(), selected.end(), l.id) != selected.end())
                out << "*";
            out << " ";
        }
        return out.str();
    }

    // Selects in the document directly, without a command and so without a report. With add the
    // layers selected before stay selected, as a merge of several needs.
    void select(const char16_t* name, bool add = false)
    {
        HostDocument* doc = host->documents().active();
        for (const HostLayer& l : doc->layers)
            if (l.name == name && l.section != LayerSection::GroupEnd) {
                if (add)
                    doc->addToSelection(l.id);
                else
                    doc->selectOnly(l.id);
            }
    }
};

} // namespace

TEST_F(LayerPixels, MovingTheCurrentLayerToAnIndexReordersTheStack)
{
    // Seven entries lie at 0 to 6, markers included, so 6 is the top.
    EXPECT_EQ(play([](NodeInterface* n) { return PsMoveCurrentLayerToIndex(6, n); }), noErr);
    EXPECT_EQ(stack(), "Background A [ X(G) G C B* ");
    // Get Layer Index reads the new place of "B" (ID 3).
    std::int32_t index = 0;
    // The ID stays with the layer while its index changes, so it finds "B" after each move.
    EXPECT_EQ(PsGetLayerIndex(LayerTarget::byIdentifier(3), index), noErr);
    EXPECT_EQ(index, 6);

    // Into the group, right above its end marker; never under the background.
    EXPECT_EQ(play([](NodeInterface* n) { return PsMoveCurrentLayerToIndex(3, n); }), noErr);
    EXPECT_EQ(stack(), "Background A [ B(G)* X(G) G C ");
    // 0 is the background's place; the layer lands at 1 instead, as the index read below confirms.
    EXPECT_EQ(play([](NodeInterface* n) { return PsMoveCurrentLayerToIndex(0, n); }), noErr);
    EXPECT_EQ(stack(), "Background B* A [ X(G) G C ");
    EXPECT_EQ(PsGetLayerIndex(LayerTarget::byIdentifier(3), index), noErr);
    EXPECT_EQ(index, 1);

    // A group moves whole.
    select(u"G");
    // The marker and "X" travel with the entry of "G", and "X" keeps its parent.
    EXPECT_EQ(play([](NodeInterface* n) { return PsMoveCurrentLayerToIndex(2, n); }), noErr);
    EXPECT_EQ(stack(), "Background [ X(G) G* B A C ");

    // The int32 ends land at the ends of the stack.
    select(u"C");
    // An index below the range is taken like 0 and lands right above the background, one above the
    // range lands at the top. Arithmetic on the index in the host must therefore stand the two
    // ends of int32.
    EXPECT_EQ(play([](NodeInterface* n) { return PsMoveCurrentLayerToIndex(INT32_MIN, n); }), noErr);
    EXPECT_EQ(stack(), "Background C* [ X(G) G B A ");
    EXPECT_EQ(play([](NodeInterface* n) { return PsMoveCurrentLayerToIndex(INT32_MAX, n); }), noErr);
    EXPECT_EQ(stack(), "Background [ X(G) G B A C* ");
    expectNoLeaks();
}

TEST_F(LayerPixels, MergesKeepOneLayerOfThoseMerged)
{
    // One layer merges down into the one below, whose name it keeps.
    EXPECT_EQ(play(PsMergeLayers), noErr);
    EXPECT_EQ(stack(), "Background A* [ X(G) G C ");
    // Several merge into the top one.
    select(u"A");
    // The two need not be neighbours: the group between them stays as it is, and the result stands
    // where "C" was.
    select(u"C", true);
    EXPECT_EQ(play(PsMergeLayers), noErr);
    EXPECT_EQ(stack(), "Background [ X(G) G C* ");
    // Nothing below to merge into; a group is not merged.
    select(u"X");
    // Below "X" there is nothing but the end marker of its group, and a merge does not reach out
    // of the group to the background.
    EXPECT_EQ(play(PsMergeLayers), kHostErrBadParameter);
    select(u"G");
    EXPECT_EQ(play(PsMergeLayers), kHostErrBadParameter);
    expectNoLeaks();
}

TEST_F(LayerPixels, MergeVisibleMergesTheShownLayersIntoTheLowest)
{
    // The background, "A", "B" and "X" are shown and become one layer, which keeps the name and
    // place of the background and is selected afterwards.
    EXPECT_EQ(play(PsMergeVisible), noErr);
    // G held only X: it goes with its end marker; the hidden C stays.
    EXPECT_EQ(stack(), "Background* C ");
    expectNoLeaks();
}

TEST_F(LayerPixels, TheApplicationKeepsTheColoursSet)
{
    EXPECT_EQ(play([](NodeInterface* n) { return PsSetForegroundOrBackgroundColor(0, Color(1, 2, 3), n); }),
              noErr);
    // 1 also means the background colour, like the 2 in the table. Different numbers for the two
    // colours show that neither command writes to the other's property.
    EXPECT_EQ(play([](NodeInterface* n) { return PsSetForegroundOrBackgroundColor(1, Color(9, 8, 7), n); }),
              noErr);
    const HostValue* foreground = host->application().properties.find(kKeyForegroundColor);
    const HostValue* background = host->application().properties.find(kKeyBackgroundColor);
    // Stops the test before the pointers are used if one of the colours was not stored.
    ASSERT_TRUE(foreground && background);
    EXPECT_EQ(valueText(*foreground, host.get()), "Objc 'RGBC'\n  'Rd  ' doub 1\n  'Grn ' doub 2\n  'Bl  ' doub 3\n");
    EXPECT_EQ(valueText(*background, host.get()), "Objc 'RGBC'\n  'Rd  ' doub 9\n  'Grn ' doub 8\n  'Bl  ' doub 7\n");
    expectNoLeaks();
}

TEST_F(LayerPixels, AVectorMaskIsMadeOnceFlaggedAndDeleted)
{
    // Looked up after each command: a command gives the layer it changes a
    // copy of its own, the history keeping the one before.
    const auto flag = [&](const char* key) {
        const HostDocument& doc = *host->documents().active();
        const HostValue* v = doc.layerById(doc.targetLayerId())->extra.find(host->stringId(key));
        return v ? std::string(v->boolean ? "true" : "false") : std::string("none");
    };
    // There is no mask yet, so deleting one is an error and not a silent success.
    EXPECT_EQ(play(PsDeleteVectorMask), kHostErrNoSuchElement);
    EXPECT_EQ(play([](NodeInterface* n) { return PsMakeVectorMask(kEnumRevealAll, n); }), noErr);
    EXPECT_EQ(flag(kIdHasVectorMask), "true");
    EXPECT_EQ(flag(kIdVectorMaskEnabled), "true");
    // A layer holds one vector mask. A second make is refused, even of the other kind, and does
    // not replace the first.
    EXPECT_EQ(play([](NodeInterface* n) { return PsMakeVectorMask(kEnumHideAll, n); }), kHostErrBadParameter);
    EXPECT_EQ(play([](NodeInterface* n) { return PsSetVectorMaskEnabled(false, n); }), noErr);
    EXPECT_EQ(play([](NodeInterface* n) { return PsSetVectorMaskLinked(false, n); }), noErr);
    // Both flags are read after both commands, so this also shows that unlinking did not enable
    // the mask again.
    EXPECT_EQ(flag(kIdVectorMaskEnabled), "false");
    EXPECT_EQ(flag(kIdVectorMaskLinked), "false");
    EXPECT_EQ(play(PsDeleteVectorMask), noErr);
    // Deleting leaves the two keys in different states: "has a mask" stays and turns false, while
    // the enabled flag is gone altogether.
    EXPECT_EQ(flag(kIdHasVectorMask), "false");
    EXPECT_EQ(flag(kIdVectorMaskEnabled), "none");
    expectNoLeaks();
}

TEST_F(LayerPixels, TheHostChecksFillsFlipsAndTransformsOfTheCurrentLayer)
{
    // With "B" selected the three commands succeed; the same kinds of command are played again
    // below without a selection.
    EXPECT_EQ(play([](NodeInterface* n) { return PsFillAtPoint(fillAt(0), n); }), noErr);
    EXPECT_EQ(play([](NodeInterface* n) { return PsFlipCurrentLayer(1, n); }), noErr);
    EXPECT_EQ(play([](NodeInterface* n) { return PsTransformCurrentLayer(false, transformAround(9, 2), n); }),
              noErr);
    // With no layer selected the target address finds nothing. The builders still play, and the
    // host's error comes back through them.
    host->documents().active()->clearSelection();
    EXPECT_EQ(play([](NodeInterface* n) { return PsFillAtPoint(fillAt(0), n); }), kHostErrNoSuchElement);
    EXPECT_EQ(play([](NodeInterface* n) { return PsFlipCurrentLayer(1, n); }), kHostErrNoSuchElement);
    EXPECT_EQ(play([](NodeInterface* n) { return PsTransformCurrentLayer(false, untransformed(), n); }),
              kHostErrNoSuchElement);
    expectNoLeaks();
}

TEST_F(NoHostTest, EveryPaintAndMaskBuilderReportsBWerWithoutAHost)
{
    // Plain functions and lambdas stand side by side, as std::function takes both. The arguments
    // hardly matter: each call has to fail for want of a host, whatever it is given.
    const std::function<OSErr(NodeInterface*)> builds[] = {
        [](NodeInterface* n) { return PsSetForegroundOrBackgroundColor(0, Color(), n); },
        [](NodeInterface* n) { return PsFillAtPoint(FillAtPointOptions(), n); },
        [](NodeInterface* n) { return PsMoveCurrentLayerToIndex(1, n); },
        [](NodeInterface* n) { return PsFlipCurrentLayer(0, n); },
        [](NodeInterface* n) { return PsTransformCurrentLayer(false, untransformed(), n); },
        PsMergeLayers,
        PsMergeVisible,
        [](NodeInterface* n) { return PsMakeVectorMask(kEnumRevealAll, n); },
        PsMakeVectorMaskFromPath,
        PsDeleteVectorMask,
        [](NodeInterface* n) { return PsSetVectorMaskLinked(true, n); },
    };
    for (const auto& build : builds) {
        // A new node for each builder, because the reports are compared with a vector of exactly
        // one.
        RecordingNode node;
        OSErr result = noErr;
        // The failure has to arrive as a return value and a report, not as an exception. Were one
        // thrown, the result would stay noErr and fail the next check too.
        EXPECT_NO_THROW(result = build(&node));
        EXPECT_EQ(result, kErrBWer);
        EXPECT_EQ(node.reports(), std::vector<OSErr>{kErrBWer});
    }
}

} // namespace paintMaskBuildersTest
