/*
 * Answers questions about a shape layer from two sources: its live-shape list for the geometry,
 * and its fill or stroke content for colours, gradients and patterns. The geometry getters open
 * the first entry of the list and read keys from it. The content getters fetch the content through
 * a function, compare its class with the kind asked for, and read one field chosen by a selector.
 * A layer without a live shape is an error, while content of another kind is a normal answer with
 * the flag false. The reads are chained on a DescriptorReader, whose status is returned at the
 * end.
 */
#include "photoshop/shapes/ShapeReaders.h"

#include <cmath>
#include <functional>

#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/DescriptorKey.h"
#include "photoshop/core/DescriptorReader.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/FailureReason.h"
#include "photoshop/core/GradientDescriptor.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// The layer's property key (a text id) into out, as the descriptor readers
// take it: by identifier, or of the current layer for a negative one. A
// layer without the key leaves out untouched.
OSErr readLayerProperty(std::int32_t layerId, const char* stringId, void* out, std::uint32_t* extra)
{
    DescriptorKeyID key = 0;
    return DescriptorReader()
        .resolve(stringId, key)
        .step([&] {
            // Identifier 0 still counts as an identifier; just negative values mean the current
            // layer. For a property that is an object, extra receives its class, as
            // PsGetShapeStrokeContent uses it; the list's reader passes null.
            return layerId >= 0 ? GetOptionalPropertyByID(layerId, kClassLayer, key, out, extra)
                                : GetOptionalPropertyOfTarget(kClassLayer, key, out, extra);
        })
        .status();
}

// The live-shape list of the layer: kErrBWer when it has none.
OSErr shapeList(std::int32_t layerId, Auto_PIActionList& list)
{
    // A missing property comes back as noErr with the handle untouched, so the second step has to
    // turn the null handle into an error. The list is stored under the same key name as the
    // integer inside each entry that PsGetShapeOriginType reads.
    return DescriptorReader()
        .step([&] { return readLayerProperty(layerId, kIdKeyOriginType, &list.handle, nullptr); })
        .step([&] { return list.handle ? noErr : RefusedGet(kErrBWer, "the layer is no live shape"); })
        .status();
}

// Entry 0 of the layer's live-shape list: kErrBWer for a layer without one.
OSErr firstEntry(std::int32_t layerId, Auto_PIActionDescriptor& entry)
{
    // The handle has to start out null, because shapeList tells a missing list by it.
    Auto_PIActionList list(false);
    std::uint32_t count = 0;
    DescriptorClassID cls = 0;
    DescriptorReader reader;
    return reader.step([&] { return shapeList(layerId, list); })
        .step([&] {
            // A count that cannot be read and a count of 0 are refused alike, before entry 0 is
            // asked for. Entries after the first are not read.
            return GetActionListSuite()->GetCount(list.get(), &count) != noErr || count == 0
                       ? RefusedGet(kErrBWer, "the layer's live shape has no entries")
                       : noErr;
        })
        .getListObject(list, 0, entry, cls)
        .status();
}

// An object under key, which must be of class wanted; kErrBWer for another
// class or a missing key.
DescriptorReader& objectOf(DescriptorReader& reader, DescriptorKey keyOrId, DescriptorKey wanted,
                           Auto_PIActionDescriptor& out)
{
    // Returns the reader it was given, so the caller can go on with in(out) and read from the
    // object just opened.
    DescriptorKeyID key = 0;
    return reader.resolve(keyOrId, key).require(key).getObjectOf(key, wanted, out);
}

// A point's component ('Hrzn' or 'Vrtc', a plain double).
OSErr pointComponent(const Auto_PIActionDescriptor& entry, const char* point, bool horizontal, double& out)
{
    // Has its own reader on the entry; in(p) then moves that reader from the entry to the point.
    // The entry must already be filled.
    Auto_PIActionDescriptor p(false);
    DescriptorReader reader(entry);
    return objectOf(reader, point, kClassPoint, p)
        .in(p)
        .getFloat(horizontal ? kKeyHorizontal : kKeyVertical, out)
        .status();
}

// ---- fill and stroke contents ----

using ContentFetch = std::function<OSErr(std::int32_t, Auto_PIActionDescriptor&, DescriptorClassID&)>;

// Gives the fill the signature of ContentFetch, which PsGetShapeStrokeContent already has; this is
// what lets fill and stroke share the readers below.
OSErr fillContent(std::int32_t layerId, Auto_PIActionDescriptor& content, DescriptorClassID& cls)
{
    return PsGetLayerFillContent(LayerTarget::byIdentifier(layerId), content, cls);
}

// Fetches the content and tests its class: isKind true exactly when it is
// the kind wanted. Another kind or no content is an answer too: noErr with
// isKind false, and the caller reads nothing of it.
OSErr contentOfKind(const ContentFetch& fetch, std::int32_t layerId, const char* kind, bool& isKind,
                    Auto_PIActionDescriptor& content)
{
    // Cleared first, so that each early return leaves it false.
    isKind = false;
    DescriptorClassID cls = 0;
    if (OSErr e = fetch(layerId, content, cls))
        return e;
    DescriptorClassID wanted = 0;
    // The class is known by its text id, so it needs its runtime number before it can be compared.
    if (StringIDToTypeID(kind, wanted) != noErr)
        return kErrBWer;
    // The handle is tested too: a layer without such content leaves it null with noErr, and that
    // has to answer false.
    isKind = content.handle && cls == wanted;
    return noErr;
}

// isColor can be true while the status is an error, namely when the content is a solid colour but
// its colour object is not of the RGB class. Look at the status before using the colour.
OSErr readColor(const ContentFetch& fetch, std::int32_t layerId, bool& isColor, Color& color)
{
    Auto_PIActionDescriptor content(false);
    if (OSErr e = contentOfKind(fetch, layerId, kIdSolidColorLayer, isColor, content))
        return e;
    // The colour is left as the caller had it.
    if (!isColor)
        return noErr;
    Auto_PIActionDescriptor rgb(false);
    DescriptorReader reader(content);
    return objectOf(reader, kKeyColor, kClassRgbColor, rgb).in(rgb).getRgbComponents(color).status();
}

// A unit float the content may leave out (then the default), in the unit
// named.
OSErr optionalUnit(const Auto_PIActionDescriptor& content, DescriptorKeyID key, DescriptorUnitID unit, double fallback,
                   double& out)
{
    // Absence gives the default, but a key that is present and cannot be read is an error, not the
    // default. A gradient without a scale key thus reads as 100 percent.
    if (!content.hasKey(key)) {
        out = fallback;
        return noErr;
    }
    return DescriptorReader(content).getUnitFloat(key, out, unit).status();
}

// Follows the same rule as optionalUnit, for a switch.
OSErr optionalBoolean(const Auto_PIActionDescriptor& content, DescriptorKeyID key, bool fallback, bool& out)
{
    if (!content.hasKey(key)) {
        out = fallback;
        return noErr;
    }
    return DescriptorReader(content).getBoolean(key, out).status();
}

// A point's component, 0 when the point or the component is absent.
OSErr optionalPointComponent(const Auto_PIActionDescriptor& content, DescriptorKey pointKey, bool horizontal,
                             double& out)
{
    // Set before the first return, as each way out for something absent relies on it. A key that
    // cannot be resolved counts as absent.
    out = 0.0;
    DescriptorKeyID key = 0;
    if (pointKey.resolve(key) != noErr || !content.hasKey(key))
        return noErr;
    Auto_PIActionDescriptor point(false);
    DescriptorReader reader(content);
    const DescriptorKeyID component = horizontal ? kKeyHorizontal : kKeyVertical;
    // Two cases share this return: a point of the wrong class gives its error, and a point without
    // the component gives noErr with the 0 set above.
    if (!objectOf(reader, key, kClassPoint, point).ok() || !point.hasKey(component))
        return reader.status();
    // Read in the type it was written in: the setters write a pattern's
    // phase as plain doubles, a gradient's offset as unit floats.
    DescriptorTypeID type = 0;
    // The reader must be moved into the point first, since the reads below take the component from
    // there.
    reader.in(point).step([&] { return GetActionDescriptorSuite()->GetType(point.get(), component, &type); });
    if (!reader.ok())
        return reader.status();
    // A phase of 12 written as a plain double goes through getFloat; an offset of 12 percent
    // written with its unit goes through getUnitFloat. Any type other than the plain double is
    // tried as a unit float.
    return type == kTypeFloat ? reader.getFloat(component, out).status()
                              : reader.getUnitFloat(component, out).status();
}

// The selector counts in the fields of GradientFillOptions, not of ShapeGradient, which numbers
// its own. Just the chosen field of out is written.
OSErr readGradient(const ContentFetch& fetch, std::int32_t layerId, bool& isGradient, std::int32_t selector,
                   GradientFillOptions& out)
{
    Auto_PIActionDescriptor content(false);
    if (OSErr e = contentOfKind(fetch, layerId, kIdGradientLayer, isGradient, content))
        return e;
    // Returns before the selector is looked at, so an unknown selector is no error for a layer
    // with another kind of content.
    if (!isGradient)
        return noErr;
    using G = GradientFillOptions;
    switch (selector) {
    // Asks for the kind alone: isGradient is set and out is not touched.
    case -1:
        return noErr;
    case G::Gradient: {
        Auto_PIActionDescriptor gradient(false);
        // Parsed into a local, so a gradient that fails halfway does not replace the caller's.
        GradientData read;
        DescriptorReader reader(content);
        // The conversion runs as a step of the same chain, after the gradient object has been
        // opened, so its error ends up in the same status.
        objectOf(reader, kKeyGradient, kClassGradientPreset, gradient).step([&] {
            return GradientDescriptor::fromActionDescriptor(read, gradient);
        });
        if (reader.ok())
            out.gradient(G::Gradient) = read;
        return reader.status();
    }
    case G::Style:
        // A content without a type counts as style 0.
        if (!content.hasKey(kKeyType)) {
            out.integer(G::Style) = 0;
            return noErr;
        }
        return readGradientType(content, out.integer(G::Style));
    case G::Angle:
        return optionalUnit(content, kKeyAngle, kUnitAngle, 0.0, out.decimal(G::Angle));
    case G::Scale:
        return optionalUnit(content, kKeyScale, kUnitPercent, 100.0, out.decimal(G::Scale));
    case G::Reverse:
        return optionalBoolean(content, kKeyReverse, false, out.boolean(G::Reverse));
    case G::Dither:
        // Dither and align default to on, reverse to off.
        return optionalBoolean(content, kKeyDither, true, out.boolean(G::Dither));
    case G::Align:
        return optionalBoolean(content, kKeyAlign, true, out.boolean(G::Align));
    case G::OffsetX:
        return optionalPointComponent(content, kKeyOffset, true, out.decimal(G::OffsetX));
    case G::OffsetY:
        return optionalPointComponent(content, kKeyOffset, false, out.decimal(G::OffsetY));
    default:
        return kErrBWer;
    }
}

// Works like readGradient, with the same meaning of -1 and of another kind of content.
OSErr readPattern(const ContentFetch& fetch, std::int32_t layerId, bool& isPattern, std::int32_t selector,
                  PatternFillOptions& out)
{
    Auto_PIActionDescriptor content(false);
    if (OSErr e = contentOfKind(fetch, layerId, kIdPatternLayer, isPattern, content))
        return e;
    if (!isPattern)
        return noErr;
    using P = PatternFillOptions;
    switch (selector) {
    case -1:
        return noErr;
    case P::Pattern: {
        Auto_PIActionDescriptor pattern(false);
        DescriptorReader reader(content);
        // Of the pattern only its name is read, and both the pattern object and the name are
        // required: unlike the fields below, they have no default.
        return objectOf(reader, kKeyPattern, kClassPattern, pattern)
            .in(pattern)
            .require(kKeyName)
            .getString(kKeyName, out.text(P::Pattern))
            .status();
    }
    case P::Angle:
        return optionalUnit(content, kKeyAngle, kUnitAngle, 0.0, out.decimal(P::Angle));
    case P::Scale:
        return optionalUnit(content, kKeyScale, kUnitPercent, 100.0, out.decimal(P::Scale));
    // The link option is stored under the key that a gradient uses for align.
    case P::Link:
        return optionalBoolean(content, kKeyAlign, true, out.boolean(P::Link));
    case P::PhaseX:
        // The phase key is a text id, which optionalPointComponent resolves; a pattern without a
        // phase reads as 0, 0.
        return optionalPointComponent(content, kIdPhase, true, out.decimal(P::PhaseX));
    case P::PhaseY:
        return optionalPointComponent(content, kIdPhase, false, out.decimal(P::PhaseY));
    default:
        return kErrBWer;
    }
}

} // namespace

OSErr PsGetShapeOriginType(std::int32_t layerId, std::int32_t& originType)
{
    Auto_PIActionDescriptor entry(false);
    std::int32_t read = 0;
    // The reader is tied to the entry while that is still empty, so firstEntry must be the first
    // step. The other geometry getters are built the same way.
    DescriptorReader reader(entry);
    reader.step([&] { return firstEntry(layerId, entry); }).getInteger(kIdKeyOriginType, read);
    // The caller's value changes on success alone. For shapes made by this program's makers the
    // answer is 7 for a triangle, 8 for a polygon and 9 for a custom shape.
    if (reader.ok())
        originType = read;
    return reader.status();
}

OSErr PsGetShapeEntryCount(std::int32_t layerId, std::int32_t& count)
{
    Auto_PIActionList list(false);
    std::uint32_t n = 0;
    DescriptorReader reader;
    // Goes through shapeList and not firstEntry, as it needs the list itself and no entry of it.
    reader.step([&] { return shapeList(layerId, list); }).getCount(list, n);
    if (reader.ok())
        count = static_cast<std::int32_t>(n);
    return reader.status();
}

// A selector of -1 fills all four fields; 0 to 3 fill the one field of ShapeBounds. Nothing is
// written to out unless all four edges were read.
OSErr PsGetShapeBounds(std::int32_t layerId, std::int32_t selector, ShapeBounds& out)
{
    Auto_PIActionDescriptor entry(false);
    Auto_PIActionDescriptor box(false);
    DescriptorKeyID boxKey = 0;
    DescriptorClassID cls = 0;
    DescriptorClassID unitRect = 0;
    DescriptorClassID floatRect = 0;
    DescriptorReader reader(entry);
    // The box comes in one of two classes: a unit rectangle with unit floats or a float rectangle
    // with plain doubles. The class found here decides below how the edges are read, and any third
    // class is an error. The float rectangle's id is resolved just when the first comparison
    // fails.
    reader.step([&] { return firstEntry(layerId, entry); })
        .resolve(kIdKeyOriginShapeBBox, boxKey)
        .require(boxKey)
        .getObject(boxKey, box, cls)
        .resolve(kIdUnitRect, unitRect)
        .step([&] { return cls == unitRect ? noErr : DescriptorKey(kIdClassFloatRect).resolve(floatRect); })
        .step([&] { return cls == unitRect || cls == floatRect ? noErr : kErrBWer; })
        .in(box);
    double left = 0, right = 0, top = 0, bottom = 0;
    const std::pair<DescriptorKeyID, double*> edges[] = {
        {kKeyLeft, &left}, {kKeyRight, &right}, {kKeyTop, &top}, {kKeyBottom, &bottom}};
    // All four edges are read even for a single field, because a width or a height needs two of
    // them.
    for (const auto& [key, value] : edges)
        cls == unitRect ? reader.getUnitFloat(key, *value) : reader.getFloat(key, *value);
    if (!reader.ok())
        return reader.status();
    // Turns edges into corner and extents, in the order of ShapeBounds's fields: left 10, right
    // 110, top 20 and bottom 70 give 10, 20, 100, 50.
    const double bounds[] = {left, top, right - left, bottom - top};
    if (selector == -1) {
        for (int field = ShapeBounds::X; field <= ShapeBounds::Height; ++field)
            out.decimal(field) = bounds[field];
        return noErr;
    }
    // Must stay ahead of the indexing below, which takes the selector as it is.
    if (selector < ShapeBounds::X || selector > ShapeBounds::Height)
        return kErrBWer;
    out.decimal(selector) = bounds[selector];
    return noErr;
}

OSErr PsGetShapeRectangleOptions(std::int32_t layerId, std::int32_t selector, ShapeRadii& out)
{
    // Ordered as the enumerators of ShapeRadii, since the selector is the index.
    const char* corners[] = {kIdTopLeft, kIdTopRight, kIdBottomLeft, kIdBottomRight};
    // Keeps the selector inside the array. There is no -1 for all corners here; the caller asks
    // for them one at a time.
    if (selector < ShapeRadii::TopLeft || selector > ShapeRadii::BottomRight)
        return kErrBWer;
    Auto_PIActionDescriptor entry(false);
    Auto_PIActionDescriptor radii(false);
    double value = 0;
    DescriptorReader reader(entry);
    // The step that opens the entry is an argument, so it has run before objectOf looks for the
    // radii in it.
    objectOf(reader.step([&] { return firstEntry(layerId, entry); }), kIdKeyOriginRRectRadii, kIdRadii, radii)
        .in(radii)
        .getUnitFloat(corners[selector], value);
    if (reader.ok())
        out.decimal(selector) = value;
    return reader.status();
}

OSErr PsGetShapePolygonOptions(std::int32_t layerId, std::int32_t selector, ShapePolygon& out)
{
    // Leaves just the four fields of ShapePolygon, so the default case below can only be the
    // smooth indents.
    if (selector < 0 || selector > 3)
        return kErrBWer;
    Auto_PIActionDescriptor entry(false);
    DescriptorReader reader(entry);
    reader.step([&] { return firstEntry(layerId, entry); });
    using P = ShapePolygon;
    switch (selector) {
    case P::Sides:
        return reader.getInteger(kIdKeyOriginPolySides, out.integer(P::Sides)).status();
    case P::CornerRadius:
        return reader.getFloat(kIdKeyOriginPolyCornerRadius, out.decimal(P::CornerRadius)).status();
    case P::StarRatio: {
        // Read into a local in percent, and passed on after success.
        double ratio = 0;
        if (reader.getUnitFloat(kIdKeyOriginPolyStarRatio, ratio, kUnitPercent).ok())
            out.decimal(P::StarRatio) = ratio;
        return reader.status();
    }
    default:
        return reader.getBoolean(kIdKeyOriginPolySmthIndnt, out.boolean(P::SmoothIndents)).status();
    }
}

OSErr PsGetShapeTriangleOptions(std::int32_t layerId, double& cornerRadius)
{
    Auto_PIActionDescriptor entry(false);
    DescriptorReader reader(entry);
    // Uses the polygon's key, because a triangle is laid out as a polygon with three sides.
    return reader.step([&] { return firstEntry(layerId, entry); })
        .getFloat(kIdKeyOriginPolyCornerRadius, cornerRadius)
        .status();
}

OSErr PsGetShapeLineOptions(std::int32_t layerId, std::int32_t selector, ShapeLine& out)
{
    // The bounds are the first and last fields of ShapeLine; the default case below is therefore
    // the arrow's concavity alone.
    if (selector < 0 || selector > 10)
        return kErrBWer;
    Auto_PIActionDescriptor entry(false);
    DescriptorReader reader(entry);
    reader.step([&] { return firstEntry(layerId, entry); });
    // pointComponent works with a reader of its own, but its result is recorded in the outer
    // reader. Several calls can thus follow one another with a single test at the end, as the
    // length does.
    const auto point = [&](const char* key, bool horizontal, double& value) {
        return reader.step([&] { return pointComponent(entry, key, horizontal, value); }).status();
    };
    using L = ShapeLine;
    switch (selector) {
    case L::StartX:
        return point(kIdKeyOriginLineStart, true, out.decimal(L::StartX));
    case L::StartY:
        return point(kIdKeyOriginLineStart, false, out.decimal(L::StartY));
    case L::EndX:
        return point(kIdKeyOriginLineEnd, true, out.decimal(L::EndX));
    case L::EndY:
        return point(kIdKeyOriginLineEnd, false, out.decimal(L::EndY));
    case L::Weight:
        return reader.getFloat(kIdKeyOriginLineWeight, out.decimal(L::Weight)).status();
    // No key is read for the length; it is worked out from the two ends. From 10, 20 to 40, 60 the
    // differences are 30 and 40, which gives 50.
    case L::Length: {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        point(kIdKeyOriginLineStart, true, x1);
        point(kIdKeyOriginLineStart, false, y1);
        point(kIdKeyOriginLineEnd, true, x2);
        point(kIdKeyOriginLineEnd, false, y2);
        if (reader.ok())
            out.decimal(L::Length) = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
        return reader.status();
    }
    case L::ArrowStart:
        return reader.getBoolean(kIdKeyOriginLineArrowSt, out.boolean(L::ArrowStart)).status();
    case L::ArrowEnd:
        return reader.getBoolean(kIdKeyOriginLineArrowEnd, out.boolean(L::ArrowEnd)).status();
    case L::ArrowWidth:
        return reader.getFloat(kIdKeyOriginLineArrWdth, out.decimal(L::ArrowWidth)).status();
    case L::ArrowLength:
        return reader.getFloat(kIdKeyOriginLineArrLngth, out.decimal(L::ArrowLength)).status();
    default:
        return reader.getInteger(kIdKeyOriginLineArrConc, out.integer(L::ArrowConcavity)).status();
    }
}

// Leaves content untouched and returns noErr for a layer that has no stroke style, which
// contentOfKind turns into "not this kind". A style that is there but is of another class, or has
// no content, is an error.
OSErr PsGetShapeStrokeContent(std::int32_t layerId, Auto_PIActionDescriptor& content,
                              DescriptorClassID& contentClass)
{
    DescriptorClassID strokeStyle = 0;
    Auto_PIActionDescriptor style(false);
    std::uint32_t styleClass = 0;
    DescriptorReader reader(style);
    reader.resolve(kIdStrokeStyle, strokeStyle).step([&] {
        // The style's class arrives through the last argument and is compared with "strokeStyle"
        // before anything is read from the style.
        return readLayerProperty(layerId, kIdAGMStrokeStyleInfo, &style.handle, &styleClass);
    });
    // A failed read and an absent style leave here together: the status is the error for the first
    // and noErr for the second.
    if (!reader.ok() || !style.handle)
        return reader.status();
    DescriptorKeyID contentKey = 0;
    return reader.step([&] { return styleClass == strokeStyle ? noErr : kErrBWer; })
        .resolve(kIdStrokeStyleContent, contentKey)
        .require(contentKey)
        .getObject(contentKey, content, contentClass)
        .status();
}

OSErr PsGetShapeFillColor(std::int32_t layerId, bool& isColor, Color& color)
{
    // This getter and the five after it differ just in the content they fetch and the kind they
    // ask for, so a change to a shared reader affects fill and stroke alike.
    return readColor(fillContent, layerId, isColor, color);
}

OSErr PsGetShapeStrokeColor(std::int32_t layerId, bool& isColor, Color& color)
{
    // The stroke's getter is passed directly as the fetch function; its parameters must keep
    // matching ContentFetch.
    return readColor(PsGetShapeStrokeContent, layerId, isColor, color);
}

OSErr PsGetShapeFillGradient(std::int32_t layerId, bool& isGradient, std::int32_t selector,
                             GradientFillOptions& out)
{
    return readGradient(fillContent, layerId, isGradient, selector, out);
}

OSErr PsGetShapeStrokeGradient(std::int32_t layerId, bool& isGradient, std::int32_t selector,
                               GradientFillOptions& out)
{
    // The default values for missing keys are the same as for a fill, since they belong to the
    // shared reader.
    return readGradient(PsGetShapeStrokeContent, layerId, isGradient, selector, out);
}

OSErr PsGetShapeFillPattern(std::int32_t layerId, bool& isPattern, std::int32_t selector, PatternFillOptions& out)
{
    return readPattern(fillContent, layerId, isPattern, selector, out);
}

OSErr PsGetShapeStrokePattern(std::int32_t layerId, bool& isPattern, std::int32_t selector, PatternFillOptions& out)
{
    // An absent stroke style answers isPattern false with noErr, by way of the null content
    // handle.
    return readPattern(PsGetShapeStrokeContent, layerId, isPattern, selector, out);
}
