// The layer effect options against the in-memory host: every field of every
// class written to a layer and read back, the effect descriptors the set
// commands play (keys in order, clamps, shared keys, fresh and existing
// effects, copies of list effects), the readers' fallbacks, and a failed read
// of the style stopping the command instead of wiping the layer's copies.
#include <iterator>
#include <type_traits>

#include "photoshop/layerstyle/EffectFields.h"
#include "photoshop/layerstyle/LayerEffectOptions.h"
#include "photoshop/layerstyle/LayerEffects.h"
#include "platform/memhost/HostFixture.h"
#include "tests/photoshop/core/BuilderCases.h"

namespace layerEffectOptionsTest {

// Bottom to top, without background: "Plain" (index 1, ID 1) without
// effects, "Single" (2) with one drop shadow and a satin, "Listed" (3) with
// a list of two drop shadows and a bevel, "Top" (4) with a hidden pattern
// overlay, which is selected.
const char kDocument[] = R"({"documents": [{"name": "Styles", "layers": [
    {"name": "Plain"},
    {"name": "Single", "effects": {
        "DrSh": {"class": "DrSh", "enab": true, "Opct": {"unit": "#Prc", "value": 40},
                 "Md  ": {"enum": "BlnM", "value": "Scrn"}},
        "ChFX": {"class": "ChFX", "enab": true, "Dstn": {"unit": "#Pxl", "value": 5},
                 "Invr": true}}},
    {"name": "Listed", "effects": {
        "dropShadowMulti": [
            {"class": "DrSh", "enab": true, "present": true, "Opct": {"unit": "#Prc", "value": 10}},
            {"class": "DrSh", "enab": false, "present": true, "Opct": {"unit": "#Prc", "value": 20}}],
        "ebbl": {"class": "ebbl", "enab": false, "present": true,
                 "phase": {"class": "Pnt ", "Hrzn": 3, "Vrtc": 4},
                 "Ptrn": {"class": "Ptrn", "Nm  ": "Old"}}}},
    {"name": "Top", "effects": {"patternFill": {"class": "patternFill", "enab": false}}}],
  "selected": ["Top"]}]})";

// Gives each test the same four layers in a fresh host document, and a way to read a layer's style
// back as text. reload can also be called within a test, to drop what earlier commands have set on
// the layers.
class LayerEffects : public HostTest
{
protected:
    void SetUp() override
    {
        // reload works on host, so the base class's set-up has to run before it.
        HostTest::SetUp();
        reload();
    }
    // Replaces the host's documents with a newly loaded kDocument. The ASSERT leaves only this
    // function when loading fails. Called from SetUp, that failure keeps the test body from
    // running; called within a test, the test goes on and the failure is still recorded.
    void reload()
    {
        host->documents().documents().clear();
        std::string error;
        ASSERT_TRUE(loadHostFixture(*host, kDocument, error)) << error;
    }
    // Reads the stored style straight from the active document, without going through a command. A
    // layer that has no style gives an empty text and an unknown name gives "no layer", so a
    // misspelt name does not look like a layer without effects. The name is widened character by
    // character, so it must be plain ASCII.
    std::string styleOf(const char* layer)
    {
        HostDocument* doc = host->documents().active();
        for (const HostLayer& l : doc->layers)
            if (l.name == std::u16string(layer, layer + std::char_traits<char>::length(layer))) {
                const HostValue* style = l.extra.find(kKeyLayerEffects);
                return style && style->object ? descriptorText(*style->object, host.get()) : std::string();
            }
        return "no layer";
    }
};

// The number has a fraction, so a value cut to an integer on its way would show. It must lie
// inside the range of every unit float in the tables, or a clamp would change it and the round
// trip would fail. The Y offset differs from it in size and sign, so swapped coordinates or a lost
// sign show too.
constexpr double kNumber = 12.5;
constexpr double kOffsetY = -7.25;
constexpr std::int32_t kBlendWritten = 8; // Screen, the setters' list position it is read back as

// Gives every field of the class's table a value that survives its clamp,
// and sets every flag.
template<class O> void fillEveryField(O& options)
{
    // The switch is a member of its own, not a record in the table, so the loop below does not
    // reach it.
    options.enabled = true;
    const EffectTable& table = O::table();
    for (int field = 0; field < table.size(); ++field) {
        // The record's kind decides which typed accessor fits the field. A new kind needs a case
        // here, or its fields would be flagged while still holding their starting values.
        const EffectRecord& record = table.record(field);
        switch (record.kind) {
        case EffectValue::Boolean:
            options.boolean(field) = true;
            break;
        case EffectValue::BlendMode:
            options.integer(field) = kBlendWritten;
            break;
        case EffectValue::Colour:
            // Three different components, so that two of them exchanged would give another colour.
            options.color(field) = Color(10, 20, 30);
            break;
        case EffectValue::UnitFloat:
            options.decimal(field) = kNumber;
            break;
        case EffectValue::Contour:
            options.text(field) = "Cove";
            break;
        case EffectValue::Pattern:
            options.text(field) = "Bubbles";
            break;
        case EffectValue::Gradient:
            options.gradient(field) = GradientData::makeDefault();
            break;
        case EffectValue::Enumeration:
            // The second value of the enumeration's table, counted from 0; each enumeration
            // therefore needs at least two values for the round trip to hold.
            options.integer(field) = 1;
            break;
        case EffectValue::OffsetPair:
        case EffectValue::PhasePair:
            // Both halves of a pair have the same kind, so the coordinate tells them apart: 0 is X
            // and gets 12.5, the other is Y and gets -7.25.
            options.decimal(field) = record.coordinate == 0 ? kNumber : kOffsetY;
            break;
        }
        // Storing a value does not flag it. A field without its flag is normally left out of the
        // played effect, so the read back would find no key.
        options.markSet(field);
    }
}

// Gives field its value and sets its flag.
template<class T> void give(OptionValues& options, int field, T value)
{
    // std::get throws when T is not the type the field holds at this moment. A decimal therefore
    // has to be given as 150.0 and not 150, and a text as a std::string and not a bare literal.
    std::get<T>(options.value(field)) = std::move(value);
    options.markSet(field);
}

// Lets the round trip treat both kinds of class alike. A list class takes a copy number, counted
// from 0, by reference, because the call may change it; the others have no such parameter. The
// choice must be made with if constexpr, since the branch for the other kind would not compile.
template<class O> OSErr apply(O& options, NodeInterface* node)
{
    if constexpr (std::is_base_of_v<BaseListLayerOptions, O>) {
        std::int32_t copy = 0;
        return options.applyToLayer(copy, false, node);
    } else {
        return options.applyToLayer(false, node);
    }
}

// Copies are counted from 1 when reading but from 0 when writing, so copy 1 here is the copy 0
// that apply wrote.
template<class O> OSErr readBack(O& options, std::int32_t index)
{
    if constexpr (std::is_base_of_v<BaseListLayerOptions, O>)
        return options.readFromLayer(1, index);
    else
        return options.readFromLayer(index);
}

// Writes every field to the layer without effects, then reads each field by
// its index into a new options object and compares it with what was written.
template<class O> void expectRoundTrip(const char* name)
{
    SCOPED_TRACE(name);
    O written;
    // The layer is written by name and read below by index 1. Both address "Plain", so the two
    // ways of addressing have to agree.
    written.target = LayerTarget::byName("Plain");
    fillEveryField(written);
    RecordingNode node;
    // An ASSERT, because after a failed write the reads below would only repeat the failure for
    // every field.
    ASSERT_EQ(apply(written, &node), noErr);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
    const EffectTable& table = O::table();
    for (int field = 0; field < table.size(); ++field) {
        SCOPED_TRACE(field);
        const EffectRecord& record = table.record(field);
        // A new object for each field, so a value found in it comes from this one read and not
        // from an earlier one.
        O read;
        read.target = LayerTarget::byIndex(1);
        // A glow's gradient gives way to its colour: nothing to read.
        if (record.blockedBy >= 0) {
            // fillEveryField flagged the blocking field too, so the blocked one was not written,
            // and its read has to report an error rather than succeed with a default.
            EXPECT_EQ(readBack(read, field), kErrBWer);
            continue;
        }
        ASSERT_EQ(readBack(read, field), noErr);
        // The colour is compared as one ARGB number; the remaining kinds are compared as whole
        // variants, which also requires the type read back to be the type written.
        if (record.kind == EffectValue::BlendMode)
            EXPECT_EQ(read.integer(field), kBlendWritten);
        else if (record.kind == EffectValue::Colour)
            EXPECT_EQ(read.color(field).toArgb(), written.color(field).toArgb());
        else
            EXPECT_TRUE(read.value(field) == written.value(field));
    }
}

TEST_F(LayerEffects, EveryFieldOfEveryClassReadsBackWhatWasWritten)
{
    // The options argument serves only to carry its type, as expectRoundTrip makes its own
    // objects. The document is reloaded for each class because all of them write to "Plain". The
    // three bevel classes even share the one 'ebbl' effect, so a later class could otherwise read
    // what an earlier one left.
    const auto each = [&](auto name, auto options) {
        reload();
        expectRoundTrip<decltype(options)>(name);
    };
    each("drop shadow", DropShadowOptions());
    each("inner shadow", InnerShadowOptions());
    each("color overlay", ColorOverlayOptions());
    each("gradient overlay", GradientOverlayOptions());
    each("stroke", StrokeOptions());
    each("bevel", BevelOptions());
    each("bevel contour", BevelContourOptions());
    each("bevel texture", BevelTextureOptions());
    each("inner glow", InnerGlowOptions());
    each("outer glow", OuterGlowOptions());
    each("pattern overlay", PatternOverlayOptions());
    each("satin", SatinOptions());
    expectNoLeaks();
}

TEST_F(LayerEffects, SetCommandsPlayTheEffectOverTheAddressedLayersStyle)
{
    // In the expected texts 'null' addresses the 'Lefx' property of the target layer and 'T   '
    // holds the style that is sent. The order of the keys counts, since the whole text is
    // compared.
    const BuilderCase cases[] = {
        {"a drop shadow on a layer without effects is a list of one, clamped",
         [](NodeInterface* n) {
             // The layer has no style, so copy 0 starts a new list. An opacity of 150 is cut to
             // 100 and the distance of 12 passes unchanged. The contour is flagged but empty, and
             // no key appears for it.
             DropShadowOptions o;
             o.target = LayerTarget::byIndex(1);
             o.enabled = true;
             give(o, DropShadowOptions::Opacity, 150.0);
             give(o, DropShadowOptions::Distance, 12.0);
             o.markSet(DropShadowOptions::Contour); // empty: a shadow puts no contour
             std::int32_t copy = 0;
             return o.applyToLayer(copy, false, n);
         },
         kEventSet, kDialogSilent,
         "'null' obj \n  'Prpr' property 'Lefx'\n  'Lyr ' index 1\n'T   ' Objc 'Lefx'\n"
         "  \"dropShadowMulti\" VlLs\n    [0] Objc 'DrSh'\n      'enab' bool true\n"
         "      'Opct' UntF '#Prc' 100\n      'Dstn' UntF '#Pxl' 12\n"},
        {"a satin is sent alone, over the layer's satin",
         [](NodeInterface* n) {
             // The layer's own satin is the starting point: 'Invr' stays although it is not set
             // here, while 'enab' turns from true to false and 'Dstn' from 5 to 1, the given 0
             // being raised to the minimum. The layer's drop shadow is not sent along. The true
             // passed to applyToLayer is what asks for the dialog.
             SatinOptions o;
             o.target = LayerTarget::byName("Single");
             o.enabled = false;
             give(o, SatinOptions::Distance, 0.0);
             o.markSet(SatinOptions::Contour); // empty: a satin puts the contour all the same
             return o.applyToLayer(true, n);
         },
         kEventSet, kDialogDisplay,
         "'null' obj \n  'Prpr' property 'Lefx'\n  'Lyr ' name \"Single\"\n'T   ' Objc 'Lefx'\n"
         "  'ChFX' Objc 'ChFX'\n    'enab' bool false\n    'Dstn' UntF '#Pxl' 1\n    'Invr' bool true\n"
         "    'TrnS' Objc 'ShpC'\n      'Nm  ' TEXT \"\"\n"},
        {"copy 1 over a single shadow lists the old shadow first",
         [](NodeInterface* n) {
             // The layer has a shadow under the single key 'DrSh' and no list. That shadow is
             // copied to entry 0 so that copy 1 has something to follow, and the whole style is
             // sent, the single key and the satin included. The new entry does not inherit the old
             // shadow's opacity of 40. The angle of 400 is clamped to 360, not wrapped round to
             // 40.
             DropShadowOptions o;
             o.target = LayerTarget::byIdentifier(2);
             o.enabled = true;
             give(o, DropShadowOptions::Angle, 400.0);
             std::int32_t copy = 1;
             const OSErr result = o.applyToLayer(copy, false, n);
             EXPECT_EQ(copy, 1);
             return result;
         },
         kEventSet, kDialogSilent,
         "'null' obj \n  'Prpr' property 'Lefx'\n  'Lyr ' identifier 2\n'T   ' Objc 'Lefx'\n"
         "  'DrSh' Objc 'DrSh'\n    'enab' bool true\n    'Opct' UntF '#Prc' 40\n"
         "    'Md  ' enum 'BlnM' 'Scrn'\n  'ChFX' Objc 'ChFX'\n    'enab' bool true\n"
         "    'Dstn' UntF '#Pxl' 5\n    'Invr' bool true\n  \"dropShadowMulti\" VlLs\n"
         "    [0] Objc 'DrSh'\n      'enab' bool true\n      'Opct' UntF '#Prc' 40\n"
         "      'Md  ' enum 'BlnM' 'Scrn'\n    [1] Objc 'DrSh'\n      'enab' bool true\n"
         "      'lagl' UntF '#Ang' 360\n"},
        {"copy 5 of two copies adds a third",
         [](NodeInterface* n) {
             // The list has entries 0 and 1, so number 5 is brought down to 2, the next free
             // place, and written back for the caller. The two old entries and the bevel go
             // through unchanged, since the played style contains them all. The noise of -5 is
             // raised to 0.
             DropShadowOptions o;
             o.target = LayerTarget::byName("Listed");
             o.enabled = true;
             give(o, DropShadowOptions::Noise, -5.0);
             std::int32_t copy = 5;
             const OSErr result = o.applyToLayer(copy, false, n);
             EXPECT_EQ(copy, 2);
             return result;
         },
         kEventSet, kDialogSilent,
         "'null' obj \n  'Prpr' property 'Lefx'\n  'Lyr ' name \"Listed\"\n'T   ' Objc 'Lefx'\n"
         "  \"dropShadowMulti\" VlLs\n    [0] Objc 'DrSh'\n      'enab' bool true\n"
         "      \"present\" bool true\n      'Opct' UntF '#Prc' 10\n    [1] Objc 'DrSh'\n"
         "      'enab' bool false\n      \"present\" bool true\n      'Opct' UntF '#Prc' 20\n"
         "    [2] Objc 'DrSh'\n      'enab' bool true\n      'Nose' UntF '#Prc' 0\n"
         "  'ebbl' Objc 'ebbl'\n    'enab' bool false\n    \"present\" bool true\n"
         "    \"phase\" Objc 'Pnt '\n      'Hrzn' doub 3\n      'Vrtc' doub 4\n"
         "    'Ptrn' Objc 'Ptrn'\n      'Nm  ' TEXT \"Old\"\n"},
        {"copy 2 (from 0) of two rewrites the second",
         [](NodeInterface* n) {
             // The second entry is changed in place: 'enab' turns from false to true, "present"
             // and the opacity of 20 stay, and the colour is added at the end. The first entry is
             // sent as it was.
             DropShadowOptions o;
             o.target = LayerTarget::byIndex(3);
             o.enabled = true;
             give(o, DropShadowOptions::Colour, Color(1, 2, 3));
             std::int32_t copy = 1;
             return o.applyToLayer(copy, false, n);
         },
         kEventSet, kDialogSilent,
         "'null' obj \n  'Prpr' property 'Lefx'\n  'Lyr ' index 3\n'T   ' Objc 'Lefx'\n"
         "  \"dropShadowMulti\" VlLs\n    [0] Objc 'DrSh'\n      'enab' bool true\n"
         "      \"present\" bool true\n      'Opct' UntF '#Prc' 10\n    [1] Objc 'DrSh'\n"
         "      'enab' bool true\n      \"present\" bool true\n      'Opct' UntF '#Prc' 20\n"
         "      'Clr ' Objc 'RGBC'\n        'Rd  ' doub 1\n        'Grn ' doub 2\n"
         "        'Bl  ' doub 3\n  'ebbl' Objc 'ebbl'\n    'enab' bool false\n"
         "    \"present\" bool true\n    \"phase\" Objc 'Pnt '\n      'Hrzn' doub 3\n"
         "      'Vrtc' doub 4\n    'Ptrn' Objc 'Ptrn'\n      'Nm  ' TEXT \"Old\"\n"},
        {"a stroke with gradient and pattern: the pattern's angle and scale go last",
         [](NodeInterface* n) {
             // The gradient and the pattern share the keys 'Angl' and 'Scl ', and the later put
             // wins. The pattern's 45 replaces the gradient's 30, and its scale of 0.5, raised to
             // 1, replaces 200. Size 0 becomes 1 and fill type 7 comes out as 'SClr'. Each offset
             // was given with one coordinate only, and the other is put as 0. A flagged pattern is
             // put even with an empty name, unlike the shadow's contour.
             StrokeOptions o;
             o.target = LayerTarget::byIndex(1);
             o.enabled = true;
             give(o, StrokeOptions::Size, 0.0);
             give(o, StrokeOptions::FillType, 7);
             give(o, StrokeOptions::GradientStyle, 7);
             give(o, StrokeOptions::GradientOffsetX, 250.0);
             give(o, StrokeOptions::GradientAngle, 30.0);
             give(o, StrokeOptions::GradientScale, 200.0);
             give(o, StrokeOptions::Pattern, std::string());
             give(o, StrokeOptions::PatternScale, 0.5);
             give(o, StrokeOptions::PatternLinkWithLayer, true);
             give(o, StrokeOptions::PatternAngle, 45.0);
             give(o, StrokeOptions::PatternOffsetY, -3.0);
             std::int32_t copy = 0;
             return o.applyToLayer(copy, false, n);
         },
         kEventSet, kDialogSilent,
         "'null' obj \n  'Prpr' property 'Lefx'\n  'Lyr ' index 1\n'T   ' Objc 'Lefx'\n"
         "  \"frameFXMulti\" VlLs\n    [0] Objc 'FrFX'\n      'enab' bool true\n"
         "      'Sz  ' UntF '#Pxl' 1\n      'PntT' enum 'FrFl' 'SClr'\n      'Ofst' Objc 'Pnt '\n"
         "        'Hrzn' UntF '#Prc' 250\n        'Vrtc' UntF '#Prc' 0\n"
         "      'Type' enum 'GrdT' \"shapeburst\"\n      'Angl' UntF '#Ang' 45\n"
         "      'Scl ' UntF '#Prc' 1\n      'Ptrn' Objc 'Ptrn'\n        'Nm  ' TEXT \"\"\n"
         "      'Lnkd' bool true\n      \"phase\" Objc 'Pnt '\n        'Hrzn' UntF '#Prc' 0\n"
         "        'Vrtc' UntF '#Prc' -3\n"},
        {"a glow with colour and gradient keeps the colour",
         [](NodeInterface* n) {
             // Both fields are flagged, yet only 'Clr ' is played, because the gradient gives way
             // to the colour. Technique 5 comes out as 'PrBL', and a range of 0 is raised to 1.
             InnerGlowOptions o;
             o.target = LayerTarget::byIndex(1);
             o.enabled = true;
             give(o, InnerGlowOptions::Colour, Color(255, 128, 0));
             give(o, InnerGlowOptions::Gradient, GradientData::makeDefault());
             give(o, InnerGlowOptions::Technique, 5);
             give(o, InnerGlowOptions::Range, 0.0);
             return o.applyToLayer(false, n);
         },
         kEventSet, kDialogSilent,
         "'null' obj \n  'Prpr' property 'Lefx'\n  'Lyr ' index 1\n'T   ' Objc 'Lefx'\n"
         "  'IrGl' Objc 'IrGl'\n    'enab' bool true\n    'Clr ' Objc 'RGBC'\n"
         "      'Rd  ' doub 255\n      'Grn ' doub 128\n      'Bl  ' doub 0\n"
         "    'GlwT' enum 'BETE' 'PrBL'\n    'Inpr' UntF '#Prc' 1\n"},
        {"the bevel contour switch supplies the contour a bevel lacks",
         [](NodeInterface* n) {
             // For this class enabled means the "useShape" switch, not the effect: false goes
             // there, while the bevel's own 'enab' turns from false to true. The contour is not
             // flagged, but it is put all the same, as the layer's bevel has no 'MpgS' yet.
             BevelContourOptions o;
             o.target = LayerTarget::byName("Listed");
             o.enabled = false;
             o.text(BevelContourOptions::Contour) = "Cove";
             return o.applyToLayer(false, n);
         },
         kEventSet, kDialogSilent,
         "'null' obj \n  'Prpr' property 'Lefx'\n  'Lyr ' name \"Listed\"\n'T   ' Objc 'Lefx'\n"
         "  'ebbl' Objc 'ebbl'\n    'enab' bool true\n    \"present\" bool true\n"
         "    \"phase\" Objc 'Pnt '\n      'Hrzn' doub 3\n      'Vrtc' doub 4\n"
         "    'Ptrn' Objc 'Ptrn'\n      'Nm  ' TEXT \"Old\"\n    \"useShape\" bool false\n"
         "    'MpgS' Objc 'ShpC'\n      'Nm  ' TEXT \"Cove\"\n"},
        {"a texture with only its Y phase keeps the X of the bevel's phase",
         [](NodeInterface* n) {
             // The bevel has a pattern, so the unflagged "New" is not used and "Old" stays. The
             // phase starts from the layer's 3 and 4, and only Y is replaced, giving 3 and 9; the
             // numbers keep the plain 'doub' form they had. The depth of -2000 is raised to -1000.
             BevelTextureOptions o;
             o.target = LayerTarget::byName("Listed");
             o.enabled = true;
             o.text(BevelTextureOptions::Pattern) = "New";
             give(o, BevelTextureOptions::OffsetY, 9.0);
             give(o, BevelTextureOptions::Depth, -2000.0);
             return o.applyToLayer(false, n);
         },
         kEventSet, kDialogSilent,
         "'null' obj \n  'Prpr' property 'Lefx'\n  'Lyr ' name \"Listed\"\n'T   ' Objc 'Lefx'\n"
         "  'ebbl' Objc 'ebbl'\n    'enab' bool true\n    \"present\" bool true\n"
         "    \"phase\" Objc 'Pnt '\n      'Hrzn' doub 3\n      'Vrtc' doub 9\n"
         "    'Ptrn' Objc 'Ptrn'\n      'Nm  ' TEXT \"Old\"\n    \"useTexture\" bool true\n"
         "    \"textureDepth\" UntF '#Prc' -1000\n"},
        {"a new bevel: style, technique and direction out of their tables",
         [](NodeInterface* n) {
             // Numbers outside the tables are not refused but replaced: style 9 gives 'OtrB',
             // technique 9 gives 'SfBL', direction 5 gives 'Out ' and highlight mode 99 gives
             // 'Nrml'. The decimals are clamped at both ends, depth 0 to 1 and soften 20 to 16.
             BevelOptions o;
             o.target = LayerTarget::byIndex(1);
             o.enabled = true;
             give(o, BevelOptions::Style, 9);
             give(o, BevelOptions::Technique, 9);
             give(o, BevelOptions::Direction, 5);
             give(o, BevelOptions::Depth, 0.0);
             give(o, BevelOptions::Soften, 20.0);
             give(o, BevelOptions::HighlightMode, 99);
             return o.applyToLayer(false, n);
         },
         kEventSet, kDialogSilent,
         "'null' obj \n  'Prpr' property 'Lefx'\n  'Lyr ' index 1\n'T   ' Objc 'Lefx'\n"
         "  'ebbl' Objc 'ebbl'\n    'enab' bool true\n    'bvlS' enum 'BESl' 'OtrB'\n"
         "    'bvlT' enum 'bvlT' 'SfBL'\n    'srgR' UntF '#Prc' 1\n    'bvlD' enum 'BESs' 'Out '\n"
         "    'Sftn' UntF '#Pxl' 16\n    'hglM' enum 'BlnM' 'Nrml'\n"},
        {"a new gradient overlay: style 7 is a diamond, one offset gives both",
         [](NodeInterface* n) {
             // The number 7 gives 'Dmnd' here but "shapeburst" in the stroke case above, so a
             // style number holds only for its own class. The Y offset was not given, and with no
             // stored pair to take it from it becomes 0.
             GradientOverlayOptions o;
             o.target = LayerTarget::byIndex(1);
             o.enabled = true;
             give(o, GradientOverlayOptions::Style, 7);
             give(o, GradientOverlayOptions::OffsetX, 5.0);
             std::int32_t copy = 0;
             return o.applyToLayer(copy, false, n);
         },
         kEventSet, kDialogSilent,
         "'null' obj \n  'Prpr' property 'Lefx'\n  'Lyr ' index 1\n'T   ' Objc 'Lefx'\n"
         "  \"gradientFillMulti\" VlLs\n    [0] Objc 'GrFl'\n      'enab' bool true\n"
         "      'Type' enum 'GrdT' 'Dmnd'\n      'Ofst' Objc 'Pnt '\n        'Hrzn' UntF '#Prc' 5\n"
         "        'Vrtc' UntF '#Prc' 0\n"},
        {"a pattern overlay: key in order, offsets last",
         [](NodeInterface* n) {
             // The fields are given in a mixed order on purpose: the played keys follow the
             // class's write order, with the blend mode first and the phase last. The scale of
             // 2000 is cut to 1000. This class has no copies, so the effect stands directly under
             // its key and not in a list.
             PatternOverlayOptions o;
             o.target = LayerTarget::byIndex(1);
             o.enabled = true;
             give(o, PatternOverlayOptions::OffsetX, 1.0);
             give(o, PatternOverlayOptions::Pattern, std::string("Bubbles"));
             give(o, PatternOverlayOptions::Scale, 2000.0);
             give(o, PatternOverlayOptions::BlendMode, 23);
             return o.applyToLayer(false, n);
         },
         kEventSet, kDialogSilent,
         "'null' obj \n  'Prpr' property 'Lefx'\n  'Lyr ' index 1\n'T   ' Objc 'Lefx'\n"
         "  \"patternFill\" Objc \"patternFill\"\n    'enab' bool true\n"
         "    'Md  ' enum 'BlnM' 'H   '\n    'Ptrn' Objc 'Ptrn'\n      'Nm  ' TEXT \"Bubbles\"\n"
         "    'Scl ' UntF '#Prc' 1000\n    \"phase\" Objc 'Pnt '\n      'Hrzn' UntF '#Prc' 1\n"
         "      'Vrtc' UntF '#Prc' 0\n"},
        {"hide the second drop shadow",
         [](NodeInterface* n) { return PsSetLayerEffectEnabled(LayerTarget::byName("Listed"), 9, 2, false, n); },
         kEventHide, kDialogSilent,
         "'null' VlLs\n  [0] obj \n    'DrSh' index 2\n    'Lyr ' name \"Listed\"\n"},
        {"show the pattern overlay of the current layer",
         [](NodeInterface* n) { return PsSetLayerEffectEnabled(LayerTarget::current(), 7, 1, true, n); },
         kEventShow, kDialogSilent,
         "'null' VlLs\n  [0] obj \n    \"patternFill\" index 1\n"
         "    'Lyr ' enumerated 'Ordn' 'Trgt'\n"},
    };
    // The last two cases send no style: showing and hiding have events of their own, and the
    // reference names the effect and its copy, counted from 1. Effect number 9 stands for 'DrSh'
    // and 7 for "patternFill". Passing reload as the set-up lets the cases rely on the fixture's
    // layers.
    expectPlays(*host, std::begin(cases), std::end(cases), [this] { reload(); });
}

// What the readers find: the list before the single key, copies counted from
// 1, and nothing read (a layer without the effect, a copy past the list) an
// error, never a success that leaves the field as it was.
TEST_F(LayerEffects, ReadersFindTheCopyAndFailWhenThereIsNothingToRead)
{
    // The inputs of one read and what it has to give: the result code, and the opacity afterwards,
    // which is -1 where nothing may have been read.
    struct Case
    {
        const char* name;
        LayerTarget target;
        std::int32_t copy;
        OSErr result;
        double opacity; // field 2, preset to -1
    };
    // A single shadow answers for any copy number, 3 included, while a list accepts only 1 to its
    // length, so 0 and 3 fail on a list of two. The code for a layer without effects depends on
    // the addressing: kErrBWer by index, kErrParm by name. Callers should therefore test for noErr
    // and not for one particular error.
    const Case cases[] = {
        {"a single shadow is read for any copy", LayerTarget::byName("Single"), 3, noErr, 40},
        {"the second copy of the list", LayerTarget::byIndex(3), 2, noErr, 20},
        {"a copy past the list", LayerTarget::byIndex(3), 3, kErrBWer, -1},
        {"copy 0 of a list", LayerTarget::byIdentifier(3), 0, kErrBWer, -1},
        {"a layer without effects by index", LayerTarget::byIndex(1), 1, kErrBWer, -1},
        {"a layer without effects by name", LayerTarget::byName("Plain"), 1, kErrParm, -1},
        {"a layer with other effects", LayerTarget::current(), 1, kErrBWer, -1},
        {"no such layer", LayerTarget::byName("Nobody"), 1, kHostErrNoSuchElement, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DropShadowOptions o;
        o.target = c.target;
        // No opacity read from the fixture is negative, so -1 still standing afterwards proves
        // that a failed read left the field alone.
        o.decimal(DropShadowOptions::Opacity) = -1;
        EXPECT_EQ(o.readFromLayer(c.copy, 2), c.result);
        EXPECT_EQ(o.decimal(DropShadowOptions::Opacity), c.opacity);
    }
    SatinOptions satin;
    satin.target = LayerTarget::byIndex(2);
    // The satin is no list effect, so its reader takes only the field index; 8 is the Invert field
    // checked below.
    EXPECT_EQ(satin.readFromLayer(8), noErr);
    EXPECT_TRUE(satin.boolean(SatinOptions::Invert));
    EXPECT_EQ(satin.readFromLayer(2), kErrBWer) << "a key the effect lacks";
    EXPECT_EQ(satin.readFromLayer(42), noErr) << "an index the class does not have reads nothing";
    BevelTextureOptions texture;
    texture.target = LayerTarget::byIndex(3);
    // Fields 2 and 3 are the two halves of the one "phase" object, and each is read by its own
    // index. The bevel is switched off in the fixture, which does not keep its values from being
    // read.
    EXPECT_EQ(texture.readFromLayer(2), noErr);
    EXPECT_EQ(texture.readFromLayer(3), noErr);
    EXPECT_EQ(texture.decimal(BevelTextureOptions::OffsetX), 3);
    EXPECT_EQ(texture.decimal(BevelTextureOptions::OffsetY), 4);
    EXPECT_EQ(texture.readFromLayer(1), noErr);
    EXPECT_EQ(texture.text(BevelTextureOptions::Pattern), "Old");
    DropShadowOptions shadow;
    shadow.target = LayerTarget::byIndex(2);
    // The arguments are the copy, from 1, and the field, from 0: the blend mode of the single
    // shadow.
    EXPECT_EQ(shadow.readFromLayer(1, 0), noErr);
    EXPECT_EQ(shadow.integer(DropShadowOptions::BlendMode), 8) << "Screen, at its position in the setters' list";
}

// A read of an enumeration or object of another type or class is refused.
TEST_F(LayerEffects, ReadsRefuseValuesOfAnotherTypeOrClass)
{
    // The storage counts layers from 0 and LayerTarget from 1, so entry 0 is "Plain", addressed as
    // index 1 below. The style is put together by hand, because it needs mismatched values that
    // the setters would not write.
    HostLayer& layer = host->documents().active()->layers.edit(0);
    HostDescriptor bevel;
    bevel.put(kKeyBevelStyle, HostValue::enumerated(kEnumTypeBevelStyle, kEnumBevelEmboss));
    // The right enumeration type with a value that is not in the table of directions.
    bevel.put(kKeyBevelDirection, HostValue::enumerated(kEnumTypeBevelDirection, fourCharCode("Sdwy")));
    // The reverse: a known blend mode, but under the type of the gradient styles.
    bevel.put(kKeyHighlightMode, HostValue::enumerated(kEnumTypeGradientType, kEnumBlendNormal));
    bevel.put(kKeyShadowMode, HostValue::enumerated(kEnumTypeBlendMode, host->stringId(kIdPassThrough)));
    // A point stands where a colour belongs, and on the next line a contour object of the right
    // class is left without its name.
    bevel.put(kKeyHighlightColor, HostValue::objectValue(kClassPoint, HostDescriptor()));
    bevel.put(kKeyContour, HostValue::objectValue(kClassContour, HostDescriptor()));
    HostDescriptor style;
    style.put(kEffectBevelEmboss, HostValue::objectValue(kEffectBevelEmboss, bevel));
    layer.extra.put(kKeyLayerEffects, HostValue::objectValue(kClassLayerEffects, style));
    BevelOptions o;
    o.target = LayerTarget::byIndex(1);
    EXPECT_EQ(o.readFromLayer(0), noErr);
    // The stored value is turned back into its position in the table of styles, here 2.
    EXPECT_EQ(o.integer(BevelOptions::Style), 2);
    // Any preset other than the starting value would do; it must still be there after the refused
    // read.
    o.integer(BevelOptions::Direction) = 7;
    EXPECT_EQ(o.readFromLayer(3), kErrBWer) << "a value outside the table";
    EXPECT_EQ(o.integer(BevelOptions::Direction), 7);
    EXPECT_EQ(o.readFromLayer(11), kErrBWer) << "an enumeration of another type";
    EXPECT_EQ(o.readFromLayer(14), noErr);
    // An unknown blend mode is treated differently from an unknown direction: the read succeeds
    // and gives -1, so whoever uses the position has to check for it before indexing a list.
    EXPECT_EQ(o.integer(BevelOptions::ShadowMode), -1) << "pass through, which the setters' list does not hold";
    EXPECT_EQ(o.readFromLayer(12), kErrBWer) << "a colour of another class";
    EXPECT_EQ(o.readFromLayer(9), kErrBWer) << "a contour without a name";
}

// The switches and the counter over the three layers' styles. A copy the
// layer answered without is not found, with no error; a layer that does not
// answer, or an effect number outside the list, is an error.
TEST_F(LayerEffects, StateAndCountFindCopiesByNumber)
{
    // One row serves three functions: found is expected from both lookups, findResult only from
    // the one that returns an error code, and count with countResult from the counter.
    struct Case
    {
        const char* name;
        LayerTarget target;
        std::int32_t effect;
        std::int32_t copy;
        bool found;
        OSErr findResult;
        std::uint32_t count;
        OSErr countResult;
    };
    // Marks the rows where the counter must leave its output alone. That includes a layer without
    // effects, which returns noErr all the same, so a caller has to set the count to 0 beforehand.
    const std::uint32_t untouched = 77;
    // Lookups are stricter here than in the readers above: a single shadow is found as copy 1
    // only, while readFromLayer took it for copy 3 too. An effect missing from a style that exists
    // counts as 0. Number 10 is refused, and a missing layer passes on the host's own error.
    const Case cases[] = {
        {"list copy 2", LayerTarget::byIndex(3), 9, 2, true, noErr, 2, noErr},
        {"list copy 3", LayerTarget::byIndex(3), 9, 3, false, noErr, 2, noErr},
        {"list copy 0", LayerTarget::byIndex(3), 9, 0, false, noErr, 2, noErr},
        {"single shadow copy 1", LayerTarget::byName("Single"), 9, 1, true, noErr, 1, noErr},
        {"single shadow copy 2", LayerTarget::byName("Single"), 9, 2, false, noErr, 1, noErr},
        {"satin copy 2", LayerTarget::byIdentifier(2), 4, 2, false, noErr, 1, noErr},
        {"an absent effect", LayerTarget::byIdentifier(2), 1, 1, false, noErr, 0, noErr},
        {"pattern overlay by its text id", LayerTarget::current(), 7, 1, true, noErr, 1, noErr},
        {"a layer without effects", LayerTarget::byIndex(1), 9, 1, false, noErr, untouched, noErr},
        {"a layer without effects, by name", LayerTarget::byName("Plain"), 9, 1, false, noErr, untouched, noErr},
        {"a number outside the list", LayerTarget::byIndex(3), 10, 1, false, kErrBWer, untouched, kErrBWer},
        {"no such layer", LayerTarget::byName("Nobody"), 0, 1, false, kHostErrNoSuchElement, untouched,
         kHostErrNoSuchElement},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created with false so that it starts out empty; the check for a null descriptor after a
        // failed lookup depends on that.
        Auto_PIActionDescriptor copy(false);
        // This lookup returns only whether the copy was found, so an error and a missing copy look
        // alike. The one below keeps them apart.
        EXPECT_EQ(PsGetLayerEffectState(c.target, c.effect, c.copy, copy), c.found);
        EXPECT_EQ(copy.get() != nullptr, c.found);
        Auto_PIActionDescriptor found(false);
        // Starts as the opposite of what is expected, so the function has to set it itself, also
        // when it returns an error.
        bool isFound = !c.found;
        EXPECT_EQ(PsFindLayerEffectCopy(c.target, c.effect, c.copy, found, isFound), c.findResult);
        EXPECT_EQ(isFound, c.found);
        EXPECT_EQ(found.get() != nullptr, c.found);
        std::uint32_t count = untouched;
        EXPECT_EQ(PsGetLayerEffectCount(c.target, c.effect, count), c.countResult);
        EXPECT_EQ(count, c.count);
    }
    DescriptorTypeID key = 0, effectClass = 0, list = 0;
    // Starts as true so that the lookup has to clear it: the satin, effect number 4, has no list
    // form.
    bool isList = true;
    EXPECT_EQ(LayerEffectIndexToKeys(4, key, effectClass, isList, list), noErr);
    EXPECT_EQ(key, kEffectSatin);
    EXPECT_FALSE(isList);
    EXPECT_EQ(LayerEffectIndexToKeys(-1, key, effectClass, isList, list), kErrBWer);
    expectNoLeaks();
}

// An object under the effect's key whose class is another effect's is no
// copy of it: not found, with no error; the count does not look at classes.
TEST_F(LayerEffects, ACopyOfAnotherClassIsNotFound)
{
    // "Plain" gets a style of its own making here: under the satin's key stands an object of the
    // drop shadow's class.
    HostLayer& plain = host->documents().active()->layers.edit(0);
    HostDescriptor shadow;
    shadow.put(kKeyEnabled, HostValue::boolValue(true));
    HostDescriptor style;
    style.put(kEffectSatin, HostValue::objectValue(kEffectDropShadow, shadow));
    plain.extra.put(kKeyLayerEffects, HostValue::objectValue(kClassLayerEffects, style));
    // Tried both by index and by name, since the two can answer differently, as the readers' error
    // codes showed for this very layer.
    for (const LayerTarget& target : {LayerTarget::byIndex(1), LayerTarget::byName("Plain")}) {
        Auto_PIActionDescriptor copy(false);
        // Set to true so that the lookup must clear it; noErr alone would not tell the caller that
        // there is no copy.
        bool found = true;
        EXPECT_EQ(PsFindLayerEffectCopy(target, 4, 1, copy, found), noErr);
        EXPECT_FALSE(found);
        EXPECT_EQ(copy.get(), nullptr);
        std::uint32_t count = 0;
        EXPECT_EQ(PsGetLayerEffectCount(target, 4, count), noErr);
        // The count is 1 although copy 1 was not found just above, so a count does not guarantee
        // that every copy it includes can be fetched.
        EXPECT_EQ(count, 1u);
    }
    expectNoLeaks();
}

// The host keeps what the commands set: a single effect merges into the
// style, hiding a copy clears its 'enab'.
TEST_F(LayerEffects, TheHostMergesASetEffectAndHidesOneCopy)
{
    // "Listed" has no satin yet. The command sends the satin alone, so the shadows and the bevel
    // survive only if the host merges what it gets into the stored style.
    SatinOptions satin;
    satin.target = LayerTarget::byIndex(3);
    satin.enabled = true;
    RecordingNode node;
    ASSERT_EQ(satin.applyToLayer(false, &node), noErr);
    // The line break and indent belong to the searched text: they tie 'enab' to the satin, as
    // other effects have the same key.
    EXPECT_NE(styleOf("Listed").find("'ChFX' Objc 'ChFX'\n  'enab' bool true\n"), std::string::npos);
    EXPECT_NE(styleOf("Listed").find("\"dropShadowMulti\""), std::string::npos) << "the other effects stay";
    EXPECT_NE(styleOf("Listed").find("'ebbl'"), std::string::npos);
    // Copy 1 is switched on in the fixture, so finding it off afterwards is the work of this call.
    ASSERT_EQ(PsSetLayerEffectEnabled(LayerTarget::byIndex(3), 9, 1, false, &node), noErr);
    Auto_PIActionDescriptor copy(false);
    ASSERT_TRUE(PsGetLayerEffectState(LayerTarget::byIndex(3), 9, 1, copy));
    // Starts as true, so a read that did not fill it would be noticed.
    bool enabled = true;
    EXPECT_EQ(copy.getBoolean(kKeyEnabled, enabled), noErr);
    EXPECT_FALSE(enabled);
    // Here the host refuses, as the list has two copies. Effect number 10 below fails with a
    // different code, since it stands for no effect.
    EXPECT_EQ(PsSetLayerEffectEnabled(LayerTarget::byIndex(3), 9, 5, true, &node), kHostErrNoSuchElement)
        << "a copy the layer does not have";
    EXPECT_EQ(PsSetLayerEffectEnabled(LayerTarget::byIndex(3), 10, 1, true, &node), kErrBWer);
    // The four commands reported in call order, failures included. The state lookup in between has
    // no node and adds nothing.
    EXPECT_EQ(node.reports(), (std::vector<OSErr>{noErr, noErr, kHostErrNoSuchElement, kErrBWer}));
}

// A style that cannot be read, or a copy of its list that cannot be taken,
// stops the command: it is reported once and nothing is played, so the
// layer keeps all its copies.
TEST_F(LayerEffects, AFailedReadOfTheStyleStopsTheCommand)
{
    // The faults hit three successive steps of collecting the existing copies: reading the layer's
    // style, counting its list, and fetching an object from it.
    const HostFault faults[] = {
        HostFault::on(HostCall::ControlGet, kHostErrInjected),
        HostFault::on(HostCall::ListGetCount, kHostErrInjected),
        HostFault::on(HostCall::ListGetObject, kHostErrInjected, 2),
    };
    for (const HostFault& fault : faults) {
        // Each pass needs the fixture's two shadows again, whatever the pass before it did.
        reload();
        // Taken before the fault is set, and compared only after it is cleared, so the injected
        // error can touch nothing but the command.
        const std::string before = styleOf("Listed");
        host->clearPlays();
        host->clearFaults();
        host->injectFault(fault);
        DropShadowOptions o;
        o.target = LayerTarget::byName("Listed");
        o.enabled = true;
        // Copy 0 is the dangerous number: if a failed read passed for a layer without effects, a
        // list of one would be played, and the layer's second shadow would be lost.
        std::int32_t copy = 0;
        RecordingNode node;
        EXPECT_EQ(o.applyToLayer(copy, false, &node), kHostErrInjected);
        // Exactly one entry: the error must not be reported both where it happens and again by the
        // command that passes it on.
        EXPECT_EQ(node.reports(), std::vector<OSErr>{kHostErrInjected});
        EXPECT_TRUE(host->plays().empty());
        host->clearFaults();
        // The empty list of plays shows that nothing was sent; this shows that the stored style
        // was not altered in any other way.
        EXPECT_EQ(styleOf("Listed"), before);
    }
    // The single form stops the same way.
    host->injectFault(HostFault::on(HostCall::ControlGet, kHostErrInjected));
    SatinOptions satin;
    RecordingNode node;
    // A satin is sent merged over the layer's own, so this command has to read the style first as
    // well, and it stops at that read.
    EXPECT_EQ(satin.applyToLayer(false, &node), kHostErrInjected);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{kHostErrInjected});
    EXPECT_TRUE(host->plays().empty());
}

} // namespace layerEffectOptionsTest
