// The whole-style commands and the blending options against the in-memory
// host: the event each plays with its keys in order, what the host keeps of
// it, and the blending readers over what the setters wrote.
#include <iterator>

#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/layerstyle/BlendingOptions.h"
#include "photoshop/layerstyle/LayerStyleCommands.h"
#include "platform/memhost/HostFixture.h"
#include "tests/photoshop/core/BuilderCases.h"

namespace styleCommandsTest {

// "Styled" (index 1, ID 1) with a drop shadow and a list of two strokes, and
// restrictions to red, green and blue; "Plain" (2); "Top" (3), selected.
const char kDocument[] = R"({"documents": [{"name": "Styles", "layers": [
    {"name": "Styled", "effects": {
        "DrSh": {"class": "DrSh", "enab": true, "Dstn": {"unit": "#Pxl", "value": 10},
                 "Opct": {"unit": "#Prc", "value": 50}},
        "frameFXMulti": [{"class": "FrFX", "Sz  ": {"unit": "#Pxl", "value": 3}},
                         {"class": "FrFX", "Sz  ": {"unit": "#Pxl", "value": 5}}]}},
    {"name": "Plain"},
    {"name": "Top"}],
  "selected": ["Top"]}]})";

class StyleCommands : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        reload();
    }
    void reload()
    {
        host->documents().documents().clear();
        std::string error;
        ASSERT_TRUE(loadHostFixture(*host, kDocument, error)) << error;
        // The restrictions as the image editor answers them: a list of 'Chnl'.
        HostList channels;
        for (DescriptorEnumID c : {fourCharCode("Rd  "), fourCharCode("Grn "), fourCharCode("Bl  ")})
            channels.items.push_back(HostValue::enumerated(kEnumTypeChannel, c));
        layer(0).extra.put(host->stringId("channelRestrictions"), HostValue::listValue(channels));
    }
    HostLayer& layer(std::size_t position) { return host->documents().active()->layers.edit(position); }
    std::string styleOf(std::size_t position)
    {
        const HostValue* style = layer(position).extra.find(kKeyLayerEffects);
        return style && style->object ? descriptorText(*style->object, host.get()) : std::string();
    }
    void select(std::size_t position) { host->documents().active()->selectOnly(layer(position).id); }
};

} // namespace styleCommandsTest

using namespace styleCommandsTest;

TEST_F(StyleCommands, EachPlaysItsEvent)
{
    const BuilderCase cases[] = {
        {"paste", [](NodeInterface* n) { return PsPasteLayerStyle(n); }, kEventPasteEffects, kDialogSilent,
         "\"allowPasteFXOnLayerSet\" bool true\n"},
        {"clear", [](NodeInterface* n) { return PsClearLayerStyle(n); }, kIdDisableLayerStyle, kDialogSilent,
         "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n"},
        {"global light with its dialog, values as given",
         [](NodeInterface* n) { return PsSetGlobalLight(true, -360, 95, n); }, kEventSet, kDialogDisplay,
         "'null' obj \n  'Prpr' property 'gblA'\n  'Dcmn' enumerated 'Ordn' 'Trgt'\n'T   ' Objc 'gblA'\n"
         "  'gagl' UntF '#Ang' -360\n  \"globalAltitude\" UntF '#Ang' 95\n"},
        {"global light silently", [](NodeInterface* n) { return PsSetGlobalLight(false, 120, 30, n); }, kEventSet,
         kDialogSilent,
         "'null' obj \n  'Prpr' property 'gblA'\n  'Dcmn' enumerated 'Ordn' 'Trgt'\n'T   ' Objc 'gblA'\n"
         "  'gagl' UntF '#Ang' 120\n  \"globalAltitude\" UntF '#Ang' 30\n"},
        {"layers from the style", [](NodeInterface* n) { return PsMakeLayersFromLayerStyle(n); }, kEventMake,
         kDialogSilent,
         "'null' obj \n  'Lyr ' class\n'Usng' obj \n  'Prpr' property 'Lefx'\n  'Lyr ' enumerated 'Ordn' 'Trgt'\n"},
        {"document effects hidden", [](NodeInterface* n) { return PsSetDocumentEffectsVisibility(false, n); },
         kEventSet, kDialogSilent,
         "'null' obj \n  'Prpr' property 'lfxv'\n  'Dcmn' enumerated 'Ordn' 'Trgt'\n'T   ' Objc 'lfxv'\n"
         "  'lfxv' bool false\n"},
        {"scale 1000 unchanged", [](NodeInterface* n) { return PsScaleEffects(true, 1000, n); },
         kIdScaleEffectsEvent, kDialogDisplay, "'Scl ' UntF '#Prc' 1000\n"},
        {"layer effects hidden", [](NodeInterface* n) { return PsSetLayerEffectsVisibility(false, n); }, kEventHide,
         kDialogSilent, "'null' VlLs\n  [0] obj \n    'Lefx' class\n    'Lyr ' enumerated 'Ordn' 'Trgt'\n"},
        {"layer effects shown", [](NodeInterface* n) { return PsSetLayerEffectsVisibility(true, n); }, kEventShow,
         kDialogSilent, "'null' VlLs\n  [0] obj \n    'Lefx' class\n    'Lyr ' enumerated 'Ordn' 'Trgt'\n"},
    };
    // Each case starts from the fixture with the styled layer's style
    // copied (so that paste has something to paste).
    expectPlays(*host, std::begin(cases), std::end(cases), [this] {
        reload();
        select(0);
        RecordingNode copy;
        ASSERT_EQ(PsCopyLayerStyle(&copy), noErr);
    });
    // Copy plays its event without a descriptor.
    RecordingNode node;
    host->clearPlays();
    EXPECT_EQ(PsCopyLayerStyle(&node), noErr);
    ASSERT_EQ(host->plays().size(), 1u);
    EXPECT_EQ(host->plays()[0].event, kEventCopyEffects);
    EXPECT_FALSE(host->plays()[0].hasDescriptor);
}

// Copy then paste makes the two layers' styles equal; clear removes it;
// layers from the style take one layer per effect copy.
TEST_F(StyleCommands, TheHostCopiesPastesClearsAndSplitsStyles)
{
    RecordingNode node;
    select(0);
    ASSERT_EQ(PsCopyLayerStyle(&node), noErr);
    select(1);
    ASSERT_EQ(PsPasteLayerStyle(&node), noErr);
    EXPECT_FALSE(styleOf(1).empty());
    EXPECT_EQ(styleOf(1), styleOf(0));
    ASSERT_EQ(PsScaleEffects(false, 200, &node), noErr);
    EXPECT_NE(styleOf(1).find("'Dstn' UntF '#Pxl' 20"), std::string::npos) << styleOf(1);
    EXPECT_NE(styleOf(1).find("'Opct' UntF '#Prc' 50"), std::string::npos) << "percentages stay";
    ASSERT_EQ(PsClearLayerStyle(&node), noErr);
    EXPECT_EQ(styleOf(1), "");
    select(0);
    ASSERT_EQ(PsMakeLayersFromLayerStyle(&node), noErr);
    ASSERT_EQ(host->documents().active()->layers.size(), 6u) << "a shadow and two strokes";
    EXPECT_EQ(styleOf(0), "");
    ASSERT_EQ(PsSetGlobalLight(false, 45, 20, &node), noErr);
    ASSERT_EQ(PsSetDocumentEffectsVisibility(false, &node), noErr);
    const HostDescriptor& doc = host->documents().active()->extra;
    ASSERT_NE(doc.find(kKeyGlobalLight), nullptr);
    EXPECT_EQ(descriptorText(*doc.find(kKeyGlobalLight)->object, host.get()),
              "'gagl' UntF '#Ang' 45\n\"globalAltitude\" UntF '#Ang' 20\n");
    ASSERT_NE(doc.find(kKeyLayerEffectsVisible), nullptr);
    EXPECT_FALSE(doc.find(kKeyLayerEffectsVisible)->boolean);
    EXPECT_EQ(node.reports(), std::vector<OSErr>(7, noErr));
}

// A make using a layer's style that names an adjustment layer as its class
// still makes the style's layers: the row by what 'Usng' holds comes before
// the event's own handler, which makes adjustment layers (and refuses this
// one, whose 'Usng' is no object).
TEST_F(StyleCommands, LayersFromAStyleComeBeforeTheAdjustmentLayerOfTheSameMake)
{
    select(0);
    Auto_PIActionDescriptor d;
    DescriptorWriter w(d);
    w.putReference(kKeyNull, [](Auto_PIActionReference& r) { return r.putClass(kClassAdjustmentLayer); });
    w.putReference(kKeyUsing, [](Auto_PIActionReference& r) {
        r.putProperty(kClassProperty, kKeyLayerEffects);
        return r.putEnumerated(kClassLayer, kEnumTypeOrdinal, kEnumTarget);
    });
    ASSERT_EQ(w.status(), noErr);
    RecordingNode node;
    ASSERT_EQ(PlayDescriptorEvent(kEventMake, d, kDialogSilent, &node), noErr);
    EXPECT_EQ(host->documents().active()->layers.size(), 6u) << "a shadow and two strokes";
    EXPECT_EQ(styleOf(0), "");
}

TEST_F(StyleCommands, BlendingOptionsPlayTheirKeys)
{
    const BuilderCase cases[] = {
        {"green off the addressed layer's red, green and blue",
         [](NodeInterface* n) {
             BlendChannelsOptions o;
             o.target = LayerTarget::byName("Styled");
             o.present[1] = true;
             o.channels[1] = false;
             o.present[7] = true;
             o.channels[7] = true;
             return PsSetLayerBlendChannels(o, n);
         },
         kEventSet, kDialogSilent,
         "'null' obj \n  'Lyr ' name \"Styled\"\n'T   ' Objc 'Lyr '\n  \"channelRestrictions\" VlLs\n"
         "    [0] enum 'Chnl' 'Bl  '\n    [1] enum 'Chnl' 'Lght'\n    [2] enum 'Chnl' 'Rd  '\n"},
        {"knockout deep only",
         [](NodeInterface* n) {
             AdvancedBlendingOptions o;
             o.target = LayerTarget::byIndex(2);
             o.knockout = 5;
             o.present[0] = true;
             o.blendInterior = true;
             return PsSetAdvancedBlendingOptions(true, o, n);
         },
         kEventSet, kDialogDisplay,
         "'null' obj \n  'Lyr ' index 2\n'T   ' Objc 'Lyr '\n  \"knockout\" enum \"knockout\" \"deep\"\n"},
        {"no option present: an empty object",
         [](NodeInterface* n) {
             AdvancedBlendingOptions o;
             return PsSetAdvancedBlendingOptions(false, o, n);
         },
         kEventSet, kDialogSilent, "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n'T   ' Objc 'Lyr '\n"},
        {"every switch",
         [](NodeInterface* n) {
             AdvancedBlendingOptions o;
             o.target = LayerTarget::byIdentifier(2);
             o.knockout = 1;
             o.blendClipped = true;
             o.vectorMaskHidesEffects = true;
             for (bool& p : o.present)
                 p = true;
             return PsSetAdvancedBlendingOptions(false, o, n);
         },
         kEventSet, kDialogSilent,
         "'null' obj \n  'Lyr ' identifier 2\n'T   ' Objc 'Lyr '\n  \"knockout\" enum \"knockout\" \"shallow\"\n"
         "  \"blendInterior\" bool false\n  \"blendClipped\" bool true\n  \"transparencyShapesLayer\" bool false\n"
         "  \"layerMaskAsGlobalMask\" bool false\n  \"vectorMaskAsGlobalMask\" bool true\n"},
        {"blend if: a minimum above its maximum follows it",
         [](NodeInterface* n) {
             BlendIfOptions o;
             o.target = LayerTarget::byIndex(1);
             o.channel = 10;
             o.values[0] = 40;
             o.values[1] = 30;
             o.present[0] = o.present[1] = true;
             o.values[6] = 200;
             o.values[7] = 100;
             o.present[6] = o.present[7] = true;
             return PsSetLayerBlendIfOptions(false, o, n);
         },
         kEventSet, kDialogSilent,
         "'null' obj \n  'Lyr ' index 1\n'T   ' Objc 'Lyr '\n  'Blnd' VlLs\n    [0] Objc 'Blnd'\n"
         "      'Chnl' obj \n        'Chnl' enumerated 'Chnl' 'B   '\n      'SrcB' long 30\n      'Srcl' long 30\n"
         "      'SrcW' long 255\n      'Srcm' long 255\n      'DstB' long 0\n      'Dstl' long 0\n"
         "      'DstW' long 200\n      'Dstt' long 200\n"},
        {"blend if: an absent maximum counts with 0; channel 11 is gray",
         [](NodeInterface* n) {
             BlendIfOptions o;
             o.channel = 11;
             o.values[0] = 40;
             o.present[0] = true;
             o.values[3] = 100;
             o.present[3] = true;
             return PsSetLayerBlendIfOptions(true, o, n);
         },
         kEventSet, kDialogDisplay,
         "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n'T   ' Objc 'Lyr '\n  'Blnd' VlLs\n    [0] Objc 'Blnd'\n"
         "      'Chnl' obj \n        'Chnl' enumerated 'Chnl' 'Gry '\n      'SrcB' long 0\n      'Srcl' long 0\n"
         "      'SrcW' long 255\n      'Srcm' long 255\n      'DstB' long 0\n      'Dstl' long 0\n"
         "      'DstW' long 255\n      'Dstt' long 255\n"},
    };
    expectPlays(*host, std::begin(cases), std::end(cases), [this] { reload(); });
    // No channel present: nothing played, 0 reported.
    host->clearPlays();
    RecordingNode node;
    EXPECT_EQ(PsSetLayerBlendChannels(BlendChannelsOptions(), &node), noErr);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
    EXPECT_TRUE(host->plays().empty());
}

// The readers read the addressed layer, what the setters wrote, and fail
// where there is nothing to read.
TEST_F(StyleCommands, BlendingReadersReadWhatTheSettersWrote)
{
    RecordingNode node;
    BlendChannelsOptions channels;
    channels.target = LayerTarget::byIndex(2);
    channels.present[8] = true;
    channels.channels[8] = true;
    ASSERT_EQ(PsSetLayerBlendChannels(channels, &node), noErr);
    BlendChannelsOptions read;
    read.target = LayerTarget::byName("Plain");
    ASSERT_EQ(PsGetLayerBlendChannels(read), noErr);
    for (int c = 0; c < kBlendChannelCount; ++c)
        EXPECT_EQ(read.channels[c], c == 8) << c;
    read.target = LayerTarget::byIndex(1);
    ASSERT_EQ(PsGetLayerBlendChannels(read), noErr);
    EXPECT_TRUE(read.channels[0] && read.channels[1] && read.channels[2] && !read.channels[8]);
    read.target = LayerTarget::current();
    EXPECT_EQ(PsGetLayerBlendChannels(read), kErrBWer) << "no restrictions to read";

    AdvancedBlendingOptions set;
    set.target = LayerTarget::byIndex(1);
    set.knockout = 2;
    set.transparencyShapes = true;
    set.present[0] = set.present[3] = true;
    ASSERT_EQ(PsSetAdvancedBlendingOptions(false, set, &node), noErr);
    AdvancedBlendingOptions got;
    got.target = LayerTarget::byIdentifier(1);
    ASSERT_EQ(PsGetAdvancedBlendingOptions(got), noErr);
    EXPECT_EQ(got.knockout, 2);
    EXPECT_TRUE(got.transparencyShapes);
    // The options nothing set are there too, at the image editor's defaults.
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(got.present[i]) << i;
    EXPECT_FALSE(got.blendInterior);
    EXPECT_TRUE(got.blendClipped);
    EXPECT_FALSE(got.layerMaskHidesEffects);
    EXPECT_FALSE(got.vectorMaskHidesEffects);
    AdvancedBlendingOptions untouched;
    untouched.target = LayerTarget::byName("Plain");
    untouched.knockout = 7;
    ASSERT_EQ(PsGetAdvancedBlendingOptions(untouched), noErr);
    EXPECT_EQ(untouched.knockout, 0) << "no knockout";
    EXPECT_TRUE(untouched.present[0]);

    // Every switch on: the host keeps each under the key the setter wrote,
    // and the reader reads each back.
    AdvancedBlendingOptions on;
    on.target = LayerTarget::byName("Plain");
    on.blendInterior = on.blendClipped = on.transparencyShapes = true;
    on.layerMaskHidesEffects = on.vectorMaskHidesEffects = true;
    for (int i = 1; i < 6; ++i)
        on.present[i] = true;
    ASSERT_EQ(PsSetAdvancedBlendingOptions(false, on, &node), noErr);
    for (const char* key :
         {"blendInterior", "blendClipped", "transparencyShapesLayer", "layerMaskAsGlobalMask", "vectorMaskAsGlobalMask"}) {
        const HostValue* kept = layer(1).extra.find(host->stringId(key));
        ASSERT_NE(kept, nullptr) << key;
        EXPECT_EQ(kept->type, kTypeBoolean) << key;
        EXPECT_TRUE(kept->boolean) << key;
    }
    AdvancedBlendingOptions readOn;
    readOn.target = LayerTarget::byName("Plain");
    ASSERT_EQ(PsGetAdvancedBlendingOptions(readOn), noErr);
    EXPECT_TRUE(readOn.blendInterior && readOn.blendClipped && readOn.transparencyShapes &&
                readOn.layerMaskHidesEffects && readOn.vectorMaskHidesEffects);
    // No knockout was set on Plain: it answers none.
    EXPECT_EQ(readOn.knockout, 0);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(readOn.present[i]) << i;

    got.target = LayerTarget{3, -1, -1, {}};
    const int gets = host->callCount(HostCall::ControlGet);
    EXPECT_EQ(PsGetAdvancedBlendingOptions(got), kErrParm);
    EXPECT_EQ(host->callCount(HostCall::ControlGet), gets) << "no call for a kind outside 0 to 2";
    got.target = LayerTarget::byName("Nobody");
    EXPECT_EQ(PsGetAdvancedBlendingOptions(got), kHostErrNoSuchElement);
}
