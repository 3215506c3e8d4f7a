/*
 * Writes a whole paragraph style onto a span of a text layer's characters, and reads one field of
 * it back for a single character. The setter nests reference, layer object, range list, range and
 * style inside one played event. The getter goes through the text object readers and turns the
 * stored value into the same numbers the setter takes. Both sides share the key table for the five
 * lengths, which ties its order to the option fields.
 */
#include "photoshop/text/TextParagraphBuilders.h"

#include <string>

#include "base/catalogue/InputDeclaration.h"
#include "base/catalogue/Int32Arithmetic.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/ListWriter.h"
#include "photoshop/text/TextLayerBuilders.h"
#include "photoshop/text/TextObjectReaders.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {
using Paragraph = TextParagraphOptions;

// The five lengths from StartIndent on: the key written and read, and its
// implied twin.
struct ParagraphLength
{
    const char* key;
    const char* implied;
};
// Entry i belongs to field StartIndent + i, in the setter's loop and in the getter's lookup alike.
// A length added or moved here must move in the Field enum too, or values land under the wrong
// key.
constexpr ParagraphLength kLengths[] = {
    {kIdStartIndent, "impliedStartIndent"}, {kIdEndIndent, "impliedEndIndent"},
    {kIdFirstLineIndent, "impliedFirstLineIndent"}, {kIdSpaceBefore, "impliedSpaceBefore"},
    {kIdSpaceAfter, "impliedSpaceAfter"},
};
constexpr int kLengthCount = 5;

// Shared by the five length rows so that they keep one range, step and unit. The bounds belong to
// the input declaration; the setter below does not test lengths again.
ParameterDeclaration lengthInput(std::int32_t index, const std::string& caption, const std::string& key)
{
    return decimalInput(index, caption, key).range(-1296.0, 1296.0).step(1.0).units(" pt");
}
} // namespace

const OptionTable& TextParagraphOptions::table()
{
    // Built on the first call and shared by every later one. The first four rows name an output
    // key that differs from their input key, such as "align" for "alignment".
    static const OptionTable fields = {
        OptionField(listInput(Alignment, "Alignment:", "alignment").options({"Left", "Center", "Right"}))
            .output("align"),
        OptionField(lengthInput(StartIndent, "Left Indent:", "left_indent")).output("left_ind"),
        OptionField(lengthInput(EndIndent, "Right Indent:", "right_indent")).output("right_ind"),
        OptionField(lengthInput(FirstLineIndent, "First Line Indent:", "first_indent")).output("first_ind"),
        {lengthInput(SpaceBefore, "Space Before:", "space_before")},
        {lengthInput(SpaceAfter, "Space After:", "space_after")},
        {booleanInput(Hyphenate, "Hyphenate:", "hyphenate").byDefault(true)},
    };
    return fields;
}

OSErr PsSetTextLayerParagraphOptions(const LayerTarget& target, std::int32_t from, std::int32_t to,
                                     const TextParagraphOptions& paragraph, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventSet, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, [&](Auto_PIActionReference& r) {
            // The kind is not checked here, unlike in the getter: a kind of 3 goes on to
            // PutTextLayerReference, which takes it as the current layer, while the getter answers
            // kErrPARM.
            return PutTextLayerReference(target.kind, target.index, target.identifier, target.name, r);
        });
        w.putObject(kKeyTo, kClassTextLayer, [&](DescriptorWriter& layer) {
            putWrittenList(layer, kIdParagraphStyleRange, [&](ListWriter& ranges) {
                ranges.putObject(kIdParagraphStyleRange, [&](DescriptorWriter& range) {
                    range.putInteger(kKeyFrom, int32::subtractHeld(from, 1)).putInteger(kKeyTo, int32::addHeld(to, 1));
                    range.putObject(kIdParagraphStyle, kIdParagraphStyle, [&](DescriptorWriter& style) {
                        style.putEnumerated(kKeyAlign, kEnumTypeParagraphAlignment,
                                            ParagraphAlignment(paragraph.integer(Paragraph::Alignment)));
                        // The style is written in full: all five lengths go out on every call,
                        // zeros included, so a caller who wants to change one value must supply
                        // the others as they should stay.
                        for (int i = 0; i < kLengthCount; ++i) {
                            const double length = paragraph.decimal(Paragraph::StartIndent + i);
                            style.putUnitFloat(kLengths[i].key, kUnitTypePoints, length)
                                .putUnitFloat(kLengths[i].implied, kUnitTypePoints, length);
                        }
                        style.putBoolean(kIdHyphenate, paragraph.boolean(Paragraph::Hyphenate));
                    });
                });
            });
        });
    });
}

OSErr PsGetTextLayerParagraphOptions(const LayerTarget& target, std::int32_t position, int which,
                                     TextParagraphOptions& out)
{
    // Holds each field's starting value, used when the style has no readable alignment or
    // hyphenation.
    const TextParagraphOptions fallback;
    Auto_PIActionDescriptor object(false);
    if (OSErr e = ReadTextObjectOfKind(target, object))
        return e;
    Auto_PIActionDescriptor style(false);
    bool found = false;
    if (OSErr e = FindStyleAt(object, kIdParagraphStyleRange, kIdParagraphStyle, position, style, found))
        return e;
    // A character the text does not have (past its end), or that no range
    // holds: there is no style to answer.
    if (!found)
        return kErrBWer;
    if (which == Paragraph::Alignment) {
        DescriptorEnumID value = 0;
        // A failed read and an unknown value part ways here: the first gives the starting
        // alignment, the second gives 0. Either way the result is noErr, so the caller cannot tell
        // a stored value from a substituted one.
        out.integer(which) = EnumeratedOf(style, kKeyAlign, value) != noErr ? fallback.integer(which)
                             : value == kEnumCenter                         ? 1
                             : value == kEnumRight                          ? 2
                                                                            : 0;
        return noErr;
    }
    if (which == Paragraph::Hyphenate) {
        bool value = fallback.boolean(which);
        out.boolean(which) = BooleanOf(style, kIdHyphenate, value) == noErr ? value : fallback.boolean(which);
        return noErr;
    }
    double value = 0.0;
    // By now which must be a length field, 1 to 5, because it indexes the table unchecked:
    // FirstLineIndent is 3, less StartIndent 1 gives entry 2. A length that cannot be read becomes
    // 0.0.
    out.decimal(which) =
        UnitFloatOf(style, kLengths[which - Paragraph::StartIndent].key, value) == noErr ? value : 0.0;
    return noErr;
}
