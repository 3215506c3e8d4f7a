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

// Helpers here count layers from 0 by position, while LayerTarget::byIndex counts from 1: layer(0)
// and byIndex(1) both mean "Styled". A new test must keep the two apart, or it checks the
// neighbouring layer.
class StyleCommands : public HostTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because reload() works on the host straight away.
        HostTest::SetUp();
        reload();
    }
    // Also called between the rows of a case table, so it has to rebuild the whole starting state:
    // document, selection and restrictions. A failed ASSERT leaves only this function, so after a
    // load error the restrictions are not written but the caller carries on.
    void reload()
    {
        // Drops the document that earlier plays have changed, so that the load starts from an
        // empty list.
        host->documents().documents().clear();
        std::string error;
        ASSERT_TRUE(loadHostFixture(*host, kDocument, error)) << error;
        // The restrictions as the image editor answers them: a list of 'Chnl'.
        HostList channels;
        for (DescriptorEnumID c : {fourCharCode("Rd  "), fourCharCode("Grn "), fourCharCode("Bl  ")})
            channels.items.push_back(HostValue::enumerated(kEnumTypeChannel, c));
        // Only "Styled" gets restrictions. "Plain" and "Top" stay without the key, which the
        // reader test relies on when it expects an error for "Top".
        layer(0).extra.put(host->stringId("channelRestrictions"), HostValue::listValue(channels));
    }
    // Needs an active document, so it can be used only after reload() has loaded one. It returns a
    // reference, and so lets a test change the host's layer directly.
    HostLayer& layer(std::size_t position) { return host->documents().active()->layers.edit(position); }
    // Gives the style as text, so that two styles can be compared whole with one string
    // comparison. A layer without the effects key, or whose value holds no object, gives an empty
    // string; the tests read that as "no style".
    std::string styleOf(std::size_t position)
    {
        const HostValue* style = layer(position).extra.find(kKeyLayerEffects);
        return style && style->object ? descriptorText(*style->object, host.get()) : std::string();
    }
    // The selection is kept by layer ID, so the position is turned into an ID first.
    void select(std::size_t position) { host->documents().active()->selectOnly(layer(position).id); }
};

// Covers what is sent rather than what it does to the document. A row holds a label, the call, the
// expected event, the expected dialog option and the descriptor as text, where deeper indentation
// means a nested object, list or reference.
TEST_F(StyleCommands, EachPlaysItsEvent)
{
    // Numbers are expected to pass through unchanged, even -360 or 1000. The two visibility
    // commands differ: the one for the document plays a set event carrying a boolean, while the
    // one for the layer picks the hide or the show event and sends the same descriptor with both.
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
        // The order matters: reload() selects "Top" again, which has no style, so "Styled" can be
        // selected only afterwards, and the copy has to follow the selection it reads.
        reload();
        select(0);
        RecordingNode copy;
        ASSERT_EQ(PsCopyLayerStyle(&copy), noErr);
    });
    // Copy plays its event without a descriptor.
    RecordingNode node;
    // Forgets the plays of the table's rows, so that the count of one below belongs to this copy
    // alone. "Styled" is still selected from the last row.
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
    // One node takes the reports of all the calls in this test; they are counted at the end.
    RecordingNode node;
    select(0);
    ASSERT_EQ(PsCopyLayerStyle(&node), noErr);
    select(1);
    ASSERT_EQ(PsPasteLayerStyle(&node), noErr);
    // Checked before the comparison, because two empty styles would also be equal.
    EXPECT_FALSE(styleOf(1).empty());
    EXPECT_EQ(styleOf(1), styleOf(0));
    // The pasted layer, "Plain", is still selected, so its copy of the style is scaled. At 200
    // percent the shadow's distance of 10 pixels becomes 20, while its opacity of 50 percent must
    // stay as it is.
    ASSERT_EQ(PsScaleEffects(false, 200, &node), noErr);
    EXPECT_NE(styleOf(1).find("'Dstn' UntF '#Pxl' 20"), std::string::npos) << styleOf(1);
    EXPECT_NE(styleOf(1).find("'Opct' UntF '#Prc' 50"), std::string::npos) << "percentages stay";
    ASSERT_EQ(PsClearLayerStyle(&node), noErr);
    EXPECT_EQ(styleOf(1), "");
    // Scaling and clearing touched only the pasted copy, so "Styled" still has its full style to
    // split.
    select(0);
    ASSERT_EQ(PsMakeLayersFromLayerStyle(&node), noErr);
    // The three layers of the fixture plus one for the shadow and one for each of the two strokes:
    // 3 + 1 + 2 = 6.
    ASSERT_EQ(host->documents().active()->layers.size(), 6u) << "a shadow and two strokes";
    EXPECT_EQ(styleOf(0), "");
    ASSERT_EQ(PsSetGlobalLight(false, 45, 20, &node), noErr);
    ASSERT_EQ(PsSetDocumentEffectsVisibility(false, &node), noErr);
    // The global light and the effects' visibility belong to the document, so they are looked up
    // in its own extra values and not in a layer's.
    const HostDescriptor& doc = host->documents().active()->extra;
    ASSERT_NE(doc.find(kKeyGlobalLight), nullptr);
    EXPECT_EQ(descriptorText(*doc.find(kKeyGlobalLight)->object, host.get()),
              "'gagl' UntF '#Ang' 45\n\"globalAltitude\" UntF '#Ang' 20\n");
    ASSERT_NE(doc.find(kKeyLayerEffectsVisible), nullptr);
    EXPECT_FALSE(doc.find(kKeyLayerEffectsVisible)->boolean);
    // Seven commands ran with this node: copy, paste, scale, clear, make, global light and
    // document visibility. Each must report exactly once, so a command added above changes this
    // count.
    EXPECT_EQ(node.reports(), std::vector<OSErr>(7, noErr));
}

// A make using a layer's style that names an adjustment layer as its class
// still makes the style's layers: the row by what 'Usng' holds comes before
// the event's own handler, which makes adjustment layers (and refuses this
// one, whose 'Usng' is no object).
TEST_F(StyleCommands, LayersFromAStyleComeBeforeTheAdjustmentLayerOfTheSameMake)
{
    // The 'Usng' reference built below names the target layer, so the selection decides whose
    // style is split.
    select(0);
    Auto_PIActionDescriptor d;
    DescriptorWriter w(d);
    // The descriptor is built by hand because PsMakeLayersFromLayerStyle names the plain layer
    // class here. The 'Usng' part is the same as the one that command writes: the effects property
    // first, then the layer that has it.
    w.putReference(kKeyNull, [](Auto_PIActionReference& r) { return r.putClass(kClassAdjustmentLayer); });
    w.putReference(kKeyUsing, [](Auto_PIActionReference& r) {
        r.putProperty(kClassProperty, kKeyLayerEffects);
        return r.putEnumerated(kClassLayer, kEnumTypeOrdinal, kEnumTarget);
    });
    // Checked before playing, so that a descriptor that failed to build is not mistaken for a host
    // that handles it wrongly.
    ASSERT_EQ(w.status(), noErr);
    RecordingNode node;
    ASSERT_EQ(PlayDescriptorEvent(kEventMake, d, kDialogSilent, &node), noErr);
    // The same sum as for the plain command, 3 + 3 = 6. Had the adjustment layer's handler taken
    // the event, the style would not have been split.
    EXPECT_EQ(host->documents().active()->layers.size(), 6u) << "a shadow and two strokes";
    EXPECT_EQ(styleOf(0), "");
}

// A field is written when it is marked as set, whatever its value, and an unmarked one is left
// out; the blend-if channel is the exception. Several rows give a value without a mark, or a mark
// with false, to hold the setters to this.
TEST_F(StyleCommands, BlendingOptionsPlayTheirKeys)
{
    const BuilderCase cases[] = {
        {"green off the addressed layer's red, green and blue",
         [](NodeInterface* n) {
             BlendChannelsOptions o;
             // "Top" is the selected layer and has no restrictions, so red and blue can appear in
             // the result only if the setter starts from the layer addressed here.
             o.target = LayerTarget::byName("Styled");
             // Marked with false removes a channel, marked with true adds one, and unmarked
             // channels keep what the layer has. Red, green and blue without green and with
             // lightness gives blue, lightness and red, listed in that order and not in the
             // fixture's.
             o.markSet(BlendChannelsOptions::Green);
             o.boolean(BlendChannelsOptions::Green) = false;
             o.markSet(BlendChannelsOptions::Lightness);
             o.boolean(BlendChannelsOptions::Lightness) = true;
             return PsSetLayerBlendChannels(o, n);
         },
         kEventSet, kDialogSilent,
         "'null' obj \n  'Lyr ' name \"Styled\"\n'T   ' Objc 'Lyr '\n  \"channelRestrictions\" VlLs\n"
         "    [0] enum 'Chnl' 'Bl  '\n    [1] enum 'Chnl' 'Lght'\n    [2] enum 'Chnl' 'Rd  '\n"},
        {"knockout deep only",
         [](NodeInterface* n) {
             AdvancedBlendingOptions o;
             o.target = LayerTarget::byIndex(2);
             // 5 is written as "deep", while 1 in the row with every switch is written as
             // "shallow".
             o.integer(AdvancedBlendingOptions::Knockout) = 5;
             o.markSet(AdvancedBlendingOptions::Knockout);
             // Given a value but no mark, so no "blendInterior" key may show up in the expected
             // text.
             o.boolean(AdvancedBlendingOptions::BlendInterior) = true;
             return PsSetAdvancedBlendingOptions(true, o, n);
         },
         kEventSet, kDialogDisplay,
         "'null' obj \n  'Lyr ' index 2\n'T   ' Objc 'Lyr '\n  \"knockout\" enum \"knockout\" \"deep\"\n"},
        {"no option present: an empty object",
         [](NodeInterface* n) {
             // Without a target the options address the selected layer. The event is played even
             // though its object is empty, unlike the channels setter, which plays nothing when no
             // channel is marked.
             AdvancedBlendingOptions o;
             return PsSetAdvancedBlendingOptions(false, o, n);
         },
         kEventSet, kDialogSilent, "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n'T   ' Objc 'Lyr '\n"},
        {"every switch",
         [](NodeInterface* n) {
             AdvancedBlendingOptions o;
             o.target = LayerTarget::byIdentifier(2);
             o.integer(AdvancedBlendingOptions::Knockout) = 1;
             // Switches that are false must be written too: the mark decides whether a key
             // appears, and the value only what it says.
             o.boolean(AdvancedBlendingOptions::BlendInterior) = false;
             o.boolean(AdvancedBlendingOptions::BlendClipped) = true;
             o.boolean(AdvancedBlendingOptions::TransparencyShapes) = false;
             o.boolean(AdvancedBlendingOptions::LayerMaskHidesEffects) = false;
             o.boolean(AdvancedBlendingOptions::VectorMaskHidesEffects) = true;
             for (int field = 0; field < o.fieldCount(); ++field)
                 o.markSet(field);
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
             // The channel counts without being marked, here and in the next row. 10 is written as
             // 'B   '.
             o.integer(BlendIfOptions::Channel) = 10;
             // The black pair crosses, 40 above 30, and both ends are written as the maximum, 30.
             o.integer(BlendIfOptions::ThisBlackMin) = 40;
             o.integer(BlendIfOptions::ThisBlackMax) = 30;
             o.markSet(BlendIfOptions::ThisBlackMin);
             o.markSet(BlendIfOptions::ThisBlackMax);
             // The white pair crosses too, 200 above 100, but here both ends are written as the
             // minimum, 200. The two pairs left unmarked are still written, black as 0 and 0,
             // white as 255 and 255.
             o.integer(BlendIfOptions::UnderlyingWhiteMin) = 200;
             o.integer(BlendIfOptions::UnderlyingWhiteMax) = 100;
             o.markSet(BlendIfOptions::UnderlyingWhiteMin);
             o.markSet(BlendIfOptions::UnderlyingWhiteMax);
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
             o.integer(BlendIfOptions::Channel) = 11;
             // Only the minimum is marked. The missing maximum counts as 0, so 40 lies above it
             // and both ends become 0.
             o.integer(BlendIfOptions::ThisBlackMin) = 40;
             o.markSet(BlendIfOptions::ThisBlackMin);
             // The mirror case: the missing white minimum counts as 255, which is above 100, so
             // both ends become 255.
             o.integer(BlendIfOptions::ThisWhiteMax) = 100;
             o.markSet(BlendIfOptions::ThisWhiteMax);
             return PsSetLayerBlendIfOptions(true, o, n);
         },
         kEventSet, kDialogDisplay,
         "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n'T   ' Objc 'Lyr '\n  'Blnd' VlLs\n    [0] Objc 'Blnd'\n"
         "      'Chnl' obj \n        'Chnl' enumerated 'Chnl' 'Gry '\n      'SrcB' long 0\n      'Srcl' long 0\n"
         "      'SrcW' long 255\n      'Srcm' long 255\n      'DstB' long 0\n      'Dstl' long 0\n"
         "      'DstW' long 255\n      'Dstt' long 255\n"},
    };
    // No selection is needed here: rows without a target fall on "Top", which the fixture selects.
    expectPlays(*host, std::begin(cases), std::end(cases), [this] { reload(); });
    // No channel present: nothing played, 0 reported.
    host->clearPlays();
    RecordingNode node;
    // Success is reported although no event is played, so a caller cannot tell from the result
    // that nothing was changed.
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
    // Index 2 is "Plain", which is read back by name below, so both ways of addressing must reach
    // the same layer. It has no restrictions yet; the setter takes that as an empty list to add
    // to, where the reader would fail.
    channels.target = LayerTarget::byIndex(2);
    channels.markSet(BlendChannelsOptions::A);
    channels.boolean(BlendChannelsOptions::A) = true;
    ASSERT_EQ(PsSetLayerBlendChannels(channels, &node), noErr);
    BlendChannelsOptions read;
    read.target = LayerTarget::byName("Plain");
    ASSERT_EQ(PsGetLayerBlendChannels(read), noErr);
    // Goes over the whole range of channels, so that a stray one is noticed as well as a missing
    // A.
    for (int c = 0; c < kBlendChannelCount; ++c)
        EXPECT_EQ(read.boolean(c), c == BlendChannelsOptions::A) << c;
    // The same object is used again on purpose: A is still true in it from "Plain", and the reader
    // has to turn it off.
    read.target = LayerTarget::byIndex(1);
    ASSERT_EQ(PsGetLayerBlendChannels(read), noErr);
    EXPECT_TRUE(read.boolean(BlendChannelsOptions::Red) && read.boolean(BlendChannelsOptions::Green) &&
                read.boolean(BlendChannelsOptions::Blue) && !read.boolean(BlendChannelsOptions::A));
    // The current layer is "Top", which was given no restrictions.
    read.target = LayerTarget::current();
    EXPECT_EQ(PsGetLayerBlendChannels(read), kErrBWer) << "no restrictions to read";

    AdvancedBlendingOptions set;
    // Index 1 and identifier 1 are both "Styled", so the setter and the reader address one layer
    // in two ways.
    set.target = LayerTarget::byIndex(1);
    set.integer(AdvancedBlendingOptions::Knockout) = 2;
    set.boolean(AdvancedBlendingOptions::TransparencyShapes) = true;
    set.markSet(AdvancedBlendingOptions::Knockout);
    set.markSet(AdvancedBlendingOptions::TransparencyShapes);
    ASSERT_EQ(PsSetAdvancedBlendingOptions(false, set, &node), noErr);
    AdvancedBlendingOptions got;
    got.target = LayerTarget::byIdentifier(1);
    ASSERT_EQ(PsGetAdvancedBlendingOptions(got), noErr);
    EXPECT_EQ(got.integer(AdvancedBlendingOptions::Knockout), 2);
    EXPECT_TRUE(got.boolean(AdvancedBlendingOptions::TransparencyShapes));
    // The options nothing set are there too, at the image editor's defaults.
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(got.isSet(i)) << i;
    EXPECT_FALSE(got.boolean(AdvancedBlendingOptions::BlendInterior));
    EXPECT_TRUE(got.boolean(AdvancedBlendingOptions::BlendClipped));
    EXPECT_FALSE(got.boolean(AdvancedBlendingOptions::LayerMaskHidesEffects));
    EXPECT_FALSE(got.boolean(AdvancedBlendingOptions::VectorMaskHidesEffects));
    AdvancedBlendingOptions untouched;
    untouched.target = LayerTarget::byName("Plain");
    // 7 is put in beforehand so that the 0 expected below can come only from the reader, not from
    // a field it left alone.
    untouched.integer(AdvancedBlendingOptions::Knockout) = 7;
    ASSERT_EQ(PsGetAdvancedBlendingOptions(untouched), noErr);
    EXPECT_EQ(untouched.integer(AdvancedBlendingOptions::Knockout), 0) << "no knockout";
    EXPECT_TRUE(untouched.isSet(AdvancedBlendingOptions::Knockout));

    // Every switch on: the host keeps each under the key the setter wrote,
    // and the reader reads each back.
    AdvancedBlendingOptions on;
    on.target = LayerTarget::byName("Plain");
    // Starts at 1 because field 0 is the knockout, an integer; fields 1 to 5 are the switches.
    for (int i = 1; i < 6; ++i) {
        on.boolean(i) = true;
        on.markSet(i);
    }
    ASSERT_EQ(PsSetAdvancedBlendingOptions(false, on, &node), noErr);
    for (const char* key :
         {"blendInterior", "blendClipped", "transparencyShapesLayer", "layerMaskAsGlobalMask", "vectorMaskAsGlobalMask"}) {
        // Looks at the host's stored value directly. Reading back through the getter alone would
        // also succeed if setter and getter shared the same wrong key.
        const HostValue* kept = layer(1).extra.find(host->stringId(key));
        ASSERT_NE(kept, nullptr) << key;
        EXPECT_EQ(kept->type, kTypeBoolean) << key;
        EXPECT_TRUE(kept->boolean) << key;
    }
    // A fresh object, so that the values checked below are not simply those filled in for the
    // setter.
    AdvancedBlendingOptions readOn;
    readOn.target = LayerTarget::byName("Plain");
    ASSERT_EQ(PsGetAdvancedBlendingOptions(readOn), noErr);
    EXPECT_TRUE(readOn.boolean(AdvancedBlendingOptions::BlendInterior) &&
                readOn.boolean(AdvancedBlendingOptions::BlendClipped) &&
                readOn.boolean(AdvancedBlendingOptions::TransparencyShapes) &&
                readOn.boolean(AdvancedBlendingOptions::LayerMaskHidesEffects) &&
                readOn.boolean(AdvancedBlendingOptions::VectorMaskHidesEffects));
    // No knockout was set on Plain: it answers none.
    EXPECT_EQ(readOn.integer(AdvancedBlendingOptions::Knockout), 0);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(readOn.isSet(i)) << i;

    // The first member is the kind of target, set to 3 by hand to get one outside the valid range.
    got.target = LayerTarget{3, -1, -1, {}};
    // Counted before the call; an equal count afterwards shows that the bad kind is refused before
    // the host is asked.
    const int gets = host->callCount(HostCall::ControlGet);
    EXPECT_EQ(PsGetAdvancedBlendingOptions(got), kErrParm);
    EXPECT_EQ(host->callCount(HostCall::ControlGet), gets) << "no call for a kind outside 0 to 2";
    // This kind is valid but no layer has the name, so the request does reach the host, and the
    // host's own error code must come back unchanged.
    got.target = LayerTarget::byName("Nobody");
    EXPECT_EQ(PsGetAdvancedBlendingOptions(got), kHostErrNoSuchElement);
}

} // namespace styleCommandsTest
