// The conversion nodes turn a value of one type into another: a decimal into
// an integer by a rounding mode or into a formatted text, an integer into a
// decimal or into a text in a number base, a text into a decimal or an
// integer. The editor formats and reads numbers as its string class does;
// the plug-in with the standard library.
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "base/catalogue/EditorServices.h"
#include "base/catalogue/NodeRows.h"
#include "catalogue/values/conversion/ConversionNodeTypes.h"

// Converts between decimals, integers and texts and describes the six nodes that do it. A Compute
// function reads its inputs, brings mode, precision or base into the range its helper needs, and
// stores one result. Four of the nodes branch on node.side(): the plug-in uses the standard
// library directly, while the editor's text conversions prefer the functions in editorServices()
// and fall back to the helpers here. The two integer-source nodes work alike on both sides. Failed
// readings turn into 0 at the end of the Compute function, so no error leaves these nodes.
inline namespace conversionFamily {

std::vector<NodeDescription> conversionNodeTypes()
{
    return {Instantiate_ConvertDecimalToIntegerNode(), Instantiate_ConvertDecimalToStringNode(), Instantiate_ConvertIntegerToDecimalNode(),
            Instantiate_ConvertIntegerToStringNode(),  Instantiate_ConvertStringToDecimalNode(), Instantiate_ConvertStringToIntegerNode()};
}

namespace {
// Decimal To Integer and Integer To Decimal read "number"; the text readers
// "source".
enum SingleInput
{
    // Shares index 0 with Source, since either is the first input of its node.
    Number,
    ConversionType,
    Source = Number,
};

// Decimal To String and Integer To String.
enum TextInput
{
    Prefix,
    FormattedNumber,
    Suffix,
    Format,
    Precision,
    // Fourth input of Integer To String, at the place that Format has in Decimal To String; no
    // node has both.
    Base = Format,
};

enum Output
{
    Result,
};

// Positions in the option list of Conversion Type; both must keep the same order.
enum Rounding
{
    Truncate,
    Round,
    Ceil,
    Floor,
};

constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();

constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();

// Used in three places that should agree: the declared default, the fallback for a missing input
// and the replacement for a negative precision.
constexpr std::int32_t kDefaultPrecision = 6;

// Truncated toward zero; outside the 32-bit range, infinities and NaN give
// the lowest integer (as the processor's conversion does).
std::int32_t toInt32(double value)
{
    // The range is tested first because casting a double that does not fit is undefined in C++.
    // The bounds are exclusive and one past the limits, so 2147483647.9 still gives 2147483647 and
    // -2147483648.9 gives -2147483648, while 3e9 gives the lowest integer. NaN fails both
    // comparisons.
    return value > -2147483649.0 && value < 2147483648.0 ? static_cast<std::int32_t>(value) : kMinInt;
}

// The editor rounds by adding or taking away one half; the plug-in rounds
// half away from zero with the library. Both take halves away from zero.
void Compute_DecimalToIntegerNode(CatalogueNode& node, int)
{
    const double x = node.inputOr(Number, 0.0);
    const std::int32_t type = node.inputOr(ConversionType, std::int32_t(Truncate));
    // Stays a double until toInt32, so a large rounded value meets the range test instead of
    // overflowing here.
    double whole = x;
    switch (type) {
    case Round:
        // The editor's form relies on the truncation in toInt32 to finish the rounding: 2.5
        // becomes 3.0 and gives 3, -3.7 becomes -4.2 and gives -4.
        whole = node.side() == NodeSide::Plugin ? std::round(x) : (x >= 0 ? x + 0.5 : x - 0.5);
        break;
    case Ceil:
        whole = std::ceil(x);
        break;
    case Floor:
        whole = std::floor(x);
        break;
    // Truncate and unknown numbers leave x as it is; toInt32 drops the fraction, so 1.9 gives 1
    // and -2.2 gives -2.
    default:
        break;
    }
    node.setOutput(Result, toInt32(whole));
}

// Maps a list position to its notation letter. The array must follow the order of the Format
// options, and the bounds test keeps a number outside 0..4 from indexing past it; such a number
// means 'f'.
char notationOf(std::int32_t format)
{
    static const char kNotations[] = {'f', 'e', 'E', 'g', 'G'};
    return format >= 0 && format < 5 ? kNotations[format] : 'f';
}

// A precision the editor's text would not bound: a negative one means the
// default, one past every digit a double has is cut there.
int boundedPrecision(std::int32_t precision)
{
    // Zero is not negative and passes through, giving no digits after the point in 'f'. -1 gives 6
    // and 5000 gives 1074.
    if (precision < 0) {
        return kDefaultPrecision;
    }
    return precision > kMaxDecimalPrecision ? kMaxDecimalPrecision : precision;
}

// The C library's form in the C locale: what the editor's string class writes
// for finite numbers; NaN has no sign there.
std::string printfText(double value, char notation, int precision)
{
    // Handled before the library call because printf may put a sign before NaN; the capitals
    // follow the notation letter.
    if (std::isnan(value)) {
        return notation == 'E' || notation == 'G' ? "NAN" : "nan";
    }
    // Builds a format such as "%.*f"; the star takes the precision from the argument list. The
    // letter must be one that notationOf returns, as another could make snprintf expect a
    // different argument type.
    const char format[] = {'%', '.', '*', notation, '\0'};
    // The first call writes nothing and only returns the length without the terminator, since a
    // large value with many digits fits no fixed buffer.
    const int size = std::snprintf(nullptr, 0, format, precision, value);
    // One more character leaves room for the terminator that snprintf writes, and the resize below
    // removes it again. 1.5 in 'f' with precision 2 has length 4, a buffer of 5 and the result
    // "1.50".
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, precision, value);
    text.resize(static_cast<std::size_t>(size));
    return text;
}

// Plug-in counterpart of printfText, built on stream flags. 1234.5 in 'e' with precision 2 gives
// "1.23e+03".
std::string streamText(double value, char notation, int precision)
{
    std::ostringstream out;
    // Fixes the decimal point as "." and leaves out digit grouping, whatever global locale the
    // host program has set.
    out.imbue(std::locale::classic());
    out.precision(precision);
    // For 'g' and 'G' neither flag is set: the stream's default notation is the one that picks the
    // shorter form and counts significant digits.
    if (notation == 'f') {
        out << std::fixed;
    } else if (notation == 'e' || notation == 'E') {
        out << std::scientific;
    }
    // Kept apart from the chain above because 'E' needs both the scientific flag and the capitals,
    // while 'G' needs the capitals alone.
    if (notation == 'E' || notation == 'G') {
        out << std::uppercase;
    }
    out << value;
    return out.str();
}

void Compute_DecimalToStringNode(CatalogueNode& node, int)
{
    const std::string prefix = node.inputOr(Prefix, std::string());
    const double number = node.inputOr(FormattedNumber, 0.0);
    const std::string suffix = node.inputOr(Suffix, std::string());
    // Notation and precision are narrowed before the side is chosen, so all three formatters
    // receive one of five letters and a precision of 0..1074.
    const char notation = notationOf(node.inputOr(Format, std::int32_t(0)));
    const int precision = boundedPrecision(node.inputOr(Precision, kDefaultPrecision));
    std::string text;
    if (node.side() == NodeSide::Plugin) {
        text = streamText(number, notation, precision);
    } else {
        // The editor's own formatter comes first; printfText serves when none is set.
        const auto& format = editorServices().decimalText;
        text = format ? format(number, notation, precision) : printfText(number, notation, precision);
    }
    node.setOutput(Result, prefix + text + suffix);
}

void Compute_IntegerToDecimalNode(CatalogueNode& node, int)
{
    // Exact for the whole input range, as a double carries 53 significant bits and the integer has
    // 32.
    node.setOutput(Result, static_cast<double>(node.inputOr(Number, std::int32_t(0))));
}

// Digits 0-9 then lower-case letters, a "-" before a negative number.
std::string digitsInBase(std::int32_t number, std::int32_t base)
{
    // The loop below writes nothing for 0, so without this the result would be an empty text.
    if (number == 0) {
        return "0";
    }
    // Negated as unsigned because the lowest integer has no positive 32-bit counterpart:
    // -2147483648 gives the magnitude 2147483648 without signed overflow.
    std::uint32_t magnitude = number < 0 ? 0u - static_cast<std::uint32_t>(number) : std::uint32_t(number);
    std::string digits;
    while (magnitude > 0) {
        // Each remainder is a higher digit than the last, so it goes in front: 255 in base 16
        // gives 15, then 15, and so "ff"; -255 gives "-ff".
        digits.insert(digits.begin(), "0123456789abcdefghijklmnopqrstuvwxyz"[magnitude % std::uint32_t(base)]);
        magnitude /= std::uint32_t(base);
    }
    return number < 0 ? "-" + digits : digits;
}

// Prefix and Sufix are joined as they are: a "%" in them stays literal.
void Compute_IntegerToStringNode(CatalogueNode& node, int)
{
    const std::string prefix = node.inputOr(Prefix, std::string());
    const std::int32_t number = node.inputOr(FormattedNumber, std::int32_t(0));
    const std::string suffix = node.inputOr(Suffix, std::string());
    std::int32_t base = node.inputOr(Base, std::int32_t(10));
    // Guarantees the range digitsInBase needs even when the input ignores the declared one: 0
    // becomes 2 and 40 becomes 36.
    base = base > 36 ? 36 : (base < 2 ? 2 : base);
    node.setOutput(Result, prefix + digitsInBase(number, base) + suffix);
}

bool isBlank(char c)
{
    // Space and the control characters from tab to carriage return. Direct comparison does not
    // depend on the locale and copes with negative char values, as bytes of non-ASCII text may be.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The text without blanks at its ends, when it is not empty then.
std::string trimmedText(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(text[end - 1])) {
        --end;
    }
    // For a text of blanks alone begin has met end, so the result is empty; both callers refuse
    // it.
    return text.substr(begin, end - begin);
}

// Checks which characters occur, not their order, so "1e" passes and strtod settles it afterwards.
// Its use is to keep out forms that strtod would accept, such as "inf", "nan" and "0x1F".
bool isDecimalSyntax(const std::string& text)
{
    for (char c : text) {
        const bool allowed = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
        if (!allowed) {
            return false;
        }
    }
    return !text.empty();
}

// The editor's reads without its string class (neutral tests): the whole
// text between blanks must be the number.
std::optional<double> wholeDecimal(const std::string& text)
{
    const std::string number = trimmedText(text);
    if (!isDecimalSyntax(number)) {
        return std::nullopt;
    }
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // otherwise be taken for this call's.
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    // The number must reach the end of the text: "1.5e" stops after "1.5" and is refused. Of the
    // range errors only overflow is refused, where the value is huge; "1e-400" underflows to a
    // value near zero and is kept.
    if (end != number.c_str() + number.size() || (errno == ERANGE && std::fabs(value) > 1.0)) {
        return std::nullopt;
    }
    return value;
}

// Reads an optional sign and decimal digits as a 32-bit integer, or gives nothing. Unlike the
// plug-in's reading, "42abc" fails as a whole.
std::optional<std::int32_t> wholeInteger(const std::string& text)
{
    const std::string number = trimmedText(text);
    // Number of sign characters to skip, thus also the position of the first digit.
    const std::size_t digits = !number.empty() && (number[0] == '+' || number[0] == '-') ? 1 : 0;
    // The size test catches both an empty text and a lone sign. Once it and the digit test pass,
    // strtoll has to consume the whole text, so no end pointer is needed.
    if (number.size() == digits || number.find_first_not_of("0123456789", digits) != std::string::npos) {
        return std::nullopt;
    }
    errno = 0;
    const long long value = std::strtoll(number.c_str(), nullptr, 10);
    // Parsing in the wider type lets a value just outside 32 bits be seen and refused:
    // "2147483648" gives nothing. ERANGE covers texts too long even for long long.
    if (errno == ERANGE || value < kMinInt || value > kMaxInt) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// The plug-in takes the longest leading number after blanks and ignores the
// rest; no number, or one out of range, gives 0.
void Compute_StringToDecimalNode(CatalogueNode& node, int)
{
    const std::string text = node.inputOr(Source, std::string());
    if (node.side() == NodeSide::Plugin) {
        errno = 0;
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        // An unmoved end pointer means that no number was found. Here underflow counts as a range
        // error too and gives 0.0; "12.5abc" gives 12.5.
        node.setOutput(Result, end == text.c_str() || errno == ERANGE ? 0.0 : value);
        return;
    }
    const auto& read = editorServices().readDecimal;
    node.setOutput(Result, (read ? read(text) : wholeDecimal(text)).value_or(0.0));
}

void Compute_StringToIntegerNode(CatalogueNode& node, int)
{
    const std::string text = node.inputOr(Source, std::string());
    if (node.side() == NodeSide::Plugin) {
        errno = 0;
        char* end = nullptr;
        const long long value = std::strtoll(text.c_str(), &end, 10);
        // All conditions are needed before the cast below: a number was found, it did not overflow
        // long long, and it lies within 32 bits. "42abc" gives 42 and "3000000000" gives 0.
        const bool fits = end != text.c_str() && errno != ERANGE && value >= kMinInt && value <= kMaxInt;
        node.setOutput(Result, fits ? static_cast<std::int32_t>(value) : std::int32_t(0));
        return;
    }
    const auto& read = editorServices().readInteger;
    // The base is passed as 10 because the reader serves any base given to it.
    node.setOutput(Result, (read ? read(text, 10) : wholeInteger(text)).value_or(0));
}

ParameterDeclaration textInput(int index, const std::string& caption, const std::string& key,
                               const std::string& tooltip)
{
    return stringInput(index, caption, key).tooltip(tooltip);
}

const char kPrefixTip[] = "String value, that will be prepended before the result.";

const char kSuffixTip[] = "String value, that will be appended to the result.";
} // namespace

NodeDescription Instantiate_ConvertDecimalToIntegerNode()
{
    // The options stand in the order of Rounding, since the compute function receives only the
    // position.
    return describeValueNode(
        Compute_DecimalToIntegerNode, "Decimal To Integer", "DecimalToInteger",
        {decimalInput(Number, "Number:", "number").step(0.01),
         listInput(ConversionType, "Conversion Type:", "type")
             .options({"Truncate", "Round", "Ceil", "Floor"})
             .tooltip(
                 "Type of conversion.\nTruncate - discards the fractional part and returns the integer "
                 "part. Example: Number 1.9, result 1; Number 5.05, result 5; Number -2.2, result -2.\n"
                 "Round - rounds Number to the nearest integer. Example: Number 2.5, result 3; Number 2.1, "
                 "result 2; Number -3.7, result -4.\nCeil - returns the smallest integer that is not less "
                 "than Number. Example: Number 4.2, return 5; Number -5.9, returns -5.\nFloor - returns the "
                 "largest integer that is not greater than Number. Example: Number 4.8, returns 4; Number "
                 "-3.2, returns -4.")},
        NeutralValueType::Integer,
        "Converts the decimal <b>Number</b> to an integer using the selected <b>Conversion "
        "Type</b>.<br>Modes: "
        "<b>Truncate</b> drops the fractional part toward zero; <b>Round</b> rounds to the nearest integer; "
        "<b>Ceil</b> rounds up; <b>Floor</b> rounds down.");
}

NodeDescription Instantiate_ConvertDecimalToStringNode()
{
    // The declared precision starts at 1, while the compute function also accepts 0. The Format
    // options must match the letters in notationOf one by one.
    return describeValueNode(
        Compute_DecimalToStringNode, "Decimal To String", "DecimalToString",
        {textInput(Prefix, "Prefix:", "prefix", kPrefixTip),
         decimalInput(FormattedNumber, "Number:", "number").step(0.01).tooltip("Value to convert."),
         textInput(Suffix, "Sufix:", "sufix", kSuffixTip),
         listInput(Format, "Format:", "format")
             .options({"f", "e", "E", "g", "G"})
             .tooltip(
                 "'f' - format decimal as [-]9.9;\n'e' - format decimal as [-]9.9e[+|-]999;\n'E' - format "
                 "decimal as [-]9.9E[+|-]999;\n'g' - use 'e' or 'f' format (which is more concise);\n'G' - "
                 "use 'E' or 'f' format (which is more concise);"),
         integerInput(Precision, "Precision:", "prec")
             .byDefault(kDefaultPrecision)
             .range(1, kMaxDecimalPrecision)
             .tooltip(
                 "Number of digits after decimal point (for 'f', 'e' and 'E' formats)\nor maximum number "
                 "of significant digits (for 'g' and 'G' formats).")},
        NeutralValueType::String,
        "Converts the <b>Number</b> to its string representation using the chosen <b>Format</b> and "
        "<b>Precision</b>, then concatenates <b>Prefix</b> and <b>Sufix</b> around it.<br>Formats: <b>f</b> "
        "&mdash; fixed notation; <b>e</b>/<b>E</b> &mdash; scientific; <b>g</b>/<b>G</b> &mdash; the more "
        "concise of the two.");
}

NodeDescription Instantiate_ConvertIntegerToDecimalNode()
{
    return describeValueNode(Compute_IntegerToDecimalNode, "Integer To Decimal", "IntegerToDecimal",
                             {integerInput(Number, "Number:", "number")}, NeutralValueType::Decimal,
                             "Converts the integer <b>Number</b> to a decimal value. The conversion is exact "
                             "&mdash; no rounding occurs.");
}

NodeDescription Instantiate_ConvertIntegerToStringNode()
{
    // The range 2..36 repeats the clamp in the compute function; a wider one also needs more
    // characters in the digit table.
    return describeValueNode(
        Compute_IntegerToStringNode, "Integer To String", "IntegerToString",
        {textInput(Prefix, "Prefix:", "prefix", kPrefixTip),
         integerInput(FormattedNumber, "Number:", "number"), textInput(Suffix, "Sufix:", "sufix", kSuffixTip),
         integerInput(Base, "Base:", "base")
             .byDefault(10)
             .range(2, 36)
             .tooltip("Number base to convert to.")},
        NeutralValueType::String,
        "Converts the <b>Number</b> to its string representation in the chosen <b>Base</b> (2..36) and "
        "concatenates <b>Prefix</b> and <b>Sufix</b> around it.<br>Useful for formatting indexes, padded "
        "counters or hexadecimal codes (<b>Base = 16</b>).");
}

NodeDescription Instantiate_ConvertStringToDecimalNode()
{
    return describeValueNode(
        Compute_StringToDecimalNode, "String To Decimal", "StringToDecimal",
        {textInput(
            Source, "Source:", "source",
            "The string value to convert. Content of the Source value may only contain valid numerical "
            "characters which includes the plus/minus sign, the character e used in scientific notation, "
            "and the decimal point.")},
        NeutralValueType::Decimal,
        "Parses the <b>Source</b> string into a decimal number.<br>Accepts digits, a sign, a decimal point "
        "and "
        "scientific notation (<b>e</b>/<b>E</b>). Returns <b>0.0</b> when the string is not a valid number.");
}

NodeDescription Instantiate_ConvertStringToIntegerNode()
{
    return describeValueNode(Compute_StringToIntegerNode, "String To Integer", "StringToInteger",
                             {textInput(Source, "Source:", "source", "The string value to convert.")},
                             NeutralValueType::Integer,
                             "Parses the <b>Source</b> string into an integer.<br>Returns <b>0</b> when the "
                             "string is not a valid integer or the value is out of range.");
}

} // namespace conversionFamily
