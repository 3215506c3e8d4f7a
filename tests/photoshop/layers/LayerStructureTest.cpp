// The layer stack the in-memory host makes of the played layer commands:
// groups made empty or of the selected layers, new layers inside a group,
// duplicates within and across documents, the background both ways, placed
// files, ungrouping and clipping masks.
#include <sstream>

#include "photoshop/core/LayerSelection.h"
#include "photoshop/layers/Artboards.h"
#include "photoshop/layers/ClippingMasks.h"
#include "photoshop/layers/LayerCreation.h"
#include "photoshop/layers/LayerGroups.h"
#include "platform/memhost/HostFixture.h"
#include "platform/photoshop/TextUnits.h"
#include "tests/photoshop/core/HostTestSupport.h"
#include "tests/photoshop/core/OptionValuesOf.h"

namespace {

// Bottom to top: the background, "A", "B", "C"; "A" and "C" are selected.
const char kStack[] = R"({"documents": [
    {"name": "Other", "layers": [{"name": "Only"}]},
    {"name": "Poster", "layers": [{"name": "Background", "background": true}, {"name": "A"}, {"name": "B"},
                                 {"name": "C"}], "selected": ["A", "C"]}]})";

// Plays commands on the host and compares the whole stack as one line of text, so a layer that is
// misplaced, lost or wrongly selected shows in a single comparison. "Poster", the last document in
// the fixture, is the one the commands act on.
class LayerStructure : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        std::string error;
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // half-loaded stack.
        ASSERT_TRUE(loadHostFixture(*host, kStack, error)) << error;
    }

    // The document's stack bottom to top: each layer's name, "[" for a
    // group's end marker, "]" after a group's name, the parent's name in
    // parentheses and "*" for a selected layer.
    std::string stack(const char* document = "Poster")
    {
        auto guard = host->lock();
        HostDocument* doc = host->documents().byName(utf8ToUtf16(document));
        std::ostringstream out;
        for (const HostLayer& l : doc->layers) {
            // The end marker lies below the group's layers and the group's own entry above them,
            // so a group "Set" holding "Inner" reads "[ Inner(Set) Set]".
            if (l.section == LayerSection::GroupEnd) {
                out << "[ ";
                continue;
            }
            out << utf16ToUtf8(l.name) << (l.section == LayerSection::GroupStart ? "]" : "");
            // A layer outside any group has no parent to find and gets no parentheses.
            if (const HostLayer* parent = doc->layerById(l.parentId))
                out << "(" << utf16ToUtf8(parent->name) << ")";
            const auto& selected = doc->targetLayerIds;
            if (std::find(selected.begin(), selected.end(), l.id) != selected.end())
                out << "*";
            out << " ";
        }
        return out.str();
    }

    // Takes commands that must succeed: noErr returned and reported once. A failed ASSERT leaves
    // just this helper, so the test goes on to its next line. Commands expected to fail need a
    // RecordingNode of their own.
    void play(const std::function<OSErr(NodeInterface*)>& build)
    {
        RecordingNode node;
        ASSERT_EQ(build(&node), noErr);
        ASSERT_EQ(node.reports(), std::vector<OSErr>{noErr});
    }
};

} // namespace

TEST_F(LayerStructure, ANewLayerAndItsDuplicateGoInsideANewGroup)
{
    play([](NodeInterface* n) { return PsSelectLayerByName("B", 0, n); });
    play([](NodeInterface* n) {
        // The last value says whether the group takes in the selected layers. False makes an empty
        // group above the selected "B" and selects the group instead.
        return PsMakeGroup(false, valuesOf<NewGroupOptions>({std::string("Set"), 100.0, 0, 0, false}), n);
    });
    EXPECT_EQ(stack(), "Background A B [ Set]* C ");
    play([](NodeInterface* n) { return PsSelectLayerByName("Set", 0, n); });
    play([](NodeInterface* n) {
        return PsMakeLayer(false,
                           valuesOf<NewLayerOptions>({std::string("Inner"), false, 100.0, 0, 0, false}), n);
    });
    // A new layer on a selected group goes inside it, at the top.
    EXPECT_EQ(stack(), "Background A B [ Inner(Set)* Set] C ");
    play([](NodeInterface* n) {
        // True this time: "Wrap" closes around the selected "Inner" and stays inside "Set", where
        // "Inner" was.
        return PsMakeGroup(false, valuesOf<NewGroupOptions>({std::string("Wrap"), 100.0, 0, 0, true}), n);
    });
    EXPECT_EQ(stack(), "Background A B [ [ Inner(Wrap) Wrap](Set)* Set] C ");
    play([](NodeInterface* n) { return PsSelectLayerByName("Inner", 0, n); });
    play([](NodeInterface* n) {
        // Identifier -1 stands for the current layer, here "Inner"; its twin lands right above it
        // in the same group.
        return PsDuplicateLayer(false, LayerTarget::byIdentifier(-1), "Twin", "", "", false, n);
    });
    EXPECT_EQ(stack(), "Background A B [ [ Inner(Wrap) Twin(Wrap)* Wrap](Set) Set] C ");
}

TEST_F(LayerStructure, AGroupFromTheSelectedLayersStandsWhereTheTopmostStood)
{
    play([](NodeInterface* n) {
        return PsMakeGroup(false, valuesOf<NewGroupOptions>({std::string("G"), 100.0, 0, 0, true}), n);
    });
    // "A" is lifted over "B" to join "C", so "B" ends below the group although it lay between the
    // two.
    EXPECT_EQ(stack(), "Background B [ A(G) C(G) G]* ");
    // A group and a layer inside it, both selected: the layer goes with its
    // group.
    play([](NodeInterface* n) { return PsSelectLayerByName("C", 1, n); });
    play([](NodeInterface* n) {
        return PsMakeGroupFromLayers(false, valuesOf<GroupLayersOptions>({std::string("Outer"), 100.0, 0, 0}),
                                     n);
    });
    EXPECT_EQ(stack(), "Background B [ [ A(G) C(G) G](Outer) Outer]* ");
    // Ungrouping selects what the group held: first "G", then "A" and "C". The order from before
    // the grouping does not come back, and "B" stays below "A".
    play([](NodeInterface* n) { return PsUngroupLayers(n); });
    EXPECT_EQ(stack(), "Background B [ A(G) C(G) G]* ");
    play([](NodeInterface* n) { return PsUngroupLayers(n); });
    EXPECT_EQ(stack(), "Background B A* C* ");
}

TEST_F(LayerStructure, DuplicatesGoToTheNamedOrANewDocument)
{
    play([](NodeInterface* n) { return PsDuplicateLayer(false, LayerTarget::byName("B"), "", "", "", false, n); });
    // The copy goes right above its source and becomes the only selected layer, so "A" and "C"
    // lose their stars.
    EXPECT_EQ(stack(), "Background A B B copy* C ");
    // A node of its own, because play() would fail the test on the expected error.
    RecordingNode missing;
    EXPECT_EQ(PsDuplicateLayer(false, LayerTarget::byName("A"), "", "Nowhere", "", false, &missing),
              kHostErrNoSuchElement);
    play([](NodeInterface* n) {
        return PsDuplicateLayer(false, LayerTarget::byName("C"), "", "Other", "", false, n);
    });
    EXPECT_EQ(stack("Other"), "Only C copy* ");
    // A new document becomes the active one, named as given or anew.
    play([](NodeInterface* n) { return PsDuplicateLayer(false, LayerTarget::byName("A"), "", "Solo", "", true, n); });
    // With the flag before the node set to true, "Solo" names the document to make and is not
    // looked up, as "Nowhere" was.
    EXPECT_EQ(stack("Solo"), "A* ");
    play([](NodeInterface* n) { return PsDuplicateLayer(false, LayerTarget::byName("A"), "Renamed", "", "", true, n); });
    // "Other", "Poster" and "Solo" exist already, so this is the fourth document and its name ends
    // in 4.
    EXPECT_EQ(stack("Untitled-4"), "Renamed* ");
}

TEST_F(LayerStructure, ADuplicateGoesIntoTheNamedArtboard)
{
    play([](NodeInterface* n) { return PsSelectLayerByName("B", 0, n); });
    play([](NodeInterface* n) {
        return PsMakeArtboard(
            false, valuesOf<NewArtboardOptions>({std::string("Phone"), 0.0, 0.0, 100.0, 200.0, true}), n);
    });
    EXPECT_EQ(stack(), "Background A [ B(Phone) Phone]* C ");
    play([](NodeInterface* n) { return PsDuplicateLayer(false, LayerTarget::byName("C"), "", "", "Phone", false, n); });
    // The copy goes to the top inside the artboard, not above its source "C", which stays outside.
    EXPECT_EQ(stack(), "Background A [ B(Phone) C copy(Phone)* Phone] C ");
    ArtboardOptions options;
    ASSERT_EQ(PsGetArtboardOptions(LayerTarget::byName("Phone"), options), noErr);
    EXPECT_DOUBLE_EQ(options.decimal(ArtboardOptions::Width), 100);
    EXPECT_DOUBLE_EQ(options.decimal(ArtboardOptions::Height), 200);
    EXPECT_EQ(options.integer(ArtboardOptions::BackgroundType), 0);
    EXPECT_EQ(options.color(ArtboardOptions::CustomColor), Color(255, 255, 255));
}

TEST_F(LayerStructure, TheBackgroundBecomesALayerAndALayerTheBackground)
{
    play([](NodeInterface* n) {
        return PsSetBackgroundToLayer(false,
                                      valuesOf<BackgroundToLayerOptions>({std::string(""), 3, 1, 50.0}), n);
    });
    // The former background keeps its place at the bottom, and the selection of "A" and "C" is not
    // touched.
    EXPECT_EQ(stack(), "Layer 0 A* B C* ");
    {
        // The inner block gives the lock back, and ends the use of the layer reference, before the
        // next command is played.
        auto guard = host->lock();
        const HostLayer& former = host->documents().active()->layers.front();
        EXPECT_FALSE(former.background);
        EXPECT_EQ(former.colorLabel, fourCharCode("Ylw "));
        // 50 per cent of 255 is 127.5, kept as 128.
        EXPECT_EQ(former.opacity, 128);
    }
    play([](NodeInterface* n) { return PsMakeBackgroundFromLayer(LayerTarget::byName("B"), n); });
    // "B" moves from between "A" and "C" to the bottom and takes the name "Background".
    EXPECT_EQ(stack(), "Background* Layer 0 A C ");
    RecordingNode second;
    // A document has one background at most, so a second one is refused.
    EXPECT_EQ(PsMakeBackgroundFromLayer(LayerTarget::byName("A"), &second), kHostErrBadParameter);
}

TEST_F(LayerStructure, APlacedFileIsANewLayerNamedAfterTheFile)
{
    play([](NodeInterface* n) { return PsSelectLayerByName("A", 0, n); });
    play([](NodeInterface* n) { return PsPlaceFile("/work/art/logo.final.png", n); });
    // Just the last extension is cut off, so the inner dot stays in the name. The layer is placed
    // right above the selected "A".
    EXPECT_EQ(stack(), "Background A logo.final* B C ");
    // Index -1 means the current layer, which is the one just placed.
    play([](NodeInterface* n) { return PsCreateClippingMaskByIndex(-1, n); });
    auto guard = host->lock();
    const HostLayer& placed = host->documents().active()->layers[2];
    const HostValue* clipped = placed.extra.find(kKeyClipToBelow);
    // The key may be absent, so the test must stop here before the pointer is used.
    ASSERT_NE(clipped, nullptr);
    EXPECT_TRUE(clipped->boolean);
}
