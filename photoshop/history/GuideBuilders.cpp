#include "photoshop/history/GuideBuilders.h"

#include "base/values/Color.h"
#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/DescriptorWriter.h"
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

OSErr putTargetDocument(Auto_PIActionReference& r)
{
    return r.putEnumerated(kClassDocument, kEnumTypeOrdinal, kEnumTarget);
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
    if (OSErr e = reference.putProperty(kClassProperty, key))
        return e;
    const std::uint32_t element = static_cast<std::uint32_t>(number);
    if (OSErr e =
            byId ? reference.putIdentifier(kClassGuide, element) : reference.putIndex(kClassGuide, element))
        return e;
    if (OSErr e = putTargetDocument(reference))
        return e;
    Auto_PIActionDescriptor answer(false);
    if (OSErr e = GetActionControlSuite()->Get(&answer.handle, reference.get()))
        return e;
    if (info == 1) {
        double value = 0.0;
        DescriptorUnitID unit = 0;
        if (OSErr e = GetActionDescriptorSuite()->GetUnitFloat(answer.get(), key, &unit, &value))
            return e;
        position = value;
        return noErr;
    }
    if (info == 2) {
        DescriptorEnumTypeID type = 0;
        DescriptorEnumID value = 0;
        if (OSErr e = GetActionDescriptorSuite()->GetEnumerated(answer.get(), key, &type, &value))
            return e;
        vertical = value == kEnumVertical;
        return noErr;
    }
    std::int32_t value = 0;
    if (OSErr e = GetActionDescriptorSuite()->GetInteger(answer.get(), key, &value))
        return e;
    integer = value;
    return noErr;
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
            guide.putReference(kKeyNull, putTargetDocument);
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
    if (OSErr e = reference.putProperty(kClassProperty, kKeyCount))
        return e;
    if (OSErr e = reference.putIndex(kClassGuide, 1))
        return e;
    if (OSErr e = putTargetDocument(reference))
        return e;
    Auto_PIActionDescriptor answer(false);
    if (GetActionControlSuite()->Get(&answer.handle, reference.get()) != noErr) {
        // No guide 1: a document without guides has 0 of them.
        if (OSErr e = AskTargetDocument())
            return e;
        count = 0;
        return noErr;
    }
    std::int32_t value = 0;
    if (OSErr e = GetActionDescriptorSuite()->GetInteger(answer.get(), kKeyCount, &value))
        return e;
    count = value;
    return noErr;
}

OSErr PsDeleteGuide(bool byId, std::int32_t indexOrId, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventDelete, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, [&](Auto_PIActionReference& r) {
            const std::uint32_t element = static_cast<std::uint32_t>(indexOrId);
            if (OSErr e = byId ? r.putIdentifier(kClassGuide, element) : r.putIndex(kClassGuide, element))
                return e;
            return putTargetDocument(r);
        });
    });
}
