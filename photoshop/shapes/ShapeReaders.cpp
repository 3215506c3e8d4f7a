#include "photoshop/shapes/ShapeReaders.h"

#include <cmath>
#include <functional>

#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/DescriptorKey.h"
#include "photoshop/core/DescriptorReaders.h"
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
    if (OSErr e = StringIDToTypeID(stringId, key))
        return e;
    return layerId >= 0 ? GetOptionalPropertyByID(layerId, kClassLayer, key, out, extra)
                        : GetOptionalPropertyOfTarget(kClassLayer, key, out, extra);
}

// The live-shape list of the layer: kErrBWer when it has none.
OSErr shapeList(std::int32_t layerId, Auto_PIActionList& list)
{
    if (OSErr e = readLayerProperty(layerId, kIdKeyOriginType, &list.handle, nullptr))
        return e;
    return list.handle ? noErr : kErrBWer;
}

// Entry 0 of the layer's live-shape list: kErrBWer for a layer without one.
OSErr firstEntry(std::int32_t layerId, Auto_PIActionDescriptor& entry)
{
    Auto_PIActionList list(false);
    if (OSErr e = shapeList(layerId, list))
        return e;
    std::uint32_t count = 0;
    if (GetActionListSuite()->GetCount(list.get(), &count) != noErr || count == 0)
        return kErrBWer;
    DescriptorClassID cls = 0;
    return GetActionListSuite()->GetObject(list.get(), 0, &cls, &entry.handle);
}

DescriptorKeyID idOf(const char* stringId, OSErr& error)
{
    DescriptorKeyID id = 0;
    error = StringIDToTypeID(stringId, id);
    return id;
}

// An object under key, which must be of class wanted; kErrBWer for another
// class or a missing key.
OSErr objectOf(const Auto_PIActionDescriptor& d, DescriptorKey keyOrId, DescriptorKey wantedOrId,
               Auto_PIActionDescriptor& out, DescriptorClassID* classRead = nullptr)
{
    DescriptorKeyID key = 0;
    if (OSErr e = keyOrId.resolve(key))
        return e;
    if (!d.hasKey(key))
        return kErrBWer;
    DescriptorClassID cls = 0;
    if (OSErr e = GetActionDescriptorSuite()->GetObject(d.get(), key, &cls, &out.handle))
        return e;
    if (classRead) {
        *classRead = cls;
        return noErr;
    }
    DescriptorClassID wanted = 0;
    if (OSErr e = wantedOrId.resolve(wanted))
        return e;
    return cls == wanted ? noErr : kErrBWer;
}

OSErr floatOf(const Auto_PIActionDescriptor& d, DescriptorKey keyOrId, double& out)
{
    DescriptorKeyID key = 0;
    if (OSErr e = keyOrId.resolve(key))
        return e;
    return GetActionDescriptorSuite()->GetFloat(d.get(), key, &out);
}

OSErr integerOf(const Auto_PIActionDescriptor& d, DescriptorKey keyOrId, std::int32_t& out)
{
    DescriptorKeyID key = 0;
    if (OSErr e = keyOrId.resolve(key))
        return e;
    return GetActionDescriptorSuite()->GetInteger(d.get(), key, &out);
}

OSErr booleanOf(const Auto_PIActionDescriptor& d, DescriptorKey keyOrId, bool& out)
{
    DescriptorKeyID key = 0;
    if (OSErr e = keyOrId.resolve(key))
        return e;
    return GetActionDescriptorSuite()->GetBoolean(d.get(), key, &out);
}

// A unit float whatever its unit, or only in the unit wanted (kErrBWer for
// another one, the value read all the same).
OSErr unitOf(const Auto_PIActionDescriptor& d, DescriptorKey keyOrId, double& out, DescriptorUnitID wanted = 0)
{
    DescriptorKeyID key = 0;
    if (OSErr e = keyOrId.resolve(key))
        return e;
    DescriptorUnitID unit = 0;
    if (OSErr e = GetActionDescriptorSuite()->GetUnitFloat(d.get(), key, &unit, &out))
        return e;
    return wanted && unit != wanted ? kErrBWer : noErr;
}

// A point's component ('Hrzn' or 'Vrtc', a plain double).
OSErr pointComponent(const Auto_PIActionDescriptor& entry, const char* point, bool horizontal, double& out)
{
    Auto_PIActionDescriptor p(false);
    if (OSErr e = objectOf(entry, point, kClassPoint, p))
        return e;
    return floatOf(p, horizontal ? kKeyHorizontal : kKeyVertical, out);
}

// ---- fill and stroke contents ----

using ContentFetch = std::function<OSErr(std::int32_t, Auto_PIActionDescriptor&, DescriptorClassID&)>;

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
    isKind = false;
    DescriptorClassID cls = 0;
    if (OSErr e = fetch(layerId, content, cls))
        return e;
    DescriptorClassID wanted = 0;
    if (StringIDToTypeID(kind, wanted) != noErr)
        return kErrBWer;
    isKind = content.handle && cls == wanted;
    return noErr;
}

OSErr readColor(const ContentFetch& fetch, std::int32_t layerId, bool& isColor, Color& color)
{
    Auto_PIActionDescriptor content(false);
    if (OSErr e = contentOfKind(fetch, layerId, kIdSolidColorLayer, isColor, content))
        return e;
    if (!isColor)
        return noErr;
    Auto_PIActionDescriptor rgb(false);
    if (OSErr e = objectOf(content, kKeyColor, kClassRgbColor, rgb))
        return e;
    if (!rgb.hasKey(kKeyRed) || !rgb.hasKey(kKeyGreen) || !rgb.hasKey(kKeyBlue))
        return kErrBWer;
    double red = 0, green = 0, blue = 0;
    if (OSErr e = floatOf(rgb, kKeyRed, red))
        return e;
    if (OSErr e = floatOf(rgb, kKeyGreen, green))
        return e;
    if (OSErr e = floatOf(rgb, kKeyBlue, blue))
        return e;
    color = Color(static_cast<std::int32_t>(red), static_cast<std::int32_t>(green), static_cast<std::int32_t>(blue));
    return noErr;
}

// A unit float the content may leave out (then the default), in the unit
// named.
OSErr optionalUnit(const Auto_PIActionDescriptor& content, DescriptorKeyID key, DescriptorUnitID unit, double fallback,
                   double& out)
{
    if (!content.hasKey(key)) {
        out = fallback;
        return noErr;
    }
    return unitOf(content, key, out, unit);
}

OSErr optionalBoolean(const Auto_PIActionDescriptor& content, DescriptorKeyID key, bool fallback, bool& out)
{
    if (!content.hasKey(key)) {
        out = fallback;
        return noErr;
    }
    return booleanOf(content, key, out);
}

// A point's component, 0 when the point or the component is absent.
OSErr optionalPointComponent(const Auto_PIActionDescriptor& content, DescriptorKey pointKey, bool horizontal,
                             double& out)
{
    out = 0.0;
    DescriptorKeyID key = 0;
    if (pointKey.resolve(key) != noErr || !content.hasKey(key))
        return noErr;
    Auto_PIActionDescriptor point(false);
    if (OSErr e = objectOf(content, key, kClassPoint, point))
        return e;
    const DescriptorKeyID component = horizontal ? kKeyHorizontal : kKeyVertical;
    if (!point.hasKey(component))
        return noErr;
    // Read in the type it was written in: the setters write a pattern's
    // phase as plain doubles, a gradient's offset as unit floats.
    DescriptorTypeID type = 0;
    if (OSErr e = GetActionDescriptorSuite()->GetType(point.get(), component, &type))
        return e;
    return type == kTypeFloat ? floatOf(point, component, out) : unitOf(point, component, out);
}

OSErr readGradient(const ContentFetch& fetch, std::int32_t layerId, bool& isGradient, std::int32_t selector,
                   GradientFillOptions& out)
{
    Auto_PIActionDescriptor content(false);
    if (OSErr e = contentOfKind(fetch, layerId, kIdGradientLayer, isGradient, content))
        return e;
    if (!isGradient)
        return noErr;
    switch (selector) {
    case -1:
        return noErr;
    case 0: {
        Auto_PIActionDescriptor gradient(false);
        if (OSErr e = objectOf(content, kKeyGradient, kClassGradientPreset, gradient))
            return e;
        GradientData read;
        if (OSErr e = GradientDescriptor::fromActionDescriptor(read, gradient))
            return e;
        out.gradient = read;
        return noErr;
    }
    case 1:
        if (!content.hasKey(kKeyType)) {
            out.type = 0;
            return noErr;
        }
        return readGradientType(content, out.type);
    case 2:
        return optionalUnit(content, kKeyAngle, kUnitAngle, 0.0, out.angle);
    case 3:
        return optionalUnit(content, kKeyScale, kUnitPercent, 100.0, out.scale);
    case 4:
        return optionalBoolean(content, kKeyReverse, false, out.reverse);
    case 5:
        return optionalBoolean(content, kKeyDither, true, out.dither);
    case 6:
        return optionalBoolean(content, kKeyAlign, true, out.align);
    case 7:
        return optionalPointComponent(content, kKeyOffset, true, out.offsetX);
    case 8:
        return optionalPointComponent(content, kKeyOffset, false, out.offsetY);
    default:
        return kErrBWer;
    }
}

OSErr readPattern(const ContentFetch& fetch, std::int32_t layerId, bool& isPattern, std::int32_t selector,
                  PatternFillOptions& out)
{
    Auto_PIActionDescriptor content(false);
    if (OSErr e = contentOfKind(fetch, layerId, kIdPatternLayer, isPattern, content))
        return e;
    if (!isPattern)
        return noErr;
    switch (selector) {
    case -1:
        return noErr;
    case 0: {
        Auto_PIActionDescriptor pattern(false);
        if (OSErr e = objectOf(content, kKeyPattern, kClassPattern, pattern))
            return e;
        if (!pattern.hasKey(kKeyName))
            return kErrBWer;
        return pattern.getString(kKeyName, out.pattern);
    }
    case 1:
        return optionalUnit(content, kKeyAngle, kUnitAngle, 0.0, out.angle);
    case 2:
        return optionalUnit(content, kKeyScale, kUnitPercent, 100.0, out.scale);
    case 3:
        return optionalBoolean(content, kKeyAlign, true, out.align);
    case 4:
        return optionalPointComponent(content, kIdPhase, true, out.phaseX);
    case 5:
        return optionalPointComponent(content, kIdPhase, false, out.phaseY);
    default:
        return kErrBWer;
    }
}

} // namespace

OSErr PsGetShapeOriginType(std::int32_t layerId, std::int32_t& originType)
{
    Auto_PIActionDescriptor entry(false);
    if (OSErr e = firstEntry(layerId, entry))
        return e;
    std::int32_t read = 0;
    if (OSErr e = integerOf(entry, kIdKeyOriginType, read))
        return e;
    originType = read;
    return noErr;
}

OSErr PsGetShapeEntryCount(std::int32_t layerId, std::int32_t& count)
{
    Auto_PIActionList list(false);
    if (OSErr e = shapeList(layerId, list))
        return e;
    std::uint32_t n = 0;
    if (OSErr e = GetActionListSuite()->GetCount(list.get(), &n))
        return e;
    count = static_cast<std::int32_t>(n);
    return noErr;
}

OSErr PsGetShapeBounds(std::int32_t layerId, std::int32_t selector, ShapeBounds& out)
{
    Auto_PIActionDescriptor entry(false);
    if (OSErr e = firstEntry(layerId, entry))
        return e;
    Auto_PIActionDescriptor box(false);
    DescriptorClassID cls = 0;
    if (OSErr e = objectOf(entry, kIdKeyOriginShapeBBox, kClassRectangle, box, &cls))
        return e;
    OSErr error = noErr;
    const DescriptorClassID unitRect = idOf(kIdUnitRect, error);
    if (error)
        return error;
    const DescriptorClassID floatRect = cls == unitRect ? 0 : idOf(kIdClassFloatRect, error);
    if (error)
        return error;
    if (cls != unitRect && cls != floatRect)
        return kErrBWer;
    double left = 0, right = 0, top = 0, bottom = 0;
    const std::pair<DescriptorKeyID, double*> edges[] = {
        {kKeyLeft, &left}, {kKeyRight, &right}, {kKeyTop, &top}, {kKeyBottom, &bottom}};
    for (const auto& [key, value] : edges) {
        if (OSErr e = cls == unitRect ? unitOf(box, key, *value) : floatOf(box, key, *value))
            return e;
    }
    switch (selector) {
    case -1:
        out = {left, top, right - left, bottom - top};
        return noErr;
    case 0:
        out.x = left;
        return noErr;
    case 1:
        out.y = top;
        return noErr;
    case 2:
        out.width = right - left;
        return noErr;
    case 3:
        out.height = bottom - top;
        return noErr;
    default:
        return kErrBWer;
    }
}

OSErr PsGetShapeRectangleOptions(std::int32_t layerId, std::int32_t selector, ShapeRadii& out)
{
    const char* corners[] = {kIdTopLeft, kIdTopRight, kIdBottomLeft, kIdBottomRight};
    double* values[] = {&out.topLeft, &out.topRight, &out.bottomLeft, &out.bottomRight};
    if (selector < 0 || selector > 3)
        return kErrBWer;
    Auto_PIActionDescriptor entry(false);
    if (OSErr e = firstEntry(layerId, entry))
        return e;
    Auto_PIActionDescriptor radii(false);
    if (OSErr e = objectOf(entry, kIdKeyOriginRRectRadii, kIdRadii, radii))
        return e;
    double value = 0;
    if (OSErr e = unitOf(radii, corners[selector], value))
        return e;
    *values[selector] = value;
    return noErr;
}

OSErr PsGetShapePolygonOptions(std::int32_t layerId, std::int32_t selector, ShapePolygon& out)
{
    if (selector < 0 || selector > 3)
        return kErrBWer;
    Auto_PIActionDescriptor entry(false);
    if (OSErr e = firstEntry(layerId, entry))
        return e;
    switch (selector) {
    case 0:
        return integerOf(entry, kIdKeyOriginPolySides, out.sides);
    case 1:
        return floatOf(entry, kIdKeyOriginPolyCornerRadius, out.cornerRadius);
    case 2: {
        double ratio = 0;
        if (OSErr e = unitOf(entry, kIdKeyOriginPolyStarRatio, ratio, kUnitPercent))
            return e;
        out.starRatio = ratio;
        return noErr;
    }
    default:
        return booleanOf(entry, kIdKeyOriginPolySmthIndnt, out.smoothIndents);
    }
}

OSErr PsGetShapeTriangleOptions(std::int32_t layerId, double& cornerRadius)
{
    Auto_PIActionDescriptor entry(false);
    if (OSErr e = firstEntry(layerId, entry))
        return e;
    return floatOf(entry, kIdKeyOriginPolyCornerRadius, cornerRadius);
}

OSErr PsGetShapeLineOptions(std::int32_t layerId, std::int32_t selector, ShapeLine& out)
{
    if (selector < 0 || selector > 10)
        return kErrBWer;
    Auto_PIActionDescriptor entry(false);
    if (OSErr e = firstEntry(layerId, entry))
        return e;
    switch (selector) {
    case 0:
        return pointComponent(entry, kIdKeyOriginLineStart, true, out.startX);
    case 1:
        return pointComponent(entry, kIdKeyOriginLineStart, false, out.startY);
    case 2:
        return pointComponent(entry, kIdKeyOriginLineEnd, true, out.endX);
    case 3:
        return pointComponent(entry, kIdKeyOriginLineEnd, false, out.endY);
    case 4:
        return floatOf(entry, kIdKeyOriginLineWeight, out.weight);
    case 5: {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (OSErr e = pointComponent(entry, kIdKeyOriginLineStart, true, x1))
            return e;
        if (OSErr e = pointComponent(entry, kIdKeyOriginLineStart, false, y1))
            return e;
        if (OSErr e = pointComponent(entry, kIdKeyOriginLineEnd, true, x2))
            return e;
        if (OSErr e = pointComponent(entry, kIdKeyOriginLineEnd, false, y2))
            return e;
        out.length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
        return noErr;
    }
    case 6:
        return booleanOf(entry, kIdKeyOriginLineArrowSt, out.arrowStart);
    case 7:
        return booleanOf(entry, kIdKeyOriginLineArrowEnd, out.arrowEnd);
    case 8:
        return floatOf(entry, kIdKeyOriginLineArrWdth, out.arrowWidth);
    case 9:
        return floatOf(entry, kIdKeyOriginLineArrLngth, out.arrowLength);
    default:
        return integerOf(entry, kIdKeyOriginLineArrConc, out.arrowConcavity);
    }
}

OSErr PsGetShapeStrokeContent(std::int32_t layerId, Auto_PIActionDescriptor& content,
                              DescriptorClassID& contentClass)
{
    DescriptorClassID strokeStyle = 0;
    if (OSErr e = StringIDToTypeID(kIdStrokeStyle, strokeStyle))
        return e;
    Auto_PIActionDescriptor style(false);
    std::uint32_t styleClass = 0;
    if (OSErr e = readLayerProperty(layerId, kIdAGMStrokeStyleInfo, &style.handle, &styleClass))
        return e;
    if (!style.handle)
        return noErr;
    if (styleClass != strokeStyle)
        return kErrBWer;
    DescriptorKeyID contentKey = 0;
    if (OSErr e = StringIDToTypeID(kIdStrokeStyleContent, contentKey))
        return e;
    if (!style.hasKey(contentKey))
        return kErrBWer;
    return GetActionDescriptorSuite()->GetObject(style.get(), contentKey, &contentClass, &content.handle);
}

OSErr PsGetShapeFillColor(std::int32_t layerId, bool& isColor, Color& color)
{
    return readColor(fillContent, layerId, isColor, color);
}

OSErr PsGetShapeStrokeColor(std::int32_t layerId, bool& isColor, Color& color)
{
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
    return readGradient(PsGetShapeStrokeContent, layerId, isGradient, selector, out);
}

OSErr PsGetShapeFillPattern(std::int32_t layerId, bool& isPattern, std::int32_t selector, PatternFillOptions& out)
{
    return readPattern(fillContent, layerId, isPattern, selector, out);
}

OSErr PsGetShapeStrokePattern(std::int32_t layerId, bool& isPattern, std::int32_t selector, PatternFillOptions& out)
{
    return readPattern(PsGetShapeStrokeContent, layerId, isPattern, selector, out);
}
