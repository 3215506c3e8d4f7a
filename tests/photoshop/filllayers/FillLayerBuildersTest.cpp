// The fill-layer builders: the one event each plays with its keys in order,
// the dialog option and the one report; and the readers, which take back
// what the builders wrote through the host's fill layers.
#include <iterator>

#include "photoshop/filllayers/FillLayerBuilders.h"
#include "platform/memhost/HostFixture.h"
#include "tests/photoshop/core/BuilderCases.h"
#include "tests/photoshop/filllayers/FieldsSet.h"

namespace {

const char kNewContentLayer[] = "'null' obj \n  \"contentLayer\" class\n";
const char kWhite[] = "      'Rd  ' doub 255\n      'Grn ' doub 255\n      'Bl  ' doub 255\n";

// A two-stop gradient as GradientDescriptor writes it under 'Grad'.
std::string gradientText(const std::string& indent)
{
    // The indent is that of the object holding the gradient: four spaces inside a new layer's
    // 'Type', two inside the 'T   ' of a setter. The stops run from black at 0 to white at 4096
    // with full opacity at both ends, which is what options with an untouched gradient field
    // produce.
    return indent + "'Grad' Objc 'Grdn'\n" + indent + "  'Nm  ' TEXT \"Custom\"\n" + indent +
           "  'Intr' doub 4096\n" + indent + "  'GrdF' enum 'GrdF' 'CstS'\n" + indent + "  'Clrs' VlLs\n" + indent +
           "    [0] Objc 'Clrt'\n" + indent + "      'Clr ' Objc 'RGBC'\n" + indent + "        'Rd  ' doub 0\n" +
           indent + "        'Grn ' doub 0\n" + indent + "        'Bl  ' doub 0\n" + indent +
           "      'Type' enum 'Clry' 'UsrS'\n" + indent + "      'Lctn' long 0\n" + indent +
           "      'Mdpn' long 50\n" + indent + "    [1] Objc 'Clrt'\n" + indent + "      'Clr ' Objc 'RGBC'\n" +
           indent + "        'Rd  ' doub 255\n" + indent + "        'Grn ' doub 255\n" + indent +
           "        'Bl  ' doub 255\n" + indent + "      'Type' enum 'Clry' 'UsrS'\n" + indent +
           "      'Lctn' long 4096\n" + indent + "      'Mdpn' long 50\n" + indent + "  'Trns' VlLs\n" + indent +
           "    [0] Objc 'TrnS'\n" + indent + "      'Opct' UntF '#Prc' 100\n" + indent + "      'Lctn' long 0\n" +
           indent + "      'Mdpn' long 50\n" + indent + "    [1] Objc 'TrnS'\n" + indent +
           "      'Opct' UntF '#Prc' 100\n" + indent + "      'Lctn' long 4096\n" + indent + "      'Mdpn' long 50\n";
}

// The text for options left at their defaults, with the gradient after the offset as the last key.
// Two rows share it, and as a namespace-scope string it outlives the tables that hold its c_str().
const std::string kGradientDefaults = std::string("'null' obj \n  \"contentLayer\" class\n") +
                                      "'Usng' Objc \"contentLayer\"\n  'Type' Objc \"gradientLayer\"\n"
                                      "    'Type' enum 'GrdT' 'Lnr '\n    'Angl' UntF '#Ang' 90\n"
                                      "    'Scl ' UntF '#Prc' 100\n    'Rvrs' bool false\n    'Dthr' bool false\n"
                                      "    'Algn' bool true\n    'Ofst' Objc 'Pnt '\n"
                                      "      'Hrzn' UntF '#Prc' 0\n      'Vrtc' UntF '#Prc' 0\n" +
                                      gradientText("    ");

// Bundles the options common to the three kinds of fill layer. The label and the mode are list
// indexes and the opacity is a percentage; nothing is checked or clamped here.
FillLayerCreation named(const std::string& name, bool clip, std::int32_t label, std::int32_t mode, double opacity)
{
    FillLayerCreation layer;
    layer.name = name;
    layer.clip = clip;
    layer.colorLabel = label;
    layer.blendMode = mode;
    layer.opacity = opacity;
    return layer;
}

using G = GradientFillOptions;
using P = PatternFillOptions;

// All eight values differ from the defaults in kGradientDefaults, such as -45 against 90 and Align
// false against true, so a field the builder dropped or swapped would show. The gradient itself
// stays at its default, and no field is marked as set.
GradientFillOptions radial()
{
    GradientFillOptions fill;
    fill.integer(G::Style) = 1;
    fill.decimal(G::Angle) = -45;
    fill.decimal(G::Scale) = 150;
    fill.boolean(G::Reverse) = true;
    fill.boolean(G::Dither) = true;
    fill.boolean(G::Align) = false;
    fill.decimal(G::OffsetX) = 12.5;
    fill.decimal(G::OffsetY) = -7;
    return fill;
}

// Gives all six pattern fields a value but marks none as set. A make writes them anyway, while a
// setter writes only what the test marks with withSet. Link is the field that ends up under
// 'Algn'.
PatternFillOptions bubbles()
{
    PatternFillOptions fill;
    fill.text(P::Pattern) = "Bubbles";
    fill.decimal(P::Angle) = 30;
    fill.decimal(P::Scale) = 250;
    fill.boolean(P::Link) = false;
    fill.decimal(P::PhaseX) = 3;
    fill.decimal(P::PhaseY) = 4.5;
    return fill;
}


// Loads one layer of each fill kind, one without a fill and a spare solid colour that a test can
// damage.
class FillLayerTest : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        std::string error;
        // Tests address these layers by place: index 0 is the background, 2 is Red, 3 is Ramp and
        // 4 is Tiles. Ids start at 1, so Ramp is identifier 4. Adding a layer in the middle would
        // shift both.
        ASSERT_TRUE(loadHostFixture(*host, R"({"documents": [{"name": "Poster", "layers": [
            {"name": "Background", "background": true},
            {"name": "Plain"},
            {"name": "Red", "fill": {"solidColor": [200, 10, 30]}},
            {"name": "Ramp", "fill": {"gradient": {"type": "Dmnd", "angle": 12, "scale": 80, "reverse": true,
                "dither": false, "align": true, "offset": [5, 6],
                "colors": [{"location": 0, "color": [10, 20, 30]}, {"location": 100, "color": [40, 50, 60]}],
                "opacities": [{"location": 0, "opacity": 100}, {"location": 100, "opacity": 50}]}}},
            {"name": "Tiles", "fill": {"pattern": {"name": "Bubbles", "angle": 15, "scale": 40, "align": false,
                "phase": [1.5, 2]}}},
            {"name": "Odd", "fill": {"solidColor": [1, 2, 3]}}]}]})",
                                    error))
            << error;
    }
};

} // namespace

// In a new layer the common options come first and the contents last, under 'Type'. A common
// option is written only when it departs from its default, while the contents are written in full.
TEST_F(FillLayerTest, NewFillLayersWriteTheLayerOptionsUnderTheirConditionsThenTheContents)
{
    // The pattern row shows that zero is a real opacity: 0 is written to 'Opct', while clip false,
    // label 0 and mode 0 leave no key. Its phase has plain doubles, unlike the gradient's offset,
    // which is in percent.
    const BuilderCase cases[] = {
        {"solid colour with every default: no layer option, but the contents",
         [](NodeInterface* n) { return PsMakeSolidColorFillLayer(false, {}, Color(255, 255, 255), n); }, kEventMake,
         kDialogSilent,
         "'null' obj \n  \"contentLayer\" class\n'Usng' Objc \"contentLayer\"\n  'Type' Objc \"solidColorLayer\"\n"
         "    'Clr ' Objc 'RGBC'\n      'Rd  ' doub 255\n      'Grn ' doub 255\n      'Bl  ' doub 255\n"},
        {"solid colour with every layer option, and the dialog",
         [](NodeInterface* n) {
             // Label 5 gives 'Bl  ', mode 3 gives 'Mltp' and the clip flag gives 'Grup'. The keys
             // follow their own order, not the argument order: name, opacity, mode, label, clip.
             // 'Clr ' occurs twice, as the label in the outer object and as the fill colour inside
             // 'Type'.
             return PsMakeSolidColorFillLayer(true, named("Sky", true, 5, 3, 40.5), Color(1, 2, 3), n);
         },
         kEventMake, kDialogDisplay,
         "'null' obj \n  \"contentLayer\" class\n'Usng' Objc \"contentLayer\"\n  'Nm  ' TEXT \"Sky\"\n"
         "  'Opct' UntF '#Prc' 40.5\n  'Md  ' enum 'BlnM' 'Mltp'\n  'Clr ' enum 'Clr ' 'Bl  '\n  'Grup' bool true\n"
         "  'Type' Objc \"solidColorLayer\"\n    'Clr ' Objc 'RGBC'\n      'Rd  ' doub 1\n      'Grn ' doub 2\n"
         "      'Bl  ' doub 3\n"},
        {"gradient with the defaults", [](NodeInterface* n) { return PsMakeGradientFillLayer(false, {}, {}, n); },
         kEventMake, kDialogSilent, kGradientDefaults.c_str()},
        {"a gradient type outside the table is linear",
         [](NodeInterface* n) {
             // All other fields stay at their defaults, so the expected text is exactly
             // kGradientDefaults: style 7 must come out as 'Lnr ', the same as an untouched style.
             GradientFillOptions fill;
             fill.integer(G::Style) = 7;
             return PsMakeGradientFillLayer(false, {}, fill, n);
         },
         kEventMake, kDialogSilent, kGradientDefaults.c_str()},
        {"pattern: the phase as plain doubles, the pattern by name last",
         [](NodeInterface* n) { return PsMakePatternFillLayer(false, named("", false, 0, 0, 0), bubbles(), n); },
         kEventMake, kDialogSilent,
         "'null' obj \n  \"contentLayer\" class\n'Usng' Objc \"contentLayer\"\n  'Opct' UntF '#Prc' 0\n"
         "  'Type' Objc \"patternLayer\"\n    'Angl' UntF '#Ang' 30\n    'Scl ' UntF '#Prc' 250\n"
         "    'Algn' bool false\n    \"phase\" Objc 'Pnt '\n      'Hrzn' doub 3\n      'Vrtc' doub 4.5\n"
         "    'Ptrn' Objc 'Ptrn'\n      'Nm  ' TEXT \"Bubbles\"\n"},
    };
    // The labels in the table name the row that fails, so a new case needs one of its own.
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

// A setter writes a field only when it is marked, whatever values the options hold. The target
// comes first as a reference, then 'T   ' with an object of the fill's own class.
TEST_F(FillLayerTest, SettersWriteTheFlaggedContentsOfTheLayerTheyName)
{
    // radial() also holds a horizontal offset of 12.5, but only the vertical one is marked, so
    // 12.5 must not appear in the event.
    const GradientFillOptions verticalOffset = withSet(radial(), {G::OffsetY});
    // Both values are the defaults, and they are written all the same: the mark decides, not a
    // difference from the default.
    const GradientFillOptions angleAndGradient = withSet(GradientFillOptions(), {G::Angle, G::Gradient});
    // The angle 30, the scale 250 and the vertical phase 4.5 are present but unmarked, so the
    // event carries only 'Hrzn' 3 and the pattern's name.
    const PatternFillOptions phaseXAndPattern = withSet(bubbles(), {P::PhaseX, P::Pattern});
    // Kept in a named string because the table stores only a pointer from c_str(); a temporary
    // would be gone before expectPlays reads it.
    const std::string allOptions =
        "'null' obj \n  \"contentLayer\" name \"Ramp\"\n'T   ' Objc \"gradientLayer\"\n"
        "  'Type' enum 'GrdT' 'Rdl '\n  'Angl' UntF '#Ang' -45\n  'Scl ' UntF '#Prc' 150\n"
        "  'Rvrs' bool true\n  'Dthr' bool true\n  'Algn' bool false\n  'Ofst' Objc 'Pnt '\n"
        "    'Hrzn' UntF '#Prc' 12.5\n    'Vrtc' UntF '#Prc' -7\n" +
        gradientText("  ");
    const std::string angleAndGradientText =
        "'null' obj \n  \"contentLayer\" name \"Ramp\"\n'T   ' Objc \"gradientLayer\"\n"
        "  'Angl' UntF '#Ang' 90\n" +
        gradientText("  ");
    // The rows go through the ways to name a layer: index, identifier and name give a reference of
    // that form, and index -1 gives the enumerated 'Trgt', the current layer.
    const BuilderCase cases[] = {
        {"solid colour by index",
         [](NodeInterface* n) { return PsSetSolidColorFillLayer(LayerTarget::byIndex(2), false, Color(9, 8, 7), n); },
         kEventSet, kDialogSilent,
         "'null' obj \n  \"contentLayer\" index 2\n'T   ' Objc \"solidColorLayer\"\n  'Clr ' Objc 'RGBC'\n"
         "    'Rd  ' doub 9\n    'Grn ' doub 8\n    'Bl  ' doub 7\n"},
        {"solid colour of the current layer, with the dialog",
         [](NodeInterface* n) { return PsSetSolidColorFillLayer(LayerTarget::byIndex(-1), true, Color(0, 0, 0), n); },
         kEventSet, kDialogDisplay,
         "'null' obj \n  \"contentLayer\" enumerated 'Ordn' 'Trgt'\n'T   ' Objc \"solidColorLayer\"\n"
         "  'Clr ' Objc 'RGBC'\n    'Rd  ' doub 0\n    'Grn ' doub 0\n    'Bl  ' doub 0\n"},
        {"the vertical offset alone: 'Ofst' holds 'Vrtc' alone",
         [&](NodeInterface* n) {
             // Identifier 4 is Ramp, the same layer the next rows reach by name.
             return PsSetGradientFillLayer(LayerTarget::byIdentifier(4), false, verticalOffset, n);
         },
         kEventSet, kDialogSilent,
         "'null' obj \n  \"contentLayer\" identifier 4\n'T   ' Objc \"gradientLayer\"\n  'Ofst' Objc 'Pnt '\n"
         "    'Vrtc' UntF '#Prc' -7\n"},
        {"every gradient option, in the key order",
         [](NodeInterface* n) {
             // The gradient is marked first and still comes out last: the order of the keys is the
             // builder's and does not follow the order of marking.
             const GradientFillOptions all =
                 withSet(radial(), {G::Gradient, G::Style, G::Angle, G::Scale, G::Reverse, G::Dither, G::Align,
                                    G::OffsetX, G::OffsetY});
             return PsSetGradientFillLayer(LayerTarget::byName("Ramp"), false, all, n);
         },
         kEventSet, kDialogSilent,
         allOptions.c_str()},
        {"angle and gradient: the gradient comes last",
         [&](NodeInterface* n) {
             // Angle alone stands before the gradient here, so the gradient stays last when the
             // keys between them are left out.
             return PsSetGradientFillLayer(LayerTarget::byName("Ramp"), false, angleAndGradient, n);
         },
         kEventSet, kDialogSilent,
         angleAndGradientText.c_str()},
        {"a pattern setter with no flag still plays, with an empty object",
         [](NodeInterface* n) { return PsSetPatternFillLayer(LayerTarget::byIndex(4), false, bubbles(), n); },
         kEventSet, kDialogSilent, "'null' obj \n  \"contentLayer\" index 4\n'T   ' Objc \"patternLayer\"\n"},
        {"phase X and the pattern",
         [&](NodeInterface* n) {
             // Index 4 is Tiles, the pattern layer. The phase object holds 'Hrzn' alone, just as
             // the gradient's offset can hold 'Vrtc' alone.
             return PsSetPatternFillLayer(LayerTarget::byIndex(4), true, phaseXAndPattern, n);
         },
         kEventSet, kDialogDisplay,
         "'null' obj \n  \"contentLayer\" index 4\n'T   ' Objc \"patternLayer\"\n  \"phase\" Objc 'Pnt '\n"
         "    'Hrzn' doub 3\n  'Ptrn' Objc 'Ptrn'\n    'Nm  ' TEXT \"Bubbles\"\n"},
    };
    expectPlays(*host, std::begin(cases), std::end(cases));
    expectNoLeaks();
}

// Differs from the pattern setter, which plays an event with an empty object in the same
// situation. Code that counts plays has to allow for this.
TEST_F(FillLayerTest, AGradientSetterWithNoFlagReportsSuccessWithoutPlaying)
{
    RecordingNode node;
    // radial() carries eight changed values, so it is the missing marks and not a lack of values
    // that keep the event from being played.
    EXPECT_EQ(PsSetGradientFillLayer(LayerTarget::byName("Ramp"), false, radial(), &node), noErr);
    EXPECT_EQ(node.reports(), std::vector<OSErr>{noErr});
    EXPECT_TRUE(host->plays().empty());
}

// The expected numbers are those of the JSON in SetUp, so this checks the readers without help
// from the builders.
TEST_F(FillLayerTest, ReadersAnswerTheFixturesFills)
{
    Color color;
    EXPECT_EQ(PsGetSolidColorFillLayer(LayerTarget::byName("Red"), color), noErr);
    EXPECT_EQ(color, Color(200, 10, 30));

    GradientFillOptions g;
    // The properties are read one by one into the same options, and the checks come after the
    // loop. A read must therefore leave alone what the earlier ones stored.
    for (std::int32_t p = 0; p < 9; ++p)
        EXPECT_EQ(PsGetGradientFillLayer(LayerTarget::byIndex(3), p, g), noErr) << p;
    // The fixture's type 'Dmnd' is entry 4 of the style list; the reader turns the host's code
    // back into the index that a builder takes.
    EXPECT_EQ(g.integer(G::Style), 4);
    EXPECT_EQ(g.decimal(G::Angle), 12);
    EXPECT_EQ(g.decimal(G::Scale), 80);
    EXPECT_TRUE(g.boolean(G::Reverse));
    EXPECT_FALSE(g.boolean(G::Dither));
    EXPECT_TRUE(g.boolean(G::Align));
    EXPECT_EQ(g.decimal(G::OffsetX), 5);
    EXPECT_EQ(g.decimal(G::OffsetY), 6);
    // Fatal, because the next line indexes the second stop. The same holds for the opacity stops
    // below.
    ASSERT_EQ(g.gradient(G::Gradient).colorPoints().size(), 2u);
    // The second stop is checked because the first would not show whether the list was read to its
    // end.
    EXPECT_EQ(g.gradient(G::Gradient).colorPoints()[1]->color, Color(40, 50, 60));
    ASSERT_EQ(g.gradient(G::Gradient).opacityPoints().size(), 2u);
    EXPECT_EQ(g.gradient(G::Gradient).opacityPoints()[1]->opacity, 50);

    PatternFillOptions p;
    // Properties 0 to 5 cover the six pattern fields, again gathered in one options object.
    for (std::int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(PsGetPatternFillLayer(LayerTarget::byName("Tiles"), i, p), noErr) << i;
    EXPECT_EQ(p.text(P::Pattern), "Bubbles");
    EXPECT_EQ(p.decimal(P::Angle), 15);
    EXPECT_EQ(p.decimal(P::Scale), 40);
    // The fixture calls this value "align"; the options hold it as Link.
    EXPECT_FALSE(p.boolean(P::Link));
    EXPECT_EQ(p.decimal(P::PhaseX), 1.5);
    EXPECT_EQ(p.decimal(P::PhaseY), 2);
    expectNoLeaks();
}

// Made, then changed one option at a time, then read: every field comes back
// as the builders wrote it, the pattern's phase too (written as plain
// doubles, read in the type it was written in).
TEST_F(FillLayerTest, SetThenGetRoundTripsEveryFieldThroughTheHost)
{
    // One node serves the three makes and three sets below, so its reports add up and can be
    // checked together at the end.
    RecordingNode node;
    // Fatal assertions are used for the steps, as the later ones look for the layer that this one
    // makes.
    ASSERT_EQ(PsMakeGradientFillLayer(false, named("G", false, 0, 0, 100), radial(), &node), noErr);
    GradientFillOptions changed;
    // The default gradient already has two stops. Starting from an empty one makes the list below
    // exactly one colour stop long.
    changed.gradient(G::Gradient) = GradientData();
    // Location 25 lies on a scale of 0 to 100. On the descriptor's scale of 0 to 4096 that is
    // 1024, a whole number, so it reads back as exactly 25.
    changed.gradient(G::Gradient).addColorPoint(UserColor, Color(7, 8, 9), 25.0, 40);
    changed.gradient(G::Gradient).addOpacityPoint(60.0, 0.0, 50);
    changed.decimal(G::OffsetY) = 33;
    // Without these marks the setter would report success and play nothing, and the reads below
    // would find the old gradient.
    changed.markSet(G::Gradient);
    changed.markSet(G::OffsetY);
    ASSERT_EQ(PsSetGradientFillLayer(LayerTarget::byName("G"), false, changed, &node), noErr);
    GradientFillOptions g;
    for (std::int32_t p = 0; p < 9; ++p)
        ASSERT_EQ(PsGetGradientFillLayer(LayerTarget::byName("G"), p, g), noErr) << p;
    // The style was not marked, so it must still be the 1 from radial(), although the options
    // passed to the setter held their own default.
    EXPECT_EQ(g.integer(G::Style), 1);
    EXPECT_EQ(g.decimal(G::Angle), -45);
    EXPECT_EQ(g.decimal(G::Scale), 150);
    EXPECT_TRUE(g.boolean(G::Reverse) && g.boolean(G::Dither));
    EXPECT_FALSE(g.boolean(G::Align));
    EXPECT_EQ(g.decimal(G::OffsetX), 12.5); // kept: the set named the vertical offset alone
    EXPECT_EQ(g.decimal(G::OffsetY), 33);
    // One stop and not three: setting a gradient replaces the stops and does not add to them.
    ASSERT_EQ(g.gradient(G::Gradient).colorPoints().size(), 1u);
    EXPECT_EQ(g.gradient(G::Gradient).colorPoints()[0]->color, Color(7, 8, 9));
    EXPECT_EQ(g.gradient(G::Gradient).colorPoints()[0]->location, 25.0);

    // The second round does the same for a pattern layer, and also reaches it without using its
    // name.
    ASSERT_EQ(PsMakePatternFillLayer(false, named("P", false, 0, 0, 100), bubbles(), &node), noErr);
    PatternFillOptions next;
    // Only the vertical phase and the pattern are marked. The angle and scale of these options are
    // left at their defaults and must not reach the layer.
    next.decimal(P::PhaseY) = -8;
    next.text(P::Pattern) = "Clouds";
    next.markSet(P::PhaseY);
    next.markSet(P::Pattern);
    // Index -1 is the current layer, which after a make is the new one. The reads below use
    // identifier -1 to the same effect.
    ASSERT_EQ(PsSetPatternFillLayer(LayerTarget::byIndex(-1), false, next, &node), noErr);
    PatternFillOptions p;
    for (std::int32_t i = 0; i < 6; ++i)
        ASSERT_EQ(PsGetPatternFillLayer(LayerTarget::byIdentifier(-1), i, p), noErr) << i;
    EXPECT_EQ(p.text(P::Pattern), "Clouds");
    // 30 is the angle from bubbles(), so the partial set kept it.
    EXPECT_EQ(p.decimal(P::Angle), 30);
    EXPECT_EQ(p.decimal(P::Scale), 250);
    EXPECT_FALSE(p.boolean(P::Link));
    // The event named only 'Vrtc' inside the phase, so the host has to merge that object into the
    // stored one; replacing it whole would lose this 3.
    EXPECT_EQ(p.decimal(P::PhaseX), 3);
    EXPECT_EQ(p.decimal(P::PhaseY), -8);

    // The solid colour has a single field and no marks, so one set and one read cover it.
    ASSERT_EQ(PsMakeSolidColorFillLayer(false, named("S", false, 0, 0, 100), Color(1, 2, 3), &node), noErr);
    ASSERT_EQ(PsSetSolidColorFillLayer(LayerTarget::byName("S"), false, Color(250, 128, 0), &node), noErr);
    Color color;
    ASSERT_EQ(PsGetSolidColorFillLayer(LayerTarget::byName("S"), color), noErr);
    EXPECT_EQ(color, Color(250, 128, 0));
    // Six commands, six reports. The readers take no node and answer only through their return
    // value.
    EXPECT_EQ(node.reports(), std::vector<OSErr>(6, noErr));
    expectNoLeaks();
}

// The refusals differ by reader. For a fill of another kind the solid colour reader returns 1,
// while the gradient and pattern readers return kErrBWer.
TEST_F(FillLayerTest, ReadersRefuseWhatTheyCannotRead)
{
    // Holding the read as a closure lets readers with different out types share one table, with a
    // fresh out value for each row.
    struct Case
    {
        const char* name;
        std::function<OSErr()> read;
        OSErr expected;
    };
    // A layer that exists but has no fill gives kErrParm, whereas a layer that does not exist
    // gives the host's own error, passed on unchanged.
    const Case cases[] = {
        {"solid colour of a gradient fill: 1",
         [] {
             Color c;
             return PsGetSolidColorFillLayer(LayerTarget::byName("Ramp"), c);
         },
         1},
        {"solid colour of a layer without fill",
         [] {
             Color c;
             return PsGetSolidColorFillLayer(LayerTarget::byName("Plain"), c);
         },
         kErrParm},
        {"gradient property 9",
         [] {
             // Nine is the first number past the end, as the gradient's properties run from 0 to
             // 8.
             GradientFillOptions g;
             return PsGetGradientFillLayer(LayerTarget::byName("Ramp"), 9, g);
         },
         kErrBWer},
        {"a pattern property of a gradient fill",
         [] {
             // Property 1 is valid for a pattern, so the refusal can come only from the kind of
             // the fill.
             PatternFillOptions p;
             return PsGetPatternFillLayer(LayerTarget::byName("Ramp"), 1, p);
         },
         kErrBWer},
        {"no such layer",
         [] {
             Color c;
             return PsGetSolidColorFillLayer(LayerTarget::byName("Nobody"), c);
         },
         kHostErrNoSuchElement},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.read(), c.expected) << c.name;
    // Tries all nine gradient properties on a solid colour layer, so none of them may slip through
    // with a default value.
    for (std::int32_t p = 0; p < 9; ++p) {
        GradientFillOptions g;
        EXPECT_EQ(PsGetGradientFillLayer(LayerTarget::byName("Red"), p, g), kErrBWer) << p;
    }

    // Kind 3 asks the host nothing.
    const int gets = host->callCount(HostCall::ControlGet);
    Auto_PIActionDescriptor owner(false);
    DescriptorClassID cls = 0;
    // The target's first member is the kind. The rest of it names a layer that exists, so only the
    // kind can be the reason for kErrParm.
    EXPECT_EQ(PsGetLayerAdjustmentDescriptor(LayerTarget{3, 1, 1, "Red"}, owner, cls), kErrParm);
    EXPECT_EQ(host->callCount(HostCall::ControlGet), gets);
    expectNoLeaks();
}

// A colour that is no 'RGBC' is 'BWer'; one that lacks a component is
// 'BWer' too, and the out colour stays as it was.
TEST_F(FillLayerTest, ASolidColourMissingAComponentIsNoSuccess)
{
    // The damaged fills are put straight into the host's layer, because the builders would write a
    // complete colour.
    HostDocument* doc = host->documents().active();
    HostLayer* odd = nullptr;
    // Searches by name, so the test does not depend on the place of the layer. The layer to be
    // changed is taken through edit().
    for (std::size_t i = 0; i < doc->layers.size(); ++i)
        if (doc->layers[i].name == u"Odd")
            odd = &doc->layers.edit(i);
    // Stops here if the fixture no longer has the layer, since the pointer is used below.
    ASSERT_NE(odd, nullptr);
    // Red and green are present under the right class, so the missing blue is the only thing wrong
    // with this colour.
    HostDescriptor noBlue;
    noBlue.put(kKeyRed, HostValue::floating(1));
    noBlue.put(kKeyGreen, HostValue::floating(2));
    HostDescriptor fill;
    fill.put(kKeyColor, HostValue::objectValue(kClassRgbColor, noBlue));
    // The layer keeps its fill as a list with one object in it, whose class tells the kind of
    // fill. The test follows that shape so that the reader gets as far as the colour.
    HostList list;
    list.items.push_back(HostValue::objectValue(host->stringId(kIdSolidColorLayer), fill));
    odd->extra.put(kKeyAdjustment, HostValue::listValue(list));
    // A value found neither in the fixture nor in the damaged colour. A reader that stored
    // components as it went would leave 1 and 2 in the first two places.
    Color color(5, 5, 5);
    EXPECT_EQ(PsGetSolidColorFillLayer(LayerTarget::byName("Odd"), color), kErrBWer);
    EXPECT_EQ(color, Color(5, 5, 5));

    // The second fault is a colour of another class. The parts are put together again from the
    // inside out: the colour into the fill, the fill into the list, the list into the layer.
    HostDescriptor gray;
    gray.put(fourCharCode("Gry "), HostValue::floating(50));
    fill.put(kKeyColor, HostValue::objectValue(fourCharCode("Grsc"), gray));
    list.items[0] = HostValue::objectValue(host->stringId(kIdSolidColorLayer), fill);
    odd->extra.put(kKeyAdjustment, HostValue::listValue(list));
    // The same code as for the missing component, so a caller cannot tell the two apart by the
    // result.
    EXPECT_EQ(PsGetSolidColorFillLayer(LayerTarget::byName("Odd"), color), kErrBWer);
    expectNoLeaks();
}
