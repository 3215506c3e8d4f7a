#include "photoshop/history/GuideBuilders.h"

#include "model/values/Color.h"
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

OSErr PsMakeGuideLayout(bool dialog, const GuideLayout& layout, const Color& color, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(
        kIdNewGuideLayout, dialogOption(dialog), node, [&](DescriptorWriter& w) {
            const char* target = layoutTarget(layout.target);
            w.putEnumerated(kGuideTarget, kGuideTarget, target);
            if (layout.target < 1 || layout.target > 3)
                w.putInteger("artboardIndex", layout.artboardIndex);
            w.putBoolean(kIdReplace, layout.replace);
            w.putEnumerated("presetKind", "presetKindType", "presetKindCustom");
            w.putObject(kGuideLayout, kGuideLayout, [&](DescriptorWriter& l) {
                if (layout.columns) {
                    l.putInteger(kIdColCount, layout.columnCount);
                    if (layout.columnWidth > kAutomaticSize)
                        l.putUnitFloat(kIdColWidth, kUnitPixels, layout.columnWidth);
                    l.putUnitFloat(kIdColGutter, kUnitPixels, layout.columnGutter);
                }
                if (layout.rows) {
                    l.putInteger(kIdRowCount, layout.rowCount);
                    if (layout.rowHeight > kAutomaticSize)
                        l.putUnitFloat(kIdRowHeight, kUnitPixels, layout.rowHeight);
                    l.putUnitFloat(kIdRowGutter, kUnitPixels, layout.rowGutter);
                }
                if (layout.margins) {
                    l.putUnitFloat(kIdMarginTop, kUnitPixels, layout.marginTop);
                    l.putUnitFloat(kIdMarginLeft, kUnitPixels, layout.marginLeft);
                    l.putUnitFloat(kIdMarginBottom, kUnitPixels, layout.marginBottom);
                    l.putUnitFloat(kIdMarginRight, kUnitPixels, layout.marginRight);
                }
                putGuideColor(l, color);
                l.putBoolean(kKeyCenter, layout.centerColumns);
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
