// The colour nodes make one opaque colour from CMYK, HSB or RGB components,
// given as integers or as normalised decimals, or from a hexadecimal text.
// The editor makes it with its own colour class (its colour models and their
// conversion to RGB); the plug-in converts to RGB at once with the shared
// conversions, rounding as its own rules say.
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "base/catalogue/EditorServices.h"
#include "base/catalogue/NodeRows.h"
#include "catalogue/values/color/ColorNodeTypes.h"
#include "catalogue/values/services/TextUnits.h"

// Turns component or text inputs into a Color, mostly along two paths chosen by node.side(). On
// the plug-in path the inputs are clamped, scaled to whole numbers and converted by Color itself;
// on the editor path the prepared components go through editorColor, which prefers the editor's
// own factory and otherwise returns the Color computed here. Create RGB Color has one path for
// both sides, and the hexadecimal node has a separate reader for each. The Instantiate functions
// at the end bind each Compute function to inputs declared under the same indexes.
inline namespace colorFamily {

std::vector<NodeDescription> colorNodeTypes()
{
    return {Instantiate_CreateColorCMYKNode(),       Instantiate_CreateColorCMYKNormalizedNode(), Instantiate_CreateColorHSVNode(),      Instantiate_CreateColorHSVNormalizedNode(),
            Instantiate_CreateColorRGBFromStringNode(), Instantiate_CreateColorRGBNode(),        Instantiate_CreateColorRGBNormalizedNode()};
}

namespace {
// The components in reading order; Hex String is the only input of its node.
enum Input
{
    // Must stay 0, with the others following without gaps: normalisedInputs reads the inputs by a
    // loop counter from 0, while the declarations and the integer nodes use these names.
    First,
    Second,
    Third,
    Fourth,
    HexString = First,
};

enum Output
{
    Result,
};

// Highest hue in whole degrees. It bounds the integer hue and also scales the normalised one, so a
// normalised hue of 1.0 gives 359, not 360.
constexpr std::int32_t kMaxHue = 359;

// Holds value within low..high, both ends included; low must not exceed high. With 0..255, 300
// gives 255 and -5 gives 0.
std::int32_t clampInt(std::int32_t value, std::int32_t low, std::int32_t high)
{
    return value < low ? low : (value > high ? high : value);
}

// A percentage 0..100 as 8 bits: times 2.55, plus 0.5, truncated (50 gives
// 127: 2.55 is a little below its decimal value).
std::int32_t percentTo8Bits(std::int32_t percent)
{
    // The added half matters at the top of the range too: 100 * 2.55 falls just below 255 in
    // double, so plain truncation would give 254 for full strength.
    return static_cast<std::int32_t>(clampInt(percent, 0, 100) * 2.55 + 0.5);
}

// Above 1 gives 1; negatives and NaN give 0.
double normalised(double value)
{
    // The comparisons are written so that NaN needs no test of its own: NaN > 1.0 is false and
    // lets it through here, then NaN > 0.0 is false below and yields 0.0.
    const double upper = value > 1.0 ? 1.0 : value;
    return upper > 0.0 ? upper : 0.0;
}

// The editor's colour class takes single precision; the plug-in keeps double.
std::array<double, 4> normalisedInputs(CatalogueNode& node, int count)
{
    // Slots from count on stay 0.0, so the HSB and RGB nodes, which read three inputs, hand a
    // defined fourth value to the factory.
    std::array<double, 4> components{0.0, 0.0, 0.0, 0.0};
    for (int i = 0; i < count; ++i) {
        const double value = normalised(node.inputOr(i, 0.0));
        // The narrowing can move a result across a rounding limit: 0.7 in single precision is
        // slightly less than 0.7, so times 255 it rounds to 178, while the double product rounds
        // to 179. Clamping comes first, so the cast sees values from 0 to 1 only.
        components[i] = node.side() == NodeSide::Editor ? static_cast<float>(value) : value;
    }
    return components;
}

// The colour the editor's colour class makes; without it (neutral tests) the
// shared conversions stand in.
Color editorColor(QtColorFactory factory, const std::array<double, 4>& components, const Color& standIn)
{
    // The factory may be unset, so it is tested before the call. Callers build standIn beforehand
    // in either case.
    const auto& make = editorServices().colorFromModel;
    return make ? make(factory, components) : standIn;
}

// Scales 0..1 to 0..255 and drops the fraction: 0.5 gives 127.5 and so 127, and only 1.0 itself is
// sure to reach 255. Used for CMYK and for saturation and brightness. The component must already
// be normalised, as nothing is clamped here.
std::int32_t truncated255(double component)
{
    return static_cast<std::int32_t>(component * 255.0);
}

// Scales like truncated255 but to the nearest integer, halves upwards for these non-negative
// values: 0.5 gives 127.5 and so 128. Only the normalised RGB node uses it; swapping the two
// functions would shift its results by one step.
std::int32_t rounded255(double component)
{
    return static_cast<std::int32_t>(std::round(component * 255.0));
}

void Compute_CreateCMYKColorNode(CatalogueNode& node, int)
{
    CmykColor cmyk;
    // percentTo8Bits clamps as well as scales, so inputs of any size end up in 0..255 on both
    // sides.
    cmyk.cyan = percentTo8Bits(node.inputOr(First, std::int32_t(0)));
    cmyk.magenta = percentTo8Bits(node.inputOr(Second, std::int32_t(0)));
    cmyk.yellow = percentTo8Bits(node.inputOr(Third, std::int32_t(0)));
    cmyk.black = percentTo8Bits(node.inputOr(Fourth, std::int32_t(0)));
    const Color shared(cmyk);
    // The editor's factory receives the same 8-bit numbers, written as doubles because editorColor
    // takes one array type for whole and fractional components alike.
    node.setOutput(Result, node.side() == NodeSide::Plugin
                               ? shared
                               : editorColor(QtColorFactory::Cmyk,
                                             {double(cmyk.cyan), double(cmyk.magenta), double(cmyk.yellow),
                                              double(cmyk.black)},
                                             shared));
}

void Compute_CreateCMYKColorNormalNode(CatalogueNode& node, int)
{
    const std::array<double, 4> c = normalisedInputs(node, 4);
    // Computed from the components as normalisedInputs left them, thus from single-precision
    // values on the editor side. There it serves only when the factory is unset.
    const Color shared(CmykColor{truncated255(c[0]), truncated255(c[1]), truncated255(c[2]), truncated255(c[3])});
    node.setOutput(Result,
                   node.side() == NodeSide::Plugin ? shared : editorColor(QtColorFactory::CmykF, c, shared));
}

void Compute_CreateHSBColorNode(CatalogueNode& node, int)
{
    // Clamped, not wrapped round the colour circle: a hue of 360 or 400 becomes 359, and a
    // negative one becomes 0. Saturation and brightness are read raw and clamped on either path
    // below.
    const std::int32_t hue = clampInt(node.inputOr(First, std::int32_t(0)), 0, kMaxHue);
    const std::int32_t saturation = node.inputOr(Second, std::int32_t(0));
    const std::int32_t brightness = node.inputOr(Third, std::int32_t(0));
    if (node.side() == NodeSide::Plugin) {
        // The plug-in's own scaling: the clamped percentage times 2.55, rounded by the library.
        // 100 gives 255 and 50 gives 127, because 50 * 2.55 lies just under 127.5.
        const auto scaled = [](std::int32_t percent) {
            return static_cast<std::int32_t>(std::round(clampInt(percent, 0, 100) * 2.55));
        };
        node.setOutput(Result, Color(HsvColor{hue, scaled(saturation), scaled(brightness)}));
        return;
    }
    // Hue is already in whole degrees and is not scaled; only the two percentages become 8-bit
    // numbers. The unused fourth slot below is filled with 0.0.
    const HsvColor hsv{hue, percentTo8Bits(saturation), percentTo8Bits(brightness)};
    node.setOutput(Result, editorColor(QtColorFactory::Hsv,
                                       {double(hsv.hue), double(hsv.saturation), double(hsv.value), 0.0},
                                       Color(hsv)));
}

void Compute_CreateHSBColorNormalNode(CatalogueNode& node, int)
{
    const std::array<double, 4> c = normalisedInputs(node, 3);
    // Hue is spread over 0..359 degrees and truncated, so 0.5 gives 179; the other two go to
    // 0..255. The factory gets the unscaled c instead, since its model takes fractions.
    const Color shared(HsvColor{static_cast<std::int32_t>(c[0] * kMaxHue), truncated255(c[1]), truncated255(c[2])});
    node.setOutput(Result,
                   node.side() == NodeSide::Plugin ? shared : editorColor(QtColorFactory::HsvF, c, shared));
}

void Compute_CreateRGBColorNode(CatalogueNode& node, int)
{
    // No choice of side is needed: the clamped components are already the 8-bit RGB values that
    // Color takes, with no model to convert from.
    node.setOutput(Result, Color(clampInt(node.inputOr(First, std::int32_t(0)), 0, 255),
                                 clampInt(node.inputOr(Second, std::int32_t(0)), 0, 255),
                                 clampInt(node.inputOr(Third, std::int32_t(0)), 0, 255)));
}

void Compute_CreateRGBColorNormalNode(CatalogueNode& node, int)
{
    const std::array<double, 4> c = normalisedInputs(node, 3);
    // Rounds where the CMYK and HSB nodes truncate, so 0.5 in all three inputs gives 128, 128,
    // 128.
    const Color shared(rounded255(c[0]), rounded255(c[1]), rounded255(c[2]));
    node.setOutput(Result,
                   node.side() == NodeSide::Plugin ? shared : editorColor(QtColorFactory::RgbF, c, shared));
}

// Value of one hexadecimal digit in either case, or -1 for any other unit. The letters of each
// case lie side by side in UTF-16, so 'c' is 'c' - 'a' + 10 = 12.
int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'a' && c <= u'f') {
        return c - u'a' + 10;
    }
    if (c >= u'A' && c <= u'F') {
        return c - u'A' + 10;
    }
    // Lies outside 0..15, so a caller can tell a bad unit from the digit 0.
    return -1;
}

// A pair of units as a number 0..255, read as the editor reads an integer in
// base 16; nothing when it is none (a negative value included).
std::optional<std::int32_t> hexPair(const std::u16string& pair)
{
    // Used when the editor supplies its integer reader, so that a pair is accepted or refused by
    // the editor's rules; the digit arithmetic below serves only without it.
    const auto& read = editorServices().readInteger;
    if (read) {
        const std::optional<std::int32_t> value = read(utf8FromUnits(pair), 16);
        return value && *value >= 0 ? value : std::nullopt;
    }
    // Needs two units in pair; the caller sees to that by cutting pairs only from a text long
    // enough for three.
    const int high = hexDigit(pair[0]);
    const int low = hexDigit(pair[1]);
    if (high < 0 || low < 0) {
        return std::nullopt;
    }
    // Two digits cannot exceed 15 * 16 + 15 = 255, so the result needs no clamp. "80" gives 8 * 16
    // + 0 = 128.
    return high * 16 + low;
}

// The editor reads exactly six hexadecimal digits, after a "#" only when more
// than six units follow it; anything else is black. The plug-in parses every
// colour text its colour class knows; a failed empty text is black, any other
// failed text an invalid colour.
void Compute_CreateRGBColorFromHexNode(CatalogueNode& node, int)
{
    const std::string text = node.inputOr(HexString, std::string());
    if (node.side() == NodeSide::Plugin) {
        const Color parsed = Color::parse(text);
        node.setOutput(Result, parsed.isValid() || !text.empty() ? parsed : Color(0, 0, 0));
        return;
    }
    // Black stands from the start and is replaced only on full success, which covers short texts
    // and bad digits alike.
    Color result(0, 0, 0);
    // Length and positions are counted in UTF-16 units from here on, not in the bytes of the UTF-8
    // text.
    const std::u16string units = utf16Units(text);
    if (units.size() >= 6) {
        // Skipping "#" requires a seventh unit, so the last pair still ends inside the text: 1 + 2
        // * 2 + 2 = 7. "#ff8000" gives the pairs ff, 80, 00 and so 255, 128, 0. Units after the
        // third pair are not looked at.
        const std::size_t offset = units[0] == u'#' && units.size() > 6 ? 1 : 0;
        std::array<std::int32_t, 3> rgb{};
        bool all = true;
        // Stops after the first pair that is no number.
        for (std::size_t i = 0; i < 3 && all; ++i) {
            const std::optional<std::int32_t> value = hexPair(units.substr(offset + 2 * i, 2));
            all = value.has_value();
            // The 0 for an unreadable pair only fills the slot; all is false by then, so it does
            // not reach the result.
            rgb[i] = value.value_or(0);
        }
        // All three or nothing: a text with one bad pair must not give a colour made from the good
        // ones.
        if (all) {
            result = Color(rgb[0], rgb[1], rgb[2]);
        }
    }
    node.setOutput(Result, result);
}

// Declares an integer input of 0..100 shown with a percent sign. The range belongs to the
// declaration; percentTo8Bits and the plug-in's HSB scaling clamp again for themselves.
ParameterDeclaration percentage(int index, const std::string& caption, const std::string& key,
                                const std::string& tooltip)
{
    return integerInput(index, caption, key).range(0, 100).units(" %").tooltip(tooltip);
}

// Declares an integer input of 0..255 without a unit, for Create RGB Color, whose compute function
// clamps to the same bounds.
ParameterDeclaration eightBits(int index, const std::string& caption, const std::string& key,
                               const std::string& tooltip)
{
    return integerInput(index, caption, key).range(0, 255).tooltip(tooltip);
}

// Declares a decimal input of 0..1 moving in steps of 0.01. Keep its range in step with
// normalised(), which enforces the same limits on the value read.
ParameterDeclaration normalisedInput(int index, const std::string& caption, const std::string& key,
                                     const std::string& tooltip)
{
    return decimalInput(index, caption, key).range(0.0, 1.0).step(0.01).tooltip(tooltip);
}

// Ends without a full stop on purpose, like the two texts after it: the integer nodes add ".<br>"
// and their ranges, the normalised nodes go on with kNormalisedBody.
const char kCmykComponents[] = "Builds a color from its <b>Cyan</b>, <b>Magenta</b>, <b>Yellow</b> and "
                               "<b>Black</b> components";

const char kHsbComponents[] = "Builds a color from its <b>Hue</b>, <b>Saturation</b> and <b>Brightness</b> "
                              "components";

const char kRgbComponents[] = "Builds a color from its <b>Red</b>, <b>Green</b> and <b>Blue</b> components";

// Starts with a space because it continues the sentence of one of the component texts above.
const char kNormalisedBody[] = " expressed as normalized values.<br>Each component is a decimal in the range "
                               "<b>0.0 .. 1.0</b>. Values outside this range are clamped.";
} // namespace

NodeDescription Instantiate_CreateColorCMYKNode()
{
    return describeValueNode(
        Compute_CreateCMYKColorNode, "Create CMYK Color", "CreateCMYKColor",
        {percentage(First, "C:", "c", "Cyan component in CMYK color model. Range: 0..100"),
         percentage(Second, "M:", "m", "Magenta component in CMYK color model. Range: 0..100"),
         percentage(Third, "Y:", "y", "Yellow component in CMYK color model. Range: 0..100"),
         percentage(Fourth, "K:", "k", "Black component in CMYK color model. Range: 0..100")},
        NeutralValueType::Color,
        std::string(kCmykComponents) +
            ".<br>Each component is an integer percentage in the range <b>0..100</b>. Values outside this "
            "range are clamped.");
}

NodeDescription Instantiate_CreateColorCMYKNormalizedNode()
{
    return describeValueNode(
        Compute_CreateCMYKColorNormalNode, "Create CMYK Color Normalized", "CreateCMYKColorNormal",
        {normalisedInput(First, "C:", "c",
                         "Normalized Cyan component in CMYK color model. Range: 0.0 .. 1.0"),
         normalisedInput(Second, "M:", "m",
                         "Normalized Magenta component in CMYK color model. Range: 0.0 .. 1.0"),
         normalisedInput(Third, "Y:", "y",
                         "Normalized Yellow component in CMYK color model. Range: 0.0 .. 1.0"),
         normalisedInput(Fourth, "K:", "k", "")},
        NeutralValueType::Color, std::string(kCmykComponents) + kNormalisedBody);
}

NodeDescription Instantiate_CreateColorHSVNode()
{
    // Hue is declared directly because it is the one integer component with its own range and a
    // degree sign; its upper bound is the constant the compute function clamps to.
    return describeValueNode(
        Compute_CreateHSBColorNode, "Create HSB Color", "CreateHSBColor",
        {integerInput(First, "H:", "h")
             .range(0, kMaxHue)
             .units(" \u00B0")
             .tooltip("Hue component in HSB color model. Range: 0..359"),
         percentage(Second, "S:", "s", "Saturation component in HSB color model. Range: 0..100"),
         percentage(Third, "B:", "b", "Brightness component in HSB color model. Range: 0..100")},
        NeutralValueType::Color,
        std::string(kHsbComponents) +
            ".<br><b>Hue</b> is in degrees (<b>0..359</b>), <b>Saturation</b> and <b>Brightness</b> are "
            "percentages (<b>0..100</b>). Values outside these ranges are clamped.");
}

NodeDescription Instantiate_CreateColorHSVNormalizedNode()
{
    return describeValueNode(
        Compute_CreateHSBColorNormalNode, "Create HSB Color Normalized", "CreateHSBColorNormal",
        {normalisedInput(First, "H:", "h", "Normalized Hue component in HSB color model. Range: 0.0 .. 1.0"),
         normalisedInput(Second, "S:", "s",
                         "Normalized Saturation component in HSB color model. Range: 0.0 .. 1.0"),
         normalisedInput(Third, "B:", "b",
                         "Normalized Brightness component in HSB color model. Range: 0.0 .. 1.0")},
        NeutralValueType::Color, std::string(kHsbComponents) + kNormalisedBody);
}

NodeDescription Instantiate_CreateColorRGBFromStringNode()
{
    return describeValueNode(
        Compute_CreateRGBColorFromHexNode, "Create RGB Color From Hex", "CreateRGBColorFromHex",
        {stringInput(HexString, "Hex String:", "hex")
             .tooltip(
                 "Hexadecimal representation of the color in RGB format. For example white color: ffffff")},
        NeutralValueType::Color,
        "Builds a color by parsing a hexadecimal RGB string (e.g. <b>ffffff</b> or <b>#ff8000</b>).<br>The "
        "leading <b>#</b> is optional. When the input cannot be parsed, the result is black.");
}

NodeDescription Instantiate_CreateColorRGBNode()
{
    return describeValueNode(
        Compute_CreateRGBColorNode, "Create RGB Color", "CreateRGBColor",
        {eightBits(First, "Red:", "r", "Red component in RGB color model. Range: 0..255"),
         eightBits(Second, "Green:", "g", "Green component in RGB color model. Range: 0..255"),
         eightBits(Third, "Blue:", "b", "Blue component in RGB color model. Range: 0..255")},
        NeutralValueType::Color,
        std::string(kRgbComponents) +
            ".<br>Each component is an integer in the range <b>0..255</b>. Values outside this range are "
            "clamped.");
}

NodeDescription Instantiate_CreateColorRGBNormalizedNode()
{
    return describeValueNode(
        Compute_CreateRGBColorNormalNode, "Create RGB Color Normalized", "CreateRGBColorNormal",
        {normalisedInput(First, "Red:", "r",
                         "Normalized Red component in RGB color model. Range: 0.0 .. 1.0"),
         normalisedInput(Second, "Green:", "g",
                         "Normalized Green component in RGB color model. Range: 0.0 .. 1.0"),
         normalisedInput(Third, "Blue:", "b",
                         "Normalized Blue component in RGB color model. Range: 0.0 .. 1.0")},
        NeutralValueType::Color, std::string(kRgbComponents) + kNormalisedBody);
}

} // namespace colorFamily
