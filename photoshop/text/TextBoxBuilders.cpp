/*
 * Changes and reads the box and click point of a text layer, with pixels on the caller's side and
 * points or percentages in the layer. Setting is read, change, write: the layer's text object is
 * read, the set options are put into its shape and click point, and these go back in one event, so
 * options left unset are sent as they were read. Getting reads the same object and converts one
 * option per call. Lengths depend on DocumentMeasure, which has to be read before they are
 * converted.
 */
#include "photoshop/text/TextBoxBuilders.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/catalogue/InputDeclaration.h"
#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorReader.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/FailureReason.h"
#include "photoshop/core/SuiteAccess.h"
#include "photoshop/text/TextLayerBuilders.h"
#include "photoshop/text/TextObjectReaders.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {
using Box = TextBoxOptions;

constexpr double kHighest = std::numeric_limits<double>::max();
// lowest(), not min(): for a double min() is the smallest positive number, which would bar
// negative positions.
constexpr double kLowest = std::numeric_limits<double>::lowest();
constexpr std::int32_t kIntHighest = std::numeric_limits<std::int32_t>::max();

bool anySet(const TextBoxOptions& values, std::initializer_list<int> fields)
{
    for (int field : fields)
        if (values.isSet(field))
            return true;
    return false;
}

// The shape's bounds with the set edges moved: false when the shape has no
// bounds of class 'Rctn' (point text), which then stay as they are.
OSErr movedBounds(const Auto_PIActionDescriptor& shape, const TextBoxOptions& values,
                  const DocumentMeasure& measure, Auto_PIActionDescriptor& bounds, bool& moved)
{
    moved = false;
    DescriptorKeyID boundsKey = 0;
    if (OSErr e = StringIDToTypeID(kIdBounds, boundsKey))
        return e;
    // Success with moved still false: the caller then leaves the bounds alone and goes on with the
    // other shape options.
    if (!shape.hasKey(boundsKey) || ObjectOf(shape, kIdBounds, kClassRectangle, bounds) != noErr)
        return noErr;
    // Writes into the bounds just read, so the edges not named below stay as they were.
    DescriptorWriter w(bounds);
    // The width moves the right edge and leaves the left one in place. With left at 10 points, 100
    // pixels at 144 ppi are 50 points, so right becomes 60. A missing left edge counts as 0.
    if (values.isSet(Box::Width)) {
        double left = 0.0;
        FloatOf(bounds, kKeyLeft, left);
        w.putFloat(kKeyRight, left + measure.pixelsToPoints(values.decimal(Box::Width)));
    }
    if (values.isSet(Box::Height)) {
        double top = 0.0;
        FloatOf(bounds, kKeyTop, top);
        w.putFloat(kKeyBottom, top + measure.pixelsToPoints(values.decimal(Box::Height)));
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
    // Must come before the clamp and the cast: clamp would let NaN through, and converting it to
    // an integer is undefined.
    if (std::isnan(pixels))
        return 0;
    // The margin grows with the length, 1e-9 up to one pixel and 0.001 at a million, and copysign
    // points it away from zero. So 41.99999999999999 becomes 42, while 10.5 gives 10 and -10.5
    // gives -10.
    const double noise = 1e-9 * std::max(1.0, std::fabs(pixels));
    const double whole = std::trunc(pixels + std::copysign(noise, pixels));
    // Clamped as a double, since casting a value outside the integer's range is undefined.
    return static_cast<std::int32_t>(std::clamp(whole, double(std::numeric_limits<std::int32_t>::min()),
                                                double(std::numeric_limits<std::int32_t>::max())));
}
} // namespace

const OptionTable& TextBoxOptions::table()
{
    // Built on the first call and shared afterwards. Positions may be negative, while width,
    // height and the counts start at 1, and gutters and indents at 0.
    static const OptionTable fields = {
        {decimalInput(X, "X:", "x").range(kLowest, kHighest).step(1.0).units(" px")},
        {decimalInput(Y, "Y:", "y").range(kLowest, kHighest).step(1.0).units(" px")},
        {decimalInput(Width, "Width:", "w").byDefault(1.0).range(1.0, kHighest).step(1.0).units(" px")},
        {decimalInput(Height, "Height:", "h").byDefault(1.0).range(1.0, kHighest).step(1.0).units(" px")},
        {integerInput(Indents, "Indents:", "indents")
             .range(0, kIntHighest)
             .units(" px")
             .tooltip("Indent all edges of the text rectangle. Works only when the width and height are not Auto.")},
        {integerInput(Columns, "Columns:", "columns")
             .byDefault(1)
             .range(1, kIntHighest)
             .tooltip("The number of columns of text. Works only when the width and height are not Auto.")},
        {integerInput(ColumnGutter, "Columns Space:", "col_space")
             .range(0, kIntHighest)
             .units(" px")
             .tooltip("Indent between columns.")},
        {integerInput(Rows, "Rows:", "rows")
             .byDefault(1)
             .range(1, kIntHighest)
             .tooltip("The number of rows of text. Works only when the width and height are not Auto.")},
        {integerInput(RowGutter, "Rows Space:", "row_space")
             .range(0, kIntHighest)
             .units(" px")
             .tooltip("Indent between rows.")},
    };
    return fields;
}

OSErr PsSetTextLayerOptions(std::int32_t identifier, const TextBoxOptions& values, NodeInterface* node)
{
    // Both tests count on the order of the fields: X and Y side by side, and Width to RowGutter
    // without a gap, seven fields in the table's order. A field added between those two would
    // count as a shape option.
    const bool shapeSet = values.anySet(Box::Width, Box::RowGutter - Box::Width + 1);
    const bool pointSet = values.anySet(Box::X, 2);
    // PlayWritten is not reached on this path, so the early return has to report to the node
    // itself.
    if (!shapeSet && !pointSet) {
        ReportToNode(node, noErr);
        return noErr;
    }
    // Counts are not converted: with only columns and rows set nothing of the
    // document is read.
    const bool converts =
        pointSet || anySet(values, {Box::Width, Box::Height, Box::Indents, Box::ColumnGutter, Box::RowGutter});
    return PlayWritten<BuilderGuard::Whole>(kEventSet, kDialogSilent, node, [&](DescriptorWriter& w) {
        Auto_PIActionDescriptor object(false);
        // Declared out here because the shape and point edited in the steps below are still needed
        // when the last put sends them.
        Auto_PIActionDescriptor shape(false);
        Auto_PIActionDescriptor point(false);
        DocumentMeasure measure;
        w.step([&] { return ReadTextObject(LayerTarget::byIdentifier(identifier), object); });
        if (shapeSet)
            w.step([&] { return FirstListObject(object, kIdTextShape, kIdTextShape, shape); });
        if (pointSet)
            w.step([&] { return ObjectOf(object, kKeyTextClickPoint, kClassPoint, point); });
        w.putReference(kKeyNull, [&](Auto_PIActionReference& r) {
            return PutTextLayerReference(1, -1, identifier, {}, r);
        });
        if (converts)
            w.step([&] {
                // The document's width matters only for X and its height only for Y; the shape
                // options use the resolution alone.
                return ReadDocumentMeasure(measure, values.isSet(Box::X), values.isSet(Box::Y));
            });
        if (shapeSet) {
            w.step([&] {
                DescriptorWriter s(shape);
                // Gutters and indents are stored in points: 30 pixels at 144 ppi are written as
                // 15. The counts have no unit and go in as they are.
                const auto points = [&](int field) { return measure.pixelsToPoints(values.integer(field)); };
                if (values.isSet(Box::Columns))
                    s.putInteger(kIdColumnCount, values.integer(Box::Columns));
                if (values.isSet(Box::ColumnGutter))
                    s.putUnitFloat(kIdColumnGutter, kUnitTypePoints, points(Box::ColumnGutter));
                if (values.isSet(Box::Rows))
                    s.putInteger(kIdRowCount, values.integer(Box::Rows));
                if (values.isSet(Box::RowGutter))
                    s.putUnitFloat(kIdRowGutter, kUnitTypePoints, points(Box::RowGutter));
                if (values.isSet(Box::Indents))
                    s.putUnitFloat(kKeySpacing, kUnitTypePoints, points(Box::Indents));
                if (anySet(values, {Box::Width, Box::Height})) {
                    Auto_PIActionDescriptor bounds(false);
                    bool moved = false;
                    s.step([&] { return movedBounds(shape, values, measure, bounds, moved); });
                    if (moved)
                        s.putObject(kIdBounds, kClassRectangle, bounds);
                }
                return s.status();
            });
        }
        if (pointSet) {
            w.step([&] {
                DescriptorWriter p(point);
                // The click point is kept as a percentage of the document: X 200 in a document 800
                // pixels wide is written as 25. A coordinate not set keeps the value read earlier.
                if (values.isSet(Box::X))
                    p.putUnitFloat(kKeyHorizontal, kUnitPercent,
                                   values.decimal(Box::X) / measure.widthPixels() * 100.0);
                if (values.isSet(Box::Y))
                    p.putUnitFloat(kKeyVertical, kUnitPercent,
                                   values.decimal(Box::Y) / measure.heightPixels() * 100.0);
                return p.status();
            });
        }
        // Put last, because shape and point must carry their changes by now.
        w.putObject(kKeyTo, kClassTextLayer, [&](DescriptorWriter& text) {
            if (shapeSet) {
                // The text object keeps its shapes in a list, so the edited shape is wrapped in a
                // new one.
                Auto_PIActionList shapes;
                text.step([&] {
                    return DescriptorKey(kIdTextShape).with([&](DescriptorClassID shapeClass) {
                        return GetActionListSuite()->PutObject(shapes.get(), shapeClass, shape.get());
                    });
                });
                text.putList(kIdTextShape, shapes);
            }
            if (pointSet)
                text.putObject(kKeyTextClickPoint, kClassPoint, point);
        });
    });
}

// Reads the single field that which names and leaves the other fields of out alone. Position and
// size come back as decimals, gutters and indents as whole pixels.
OSErr PsGetTextLayerOptions(std::int32_t identifier, int which, TextBoxOptions& out)
{
    Auto_PIActionDescriptor object(false);
    DocumentMeasure measure;
    double value = 0.0;
    DescriptorReader reader(object);
    if (!reader.step([&] { return ReadTextObject(LayerTarget::byIdentifier(identifier), object); }).ok())
        return reader.status();
    if (which == Box::X || which == Box::Y) {
        const bool x = which == Box::X;
        Auto_PIActionDescriptor point(false);
        reader.getObjectOf(kKeyTextClickPoint, kClassPoint, point)
            .in(point)
            .getUnitFloat(x ? kKeyHorizontal : kKeyVertical, value, kUnitPercent)
            .step([&] { return ReadDocumentMeasure(measure, x, !x); });
        // The reverse of the setter: 25 percent of 800 pixels gives 200.
        if (reader.ok())
            out.decimal(which) = value / 100.0 * (x ? measure.widthPixels() : measure.heightPixels());
        return reader.status();
    }
    Auto_PIActionDescriptor shape(false);
    DescriptorEnumTypeID shapeType = 0;
    DescriptorEnumID kind = 0;
    DescriptorTypeID box = 0;
    if (!reader.step([&] { return FirstListObject(object, kIdTextShape, kIdTextShape, shape); })
             .in(shape)
             .step([&] { return StringIDToTypeID(kIdBox, box); })
             .ok())
        return reader.status();
    // The box's options are a paragraph text's; a point text ('TEXT' "point")
    // has none.
    if (shape.hasKey(kKeyTextType) && reader.getEnumerated(kKeyTextType, shapeType, kind).ok() && kind != box)
        return RefusedGet(kErrBWer, "Get Text Layer Options reads paragraph text only, and layer " +
                                        std::to_string(identifier) + " is point text");
    // Counts need no conversion, so they return before the document is measured.
    if (which == Box::Columns || which == Box::Rows)
        return reader.getInteger(which == Box::Columns ? kIdColumnCount : kIdRowCount, out.integer(which)).status();
    if (which == Box::Width || which == Box::Height) {
        const bool width = which == Box::Width;
        Auto_PIActionDescriptor bounds(false);
        double start = 0.0;
        reader.getObjectOf(kIdBounds, kClassRectangle, bounds)
            .step([&] { return ReadDocumentMeasure(measure, false, false); })
            .in(bounds);
        // A missing start edge is 0.
        if (reader.ok())
            FloatOf(bounds, width ? kKeyLeft : kKeyTop, start);
        // The far edge less the start edge, from points to pixels: right 60 and left 10 at 144 ppi
        // give (60 - 10) * 144 / 72 = 100. The result is not truncated, as the field is a decimal.
        if (reader.getFloat(width ? kKeyRight : kKeyBottom, value).ok())
            out.decimal(which) = (value - start) * measure.resolution / 72.0;
        return reader.status();
    }
    // Reached only when the fields above are ruled out; a value that is neither Indents nor
    // ColumnGutter is read as RowGutter.
    const DescriptorKey key = which == Box::Indents        ? DescriptorKey(kKeySpacing)
                              : which == Box::ColumnGutter ? DescriptorKey(kIdColumnGutter)
                                                           : DescriptorKey(kIdRowGutter);
    if (!reader.getUnitFloat(key, value, kUnitTypePoints)
             .step([&] { return ReadDocumentMeasure(measure, false, false); })
             .ok())
        return reader.status();
    out.integer(which) = truncatedPixels(value, measure);
    return noErr;
}
