#include "photoshop/text/TextParagraphBuilders.h"

#include "base/catalogue/Int32Arithmetic.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/ListWriter.h"
#include "photoshop/text/TextLayerBuilders.h"
#include "photoshop/text/TextObjectReaders.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {
// The five lengths: the key written and read, and its implied twin.
struct ParagraphLength
{
    const char* key;
    const char* implied;
};
constexpr ParagraphLength kLengths[] = {
    {kIdStartIndent, "impliedStartIndent"}, {kIdEndIndent, "impliedEndIndent"},
    {kIdFirstLineIndent, "impliedFirstLineIndent"}, {kIdSpaceBefore, "impliedSpaceBefore"},
    {kIdSpaceAfter, "impliedSpaceAfter"},
};
} // namespace

OSErr PsSetTextLayerParagraphOptions(const LayerTarget& target, std::int32_t from, std::int32_t to,
                                     std::int32_t alignment, double startIndent, double endIndent,
                                     double firstLineIndent, double spaceBefore, double spaceAfter, bool hyphenate,
                                     NodeInterface* node)
{
    const double lengths[] = {startIndent, endIndent, firstLineIndent, spaceBefore, spaceAfter};
    return PlayWritten<BuilderGuard::Whole>(kEventSet, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, [&](Auto_PIActionReference& r) {
            return PutTextLayerReference(target.kind, target.index, target.identifier, target.name, r);
        });
        w.putObject(kKeyTo, kClassTextLayer, [&](DescriptorWriter& layer) {
            putWrittenList(layer, kIdParagraphStyleRange, [&](ListWriter& ranges) {
                ranges.putObject(kIdParagraphStyleRange, [&](DescriptorWriter& range) {
                    range.putInteger(kKeyFrom, int32::subtractHeld(from, 1)).putInteger(kKeyTo, int32::addHeld(to, 1));
                    range.putObject(kIdParagraphStyle, kIdParagraphStyle, [&](DescriptorWriter& style) {
                        style.putEnumerated(kKeyAlign, kEnumTypeParagraphAlignment, ParagraphAlignment(alignment));
                        for (int i = 0; i < 5; ++i)
                            style.putUnitFloat(kLengths[i].key, kUnitTypePoints, lengths[i])
                                .putUnitFloat(kLengths[i].implied, kUnitTypePoints, lengths[i]);
                        style.putBoolean(kIdHyphenate, hyphenate);
                    });
                });
            });
        });
    });
}

TextParagraphValue textParagraphValueOf(int output)
{
    return output >= 1 && output <= 6 ? static_cast<TextParagraphValue>(output) : TextParagraphValue::Alignment;
}

OSErr PsGetTextLayerParagraphOptions(const LayerTarget& target, std::int32_t position, TextParagraphValue which,
                                     TextParagraphValues& out)
{
    const TextParagraphValues fallback;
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
    if (which == TextParagraphValue::Alignment) {
        DescriptorEnumID value = 0;
        out.alignment = EnumeratedOf(style, kKeyAlign, value) != noErr ? fallback.alignment
                        : value == kEnumCenter                         ? 1
                        : value == kEnumRight                          ? 2
                                                                       : 0;
        return noErr;
    }
    if (which == TextParagraphValue::Hyphenate) {
        bool value = fallback.hyphenate;
        out.hyphenate = BooleanOf(style, kIdHyphenate, value) == noErr ? value : fallback.hyphenate;
        return noErr;
    }
    double* places[] = {&out.startIndent, &out.endIndent, &out.firstLineIndent, &out.spaceBefore, &out.spaceAfter};
    const int at = static_cast<int>(which) - 1;
    double value = 0.0;
    *places[at] = UnitFloatOf(style, kLengths[at].key, value) == noErr ? value : 0.0;
    return noErr;
}
