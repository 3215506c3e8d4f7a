/*
 * Builds single events for the tool colours, the paint bucket and the current layer's move, flip
 * and free transform. Each command passes PlayWritten a lambda that writes the keys, and the
 * caller's plain numbers are mapped to enum codes as they are written. The transform alone reads
 * its input from an option table, and alone lets one of its puts fail without stopping the event.
 */
#include "photoshop/layers/PaintAndTransform.h"

#include <string>

#include "base/catalogue/Int32Arithmetic.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/BlendModes.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/DialogChoice.h"
#include "photoshop/core/TransformInputs.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// The fill modes: the blend modes with Behind and Clear after Dissolve.
DescriptorEnumID fillModeOf(std::int32_t mode)
{
    switch (mode) {
    case 0:
        return kEnumBlendNormal;
    case 1:
        return fourCharCode("Dslv");
    case 2:
        return fourCharCode("Bhnd");
    case 3:
        return fourCharCode("Clar");
    default:
        // Behind and Clear take 2 and 3, so later modes sit two above their blend-mode index: mode
        // 4 gives index 2, the one after Dissolve.
        return BlendModeToTypeID(int32::subtractHeld(mode, 2));
    }
}

} // namespace

// Any value of which but 0 picks the background colour, so there is no invalid value to report.
OSErr PsSetForegroundOrBackgroundColor(std::int32_t which, const Color& color, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventSet, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, [&](Auto_PIActionReference& r) {
            return r.putProperty(kClassColor, which == 0 ? kKeyForegroundColor : kKeyBackgroundColor);
        });
        w.putRgbColor(kKeyTo, color);
    });
}

OSErr PsFillAtPoint(const FillAtPointOptions& o, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(
        kEventFill, dialogOptionOf(o.dialog), node, [&](DescriptorWriter& w) {
            putUnitPoint(w, kKeyFrom, kClassPoint, kUnitPixels, o.x, o.y);
            w.putInteger(kKeyTolerance, o.tolerance);
            w.putBoolean(kKeyAntiAlias, o.antiAlias);
            w.putEnumerated(kKeyUsing, kEnumTypeFillContents,
                            o.source == 0 ? kEnumForegroundColor : kEnumBackgroundColor);
            w.putUnitFloat(kKeyOpacity, kUnitPercent, o.opacity);
            // The fill's own numbering has to go through fillModeOf: 2 means Behind here, while
            // BlendModeToTypeID would take it for the blend mode after Dissolve.
            w.putEnumerated(kKeyMode, kEnumTypeBlendMode, fillModeOf(o.mode));
            w.putBoolean(kKeyMerged, o.allLayers);
        });
}

OSErr PsMoveCurrentLayerToIndex(std::int32_t index, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventMove, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, LayerTarget::current());
        // The destination is a reference too, naming a layer by its index rather than carrying a
        // bare number.
        w.putReference(kKeyTo, [&](Auto_PIActionReference& r) {
            return r.putIndex(kClassLayer, static_cast<std::uint32_t>(index));
        });
    });
}

OSErr PsFlipCurrentLayer(std::int32_t axis, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventFlip, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, LayerTarget::current());
        w.putEnumerated(kKeyAxis, kEnumTypeOrientation, axis == 0 ? kEnumHorizontal : kEnumVertical);
    });
}

const OptionTable& TransformCurrentLayerOptions::table()
{
    const std::string degrees = " \u00b0";
    // Width and height start at 100 % so that leaving them alone keeps the layer's size. The table
    // is static, so it is built on the first call only and the returned reference stays valid.
    static const OptionTable fields = {
        {unboundedAmountInput(OffsetX, "Offset X:", "x").units(" px")},
        {unboundedAmountInput(OffsetY, "Offset Y:", "y").units(" px")},
        {unboundedAmountInput(Width, "Width:", "width").byDefault(100.0).units(" %")},
        {unboundedAmountInput(Height, "Height:", "height").byDefault(100.0).units(" %")},
        {transformCenterInput(ReferencePoint)},
        {unboundedAmountInput(CenterX, "Custom Center X:", "center_x")},
        {unboundedAmountInput(CenterY, "Custom Center Y:", "center_y")},
        {unboundedAmountInput(Angle, "Angle:", "angle").units(degrees)},
        {unboundedAmountInput(HorizontalSkew, "Horizontal Skew:", "h_skew").units(degrees)},
        {unboundedAmountInput(VerticalSkew, "Vertical Skew:", "v_skew").units(degrees)},
        {transformInterpolationInput(Interpolation)},
    };
    return fields;
}

OSErr PsTransformCurrentLayer(bool dialog, const OptionValues& values, NodeInterface* node)
{
    using F = TransformCurrentLayerOptions;
    const std::int32_t referencePoint = values.integer(F::ReferencePoint);
    return PlayWritten<BuilderGuard::Whole>(kEventTransform, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, LayerTarget::current());
        w.putEnumerated(kKeyFreeTransformCenterState, kEnumTypeQuadCenterState,
                        transformReferencePoint(referencePoint));
        if (referencePoint == kTransformCustomCenter) {
            // The custom centre goes when it can: a copy of the writer puts
            // it, so that a failed put of it stops nothing.
            w.step([&] {
                // The copy keeps its own error state, and w sees only the noErr below. Being
                // inside step, the put is not tried once w has already failed.
                DescriptorWriter loose = w;
                putUnitPoint(loose, kKeyPosition, kClassPoint, kUnitPixels, values.decimal(F::CenterX),
                             values.decimal(F::CenterY));
                return noErr;
            });
        }
        // Comes last because the offset, scale, angle, skew and interpolation keys follow the
        // centre keys in the command's order.
        putFreeTransformAmounts<F>(w, values);
    });
}
