// The layer style node types: their descriptions against the folder's
// fixture, the switches, counters and getters read through both programs'
// node models against one document, the commands played in both, and the
// editor without a host.
#include <gtest/gtest.h>

#include <QJsonObject>

#include "catalogue/layerstyle/LayerStyleNodeTypes.h"
#include "catalogue/presets/PhotoshopLists.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/memhost/HostFixture.h"
#include "tests/catalogue/commandsupport/AsynchronousHost.h"
#include "tests/catalogue/commandsupport/CommandNodeCases.h"
#include "tests/catalogue/commandsupport/LinkedOptionReads.h"
#include "tests/catalogue/support/DescriptionFixture.h"
#include "tests/catalogue/support/NeutralNodeDouble.h"
#include "tests/catalogue/support/SidePatternLists.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

namespace {

// Bottom to top: the background (index 0, ID 1), "Plain" (1, ID 2) without
// effects, "Shadows" (2, ID 3) with three drop shadows in a list and a
// bevel, "Single" (3, ID 4) with one drop shadow, a satin and an inner glow
// stored under the wrong class, and "Top" (4, ID 5), selected, with a hidden
// bevel.
const char kDocument[] = R"({"documents": [{"name": "Styles", "layers": [
    {"name": "Background", "background": true},
    {"name": "Plain"},
    {"name": "Shadows", "effects": {
        "dropShadowMulti": [
            {"class": "DrSh", "enab": true, "present": true},
            {"class": "DrSh", "enab": false, "present": true},
            {"class": "DrSh", "present": false}],
        "ebbl": {"class": "ebbl", "enab": true}}},
    {"name": "Single", "effects": {
        "DrSh": {"class": "DrSh", "enab": true, "present": true},
        "ChFX": {"class": "ChFX", "enab": false, "present": true},
        "IrGl": {"class": "OrGl", "enab": true, "present": true}}},
    {"name": "Top", "effects": {"ebbl": {"class": "ebbl", "enab": false, "present": true}}},
    {"name": "Valued", "effects": {
        "dropShadowMulti": [
            {"class": "DrSh", "enab": true},
            {"class": "DrSh", "enab": true, "Md  ": {"enum": "BlnM", "value": "Scrn"},
             "Clr ": {"class": "RGBC", "Rd  ": 255, "Grn ": 128, "Bl  ": 0},
             "Opct": {"unit": "#Prc", "value": 75}, "lagl": {"unit": "#Ang", "value": 120},
             "uglg": false, "Dstn": {"unit": "#Pxl", "value": 12}, "Ckmt": {"unit": "#Pxl", "value": 20},
             "blur": {"unit": "#Pxl", "value": 9}, "TrnS": {"class": "ShpC", "Nm  ": "Cone"},
             "AntA": true, "Nose": {"unit": "#Prc", "value": 4}, "layerConceals": true}],
        "ChFX": {"class": "ChFX", "enab": true, "Md  ": {"enum": "BlnM", "value": "linearBurn"},
                 "Dstn": {"unit": "#Pxl", "value": 30}, "Invr": false},
        "OrGl": {"class": "OrGl", "enab": true, "Clr ": {"class": "RGBC", "Rd  ": 0, "Grn ": 0, "Bl  ": 255},
                 "GlwT": {"enum": "BETE", "value": "PrBL"}, "Inpr": {"unit": "#Prc", "value": 60}},
        "patternFill": {"class": "patternFill", "enab": true,
                        "Ptrn": {"class": "Ptrn", "Nm  ": "Bubbles"},
                        "phase": {"class": "Pnt ", "Hrzn": {"unit": "#Prc", "value": 10},
                                  "Vrtc": {"unit": "#Prc", "value": -20}}}}}],
  "selected": ["Top"]}]})";

class LayerStyleNodes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(loadHostFixture(m_session.host(), kDocument, error)) << error;
    }
    AsynchronousHost m_session;
};

const NodeValue kNoValue = std::monostate();

} // namespace

TEST(LayerStyleDescriptions, MatchTheFolderFixture)
{
    expectDescriptionsMatchFixture(layerStyleNodeTypes(), "layerstyle");
}

TEST_F(LayerStyleNodes, EffectSwitchesAndCounters)
{
    expectQueryNodeCases(
        layerStyleNodeTypes(),
        {
            // Defaults: the current layer, Bevel & Emboss, copy 1.
            {"GetLayerEffectEnabledByIndex", {}, {{"enabled", B(false)}}},
            {"GetLayerEffectPresentByIndex", {}, {{"present", B(true)}}},
            {"GetLayerEffectsCountByID", {}, {{"count", I(1)}}},
            // Three shadows in a list, each copy read in list order.
            {"GetLayerEffectsCountByName", {{"name", S("Shadows")}, {"effect", I(9)}}, {{"count", I(3)}}},
            {"GetLayerEffectEnabledByIndex", {{"index", I(2)}, {"effect", I(9)}, {"effect_index", I(1)}},
             {{"enabled", B(true)}}},
            {"GetLayerEffectEnabledByIndex", {{"index", I(2)}, {"effect", I(9)}, {"effect_index", I(2)}},
             {{"enabled", B(false)}}},
            {"GetLayerEffectPresentByID", {{"id", I(3)}, {"effect", I(9)}, {"effect_index", I(2)}},
             {{"present", B(true)}}},
            // A copy without 'enab' is found: false, with a value.
            {"GetLayerEffectEnabledByID", {{"id", I(3)}, {"effect", I(9)}, {"effect_index", I(3)}},
             {{"enabled", B(false)}}},
            {"GetLayerEffectPresentByName", {{"name", S("Shadows")}, {"effect", I(9)}, {"effect_index", I(3)}},
             {{"present", B(false)}}},
            // Copy 4 does not exist: the layer answered, so "no" is a value.
            {"GetLayerEffectEnabledByName", {{"name", S("Shadows")}, {"effect", I(9)}, {"effect_index", I(4)}},
             {{"enabled", B(false)}}},
            // A single shadow is copy 1 alone; a satin has no copy 2.
            {"GetLayerEffectsCountByName", {{"name", S("Single")}, {"effect", I(9)}}, {{"count", I(1)}}},
            {"GetLayerEffectEnabledByName", {{"name", S("Single")}, {"effect", I(9)}}, {{"enabled", B(true)}}},
            {"GetLayerEffectPresentByName", {{"name", S("Single")}, {"effect", I(9)}, {"effect_index", I(2)}},
             {{"present", B(false)}}},
            {"GetLayerEffectPresentByIndex", {{"index", I(3)}, {"effect", I(4)}}, {{"present", B(true)}}},
            {"GetLayerEffectEnabledByIndex", {{"index", I(3)}, {"effect", I(4)}, {"effect_index", I(2)}},
             {{"enabled", B(false)}}},
            // An object of another class under the effect's key is no copy of
            // the effect: an answered "no", as a copy past the end; the count
            // does not look at classes.
            {"GetLayerEffectEnabledByIndex", {{"index", I(3)}, {"effect", I(3)}}, {{"enabled", B(false)}}},
            {"GetLayerEffectEnabledByName", {{"name", S("Single")}, {"effect", I(3)}}, {{"enabled", B(false)}}},
            {"GetLayerEffectPresentByName", {{"name", S("Single")}, {"effect", I(3)}}, {{"present", B(false)}}},
            {"GetLayerEffectsCountByIndex", {{"index", I(3)}, {"effect", I(3)}}, {{"count", I(1)}}},
            // A layer without effects: 0 and "no" with a value, named by
            // any form; no such layer: no value.
            {"GetLayerEffectsCountByIndex", {{"index", I(1)}, {"effect", I(9)}}, {{"count", I(0)}}},
            {"GetLayerEffectsCountByName", {{"name", S("Plain")}, {"effect", I(9)}}, {{"count", I(0)}}},
            {"GetLayerEffectPresentByIndex", {{"index", I(1)}}, {{"present", B(false)}}},
            {"GetLayerEffectEnabledByName", {{"name", S("Plain")}, {"effect", I(9)}}, {{"enabled", B(false)}}},
            {"GetLayerEffectsCountByName", {{"name", S("Nobody")}}, {{"count", I(0)}}, {{"count", kNoValue}}},
            {"GetLayerEffectPresentByName", {{"name", S("Nobody")}}, {{"present", B(false)}},
             {{"present", kNoValue}}},
            {"GetLayerEffectEnabledByID", {{"id", I(99)}}, {{"enabled", B(false)}}, {{"enabled", kNoValue}}},
        });
}

// No document: the switches have no answer, which both programs refuse to a
// reader.
TEST(LayerEffectSwitchesWithoutADocument, HaveNoAnswer)
{
    AsynchronousHost session;
    expectQueryNodeCases(layerStyleNodeTypes(),
                         {
                             {"GetLayerEffectPresentByIndex", {}, {{"present", B(false)}}, {{"present", kNoValue}}},
                             {"GetLayerEffectEnabledByName",
                              {{"name", S("Plain")}},
                              {{"enabled", B(false)}},
                              {{"enabled", kNoValue}}},
                         });
}

// Each getter output reads its one field from the addressed layer's effect
// (copy effect_index); a field the effect lacks, a missing copy or a layer
// without the effect gives the port's fallback, and no value in the plug-in.
TEST_F(LayerStyleNodes, EffectOptionGettersReadOneFieldEach)
{
    const NodeValue black = Color(0, 0, 0);
    expectQueryNodeCases(
        layerStyleNodeTypes(),
        {
            {"GetDropShadowEffectOptionsByName",
             {{"name", S("Valued")}, {"effect_index", I(2)}},
             // A mode reads as its position in the setters' list, which
             // selects it there (Screen is written from 8 and reads 8).
             {{"blend_mode", I(8)},
              {"blend_color", Color(255, 128, 0)},
              {"opacity", D(75)},
              {"angle", D(120)},
              {"use_glob_light", B(false)},
              {"distance", D(12)},
              {"spread", D(20)},
              {"size", D(9)},
              {"contour", S("Cone")},
              {"antialiased", B(true)},
              {"noise", D(4)},
              {"knocks_out", B(true)}}},
            // Copy 1 holds only 'enab'; copy 3 does not exist.
            {"GetDropShadowEffectOptionsByID",
             {{"id", I(6)}, {"effect_index", I(1)}},
             {{"blend_mode", I(-1)}, {"blend_color", black}, {"opacity", D(0)}, {"contour", S("")}},
             {{"blend_mode", kNoValue}, {"blend_color", kNoValue}, {"opacity", kNoValue}, {"contour", kNoValue}}},
            {"GetDropShadowEffectOptionsByIndex",
             {{"index", I(5)}, {"effect_index", I(3)}},
             {{"distance", D(0)}},
             {{"distance", kNoValue}}},
            {"GetSatinEffectOptionsByIndex",
             {{"index", I(5)}},
             {{"blend_mode", I(5)}, {"distance", D(30)}, {"invert", B(false)}, {"size", D(0)}},
             {{"size", kNoValue}}},
            {"GetOuterGlowEffectOptionsByName",
             {{"name", S("Valued")}},
             {{"color", Color(0, 0, 255)}, {"technique", I(1)}, {"range", D(60)}, {"jitter", D(0)}},
             {{"jitter", kNoValue}}},
            {"GetPatternOverlayEffectOptionsByID",
             {{"id", I(6)}},
             {{"pattern", S("Bubbles")}, {"offset_x", D(10)}, {"offset_y", D(-20)}, {"scale", D(0)}},
             {{"scale", kNoValue}}},
            // The satin of "Single" is there but holds nothing asked for; a
            // layer without effects and a glow under the wrong class give
            // fallbacks.
            {"GetSatinEffectOptionsByName", {{"name", S("Single")}}, {{"opacity", D(0)}}, {{"opacity", kNoValue}}},
            {"GetStrokeEffectOptionsByIndex", {{"index", I(1)}}, {{"size", D(0)}}, {{"size", kNoValue}}},
            {"GetInnerGlowEffectOptionsByName", {{"name", S("Single")}}, {{"opacity", D(0)}},
             {{"opacity", kNoValue}}},
        });
}

// The blending getters read the addressed layer's own keys, or the defaults
// every layer answers; a layer that does not exist, or channel restrictions a
// layer does not hold, are refused in both programs (a knockout of -1 must
// not reach a reader as a number).
TEST_F(LayerStyleNodes, BlendingGettersReadTheAddressedLayer)
{
    MemHost& host = m_session.host();
    HostLayer& valued = host.documents().active()->layers.edit(5);
    valued.extra.put(host.stringId("knockout"), HostValue::enumerated(host.stringId("knockout"), host.stringId("deep")));
    valued.extra.put(host.stringId("blendClipped"), HostValue::boolValue(false));
    valued.extra.put(host.stringId("vectorMaskAsGlobalMask"), HostValue::boolValue(true));
    HostList channels;
    for (DescriptorEnumID c : {fourCharCode("Rd  "), fourCharCode("Bl  ")})
        channels.items.push_back(HostValue::enumerated(fourCharCode("Chnl"), c));
    valued.extra.put(host.stringId("channelRestrictions"), HostValue::listValue(channels));
    expectQueryNodeCases(
        layerStyleNodeTypes(),
        {
            {"GetAdvancedBlendingOptionsByName",
             {{"name", S("Valued")}},
             {{"knockout", I(2)}, {"blend_clip", B(false)}, {"vector_mask", B(true)}, {"blend_int", B(false)}}},
            // Nothing set: no knockout, clipped layers and transparency shapes as a group.
            {"GetAdvancedBlendingOptionsByIndex",
             {{"index", I(1)}},
             {{"knockout", I(0)},
              {"blend_int", B(false)},
              {"blend_clip", B(true)},
              {"transp_shapes", B(true)},
              {"layer_mask", B(false)},
              {"vector_mask", B(false)}}},
            refusedQueryCase("GetAdvancedBlendingOptionsByName", {{"name", S("Nobody")}},
                             {{"knockout", I(-1)}, {"blend_clip", B(false)}}),
            {"GetLayerBlendChannelsByID",
             {{"id", I(6)}},
             {{"red", B(true)}, {"green", B(false)}, {"blue", B(true)}}},
            refusedQueryCase("GetLayerBlendChannelsByIndex", {{"index", I(-1)}}, {{"red", B(false)}}),
        });
}

// The switch plays without reading the layer: each case on a host of its own.
TEST(LayerStyleCommandNodes, SetLayerEffectEnabledShowsOrHidesOneCopy)
{
    expectCommandNodeCases(
        layerStyleNodeTypes(),
        {
            {"SetLayerEffectEnabledByName",
             {{"name", S("Shadows")}, {"effect", I(9)}, {"effect_index", I(2)}, {"enable", B(true)}},
             0,
             kEventShow,
             kDialogSilent,
             "'null' VlLs\n  [0] obj \n    'DrSh' index 2\n    'Lyr ' name \"Shadows\"\n"},
            {"SetLayerEffectEnabledByIndex",
             {{"index", I(-1)}, {"enable", B(false)}},
             0,
             kEventHide,
             kDialogSilent,
             "'null' VlLs\n  [0] obj \n    'ebbl' index 1\n    'Lyr ' enumerated 'Ordn' 'Trgt'\n"},
            {"SetLayerEffectEnabledByID",
             {{"id", I(4)}, {"effect", I(4)}, {"enable", B(true)}},
             0,
             kEventShow,
             kDialogSilent,
             "'null' VlLs\n  [0] obj \n    'ChFX' index 1\n    'Lyr ' identifier 4\n"},
        },
        kDocument);
}

// The style commands and the blending setters against the document; an
// unticked blending option is not sent.
TEST(LayerStyleCommandNodes, StyleCommandsAndBlendingSettersPlayTheirEvents)
{
    expectCommandNodeCases(
        layerStyleNodeTypes(),
        {
            {"ClearLayerStyle", {}, 0, "disableLayerStyle", kDialogSilent,
             "'null' obj \n  'Lyr ' enumerated 'Ordn' 'Trgt'\n"},
            {"ScaleEffects", {{"scale", D(250)}}, 1, "scaleEffectsEvent", kDialogDisplay,
             "'Scl ' UntF '#Prc' 250\n"},
            {"SetGlobalLight", {{"angle", D(45)}, {"altitude", D(10)}}, 0, kEventSet, kDialogSilent,
             "'null' obj \n  'Prpr' property 'gblA'\n  'Dcmn' enumerated 'Ordn' 'Trgt'\n'T   ' Objc 'gblA'\n"
             "  'gagl' UntF '#Ang' 45\n  \"globalAltitude\" UntF '#Ang' 10\n"},
            {"ToggleAllLayerEffects", {{"enable", B(false)}}, 0, kEventHide, kDialogSilent,
             "'null' VlLs\n  [0] obj \n    'Lefx' class\n    'Lyr ' enumerated 'Ordn' 'Trgt'\n"},
            {"SetAdvancedBlendingOptionsByName", {{"layer_name", S("Plain")}}, 0, kEventSet, kDialogSilent,
             "'null' obj \n  'Lyr ' name \"Plain\"\n'T   ' Objc 'Lyr '\n"},
        },
        kDocument);
}

// Which option inputs a blending setter reads, in both programs, with every
// option input linked to a source of its own that counts its reads: Set
// Advanced Blending Options reads every option, ticked or not, and sends the
// ticked ones; Set Layer Blend Channels reads and sends the ticked channels
// alone; Set Layer Blend If Options reads its channel always and a value only
// while it is ticked, an unticked one counting at its default.
TEST(LayerStyleCommandNodes, BlendingSettersReadTheirTickedOptions)
{
    struct Case
    {
        const char* identifier;
        // The option inputs by key, each linked to a source of the value.
        std::vector<std::pair<std::string, NodeValue>> linked;
        std::vector<std::string> ticked;
        // The keys whose sources are read (once); the others are not read.
        std::vector<std::string> read;
        std::string descriptor;
    };
    const std::string plain = "'null' obj \n  'Lyr ' name \"Plain\"\n'T   ' Objc 'Lyr '\n";
    const Case cases[] = {
        {"SetAdvancedBlendingOptionsByName",
         {{"knockout", I(2)},
          {"blend_int", B(true)},
          {"blend_clip", B(false)},
          {"transp_shapes", B(false)},
          {"layer_mask", B(true)},
          {"vector_mask", B(true)}},
         {"knockout", "blend_clip", "vector_mask"},
         {"knockout", "blend_int", "blend_clip", "transp_shapes", "layer_mask", "vector_mask"},
         plain + "  \"knockout\" enum \"knockout\" \"deep\"\n  \"blendClipped\" bool false\n"
                 "  \"vectorMaskAsGlobalMask\" bool true\n"},
        {"SetLayerBlendChannelsByName",
         {{"red", B(true)}, {"green", B(false)}, {"blue", B(true)}, {"lightness", B(true)}, {"b", B(true)}},
         {"red", "green", "lightness"},
         {"red", "green", "lightness"},
         plain + "  \"channelRestrictions\" VlLs\n    [0] enum 'Chnl' 'Lght'\n    [1] enum 'Chnl' 'Rd  '\n"},
        {"SetLayerBlendIfOptionsByName",
         {{"blend_if", I(3)},
          {"src_layer_bl_min", I(40)},
          {"src_layer_bl_max", I(30)},
          {"src_layer_wh_min", I(9)},
          {"dst_layer_bl_max", I(7)},
          {"dst_layer_wh_min", I(200)},
          {"dst_layer_wh_max", I(100)}},
         {"src_layer_bl_min", "src_layer_bl_max", "dst_layer_wh_min", "dst_layer_wh_max"},
         {"blend_if", "src_layer_bl_min", "src_layer_bl_max", "dst_layer_wh_min", "dst_layer_wh_max"},
         plain + "  'Blnd' VlLs\n    [0] Objc 'Blnd'\n      'Chnl' obj \n        'Chnl' enumerated 'Chnl' 'Bl  '\n"
                 "      'SrcB' long 30\n      'Srcl' long 30\n      'SrcW' long 255\n      'Srcm' long 255\n"
                 "      'DstB' long 0\n      'Dstl' long 0\n      'DstW' long 200\n      'Dstt' long 200\n"},
    };
    const std::vector<NodeDescription> types = layerStyleNodeTypes();
    for (const Case& c : cases) {
        for (const NodeSide side : {NodeSide::Editor, NodeSide::Plugin}) {
            SCOPED_TRACE(std::string(c.identifier) + (side == NodeSide::Editor ? " in the editor" : " in the plug-in"));
            AsynchronousHost session;
            std::string error;
            ASSERT_TRUE(loadHostFixture(session.host(), kDocument, error)) << error;
            NeutralNodeDouble setter(describedType(types, c.identifier));
            setter.setSide(side);
            ASSERT_TRUE(setter.setConstant(0, S("Plain")));
            executeWithLinkedOptions(setter, c.linked, c.ticked, c.read);
            EXPECT_EQ(session.takePlayed(kEventSet, kDialogSilent), c.descriptor);
        }
    }
}

// The effect setters: the enabled state always, every other setting only
// when ticked, clamped into its range; a copy past the layer's count is
// added after the last; the preset names of an empty list are empty.
TEST(LayerStyleCommandNodes, EffectSettersWriteTheTickedSettings)
{
    expectCommandNodeCases(
        layerStyleNodeTypes(),
        {
            {"SetColorOverlayEffectByIndex", {{"layer_index", I(1)}}, 0, kEventSet, kDialogSilent, "'null' obj \n  'Prpr' property 'Lefx'\n  'Lyr ' index 1\n'T   ' Objc 'Lefx'\n"
             "  \"solidFillMulti\" VlLs\n    [0] Objc 'SoFi'\n      'enab' bool true\n"},
            {"SetDropShadowEffectByID",
             {{"layer_id", I(2)}, {"opacity", D(150)}, {"distance", D(40000)}, {"angle", D(-400)}},
             1, kEventSet, kDialogDisplay, "'null' obj \n  'Prpr' property 'Lefx'\n  'Lyr ' identifier 2\n"
             "'T   ' Objc 'Lefx'\n  \"dropShadowMulti\" VlLs\n    [0] Objc 'DrSh'\n"
             "      'enab' bool true\n      'Opct' UntF '#Prc' 100\n"
             "      'lagl' UntF '#Ang' -360\n      'Dstn' UntF '#Pxl' 30000\n", {"opacity", "distance", "angle"}},
            {"SetInnerGlowEffectByIndex", {{"layer_index", I(1)}, {"enabled", B(false)}}, 0, kEventSet,
             kDialogSilent, "'null' obj \n  'Prpr' property 'Lefx'\n  'Lyr ' index 1\n'T   ' Objc 'Lefx'\n"
             "  'IrGl' Objc 'IrGl'\n    'enab' bool false\n    'Clr ' Objc 'RGBC'\n"
             "      'Rd  ' doub 255\n      'Grn ' doub 255\n      'Bl  ' doub 255\n", {"color", "gradient"}},
            {"SetPatternOverlayEffectByName", {{"layer_name", S("Plain")}, {"offset_x", D(5)}, {"offset_y", D(7)}},
             0, kEventSet, kDialogSilent, "'null' obj \n  'Prpr' property 'Lefx'\n  'Lyr ' name \"Plain\"\n"
             "'T   ' Objc 'Lefx'\n  \"patternFill\" Objc \"patternFill\"\n"
             "    'enab' bool true\n    'Ptrn' Objc 'Ptrn'\n      'Nm  ' TEXT \"\"\n"
             "    \"phase\" Objc 'Pnt '\n      'Hrzn' UntF '#Prc' 5\n"
             "      'Vrtc' UntF '#Prc' 7\n", {"pattern", "offset_x"}},
            {"SetGradientOverlayEffectByName", {{"layer_name", S("Plain")}, {"scale", D(5)}}, 0, kEventSet,
             kDialogSilent, "'null' obj \n  'Prpr' property 'Lefx'\n  'Lyr ' name \"Plain\"\n"
             "'T   ' Objc 'Lefx'\n  \"gradientFillMulti\" VlLs\n    [0] Objc 'GrFl'\n"
             "      'enab' bool true\n      'Scl ' UntF '#Prc' 10\n", {"scale"}},
            {"SetSatinEffectByID", {{"layer_id", I(6)}, {"opacity", D(150)}}, 0, kEventSet, kDialogSilent, "'null' obj \n  'Prpr' property 'Lefx'\n  'Lyr ' identifier 6\n"
             "'T   ' Objc 'Lefx'\n  'ChFX' Objc 'ChFX'\n    'enab' bool true\n"
             "    'Md  ' enum 'BlnM' \"linearBurn\"\n    'Dstn' UntF '#Pxl' 30\n"
             "    'Invr' bool false\n    'Opct' UntF '#Prc' 100\n",
             {"opacity"}},
            {"SetInnerShadowEffectByIndex", {{"layer_index", I(2)}, {"index", I(3)}}, 0, kEventSet, kDialogSilent,
             "'null' obj \n  'Prpr' property 'Lefx'\n  'Lyr ' index 2\n'T   ' Objc 'Lefx'\n"
             "  \"dropShadowMulti\" VlLs\n    [0] Objc 'DrSh'\n      'enab' bool true\n"
             "      \"present\" bool true\n    [1] Objc 'DrSh'\n      'enab' bool false\n"
             "      \"present\" bool true\n    [2] Objc 'DrSh'\n"
             "      \"present\" bool false\n  'ebbl' Objc 'ebbl'\n    'enab' bool true\n"
             "  \"innerShadowMulti\" VlLs\n    [0] Objc 'IrSh'\n      'enab' bool true\n"},
            {"SetDropShadowEffectByName", {{"layer_name", S("Valued")}, {"index", I(5)}, {"enabled", B(false)}}, 0,
             kEventSet, kDialogSilent, "'null' obj \n  'Prpr' property 'Lefx'\n  'Lyr ' name \"Valued\"\n"
             "'T   ' Objc 'Lefx'\n  \"dropShadowMulti\" VlLs\n    [0] Objc 'DrSh'\n"
             "      'enab' bool true\n    [1] Objc 'DrSh'\n      'enab' bool true\n"
             "      'Md  ' enum 'BlnM' 'Scrn'\n      'Clr ' Objc 'RGBC'\n"
             "        'Rd  ' doub 255\n        'Grn ' doub 128\n        'Bl  ' doub 0\n"
             "      'Opct' UntF '#Prc' 75\n      'lagl' UntF '#Ang' 120\n"
             "      'uglg' bool false\n      'Dstn' UntF '#Pxl' 12\n"
             "      'Ckmt' UntF '#Pxl' 20\n      'blur' UntF '#Pxl' 9\n"
             "      'TrnS' Objc 'ShpC'\n        'Nm  ' TEXT \"Cone\"\n"
             "      'AntA' bool true\n      'Nose' UntF '#Prc' 4\n"
             "      \"layerConceals\" bool true\n    [2] Objc 'DrSh'\n"
             "      'enab' bool false\n  'ChFX' Objc 'ChFX'\n    'enab' bool true\n"
             "    'Md  ' enum 'BlnM' \"linearBurn\"\n    'Dstn' UntF '#Pxl' 30\n"
             "    'Invr' bool false\n  'OrGl' Objc 'OrGl'\n    'enab' bool true\n"
             "    'Clr ' Objc 'RGBC'\n      'Rd  ' doub 0\n      'Grn ' doub 0\n"
             "      'Bl  ' doub 255\n    'GlwT' enum 'BETE' 'PrBL'\n"
             "    'Inpr' UntF '#Prc' 60\n  \"patternFill\" Objc \"patternFill\"\n"
             "    'enab' bool true\n    'Ptrn' Objc 'Ptrn'\n      'Nm  ' TEXT \"Bubbles\"\n"
             "    \"phase\" Objc 'Pnt '\n      'Hrzn' UntF '#Prc' 10\n"
             "      'Vrtc' UntF '#Prc' -20\n"},
            {"SetOuterGlowEffectByIndex", {{"contour", I(3)}}, 0, kEventSet, kDialogSilent, "'null' obj \n  'Prpr' property 'Lefx'\n  'Lyr ' enumerated 'Ordn' 'Trgt'\n"
             "'T   ' Objc 'Lefx'\n  'OrGl' Objc 'OrGl'\n    'enab' bool true\n"
             "    'TrnS' Objc 'ShpC'\n      'Nm  ' TEXT \"\"\n", {"contour"}},
            // Bevel & Emboss and its contour and texture; the stroke.
            {"SetBevelEffectByIndex", {{"layer_index", I(1)}, {"depth", D(0)}, {"style", I(4)}}, 0, kEventSet,
             kDialogSilent, "'null' obj \n  'Prpr' property 'Lefx'\n  'Lyr ' index 1\n'T   ' Objc 'Lefx'\n"
             "  'ebbl' Objc 'ebbl'\n    'enab' bool true\n"
             "    'bvlS' enum 'BESl' \"strokeEmboss\"\n    'srgR' UntF '#Prc' 1\n"
             "    'hglM' enum 'BlnM' 'Scrn'\n", {"depth", "style", "high_mode"}},
            {"SetBevelContourEffectByID", {{"layer_id", I(2)}, {"range", D(150)}}, 0, kEventSet, kDialogSilent,
             "'null' obj \n  'Prpr' property 'Lefx'\n  'Lyr ' identifier 2\n"
             "'T   ' Objc 'Lefx'\n  'ebbl' Objc 'ebbl'\n    'enab' bool true\n"
             "    \"useShape\" bool true\n    'Inpr' UntF '#Prc' 100\n", {"range", "contour"}},
            {"SetBevelTextureEffectByName", {{"layer_name", S("Plain")}, {"shift_x", D(5)}, {"shift_y", D(9)}}, 0,
             kEventSet, kDialogSilent, "'null' obj \n  'Prpr' property 'Lefx'\n  'Lyr ' name \"Plain\"\n"
             "'T   ' Objc 'Lefx'\n  'ebbl' Objc 'ebbl'\n    'enab' bool true\n"
             "    \"useTexture\" bool true\n    \"phase\" Objc 'Pnt '\n      'Hrzn' doub 5\n"
             "      'Vrtc' doub 0\n", {"shift_x"}},
            {"SetStrokeEffectByIndex",
             {{"layer_index", I(1)}, {"grad_angle", D(45)}, {"pat_angle", D(10)}, {"size", D(0)}}, 0, kEventSet,
             kDialogSilent, "'null' obj \n  'Prpr' property 'Lefx'\n  'Lyr ' index 1\n'T   ' Objc 'Lefx'\n"
             "  \"frameFXMulti\" VlLs\n    [0] Objc 'FrFX'\n      'enab' bool true\n"
             "      'Sz  ' UntF '#Pxl' 1\n      'Angl' UntF '#Ang' 10\n"
             "      'Ptrn' Objc 'Ptrn'\n        'Nm  ' TEXT \"\"\n", {"grad_angle", "pat_angle", "size", "pattern"}},
        },
        kDocument);
}

namespace {

// Five contours and two patterns, as both programs would hold them.
class KnownPresets : public PhotoshopListsSource
{
public:
    std::optional<std::vector<std::string>> contours() override { return std::vector<std::string>{"Linear", "Cone", "Cove", "Gaussian", "Ring"}; }
    std::optional<std::vector<std::string>> patterns() override { return std::vector<std::string>{"Bubbles", "Clouds"}; }
    std::optional<std::vector<FontFamilyEntry>> fonts() override { return {}; }
    std::vector<std::string> heldContours() override { return *contours(); }
    std::vector<std::string> heldPatterns() override { return *patterns(); }
};

} // namespace

// A contour or pattern position maps into the names the program holds,
// clamped into the list; an unticked texture takes the first pattern when
// the effect has none.
TEST(LayerStyleCommandNodes, EffectSettersMapPositionsIntoThePresetLists)
{
    const auto presets = std::make_shared<KnownPresets>();
    installPhotoshopLists(NodeSide::Editor, presets);
    installPhotoshopLists(NodeSide::Plugin, presets);
    expectCommandNodeCases(
        layerStyleNodeTypes(),
        {
            {"SetDropShadowEffectByIndex", {{"layer_index", I(1)}, {"contour", I(99)}}, 0, kEventSet, kDialogSilent,
             "'null' obj \n  'Prpr' property 'Lefx'\n  'Lyr ' index 1\n'T   ' Objc 'Lefx'\n"
             "  \"dropShadowMulti\" VlLs\n    [0] Objc 'DrSh'\n      'enab' bool true\n"
             "      'TrnS' Objc 'ShpC'\n        'Nm  ' TEXT \"Ring\"\n", {"contour"}},
            {"SetStrokeEffectByName", {{"layer_name", S("Plain")}, {"pattern", I(-3)}}, 0, kEventSet, kDialogSilent,
             "'null' obj \n  'Prpr' property 'Lefx'\n  'Lyr ' name \"Plain\"\n'T   ' Objc 'Lefx'\n"
             "  \"frameFXMulti\" VlLs\n    [0] Objc 'FrFX'\n      'enab' bool true\n"
             "      'Ptrn' Objc 'Ptrn'\n        'Nm  ' TEXT \"Bubbles\"\n", {"pattern"}},
            {"SetBevelTextureEffectByName", {{"layer_name", S("Plain")}}, 0, kEventSet, kDialogSilent, "'null' obj \n  'Prpr' property 'Lefx'\n  'Lyr ' name \"Plain\"\n'T   ' Objc 'Lefx'\n"
             "  'ebbl' Objc 'ebbl'\n    'enab' bool true\n    \"useTexture\" bool true\n"
             "    'Ptrn' Objc 'Ptrn'\n      'Nm  ' TEXT \"Bubbles\"\n"},
        },
        kDocument);
    installPhotoshopLists(NodeSide::Editor, nullptr);
    installPhotoshopLists(NodeSide::Plugin, nullptr);
}

// An effect, or the advanced blending options, set through its setter node,
// every setting ticked, reads back field by field through the getter nodes of
// both programs, whichever program set it. A mode reads in the layer numbering (the setter's plus 1),
// a copy counts from 1 in the getters (from 0 in the setters), a contour or
// pattern position reads as the name it stands for.
TEST(LayerStyleCommandNodes, EffectsSetThroughTheSettersReadBackThroughTheGetters)
{
    const auto presets = std::make_shared<KnownPresets>();
    installPhotoshopLists(NodeSide::Editor, presets);
    installPhotoshopLists(NodeSide::Plugin, presets);
    struct RoundTrip
    {
        std::string setter;
        std::vector<std::pair<std::string, NodeValue>> inputs;
        std::vector<QueryNodeCase> reads;
    };
    const RoundTrip trips[] = {
        // A single effect, with a colour and a contour.
        {"SetSatinEffectByName",
         {{"layer_name", S("Plain")},
          {"blend_mode", I(5)},
          {"blend_color", Color(10, 20, 30)},
          {"opacity", D(40)},
          {"angle", D(45)},
          {"distance", D(12)},
          {"size", D(7)},
          {"contour", I(2)},
          {"antialiased", B(false)},
          {"invert", B(false)}},
         {{"GetSatinEffectOptionsByName",
           {{"name", S("Plain")}},
           {{"blend_mode", I(5)},
            {"blend_color", Color(10, 20, 30)},
            {"opacity", D(40)},
            {"angle", D(45)},
            {"distance", D(12)},
            {"size", D(7)},
            {"contour", S("Cove")},
            {"antialiased", B(false)},
            {"invert", B(false)}}}}},
        // The second of three shadows, disabled; the first keeps its state.
        {"SetDropShadowEffectByID",
         {{"layer_id", I(3)},
          {"index", I(1)},
          {"enabled", B(false)},
          {"blend_mode", I(8)},
          {"blend_color", Color(40, 80, 160)},
          {"opacity", D(65)},
          {"angle", D(100)},
          {"use_glob_light", B(false)},
          {"distance", D(14)},
          {"spread", D(25)},
          {"size", D(11)},
          {"contour", I(1)},
          {"antialiased", B(true)},
          {"noise", D(6)},
          {"knocks_out", B(false)}},
         {{"GetDropShadowEffectOptionsByID",
           {{"id", I(3)}, {"effect_index", I(2)}},
           {{"blend_mode", I(8)},
            {"blend_color", Color(40, 80, 160)},
            {"opacity", D(65)},
            {"angle", D(100)},
            {"use_glob_light", B(false)},
            {"distance", D(14)},
            {"spread", D(25)},
            {"size", D(11)},
            {"contour", S("Cone")},
            {"antialiased", B(true)},
            {"noise", D(6)},
            {"knocks_out", B(false)}}},
          {"GetLayerEffectEnabledByID",
           {{"id", I(3)}, {"effect", I(9)}, {"effect_index", I(2)}},
           {{"enabled", B(false)}}},
          {"GetLayerEffectEnabledByID",
           {{"id", I(3)}, {"effect", I(9)}, {"effect_index", I(1)}},
           {{"enabled", B(true)}}},
          {"GetLayerEffectsCountByID", {{"id", I(3)}, {"effect", I(9)}}, {{"count", I(3)}}}}},
        // A copy past the count of a layer without effects is its first.
        {"SetColorOverlayEffectByIndex",
         {{"layer_index", I(1)},
          {"index", I(4)},
          {"blend_mode", I(4)},
          {"blend_color", Color(0, 128, 255)},
          {"opacity", D(60)}},
         {{"GetColorOverlayEffectOptionsByIndex",
           {{"index", I(1)}, {"effect_index", I(1)}},
           {{"blend_mode", I(4)}, {"blend_color", Color(0, 128, 255)}, {"opacity", D(60)}}}}},
        // Lists, two modes and two colours.
        {"SetBevelEffectByName",
         {{"layer_name", S("Plain")},
          {"style", I(2)},
          {"technique", I(1)},
          {"depth", D(250)},
          {"direction", I(1)},
          {"size", D(10)},
          {"soften", D(3)},
          {"angle", D(-30)},
          {"altitude", D(60)},
          {"use_glob_light", B(false)},
          {"contour", I(3)},
          {"antialiased", B(true)},
          {"high_mode", I(7)},
          {"high_color", Color(250, 240, 230)},
          {"high_opacity", D(80)},
          {"sh_mode", I(3)},
          {"sh_color", Color(5, 6, 7)},
          {"sh_opacity", D(20)}},
         {{"GetBevelEffectOptionsByName",
           {{"name", S("Plain")}},
           {{"style", I(2)},
            {"technique", I(1)},
            {"depth", D(250)},
            {"direction", I(1)},
            {"size", D(10)},
            {"soften", D(3)},
            {"angle", D(-30)},
            {"altitude", D(60)},
            {"use_glob_light", B(false)},
            {"contour", S("Gaussian")},
            {"antialiased", B(true)},
            {"high_mode", I(7)},
            {"high_color", Color(250, 240, 230)},
            {"high_opacity", D(80)},
            {"sh_mode", I(3)},
            {"sh_color", Color(5, 6, 7)},
            {"sh_opacity", D(20)}}}}},
        // A pattern name and its placement.
        {"SetPatternOverlayEffectByID",
         {{"layer_id", I(2)},
          {"mode", I(1)},
          {"opacity", D(55)},
          {"pattern", I(1)},
          {"offset_x", D(5)},
          {"offset_y", D(-7)},
          {"angle", D(30)},
          {"scale", D(200)},
          {"link_with_layer", B(false)}},
         {{"GetPatternOverlayEffectOptionsByID",
           {{"id", I(2)}},
           {{"mode", I(1)},
            {"opacity", D(55)},
            {"pattern", S("Clouds")},
            {"offset_x", D(5)},
            {"offset_y", D(-7)},
            {"angle", D(30)},
            {"scale", D(200)},
            {"link_with_layer", B(false)}}}}},
        // A stroke filled with a pattern.
        {"SetStrokeEffectByName",
         {{"layer_name", S("Plain")},
          {"size", D(5)},
          {"position", I(2)},
          {"mode", I(10)},
          {"opacity", D(90)},
          {"overprint", B(true)},
          {"fill_type", I(2)},
          {"color", Color(1, 2, 3)},
          {"pattern", I(0)},
          {"pat_offset_x", D(3)},
          {"pat_offset_y", D(4)},
          {"pat_angle", D(15)},
          {"pat_scale", D(50)},
          {"pat_link_with_layer", B(false)}},
         {{"GetStrokeEffectOptionsByName",
           {{"name", S("Plain")}},
           {{"size", D(5)},
            {"position", I(2)},
            {"mode", I(10)},
            {"opacity", D(90)},
            {"overprint", B(true)},
            {"fill_type", I(2)},
            {"color", Color(1, 2, 3)},
            {"pattern", S("Bubbles")},
            {"pat_offset_x", D(3)},
            {"pat_offset_y", D(4)},
            {"pat_angle", D(15)},
            {"pat_scale", D(50)},
            {"pat_link_with_layer", B(false)}}}}},
        // The advanced blending options: every switch on, and a mix that
        // differs from the defaults both ways.
        {"SetAdvancedBlendingOptionsByName",
         {{"layer_name", S("Plain")},
          {"knockout", I(2)},
          {"blend_int", B(true)},
          {"blend_clip", B(true)},
          {"transp_shapes", B(true)},
          {"layer_mask", B(true)},
          {"vector_mask", B(true)}},
         {{"GetAdvancedBlendingOptionsByName",
           {{"name", S("Plain")}},
           {{"knockout", I(2)},
            {"blend_int", B(true)},
            {"blend_clip", B(true)},
            {"transp_shapes", B(true)},
            {"layer_mask", B(true)},
            {"vector_mask", B(true)}}}}},
        {"SetAdvancedBlendingOptionsByID",
         {{"layer_id", I(3)},
          {"knockout", I(1)},
          {"blend_int", B(true)},
          {"blend_clip", B(false)},
          {"transp_shapes", B(false)},
          {"layer_mask", B(true)},
          {"vector_mask", B(false)}},
         {{"GetAdvancedBlendingOptionsByID",
           {{"id", I(3)}},
           {{"knockout", I(1)},
            {"blend_int", B(true)},
            {"blend_clip", B(false)},
            {"transp_shapes", B(false)},
            {"layer_mask", B(true)},
            {"vector_mask", B(false)}}}}},
    };
    const std::vector<NodeDescription> types = layerStyleNodeTypes();
    for (const RoundTrip& trip : trips) {
        const NodeDescription& setter = describedType(types, trip.setter);
        std::vector<std::string> ticked;
        for (const auto& [key, value] : trip.inputs) {
            for (const ParameterDeclaration& p : setter.parameters) {
                if (p.key == key && p.checkable)
                    ticked.push_back(key);
            }
        }
        for (const bool plugin : {false, true}) {
            SCOPED_TRACE(trip.setter + (plugin ? " set in the plug-in" : " set in the editor"));
            AsynchronousHost session;
            std::string error;
            ASSERT_TRUE(loadHostFixture(session.host(), kDocument, error)) << error;
            EXPECT_EQ(runCommandWithInputs(setter, trip.inputs, ticked, plugin), std::vector<OSErr>{noErr});
            expectQueryNodeCases(types, trip.reads);
        }
    }
    installPhotoshopLists(NodeSide::Editor, nullptr);
    installPhotoshopLists(NodeSide::Plugin, nullptr);
}

// Without a host (the editor's own state) every getter's node holds a value
// of its output's type (its fallback) and refuses it to a reader, since no
// query could ask; nothing else escapes into the caller.
TEST(LayerStyleNodesInTheEditor, WithoutAHostEveryGetterRefusesItsFallback)
{
    ReleaseCachedSuites();
    basicSuite = nullptr;
    ensureApplication();
    ensureParameterTypes();
    for (const NodeDescription& d : layerStyleNodeTypes()) {
        if (d.isCommand())
            continue;
        const auto node = prototypeFromDescription(d)->clone(false);
        for (int output = 0; output < static_cast<int>(d.outputs.size()); ++output) {
            EXPECT_TRUE(editorPullRefused(*node, output)) << d.identifier;
            EXPECT_EQ(node->declaredOutputValue(output).index(),
                      emptyValueOf(d.outputs[static_cast<std::size_t>(output)].type).index())
                << d.identifier << " output " << output;
        }
    }
}

// An effect's pattern is saved by name as the fill layers' is: the plug-in
// plays the name the editor chose whatever its own list holds at that
// position, and one its list lacks; a file with the position alone runs by
// the running program's name at that position.
TEST(LayerStyleCommandNodes, AnEffectPatternSavedByNameKeepsItsNameWhereTheListsDiffer)
{
    ensureApplication();
    ensureParameterTypes();
    const SavedPatternCase cases[] = {
        {"the name, not what stands at its place",
         "SetPatternOverlayEffectByName",
         {"Tiles", "Stone", "Clouds"},
         false,
         "Clouds"},
        {"a name the running list lacks still goes out", "SetStrokeEffectByName", {"Stone"}, false, "Clouds"},
        {"the bevel's texture", "SetBevelTextureEffectByName", {"Tiles", "Stone", "Clouds"}, false, "Clouds"},
        {"a file with the position only: the running list's name there",
         "SetPatternOverlayEffectByName",
         {"Tiles", "Stone", "Clouds"},
         true,
         "Stone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const InstalledPatternLists lists({"Bubbles", "Clouds", "Tiles"}, c.pluginList);
        const std::vector<NodeDescription> types = layerStyleNodeTypes();
        const NodeDescription& description = describedType(types, c.identifier);
        int pattern = -1;
        for (std::size_t i = 0; i < description.parameters.size(); ++i) {
            if (description.parameters[i].key == "pattern")
                pattern = static_cast<int>(i);
        }
        ASSERT_GE(pattern, 0);
        const auto node = prototypeFromDescription(description)->clone(false);
        node->parameter(0)->setValue(QStringLiteral("Plain"));
        node->parameter(pattern)->setValue(std::int32_t(1));
        node->parameter(pattern)->useValue = true;
        QJsonObject saved = node->save();
        QJsonObject parameters = saved.value("parameters").toObject();
        QJsonObject record = parameters.value("pattern").toObject();
        EXPECT_EQ(record.value("text").toString(), QStringLiteral("Clouds"));
        if (c.positionOnly) {
            record.remove("text");
            parameters.insert("pattern", record);
            saved.insert("parameters", parameters);
        }
        AsynchronousHost session;
        std::string error;
        ASSERT_TRUE(loadHostFixture(session.host(), kDocument, error)) << error;
        EXPECT_EQ(runSavedInPlugin(description, saved), std::vector<OSErr>{noErr});
        const std::string played = session.takePlayed(kEventSet, kDialogSilent);
        EXPECT_NE(played.find("'Ptrn' Objc 'Ptrn'"), std::string::npos) << played;
        EXPECT_NE(played.find("'Nm  ' TEXT \"" + c.played + "\""), std::string::npos) << played;
    }
}
