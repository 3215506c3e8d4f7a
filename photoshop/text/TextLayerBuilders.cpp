#include "photoshop/text/TextLayerBuilders.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "base/catalogue/InputDeclaration.h"
#include "base/values/Color.h"
#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorReader.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/FailureReason.h"
#include "photoshop/core/FirstError.h"
#include "photoshop/core/ListWriter.h"
#include "photoshop/core/ReferenceWriter.h"
#include "photoshop/core/SuiteAccess.h"
#include "photoshop/text/TextBoxBuilders.h"
#include "photoshop/text/TextContentBuilders.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/TextUnits.h"

namespace {

// One text of a list, read as UTF-8.
OSErr listText(PIActionList list, std::uint32_t index, std::string& out)
{
    const ActionListSuite* s = GetActionListSuite();
    std::uint32_t length = 0;
    std::vector<char> buffer;
    return FirstError()
        .step([&] { return s->GetStringLength(list, index, &length); })
        .step([&] {
            buffer.assign(static_cast<std::size_t>(length) + 1, 0);
            return s->GetString(list, index, buffer.data(), length + 1);
        })
        .step([&] {
            out.assign(buffer.data());
            return noErr;
        })
        .status();
}

OSErr takeList(PIActionDescriptor descriptor, DescriptorKey key, Auto_PIActionList& list, std::uint32_t& count)
{
    return DescriptorReader(descriptor)
        .getList(key, list)
        .step([&] { return list.handle ? GetActionListSuite()->GetCount(list.handle, &count) : kErrBWer; })
        .status();
}

} // namespace

OSErr FindPhotoshopFont(const std::string& fullName, TextFont& out)
{
    DescriptorKeyID fontListKey = 0;
    if (OSErr e = DescriptorKey(kIdFontList).resolve(fontListKey))
        return e;
    Auto_PIActionReference reference;
    Auto_PIActionDescriptor answer(false);
    DescriptorReader reader;
    reader
        .get(reference, answer,
             [&](ReferenceWriter& r) {
                 r.putProperty(kClassProperty, fontListKey).putTarget(kClassApplication);
             })
        .step([&] { return answer.handle ? noErr : RefusedGet(kErrBWer, "the font list could not be read"); });
    if (!reader.ok())
        return reader.status();
    Auto_PIActionDescriptor fonts(false);
    DescriptorClassID fontsClass = 0;
    if (GetActionDescriptorSuite()->GetObject(answer.handle, fontListKey, &fontsClass, &fonts.handle) != noErr ||
        !fonts.handle)
        return RefusedGet(kErrBWer, "the font list could not be read");
    Auto_PIActionList families(false);
    Auto_PIActionList styles(false);
    Auto_PIActionList postScriptNames(false);
    std::uint32_t familyCount = 0;
    std::uint32_t styleCount = 0;
    std::uint32_t postScriptCount = 0;
    if (takeList(fonts.handle, kIdFontFamilyName, families, familyCount) != noErr ||
        takeList(fonts.handle, kKeyFontStyleName, styles, styleCount) != noErr ||
        takeList(fonts.handle, kIdFontPostScriptName, postScriptNames, postScriptCount) != noErr)
        return RefusedGet(kErrBWer, "the font list could not be read");
    const std::uint32_t count = std::min(familyCount, std::min(styleCount, postScriptCount));
    for (std::uint32_t i = 0; i < count; ++i) {
        TextFont font;
        if (listText(families.handle, i, font.family) != noErr || listText(styles.handle, i, font.style) != noErr ||
            listText(postScriptNames.handle, i, font.postScriptName) != noErr)
            continue;
        if (font.family + " " + font.style == fullName) {
            out = font;
            return noErr;
        }
    }
    return RefusedGet(kErrBWer, "no font \"" + fullName + "\" is installed");
}

DescriptorEnumID ParagraphAlignment(std::int32_t alignment)
{
    switch (alignment) {
    case 1:
        return kEnumCenter;
    case 2:
        return kEnumRight;
    default:
        return kEnumLeft;
    }
}

OSErr ReadDocumentMeasure(DocumentMeasure& out, bool width, bool height)
{
    DescriptorKeyID keys[] = {kKeyResolution, kKeyWidth, kKeyHeight};
    double* places[] = {&out.resolution, &out.widthPoints, &out.heightPoints};
    const bool wanted[] = {true, width, height};
    FirstError reads;
    for (int i = 0; i < 3; ++i) {
        if (!wanted[i])
            continue;
        std::uint32_t unit = 0;
        reads.step([&] { return GetPropertyOfTarget(kClassDocument, keys[i], places[i], &unit); }).step([&] {
            return *places[i] > 0.0 ? noErr : kErrBWer;
        });
    }
    return reads.status();
}

OSErr PutTextLayerReference(std::int32_t kind, std::int32_t index, std::int32_t identifier,
                            const std::string& name, Auto_PIActionReference& reference)
{
    if (kind == 0 && index >= 0)
        return reference.putIndex(kClassTextLayer, index);
    if (kind == 1 && identifier >= 0)
        return reference.putIdentifier(kClassTextLayer, identifier);
    if (kind == 2)
        return reference.putName(kClassTextLayer, name);
    return reference.putEnumerated(kClassTextLayer, kEnumTypeOrdinal, kEnumTarget);
}

const OptionTable& NewTextLayerOptions::table()
{
    static const OptionTable fields = [] {
        // A record of another table at its place here.
        const auto placed = [](const OptionTable& from, int field, int at) {
            OptionField f = from[field];
            f.input.index = at;
            return f;
        };
        const OptionTable& font = TextFontOptions::table();
        OptionTable t = {
            {stringInput(Text, "Text:", "text")},
            placed(font, TextFontOptions::FontName, FontName),
            placed(font, TextFontOptions::Size, Size),
            placed(font, TextFontOptions::TextColor, TextColor),
            {listInput(Alignment, "Align Text:", "align").options({"Left", "Center", "Right"})},
        };
        t[FontName].input.textDefault = "Tahoma Regular";
        for (int f = TextBoxOptions::X; f <= TextBoxOptions::RowGutter; ++f)
            t.push_back(placed(TextBoxOptions::table(), f, X + f));
        for (int f : {Width, Height}) {
            t[f].input.decimalDefault = 0.0;
            t[f].input.decimalMinimum = 0.0;
            t[f].input.specialValueText = "Auto";
        }
        return t;
    }();
    return fields;
}

OSErr PsMakeTextLayer(int dialog, const NewTextLayerOptions& options, NodeInterface* node)
{
    using Layer = NewTextLayerOptions;
    const std::string& text = options.text(Layer::Text);
    const std::int32_t size = options.integer(Layer::Size);
    const auto points = [&](const DocumentMeasure& measure, int field) {
        return measure.pixelsToPoints(options.integer(field));
    };
    const std::int32_t length = static_cast<std::int32_t>(utf8ToUtf16(text).size());
    return PlayWritten<BuilderGuard::Whole>(
        kEventMake, dialog ? kDialogDisplay : kDialogSilent, node, [&](DescriptorWriter& w) {
            w.putReference(kKeyNull, [](Auto_PIActionReference& r) { return r.putClass(kClassTextLayer); });
            TextFont found;
            DocumentMeasure measure;
            w.step([&] { return FindPhotoshopFont(options.text(Layer::FontName), found); });
            // Geometry in the wrong units would make the layer elsewhere and
            // report success: a document that cannot be measured stops here.
            w.step([&] { return ReadDocumentMeasure(measure); });
            w.putObject(kKeyUsing, kClassTextLayer, [&](DescriptorWriter& layer) {
                if (!text.empty())
                    layer.putString(kKeyText, text);
                putWrittenList(layer, kKeyTextStyleRange, [&](ListWriter& ranges) {
                    ranges.putObject(kClassTextStyleRange, [&](DescriptorWriter& range) {
                        range.putInteger(kKeyFrom, 0).putInteger(kKeyTo, length + 1);
                        range.putObject(kKeyTextStyle, kClassTextStyle, [&](DescriptorWriter& style) {
                            style.putString(kIdFontPostScriptName, found.postScriptName)
                                .putString(kKeyFontName, found.family)
                                .putString(kKeyFontStyleName, found.style)
                                .putUnitFloat(kKeySize, kUnitTypePoints, size)
                                .putUnitFloat("impliedFontSize", kUnitTypePoints, size)
                                .putRgbColor(kKeyColor, options.color(Layer::TextColor));
                        });
                    });
                });
                putWrittenList(layer, kIdParagraphStyleRange, [&](ListWriter& ranges) {
                    ranges.putObject(kIdParagraphStyleRange, [&](DescriptorWriter& range) {
                        range.putInteger(kKeyFrom, 0).putInteger(kKeyTo, length + 1);
                        range.putObject(kIdParagraphStyle, kIdParagraphStyle, [&](DescriptorWriter& style) {
                            style
                                .putEnumerated(kKeyAlign, kEnumTypeParagraphAlignment,
                                               ParagraphAlignment(options.integer(Layer::Alignment)))
                                .putBoolean(kIdHyphenate, true);
                        });
                    });
                });
                layer.putObject(kKeyTextClickPoint, kClassPoint, [&](DescriptorWriter& point) {
                    point
                        .putUnitFloat(kKeyHorizontal, kUnitPercent,
                                      options.decimal(Layer::X) / measure.widthPixels() * 100.0)
                        .putUnitFloat(kKeyVertical, kUnitPercent,
                                      options.decimal(Layer::Y) / measure.heightPixels() * 100.0);
                });
                const double width = options.decimal(Layer::Width);
                const double height = options.decimal(Layer::Height);
                if (width > 0 && height > 0) {
                    putWrittenList(layer, kIdTextShape, [&](ListWriter& shapes) {
                        shapes.putObject(kIdTextShape, [&](DescriptorWriter& shape) {
                            shape.putEnumerated(kKeyTextType, kKeyTextType, kIdBox)
                                .putInteger(kIdColumnCount, options.integer(Layer::Columns))
                                .putUnitFloat(kIdColumnGutter, kUnitTypePoints,
                                              points(measure, Layer::ColumnGutter))
                                .putInteger(kIdRowCount, options.integer(Layer::Rows))
                                .putUnitFloat(kIdRowGutter, kUnitTypePoints,
                                              points(measure, Layer::RowGutter))
                                .putUnitFloat(kKeySpacing, kUnitTypePoints, points(measure, Layer::Indents))
                                .putEnumerated(kKeyOrientation, kEnumTypeOrientation, kEnumHorizontal)
                                .putObject(kIdBounds, kClassRectangle, [&](DescriptorWriter& bounds) {
                                    bounds.putFloat(kKeyLeft, 0.0)
                                        .putFloat(kKeyTop, 0.0)
                                        .putFloat(kKeyRight, measure.pixelsToPoints(width))
                                        .putFloat(kKeyBottom, measure.pixelsToPoints(height));
                                });
                        });
                    });
                }
            });
        });
}
