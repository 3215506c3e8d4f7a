#include "photoshop/selection/SelectionBuilders.h"

#include <algorithm>
#include <limits>

#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/DialogChoice.h"
#include "photoshop/core/TransformInputs.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// The selection: the property 'fsel' of class 'Chnl'.
OSErr putSelection(Auto_PIActionReference& reference)
{
    return reference.putProperty(kClassChannel, kKeySelection);
}

DescriptorEventID combinationEvent(std::int32_t mode)
{
    switch (mode) {
    case kSelectionAdd:
        return kEventAddTo;
    case kSelectionSubtract:
        return kEventSubtractFrom;
    case kSelectionIntersect:
        return kEventIntersectWith;
    default:
        return kEventSet;
    }
}

// 'setd' of the selection to one ordinal value.
OSErr setSelectionTo(DescriptorEnumID value, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventSet, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, putSelection);
        w.putEnumerated(kKeyTo, kEnumTypeOrdinal, value);
    });
}

OSErr playSampling(DescriptorKey event, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(event, kDialogSilent, node,
                                            [](DescriptorWriter& w) { w.putBoolean("sampleAllLayers", false); });
}

// A marquee: the selection, the shape as 'T   ', the feather, then what
// extra writes (the ellipse's anti-alias).
OSErr playMarquee(std::int32_t mode, DescriptorClassID shape, const std::function<void(DescriptorWriter&)>& bounds,
                  double feather, const bool* antiAlias, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(combinationEvent(mode), kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, putSelection);
        w.putObject(kKeyTo, shape, bounds);
        w.putUnitFloat(kKeyFeather, kUnitPixels, feather);
        if (antiAlias)
            w.putBoolean(kKeyAntiAlias, *antiAlias);
    });
}

// The rectangle or the ellipse of the marquee's values: the shape's bounds,
// its feather and, where given, its anti-alias flag.
OSErr playRectangleMarquee(const OptionValues& values, DescriptorClassID shape, const bool* antiAlias,
                           NodeInterface* node)
{
    using F = RectangleMarqueeOptions;
    const double x = values.decimal(F::X);
    const double y = values.decimal(F::Y);
    const double width = values.decimal(F::Width);
    const double height = values.decimal(F::Height);
    const auto bounds = [&](DescriptorWriter& w) {
        w.putUnitFloat(kKeyTop, kUnitPixels, y)
            .putUnitFloat(kKeyLeft, kUnitPixels, x)
            .putUnitFloat(kKeyBottom, kUnitPixels, y + height)
            .putUnitFloat(kKeyRight, kUnitPixels, x + width);
    };
    return playMarquee(values.integer(F::SelectionType), shape, bounds, values.decimal(F::Feather), antiAlias, node);
}

// One modify command: the amount clamped to its range first against the
// upper bound, then against the lower, and the canvas-bounds flag where the
// command has it.
OSErr playModify(DescriptorEventID event, bool dialog, DescriptorKeyID key, double amount, double lower,
                 double upper, const bool* atCanvasBounds, NodeInterface* node)
{
    const double clamped = std::max(std::min(amount, upper), lower);
    return PlayWritten<BuilderGuard::Whole>(event, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        w.putUnitFloat(key, kUnitPixels, clamped);
        if (atCanvasBounds)
            w.putBoolean(kIdSelectionModifyEffectAtCanvasBounds, *atCanvasBounds);
    });
}

OSErr playTolerance(DescriptorEventID event, std::int32_t tolerance, bool sampleMerged, bool antiAlias,
                    NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(event, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, putSelection);
        w.putInteger(kKeyTolerance, tolerance);
        w.putBoolean(kKeyMerged, sampleMerged);
        w.putBoolean(kKeyAntiAlias, antiAlias);
    });
}

} // namespace

OSErr PsSelectAll(NodeInterface* node)
{
    return setSelectionTo(kEnumAll, node);
}

OSErr PsDeselect(NodeInterface* node)
{
    return setSelectionTo(kEnumNone, node);
}

OSErr PsReselect(NodeInterface* node)
{
    return setSelectionTo(kEnumPrevious, node);
}

OSErr PsSelectSubject(NodeInterface* node)
{
    return playSampling(kIdAutoCutout, node);
}

OSErr PsSelectSky(NodeInterface* node)
{
    return playSampling(kIdSelectSky, node);
}

ListInput selectionTypeInput(std::int32_t index)
{
    return listInput(index, "Selection Type:", "sel_type").options({"New", "Add", "Subtract", "Intersect"});
}

DecimalInput featherInput(std::int32_t index)
{
    return decimalInput(index, "Feather:", "feather").byDefault(0.0).range(0.0, 1000.0).step(1.0).units(" px");
}

DecimalInput openDecimalInput(std::int32_t index, const char* caption, const char* key, double byDefault,
                              const char* units)
{
    return unboundedAmountInput(index, caption, key).byDefault(byDefault).units(units);
}

const OptionTable& RectangleMarqueeOptions::table()
{
    const auto sizeInput = [](std::int32_t index, const char* caption, const char* key) {
        return decimalInput(index, caption, key)
            .byDefault(10.0)
            .range(1.0, std::numeric_limits<double>::max())
            .step(1.0)
            .units(" px");
    };
    static const OptionTable fields = {
        {selectionTypeInput(SelectionType)},
        {openDecimalInput(X, "X:", "x", 0.0, " px")},
        {openDecimalInput(Y, "Y:", "y", 0.0, " px")},
        {sizeInput(Width, "Width:", "w")},
        {sizeInput(Height, "Height:", "h")},
        {featherInput(Feather)},
    };
    return fields;
}

const OptionTable& EllipseMarqueeOptions::table()
{
    static const OptionTable fields = [] {
        OptionTable table = RectangleMarqueeOptions::table();
        table.push_back({booleanInput(AntiAlias, "Anti-alias:", "antiAlias").byDefault(true)});
        return table;
    }();
    return fields;
}

OSErr PsSelectRectangle(const OptionValues& values, NodeInterface* node)
{
    return playRectangleMarquee(values, kClassRectangle, nullptr, node);
}

OSErr PsSelectEllipse(const OptionValues& values, NodeInterface* node)
{
    const bool antiAlias = values.boolean(EllipseMarqueeOptions::AntiAlias);
    return playRectangleMarquee(values, kClassEllipse, &antiAlias, node);
}

OSErr PsSelectSingleRow(std::int32_t mode, double top, double feather, NodeInterface* node)
{
    return playMarquee(
        mode, kClassSingleRow, [top](DescriptorWriter& shape) { shape.putUnitFloat(kKeyTop, kUnitPixels, top); },
        feather, nullptr, node);
}

OSErr PsSelectSingleColumn(std::int32_t mode, double left, double feather, NodeInterface* node)
{
    return playMarquee(
        mode, kClassSingleColumn,
        [left](DescriptorWriter& shape) { shape.putUnitFloat(kKeyLeft, kUnitPixels, left); }, feather, nullptr,
        node);
}

OSErr PsBorderSelection(bool dialog, double width, NodeInterface* node)
{
    return playModify(kEventBorder, dialog, kKeyWidth, width, 1.0, 200.0, nullptr, node);
}

OSErr PsSmoothSelection(bool dialog, double radius, bool atCanvasBounds, NodeInterface* node)
{
    return playModify(kEventSmooth, dialog, kKeyRadius, radius, 1.0, 500.0, &atCanvasBounds, node);
}

OSErr PsExpandSelection(bool dialog, double amount, bool atCanvasBounds, NodeInterface* node)
{
    return playModify(kEventExpand, dialog, kKeyBy, amount, 1.0, 500.0, &atCanvasBounds, node);
}

OSErr PsContractSelection(bool dialog, double amount, bool atCanvasBounds, NodeInterface* node)
{
    return playModify(kEventContract, dialog, kKeyBy, amount, 1.0, 500.0, &atCanvasBounds, node);
}

OSErr PsFeatherSelection(bool dialog, double radius, bool atCanvasBounds, NodeInterface* node)
{
    return playModify(kEventFeather, dialog, kKeyRadius, radius, 0.1, 1000.0, &atCanvasBounds, node);
}

OSErr PsGrowSelection(std::int32_t tolerance, bool sampleMerged, bool antiAlias, NodeInterface* node)
{
    return playTolerance(kEventGrow, tolerance, sampleMerged, antiAlias, node);
}

OSErr PsSelectSimilar(std::int32_t tolerance, bool sampleMerged, bool antiAlias, NodeInterface* node)
{
    return playTolerance(kEventSimilar, tolerance, sampleMerged, antiAlias, node);
}

const OptionTable& SelectionTransformOptions::table()
{
    static const OptionTable fields = {
        {openDecimalInput(OffsetX, "Offset X:", "x", 0.0, " px")},
        {openDecimalInput(OffsetY, "Offset Y:", "y", 0.0, " px")},
        {openDecimalInput(Width, "Width:", "width", 100.0, " %")},
        {openDecimalInput(Height, "Height:", "height", 100.0, " %")},
        {transformCenterInput(ReferencePoint)},
        {openDecimalInput(CustomX, "Custom Center X:", "center_x", 0.0, " px")},
        {openDecimalInput(CustomY, "Custom Center Y:", "center_y", 0.0, " px")},
        {openDecimalInput(Angle, "Angle:", "angle", 0.0, " \u00b0")},
        {openDecimalInput(HorizontalSkew, "Horizontal Skew:", "h_skew", 0.0, " \u00b0")},
        {openDecimalInput(VerticalSkew, "Vertical Skew:", "v_skew", 0.0, " \u00b0")},
        {transformInterpolationInput(Interpolation)},
    };
    return fields;
}

OSErr PsTransformSelection(bool dialog, const OptionValues& values, NodeInterface* node)
{
    using F = SelectionTransformOptions;
    const std::int32_t point = values.integer(F::ReferencePoint);
    return PlayWritten<BuilderGuard::Whole>(kEventTransform, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, putSelection);
        w.putEnumerated(kKeyFreeTransformCenterState, kEnumTypeQuadCenterState,
                        transformReferencePoint(point));
        if (point == kTransformCustomCenter)
            putUnitPoint(w, kKeyPosition, kClassPoint, kUnitPixels, values.decimal(F::CustomX),
                         values.decimal(F::CustomY));
        putFreeTransformAmounts<F>(w, values);
    });
}
