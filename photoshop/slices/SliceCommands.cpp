#include "photoshop/slices/SliceCommands.h"

#include <limits>

#include "base/catalogue/InputDeclaration.h"
#include "base/values/Color.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/LayerArrangement.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/PITypes.h"

namespace {

// The slice type of a layer-based slice is the layer class's code.
constexpr DescriptorEnumID kLayerSliceType = kClassLayer;

OSErr putSelectedSlices(Auto_PIActionReference& r)
{
    return r.putEnumerated(kIdSlice, kEnumTypeOrdinal, kEnumTarget);
}

OSErr putSliceClass(Auto_PIActionReference& r)
{
    return r.putClassByStringID(kIdSlice);
}

void putRectangle(DescriptorWriter& w, std::int32_t top, std::int32_t left, std::int32_t bottom,
                  std::int32_t right)
{
    w.putObject(kKeyAt, kClassRectangle, [&](DescriptorWriter& r) {
        r.putUnitFloat(kKeyTop, kUnitPixels, top);
        r.putUnitFloat(kKeyLeft, kUnitPixels, left);
        r.putUnitFloat(kKeyBottom, kUnitPixels, bottom);
        r.putUnitFloat(kKeyRight, kUnitPixels, right);
    });
}

// A command on the selected slices whose descriptor holds nothing more.
OSErr playOnSelected(DescriptorKey event, NodeInterface* node,
                     const std::function<void(DescriptorWriter&)>& rest = {})
{
    return PlayWritten<BuilderGuard::Whole>(event, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, putSelectedSlices);
        if (rest)
            rest(w);
    });
}

DescriptorEnumID alignmentOf(std::int32_t option)
{
    const DescriptorEnumID values[] = {kEnumAlignLeft, kEnumAlignHorizontalCenters, kEnumAlignRight,
                                       kEnumAlignTop,  kEnumAlignVerticalCenters,   kEnumAlignBottom};
    return option >= 0 && option < 6 ? values[option] : kEnumAlignLeft;
}

DescriptorEnumID distributionOf(std::int32_t option)
{
    const DescriptorEnumID values[] = {kEnumAlignTop,
                                       kEnumAlignVerticalCenters,
                                       kEnumAlignBottom,
                                       kEnumAlignLeft,
                                       kEnumAlignHorizontalCenters,
                                       kEnumAlignRight,
                                       kEnumDistributeVertically,
                                       kEnumDistributeHorizontally};
    return option >= 0 && option < 8 ? values[option] : kEnumAlignTop;
}

bool dividesBy(std::int32_t mode)
{
    return mode == 1 || mode == 2;
}

} // namespace

OSErr PsMakeSlice(std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right,
                  NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventMake, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, putSliceClass);
        w.putObject(kKeyUsing, kIdSlice, [&](DescriptorWriter& slice) {
            slice.putEnumerated(kKeyType, kIdSliceType, kIdUser);
            putRectangle(slice, top, left, bottom, right);
        });
    });
}

OSErr PsMakeLayerBasedSlice(const LayerTarget& layer, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventMake, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, putSliceClass);
        w.putObject(kKeyUsing, kIdSlice, [&](DescriptorWriter& slice) {
            slice.putEnumerated(kKeyType, kIdSliceType, kLayerSliceType);
            slice.putReference(kClassLayer, layer);
        });
    });
}

OSErr PsSetSliceBounds(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                       NodeInterface* node)
{
    return playOnSelected(kEventSet, node, [&](DescriptorWriter& w) {
        w.putObject(kKeyTo, kIdSlice,
                    [&](DescriptorWriter& slice) { putRectangle(slice, top, left, bottom, right); });
    });
}

OSErr PsSetSliceInfo(const SliceInfo& info, const Color& color, NodeInterface* node)
{
    return playOnSelected(kEventSet, node, [&](DescriptorWriter& w) {
        w.putObject(kKeyTo, kIdSlice, [&](DescriptorWriter& slice) {
            slice.putEnumerated(kIdSliceImageType, kIdSliceImageType,
                                info.imageType == 1 ? DescriptorKey(kEnumImage) : DescriptorKey(kIdNoImage));
            slice.putString(kIdHtmlText, info.cellText);
            slice.putString(kKeyName, info.name);
            slice.putString(kKeyUrl, info.url);
            slice.putString(kKeyTargetFrame, info.target);
            slice.putString(kKeyMessage, info.message);
            slice.putString(kIdAltTag, info.altTag);
            DescriptorKey background = kEnumNone;
            switch (info.backgroundType) {
            case 1:
                background = kIdMatte;
                break;
            case 2:
            case 3:
            case 4: {
                const Color white(255, 255, 255);
                const Color black(0, 0, 0);
                const Color sent(color.red(), color.green(), color.blue());
                slice.putRgbColor(kIdSliceBackgroundColor, info.backgroundType == 2   ? white
                                                           : info.backgroundType == 3 ? black
                                                                                      : sent);
                background = kEnumOtherColor;
                break;
            }
            default:
                break;
            }
            slice.putEnumerated(kIdSliceBackgroundType, kIdSliceBackgroundType, background);
        });
    });
}

const OptionTable& SelectSliceOptions::table()
{
    const auto coordinate = [](int field, const char* caption, const char* key, const char* tooltip) {
        return decimalInput(field, caption, key)
            .byDefault(0.0)
            .range(0.0, std::numeric_limits<double>::max())
            .step(1.0)
            .units(" px")
            .tooltip(tooltip);
    };
    static const OptionTable fields = {
        {coordinate(X, "X:", "x", "X coordinate of canvas to select slice.")},
        {coordinate(Y, "Y:", "y", "Y coordinate of canvas to select slice.")},
        {booleanInput(AddToSelection, "Add to selection:", "add_to_sel")
             .tooltip("If this checkbox is checked, the selected slices won't be deselected when "
                      "you select a new slice.")},
    };
    return fields;
}

OSErr PsSelectSlice(const OptionValues& values, NodeInterface* node)
{
    const double x = values.decimal(SelectSliceOptions::X);
    const double y = values.decimal(SelectSliceOptions::Y);
    const bool addToSelection = values.boolean(SelectSliceOptions::AddToSelection);
    return PlayWritten<BuilderGuard::Whole>(kEventSelect, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, putSliceClass);
        w.putObject(kKeyAt, kClassPoint, [&](DescriptorWriter& point) {
            point.putUnitFloat(kKeyHorizontal, kUnitPixels, x);
            point.putUnitFloat(kKeyVertical, kUnitPixels, y);
        });
        w.putBoolean(kIdAddToSelection, addToSelection);
    });
}

OSErr PsDeleteSlice(NodeInterface* node)
{
    return playOnSelected(kEventDelete, node);
}

OSErr PsDeleteAllSlices(NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventDelete, kDialogSilent, node, [](DescriptorWriter& w) {
        w.putReference(kKeyNull, [](Auto_PIActionReference& r) {
            return r.putEnumerated(kIdSlice, kEnumTypeOrdinal, kEnumAll);
        });
    });
}

OSErr PsMoveSlice(std::int32_t order, NodeInterface* node)
{
    return playOnSelected(kEventMove, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyTo, [&](Auto_PIActionReference& r) {
            return r.putEnumerated(kIdSlice, kEnumTypeOrdinal, stackingOrdinalOf(order));
        });
    });
}

OSErr PsDivideSlice(std::int32_t showDialog, const SliceDivision& division, NodeInterface* node)
{
    if (!dividesBy(division.horizontalMode) && !dividesBy(division.verticalMode)) {
        ReportToNode(node, noErr);
        return noErr;
    }
    return PlayWritten<BuilderGuard::Whole>(kIdDivide, showDialog != 0 ? kDialogDisplay : kDialogSilent, node,
                                            [&](DescriptorWriter& w) {
                                                w.putReference(kKeyNull, putSelectedSlices);
                                                if (division.horizontalMode == 1)
                                                    w.putInteger(kIdSlicesDown, division.slicesDown);
                                                else if (division.horizontalMode == 2)
                                                    w.putInteger(kIdPixelsDown, division.pixelsDown);
                                                if (division.verticalMode == 1)
                                                    w.putInteger(kIdSlicesAcross, division.slicesAcross);
                                                else if (division.verticalMode == 2)
                                                    w.putInteger(kIdPixelsAcross, division.pixelsAcross);
                                            });
}

OSErr PsPromoteSlice(NodeInterface* node)
{
    return playOnSelected(kEventSet, node, [](DescriptorWriter& w) {
        w.putObject(kKeyTo, kIdSlice,
                    [](DescriptorWriter& slice) { slice.putEnumerated(kKeyType, kIdSliceType, kIdUser); });
    });
}

OSErr PsAlignSlices(std::int32_t option, NodeInterface* node)
{
    return playOnSelected(kEventAlign, node, [&](DescriptorWriter& w) {
        w.putEnumerated(kKeyUsing, kEnumTypeAlignment, alignmentOf(option));
    });
}

OSErr PsDistributeSlices(std::int32_t option, NodeInterface* node)
{
    return playOnSelected(kEventDistribute, node, [&](DescriptorWriter& w) {
        w.putEnumerated(kKeyUsing, kEnumTypeAlignment, distributionOf(option));
    });
}

OSErr PsCombineSlices(NodeInterface* node)
{
    return playOnSelected(kIdCombine, node);
}
