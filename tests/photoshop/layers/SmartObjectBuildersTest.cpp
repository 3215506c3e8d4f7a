// The smart object, stack-mode and rasterize builders: the one event each
// plays; and what the host makes of them (the link, the exported file, the
// layer rasterized into a pixel layer), with the linked-info reader.
#include <cstdio>
#include <fstream>
#include <iterator>

#include "photoshop/core/PathToAlias.h"
#include "photoshop/layers/SmartObjects.h"
#include "platform/memhost/HostDescriptorText.h"
#include "platform/photoshop/TextUnits.h"
#include "tests/photoshop/core/BuilderCases.h"
#include "tests/photoshop/layers/LayerFixtures.h"

namespace {

// Bottom to top: "A" (a pixel layer), "S" (a smart object linked to
// /work/s.psb, the link changed) and "E" (an embedded smart object); "S" is
// selected. Reference indexes: A 1, S 2, E 3.
const char kSmartObjects[] = R"({"documents": [{"name": "Poster", "layers": [{"name": "A", "kind": 1},
    {"name": "S", "smartObject": {"width": 640, "height": 480, "resolution": 300, "link": "/work/s.psb",
     "linkChanged": true}},
    {"name": "E", "smartObject": {"width": 10, "height": 20, "resolution": 72}}], "selected": ["S"]}]})";

// A macro rather than a constant, because the cases join it to the string literals that follow it;
// adjacent literals merge only at compile time. It is the text of a reference to the current
// layer.
#define TARGET "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n"

} // namespace

TEST_F(HostTest, SmartObjectCommandsPlayTheirAliasOrRenderer)
{
    // A case holds its name, the call to make, the event and dialog mode expected, and the played
    // descriptor as text. In the rasterize cases mode 0 gives 'Type', 3 gives "vectorMask" and 7
    // gives "layer3D" under 'What'. Modes -1 and 8 leave 'What' out, which makes it the whole
    // layer. Mode 5 leaves the layer reference out altogether and plays a menu item instead.
    const BuilderCase cases[] = {
        {"relink", [](NodeInterface* n) { return PsRelinkSmartObjectToFile("/work/new.psb", n); },
         kIdPlacedLayerRelinkToFile, kDialogSilent, "'null' alis \"/work/new.psb\"\n"},
        {"replace", [](NodeInterface* n) { return PsReplaceSmartObjectContents("/work/other.png", n); },
         kIdPlacedLayerReplaceContents, kDialogSilent, "'null' alis \"/work/other.png\"\n"},
        {"export", [](NodeInterface* n) { return PsExportSmartObjectContents("/tmp/layers-export.psb", n); },
         kIdPlacedLayerExportContents, kDialogSilent, "'null' alis \"/tmp/layers-export.psb\"\n"},
        // The slashes stay: the path goes to the alias as it is on this system.
        {"to linked", [](NodeInterface* n) { return PsConvertSmartObjectToLinked("/tmp/layers-linked.psb", n); },
         kIdPlacedLayerConvertToLinked, kDialogSilent, TARGET "'Usng' alis \"/tmp/layers-linked.psb\"\n"},
        {"stack mode 9", [](NodeInterface* n) { return PsSetSmartObjectStackMode(9, n); },
         kIdApplyImageStackPluginRenderer, kDialogSilent,
         "\"imageStackPlugin\" type 'stdv'\n'Nm  ' TEXT \"Standard Deviation\"\n"},
        {"stack mode 1", [](NodeInterface* n) { return PsSetSmartObjectStackMode(1, n); },
         kIdApplyImageStackPluginRenderer, kDialogSilent, "\"imageStackPlugin\" type 'entr'\n'Nm  ' TEXT \"Entropy\"\n"},
        {"rasterize the type", [](NodeInterface* n) { return PsRasterizeLayer(LayerTarget::byIndex(2), 0, n); },
         kIdRasterizeLayer, kDialogSilent, "'null' obj \n  'Lyr ' index 2\n'What' enum \"rasterizeItem\" 'Type'\n"},
        {"rasterize the vector mask",
         [](NodeInterface* n) { return PsRasterizeLayer(LayerTarget::byName("S"), 3, n); }, kIdRasterizeLayer,
         kDialogSilent, "'null' obj \n  'Lyr ' name \"S\"\n'What' enum \"rasterizeItem\" \"vectorMask\"\n"},
        {"rasterize 3D", [](NodeInterface* n) { return PsRasterizeLayer(LayerTarget::current(), 7, n); },
         kIdRasterizeLayer, kDialogSilent, TARGET "'What' enum \"rasterizeItem\" \"layer3D\"\n"},
        {"mode -1 is the whole layer", [](NodeInterface* n) { return PsRasterizeLayer(LayerTarget::byIdentifier(2), -1, n); },
         kIdRasterizeLayer, kDialogSilent, "'null' obj \n  'Lyr ' identifier 2\n"},
        {"mode 8 is the whole layer", [](NodeInterface* n) { return PsRasterizeLayer(LayerTarget::current(), 8, n); },
         kIdRasterizeLayer, kDialogSilent, TARGET},
        {"mode 5 is the menu command, whatever the target",
         [](NodeInterface* n) { return PsRasterizeLayer(LayerTarget::byName("A"), 5, n); }, kEventSelect,
         kDialogSilent, "'null' obj \n  'Mn  ' enumerated 'MnIt' \"rasterizePlaced\"\n"},
    };
    // startFrom returns a callable that loads the document. It is handed over uncalled here, while
    // the tests below run it at once with a second pair of parentheses.
    expectPlays(*host, std::begin(cases), std::end(cases), startFrom(*host, kSmartObjects));
    expectNoLeaks();
}

TEST_F(HostTest, StackModeNoneConvertsWithoutADescriptor)
{
    startFrom(*host, kSmartObjects)();
    // 12 and -1 are answered like 0: the conversion event is played and noErr returned, so a
    // number without a renderer is not an error.
    for (const std::int32_t mode : {0, 12, -1}) {
        // Without this the second pass would find the first pass's play as well, and the expected
        // size of 1 would fail.
        host->clearPlays();
        RecordingNode node;
        EXPECT_EQ(PsSetSmartObjectStackMode(mode, &node), noErr);
        // An ASSERT, since the next lines index the first play and must not run on an empty list.
        ASSERT_EQ(host->plays().size(), 1u);
        EXPECT_EQ(host->plays()[0].event, host->stringId(kIdImageStackConvertSmartObject));
        EXPECT_FALSE(host->plays()[0].hasDescriptor);
    }
    expectNoLeaks();
}

TEST_F(HostTest, ThePathOfAConversionToLinkedStaysAsItIsHere)
{
#ifdef _WIN32
    // On Windows the forward slashes become backslashes.
    EXPECT_EQ(ImageEditorPath("C:/work/a.psb"), "C:\\work\\a.psb");
#else
    // Elsewhere the path comes back unchanged, its blank included.
    EXPECT_EQ(ImageEditorPath("/work/a b/c.psb"), "/work/a b/c.psb");
#endif
}

TEST_F(HostTest, TheLinkedInfoIsReadAndRelinkingMendsIt)
{
    startFrom(*host, kSmartObjects)();
    LinkedSmartObjectInfo info;
    // "S" is the selected layer, so the current target reads the link and the changed mark the
    // fixture gave it.
    ASSERT_EQ(PsGetLinkedSmartObjectInfo(LayerTarget::current(), info), noErr);
    EXPECT_EQ(info.link, "/work/s.psb");
    EXPECT_FALSE(info.linkMissing);
    EXPECT_TRUE(info.linkChanged);

    RecordingNode node;
    // Relinking takes no target and works on the selection, which is still "S". The read after it
    // addresses "S" by name and must find the same layer.
    EXPECT_EQ(PsRelinkSmartObjectToFile("/work/new.psb", &node), noErr);
    ASSERT_EQ(PsGetLinkedSmartObjectInfo(LayerTarget::byName("S"), info), noErr);
    EXPECT_EQ(info.link, "/work/new.psb");
    // The fixture set the changed mark, and info held true from the first read, so this shows that
    // relinking clears the mark.
    EXPECT_FALSE(info.linkChanged);

    // Embedded: no link; a pixel layer is no smart object and the outputs stay.
    ASSERT_EQ(PsGetLinkedSmartObjectInfo(LayerTarget::byName("E"), info), noErr);
    // info still holds the link of "S" from the read above. An embedded object must therefore
    // overwrite the field, not skip it.
    EXPECT_EQ(info.link, "");
    LinkedSmartObjectInfo untouched;
    // A marker no read would produce: if the failing call cleared or filled its output, the text
    // would be gone.
    untouched.link = "kept";
    EXPECT_NE(PsGetLinkedSmartObjectInfo(LayerTarget::byName("A"), untouched), noErr);
    EXPECT_EQ(untouched.link, "kept");
    expectNoLeaks();
}

TEST_F(HostTest, ExportingAndConvertingToLinkedWriteTheContentsFile)
{
    startFrom(*host, kSmartObjects)();
    const std::string exported = ::testing::TempDir() + "layers-exported.psb";
    // A file left by an earlier run would satisfy the check below even if nothing was exported.
    // The result is ignored because there may be no such file.
    std::remove(exported.c_str());
    RecordingNode node;
    EXPECT_EQ(PsExportSmartObjectContents(exported, &node), noErr);
    EXPECT_TRUE(std::ifstream(exported).good());

    const std::string linked = ::testing::TempDir() + "layers-linked.psb";
    std::remove(linked.c_str());
    // The conversion works on the selection, so "E" has to replace "S" first; "S" is linked
    // already and would prove nothing.
    host->documents().active()->selectOnly(3); // "E", embedded
    EXPECT_EQ(PsConvertSmartObjectToLinked(linked, &node), noErr);
    EXPECT_TRUE(std::ifstream(linked).good());
    LinkedSmartObjectInfo info;
    ASSERT_EQ(PsGetLinkedSmartObjectInfo(LayerTarget::current(), info), noErr);
    // The layer that was embedded now reports the written file as its link, so the conversion
    // changed the layer as well as writing the file.
    EXPECT_EQ(info.link, linked);

    // A pixel layer has no contents to export.
    host->documents().active()->selectOnly(1);
    // The file from the first export still exists, so its presence would say nothing here. The
    // refusal shows in the result and in the node's last report.
    EXPECT_EQ(PsExportSmartObjectContents(exported, &node), kHostErrBadParameter);
    // One node serves the three commands, so its reports list their results in call order, the
    // failure included.
    EXPECT_EQ(node.reports(), (std::vector<OSErr>{noErr, noErr, kHostErrBadParameter}));
    expectNoLeaks();
}

TEST_F(HostTest, ARasterizedSmartObjectIsAPixelLayer)
{
    startFrom(*host, kSmartObjects)();
    RecordingNode node;
    // Mode 8 names no single item to rasterize, so the whole layer "S" is converted.
    EXPECT_EQ(PsRasterizeLayer(LayerTarget::byName("S"), 8, &node), noErr);
    // The layer is looked up by its ID, 2, which it has to keep through the conversion.
    const HostLayer& s = *host->documents().active()->layerById(2);
    EXPECT_EQ(s.extra.find(host->stringId(kIdLayerKind))->integer, 1);
    // The smart object's data must be removed, not just the layer kind changed to 1; find gives
    // nullptr for a key that is absent.
    EXPECT_EQ(s.extra.find(host->stringId(kIdSmartObject)), nullptr);
    LinkedSmartObjectInfo info;
    EXPECT_NE(PsGetLinkedSmartObjectInfo(LayerTarget::byName("S"), info), noErr);
    expectNoLeaks();
}
