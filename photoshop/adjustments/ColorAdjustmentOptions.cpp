/*
 * Describes the inputs of six colour adjustments and turns their values into descriptor keys. Each
 * table, built on first use, ties an input to an index and, where one key takes one value, to its
 * descriptor key. Values pass through normalize, where a class overrides it, and then through the
 * const writers. Adjustment and new-layer writes send the full state, while updates look at the
 * set-flags. Values that share a structure, such as lists, mixer objects, colours and gradients,
 * have writers of their own.
 */
#include "photoshop/adjustments/ColorAdjustmentOptions.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "base/catalogue/InputDeclaration.h"
#include "photoshop/core/GradientDescriptor.h"
#include "photoshop/core/ListWriter.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// The 'Hst2' entry of the 'Adjs' list, with the values the flags ask for.
void putHueSaturationEntry(DescriptorWriter& w, const HueSaturationAdjustmentOptions& o, bool flaggedOnly)
{
    using Options = HueSaturationAdjustmentOptions;
    // Hue, saturation and lightness are not keys of the command itself: they sit in one object
    // inside a list, so they need this nesting instead of a plain putFields.
    putWrittenList(w, kKeyAdjustments, [&](ListWriter& list) {
        list.putObject(kClassHueSaturationEntry, [&](DescriptorWriter& entry) {
            o.putFields(entry, {Options::Hue, Options::Saturation, Options::Lightness}, flaggedOnly);
        });
    });
}

// Indexed by range number, so the order must match the rows of the ranges array in the table: 0
// shadows, 1 midtones, 2 highlights.
const DescriptorKeyID kColorBalanceRangeKeys[ColorBalanceAdjustmentOptions::kRanges] = {kKeyShadows, kKeyMidtones,
                                                                                         kKeyHighlights};

// One preset colour as plain numbers, which lets the list below be a constant aggregate;
// filterColor turns an entry into a Color.
struct FilterColor
{
    std::int32_t red;
    std::int32_t green;
    std::int32_t blue;
};

// The preset filters 1..20, in the order of the nodes' "Filter:" list.
const FilterColor kFilterColors[] = {
    {236, 138, 0},  {250, 150, 0},  {235, 177, 19}, {0, 109, 255},  {0, 93, 255},
    {0, 181, 255},  {234, 26, 26},  {243, 132, 23}, {249, 227, 28}, {25, 201, 25},
    {29, 203, 234}, {29, 53, 234},  {155, 29, 234}, {227, 24, 227}, {172, 122, 51},
    {255, 0, 0},    {0, 34, 205},   {0, 141, 0},    {255, 213, 0},  {0, 194, 177},
};

// Indexed by the Output enum, so gray stays first and the order must change together with the
// enum.
const DescriptorKeyID kMixerOutputKeys[ChannelMixerAdjustmentOptions::kOutputs] = {kKeyGray, kKeyRed, kKeyGreen,
                                                                                   kKeyBlue};

// Falling through to Perceptual covers 0 as well as values outside the list, so the gradient map
// needs no normalize of its own for the method.
DescriptorEnumID interpolationOf(std::int32_t method)
{
    if (method == 1)
        return kEnumLinearInterpolation;
    if (method == 2)
        return kEnumClassicInterpolation;
    return kEnumPerceptualInterpolation;
}

} // namespace

const OptionTable& HueSaturationAdjustmentOptions::table()
{
    // The entries stand in the order of the Field enum, since values are held by index over the
    // table. A new field needs its enum value and its entry at the same position.
    static const OptionTable fields = {
        {integerInput(Hue, "Hue:", "hue").range(-180, 360), kKeyHue},
        {integerInput(Saturation, "Saturation:", "saturation").range(-100, 100), kKeySaturation},
        {integerInput(Lightness, "Lightness:", "lightness").range(-100, 100), kKeyLightness},
        {booleanInput(Colorize, "Colorize", "colorize"), kKeyColorize},
    };
    return fields;
}

void HueSaturationAdjustmentOptions::normalize()
{
    // The table's range of -180..360 is the union of both modes, so clamping to it would not be
    // enough. A hue of 300 stays 300 when colorizing and becomes 180 otherwise; a hue of -30
    // becomes 0 when colorizing and stays -30 otherwise.
    if (boolean(Colorize)) {
        integer(Hue) = std::clamp(integer(Hue), 0, 360);
        integer(Saturation) = std::clamp(integer(Saturation), 0, 100);
    } else {
        integer(Hue) = std::clamp(integer(Hue), -180, 180);
        integer(Saturation) = std::clamp(integer(Saturation), -100, 100);
    }
    integer(Lightness) = std::clamp(integer(Lightness), -100, 100);
}

void HueSaturationAdjustmentOptions::writeAll(DescriptorWriter& w) const
{
    // Shared by the Image > Adjustments event and the new layer, so both carry the same keys:
    // preset kind, colorize, then the entry list.
    putCustomPresetKind(w);
    putField(w, Colorize);
    putHueSaturationEntry(w, *this, false);
}

void HueSaturationAdjustmentOptions::writeAdjustment(DescriptorWriter& event) const
{
    writeAll(event);
}

void HueSaturationAdjustmentOptions::writeCreate(DescriptorWriter& with) const
{
    with.putObject(kKeyType, kClassHueSaturation, [&](DescriptorWriter& w) { writeAll(w); });
}

void HueSaturationAdjustmentOptions::writeUpdate(DescriptorWriter& event) const
{
    // Unlike writeAll, an update sends no preset kind, and both the colorize key and the entry's
    // values depend on their flags.
    event.putObject(kKeyTo, kClassHueSaturation, [&](DescriptorWriter& w) {
        putField(w, Colorize, true);
        putHueSaturationEntry(w, *this, true);
    });
}

const OptionTable& ColorBalanceAdjustmentOptions::table()
{
    static const OptionTable fields = [] {
        // The first text of each pair starts the caption, the second the input key: range 1 with
        // term 1 gives "Midtone Magenta/Green:" and "midtone_green".
        const char* ranges[kRanges][2] = {{"Shadow", "shadow"}, {"Midtone", "midtone"}, {"Highlight", "highlight"}};
        const char* terms[kTerms][2] = {{"Cyan/Red:", "_red"}, {"Magenta/Green:", "_green"}, {"Yellow/Blue:", "_blue"}};
        OptionTable t;
        // Ranges outside, terms inside: this adds the entries in the order field() numbers them.
        // Midtone magenta-green is 1 * 3 + 1 = 4, and the nine terms fill 0..8, leaving 9 for
        // PreserveLuminosity. The terms get no descriptor key because putRange writes them as
        // lists.
        for (int r = 0; r < kRanges; ++r)
            for (int term = 0; term < kTerms; ++term)
                t.emplace_back(integerInput(field(r, Term(term)), std::string(ranges[r][0]) + " " + terms[term][0],
                                            std::string(ranges[r][1]) + terms[term][1])
                                   .range(-100, 100));
        t.emplace_back(booleanInput(PreserveLuminosity, "Preserve Luminosity:", "preserve_lumin"),
                       kKeyPreserveLuminosity);
        return t;
    }();
    return fields;
}

void ColorBalanceAdjustmentOptions::normalize()
{
    clampToRanges();
}

// A range goes as a list of its three terms.
void ColorBalanceAdjustmentOptions::putRange(DescriptorWriter& w, int range) const
{
    // The list carries no keys, so a term is known by its place alone and the order cyan-red,
    // magenta-green, yellow-blue must stay.
    putWrittenList(w, kColorBalanceRangeKeys[range], [&](ListWriter& list) {
        list.putInteger(integer(field(range, CyanRed)))
            .putInteger(integer(field(range, MagentaGreen)))
            .putInteger(integer(field(range, YellowBlue)));
    });
}

void ColorBalanceAdjustmentOptions::putRanges(DescriptorWriter& w) const
{
    // PreserveLuminosity follows the three range lists, in the same key order as in writeUpdate.
    for (int r = 0; r < kRanges; ++r)
        putRange(w, r);
    putField(w, PreserveLuminosity);
}

void ColorBalanceAdjustmentOptions::writeAdjustment(DescriptorWriter& event) const
{
    putRanges(event);
}

void ColorBalanceAdjustmentOptions::writeCreate(DescriptorWriter& with) const
{
    with.putObject(kKeyType, kClassColorBalance, [&](DescriptorWriter& w) { putRanges(w); });
}

// A range with any term set goes whole.
void ColorBalanceAdjustmentOptions::writeUpdate(DescriptorWriter& event) const
{
    event.putObject(kKeyTo, kClassColorBalance, [&](DescriptorWriter& w) {
        // The three flags of a range lie side by side, so the test takes the first index and a
        // count: range 2 checks 6, 7 and 8. A list cannot leave out a term, so terms without a
        // flag go with the values they hold.
        for (int r = 0; r < kRanges; ++r)
            if (anySet(field(r, CyanRed), kTerms))
                putRange(w, r);
        putField(w, PreserveLuminosity, true);
    });
}

const OptionTable& BlackAndWhiteAdjustmentOptions::table()
{
    // Each field here has its own descriptor key, so putAll can write the table without a special
    // writer. The order of the entries is thus also the order of the keys.
    static const OptionTable fields = {
        {integerInput(Reds, "Reds:", "reds").byDefault(40).range(-200, 300), kKeyRed},
        {integerInput(Yellows, "Yellows:", "yellows").byDefault(60).range(-200, 300), kKeyYellows},
        {integerInput(Greens, "Greens:", "greens").byDefault(40).range(-200, 300), kKeyGreen},
        {integerInput(Cyans, "Cyans:", "cyans").byDefault(60).range(-200, 300), kKeyCyan},
        {integerInput(Blues, "Blues:", "blues").byDefault(20).range(-200, 300), kKeyBlue},
        {integerInput(Magentas, "Magentas:", "magentas").byDefault(80).range(-200, 300), kKeyMagenta},
        {booleanInput(UseTint, "Tint:", "use_tint"), "useTint"},
        {colorInput(TintColor, "Color:", "tint_color").byDefault(Color(255, 255, 255)), "tintColor"},
    };
    return fields;
}

void BlackAndWhiteAdjustmentOptions::normalize()
{
    clampToRanges();
}

void BlackAndWhiteAdjustmentOptions::writeAdjustment(DescriptorWriter& event) const
{
    // The preset kind belongs to the Image > Adjustments event alone; writeCreate and writeUpdate
    // send just the table's fields.
    putCustomPresetKind(event);
    putAll(event);
}

void BlackAndWhiteAdjustmentOptions::writeCreate(DescriptorWriter& with) const
{
    with.putObject(kKeyType, kClassBlackAndWhite, [&](DescriptorWriter& w) { putAll(w); });
}

void BlackAndWhiteAdjustmentOptions::writeUpdate(DescriptorWriter& event) const
{
    // The true limits putAll to fields whose set-flag is on, so weights not set are left out of
    // the command.
    event.putObject(kKeyTo, kClassBlackAndWhite, [&](DescriptorWriter& w) { putAll(w, true); });
}

// "Filter:" lists Custom Color, a separator, then the filters; Warming Filter
// (85) by default. The option value is the filter's position (Custom Color 0).
const OptionTable& PhotoFilterAdjustmentOptions::table()
{
    // FilterType has no descriptor key: the command receives a colour, and filterColor does the
    // translation. The third value of the last two entries is the options' own start value, which
    // differs from the input's default: density 40 against 25, and luminosity off against on.
    static const OptionTable fields = {
        {listInput(FilterType, "Filter:", "filter")
             .options({"Custom Color", "Warming Filter (85)", "Warming Filter (LBA)", "Warming Filter (81)",
                       "Cooling Filter (80)", "Cooling Filter (LBB)", "Cooling Filter (82)", "Red", "Orange",
                       "Yellow", "Green", "Cyan", "Blue", "Violet", "Magenta", "Sepia", "Deep Red", "Deep Blue",
                       "Deep Emerald", "Deep Yellow", "Underwater"})
             .separatorsAt({1})
             .byDefault(1)},
        {colorInput(CustomColor, "Color:", "color").byDefault(Color(255, 255, 255)), kKeyColor},
        {integerInput(Density, "Density:", "density").byDefault(25).range(1, 100).units(" %"), kKeyDensity,
         std::int32_t(40)},
        {booleanInput(PreserveLuminosity, "Preserve Luminosity:", "preserve_lum").byDefault(true),
         kKeyPreserveLuminosity, false},
    };
    return fields;
}

Color PhotoFilterAdjustmentOptions::filterColor() const
{
    const std::int32_t filterType = integer(FilterType);
    // The custom colour is rebuilt from its red, green and blue parts; nothing else of the stored
    // value is taken over.
    if (filterType == 0) {
        const Color& custom = color(CustomColor);
        return Color(custom.red(), custom.green(), custom.blue());
    }
    const std::int32_t count = static_cast<std::int32_t>(std::size(kFilterColors));
    // Type 1 reads entry 0 and type 20 reads entry 19. Types such as -3 or 21 fall back to entry
    // 0, so the subscript stays inside the array whatever the value.
    const FilterColor& c = kFilterColors[filterType >= 1 && filterType <= count ? filterType - 1 : 0];
    return Color(c.red, c.green, c.blue);
}

void PhotoFilterAdjustmentOptions::normalize()
{
    clampToRanges();
}

void PhotoFilterAdjustmentOptions::writeAdjustment(DescriptorWriter& event) const
{
    // The colour is written by hand because it may come from a preset; the other two go by their
    // table keys.
    event.putRgbColor(kKeyColor, filterColor());
    putFields(event, {Density, PreserveLuminosity});
}

void PhotoFilterAdjustmentOptions::writeCreate(DescriptorWriter& with) const
{
    // The new layer's object holds the same keys as the event, so the event's writer is reused on
    // the inner descriptor.
    with.putObject(kKeyType, kIdPhotoFilter, [&](DescriptorWriter& w) { writeAdjustment(w); });
}

void PhotoFilterAdjustmentOptions::writeUpdate(DescriptorWriter& event) const
{
    event.putObject(kKeyTo, kIdPhotoFilter, [&](DescriptorWriter& w) {
        // A preset wins over a custom colour that is also set. With type 0, or no type set, the
        // colour goes only if CustomColor has its own flag, so changing density alone leaves the
        // colour out.
        if (isSet(FilterType) && integer(FilterType) != 0)
            w.putRgbColor(kKeyColor, filterColor());
        else
            putField(w, CustomColor, true);
        putFields(w, {Density, PreserveLuminosity}, true);
    });
}

const OptionTable& ChannelMixerAdjustmentOptions::table()
{
    static const OptionTable fields = [] {
        const struct
        {
            const char* key;
            const char* caption;
            // Start values in the order red, green, blue, constant. The three colour outputs each
            // take 100 percent of their own source, which leaves the image unchanged; gray mixes
            // 40, 40 and 20, a total of 100.
            std::int32_t defaults[kTerms];
        } outputs[kOutputs] = {{"gray", "[Gray] ", {40, 40, 20, 0}},
                               {"red", "[Red] ", {100, 0, 0, 0}},
                               {"green", "[Green] ", {0, 100, 0, 0}},
                               {"blue", "[Blue] ", {0, 0, 100, 0}}};
        const char* terms[kTerms][2] = {{"Red:", "_r"}, {"Green:", "_g"}, {"Blue:", "_b"}, {"Constant:", "_const"}};
        OptionTable t;
        // Monochrome must be the first entry, as field() starts its numbering at 1.
        t.emplace_back(booleanInput(Monochrome, "Monochrome:", "monochrome"), kKeyMonochrome);
        // Outputs outside, terms inside, to agree with field(): the green output's blue term is 1
        // + 2 * 4 + 2 = 11, with the key "green_b". With four outputs of four terms the table ends
        // at index 16.
        for (int o = 0; o < kOutputs; ++o)
            for (int term = 0; term < kTerms; ++term)
                t.emplace_back(integerInput(field(o, Term(term)), std::string(outputs[o].caption) + terms[term][0],
                                            std::string(outputs[o].key) + terms[term][1])
                                   .byDefault(outputs[o].defaults[term])
                                   .range(-200, 200));
        return t;
    }();
    return fields;
}

void ChannelMixerAdjustmentOptions::normalize()
{
    clampToRanges();
}

// An output goes as a 'ChMx' object of its four terms in percent.
void ChannelMixerAdjustmentOptions::putMixer(DescriptorWriter& w, int output, bool flaggedOnly) const
{
    // Follows the Term enum. The same keys name the outputs in kMixerOutputKeys; here they name
    // the sources inside one output.
    const DescriptorKeyID termKeys[kTerms] = {kKeyRed, kKeyGreen, kKeyBlue, kKeyConstant};
    w.putObject(kMixerOutputKeys[output], kClassChannelMix, [&](DescriptorWriter& mix) {
        // Terms have keys here, unlike the colour balance lists, so an update can leave out single
        // terms. The integer is sent as a percent value: 40 goes as 40 percent.
        for (int t = 0; t < kTerms; ++t)
            if (!flaggedOnly || isSet(field(output, Term(t))))
                mix.putUnitFloat(termKeys[t], kUnitPercent, integer(field(output, Term(t))));
    });
}

void ChannelMixerAdjustmentOptions::putMixers(DescriptorWriter& w) const
{
    putField(w, Monochrome);
    // A monochrome mix has one output, so the colour outputs are left out and the gray one is left
    // out otherwise. Here the flags play no part: the chosen outputs go with all four terms.
    if (boolean(Monochrome)) {
        putMixer(w, GrayOutput, false);
        return;
    }
    for (int o : {RedOutput, GreenOutput, BlueOutput})
        putMixer(w, o, false);
}

void ChannelMixerAdjustmentOptions::writeAdjustment(DescriptorWriter& event) const
{
    putMixers(event);
}

void ChannelMixerAdjustmentOptions::writeCreate(DescriptorWriter& with) const
{
    with.putObject(kKeyType, kClassChannelMixer, [&](DescriptorWriter& w) { putMixers(w); });
}

// An output with any term set goes with its set terms.
void ChannelMixerAdjustmentOptions::writeUpdate(DescriptorWriter& event) const
{
    event.putObject(kKeyTo, kClassChannelMixer, [&](DescriptorWriter& w) {
        putField(w, Monochrome, true);
        // The flags alone choose the outputs, gray included; the value of Monochrome is not
        // consulted. If just the red output's constant is set, one object with one term is sent.
        for (int o = 0; o < kOutputs; ++o)
            if (anySet(field(o, Red), kTerms))
                putMixer(w, o, true);
    });
}

const OptionTable& GradientMapAdjustmentOptions::table()
{
    // The positions matter beyond the values: writeValues looks up the method's and the gradient's
    // descriptor keys through fields() by Field number.
    static const OptionTable fields = {
        {gradientInput(Gradient, "Gradient:", "gradient").byDefault(GradientData::makeDefault()), kKeyGradient},
        {booleanInput(Dither, "Dither:", "dither"), kKeyDither},
        {booleanInput(Reverse, "Reverse:", "reverse"), kKeyReverse},
        {listInput(InterpolationMethod, "Method:", "method").options({"Perceptual", "Linear", "Classic"}),
         "gradientsInterpolationMethod"},
    };
    return fields;
}

void GradientMapAdjustmentOptions::writeValues(DescriptorWriter& w, bool flaggedOnly) const
{
    // The method is held as a list position but sent as an enumeration, so it takes its key from
    // the table and its value from interpolationOf.
    if (!flaggedOnly || isSet(InterpolationMethod))
        w.putEnumerated(fields()[InterpolationMethod].key, "gradientInterpolationMethodType",
                        interpolationOf(integer(InterpolationMethod)));
    putFields(w, {Dither, Reverse}, flaggedOnly);
    // After an earlier failed put the gradient is not converted at all, as the command will not be
    // played.
    if ((!flaggedOnly || isSet(Gradient)) && w.status() == noErr) {
        Auto_PIActionDescriptor object;
        // Run as a step so that a failed conversion becomes the writer's error and stops the
        // command. The object must be filled before it is put under the gradient key.
        w.step([&] { return GradientDescriptor::toActionDescriptor(gradient(Gradient), object, "Custom"); });
        w.putObject(fields()[Gradient].key, kClassGradientPreset, object);
    }
}

void GradientMapAdjustmentOptions::writeAdjustment(DescriptorWriter& event) const
{
    writeValues(event, false);
}

void GradientMapAdjustmentOptions::writeCreate(DescriptorWriter& with) const
{
    with.putObject(kKeyType, kClassGradientMap, [&](DescriptorWriter& w) { writeValues(w, false); });
}

void GradientMapAdjustmentOptions::writeUpdate(DescriptorWriter& event) const
{
    // The same writer serves all three commands; true makes the method, the two switches and the
    // gradient each depend on their own flag.
    event.putObject(kKeyTo, kClassGradientMap, [&](DescriptorWriter& w) { writeValues(w, true); });
}
