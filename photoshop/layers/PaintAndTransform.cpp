#include "photoshop/layers/PaintAndTransform.h"

#include "base/catalogue/Int32Arithmetic.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/BlendModes.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/DialogChoice.h"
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
        return BlendModeToTypeID(int32::subtractHeld(mode, 2));
    }
}

// The reference points in rows of three, then the custom centre.
DescriptorEnumID referencePointOf(std::int32_t point)
{
    static constexpr DescriptorEnumID kPoints[] = {
        fourCharCode("Qcs0"), fourCharCode("Qcs4"), fourCharCode("Qcs1"), fourCharCode("Qcs7"),
        fourCharCode("Qcsa"), fourCharCode("Qcs5"), fourCharCode("Qcs3"), fourCharCode("Qcs6"),
        fourCharCode("Qcs2"), fourCharCode("Qcsi")};
    if (point < 0 || point > 9)
        point = 4;
    return kPoints[point];
}

constexpr std::int32_t kCustomPoint = 9;

DescriptorKey interpolationOf(std::int32_t interpolation)
{
    switch (interpolation) {
    case 1:
        return kEnumBilinear;
    case 2:
        return kEnumBicubic;
    case 3:
        return "bicubicSmoother";
    case 4:
        return "bicubicSharper";
    case 5:
        return "bicubicAutomatic";
    default:
        return kEnumNearestNeighbor;
    }
}

void putPoint(DescriptorWriter& w, DescriptorKey key, DescriptorKey type, DescriptorUnitID unit, double h, double v)
{
    w.putObject(key, type, [&](DescriptorWriter& point) {
        point.putUnitFloat(kKeyHorizontal, unit, h);
        point.putUnitFloat(kKeyVertical, unit, v);
    });
}

} // namespace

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
    return PlayWritten<BuilderGuard::Whole>(kEventFill, dialogOptionOf(o.dialog), node, [&](DescriptorWriter& w) {
        putPoint(w, kKeyFrom, kClassPoint, kUnitPixels, o.x, o.y);
        w.putInteger(kKeyTolerance, o.tolerance);
        w.putBoolean(kKeyAntiAlias, o.antiAlias);
        w.putEnumerated(kKeyUsing, kEnumTypeFillContents, o.source == 0 ? kEnumForegroundColor : kEnumBackgroundColor);
        w.putUnitFloat(kKeyOpacity, kUnitPercent, o.opacity);
        w.putEnumerated(kKeyMode, kEnumTypeBlendMode, fillModeOf(o.mode));
        w.putBoolean(kKeyMerged, o.allLayers);
    });
}

OSErr PsMoveCurrentLayerToIndex(std::int32_t index, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventMove, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, LayerTarget::current());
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

void writeFreeTransform(DescriptorWriter& w, const FreeTransform& t)
{
    w.putEnumerated(kKeyFreeTransformCenterState, kEnumTypeQuadCenterState, referencePointOf(t.referencePoint));
    if (t.referencePoint == kCustomPoint) {
        // The custom centre goes when it can: a copy of the writer puts it,
        // so that a failed put of it stops nothing.
        w.step([&] {
            DescriptorWriter loose = w;
            putPoint(loose, kKeyPosition, kClassPoint, kUnitPixels, t.centerX, t.centerY);
            return noErr;
        });
    }
    putPoint(w, kKeyOffset, kClassOffset, kUnitPixels, t.offsetX, t.offsetY);
    w.putUnitFloat(kKeyWidth, kUnitPercent, t.width);
    w.putUnitFloat(kKeyHeight, kUnitPercent, t.height);
    w.putUnitFloat(kKeyAngle, kUnitAngle, t.angle);
    putPoint(w, kKeySkew, kClassPoint, kUnitAngle, t.horizontalSkew, t.verticalSkew);
    w.putEnumerated(kKeyInterpolation, kEnumTypeInterpolation, interpolationOf(t.interpolation));
}

OSErr PsTransformCurrentLayer(bool dialog, const FreeTransform& transform, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventTransform, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, LayerTarget::current());
        writeFreeTransform(w, transform);
    });
}
