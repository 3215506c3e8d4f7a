#include "photoshop/text/TextBoxBuilders.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorReader.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/SuiteAccess.h"
#include "photoshop/text/TextLayerBuilders.h"
#include "photoshop/text/TextObjectReaders.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {
bool ticked(const TextBoxTicks& ticks, TextBoxValue value)
{
    return ticks[static_cast<std::size_t>(value)];
}

bool anyTicked(const TextBoxTicks& ticks, std::initializer_list<TextBoxValue> values)
{
    for (TextBoxValue value : values)
        if (ticked(ticks, value))
            return true;
    return false;
}

const std::initializer_list<TextBoxValue> kShapeValues = {
    TextBoxValue::Width,   TextBoxValue::Height, TextBoxValue::Indents,  TextBoxValue::Columns,
    TextBoxValue::ColumnGutter, TextBoxValue::Rows, TextBoxValue::RowGutter};

// The shape's bounds with the ticked edges moved: false when the shape has
// no bounds of class 'Rctn' (point text), which then stay as they are.
OSErr movedBounds(const Auto_PIActionDescriptor& shape, const TextBoxOptions& values, const TextBoxTicks& ticks,
                  const DocumentMeasure& measure, Auto_PIActionDescriptor& bounds, bool& moved)
{
    moved = false;
    DescriptorKeyID boundsKey = 0;
    if (OSErr e = StringIDToTypeID(kIdBounds, boundsKey))
        return e;
    if (!shape.hasKey(boundsKey) || ObjectOf(shape, kIdBounds, kClassRectangle, bounds) != noErr)
        return noErr;
    DescriptorWriter w(bounds);
    if (ticked(ticks, TextBoxValue::Width)) {
        double left = 0.0;
        FloatOf(bounds, kKeyLeft, left);
        w.putFloat(kKeyRight, left + measure.pixelsToPoints(values.width));
    }
    if (ticked(ticks, TextBoxValue::Height)) {
        double top = 0.0;
        FloatOf(bounds, kKeyTop, top);
        w.putFloat(kKeyBottom, top + measure.pixelsToPoints(values.height));
    }
    moved = w.status() == noErr;
    return w.status();
}

// A length in points as whole pixels, truncated toward zero (10.5 points at
// 72 ppi are 10 pixels). The product is first taken to the whole number it
// lies within rounding noise of, so that a length set in pixels reads back as
// set (42 pixels at 300 ppi are 10.08 points, which come back as
// 41.99999999999999). A length past the integers' range stops at its end.
std::int32_t truncatedPixels(double points, const DocumentMeasure& measure)
{
    const double pixels = points * measure.resolution / 72.0;
    if (std::isnan(pixels))
        return 0;
    const double noise = 1e-9 * std::max(1.0, std::fabs(pixels));
    const double whole = std::trunc(pixels + std::copysign(noise, pixels));
    return static_cast<std::int32_t>(std::clamp(whole, double(std::numeric_limits<std::int32_t>::min()),
                                                double(std::numeric_limits<std::int32_t>::max())));
}
} // namespace

OSErr PsSetTextLayerOptions(std::int32_t identifier, const TextBoxOptions& values, const TextBoxTicks& ticks,
                            NodeInterface* node)
{
    if (!anyTicked(ticks, {TextBoxValue::X, TextBoxValue::Y}) && !anyTicked(ticks, kShapeValues)) {
        ReportToNode(node, noErr);
        return noErr;
    }
    const bool shapeTicked = anyTicked(ticks, kShapeValues);
    const bool pointTicked = anyTicked(ticks, {TextBoxValue::X, TextBoxValue::Y});
    // Counts are not converted: with only columns and rows ticked nothing of
    // the document is read.
    const bool converts = pointTicked || anyTicked(ticks, {TextBoxValue::Width, TextBoxValue::Height,
                                                           TextBoxValue::Indents, TextBoxValue::ColumnGutter,
                                                           TextBoxValue::RowGutter});
    return PlayWritten<BuilderGuard::Whole>(kEventSet, kDialogSilent, node, [&](DescriptorWriter& w) {
        Auto_PIActionDescriptor object(false);
        Auto_PIActionDescriptor shape(false);
        Auto_PIActionDescriptor point(false);
        DocumentMeasure measure;
        w.step([&] { return ReadTextObject(LayerTarget::byIdentifier(identifier), object); });
        if (shapeTicked)
            w.step([&] { return FirstListObject(object, kIdTextShape, kIdTextShape, shape); });
        if (pointTicked)
            w.step([&] { return ObjectOf(object, kKeyTextClickPoint, kClassPoint, point); });
        w.putReference(kKeyNull, [&](Auto_PIActionReference& r) {
            return PutTextLayerReference(1, -1, identifier, {}, r);
        });
        if (converts)
            w.step([&] {
                return ReadDocumentMeasure(measure, ticked(ticks, TextBoxValue::X), ticked(ticks, TextBoxValue::Y));
            });
        if (shapeTicked) {
            w.step([&] {
                DescriptorWriter s(shape);
                if (ticked(ticks, TextBoxValue::Columns))
                    s.putInteger(kIdColumnCount, values.columns);
                if (ticked(ticks, TextBoxValue::ColumnGutter))
                    s.putUnitFloat(kIdColumnGutter, kUnitTypePoints, measure.pixelsToPoints(values.columnGutter));
                if (ticked(ticks, TextBoxValue::Rows))
                    s.putInteger(kIdRowCount, values.rows);
                if (ticked(ticks, TextBoxValue::RowGutter))
                    s.putUnitFloat(kIdRowGutter, kUnitTypePoints, measure.pixelsToPoints(values.rowGutter));
                if (ticked(ticks, TextBoxValue::Indents))
                    s.putUnitFloat(kKeySpacing, kUnitTypePoints, measure.pixelsToPoints(values.indents));
                if (anyTicked(ticks, {TextBoxValue::Width, TextBoxValue::Height})) {
                    Auto_PIActionDescriptor bounds(false);
                    bool moved = false;
                    s.step([&] { return movedBounds(shape, values, ticks, measure, bounds, moved); });
                    if (moved)
                        s.putObject(kIdBounds, kClassRectangle, bounds);
                }
                return s.status();
            });
        }
        if (pointTicked) {
            w.step([&] {
                DescriptorWriter p(point);
                if (ticked(ticks, TextBoxValue::X))
                    p.putUnitFloat(kKeyHorizontal, kUnitPercent, values.x / measure.widthPixels() * 100.0);
                if (ticked(ticks, TextBoxValue::Y))
                    p.putUnitFloat(kKeyVertical, kUnitPercent, values.y / measure.heightPixels() * 100.0);
                return p.status();
            });
        }
        w.putObject(kKeyTo, kClassTextLayer, [&](DescriptorWriter& text) {
            if (shapeTicked) {
                Auto_PIActionList shapes;
                text.step([&] {
                    return DescriptorKey(kIdTextShape).with([&](DescriptorClassID shapeClass) {
                        return GetActionListSuite()->PutObject(shapes.get(), shapeClass, shape.get());
                    });
                });
                text.putList(kIdTextShape, shapes);
            }
            if (pointTicked)
                text.putObject(kKeyTextClickPoint, kClassPoint, point);
        });
    });
}

OSErr PsGetTextLayerOptions(std::int32_t identifier, TextBoxValue which, TextBoxOptions& out)
{
    Auto_PIActionDescriptor object(false);
    DocumentMeasure measure;
    double value = 0.0;
    DescriptorReader reader(object);
    if (!reader.step([&] { return ReadTextObject(LayerTarget::byIdentifier(identifier), object); }).ok())
        return reader.status();
    if (which == TextBoxValue::X || which == TextBoxValue::Y) {
        const bool x = which == TextBoxValue::X;
        Auto_PIActionDescriptor point(false);
        reader.getObjectOf(kKeyTextClickPoint, kClassPoint, point)
            .in(point)
            .getUnitFloat(x ? kKeyHorizontal : kKeyVertical, value, kUnitPercent)
            .step([&] { return ReadDocumentMeasure(measure, x, !x); });
        if (reader.ok())
            (x ? out.x : out.y) = value / 100.0 * (x ? measure.widthPixels() : measure.heightPixels());
        return reader.status();
    }
    Auto_PIActionDescriptor shape(false);
    if (!reader.step([&] { return FirstListObject(object, kIdTextShape, kIdTextShape, shape); })
             .in(shape)
             .ok())
        return reader.status();
    if (which == TextBoxValue::Columns || which == TextBoxValue::Rows)
        return reader
            .getInteger(which == TextBoxValue::Columns ? kIdColumnCount : kIdRowCount,
                        which == TextBoxValue::Columns ? out.columns : out.rows)
            .status();
    if (which == TextBoxValue::Width || which == TextBoxValue::Height) {
        const bool width = which == TextBoxValue::Width;
        Auto_PIActionDescriptor bounds(false);
        double start = 0.0;
        reader.getObjectOf(kIdBounds, kClassRectangle, bounds)
            .step([&] { return ReadDocumentMeasure(measure, false, false); })
            .in(bounds);
        // A missing start edge is 0.
        if (reader.ok())
            FloatOf(bounds, width ? kKeyLeft : kKeyTop, start);
        if (reader.getFloat(width ? kKeyRight : kKeyBottom, value).ok())
            (width ? out.width : out.height) = (value - start) * measure.resolution / 72.0;
        return reader.status();
    }
    const DescriptorKey key = which == TextBoxValue::Indents        ? DescriptorKey(kKeySpacing)
                              : which == TextBoxValue::ColumnGutter ? DescriptorKey(kIdColumnGutter)
                                                                    : DescriptorKey(kIdRowGutter);
    if (!reader.getUnitFloat(key, value, kUnitTypePoints)
             .step([&] { return ReadDocumentMeasure(measure, false, false); })
             .ok())
        return reader.status();
    std::int32_t& place = which == TextBoxValue::Indents        ? out.indents
                          : which == TextBoxValue::ColumnGutter ? out.columnGutter
                                                                : out.rowGutter;
    place = truncatedPixels(value, measure);
    return noErr;
}
