#include "photoshop/documents/DocumentBuilders.h"

#include "photoshop/core/Auto_Handle.h"
#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/PathToAlias.h"
#include "photoshop/core/PlayEvents.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

PIDialogPlayOptions dialogOption(bool dialog)
{
    return dialog ? kDialogDisplay : kDialogSilent;
}

// 'null' = the front document ('Dcmn' by 'Ordn' 'Frst'); the descriptor
// keeps its own copy of the reference.
OSErr putFrontDocument(Auto_PIActionDescriptor& descriptor)
{
    Auto_PIActionReference reference;
    if (OSErr e = reference.putEnumerated(kClassDocument, kEnumTypeOrdinal, kEnumFirst))
        return e;
    return descriptor.putReference(kKeyNull, reference.get());
}

// An enumerated value whose key and type are the same text id.
OSErr putEnumeratedByStringIDs(Auto_PIActionDescriptor& descriptor, const char* keyAndType,
                               DescriptorEnumID value)
{
    DescriptorTypeID id = 0;
    if (OSErr e = StringIDToTypeID(keyAndType, id))
        return e;
    return descriptor.putEnumerated(id, id, value);
}

OSErr typeIdOf(const char* stringID, DescriptorTypeID& id)
{
    return StringIDToTypeID(stringID, id);
}

// The interpolation of a resample value: its enumeration value, as a code or
// as a text id, and whether the noise amount follows it.
struct Resample
{
    DescriptorEnumID code;
    const char* stringID;
    bool withNoise;
};

Resample resampleOf(std::int32_t resample)
{
    switch (resample) {
    case 1:
        return {0, "preserveDetailsUpscale", true};
    case 2:
        return {0, "deepUpscale", true};
    case 3:
        return {0, "bicubicSmoother", false};
    case 4:
        return {0, "bicubicSharper", false};
    case 5:
        return {kEnumBicubic, nullptr, false};
    case 6:
        return {kEnumNearestNeighbor, nullptr, false};
    case 7:
        return {kEnumBilinear, nullptr, false};
    default:
        return {0, "automaticInterpolation", false};
    }
}

OSErr putSize(Auto_PIActionDescriptor& d, double width, double height, double resolution)
{
    if (resolution > 0)
        return d.putUnitFloat(kKeyResolution, kUnitDensity, resolution);
    if (width > 0) {
        if (OSErr e = d.putUnitFloat(kKeyWidth, kUnitPixels, width))
            return e;
        if (height > 0)
            return d.putUnitFloat(kKeyHeight, kUnitPixels, height);
        return d.putBoolean(kKeyConstrainProportions, true);
    }
    if (OSErr e = d.putBoolean(kKeyConstrainProportions, true))
        return e;
    return height > 0 ? d.putUnitFloat(kKeyHeight, kUnitPixels, height) : noErr;
}

// Anchor rows top, centre, bottom; within each left, centre, right.
struct Anchor
{
    DescriptorEnumID horizontal;
    DescriptorEnumID vertical;
};

Anchor anchorOf(std::int32_t anchor)
{
    static const Anchor anchors[9] = {
        {kEnumLeft, kEnumTop},    {kEnumCenter, kEnumTop},    {kEnumRight, kEnumTop},
        {kEnumLeft, kEnumCenter}, {kEnumCenter, kEnumCenter}, {kEnumRight, kEnumCenter},
        {kEnumLeft, kEnumBottom}, {kEnumCenter, kEnumBottom}, {kEnumRight, kEnumBottom},
    };
    return anchor >= 0 && anchor < 9 ? anchors[anchor] : anchors[4];
}

constexpr std::int32_t kOtherColor = 5;

DescriptorEnumID extensionColorOf(std::int32_t colorType)
{
    switch (colorType) {
    case 0:
        return kEnumForegroundColor;
    case 2:
        return kEnumWhite;
    case 3:
        return kEnumBlack;
    case 4:
        return kEnumGray;
    case kOtherColor:
        return kEnumOtherColor;
    default:
        return kEnumBackgroundColor;
    }
}

OSErr putExtensionColor(Auto_PIActionDescriptor& d, std::int32_t colorType, const Color& color)
{
    if (OSErr e = putEnumeratedByStringIDs(d, "canvasExtensionColorType", extensionColorOf(colorType)))
        return e;
    if (colorType != kOtherColor)
        return noErr;
    Auto_PIActionDescriptor rgb;
    if (OSErr e = rgb.putInteger(kKeyRed, color.red()))
        return e;
    if (OSErr e = rgb.putInteger(kKeyGreen, color.green()))
        return e;
    if (OSErr e = rgb.putInteger(kKeyBlue, color.blue()))
        return e;
    return d.putObjectByStringID("canvasExtensionColor", kClassRgbColor, rgb);
}

OSErr putTrimBase(Auto_PIActionDescriptor& d, std::int32_t basedOn)
{
    DescriptorTypeID id = 0;
    if (OSErr e = typeIdOf("trimBasedOn", id))
        return e;
    DescriptorEnumID value = kEnumTransparent;
    if (basedOn != 0) {
        if (OSErr e = typeIdOf(basedOn == 2 ? "bottomRightPixelColor" : "topLeftPixelColor", value))
            return e;
    }
    return d.putEnumerated(id, id, value);
}

// One property of the document a target names into out.
struct DocumentElement
{
    const LayerTarget& target;

    OSErr read(DescriptorKeyID key, void* out, std::uint32_t* extra) const
    {
        return GetElementProperty(target, kClassDocument, key, out, extra);
    }
    OSErr readUnitFloat(DescriptorKeyID key, double& out) const
    {
        std::uint32_t unit = 0;
        return read(key, &out, &unit);
    }
};

// A width or a height in points, as pixels at the document's resolution.
OSErr readPixels(const DocumentElement& document, DescriptorKeyID key, double* pixels, double* resolution)
{
    if (!pixels)
        return kErrParm;
    double points = 0.0;
    if (OSErr e = document.readUnitFloat(key, points))
        return e;
    double ppi = 0.0;
    if (OSErr e = document.readUnitFloat(kKeyResolution, ppi))
        return e;
    if (resolution)
        *resolution = ppi;
    *pixels = points * ppi / 72.0;
    return noErr;
}

OSErr readPath(const DocumentElement& document, std::string* path)
{
    if (!path)
        return kErrParm;
    Auto_Handle alias;
    alias.handle = noAliasMarkerHandle();
    if (OSErr e = document.read(kKeyFileReference, &alias.handle, nullptr))
        return e;
    FileHandleToPath(alias.handle, path);
    return noErr;
}

template<class T> OSErr readInto(const DocumentElement& document, DescriptorKeyID key, T* out)
{
    return out ? document.read(key, out, nullptr) : kErrParm;
}

} // namespace

OSErr PsOpenDocument(bool dialog, const std::string& path, NodeInterface* node)
{
    return PlayFilledDescriptor(kEventOpen, dialogOption(dialog), node, [&](Auto_PIActionDescriptor& d) {
        if (OSErr e = d.putBooleanByStringID("dontRecord", false))
            return e;
        if (OSErr e = d.putBooleanByStringID("forceNotify", true))
            return e;
        // A path that makes no alias goes as a null alias: the image editor's
        // error is what the node hears.
        Auto_Handle alias;
        PathToAlias(path, alias.handle);
        return GetActionDescriptorSuite()->PutAlias(d.handle, kKeyNull, alias.handle);
    });
}

OSErr PsCloseDocument(bool dialog, NodeInterface* node)
{
    return PlayFilledDescriptor(kEventClose, dialogOption(dialog), node, [](Auto_PIActionDescriptor& d) {
        return d.putEnumerated(kKeySaving, kEnumTypeYesNo, kEnumNo);
    });
}

OSErr PsResizeImage(bool dialog, double width, double height, double resolution, std::int32_t resample,
                    std::int32_t noise, NodeInterface* node)
{
    if (width <= 0 && height <= 0 && resolution <= 0) {
        ReportToNode(node, noErr);
        return noErr;
    }
    return PlayFilledDescriptor(kEventImageSize, dialogOption(dialog), node, [&](Auto_PIActionDescriptor& d) {
        if (OSErr e = putSize(d, width, height, resolution))
            return e;
        if (OSErr e = d.putBooleanByStringID("scaleStyles", true))
            return e;
        const Resample method = resampleOf(resample);
        const OSErr e =
            method.stringID
                ? d.putEnumeratedStringValue(kKeyInterpolation, kEnumTypeInterpolation, method.stringID)
                : d.putEnumerated(kKeyInterpolation, kEnumTypeInterpolation, method.code);
        if (e || !method.withNoise)
            return e;
        return d.putInteger(kKeyNoise, noise);
    });
}

OSErr PsResizeCanvas(bool dialog, double width, double height, bool relative, std::int32_t anchor,
                     std::int32_t colorType, const Color& color, NodeInterface* node)
{
    return PlayFilledDescriptor(
        kEventCanvasSize, dialogOption(dialog), node, [&](Auto_PIActionDescriptor& d) {
            if (relative) {
                if (OSErr e = d.putBoolean(kKeyRelative, true))
                    return e;
            }
            if (OSErr e = d.putUnitFloat(kKeyWidth, kUnitPixels, width))
                return e;
            if (OSErr e = d.putUnitFloat(kKeyHeight, kUnitPixels, height))
                return e;
            const Anchor at = anchorOf(anchor);
            if (OSErr e = d.putEnumerated(kKeyHorizontal, kEnumTypeHorizontalLocation, at.horizontal))
                return e;
            if (OSErr e = d.putEnumerated(kKeyVertical, kEnumTypeVerticalLocation, at.vertical))
                return e;
            return putExtensionColor(d, colorType, color);
        });
}

OSErr PsRotateCanvas(bool dialog, const double* angle, NodeInterface* node)
{
    return PlayFilledDescriptor(kEventRotate, dialogOption(dialog), node, [&](Auto_PIActionDescriptor& d) {
        if (OSErr e = putFrontDocument(d))
            return e;
        return angle ? d.putUnitFloat(kKeyAngle, kUnitAngle, *angle) : noErr;
    });
}

OSErr PsFlipCanvas(bool horizontal, NodeInterface* node)
{
    return PlayFilledDescriptor(kEventFlip, kDialogSilent, node, [&](Auto_PIActionDescriptor& d) {
        if (OSErr e = putFrontDocument(d))
            return e;
        return d.putEnumerated(kKeyAxis, kEnumTypeOrientation, horizontal ? kEnumHorizontal : kEnumVertical);
    });
}

OSErr PsCrop(NodeInterface* node)
{
    return PlayFilledDescriptor(kEventCrop, kDialogSilent, node, [](Auto_PIActionDescriptor& d) {
        return d.putBoolean(kKeyDeleteCropped, true);
    });
}

OSErr PsTrim(bool dialog, std::int32_t basedOn, bool top, bool bottom, bool left, bool right,
             NodeInterface* node)
{
    return RunBuilder(node, [&] {
        Auto_PIActionDescriptor descriptor;
        DescriptorEventID event = 0;
        if (OSErr e = FillGuarded(node, [&] {
                if (OSErr r = typeIdOf("trim", event))
                    return r;
                if (OSErr r = putTrimBase(descriptor, basedOn))
                    return r;
                if (OSErr r = descriptor.putBoolean(kKeyTop, top))
                    return r;
                if (OSErr r = descriptor.putBoolean(kKeyBottom, bottom))
                    return r;
                if (OSErr r = descriptor.putBoolean(kKeyLeft, left))
                    return r;
                return descriptor.putBoolean(kKeyRight, right);
            }))
            return e;
        return PlayDescriptorEvent(event, descriptor, dialogOption(dialog), node);
    });
}

OSErr PsDuplicateDocument(const std::string& name, bool merged, NodeInterface* node)
{
    return PlayFilledDescriptor(kEventDuplicate, kDialogSilent, node, [&](Auto_PIActionDescriptor& d) {
        if (OSErr e = putFrontDocument(d))
            return e;
        if (!name.empty()) {
            if (OSErr e = d.putString(kKeyName, name))
                return e;
        }
        return merged ? d.putBoolean(kKeyMerged, true) : noErr;
    });
}

OSErr PsGetDocumentInfo(const LayerTarget& target, std::int32_t info, std::string* path, double* width,
                        double* height, double* resolution, std::int32_t* depth, double* pixelScale,
                        bool* dirty)
{
    const DocumentElement document{target};
    switch (info) {
    case kDocumentInfoPath:
        return readPath(document, path);
    case kDocumentInfoWidth:
        return readPixels(document, kKeyWidth, width, resolution);
    case kDocumentInfoHeight:
        return readPixels(document, kKeyHeight, height, resolution);
    case kDocumentInfoResolution: {
        if (!resolution)
            return kErrParm;
        return document.readUnitFloat(kKeyResolution, *resolution);
    }
    case kDocumentInfoDepth:
        return readInto(document, kKeyDepth, depth);
    case kDocumentInfoPixelScale: {
        DescriptorTypeID key = 0;
        if (OSErr e = typeIdOf("pixelScaleFactor", key))
            return e;
        return readInto(document, key, pixelScale);
    }
    default:
        return readInto(document, kKeyDirty, dirty);
    }
}
