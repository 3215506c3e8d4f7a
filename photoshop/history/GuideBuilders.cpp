#include "photoshop/history/GuideBuilders.h"

#include <limits>

#include "base/catalogue/InputDeclaration.h"
#include "base/values/Color.h"
#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorReader.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/ReferenceWriter.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/PITypes.h"

namespace {

constexpr const char* kGuideTarget = kIdGuideTarget;
constexpr const char* kGuideLayout = kIdGuideLayout;
// Below it a width or height goes unsent: the image editor chooses it.
constexpr double kAutomaticSize = 0.0001;

PIDialogPlayOptions dialogOption(bool dialog)
{
    return dialog ? kDialogDisplay : kDialogSilent;
}

// The property key of the guide by identifier or index (number) of the target
// document.
ReferenceWriter guideReference(Auto_PIActionReference& r, DescriptorKeyID key, bool byId, std::int32_t number)
{
    ReferenceWriter writer(r);
    const std::uint32_t element = static_cast<std::uint32_t>(number);
    writer.putProperty(kClassProperty, key);
    byId ? writer.putIdentifier(kClassGuide, element) : writer.putIndex(kClassGuide, element);
    writer.putTarget(kClassDocument);
    return writer;
}

void putGuideColor(DescriptorWriter& w, const Color& color)
{
    w.putInteger(kKeyGuideColorAlpha, 0);
    w.putInteger(kKeyGuideColorRed, color.red());
    w.putInteger(kKeyGuideColorGreen, color.green());
    w.putInteger(kKeyGuideColorBlue, color.blue());
}

const char* layoutTarget(std::int32_t target)
{
    switch (target) {
    case 1:
        return "guideTargetSelectedArtboards";
    case 2:
        return "guideTargetAllArtboards";
    case 3:
        return kIdGuideTargetCanvas;
    default:
        return "guideTargetArtboardIndex";
    }
}

DescriptorKeyID infoKey(std::int32_t info, DescriptorKeyID other)
{
    return info == 1 ? kKeyPosition : info == 2 ? kKeyOrientation : other;
}

// The get of one property of the guide the element names, in the target
// document, and the read of the answer.
OSErr getGuideInfo(DescriptorKeyID key, bool byId, std::int32_t number, std::int32_t info,
                   std::int32_t& integer, double& position, bool& vertical)
{
    Auto_PIActionReference reference;
    Auto_PIActionDescriptor answer(false);
    DescriptorReader reader;
    reader.step([&] { return guideReference(reference, key, byId, number).status(); }).get(reference, answer);
    if (info == 1) {
        double value = 0.0;
        if (reader.getUnitFloat(key, value).ok())
            position = value;
    } else if (info == 2) {
        DescriptorEnumID value = 0;
        if (reader.getEnumerated(key, value).ok())
            vertical = value == kEnumVertical;
    } else {
        std::int32_t value = 0;
        if (reader.getInteger(key, value).ok())
            integer = value;
    }
    return reader.status();
}

} // namespace

OSErr PsMakeGuide(bool dialog, double position, std::int32_t orientation, std::int32_t align,
                  const Color& color, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventMake, dialogOption(dialog), node, [&](DescriptorWriter& w) {
        w.putObject(kKeyNew, kClassGuide, [&](DescriptorWriter& guide) {
            guide.putUnitFloat(kKeyPosition, kUnitPixels, position);
            guide.putEnumerated(kKeyOrientation, kEnumTypeOrientation,
                                orientation != 0 ? kEnumVertical : kEnumHorizontal);
            guide.putEnumerated(kKeyKind, kEnumTypeKind, kEnumDocument);
            putGuideColor(guide, color);
            guide.putReference(kKeyNull,
                               [](Auto_PIActionReference& r) { return r.putTarget(kClassDocument); });
        });
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) { return r.putClass(kClassGuide); });
        w.putEnumerated(kGuideTarget, kGuideTarget,
                        (align & 0xff) != 0 ? kIdGuideTargetSelectedArtboard : kIdGuideTargetCanvas);
        w.putUnitFloat("guideUserValue", kUnitPixels, position);
    });
}

const OptionTable& GuideLayoutOptions::table()
{
    static constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
    static constexpr double kLargestSize = 300000.0;
    const auto size = [](int field, const char* caption, const char* key, double byDefault, double minimum) {
        return decimalInput(field, caption, key)
            .byDefault(byDefault)
            .range(minimum, kLargestSize)
            .step(1.0)
            .units(" px");
    };
    const auto count = [](int field, const char* caption, const char* key) {
        return integerInput(field, caption, key).byDefault(1).range(0, 10000).step(1);
    };
    static const OptionTable fields = {
        {listInput(Target, "Target:", "target")
             .options({"Artboard By Index", "Selected Artboards", "All Artboards", "Canvas"})
             .separatorsAt({1, 4})},
        {integerInput(ArtboardIndex, "Artboard Index:", "art_index")
             .byDefault(0)
             .range(0, kLargest)
             .step(1)
             .tooltip("Artboards index to add guides to. Starts from 0. Artboard's index goes from the "
                      "bottom layers to the top on the Layers panel."),
         "artboardIndex"},
        {colorInput(GuideColor, "Color:", "color").byDefault(Color(255, 255, 255))},
        {booleanInput(Columns, "Columns", "cols").byDefault(true)},
        {count(ColumnCount, "Columns Number:", "col_num"), kIdColCount},
        {size(ColumnWidth, "Columns Width:", "col_width", 0.0, 0.0).specialValueText("Auto")},
        {size(ColumnGutter, "Columns Gutter:", "col_gutter", 20.0, 0.0)},
        {booleanInput(Rows, "Rows", "rows").byDefault(true)},
        {count(RowCount, "Rows Number:", "row_num"), kIdRowCount},
        {size(RowHeight, "Rows Width:", "row_width", 0.0, 0.0).specialValueText("Auto")},
        {size(RowGutter, "Rows Gutter:", "row_gutter", 20.0, 0.0)},
        {booleanInput(Margins, "Margin", "margin").byDefault(true)},
        {size(MarginTop, "Margin Top:", "mar_top", 0.0, -1000.0)},
        {size(MarginLeft, "Margin Left:", "mar_left", 0.0, -1000.0)},
        {size(MarginBottom, "Margin Bottom:", "mar_bottom", 0.0, -1000.0)},
        {size(MarginRight, "Margin Right:", "mar_right", 0.0, -1000.0)},
        {booleanInput(CenterColumns, "Center Columns", "center_columns").byDefault(false), kKeyCenter},
        {booleanInput(ClearGuides, "Clear Existing Guides", "clear_guides").byDefault(true), kIdReplace},
    };
    return fields;
}

OSErr PsMakeGuideLayout(bool dialog, const OptionValues& values, NodeInterface* node)
{
    using F = GuideLayoutOptions;
    // A size in pixels under its key, or a width or height only where it is
    // not left to the image editor.
    const auto putPixels = [&](DescriptorWriter& l, DescriptorKey key, int field) {
        l.putUnitFloat(key, kUnitPixels, values.decimal(field));
    };
    const auto putChosenSize = [&](DescriptorWriter& l, DescriptorKey key, int field) {
        if (values.decimal(field) > kAutomaticSize)
            putPixels(l, key, field);
    };
    return PlayWritten<BuilderGuard::Whole>(
        kIdNewGuideLayout, dialogOption(dialog), node, [&](DescriptorWriter& w) {
            const std::int32_t target = values.integer(F::Target);
            w.putEnumerated(kGuideTarget, kGuideTarget, layoutTarget(target));
            if (target < 1 || target > 3)
                values.putField(w, F::ArtboardIndex);
            values.putField(w, F::ClearGuides);
            w.putEnumerated("presetKind", "presetKindType", "presetKindCustom");
            w.putObject(kGuideLayout, kGuideLayout, [&](DescriptorWriter& l) {
                if (values.boolean(F::Columns)) {
                    values.putField(l, F::ColumnCount);
                    putChosenSize(l, kIdColWidth, F::ColumnWidth);
                    putPixels(l, kIdColGutter, F::ColumnGutter);
                }
                if (values.boolean(F::Rows)) {
                    values.putField(l, F::RowCount);
                    putChosenSize(l, kIdRowHeight, F::RowHeight);
                    putPixels(l, kIdRowGutter, F::RowGutter);
                }
                if (values.boolean(F::Margins)) {
                    putPixels(l, kIdMarginTop, F::MarginTop);
                    putPixels(l, kIdMarginLeft, F::MarginLeft);
                    putPixels(l, kIdMarginBottom, F::MarginBottom);
                    putPixels(l, kIdMarginRight, F::MarginRight);
                }
                putGuideColor(l, values.color(F::GuideColor));
                values.putField(l, F::CenterColumns);
            });
        });
}

OSErr PsGetGuideInfoByIndex(std::int32_t index, std::int32_t info, std::int32_t& identifier, double& position,
                            bool& vertical)
{
    return getGuideInfo(infoKey(info, kKeyIdentifier), false, index, info, identifier, position, vertical);
}

OSErr PsGetGuideInfoByID(std::int32_t identifier, std::int32_t info, std::int32_t& index, double& position,
                         bool& vertical)
{
    return getGuideInfo(infoKey(info, kKeyItemIndex), true, identifier, info, index, position, vertical);
}

OSErr PsGetGuidesCount(std::int32_t& count)
{
    Auto_PIActionReference reference;
    if (OSErr e = guideReference(reference, kKeyCount, false, 1).status())
        return e;
    Auto_PIActionDescriptor answer(false);
    DescriptorReader reader;
    if (!reader.get(reference, answer).ok()) {
        // No guide 1: a document without guides has 0 of them.
        const OSErr asked = AskTargetDocument();
        if (asked == noErr)
            count = 0;
        return asked;
    }
    std::int32_t value = 0;
    if (reader.getInteger(kKeyCount, value).ok())
        count = value;
    return reader.status();
}

OSErr PsDeleteGuide(bool byId, std::int32_t indexOrId, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventDelete, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, [&](Auto_PIActionReference& r) {
            const std::uint32_t element = static_cast<std::uint32_t>(indexOrId);
            ReferenceWriter writer(r);
            byId ? writer.putIdentifier(kClassGuide, element) : writer.putIndex(kClassGuide, element);
            return writer.putTarget(kClassDocument).status();
        });
    });
}
